#pragma once
// The structural design of the footing chosen in the bearing-capacity grid:
// the design over the eight bar sizes of a series, the bar placement of the
// chosen size and the text of "TempFootingStructuralDesign".
//
// A design has three steps, each a plain function:
//  - RunFootingStructuralDesign takes the selected footing and the texts of
//    the design window's inputs (keyed by TFootingStructuralField) in one
//    record and returns the bar table, the texts to write back into the
//    edits, the per-size data and the drawing of the chosen size (bars,
//    scene and file text). It reads no global and
//    writes none. A refused input (the factored load, the thickness or a
//    strength outside its range) is a status of the result with the message
//    to show, never an exception;
//    strengths that are not numbers raise the number parser's EProgramError;
//    once the strengths passed, what a later step raises (column sides that
//    are not numbers, a footing the rules cannot evaluate) is a refusal with
//    its message too, so that the accepted strengths are kept.
//  - CommitFootingStructuralDesign copies a run into the program state:
//    `ConcreteCode` and `FootingLoadsEdited`; `FootingConcreteStrength` and
//    `FootingRebarYield` when the run accepted them (only a strength read
//    from a typed text), also when a later step refused; and for a design
//    `SelectedRebarIndex`, `XBarsMinimum`, `YBarsMinimum` and
//    `TempFootingStructuralDesignPath`.
//  - WriteFootingStructuralDesignFile writes the drawing's file text to the
//    path the caller gives (program folder + FootingStructuralDesignFileName).
//
// Units as in shallow/FootingStructuralComputations.h; the edits show loads
// in kips (US) or kN (SI), the footing and the drawing are in ft or m.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "shallow/FootingReinforcement.h"

// Number of bar sizes of a series.
inline constexpr int RebarSizeCount = 8;

// The bar size whose drawing is shown (1..8), kept between designs.
extern int SelectedRebarIndex;
// The X or Y reinforcement of a bar size (element i for size i, element 0
// unused) is governed by the minimum reinforcement or by the spacing limit.
extern std::array<bool, RebarSizeCount + 1> XBarsMinimum;
extern std::array<bool, RebarSizeCount + 1> YBarsMinimum;

// File name of the design's temporary result file in the program folder.
inline constexpr const char* FootingStructuralDesignFileName = "TempFootingStructuralDesign";

// Messages of the run.
inline constexpr const char* kFactoredLoadMessage = "FACTORED LOAD MUST BE A VALID POSITIVE READ NUMBER";
inline constexpr const char* kThicknessMessagePrefix =
    "FOOTING THICKNESS MUST BE A VALID POSITIVE NUMBER, NOT LESS THAN ";
inline constexpr const char* kFactoredBelowUnfactoredWarning =
    "YOUR APPLIED FACTORED LOAD IS LESS THAN THE UNFACTORED LOAD";
// Saving when the run found no bar size with a design.
inline constexpr const char* kNoDesignToSaveMessage =
    "THERE IS NO VALID STRUCTURAL DESIGN OF THIS FOOTING TO SAVE";
// Saving from the window while its inputs differ from those of the design
// shown (typed since, or refused).
inline constexpr const char* kInputsNotDesignedMessage =
    "THE INPUTS SHOWN HAVE NOT BEEN DESIGNED: PRESS REDESIGN (OR ENTER) AND SAVE AGAIN";

// Bar names and diameters of a series: US customary (in), SI "EUROPEAN" (item
// 0 of the metric choice) or "CANADIAN" (item 1), in mm.
struct TRebarSize {
    std::string Name;
    double Diameter = 0.0;
    std::string DiameterText;  // as the table shows it
};
std::array<TRebarSize, RebarSizeCount> RebarSeries(uint8_t System, uint8_t MetricChoice);

// The edits of the design window the run reads or writes back; the footing
// width and length are only written (the run takes the footing's size from
// the selected footing).
enum class TFootingStructuralField {
    ConcreteStrength,  // EdtFcp
    YieldStrength,     // EdtFy
    ColumnWidth,       // EDTColumnWidth (c1)
    ColumnLength,      // EDTColumnLength (c2)
    FactoredLoad,      // EDTFootingFactoredLoad, kips or kN
    DeadLoad,          // EDTFootingDeadLoad
    LiveLoad,          // EDTFootingLiveLoad
    Thickness,         // EDTFootingThickness
    FootingB,          // EDTFootingWidth: B, two decimals
    FootingL,          // EDTFootingLength: L, two decimals, or "LONG"
    Count
};

struct TFootingStructuralDesignInput {
    TSelectedFooting Footing;        // the row as the bearing-capacity run made it
    uint8_t System = 0;              // 0 US customary, 1 SI
    int Code = 0;                    // item index of the code list
    uint8_t MetricChoice = 0;        // SI bar series
    uint8_t MinimumBasis = 0;        // ACI minimum steel basis
    // Texts of the window's edits, as typed; a field without a text reads as
    // an empty text. The strength texts also label the drawing's file.
    TFieldTexts<TFootingStructuralField> Texts;
    // The stored strengths when the user has not typed one: the run uses
    // them, not the edit's text (which may show a rounded grade).
    std::optional<double> StoredConcreteStrength;
    std::optional<double> StoredYieldStrength;
    bool UseMinimumThickness = true; // "Use Min Required"
    bool LoadsEdited = false;        // `FootingLoadsEdited`
    int SelectedRebarIndex = 1;      // the size shown before the run
    bool ShowRebars = true;          // "Show Footing Reinforcement"
    bool ShowAxes = false;           // "Show Axes"
};

enum class TFootingStructuralStatus {
    Designed,  // the table is filled and a bar size is chosen
    Refused    // an input was refused: Message says which; the edit is reset (Writes)
};

