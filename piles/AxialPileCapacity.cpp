#include "piles/AxialPileCapacity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "piles/PileSection.h"

namespace {

constexpr double kPi = std::numbers::pi;



// Interface friction angle over soil friction angle by pile material.
double FrictionRatioOfMaterial(TPileMaterial Material) {
    switch (Material) {
        case TPileMaterial::Concrete: return 0.9;
        case TPileMaterial::Timber: return 0.8;
        default: return 2.0 / 3.0;
    }
}

// Depths below the pile top at which K of a drilled shaft drops: 7.5 m and 12 m.
constexpr double kDrilledKDepth1Metres = 7.5;
constexpr double kDrilledKDepth1Feet = 24.606299212598425;
constexpr double kDrilledKDepth2Metres = 12.0;
constexpr double kDrilledKDepth2Feet = 39.37007874015748;
// Friction angles (degrees) between which K of a driven pile grows linearly.
constexpr double kKLowPhi = 30.0;
constexpr double kKHighPhi = 37.0;
// Largest unit side shear of a drilled shaft in a drained layer: 4200 psf.
constexpr double kDrilledShearCapPsf = 4200.0;
constexpr double kDrilledShearCapKPa = 201.09708733338;
constexpr double kNoShearCap = 1e20;
// Limit of the unit tip resistance per unit of Nq* tan(phi): 1000 psf.
constexpr double kTipLimitPsf = 1000.0;
constexpr double kTipLimitKPa = 47.8802588889;
// Plugged over unplugged capacity beyond which the unplugged pass governs.
constexpr double kPlugTolerance = 1.0001;

bool IsFine(TMaterial Material) {
    return Material == TMaterial::Silt || Material == TMaterial::Clay || Material == TMaterial::Organic;
}

void RequirePositive(double Value, const char* What) {
    if (!(Value > 0.0) || !std::isfinite(Value))
        RaiseProgramError(std::string("THE PILE CAPACITY CANNOT BE EVALUATED: THE ") + What +
                          " MUST BE GREATER THAN ZERO");
}

}  // namespace

TAxialPile::TAxialPile(const TSoilProfile& Profile, double myB, double myBTip, double myL, double myDepthOfTop,
                       double myCrossSection, double myTipCrossSection, double myPerimeter,
                       double MyPileWallThickness, double MyPlugRatio, double MyPileModulus, TPileType myPileType,
                       TPileMaterial myPileMaterial, TPileShape myPileShape, const std::vector<THPPile>& HPTable,
                       int MYHPIndex, double myEfficiency, TUserPileSection UserSection)
    : fProfile(Profile),
      fB(myB),
      fBtip(myBTip),
      fL(myL),
      fwt(MyPileWallThickness),
      fDepthOfTop(myDepthOfTop),
      fTypedCrossSection(myCrossSection),
      fTypedTipCrossSection(myTipCrossSection),
      fTypedPerimeter(myPerimeter),
      fUser(UserSection),
      fPileType(myPileType),
      fPileShape(myPileShape),
      fHPIndex(MYHPIndex),
      fPileMaterial(myPileMaterial),
      fPileModulus(MyPileModulus),
      fPlugRatio(MyPlugRatio),
      fEfficiency(myEfficiency) {
    RequirePositive(fB, "PILE WIDTH");
    RequirePositive(fL, "PILE LENGTH");
    if (fPileShape == TPileShape::Other) fUser = {true, true, true};
    if (fPileShape == TPileShape::HP) {
        if (fHPIndex < 0 || fHPIndex >= static_cast<int>(HPTable.size()))
            RaiseProgramError("THE PILE CAPACITY CANNOT BE EVALUATED: NO H-PILE SECTION IS SELECTED");
        fHP = HPTable[static_cast<std::size_t>(fHPIndex)];
    }

    fPlugged = false;
    SetSection();
    const double tip1 = UltimateTipResistance(fL + fDepthOfTop);
    const double side1 = UltimateSideResistance(0.0);

    fPlugged = true;
    SetSection();
    const double tip2 = UltimateTipResistance(fL + fDepthOfTop);
    const double side2 = UltimateSideResistance(0.0);

    if (tip2 + side2 > kPlugTolerance * (tip1 + side1)) {
        // The smaller capacity governs: the pile cores through the soil. Its
        // section is kept for the load-settlement and uplift analyses.
        fPlugged = false;
        SetSection();
        fUltimateTipCapacity = tip1;
        fUltimateSideCapacity = side1;
    } else {
        fUltimateTipCapacity = tip2;
        fUltimateSideCapacity = side2;
    }
    fUltimateCapacity = fUltimateTipCapacity + fUltimateSideCapacity;
    if (!std::isfinite(fUltimateCapacity))
        RaiseProgramError("THE PILE CAPACITY CANNOT BE EVALUATED: THE CAPACITY IS NOT A NUMBER");
}

