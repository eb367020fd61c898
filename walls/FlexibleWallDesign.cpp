/*
 * Checks the input of a steel sheet-pile wall design and solves the wall through TPileWall, then
 * formats and stores what was solved. RunFlexWallDesign first refuses bad input, then derives the
 * stress, factors and section, and hands them to a TWallSolver. The solver then solves the wall in
 * one of four modes: a given anchor list, no anchors, an evaluation that checks failure
 * deflection, or a search over 1, 2, ... evenly spaced anchors. FindMaxRetainedHeight and
 * RunFlexWallFactorOfSafety bisect over repeated design runs. RunFlexWallFactorOfSafety and
 * FlexWallResultFileText need an accepted design first. The Commit functions copy inputs and
 * results into the page's global state.
 */
#include "walls/FlexibleWallDesign.h"

#include <algorithm>
#include <cmath>
#include "model/BinaryFile.h"
#include <iterator>

#include "model/EstimateNotices.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"

namespace {

// Half an inch of deflection per foot of wall.
constexpr double kFailureDeflectionPerLength = 1.0 / 24.0;
// A fixed anchor movement must stay 10 % below the allowed deflection.
constexpr double kBraceMovementMargin = 1.1;
// The retained-height bisection stops within 0.5 % and reports 99 % of it.
constexpr double kHeightTolerance = 0.005;
// Example: if the bisection ends with lo = 0.6 of an entered height of 10, the reported height is
// 0.99 * 0.6 * 10 = 5.94.
constexpr double kHeightReportShare = 0.99;
// The factor-of-safety stepping starts below 1.5 and the bisection stops
// within 0.05.
constexpr double kFSStart = 0.5;
// With the start of 0.5 and this step, the trials are 1.5, 2.5, 3.5 and so on, each capped at
// FlexWallMaxFactorOfSafety.
constexpr double kFSStep = 1.0;
constexpr double kFSTolerance = 0.05;


std::string Fixed(double Value, int Precision, int Digits) { return FloatToTextFixed(Value, Precision, Digits); }

// Raises at once instead of collecting a refusal, so the first bad anchor-row value stops the run.
void RequireFinite(double Value) {
    if (!std::isfinite(Value)) RaiseProgramError("THE WALL DESIGN CANNOT RUN: AN INPUT IS NOT A NUMBER");
}

// Written as !(x <= Limit) so that a NaN fails the test too, and the magnitude is compared, so
// large negative values are also refused.
void RequireAtMost(double Value, double Limit, const char* What, const std::string& Unit) {
    if (!(std::fabs(Value) <= Limit)) RaiseProgramError(FlexWallLimitMessage(What, Limit, Unit));
}

using FI = TFlexWallInput;

// The rules of the inputs in the order a run checks them; every rule broken
// adds its message (once) and the inputs it concerns to the refusal. An
// input already refused is not judged again by a later rule.
class TInputRules {
public:
    // Holds a reference, so the refusal must outlive these rules; every broken rule is appended to
    // it.
    explicit TInputRules(TFlexWallRefusal& R) : R_(R) {}
    // A rule that holds does nothing. A broken rule is skipped when each input it names is already
    // in the refusal, so the first rule to refuse an input owns its message. Example: a NaN height
    // is refused by Finite, and the later negative-depth rule for Height adds nothing.
    void Require(bool Rule, const std::string& Message, std::initializer_list<FI> Inputs) {
        if (Rule) return;
        const bool judged = std::all_of(Inputs.begin(), Inputs.end(), [this](FI input) {
            return std::find(R_.Inputs.begin(), R_.Inputs.end(), input) != R_.Inputs.end();
        });
        // std::all_of is true on an empty list, so the size test keeps a broken rule that names no
        // input from being dropped.
        if (judged && Inputs.size() > 0) return;
        AddFlexWallRefusal(R_, Message, Inputs);
    }
    void Finite(double Value, FI Input) {
        Require(std::isfinite(Value), "THE WALL DESIGN CANNOT RUN: AN INPUT IS NOT A NUMBER", {Input});
    }
    // A NaN value fails this test as well, but NaN inputs were already refused by Finite under the
    // same input, so Require skips them here.
    void AtMost(double Value, double Limit, const char* What, const std::string& Unit, FI Input) {
        Require(std::fabs(Value) <= Limit, FlexWallLimitMessage(What, Limit, Unit), {Input});
    }

private:
    TFlexWallRefusal& R_;
};

// The physical ranges of the held values (the shown units scaled to them).
void RangeRules(const TFlexWallDesignInput& In, TInputRules& r) {
    // Every limit and unit label comes from the profile's unit system, so the messages name the
    // units the user sees.
    const uint8_t u = In.Profile.UnitSystem;
    const TFlexWallLimits lim = FlexWallInputLimits(u);
    const double fS = FlexWallSmallLengthFactor(u), fF = FlexWallForceFactor(u);
    const std::string L = LengthUnitLabel(u), S = SmallLengthUnitLabel(u), F = ForceUnitLabel(u);
    const std::string P = PressureUnitLabel(u), stress = IsSI(u) ? "MPa" : "psi";
    r.AtMost(In.WallTopDepth, lim.Length, "DEPTH OF THE TOP OF THE WALL", L, FI::TopDepth);
    r.AtMost(In.RetainedHeight, lim.Length, "RETAINED HEIGHT OF THE WALL", L, FI::Height);
    r.AtMost(In.EmbedmentDepth, lim.Length, "DEPTH OF EMBEDMENT OF THE WALL", L, FI::Embedment);
    r.AtMost(In.UpstreamWaterDepth, lim.Length, "UPSTREAM WATER DEPTH", L, FI::WaterBehind);
    r.AtMost(In.DownstreamWaterDepth, lim.Length, "DOWNSTREAM WATER DEPTH", L, FI::WaterInFront);
    // The message is built with an empty unit, so FlexWallLimitMessage shows only the count.
    r.Require(In.Surcharges.size() <= static_cast<std::size_t>(FlexWallMaxSurcharges),
              FlexWallLimitMessage("NUMBER OF DISTRIBUTED SURFACE LOADS", FlexWallMaxSurcharges, ""), {FI::Loads});
    for (const TSurfacePressure& q : In.Surcharges) {
        r.AtMost(q.Magnitude, lim.SurchargePressure, "MAGNITUDE OF A SURFACE PRESSURE", P, FI::Loads);
        r.AtMost(q.Width, lim.Length, "WIDTH B OF A SURFACE PRESSURE", L, FI::Loads);
        r.AtMost(q.DistanceToWall, lim.Length, "DISTANCE TO WALL A OF A SURFACE PRESSURE", L, FI::Loads);
    }
    r.AtMost(In.SteelStrength, lim.SteelStrength, "YIELD STRENGTH OF STEEL", stress, FI::Steel);
    r.AtMost(In.StressFS, lim.Factor, "FACTOR OF SAFETY OF ALLOWABLE STRESSES", "", FI::StressFactor);
    // All four factors report under the same input, so only the first broken load-factor rule adds
    // a message. Example: if ActiveLF is -1 and WaterLF is 200, only the negative message appears.
    for (double f : {In.ActiveLF, In.WaterLF, In.DistributedLF, In.LinearLF}) {
        r.Require(f >= 0.0, "THE WALL DESIGN CANNOT RUN: A LOAD FACTOR MUST NOT BE NEGATIVE", {FI::LoadFactors});
        r.AtMost(f, lim.Factor, "LOAD FACTOR", "", FI::LoadFactors);
    }
    if (In.UseAnchors || In.UseBraces) {
        r.AtMost(In.MaxDeflection, lim.Deflection, "MAXIMUM ALLOWED DEFLECTION OF THE WALL", S, FI::Deflection);
        r.AtMost(In.AnchorHorizontalSpacing, lim.Length, "HORIZONTAL ANCHOR SPACING", L, FI::Spacing);
    }
    if (In.UseAnchors) {
        // The held force is divided by the force factor (1 in SI) so it is compared in the unit
        // that the message names.
        r.AtMost(In.MaxAnchorForce / fF, lim.AnchorForce, "PRESTRESSED ANCHOR FORCE", F, FI::Prestress);
        // The test is strict, so an angle of exactly the limit is refused.
        r.Require(In.MinAnchorAngle < lim.AnchorAngle, "THE MINIMUM ANCHOR ANGLE MUST BE LESS THAN 90 DEGREES",
                  {FI::Angle});
        r.AtMost(In.AnchorDiameter, lim.AnchorDiameter, "ANCHOR DIAMETER", S, FI::Diameter);
        r.AtMost(In.AnchorLength, lim.Length, "ANCHOR LENGTH", L, FI::BarLength);
    }
    if (In.UseBraces)
        r.AtMost(In.FixedAnchorMovement * fS, lim.Deflection, "FIXED ANCHOR MOVEMENT", S, FI::BraceMovement);
}

// Raises with the newline-joined text of every refusal, so all broken rules are reported at once.
void CheckInput(const TFlexWallDesignInput& In) {
    const TFlexWallRefusal refusal = FlexWallInputRefusal(In);
    if (refusal.Refused()) RaiseProgramError(refusal.Message);
}

// Checks each anchor row in turn and raises at the first failure. Messages number the rows from 1.
// Displacement is scaled up to small-length units and Force down to shown force units before their
// limits are checked.
void CheckAnchorRows(const std::vector<TFlexWallAnchorRow>& Rows, uint8_t Units) {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const TFlexWallAnchorRow& r = Rows[i];
        for (double v : {r.Diameter, r.Length, r.Angle, r.Force, r.Depth, r.HSpacing, r.Displacement})
            RequireFinite(v);
        const std::string k = std::to_string(i + 1);
        // Written as !(x > 0) so zero and NaN are both refused, although NaN was already refused
        // by RequireFinite.
        if (!(r.Length > 0.0))
            RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH (ANCHOR " + k + ")");
        if (!(r.HSpacing > 0.0))
            RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING (ANCHOR " + k +
                              ")");
        const TFlexWallLimits lim = FlexWallInputLimits(Units);
        const double fS = FlexWallSmallLengthFactor(Units), fF = FlexWallForceFactor(Units);
        const std::string L = LengthUnitLabel(Units), S = SmallLengthUnitLabel(Units);
        RequireAtMost(r.Diameter, lim.AnchorDiameter, "ANCHOR DIAMETER", S);
        RequireAtMost(r.Length, lim.Length, "ANCHOR LENGTH", L);
        if (!(r.Angle < lim.AnchorAngle)) RaiseProgramError("THE ANCHOR ANGLE MUST BE LESS THAN 90 DEGREES");
        RequireAtMost(r.Force / fF, lim.AnchorForce, "ANCHOR FORCE", ForceUnitLabel(Units));
        RequireAtMost(r.Depth, lim.Length, "ANCHOR DEPTH", L);
        RequireAtMost(r.HSpacing, lim.Length, "HORIZONTAL ANCHOR SPACING", L);
        RequireAtMost(r.Displacement * fS, lim.Deflection, "ANCHOR DISPLACEMENT", S);
    }
}

