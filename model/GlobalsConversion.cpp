#include "model/GlobalsConversion.h"

#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"

#include <algorithm>

namespace {

// Factors into SI. The factors into US customary are their reciprocals.
constexpr double kFeetToMetres = 0.3048;
constexpr double kInchesToMillimetres = 25.4;
constexpr double kPcfToKNPerCubicMetre = 0.15708451146716934;
constexpr double kPsfToKPa = 0.0478802588889;
constexpr double kPsiToMPa = 0.00689476;
constexpr double kPoundsToKN = 0.004448222;
constexpr double kPoundFeetToKNm = 0.00135581794833;

// Elements first .. last of a 1-based array that exist.
template <typename Vector, typename F>
void ForEachExisting(Vector& v, int first, int last, F f) {
    const int end = std::min(last, static_cast<int>(v.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) f(v[static_cast<std::size_t>(i)]);
}

}  // namespace

TUnitConversionFactors UnitConversionFactorsInto(uint8_t System) {
    TUnitConversionFactors f{};
    if (System == 1) {
        f.Length = kFeetToMetres;
        f.SmallLength = kInchesToMillimetres;
        f.UnitWeight = kPcfToKNPerCubicMetre;
        f.Pressure = kPsfToKPa;
        f.Strength = kPsiToMPa;
        f.Force = kPoundsToKN;
        f.Moment = kPoundFeetToKNm;
        f.KipMoment = f.Moment * 1000.0;
    } else if (System == 0) {
        f.Length = 1.0 / kFeetToMetres;
        f.SmallLength = 1.0 / kInchesToMillimetres;
        f.UnitWeight = 1.0 / kPcfToKNPerCubicMetre;
        f.Pressure = 1.0 / kPsfToKPa;
        f.Strength = 1.0 / kPsiToMPa;
        f.Force = 1.0 / kPoundsToKN;
        f.Moment = 1.0 / kPoundFeetToKNm;
        f.KipMoment = f.Moment / 1000.0;
    } else {
        RaiseProgramError("UNKNOWN UNIT SYSTEM: THE DATA CANNOT BE CONVERTED");
    }
    return f;
}

void ConvertDataToUnitSystem() {
    const TUnitConversionFactors f = UnitConversionFactorsInto(UnitSystem);
    // The spline is rebuilt at the end; refuse before anything changes when
    // its points are not all there.
    if (PhreaticSpline && PhreaticPointCount > 0 &&
        PhreaticPoints.size() < static_cast<std::size_t>(PhreaticPointCount) + 1)
        RaiseProgramError("THE PHREATIC SURFACE HOLDS FEWER POINTS THAN ITS COUNT");
    const double L = f.Length, S = f.SmallLength, G = f.UnitWeight, P = f.Pressure, M = f.Strength, F = f.Force,
                 T = f.Moment, K = f.KipMoment;

    // Layer geometry and dry unit weight (whether or not it was given).
    ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) {
        layer.StartDepth *= L;
        layer.EndDepth *= L;
        layer.Length = layer.EndDepth - layer.StartDepth;
        layer.DryUnitWeight *= G;
    });

    // Site and shallow foundations
    WaterTableDepth *= L;
    MinFootingDepth *= L;
    MaxFootingDepth *= L;
    OverburdenThickness *= L;
    MinFootingWidth *= L;
    MaxFootingWidth *= L;
    MaxAllowedSettlement *= S;
    LoadEccentricityB *= L;
    LoadEccentricityL *= L;

    // Single piles
    MinPileDepth *= L;
    MaxPileDepth *= L;
    PileCrossSectionalArea *= L * L;
    PileTipCrossSectionalArea *= L * L;
    PilePerimeter *= L;
    PileWidth *= L;
    PileWallThickness *= S;
    MaxPileSettlement *= S;
    PileTopDepth *= L;

    // Pile groups
    PileCapXMax *= L;
    PileCapYMax *= L;
    PileCapWidth *= L;
    PileCapLength *= L;
    PileSpacingX *= L;
    PileSpacingY *= L;
    GroupEccentricityX *= L;
    GroupEccentricityY *= L;
    GroupMomentX *= K;
    GroupMomentY *= K;
    GroupVerticalLoad *= F;
    GroupHorizontalLoad *= F;

    // Helical piles: their inputs keep their numbers until the helical design has run.
    if (!HelixDesignPending) {
        const double kips = UnitSystem == 1 ? F * 1000.0 : F / 1000.0;  // kips <-> kN
        HelixSteelYield *= M;
        HelixCompressionLoad *= kips;
        HelixTensionLoad *= kips;
        HelixShaftLength *= L;
        HelixShaftDiameter *= S;
        HelixShaftThickness *= S;
        ForEachExisting(HelixDiameters, 1, HelixPlateCount, [&](double& d) { d *= S; });
        ForEachExisting(HelixDepths, 1, HelixPlateCount, [&](double& d) { d *= L; });
    }

    // CPT readings that were given, and hand-entered strengths
    ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) {
        if (layer.CPTTipAvailable) layer.CPTTip *= P;
        if (layer.CPTTipWaterAvailable) layer.CPTTipWater *= P;
        if (layer.CPTSideAvailable) layer.CPTSide *= P;
        if (layer.CPTSideWaterAvailable) layer.CPTSideWater *= P;
    });
    if (ManualStrengthInput) ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) { layer.cohesion *= P; });

    // Pile material and loads, expansive soils
    PileConcreteStrength *= M;
    PileSteelStrength *= M;
    PileTimberStrength *= M;
    PileTopHLoad *= F;
    PileTopMLoad *= T;
    ActiveDepth *= L;
    AcceptableSwell *= S;

    // Flexible walls
    WallTopDepth *= L;
    FlexWallRetainedHeight *= L;
    FlexWallEmbedmentDepth *= L;
    FlexWallLength *= L;
    TrialRetainedHeight *= L;
    UpstreamWaterDepth *= L;
    DownstreamWaterDepth *= L;
    WallSteelStrength *= M;
    WallConcreteStrength *= M;
    WallTimberStrength *= M;
    FlexWallMaxDeflection *= S;
    MaxAnchorForce *= F;
    AnchorHorizontalSpacing *= L;
    AnchorDiameter *= S;
    AnchorLength *= L;
    FailureDeflection *= L;  // held in ft or m (its edit shows in or mm)
    FixedAnchorMovement *= L;  // held in ft or m (its edit shows in or mm)
    ForEachExisting(SurfacePressures, 1, SurfacePressureCount, [&](TSurfacePressure& q) {
        q.Magnitude *= P;
        q.Width *= L;
        q.DistanceToWall *= L;
    });

    // Gravity wall
    for (double* v : {&GravityH0, &GravityH1, &GravityH2, &GravityH3, &GravityL1, &GravityL2, &GravityT1,
                      &GravityLX1, &GravityLX2, &GravityLoadWidth, &GravityWallWidth})
        *v *= L;
    for (double* v : {&GravityQ, &GravityBackfill1C, &GravityBackfill2C, &GravityExistingC}) *v *= P;
    for (double* v : {&GravityConcreteGamma, &GravityBackfill1Gamma, &GravityBackfill2Gamma, &GravityExistingGamma})
        *v *= G;

    // Cantilever wall
    for (double* v : {&CantileverBB, &CantileverBO, &CantileverLK, &CantileverBK, &CantileverHK, &CantileverHT,
                      &CantileverH0, &CantileverL1, &CantileverL2, &CantileverH1, &CantileverH2, &CantileverH3,
                      &CantileverBT, &CantileverLX1, &CantileverLX2})
        *v *= L;
    CantileverQ *= P;

    // Slope lines: a fill slope's array holds SlopeLineCount + 1 lines.
    ForEachExisting(SlopeLines, 0, SlopeIsCut ? SlopeLineCount - 1 : SlopeLineCount, [&](TSlopeLineObj* line) {
        if (line == nullptr) return;
        for (tD2Point& p : line->SLPoints) {
            p.X *= L;
            p.Y *= L;
        }
    });

    // Slope drawing window
    SlopeXMin *= L;
    SlopeXMax *= L;
    SlopeYMin *= L;
    SlopeYMax *= L;
    SlopeXRange = SlopeXMax - SlopeXMin;
    SlopeYRange = SlopeYMax - SlopeYMin;
    SlopeGridSpacing *= L;

    // Phreatic surface (element 0 too); an existing spline is rebuilt on the
    // new points, against the converted ground line.
    if (PhreaticPointCount > 0) {
        ForEachExisting(PhreaticPoints, 0, PhreaticPointCount, [&](tD2Point& p) {
            p.X *= L;
            p.Y *= L;
        });
        if (PhreaticSpline) RebuildPhreaticSpline();
    }

    // Slope surface loads
    for (auto& load : SlopeSurfaceLoads) {
        if (!load) continue;
        load->pStart.X *= L;
        load->pStart.Y *= L;
        load->pEnd.X *= L;
        load->pEnd.Y *= L;
        load->qStart *= P;
        load->qEnd *= P;
    }

    // Slope fills
    ForEachExisting(Fills, 1, FillCount, [&](TFill& fill) {
        fill.TotalUnitWeight *= G;
        fill.UnitWeight = fill.TotalUnitWeight;
        fill.SaturatedUnitWeight *= G;
        fill.cohesion *= P;
    });

    // Trial circles of the last search and the critical circle: centre X,
    // centre Y and radius; the factor of safety keeps its value.
    auto convertCircle = [&](DArray& row) { ForEachExisting(row, 1, 3, [&](double& v) { v *= L; }); };
    for (DArray& row : FailureSurfaces) convertCircle(row);
    convertCircle(CriticalCircle);
}

