#pragma once
// Shared records, enumerations and array types, and the one global program
// state of the application. Every variable exists once; all code runs on the
// user-interface thread and reads and writes these variables directly.
//
// Stored lengths, pressures, unit weights, forces and moments are held in the
// units of the current unit system (`UnitSystem`: 0 US customary, 1 SI).
// 8-bit texts (TStr20 and the std::string values below) hold Windows-1252
// bytes; the user interface converts them to and from Unicode.
//
// The state of the pile, wall and slope pages is declared in
// model/GlobalsPages.h, included at the end of this header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Text of at most 20 characters
// ---------------------------------------------------------------------------

// A text of at most 20 characters; longer text is cut at 20. Its stored form
// is 21 bytes: a length byte followed by 20 character bytes (unused bytes are
// written as zero and ignored when read).
class TStr20 {
public:
    static constexpr std::size_t MaxLength = 20;
    static constexpr std::size_t StoredSize = 21;

    TStr20() = default;
    TStr20(std::string_view text) { Assign(text); }
    TStr20(const std::string& text) { Assign(text); }
    TStr20(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); }

    TStr20& operator=(std::string_view text) { Assign(text); return *this; }
    TStr20& operator=(const std::string& text) { Assign(text); return *this; }
    TStr20& operator=(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); return *this; }

    std::string str() const { return std::string(Chars.data(), Length); }
    operator std::string() const { return str(); }
    std::string_view view() const { return std::string_view(Chars.data(), Length); }
    const char* c_str() const { return Chars.data(); }
    std::size_t length() const { return Length; }
    std::size_t size() const { return Length; }
    bool empty() const { return Length == 0; }

    // Writes the 21-byte stored form to dest (which must hold 21 bytes).
    void WriteTo(std::uint8_t* dest) const;
    // Appends the 21-byte stored form to a buffer.
    void AppendTo(std::vector<std::uint8_t>& buffer) const;
    // The 21-byte stored form.
    std::array<std::uint8_t, StoredSize> ToBytes() const;
    // Reads the 21-byte stored form from src; size is the number of bytes
    // available there. Raises EProgramError when fewer than 21 bytes are
    // available or the length byte is above 20 (a damaged file).
    static TStr20 ReadFrom(const std::uint8_t* src, std::size_t size);

    friend bool operator==(const TStr20& a, const TStr20& b) { return a.view() == b.view(); }
    friend bool operator==(const TStr20& a, const std::string& b) { return a.view() == std::string_view(b); }
    friend bool operator==(const TStr20& a, const char* b) { return a.view() == std::string_view(b ? b : ""); }

private:
    void Assign(std::string_view text);

    std::uint8_t Length = 0;
    std::array<char, MaxLength + 1> Chars{};  // zero-terminated
};

// ---------------------------------------------------------------------------
// Enumerations (ordinals from 0 in the order listed; files store them)
// ---------------------------------------------------------------------------

enum class TMaterial : int32_t { Gravel = 0, Sand = 1, Silt = 2, Clay = 3, Organic = 4 };

enum class TStiffness : int32_t {
    Very_Loose = 0, Loose = 1, Medium_Dense = 2, Dense = 3, Very_Dense = 4,
    Very_Soft = 5, Soft = 6, Firm = 7, Stiff = 8, Very_Stiff = 9, Hard = 10
};

enum class TFootingShape : int32_t { SquareFooting = 0, RectangularFooting = 1, LongFooting = 2 };

enum class TCompatibilityLevel : int32_t { CLHigh = 0, CLMedium = 1, CLLow = 2, CLInvalid = 3 };

enum class TPileType : int32_t { Driven = 0, Drilled = 1 };

enum class TPileMaterial : int32_t { Steel = 0, Concrete = 1, Timber = 2 };

enum class TPileShape : int32_t { Cylindrical = 0, Square = 1, Pipe = 2, HP = 3, Other = 4, Helical = 5 };

enum class TTransverseDirection : int32_t { X = 0, Y = 1 };

enum class TWallSide : int32_t { WSUpstream = 0, WSDownStream = 1 };

enum class TFailureSurfaceShape : int32_t {
    fsCircle = 0, fsSpiral = 1, fsPolyLine = 2, fsCircleAndBlocks = 3, fsBlocks = 4, fsGeneral = 5
};

enum class TSlopeStabilityMethod : int32_t { SSMSimplifiedBishop = 0, SSMSpencer = 1 };