// Copies the solved wall's geometry and node arrays into a plain result. The convergence verdict
// is passed in because a failure-deflection check may override the engine's own verdict.
TFlexWallSolvedWall CopyWall(const TPileWall& w, bool Converged) {
    TFlexWallSolvedWall s;
    s.RetainedHeight = w.H();
    s.EmbedmentDepth = w.D();
    s.Length = w.L();
    s.TopDepth = w.DepthOfTop();
    s.NE = w.NE();
    s.Defl = w.Defl;
    s.Rot = w.Rot;
    s.Vp = w.Vp;
    s.Mp = w.Mp;
    s.Pr = w.Pr;
    s.Ix = w.Ix;
    s.MaxDeflection = w.MaxDeflection();
    s.MinDeflection = w.MinDeflection();
    s.MomentExceeded = w.MomentExceeded;
    s.Converged = Converged;
    s.Iterations = w.Iterations;
    return s;
}

// Everything one run needs to solve its walls.
class TWallSolver {
public:
    // Builds the site once from the input. It reads R.Section.AllowableMoment here, so R.Section
    // must be set before the solver is built, as RunFlexWallDesign does.
    TWallSolver(const TFlexWallDesignInput& In, TFlexWallDesignResult& R) : In_(In), R_(R) {
        Site_.Profile = In.Profile;
        for (const TSurfacePressure& q : In.Surcharges) Site_.Surcharges.push_back(q);
        Site_.UpstreamWaterDepth = In.UpstreamWaterDepth;
        Site_.DownstreamWaterDepth = In.DownstreamWaterDepth;
        Site_.AllowableMoment = R.Section.AllowableMoment;
        Site_.FinesConservatism = In.FinesConservatism;
        Site_.GranularStrengthSource = In.GranularStrengthSource;
        Site_.FinesStrengthSource = In.FinesStrengthSource;
        Site_.ConeAreaRatio = In.ConeAreaRatio;
    }

    // Solves a wall; Converged receives the engine's verdict.
    TPileWall Solve(double RetainedHeight, TAnchorArray& Anchors, bool FixedDisplacement, bool& Converged) {
        // Stress, modulus, inertia and factors are read from the result at each call, so they must
        // be filled in before the first Solve.
        TPileWall w(Site_, FlexWallElementCount, TPileMaterial::Steel, RetainedHeight, In_.EmbedmentDepth,
                    In_.WallTopDepth, R_.PileSteelStress, R_.WallModulus, R_.Section.MomentOfInertia, R_.Factors,
                    Anchors, FixedDisplacement, Converged);
        // Every wall solved in the run is counted, including failed trials, so the bisection
        // routines can sum the work of their design runs.
        ++R_.WallsSolved;
        R_.Iterations += w.Iterations;
        return w;
    }

private:
    // Both are references, so a solver must not outlive the input or the result it was built with.
    const TFlexWallDesignInput& In_;
    TFlexWallDesignResult& R_;
    TPileWallSite Site_;
};

// Turns each row into one anchor, with its angle converted to radians. The Braces flag is shared
// by all anchors, and the angle and force are each passed in two argument slots.
TAnchorArray AnchorsFromRows(const std::vector<TFlexWallAnchorRow>& Rows, bool Braces, uint8_t Units) {
    TAnchorArray a;
    for (const TFlexWallAnchorRow& r : Rows) {
        const double angle = DegreesToRadians(r.Angle);
        a.emplace_back(Braces, angle, angle, r.Force, r.Force, r.Displacement, r.Depth, r.HSpacing, r.Diameter,
                       r.Length, Units);
    }
    return a;
}

// Returns the largest signed deflection over nodes 1..NE+1 whose depth, taken as (i-1) times the
// first element length, is at most UpToDepth. Example: with DL[1] = 2 and UpToDepth = 5, nodes 1
// to 3 at depths 0, 2 and 4 count. The start of -1e6 is returned when no node qualifies.
double LargestDeflection(const TPileWall& w, double UpToDepth) {
    double largest = -1e6;
    for (int i = 1; i <= w.NE() + 1; ++i)
        if ((i - 1) * w.DL[1] <= UpToDepth) largest = std::max(largest, w.Defl[i]);
    return largest;
}

