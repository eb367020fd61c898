#include "piles/PileSection.h"

#include <algorithm>
#include <numbers>

#include "model/GlobalsUnits.h"

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

const char* PileTypeName(TPileType Type) {
    switch (Type) {
        case TPileType::Driven: return "DRIVEN";
        case TPileType::Drilled: return "DRILLED SHAFT";
    }
    return "";
}

const char* PileMaterialName(TPileMaterial Material) {
    switch (Material) {
        case TPileMaterial::Steel: return "STEEL";
        case TPileMaterial::Concrete: return "CONCRETE";
        case TPileMaterial::Timber: return "TIMBER";
    }
    return "";
}

const char* PileShapeName(TPileShape Shape) {
    switch (Shape) {
        case TPileShape::Cylindrical: return "CYLINDRICAL";
        case TPileShape::Square: return "SQUARE";
        case TPileShape::Pipe: return "PIPE";
        case TPileShape::HP: return "HP";
        case TPileShape::Other: return "USER DEFINED";
        case TPileShape::Helical: return "HELICAL";
    }
    return "";
}

double PileWallThicknessInLengthUnit(double WallThickness, uint8_t Units) {
    return WallThickness * (IsSI(Units) ? 1.0 / kMillimetresPerMetre : 1.0 / kInchesPerFoot);
}

double HPTableInchInLengthUnit(uint8_t Units) { return IsSI(Units) ? kMetresPerInch : 1.0 / kInchesPerFoot; }

bool PileSectionOfWidth(TPileShape Shape, double Width, double WallThickness, uint8_t Units,
                        TPileSection& Section) {
    const double B = Width;
    switch (Shape) {
        case TPileShape::Cylindrical:
            Section = {kPi * B, kPi * B * B / 4.0, kPi * B * B / 4.0};
            return true;
        case TPileShape::Square:
            Section = {4.0 * B, B * B, B * B};
            return true;
        case TPileShape::Pipe: {
            const double inner = B - 2.0 * PileWallThicknessInLengthUnit(WallThickness, Units);
            Section = {kPi * B, kPi * B * B / 4.0 - kPi * inner * inner / 4.0, kPi * B * B / 4.0};
            return true;
        }
        default: return false;
    }
}

bool PileCrossSectionOf(TPileShape Shape, double Width, double Area, double WallThickness, int HPIndex,
                        const std::vector<THPPile>& HPTable, TPileCrossSection& Section) {
    Section = TPileCrossSection{};
    Section.Shape = Shape;
    Section.Width = Width;
    Section.Area = Area;
    Section.WallThickness = WallThickness;
    if (Shape != TPileShape::HP) return true;
    if (HPIndex < 0 || HPIndex >= static_cast<int>(HPTable.size())) return false;
    const THPPile& hp = HPTable[static_cast<std::size_t>(HPIndex)];
    Section.HPArea = hp.Area;
    Section.HPIx = hp.Ix;
    Section.HPIy = hp.Iy;
    return true;
}

THPPileSectionValues HPPileSectionValues(const THPPile& Pile, uint8_t Units) {
    const double kh = HPTableInchInLengthUnit(Units);
    const double ka = kh * kh;
    THPPileSectionValues v;
    v.Section.CrossSectionalArea = Pile.Area * ka;
    v.Section.TipCrossSectionalArea = Pile.Area * ka;
    v.Section.Perimeter = 2.0 * (Pile.Depth + Pile.FlangeWidth) * kh;
    v.Width = kh * std::min(Pile.FlangeWidth, Pile.Depth);
    return v;
}
