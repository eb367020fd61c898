// Every project document of the corpus (the fuzzing seeds, the sections built
// here and a profile typed into the window) read into the main window: the
// model then holds every stored value as the document stores it, and a read
// of the document the window writes again gives the same model, flags
// included, and the same bytes.
#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/GlobalsSoil.h"
#include "model/NumberText.h"
#include "tests/app/SiteDataPageFixture.h"
#include "tests/app/LayerFields.h"

#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"

#include <QAction>
#include <QComboBox>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace sitedata_test;
using layer_fields::LayerDifferences;

// The globals a main section sets or derives, the flags a read handles, and
// the switches of the window that the section stores.
struct TMainModel {
    std::vector<TLayer> Layers;
    int LayerCount = 0;
    bool LayerGeometryDefined = false;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0;
    uint8_t UnitSystem = 0;
    uint8_t GranularSource = 0, FinesSource = 0;
    uint8_t GranularConservatism = 0, FinesConservatism = 0;
    bool ManualStrengthInput = false;
    bool CcEstimateMissing = false;
    double FactorOfSafety = 0;
    double CE = 0, CB = 0, CS = 0, CR = 0;
    uint8_t SPTDataType = 0;
    bool SPTFormOnCheck = false, ManualInputWarning = false, EditHandlersActive = false, DataModified = false;
    // The layer grid cell last edited, which the unit switch looks at.
    int GridEditCol = 0, GridEditRow = 0;
    // "SPT Data Available" with the SPT window, "CPT Avg Data Available", the
    // strength groups and the water table edit.
    bool SPTChecked = false, CPTChecked = false, WaterTableChecked = false;
    TSPTWindowSettings SPT;
    int GranularItem = -1, FinesItem = -1;
    QString WaterTableText;
    bool operator==(const TMainModel&) const = default;
};

TMainModel CaptureModel(const TFRMMain& w) {
    TMainModel m;
    m.Layers = Layers;
    m.LayerCount = LayerCount;
    m.LayerGeometryDefined = LayerGeometryDefined;
    m.WaterTableDefined = WaterTableDefined;
    m.WaterTableDepth = WaterTableDepth;
    m.UnitSystem = UnitSystem;
    m.GranularSource = GranularStrengthSource;
    m.FinesSource = FinesStrengthSource;
    m.GranularConservatism = GranularConservatism;
    m.FinesConservatism = FinesConservatism;
    m.ManualStrengthInput = ManualStrengthInput;
    m.CcEstimateMissing = CcEstimateMissing;
    m.FactorOfSafety = ShallowFoundationFS;
    m.CE = SPTFactorCE;
    m.CB = SPTFactorCB;
    m.CS = SPTFactorCS;
    m.CR = SPTFactorCR;
    m.SPTDataType = SPTDataType;
    m.SPTFormOnCheck = SPTFormOnCheck;
    m.ManualInputWarning = ManualInputWarning;
    m.EditHandlersActive = EditHandlersActive;
    m.DataModified = DataModified;
    m.GridEditCol = GridEditCol;
    m.GridEditRow = GridEditRow;
    const TMainSectionSwitches switches = w.MainSectionSwitches();
    m.SPTChecked = switches.SPTAvailable;
    m.CPTChecked = switches.CPTAvailable;
    m.SPT = switches.SPT;
    m.GranularItem = switches.GranularSource;
    m.FinesItem = switches.FinesSource;
    m.WaterTableChecked = w.CBWaterTable->isChecked();
    m.WaterTableText = w.EDTWaterTableDepth->text();
    return m;
}


// Names each field of the model, beside the layers, in which two models differ.
std::string ModelDifferences(const TMainModel& a, const TMainModel& b) {
    std::string out;
#define STRATAVON_MODEL_FIELD(f) \
    if (!(a.f == b.f)) out += " " #f;
    STRATAVON_MODEL_FIELD(LayerCount) STRATAVON_MODEL_FIELD(LayerGeometryDefined)
    STRATAVON_MODEL_FIELD(WaterTableDefined) STRATAVON_MODEL_FIELD(WaterTableDepth) STRATAVON_MODEL_FIELD(UnitSystem)
    STRATAVON_MODEL_FIELD(GranularSource) STRATAVON_MODEL_FIELD(FinesSource)
    STRATAVON_MODEL_FIELD(GranularConservatism) STRATAVON_MODEL_FIELD(FinesConservatism)
    STRATAVON_MODEL_FIELD(ManualStrengthInput) STRATAVON_MODEL_FIELD(CcEstimateMissing)
    STRATAVON_MODEL_FIELD(FactorOfSafety) STRATAVON_MODEL_FIELD(CE) STRATAVON_MODEL_FIELD(CB) STRATAVON_MODEL_FIELD(CS)
    STRATAVON_MODEL_FIELD(CR) STRATAVON_MODEL_FIELD(SPTDataType) STRATAVON_MODEL_FIELD(SPTFormOnCheck)
    STRATAVON_MODEL_FIELD(ManualInputWarning) STRATAVON_MODEL_FIELD(EditHandlersActive)
    STRATAVON_MODEL_FIELD(DataModified) STRATAVON_MODEL_FIELD(GridEditCol) STRATAVON_MODEL_FIELD(GridEditRow)
    STRATAVON_MODEL_FIELD(SPTChecked) STRATAVON_MODEL_FIELD(CPTChecked) STRATAVON_MODEL_FIELD(WaterTableChecked)
    STRATAVON_MODEL_FIELD(SPT) STRATAVON_MODEL_FIELD(GranularItem) STRATAVON_MODEL_FIELD(FinesItem)
    STRATAVON_MODEL_FIELD(WaterTableText)
#undef STRATAVON_MODEL_FIELD
    return out;
}

