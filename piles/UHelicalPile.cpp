/*
 * Computes the ultimate axial capacity of a helical pile in a layered soil profile, and sizes the
 * steel of its shaft and helix plates. The THelicalPile constructor checks its inputs and computes
 * the bearing of each helix through UltimateTipResistance. It then calls UltimateSideResistance,
 * which needs those bearings already stored, and keeps the smaller of the individual-bearing and
 * cylindrical-shear totals. The soil helpers read the copied profile at a depth through LayerAt.
 * THelixPlate scales a plate thickness until its bending utilization is near 1, and
 * DesignHelixPlates builds one such plate per helix from a load split in proportion to the
 * capacities.
 */
#include "piles/UHelicalPile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

namespace {

constexpr double kPi = std::numbers::pi;


// Silt, clay and organic soil take the fine-soil branches of Ko, Kpile and beta; every other
// material takes the coarse branches.
bool IsFine(TMaterial Material) {
    return Material == TMaterial::Silt || Material == TMaterial::Clay || Material == TMaterial::Organic;
}

// Adhesion factor of the shaft: 0.55 up to c / pa = 1.5, falling by 0.1 per
// unit of c / pa beyond, never below 0.45.
constexpr double kAdhesionFactor = 0.55;
constexpr double kAdhesionFactorMin = 0.45;
constexpr double kAdhesionRatioLimit = 1.5;
constexpr double kAdhesionSlope = 0.1;
// Zone lengths in helix diameters: bearing factors and the mean strength.
constexpr double kBearingFactorZone = 2.0;
constexpr double kStrengthZone = 1.0;
// Plastic moment of a plate strip of thickness t: Fy t^2 / 4.
constexpr double kPlasticModulusDivisor = 4.0;
// Resistance factors of the structural checks: factored (LRFD) or allowable loads.
constexpr double kFactoredResistance = 0.9;
constexpr double kUnfactoredResistance = 0.5;
// First guess of a plate thickness: 0.5 in. or 12 mm.
constexpr double kFirstThicknessInch = 0.5;
constexpr double kFirstThicknessMillimetre = 12.0;
// kN to N in SI; the US customary loads are in lb already.

double ResistanceFactor(bool bFactored) { return bFactored ? kFactoredResistance : kUnfactoredResistance; }

// Raises on NaN and on infinities, so a constructed pile never reports them as capacities.
void RequireFinite(double Value) {
    if (!std::isfinite(Value))
        RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: THE CAPACITY IS NOT A NUMBER");
}

}  // namespace

// ---------------------------------------------------------------------------
// THelicalPile
// ---------------------------------------------------------------------------

