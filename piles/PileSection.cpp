#include "piles/PileSection.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
// Inches to the length unit: ft or m.
double InchFactor() { return UnitSystem == 1 ? 0.0254 : 1.0 / 12.0; }
}  // namespace

double PileWallThicknessInLengthUnit(double WallThickness) {
    return WallThickness * (UnitSystem == 1 ? 0.001 : 1.0 / 12.0);
}

bool PileSectionOfWidth(TPileShape Shape, double Width, double WallThickness, TPileSection& Section) {
    const double B = Width;
    switch (Shape) {
        case TPileShape::Cylindrical:
            Section = {kPi * B, kPi * B * B / 4.0, kPi * B * B / 4.0};
            return true;
        case TPileShape::Square:
            Section = {4.0 * B, B * B, B * B};
            return true;
        case TPileShape::Pipe: {
            const double inner = B - 2.0 * PileWallThicknessInLengthUnit(WallThickness);
            Section = {kPi * B, kPi * B * B / 4.0 - kPi * inner * inner / 4.0, kPi * B * B / 4.0};
            return true;
        }
        default: return false;
    }
}

THPPileSectionValues HPPileSectionValues(const THPPile& Pile) {
    const double kh = InchFactor();
    const double ka = kh * kh;
    THPPileSectionValues v;
    v.Section.CrossSectionalArea = Pile.Area * ka;
    v.Section.TipCrossSectionalArea = Pile.Area * ka;
    v.Section.Perimeter = 2.0 * (Pile.Depth + Pile.FlangeWidth) * kh;
    v.Width = kh * std::min(Pile.FlangeWidth, Pile.Depth);
    return v;
}
