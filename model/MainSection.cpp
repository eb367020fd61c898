#include "model/MainSection.h"

#include "model/GlobalsSoil.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"

#include <algorithm>

void SetStrengthSources(TMainSection& Section, int GranularSource, int FinesSource) {
    const int byFlag = Section.CPTAvailable ? 1 : 0;
    const bool stored = GranularSource != byFlag || FinesSource != byFlag;
    Section.GranularSource = stored ? GranularSource : -1;
    Section.FinesSource = stored ? FinesSource : -1;
}

void ApplyLayerBlock(const TLayer& b, TLayer& L) {
    L.StartDepth = b.StartDepth;
    L.EndDepth = b.EndDepth;
    L.SoilType = b.SoilType;
    L.MaterialType = b.MaterialType;
    L.MaterialIndex = b.MaterialIndex;
    L.USCSAvailable = b.USCSAvailable;
    if (b.USCSAvailable) {
        L.USCSClassification = b.USCSClassification;
        L.ClassificationIndex = b.ClassificationIndex;
    }
    L.DryUnitWeightAvailable = b.DryUnitWeightAvailable;
    if (b.DryUnitWeightAvailable) L.DryUnitWeight = b.DryUnitWeight;
    L.bStiffnessAvailable = b.bStiffnessAvailable;
    if (b.bStiffnessAvailable) L.Stiffness = b.Stiffness;
    L.SPTDataAvailable = b.SPTDataAvailable;
    if (b.SPTDataAvailable) {
        L.SPTBlowCount = b.SPTBlowCount;
        L.SPTN_60 = b.SPTN_60;
    }
    L.CPTTipAvailable = b.CPTTipAvailable;
    if (b.CPTTipAvailable) L.CPTTip = b.CPTTip;
    L.CPTTipWaterAvailable = b.CPTTipWaterAvailable;
    if (b.CPTTipWaterAvailable) L.CPTTipWater = b.CPTTipWater;
    L.CPTSideAvailable = b.CPTSideAvailable;
    if (b.CPTSideAvailable) L.CPTSide = b.CPTSide;
    L.CPTSideWaterAvailable = b.CPTSideWaterAvailable;
    if (b.CPTSideWaterAvailable) L.CPTSideWater = b.CPTSideWater;
    L.WaterContentAvailable = b.WaterContentAvailable;
    if (b.WaterContentAvailable) L.WaterContent = b.WaterContent;
    L.PIAvailable = b.PIAvailable;
    if (b.PIAvailable) L.PlasticityIndex = b.PlasticityIndex;
    L.LLAvailable = b.LLAvailable;
    if (b.LLAvailable) L.LiquidLimit = b.LiquidLimit;
}

TMainSection CaptureMainSection(const TMainSectionSwitches& Switches) {
    TMainSection s;
    const int n = std::min<int>(LayerCount, static_cast<int>(Layers.size()) - 1);
    s.LayerCount = n;
    s.SPTAvailable = Switches.SPTAvailable;
    s.SPT = Switches.SPT;
    s.CPTAvailable = Switches.CPTAvailable;
    SetStrengthSources(s, Switches.GranularSource, Switches.FinesSource);
    s.WaterTableDefined = WaterTableDefined;
    s.WaterTableDepth = WaterTableDepth;
    for (int i = 1; i <= n; ++i) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        s.LayerBlocks.push_back(L);
        s.LayerDrainage.push_back(L.Drained == IsGranular(L) ? -1 : (L.Drained ? 1 : 0));
    }
    // Only a drainage other than the material's is stored.
    if (std::all_of(s.LayerDrainage.begin(), s.LayerDrainage.end(), [](int32_t d) { return d < 0; }))
        s.LayerDrainage.clear();
    s.HasUnitSystem = true;
    s.UnitSystemValue = UnitSystem;
    s.HasFactorOfSafety = true;
    s.FactorOfSafety = ShallowFoundationFS;
    s.StrengthsPresent = ManualStrengthInput;
    if (ManualStrengthInput) {
        for (int i = 1; i <= n; ++i) {
            const TLayer& L = Layers[static_cast<std::size_t>(i)];
            s.Strengths.push_back({L.cohesion, L.FrictionAngle, L.OCR, L.Cc, L.Cr});
        }
    }
    return s;
}