THelicalPile::THelicalPile(const TSoilProfile& Profile, double myShaftDiameter, int myNumberOfHelix,
                           const DArray& myHelixDiameter, const DArray& myHelixDepth, double myDepthOfTop,
                           double myShaftParticipation, bool bMyCompression)
    : fProfile(Profile),
      fNumberOfHelix(myNumberOfHelix),
      fDshaft(myShaftDiameter),
      fDepthOfTop(myDepthOfTop),
      fbCompression(bMyCompression),
      fShaftParticipation(myShaftParticipation) {
    // Profile layers are 1-based, so Layers needs LayerCount + 1 elements.
    if (fProfile.LayerCount < 1 || static_cast<int>(fProfile.Layers.size()) <= fProfile.LayerCount)
        RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: NO SOIL LAYER IS DEFINED");
    const int n = fNumberOfHelix;
    if (n < 1) RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: THE PILE HAS NO HELIX PLATE");
    // Elements 1..N are read and element 0 is kept, so each array needs at least N + 1 entries.
    if (static_cast<int>(myHelixDiameter.size()) <= n || static_cast<int>(myHelixDepth.size()) <= n)
        RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: DIAMETERS OR DEPTHS ARE MISSING FOR " +
                          std::to_string(n) + " HELIX PLATES");
    if (!(fDshaft > 0.0) || !std::isfinite(fDshaft))
        RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: THE SHAFT DIAMETER MUST BE GREATER THAN ZERO");
    fHelixDiameter.assign(myHelixDiameter.begin(), myHelixDiameter.begin() + n + 1);
    fHelixDepth.assign(myHelixDepth.begin(), myHelixDepth.begin() + n + 1);
    // A helix wider than the shaft keeps the bearing annulus positive. Strictly increasing depths
    // keep the cylinder slice heights positive: depths 5 and 5 are rejected.
    for (int i = 1; i <= n; ++i) {
        if (!(fHelixDiameter[i] > fDshaft) || !std::isfinite(fHelixDiameter[i]))
            RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: HELIX " + std::to_string(i) +
                              " IS NOT WIDER THAN THE SHAFT");
        if (!std::isfinite(fHelixDepth[i]) || (i > 1 && !(fHelixDepth[i] > fHelixDepth[i - 1])))
            RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: THE HELIX DEPTHS MUST INCREASE");
    }

    fHelixArea.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) fHelixArea[i] = kPi * fHelixDiameter[i] * fHelixDiameter[i] / 4.0;
    fUltimateHelixCapacity.assign(n + 1, 0.0);
    fSideResistance.assign(n + 1, 0.0);

    double coneWeight = 0.0;
    // Only the top helix is limited by its cone. In tension, a bearing of 50 with a cone weight of
    // 30 is stored as 30.
    const double r1 = UltimateTipResistance(fHelixDepth[1] + fDepthOfTop, fHelixDiameter[1], fDshaft, coneWeight);
    fTopConeWeight = coneWeight;
    fUltimateHelixCapacity[1] = fbCompression ? r1 : std::min(r1, coneWeight);
    fTotalHelixCapacity = fUltimateHelixCapacity[1];
    for (int j = 2; j <= n; ++j) {
        // The cone weights of the deeper helices do not limit them.
        double unusedCone = 0.0;
        fUltimateHelixCapacity[j] =
            UltimateTipResistance(fHelixDepth[j] + fDepthOfTop, fHelixDiameter[j], fDshaft, unusedCone);
        fTotalHelixCapacity += fUltimateHelixCapacity[j];
    }
    // This must follow the helix loop: UltimateSideResistance adds the stored end-helix bearing
    // and fills fSideResistance[0], which the next line reads.
    fTotalSideCapacity = UltimateSideResistance();
    // Individual bearing adds only the shaft term, never the soil cylinders between the helices.
    fTotalHelixCapacity += fSideResistance[0];
    // The weaker mechanism governs: a side total of 80 and a helix total of 100 give 80.
    fHelixPileCapacity = std::min(fTotalSideCapacity, fTotalHelixCapacity);
    RequireFinite(fHelixPileCapacity);
    RequireFinite(fTotalHelixCapacity);
    RequireFinite(fTotalSideCapacity);
    // Only the direction that was computed gets the capacity; the other direction is set to 0.
    if (fbCompression) {
        fCompressionCapacity = fHelixPileCapacity;
        fTensionCapacity = 0.0;
    } else {
        fTensionCapacity = fHelixPileCapacity;
        fCompressionCapacity = 0.0;
    }
}

// Depth is clamped at 0 before the layer lookup.
const TLayer& THelicalPile::LayerAt(double depth) const {
    // A zone that reaches above the ground surface (the uplift zone of a
    // shallow helix) takes the soil at the surface there, not the last layer
    // of the profile.
    return fProfile.Layers[LayerIndexAtDepth(fProfile, std::max(depth, 0.0))];
}

// For a friction angle of 30 degrees, sand gives 1 - 0.5 = 0.5 and clay gives 0.45.
double THelicalPile::Ko(double depth) const {
    const TLayer& layer = LayerAt(depth);
    const double s = std::sin(DegreesToRadians(layer.FrictionAngle));
    return IsFine(layer.MaterialType) ? 0.95 - s : 1.0 - s;
}