// The wall has failed when its deflection anywhere along it, towards either
// side, reaches the failure deflection.
bool ReachesFailureDeflection(const TPileWall& w, double Failure) {
    // Uses the absolute value, so deflection towards either side counts; the nodes are indexed
    // from 1.
    for (int i = 1; i <= w.NE() + 1; ++i)
        if (std::fabs(w.Defl[i]) >= Failure) return true;
    return false;
}

// Every finiteness check runs before any field of R is written, so a raise leaves the result
// unaccepted and unchanged.
void Accept(TFlexWallDesignResult& R, const TPileWall& w, bool Converged, const TAnchorArray& Anchors,
            TFlexWallOutcome Outcome) {
    // Nothing is drawn, listed or saved that is not a finite number.
    for (int i = 1; i <= w.NE() + 1; ++i)
        for (double v : {w.Defl[i], w.Vp[i], w.Mp[i], w.Pr[i]})
            if (!std::isfinite(v)) RaiseProgramError("THE WALL DESIGN CANNOT RUN: THE SOLVED WALL IS NOT FINITE");
    for (const TAnchor& a : Anchors)
        if (!std::isfinite(a.fForce) || !std::isfinite(a.fMovement) || !std::isfinite(a.ResultingForce()))
            RaiseProgramError("THE WALL DESIGN CANNOT RUN: AN ANCHOR FORCE OF THE SOLVED WALL IS NOT FINITE");
    // Only this function sets Accepted, and the factor-of-safety routine and the result file both
    // require it.
    R.Accepted = true;
    R.Outcome = Outcome;
    R.Wall = CopyWall(w, Converged);
    R.Anchors = Anchors;
}

}  // namespace

// In SI forces are kept as shown; otherwise held forces are in pounds and are shown in kips.
double FlexWallForceFactor(uint8_t Units) { return IsSI(Units) ? 1.0 : kPoundsPerKip; }
double FlexWallSmallLengthFactor(uint8_t Units) { return IsSI(Units) ? kMillimetresPerMetre : kInchesPerFoot; }
// Converts the entered yield strength (MPa or psi) to the wall's stress unit (kPa or psf).
double FlexWallMaterialStress(double Strength, uint8_t Units) {
    return Strength * (IsSI(Units) ? kKPaPerMPa : kPsfPerPsi);
}
double FlexWallSteelModulus(uint8_t Units) { return kSteelModulusPsf * (IsSI(Units) ? kPsfToKPa : 1.0); }
// Adds one warning for each value in [0, 1). Negative values add none because the input rules
// refuse them. Example: ActiveLF = 0.8 and all other values at least 1 gives one load-factor
// message.
std::vector<std::string> FlexWallFactorInformations(double StressFS, double ActiveLF, double WaterLF,
                                                     double DistributedLF, double LinearLF) {
    std::vector<std::string> out;
    if (StressFS >= 0.0 && StressFS < 1.0)
        out.push_back("FACTORS OF SAFETY FOR THE WALL ALLOWABLE STRESSES THAT ARE LESS THAN 1 ARE "
                      "UNCONSERVATIVE.  A MINIMUM FACTOR OF SAFETY = 1.5 IS RECOMMENDED");
    const std::pair<double, const char*> loadFactors[] = {
        {ActiveLF, "ACTIVE PRESSURES"}, {WaterLF, "WATER PRESSURES"},
        {DistributedLF, "DISTRIBUTED LOAD"}, {LinearLF, "LINEAR LOAD"}};
    for (const auto& [value, what] : loadFactors)
        if (value >= 0.0 && value < 1.0)
            out.push_back(std::string("LOAD FACTORS FOR ") + what +
                          " THAT ARE LESS THAN 1 ARE UNCONSERVATIVE.  A MINIMUM LOAD FACTOR = 1 IS "
                          "RECOMMENDED FOR ASD ANALYSIS");
    return out;
}

// Returns an empty text unless an accepted wall exceeded its allowable moment. Node values start
// at index 1, so index 0 is skipped. The largest absolute moment is converted to shown force units
// before it is printed.
std::string FlexWallMomentFinding(const TFlexWallDesignResult& R, uint8_t Units) {
    if (!R.Accepted || !R.Wall.MomentExceeded) return {};
    double largest = 0.0;
    for (std::size_t i = 1; i < R.Wall.Mp.size(); ++i) largest = std::max(largest, std::fabs(R.Wall.Mp[i]));
    largest /= FlexWallForceFactor(Units);
    const std::string unit = MomentUnitLabel(Units) + "/" + (IsSI(Units) ? "m" : "ft");
    return "THE WALL IS OVERSTRESSED: ITS LARGEST BENDING MOMENT, " + Fixed(largest, 10, 1) + " " + unit +
           ", EXCEEDS THE ALLOWABLE MOMENT OF THE SECTION, " + Fixed(R.Section.AllowableMoment, 10, 1) + " " + unit +
           ". CHOOSE A STRONGER SECTION OR ADD ANCHORS";
}

// Gives the upper bound of each input in the shown units of the chosen unit system; the factor and
// angle bounds are the same in both systems.
TFlexWallLimits FlexWallInputLimits(uint8_t Units) {
    TFlexWallLimits l;
    const bool si = IsSI(Units);
    l.Length = si ? 300.0 : 1000.0;
    l.SteelStrength = si ? 1400.0 : 200000.0;
    l.Factor = 100.0;
    l.Deflection = si ? 25000.0 : 1000.0;
    l.AnchorForce = si ? 45000.0 : 10000.0;
    l.AnchorDiameter = si ? 500.0 : 20.0;
    l.AnchorAngle = 90.0;
    l.SurchargePressure = si ? 5000.0 : 100000.0;
    return l;
}

// The limit is printed with no decimals, and the unit is appended only when it is not empty.
std::string FlexWallLimitMessage(const std::string& What, double Limit, const std::string& Unit) {
    std::string text = "THE " + What + " MUST NOT EXCEED " + FloatToTextFixed(Limit, 15, 0);
    if (!Unit.empty()) text += " " + Unit;
    return text;
}

// Inputs are added without duplicates even when the message is already present. A repeated message
// is not added again, and the joined Message separates messages with newlines.
void AddFlexWallRefusal(TFlexWallRefusal& Refusal, const std::string& Message,
                        std::initializer_list<TFlexWallInput> Inputs) {
    for (FI input : Inputs)
        if (std::find(Refusal.Inputs.begin(), Refusal.Inputs.end(), input) == Refusal.Inputs.end())
            Refusal.Inputs.push_back(input);
    if (std::find(Refusal.Messages.begin(), Refusal.Messages.end(), Message) != Refusal.Messages.end()) return;
    Refusal.Messages.push_back(Message);
    if (!Refusal.Message.empty()) Refusal.Message += "\n";
    Refusal.Message += Message;
}