TLayer Block(double start, double end, TMaterial material, const char* name, int index) {
    TLayer L;
    L.StartDepth = start;
    L.EndDepth = end;
    L.SoilType = name;
    L.MaterialType = material;
    L.MaterialIndex = index;
    return L;
}

// Sand over clay with blow counts, a dry unit weight, water content and
// Atterberg limits.
std::vector<TLayer> SandOverClayBlocks(double scale) {
    TLayer sand = Block(0, 3.125 * scale, TMaterial::Sand, "SAND", 4);
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 18;
    sand.SPTN_60 = 18;
    sand.DryUnitWeightAvailable = true;
    sand.DryUnitWeight = scale > 1 ? 104.25 : 16.375;
    TLayer clay = Block(3.125 * scale, 7.5 * scale, TMaterial::Clay, "CLAY", 11);
    clay.SPTDataAvailable = true;
    clay.SPTBlowCount = 7;
    clay.SPTN_60 = 7;
    clay.WaterContentAvailable = true;
    clay.WaterContent = 31.5;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 22;
    clay.LLAvailable = true;
    clay.LiquidLimit = 48;
    return {sand, clay};
}

TMainSection Section(std::vector<TLayer> blocks, int units) {
    TMainSection s;
    s.LayerCount = static_cast<int32_t>(blocks.size());
    s.LayerBlocks = std::move(blocks);
    s.HasUnitSystem = true;
    s.UnitSystemValue = units;
    s.HasFactorOfSafety = true;
    s.FactorOfSafety = 2.875;
    return s;
}

std::vector<std::uint8_t> Encoded(const TMainSection& s) {
    TProjectDocument d;
    d.Main = s;
    return EncodeProjectDocument(d);
}

// Sections the corpus seeds do not cover: SI units, SPT settings with their
// factor texts and a water table between two stored decimals; CPT averages
// with stored strength sources; strengths typed by hand; more than ten layers.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> BuiltSections() {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    {
        TMainSection s = Section(SandOverClayBlocks(1), 1);
        s.SPTAvailable = true;
        s.SPT.SPTType = 1;
        s.SPT.EnergyEquipment = 2;
        s.SPT.CE = "1.25";
        s.SPT.CB = "1.05";
        s.SPT.CS = "1.2";
        s.SPT.CR = "0.85";
        s.WaterTableDefined = true;
        s.WaterTableDepth = 1.2345678;
        out.emplace_back("si-spt-water", Encoded(s));
    }
    {
        TMainSection s = Section(SandOverClayBlocks(3.28), 0);
        s.CPTAvailable = true;
        for (TLayer& L : s.LayerBlocks) {
            L.CPTTipAvailable = true;
            L.CPTTip = 85.5;
            L.CPTSideAvailable = true;
            L.CPTSide = 1.25;
        }
        s.GranularSource = 0;
        s.FinesSource = 2;
        out.emplace_back("us-cpt-sources", Encoded(s));
    }
    {
        TMainSection s = Section(SandOverClayBlocks(1), 1);
        s.StrengthsPresent = true;
        s.Strengths = {{0, 33.5, 0, 0, 0}, {42.125, 0, 2.5, 0.3125, 0.0625}};
        out.emplace_back("si-typed-strengths", Encoded(s));
    }
    {
        std::vector<TLayer> blocks;
        for (int i = 0; i < 12; ++i)
            blocks.push_back(i % 2 ? Block(2.0 * i, 2.0 * i + 2, TMaterial::Silt, "SILT", 7)
                                   : Block(2.0 * i, 2.0 * i + 2, TMaterial::Gravel, "GRAVEL", 1));
        out.emplace_back("us-twelve-layers", Encoded(Section(std::move(blocks), 0)));
    }
    return out;
}

// ---------------------------------------------------------------------------
// The whole model after a read, as text
// ---------------------------------------------------------------------------

// A value as text that tells every bit of a double apart.
std::string ValueText(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}
template <class T>
std::string ValueText(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(v);
    } else {
        return std::string(v.str());
    }
}
template <class T>
void Put(std::string& out, const char* name, const T& v) {
    out += name;
    out += '=';
    out += ValueText(v);
    out += '\n';
}

