#include "model/GlobalsConversion.h"

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace {

// Factors into SI. The factors into US customary are their reciprocals.
constexpr double kInchesToMillimetres = 25.4;
constexpr double kPcfToKNPerCubicMetre = 0.15708451146716934;
constexpr double kPsiToMPa = 0.00689476;
constexpr double kPoundsToKN = 0.004448222;
constexpr double kPoundFeetToKNm = 0.00135581794833;

// Elements first .. last of a 1-based array that exist.
template <typename Vector, typename F>
void ForEachExisting(Vector& v, int first, int last, F f) {
    const int end = std::min(last, static_cast<int>(v.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) f(v[static_cast<std::size_t>(i)]);
}

// What the last conversion of the stored inputs made of each value: the value
// it started from and the one it made, by the value's place. Converting back
// a value that nobody changed since (it still holds, bit for bit, what the
// conversion made) returns the value it was converted from, so that a round
// trip gives every input back exactly. A place whose value differs is
// converted by its factor. A stale place whose memory happens to match still
// gets a value that converts to the one it holds, so nothing is ever wrong by
// more than the rounding of the factor.
struct TConvertedValue {
    std::uint64_t Made;
    double From;
};
struct TConversionMemoryStore {
    bool Valid = false;
    uint8_t Into = 0;  // the system the last conversion went into
    std::unordered_map<const double*, TConvertedValue> Values;
};
TConversionMemoryStore gConversionMemory;

// One conversion: reads the memory of the last one when it went the other
// way, and becomes the memory when done.
class TConversionMemory {
public:
    explicit TConversionMemory(uint8_t Into) : into_(Into) {
        back_ = gConversionMemory.Valid && gConversionMemory.Into != Into;
        if (back_) last_ = std::move(gConversionMemory.Values);
        gConversionMemory = TConversionMemoryStore{};
    }
    ~TConversionMemory() {
        gConversionMemory.Valid = true;
        gConversionMemory.Into = into_;
        gConversionMemory.Values = std::move(made_);
    }
    TConversionMemory(const TConversionMemory&) = delete;
    TConversionMemory& operator=(const TConversionMemory&) = delete;

    void Scale(double& v, double factor) {
        const double from = v;
        double to = from * factor;
        if (back_) {
            const auto it = last_.find(&v);
            if (it != last_.end() && it->second.Made == std::bit_cast<std::uint64_t>(from)) to = it->second.From;
        }
        v = to;
        made_[&v] = TConvertedValue{std::bit_cast<std::uint64_t>(to), from};
    }

private:
    uint8_t into_;
    bool back_ = false;
    std::unordered_map<const double*, TConvertedValue> last_;
    std::unordered_map<const double*, TConvertedValue> made_;
};

}  // namespace

void KeepShownNumbersInto(uint8_t Into) {
    if (Into > 1) RaiseProgramError("UNKNOWN UNIT SYSTEM: THE DATA CANNOT BE CONVERTED");
    // Forces shown in kips (US) or kN (SI); small lengths shown in in or mm.
    const bool intoSI = Into == 1;
    for (double* force : {&PileTopHLoad, &PileTopMLoad, &MaxAnchorForce, &GroupHorizontalLoad, &GroupVerticalLoad})
        *force = intoSI ? *force / kPoundsPerKip : *force * kPoundsPerKip;
    const double shownBefore = intoSI ? kInchesPerFoot : kMillimetresPerMetre;
    const double shownAfter = intoSI ? kMillimetresPerMetre : kInchesPerFoot;
    for (double* small : {&FailureDeflection, &FixedAnchorMovement}) *small = *small * shownBefore / shownAfter;
}

void ForgetUnitConversions() { gConversionMemory = TConversionMemoryStore{}; }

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
    TConversionMemory memory(UnitSystem);
    const auto Scale = [&memory](double& v, double factor) { memory.Scale(v, factor); };

    // Layer geometry and dry unit weight (whether or not it was given).
    ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) {
        Scale(layer.StartDepth, L);
        Scale(layer.EndDepth, L);
        layer.Length = layer.EndDepth - layer.StartDepth;
        Scale(layer.DryUnitWeight, G);
    });

    // Site and shallow foundations
    Scale(WaterTableDepth, L);
    Scale(MinFootingDepth, L);
    Scale(MaxFootingDepth, L);
    Scale(OverburdenThickness, L);
    Scale(MinFootingWidth, L);
    Scale(MaxFootingWidth, L);
    Scale(MaxAllowedSettlement, S);
    Scale(LoadEccentricityB, L);
    Scale(LoadEccentricityL, L);

    // Single piles
    Scale(MinPileDepth, L);
    Scale(MaxPileDepth, L);
    Scale(PileCrossSectionalArea, L * L);
    Scale(PileTipCrossSectionalArea, L * L);
    Scale(PilePerimeter, L);
    Scale(PileWidth, L);
    Scale(PileWallThickness, S);
    Scale(MaxPileSettlement, S);
    Scale(PileTopDepth, L);

    // Pile groups
    Scale(PileCapXMax, L);
    Scale(PileCapYMax, L);
    Scale(PileCapWidth, L);
    Scale(PileCapLength, L);
    Scale(PileSpacingX, L);
    Scale(PileSpacingY, L);
    Scale(GroupEccentricityX, L);
    Scale(GroupEccentricityY, L);
    Scale(GroupMomentX, K);
    Scale(GroupMomentY, K);
    Scale(GroupVerticalLoad, F);
    Scale(GroupHorizontalLoad, F);

    // Helical piles: their inputs keep their numbers until the helical design has run.
    if (!HelixDesignPending) {
        const double kips = UnitSystem == 1 ? F * 1000.0 : F / 1000.0;  // kips <-> kN
        Scale(HelixSteelYield, M);
        Scale(HelixCompressionLoad, kips);
        Scale(HelixTensionLoad, kips);
        Scale(HelixShaftLength, L);
        Scale(HelixShaftDiameter, S);
        Scale(HelixShaftThickness, S);
        ForEachExisting(HelixDiameters, 1, HelixPlateCount, [&](double& d) { Scale(d, S); });
        ForEachExisting(HelixDepths, 1, HelixPlateCount, [&](double& d) { Scale(d, L); });
    }

    // CPT readings that were given, and hand-entered strengths
    ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) {
        if (layer.CPTTipAvailable) Scale(layer.CPTTip, P);
        if (layer.CPTTipWaterAvailable) Scale(layer.CPTTipWater, P);
        if (layer.CPTSideAvailable) Scale(layer.CPTSide, P);
        if (layer.CPTSideWaterAvailable) Scale(layer.CPTSideWater, P);
    });
    if (ManualStrengthInput) ForEachExisting(Layers, 1, LayerCount, [&](TLayer& layer) { Scale(layer.cohesion, P); });

    // Pile material and loads, expansive soils
    Scale(PileConcreteStrength, M);
    Scale(PileSteelStrength, M);
    Scale(PileTimberStrength, M);
    Scale(PileTopHLoad, F);
    Scale(PileTopMLoad, T);
    Scale(ActiveDepth, L);
    Scale(AcceptableSwell, S);

    // Flexible walls
    Scale(WallTopDepth, L);
    Scale(FlexWallRetainedHeight, L);
    Scale(FlexWallEmbedmentDepth, L);
    Scale(FlexWallLength, L);
    Scale(TrialRetainedHeight, L);
    Scale(UpstreamWaterDepth, L);
    Scale(DownstreamWaterDepth, L);
    Scale(WallSteelStrength, M);
    Scale(WallConcreteStrength, M);
    Scale(WallTimberStrength, M);
    Scale(FlexWallMaxDeflection, S);
    Scale(MaxAnchorForce, F);
    Scale(AnchorHorizontalSpacing, L);
    Scale(AnchorDiameter, S);
    Scale(AnchorLength, L);
    Scale(FailureDeflection, L);  // held in ft or m (its edit shows in or mm)
    Scale(FixedAnchorMovement, L);  // held in ft or m (its edit shows in or mm)
    ForEachExisting(SurfacePressures, 1, SurfacePressureCount, [&](TSurfacePressure& q) {
        Scale(q.Magnitude, P);
        Scale(q.Width, L);
        Scale(q.DistanceToWall, L);
    });

    // Gravity wall
    for (double* v : {&GravityH0, &GravityH1, &GravityH2, &GravityH3, &GravityL1, &GravityL2, &GravityT1,
                      &GravityLX1, &GravityLX2, &GravityLoadWidth, &GravityWallWidth})
        Scale(*v, L);
    for (double* v : {&GravityQ, &GravityBackfill1C, &GravityBackfill2C, &GravityExistingC}) Scale(*v, P);
    for (double* v : {&GravityConcreteGamma, &GravityBackfill1Gamma, &GravityBackfill2Gamma, &GravityExistingGamma})
        Scale(*v, G);

    // Cantilever wall
    for (double* v : {&CantileverBB, &CantileverBO, &CantileverLK, &CantileverBK, &CantileverHK, &CantileverHT,
                      &CantileverH0, &CantileverL1, &CantileverL2, &CantileverH1, &CantileverH2, &CantileverH3,
                      &CantileverBT, &CantileverLX1, &CantileverLX2})
        Scale(*v, L);
    Scale(CantileverQ, P);

    // Slope lines: a fill slope's array holds SlopeLineCount + 1 lines.
    ForEachExisting(SlopeLines, 0, SlopeIsCut ? SlopeLineCount - 1 : SlopeLineCount, [&](TSlopeLineObj* line) {
        if (line == nullptr) return;
        for (tD2Point& p : line->SLPoints) {
            Scale(p.X, L);
            Scale(p.Y, L);
        }
    });

    // Slope drawing window
    Scale(SlopeXMin, L);
    Scale(SlopeXMax, L);
    Scale(SlopeYMin, L);
    Scale(SlopeYMax, L);
    SlopeXRange = SlopeXMax - SlopeXMin;
    SlopeYRange = SlopeYMax - SlopeYMin;
    Scale(SlopeGridSpacing, L);
    Scale(SlopeMinFailureDepth, L);

    // Phreatic surface (element 0 too); an existing spline is rebuilt on the
    // new points, against the converted ground line.
    if (PhreaticPointCount > 0) {
        ForEachExisting(PhreaticPoints, 0, PhreaticPointCount, [&](tD2Point& p) {
            Scale(p.X, L);
            Scale(p.Y, L);
        });
        if (PhreaticSpline) RebuildPhreaticSpline();
    }

    // Slope surface loads
    for (auto& load : SlopeSurfaceLoads) {
        if (!load) continue;
        Scale(load->pStart.X, L);
        Scale(load->pStart.Y, L);
        Scale(load->pEnd.X, L);
        Scale(load->pEnd.Y, L);
        Scale(load->qStart, P);
        Scale(load->qEnd, P);
    }

    // Slope fills
    ForEachExisting(Fills, 1, FillCount, [&](TFill& fill) {
        Scale(fill.TotalUnitWeight, G);
        fill.UnitWeight = fill.TotalUnitWeight;
        Scale(fill.SaturatedUnitWeight, G);
        Scale(fill.cohesion, P);
    });

    // Trial circles of the last search and the critical circle: centre X,
    // centre Y and radius; the factor of safety keeps its value.
    auto convertCircle = [&](DArray& row) { ForEachExisting(row, 1, 3, [&](double& v) { Scale(v, L); }); };
    for (TFailureSurfaceRow& row : FailureSurfaces)
        for (int k = 1; k <= 3; ++k) Scale(row[static_cast<std::size_t>(k)], L);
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