// Judges the rules in order: finiteness of every number, then signs and zeros, then ranges.
// Because a refused input is not judged again, each input reports only the first rule it breaks.
TFlexWallRefusal FlexWallInputRefusal(const TFlexWallDesignInput& In) {
    TFlexWallRefusal out;
    TInputRules r(out);
    const std::pair<double, FI> numbers[] = {
        {In.WallTopDepth, FI::TopDepth},
        {In.RetainedHeight, FI::Height},
        {In.EmbedmentDepth, FI::Embedment},
        {In.UpstreamWaterDepth, FI::WaterBehind},
        {In.DownstreamWaterDepth, FI::WaterInFront},
        {In.SteelStrength, FI::Steel},
        {In.StressFS, FI::StressFactor},
        {In.ActiveLF, FI::LoadFactors},
        {In.WaterLF, FI::LoadFactors},
        {In.DistributedLF, FI::LoadFactors},
        {In.LinearLF, FI::LoadFactors},
        {In.MaxDeflection, FI::Deflection},
        {In.MaxAnchorForce, FI::Prestress},
        {In.MinAnchorAngle, FI::Angle},
        {In.AnchorHorizontalSpacing, FI::Spacing},
        {In.AnchorDiameter, FI::Diameter},
        {In.AnchorLength, FI::BarLength},
        {In.FixedAnchorMovement, FI::BraceMovement},
        {In.PassiveFS, FI::PassiveFactor},
        {In.FailureDeflection, FI::FailureMovement}};
    for (const auto& [value, input] : numbers) r.Finite(value, input);
    // Only one input is blamed: Height, else Embedment, else TopDepth. Example: a height of -1 and
    // an embedment of -2 mark only Height, so range rules on Embedment still apply to it.
    r.Require(!(In.RetainedHeight < 0.0 || In.EmbedmentDepth < 0.0 || In.WallTopDepth < 0.0),
              "THE WALL DESIGN CANNOT RUN: DEPTHS AND HEIGHTS MUST NOT BE NEGATIVE",
              {In.RetainedHeight < 0.0 ? FI::Height
                                       : (In.EmbedmentDepth < 0.0 ? FI::Embedment : FI::TopDepth)});
    // Example: a height of 0 with an embedment of 0 gives a zero-length wall. The rule is skipped
    // only if both inputs were already refused.
    r.Require(In.RetainedHeight + In.EmbedmentDepth > 0.0,
              "THE WALL DESIGN CANNOT RUN: THE WALL LENGTH MUST BE GREATER THAN ZERO",
              {FI::Height, FI::Embedment});
    // Every surcharge rule reports under Loads, so only the first broken surcharge rule adds its
    // numbered message.
    for (std::size_t i = 0; i < In.Surcharges.size(); ++i) {
        const TSurfacePressure& q = In.Surcharges[i];
        const std::string k = std::to_string(i + 1);
        r.Finite(q.Magnitude, FI::Loads);
        r.Finite(q.Width, FI::Loads);
        r.Finite(q.DistanceToWall, FI::Loads);
        r.Require(q.Magnitude >= 0.0, "Please provide a positive number for the magnitude of the Surface pressure " + k,
                  {FI::Loads});
        r.Require(q.Width >= 0.0, "Please provide a positive number for width B of the Surface pressure " + k,
                  {FI::Loads});
        r.Require(q.DistanceToWall >= 0.0,
                  "Please provide a positive number for the Distance to Wall A of the Surface pressure " + k,
                  {FI::Loads});
    }
    r.Require(In.SteelStrength >= 0.0, "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL",
              {FI::Steel});
    r.Require(In.StressFS > 0.0, "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES",
              {FI::StressFactor});
    // The passive factor is judged only in factor-of-safety mode; elsewhere the design uses 1.
    r.Require(!In.FSMode || In.PassiveFS > 0.0,
              "THE WALL DESIGN CANNOT RUN: THE PASSIVE FACTOR OF SAFETY MUST BE GREATER THAN ZERO", {FI::PassiveFactor});
    if (In.UseAnchors) {
        // A negative length is reported as negative, and the positive rule that follows is then
        // skipped for BarLength. A length of 0 reports only the positive message.
        r.Require(In.AnchorDiameter >= 0.0, "THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER", {FI::Diameter});
        r.Require(In.AnchorLength >= 0.0, "THE ANCHOR LENGTH CANNOT BE A NEGATIVE NUMBER", {FI::BarLength});
        r.Require(In.AnchorLength > 0.0, "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH",
                  {FI::BarLength});
    }
    if (In.UseAnchors || In.UseBraces)
        r.Require(In.AnchorHorizontalSpacing > 0.0,
                  "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING",
                  {FI::Spacing});
    // The rule binds the two values together: neither is kept alone.
    const double smallLengths = FlexWallSmallLengthFactor(In.Profile.UnitSystem);
    // Applies only to braces without anchors, because anchors win when both are chosen.
    // MaxDeflection is in small units and the movement is in length units. Example: with a factor
    // of 1000, a MaxDeflection of 25 gives 0.025, so the movement must be below about 0.0227.
    if (In.UseBraces && !In.UseAnchors)
        r.Require(kBraceMovementMargin * In.FixedAnchorMovement < In.MaxDeflection / smallLengths,
                  "THE MAXIMUM WALL DEFLECTION MUST BE AT LEAST 10% GREATER THAN THE FIXED ANCHOR MOVEMENT TO "
                  "ENABLE POSSIBLE SOLUTION",
                  {FI::Deflection, FI::BraceMovement});
    RangeRules(In, r);
    return out;
}

// Example: a wall 24 units long fails at 1 unit of deflection, in the wall's length unit.
double DefaultFailureDeflection(double WallLength) { return kFailureDeflectionPerLength * WallLength; }

// ---------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------

namespace {
// Per-unit-system factors: fI and fS scale the table's Ix and Sx into shown values, cI turns the
// shown Ix into the moment of inertia the engine uses, cS scales the allowable moment, and Digits
// sets the decimals of the texts.
struct TSectionFactors {
    double fI, fS, cI, cS;
    int Digits;
};
TSectionFactors SectionFactors(uint8_t Units) {
    if (IsSI(Units)) {
        const double in3 = kCentimetresPerInch * kCentimetresPerInch * kCentimetresPerInch;
        return {in3 * kCentimetresPerInch / kFeetToMetres, in3 / kFeetToMetres, 1e-8, 1e-6, 0};
    }
    return {1.0, 1.0, 1.0 / (kInchesPerFoot * kInchesPerFoot * kInchesPerFoot * kInchesPerFoot),
            1.0 / (kInchesPerFoot * kInchesPerFoot * kInchesPerFoot) / kPoundsPerKip, 1};
}
}  // namespace

// Checks the section and the factor of safety, scales the table values into shown units, and
// computes the allowable moment as shown Sx times stress times cS divided by StressFS. Doubling
// StressFS halves the allowable moment.
TFlexWallSection FlexWallSectionProperties(const TSheetPile& Section, double MaterialStress, double StressFS,
                                           uint8_t Units) {
    if (!(Section.Ix > 0.0) || !std::isfinite(Section.Ix))
        RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE MOMENT OF INERTIA Ix OF THE SHEET PILE");
    if (!(Section.Sx > 0.0) || !std::isfinite(Section.Sx))
        RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE SECTION MODULUS Sx OF THE SHEET PILE");
    if (!(StressFS > 0.0))
        RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES");
    const TSectionFactors f = SectionFactors(Units);
    TFlexWallSection s;
    s.Name = Section.USAName;
    s.IxShown = Section.Ix * f.fI;
    s.SxShown = Section.Sx * f.fS;
    s.MomentOfInertia = s.IxShown * f.cI;
    // The section modulus is kept in shown units; only the allowable moment applies the cS scale.
    s.SectionModulus = s.SxShown;
    s.AllowableMoment = s.SectionModulus * MaterialStress * f.cS / StressFS;
    s.IxText = Fixed(s.IxShown, 8, f.Digits);
    s.SxText = Fixed(s.SxShown, 8, f.Digits);
    s.MomentText = Fixed(s.AllowableMoment, 8, f.Digits);
    return s;
}

// Divides by the same factors that FlexWallSectionProperties multiplies by, so a user-entered
// section shows exactly the Ix and Sx that were typed.
TSheetPile UserDefinedSheetPile(const std::string& Name, double IxShown, double SxShown, uint8_t Units) {
    if (!(IxShown > 0.0) || !std::isfinite(IxShown))
        RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE MOMENT OF INERTIA Ix OF THE USER DEFINED "
                          "SECTION");
    if (!(SxShown > 0.0) || !std::isfinite(SxShown))
        RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE SECTION MODULUS Sx OF THE USER DEFINED "
                          "SECTION");
    const TSectionFactors f = SectionFactors(Units);
    TSheetPile p;
    p.USAName = Name;
    p.Ix = IxShown / f.fI;
    p.Sx = SxShown / f.fS;
    return p;
}

