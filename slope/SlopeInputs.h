#pragma once
// The inputs of the Slope Stability page that are checked or derived before
// they reach the slope model: the seismic coefficients and residual strength
// ratios, a fill material typed into the fill table, the orientation angle
// of a surface load, and the point inserted into a slope line. Plain
// functions; each raises EProgramError with the page's message for a
// refused value and stores nothing then.
#include "model/FieldReading.h"
#include "model/InputRanges.h"
#include "model/Globals.h"
#include "model/SlopeGeometry.h"
#include "slope/SlopeView.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* PGAhMessage = "Horizontal Peak Ground Acceleration Must be a Positive Real Number";
inline constexpr const char* PGAvMessage = "Vertical Peak Ground Acceleration Must be a Positive Real Number";
inline constexpr const char* QuasiStaticRatioMessage =
    "Ratio of Quasistatic to PGA Acceleration Must be a Positive Real Number";
inline constexpr const char* ResidualFrictionMessage =
    "Residual Strength (Friction Coefficient) Ratio Must be a Positive Real Number";
inline constexpr const char* ResidualCohesionMessage =
    "Residual Strength (Cohesion) Ratio Must be a Positive Real Number";

// The largest peak ground acceleration accepted (g); the strongest motions
// recorded stay below it.
inline constexpr double MaximumPeakGroundAcceleration = input_range::SeismicPGAh.High;

// The seismic edits of the page, in the page's order.
enum class TSeismicField { HorizontalPGA, VerticalPGA, QuasiStaticShare, ResidualFriction, ResidualCohesion, Count };
// The message of a field whose text is no number or negative.
const char* SeismicFieldMessage(TSeismicField Field);
// The range of a field (model/InputRanges.h): 0 .. 5 g for the peak ground
// accelerations, 0 .. 1 for the quasi-static ratio, above 0 and at most 1
// for the residual ratios. The page, the document and the run take it.
const TInputRange& SeismicFieldRange(TSeismicField Field);
// The largest value of a field: 5 g for the peak ground accelerations, 1 for
// the quasi-static and residual ratios.
double SeismicFieldMaximum(TSeismicField Field);
// A seismic value or ratio typed as Text: a number of at least 0 for the
// accelerations and the quasi-static ratio, above 0 for the residual ratios,
// else the field's message is raised; above its maximum it is refused with
// "<input> Must Not Exceed 5 g" or "... Must Not Exceed 1".
double SeismicFieldValue(TSeismicField Field, const std::string& Text);
// True for the two residual strength ratios.
bool IsResidualRatio(TSeismicField Field);

struct TSeismicInputs {
    double PGAh = 0.0, PGAv = 0.0, QuasiStaticRatio = 0.0;
    double ResidualFrictionRatio = 1.0, ResidualCohesionRatio = 1.0;
    double Kh() const { return PGAh * QuasiStaticRatio; }  // quasi-static coefficients
    double Kv() const { return PGAv * QuasiStaticRatio; }
};
// The five seismic values over Stored, read in the page's order (PGA
// horizontal, vertical, ratio, residual friction, residual cohesion): a field
// with a text gives its checked value, an empty one keeps its stored value
// unchecked; the first refused text raises its message. Nothing is written
// back into the fields.
TSeismicInputs ValidateSeismicInputs(const TFieldTexts<TSeismicField>& Texts, const TSeismicInputs& Stored);
// The residual ratios about to be used, whether typed or stored: one of 0 or
// less raises its field's message.
void CheckResidualRatios(const TSeismicInputs& In);

// ---- the drawing and the shown failure surface ----------------------------------

// The page's other typed numbers: the least depth of the failure surface
// shown, the spacing of the drawing's grid and the four limits of the
// drawing window.
enum class TSlopeField { MinimumDepth, GridSpacing, XMin, XMax, YMin, YMax, Count };

// The message of a drawing limit whose text is no number.
const char* SlopeLimitMessage(TSlopeField Field);
inline constexpr const char* XLimitsOrderMessage = "THE VALUE OF XMAX MUST BE GREATER THAN THE VALUE OF XMIN";
inline constexpr const char* YLimitsOrderMessage = "THE VALUE OF YMAX MUST BE GREATER THAN THE VALUE OF YMIN";

