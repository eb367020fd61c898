#include "walls/WallCheckCommon.h"

#include <algorithm>
#include <cmath>

#include "model/FieldReading.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "walls/EarthPressure.h"

namespace {

// The base friction coefficient from the friction angle of the base layer:
// 0.75 tan(phi), raised to 0.5.
constexpr double kBaseFrictionShare = 0.75;
constexpr double kLeastBaseFriction = 0.5;
// The base layer of a wall founded from the top level is looked up slightly
// below the base.
constexpr double kBaseLayerDepthFactor = 1.02;
// The wall friction proposed for the wedge methods: two thirds of phi2.
constexpr double kWallFrictionShare = 2.0 / 3.0;

}  // namespace

TExistingSoil ExistingSoilFromLayers(const TSoilProfile& Profile, bool FromTopLevel, double BaseDepth,
                                     double BaseWidth) {
    const std::vector<TLayer>& layers = Profile.Layers;
    const int count = Profile.LayerCount;
    if (count < 1 || static_cast<int>(layers.size()) <= count)
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: NO SOIL LAYER IS DEFINED");
    const double top = FromTopLevel ? BaseDepth : 0.0;
    const int baseLayer = FromTopLevel ? LayerIndexAtDepth(layers, count, kBaseLayerDepthFactor * BaseDepth) : 1;
    if (baseLayer < 1 || baseLayer > count)
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: NO SOIL LAYER IS DEFINED");
    TExistingSoil soil;
    soil.Gamma = AverageUnitWeight(Profile, top, top + BaseWidth);
    soil.Cohesion = AverageCohesion(Profile, top, top + BaseWidth);
    soil.Phi = AverageFrictionAngle(Profile, top, top + BaseWidth);
    const double mu = kBaseFrictionShare * std::tan(DegreesToRadians(layers[baseLayer].FrictionAngle));
    soil.BaseFriction = std::max(mu, kLeastBaseFriction);
    if (!std::isfinite(soil.Gamma) || !std::isfinite(soil.Cohesion) || !std::isfinite(soil.Phi) ||
        !std::isfinite(soil.BaseFriction))
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: THE LAYER DATA ARE INCOMPLETE");
    return soil;
}

bool SetSharedWallDefaults(uint8_t Units, TWallCheckInputBase& In) {
    if (Units == 0) return false;
    if (Units != 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
    In.H1 = 5.0;
    In.H2 = 4.5;
    In.H3 = 9.0;
    In.ConcreteGamma = 22.8;
    In.Backfill1Gamma = 17.0;
    In.Backfill2Gamma = 17.0;
    In.ExistingGamma = 17.0;
    In.LoadWidth = 300.0;
    In.WallWidth = 300.0;
    return true;
}

void CommitSharedWallInputs(const TWallCheckInputBase& In, double H0Used, const TWallPageVariables& V) {
    V.H0 = H0Used;
    V.H1 = In.H1;
    V.H2 = In.H2;
    V.H3 = In.H3;
    V.Beta = In.Beta;
    V.Gamma = In.Gamma;
    V.LX1 = In.LX1;
    V.LX2 = In.LX2;
    V.Q = In.Q;
    V.ConcreteGamma = In.ConcreteGamma;
    V.IgnoreBackfill1 = In.IgnoreBackfill1;
    if (!In.IgnoreBackfill1) {
        V.Backfill1Gamma = In.Backfill1Gamma;
        V.Backfill1C = In.Backfill1C;
        V.Backfill1Phi = In.Backfill1Phi;
    }
    V.Backfill2Gamma = In.Backfill2Gamma;
    V.Backfill2C = In.Backfill2C;
    V.Backfill2Phi = In.Backfill2Phi;
    V.DrilledData = In.DrilledData;
    V.DrillingFromTop = In.DrilledData && In.DrillingFromTop;
    V.DrillingFromBase = In.DrilledData && !In.DrillingFromTop;
    V.MethodCoulomb = In.Method == TWallSolutionMethod::Coulomb;
    V.MethodRankine = In.Method == TWallSolutionMethod::Rankine;
    V.MethodMononobeOkabe = In.Method == TWallSolutionMethod::MononobeOkabe;
    V.MethodPantelidis = In.Method == TWallSolutionMethod::Pantelidis;
    V.MethodMazindrani = In.Method == TWallSolutionMethod::Mazindrani;
    if (SeismicCoefficientsApply(In.Method)) {
        V.Kh = In.Kh;
        V.Kv = In.Kv;
    }
    V.LoadWidth = In.LoadWidth;
    V.WallWidth = In.WallWidth;
}

std::string WallFrictionText(TWallSolutionMethod Method, const std::string& Phi2Text, const std::string& BetaText,
                             bool CantileverSubPage) {
    if (Method != TWallSolutionMethod::Coulomb && Method != TWallSolutionMethod::MononobeOkabe) return BetaText;
    if (CantileverSubPage) return Phi2Text;
    double phi2 = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(Phi2Text), phi2)) return "0";
    return FloatToTextFixed(kWallFrictionShare * phi2, 4, 1);
}

