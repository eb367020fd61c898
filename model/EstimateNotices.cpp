#include "model/EstimateNotices.h"

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/SoilProfileRules.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Shown(double v, int decimals) { return FloatToTextFixed(v, 15, decimals); }

std::string At(int k) { return "LAYER " + std::to_string(k) + ": "; }

int LayersHeld(const TSoilProfile& p) {
    return std::max(0, std::min<int>(p.LayerCount, static_cast<int>(p.Layers.size()) - 1));
}

constexpr const char* kTypeMeasured = " TYPE A MEASURED VALUE ON THE STRENGTH PARAMETERS PAGE IF YOU HAVE ONE.";

// A compression index held to 0 .. 20: the text, or empty when it is as the
// correlations give it.
std::string HeldIndexText(int k, const char* name, double correlation, double held) {
    if (!std::isfinite(correlation) || correlation == held) return {};
    const bool top = correlation > held;
    return At(k) + name + " BY THE CORRELATIONS IS " + Shown(correlation, 3) + "; IT IS HELD AT " + Shown(held, 2) +
           (top ? ", THE TOP OF ITS RANGE" : ", THE BOTTOM OF ITS RANGE") +
           (top ? " (THE SETTLEMENT OF THE LAYER IS THEN UNDERESTIMATED)." : ".") + kTypeMeasured;
}

}  // namespace

std::vector<TEstimateNotice> HeldEstimateNotices(const TSoilProfile& Profile) {
    std::vector<TEstimateNotice> notices;
    const TStrengthSources sources = Profile.SourcesInForce();
    const uint8_t units = Profile.UnitSystem;
    const std::string pressure = PressureUnitLabel(units);
    for (int k = 1; k <= LayersHeld(Profile); ++k) {
        const TLayer& L = Profile.Layers[static_cast<std::size_t>(k)];
        auto add = [&](TNoticeValue value, TNoticeKind kind, std::string text) {
            notices.push_back({k, value, kind, std::move(text)});
        };
        const bool derivedFines = sources.Fines != 4;
        if (!L.Drained && derivedFines) {
            if (sources.Fines == 3 && LiquidityIndexHeldAtZero(L)) {
                const double pl = PlasticLimitOfLayer(L);
                std::string text = At(k) + "THE WATER CONTENT (" + Shown(L.WaterContent, 1) +
                                   " %) IS BELOW THE PLASTIC LIMIT (" + Shown(pl, 1) + " %";
                if (L.LiquidLimit - L.PlasticityIndex < kLeastPlasticLimit)
                    text += ", TAKEN AS " + Shown(kLeastPlasticLimit, 0) + " %: LL - PI IS " +
                            Shown(L.LiquidLimit - L.PlasticityIndex, 1) + " %";
                text += "): THE COHESION FROM THE LIQUIDITY INDEX IS TAKEN AT THE PLASTIC LIMIT (LI 0), " +
                        Shown(L.cohesion, 1) + " " + pressure + ", THE END OF ITS CORRELATION." + kTypeMeasured;
                add(TNoticeValue::Cohesion, TNoticeKind::Held, std::move(text));
            }
            const double most = MaxCohesion(units);
            if (L.cohesion >= most * (1 - 1e-12))
                add(TNoticeValue::Cohesion, TNoticeKind::Held,
                    At(k) + "THE COHESION BY THE CORRELATION EXCEEDS " + Shown(most, 0) + " " + pressure +
                        ": IT IS HELD THERE, THE TOP OF ITS RANGE." + kTypeMeasured);
        }
        if (IsGranular(L) || !derivedFines) continue;
        std::string cc = HeldIndexText(k, "Cc", CompressionIndexCorrelation(Profile, L), L.Cc);
        if (!cc.empty()) add(TNoticeValue::Cc, TNoticeKind::Held, std::move(cc));
        std::string cr = HeldIndexText(k, "Cr", RecompressionIndexCorrelation(Profile, L), L.Cr);
        if (!cr.empty()) add(TNoticeValue::Cr, TNoticeKind::Held, std::move(cr));
        if (!L.WaterContentAvailable && !L.LLAvailable && !L.PIAvailable && CompressionIndexKnown(L)) {
            // No index property: Cc and Cr rest on the void ratio of the
            // layer's unit weight alone.
            const std::string weight = UnitWeightUnitLabel(units);
            double e = 0.0;
            std::string from;
            if (VoidRatioFromSaturatedUnitWeight(Profile, L, e)) {
                const bool cone = L.CPTTipAvailable && L.CPTSideAvailable;
                from = std::string(cone ? "OF ITS CONE UNIT WEIGHT (" : "OF ITS UNIT WEIGHT (") +
                       Shown(L.TotalUnitWeight, 1) + " " + weight + ", TAKEN SATURATED)";
            } else {
                e = InitialVoidRatio(Profile, L);
                from = std::string("OF ITS ") + (L.DryUnitWeightAvailable ? "" : "DEFAULT ") + "DRY UNIT WEIGHT (" +
                       Shown(L.DryUnitWeight, 1) + " " + weight + ")";
            }
            add(TNoticeValue::Cc, TNoticeKind::Derived,
                At(k) + "THE LAYER HAS NO WATER CONTENT, LL OR PI: Cc (" + Shown(L.Cc, 2) + ") AND Cr (" +
                    Shown(L.Cr, 2) + ") ARE ESTIMATED FROM THE VOID RATIO " + Shown(e, 2) + " " + from +
                    ". TYPE ITS WATER CONTENT AND LIMITS, OR A MEASURED Cc, IF YOU HAVE THEM.");
        }
    }
    return notices;
}