enum class TSlopeLoadOrientation : int32_t {
    sloVerticalD = 0, sloVerticalU = 1, sloHorizontalR = 2, sloHorizontalL = 3, sloNormal = 4, sloAngle = 5
};

enum class TBCFailureOrientation : int32_t { BCFOB = 0, BCFOL = 1 };

// ---------------------------------------------------------------------------
// Point and line records
// ---------------------------------------------------------------------------

// A point of the slope section (horizontal and vertical coordinate).
struct tD2Point {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const tD2Point&) const = default;
};

// A point of a vertical section through the slope and the slope line it lies on.
struct tD2PointAndFill {
    tD2Point p;
    int32_t FillLine = 0;
    bool operator==(const tD2PointAndFill&) const = default;
};

// A point in space (footing drawing).
struct tMyPoint {
    double X = 0.0;
    double Y = 0.0;
    double z = 0.0;
    bool operator==(const tMyPoint&) const = default;
};

// A segment in space (footing drawing).
struct tmYLine {
    double x1 = 0.0;
    double y1 = 0.0;
    double z1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double z2 = 0.0;
    bool operator==(const tmYLine&) const = default;
};

// ---------------------------------------------------------------------------
// Array types (zero-based; unless stated otherwise filled from index 1 with
// element 0 present and unused)
// ---------------------------------------------------------------------------

class TSlopeLineObj;
class TFailureSurface;
class TSlopeSurfaceLoad;
class TSpline;
class TSlopeSlice;
class TSlopeFailureMass;

using DArray = std::vector<double>;                  // result arrays of the engines
using TMatrix = std::vector<DArray>;                 // a matrix of rows
using Array2D = std::vector<std::vector<double>>;    // matrices of the numerical routines and beam models
// One trial slope circle: factor of safety, centre X, centre Y, radius.
using TFailureSurfaceRow = std::array<double, 4>;
using tFSMatrix = std::vector<TFailureSurfaceRow>;   // table of trial slope circles, one block for all rows
using Mat4x4 = std::array<std::array<double, 4>, 4>; // element stiffness matrix of the beam models
using tD2PolyLine = std::vector<tD2Point>;
using tD2Array = std::vector<tD2Point>;
using tD2Matrix = std::vector<tD2Array>;
using tD2PointAndFillArray = std::vector<tD2PointAndFill>;
using tMyPointArray = std::vector<tMyPoint>;
using tMyLineArray = std::vector<tmYLine>;
// Slope lines. The global SlopeLines owns the lines it holds (see model/GlobalsPages.h);
// any other array of this type owns its lines too unless it says otherwise.
using TSlopeLineObjArray = std::vector<TSlopeLineObj*>;
// Owning list of slope surface loads: the list frees its items.
using TSlopeSurfaceLoadList = std::vector<std::unique_ptr<TSlopeSurfaceLoad>>;

// ---------------------------------------------------------------------------
// Soil layer and slope fill
// ---------------------------------------------------------------------------

// The soil properties that a layer of the profile, a fill of the slope model and a layer
// found in a cone sounding share: the material and its classification, the unit weights, the
// stiffness, which cone readings exist, the overburden at the top, middle and bottom, and the
// strength and compressibility.
struct TSoilProperties {
    int32_t MaterialID = 0;
    TStr20 SoilType;
    TMaterial MaterialType = TMaterial::Gravel;
    bool USCSAvailable = false;
    TStr20 USCSClassification;
    bool DryUnitWeightAvailable = false;
    double DryUnitWeight = 0.0;
    double DefaultDryUnitWeight = 0.0;
    double UnitWeight = 0.0;
    double TotalUnitWeight = 0.0;
    bool bStiffnessAvailable = false;
    TStiffness Stiffness = TStiffness::Very_Loose;
    bool CPTTipAvailable = false;
    bool CPTTipWaterAvailable = false;
    bool CPTSideAvailable = false;
    double TopOverburden = 0.0;
    double AverageOverburden = 0.0;
    double BottomOverburden = 0.0;
    double TotalTopOverburden = 0.0;
    double TotalAverageOverburden = 0.0;
    double TotalBottomOverburden = 0.0;
    double cohesion = 0.0;
    double FrictionAngle = 0.0;
    double ClayDrainedFrictionAngle = 0.0;
    double DilatationAngle = 0.0;
    int32_t MaterialIndex = 0;
    int32_t ClassificationIndex = 0;
    bool Drained = false;
    double OCR = 0.0;
    double Cc = 0.0;
    double Cr = 0.0;
    double eo = 0.0;
    // Whether the Atterberg limits are valid is no flag of the layer: every
    // reader asks AtterbergLimitsValid (model/GlobalsSoil.h), the one rule of
    // the plastic limit.
    TCompatibilityLevel CompatibilityLevel = TCompatibilityLevel::CLHigh;

