#pragma once
// Every field of a layer record, for the tests that compare whole layers and
// name the fields in which two differ: by value, and bit for bit (a double is
// the same only with the same bits: 0 and -0 differ, a NaN equals itself).
#include "model/Globals.h"

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#define STRATAVON_EACH_LAYER_FIELD(X) \
    X(bLayerDefined) X(StartDepth) X(EndDepth) X(AverageDepth) X(Length) X(MaterialID) X(SoilType) \
    X(MaterialType) X(USCSAvailable) X(USCSClassification) X(DryUnitWeightAvailable) X(DryUnitWeight) \
    X(DefaultDryUnitWeight) X(UnitWeight) X(TotalUnitWeight) X(bStiffnessAvailable) X(Stiffness) \
    X(CPTTipAvailable) X(CPTTipWaterAvailable) X(CPTSideAvailable) X(TopOverburden) X(AverageOverburden) \
    X(BottomOverburden) X(TotalTopOverburden) X(TotalAverageOverburden) X(TotalBottomOverburden) X(cohesion) \
    X(FrictionAngle) X(ClayDrainedFrictionAngle) X(DilatationAngle) X(MaterialIndex) X(ClassificationIndex) \
    X(Drained) X(OCR) X(Cc) X(Cr) X(eo) X(CompatibilityLevel) X(SPTDataAvailable) X(SPTN) \
    X(SPTBlowCount) X(SPTN_60) X(SPTN1_60) X(SPTTermCN) X(CPTTip) X(CPTTipWater) X(CPTSide) \
    X(CPTSideWaterAvailable) X(CPTSideWater) X(WaterContentAvailable) X(WaterContent) X(PIAvailable) \
    X(PlasticityIndex) X(PlasticLimit) X(LLAvailable) X(LiquidLimit) X(LiquidityIndex) X(ShrinkageLimit) \
    X(ShrinkageIndex) X(SLAvailable) X(WaterContentRangeAvailable) X(WaterContentRange) X(ClayContent) \
    X(ClayContentAvailable)

namespace layer_fields {

template <typename T>
bool SameBits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else
        return a == b;
}

// Names each field in which two layers differ.
inline std::string LayerDifferences(const TLayer& a, const TLayer& b) {
    std::string out;
#define STRATAVON_LAYER_FIELD(f) \
    if (!(a.f == b.f)) out += " " #f;
    STRATAVON_EACH_LAYER_FIELD(STRATAVON_LAYER_FIELD)
#undef STRATAVON_LAYER_FIELD
    return out;
}

template <typename T>
void NoteBitDifference(std::string& out, const char* name, const T& a, const T& b) {
    if (SameBits(a, b)) return;
    out += " ";
    out += name;
    if constexpr (std::is_same_v<T, double>) out += "(" + std::to_string(a) + " / " + std::to_string(b) + ")";
}

// Names each field whose bits differ, with both values of a double.
inline std::string LayerBitDifferences(const TLayer& a, const TLayer& b) {
    std::string out;
#define STRATAVON_LAYER_FIELD(f) NoteBitDifference(out, #f, a.f, b.f);
    STRATAVON_EACH_LAYER_FIELD(STRATAVON_LAYER_FIELD)
#undef STRATAVON_LAYER_FIELD
    return out;
}

}  // namespace layer_fields