// Each heading is per unit length of wall, for example Ix per metre or per foot.
std::vector<std::string> FlexWallSectionHeadings(uint8_t Units) {
    const bool si = IsSI(Units);
    const std::string per = "/" + LengthUnitLabel(Units) + ")";
    return {"SECTION", std::string("Ix (") + (si ? "cm^4" : "in^4") + per,
            std::string("Sx (") + (si ? "cm^3" : "in^3") + per, "M allowed(" + MomentUnitLabel(Units) + per};
}

// Scans from the end and returns the index of the last entry with a non-empty name, or -1 when
// there is none or the table is empty.
int UserDefinedSheetPileIndex(const std::vector<TSheetPile>& Table) {
    for (int i = static_cast<int>(Table.size()) - 1; i >= 0; --i)
        if (!Table[static_cast<std::size_t>(i)].USAName.empty()) return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Inputs
// ---------------------------------------------------------------------------

TFlexWallDesignInput FlexWallDefaultInput(uint8_t Units, const TSheetPile& Section) {
    TFlexWallDesignInput in;
    in.Section = Section;
    // Only the SI defaults are set here; any other unit system keeps the defaults of
    // TFlexWallDesignInput. The movement and failure deflection are held in length units, so their
    // millimetre values are divided into metres.
    if (IsSI(Units)) {
        in.RetainedHeight = 5.0;
        in.EmbedmentDepth = 8.0;
        in.UpstreamWaterDepth = 30.0;
        in.DownstreamWaterDepth = 30.0;
        in.SteelStrength = 250.0;
        in.MaxDeflection = 25.0;
        in.MaxAnchorForce = 45.0;
        in.AnchorHorizontalSpacing = 3.0;
        in.AnchorDiameter = 25.0;
        in.AnchorLength = 12.0;
        in.FixedAnchorMovement = 12.0 / kMillimetresPerMetre;
        in.FailureDeflection = 1000.0 / kMillimetresPerMetre;
    }
    return in;
}

// ---------------------------------------------------------------------------
// The design run
// ---------------------------------------------------------------------------

TFlexWallDesignResult RunFlexWallDesign(const TFlexWallDesignInput& In) {
    // All input is checked before anything is computed; any refusal raises with the joined
    // messages.
    RequireSoundSoilProfile(In.Profile);
    CheckInput(In);
    const uint8_t units = In.Profile.UnitSystem;
    const double fS = FlexWallSmallLengthFactor(units);
    TFlexWallDesignResult R;
    R.EstimateNotices = RunEstimateNotices(In.Profile, false);

    R.PileSteelStress = FlexWallMaterialStress(In.SteelStrength, units);
    // Outside factor-of-safety mode the passive and anchor factors are 1, so a design uses
    // unfactored passive resistance. In that mode both take PassiveFS.
    R.Factors.PassiveFS = In.FSMode ? In.PassiveFS : 1.0;
    R.Factors.AnchorFS = In.FSMode ? In.PassiveFS : 1.0;
    R.Factors.StressFS = In.StressFS;
    R.Factors.ActiveLF = In.ActiveLF;
    R.Factors.WaterLF = In.WaterLF;
    R.Factors.DistributedLF = In.DistributedLF;
    R.Factors.LinearLF = In.LinearLF;
    R.Informations = FlexWallFactorInformations(In.StressFS, In.ActiveLF, In.WaterLF, In.DistributedLF, In.LinearLF);
    // The section must be computed before the solver is built, because the solver copies its
    // allowable moment.
    R.Section = FlexWallSectionProperties(In.Section, R.PileSteelStress, In.StressFS, units);
    R.WallModulus = FlexWallSteelModulus(units);

    TWallSolver solver(In, R);
    const bool anchored = In.UseAnchors || In.UseBraces;
    // Braces apply only when chosen without anchors; when both are chosen, the members are built
    // as anchors.
    const bool braces = In.UseBraces && !In.UseAnchors;

    // List mode solves the user's anchors once and accepts the wall only if it converged.
    if (In.FromList) {
        R.Mode = TFlexWallDesignMode::List;
        CheckAnchorRows(In.AnchorList, units);
        TAnchorArray anchors = AnchorsFromRows(In.AnchorList, braces, units);
        bool converged = false;
        const TPileWall w = solver.Solve(In.RetainedHeight, anchors, braces, converged);
        R.Converged = R.Solved = converged;
        if (converged)
            Accept(R, w, converged, anchors, TFlexWallOutcome::Designed);
        else
            R.Outcome = TFlexWallOutcome::ListNotConverged;
        return R;
    }

    // Without anchors, factor-of-safety mode counts a wall that reaches the failure deflection as
    // not converged. That wall is copied without Accept, so Accepted stays false and no finiteness
    // check runs.
    if (!anchored) {
        R.Mode = TFlexWallDesignMode::NoAnchors;
        TAnchorArray none;
        bool converged = false;
        const TPileWall w = solver.Solve(In.RetainedHeight, none, false, converged);
        if (In.FSMode && ReachesFailureDeflection(w, In.FailureDeflection)) converged = false;
        R.Converged = R.Solved = converged;
        if (In.FSMode) {
            R.Outcome = TFlexWallOutcome::Evaluated;
            R.Wall = CopyWall(w, converged);
            return R;
        }
        if (converged)
            Accept(R, w, converged, none, TFlexWallOutcome::Designed);
        else
            R.Outcome = TFlexWallOutcome::NotConverged;
        return R;
    }

    // Evaluation with anchors is the mode that RunFlexWallFactorOfSafety drives: it fills
    // AnchorList from the design and sets FSMode.
    if (In.FSMode) {
        R.Mode = TFlexWallDesignMode::Evaluation;
        CheckAnchorRows(In.AnchorList, units);
        TAnchorArray anchors = AnchorsFromRows(In.AnchorList, braces, units);
        bool converged = false;
        const TPileWall w = solver.Solve(In.RetainedHeight, anchors, braces, converged);
        if (ReachesFailureDeflection(w, In.FailureDeflection)) converged = false;
        R.Converged = R.Solved = converged;
        R.Outcome = TFlexWallOutcome::Evaluated;
        R.Wall = CopyWall(w, converged);
        R.Anchors = anchors;
        return R;
    }

    // The anchor search: first without anchors, then 1, 2, ... anchors at the
    // centres of equal parts of the retained height.
    R.Mode = TFlexWallDesignMode::Search;
    {
        TAnchorArray none;
        bool converged = false;
        // The first solve has no anchors. Its wall also fills the anchor-share tables for
        // 1..FlexWallAnchorShareRows anchors, which are kept even when the search goes on.
        const TPileWall w = solver.Solve(In.RetainedHeight, none, braces, converged);
        R.Converged = R.Solved = converged;
        R.AnchorForceTable.assign(FlexWallAnchorShareRows, DArray{});
        R.AnchorPositionTable.assign(FlexWallAnchorShareRows, DArray{});
        for (int n = 1; n <= FlexWallAnchorShareRows; ++n)
            w.OptimizeAnchors(n, R.AnchorForceTable[n - 1], R.AnchorPositionTable[n - 1]);
        // Deflection is compared in small units over the whole wall length. Example: with a factor
        // of 1000, a largest deflection of 0.02 is 20, which passes a MaxDeflection of 25.
        if (converged && In.MaxDeflection > LargestDeflection(w, w.L()) * fS) {
            Accept(R, w, converged, none, TFlexWallOutcome::MeetsWithoutAnchors);
            R.Notice = "THE WALL MEETS THE DEFLECTION CRITERION WITH NO ANCHORS";
            return R;
        }
    }
    const double angle = DegreesToRadians(In.MinAnchorAngle);
    // Tries n = 1 up to FlexWallMaxAnchorsTried anchors, all with the same angle, force and
    // spacing, at depths (k + 0.5) / n * H. Example: n = 2 and H = 8 give depths 2 and 6. The
    // first wall that converges, meets the deflection limit above the retained height and is not
    // overstressed is accepted.
    for (int n = 1; n <= FlexWallMaxAnchorsTried; ++n) {
        TAnchorArray anchors;
        for (int k = 0; k < n; ++k)
            anchors.emplace_back(braces, angle, angle, In.MaxAnchorForce, In.MaxAnchorForce, In.FixedAnchorMovement,
                                 (k + 0.5) / n * In.RetainedHeight, In.AnchorHorizontalSpacing, In.AnchorDiameter,
                                 In.AnchorLength, units);
        bool converged = false;
        const TPileWall w = solver.Solve(In.RetainedHeight, anchors, braces, converged);
        R.Converged = R.Solved = converged;
        if (converged && In.MaxDeflection > LargestDeflection(w, In.RetainedHeight) * fS && !w.MomentExceeded) {
            Accept(R, w, converged, anchors, TFlexWallOutcome::Designed);
            return R;
        }
        // Converged keeps the last engine verdict, while Solved records that this trial was not
        // taken.
        R.Solved = false;
    }
    R.Outcome = TFlexWallOutcome::NoSolution;
    R.Notice = "NO SOLUTION WAS OBTAINED  WITH UP TO " + std::to_string(FlexWallMaxAnchorsTried) +
               "ANCHORS. NO REALISTIC ANCHORED SOLUTION CAN BE PRODUCED WITH THE CURRENT PARAMETERS. CONSIDER LARGER "
               "DIAMETER ANCHORS, LARGER PRESTRESSING ANCHOR FORCE, OR A MORE RELAXED CRITERION FOR MAXIMUM WALL "
               "DEFLECTION";
    return R;
}

// Bisects a share lambda in [0, 1] of the entered height, using full design runs without anchors.
// A run that converges raises lo, so the result never exceeds the entered height. The width halves
// from 1 to below 0.005, which takes 8 trials, and input errors raised by RunFlexWallDesign
// propagate.
TFlexWallMaxHeightResult FindMaxRetainedHeight(const TFlexWallDesignInput& Input) {
    TFlexWallDesignInput in = Input;
    in.UseAnchors = in.UseBraces = false;
    in.FromList = false;
    in.FSMode = false;
    TFlexWallMaxHeightResult out;
    double hi = 1.0, lo = 0.0;
    int halvings = 0;
    while (hi - lo >= kHeightTolerance) {
        if (++halvings > FlexWallMaxHalvings)
            RaiseProgramError("THE MAXIMUM RETAINED HEIGHT WAS NOT FOUND WITHIN " + std::to_string(FlexWallMaxHalvings) +
                              " HALVINGS");
        const double lambda = (hi + lo) / 2.0;
        in.RetainedHeight = lambda * Input.RetainedHeight;
        bool converged = false;
        // A trial of zero length is not run and counts as not converged, so it lowers hi.
        if (in.RetainedHeight + in.EmbedmentDepth > 0.0) {
            const TFlexWallDesignResult r = RunFlexWallDesign(in);
            out.WallsSolved += r.WallsSolved;
            converged = r.Converged;
        }
        (converged ? lo : hi) = lambda;
    }
    out.MaxRetainedHeight = kHeightReportShare * lo * Input.RetainedHeight;
    out.Message = "MAX RETAINED HEIGHT WITHIN 1% IS:  H = " + Fixed(out.MaxRetainedHeight, 5, 1);
    return out;
}

// ---------------------------------------------------------------------------
// Factor of safety
// ---------------------------------------------------------------------------

TFlexWallFSResult RunFlexWallFactorOfSafety(const TFlexWallDesignInput& Input, const TFlexWallDesignResult& Design) {
    // Needs an accepted design. The input is rebuilt in evaluation mode with the design's own
    // anchors, so each trial solves that same wall under a different passive factor.
    if (!Design.Accepted)
        RaiseProgramError("PLEASE DESIGN THE WALL BEFORE EVALUATING ITS FACTOR OF SAFETY");
    TFlexWallFSResult out;
    TFlexWallDesignInput in = Input;
    in.FSMode = true;
    in.FromList = false;
    in.AnchorList.clear();
    out.HasAnchors = !Design.Anchors.empty();
    if (out.HasAnchors) {
        const double fS = FlexWallSmallLengthFactor(in.Profile.UnitSystem);
        for (const TAnchor& a : Design.Anchors)
            in.AnchorList.push_back(TFlexWallAnchorRow{a.fDiameter * fS, a.fLength, RadiansToDegrees(a.fAngle),
                                                       a.fForce, a.fDepth, a.fHSpacing, a.fMovement});
        // Brace or anchor is taken from the first anchor; the anchors built in this file all share
        // the flag.
        const bool braces = Design.Anchors.front().fbMovement;
        in.UseBraces = braces;
        in.UseAnchors = !braces;
    } else {
        in.UseAnchors = in.UseBraces = false;
    }
    out.FailureDeflection = Input.FailureDeflection;
    // Written as !(x >= 0) so that a negative or NaN entry both fall back to the default of 1/24
    // of the wall length.
    if (!(out.FailureDeflection >= 0.0)) {
        out.FailureDeflection = DefaultFailureDeflection(Design.Wall.Length);
        out.DefaultFailureDeflectionUsed = true;
    }
    in.FailureDeflection = out.FailureDeflection;

    bool anyHeld = false;
    TFlexWallSolvedWall lastWall;
    // Each trial records the last wall tried, and the last wall that held, for display.
    auto holds = [&](double factor) {
        in.PassiveFS = factor;
        const TFlexWallDesignResult r = RunFlexWallDesign(in);
        out.WallsSolved += r.WallsSolved;
        lastWall = r.Wall;
        if (r.Converged) {
            anyHeld = true;
            out.Wall = r.Wall;
        }
        return r.Converged;
    };

    // Steps the factor until a trial fails or the cap is reached. c is the largest factor known to
    // hold; it starts at the untested 0.5. f is the factor that failed last.
    double c = kFSStart;
    double f = c;
    for (;;) {
        f = std::min(c + kFSStep, FlexWallMaxFactorOfSafety);
        if (!holds(f)) break;
        c = f;
        if (c >= FlexWallMaxFactorOfSafety) {
            out.Capped = true;
            break;
        }
    }
    // Bisects between c and f. Example: if 1.5 holds and 2.5 fails, trials of 2.0, 2.25 and so on
    // follow until the gap is below 0.05, which takes 5 halvings.
    if (!out.Capped) {
        int halvings = 0;
        while (f - c >= kFSTolerance) {
            if (++halvings > FlexWallMaxHalvings)
                RaiseProgramError("THE FACTOR OF SAFETY WAS NOT FOUND WITHIN " + std::to_string(FlexWallMaxHalvings) +
                                  " HALVINGS");
            const double g = (f + c) / 2.0;
            (holds(g) ? c : f) = g;
        }
    }
    out.FactorOfSafety = c;
    out.NoneHeld = !anyHeld;
    // Three texts: above the cap; below the smallest factor that failed when no trial held;
    // otherwise c with two decimals.
    if (out.Capped) {
        out.FactorText = "> " + Fixed(FlexWallMaxFactorOfSafety, 10, 0);
        out.Notice = "THE WALL DOES NOT FAIL WITH ITS PASSIVE RESISTANCE DIVIDED BY ANY FACTOR UP TO " +
                     Fixed(FlexWallMaxFactorOfSafety, 10, 0) + ": ITS FACTOR OF SAFETY IS GREATER THAN " +
                     Fixed(FlexWallMaxFactorOfSafety, 10, 0);
    }
    else if (out.NoneHeld)
        out.FactorText = "< " + Fixed(f, 10, 2);
    else
        out.FactorText = Fixed(c, 10, 2);
    // When no trial held, the last wall tried is shown so that there is still something to plot.
    if (!anyHeld) out.Wall = lastWall;
    return out;
}

// ---------------------------------------------------------------------------
// Presentation
// ---------------------------------------------------------------------------

double FlexWallShownAnchorAngle(const TAnchor& Anchor) {
    // A brace is shown with an angle of 0; an anchor shows its angle in degrees.
    return Anchor.fbMovement ? 0.0 : RadiansToDegrees(Anchor.fAngle);
}

std::string FlexWallFinalForceUnitLabel(uint8_t Units) {
    return ForceUnitLabel(Units) + " (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)";
}

// One text row per anchor, numbered from 1. Diameter and movement are scaled to small units and
// forces to shown force units, and the movement keeps 4 decimals.
std::vector<std::vector<std::string>> FlexWallAnchorListRows(const TAnchorArray& AnchorList, uint8_t Units) {
    const double fF = FlexWallForceFactor(Units);
    const double fS = FlexWallSmallLengthFactor(Units);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 0; k < AnchorList.size(); ++k) {
        const TAnchor& a = AnchorList[k];
        rows.push_back({std::to_string(k + 1), Fixed(a.fDiameter * fS, 6, 2), Fixed(a.fLength, 6, 2),
                        Fixed(FlexWallShownAnchorAngle(a), 6, 2), Fixed(a.fForce / fF, 6, 2), Fixed(a.fDepth, 6, 2),
                        Fixed(a.fHSpacing, 6, 2), Fixed(a.fMovement * fS, 6, 4), Fixed(a.ResultingForce() / fF, 6, 2)});
    }
    return rows;
}

