#pragma once
// What the gravity and the cantilever wall checks share: the solution
// methods, the status of a run, the texts of the "DESIGN OUTCOME" edits and
// the existing soil taken from the layer table.
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"

// The items of the solution-method radio group, in order.
enum class TWallSolutionMethod { Coulomb, Rankine, MononobeOkabe, Pantelidis, Mazindrani };

// How a check ended. The two failures are shown in an error box (OK button)
// with Message; after CoulombNoSolution the outcome edits keep their texts,
// after SeismicNoRealSolution the eight force, moment and factor-of-safety
// edits are emptied. Stopped marks the result of a run that an error ended
// after all its inputs had passed their rules: committing it stores the
// inputs and marks the wall checked, and nothing else. ResultantOutsideBase
// ends a run whose resultant on the base acts at or beyond the edge of the
// base (the wall overturns): the thrusts, sliding and overturning are shown,
// the bearing edits are emptied and Message says why, in an error box.
// BearingLostToInclination marks a run that went through whose base has no
// bearing capacity because the load on it is inclined beyond the friction
// angle of the cohesionless soil under it: every result is shown (the bearing
// factor 0.00) and Message says why, in an error box. BearingShownAsZero marks
// any other run that went through with a bearing factor that reads 0.00 (a
// very weak soil or a load inclined just below its friction angle): every
// result is shown and Message says so, in an error box.
enum class TWallCheckStatus {
    Evaluated, CoulombNoSolution, SeismicNoRealSolution, Stopped, ResultantOutsideBase, BearingLostToInclination,
    BearingShownAsZero
};

inline constexpr const char* kCoulombNoSolutionMessage =
    "THE COULOMB METHOD COULD NOT CONVERGE TO A REALISTIC SOLUTION.  POSSIBLY BECAUSE THE ANGLE \u0392\u0395\u03A4\u0391 "
    "IS TOO LARGE";
inline constexpr const char* kSeismicNoRealSolutionMessage = "NO REAL SOLUTION CAN BE PRODUCED FOR THIS SEISMIC MAGNITUDE";
inline constexpr const char* kCoulombCohesiveMessage =
    "THE COULOMB METHOD DOES NOT SUPPORT ACTIVE NOR PASSIVE RESISTANCE FOR COHESIVE BACKFILL. PLEASE SELECT ANOTHER "
    "METHOD OF SOLUTION";
inline constexpr const char* kSeismicCohesiveMessage =
    "THE MONONOBE-OKABE SEISMIC METHOD DOES NOT SUPPORT ACTIVE NOR PASSIVE RESISTANCE FOR COHESIVE BACKFILL. PLEASE "
    "SELECT THE PANTELIDIS METHOD OF SOLUTION";
// Information boxes (OK button); the check goes on after them.
inline constexpr const char* kBetaSteepNotice = "Angle beta greater than 45 degrees for the backfill is commonly unstable";
inline constexpr const char* kGammaSteepNotice =
    "Angle gamma greater than 45 degrees for the backfill is commonly unstable";

// Beside the empty Base Settlement and Base Inclination edits: the
// cantilever's without the drilled data, the gravity wall's always.
inline constexpr const char* kSettlementNeedsDrilledDataNotice =
    "BASE SETTLEMENT AND BASE INCLINATION NEED THE DRILLED DATA: CHECK \"Based on input drilled data\" AND EVALUATE "
    "AGAIN TO HAVE THEM";
inline constexpr const char* kGravityWallGivesNoSettlementNotice =
    "BASE SETTLEMENT AND BASE INCLINATION ARE EVALUATED FOR THE CANTILEVER WALL ON THE DRILLED DATA ONLY";

// Cohesion up to which a backfill counts as cohesionless (psf or kPa).
constexpr double kCohesionlessLimit = 0.01;

// The texts of the outcome edits, each as FloatToTextFixed writes it; an edit
// without a value is left as it is.
struct TWallOutcomeTexts {
    std::string ActiveEarthPressure;       // EdtGWActiveEarthPressure (10, 1)
    std::string PassiveEarthPressure;      // EdtGWPassiveEarthPressure (10, 1)
    std::string SlideResistance;           // EdtGWSlideResistance (10, 1)
    std::string SlideFactorOfSafety;       // EdtGWSlideFactorOfSafety (10, 2)
    std::string OverturningMoment;         // EdtGWOverturningMoment (10, 1)
    std::string ResistingMoment;           // EdtGWResistingMoment (10, 1)
    std::string OverturnFactorOfSafety;    // EdtGWOverturnFactorOfSafety (10, 2)
    std::string BCFS;                      // EdtGWBCFS (6, 2)
    std::optional<std::string> BaseSettlement;   // EDTGWBaseSettlement (5, 2)
    std::optional<std::string> BaseInclination;  // EDTGWBaseInclination (8, 7)
    std::optional<std::string> Delta;            // EDTGWDelta: beta (5, 1)
    // The edit H0 shows "0" after a negative value (and HK on the cantilever).
    std::optional<std::string> H0;
    std::optional<std::string> HK;
    // What the run rests on that nobody typed, beside the outcome (TXTGWNotices).
    std::vector<std::string> EstimateNotices;
    // The forces each factor counts (WallForcesCountedTexts), beside the
    // outcome (TXTGWForcesCounted); empty where the run has no factors.
    std::vector<std::string> ForcesCounted;
};