bool SeismicCoefficientsApply(TWallSolutionMethod Method) {
    return Method == TWallSolutionMethod::MononobeOkabe || Method == TWallSolutionMethod::Pantelidis;
}

void RequireRule(bool Holds, const char* Message) {
    if (!Holds) RaiseProgramError(Message);
}

void RaiseWallCheckError(const char* Wall, const std::string& What) {
    RaiseProgramError(std::string("THE ") + Wall + " WALL CHECK CANNOT RUN: " + What);
}

double WallCheckQuotient(const char* Wall, double Numerator, double Denominator, const char* What) {
    if (Denominator == 0.0) RaiseWallCheckError(Wall, What);
    const double value = Numerator / Denominator;
    if (!std::isfinite(value)) RaiseWallCheckError(Wall, What);
    return value;
}

bool SeismicPassiveHasMeaning(TWallSolutionMethod Method, double PhiDegrees, double kh, double kv, bool Resists,
                              const char* Soil, TWallCheckStatus& Status, std::string& Message) {
    if (Method != TWallSolutionMethod::Pantelidis || !Resists) return true;
    const double share = SeismicPassiveWeightShare(DegreesToRadians(PhiDegrees), kh, kv);
    if (share >= 0.0) return true;
    Status = TWallCheckStatus::SeismicNoRealSolution;
    Message = std::string("NO PASSIVE RESISTANCE OF ") + Soil +
              " CAN BE PRODUCED FOR THIS SEISMIC MAGNITUDE: 1 - kv - 2 kh tan(phi) = " +
              FloatToTextFixed(share, 15, 4) +
              " IS BELOW 0, THE INERTIA OF THE SOIL OUTWEIGHS ITS WEIGHT AND ITS PASSIVE PRESSURE WOULD FALL WITH "
              "DEPTH. REDUCE THE SEISMIC COEFFICIENTS OR IGNORE THE SOIL IN FRONT";
    return false;
}

double FrontFaceWallFriction(TWallSolutionMethod Method, double WallFrictionDegrees, double SoilPhiDegrees,
                             bool Resists, const char* Face, std::vector<std::string>& Notes) {
    const double delta = std::min(WallFrictionDegrees, SoilPhiDegrees);
    const bool planeWedge = Method == TWallSolutionMethod::Coulomb || Method == TWallSolutionMethod::MononobeOkabe;
    if (!planeWedge || !Resists) return delta;
    constexpr int kPrecision = 15, kDigits = 1;
    const std::string face(Face);
    if (WallFrictionDegrees > SoilPhiDegrees)
        Notes.push_back("THE WALL FRICTION ON THE " + face + " IS TAKEN AS " +
                        FloatToTextFixed(delta, kPrecision, kDigits) +
                        " DEGREES, THE FRICTION ANGLE OF THE SOIL IN FRONT OF IT: THE WALL FRICTION OF " +
                        FloatToTextFixed(WallFrictionDegrees, kPrecision, kDigits) +
                        " DEGREES EXCEEDS IT, AND NO FRICTION BETWEEN THE WALL AND A SOIL EXCEEDS THAT SOIL'S OWN");
    if (delta > kPlaneWedgePassiveShare * SoilPhiDegrees)
        Notes.push_back("THE PASSIVE RESISTANCE ON THE " + face + " IS COULOMB'S PLANE WEDGE WITH A WALL FRICTION OF " +
                        FloatToTextFixed(delta, kPrecision, kDigits) + " DEGREES, ABOVE HALF THE SOIL'S FRICTION ANGLE OF " +
                        FloatToTextFixed(SoilPhiDegrees, kPrecision, kDigits) +
                        " DEGREES: FOR SUCH A FRICTION THE PLANE WEDGE OVERSTATES THE PASSIVE RESISTANCE");
    return delta;
}