std::string LayerText(const TLayer& L) {
    std::string out;
#define STRATAVON_LAYER_FIELD(f) Put(out, " " #f, L.f);
    STRATAVON_EACH_LAYER_FIELD(STRATAVON_LAYER_FIELD)
#undef STRATAVON_LAYER_FIELD
    return out;
}

// What a widget shows, for the dump: the edits, boxes, groups, lists,
// labels, page controls and grids that have a name, in their order in the
// object tree.
void PutWidgets(std::string& out, const QWidget& top) {
    int index = 0;
    for (const QObject* o : top.findChildren<QObject*>()) {
        ++index;
        std::string name = o->objectName().toStdString();
        if (name.rfind("qt_", 0) == 0) continue;
        // A control without a name by its place in the tree.
        if (name.empty()) name = "#" + std::to_string(index);
        if (const auto* e = qobject_cast<const QLineEdit*>(o)) {
            out += name + " edit=" + e->text().toStdString() + (e->isEnabled() ? "" : " disabled") + '\n';
        } else if (const auto* b = qobject_cast<const QCheckBox*>(o)) {
            out += name + " box=" + (b->isChecked() ? "1" : "0") + '\n';
        } else if (const auto* g = qobject_cast<const platform::TRadioGroup*>(o)) {
            out += name + " item=" + std::to_string(g->ItemIndex()) + '\n';
        } else if (const auto* c = qobject_cast<const QComboBox*>(o)) {
            out += name + " combo=" + std::to_string(c->currentIndex()) + "/" + std::to_string(c->count()) + '\n';
        } else if (const auto* l = qobject_cast<const QLabel*>(o)) {
            out += name + " label=" + l->text().toStdString() + '\n';
        } else if (const auto* t = qobject_cast<const QTabWidget*>(o)) {
            out += name + " page=" + std::to_string(t->currentIndex()) + '\n';
        } else if (const auto* s = qobject_cast<const TStringGrid*>(o)) {
            out += name + " grid " + std::to_string(s->ColCount()) + "x" + std::to_string(s->RowCount()) + '\n';
            for (int r = 0; r < s->RowCount(); ++r) {
                out += ' ';
                for (int k = 0; k < s->ColCount(); ++k) out += s->Cells(k, r).toStdString() + '|';
                out += '\n';
            }
        }
    }
}

