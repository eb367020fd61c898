#include "walls/CantileverWallCheck.h"

#include <algorithm>
#include <cmath>

#include "model/EstimateNotices.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/Settlement.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "walls/EarthPressure.h"
#include "model/SoilProfileRules.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// Depth of front soil that gives no passive resistance: 1 ft, or 0.3048 m.
constexpr double kIgnoredFrontSoilUS = 1.0;
constexpr double kIgnoredFrontSoilSI = kFeetToMetres;
// The shear key counts from this share of the ignored front depth on.
constexpr double kKeyDepthShare = 0.999;
// The passive wedge in front of the key rises at two thirds of phi_e.
constexpr double kKeyWedgeShare = 2.0 / 3.0;
constexpr int kSurchargeStrips = 100;
constexpr int kSurchargeGrid = 300;
// The sliding factor of safety shown by Mononobe-Okabe when nothing pushes
// the wall (no thrust and no inertia).
constexpr double kUnboundedSlideFS = 1000.0;
// The middle third of the base: full contact up to e = BB / 6.
constexpr double kKernFraction = 6.0;

constexpr const char* kWall = "CANTILEVER";

[[noreturn]] void Fail(const std::string& What) { RaiseWallCheckError(kWall, What); }

double Quotient(double Numerator, double Denominator, const char* What) {
    return WallCheckQuotient(kWall, Numerator, Denominator, What);
}

bool WedgeMethod(TWallSolutionMethod m) {
    return m == TWallSolutionMethod::Coulomb || m == TWallSolutionMethod::MononobeOkabe;
}

void RequireFiniteInputs(const TCantileverWallInput& In) {
    for (double v : {In.H0, In.HT, In.HK, In.H1, In.H2, In.H3, In.BB, In.BO, In.LK, In.L1, In.L2, In.BT, In.Beta,
                     In.Gamma, In.LX1, In.LX2, In.Q, In.ConcreteGamma, In.Backfill1Gamma, In.Backfill1C,
                     In.Backfill1Phi, In.Backfill2Gamma, In.Backfill2C, In.Backfill2Phi, In.ExistingGamma,
                     In.ExistingC, In.ExistingPhi, In.BaseFriction, In.Kh, In.Kv, In.LoadWidth, In.WallWidth})
        if (!std::isfinite(v)) Fail("AN INPUT IS NOT A NUMBER");
}