std::string ResultantOutsideBaseMessage(double SignedEccentricity, double BaseWidth, const char* BaseName,
                                        uint8_t Units) {
    const double e = std::fabs(SignedEccentricity), half = BaseWidth / 2.0;
    const bool beyond = e > half;
    // Enough decimals that an eccentricity just beyond the edge does not read
    // as equal to it.
    constexpr int kLeastDigits = 2, kMostDigits = 6, kPrecision = 15;
    int digits = kLeastDigits;
    while (beyond && digits < kMostDigits &&
           FloatToTextFixed(e, kPrecision, digits) == FloatToTextFixed(half, kPrecision, digits))
        ++digits;
    const std::string unit = LengthUnitLabel(Units);
    const bool towardsToe = SignedEccentricity >= 0.0;
    return std::string("THE RESULTANT OF THE FORCES ON THE BASE ") +
           (beyond ? "FALLS OUTSIDE THE BASE" : "ACTS AT THE EDGE OF THE BASE") + ": ITS ECCENTRICITY OF " +
           FloatToTextFixed(e, kPrecision, digits) + " " + unit + (beyond ? " EXCEEDS" : " EQUALS") +
           " HALF THE BASE WIDTH " + BaseName + ", " + FloatToTextFixed(half, kPrecision, digits) + " " + unit +
           "; THE WALL OVERTURNS ABOUT ITS " +
           (towardsToe ? "TOE" : "HEEL, SO NO FACTOR OF SAFETY AGAINST OVERTURNING ABOUT ITS TOE HOLDS,") +
           " AND ITS BEARING CANNOT BE CHECKED. WIDEN THE BASE OR REDUCE THE OVERTURNING LOADS";
}

double PassiveReactionShare(double PassiveHorizontal, double PassiveMoment, double Push, double TurningMoment) {
    // A reaction: at most this share of what it resists.
    constexpr double kReactionShare = 0.99;
    double share = 1.0;
    if (PassiveHorizontal > kReactionShare * Push) share = kReactionShare * Push / PassiveHorizontal;
    if (share * PassiveMoment > kReactionShare * TurningMoment)
        share = kReactionShare * TurningMoment / PassiveMoment;
    return std::clamp(share, 0.0, 1.0);
}

TWallToeForces SumWallForcesAboutToe(const TWallToeLoads& L) {
    const double standing = 1.0 - L.Kv;
    const double inertia = L.Kh * L.Weight;
    TWallToeForces F;
    F.VerticalLoad = standing * L.Weight + L.ThrustVertical + L.OtherVertical;
    F.Push = L.ThrustHorizontal + L.SurchargeHorizontal + inertia;
    const double thrustLifts = std::max(0.0, -L.ThrustVerticalMoment);
    F.OverturningMoment = L.ThrustMoment + L.SurchargeMoment + inertia * L.WeightHeight + thrustLifts;
    F.PassiveShare = PassiveReactionShare(L.PassiveHorizontal, L.PassiveMoment, F.Push, F.OverturningMoment);
    F.PassiveHorizontal = F.PassiveShare * L.PassiveHorizontal;
    F.PassiveMoment = F.PassiveShare * L.PassiveMoment;
    F.HorizontalLoad = F.Push - F.PassiveHorizontal;
    F.ResistingMoment =
        standing * L.WeightMoment + std::max(0.0, L.ThrustVerticalMoment) + L.OtherVerticalMoment + F.PassiveMoment;
    const double pressing = F.VerticalLoad - L.PassiveVertical - L.KeyVertical;
    F.SlideResistance = L.BaseFriction * std::max(0.0, pressing) + L.PassiveHorizontal + L.KeyHorizontal;
    return F;
}