// The existing soil under a wall base taken from the layer table over one
// base width below the base.
struct TExistingSoil {
    double Gamma = 0.0;         // average unit weight
    double Cohesion = 0.0;      // average cohesion
    double Phi = 0.0;           // average friction angle, degrees
    double BaseFriction = 0.0;  // 0.75 tan(phi of the base layer), at least 0.5
};

// From the top level: the base lies BaseDepth below the top of the profile
// (the soil from BaseDepth to BaseDepth + BaseWidth, the base layer at
// 1.02 BaseDepth); from the base level: the soil from 0 to BaseWidth under
// layer 1. Raises EProgramError when the profile holds no layer.
TExistingSoil ExistingSoilFromLayers(const TSoilProfile& Profile, bool FromTopLevel, double BaseDepth,
                                     double BaseWidth);

// The text of the wall friction edit when the solution method is chosen or
// beta or phi2 change: for Coulomb and Mononobe-Okabe two thirds of phi2 on
// the gravity sub-page (FloatToTextFixed(value, 4, 1), "0" when the text of
// phi2 is no number) and the text of phi2 on the cantilever sub-page (the
// value its check takes); for the other methods the text of beta unchanged.
std::string WallFrictionText(TWallSolutionMethod Method, const std::string& Phi2Text, const std::string& BetaText,
                             bool CantileverSubPage);
// Mononobe-Okabe and Pantelidis read the seismic coefficients; the other
// methods disable their edits and set them to "0".
bool SeismicCoefficientsApply(TWallSolutionMethod Method);

// The inputs the gravity and the cantilever checks share: the heights, the
// retained soil and its surcharge, the materials, the existing soil, the
// method with its seismic coefficients and the lengths into the screen. The
// defaults are the gravity wall's (TCantileverWallInput sets its own LX2 and
// drilling start).
struct TWallCheckInputBase {
    // The ground under the wall (its layers for drilled data and the base's
    // overburden) and the unit system of every value below.
    TSoilProfile Profile;
    // The factor of safety of the base's bearing capacity.
    double BearingFactorOfSafety = 3.0;
    double H0 = 2.5;      // backfill 1 in front of the wall (a negative value counts as 0)
    double H1 = 16.0;     // wall height, > 0
    double H2 = 15.0;     // backfill 2 behind the wall, 0 .. H1
    double H3 = 30.0;     // base below the top of the drilled profile (drilled data only)
    double Beta = 10.0;   // slope of backfill 2, < 90
    double Gamma = 45.0;  // angle of the drawing (tested, not used), < 90
    double LX1 = 2.0;     // surcharge offset
    double LX2 = 16.0;    // surcharge width
    double Q = 0.0;       // surcharge pressure
    double ConcreteGamma = 145.0;
    bool IgnoreBackfill1 = false;
    double Backfill1Gamma = 110.0;
    double Backfill1C = 0.0;
    double Backfill1Phi = 30.0;
    double Backfill2Gamma = 110.0;
    double Backfill2C = 0.0;
    double Backfill2Phi = 30.0;
    // "Based on input drilled data" and the drilling start.
    bool DrilledData = false;
    bool DrillingFromTop = false;
    double ExistingGamma = 110.0;
    double ExistingC = 0.0;
    double ExistingPhi = 30.0;
    double BaseFriction = 0.5;
    TWallSolutionMethod Method = TWallSolutionMethod::Coulomb;
    double Kh = 0.0;  // read for Mononobe-Okabe and Pantelidis only
    double Kv = 0.0;
    // Called with each information box's text the moment the check meets it
    // (before a later input may end the check); may be empty.
    std::function<void(const std::string&)> OnNotice;
    double LoadWidth = 1000.0;  // surcharge length into the screen
    double WallWidth = 1000.0;  // wall length into the screen
};

