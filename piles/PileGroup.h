#pragma once
// The geometry of a pile group: a rectangular grid of identical piles under a
// rectangular cap, its section properties about the group's centroidal axes,
// and the reading of the group dialog's inputs.
//
// Rows are lines of piles parallel to X, stacked along Y; columns are lines
// parallel to Y, side by side along X. Pile centres sit at the centres of
// equal strips of the cap, so the group's centroid is the cap's centre.
//
// Units follow the unit system passed in: lengths in ft or m, the pipe wall in
// in. or mm, the H-pile table in in.^2 and in.^4 in both systems.
#include <optional>
#include <string>

#include "model/FieldReading.h"
#include "model/Globals.h"
#include "piles/PileSection.h"

// The most piles a group may have (rows x columns), and the largest cap side,
// pile spacing and load eccentricity (ft or m) and cap moment (kip-ft or kNm)
// that the dialog accepts.
inline constexpr int MaxGroupPiles = 10000;
inline constexpr double MaxGroupCapSize = 1000.0;
inline constexpr double MaxGroupMoment = 1.0e9;

// Refuses a group whose rows or columns are below 1 or whose rows x columns
// exceed MaxGroupPiles (computed without overflow), with the dialog's messages.
void CheckPileGroupCount(long long Rows, long long Columns);
// The message for a count refused by CheckPileGroupCount; empty when it passes.
std::string PileGroupCountMessage(long long Rows, long long Columns);

// The largest group load, in kips or kN.
inline constexpr double MaxGroupLoad = 1.0e7;
// Refuses spacings that are not positive or exceed MaxGroupCapSize, and loads
// (lb or kN) that are not numbers or exceed MaxGroupLoad, in the unit system
// Units (0 US customary, 1 SI).
void CheckPileGroupSpacingsAndLoads(double SpacingX, double SpacingY, double VerticalLoad, double HorizontalLoad,
                                    uint8_t Units);
// The message for centre-to-centre spacings (ft or m) below the pile width
// Width, where neighbouring piles would overlap; empty when both pass.
std::string PileGroupOverlapMessage(double SpacingX, double SpacingY, double Width, uint8_t Units);
// Raises the message of PileGroupOverlapMessage when there is one.
void CheckPileGroupOverlap(double SpacingX, double SpacingY, double Width, uint8_t Units);

// The single pile (its cross-section: the area is that of the shape Other)
// and the layout that the section properties need.
struct TPileGroupSection : TPileCrossSection {
    TPileGroupSection() { WallThickness = 0.5; }
    uint8_t Units = 0;  // 0 US customary, 1 SI
    int Rows = 3;
    int Columns = 3;
    double SpacingX = 0.0;  // between columns
    double SpacingY = 0.0;  // between rows
    bool TopFixed = false;  // pile tops fixed against rotation: the piles' own inertia counts
};

// The area of one pile and its own moments of inertia (ft^2/ft^4 or m^2/m^4).
double PileGroupSingleArea(const TPileGroupSection& S);
double PileGroupSingleInertiaX(const TPileGroupSection& S);
double PileGroupSingleInertiaY(const TPileGroupSection& S);

// Sum of A*y^2 over all piles about the centroidal X axis, plus n times the own
// inertia when the tops are fixed; a sum below 1e-7 (a single pile) gives the
// pile's own inertia about X.
double GroupInertiaX(const TPileGroupSection& S);
// The same about the Y axis with the columns' distances.
double GroupInertiaY(const TPileGroupSection& S);
double GroupPolarInertia(const TPileGroupSection& S);
// rows * columns * A.
double GroupPileArea(const TPileGroupSection& S);

// What the group dialog holds.
struct TPileGroupGeometry {
    int Rows = 3;
    int Columns = 3;
    bool CapDimensions = true;  // the cap's size is typed (else the spacings are)
    double CapWidth = 20.0;     // along X
    double CapLength = 20.0;    // along Y
    double SpacingX = 0.0;
    double SpacingY = 0.0;
    bool UsesEccentricity = true;  // eccentricities of the vertical load, else moments at the cap
    double EccentricityX = 0.0;
    double EccentricityY = 0.0;
    double MomentX = 0.0;
    double MomentY = 0.0;
};

// The edits of the dialog that the reading takes; an empty or absent text
// keeps the stored value.
enum class TPileGroupField {
    Width,          // EDTWidth
    Length,         // EDTLength
    Rows,           // EDTPileRows
    Columns,        // EDTPileColumns
    XSpacing,       // EDTXSpacing
    YSpacing,       // EDTYSpacing
    EccentricityX,  // EDTEccentricityX
    EccentricityY,  // EDTEccentricityY
    MomentX,        // EDTMomentX
    MomentY,        // EDTMomentY
    Count
};
struct TPileGroupReading {
    TPileGroupGeometry Geometry;  // the values that passed their tests
    std::string Message;          // the first refusal; empty when every input passed
    bool GeometryPassed = false;  // the cap, spacings, rows and columns passed (a refusal came from the loads)
    bool Valid() const { return Message.empty(); }
};

// Reads the edits in the dialog's order (cap size or spacings, rows, columns,
// then eccentricities or moments). A value is stored only after it passes;
// reading stops at the first refusal, keeping what was read before it. Only
// the edits of the cap or the spacings and of the eccentricities or the
// moments in force are read. The
// spacings follow from the cap (width / columns; 50 pile widths for a single
// column) or the cap from the spacings. The messages give the units of the
// unit system Units (0 US customary, 1 SI).
TPileGroupReading ReadPileGroupGeometry(const TPileGroupGeometry& Current, const TFieldTexts<TPileGroupField>& Texts,
                                        double SinglePileWidth, uint8_t Units);

// Pile centre of column j and row i (both from 0) of a cap with its lower-left corner at the origin.
double PileGroupCentreX(const TPileGroupGeometry& G, int Column);
double PileGroupCentreY(const TPileGroupGeometry& G, int Row);