TWallToeLoads WallToeLoadsFromParts(const TWallLoadParts& P) {
    TWallToeLoads L;
    L.Weight = P.Weight;
    L.WeightMoment = P.WeightMoment;
    L.WeightHeight = P.WeightHeight;
    L.Kh = P.Kh;
    L.Kv = P.Kv;
    L.BaseFriction = P.BaseFriction;
    L.ThrustHorizontal = P.Thrust * std::cos(P.ThrustAngle);
    L.ThrustMoment = L.ThrustHorizontal * P.ThrustHeight;
    L.ThrustVertical = P.Thrust * std::sin(P.ThrustAngle);
    L.ThrustVerticalMoment = L.ThrustVertical * P.ThrustFromToe;
    L.PassiveHorizontal = P.Passive * std::cos(P.PassiveAngle);
    L.PassiveVertical = P.Passive * std::sin(P.PassiveAngle);
    L.PassiveMoment = L.PassiveHorizontal * P.PassiveHeight;
    L.KeyHorizontal = P.Key * std::cos(P.KeyAngle);
    L.KeyVertical = P.Key * std::sin(P.KeyAngle);
    return L;
}

void RequireWallBaseWidth(const char* Wall, double Width, const char* WidthName) {
    if (!(Width > 0.0))
        RaiseWallCheckError(Wall, std::string("THE BASE WIDTH ") + WidthName +
                                      " MUST BE GREATER THAN ZERO FOR THE BEARING CHECK OF THE BASE");
}

TWallBaseOutcome WallBaseOutcome(const char* Wall, const TWallToeForces& F, const TWallBaseInput& B) {
    TWallBaseOutcome o;
    const double fromToe = WallResultantFromToe(Wall, F);
    o.LoadInclination = WallLoadInclination(F);
    o.SignedEccentricity = B.Width / 2.0 - fromToe;
    o.Eccentricity = std::fabs(o.SignedEccentricity);
    RequireWallBaseWidth(Wall, B.Width, B.WidthName);
    // A resultant at or beyond the edge of the base leaves no base to bear:
    // the wall overturns.
    if (!ResultantFromToeInsideBase(fromToe, B.Width)) {
        o.Outside = true;
        o.OverturnsAboutHeel = o.SignedEccentricity < 0.0;
        o.OutsideMessage =
            ResultantOutsideBaseMessage(o.SignedEccentricity, B.Width, B.WidthName, B.Profile->UnitSystem);
        return o;
    }
    const TShallowFoundation base(*B.Profile, B.Width, B.WallWidth, B.Embedment, B.Overburden, o.Eccentricity, 0.0,
                                  o.LoadInclination, 0.0, B.FrontPhi, B.Soil.Phi, B.Soil.Cohesion, B.FrontGamma,
                                  B.Soil.Gamma, B.BearingFactorOfSafety);
    o.AllowablePressure = std::max(0.0, base.UltimateCapacity * (B.Width - 2.0 * o.Eccentricity) / B.Width);
    if (!std::isfinite(o.AllowablePressure)) RaiseWallCheckError(Wall, "THE BEARING CAPACITY OF THE BASE IS NOT FINITE");
    o.BearingFS = std::max(0.0, WallCheckQuotient(Wall, o.AllowablePressure * B.Width, F.VerticalLoad,
                                                  "THE WALL HAS NO WEIGHT ON ITS BASE"));
    return o;
}

double WallSlideFactor(const char* Wall, const TWallToeForces& F) {
    constexpr const char* kNothingPushes = "THE ACTIVE THRUST IS ZERO: NOTHING PUSHES THE WALL TO SLIDE";
    if (!(F.Push > 0.0)) RaiseWallCheckError(Wall, kNothingPushes);
    return WallCheckQuotient(Wall, F.SlideResistance, F.Push, kNothingPushes);
}

double WallOverturnFactor(const char* Wall, const TWallToeForces& F) {
    if (!(F.OverturningMoment > 0.0))
        RaiseWallCheckError(Wall, "THE OVERTURNING MOMENT IS ZERO: NOTHING TURNS THE WALL OVER");
    return WallCheckQuotient(Wall, F.ResistingMoment, F.OverturningMoment,
                             "THE OVERTURNING MOMENT IS ZERO: NOTHING TURNS THE WALL OVER");
}

double WallResultantFromToe(const char* Wall, const TWallToeForces& F) {
    if (!(F.VerticalLoad > 0.0)) RaiseWallCheckError(Wall, "THE WALL HAS NO WEIGHT ON ITS BASE");
    return WallCheckQuotient(Wall, F.ResistingMoment - F.OverturningMoment, F.VerticalLoad,
                             "THE WALL HAS NO WEIGHT ON ITS BASE");
}

double WallLoadInclination(const TWallToeForces& F) {
    return RadiansToDegrees(std::atan2(F.HorizontalLoad, F.VerticalLoad));
}

