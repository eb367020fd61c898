#include "shallow/Settlement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

constexpr int kImmediateSublayers = 100;
constexpr int kConsolidationSublayers = 50;
constexpr double kRigidModulus = 1e30;

// Silt, clay and organic soil consolidate.
bool IsCompressible(TMaterial m) { return !IsGranular(m); }

// ft or m summed over the sublayers into in or mm.
double SettlementUnitFactor(const TSoilProfile& Profile) { return SmallLengthsPerLengthUnit(Profile.UnitSystem); }

void CheckFootingDimensions(double B, double L) {
    if (!(B > 0.0) || !(L > 0.0) || !std::isfinite(B) || !std::isfinite(L))
        RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: THE FOOTING WIDTH AND LENGTH MUST BE GREATER THAN ZERO");
}

// The layer that a sublayer at this depth takes its properties from.
const TLayer& SublayerLayer(const TSoilProfile& Profile, double Depth, int& Index) {
    Index = LayerIndexAtDepth(Profile.Layers, Profile.LayerCount, Depth);
    if (Index < 1 || Index > Profile.LayerCount || Index >= static_cast<int>(Profile.Layers.size()))
        RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: NO SOIL LAYER IS DEFINED BELOW THE FOOTING");
    return Profile.Layers[Index];
}

// Pressure that loads the soil: the gross pressure when the full overburden
// acts, else net of the overburden above the base.
double NetPressure(const TSoilProfile& Profile, double Df, double q, const TFootingOverburden& Overburden) {
    if (Overburden.Full) return q;
    return q - EffectiveStressAtDepth(Profile, Df - Overburden.Thickness);
}

// Shape of the strain-influence diagram of one footing and load.
struct TInfluenceDiagram {
    double zp = 0.0;    // depth of the peak below the base
    double zmax = 0.0;  // depth of the influence zone
    double Iz0 = 0.0;   // value at the base
    double Izp = 0.0;   // peak value

    TInfluenceDiagram(const TSoilProfile& Profile, double B, double L, double Df, double q) {
        const double shape = L / B - 1.0;
        zp = std::min(B / 2.0 + shape * B / 18.0, B);
        zmax = std::min(2.0 * B + (2.0 * B / 9.0) * shape, 4.0 * B);
        Iz0 = std::min(0.1 + shape / 90.0, 0.2);
        Izp = PeakStrainInfluence(Profile, Df, q, zp);
    }

    double At(double z) const {
        if (z <= zp) return Iz0 + z * (Izp - Iz0) / zp;
        if (z <= zmax) return Izp - (z - zp) * Izp / (zmax - zp);
        return 0.0;
    }
};

double ImmediateSettlement(const TSoilProfile& Profile, double B, double L, double Df, double q, double DepthOffset,
                           const TFootingOverburden& Overburden) {
    CheckFootingDimensions(B, L);
    const double dq = NetPressure(Profile, Df, q, Overburden);
    if (dq <= 0.0) return 0.0;
    const double stressAtBase = EffectiveStressAtDepth(Profile, Df);
    // Embedment correction, bounded below at 0.5 as the method publishes it.
    const double C1 = std::max(0.5, 1.0 - 0.5 * stressAtBase / dq);
    // Creep correction for a time of five years.
    const double C2 = 1.0 + 0.2 * DecimalLog(50.0);
    const double dz = 4.0 * B / kImmediateSublayers;
    const double LOverB = L / B;
    const TInfluenceDiagram diagram(Profile, B, L, Df, q);

    double sum = 0.0;
    int lastIndex = -1;
    double modulus = kRigidModulus;
    bool granular = false;
    for (int i = 1; i <= kImmediateSublayers; ++i) {
        const double z = Df + (i - 0.5) * dz;
        int index = 0;
        const TLayer& layer = SublayerLayer(Profile, z + DepthOffset, index);
        if (index != lastIndex) {
            lastIndex = index;
            granular = IsGranular(layer.MaterialType);
            modulus = ImmediateSettlementModulus(layer, LOverB, Profile.UnitSystem);
        }
        if (!granular) continue;  // fine-grained sublayers are rigid here
        sum += diagram.At(z - Df) / modulus;
    }
    return C1 * C2 * dq * sum * dz * SettlementUnitFactor(Profile);
}

