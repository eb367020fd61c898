#pragma once
// The stability check of a concrete gravity retaining wall of trapezoidal
// section ("EVALUATE STABILITY" on the Gravity Wall sub-page): the active
// thrust of backfill 2 and of a strip surcharge, the passive resistance of
// backfill 1, sliding, overturning and the bearing of the base.
//
// The wall is H1 high with a base L1 wide and a top T1 wide; its rear face
// leans at alpha from the horizontal and retains backfill 2 (height H2,
// surface sloping at beta, a strip surcharge q from LX1 to LX1 + LX2 behind
// the top of the rear face); backfill 1 (height H0) lies in front.
//
// The page reads its edits into TGravityWallInput (a text that is no number
// shows the field's number message of WallNumberMessage and ends the
// check before the run) and calls RunGravityWallCheck. The run tests each
// value's rule in the order of the page and raises EProgramError with the
// rule's message; cohesive backfill with Coulomb or Mononobe-Okabe raises the
// method's message. The wedge without a solution and the seismic root without
// a real value are returned as a status (TWallCheckStatus).
//
// The thrusts follow the method chosen (Coulomb 1776, Rankine 1857,
// Mononobe-Okabe 1926/1929, the "Pantelidis" pseudo-static factor, Mazindrani
// and Ganjali 1997; equations and sources in walls/EarthPressure.h); the base
// bears by the general bearing-capacity equation with Meyerhof's factors
// (shallow/SurfaceBearingCapacity.h), the capacity scaled by (L1 - 2e) / L1
// for the eccentricity.
//
// Reads the profile, the unit system and the bearing factor of safety of its
// input (the base's overburden still from the program's layers); writes no
// program state.
// CommitGravityWallCheck copies a run's inputs and results into the page's
// variables (model/GlobalsPages.h).
//
// Lengths in ft or m, unit weights pcf or kN/m^3, cohesions and pressures psf
// or kPa, angles in degrees; forces per unit length of wall (lb/ft or kN/m),
// moments per unit length (lb-ft/ft or kNm/m).
#include <functional>
#include <string>
#include <vector>

#include "walls/WallCheckCommon.h"

struct TGravityWallResult;

struct TGravityWallInput : TWallCheckInputBase {
    // Besides the shared inputs: H0 is backfill 1 in front, H1 the wall
    // height, H2 backfill 2 behind the wall (0 .. H1); LX1 is measured from
    // the top of the rear face; the existing soil holds what the drilling-start
    // choice took from the layer table.
    double L1 = 10.0;     // base width
    double L2 = 16.0;     // offset of backfill 2 (tested, not used)
    double T1 = 2.0;      // top width, > 0
    double Alpha = 90.0;  // rear face from the horizontal
    double Delta = 20.0;  // wall friction (Coulomb, Mononobe-Okabe)
    // Called with the result so far once every input has passed its rule
    // (before the thrusts); may be empty. A page keeps it to commit the
    // inputs when a later error ends the run (its Status set to Stopped).
    std::function<void(const TGravityWallResult&)> OnInputsRead;
};

// The defaults that page entry writes for a unit system (0 US customary, 1 SI).
TGravityWallInput DefaultGravityWallInput(uint8_t Units);

struct TGravityWallResult {
    TWallCheckStatus Status = TWallCheckStatus::Evaluated;
    std::string Message;                 // the error box of a failed status
    std::vector<std::string> Notices;    // information boxes shown during the run, in order
    // With the existing soil from the drilled data: the values of the profile
    // nobody typed that the check rests on (model/EstimateNotices.h).
    std::vector<std::string> EstimateNotices;
    TWallSolutionMethod Method = TWallSolutionMethod::Coulomb;
    bool InputsRead = false;             // all inputs passed their rules

    // The wall friction on the front face, degrees: Delta held to the
    // friction angle of backfill 1, and what the passive resistance rests on,
    // beside the outcome (FrontFaceWallFriction).
    double PassiveDelta = 0.0;
    std::vector<std::string> PassiveNotes;
    double H0 = 0.0;                     // as used (a negative input becomes 0)
    bool H0Replaced = false;             // the edit shows "0"
    // Section: front-face angle from the vertical (degrees), runs of the front
    // and rear faces, middle width, weight and its moment about the toe.
    double Epsilon = 0.0;
    double O = 0.0, Q = 0.0, P = 0.0;
    double W = 0.0, Mw = 0.0;
    double LoadShare = 1.0;              // r = min(1, LoadWidth / WallWidth)

    double Pa = 0.0, Ma = 0.0;           // active thrust of backfill 2 and its moment about the base
    double Pq = 0.0, Mq = 0.0;           // lateral surcharge thrust (strip methods)
    // The passive resistance counted as the reaction in the sums about the
    // toe (the share Toe.PassiveShare of the method's) and the moment of its
    // horizontal part about the toe.
    double Pp = 0.0, Mp = 0.0;
    // The passive resistance of backfill 1 as its method gives it (the whole,
    // which sliding counts), shown as the passive earth pressure.
    double PassiveResistance = 0.0;
    double ActiveThrust = 0.0;           // shown: Pa (+ Pq for the strip methods)
    double SlideResistance = 0.0;        // V
    double SlideFS = 0.0;
    double OverturningMoment = 0.0;      // U: the thrust's, the surcharge's and the wall inertia's
    double ResistingMoment = 0.0;        // X: the weight's, the thrust's vertical part's and the passive resistance's
    double OverturnFS = 0.0;
    // The resultant on the base lies at or beyond the heel (ResultantOutsideBase):
    // the wall tips over its heel, and the factor about the toe is not shown.
    bool OverturnsAboutHeel = false;
    // The loads of the run (the thrust resolved once into its parts) and
    // their sums about the toe, which the sliding and overturning factors,
    // the vertical load, the eccentricity, the inclination and the bearing
    // check are all read from.
    TWallToeLoads Loads;
    TWallToeForces Toe;
    // Base check.
    double LoadInclination = 0.0;        // degrees
    double Eccentricity = 0.0;
    double AllowablePressure = 0.0;      // UltimateCapacity (L1 - 2e) / L1
    double BearingFS = 0.0;
    bool BaseChecked = false;
    // Seismic coefficients after the run: Coulomb, Rankine and Mazindrani and
    // Ganjale reset them to 0.
    double Kh = 0.0, Kv = 0.0;
    bool DeltaShowsBeta = false;         // the strip methods show beta in the wall friction edit
};

// The whole check.
TGravityWallResult RunGravityWallCheck(const TGravityWallInput& Input);

// The texts of the outcome edits after an evaluated run.
TWallOutcomeTexts GravityWallOutcomeTexts(const TGravityWallInput& Input, const TGravityWallResult& Result);

// Copies the inputs and the results of a run into the Gravity* variables:
// the sizes, the surcharge, the soils and the method flags read,
// GravityKh/GravityKv as the run left them, GravityWallVerified.
void CommitGravityWallCheck(const TGravityWallInput& Input, const TGravityWallResult& Result);