namespace {
// Rejects a negative OCR before the square root is taken; an OCR of 4 gives 2.
double RootOCR(const TLayer& layer) {
    if (layer.OCR < 0.0)
        RaiseProgramError("THE HELICAL PILE CAPACITY CANNOT BE EVALUATED: A LAYER HAS A NEGATIVE OCR");
    return std::sqrt(layer.OCR);
}
}  // namespace

// The coarse-soil coefficient is looked up at the depth below the pile top, measured in the
// profile's unit system.
double THelicalPile::Kpile(double depth) const {
    const TLayer& layer = LayerAt(depth);
    if (IsFine(layer.MaterialType)) return Ko(depth) * RootOCR(layer);
    return DrilledShaftEarthPressureCoefficient(depth - fDepthOfTop, fProfile.UnitSystem);
}

// Fine soil with phi 30 degrees and OCR 1 gives 0.5 * tan 20 degrees, about 0.18.
double THelicalPile::beta(double depth) const {
    const TLayer& layer = LayerAt(depth);
    const double phi = DegreesToRadians(layer.FrictionAngle);
    if (IsFine(layer.MaterialType)) return (1.0 - std::sin(phi)) * RootOCR(layer) * std::tan(2.0 * phi / 3.0);
    return Kpile(depth) * std::tan(phi);
}

// Samples the midpoints of ZoneSampleCount equal parts of the zone, below the helix in compression
// and above it in tension. For a zone of 2 the offsets run from 0.1 to 1.9.
double THelicalPile::ZoneSampleDepth(double embedment, double zoneLength, int k) const {
    const double offset = (k - 0.5) * zoneLength / ZoneSampleCount;
    return fbCompression ? embedment + offset : embedment - offset;
}

// Tangents are averaged, not angles, so a zone split between two layers is weighted by length in
// tangent space.
double THelicalPile::MeanTanPhi(double embedment, double zoneLength) const {
    double sum = 0.0;
    for (int k = 1; k <= ZoneSampleCount; ++k)
        sum += std::tan(DegreesToRadians(LayerAt(ZoneSampleDepth(embedment, zoneLength, k)).FrictionAngle));
    return sum / ZoneSampleCount;
}

double THelicalPile::TipTanPhi(double embedment, double Diameter) const {
    return MeanTanPhi(embedment, kStrengthZone * Diameter);
}

// Averages cohesion over the one-diameter zone, using the same sample points as TipTanPhi.
double THelicalPile::tipCohesion(double embedment, double Diameter) const {
    double sum = 0.0;
    for (int k = 1; k <= ZoneSampleCount; ++k)
        sum += LayerAt(ZoneSampleDepth(embedment, kStrengthZone * Diameter, k)).cohesion;
    return sum / ZoneSampleCount;
}

// The mean tangent is turned back into an angle: tangents of 30 and 40 degrees average 0.708,
// which is about 35.3 degrees.
double THelicalPile::PNq(double embedment, double Diameter) const {
    return NqStar(RadiansToDegrees(std::atan(MeanTanPhi(embedment, kBearingFactorZone * Diameter))));
}

double THelicalPile::PNc(double embedment, double Diameter) const {
    return NcStar(RadiansToDegrees(std::atan(MeanTanPhi(embedment, kBearingFactorZone * Diameter))));
}

// The bearing pressure is Nc c plus the overburden term, capped at qL. Capping keeps deep helices
// from growing without bound. The pressure is applied to the annulus between Dout and Din.
double THelicalPile::UltimateTipResistance(double embedment, double Dout, double Din, double& ConeWeight) const {
    const double Nq = PNq(embedment, Dout);
    const double tanPhi = TipTanPhi(embedment, Dout);
    const double qL = Nq * TipBearingLimitPerNqTanPhi(fProfile.UnitSystem) * tanPhi;
    // Effective stress is measured relative to the pile top, so soil above the top does not add
    // overburden.
    const double qN =
        (EffectiveStressAtDepth(fProfile, embedment) - EffectiveStressAtDepth(fProfile, fDepthOfTop)) * Nq;
    const double Nc = PNc(embedment, Dout);
    const double c = tipCohesion(embedment, Dout);
    // The frustum runs from the helix up to the ground. Its radius widens by half the embedment,
    // and its unit weight is taken from the layer at mid-depth.
    ConeWeight = FrustumVolume(Dout / 2.0, Dout / 2.0 + embedment / 2.0, embedment) * LayerAt(embedment / 2.0).UnitWeight;
    return kPi / 4.0 * (Dout * Dout - Din * Din) * (Nc * c + std::min(qN, qL));
}