const TLayer& TAxialPile::LayerAt(double Depth) const {
    if (fProfile.LayerCount < 1 || static_cast<int>(fProfile.Layers.size()) <= fProfile.LayerCount)
        RaiseProgramError("THE PILE CAPACITY CANNOT BE EVALUATED: NO SOIL LAYER IS DEFINED");
    return fProfile.Layers[LayerIndexAtDepth(fProfile, Depth)];
}

double TAxialPile::EffectiveStress(double Depth) const { return EffectiveStressAtDepth(fProfile, Depth); }

void TAxialPile::SetSection() {
    fCrossSection = PileArea(0.0);
    fTipCrossSection = PileTipArea();
    fPerimeter = PilePerimeter(0.0);
}

double TAxialPile::PilePerimeter(double) const {
    if (fPileShape == TPileShape::HP) {
        const THPPile& h = HPSection();
        const double kh = HPTableInchInLengthUnit(fProfile.UnitSystem);
        return fPlugged ? 2.0 * kh * (h.Depth + h.FlangeWidth)
                        : kh * (2.0 * h.Depth + 4.0 * h.FlangeWidth - 2.0 * h.WebThickness);
    }
    if (fUser.Perimeter) return fTypedPerimeter;
    const double t = PileWallThicknessInLengthUnit(fwt, fProfile.UnitSystem);
    switch (fPileShape) {
        case TPileShape::Cylindrical: return kPi * fB;
        case TPileShape::Square: return 4.0 * fB;
        case TPileShape::Pipe:
            // Unplugged: the outer perimeter plus half the inner one.
            return fPlugged ? kPi * fB : kPi * (fB + 0.5 * (fB - 2.0 * t));
        default: return 0.0;
    }
}

double TAxialPile::PileArea(double) const {
    if (fUser.Area) return fTypedCrossSection;
    const double t = PileWallThicknessInLengthUnit(fwt, fProfile.UnitSystem);
    switch (fPileShape) {
        case TPileShape::Cylindrical: return kPi * fB * fB / 4.0;
        case TPileShape::Square: return fB * fB;
        case TPileShape::Pipe: return kPi * t * (fB - t);
        case TPileShape::HP: {
            const double kh = HPTableInchInLengthUnit(fProfile.UnitSystem);
            return kh * kh * HPSection().Area;
        }
        default: return 0.0;
    }
}

double TAxialPile::PileTipArea() const {
    if (fUser.TipArea) return fTypedTipCrossSection;
    const double t = PileWallThicknessInLengthUnit(fwt, fProfile.UnitSystem);
    switch (fPileShape) {
        case TPileShape::Cylindrical: return kPi * fB * fB / 4.0;
        case TPileShape::Square: return fB * fB;
        case TPileShape::Pipe: return fPlugged ? kPi * fB * fB / 4.0 : kPi * t * (fB - t);
        case TPileShape::HP: {
            const THPPile& h = HPSection();
            const double kh = HPTableInchInLengthUnit(fProfile.UnitSystem);
            return fPlugged ? kh * kh * h.Depth * h.FlangeWidth * fPlugRatio : kh * kh * h.Area;
        }
        default: return 0.0;
    }
}

double TAxialPile::Kpile(double Depth) const {
    if (fPileType == TPileType::Drilled) {
        return DrilledShaftEarthPressureCoefficient(Depth - fDepthOfTop, fProfile.UnitSystem);
    }
    const double phi = LayerAt(Depth).FrictionAngle;
    const double low = fPileShape == TPileShape::HP ? 0.5 : 1.0;
    if (phi < kKLowPhi) return low;
    if (phi > kKHighPhi) return low + 0.5;
    return low + 0.5 * (phi - kKLowPhi) / (kKHighPhi - kKLowPhi);
}