void ApplyMainSectionLayers(const TMainSection& Section, TLayerDrainage Drainage) {
    const int n = std::min<int>({LayerCount, static_cast<int>(Section.LayerBlocks.size()),
                                 static_cast<int>(Layers.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Layers[static_cast<std::size_t>(i)];
        ApplyLayerBlock(Section.LayerBlocks[static_cast<std::size_t>(i - 1)], L);
        L.bLayerDefined = true;
        if (Drainage == TLayerDrainage::ByMaterial) {
            // A drainage the user chose against the material's comes with the layer.
            const std::size_t k = static_cast<std::size_t>(i - 1);
            const int32_t stored = k < Section.LayerDrainage.size() ? Section.LayerDrainage[k] : -1;
            L.Drained = stored >= 0 ? stored == 1 : IsGranular(L);
        }
    }
}

void ApplyTypedStrengths(const TMainSection& Section) {
    const int n = std::min<int>({LayerCount, static_cast<int>(Section.Strengths.size()),
                                 static_cast<int>(Layers.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        const TLayerStrengths& t = Section.Strengths[static_cast<std::size_t>(i - 1)];
        TLayer& L = Layers[static_cast<std::size_t>(i)];
        L.cohesion = t.cohesion;
        L.FrictionAngle = t.FrictionAngle;
        // An OCR of 0 is one not given (the strength grid shows none below
        // 1): the layer keeps the OCR its data gave.
        if (t.OCR != 0.0) L.OCR = t.OCR;
        L.Cc = t.Cc;
        L.Cr = t.Cr;
    }
}

void SetNewLayerDefaults(TLayer& L) {
    L.SPTDataAvailable = false;
    L.DryUnitWeightAvailable = false;
    L.WaterContentAvailable = false;
    L.CPTTipAvailable = false;
    L.CPTSideAvailable = false;
    L.bStiffnessAvailable = false;
    L.CPTTipWater = 0;
    L.CPTSideWater = 0;
    L.USCSAvailable = true;
    L.UnitWeight = 100;
    L.cohesion = 0;
    L.FrictionAngle = 1;
    L.CompatibilityLevel = TCompatibilityLevel::CLHigh;
}

TSectionStrengthSources SectionStrengthSources(const TMainSection& s, bool WithTypedStrengths) {
    const int byFlag = s.CPTAvailable ? 1 : 0;
    const int granular = s.GranularSource >= 0 ? s.GranularSource : byFlag;
    const int fines = s.FinesSource >= 0 ? s.FinesSource : byFlag;
    if (granular == 2 || fines == 4 || (WithTypedStrengths && s.StrengthsPresent)) return {2, 4, true};
    TSectionStrengthSources sources;
    sources.Granular = static_cast<uint8_t>(granular);
    sources.FinesByCPTWithoutData = fines == 1 && !s.CPTAvailable;
    sources.Fines = static_cast<uint8_t>(sources.FinesByCPTWithoutData ? 0 : fines);
    return sources;
}

TSPTCorrection SPTCorrectionOfSettings(const TSPTWindowSettings& Settings) {
    TSPTCorrection c;
    c.CE = StrToFloatEitherSeparator(Settings.CE);
    c.CB = StrToFloatEitherSeparator(Settings.CB);
    c.CS = StrToFloatEitherSeparator(Settings.CS);
    c.CR = StrToFloatEitherSeparator(Settings.CR);
    // The three types of SPT data.
    c.DataType = Settings.SPTType >= 0 && Settings.SPTType <= 2 ? static_cast<uint8_t>(Settings.SPTType) : 0;
    return c;
}

namespace {

// The strength parameters of the program's layers by the sources in force.
TStrengthRefresh RefreshProgramStrengths(bool SPTUnitWeights) {
    const TStrengthChoices choices =
        StrengthChoicesInForce(SPTUnitWeights, GranularStrengthSource == 2, FinesStrengthSource == 4);
    TStrengthRefresh refreshed = RefreshStrengthParameters(CurrentSoilProfile(), choices);
    CommitStrengthRefresh(refreshed);
    return refreshed;
}

void PutStrengthSources(const TSectionStrengthSources& Sources) {
    GranularStrengthSource = Sources.Granular;
    FinesStrengthSource = Sources.Fines;
    ManualStrengthInput = Sources.Manual;
}

}  // namespace

TMainSectionDerived ApplyMainSection(const TMainSection& s, TLayerTable Table) {
    // What can be refused, before anything changes.
    const TSPTCorrection spt = s.SPTAvailable ? SPTCorrectionOfSettings(s.SPT) : TSPTCorrection{};
    if (Table == TLayerTable::New) {
        const int n = s.LayerCount;
        std::vector<TLayer> layers(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            TLayer& L = layers[static_cast<std::size_t>(i)];
            L.Drained = true;
            SetNewLayerDefaults(L);
        }
        LayerCount = n;
        Layers = std::move(layers);
    }
    if (Table == TLayerTable::New || s.LayerDrainage.empty()) {
        ApplyMainSectionLayers(s, TLayerDrainage::ByMaterial);
    } else {
        // The snapshot's layers take the drainage of their material, as the
        // new rows of a count change do, whatever the snapshot stored.
        TMainSection byMaterial = s;
        byMaterial.LayerDrainage.clear();
        ApplyMainSectionLayers(byMaterial, TLayerDrainage::ByMaterial);
    }
    WaterTableDefined = s.WaterTableDefined;
    if (s.WaterTableDefined)
        WaterTableDepth = s.WaterTableDepth;
    else if (Table == TLayerTable::New)
        WaterTableDepth = 0;
    if (s.HasFactorOfSafety) ShallowFoundationFS = s.FactorOfSafety;
    if (s.SPTAvailable) {
        SPTFactorCE = spt.CE;
        SPTFactorCB = spt.CB;
        SPTFactorCS = spt.CS;
        SPTFactorCR = spt.CR;
        SPTDataType = spt.DataType;
    }
    const TSectionStrengthSources sources = SectionStrengthSources(s, false);
    PutStrengthSources(sources);

    TMainSectionDerived derived;
    derived.FinesByCPTWithoutData = sources.FinesByCPTWithoutData;
    derived.Thicknesses = RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem);
    LayerGeometryDefined = derived.Thicknesses.Complete();
    if (LayerGeometryDefined) derived.Refreshes.push_back(RefreshProgramStrengths(s.SPTAvailable));
    if (s.StrengthsPresent) {
        PutStrengthSources(SectionStrengthSources(s, true));
        ApplyTypedStrengths(s);
        if (LayerGeometryDefined) derived.Refreshes.push_back(RefreshProgramStrengths(s.SPTAvailable));
    }
    if (LayerGeometryDefined) derived.Compatibility = EvaluateLayerCompatibility(LayerCount);
    return derived;
}

namespace {

// The program state ApplyMainSection writes, taken and put back.
class TMainSectionState {
public:
    TMainSectionState()
        : fLayers(Layers), fLayerCount(LayerCount), fUnitSystem(UnitSystem), fWaterTableDefined(WaterTableDefined),
          fWaterTableDepth(WaterTableDepth), fFS(ShallowFoundationFS), fCE(SPTFactorCE), fCB(SPTFactorCB),
          fCS(SPTFactorCS), fCR(SPTFactorCR), fSPTDataType(SPTDataType), fGranular(GranularStrengthSource),
          fFines(FinesStrengthSource), fManual(ManualStrengthInput), fGeometry(LayerGeometryDefined),
          fCcMissing(CcEstimateMissing) {}
    TMainSectionState(const TMainSectionState&) = delete;
    TMainSectionState& operator=(const TMainSectionState&) = delete;
    ~TMainSectionState() {
        Layers = std::move(fLayers);
        LayerCount = fLayerCount;
        UnitSystem = fUnitSystem;
        WaterTableDefined = fWaterTableDefined;
        WaterTableDepth = fWaterTableDepth;
        ShallowFoundationFS = fFS;
        SPTFactorCE = fCE;
        SPTFactorCB = fCB;
        SPTFactorCS = fCS;
        SPTFactorCR = fCR;
        SPTDataType = fSPTDataType;
        GranularStrengthSource = fGranular;
        FinesStrengthSource = fFines;
        ManualStrengthInput = fManual;
        LayerGeometryDefined = fGeometry;
        CcEstimateMissing = fCcMissing;
    }

private:
    std::vector<TLayer> fLayers;
    int32_t fLayerCount;
    uint8_t fUnitSystem;
    bool fWaterTableDefined;
    double fWaterTableDepth, fFS, fCE, fCB, fCS, fCR;
    uint8_t fSPTDataType, fGranular, fFines;
    bool fManual, fGeometry, fCcMissing;
};

}  // namespace

void TrialApplyMainSection(const TMainSection& Section, uint8_t Units) {
    const TMainSectionState kept;
    UnitSystem = Units;
    ApplyMainSection(Section, TLayerTable::New);
}