// Depths at or below the top helix use soil-on-soil friction plus full cohesion. Depths above it
// use the beta method with adhesion.
double THelicalPile::UltimateSideShear(double depth) const {
    const TLayer& layer = LayerAt(depth);
    const double sigma = EffectiveStressAtDepth(fProfile, depth) - EffectiveStressAtDepth(fProfile, fDepthOfTop);
    const double c = layer.cohesion;
    if (depth >= fHelixDepth[1])
        return Ko(depth) * sigma * std::tan(DegreesToRadians(layer.FrictionAngle)) + c;
    const double ratio = c / AtmosphericPressure(fProfile.UnitSystem);
    // Example: c / pa = 2.5 gives 0.55 - 0.1 = 0.45, while c / pa = 3 gives 0.40, which is raised
    // to 0.45 below.
    double alpha = ratio <= kAdhesionRatioLimit ? kAdhesionFactor
                                                : kAdhesionFactor - kAdhesionSlope * (ratio - kAdhesionRatioLimit);
    if (alpha < kAdhesionFactorMin) alpha = kAdhesionFactorMin;
    // The largest friction part of the unit shaft resistance.
    const double cap = DrilledShaftShearCap(fProfile.UnitSystem);
    return std::min(beta(depth) * sigma, cap) + alpha * c;
}

// Both integrals use the midpoint rule with SliceCount slices.
double THelicalPile::UltimateSideResistance() {
    const int n = fNumberOfHelix;
    // The shaft counted ends one top-helix diameter above the top helix.
    const double hs = std::max((fHelixDepth[1] - fHelixDiameter[1]) / SliceCount, 0.0);
    double shaft = 0.0;
    for (int k = 1; k <= SliceCount; ++k) shaft += UltimateSideShear((k - 0.5) * hs) * kPi * fDshaft * hs;
    // The shaft participation scales only the shaft term, never the cylinders.
    fShaftResistance = shaft * fShaftParticipation;
    fSideResistance[0] = fShaftResistance;
    for (int j = 1; j <= n - 1; ++j) {
        // The cylinder diameter is interpolated between the two helices: diameters of 1.0 and 1.2
        // give 1.1 at the midpoint.
        const double h = (fHelixDepth[j + 1] - fHelixDepth[j]) / SliceCount;
        double cylinder = 0.0;
        for (int k = 1; k <= SliceCount; ++k) {
            const double z = fHelixDepth[j] + (k - 0.5) * h;
            const double Dz =
                InterpolateLinear(fHelixDepth[j], fHelixDiameter[j], fHelixDepth[j + 1], fHelixDiameter[j + 1], z);
            cylinder += kPi * Dz * UltimateSideShear(z) * h;
        }
        fSideResistance[j] = cylinder;
    }
    double result = 0.0;
    for (int j = 0; j <= n - 1; ++j) result += fSideResistance[j];
    // Compression adds the bottom helix and tension adds the top one, whose bearing is already
    // capped by its cone weight.
    return result + (fbCompression ? fUltimateHelixCapacity[n] : fUltimateHelixCapacity[1]);
}

// ---------------------------------------------------------------------------
// THelixPlate
// ---------------------------------------------------------------------------

