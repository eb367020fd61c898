#include "piles/PileSection.h"

#include <algorithm>
#include <numbers>

#include "model/GlobalsUnits.h"

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

double PileWallThicknessInLengthUnit(double WallThickness) {
    return WallThickness * (IsSI() ? 1.0 / kMillimetresPerMetre : 1.0 / kInchesPerFoot);
}

double HPTableInchInLengthUnit() { return IsSI() ? kMetresPerInch : 1.0 / kInchesPerFoot; }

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

bool PileCrossSectionOf(TPileShape Shape, double Width, double Area, double WallThickness, int HPIndex,
                        TPileCrossSection& Section) {
    Section = TPileCrossSection{};
    Section.Shape = Shape;
    Section.Width = Width;
    Section.Area = Area;
    Section.WallThickness = WallThickness;
    if (Shape != TPileShape::HP) return true;
    if (HPIndex < 0 || HPIndex >= static_cast<int>(HPPiles.size())) return false;
    const THPPile& hp = HPPiles[static_cast<std::size_t>(HPIndex)];
    Section.HPArea = hp.Area;
    Section.HPIx = hp.Ix;
    Section.HPIy = hp.Iy;
    return true;
}

bool CurrentPileCrossSection(TPileCrossSection& Section) {
    return PileCrossSectionOf(PileShape, PileWidth, PileCrossSectionalArea, PileWallThickness, SelectedHPPile, Section);
}

THPPileSectionValues HPPileSectionValues(const THPPile& Pile) {
    const double kh = HPTableInchInLengthUnit();
    const double ka = kh * kh;
    THPPileSectionValues v;
    v.Section.CrossSectionalArea = Pile.Area * ka;
    v.Section.TipCrossSectionalArea = Pile.Area * ka;
    v.Section.Perimeter = 2.0 * (Pile.Depth + Pile.FlangeWidth) * kh;
    v.Width = kh * std::min(Pile.FlangeWidth, Pile.Depth);
    return v;
}