    bool operator==(const TSoilProperties&) const = default;
};

// The test results a layer of the profile and a fill share besides: the blow counts of the
// standard penetration test, the cone readings, the water content and the Atterberg limits.
struct TSoilTestResults : TSoilProperties {
    bool SPTDataAvailable = false;
    int32_t SPTN = 0;
    int32_t SPTBlowCount = 0;
    int32_t SPTN_60 = 0;
    int32_t SPTN1_60 = 0;
    double SPTTermCN = 0.0;
    double CPTTip = 0.0;
    double CPTTipWater = 0.0;
    double CPTSide = 0.0;
    bool CPTSideWaterAvailable = false;
    double CPTSideWater = 0.0;
    bool WaterContentAvailable = false;
    double WaterContent = 0.0;
    bool PIAvailable = false;
    double PlasticityIndex = 0.0;
    double PlasticLimit = 0.0;
    bool LLAvailable = false;
    double LiquidLimit = 0.0;
    double LiquidityIndex = 0.0;
    double ShrinkageLimit = 0.0;
    double ShrinkageIndex = 0.0;
    bool SLAvailable = false;

    bool operator==(const TSoilTestResults&) const = default;
};

// Where a layer lies, for a layer of the profile and a layer found in a cone sounding: whether it
// is defined, its start and end depth, its mid-depth and its thickness.
struct TLayerGeometry {
    bool bLayerDefined = false;
    double StartDepth = 0.0;
    double EndDepth = 0.0;
    double AverageDepth = 0.0;
    double Length = 0.0;

    bool operator==(const TLayerGeometry&) const = default;
};

// One soil layer. Layer n (1..LayerCount) is element n of `Layers`; element 0
// holds no layer and all its fields stay zero. Every optional datum has an
// "available" flag set exactly when the user gave the value.
struct TLayer : TLayerGeometry, TSoilTestResults {
    bool WaterContentRangeAvailable = false;
    double WaterContentRange = 0.0;
    double ClayContent = 0.0;
    bool ClayContentAvailable = false;

    bool operator==(const TLayer&) const = default;
};

// One fill material of the slope model: the material part of TLayer without
// the geometry. `Fills` is 1-based.
struct TFill : TSoilTestResults {
    bool bFillDefined = false;
    double SaturatedUnitWeight = 0.0;  // unit weight below the phreatic surface
    int32_t StrengthMethod = 0;  // how the strength of the fill is given

    bool operator==(const TFill&) const = default;
};

// ---------------------------------------------------------------------------
// Section and load records
// ---------------------------------------------------------------------------

// An H-pile section (properties in the units of the table file).
struct THPPile {
    int32_t ID = 0;  // index of the entry in its table, from 0
    std::string USAName;
    std::string MetricName;
    double Weight = 0.0;
    double Area = 0.0;
    double Depth = 0.0;
    double FlangeWidth = 0.0;
    double WebThickness = 0.0;
    double FlangeThickness = 0.0;
    double Ix = 0.0;
    double Sx = 0.0;
    double Zx = 0.0;
    double rx = 0.0;
    double Iy = 0.0;
    double Sy = 0.0;
    double Zy = 0.0;
    double ry = 0.0;
    double J = 0.0;
    double Cw = 0.0;
    bool operator==(const THPPile&) const = default;
};

// A sheet-pile section (per unit wall length).
struct TSheetPile {
    int32_t ID = 0;  // index of the entry in its table, from 0
    std::string USAName;
    double Ix = 0.0;
    double Sx = 0.0;
    bool operator==(const TSheetPile&) const = default;
};

// A strip surcharge behind a flexible wall.
struct TSurfacePressure {
    double Magnitude = 0.0;
    double Width = 0.0;
    double DistanceToWall = 0.0;
    bool operator==(const TSurfacePressure&) const = default;
};

// A line load behind a flexible wall.
struct TLineLoad {
    double Magnitude = 0.0;
    double DistanceToWall = 0.0;
    bool operator==(const TLineLoad&) const = default;
};

// Factors of safety and load factors of the flexible-wall design.
struct TFlexWallFS {
    double PassiveFS = 0.0;
    double StressFS = 0.0;
    double AnchorFS = 0.0;
    double ActiveLF = 0.0;
    double WaterLF = 0.0;
    double DistributedLF = 0.0;
    double LinearLF = 0.0;
    bool operator==(const TFlexWallFS&) const = default;
};