namespace {

// A figure of the forces counted: one decimal, or Digits.
std::string Figure(double Value, int Digits = 1) { return FloatToTextFixed(Value, 15, Digits); }

// " + <what> <value>" for a term that is not 0.
void AddTerm(std::string& Line, const char* Sign, const char* What, double Value) {
    if (Value == 0.0) return;
    Line += std::string(" ") + Sign + " " + What + " " + Figure(Value);
}

}  // namespace

std::vector<std::string> WallForcesCountedTexts(const TWallToeLoads& L, const TWallToeForces& F, double SlideFS,
                                                double OverturnFS, bool OverturnHolds, uint8_t Units) {
    const std::string force = LineLoadUnitLabel(Units), moment = MomentPerLengthUnitLabel(Units),
                      length = LengthUnitLabel(Units);
    const double standing = 1.0 - L.Kv;
    const double inertia = L.Kh * L.Weight;
    const double lift = std::max(0.0, -L.ThrustVerticalMoment);
    std::vector<std::string> lines;

    // Sliding.
    const double normal = std::max(0.0, F.VerticalLoad - L.PassiveVertical - L.KeyVertical);
    if (F.Push > 0.0) {
        lines.push_back("SLIDING (" + force + "): FS = RESISTANCE / PUSH = " + Figure(F.SlideResistance) + " / " +
                        Figure(F.Push) + " = " + Figure(SlideFS, 2));
    } else {
        lines.push_back("SLIDING (" + force + "): NOTHING PUSHES THE WALL, RESISTANCE " + Figure(F.SlideResistance));
    }
    std::string push = "  PUSH " + Figure(F.Push) + " = ACTIVE THRUST, HORIZONTAL COMPONENT " + Figure(L.ThrustHorizontal);
    AddTerm(push, "+", "SURCHARGE", L.SurchargeHorizontal);
    AddTerm(push, "+", "INERTIA kh W", inertia);
    lines.push_back(push);
    std::string resistance = "  RESISTANCE " + Figure(F.SlideResistance) + " = BASE FRICTION " +
                             Figure(L.BaseFriction, 3) + " x NORMAL LOAD " + Figure(normal) + " (" +
                             Figure(L.BaseFriction * normal) + ")";
    AddTerm(resistance, "+", "WHOLE PASSIVE RESISTANCE IN FRONT, HORIZONTAL COMPONENT", L.PassiveHorizontal);
    AddTerm(resistance, "+", "SHEAR KEY, HORIZONTAL COMPONENT", L.KeyHorizontal);
    lines.push_back(resistance);
    if (L.PassiveVertical != 0.0 || L.KeyVertical != 0.0) {
        std::string n = "  NORMAL LOAD " + Figure(normal) + " = VERTICAL LOAD " + Figure(F.VerticalLoad);
        AddTerm(n, "-", "PASSIVE RESISTANCE, VERTICAL COMPONENT", L.PassiveVertical);
        AddTerm(n, "-", "SHEAR KEY, VERTICAL COMPONENT", L.KeyVertical);
        if (normal == 0.0) n += " (NOT BELOW 0)";
        lines.push_back(n);
    }

    // Overturning about the toe.
    if (OverturnHolds) {
        lines.push_back("OVERTURNING ABOUT THE TOE (" + moment + "): FS = RESISTING / OVERTURNING MOMENT = " +
                        Figure(F.ResistingMoment) + " / " + Figure(F.OverturningMoment) + " = " +
                        Figure(OverturnFS, 2));
    } else {
        lines.push_back("OVERTURNING (" + moment + "): THE RESULTANT LIES AT OR BEYOND THE HEEL, NO FACTOR ABOUT THE "
                        "TOE HOLDS; MOMENTS ABOUT THE TOE, RESISTING " + Figure(F.ResistingMoment) + ", OVERTURNING " +
                        Figure(F.OverturningMoment));
    }
    std::string turning = "  OVERTURNING " + Figure(F.OverturningMoment) + " = ACTIVE THRUST, HORIZONTAL COMPONENT " +
                          Figure(L.ThrustMoment);
    AddTerm(turning, "+", "SURCHARGE", L.SurchargeMoment);
    AddTerm(turning, "+", "INERTIA kh W", inertia * L.WeightHeight);
    AddTerm(turning, "+", "ACTIVE THRUST, VERTICAL COMPONENT LIFTING THE WALL", lift);
    lines.push_back(turning);
    std::string resisting = "  RESISTING " + Figure(F.ResistingMoment) + " = WEIGHT" +
                            (L.Kv != 0.0 ? " LESS kv W" : "") + " " + Figure(standing * L.WeightMoment);
    AddTerm(resisting, "+", "ACTIVE THRUST, VERTICAL COMPONENT", std::max(0.0, L.ThrustVerticalMoment));
    AddTerm(resisting, "+", "SURCHARGE ON THE HEEL", L.OtherVerticalMoment);
    AddTerm(resisting, "+", "PASSIVE RESISTANCE COUNTED", F.PassiveMoment);
    lines.push_back(resisting);
    if (L.PassiveHorizontal > 0.0) {
        const double lever = L.PassiveMoment / L.PassiveHorizontal;
        std::string p = "  PASSIVE RESISTANCE COUNTED IN THE MOMENTS: " + Figure(F.PassiveHorizontal) +
                        " " + force + " AT " + Figure(lever, 3) + " " + length + " ABOVE THE BASE, ";
        if (F.PassiveShare < 1.0)
            p += "THE SHARE " + Figure(F.PassiveShare, 3) + " OF THE WHOLE HORIZONTAL COMPONENT " +
                 Figure(L.PassiveHorizontal) +
                 " (A REACTION: AT MOST 0.99 OF THE PUSH AND OF THE OVERTURNING MOMENT)";
        else
            p += "THE WHOLE HORIZONTAL COMPONENT";
        lines.push_back(p);
    }

    // The base.
    std::string base = "BASE (" + force + "): VERTICAL LOAD " + Figure(F.VerticalLoad) + " = WEIGHT" +
                       (L.Kv != 0.0 ? " LESS kv W" : "") + " " + Figure(standing * L.Weight);
    AddTerm(base, L.ThrustVertical < 0.0 ? "-" : "+", "ACTIVE THRUST, VERTICAL COMPONENT", std::fabs(L.ThrustVertical));
    AddTerm(base, "+", "SURCHARGE ON THE HEEL", L.OtherVertical);
    base += "; HORIZONTAL LOAD " + Figure(F.HorizontalLoad) + " = PUSH " + Figure(F.Push);
    AddTerm(base, "-", "PASSIVE RESISTANCE COUNTED", F.PassiveHorizontal);
    if (F.VerticalLoad > 0.0)
        base += "; RESULTANT (" + Figure(F.ResistingMoment) + " - " + Figure(F.OverturningMoment) + ") / " +
                Figure(F.VerticalLoad) + " = " +
                Figure((F.ResistingMoment - F.OverturningMoment) / F.VerticalLoad, 2) + " " + length +
                " FROM THE TOE";
    lines.push_back(base);
    return lines;
}