namespace {

// The strengths the last conversion started from (in the system `From`) and
// the values it made.
struct TFootingStrengthConversion {
    bool Valid = false;
    uint8_t From = 0;
    double FromConcrete = 0.0, FromYield = 0.0;
    double MadeConcrete = 0.0, MadeYield = 0.0;
};
TFootingStrengthConversion gFootingConversion;

bool MadeByConversion() {
    return gFootingConversion.Valid && FootingConcreteStrength == gFootingConversion.MadeConcrete &&
           FootingRebarYield == gFootingConversion.MadeYield;
}

}  // namespace

void ConvertFootingStrengths(uint8_t Into) {
    const double factor = UnitConversionFactorsInto(Into).Strength;
    TFootingStrengthConversion& c = gFootingConversion;
    if (MadeByConversion() && c.From == Into) {
        FootingConcreteStrength = c.FromConcrete;
        FootingRebarYield = c.FromYield;
        c.Valid = false;
        return;
    }
    if (!MadeByConversion()) {
        c.From = Into == 1 ? 0 : 1;
        c.FromConcrete = FootingConcreteStrength;
        c.FromYield = FootingRebarYield;
    }
    FootingConcreteStrength *= factor;
    FootingRebarYield *= factor;
    c.Valid = true;
    c.MadeConcrete = FootingConcreteStrength;
    c.MadeYield = FootingRebarYield;
}

double FootingStrengthShown(double Value, bool Yield) {
    const TFootingStrengthConversion& c = gFootingConversion;
    if (!c.Valid || Value != (Yield ? c.MadeYield : c.MadeConcrete)) return Value;
    const double step = UnitSystem == 1 ? (Yield ? 10.0 : 5.0) : (Yield ? 10000.0 : 1000.0);
    return RoundToMultiple(Value, step);
}

void ForgetFootingStrengthConversion() { gFootingConversion.Valid = false; }