// The footing row chosen in the bearing-capacity grid, read by the footing
// structural design.
struct TSelectedFooting {
    double Df = 0.0;             // embedment depth (ft or m)
    double B = 0.0;              // width (ft or m)
    double LBRatio = 0.0;        // length over width
    double L = 0.0;              // length (ft or m)
    double Pressure = 0.0;       // allowed bearing pressure (psf or kPa)
    double Load = 0.0;           // column load; per unit length for a long footing
    TFootingShape Shape = TFootingShape::SquareFooting;
    double EccentricityB = 0.0;  // ft or m
    double EccentricityL = 0.0;  // ft or m
    double ColumnWidthX = 0.0;   // in or mm
    double ColumnWidthY = 0.0;   // in or mm; the footing length L for a long footing
    bool operator==(const TSelectedFooting&) const = default;
};

// ---------------------------------------------------------------------------
// Global program state
// ---------------------------------------------------------------------------

// Unit system, version and run state
extern uint8_t UnitSystem;            // 0 US customary, 1 SI
extern int32_t SettingsVersion;       // 1094
extern std::string VersionText;       // "1.0.9.4" (at most 23 characters)
extern bool FirstRun;
extern uint8_t FirstRunUnitChoice;
extern bool FirstShowPending;
extern bool EditHandlersActive;
extern bool DataModified;
extern int SmallLengthDecimals;       // 2 for in, 1 for mm
extern double ConeAreaRatio;          // net area ratio a of the cone

// Files and folders
extern std::string ProgramFolder;     // folder of the program file, with a trailing '/'
extern std::string DataFolder;        // whole; the settings file keeps at most 255 characters
extern std::string CurrentDataFile;   // at most 255 characters; empty when none
extern std::string TempFootingBCPath;
extern std::string TempFootingStructuralDesignPath;
extern std::string TempPilePath;
extern std::string TempPile2Path;
extern std::string TempPile3Path;
extern std::string TempPileGroupAxialPath;
extern std::string TempGroupAxialDeformationPath;
extern std::string TransversePileGroupPath;
extern std::string TempFileFWPath;

// Soil profile and reference lists
extern int32_t LayerCount;
extern std::vector<TLayer> Layers;    // layers 1..LayerCount; element 0 holds no layer
extern bool LayerGeometryDefined;
extern bool WaterTableDefined;
extern double WaterTableDepth;
extern std::vector<TStr20> MaterialNames;   // 1-based
extern int32_t MaterialNameCount;
extern std::vector<TStr20> USCSSymbols;     // 1-based
extern int32_t USCSSymbolCount;
extern std::vector<TStr20> USCSGravelSymbols;
extern std::vector<TStr20> USCSSandSymbols;
extern std::vector<TStr20> USCSSiltSymbols;
extern std::vector<TStr20> USCSClaySymbols;
extern std::vector<std::string> StiffnessNames;  // 11 entries, index = ordinal of TStiffness

// SPT and CPT settings
extern double SPTFactorCE;
extern double SPTFactorCB;
extern double SPTFactorCS;
extern double SPTFactorCR;
extern uint8_t SPTDataType;           // 0 uncorrected N, 1 N60, 2 N1,60
extern bool SPTFormOnCheck;
extern uint8_t CPTTipUnits;           // 0 tsf, 1 psf, 2 psi, 3 MPa, 4 kPa
extern uint8_t CPTTipWaterUnits;
extern uint8_t CPTSideUnits;
extern uint8_t CPTSideWaterUnits;
extern uint8_t CPTAutoUnitSystem;
extern bool CPTLayersStored;

// Strength settings
extern uint8_t GranularStrengthSource;  // 0 SPT, 1 CPT, 2 input data
extern uint8_t FinesStrengthSource;     // 0 SPT, 1 CPT, 2 PI, 3 LI, 4 input data
extern uint8_t GranularConservatism;    // 0 conservative, 1 average, 2 aggressive
extern uint8_t FinesConservatism;
extern bool ManualStrengthInput;
extern bool ManualInputWarning;
extern bool CcEstimateMissing;