// Compressibility of one layer for the consolidation settlement.
struct TCompressibility {
    double e0 = 0.0;
    double Cc = 0.0;
    double Cr = 0.0;
};

TCompressibility CompressibilityOf(const TSoilProfile& Profile, const TLayer& layer, int index) {
    TCompressibility c;
    if (Profile.ManualStrengthInput) {
        c.e0 = layer.eo;
        c.Cc = layer.Cc;
        c.Cr = layer.Cr;
    } else {
        // Whether an estimate lacks its data is the strength refresh's to
        // report; the settlement takes the estimates as they come.
        bool missing = false;
        c.e0 = InitialVoidRatio(Profile, layer);
        c.Cc = CompressionIndexEstimate(Profile, layer, missing);
        c.Cr = RecompressionIndexEstimate(Profile, layer, missing);
    }
    // No soil has a void ratio of 0 or less: a layer without one is not
    // taken as incompressible in 1 + e0.
    if (!(c.e0 > 0.0) || !std::isfinite(c.e0))
        RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: LAYER " + std::to_string(index) +
                          " HAS NO INITIAL VOID RATIO (e0 " + FloatToTextFixed(c.e0, 15, 3) +
                          " FROM ITS UNIT WEIGHT AND WATER CONTENT): CHECK ITS DRY UNIT WEIGHT AND WATER CONTENT "
                          "ON THE GEOTECHNICAL DATA PAGE");
    return c;
}

double SublayerOCR(const TSoilProfile& Profile, const TLayer& layer, double Depth) {
    if (Profile.ManualStrengthInput) return layer.OCR;
    double ocr = 1.0;
    if (layer.CPTTipAvailable)
        ocr = OCRFromCPT(Profile, layer, Depth);
    else if (layer.SPTDataAvailable)
        ocr = OCRFromSPT(Profile, layer, Depth);
    return std::max(ocr, 1.0);
}

TConsolidationSettlement ConsolidationSettlement(const TSoilProfile& Profile, double B, double L, double Df, double q,
                                                 double DepthOffset, const TFootingOverburden& Overburden) {
    CheckFootingDimensions(B, L);
    TConsolidationSettlement result;
    const double dq = NetPressure(Profile, Df, q, Overburden);
    if (dq <= 0.0) return result;
    const double dz = 4.0 * B / kConsolidationSublayers;
    const double loadedArea = dq * B * L;

    double sum = 0.0;
    int lastIndex = -1;
    TCompressibility c;
    for (int i = 1; i <= kConsolidationSublayers; ++i) {
        const double t = (i - 0.5) * dz;
        const double z = Df + t;
        int index = 0;
        const TLayer& layer = SublayerLayer(Profile, z + DepthOffset, index);
        if (!IsCompressible(layer.MaterialType)) continue;
        if (!CompressionIndexKnown(layer)) result.Reliable = false;
        if (index != lastIndex) {
            lastIndex = index;
            c = CompressibilityOf(Profile, layer, index);
        }
        const double ocr = SublayerOCR(Profile, layer, z);
        const double s0 = EffectiveStressAtDepth(Profile, z);
        if (!(s0 > 0.0))
            RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: THE EFFECTIVE STRESS IN LAYER " +
                              std::to_string(index) + " IS NOT GREATER THAN ZERO");
        const double sf = s0 + loadedArea / ((B + t) * (L + t));
        const double sp = s0 * ocr;
        const double strain = dz / (1.0 + c.e0);
        if (layer.OCR <= 1.1) {
            sum += strain * c.Cc * DecimalLog(sf / s0);
        } else if (sp > sf) {
            sum += strain * c.Cr * DecimalLog(sf / s0);
        } else {
            sum += strain * c.Cr * DecimalLog(sp / s0) + strain * c.Cc * DecimalLog(sf / sp);
        }
    }
    result.Settlement = sum * SettlementUnitFactor(Profile);
    return result;
}

}  // namespace

