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
// main section carries them, then the slope section when there is one.
std::vector<std::uint8_t> EncodeProjectDocument(const TProjectDocument& document);

// Decodes and checks a whole document against the materials table of
// `materialCount` entries: the layer count (at most MaxDocumentLayers), the
// unit system, every layer's material index, every layer value against the
// ranges the pages accept (StoredLayersProblem of model/SoilProfileRules.h)
// and every count of the slope section. Raises EProgramError with DamagedDocumentMessage, followed by what
// was found, for any fault.
TProjectDocument DecodeProjectDocument(const std::vector<std::uint8_t>& bytes, int materialCount);

// The largest number of layers a document may hold.
inline constexpr int32_t MaxDocumentLayers = 200;

// The most a slope section may hold: slope lines (in fill mode one per fill),
// points of one slope line, phreatic points and surface loads. A circle
// search walks every point and load for every slice, so the counts bound the
// work of each search; a section beyond them is refused as damaged.
inline constexpr int32_t MaxSlopeLines = 100;
inline constexpr int32_t MaxSlopeLinePoints = 1000;
inline constexpr int32_t MaxPhreaticPoints = 1000;
inline constexpr int32_t MaxSurfaceLoads = 100;

// Coordinates of the slope model: within 100 km (328 084 ft) of the origin.
inline constexpr double MaxSlopeCoordinateMetres = 100000.0;
double MaxSlopeCoordinate(uint8_t Units);

// The SPT correction factors a document may carry: above 0, at most 2 (an
// energy ratio of 100 % gives C_E = 1.67; C_B, C_S and C_R stay below 1.3).
inline constexpr double MaxSPTFactor = 2.0;
// The factor of safety of shallow foundations: above 0, at most 100, as the
// footing design takes it.
inline constexpr double MaxDocumentFactorOfSafety = 100.0;

// The first value of a decoded slope section that the slope page does not
// take, in the document's unit system: coordinates within
// MaxSlopeCoordinate, surface load intensities within the cohesion bound of
// model/SoilProfileRules.h and their angle within one turn, phreatic
// points at least 1e-6 apart in X, fill unit
// weights 0 .. the layer bound, fill cohesion 0 .. its bound and friction
// angle 0 <= phi < 90, the peak ground accelerations and ratios within the
// page's seismic ranges (slope/SlopeInputs.h). Empty when every value is
// one the page takes.
std::string SlopeSectionProblem(const TSlopeDocSection& Section, uint8_t Units);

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