// The defaults both walls share in a unit system (0 US customary, 1 SI; any
// other raises "Error 10004"): the US ones are the record's own; in SI
// heights H1 5 m, H2 4.5 m and H3 9 m, concrete 22.8 kN/m^3, backfills and
// existing soil 17 kN/m^3, lengths into the screen 300 m. True for SI.
bool SetSharedWallDefaults(uint8_t Units, TWallCheckInputBase& In);

// The page variables of one wall (model/GlobalsPages.h) that keep the
// shared inputs of its last check.
struct TWallPageVariables {
    double &H0, &H1, &H2, &H3, &Beta, &Gamma, &LX1, &LX2, &Q, &ConcreteGamma;
    bool& IgnoreBackfill1;
    double &Backfill1Gamma, &Backfill1C, &Backfill1Phi, &Backfill2Gamma, &Backfill2C, &Backfill2Phi;
    bool &DrilledData, &DrillingFromTop, &DrillingFromBase;
    bool &MethodCoulomb, &MethodRankine, &MethodMononobeOkabe, &MethodPantelidis, &MethodMazindrani;
    double &Kh, &Kv, &LoadWidth, &WallWidth;
};

// Writes the shared inputs of a check into its wall's page variables: H0 as
// the check used it (H0Used), backfill 1 only when it is not ignored, the
// drilling start only with drilled data, one flag per method and the seismic
// coefficients only for the methods that read them.
void CommitSharedWallInputs(const TWallCheckInputBase& In, double H0Used, const TWallPageVariables& V);

// A raised error naming a value that breaks its rule, and the check of a rule.
void RequireRule(bool Holds, const char* Message);

// The error both wall checks raise for a run that cannot go on:
// "THE <Wall> WALL CHECK CANNOT RUN: <What>".
[[noreturn]] void RaiseWallCheckError(const char* Wall, const std::string& What);
// Numerator / Denominator, raising RaiseWallCheckError(Wall, What) for a zero
// denominator or a quotient that is not finite.
double WallCheckQuotient(const char* Wall, double Numerator, double Denominator, const char* What);

// The wall friction on a face that the soil in front pushes against (the
// toe face, a shear key's face), degrees: the wall's own angle, never more
// than the friction angle of that soil, which no friction between the wall and
// it can exceed. For the methods whose passive resistance is Coulomb's plane
// wedge (Coulomb, Mononobe-Okabe) and a face that resists (Resists), Notes
// gains what the run rests on: that the angle was held to the soil's, and
// that the plane wedge overstates the passive resistance for a friction above
// half the soil's angle. Face names the face ("TOE FACE", "SHEAR KEY").
double FrontFaceWallFriction(TWallSolutionMethod Method, double WallFrictionDegrees, double SoilPhiDegrees,
                             bool Resists, const char* Face, std::vector<std::string>& Notes);
// The share of the soil's friction angle above which a plane wedge
// overstates the passive resistance.
inline constexpr double kPlaneWedgePassiveShare = 0.5;

// The pseudo-static passive resistance of a soil in front (Pantelidis) has
// a meaning only while the soil's weight outlasts its inertia,
// SeismicPassiveWeightShare >= 0. For a face that resists (Resists) with a
// share below 0 this sets Status to SeismicNoRealSolution with a message that
// names the soil (Soil: "BACKFILL 1", "THE EXISTING SOIL") and the share, and
// returns false; true and nothing set otherwise.
bool SeismicPassiveHasMeaning(TWallSolutionMethod Method, double PhiDegrees, double kh, double kv, bool Resists,
                              const char* Soil, TWallCheckStatus& Status, std::string& Message);

// The message of a resultant that acts at or beyond the edge of the base:
// its eccentricity against half the base width, both in the length unit of
// Units, and the edge the wall turns about. SignedEccentricity is measured
// from the centre of the base, positive towards the toe; BaseName names the
// base width ("L1", "BB").
std::string ResultantOutsideBaseMessage(double SignedEccentricity, double BaseWidth, const char* BaseName,
                                        uint8_t Units);