double TAxialPile::beta(double Depth) const {
    const TLayer& layer = LayerAt(Depth);
    const double phi = DegreesToRadians(layer.FrictionAngle);
    const double delta = FrictionRatioOfMaterial(fPileMaterial) * phi;
    if (IsFine(layer.MaterialType)) {
        if (layer.OCR < 0.0)
            RaiseProgramError("THE PILE CAPACITY CANNOT BE EVALUATED: THE OCR OF LAYER " +
                              std::to_string(LayerIndexAtDepth(fProfile, Depth)) + " IS NEGATIVE");
        return (1.0 - std::sin(phi)) * std::sqrt(layer.OCR) * std::tan(delta);
    }
    return Kpile(Depth) * std::tan(fPileType == TPileType::Driven ? delta : phi);
}

double DrilledShaftEarthPressureCoefficient(double DepthBelowTop, uint8_t System) {
    const double d = DepthBelowTop;
    if (d <= (IsSI(System) ? kDrilledKDepth1Metres : kDrilledKDepth1Feet)) return 0.7;
    if (d <= (IsSI(System) ? kDrilledKDepth2Metres : kDrilledKDepth2Feet)) return 0.6;
    return 0.5;
}

double DrilledShaftShearCap(uint8_t System) { return IsSI(System) ? kDrilledShearCapKPa : kDrilledShearCapPsf; }

double TipBearingLimitPerNqTanPhi(uint8_t System) { return IsSI(System) ? kTipLimitKPa : kTipLimitPsf; }

double TipBearingFactorNcStar(double phi) {
    return std::pow(10.0, 0.00068856 * phi * phi + 0.01397789 * phi + 0.95406699);
}

double TipBearingFactorNqStar(double phi) {
    return std::pow(10.0, 0.00045812 * phi * phi + 0.04451356 * phi + 0.03936644);
}

// The mean of a layer value over TipSampleCount depths in a band of Width
// below the tip.
template <typename Value>
double TAxialPile::MeanBelowTip(double Embedment, double Width, Value value) const {
    double sum = 0.0;
    for (int i = 1; i <= TAxialPile::TipSampleCount; ++i)
        sum += value(LayerAt(Embedment + (i - 0.5) * Width / TAxialPile::TipSampleCount));
    return sum / TAxialPile::TipSampleCount;
}

namespace {

double TanPhiOf(const TLayer& l) { return std::tan(DegreesToRadians(l.FrictionAngle)); }

}  // namespace

double TAxialPile::PNc(double Embedment) const {
    return NcStar(RadiansToDegrees(std::atan(MeanBelowTip(Embedment, 2.0 * fB, TanPhiOf))));
}

double TAxialPile::PNq(double Embedment) const {
    return NqStar(RadiansToDegrees(std::atan(MeanBelowTip(Embedment, fB, TanPhiOf))));
}

double TAxialPile::tipTanPhi(double Embedment) const { return MeanBelowTip(Embedment, fB, TanPhiOf); }

double TAxialPile::tipCohesion(double Embedment) const {
    return MeanBelowTip(Embedment, fB, [](const TLayer& l) { return l.cohesion; });
}

double TAxialPile::UltimateTipResistance(double Embedment) const {
    const double nq = PNq(Embedment);
    const double qLimit = nq * tipTanPhi(Embedment) * TipBearingLimitPerNqTanPhi(fProfile.UnitSystem);
    const double stress = EffectiveStress(Embedment) - EffectiveStress(fDepthOfTop);
    return fTipCrossSection * (PNc(Embedment) * tipCohesion(Embedment) + std::min(nq * stress, qLimit));
}

double TAxialPile::UltimateSideShear(double Depth) const {
    const TLayer& layer = LayerAt(Depth);
    const double stress = EffectiveStress(Depth) - EffectiveStress(fDepthOfTop);
    double fs;
    if (layer.Drained) {
        const double cap = fPileType == TPileType::Drilled ? DrilledShaftShearCap(fProfile.UnitSystem) : kNoShearCap;
        fs = std::min(beta(Depth) * stress, cap);
    } else {
        // Undrained shaft friction after Kolk and van der Velde. Above the
        // pile top the stress difference is negative: no friction there.
        if (layer.cohesion < 0.0)
            RaiseProgramError("THE PILE CAPACITY CANNOT BE EVALUATED: THE COHESION OF LAYER " +
                              std::to_string(LayerIndexAtDepth(fProfile, Depth)) + " IS NEGATIVE");
        fs = 0.55 * std::pow(layer.cohesion, 0.7) * std::pow(std::max(stress, 0.0), 0.3) *
             std::pow(40.0 / (fL / fB), 0.2);
    }
    return fs * fEfficiency;
}