// A wall that did not converge gets only a title, unless Drawn asks for it to be plotted anyway.
TFlexWallPlot FlexWallPlotData(const TFlexWallSolvedWall& Wall, TFlexWallPlotQuantity Quantity,
                               const std::string& FSText, bool Drawn, uint8_t Units) {
    TFlexWallPlot p;
    if (!Wall.Converged && !Drawn) {
        p.Title = "SOLUTION DID NOT CONVERGE FOR SELECTED LOAD";
        return p;
    }
    const bool si = IsSI(Units);
    const double fF = FlexWallForceFactor(Units);
    const double fS = FlexWallSmallLengthFactor(Units);
    std::string title;
    switch (Quantity) {
        case TFlexWallPlotQuantity::Deflection:
            title = "WALL DEFLECTION  -  WALL LENGTH = ";
            p.BottomTitle = si ? "WALL DEFLECTION (MM)" : "WALL DEFLECTION (IN)";
            p.Caption = "WALL DEFLECTION ";
            p.Units = SmallLengthUnitLabel(Units);
            p.Hint = "DEFLECTION DIAGRAM OF THE WALL";
            break;
        case TFlexWallPlotQuantity::ShearForce:
            title = "WALL SHEAR FORCE DIAGRAM  -  WALL LENGTH = ";
            p.BottomTitle = si ? "SHEAR FORCE (kN)" : "SHEAR FORCE (KIPS)";
            p.Caption = "SHEAR FORCE ";
            p.Units = ForceUnitLabel(Units);
            p.Hint = "SHEAR FORCE DIAGRAM OF THE WALL";
            break;
        case TFlexWallPlotQuantity::BendingMoment:
            title = "WALL BENDING MOMENT DIAGRAM  -  WALL LENGTH = ";
            p.BottomTitle = si ? "BENDING MOMENT (kNM)" : "BENDING MOMENT (K-FT)";
            p.Caption = "BENDING MOMENT ";
            p.Units = MomentUnitLabel(Units);
            p.Hint = "BENDING MOMENT DIAGRAM OF THE WALL";
            break;
        default:
            title = "WALL LATERAL PRESSURES  -  WALL LENGTH = ";
            // The pressure on a wall one length unit wide.
            p.BottomTitle = si ? "LATERAL PRESSURE (kPa)" : "LATERAL PRESSURE (PSF)";
            p.Caption = "LATERAL PRESURE ";
            p.Units = PressureUnitLabel(Units);
            p.Hint = "LATERAL PRESSURE DIAGRAM OF THE WALL";
            p.BottomInverted = true;
            break;
    }
    p.Title = title + Fixed(Wall.RetainedHeight + Wall.EmbedmentDepth, 8, 2) + " " + LengthUnitLabel(Units);
    if (!FSText.empty()) p.Title += "  FACTOR OF SAFETY =" + FSText;
    p.LeftTitle = si ? "WALL POINT DEPTH (M)" : "WALL POINT DEPTH (FT)";
    p.LeftMaximum = Wall.Length;
    const int nodes = Wall.NE + 1;
    // Values and Depths hold NE+2 entries with index 0 unused, matching the 1-based node arrays.
    p.Values.assign(static_cast<std::size_t>(nodes) + 1, 0.0);
    p.Depths.assign(static_cast<std::size_t>(nodes) + 1, 0.0);
    double smallest = 1e300;
    // The NE > 0 test keeps the node spacing Length / NE from dividing by zero. Example: NE = 40
    // and Length = 20 give nodes every 0.5.
    for (int i = 1; i <= nodes && Wall.NE > 0; ++i) {
        double x;
        switch (Quantity) {
            case TFlexWallPlotQuantity::Deflection: x = Wall.Defl[i] * fS; break;
            case TFlexWallPlotQuantity::ShearForce: x = Wall.Vp[i] / fF; break;
            case TFlexWallPlotQuantity::BendingMoment: x = Wall.Mp[i] / fF; break;
            default: x = Wall.Pr[i]; break;
        }
        p.Values[i] = x;
        p.Depths[i] = (i - 1) * Wall.Length / Wall.NE;
        // The smallest deflection is tracked for every quantity, but it is only used to anchor the
        // deflection plot's axis at zero when all deflections are positive.
        smallest = std::min(smallest, Wall.Defl[i]);
    }
    p.BottomMinimumAtZero = Quantity == TFlexWallPlotQuantity::Deflection && smallest > 0.0;
    p.HasCurve = Wall.NE > 0;
    return p;
}