// --- moduli and influence factors --------------------------------------------------

double ModulusFromSPT(const TLayer& Layer, uint8_t Units) {
    const int n = std::max(Layer.SPTN1_60, 1);
    const double perBlow = Layer.MaterialType == TMaterial::Gravel ? 24000.0 : 14000.0;  // psf
    return n * perBlow * PsfToPressureUnitFactor(Units);
}

double ModulusFromCPT(const TLayer& Layer) { return 2.5 * Layer.CPTTip; }

double ImmediateSettlementModulus(const TLayer& Layer, double LOverB, uint8_t Units) {
    if (!IsGranular(Layer.MaterialType)) return kRigidModulus;
    double modulus = 0.0;
    if (Layer.SPTDataAvailable) {
        modulus = ModulusFromSPT(Layer, Units);
    } else if (Layer.CPTTipAvailable) {
        const double f = std::min(43.0 / 18.0 + LOverB / 9.0, 3.5);
        modulus = ModulusFromCPT(Layer) * f / 2.5;
    } else {
        // Young's modulus by density class, kPa.
        static constexpr double kGravel[5] = {30000.0, 80000.0, 90000.0, 120000.0, 200000.0};
        static constexpr double kSand[5] = {8000.0, 25000.0, 35000.0, 50000.0, 80000.0};
        const bool gravel = Layer.MaterialType == TMaterial::Gravel;
        double kPa = gravel ? 100000.0 : 30000.0;
        const int cls = static_cast<int>(Layer.Stiffness);
        if (Layer.bStiffnessAvailable && cls >= 0 && cls < 5) kPa = gravel ? kGravel[cls] : kSand[cls];
        modulus = kPa * KPaToPressureUnitFactor(Units);
    }
    if (!(modulus > 0.0))
        RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: THE CONE TIP RESISTANCE OF A GRANULAR LAYER BELOW THE FOOTING MUST BE GREATER THAN ZERO");
    return modulus;
}

double PeakStrainInfluence(const TSoilProfile& Profile, double Df, double q, double zp) {
    const double dp = q - EffectiveStressAtDepth(Profile, Df);
    if (!(dp > 0.0)) return 0.5;
    const double svp = EffectiveStressAtDepth(Profile, Df + zp);
    if (!(svp > 0.0))
        RaiseProgramError("THE SETTLEMENT CANNOT BE EVALUATED: THE EFFECTIVE STRESS BELOW THE FOOTING IS NOT GREATER THAN ZERO");
    return 0.5 + 0.1 * std::sqrt(dp / svp);
}

double StrainInfluenceFactor(const TSoilProfile& Profile, double B, double L, double Df, double q, double z) {
    CheckFootingDimensions(B, L);
    return TInfluenceDiagram(Profile, B, L, Df, q).At(z);
}

// --- settlements ---------------------------------------------------------------------

double FootingImmediateSettlement(const TSoilProfile& Profile, const TFootingOverburden& Overburden, double B,
                                  double L, double Df, double q) {
    return ImmediateSettlement(Profile, B, L, Df, q, 0.0, Overburden);
}

TConsolidationSettlement FootingConsolidationSettlement(const TSoilProfile& Profile,
                                                        const TFootingOverburden& Overburden, double B, double L,
                                                        double Df, double q) {
    return ConsolidationSettlement(Profile, B, L, Df, q, 0.0, Overburden);
}

double WallBaseImmediateSettlement(const TSoilProfile& Profile, double B, double L, double Df, double q,
                                   double DepthOffset) {
    return ImmediateSettlement(Profile, B, L, Df, q, DepthOffset, TFootingOverburden{});
}

TConsolidationSettlement WallBaseConsolidationSettlement(const TSoilProfile& Profile, double B, double L,
                                                         double Df, double q, double DepthOffset) {
    return ConsolidationSettlement(Profile, B, L, Df, q, DepthOffset, TFootingOverburden{});
}