std::string ModelText(const TFRMMain& w) {
    std::string out;
        Put(out, "AcceptableSwell", AcceptableSwell);
        Put(out, "ActiveDepth", ActiveDepth);
        Put(out, "AnchorCount", AnchorCount);
        Put(out, "AnchorDepth", AnchorDepth);
        Put(out, "AnchorDiameter", AnchorDiameter);
        Put(out, "AnchorDisplacement", AnchorDisplacement);
        Put(out, "AnchorHorizontalSpacing", AnchorHorizontalSpacing);
        Put(out, "AnchorLength", AnchorLength);
        Put(out, "AnchorsFromList", AnchorsFromList);
        Put(out, "AxialGridRow", AxialGridRow);
        Put(out, "AxialLengthCount", AxialLengthCount);
        Put(out, "AxialRunMaxPileDepth", AxialRunMaxPileDepth);
        Put(out, "CPTAutoUnitSystem", CPTAutoUnitSystem);
        Put(out, "CPTLayersStored", CPTLayersStored);
        Put(out, "CPTSideUnits", CPTSideUnits);
        Put(out, "CPTSideWaterUnits", CPTSideWaterUnits);
        Put(out, "CPTTipUnits", CPTTipUnits);
        Put(out, "CPTTipWaterUnits", CPTTipWaterUnits);
        Put(out, "CantileverQ", CantileverQ);
        Put(out, "CantileverWallVerified", CantileverWallVerified);
        Put(out, "CcEstimateMissing", CcEstimateMissing);
        Put(out, "CellSelectHandled", CellSelectHandled);
        Put(out, "ConcreteCode", ConcreteCode);
        Put(out, "ConeAreaRatio", ConeAreaRatio);
        Put(out, "DataModified", DataModified);
        Put(out, "DefiningPhreaticSurface", DefiningPhreaticSurface);
        Put(out, "DepthStep", DepthStep);
        Put(out, "DownstreamWaterDepth", DownstreamWaterDepth);
        Put(out, "EditHandlersActive", EditHandlersActive);
        Put(out, "ElementCount", ElementCount);
        Put(out, "ExpansivePageIndex", ExpansivePageIndex);
        Put(out, "FailureDeflection", FailureDeflection);
        Put(out, "FailureSurfaceCount", FailureSurfaceCount);
        Put(out, "FailureSurfaceDefined", FailureSurfaceDefined);
        Put(out, "FillCount", FillCount);
        Put(out, "FinesConservatism", FinesConservatism);
        Put(out, "FinesStrengthSource", FinesStrengthSource);
        Put(out, "FirstRun", FirstRun);
        Put(out, "FirstRunUnitChoice", FirstRunUnitChoice);
        Put(out, "FirstShowPending", FirstShowPending);
        Put(out, "FixedAnchorMovement", FixedAnchorMovement);
        Put(out, "FlexWallEmbedmentDepth", FlexWallEmbedmentDepth);
        Put(out, "FlexWallFSDone", FlexWallFSDone);
        Put(out, "FlexWallFSMode", FlexWallFSMode);
        Put(out, "FlexWallLength", FlexWallLength);
        Put(out, "FlexWallMaxDeflection", FlexWallMaxDeflection);
        Put(out, "FlexWallRetainedHeight", FlexWallRetainedHeight);
        Put(out, "FlexWallSolved", FlexWallSolved);
        Put(out, "FootingConcreteStrength", FootingConcreteStrength);
        Put(out, "FootingDepth", FootingDepth);
        Put(out, "FootingLBRatio", FootingLBRatio);
        Put(out, "FootingLength", FootingLength);
        Put(out, "FootingLoadsEdited", FootingLoadsEdited);
        Put(out, "FootingMetricChoice", FootingMetricChoice);
        Put(out, "FootingRebarYield", FootingRebarYield);
        Put(out, "FootingWidth", FootingWidth);
        Put(out, "FootingWidthStep", FootingWidthStep);
        Put(out, "FoundationPageVisited", FoundationPageVisited);
        Put(out, "FullOverburden", FullOverburden);
        Put(out, "GranularConservatism", GranularConservatism);
        Put(out, "GranularStrengthSource", GranularStrengthSource);
        Put(out, "GravityConcreteGamma", GravityConcreteGamma);
        Put(out, "GravityQ", GravityQ);
        Put(out, "GravityWallVerified", GravityWallVerified);
        Put(out, "GridEditCol", GridEditCol);
        Put(out, "GridEditRow", GridEditRow);
        Put(out, "GridPointedCol", GridPointedCol);
        Put(out, "GridPointedRow", GridPointedRow);
        Put(out, "GroupAxialDone", GroupAxialDone);
        Put(out, "GroupEccentricityX", GroupEccentricityX);
        Put(out, "GroupEccentricityY", GroupEccentricityY);
        Put(out, "GroupHorizontalLoad", GroupHorizontalLoad);
        Put(out, "GroupLateralDone", GroupLateralDone);
        Put(out, "GroupLateralFailed", GroupLateralFailed);
        Put(out, "GroupMomentType", GroupMomentType);
        Put(out, "GroupMomentX", GroupMomentX);
        Put(out, "GroupMomentY", GroupMomentY);
        Put(out, "GroupTransitionCoefficient", GroupTransitionCoefficient);
        Put(out, "GroupUsesEccentricity", GroupUsesEccentricity);
        Put(out, "GroupVerticalLoad", GroupVerticalLoad);
        Put(out, "HPPileCount", HPPileCount);
        Put(out, "HelicalPageFirstShow", HelicalPageFirstShow);
        Put(out, "HelixCompressionLoad", HelixCompressionLoad);
        Put(out, "HelixCompressionLoadGiven", HelixCompressionLoadGiven);
        Put(out, "HelixDesignPending", HelixDesignPending);
        Put(out, "HelixLoadsFactored", HelixLoadsFactored);
        Put(out, "HelixPlateCount", HelixPlateCount);
        Put(out, "HelixShaftArea", HelixShaftArea);
        Put(out, "HelixShaftDiameter", HelixShaftDiameter);
        Put(out, "HelixShaftLength", HelixShaftLength);
        Put(out, "HelixShaftPerimeter", HelixShaftPerimeter);
        Put(out, "HelixShaftThickness", HelixShaftThickness);
        Put(out, "HelixSideFS", HelixSideFS);
        Put(out, "HelixSteelYield", HelixSteelYield);
        Put(out, "HelixStructuralCheck", HelixStructuralCheck);
        Put(out, "HelixTensionLoad", HelixTensionLoad);
        Put(out, "HelixTensionLoadGiven", HelixTensionLoadGiven);
        Put(out, "HelixTipFS", HelixTipFS);
        Put(out, "LastHintCol", LastHintCol);
        Put(out, "LateralTraceReady", LateralTraceReady);
        Put(out, "LayerCount", LayerCount);
        Put(out, "LayerGeometryDefined", LayerGeometryDefined);
        Put(out, "LoadEccentricityB", LoadEccentricityB);
        Put(out, "LoadEccentricityL", LoadEccentricityL);
        Put(out, "LoadInclinationB", LoadInclinationB);
        Put(out, "LoadInclinationL", LoadInclinationL);
        Put(out, "LoadSettlementPoints", LoadSettlementPoints);
        Put(out, "ManualInputWarning", ManualInputWarning);
        Put(out, "ManualStrengthInput", ManualStrengthInput);
        Put(out, "MaterialNameCount", MaterialNameCount);
        Put(out, "MaterialPicked", MaterialPicked);
        Put(out, "MaxAllowedSettlement", MaxAllowedSettlement);
        Put(out, "MaxAnchorForce", MaxAnchorForce);
        Put(out, "MaxFootingDepth", MaxFootingDepth);
        Put(out, "MaxFootingWidth", MaxFootingWidth);
        Put(out, "MaxPileDepth", MaxPileDepth);
        Put(out, "MaxPileSettlement", MaxPileSettlement);
        Put(out, "MaxSurfaceLoadIntensity", MaxSurfaceLoadIntensity);
        Put(out, "MinAnchorAngle", MinAnchorAngle);
        Put(out, "MinFootingDepth", MinFootingDepth);
        Put(out, "MinFootingWidth", MinFootingWidth);
        Put(out, "MinPileDepth", MinPileDepth);
        Put(out, "MinimumReinforcementBasis", MinimumReinforcementBasis);
        Put(out, "NumberOfHelixPlates", NumberOfHelixPlates);
        Put(out, "OverburdenThickness", OverburdenThickness);
        Put(out, "PhreaticPointCount", PhreaticPointCount);
        Put(out, "PickListLeft", PickListLeft);
        Put(out, "PickListTop", PickListTop);
        Put(out, "PileCapDimensionsDefined", PileCapDimensionsDefined);
        Put(out, "PileCapLength", PileCapLength);
        Put(out, "PileCapWidth", PileCapWidth);
        Put(out, "PileCapXMax", PileCapXMax);
        Put(out, "PileCapXMin", PileCapXMin);
        Put(out, "PileCapYMax", PileCapYMax);
        Put(out, "PileCapYMin", PileCapYMin);
        Put(out, "PileConcreteStrength", PileConcreteStrength);
        Put(out, "PileCrossSectionalArea", PileCrossSectionalArea);
        Put(out, "PileDepthsChanged", PileDepthsChanged);
        Put(out, "PileGroupColumns", PileGroupColumns);
        Put(out, "PileGroupRows", PileGroupRows);
        Put(out, "PileModulus", PileModulus);
        Put(out, "PilePageVisited", PilePageVisited);
        Put(out, "PilePerimeter", PilePerimeter);
        Put(out, "PilePlugRatio", PilePlugRatio);
        Put(out, "PileResultsPage", PileResultsPage);
        Put(out, "PileSideFS", PileSideFS);
        Put(out, "PileSpacingX", PileSpacingX);
        Put(out, "PileSpacingY", PileSpacingY);
        Put(out, "PileSteelStrength", PileSteelStrength);
        Put(out, "PileSteelStress", PileSteelStress);
        Put(out, "PileTimberStrength", PileTimberStrength);
        Put(out, "PileTimberStress", PileTimberStress);
        Put(out, "PileTipCrossSectionalArea", PileTipCrossSectionalArea);
        Put(out, "PileTipFS", PileTipFS);
        Put(out, "PileTipWidth", PileTipWidth);
        Put(out, "PileTopDepth", PileTopDepth);
        Put(out, "PileTopDisplacementFixed", PileTopDisplacementFixed);
        Put(out, "PileTopFixedDisplacement", PileTopFixedDisplacement);
        Put(out, "PileTopHLoad", PileTopHLoad);
        Put(out, "PileTopMLoad", PileTopMLoad);
        Put(out, "PileTopNLoad", PileTopNLoad);
        Put(out, "PileTopRotationFixed", PileTopRotationFixed);
        Put(out, "PileWallThickness", PileWallThickness);
        Put(out, "PileWidth", PileWidth);
        Put(out, "PreviousPageIndex", PreviousPageIndex);
        Put(out, "PropertiesGridRowHeight", PropertiesGridRowHeight);
        Put(out, "QuasiStaticRatio", QuasiStaticRatio);
        Put(out, "ResultRowStride", ResultRowStride);
        Put(out, "SPTDataType", SPTDataType);
        Put(out, "SPTFactorCB", SPTFactorCB);
        Put(out, "SPTFactorCE", SPTFactorCE);
        Put(out, "SPTFactorCR", SPTFactorCR);
        Put(out, "SPTFactorCS", SPTFactorCS);
        Put(out, "SPTFormOnCheck", SPTFormOnCheck);
        Put(out, "SelectedAnchorRow", SelectedAnchorRow);
        Put(out, "SelectedFailureSurface", SelectedFailureSurface);
        Put(out, "SelectedHPPile", SelectedHPPile);
        Put(out, "SelectedLayer", SelectedLayer);
        Put(out, "SelectedMaterialIndex", SelectedMaterialIndex);
        Put(out, "SelectedPileLength", SelectedPileLength);
        Put(out, "SelectedSheetPile", SelectedSheetPile);
        Put(out, "SelectedStiffness", SelectedStiffness);
        Put(out, "SelectedUSCSIndex", SelectedUSCSIndex);
        Put(out, "SettingsVersion", SettingsVersion);
        Put(out, "SettlementsReliable", SettlementsReliable);
        Put(out, "ShallowFoundationFS", ShallowFoundationFS);
        Put(out, "ShallowPageVisited", ShallowPageVisited);
        Put(out, "SheetPileCount", SheetPileCount);
        Put(out, "ShowHintsExpansive", ShowHintsExpansive);
        Put(out, "ShowHintsFlexibleWalls", ShowHintsFlexibleWalls);
        Put(out, "ShowHintsGeotechnical", ShowHintsGeotechnical);
        Put(out, "ShowHintsGravityWalls", ShowHintsGravityWalls);
        Put(out, "ShowHintsHelical", ShowHintsHelical);
        Put(out, "ShowHintsPiles", ShowHintsPiles);
        Put(out, "ShowHintsShallow", ShowHintsShallow);
        Put(out, "ShowHintsSlope", ShowHintsSlope);
        Put(out, "ShowHintsStrength", ShowHintsStrength);
        Put(out, "SlopeGridSpacing", SlopeGridSpacing);
        Put(out, "SlopeGridSpacingStale", SlopeGridSpacingStale);
        Put(out, "SlopeIsCut", SlopeIsCut);
        Put(out, "SlopeIsFill", SlopeIsFill);
        Put(out, "SlopeLineCount", SlopeLineCount);
        Put(out, "SlopeLineInProgress", SlopeLineInProgress);
        Put(out, "SlopeSeismicIncluded", SlopeSeismicIncluded);
        Put(out, "SmallLengthDecimals", SmallLengthDecimals);
        Put(out, "StiffnessPicked", StiffnessPicked);
        Put(out, "StrengthCellSelectHandled", StrengthCellSelectHandled);
        Put(out, "StrengthGridRowHeight", StrengthGridRowHeight);
        Put(out, "StyleIndex", StyleIndex);
        Put(out, "SurfaceLoadAngle", SurfaceLoadAngle);
        Put(out, "SurfaceLoadCount", SurfaceLoadCount);
        Put(out, "SurfacePressureCount", SurfacePressureCount);
        Put(out, "TraceLastY", TraceLastY);
        Put(out, "TrialRetainedHeight", TrialRetainedHeight);
        Put(out, "USCSPicked", USCSPicked);
        Put(out, "USCSSymbolCount", USCSSymbolCount);
        Put(out, "UnitSystem", UnitSystem);
        Put(out, "UpstreamWaterDepth", UpstreamWaterDepth);
        Put(out, "UserPileArea", UserPileArea);
        Put(out, "UserPilePerimeter", UserPilePerimeter);
        Put(out, "UserPileTipArea", UserPileTipArea);
        Put(out, "WallConcreteStrength", WallConcreteStrength);
        Put(out, "WallMomentExceeded", WallMomentExceeded);
        Put(out, "WallSteelStrength", WallSteelStrength);
        Put(out, "WallStressFS", WallStressFS);
        Put(out, "WallTimberStrength", WallTimberStrength);
        Put(out, "WallTopDepth", WallTopDepth);
        Put(out, "WaterContentRangePoints", WaterContentRangePoints);
        Put(out, "WaterTableDefined", WaterTableDefined);
        Put(out, "WaterTableDepth", WaterTableDepth);
    out += "Layers " + std::to_string(Layers.size()) + '\n';
    for (std::size_t i = 0; i < Layers.size(); ++i) out += "layer " + std::to_string(i) + '\n' + LayerText(Layers[i]);
    out += "Fills " + std::to_string(Fills.size()) + '\n';
    for (const TFill& f : Fills)
        out += "fill " + std::string(f.SoilType.str()) + ' ' + ValueText(f.TotalUnitWeight) + ' ' +
               ValueText(f.SaturatedUnitWeight) + ' ' + ValueText(f.cohesion) + ' ' + ValueText(f.FrictionAngle) + '\n';
    out += "title=" + w.windowTitle().toStdString() + '\n';
    PutWidgets(out, w);
    if (SPTForm) PutWidgets(out, *SPTForm);
    return out;
}