// The loads on a wall per unit length as its check counts them, before they
// are summed about the toe (the front bottom corner of the base). Forces in
// lb/ft or kN/m, moments about the toe in lb-ft/ft or kNm/m; a horizontal
// force's moment is the force times its height above the base, a vertical
// force's the force times its distance from the toe.
struct TWallToeLoads {
    // The weight of the wall (and of the soil it carries), its moment about
    // the toe and the height of its centroid above the base; the vertical
    // seismic coefficient reduces both, the horizontal one adds the inertia
    // kh W at that height.
    double Weight = 0.0, WeightMoment = 0.0, WeightHeight = 0.0;
    double Kh = 0.0, Kv = 0.0;
    // The active thrust resolved once into its horizontal part (towards the
    // toe) with its overturning moment, and its vertical part (down on the
    // wall) with its moment.
    double ThrustHorizontal = 0.0, ThrustMoment = 0.0;
    double ThrustVertical = 0.0, ThrustVerticalMoment = 0.0;
    // The lateral thrust of a surcharge strip behind the wall and its
    // overturning moment.
    double SurchargeHorizontal = 0.0, SurchargeMoment = 0.0;
    // Other vertical loads on the wall (a surcharge over the heel) and their
    // moment about the toe.
    double OtherVertical = 0.0, OtherVerticalMoment = 0.0;
    // The passive resistance of the soil in front as its method gives it: its
    // horizontal part, its vertical part (up on the wall, from the friction
    // on the face) and the moment of its horizontal part about the toe.
    double PassiveHorizontal = 0.0, PassiveVertical = 0.0, PassiveMoment = 0.0;
    // What a shear key adds to the resistance against sliding (horizontal
    // and vertical parts as above); it acts below the base and takes no part
    // in the sums about the toe.
    double KeyHorizontal = 0.0, KeyVertical = 0.0;
    // The friction coefficient between the base and the soil under it.
    double BaseFriction = 0.0;
};

// The forces and moments of one run summed once about the toe; every factor,
// the vertical load, the eccentricity and the inclination of the load on the
// base are read from it.
struct TWallToeForces {
    // sum M_R: weight, vertical loads, passive resistance; sum M_O: thrust,
    // surcharge and inertia. A thrust whose vertical part lifts the wall (the
    // soil under an overhanging rear face) turns it over: its moment counts
    // in sum M_O.
    double ResistingMoment = 0.0;
    double OverturningMoment = 0.0;
    double VerticalLoad = 0.0;       // sum V on the base
    double Push = 0.0;               // the horizontal loads towards the toe: thrust, surcharge and inertia
    double HorizontalLoad = 0.0;     // sum H on the base: the push less the passive resistance counted
    // The passive resistance counted in the sums about the toe: a reaction,
    // the share PassiveShare of the resistance the method gives, never more
    // than 0.99 of the push nor of the turning moment, so that it can neither
    // push the wall back nor turn it over its heel. Its moment keeps the
    // lever of the method's pressure diagram.
    double PassiveShare = 1.0;
    double PassiveHorizontal = 0.0, PassiveMoment = 0.0;
    // The resistance against sliding: the base friction on the vertical load
    // less the upward pull of the passive resistance (never below 0), and the
    // whole passive resistance in front and of a key.
    double SlideResistance = 0.0;
};

// The share of a passive resistance (its horizontal part and moment) that
// counts as the reaction to a push and a turning moment: at most 0.99 of
// either, 1 when the whole resistance stays below both.
double PassiveReactionShare(double PassiveHorizontal, double PassiveMoment, double Push, double TurningMoment);

TWallToeForces SumWallForcesAboutToe(const TWallToeLoads& Loads);

// What a wall's check gives for the parts of its force record that both walls
// build alike: the weight with its moment about the toe and its centroid's
// height, the active thrust (its size, its direction from the horizontal,
// positive down on the wall, its height above the base and where its vertical
// part acts, measured from the toe), the passive resistance in front and a
// shear key's (their sizes, directions from the horizontal, positive up on the
// wall, and the passive's height above the base), the seismic coefficients of
// the inertia and the base friction.
struct TWallLoadParts {
    double Weight = 0.0, WeightMoment = 0.0, WeightHeight = 0.0;
    double Thrust = 0.0, ThrustAngle = 0.0, ThrustHeight = 0.0, ThrustFromToe = 0.0;
    double Passive = 0.0, PassiveAngle = 0.0, PassiveHeight = 0.0;
    double Key = 0.0, KeyAngle = 0.0;
    double Kh = 0.0, Kv = 0.0;
    double BaseFriction = 0.0;
};
// The force record of those parts, each force resolved once into its
// horizontal and vertical parts with their moments about the toe; the
// surcharge and other vertical loads are the wall's own to add.
TWallToeLoads WallToeLoadsFromParts(const TWallLoadParts& Parts);

// The factor of safety against sliding, sliding resistance / push; raises the
// wall's error when nothing pushes the wall.
double WallSlideFactor(const char* Wall, const TWallToeForces& Forces);
// The factor of safety against overturning, sum M_R / sum M_O; raises the
// wall's error when nothing turns the wall over.
double WallOverturnFactor(const char* Wall, const TWallToeForces& Forces);
// The distance of the resultant on the base from the toe,
// (sum M_R - sum M_O) / sum V; raises the wall's error when the base carries
// no vertical load. It lies inside a base of width B exactly when it is
// above 0 and below B; above 0 exactly when the overturning factor is above 1.
double WallResultantFromToe(const char* Wall, const TWallToeForces& Forces);
inline bool ResultantFromToeInsideBase(double FromToe, double BaseWidth) {
    return FromToe > 0.0 && FromToe < BaseWidth;
}
// The inclination of the load on the base from the vertical, degrees:
// arctan(sum H / sum V).
double WallLoadInclination(const TWallToeForces& Forces);