// The four drawing limits over Stored, read in the order x min, x max,
// y min, y max: a field with a text gives its number, an empty one keeps its
// stored limit; the first text that is no number raises its limit's message,
// then a window whose minimum is not below its maximum raises the X message
// before the Y one. The limits are returned only when all four are read and
// in order, so a refused set changes nothing. A typed limit outside the range
// of the slope model's coordinates in the unit system Units
// (model/InputRanges.h) raises the range's message.
TSlopeWindow ReadSlopeLimits(const TFieldTexts<TSlopeField>& Texts, const TSlopeWindow& Stored, uint8_t Units);

// The least depth of the failure surface shown: none when the field has no
// text; a text that is no number raises the conversion error, a negative
// depth MinimumDepthMessage.
std::optional<double> ReadMinimumFailureDepth(const TFieldTexts<TSlopeField>& Texts);

// The grid spacing read from its field for a drawing window of the given
// ranges: the spacing to use (empty: the spacing in use stays) and the text
// written back into the field, the spacing used with two decimals. A text
// that is no number gives neither.
struct TGridSpacingReading {
    std::optional<double> Spacing;
    std::vector<TFieldWrite<TSlopeField>> WriteBacks;
};
// On entering the page: a spacing below 1/100 of the larger range is raised
// to it (rounded to a multiple of 0.01 when above 0.01); the spacing used is
// the one its text shows, or the unrounded one when that text shows no
// positive number.
// Stored is the spacing in use (0: none): a text that shows it as it is
// written back (two decimals) stands for it, so that the spacing is never
// re-read from its rounded text (1 ft is 0.3048 m, shown "0.30").
TGridSpacingReading ReadEntryGridSpacing(const TFieldTexts<TSlopeField>& Texts, double XRange, double YRange,
                                         double Stored = 0.0);
// On drawing: DrawnGridSpacing of the typed spacing as its text shows it;
// no spacing when that text shows no positive number.
TGridSpacingReading ReadDrawnGridSpacing(const TFieldTexts<TSlopeField>& Texts, double XRange, double YRange,
                                         double Stored = 0.0);

// ---- fills ---------------------------------------------------------------------

// Columns of the fill table.
namespace fill_grid {
constexpr int MaterialId = 0;
constexpr int MaterialType = 1;
constexpr int UnitWeight = 2;
constexpr int SaturatedUnitWeight = 3;
constexpr int FailureCriterion = 4;
constexpr int Cohesion = 5;
constexpr int FrictionAngle = 6;
constexpr int ColumnCount = 7;
}  // namespace fill_grid

// The strength criterion every fill has.
inline constexpr const char* FillStrengthCriterion = "MOHR-COULOMB";

// A value typed into a cell of the fill table (unit weights, cohesion,
// friction angle): stored in the fill unless refused. A negative value is
// refused with the column's message ("UNIT WEIGHT MUST BE A POSITIVE NUMBER",
// ...); a text that is no number raises the conversion error; an empty text
// of a unit weight changes nothing; a value above the column's range in the
// unit system Units (model/InputRanges.h) raises the range's message. Other
// columns change nothing.
void FillCellInput(TFill& Fill, int Column, const std::string& Text, uint8_t Units);

// The texts of one fill's row.
struct TFillRowTexts {
    std::string Material, UnitWeight, SaturatedUnitWeight, Cohesion, FrictionAngle;
};
// The check of fill Id before a search: its material family from the last
// four letters of its name, its unit weights (positive, the saturated one not
// below the total one), cohesion and friction angle (not negative), stored in
// Fill, each within its range in the unit system Units (model/InputRanges.h);
// the first fault raises "ERROR IN MATERIAL WITH ID " + Id and its text.
void ValidateFill(int Id, const TFillRowTexts& Texts, TFill& Fill, uint8_t Units);

// ---- surface loads -------------------------------------------------------------------

// The angle in degrees of a load of the given orientation: 0 vertical down,
// 180 vertical up, 90 horizontal right, 270 horizontal left; normal to the
// ground segment nearest the middle of the load (45 on a rise of 1 in 1, -45
// on a fall of 1 in 1, 0 on flat ground); for an input angle the load's own.
double LoadOrientationDegrees(TSlopeLoadOrientation Orientation, const TSlopeSurfaceLoad& Load,
                              const TSlopeLineObj& Ground);

// ---- slope points --------------------------------------------------------------------

// The point inserted before point K of a line: the middle of points K - 1 and
// K, or for K = 0 one length unit left of the first point.
tD2Point InsertionPoint(const TSlopeLineObj& Line, int K);