double TAxialPile::UltimateSideResistance(double) const {
    const double d = fL / SliceCount;
    double sum = 0.0;
    for (int i = 1; i <= SliceCount; ++i) sum += d * fPerimeter * UltimateSideShear(fDepthOfTop + (i - 0.5) * d);
    return sum;
}

double TAxialPile::SideMobilization(bool Drained, double r) {
    if (Drained) return r <= 0.01 ? 100.0 * r : 1.0;
    // Peak at 1 % of the width, softening to 90 % from 2 % on.
    if (r <= 0.01) return ((623410.0 * r - 17198.0) * r + 209.76) * r;
    if (r < 0.02) return 1.1 - 10.0 * r;
    return 0.9;
}

double TAxialPile::TipMobilization(double r) {
    if (!(r > 0.0)) return 0.0;
    return r < 0.1 ? 2.23713805645028 * std::pow(r, 0.349687906900706) : 1.0;
}

double TAxialPile::MobilizedSideFriction(double Depth, double Movement) const {
    return UltimateSideShear(Depth) * SideMobilization(LayerAt(Depth).Drained, Movement / fB);
}

double TAxialPile::MobilizedTipResistance(double Depth, double Movement) const {
    RequirePositive(fBtip, "TIP WIDTH");
    return UltimateTipResistance(Depth) * TipMobilization(Movement / fBtip);
}

double TAxialPile::MobilizedPileLoad(double tipSettlement, double& TopSettlement) const {
    constexpr int n = SliceCount;
    const double d = fL / n;
    const double stiffness = fCrossSection * fPileModulus;
    RequirePositive(fCrossSection, "PILE CROSS-SECTIONAL AREA");
    RequirePositive(fPileModulus, "PILE MODULUS");

    // The unit shear of each segment does not change between passes: it is
    // evaluated once per call, at the segment mid-depths walked up from the tip.
    std::array<double, n + 1> shear{};
    std::array<bool, n + 1> drained{};
    double z = fDepthOfTop + fL - d / 2.0;
    for (int j = 1; j <= n; ++j) {
        shear[j] = UltimateSideShear(z);
        drained[j] = LayerAt(z).Drained;
        z -= d;
    }

    std::array<double, n + 1> w;
    std::array<double, n + 1> P{};
    w.fill(tipSettlement);
    P[0] = MobilizedTipResistance(fDepthOfTop + fL, tipSettlement);
    int passes = 0;
    double previousTop;
    do {
        previousTop = w[n];
        for (int j = 1; j <= n; ++j)
            P[j] = P[j - 1] +
                   fPerimeter * shear[j] * SideMobilization(drained[j], (w[j - 1] + w[j]) / 2.0 / fB) * d;
        for (int j = 1; j <= n; ++j) w[j] = w[j - 1] + ((P[j - 1] + P[j]) / 2.0) * d / stiffness;
        ++passes;
    } while (!(std::fabs(w[n] - previousTop) < SettlementTolerance) && passes <= MaxLoadTransferPasses);

    if (!std::isfinite(w[n]) || !std::isfinite(P[n]))
        RaiseProgramError("THE PILE SETTLEMENT CANNOT BE EVALUATED: THE LOAD IS NOT A NUMBER");
    TopSettlement = w[n];
    return P[n];
}

double TAxialPile::PullOutCapacity(double, double DepthOfResistanceTop, double RequiredPileLength) const {
    const double d = (RequiredPileLength - DepthOfResistanceTop) / SliceCount;
    double sum = 0.0;
    for (int i = 1; i <= SliceCount; ++i)
        sum += d * fPerimeter * UltimateSideShear(DepthOfResistanceTop + (i - 0.5) * d);
    return sum;
}

double TAxialPile::PullOutForce(double DepthOfFoundation, double DepthOfResistanceTop, double) const {
    const double d = (DepthOfResistanceTop - DepthOfFoundation) / SliceCount;
    double sum = 0.0;
    for (int i = 1; i <= SliceCount; ++i) {
        const double z = DepthOfFoundation + (i - 0.5) * d;
        if (IsFine(LayerAt(z).MaterialType)) sum += d * fPerimeter * UltimateSideShear(z);
    }
    return sum;
}
