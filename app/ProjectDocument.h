#pragma once
// The project document "*.zkd": its main section (app/LayerSnapshot.h) and the
// slope section that may follow the slope marker -1326, as bytes and back.
//
// Reading decodes the whole file into a TProjectDocument and checks it before
// anything reaches the model: a damaged or foreign file is refused with one
// clear message and the model, the file name and the flags stay as they were.
//
// Slope section, after the marker: the mode (0 cut, 1 fill), the number n of
// slope lines and one block per stored line (in fill mode the line's first
// and last base line first), each with its point count and X, Y pairs; the
// phreatic points; the surface loads (60 bytes each); the fills 1 .. F - 1
// (48 bytes each); the seismic flag and, when it is set, PGAh, PGAv, the
// quasi-static ratio and the two residual ratios; then the face of a fill
// slope (0 left, 1 right), which older documents lack.
#include "app/LayerSnapshot.h"
#include "model/InputRanges.h"
#include "model/Globals.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One stored slope line. In fill mode the lines 1 .. n are stored (line 0,
// the ground envelope, is rebuilt from them); in cut mode the lines 0 .. n - 1.
struct TStoredSlopeLine {
    int32_t FirstPointBase = 0;  // fill mode only: the line the first point stands on
    int32_t LastPointBase = 0;   // fill mode only: the line the last point stands on
    std::vector<tD2Point> Points;
    bool operator==(const TStoredSlopeLine&) const = default;
};

struct TStoredSurfaceLoad {
    tD2Point Start, End;
    double QStart = 0, QEnd = 0;  // intensities at the start and at the end
    TSlopeLoadOrientation Orientation = TSlopeLoadOrientation::sloVerticalD;
    double OrientationAngle = 0;
    bool operator==(const TStoredSurfaceLoad&) const = default;
};

struct TStoredFill {
    int32_t MaterialIndex = 0;
    double TotalUnitWeight = 0, UnitWeight = 0, SaturatedUnitWeight = 0;
    int32_t StrengthMethod = 0;  // 0 Mohr-Coulomb
    double cohesion = 0, FrictionAngle = 0;
    bool operator==(const TStoredFill&) const = default;
};

struct TSlopeDocSection {
    bool FillMode = false;
    std::vector<TStoredSlopeLine> Lines;    // n lines, in index order
    std::vector<tD2Point> PhreaticPoints;   // the creator points 1 .. K
    std::vector<TStoredSurfaceLoad> Loads;
    std::vector<TStoredFill> Fills;         // fills 1 .. F - 1 (none when F < 2)
    bool SeismicIncluded = false;
    double PGAh = 0, PGAv = 0, QuasiStaticRatio = 0, ResidualFrictionRatio = 0, ResidualCohesionRatio = 0;
    bool HasFillFace = false;  // false for a document written without it
    bool FillOnLeft = true;
    bool operator==(const TSlopeDocSection&) const = default;
};

struct TProjectDocument {
    TMainSection Main;
    bool HasSlopeSection = false;
    TSlopeDocSection Slope;
};

// The message of every refused document.
inline constexpr const char* DamagedDocumentMessage =
    "THIS FILE IS NOT A STRATAVON DATA DOCUMENT OR IT IS DAMAGED; NOTHING WAS READ";

// The beginning of the message of a refused save.
inline constexpr const char* UnsavableDocumentPrefix = "THE DOCUMENT CANNOT BE SAVED: ";

// Encodes the slope section from the marker -1326 to the fill face.
std::vector<std::uint8_t> EncodeSlopeSection(const TSlopeDocSection& section);

// Decodes a slope section that starts at `offset` (just after the marker).
// Every count is checked against the bytes left and against its bound
// below, every ordinal against its
// list and every fill's material index (1-based, 0 for none) against
// `materialCount`; a number that
// is not finite is refused. Raises EProgramError naming what is wrong.
TSlopeDocSection DecodeSlopeSection(const std::vector<std::uint8_t>& bytes, std::size_t offset, int materialCount);

// Encodes a whole document: the main section, with the strengths when the
// main section carries them, then the slope section when there is one. A
// document that DocumentProblem finds fault with is refused with
// "THE DOCUMENT CANNOT BE SAVED: " and the problem, and nothing is encoded,
// so no caller writes a document that the reader refuses.
std::vector<std::uint8_t> EncodeProjectDocument(const TProjectDocument& document);

// Decodes and checks a whole document against the materials table of
// `materialCount` entries: its structure, every layer's and fill's material
// index, and DocumentProblem. Raises EProgramError with DamagedDocumentMessage, followed by what
// was found, for any fault.
TProjectDocument DecodeProjectDocument(const std::vector<std::uint8_t>& bytes, int materialCount);

// The largest number of layers a document may hold.
inline constexpr int32_t MaxDocumentLayers = 200;

// The first value of a document that a page does not take or an analysis
// would refuse, in the document's unit system, naming the value; empty for a
// sound document. The one check of the encoding (a save) and the reading:
//  - 1 .. MaxDocumentLayers layers, the unit system 0 or 1, one strength
//    record per layer when strengths are present;
//  - the SPT choices within their lists and the SPT factors, the factor of
//    safety, the slope coordinates, load intensities and angles and the
//    fills within their ranges (model/InputRanges.h), the seismic values
//    within the page's ranges (slope/SlopeInputs.h) when seismic loads are
//    included;
//  - the layer values within the ranges of model/SoilProfileRules.h
//    (StoredLayersProblem: layer 1 starts at 0, each layer starts where a
//    given end above it lies, the typed OCR of a silt, clay or organic layer
//    1 .. 100);
//  - the counts of the slope section within their bounds, each fill base an
//    earlier line, the phreatic points in increasing X at least
//    LeastPhreaticSpacing apart.
std::string DocumentProblem(const TProjectDocument& Document);
// Every value DocumentProblem would find fault with, in its order (the first
// is DocumentProblem's); a document of the wrong shape (its counts, its unit
// system) gives that one problem alone.
std::vector<std::string> DocumentProblems(const TProjectDocument& Document);

// The slope section's part of DocumentProblems.
std::vector<std::string> SlopeSectionProblems(const TSlopeDocSection& Section, uint8_t Units);

// The slope model of the program as a slope section: the lines, phreatic
// points, surface loads, fills and seismic values of model/GlobalsPages.h.
TSlopeDocSection CaptureSlopeSection();

// Replaces the slope model by a decoded section: the slope lines (in fill mode
// with the ground envelope rebuilt as line 0), the phreatic points and their
// spline, the surface loads, the fills (their soil type from the materials
// table; FillCount then equals the number of slope lines in fill mode) and the
// seismic values, with SlopeIsCut, SlopeIsFill and, when the section has it,
// the fill face. The editor's grids and edits are the caller's.
void ApplySlopeSection(const TSlopeDocSection& section);

// Whether the model holds slope data worth keeping in the document.
bool SlopeModelHasData();

// The steps of a document read after its checks, in their order. A test sets
// DocumentReadStepCheck to make a step fail (it raises); the read then puts
// the program back as it was before it began.
enum class TDocumentReadStep { SlopeCleared, UnitsSwitched, LayersApplied, PagesRefreshed, SlopeRead,
                               PageDefaultsWritten, Done };
extern void (*DocumentReadStepCheck)(TDocumentReadStep Step);
