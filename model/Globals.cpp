#include "model/Globals.h"

#include "model/GlobalsConversion.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------------------
// TStr20
// ---------------------------------------------------------------------------

void TStr20::Assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), MaxLength);
    Chars.fill('\0');
    if (n > 0) std::memcpy(Chars.data(), text.data(), n);
    Length = static_cast<std::uint8_t>(n);
}

void TStr20::WriteTo(std::uint8_t* dest) const {
    dest[0] = Length;
    std::memset(dest + 1, 0, MaxLength);
    if (Length > 0) std::memcpy(dest + 1, Chars.data(), Length);
}

void TStr20::AppendTo(std::vector<std::uint8_t>& buffer) const {
    const std::size_t at = buffer.size();
    buffer.resize(at + StoredSize);
    WriteTo(buffer.data() + at);
}

std::array<std::uint8_t, TStr20::StoredSize> TStr20::ToBytes() const {
    std::array<std::uint8_t, StoredSize> bytes{};
    WriteTo(bytes.data());
    return bytes;
}

TStr20 TStr20::ReadFrom(const std::uint8_t* src, std::size_t size) {
    if (src == nullptr || size < StoredSize) RaiseProgramError("TEXT FIELD IS INCOMPLETE: THE FILE IS DAMAGED");
    const std::size_t n = src[0];
    if (n > MaxLength) RaiseProgramError("TEXT FIELD IS LONGER THAN 20 CHARACTERS: THE FILE IS DAMAGED");
    return TStr20(std::string_view(reinterpret_cast<const char*>(src + 1), n));
}

// ---------------------------------------------------------------------------
// Global program state
// ---------------------------------------------------------------------------

// Every variable below gets its load-time value from SetGlobalsToLoadValues,
// which InitializeGlobals runs once at the start of every program and test.

// Unit system, version and run state
uint8_t UnitSystem;
int32_t SettingsVersion;
std::string VersionText;
bool FirstRun;
uint8_t FirstRunUnitChoice;
bool FirstShowPending;
bool EditHandlersActive;
bool DataModified;
int SmallLengthDecimals;
double ConeAreaRatio;

// Files and folders
std::string ProgramFolder;
std::string DataFolder;
std::string CurrentDataFile;
std::string TempFootingBCPath;
std::string TempFootingStructuralDesignPath;
std::string TempPilePath;
std::string TempPile2Path;
std::string TempPile3Path;
std::string TempPileGroupAxialPath;
std::string TempGroupAxialDeformationPath;
std::string TransversePileGroupPath;
std::string TempFileFWPath;

// Soil profile and reference lists
int32_t LayerCount;
std::vector<TLayer> Layers;
bool LayerGeometryDefined;
bool WaterTableDefined;
double WaterTableDepth;
std::vector<TStr20> MaterialNames;
int32_t MaterialNameCount;
std::vector<TStr20> USCSSymbols;
int32_t USCSSymbolCount;
std::vector<TStr20> USCSGravelSymbols;
std::vector<TStr20> USCSSandSymbols;
std::vector<TStr20> USCSSiltSymbols;
std::vector<TStr20> USCSClaySymbols;
std::vector<std::string> StiffnessNames;

// SPT and CPT settings
double SPTFactorCE;
double SPTFactorCB;
double SPTFactorCS;
double SPTFactorCR;
uint8_t SPTDataType;
bool SPTFormOnCheck;
uint8_t CPTTipUnits;
uint8_t CPTTipWaterUnits;
uint8_t CPTSideUnits;
uint8_t CPTSideWaterUnits;
uint8_t CPTAutoUnitSystem;
bool CPTLayersStored;

// Strength settings
uint8_t GranularStrengthSource;
uint8_t FinesStrengthSource;
uint8_t GranularConservatism;
uint8_t FinesConservatism;
bool ManualStrengthInput;
bool ManualInputWarning;
bool CcEstimateMissing;

// Site-data grids, pick lists and page navigation
int SelectedLayer;
int GridEditRow;
int GridEditCol;
int GridPointedRow;
int GridPointedCol;
int LastHintCol;
std::vector<int> PropertiesGridColWidths;
std::vector<int> PropertiesGridRowHeights;
int PropertiesGridRowHeight;
std::vector<int> StrengthGridColWidths;
std::vector<int> StrengthGridRowHeights;
int StrengthGridRowHeight;
bool CellSelectHandled;
bool StrengthCellSelectHandled;
int PickListLeft;
int PickListTop;
bool MaterialPicked;
bool USCSPicked;
bool StiffnessPicked;
int SelectedMaterialIndex;
int SelectedUSCSIndex;
int SelectedStiffness;
bool FoundationPageVisited;
bool ShallowPageVisited;
bool PilePageVisited;
int PreviousPageIndex;
int ExpansivePageIndex;