// A bearing factor below this reads 0.00 in its edit.
inline constexpr double kBearingFactorShownAsZero = 0.005;
// The forces each factor counts, as the page shows them beside the outcome,
// one line each, in the units of Units (forces lb/ft or kN/m, moments
// lb-ft/ft or kN m/m): sliding (the push, the base friction on the normal
// load, the whole passive resistance in front and the shear key), overturning
// about the toe (the moments of each, the passive counted as a reaction with
// its share of the whole and its lever) and the load on the base with the
// resultant's distance from the toe. Every factor shown can be checked by hand
// from the figures in these lines. SlideFS and OverturnFS are the factors
// shown; OverturnHolds false for a wall that tips over its heel (no factor
// about the toe is given); terms that are 0 are left out.
std::vector<std::string> WallForcesCountedTexts(const TWallToeLoads& Loads, const TWallToeForces& Forces,
                                                double SlideFS, double OverturnFS, bool OverturnHolds,
                                                uint8_t Units);

// Whether the base lost its bearing capacity to the inclination of its load:
// the load inclined at least at the friction angle of a cohesionless soil
// under the base (the width term of the capacity vanishes), with a bearing
// factor that reads 0.00.
bool BearingLostToInclination(double InclinationDegrees, double PhiDegrees, double Cohesion, double BearingFS);
// The message of that case, the angles in degrees with one decimal.
std::string BearingLostToInclinationMessage(double InclinationDegrees, double PhiDegrees);
// The message of any other bearing factor that reads 0.00: the factor with
// the decimals that show it, the allowable pressure on the base against the
// pressure its load puts on it (in the pressure unit of Units).
std::string BearingShownAsZeroMessage(double BearingFS, double AllowablePressure, double LoadPressure, uint8_t Units);
// The status and the message of a base whose bearing factor reads 0.00
// (BearingLostToInclination or BearingShownAsZero); false and nothing set
// for a factor that reads above it.
bool SayBearingShownAsZero(double InclinationDegrees, double PhiDegrees, double Cohesion, double BearingFS,
                           double AllowablePressure, double LoadPressure, uint8_t Units, TWallCheckStatus& Status,
                           std::string& Message);

// The base of a wall as a strip footing: its width and the name of that
// width ("L1", "BB"), the length into the screen, the embedment and the
// overburden on the base, the soil in front (friction angle, unit weight),
// the existing soil under the base and the factor of safety of its bearing.
struct TWallBaseInput {
    const TSoilProfile* Profile = nullptr;
    double Width = 0.0;
    const char* WidthName = "";
    double WallWidth = 0.0, Embedment = 0.0, Overburden = 0.0;
    double FrontPhi = 0.0, FrontGamma = 0.0;
    TExistingSoil Soil;
    double BearingFactorOfSafety = 3.0;
};
// The base check both walls run on the sums of their forces: the resultant's
// place on the base, the inclination and the eccentricity of the load, and,
// with the resultant inside the base, the allowable pressure (the ultimate
// capacity scaled by (B - 2e) / B, not below 0) and the bearing factor of
// safety. Raises the wall's error for a base without width.
struct TWallBaseOutcome {
    double LoadInclination = 0.0;     // degrees
    double SignedEccentricity = 0.0;  // from the centre of the base, positive towards the toe
    double Eccentricity = 0.0;
    bool Outside = false;             // at or beyond an edge: no bearing figures
    bool OverturnsAboutHeel = false;
    std::string OutsideMessage;
    double AllowablePressure = 0.0, BearingFS = 0.0;
};
void RequireWallBaseWidth(const char* Wall, double Width, const char* WidthName);
TWallBaseOutcome WallBaseOutcome(const char* Wall, const TWallToeForces& Forces, const TWallBaseInput& Base);

// Cohesive backfill (either backfill above kCohesionlessLimit) with Coulomb or
// Mononobe-Okabe raises the method's message.
void RequireCohesionlessForWedge(TWallSolutionMethod Method, double Backfill1C, double Backfill2C);

// The rules of the existing soil: unit weight, cohesion and friction angle
// when SoilTested, then the base friction coefficient.
void RequireExistingSoilRules(const TExistingSoil& Soil, bool SoilTested, uint8_t Units);

