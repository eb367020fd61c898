#pragma once
// Reading the Flexible Walls page's texts into the design run's input: the
// rules of "DESIGN WALL" for each edit and for the cells of the surcharge
// grid and the anchor list. A text that is not a number gives a notice and
// its default, a negative value is replaced where the page says so, and some
// inputs stop the run with an error. Qt-free: the page copies its controls'
// texts in and applies what comes out (notices, texts written back, error).
//
// Numbers are read with `DecimalSeparator` (TryTextToFloat).
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "walls/FlexibleWallDesign.h"

// The texts of the page's inputs.
struct TFlexWallPageTexts {
    std::string DepthOfWallTop = "0";         // EDTDepthOfWallTop
    std::string RetainedHeight = "15";        // EDTFlexWallRetainedHeightH
    std::string EmbedmentDepth = "25";        // EDTFlexWallEmbedmentDepthD
    std::string UpstreamWaterDepth = "100";   // EDTUpstreamWaterHwu
    std::string DownstreamWaterDepth = "100"; // EDTDownstreamWaterHwd
    std::string SurchargeCount = "0";         // EDTNrOfFlexWallqs
    // Rows 2.. of sGRDFlexWallqs: q, B, A (columns 1 to 3).
    std::vector<std::array<std::string, 3>> Surcharges;
    std::string WallFY = "36000";             // EdtWallFY
    std::string StressFS = "1.5";             // EDTFlexWallStressFS
    std::string ActiveLF = "1";               // EDTFlexWallActiveLF
    std::string WaterLF = "1";                // EDTFlexWallWaterLF
    std::string DistributedLF = "1";          // EDTFlexWallDistributedLF
    std::string LinearLF = "1";               // EDTFlexWallLinearLF
    bool UseAnchors = false;                  // CBUseAnchors
    bool UseBraces = false;                   // CBUseBraces
    std::string MaxDeflection = "1";          // EdtMaxFlexWallDeflection
    std::string MaxAnchorForce = "10";        // EDTMaxAnchorForce (kips or kN)
    std::string MinAnchorAngle = "20";        // EDTMinAnchorAngle
    std::string HorizontalSpacing = "10";     // EDTHorizontalAnchorSpacing
    std::string AnchorDiameter = "1";         // EDTAnchorDiameter
    std::string AnchorLength = "40";          // EDTAnchorLength
    std::string MaxDeflectionAB = "1";        // EdtMaxFlexWallDeflectionAB
    std::string HorizontalSpacingAB = "10";   // EDTHorizontalAnchorSpacingAB
    std::string FixedAnchorMovement = "0.5";  // EDTFixedAnchorMovement (in or mm)
    // Rows 2.. of the anchor list SGRDAnchors, columns 0 to 8 ("ReEvaluate").
    std::vector<std::array<std::string, 9>> AnchorRows;
};

// The edits whose texts the reading may write back.
enum class TFlexWallField {
    DepthOfWallTop, RetainedHeight, EmbedmentDepth, UpstreamWater, DownstreamWater, StressFS,
    MaxDeflection, AnchorForce, AnchorAngle, HorizontalSpacing, AnchorBarDiameter, AnchorBarLength,
    MaxDeflectionAB, HorizontalSpacingAB, BraceMovement,
    Count
};

// A text the page writes back into one of its edits or into a cell of the
// anchor list.
struct TFlexWallTextWrite {
    std::optional<TFlexWallField> Field;  // empty: the cell (Row, Col) of the anchor list
    std::string Text;
    int Row = -1;
    int Col = -1;
};

// One message of the reading, in the order the inputs are read.
struct TFlexWallFinding {
    bool Information = false;  // the information icon; otherwise the error icon
    std::string Text;
};

struct TFlexWallPageReading {
    TFlexWallDesignInput Input;
    std::vector<std::string> Notices;       // shown with the error icon, in order; the run goes on
    // Every message of the reading in order: the notices and the information
    // on unconservative factors (a factor below 1), which the page shows
    // before a later refused input ends the run.
    std::vector<TFlexWallFinding> Findings;
    std::vector<TFlexWallTextWrite> Writes;  // in order
    std::string Error;                       // not empty: the run stops with this message
};

// Reads the texts over Base (which supplies the section, the strength
// settings and the factor-of-safety state). FromList reads the anchor rows.
TFlexWallPageReading ReadFlexWallPage(const TFlexWallPageTexts& Texts, const TFlexWallDesignInput& Base,
                                      bool FromList, uint8_t Units);

// Why a reading's run is refused, empty when it may go on: the reading's own
// error (an input it could not take) followed by every rule of the run that
// the inputs read break, one a line. A refused run stores nothing.
std::string FlexWallReadingRefusal(const TFlexWallPageReading& Reading);

// The failure deflection of the factor-of-safety search from its edit (in or
// mm) to ft or m: not a number gives the notice and the default, a negative
// value the default without one; the default is written back with 2 decimals.
struct TFailureDeflectionReading {
    double Value = 0.0;   // ft or m
    std::string Notice;   // empty: none
    std::string Write;    // empty: the edit keeps its text
};
TFailureDeflectionReading ReadFailureDeflection(const std::string& Text, double WallLength, uint8_t Units);