// Hints and themes
bool ShowHintsGeotechnical;
bool ShowHintsStrength;
bool ShowHintsShallow;
bool ShowHintsPiles;
bool ShowHintsHelical;
bool ShowHintsExpansive;
bool ShowHintsFlexibleWalls;
bool ShowHintsGravityWalls;
bool ShowHintsSlope;
std::vector<std::string> LayerGridHints;
std::vector<std::string> StrengthGridHints;
std::vector<std::string> ShallowGridHints;
std::string PileCurveHint;
std::vector<std::string> SurfaceLoadGridHints;
std::vector<std::string> HelixGridHints;
std::array<std::string, 32> StyleNames;
int32_t StyleIndex;

// Shallow foundations
double MinFootingDepth;
double MaxFootingDepth;
double FootingDepth;
double OverburdenThickness;
double MinFootingWidth;
double MaxFootingWidth;
double FootingWidth;
double FootingLength;
double FootingLBRatio;
double LoadInclinationB;
double LoadInclinationL;
double LoadEccentricityB;
double LoadEccentricityL;
double ShallowFoundationFS;
bool FullOverburden;
bool SettlementsReliable;
double FootingWidthStep;
double DepthStep;
double MaxAllowedSettlement;
TSelectedFooting SelectedFooting;

// Footing structural design
uint8_t ConcreteCode;
double FootingConcreteStrength;
double FootingRebarYield;
uint8_t FootingMetricChoice;
uint8_t MinimumReinforcementBasis;
bool FootingLoadsEdited;

// Expansive soils
double ActiveDepth;
double AcceptableSwell;
int WaterContentRangePoints;
DArray WaterContentRangeValues;
DArray WaterContentRangeDepths;
std::vector<bool> ExpansiveShallowWarnings;
std::vector<bool> ExpansivePileWarnings;

// Section tables
std::vector<THPPile> HPPiles;
int32_t HPPileCount;
int32_t SelectedHPPile;
std::vector<TSheetPile> SheetPiles;
int32_t SheetPileCount;
int32_t SelectedSheetPile;

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

