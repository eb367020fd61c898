#include "model/MainSection.h"

#include "model/GlobalsSoil.h"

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
    for (int i = 1; i <= n; ++i) s.LayerBlocks.push_back(Layers[static_cast<std::size_t>(i)]);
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
        if (Drainage == TLayerDrainage::ByMaterial) L.Drained = IsGranular(L);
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
        L.OCR = t.OCR;
        L.Cc = t.Cc;
        L.Cr = t.Cr;
    }
}