bool BearingLostToInclination(double InclinationDegrees, double PhiDegrees, double Cohesion, double BearingFS) {
    return InclinationDegrees >= PhiDegrees && Cohesion <= kCohesionlessLimit && BearingFS < kBearingFactorShownAsZero;
}

std::string BearingLostToInclinationMessage(double InclinationDegrees, double PhiDegrees) {
    return "THE LOAD ON THE BASE IS INCLINED AT " + FloatToTextFixed(InclinationDegrees, 15, 1) +
           " DEGREES, NOT LESS THAN THE FRICTION ANGLE OF " + FloatToTextFixed(PhiDegrees, 15, 1) +
           " DEGREES OF THE COHESIONLESS SOIL UNDER THE BASE: THE BASE HAS NO BEARING CAPACITY AGAINST IT AND ITS "
           "BEARING FACTOR OF SAFETY IS 0. WIDEN THE BASE, EMBED IT DEEPER OR REDUCE THE HORIZONTAL LOADS";
}

std::string BearingShownAsZeroMessage(double BearingFS, double AllowablePressure, double LoadPressure, uint8_t Units) {
    // Enough decimals that a factor above 0 does not read as 0.
    constexpr int kLeastDigits = 3, kMostDigits = 8, kPrecision = 15;
    int digits = kLeastDigits;
    while (BearingFS > 0.0 && digits < kMostDigits && FloatToTextFixed(BearingFS, kPrecision, digits) ==
                                                          FloatToTextFixed(0.0, kPrecision, digits))
        ++digits;
    const std::string unit = PressureUnitLabel(Units);
    return "THE BEARING FACTOR OF SAFETY OF THE BASE IS " + FloatToTextFixed(BearingFS, kPrecision, digits) +
           ", SHOWN AS 0.00: THE ALLOWABLE BEARING PRESSURE OF " + FloatToTextFixed(AllowablePressure, kPrecision, 1) +
           " " + unit + " IS ALMOST NOTHING AGAINST THE " + FloatToTextFixed(LoadPressure, kPrecision, 1) + " " +
           unit + " THAT THE LOAD PUTS ON THE BASE. WIDEN THE BASE, EMBED IT DEEPER OR REDUCE THE LOADS";
}