THelixPlate::THelixPlate(bool bFactoredLoad, double myEs, double myNu, double myFy, double myThickness, double Myri,
                         double Myro, double myPressure)
    : fThickness(myThickness),
      fNu(myNu),
      fEs(myEs),
      fa(Myro),
      fro(Myri),
      fq(myPressure),
      fFy(myFy),
      fPhi(ResistanceFactor(bFactoredLoad)) {
    // A pressure of zero or less makes no sizing needed, so the plate is marked unsized.
    if (!(fq > 0.0)) {
        // Nothing bears on the plate: no thickness follows from its strength.
        fq = std::max(fq, 0.0);
        fThickness = 0.0;
        fUtilization = 0.0;
        return;
    }
    // A positive ro is required because Mr divides by r^2 and takes log(r). A value of nu below 1
    // keeps D finite and positive.
    if (!(fEs > 0.0) || !(fFy > 0.0) || !(fThickness > 0.0) || !(fro > 0.0) || !(fa > fro) || !(fNu < 1.0) ||
        !std::isfinite(fq))
        RaiseProgramError("THE HELIX PLATE CANNOT BE SIZED: THE MODULUS, THE YIELD STRENGTH, THE FIRST THICKNESS "
                          "AND THE SHAFT RADIUS MUST BE POSITIVE AND THE PLATE WIDER THAN THE SHAFT");

    // Each step counts against MaxSizingSteps, scales the thickness and refreshes the utilization.
    int steps = 0;
    const auto step = [&](double factor) {
        if (++steps > MaxSizingSteps)
            RaiseProgramError("THE HELIX PLATE CANNOT BE SIZED: NO THICKNESS FOUND IN " +
                              std::to_string(MaxSizingSteps) + " STEPS");
        fThickness *= factor;
        fUtilization = UtilizationAt(fThickness);
    };
    // D cancels out of Mr, so utilization falls as 1 / t^2. Example: a utilization of 4 at 0.5 in.
    // needs t = 1.0 in., which is about 70 coarse steps, since 1.01^70 is about 2.
    fUtilization = UtilizationAt(fThickness);
    // Coarse steps of 1 %, then fine steps of 0.1 %.
    if (fUtilization > 1.0) {
        while (!(fUtilization < 1.0)) step(1.01);
    } else if (fUtilization < 1.0) {
        while (!(fUtilization > 0.999)) step(0.99);
    }
    // The coarse shrinking stage can overshoot above 1. The fine stage then corrects in whichever
    // direction is needed, ending below 1 or above 0.999.
    if (fUtilization > 1.0) {
        while (!(fUtilization < 1.0)) step(1.001);
    } else if (fUtilization < 1.0) {
        while (!(fUtilization > 0.999)) step(0.999);
    }
}

double THelixPlate::D() const { return fEs * fThickness * fThickness * fThickness / (12.0 * (1.0 - fNu * fNu)); }

// S is the common denominator from the boundary conditions at ro and a; c1 and c2 share it.
double THelixPlate::c1() const {
    const double a = fa, r = fro, nu = fNu;
    const double S = a * a * (1.0 + nu) + r * r * (1.0 - nu);
    return fq / (8.0 * D() * S) *
           (std::pow(a, 4) * (1.0 + 3.0 * nu) + 2.0 * a * a * r * r * (1.0 - nu) + std::pow(r, 4) * (1.0 - nu) -
            4.0 * std::pow(a, 4) * (1.0 + nu) * std::log(a) - 4.0 * a * a * r * r * (1.0 - nu) * std::log(r));
}

double THelixPlate::c2() const {
    const double a = fa, r = fro, nu = fNu;
    const double S = a * a * (1.0 + nu) + r * r * (1.0 - nu);
    return fq * a * a * r * r / (16.0 * D() * S) *
           (a * a * (1.0 - nu) + r * r * (1.0 + nu) + 4.0 * a * a * (1.0 + nu) * std::log(a / r));
}