void CheckInputs(const TCantileverWallInput& In, TCantileverWallResult& R) {
    RequireFiniteInputs(In);
    const uint8_t units = In.Profile.UnitSystem;
    const double longest = WallInputLimits(units).Length;
    const std::pair<double, const char*> lengths[] = {
        {In.H0, "HEIGHT H0 OF BACKFILL 1"},     {In.HT, "BASE THICKNESS HT"},
        {In.HK, "DEPTH HK OF THE SHEAR KEY"},   {In.H1, "RETAINING WALL TOTAL HEIGHT H1"},
        {In.H2, "RETAINED SOIL HEIGHT H2"},     {In.H3, "SOIL HEIGHT H3"},
        {In.BB, "BASE WIDTH BB"},               {In.BO, "OFFSET BO OF THE BACKFILL"},
        {In.LK, "LENGTH LK TO THE SHEAR KEY"},  {In.L1, "TOE LENGTH L1"},
        {In.L2, "HEEL LENGTH L2"},              {In.BT, "WALL THICKNESS BT AT THE TOP OF THE STEM"}};
    for (const auto& [value, what] : lengths) RequireWallMagnitude(value, longest, what, LengthUnitLabel(units));
    R.H0 = In.H0;
    if (R.H0 < 0.0) {
        R.H0 = 0.0;
        R.H0Replaced = true;
    }
    RequireRule(In.HT >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINING WALL BASE THICKNESS");
    R.HK = In.HK;
    if (R.HK < 0.0) {
        R.HK = 0.0;
        R.HKReplaced = true;
    }
    RequireRule(In.H1 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINING WALL TOTAL HEIGHT H1");
    RequireRule(In.H2 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE RETAINED SOIL TOTAL HEIGHT H2");
    RequireRule(In.H3 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE SOIL HEIGHT H3");
    RequireRule(In.BB >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE BASE WIDTH BB OF THE CANTILEVER WALL");
    RequireRule(In.BO >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE OFFSET BO OF THE BACKFILL");
    RequireRule(In.LK >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH LK BETWEEN THE TOE AND THE SHEAR KEY");
    RequireRule(In.L1 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH L1 BETWEEN THE TOE AND THE WALL FRONT");
    RequireRule(In.L2 >= 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE LENGTH L2 BETWEEN THE WALL BACK AND THE HEEL");
    RequireRule(In.BT > 0.0, "PLEASE PROVIDE A POSITIVE NUMBER FOR THE WALL THICKNESS BT AT THE TOP OF THE STEM");
    // The stem stands on the base between the toe and the heel.
    RequireRule(In.BB >= In.L1 + In.L2,
                "THE BASE WIDTH BB CANNOT BE SMALLER THAN THE TOE LENGTH L1 AND THE HEEL LENGTH L2 TOGETHER");
    // The stem stands on the base slab: the wall is at least as high as the slab is thick.
    RequireRule(In.H1 >= In.HT,
                "THE RETAINING WALL TOTAL HEIGHT H1 CANNOT BE SMALLER THAN THE BASE THICKNESS HT");
    // The stem narrows upwards from its width on the base, BB - L1 - L2.
    RequireRule(In.BT <= In.BB - In.L1 - In.L2,
                "THE WALL THICKNESS BT AT THE TOP OF THE STEM CANNOT BE GREATER THAN THE STEM WIDTH ON THE BASE "
                "(BB - L1 - L2)");
    CheckRetainedSoilInputs(In, R);
    // The wall friction edit holds phi2 or beta by now.
    R.Delta = WedgeMethod(In.Method) ? In.Backfill2Phi : In.Beta;
    R.DeltaShowsBeta = !WedgeMethod(In.Method);
    RequireRule(R.Delta >= 0.0, "NEGATIVE VALUE FOR THE FRICTION ANGLE BETWEEN THE WALL AND BACKFILL IS NOT ACCEPTABLE");
    // The drilling start refills the existing soil from the layer table; a
    // failure there leaves the soil as it was.
    R.Existing = {In.ExistingGamma, In.ExistingC, In.ExistingPhi, In.BaseFriction};
    if (In.DrilledData) {
        R.EstimateNotices = RunEstimateNotices(In.Profile, false);
        try {
            R.Existing = ExistingSoilFromLayers(In.Profile, In.DrillingFromTop, In.H3, In.BB);
            R.ExistingFromLayers = true;
        } catch (const EProgramError&) {
        }
    }
    RequireExistingSoilRules(R.Existing, true, units);
    CheckSeismicAndLengthInputs(In);
}

// The passive resistance of one soil over a height by the chosen method (level
// ground in front); M its moment where the method gives one.
double PassiveThrust(TWallSolutionMethod Method, double Phi, double c, double Gamma, double Height, double Delta,
                     double kh, double kv, double& M) {
    M = 0.0;
    const double h = std::max(Height, 0.0);
    switch (Method) {
        case TWallSolutionMethod::Coulomb:
            return CoulombPassiveThrustCantilever(0.0, Phi, c, Delta, Gamma, h);
        case TWallSolutionMethod::MononobeOkabe:
            return MononobeOkabePassiveThrustCantilever(kHalfPi, 0.0, Phi, c, Delta, Gamma, h, kh, kv, M);
        case TWallSolutionMethod::Rankine:
            return RankinePassiveResultantCantilever(0.0, Phi, c, Gamma, h, M);
        case TWallSolutionMethod::Pantelidis:
            return SeismicPassiveResultantCantilever(0.0, Phi, c, Gamma, h, kh, kv, M);
        case TWallSolutionMethod::Mazindrani:
            return CohesivePassiveResultantCantilever(0.0, Phi, c, Gamma, h, M);
    }
    return 0.0;
}

}  // namespace

TCantileverWallInput DefaultCantileverWallInput(uint8_t Units) {
    TCantileverWallInput in;
    if (SetSharedWallDefaults(Units, in)) {
        in.H0 = 0.8;
        in.HT = 0.5;
        in.HK = 0.0;
        in.BB = 4.0;
        in.BO = 0.6;
        in.LK = 2.0;
        in.L1 = 0.9;
        in.L2 = 2.5;
        in.BT = 0.3;
        in.LX1 = 0.5;
        in.LX2 = 6.0;
    }
    return in;
}

TCantileverWallResult RunCantileverWallCheck(const TCantileverWallInput& In) {
    RequireSoundSoilProfile(In.Profile);
    if (In.Profile.UnitSystem > 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
    const bool si = In.Profile.UnitSystem == 1;
    TCantileverWallResult R;
    R.Method = In.Method;
    CheckInputs(In, R);
    R.InputsRead = true;
    if (In.OnInputsRead) In.OnInputsRead(R);

    RequireCohesionlessForWedge(In.Method, In.Backfill1C, In.Backfill2C);

    const double f = si ? kIgnoredFrontSoilSI : kIgnoredFrontSoilUS;
    R.LoadShare = std::min(1.0, Quotient(In.LoadWidth, In.WallWidth,
                                         "THE WALL LENGTH INTO THE SCREEN MUST BE GREATER THAN ZERO"));
    const double qr = R.LoadShare;
    const double H0 = R.H0, H2 = In.H2, BB = In.BB, L2 = In.L2, q = In.Q;
    const double beta = DegreesToRadians(In.Beta);
    const double phi1 = DegreesToRadians(In.Backfill1Phi), phi2 = DegreesToRadians(In.Backfill2Phi);
    const double c1 = In.Backfill1C, c2 = In.Backfill2C;
    const double g1 = In.Backfill1Gamma, g2 = In.Backfill2Gamma;
    const double delta = DegreesToRadians(R.Delta);
    const TExistingSoil& ex = R.Existing;
    const double phiE = DegreesToRadians(ex.Phi);
    double kh = SeismicCoefficientsApply(In.Method) ? In.Kh : 0.0;
    double kv = SeismicCoefficientsApply(In.Method) ? In.Kv : 0.0;
    const double mu = ex.BaseFriction;

    R.Hv = H2 + L2 * std::tan(beta);
    R.Heff = std::max(H0 - f, 0.0);

    // Weights of wall and soil, and the part of the surcharge over the heel
    // as a vertical load at its centroid.
    TCantileverSection section;
    section.H0 = H0;
    section.H1 = In.H1;
    section.H2 = H2;
    section.HT = In.HT;
    section.BB = BB;
    section.L1 = In.L1;
    section.L2 = L2;
    section.BT = In.BT;
    section.Beta = beta;
    section.ToeSoilGamma = g1;
    section.HeelSoilGamma = g2;
    section.ConcreteGamma = In.ConcreteGamma;
    R.Weight = CantileverWallStability(section, R.XBar, R.YBar, R.WeightMoment);
    R.HeelLoadLength = std::max(0.0, std::min(In.LX1 + In.LX2, L2) - In.LX1);
    R.HeelLoad = q * R.HeelLoadLength;
    R.HeelLoadMoment = R.HeelLoad * (BB - L2 + In.LX1 + R.HeelLoadLength / 2.0);

    // Active thrust on the virtual back.
    const TWallSolutionMethod m = In.Method;
    if (m == TWallSolutionMethod::Coulomb) {
        double b = 0.0;
        R.Pa = CriticalWedgeThrustCantilever(beta, phi2, c2, delta, g2, H2, L2, In.LX1, In.LX2, q * qr, b);
        if (R.Pa == -1.0) {
            R.Pa = 0.0;
            R.Status = TWallCheckStatus::CoulombNoSolution;
            R.Message = kCoulombNoSolutionMessage;
            return R;
        }
    } else if (m == TWallSolutionMethod::MononobeOkabe) {
        R.Pa = MononobeOkabeActiveThrustCantilever(kHalfPi, beta, phi2, c2, delta, g2, H2, L2, In.LX1, In.LX2, q * qr,
                                                   kh, kv, R.Ma);
        if (R.Pa == -1.0) {
            R.Pa = 0.0;
            R.Ma = 0.0;
            R.Status = TWallCheckStatus::SeismicNoRealSolution;
            R.Message = kSeismicNoRealSolutionMessage;
            R.Kh = kh;
            R.Kv = kv;
            return R;
        }
    } else if (m == TWallSolutionMethod::Rankine) {
        R.Pa = RankineActiveResultantCantilever(beta, phi2, c2, g2, H2, L2, R.Ma);
    } else if (m == TWallSolutionMethod::Pantelidis) {
        R.Pa = SeismicActiveResultantCantilever(beta, phi2, c2, g2, H2, L2, kh, kv, R.Ma);
    } else {
        R.Pa = CohesiveActiveResultantCantilever(beta, phi2, c2, g2, H2, L2, R.Ma);
    }

    // Passive resistance of backfill 1 and of the shear key, each with a wall
    // friction no larger than the friction angle of the soil it pushes on.
    const bool keyCounts = R.HK >= kKeyDepthShare * f;
    R.PassiveDelta = FrontFaceWallFriction(m, R.Delta, In.Backfill1Phi, !In.IgnoreBackfill1 && R.Heff > 0.0,
                                           "TOE FACE", R.PassiveNotes);
    R.KeyDelta = FrontFaceWallFriction(m, R.Delta, ex.Phi, keyCounts, "SHEAR KEY", R.PassiveNotes);
    const double toeDelta = DegreesToRadians(R.PassiveDelta), keyDelta = DegreesToRadians(R.KeyDelta);
    if (!SeismicPassiveHasMeaning(m, In.Backfill1Phi, kh, kv, !In.IgnoreBackfill1 && R.Heff > 0.0, "BACKFILL 1",
                                  R.Status, R.Message) ||
        !SeismicPassiveHasMeaning(m, ex.Phi, kh, kv, keyCounts, "THE EXISTING SOIL IN FRONT OF THE SHEAR KEY",
                                  R.Status, R.Message)) {
        R.Pa = 0.0;
        R.Ma = 0.0;
        R.Kh = kh;
        R.Kv = kv;
        return R;
    }
    if (!In.IgnoreBackfill1) R.Pp = PassiveThrust(m, phi1, c1, g1, R.Heff, toeDelta, kh, kv, R.Mp);
    R.Ppk = R.Pp;
    if (keyCounts) {
        const double Hk = H0 + R.HK + In.LK * std::tan(kKeyWedgeShare * phiE) - f;
        double unused = 0.0;
        R.Ppk = R.Pp + PassiveThrust(m, phiE, ex.Cohesion, ex.Gamma, Hk, keyDelta, kh, kv, unused) -
                PassiveThrust(m, phiE, ex.Cohesion, ex.Gamma, R.Heff, keyDelta, kh, kv, unused);
    }
    // The passive resistance of backfill 1 as its method gives it, before it is counted.
    const double passive = R.Pp;

    const double W = R.Weight;
    // The loads about the toe: the weight of wall and soil on the base, the
    // thrust on the virtual back at the heel end resolved once into its
    // parts, the surcharge over the heel and behind the virtual back, the
    // passive resistance in front and the shear key.
    TWallLoadParts parts;
    parts.Weight = W;
    parts.WeightMoment = R.WeightMoment;
    parts.WeightHeight = R.YBar;
    parts.BaseFriction = mu;
    // The inclinations of the thrust and of the passive resistance from the
    // horizontal, and the heights above the base at which they act.
    double thrustAngle = 0.0, passiveAngle = 0.0, keyAngle = 0.0, thrustHeight = 0.0, passiveHeight = 0.0;
    double surchargeHorizontal = 0.0, surchargeMoment = 0.0;
    if (WedgeMethod(m)) {
        R.ActiveThrust = R.Pa;
        thrustAngle = delta;
        passiveAngle = toeDelta;
        keyAngle = keyDelta;
        if (m == TWallSolutionMethod::Coulomb) {
            // The triangular pressure of the wedges acts at a third of its height.
            thrustHeight = R.Hv / 3.0;
            passiveHeight = R.Heff / 3.0;
            kh = 0.0;
            kv = 0.0;
        } else {
            thrustHeight = R.Pa > 0.0 ? R.Ma / R.Pa : 0.0;
            passiveHeight = passive > 0.0 ? R.Mp / passive : 0.0;
        }
    } else {
        // Lateral thrust of the surcharge on the virtual back: the strip
        // re-measured from the virtual back; a strip that ends over the heel
        // does not reach beyond it and pushes nothing.
        if (q > 0.0) {
            double x1 = 0.0, x2 = In.LX1 + In.LX2 - L2;
            if (In.LX1 > L2) {
                x1 = In.LX1 - L2;
                x2 = x1 + In.LX2;
            }
            if (x2 > x1) {
                const double Ka = RankineKaSloping(beta, phi2);
                const double dz = R.Hv / kSurchargeStrips;
                for (int i = 0; i < kSurchargeStrips; ++i) {
                    const double z = R.Hv - dz / 2.0 - i * dz;
                    const double sigma = RectangularLoadIntegral(kSurchargeGrid, x1, x2, -In.LoadWidth / 2.0,
                                                                 In.LoadWidth / 2.0, 0.0, 0.0, q, z);
                    const double p = Ka * sigma;
                    R.Psurch += p * dz;
                    R.Msurch += p * dz * (R.Hv - z);
                }
                R.Psurch *= qr;
                R.Msurch *= qr;
            }
        }
        R.ActiveThrust = R.Pa + R.Psurch;
        // The thrust acts parallel to the backfill's surface, the passive
        // resistance of the level ground in front horizontally.
        thrustAngle = beta;
        thrustHeight = R.Pa > 0.0 ? R.Ma / R.Pa : 0.0;
        passiveHeight = passive > 0.0 ? R.Mp / passive : 0.0;
        surchargeHorizontal = R.Psurch;
        surchargeMoment = R.Msurch;
        if (m != TWallSolutionMethod::Pantelidis) {
            kh = 0.0;
            kv = 0.0;
        }
    }
    parts.Thrust = R.Pa;
    parts.ThrustAngle = thrustAngle;
    parts.ThrustHeight = thrustHeight;
    parts.ThrustFromToe = BB;
    parts.Passive = passive;
    parts.PassiveAngle = passiveAngle;
    parts.PassiveHeight = passiveHeight;
    parts.Key = R.Ppk - passive;
    parts.KeyAngle = keyAngle;
    R.Kh = kh;
    R.Kv = kv;
    // The inertia of wall and soil where the method has one.
    parts.Kh = kh;
    parts.Kv = kv;
    TWallToeLoads loads = WallToeLoadsFromParts(parts);
    loads.SurchargeHorizontal = surchargeHorizontal;
    loads.SurchargeMoment = surchargeMoment;
    loads.OtherVertical = qr * R.HeelLoad;
    loads.OtherVerticalMoment = qr * R.HeelLoadMoment;
    R.Loads = loads;
    R.Toe = SumWallForcesAboutToe(loads);
    R.PassiveResistance = passive;
    R.Pp = R.Toe.PassiveShare * passive;
    R.Mp = R.Toe.PassiveMoment;
    R.SlideResistance = R.Toe.SlideResistance;
    R.SlideFS = m == TWallSolutionMethod::MononobeOkabe && !(R.Toe.Push > 0.0) ? kUnboundedSlideFS
                                                                                 : WallSlideFactor(kWall, R.Toe);
    R.ResistingMoment = R.Toe.ResistingMoment;
    R.OverturningMoment = R.Toe.OverturningMoment;
    R.OverturnFS = WallOverturnFactor(kWall, R.Toe);

    // Base check: the resultant on the base and the bearing capacity of the
    // base as a strip footing BB wide.
    R.VerticalLoad = R.Toe.VerticalLoad;
    const double V = R.VerticalLoad;
    TWallBaseInput base;
    base.Profile = &In.Profile;
    base.Width = BB;
    base.WidthName = "BB";
    base.WallWidth = In.WallWidth;
    base.Embedment = H0;
    base.Overburden = In.IgnoreBackfill1 ? 0.0 : H0;
    base.FrontPhi = In.Backfill1Phi;
    base.FrontGamma = g1;
    base.Soil = ex;
    base.BearingFactorOfSafety = In.BearingFactorOfSafety;
    // A resultant at or beyond the edge of the base leaves no base to bear
    // or settle: the wall overturns, and the check ends with the results it has.
    if (!RunWallBaseCheck(kWall, base, R)) return R;
    const double e = R.Eccentricity;

    // Settlement and inclination of the base on the drilled profile.
    if (In.DrilledData) {
        const double D0 = In.DrillingFromTop ? H2 : 0.0;
        const double r = Quotient(BB, BB - 2.0 * e,
                                  "THE LOAD ACTS AT THE EDGE OF THE BASE: ITS SETTLEMENT CANNOT BE EVALUATED");
        const double pressure = V / BB * r;
        const TConsolidationSettlement consolidation =
            WallBaseConsolidationSettlement(In.Profile, BB, In.WallWidth, H0, pressure, D0);
        R.SettlementReliable = consolidation.Reliable;
        R.Settlement =
            WallBaseImmediateSettlement(In.Profile, BB, In.WallWidth, H0, pressure, D0) + consolidation.Settlement;
        R.SettlementComputed = true;
        R.EstimateNotices = RunEstimateNotices(In.Profile, true);
        const double Lc = e <= BB / kKernFraction ? BB : 1.5 * BB - 3.0 * e;
        if (Lc > 0.0) {
            const double u = si ? kMillimetresPerMetre : kInchesPerFoot;
            R.Inclination = Quotient(12.0 * e * (R.Settlement / r), Lc * Lc * u,
                                     "THE CONTACT LENGTH OF THE BASE IS ZERO");
            R.InclinationComputed = true;
        }
    }
    return R;
}

TWallOutcomeTexts CantileverWallOutcomeTexts(const TCantileverWallInput& In, const TCantileverWallResult& R) {
    TWallOutcomeTexts t = SharedWallOutcomeTexts(In, R);
    // A wall that overturns has no settlement or inclination of its base.
    if (R.Status == TWallCheckStatus::ResultantOutsideBase) {
        t.BaseSettlement = std::string();
        t.BaseInclination = std::string();
    }
    // Without the drilled data the base has no profile to settle on: its
    // edits stay empty, and the notices say why.
    if (!In.DrilledData && R.Status != TWallCheckStatus::ResultantOutsideBase)
        t.EstimateNotices.push_back(kSettlementNeedsDrilledDataNotice);
    if (R.SettlementComputed) t.BaseSettlement = FloatToTextFixed(R.Settlement, 5, 2);
    if (R.InclinationComputed) t.BaseInclination = FloatToTextFixed(R.Inclination, 8, 7);
    if (R.HKReplaced) t.HK = "0";
    return t;
}

void CommitCantileverWallCheck(const TCantileverWallInput& In, const TCantileverWallResult& R) {
    CommitSharedWallInputs(
        In, R.InputsRead ? R.H0 : In.H0,
        {CantileverH0, CantileverH1, CantileverH2, CantileverH3, CantileverBeta, CantileverGamma, CantileverLX1,
         CantileverLX2, CantileverQ, CantileverConcreteGamma, CantileverIgnoreBackfill1, CantileverBackfill1Gamma,
         CantileverBackfill1C, CantileverBackfill1Phi, CantileverBackfill2Gamma, CantileverBackfill2C,
         CantileverBackfill2Phi, CantileverDrilledData, CantileverDrillingFromTop, CantileverDrillingFromBase,
         CantileverMethodCoulomb, CantileverMethodRankine, CantileverMethodMononobeOkabe, CantileverMethodPantelidis,
         CantileverMethodMazindrani, CantileverKh, CantileverKv, CantileverLoadWidth, CantileverWallWidth});
    CantileverHT = In.HT;
    CantileverHK = R.InputsRead ? R.HK : In.HK;
    CantileverBB = In.BB;
    CantileverBO = In.BO;
    CantileverLK = In.LK;
    CantileverL1 = In.L1;
    CantileverL2 = In.L2;
    CantileverBT = In.BT;
    if (!R.InputsRead) return;
    CantileverExistingGamma = R.Existing.Gamma;
    CantileverExistingC = R.Existing.Cohesion;
    CantileverExistingPhi = R.Existing.Phi;
    CantileverWallVerified = true;
    if (R.SettlementComputed && !R.SettlementReliable) SettlementsReliable = false;
    if (R.Status == TWallCheckStatus::CoulombNoSolution || R.Status == TWallCheckStatus::Stopped) return;
    CantileverKh = R.Kh;
    CantileverKv = R.Kv;
}