bool SayBearingShownAsZero(double InclinationDegrees, double PhiDegrees, double Cohesion, double BearingFS,
                           double AllowablePressure, double LoadPressure, uint8_t Units, TWallCheckStatus& Status,
                           std::string& Message) {
    if (!(BearingFS < kBearingFactorShownAsZero)) return false;
    if (BearingLostToInclination(InclinationDegrees, PhiDegrees, Cohesion, BearingFS)) {
        Status = TWallCheckStatus::BearingLostToInclination;
        Message = BearingLostToInclinationMessage(InclinationDegrees, PhiDegrees);
    } else {
        Status = TWallCheckStatus::BearingShownAsZero;
        Message = BearingShownAsZeroMessage(BearingFS, AllowablePressure, LoadPressure, Units);
    }
    return true;
}

void RequireCohesionlessForWedge(TWallSolutionMethod Method, double Backfill1C, double Backfill2C) {
    const bool cohesive = Backfill1C > kCohesionlessLimit || Backfill2C > kCohesionlessLimit;
    if (cohesive && Method == TWallSolutionMethod::Coulomb) RaiseProgramError(kCoulombCohesiveMessage);
    if (cohesive && Method == TWallSolutionMethod::MononobeOkabe) RaiseProgramError(kSeismicCohesiveMessage);
}