class DocumentCorpusTest : public SiteDataPageTest {
protected:
    // "Save Geotechnical Data" into a new file, the dialog answered.
    void Save(const std::string& path) {
        script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
        Window->SaveData1->trigger();
    }

    // A new program with its site-data windows, as the start-up makes it.
    TFRMMain& Reopen(int units = 0) {
        SiteWindows.clear();
        Window.reset();
        ResetState();
        return OpenAll(units);
    }

    // The fuzzing seeds, the sections built here and a profile typed into
    // the window as the user types it, saved.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Corpus() {
        namespace fs = std::filesystem;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> corpus;
        std::vector<fs::path> seeds;
        for (const fs::directory_entry& e :
             fs::directory_iterator(fs::path(STRATAVON_SOURCE_DIR) / "tests/fuzz/corpus/project_document"))
            seeds.push_back(e.path());
        std::sort(seeds.begin(), seeds.end());
        for (const fs::path& seed : seeds)
            corpus.emplace_back("seed-" + seed.filename().string(), ReadWholeFile(seed.string()));
        for (auto& built : BuiltSections()) corpus.push_back(std::move(built));
        SandOverClay();
        const std::string typed = Folder->File("typed.zkd");
        Save(typed);
        corpus.emplace_back("typed-sand-over-clay", ReadWholeFile(typed));
        return corpus;
    }

    // Reads a document; the notice of layers weighed by their cone readings,
    // shown on the first read of a document that has them, is answered.
    static void ReadTellingOfConeWeights(TFRMMain& w, const std::string& path) {
        platform::TDialogScript notice;
        notice.Then(platform::AnswerMessage(platform::TModalResult::OK,
                                            QStringLiteral("THE UNIT WEIGHTS OF THESE LAYERS ARE TAKEN FROM")));
        w.ReadDocumentFile(path);
        EXPECT_TRUE(notice.Failures().isEmpty()) << notice.Transcript().toStdString();
    }

    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Reads the document into a new program and checks what the model holds.
    void CheckDocument(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        SCOPED_TRACE(name);
        const std::string first = Folder->File(name + ".zkd");
        WriteBytes(first, bytes);
        const TProjectDocument document = DecodeProjectDocument(bytes, MaterialNameCount);
        const TMainSection& s = document.Main;

        TFRMMain& w = Reopen();
        ReadTellingOfConeWeights(w, first);
        const TMainModel read = CaptureModel(w);

        // Every stored value as the document stores it.
        ASSERT_EQ(read.LayerCount, s.LayerCount);
        ASSERT_EQ(read.Layers.size(), static_cast<std::size_t>(s.LayerCount) + 1);
        for (int i = 1; i <= s.LayerCount; ++i) {
            TLayer stored = read.Layers[static_cast<std::size_t>(i)];
            ApplyLayerBlock(s.LayerBlocks[static_cast<std::size_t>(i - 1)], stored);
            // The N60 is derived from the blow count by the SPT corrections.
            stored.SPTN_60 = read.Layers[static_cast<std::size_t>(i)].SPTN_60;
            EXPECT_EQ(LayerDifferences(stored, read.Layers[static_cast<std::size_t>(i)]), "") << "layer " << i;
            EXPECT_TRUE(read.Layers[static_cast<std::size_t>(i)].bLayerDefined) << "layer " << i;
        }
        EXPECT_EQ(read.WaterTableDefined, s.WaterTableDefined);
        if (s.WaterTableDefined) {
            EXPECT_EQ(read.WaterTableDepth, s.WaterTableDepth);
        }
        EXPECT_EQ(read.UnitSystem, s.HasUnitSystem ? s.UnitSystemValue : 0);
        if (s.HasFactorOfSafety) {
            EXPECT_EQ(read.FactorOfSafety, s.FactorOfSafety);
        }
        EXPECT_EQ(read.ManualStrengthInput, s.StrengthsPresent);
        for (std::size_t i = 0; i < s.Strengths.size(); ++i) {
            const TLayer& L = read.Layers[i + 1];
            EXPECT_EQ((TLayerStrengths{L.cohesion, L.FrictionAngle, L.OCR, L.Cc, L.Cr}), s.Strengths[i])
                << "layer " << i + 1;
        }
        if (s.GranularSource >= 0 && !s.StrengthsPresent) {
            EXPECT_EQ(read.GranularSource, s.GranularSource);
            EXPECT_EQ(read.FinesSource, s.FinesSource);
        }
        // The switches as stored: the SPT window's settings with a decimal
        // point, the water table depth shown with two decimals.
        EXPECT_EQ(read.SPTChecked, s.SPTAvailable);
        if (s.SPTAvailable) {
            TSPTWindowSettings spt = s.SPT;
            for (std::string* text : {&spt.CE, &spt.CB, &spt.CS, &spt.CR}) *text = NormalizeDecimalSeparator(*text);
            // A group saved with no item chosen (-1) reads as 255 by its low
            // byte: no item of the window's either.
            for (int32_t* item : {&spt.SPTType, &spt.EnergyEquipment, &spt.BoreholeDiameter, &spt.SamplingMethod,
                                  &spt.RodLength})
                if (*item == 255) *item = -1;
            EXPECT_EQ(read.SPT, spt);
        }
        EXPECT_EQ(read.CPTChecked, s.CPTAvailable);
        EXPECT_EQ(read.WaterTableChecked, s.WaterTableDefined);
        if (s.WaterTableDefined) {
            EXPECT_EQ(read.WaterTableText, QString::fromStdString(FloatToTextFixed(s.WaterTableDepth, 15, 2)));
        }
        EXPECT_EQ(read.LayerGeometryDefined, s.LayerCount >= 1);
        // The cell last edited is the thickness cell of the last layer, as the
        // recomputation of the layers after the read leaves it.
        if (s.LayerCount >= 1) {
            EXPECT_EQ(read.GridEditCol, layer_grid::Thickness);
            EXPECT_EQ(read.GridEditRow, s.LayerCount + 1);
        }
        EXPECT_FALSE(read.DataModified);
        EXPECT_TRUE(read.EditHandlersActive);
        EXPECT_EQ(read.ManualInputWarning, true);

        // The document the window writes reads back into the same model and
        // is written again byte for byte.
        const std::string second = Folder->File(name + "-again.zkd");
        Save(second);
        TFRMMain& again = Reopen();
        ReadTellingOfConeWeights(again, second);
        TMainModel reread = CaptureModel(again);
        ASSERT_EQ(reread.Layers.size(), read.Layers.size());
        for (std::size_t i = 1; i < read.Layers.size(); ++i) {
            // Typed strengths too: the e0, the dilatancy angle and the
            // drained friction angle follow the layer's data and strengths,
            // whatever the copy stores as the sources.
            EXPECT_EQ(LayerDifferences(reread.Layers[i], read.Layers[i]), "") << "layer " << i;
        }
        EXPECT_TRUE(reread == read);
        const std::string third = Folder->File(name + "-third.zkd");
        Save(third);
        EXPECT_EQ(ReadWholeFile(third), ReadWholeFile(second));
    }
};

}  // namespace