namespace {

bool GlobalsInitialized;

// Left and right double quotation marks in Windows-1252.
constexpr const char* LeftQuote = "\x93";
constexpr const char* RightQuote = "\x94";

void SetTextLists() {
    StiffnessNames = {"VERY LOOSE", "LOOSE", "MEDIUM DENSE", "DENSE", "VERY DENSE", "VERY SOFT",
                      "SOFT",       "FIRM",  "STIFF",        "VERY STIFF", "HARD"};

    LayerGridHints = {
        "IT IS PREFERABLE AND MORE ACCURATE IF YOU DEFINE A LAYER FOR EVERY SPT MEASUREMENT THAT YOU HAVE",
        "THE DEPTH OF THE TOP BOUNDARY OF THE LAYER",
        "THE DEPTH OF THE BOTTOM BOUNDARY OF THE LAYER-MUST BE GREATER THAN THE DEPTH OF THE TOP BOUNDARY",
        "LAYER THICKNESS IS CALCULATED AUTOMATICALLY",
        "SOIL TYPE IS SELECTED FROM A DROP MENU",
        "THE USCS CLASSIFICATION IS SELECTED FROM A DROP MENU",
        "DRY UNIT WEIGHT IS DESIRABLE BUT RARELY AVAILABLE.  SKIP IF YOU DO NOT HAVE A VALUE",
        "STANDARD PENETRATION TEST (SPT) BLOW COUNT",
        "DENSITY FOR GRANULAR MATERIAL OR STIFFNESS FOR FINES IS SELECTED FROM A DROP MENU",
        std::string("PROVIDE ANY INFORMATION THAT YOU MAY HAVE FOR CONE PENETRATION TESTING.  YOU MUST CHECK THE ") +
            LeftQuote + "CPT DATA AVAILABLE" + RightQuote + " CHECKBOX TO THE LEFT OF THE SCREEN",
        "WATER CONTENT IN PER CENT",
        "PLASTICITY INDEX IN PER CENT",
        "LIQUID LIMIT IN PER CENT",
        "FOR FINE GRAINED MATERIALS COMPATIBILITY OF SPT BLOWCOUNT, PI, AND LI",
    };

    StrengthGridHints = {
        "PRESENTATION OF EVALUATED STRENGTH",
        "SELECT DRAINED BEHAVIOR FOR SANDS AND GRAVELS.  SANDS AND SILTS CAN BE DRAINED OR UNDRAINED",
        "CORRECTED BLOW-COUNTS FOR ENERGY",
        "EFFECTIVE UNIT WEIGHT - BUOYANT IF UNDER WATER HORIZON",
        "EFFECTIVE OVERBURDEN AT MIDDLE ELEVATION OF LAYER",
        "CORRECTED BLOW-COUNTS FOR ENERGY AND OVERBURDEN",
        "COHESION - EVALUATED FOR UNDRAINED RESPONSE OR USER INPUT",
        "FRICTION ANGLE IN DEGREES - EVALUATED FOR DRAINED RESPONSE OR USER INPUT",
        "OVERCONSOLIDATION RATIO ESTIMATE",
        "COMPRESSION INDEX FOR NORMALLY CONSOLIDATED SOIL",
        "RECOMPRESSION INDEX FOR OVERCONSOLIDATED SOIL",
    };

    ShallowGridHints = {
        "DEPTH OF EMBEDMENT",
        "WIDTH OF THE FOUNDATION - SHORTER DIMENSION",
        "MAXIMUM ALLOWED PRESSURE BASED ON THE DEFINED FACTOR OF SAFETY",
        "FOOTING SETTLEMENT BASED ON MAXIMUM ALLOWED PRESSURE",
        "FOOTING INCLINATION IN THE SHORT DIRECTION DUE TO ECCENTRICITY IN THE SHORT DIRECTION - BASED ON MAXIMUM "
        "ALLOWED PRESSURE",
        "FOOTING INCLINATION IN THE LONG DIRECTION DUE TO ECCENTRICITY IN THE LONG DIRECTION - BASED ON MAXIMUM "
        "ALLOWED PRESSURE",
        "FACTOR OF SAFETY",
    };

    PileCurveHint = "CLICK ON ANY LINE OF THE SPREADSHEET TO SEE THE LOAD-DEFORMATION RELATION OF THAT PILE";

    SurfaceLoadGridHints = {
        "ID NUMBER OF SURFACE LOAD",
        "X COORDINATE OF THE LEFT POINT OF THE SURFACE LOAD",
        "X COORDINATE OF THE RIGHT POINT OF THE SURFACE LOAD",
        "MAGNITUDE OF THE LEFT END PRESSURE OF THE SURFACE LOAD",
        "MANGITUDE OF THE RIGHT END PRESSURE OF THE SURFACE LOAD",
        "SELECT ORIENTATION OF THE LOAD FROM A SET OF OPTIONS, SUCH AS VERTICAL, HORIZONTAL, NORMAL, ETC",
        "DEFINE ANGLE OF THE ORIENTATION OF THE LOAD IF THE ORIENTATION SELECTION IS \"ANGLE\"",
    };

    HelixGridHints = {
        "ORDER OF HELIX STARTING FROM TOP",
        "DIAMETER OF EACH HELIX.  NUMBER ONE HELIX IS THE TOP HELIX",
        "DEPTH OF EACH HELIX. NUMBER ONE HELIX IS THE TOP HELIX",
        "BEARING CAPACITY OF HELIX",
        "SIDE RESISTANCE OF SOIL CYLINDER BETWEEN HELIXES",
    };
}

// Empties every dynamic array and string of the global state: the first step
// of the reset to load-time values, and all that is left to do at the end.
void ReleaseArraysAndTexts() {
    VersionText.clear();
    ProgramFolder.clear();
    DataFolder.clear();
    CurrentDataFile.clear();
    TempFootingBCPath.clear();
    TempFootingStructuralDesignPath.clear();
    TempPilePath.clear();
    TempPile2Path.clear();
    TempPile3Path.clear();
    TempPileGroupAxialPath.clear();
    TempGroupAxialDeformationPath.clear();
    TransversePileGroupPath.clear();
    TempFileFWPath.clear();

    Layers.clear();
    MaterialNames.clear();
    USCSSymbols.clear();
    USCSGravelSymbols.clear();
    USCSSandSymbols.clear();
    USCSSiltSymbols.clear();
    USCSClaySymbols.clear();
    StiffnessNames.clear();

    PropertiesGridColWidths.clear();
    PropertiesGridRowHeights.clear();
    StrengthGridColWidths.clear();
    StrengthGridRowHeights.clear();

    LayerGridHints.clear();
    StrengthGridHints.clear();
    ShallowGridHints.clear();
    PileCurveHint.clear();
    SurfaceLoadGridHints.clear();
    HelixGridHints.clear();
    for (std::string& name : StyleNames) name.clear();

    WaterContentRangeValues.clear();
    WaterContentRangeDepths.clear();
    ExpansiveShallowWarnings.clear();
    ExpansivePileWarnings.clear();

    HPPiles.clear();
    SheetPiles.clear();
}

}  // namespace

void InitializeGlobals() {
    if (GlobalsInitialized) return;
    GlobalsInitialized = true;
    SetGlobalsToLoadValues();
}