void RequireExistingSoilRules(const TExistingSoil& Soil, bool SoilTested, uint8_t Units) {
    if (SoilTested) {
        RequireRule(Soil.Gamma >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL UNIT WEIGHT IS NOT ACCEPTABLE");
        RequireRule(Soil.Cohesion >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL COHESION IS NOT ACCEPTABLE");
        RequireRule(Soil.Phi >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL FRICTION ANGLE IS NOT ACCEPTABLE");
        const TWallLimits lim = WallInputLimits(Units);
        RequireWallMagnitude(Soil.Gamma, lim.UnitWeight, "UNIT WEIGHT OF THE EXISTING SOIL",
                             UnitWeightUnitLabel(Units));
        RequireWallMagnitude(Soil.Cohesion, lim.Stress, "COHESION OF THE EXISTING SOIL", PressureUnitLabel(Units));
        RequireFrictionAngle(Soil.Phi, "FRICTION ANGLE OF THE EXISTING SOIL");
    }
    RequireRule(Soil.BaseFriction >= 0.0,
                "NEGATIVE VALUE FOR THE EXISTING SOIL BASE FRICTION COEFFICIENT IS NOT ACCEPTABLE");
    RequireWallMagnitude(Soil.BaseFriction, kWallMaxBaseFriction, "BASE FRICTION COEFFICIENT OF THE EXISTING SOIL",
                         "");
}

TWallLimits WallInputLimits(uint8_t Units) {
    TWallLimits l;
    const bool si = Units == 1;
    l.Length = si ? 3000.0 : 10000.0;
    l.UnitWeight = si ? 80.0 : 500.0;
    l.Stress = si ? 5000.0 : 100000.0;
    return l;
}

void RequireWallMagnitude(double Value, double Limit, const char* What, const std::string& Unit) {
    if (std::fabs(Value) <= Limit) return;
    std::string text = std::string("THE ") + What + " MUST NOT EXCEED " + FloatToTextFixed(Limit, 15, 0);
    if (!Unit.empty()) text += " " + Unit;
    RaiseProgramError(text);
}

void RequireFrictionAngle(double Degrees, const char* What) {
    if (!(Degrees < kWallRightAngle))
        RaiseProgramError(std::string("THE ") + What + " MUST BE LESS THAN 90 DEGREES");
}

namespace {

using F = TWallField;
constexpr TFieldTable<TWallField, const char*> kWallNumberMessages({
    {F::GravityWallH0, "Please provide a valid number for the height H0 of backfill 1"},
    {F::GravityWallH1, "Please provide a valid number for the concrete wall height H1"},
    {F::GravityWallH2, "Please provide a valid number for the backfill 2 height H2"},
    {F::GravityWallH3, "Please provide a valid number for the soil height H3"},
    {F::GravityWallL1, "Please provide a valid number for the base width L1 of the concrete wall"},
    {F::GravityWallL2, "Please provide a valid number for the offset L2 of the backfill"},
    {F::GravityWallT1, "Please provide a valid number for the concrete wall top width"},
    {F::GravityWallAlpha, "Please provide a valid number for the angle alpha of the rear face of the wall"},
    {F::GravityWallBeta, "Please provide a valid number for the backfill angle beta"},
    {F::GravityWallGamma, "Please provide a valid number for the backfill angle gamma"},
    {F::GravityWallLX1, "Please provide a valid number for the surface pressure offset LX1"},
    {F::GravityWallLX2, "Please provide a valid number for the surface pressure width LX2"},
    {F::GravityWallQ, "Please provide a valid number for the surface pressure q"},
    {F::CantileverWallH0, "Please provide a valid number for the height H0 of backfill 1"},
    {F::CantileverWallHT, "Please provide a valid number for the retaining wall base thickness"},
    {F::CantileverWallHK, "Please provide a valid number for the depth HK of shear key below the wall base"},
    {F::CantileverWallH1, "Please provide a valid number for the retaining wall total height H1"},
    {F::CantileverWallH2, "Please provide a valid number for the retained wall total height H2"},
    {F::CantileverWallH3, "Please provide a valid number for the soil height H3"},
    {F::CantileverWallBB, "Please provide a valid number for the base width BB of the cantilever wall"},
    {F::CantileverWallBO, "Please provide a valid number for the offset BO of the backfill"},
    {F::CantileverWallLK, "Please provide a valid number for the length LK between the toe and the shear key"},
    {F::CantileverWallL1, "Please provide a valid number for the length L1 between the toe and wall front"},
    {F::CantileverWallL2, "Please provide a valid number for the length L2 between the wall back and the heel"},
    {F::CantileverWallBT, "Please provide a valid number for the wall thickness BT at the top of the stem"},
    {F::CantileverWallBeta, "Please provide a valid number for the backfill angle beta"},
    {F::CantileverWallGamma, "Please provide a valid number for the backfill angle gamma"},
    {F::CantileverWallLX1, "Please provide a valid number for the surface pressure offset LX1"},
    {F::CantileverWallLX2, "Please provide a valid number for the surface pressure width LX2"},
    {F::CantileverWallQ, "Please provide a valid number for the surface pressure q"},
    {F::ConcreteGamma, "Please provide a valid number for the unit weight of concrete"},
    {F::Backfill1Gamma, "Please provide a valid number for the unit weight gamma of backfill 1"},
    {F::Backfill1C, "Please provide a valid number for the cohesion c of backfill 1"},
    {F::Backfill1Phi, "Please provide a valid number for the internal friction of backfill 1"},
    {F::Backfill2Gamma, "Please provide a valid number for the unit weight gamma of backfill 2"},
    {F::Backfill2C, "Please provide a valid number for the cohesion c of backfill 2"},
    {F::Backfill2Phi, "Please provide a valid number for the internal friction of backfill 2"},
    {F::Delta, "Please provide a valid number for the friction angle between the wall and the backfill "},
    {F::ExistingGamma, "Please provide a valid number for the unit weight of the existing soil"},
    {F::ExistingC, "Please provide a valid number for the cohesion of the existing soil"},
    {F::ExistingPhi, "Please provide a valid number for the friction angle of the existing soil"},
    {F::BaseFriction, "Please provide a valid number for the base friction coefficient of the existing soil"},
    {F::Kh, "Please provide a valid number for the horizontal acceleration coefficient"},
    {F::Kv, "Please provide a valid number for the vertical acceleration coefficient"},
    {F::LoadWidth, "Please provide a valid number for the surface pressure length into the screen"},
    {F::WallWidth, "Please provide a valid number for the gravity wall length into the screen"},
});

}  // namespace

std::string WallNumberMessage(TWallField Field) { return kWallNumberMessages[Field]; }
