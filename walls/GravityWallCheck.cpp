#include "walls/GravityWallCheck.h"

#include <algorithm>
#include <cmath>

#include "model/EstimateNotices.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "walls/EarthPressure.h"
#include "model/SoilProfileRules.h"

namespace {

// The lateral surcharge of the strip methods: depths over backfill 2 and the
// grid of the surcharge's stress per method.
constexpr int kSurchargeDepths = 100;
constexpr int kRankineSurchargeGrid = 300;
constexpr int kStripSurchargeGrid = 200;

constexpr const char* kFrontFaceNotice =
    "Be aware that the selected combination of angle alpha and widths L1 and T1 results in negative slope of the "
    "front face of the wall";

constexpr const char* kWall = "GRAVITY";

[[noreturn]] void Fail(const std::string& What) { RaiseWallCheckError(kWall, What); }

double Quotient(double Numerator, double Denominator, const char* What) {
    return WallCheckQuotient(kWall, Numerator, Denominator, What);
}

void RequireFiniteInputs(const TGravityWallInput& In) {
    for (double v : {In.H0, In.H1, In.H2, In.H3, In.L1, In.L2, In.T1, In.Alpha, In.Beta, In.Gamma, In.LX1, In.LX2,
                     In.Q, In.ConcreteGamma, In.Backfill1Gamma, In.Backfill1C, In.Backfill1Phi, In.Backfill2Gamma,
                     In.Backfill2C, In.Backfill2Phi, In.Delta, In.ExistingGamma, In.ExistingC, In.ExistingPhi,
                     In.BaseFriction, In.Kh, In.Kv, In.LoadWidth, In.WallWidth})
        if (!std::isfinite(v)) Fail("AN INPUT IS NOT A NUMBER");
}

// The rules of the inputs, in the order the page reads them.
void CheckInputs(const TGravityWallInput& In, TGravityWallResult& R) {
    RequireFiniteInputs(In);
    const uint8_t units = In.Profile.UnitSystem;
    const double longest = WallInputLimits(units).Length;
    const std::pair<double, const char*> lengths[] = {
        {In.H0, "HEIGHT H0 OF BACKFILL 1"}, {In.H1, "CONCRETE WALL HEIGHT H1"}, {In.H2, "BACKFILL 2 HEIGHT H2"},
        {In.H3, "SOIL HEIGHT H3"},          {In.L1, "BASE WIDTH L1"},           {In.L2, "OFFSET L2 OF THE BACKFILL"},
        {In.T1, "CONCRETE WALL TOP WIDTH T1"}};
    for (const auto& [value, what] : lengths) RequireWallMagnitude(value, longest, what, LengthUnitLabel(units));
    R.H0 = In.H0;
    if (R.H0 < 0.0) {
        R.H0 = 0.0;
        R.H0Replaced = true;
    }
    RequireRule(In.H1 > 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE CONCRETE WALL HEIGHT");
    RequireRule(In.H2 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BACKFILL 2 HEIGHT BEHIND THE RETAINING WALL");
    RequireRule(In.H2 <= In.H1,
                "THE BACKFILL 2 HEIGHT BEHIND THE WALL CANNOT BE HIGHER THAN THE RETAINING WALL HEIGHT H1");
    RequireRule(In.H3 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE SOIL HEIGHT H3");
    RequireRule(In.L1 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BASE WIDTH L1 OF THE CONCRETE WALL");
    RequireRule(In.L2 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE OFFSET L2 OF THE BACKFILL");
    RequireRule(In.T1 > 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE CONCRETE WALL TOP WIDTH T1");
    // The rear face's run H1 / tan(alpha): an angle without one counts as a bad text.
    const double tanAlpha = std::tan(DegreesToRadians(In.Alpha));
    const double run = tanAlpha == 0.0 ? 0.0 : In.H1 / tanAlpha;
    if (tanAlpha == 0.0 || !std::isfinite(run))
        RaiseProgramError(WallNumberMessage(TWallField::GravityWallAlpha));
    // The rear face leans towards one side or the other of the vertical, never
    // flat or beyond it.
    RequireRule(In.Alpha > 0.0 && In.Alpha < 180.0,
                "THE ANGLE ALPHA OF THE REAR FACE MUST BE GREATER THAN 0 AND LESS THAN 180 DEGREES");
    if (In.L1 < run + In.T1) WallCheckNotice(In, R, kFrontFaceNotice);
    CheckRetainedSoilInputs(In, R);
    RequireRule(In.Delta >= 0.0, "NEGATIVE VALUE FOR THE FRICTION ANGLE BETWEEN THE WALL AND BACKFILL IS NOT ACCEPTABLE");
    RequireExistingSoilRules({In.ExistingGamma, In.ExistingC, In.ExistingPhi, In.BaseFriction}, !In.DrilledData,
                             units);
    CheckSeismicAndLengthInputs(In);
}

// The active and passive pair of a strip method.
struct TStripPair {
    double Pa = 0.0, Ma = 0.0, Pp = 0.0, Mp = 0.0;
    int SurchargeGrid = kStripSurchargeGrid;
};

TStripPair StripMethodThrusts(const TGravityWallInput& In, const TGravityWallResult& R, double kh, double kv) {
    const double beta = DegreesToRadians(In.Beta), phi2 = DegreesToRadians(In.Backfill2Phi);
    const double phi1 = DegreesToRadians(In.Backfill1Phi);
    TStripPair t;
    switch (In.Method) {
        case TWallSolutionMethod::Rankine:
            t.Pa = RankineActiveResultantGravity(beta, phi2, In.Backfill2C, In.Backfill2Gamma, In.H2, t.Ma);
            if (!In.IgnoreBackfill1)
                t.Pp = RankinePassiveResultantGravity(0.0, phi1, In.Backfill1C, In.Backfill1Gamma, R.H0, t.Mp);
            t.SurchargeGrid = kRankineSurchargeGrid;
            break;
        case TWallSolutionMethod::Pantelidis:
            t.Pa = SeismicActiveResultantGravity(beta, phi2, In.Backfill2C, In.Backfill2Gamma, In.H2, kh, kv, t.Ma);
            if (!In.IgnoreBackfill1)
                t.Pp = SeismicPassiveResultantGravity(0.0, phi1, In.Backfill1C, In.Backfill1Gamma, R.H0, kh, kv, t.Mp);
            break;
        default:
            t.Pa = CohesiveActiveResultantGravity(beta, phi2, In.Backfill2C, In.Backfill2Gamma, In.H2, t.Ma);
            if (!In.IgnoreBackfill1)
                t.Pp = CohesivePassiveResultantGravity(0.0, phi1, In.Backfill1C, In.Backfill1Gamma, R.H0, t.Mp);
            break;
    }
    return t;
}

// The lateral thrust of the surcharge strip on the rear face and its moment
// about the base, for one unit length of wall.
void LateralSurcharge(const TGravityWallInput& In, int Grid, double Share, double& Pq, double& Mq) {
    Pq = 0.0;
    Mq = 0.0;
    if (!(In.Q > 0.0)) return;
    const double Ka = RankineKaSloping(DegreesToRadians(In.Beta), DegreesToRadians(In.Backfill2Phi));
    const double dz = In.H2 / kSurchargeDepths;
    for (int j = 0; j < kSurchargeDepths; ++j) {
        const double z = In.H2 - dz / 2.0 - j * dz;
        const double sigma = RectangularLoadIntegral(Grid, In.LX1, In.LX1 + In.LX2, -In.LoadWidth / 2.0,
                                                     In.LoadWidth / 2.0, 0.0, 0.0, In.Q, z);
        const double p = sigma * Ka;
        Pq += p * dz;
        Mq += p * dz * (In.H2 - z);
    }
    Pq *= Share;
    Mq *= Share;
}

}  // namespace

TGravityWallInput DefaultGravityWallInput(uint8_t Units) {
    TGravityWallInput in;
    if (SetSharedWallDefaults(Units, in)) {
        in.H0 = 0.75;
        in.L1 = 3.0;
        in.L2 = 5.0;
        in.T1 = 0.6;
        in.LX1 = 0.6;
        in.LX2 = 5.0;
    }
    return in;
}

TGravityWallResult RunGravityWallCheck(const TGravityWallInput& In) {
    RequireSoundSoilProfile(In.Profile);
    TGravityWallResult R;
    R.Method = In.Method;
    CheckInputs(In, R);
    R.InputsRead = true;
    if (In.DrilledData) R.EstimateNotices = RunEstimateNotices(In.Profile, false);
    if (In.OnInputsRead) In.OnInputsRead(R);

    const double H0 = R.H0, H1 = In.H1, H2 = In.H2, L1 = In.L1, T1 = In.T1;
    const double alpha = DegreesToRadians(In.Alpha), beta = DegreesToRadians(In.Beta);
    const double delta = DegreesToRadians(In.Delta);
    const double phi1 = DegreesToRadians(In.Backfill1Phi), phi2 = DegreesToRadians(In.Backfill2Phi);
    const double rightAngle = DegreesToRadians(kWallRightAngle);

    // The section: front triangle (run O), middle rectangle (width P) and rear
    // triangle (run Q), all H1 high; the toe is the front bottom corner.
    R.Q = H1 / std::tan(alpha);
    const double epsilon = std::atan((L1 - T1 - H1 * std::tan(DegreesToRadians(kWallRightAngle - In.Alpha))) / H1);
    R.Epsilon = RadiansToDegrees(epsilon);
    R.O = H1 * std::tan(epsilon);
    R.P = L1 - R.Q - R.O;
    const double O = R.O, P = R.P, Qr = R.Q;
    const double gc = In.ConcreteGamma;
    R.W = (L1 + T1) / 2.0 * H1 * gc;
    const double firstMoment = 0.5 * O * (2.0 / 3.0) * O + P * (O + P / 2.0) + 0.5 * Qr * (O + P + Qr / 3.0);
    R.Mw = gc * H1 * firstMoment;
    R.LoadShare = std::min(1.0, Quotient(In.LoadWidth, In.WallWidth,
                                         "THE WALL LENGTH INTO THE SCREEN MUST BE GREATER THAN ZERO"));
    const double share = R.LoadShare;
    const double q = In.Q * share;

    RequireCohesionlessForWedge(In.Method, In.Backfill1C, In.Backfill2C);

    double kh = SeismicCoefficientsApply(In.Method) ? In.Kh : 0.0;
    double kv = SeismicCoefficientsApply(In.Method) ? In.Kv : 0.0;
    const double mu = In.BaseFriction;
    const double W = R.W;

    // The section's centroid: its height above the base and its distance from the toe.
    const double yBar = (2.0 * T1 + L1) * H1 / 3.0 / (T1 + L1);
    const double xBar = Quotient(firstMoment, 0.5 * O + P + 0.5 * Qr, "THE WALL SECTION HAS NO AREA");
    // The loads about the toe: the wall's weight, the thrust on the rear face
    // resolved once into its parts, the lateral thrust of the surcharge and
    // the passive resistance on the front face.
    TWallLoadParts parts;
    parts.Weight = W;
    parts.WeightMoment = R.Mw;
    parts.WeightHeight = yBar;
    parts.BaseFriction = mu;
    double surchargeHorizontal = 0.0, surchargeMoment = 0.0;
    // The inclinations of the thrust and of the passive resistance from the
    // horizontal, and the heights above the base at which they act.
    double thrustAngle = 0.0, passiveAngle = 0.0, thrustHeight = 0.0, passiveHeight = 0.0;
    // The passive resistance as its method gives it, before it is counted.
    double passive = 0.0;

    // The friction on the front face, no larger than the front soil's own.
    R.PassiveDelta = FrontFaceWallFriction(In.Method, In.Delta, In.Backfill1Phi, !In.IgnoreBackfill1 && H0 > 0.0,
                                           "FRONT FACE", R.PassiveNotes);
    const double frontDelta = DegreesToRadians(R.PassiveDelta);
    if (!SeismicPassiveHasMeaning(In.Method, In.Backfill1Phi, kh, kv, !In.IgnoreBackfill1 && H0 > 0.0, "BACKFILL 1",
                                  R.Status, R.Message)) {
        R.Kh = kh;
        R.Kv = kv;
        return R;
    }
    if (In.Method == TWallSolutionMethod::Coulomb || In.Method == TWallSolutionMethod::MononobeOkabe) {
        const bool coulomb = In.Method == TWallSolutionMethod::Coulomb;
        const double frontFace = rightAngle - epsilon;
        if (coulomb) {
            double b = 0.0;
            R.Pa = CriticalWedgeThrustGravity(alpha, beta, phi2, In.Backfill2C, delta, In.Backfill2Gamma, H2, In.LX1,
                                              In.LX2, q, b);
            if (R.Pa == -1.0) {
                R.Status = TWallCheckStatus::CoulombNoSolution;
                R.Message = kCoulombNoSolutionMessage;
                return R;
            }
            if (!In.IgnoreBackfill1)
                passive =
                    CoulombPassiveThrustGravity(frontFace, 0.0, phi1, In.Backfill1C, frontDelta, In.Backfill1Gamma, H0);
            // The triangular pressure of the wedges acts at a third of its height.
            thrustHeight = H2 / 3.0;
            passiveHeight = H0 / 3.0;
            kh = 0.0;
            kv = 0.0;
        } else {
            R.Pa = MononobeOkabeActiveThrustGravity(alpha, beta, phi2, In.Backfill2C, delta, In.Backfill2Gamma, H2,
                                                    In.LX1, In.LX2, q, kh, kv, R.Ma);
            if (R.Pa == -1.0) {
                R.Status = TWallCheckStatus::SeismicNoRealSolution;
                R.Message = kSeismicNoRealSolutionMessage;
                R.Pa = 0.0;
                R.Ma = 0.0;
                R.Kh = kh;
                R.Kv = kv;
                return R;
            }
            double Mp = 0.0;
            if (!In.IgnoreBackfill1)
                passive = MononobeOkabePassiveThrustGravity(frontFace, 0.0, phi1, In.Backfill1C, frontDelta,
                                                            In.Backfill1Gamma, H0, kh, kv, Mp);
            thrustHeight = R.Pa > 0.0 ? R.Ma / R.Pa : 0.0;
            passiveHeight = passive > 0.0 ? Mp / passive : 0.0;
        }
        R.ActiveThrust = R.Pa;
        thrustAngle = delta + DegreesToRadians(kWallRightAngle - In.Alpha);
        passiveAngle = frontDelta + epsilon;
    } else {
        R.DeltaShowsBeta = true;
        TStripPair t = StripMethodThrusts(In, R, kh, kv);
        R.Pa = t.Pa;
        R.Ma = t.Ma;
        passive = t.Pp;
        LateralSurcharge(In, t.SurchargeGrid, share, R.Pq, R.Mq);
        R.ActiveThrust = R.Pa + R.Pq;
        // The thrust acts parallel to the backfill's surface, the passive
        // resistance of the level ground in front horizontally. On a rear
        // face that overhangs the backfill the soil pushes up against the
        // face's underside: the thrust keeps the inclination beta to the
        // face's normal, which leans up towards the toe.
        thrustAngle = alpha > rightAngle ? beta + rightAngle - alpha : beta;
        thrustHeight = R.Pa > 0.0 ? R.Ma / R.Pa : 0.0;
        passiveHeight = passive > 0.0 ? t.Mp / passive : 0.0;
        surchargeHorizontal = R.Pq;
        surchargeMoment = R.Mq;
        if (In.Method != TWallSolutionMethod::Pantelidis) {
            kh = 0.0;
            kv = 0.0;
        }
    }
    parts.Thrust = R.Pa;
    parts.ThrustAngle = thrustAngle;
    parts.ThrustHeight = thrustHeight;
    // The vertical part acts where the thrust meets the rear face.
    parts.ThrustFromToe = L1 - thrustHeight / std::tan(alpha);
    parts.Passive = passive;
    parts.PassiveAngle = passiveAngle;
    parts.PassiveHeight = passiveHeight;
    R.Kh = kh;
    R.Kv = kv;
    // The wall's inertia where the method has one.
    parts.Kh = kh;
    parts.Kv = kv;
    TWallToeLoads loads = WallToeLoadsFromParts(parts);
    loads.SurchargeHorizontal = surchargeHorizontal;
    loads.SurchargeMoment = surchargeMoment;
    R.Loads = loads;
    R.Toe = SumWallForcesAboutToe(loads);
    R.PassiveResistance = passive;
    R.Pp = R.Toe.PassiveShare * passive;
    R.Mp = R.Toe.PassiveMoment;
    R.SlideResistance = R.Toe.SlideResistance;
    R.SlideFS = WallSlideFactor(kWall, R.Toe);
    R.ResistingMoment = R.Toe.ResistingMoment;
    R.OverturningMoment = R.Toe.OverturningMoment;
    R.OverturnFS = WallOverturnFactor(kWall, R.Toe);

    // Base check: the resultant on the base and the bearing capacity of the
    // base as a strip footing L1 wide.
    RequireWallBaseWidth(kWall, L1, "L1");
    // A wall whose own weight acts beyond its base tips over by itself.
    if (!(xBar > 0.0 && xBar < L1))
        Fail("THE WEIGHT OF THE WALL ACTS OUTSIDE ITS BASE: CHECK THE ANGLE ALPHA AND THE WIDTHS L1 AND T1");
    TWallBaseInput base;
    base.Profile = &In.Profile;
    base.Width = L1;
    base.WidthName = "L1";
    base.WallWidth = In.WallWidth;
    base.Embedment = H0;
    base.Overburden = In.IgnoreBackfill1 ? 0.0 : H0;
    base.FrontPhi = In.Backfill1Phi;
    base.FrontGamma = In.Backfill1Gamma;
    base.Soil = {In.ExistingGamma, In.ExistingC, In.ExistingPhi, In.BaseFriction};
    base.BearingFactorOfSafety = In.BearingFactorOfSafety;
    RunWallBaseCheck(kWall, base, R);
    return R;
}

TWallOutcomeTexts GravityWallOutcomeTexts(const TGravityWallInput& In, const TGravityWallResult& R) {
    TWallOutcomeTexts t = SharedWallOutcomeTexts(In, R);
    // The gravity check evaluates no settlement: its edits stay empty, and
    // the notices say where they are given.
    t.EstimateNotices.push_back(kGravityWallGivesNoSettlementNotice);
    return t;
}

void CommitGravityWallCheck(const TGravityWallInput& In, const TGravityWallResult& R) {
    CommitSharedWallInputs(
        In, R.InputsRead ? R.H0 : In.H0,
        {GravityH0, GravityH1, GravityH2, GravityH3, GravityBeta, GravityGamma, GravityLX1, GravityLX2, GravityQ,
         GravityConcreteGamma, GravityIgnoreBackfill1, GravityBackfill1Gamma, GravityBackfill1C, GravityBackfill1Phi,
         GravityBackfill2Gamma, GravityBackfill2C, GravityBackfill2Phi, GravityDrilledData, GravityDrillingFromTop,
         GravityDrillingFromBase, GravityMethodCoulomb, GravityMethodRankine, GravityMethodMononobeOkabe,
         GravityMethodPantelidis, GravityMethodMazindrani, GravityKh, GravityKv, GravityLoadWidth, GravityWallWidth});
    GravityL1 = In.L1;
    GravityL2 = In.L2;
    GravityT1 = In.T1;
    GravityExistingGamma = In.ExistingGamma;
    GravityExistingC = In.ExistingC;
    GravityExistingPhi = In.ExistingPhi;
    if (!R.InputsRead) return;
    GravityWallVerified = true;
    if (R.Status == TWallCheckStatus::CoulombNoSolution || R.Status == TWallCheckStatus::Stopped) return;
    GravityKh = R.Kh;
    GravityKv = R.Kv;
}