TEST_F(DocumentCorpusTest, EveryDocumentReadsIntoTheModelAsStoredAndBackAgain) {
    const auto corpus = Corpus();
    ASSERT_GE(corpus.size(), 9u);
    for (const auto& [name, bytes] : corpus) CheckDocument(name, bytes);
}

// A document reads into the same model whichever unit system the program was
// in before: nothing of the document is converted by the switch to its units.
// (Typed strengths leave the void ratio, the dilatancy angle and a clay's
// drained friction angle derived from the document's own layers: a US program
// reading an SI document once derived them from layers converted as if they
// were in feet.)
TEST_F(DocumentCorpusTest, EveryDocumentReadsAlikeFromEitherUnitSystem) {
    const auto corpus = Corpus();
    for (const auto& [name, bytes] : corpus) {
        SCOPED_TRACE(name);
        const std::string path = Folder->File(name + ".zkd");
        WriteBytes(path, bytes);
        auto readFrom = [&](int units) {
            TFRMMain& w = Reopen(units);
            ReadTellingOfConeWeights(w, path);
            return CaptureModel(w);
        };
        const TMainModel fromUS = readFrom(0);
        const TMainModel fromSI = readFrom(1);
        ASSERT_EQ(fromSI.Layers.size(), fromUS.Layers.size());
        for (std::size_t i = 1; i < fromUS.Layers.size(); ++i)
            EXPECT_EQ(LayerDifferences(fromSI.Layers[i], fromUS.Layers[i]), "") << "layer " << i;
        EXPECT_EQ(ModelDifferences(fromSI, fromUS), "");
    }
}

