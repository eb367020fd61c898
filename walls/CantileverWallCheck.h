#pragma once
// The stability check of a concrete cantilever retaining wall ("EVALUATE
// STABILITY" on the Cantilever Wall sub-page): a stem on a base slab that
// reaches forward as a toe and back as a heel under the retained soil, with
// an optional shear key under the base.
//
// x runs from the toe towards the heel, y up from the bottom of the base. The
// active thrust acts on the vertical virtual back through the heel end, of
// height Hv = H2 + L2 tan(beta); the soil in front (backfill 1, H0 above the
// base bottom) and the shear key resist passively; the weight of wall and soil
// on the base, sliding, overturning, the bearing of the base and, with the
// existing soil from the drilled data, the settlement and inclination of the
// base follow.
//
// The page reads its edits into TCantileverWallInput (a text that is no number
// shows the field's number message of WallNumberMessage and ends the
// check before the run) and calls RunCantileverWallCheck. The run tests each
// value's rule in the order of the page and raises EProgramError with the
// rule's message; cohesive backfill with Coulomb or Mononobe-Okabe raises the
// method's message. The wedge without a solution and the seismic root without
// a real value are returned as a status (TWallCheckStatus).
//
// The wall friction angle is not an input of its own: the check takes phi2
// for Coulomb and Mononobe-Okabe and beta for the other methods, as the page
// writes them into the wall friction edit before reading it.
//
// The thrusts follow the method chosen (Coulomb 1776, Rankine 1857,
// Mononobe-Okabe 1926/1929, the "Pantelidis" pseudo-static factor, Mazindrani
// and Ganjali 1997; equations and sources in walls/EarthPressure.h); the base
// bears by the general bearing-capacity equation with Meyerhof's factors
// (shallow/SurfaceBearingCapacity.h), the capacity scaled by (BB - 2e) / BB
// for the eccentricity; on the drilled profile the base settles by Schmertmann's
// strain-influence method and by consolidation (shallow/Settlement.h).
//
// Reads the profile (the existing soil and the settlement of drilled data),
// the unit system and the bearing factor of safety of its input (the base's
// overburden still from the program's layers); writes no program state.
// CommitCantileverWallCheck copies a run's inputs and results into the page's
// variables (model/GlobalsPages.h) and clears `SettlementsReliable` after a
// settlement that data missing in the profile make unreliable.
#include <functional>
#include <string>
#include <vector>

#include "walls/WallCheckCommon.h"

struct TCantileverWallResult;

struct TCantileverWallInput : TWallCheckInputBase {
    // The shared inputs with the cantilever's meaning: H0 the soil over the
    // toe from the base bottom (negative counts as 0), H1 the total wall
    // height, H2 the retained soil height at the stem, LX1 measured from the
    // back of the stem. With "Based on input drilled data" the run takes the
    // existing soil from the layer table (over BB below the base), as the page
    // refills it before reading; when that fails the typed values are used.
    TCantileverWallInput() {
        LX2 = 20.0;
        DrillingFromTop = true;
    }
    double HT = 1.5;    // base slab thickness
    double HK = 0.0;    // shear key depth below the base (negative counts as 0)
    double BB = 13.0;   // base width
    double BO = 2.0;    // offset of the existing soil (tested, not used)
    double LK = 7.0;    // toe to the shear key
    double L1 = 3.0;    // toe length
    double L2 = 8.0;    // heel length
    double BT = 1.0;    // stem thickness at the top, > 0
    // Called with the result so far once every input has passed its rule
    // (before the thrusts); may be empty. A page keeps it to commit the
    // inputs when a later error ends the run (its Status set to Stopped).
    std::function<void(const TCantileverWallResult&)> OnInputsRead;
};

// The defaults of the page for a unit system (0 US customary, 1 SI). The SI
// toe and heel (0.9 m and 2.5 m) fit the SI base width of 4 m.
TCantileverWallInput DefaultCantileverWallInput(uint8_t Units);

struct TCantileverWallResult {
    TWallCheckStatus Status = TWallCheckStatus::Evaluated;
    std::string Message;
    std::vector<std::string> Notices;
    // With the drilled data: the values of the profile nobody typed that the
    // check rests on, and, once the base settlement is reported, the
    // compression indices held to their range (model/EstimateNotices.h).
    std::vector<std::string> EstimateNotices;
    TWallSolutionMethod Method = TWallSolutionMethod::Coulomb;
    bool InputsRead = false;

    double H0 = 0.0, HK = 0.0;           // as used
    bool H0Replaced = false, HKReplaced = false;
    double Delta = 0.0;                  // wall friction used on the virtual back, degrees (phi2 or beta)
    // The wall friction on the toe face and on the shear key, degrees: Delta
    // held to the friction angle of backfill 1 and of the existing soil.
    double PassiveDelta = 0.0, KeyDelta = 0.0;
    // What the passive resistance rests on, beside the outcome (FrontFaceWallFriction).
    std::vector<std::string> PassiveNotes;
    TExistingSoil Existing;              // the existing soil used
    bool ExistingFromLayers = false;     // taken from the layer table in this run

    double Hv = 0.0;                     // height of the virtual back
    double Heff = 0.0;                   // depth of front soil that resists
    double LoadShare = 1.0;              // qr
    double Weight = 0.0, XBar = 0.0, YBar = 0.0, WeightMoment = 0.0;  // wall and soil on the base
    double HeelLoadLength = 0.0;         // Lq: surcharge over the heel
    double HeelLoad = 0.0;               // Fq = q Lq
    double HeelLoadMoment = 0.0;         // Mq about the toe

    double Pa = 0.0, Ma = 0.0;
    double Psurch = 0.0, Msurch = 0.0;
    // The passive resistance of backfill 1 counted as the reaction in the
    // sums about the toe (the share Toe.PassiveShare of the method's) and the
    // moment of its horizontal part about the toe.
    double Pp = 0.0, Mp = 0.0;
    // The passive resistance of backfill 1 as its method gives it (the whole,
    // which sliding counts), shown as the passive earth pressure.
    double PassiveResistance = 0.0;
    double Ppk = 0.0;                    // the method's with the shear key: the whole resistance against sliding
    double ActiveThrust = 0.0;           // shown
    double SlideResistance = 0.0;        // R
    double SlideFS = 0.0;
    double ResistingMoment = 0.0;        // Mr
    double OverturningMoment = 0.0;      // Mo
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
    double VerticalLoad = 0.0;           // V: weight, thrust's vertical part and heel surcharge
    double LoadInclination = 0.0;        // degrees
    double Eccentricity = 0.0;
    double AllowablePressure = 0.0;      // UltimateCapacity (BB - 2e) / BB
    double BearingFS = 0.0;
    bool BaseChecked = false;
    // Drilled data only.
    bool SettlementComputed = false;
    double Settlement = 0.0;             // in or mm
    bool SettlementReliable = true;      // no compressible layer lacked its index
    bool InclinationComputed = false;
    double Inclination = 0.0;            // in/in
    double Kh = 0.0, Kv = 0.0;           // as the run leaves them
    bool DeltaShowsBeta = false;
};

TCantileverWallResult RunCantileverWallCheck(const TCantileverWallInput& Input);

TWallOutcomeTexts CantileverWallOutcomeTexts(const TCantileverWallInput& Input, const TCantileverWallResult& Result);

// Copies the inputs and the results of a run into the Cantilever* variables
// (backfill 1 only when it is not ignored) and CantileverWallVerified.
void CommitCantileverWallCheck(const TCantileverWallInput& Input, const TCantileverWallResult& Result);