// The physical ranges of the wall checks' inputs in a unit system:
// every length (ft or m), unit weight (pcf or kN/m^3) and pressure or
// cohesion (psf or kPa) is at most its limit in size; friction angles lie
// below 90 degrees; the seismic coefficients are at most 1 g (kv below 1).
struct TWallLimits {
    double Length = 0.0;
    double UnitWeight = 0.0;
    double Stress = 0.0;
};
TWallLimits WallInputLimits(uint8_t Units);
inline constexpr double kWallMaxBaseFriction = 10.0;
inline constexpr double kWallMaxSeismicCoefficient = 1.0;
// Raises "THE <What> MUST NOT EXCEED <Limit> <Unit>" when |Value| > Limit.
void RequireWallMagnitude(double Value, double Limit, const char* What, const std::string& Unit);
// Raises "THE <What> MUST BE LESS THAN 90 DEGREES".
void RequireFrictionAngle(double Degrees, const char* What);

// The numbers the Gravity Walls page reads: the dimensions of each sub-page,
// then the panels both sub-pages share (concrete, backfills, wall friction,
// existing soil, seismic coefficients, lengths into the screen).
enum class TWallField {
    // Gravity wall.
    GravityWallH0, GravityWallH1, GravityWallH2, GravityWallH3, GravityWallL1, GravityWallL2, GravityWallT1,
    GravityWallAlpha, GravityWallBeta, GravityWallGamma, GravityWallLX1, GravityWallLX2, GravityWallQ,
    // Cantilever wall.
    CantileverWallH0, CantileverWallHT, CantileverWallHK, CantileverWallH1, CantileverWallH2, CantileverWallH3,
    CantileverWallBB, CantileverWallBO, CantileverWallLK, CantileverWallL1, CantileverWallL2, CantileverWallBT,
    CantileverWallBeta, CantileverWallGamma, CantileverWallLX1, CantileverWallLX2, CantileverWallQ,
    // Both.
    ConcreteGamma, Backfill1Gamma, Backfill1C, Backfill1Phi, Backfill2Gamma, Backfill2C, Backfill2Phi, Delta,
    ExistingGamma, ExistingC, ExistingPhi, BaseFriction, Kh, Kv, LoadWidth, WallWidth,
    Count
};

// The message of a field whose text is no number. The gravity wall's H2 has
// no text of its own in the page and gets "Please provide a valid number for
// the backfill 2 height H2".
std::string WallNumberMessage(TWallField Field);

// The checks below read the fields both inputs (TGravityWallInput,
// TCantileverWallInput) and both results share by name.

// Records an information box and tells the page at once.
template <class TInput, class TResult>
void WallCheckNotice(const TInput& In, TResult& R, const char* Text) {
    R.Notices.push_back(Text);
    if (In.OnNotice) In.OnNotice(Text);
}

// Angles beyond which a backfill slope is refused or noted.
inline constexpr double kWallSteepAngle = 45.0;
inline constexpr double kWallRightAngle = 90.0;