std::string FlexWallResultFileText(const TFlexWallDesignResult& R, uint8_t Units) {
    // Needs an accepted wall, so that every node value written is finite.
    if (!R.Accepted) RaiseProgramError("THE WALL RESULT FILE NEEDS A SOLVED WALL");
    const bool si = IsSI(Units);
    const double fF = FlexWallForceFactor(Units);
    const double fS = FlexWallSmallLengthFactor(Units);
    const std::string Lu = LengthUnitLabel(Units);
    const std::string Su = SmallLengthUnitLabel(Units);
    const std::string Fu = ForceUnitLabel(Units);
    const TFlexWallSolvedWall& w = R.Wall;
    auto N = TResultText::Number;
    TResultText t;
    t.Begin("TRANSVERSELY LOADED WALL");
    t.Row({"WALL RETAINED HEIGHT", N(w.RetainedHeight, 10, 2), Lu});
    t.Row({"TOTAL WALL LENGTH", N(w.Length, 10, 2), Lu});
    t.Row({"WALL MATERIAL", "STEEL"});
    // The section's name comes from the table file: Windows-1252 already.
    t.Line8Bit("WALL TYPE;SHEET PILE WALL;" + R.Section.Name);
    // The stress is converted back from the wall's stress unit to MPa or psi, undoing
    // FlexWallMaterialStress.
    t.Row({"MATERIAL STRENGTH", N(R.PileSteelStress / (si ? kKPaPerMPa : kPsfPerPsi), 10, 1), si ? "MPa" : "PSI"});
    t.Row({"MODULUS OF ELASTICITY", N(R.WallModulus / (si ? 1.0e6 : kPsfPerPsi * kPoundsPerKip), 15, 3),
           si ? "GPa" : "KSI"});
    if (!R.Anchors.empty()) {
        t.Row({"NUMBER OF ANCHORS =", std::to_string(R.Anchors.size())});
        t.Line("ANCHOR #;ANCHOR DIAMETER; ANCHOR LENGTH;ANGLE;PRESTRESS FORCE;DEPTH;HORIZONTAL SPACING;DISPLACEMENT;"
               "FINAL FORCE");
        t.Row({"", Su, Lu, "DEGREES", Fu, Lu, Lu, Su, FlexWallFinalForceUnitLabel(Units)});
        for (std::size_t k = 0; k < R.Anchors.size(); ++k) {
            const TAnchor& a = R.Anchors[k];
            t.Row({std::to_string(k + 1), N(a.fDiameter * fS, 10, 3), N(a.fLength, 10, 2),
                   N(FlexWallShownAnchorAngle(a), 10, 2), N(a.fForce / fF, 10, 3), N(a.fDepth, 10, 3),
                   N(a.fHSpacing, 10, 3), N(a.fMovement * fS, 10, 4), N(a.ResultingForce() / fF, 6, 2)});
        }
    }
    t.EmptyLine();
    t.Line("DEPTH;WALL WIDTH; MOMENT OF INERTIA; DEFLECTION; SHEAR FORCE; BENDING MOMENT; SOIL PRESSURE");
    t.Row({Lu, Lu, LargeInertiaUnitLabel(Units), Su, Fu, MomentUnitLabel(Units), PressureUnitLabel(Units)});
    // One row per node, with depths evenly spaced as Length / NE and a wall width of one length
    // unit.
    for (int i = 1; i <= w.NE + 1; ++i)
        t.Row({N((i - 1) * w.Length / w.NE, 10, 4), "1", N(w.Ix[i], 10, 6), N(w.Defl[i] * fS, 10, 6),
               N(w.Vp[i] / fF, 10, 4), N(w.Mp[i] / fF, 10, 4), N(w.Pr[i], 10, 4)});
    t.Notes(R.EstimateNotices);
    return t.Bytes();
}

