#include "shallow/SwellingU.h"

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"

#include <cmath>
#include <string>

namespace {

// The swelling-pressure regression gives kg/cm^2: 2048.16 psf or 98.0665 kPa each.
constexpr double kPsfPerKgPerCm2 = 2048.16;
constexpr double kKPaPerKgPerCm2 = 98.0665;
// Dry density of a layer over that of water (g/cm^3): its dry unit weight
// over the unit weight of water of the unit system.
double DryDensityRatio(const TLayer& L, uint8_t Units) { return L.DryUnitWeight / WaterUnitWeight(Units); }

const TLayer& LayerAtDepth(const TSoilProfile& Profile, double Depth, int& Index) {
    Index = LayerIndexAtDepth(Profile.Layers, Profile.LayerCount, Depth);
    return Profile.Layers[static_cast<std::size_t>(Index)];
}

}  // namespace

double PercentSwell(const TSoilProfile& Profile, double FinalStress, double SwellPressure, double Depth) {
    int k = 0;
    const TLayer& L = LayerAtDepth(Profile, Depth, k);
    if (!L.LLAvailable) return 0.0;
    // Without a swelling pressure the soil does not swell.
    if (SwellPressure <= 0.0) return 0.0;
    if (FinalStress < 0.0) RaiseProgramError("THE FINAL STRESS OF A SWELLING LAYER CANNOT BE NEGATIVE");
    const double w = L.WaterContentAvailable ? L.WaterContent : 0.0;
    return (1.0 - std::sqrt(FinalStress / SwellPressure)) * 2.25 * (0.131 * L.LiquidLimit + 2.27 - 0.27 * w);
}

double SwellingPressureOfZone(const TSoilProfile& Profile, double Depth, double ZoneDepth) {
    if (Depth > ZoneDepth) return 0.0;
    const double unit = Profile.UnitSystem == 1 ? kKPaPerKgPerCm2 : kPsfPerKgPerCm2;
    const double step = (ZoneDepth - Depth) / SwellingPressurePoints;
    double sum = 0.0;
    for (int i = 1; i <= SwellingPressurePoints; ++i) {
        const double z = Depth + (i - 0.5) * step;
        int k = 0;
        const TLayer& L = LayerAtDepth(Profile, z, k);
        // The liquid limit and water content as stored, whether given or not.
        const double exponent =
            0.0208 * L.LiquidLimit - 2.132 + 0.665 * DryDensityRatio(L, Profile.UnitSystem) - 0.0269 * L.WaterContent;
        const double p = std::pow(10.0, exponent) * unit;
        if (!std::isfinite(p))
            RaiseProgramError("THE SWELLING PRESSURE OF LAYER " + std::to_string(k) +
                              " IS OUT OF RANGE - PLEASE CHECK ITS LIQUID LIMIT, WATER CONTENT AND DRY UNIT WEIGHT");
        sum += p;
    }
    return sum / SwellingPressurePoints;
}

double SwellingPressure(const TSoilProfile& Profile, uint8_t Method, double Depth, double ZoneDepth) {
    if (Method != SwellingPressureByLiquidLimit)
        RaiseProgramError("UNKNOWN SWELLING PRESSURE METHOD " + std::to_string(Method));
    return SwellingPressureOfZone(Profile, Depth, ZoneDepth);
}

double SpreadLoadStress(double Width, double Length, double Pressure, double Depth, double FoundationDepth) {
    const double d = Depth - FoundationDepth;
    const double area = (Width + d) * (Length + d);
    if (!(area > 0.0)) RaiseProgramError("THE LOAD OF A FOOTING CANNOT SPREAD OVER NO AREA");
    return Pressure * Width * Length / area;
}

double FoundationHeaveOfZone(const TSoilProfile& Profile, double Width, double Length, double FoundationDepth,
                             double Pressure, double ZoneDepth) {
    if (ZoneDepth <= FoundationDepth) return 0.0;
    const double ps = SwellingPressureOfZone(Profile, FoundationDepth, ZoneDepth);
    const double base = EffectiveStressAtDepth(Profile, FoundationDepth);
    const double slice = (ZoneDepth - FoundationDepth) / HeaveSliceCount;
    double heave = 0.0;
    for (int m = 1; m <= HeaveSliceCount; ++m) {
        const double z = FoundationDepth + (m - 0.5) * slice;
        const double stress =
            EffectiveStressAtDepth(Profile, z) - base + SpreadLoadStress(Width, Length, Pressure, z, FoundationDepth);
        const double u = PercentSwell(Profile, stress, ps, z);
        if (u > 0.0) heave += slice * u / 100.0;
    }
    return heave;
}