// The rules of the retained soil, in the order of the page: beta and gamma
// (with their notices), the surcharge, the concrete and the two backfills
// (backfill 1 only when it is not ignored).
template <class TInput, class TResult>
void CheckRetainedSoilInputs(const TInput& In, TResult& R) {
    RequireRule(In.Beta < kWallRightAngle, "Angle beta greater than or equal to 90 degrees is not acceptable");
    if (In.Beta > kWallSteepAngle) WallCheckNotice(In, R, kBetaSteepNotice);
    RequireRule(In.Gamma < kWallRightAngle, "Angle gamma greater than or equal to 90 degrees is not acceptable");
    if (In.Gamma > kWallSteepAngle) WallCheckNotice(In, R, kGammaSteepNotice);
    RequireRule(In.LX1 >= 0.0, "NEGATIVE VALUE FOR THE SURFACE PRESSURE OFFSET LX1 IS NOT ACCEPTABLE");
    RequireRule(In.LX2 >= 0.0, "NEGATIVE VALUE FOR THE SURFACE PRESSURE LENGTH LX2 IS NOT ACCEPTABLE");
    RequireRule(In.Q >= 0.0, "NEGATIVE VALUE FOR THE SURFACE PRESSURE q IS NOT ACCEPTABLE");
    RequireRule(In.ConcreteGamma >= 0.0, "NEGATIVE VALUE FOR THE UNIT WEIGHT OF CONCRETE IS NOT ACCEPTABLE");
    if (!In.IgnoreBackfill1) {
        RequireRule(In.Backfill1Gamma >= 0.0,
                    "NEGATIVE VALUE FOR THE UNIT WEIGHT GAMMA OF BACKFILL 1 IS NOT ACCEPTABLE");
        RequireRule(In.Backfill1C >= 0.0, "NEGATIVE VALUE FOR THE COHESION c OF BACKFILL 1 IS NOT ACCEPTABLE");
        RequireRule(In.Backfill1Phi >= 0.0,
                    "NEGATIVE VALUE FOR THE INTERNAL FRICTION PHI OF BACKFILL 1 IS NOT ACCEPTABLE");
    }
    RequireRule(In.Backfill2Gamma >= 0.0, "NEGATIVE VALUE FOR THE UNIT WEIGHT GAMMA OF BACKFILL 2 IS NOT ACCEPTABLE");
    RequireRule(In.Backfill2C >= 0.0, "NEGATIVE VALUE FOR THE COHESION c OF BACKFILL 2 IS NOT ACCEPTABLE");
    RequireRule(In.Backfill2Phi >= 0.0,
                "NEGATIVE VALUE FOR THE INTERNAL FRICTION PHI OF BACKFILL 2 IS NOT ACCEPTABLE");
    const uint8_t u = In.Profile.UnitSystem;
    const TWallLimits lim = WallInputLimits(u);
    const std::string L = LengthUnitLabel(u), G = UnitWeightUnitLabel(u), P = PressureUnitLabel(u);
    RequireWallMagnitude(In.LX1, lim.Length, "SURFACE PRESSURE OFFSET LX1", L);
    RequireWallMagnitude(In.LX2, lim.Length, "SURFACE PRESSURE LENGTH LX2", L);
    RequireWallMagnitude(In.Q, lim.Stress, "SURFACE PRESSURE q", P);
    RequireWallMagnitude(In.ConcreteGamma, lim.UnitWeight, "UNIT WEIGHT OF CONCRETE", G);
    if (!In.IgnoreBackfill1) {
        RequireWallMagnitude(In.Backfill1Gamma, lim.UnitWeight, "UNIT WEIGHT GAMMA OF BACKFILL 1", G);
        RequireWallMagnitude(In.Backfill1C, lim.Stress, "COHESION c OF BACKFILL 1", P);
        RequireFrictionAngle(In.Backfill1Phi, "INTERNAL FRICTION PHI OF BACKFILL 1");
    }
    RequireWallMagnitude(In.Backfill2Gamma, lim.UnitWeight, "UNIT WEIGHT GAMMA OF BACKFILL 2", G);
    RequireWallMagnitude(In.Backfill2C, lim.Stress, "COHESION c OF BACKFILL 2", P);
    RequireFrictionAngle(In.Backfill2Phi, "INTERNAL FRICTION PHI OF BACKFILL 2");
}

// The last rules of the page: the seismic coefficients (for the methods that
// read them) and the lengths into the screen.
template <class TInput>
void CheckSeismicAndLengthInputs(const TInput& In) {
    if (SeismicCoefficientsApply(In.Method)) {
        RequireRule(In.Kh >= 0.0, "NEGATIVE VALUE FOR THE HORIZONTAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE");
        RequireRule(In.Kv >= 0.0, "NEGATIVE VALUE FOR THE VERTICAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE");
        RequireWallMagnitude(In.Kh, kWallMaxSeismicCoefficient, "HORIZONTAL ACCELERATION COEFFICIENT", "g");
        RequireRule(In.Kv < kWallMaxSeismicCoefficient, "THE VERTICAL ACCELERATION COEFFICIENT MUST BE LESS THAN 1 g");
    }
    RequireRule(In.LoadWidth >= 0.0,
                "NEGATIVE VALUE FOR THE SURFACE PRESSURE LENGTH INTO THE SCREEN IS NOT ACCEPTABLE");
    RequireRule(In.WallWidth >= 0.0, "NEGATIVE VALUE FOR THE GRAVITY WALL LENGTH INTO THE SCREEN IS NOT ACCEPTABLE");
    const uint8_t u = In.Profile.UnitSystem;
    const TWallLimits lim = WallInputLimits(u);
    RequireWallMagnitude(In.LoadWidth, lim.Length, "SURFACE PRESSURE LENGTH INTO THE SCREEN", LengthUnitLabel(u));
    RequireWallMagnitude(In.WallWidth, lim.Length, "WALL LENGTH INTO THE SCREEN", LengthUnitLabel(u));
}