// The whole model and every named control after each document of the corpus
// is read, into a new program and into one program after another, with the
// bytes each read saves again: written to the file that
// STRATAVON_DOCUMENT_MODEL_DUMP names, to compare two builds of the reader.
TEST_F(DocumentCorpusTest, ModelDumpOfEveryDocument) {
    const char* target = std::getenv("STRATAVON_DOCUMENT_MODEL_DUMP");
    if (!target || !*target) GTEST_SKIP() << "STRATAVON_DOCUMENT_MODEL_DUMP names no file";
    const auto corpus = Corpus();
    std::string out;
    auto read = [&](TFRMMain& w, const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = Folder->File(name + ".zkd");
        WriteBytes(path, bytes);
        ReadTellingOfConeWeights(w, path);
        out += "== " + name + '\n' + ModelText(w);
        const std::string saved = Folder->File(name + "-saved.zkd");
        Save(saved);
        out += "saved";
        for (std::uint8_t b : ReadWholeFile(saved)) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", b);
            out += hex;
        }
        out += '\n';
    };
    for (const auto& [name, bytes] : corpus) read(Reopen(), name, bytes);
    TFRMMain& one = Reopen();
    for (const auto& [name, bytes] : corpus) read(one, "after-" + name, bytes);
    // The test folder's name differs from run to run.
    const std::string folder = Folder->Folder();
    for (std::size_t at = out.find(folder); at != std::string::npos; at = out.find(folder, at))
        out.replace(at, folder.size(), "<folder>/");
    std::ofstream(target, std::ios::binary) << out;
}