// A text written back into one of the window's edits.
using TFootingStructuralWrite = TFieldWrite<TFootingStructuralField>;

// The design of one bar size.
struct TRebarSizeDesign {
    TRebarSize Size;
    bool XBarsOnCover = true;   // the X bars lie on the cover (MX >= MY)
    bool HasDesign = false;     // the size carries the footing at Thickness
    double Thickness = 0.0;     // the thickness this size needs (in or mm)
    double CoverY = 0.0;        // height of the Y layer above the base
    double CoverX = 0.0;
    double SpacingX = 0.0;      // uniform X spacing, floored to the thickness step
    double SpacingY = 0.0;
    double BandSpacing = 0.0;   // X spacing in the central band
    double OuterSpacing = 0.0;  // X spacing in the outer zones (0: none)
    int XBars = 0;              // xRebars
    int YBars = 0;              // yRebars
    bool XMinimum = false;      // XBarsMinimum
    bool YMinimum = false;      // YBarsMinimum
    int Trials = 0;             // thicknesses tried
};

// Columns of the bar table.
enum TRebarTableColumn {
    RebarColName = 0,
    RebarColDiameter = 1,
    RebarColCoverY = 2,
    RebarColSpacingY = 3,
    RebarColCoverX = 4,
    RebarColSpacingX = 5,
    RebarColSpacingXOuter = 6,
    RebarColThickness = 7,
    RebarColCount = 8
};
// First table row of the bar sizes (rows 0 and 1 hold the header and units).
inline constexpr int RebarFirstRow = 2;

struct TFootingStructuralDesignResult {
    TFootingStructuralStatus Status = TFootingStructuralStatus::Designed;
    std::string Message;   // the refusal
    std::string Warning;   // shown with OK, the run goes on; empty when none
    // Texts to write into the window's edits, in the order the run wrote
    // them: each field at most once, at the place of its first write, with
    // its last text. A field not written keeps its text.
    std::vector<TFootingStructuralWrite> Writes;
    // The inputs as the run used them.
    int Code = 0;
    double ConcreteStrength = 0.0;
    double YieldStrength = 0.0;
    bool ConcreteStrengthTyped = false;  // read from the edit's text, not the stored value
    bool YieldStrengthTyped = false;
    bool StrengthsAccepted = false;      // both strengths were read and lie in their ranges
    bool LoadsEdited = false;  // `FootingLoadsEdited` after the run
    double c1 = 0.0;
    double c2 = 0.0;
    double Pu = 0.0;           // lb or kN (per length unit for a long footing)
    double qu = 0.0;           // psf or kPa
    double RequiredThickness = 0.0;  // shear requirement, rounded up to the step
    double Thickness = 0.0;          // the base thickness of the sizes
    double MX = 0.0;
    double MY = 0.0;
    std::array<TRebarSizeDesign, RebarSizeCount> Sizes;
    // Table rows 2..9 (index 0..7), columns 0..7, as the grid shows them.
    std::array<std::array<std::string, RebarColCount>, RebarSizeCount> Table;
    int SelectedRebarIndex = 1;
    std::string SelectedRebarCaption;  // "SHOWING REINFORCEMENT GEOMETRY FOR BAR  #..."
    bool ValidDesign = false;          // the chosen size has bars in both directions
    tMyPoint p1;
    tMyPoint p2;                       // the footing box of the drawing
    TFootingDrawing Drawing;           // the chosen size: bars, scene and file text
};

// The strengths the design accepts, in psi (US) or MPa: ACI f'c 2500 to
// 15000 psi (17 to 100 MPa) and fy 40000 to 80000 psi (280 to 550 MPa);
// Eurocode fck 12 to 90 MPa and fyk 400 to 600 MPa. A strength outside its
// range is refused with a message.
struct TStrengthRange {
    double Low = 0.0;
    double High = 0.0;
};
TStrengthRange ConcreteStrengthRange(int Code, uint8_t System);
TStrengthRange YieldStrengthRange(int Code, uint8_t System);

// The factored column load of the code's combination (index of the code
// list): 1.2 D + 1.6 L under ACI (ACI 318-11 9.2.1, Eq. 9-2), 1.35 D + 1.5 L
// under the Eurocode (EN 1990 Eq. 6.10 with the partial factors of Table
// A1.2(B)).
double FactoredFootingLoad(int Code, double Dead, double Live);
// The factor of a load split evenly into dead and live load: 1.4 under ACI,
// 1.425 under the Eurocode.
double EvenSplitLoadFactor(int Code);
// The thickness the design window starts from (in or mm): the shear
// requirement of the footing under 1.4 times its allowed pressure, on a
// column c1 x c2, rounded up to the thickness step (0.5 in, 10 mm).
double StartingFootingThickness(int Code, const TSelectedFooting& Footing, double c1, double c2, double fc,
                                double fy, uint8_t System);

// The design run; see the top of this header.
TFootingStructuralDesignResult RunFootingStructuralDesign(const TFootingStructuralDesignInput& Input);

// The drawing input of one bar size of a run (used again when the view or a
// check box changes: the window redraws with it).
TFootingDrawingInput FootingDrawingInputOf(const TFootingStructuralDesignInput& Input,
                                           const TFootingStructuralDesignResult& Result, int RebarIndex);

// The text the run wrote back into Field, if it wrote one.
std::optional<std::string> WrittenFootingText(const TFootingStructuralDesignResult& Result,
                                              TFootingStructuralField Field);

// Copies a run into the program state (see the top of this header);
// Path is the file the drawing is written to.
void CommitFootingStructuralDesign(const TFootingStructuralDesignResult& Result, const std::string& Path);