bool LayerHasOnlyDepths(const TLayer& L) {
    return L.SoilType.view().empty() && L.USCSClassification.view().empty() && !L.DryUnitWeightAvailable &&
           !L.SPTDataAvailable && !L.CPTTipAvailable && !L.CPTSideAvailable && !L.WaterContentAvailable &&
           !L.PIAvailable && !L.LLAvailable;
}

std::vector<TEstimateNotice> AssumedValueNotices(const TSoilProfile& Profile) {
    std::vector<TEstimateNotice> notices;
    const TStrengthSources sources = Profile.SourcesInForce();
    const uint8_t units = Profile.UnitSystem;
    for (int k = 1; k <= LayersHeld(Profile); ++k) {
        const TLayer& L = Profile.Layers[static_cast<std::size_t>(k)];
        auto add = [&](TNoticeValue value, std::string text) {
            notices.push_back({k, value, TNoticeKind::Assumed, std::move(text)});
        };
        if (L.SoilType.view().empty())
            add(TNoticeValue::Drainage, At(k) + "NO SOIL TYPE IS GIVEN: THE LAYER IS TAKEN AS " +
                                            std::string(L.Drained ? "DRAINED" : "UNDRAINED") +
                                            " SOIL. PICK ITS SOIL TYPE ON THE GEOTECHNICAL DATA PAGE.");
        const bool cone = L.CPTTipAvailable || L.CPTSideAvailable;
        const bool weightData = L.DryUnitWeightAvailable || L.SPTDataAvailable || cone ||
                                !L.USCSClassification.view().empty();
        const bool strengthData = L.SPTDataAvailable || L.CPTTipAvailable ||
                                  (!L.Drained && (L.PIAvailable || LiquidityIndexApplies(L)));
        if (!weightData)
            add(TNoticeValue::UnitWeight,
            At(k) + "NO DRY UNIT WEIGHT, BLOW COUNT, CONE READING OR USCS SYMBOL: ITS UNIT WEIGHT (" +
                Shown(L.UnitWeight, 1) + " " + UnitWeightUnitLabel(units) +
                ") IS FROM THE DEFAULT DRY UNIT WEIGHT OF ITS MATERIAL (" + Shown(L.DryUnitWeight, 1) + " " +
                UnitWeightUnitLabel(units) + ").");
        if (strengthData) continue;
        if (L.Drained && sources.Granular != 2)
            add(TNoticeValue::FrictionAngle, At(k) + "NO BLOW COUNT OR CONE READING: ITS FRICTION ANGLE (" +
                                                 Shown(L.FrictionAngle, 1) +
                                                 " DEGREES) IS THE LOWER BOUND OF THE SPT CORRELATION.");
        if (!L.Drained && sources.Fines != 4)
            add(TNoticeValue::Cohesion, At(k) + "NO BLOW COUNT, CONE READING OR INDEX PROPERTY: ITS COHESION (" +
                                            Shown(L.cohesion, 1) + " " + PressureUnitLabel(units) +
                                            ") IS THE SPT CORRELATION AT NO BLOWS.");
    }
    return notices;
}

std::vector<TEstimateNotice> EstimateNotices(const TSoilProfile& Profile) {
    std::vector<TEstimateNotice> all = HeldEstimateNotices(Profile);
    std::vector<TEstimateNotice> assumed = AssumedValueNotices(Profile);
    all.insert(all.end(), assumed.begin(), assumed.end());
    return all;
}

std::vector<std::string> CompressionIndexNotices(const TSoilProfile& Profile) {
    std::vector<std::string> lines;
    for (const TEstimateNotice& n : HeldEstimateNotices(Profile))
        if (n.Value == TNoticeValue::Cc || n.Value == TNoticeValue::Cr) lines.push_back(n.Text);
    // A layer that consolidates without a compression index, typed or
    // estimated: its settlement is not computed, and the run says so.
    for (int k = 1; k <= LayersHeld(Profile); ++k) {
        const TLayer& L = Profile.Layers[static_cast<std::size_t>(k)];
        if (IsGranular(L) || CompressionIndexKnown(L)) continue;
        lines.push_back(At(k) + "IT HAS NO COMPRESSION INDEX (Cc " + Shown(L.Cc, 2) +
                        "): ITS CONSOLIDATION SETTLEMENT IS NOT COMPUTED AND THE SETTLEMENTS SHOWN LEAVE IT OUT. "
                        "TYPE A MEASURED Cc ON THE STRENGTH PARAMETERS PAGE.");
    }
    return lines;
}

std::string AssumedValuesRunNotice(const TSoilProfile& Profile) {
    const std::vector<TEstimateNotice> assumed = AssumedValueNotices(Profile);
    if (assumed.empty()) return {};
    std::string text = "THE DESIGN USES VALUES NOBODY TYPED (THEY ARE MARKED ON THE STRENGTH PARAMETERS PAGE):";
    for (const TEstimateNotice& n : assumed) text += "\n" + n.Text;
    return text;
}

std::vector<std::string> RunEstimateNotices(const TSoilProfile& Profile, bool Settlement) {
    std::vector<std::string> notices;
    if (Settlement) notices = CompressionIndexNotices(Profile);
    if (std::string assumed = AssumedValuesRunNotice(Profile); !assumed.empty()) notices.push_back(std::move(assumed));
    return notices;
}