// Every result a wall check shows is finite and physically possible: thrusts,
// resistances and moments not below 0, the sliding and overturning factors of
// safety above 0 and the bearing factor not below 0. Anything else ends the
// check with RaiseWallCheckError(Wall, ...) naming the result.
template <class TResult>
void RequirePhysicalWallResults(const char* Wall, const TResult& R) {
    const std::pair<double, const char*> atLeastZero[] = {
        {R.ActiveThrust, "THE ACTIVE THRUST"},          {R.Pp, "THE PASSIVE RESISTANCE"},
        {R.PassiveResistance, "THE PASSIVE RESISTANCE"},
        {R.SlideResistance, "THE SLIDING RESISTANCE"},  {R.OverturningMoment, "THE OVERTURNING MOMENT"},
        {R.ResistingMoment, "THE RESISTING MOMENT"},    {R.BearingFS, "THE BEARING FACTOR OF SAFETY"}};
    for (const auto& [value, what] : atLeastZero)
        if (!(value >= 0.0) || !std::isfinite(value))
            RaiseWallCheckError(Wall, std::string(what) + " IS NOT PHYSICALLY POSSIBLE FOR THESE INPUTS");
    const std::pair<double, const char*> aboveZero[] = {{R.SlideFS, "THE SLIDING FACTOR OF SAFETY"},
                                                        {R.OverturnFS, "THE OVERTURNING FACTOR OF SAFETY"}};
    for (const auto& [value, what] : aboveZero)
        if (!(value > 0.0) || !std::isfinite(value))
            RaiseWallCheckError(Wall, std::string(what) + " IS NOT PHYSICALLY POSSIBLE FOR THESE INPUTS");
}

// Runs the base check on a result's sums (R.Toe) and writes it into the
// result: a resultant at or beyond an edge ends the check (status
// ResultantOutsideBase with its message, no bearing figures); otherwise the
// bearing figures, every result held to RequirePhysicalWallResults, and a
// factor that reads 0.00 said in words (SayBearingShownAsZero). False when the
// check ended at the edge.
template <class TResult>
bool RunWallBaseCheck(const char* Wall, const TWallBaseInput& Base, TResult& R) {
    const TWallBaseOutcome b = WallBaseOutcome(Wall, R.Toe, Base);
    R.LoadInclination = b.LoadInclination;
    R.Eccentricity = b.Eccentricity;
    if (b.Outside) {
        RequirePhysicalWallResults(Wall, R);
        R.Status = TWallCheckStatus::ResultantOutsideBase;
        R.Message = b.OutsideMessage;
        R.OverturnsAboutHeel = b.OverturnsAboutHeel;
        return false;
    }
    R.AllowablePressure = b.AllowablePressure;
    R.BearingFS = b.BearingFS;
    RequirePhysicalWallResults(Wall, R);
    R.BaseChecked = true;
    SayBearingShownAsZero(R.LoadInclination, Base.Soil.Phi, Base.Soil.Cohesion, R.BearingFS, R.AllowablePressure,
                          R.Toe.VerticalLoad / Base.Width, Base.Profile->UnitSystem, R.Status, R.Message);
    return true;
}

// The outcome texts both walls show: the eight force, moment and factor of
// safety edits, beta in the wall friction edit for the strip methods and "0"
// in H0 after a negative value.
template <class TInput, class TResult>
TWallOutcomeTexts SharedWallOutcomeTexts(const TInput& In, const TResult& R) {
    TWallOutcomeTexts t;
    t.ActiveEarthPressure = FloatToTextFixed(R.ActiveThrust, 10, 1);
    // The passive resistance in front as its method gives it: sliding counts
    // it whole, the moments the share the forces counted name.
    t.PassiveEarthPressure = FloatToTextFixed(R.PassiveResistance, 10, 1);
    t.SlideResistance = FloatToTextFixed(R.SlideResistance, 10, 1);
    t.SlideFactorOfSafety = FloatToTextFixed(R.SlideFS, 10, 2);
    t.OverturningMoment = FloatToTextFixed(R.OverturningMoment, 10, 1);
    t.ResistingMoment = FloatToTextFixed(R.ResistingMoment, 10, 1);
    // A wall that tips over its heel has no factor about its toe that holds.
    if (!R.OverturnsAboutHeel) t.OverturnFactorOfSafety = FloatToTextFixed(R.OverturnFS, 10, 2);
    // A wall that overturns has no bearing figure.
    if (R.Status != TWallCheckStatus::ResultantOutsideBase) t.BCFS = FloatToTextFixed(R.BearingFS, 6, 2);
    if (R.DeltaShowsBeta) t.Delta = FloatToTextFixed(In.Beta, 5, 1);
    if (R.H0Replaced) t.H0 = "0";
    t.EstimateNotices = R.EstimateNotices;
    t.ForcesCounted = WallForcesCountedTexts(R.Loads, R.Toe, R.SlideFS, R.OverturnFS, !R.OverturnsAboutHeel,
                                             In.Profile.UnitSystem);
    // What the run took in place of a value it cannot use, beside them.
    t.EstimateNotices.insert(t.EstimateNotices.end(), R.PassiveNotes.begin(), R.PassiveNotes.end());
    return t;
}