// Site-data grids, pick lists and page navigation
extern int SelectedLayer;
extern int GridEditRow;
extern int GridEditCol;
extern int GridPointedRow;
extern int GridPointedCol;
extern int LastHintCol;
extern std::vector<int> PropertiesGridColWidths;
extern std::vector<int> PropertiesGridRowHeights;
extern int PropertiesGridRowHeight;
extern std::vector<int> StrengthGridColWidths;
extern std::vector<int> StrengthGridRowHeights;
extern int StrengthGridRowHeight;
extern bool CellSelectHandled;
extern bool StrengthCellSelectHandled;
extern int PickListLeft;
extern int PickListTop;
extern bool MaterialPicked;
extern bool USCSPicked;
extern bool StiffnessPicked;
extern int SelectedMaterialIndex;
extern int SelectedUSCSIndex;
extern int SelectedStiffness;
extern bool FoundationPageVisited;
extern bool ShallowPageVisited;
extern bool PilePageVisited;
extern int PreviousPageIndex;
extern int ExpansivePageIndex;        // 0 shallow foundations, 1 piles

// Hints and themes
extern bool ShowHintsGeotechnical;
extern bool ShowHintsStrength;
extern bool ShowHintsShallow;
extern bool ShowHintsPiles;
extern bool ShowHintsHelical;
extern bool ShowHintsExpansive;
extern bool ShowHintsFlexibleWalls;
extern bool ShowHintsGravityWalls;
extern bool ShowHintsSlope;
extern std::vector<std::string> LayerGridHints;        // 14 entries
extern std::vector<std::string> StrengthGridHints;     // 11 entries
extern std::vector<std::string> ShallowGridHints;      // 7 entries
extern std::string PileCurveHint;
extern std::vector<std::string> SurfaceLoadGridHints;  // 7 entries
extern std::vector<std::string> HelixGridHints;        // 5 entries
extern std::array<std::string, 32> StyleNames;         // indexed 0..31
extern int32_t StyleIndex;            // 1..14, or 32 for the plain style

// Shallow foundations
extern double MinFootingDepth;
extern double MaxFootingDepth;
extern double FootingDepth;
extern double OverburdenThickness;
extern double MinFootingWidth;
extern double MaxFootingWidth;
extern double FootingWidth;
extern double FootingLength;
extern double FootingLBRatio;
extern double LoadInclinationB;
extern double LoadInclinationL;
extern double LoadEccentricityB;
extern double LoadEccentricityL;
extern double ShallowFoundationFS;
extern bool FullOverburden;
extern bool SettlementsReliable;
extern double FootingWidthStep;
extern double DepthStep;
extern double MaxAllowedSettlement;
extern TSelectedFooting SelectedFooting;

// Footing structural design
extern uint8_t ConcreteCode;          // 0 ACI 318-11, 1 ACI 318-14, 2 Eurocode
extern double FootingConcreteStrength;
extern double FootingRebarYield;
extern uint8_t FootingMetricChoice;   // 0 European, 1 Canadian
extern uint8_t MinimumReinforcementBasis;  // 0 shrinkage and temperature, 1 flexure
extern bool FootingLoadsEdited;

// Expansive soils
extern double ActiveDepth;
extern double AcceptableSwell;
extern int WaterContentRangePoints;
extern DArray WaterContentRangeValues;
extern DArray WaterContentRangeDepths;
extern std::vector<bool> ExpansiveShallowWarnings;
extern std::vector<bool> ExpansivePileWarnings;

// Section tables
extern std::vector<THPPile> HPPiles;
extern int32_t HPPileCount;
extern int32_t SelectedHPPile;        // -1 none
extern std::vector<TSheetPile> SheetPiles;
extern int32_t SheetPileCount;
extern int32_t SelectedSheetPile;     // -1 none

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

// Runs once when the program is loaded (a second call does nothing): sets
// every load-time value through SetGlobalsToLoadValues. Reads nothing from disk.
void InitializeGlobals();

// Sets every variable of the global state (including the page state of
// model/GlobalsPages.h) to its load-time value and fills the text lists.
// The values that depend on the unit system are the US ones.
void SetGlobalsToLoadValues();

// Runs when the program ends: releases every dynamic array and string of the
// global state and the objects it owns (the slope lines among them).
void FinalizeGlobals();

// Fills layer N of `Layers`, which must already hold element N: for N > 1 it
// copies layer N - 1, then places the layer right below layer N - 1 with a
// thickness of 5 length units. Raises EProgramError when N is outside 1..the
// last element of `Layers`.
void AddLayerBelow(int N);

// The page state of the piles, walls and slope. That header declares
//   void SetGlobalsPagesToLoadValues();  // called by SetGlobalsToLoadValues
//   void FinalizeGlobalsPages();         // called by FinalizeGlobals
#include "model/GlobalsPages.h"