// Returns the absolute value, so the utilization does not depend on the sign convention for
// bending.
double THelixPlate::Mr(double r) const {
    const double a = fa, nu = fNu, q = fq;
    return std::fabs(D() * (c2() * (nu - 1.0) / (r * r) + c1() * (nu + 1.0) / 2.0) -
                     q * (2.0 * a * a * (nu - 1.0) + r * r * (nu + 3.0)) / 16.0 +
                     q * a * a * (nu + 1.0) * std::log(r) / 4.0);
}

// The denominator is the factored plastic moment per unit width of a strip t thick.
double THelixPlate::UtilizationAt(double t) const {
    return Mr(fro) / (fPhi * fFy * t * t / kPlasticModulusDivisor);
}

// ---------------------------------------------------------------------------
// Structural checks
// ---------------------------------------------------------------------------

void HelicalShaftUtilization(bool bFactored, double& Utilization, double Load, double D, double t, double Fy) {
    if (!(Fy > 0.0) || !(D > 0.0) || !(t > 0.0) || t > D / 2.0)
        RaiseProgramError("THE SHAFT UTILIZATION CANNOT BE EVALUATED: THE YIELD STRENGTH, THE DIAMETER AND THE WALL "
                          "THICKNESS MUST BE POSITIVE AND THE WALL NO THICKER THAN HALF THE DIAMETER");
    // Example: D = 3 and t = 0.25 give an inner diameter of 2.5 and an area of pi / 4 * 2.75,
    // about 2.16.
    const double inner = D - 2.0 * t;
    const double area = kPi / 4.0 * (D * D - inner * inner);
    Utilization = Load / (Fy * area * ResistanceFactor(bFactored));
}

void DesignHelixPlates(uint8_t System, bool bFactored, int N, const DArray& PlateDiameters, double Load,
                       double ShaftDiameter, double SideShare, double Fy, const DArray& HelixCapacities,
                       DArray& Thicknesses) {
    if (N < 1 || static_cast<int>(PlateDiameters.size()) <= N || static_cast<int>(HelixCapacities.size()) <= N)
        RaiseProgramError("THE HELIX PLATES CANNOT BE SIZED: DIAMETERS OR CAPACITIES ARE MISSING FOR " +
                          std::to_string(N) + " HELIX PLATES");
    const bool si = IsSI(System);
    const double r = ShaftDiameter / 2.0;
    // SideShare takes part of the load but is given to no plate.
    double total = SideShare;
    for (int k = 1; k <= N; ++k) total += HelixCapacities[k];
    if (!(total > 0.0) || !std::isfinite(total))
        RaiseProgramError("THE HELIX PLATES CANNOT BE SIZED: THE PILE HAS NO CAPACITY TO SHARE THE LOAD");
    // A short array grows to N + 1 entries; a longer array keeps its extra entries.
    if (static_cast<int>(Thicknesses.size()) <= N) Thicknesses.resize(N + 1, 0.0);
    // In SI the load is converted from kN to N, so the pressure over mm^2 comes out in MPa.
    const double f = si ? kNewtonsPerKiloNewton : 1.0;
    const double t0 = si ? kFirstThicknessMillimetre : kFirstThicknessInch;
    for (int i = 1; i <= N; ++i) {
        const double Di = PlateDiameters[i];
        if (!(Di > ShaftDiameter))
            RaiseProgramError("THE HELIX PLATES CANNOT BE SIZED: HELIX " + std::to_string(i) +
                              " IS NOT WIDER THAN THE SHAFT");
        // Example: a load of 100 with capacities 30 and 50 and a side share of 20 gives plate 1 a
        // share of 30.
        const double Pi = Load * HelixCapacities[i] / total;
        const double qi = f * Pi / (kPi / 4.0 * (Di * Di - ShaftDiameter * ShaftDiameter));
        // The shaft radius is the clamped inner edge and half the plate diameter is the free rim.
        const THelixPlate plate(bFactored, SteelModulus(System), SteelPoissonRatio(), Fy, t0, r, Di / 2.0, qi);
        Thicknesses[i] = plate.Thickness();
    }
}