void SetGlobalsToLoadValues() {
    ReleaseArraysAndTexts();
    ForgetUnitConversions();

    // Unit system, version and run state
    UnitSystem = 0;
    SettingsVersion = 1094;
    VersionText = "1.0.9.4";
    FirstRun = false;
    FirstRunUnitChoice = 0;
    FirstShowPending = true;
    EditHandlersActive = true;
    DataModified = false;
    SmallLengthDecimals = 2;
    ConeAreaRatio = 0.8;

    // Soil profile and reference lists
    LayerCount = 0;
    LayerGeometryDefined = false;
    WaterTableDefined = false;
    WaterTableDepth = 0.0;
    MaterialNameCount = 0;
    USCSSymbolCount = 0;

    // SPT and CPT settings
    SPTFactorCE = 1.0;
    SPTFactorCB = 1.0;
    SPTFactorCS = 1.0;
    SPTFactorCR = 1.0;
    SPTDataType = 0;
    SPTFormOnCheck = false;
    CPTTipUnits = 0;
    CPTTipWaterUnits = 2;
    CPTSideUnits = 0;
    CPTSideWaterUnits = 2;
    CPTAutoUnitSystem = 0;
    CPTLayersStored = false;

    // Strength settings
    GranularStrengthSource = 0;
    FinesStrengthSource = 0;
    GranularConservatism = 0;
    FinesConservatism = 0;
    ManualStrengthInput = false;
    ManualInputWarning = true;
    CcEstimateMissing = false;

    // Site-data grids, pick lists and page navigation
    SelectedLayer = 0;
    GridEditRow = 0;
    GridEditCol = 0;
    GridPointedRow = 0;
    GridPointedCol = 0;
    LastHintCol = 0;
    PropertiesGridRowHeight = 0;
    StrengthGridRowHeight = 0;
    CellSelectHandled = false;
    StrengthCellSelectHandled = false;
    PickListLeft = 0;
    PickListTop = 0;
    MaterialPicked = false;
    USCSPicked = false;
    StiffnessPicked = false;
    SelectedMaterialIndex = 0;
    SelectedUSCSIndex = 0;
    SelectedStiffness = 0;
    FoundationPageVisited = false;
    ShallowPageVisited = false;
    PilePageVisited = false;
    PreviousPageIndex = 0;
    ExpansivePageIndex = 0;

    // Hints and themes
    ShowHintsGeotechnical = false;
    ShowHintsStrength = false;
    ShowHintsShallow = false;
    ShowHintsPiles = false;
    ShowHintsHelical = false;
    ShowHintsExpansive = false;
    ShowHintsFlexibleWalls = false;
    ShowHintsGravityWalls = false;
    ShowHintsSlope = false;
    StyleIndex = 0;

    // Shallow foundations
    MinFootingDepth = 0.0;
    MaxFootingDepth = 0.0;
    FootingDepth = 0.0;
    OverburdenThickness = 0.0;
    MinFootingWidth = 0.0;
    MaxFootingWidth = 0.0;
    FootingWidth = 0.0;
    FootingLength = 0.0;
    FootingLBRatio = 0.0;
    LoadInclinationB = 0.0;
    LoadInclinationL = 0.0;
    LoadEccentricityB = 0.0;
    LoadEccentricityL = 0.0;
    ShallowFoundationFS = 0.0;
    FullOverburden = true;
    SettlementsReliable = false;
    FootingWidthStep = 0.0;
    DepthStep = 0.0;
    MaxAllowedSettlement = 0.0;
    SelectedFooting = TSelectedFooting{};

    // Footing structural design (US values: psi)
    ConcreteCode = 0;
    FootingConcreteStrength = 4000.0;
    FootingRebarYield = 60000.0;
    FootingMetricChoice = 0;
    MinimumReinforcementBasis = 0;
    FootingLoadsEdited = false;

    // Expansive soils
    ActiveDepth = 0.0;
    AcceptableSwell = 0.0;
    WaterContentRangePoints = 0;

    // Section tables
    HPPileCount = 0;
    SelectedHPPile = -1;
    SheetPileCount = 0;
    SelectedSheetPile = -1;

    SetTextLists();

    SetGlobalsPagesToLoadValues();
}

void FinalizeGlobals() {
    ReleaseArraysAndTexts();
    FinalizeGlobalsPages();
}

void AddLayerBelow(int N) {
    if (N < 1 || static_cast<std::size_t>(N) >= Layers.size())
        RaiseProgramError("LAYER INDEX OUT OF RANGE");
    TLayer& layer = Layers[static_cast<std::size_t>(N)];
    const TLayer& above = Layers[static_cast<std::size_t>(N - 1)];
    if (N > 1) layer = above;
    layer.StartDepth = above.EndDepth;
    layer.EndDepth = layer.StartDepth + 5.0;
    layer.AverageDepth = (layer.StartDepth + layer.EndDepth) / 2.0;
    layer.Length = layer.EndDepth - layer.StartDepth;
}