// Replaces the second CRLF-terminated line of a result file with the factor-of-safety line and
// keeps the rest. Example: "A\r\nB\r\nC" becomes "A\r\nFACTOR OF SAFETY;x\r\nC". It does nothing
// if the file cannot be read or has no CRLF.
void SetFlexWallFileFactorOfSafety(const std::string& Path, const std::string& FactorText) {
    std::vector<std::uint8_t> raw;
    if (TryReadFileStart(Path, std::size_t(256) * 1024 * 1024, raw) != TFileReadOutcome::Read) return;
    const std::string bytes(raw.begin(), raw.end());
    const std::string eol = "\r\n";
    const std::size_t first = bytes.find(eol);
    if (first == std::string::npos) return;
    const std::size_t second = bytes.find(eol, first + eol.size());
    // With no second CRLF, the rest is empty, so everything after the first line is replaced.
    const std::string rest = second == std::string::npos ? std::string() : bytes.substr(second);
    // Only the new line is converted to Windows-1252; the existing bytes are written back
    // unchanged.
    WriteResultFile(Path, bytes.substr(0, first + eol.size()) + Utf8ToWindows1252("FACTOR OF SAFETY;" + FactorText) +
                              rest);
}

// ---------------------------------------------------------------------------
// Page state
// ---------------------------------------------------------------------------

namespace {
// Sets the moment flag and sizes the global plot arrays to NE+2 zeros, with index 0 unused; the
// values themselves are not copied here.
void CommitWallArrays(const TFlexWallSolvedWall& w) {
    WallMomentExceeded = w.MomentExceeded;
    const std::size_t size = static_cast<std::size_t>(w.NE) + 2;
    WallPlotValues.assign(size, 0.0);
    WallPlotDepths.assign(size, 0.0);
}
}  // namespace

void CommitFlexWallInputs(const TFlexWallDesignInput& In) {
    WallTopDepth = In.WallTopDepth;
    FlexWallRetainedHeight = In.RetainedHeight;
    FlexWallEmbedmentDepth = In.EmbedmentDepth;
    FlexWallLength = In.RetainedHeight + In.EmbedmentDepth;
    TrialRetainedHeight = In.RetainedHeight;
    UpstreamWaterDepth = In.UpstreamWaterDepth;
    DownstreamWaterDepth = In.DownstreamWaterDepth;
    SurfacePressureCount = static_cast<int>(In.Surcharges.size());
    // Pressures are stored behind a blank slot 0 so that they are indexed from 1. With no
    // pressures, the previous list is left in place.
    if (SurfacePressureCount > 0) {
        SurfacePressures.assign(1, TSurfacePressure{});
        SurfacePressures.insert(SurfacePressures.end(), In.Surcharges.begin(), In.Surcharges.end());
    }
    WallSteelStrength = In.SteelStrength;
    WallStressFS = In.StressFS;
    FlexWallFS.StressFS = In.StressFS;
    FlexWallFS.ActiveLF = In.ActiveLF;
    FlexWallFS.WaterLF = In.WaterLF;
    FlexWallFS.DistributedLF = In.DistributedLF;
    FlexWallFS.LinearLF = In.LinearLF;
    FlexWallMaxDeflection = In.MaxDeflection;
    // Anchor and brace settings are written only in the modes that use them, so switching modes
    // keeps the last values entered for the others.
    if (In.UseAnchors) {
        MaxAnchorForce = In.MaxAnchorForce;
        MinAnchorAngle = In.MinAnchorAngle;
        AnchorDiameter = In.AnchorDiameter;
        AnchorLength = In.AnchorLength;
    }
    if (In.UseAnchors || In.UseBraces) AnchorHorizontalSpacing = In.AnchorHorizontalSpacing;
    if (In.UseBraces) FixedAnchorMovement = In.FixedAnchorMovement;
}

void CommitFlexWallDesign(const TFlexWallDesignInput& In, const TFlexWallDesignResult& R) {
    CommitFlexWallInputs(In);
    PileSteelStress = R.PileSteelStress;
    // Overwrites the load factors written by CommitFlexWallInputs with the run's full factor set,
    // including the passive and anchor factors.
    FlexWallFS = R.Factors;
    ElementCount = FlexWallElementCount;
    // Only the search mode fills these tables, so other modes keep the previous tables.
    if (!R.AnchorForceTable.empty()) {
        AnchorForceTable = R.AnchorForceTable;
        AnchorPositionTable = R.AnchorPositionTable;
    }
    FlexWallSolved = R.Solved;
    // A new design resets the factor-of-safety state, so any earlier factor no longer applies.
    FlexWallFSDone = false;
    AnchorsFromList = false;
    if (R.Accepted) {
        CommitWallArrays(R.Wall);
        Anchors = R.Anchors;
        AnchorCount = static_cast<int>(R.Anchors.size());
    }
}

// The factor found is stored as both the passive and the anchor factor, matching how
// RunFlexWallDesign applies PassiveFS to both.
void CommitFlexWallFactorOfSafety(const TFlexWallFSResult& R) {
    FailureDeflection = R.FailureDeflection;
    FlexWallFS.PassiveFS = R.FactorOfSafety;
    FlexWallFS.AnchorFS = R.FactorOfSafety;
    CommitWallArrays(R.Wall);
    FlexWallFSDone = true;
    FlexWallFSMode = false;
}
