#pragma once
// What the gravity and the cantilever wall checks share: the solution
// methods, the status of a run, the texts of the "DESIGN OUTCOME" edits and
// the existing soil taken from the layer table.
#include <optional>
#include <string>

#include "model/Globals.h"

// The items of the solution-method radio group, in order.
enum class TWallSolutionMethod { Coulomb, Rankine, MononobeOkabe, Pantelidis, Mazindrani };

// How a check ended. The two failures are shown in an error box (OK button)
// with Message; after CoulombNoSolution the outcome edits keep their texts,
// after SeismicNoRealSolution the eight force, moment and factor-of-safety
// edits are emptied.
enum class TWallCheckStatus { Evaluated, CoulombNoSolution, SeismicNoRealSolution };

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
// layer 1. Reads `Layers`; raises EProgramError when no layer is defined.
TExistingSoil ExistingSoilFromLayers(bool FromTopLevel, double BaseDepth, double BaseWidth);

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

// A raised error naming a value that breaks its rule, and the check of a rule.
void RequireRule(bool Holds, const char* Message);
