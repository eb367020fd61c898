#include "walls/EarthPressure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/ProgramError.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586477;
// Share of the face height at which the seismic increment acts.
constexpr double kSeismicIncrementArm = 0.67;
// The trial planes keep this angle (radians) away from the ends of their range,
// where the wedge degenerates.
constexpr double kWedgeAngleMargin = 1e-7;
constexpr int kWedgeScanPoints = 400;
constexpr int kGoldenSectionRounds = 200;
constexpr double kGoldenSectionTolerance = 1e-12;
constexpr double kInverseGoldenRatio = 0.6180339887498949;

[[noreturn]] void Fail(const std::string& What) {
    RaiseProgramError("THE EARTH PRESSURE CANNOT BE EVALUATED: " + What);
}

double Quotient(double Numerator, double Denominator, const char* What) {
    if (Denominator == 0.0) Fail(What);
    const double value = Numerator / Denominator;
    if (!std::isfinite(value)) Fail(What);
    return value;
}

// A result that overflowed has no finite value for these arguments.
double Finite(double Value, const char* What) {
    if (!std::isfinite(Value)) Fail(What);
    return Value;
}

double Root(double X, const char* What) {
    if (!(X >= 0.0)) Fail(What);
    return std::sqrt(X);
}

// Midpoint integration of a pressure over a face of height Hs in N strips;
// negative pressures count as 0. M is the moment about the base of the face.
template <class Pressure>
double IntegrateFace(int N, double Hs, Pressure p, double& M) {
    M = 0.0;
    if (!(Hs > 0.0)) return 0.0;
    const double dz = Hs / N;
    double thrust = 0.0, moment = 0.0;
    for (int k = 1; k <= N; ++k) {
        const double z = (k - 0.5) * dz;
        const double pk = std::max(0.0, p(z));
        thrust += pk * dz;
        moment += pk * dz * (Hs - z);
    }
    if (!std::isfinite(thrust) || !std::isfinite(moment)) Fail("THE PRESSURE ON THE FACE IS NOT FINITE");
    M = moment;
    return thrust;
}

// Mazindrani and Ganjale's pressure K gamma z cos(beta) written with t = gamma z,
// so that it holds for gamma = 0 as well; Sign +1 passive, -1 active.
double CohesivePressure(double Beta, double Phi, double c, double t, double Sign) {
    const double cb = std::cos(Beta), cf = std::cos(Phi), sf = std::sin(Phi);
    const double cb2 = cb * cb, cf2 = cf * cf;
    if (cf2 == 0.0) Fail("THE FRICTION ANGLE MUST BE LESS THAN 90 DEGREES");
    const double Dt2 = 4.0 * c * c * cf2 + 4.0 * cb2 * (cb2 - cf2) * t * t + 8.0 * c * t * cb2 * cf * sf;
    const double root = Root(Dt2, "NO REAL COEFFICIENT EXISTS FOR THIS COHESION AND BACKFILL SLOPE");
    return cb * ((2.0 * cb2 * t + 2.0 * c * cf * sf + Sign * root) / cf2 - t);
}

double CohesiveCoefficient(double Beta, double Phi, double c, double Gamma, double z, double Sign) {
    const double gz = Gamma * z;
    if (gz == 0.0) Fail("THE UNIT WEIGHT AND THE DEPTH MUST BE GREATER THAN ZERO");
    const double r = Quotient(c, gz, "THE UNIT WEIGHT AND THE DEPTH MUST BE GREATER THAN ZERO");
    const double cb = std::cos(Beta), cf = std::cos(Phi), sf = std::sin(Phi);
    const double cb2 = cb * cb, cf2 = cf * cf;
    const double D = 4.0 * r * r * cf2 + 4.0 * cb2 * (cb2 - cf2) + 8.0 * r * cb2 * cf * sf;
    const double root = Root(D, "NO REAL COEFFICIENT EXISTS FOR THIS COHESION AND BACKFILL SLOPE");
    return Quotient(2.0 * cb2 + 2.0 * r * cf * sf + Sign * root, cf2, "THE FRICTION ANGLE MUST BE LESS THAN 90 DEGREES") -
           1.0;
}

double VirtualBackHeight(double H, double L2, double Beta) {
    const double h = H + L2 * std::tan(Beta);
    if (!std::isfinite(h)) Fail("THE BACKFILL SLOPE MUST BE LESS THAN 90 DEGREES");
    return h;
}

double RankineActive(double Beta, double Phi, double c, double Gamma, double Hs, double& M) {
    const double Ka = RankineKaSloping(Beta, Phi);
    const double cohesionTerm = 2.0 * c * std::sqrt(Ka);
    return IntegrateFace(kActiveStrips, Hs, [&](double z) { return Ka * Gamma * z - cohesionTerm; }, M);
}

double CohesiveActive(double Beta, double Phi, double c, double Gamma, double Hs, double& M) {
    return IntegrateFace(kActiveStrips, Hs, [&](double z) { return CohesivePressure(Beta, Phi, c, Gamma * z, -1.0); },
                         M);
}

double SeismicActive(double Beta, double Phi, double c, double Gamma, double Hs, double kh, double kv, double& M) {
    // Ka (1 + 2 kh tan(phi) / (1 - kv)) (1 - kv) gamma z - 2 c sqrt(Ka): the
    // factor times (1 - kv) gamma z without dividing by (1 - kv) gamma z.
    const double Ka = RankineKaSloping(Beta, Phi);
    const double slope = Ka * Gamma * (1.0 - kv + 2.0 * kh * std::tan(Phi));
    const double cohesionTerm = 2.0 * c * std::sqrt(Ka);
    return IntegrateFace(kActiveStrips, Hs, [&](double z) { return slope * z - cohesionTerm; }, M);
}

// The wedge's terms at theta: N = q b + A g(theta), D(theta), with
// A = gamma H^2 sin(alpha + beta) / (2 sin^2 alpha), g = sin(alpha + theta) / sin(theta - beta).
struct TWedgeTerms {
    double N = 0.0, dN = 0.0, D = 0.0, dD = 0.0;
};

TWedgeTerms WedgeTerms(double Theta, double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                       double q, double b) {
    const double sa = std::sin(Alpha);
    const double sa2 = sa * sa;
    if (sa2 == 0.0) Fail("THE FACE OF THE WALL MUST NOT LIE FLAT");
    const double stb = std::sin(Theta - Beta), stf = std::sin(Theta - Phi);
    if (!(stb > 0.0) || !(stf > 0.0)) Fail("THE TRIAL FAILURE PLANE LIES OUTSIDE THE WEDGE");
    const double A = Gamma * H * H * std::sin(Alpha + Beta) / (2.0 * sa2);
    const double sad = std::sin(Alpha - Delta);
    TWedgeTerms t;
    t.N = q * b + A * std::sin(Alpha + Theta) / stb;
    t.dN = -A * std::sin(Alpha + Beta) / (stb * stb);
    t.D = std::cos(Alpha - Delta) + std::cos(Theta - Phi) / stf * sad;
    t.dD = -sad / (stf * stf);
    return t;
}

// The trial angles of the wedge: above phi and beta, below pi - alpha. With
// beta = phi the plane along the surface is the limit of the wedges and is
// tried itself: its thrust is finite there.
bool WedgeRange(double Alpha, double Beta, double Phi, double& Lo, double& Hi) {
    Lo = Beta == Phi ? Phi : std::max(Phi, Beta) + kWedgeAngleMargin;
    Hi = std::min(kHalfPi * 2.0 - Alpha, kHalfPi * 2.0 - kWedgeAngleMargin) - kWedgeAngleMargin;
    return Lo < Hi;
}

// The thrust at theta, or false where the wedge gives no thrust. N / D with
// both multiplied by sin(theta - phi):
//   P = [q b sin(theta - phi) + A sin(alpha + theta) sin(theta - phi) / sin(theta - beta)]
//       / sin(alpha - delta + theta - phi),
// which stays regular as theta approaches phi = beta (the last ratio is 1).
bool TryWedgeThrust(double Theta, double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                    double LX1, double LX2, double q, double& P, double& b) {
    b = WedgeStripOnWedge(Theta, Alpha, Beta, H, LX1, LX2);
    const double sa = std::sin(Alpha);
    const double sa2 = sa * sa;
    if (sa2 == 0.0) Fail("THE FACE OF THE WALL MUST NOT LIE FLAT");
    const double stf = std::sin(Theta - Phi);
    double ratio = 1.0;
    if (Beta != Phi) {
        const double stb = std::sin(Theta - Beta);
        if (!(stb > 0.0) || !(stf > 0.0)) Fail("THE TRIAL FAILURE PLANE LIES OUTSIDE THE WEDGE");
        ratio = stf / stb;
    } else if (stf < 0.0) {
        Fail("THE TRIAL FAILURE PLANE LIES OUTSIDE THE WEDGE");
    }
    const double den = std::sin(Alpha - Delta + Theta - Phi);
    if (!(den > 0.0)) return false;
    const double A = Gamma * H * H * std::sin(Alpha + Beta) / (2.0 * sa2);
    P = (q * b * stf + A * std::sin(Alpha + Theta) * ratio) / den;
    return std::isfinite(P);
}

double MononobeOkabePassive(double Alpha, double Beta, double Phi, double Delta, double Gamma, double H, double kh,
                            double kv, double PP, double& M) {
    const double KPE = MononobeOkabeKPE(Alpha, Beta, Phi, Delta, kh, kv);
    const double PPE = Finite(0.5 * Gamma * H * H * (1.0 - kv) * KPE, "THE SEISMIC PASSIVE RESISTANCE IS NOT FINITE");
    M = std::max(0.0, Finite(H * PP / 3.0 + kSeismicIncrementArm * H * (PPE - PP),
                             "THE MOMENT OF THE SEISMIC PASSIVE RESISTANCE IS NOT FINITE"));
    return std::max(0.0, PPE);
}

double SeismicAngle(double kh, double kv) {
    return std::atan(Quotient(kh, 1.0 - kv, "THE VERTICAL ACCELERATION COEFFICIENT MUST NOT BE 1"));
}

}  // namespace

double Cosecant(double x) { return Quotient(1.0, std::sin(x), "THE COSECANT OF A MULTIPLE OF 180 DEGREES IS UNDEFINED"); }

double RankineKaSloping(double Beta, double Phi) {
    if (Phi < Beta) return 1.0;
    const double cb = std::cos(Beta), cf = std::cos(Phi);
    const double s = Root(std::max(0.0, cb * cb - cf * cf), "NO RANKINE COEFFICIENT EXISTS");
    return cb * Quotient(cb - s, cb + s, "THE BACKFILL SLOPE MUST BE LESS THAN 90 DEGREES");
}

double RankineKpSloping(double Beta, double Phi) {
    if (Phi < Beta) return 1.0;
    const double cb = std::cos(Beta), cf = std::cos(Phi);
    const double s = Root(std::max(0.0, cb * cb - cf * cf), "NO RANKINE COEFFICIENT EXISTS");
    return cb * Quotient(cb + s, cb - s, "THE PASSIVE COEFFICIENT IS UNBOUNDED FOR THIS SLOPE AND FRICTION ANGLE");
}

double CohesiveSlopingKa(double Beta, double Phi, double c, double Gamma, double z) {
    return CohesiveCoefficient(Beta, Phi, c, Gamma, z, -1.0);
}

double CohesiveSlopingKp(double Beta, double Phi, double c, double Gamma, double z) {
    return CohesiveCoefficient(Beta, Phi, c, Gamma, z, +1.0);
}

double SeismicActivePressureFactor(double Beta, double Phi, double c, double Gamma, double z, double kh, double kv) {
    const double Ka = RankineKaSloping(Beta, Phi);
    const double onePart = 1.0 - kv;
    if (onePart == 0.0) Fail("THE VERTICAL ACCELERATION COEFFICIENT MUST NOT BE 1");
    return Finite(Ka * (1.0 + 2.0 * kh * std::tan(Phi) / onePart) -
                      Quotient(2.0 * c * std::sqrt(Ka), onePart * Gamma * z,
                               "THE UNIT WEIGHT AND THE DEPTH MUST BE GREATER THAN ZERO"),
                  "THE SEISMIC ACTIVE PRESSURE FACTOR IS NOT FINITE");
}

double SeismicPassivePressureFactor(double Beta, double Phi, double c, double Gamma, double z, double kh, double kv) {
    const double Kp = RankineKpSloping(Beta, Phi);
    const double onePart = 1.0 - kv;
    if (onePart == 0.0) Fail("THE VERTICAL ACCELERATION COEFFICIENT MUST NOT BE 1");
    return Finite(Kp * (1.0 - 2.0 * kh * std::tan(Phi) / onePart) +
                      Quotient(2.0 * c * std::sqrt(Kp), onePart * Gamma * z,
                               "THE UNIT WEIGHT AND THE DEPTH MUST BE GREATER THAN ZERO"),
                  "THE SEISMIC PASSIVE PRESSURE FACTOR IS NOT FINITE");
}

double RankineActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    return RankineActive(Beta, Phi, c, Gamma, H, M);
}

double RankinePassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    const double Kp = RankineKpSloping(Beta, Phi);
    const double cohesionTerm = 2.0 * c * std::sqrt(Kp);
    return IntegrateFace(kPassiveStrips, H, [&](double z) { return Kp * Gamma * z + cohesionTerm; }, M);
}

double RankineActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                        double& M) {
    return RankineActive(Beta, Phi, c, Gamma, VirtualBackHeight(H, L2, Beta), M);
}

double RankinePassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    return RankinePassiveResultantGravity(Beta, Phi, c, Gamma, H, M);
}

double CohesiveActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    return CohesiveActive(Beta, Phi, c, Gamma, H, M);
}

double CohesivePassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    return IntegrateFace(kPassiveStrips, H, [&](double z) { return CohesivePressure(Beta, Phi, c, Gamma * z, +1.0); },
                         M);
}

double CohesiveActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                         double& M) {
    return CohesiveActive(Beta, Phi, c, Gamma, VirtualBackHeight(H, L2, Beta), M);
}

double CohesivePassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double& M) {
    return CohesivePassiveResultantGravity(Beta, Phi, c, Gamma, H, M);
}

double SeismicActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double kh, double kv,
                                     double& M) {
    return SeismicActive(Beta, Phi, c, Gamma, H, kh, kv, M);
}

double SeismicPassiveWeightShare(double Phi, double kh, double kv) { return 1.0 - kv - 2.0 * kh * std::tan(Phi); }

double SeismicPassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double kh, double kv,
                                      double& M) {
    const double Kp = RankineKpSloping(Beta, Phi);
    const double slope = Kp * Gamma * SeismicPassiveWeightShare(Phi, kh, kv);
    const double cohesionTerm = 2.0 * c * std::sqrt(Kp);
    return IntegrateFace(kPassiveStrips, H, [&](double z) { return slope * z + cohesionTerm; }, M);
}

double SeismicActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                        double kh, double kv, double& M) {
    return SeismicActive(Beta, Phi, c, Gamma, VirtualBackHeight(H, L2, Beta), kh, kv, M);
}

double SeismicPassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double kh,
                                         double kv, double& M) {
    return SeismicPassiveResultantGravity(Beta, Phi, c, Gamma, H, kh, kv, M);
}

// --- Coulomb's trial wedge ---------------------------------------------------------

double WedgeStripOnWedge(double Theta, double Alpha, double Beta, double H, double LX1, double LX2) {
    // Horizontal distance from the top of the face to where the plane through
    // the foot meets the surface. The foot lies H cot(alpha) behind the top, so
    // r = (H + H cot(alpha) tan(theta)) / (tan(theta) - tan(beta))
    //   = H sin(alpha + theta) cos(beta) / (sin(alpha) sin(theta - beta)).
    const double stb = std::sin(Theta - Beta), sa = std::sin(Alpha);
    if (!(stb > 0.0) || sa == 0.0) return 0.0;
    const double r = H * std::sin(Alpha + Theta) * std::cos(Beta) / (sa * stb);
    double b = LX2;
    if (r < LX1 + LX2) b = r - LX1;
    return std::max(0.0, b);
}

double WedgeThrust(double Theta, double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                   double LX1, double LX2, double q, double& b) {
    b = WedgeStripOnWedge(Theta, Alpha, Beta, H, LX1, LX2);
    const TWedgeTerms t = WedgeTerms(Theta, Alpha, Beta, Phi, Delta, Gamma, H, q, b);
    return Quotient(t.N, t.D, "THE WEDGE GIVES NO THRUST FOR THIS TRIAL PLANE");
}

double WedgeThrustDerivativeGravity(double Theta, double Alpha, double Beta, double Phi, double, double Delta,
                                    double Gamma, double H, double LX1, double LX2, double q, double& b) {
    b = WedgeStripOnWedge(Theta, Alpha, Beta, H, LX1, LX2);
    const TWedgeTerms t = WedgeTerms(Theta, Alpha, Beta, Phi, Delta, Gamma, H, q, b);
    return Quotient(t.dN * t.D - t.N * t.dD, t.D * t.D, "THE WEDGE GIVES NO THRUST FOR THIS TRIAL PLANE");
}

double WedgeThrustDerivativeCantilever(double Theta, double Alpha, double Beta, double Phi, double c, double Delta,
                                       double Gamma, double H, double LX1, double LX2, double q, double& b) {
    return WedgeThrustDerivativeGravity(Theta, Alpha, Beta, Phi, c, Delta, Gamma, H, LX1, LX2, q, b);
}

TCriticalWedge FindCriticalWedge(double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                                 double LX1, double LX2, double q) {
    TCriticalWedge wedge;
    double lo = 0.0, hi = 0.0;
    // With beta above phi the wedge weight grows without bound as the plane
    // approaches the surface: there is no critical wedge. Beta = phi is the
    // limit where that weight stays finite.
    if (Beta > Phi || !WedgeRange(Alpha, Beta, Phi, lo, hi)) return wedge;

    // Scan for the largest thrust, then close in on it within the scan cell.
    const double step = (hi - lo) / kWedgeScanPoints;
    int best = -1;
    double bestP = 0.0;
    for (int i = 0; i <= kWedgeScanPoints; ++i) {
        double P = 0.0, b = 0.0;
        if (TryWedgeThrust(lo + i * step, Alpha, Beta, Phi, Delta, Gamma, H, LX1, LX2, q, P, b) &&
            (best < 0 || P > bestP)) {
            best = i;
            bestP = P;
        }
    }
    if (best < 0) return wedge;
    double a = lo + std::max(best - 1, 0) * step;
    double c = lo + std::min(best + 1, kWedgeScanPoints) * step;
    auto thrustAt = [&](double theta) {
        double P = 0.0, b = 0.0;
        return TryWedgeThrust(theta, Alpha, Beta, Phi, Delta, Gamma, H, LX1, LX2, q, P, b) ? P : -1e300;
    };
    double x1 = c - kInverseGoldenRatio * (c - a), x2 = a + kInverseGoldenRatio * (c - a);
    double f1 = thrustAt(x1), f2 = thrustAt(x2);
    for (int round = 0; round < kGoldenSectionRounds && c - a > kGoldenSectionTolerance; ++round) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + kInverseGoldenRatio * (c - a);
            f2 = thrustAt(x2);
        } else {
            c = x2;
            x2 = x1;
            f2 = f1;
            x1 = c - kInverseGoldenRatio * (c - a);
            f1 = thrustAt(x1);
        }
    }
    double theta = 0.5 * (a + c), P = 0.0, b = 0.0;
    if (!TryWedgeThrust(theta, Alpha, Beta, Phi, Delta, Gamma, H, LX1, LX2, q, P, b) || P < bestP) {
        theta = lo + best * step;
        TryWedgeThrust(theta, Alpha, Beta, Phi, Delta, Gamma, H, LX1, LX2, q, P, b);
    }
    wedge.Found = true;
    wedge.Thrust = P;
    wedge.Theta = theta;
    wedge.b = b;
    return wedge;
}

double CriticalWedgeThrustGravity(double Alpha, double Beta, double Phi, double, double Delta, double Gamma,
                                  double H, double LX1, double LX2, double q, double& b) {
    const TCriticalWedge wedge = FindCriticalWedge(Alpha, Beta, Phi, Delta, Gamma, H, LX1, LX2, q);
    b = wedge.b;
    return wedge.Found ? wedge.Thrust : -1.0;
}

double CriticalWedgeThrustCantilever(double Beta, double Phi, double c, double Delta, double Gamma, double H,
                                     double L2, double LX1, double LX2, double q, double& b) {
    double offset = LX1, width = LX2;
    if (LX1 < L2) {
        offset = 0.0;
        width = LX1 + LX2 - L2;  // the wedge's strip width is raised to 0 when negative
    } else {
        offset = LX1 - L2;
    }
    return CriticalWedgeThrustGravity(kHalfPi, Beta, Phi, c, Delta, Gamma, VirtualBackHeight(H, L2, Beta), offset,
                                      width, q, b);
}

double CoulombPassiveThrustGravity(double Alpha, double Beta, double Phi, double, double Delta, double Gamma,
                                   double H) {
    const double sa = std::sin(Alpha), sad = std::sin(Alpha + Delta), sab = std::sin(Alpha + Beta);
    const double ratio = Quotient(std::sin(Phi + Delta) * std::sin(Phi + Beta), sad * sab,
                                  "THE FACE AND SURFACE ANGLES GIVE NO PASSIVE WEDGE");
    const double bracket = 1.0 - Root(ratio, "THE FACE AND SURFACE ANGLES GIVE NO PASSIVE WEDGE");
    const double saf = std::sin(Alpha - Phi);
    return Quotient(0.5 * Gamma * H * H * saf * saf, sa * sa * sad * bracket * bracket,
                    "THE PASSIVE THRUST IS UNBOUNDED FOR THESE ANGLES");
}

double CoulombPassiveThrustCantilever(double Beta, double Phi, double c, double Delta, double Gamma, double H) {
    return CoulombPassiveThrustGravity(kHalfPi, Beta, Phi, c, Delta, Gamma, H);
}

// --- Mononobe-Okabe ----------------------------------------------------------------

double MononobeOkabeKAE(double Alpha, double Beta, double Phi, double Delta, double kh, double kv) {
    const double psi = SeismicAngle(kh, kv), thetaw = kHalfPi - Alpha;
    const double X = Quotient(std::sin(Phi + Delta) * std::sin(Phi - psi - Beta),
                              std::cos(Beta - thetaw) * std::cos(Delta + psi + thetaw),
                              "THE SEISMIC COEFFICIENT HAS NO SOLUTION FOR THESE ANGLES");
    const double root = 1.0 + Root(X, "NO REAL SOLUTION CAN BE PRODUCED FOR THIS SEISMIC MAGNITUDE");
    const double cw = std::cos(thetaw), num = std::cos(Phi - psi - thetaw);
    return Quotient(num * num, std::cos(psi) * cw * cw * std::cos(Delta + psi + thetaw) * root * root,
                    "THE SEISMIC COEFFICIENT HAS NO SOLUTION FOR THESE ANGLES");
}

double MononobeOkabeKPE(double Alpha, double Beta, double Phi, double Delta, double kh, double kv) {
    const double psi = SeismicAngle(kh, kv), thetaw = kHalfPi - Alpha;
    const double X = Quotient(std::sin(Phi + Delta) * std::sin(Phi + Beta - psi),
                              std::cos(Beta - thetaw) * std::cos(Delta + psi - thetaw),
                              "THE SEISMIC PASSIVE COEFFICIENT HAS NO SOLUTION FOR THESE ANGLES");
    const double root = 1.0 - Root(X, "NO REAL SEISMIC PASSIVE RESISTANCE EXISTS FOR THESE ANGLES");
    const double cw = std::cos(thetaw), num = std::cos(Phi - psi + thetaw);
    return Quotient(num * num, std::cos(psi) * cw * cw * std::cos(Delta + psi - thetaw) * root * root,
                    "THE SEISMIC PASSIVE RESISTANCE IS UNBOUNDED FOR THESE ANGLES");
}

namespace {

// The seismic active thrust over the equivalent height (X >= 0 tested by the
// caller); -1 when the static wedge has no solution.
double MononobeOkabeActive(double Alpha, double Beta, double Phi, double Delta, double Gamma, double HFace,
                           double PA, double b, double LX1, double q, double kh, double kv, double& M) {
    if (PA == -1.0) return -1.0;
    const double KAE = MononobeOkabeKAE(Alpha, Beta, Phi, Delta, kh, kv);
    // The strip on the wedge spread into an equivalent height of backfill.
    double Heq = HFace;
    if (q * b > 0.0)
        Heq += Quotient(q * b, Gamma * (LX1 + b), "THE UNIT WEIGHT OF THE BACKFILL MUST BE GREATER THAN ZERO");
    const double PAE = Finite(0.5 * Gamma * Heq * Heq * (1.0 - kv) * KAE, "THE SEISMIC ACTIVE THRUST IS NOT FINITE");
    M = Finite(PA * Heq / 3.0 + kSeismicIncrementArm * (PAE - PA) * Heq,
               "THE MOMENT OF THE SEISMIC ACTIVE THRUST IS NOT FINITE");
    return PAE;
}

}  // namespace

double MononobeOkabeActiveThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta, double Gamma,
                                        double H, double LX1, double LX2, double q, double kh, double kv, double& M) {
    const double psi = SeismicAngle(kh, kv), thetaw = kHalfPi - Alpha;
    const double X = Quotient(std::sin(Phi + Delta) * std::sin(Phi - psi - Beta),
                              std::cos(Beta - thetaw) * std::cos(Delta + psi + thetaw),
                              "THE SEISMIC COEFFICIENT HAS NO SOLUTION FOR THESE ANGLES");
    if (X < 0.0) return -1.0;
    double b = 0.0;
    const double PA = CriticalWedgeThrustGravity(Alpha, Beta, Phi, c, Delta, Gamma, H, LX1, LX2, q, b);
    return MononobeOkabeActive(Alpha, Beta, Phi, Delta, Gamma, H, PA, b, LX1, q, kh, kv, M);
}

double MononobeOkabeActiveThrustCantilever(double Alpha, double Beta, double Phi, double c, double Delta,
                                           double Gamma, double H, double L2, double LX1, double LX2, double q,
                                           double kh, double kv, double& M) {
    const double psi = SeismicAngle(kh, kv), thetaw = kHalfPi - Alpha;
    const double X = Quotient(std::sin(Phi + Delta) * std::sin(Phi - psi - Beta),
                              std::cos(Beta - thetaw) * std::cos(Delta + psi + thetaw),
                              "THE SEISMIC COEFFICIENT HAS NO SOLUTION FOR THESE ANGLES");
    if (X < 0.0) return -1.0;
    double b = 0.0;
    const double PA = CriticalWedgeThrustCantilever(Beta, Phi, c, Delta, Gamma, H, L2, LX1, LX2, q, b);
    return MononobeOkabeActive(Alpha, Beta, Phi, Delta, Gamma, VirtualBackHeight(H, L2, Beta), PA, b, LX1, q, kh, kv,
                               M);
}

double MononobeOkabePassiveThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta,
                                         double Gamma, double H, double kh, double kv, double& M) {
    const double PP = CoulombPassiveThrustGravity(Alpha, Beta, Phi, c, Delta, Gamma, H);
    return MononobeOkabePassive(Alpha, Beta, Phi, Delta, Gamma, H, kh, kv, PP, M);
}

double MononobeOkabePassiveThrustCantilever(double Alpha, double Beta, double Phi, double c, double Delta,
                                            double Gamma, double H, double kh, double kv, double& M) {
    const double PP = CoulombPassiveThrustCantilever(Beta, Phi, c, Delta, Gamma, H);
    return MononobeOkabePassive(Alpha, Beta, Phi, Delta, Gamma, H, kh, kv, PP, M);
}

// --- surface loads -----------------------------------------------------------------

double RectangularLoadIntegral(int N, double XMin, double XMax, double YMin, double YMax, double X0, double Y0,
                               double Q, double Z) {
    if (N < 1 || !(Z > 0.0)) return 0.0;
    const double dx = (XMax - XMin) / N, dy = (YMax - YMin) / N;
    // Squared offsets of the grid's midpoints from the point, per column and row.
    thread_local std::vector<double> ax, by;
    ax.resize(N);
    by.resize(N);
    for (int i = 0; i < N; ++i) {
        const double x = XMin + (i + 0.5) * dx - X0;
        const double y = YMin + (i + 0.5) * dy - Y0;
        ax[i] = x * x;
        by[i] = y * y;
    }
    // A load centred on the point across y (as the wall checks place it) has
    // its rows in mirrored pairs: each pair is summed once, counted twice.
    int rows = N;
    double rowWeight = 1.0;
    if (N % 2 == 0 && Y0 == 0.5 * (YMin + YMax)) {
        for (int j = 0; j < N / 2; ++j) {
            const double y = (j + 0.5 - N / 2) * dy;
            by[j] = y * y;
        }
        rows = N / 2;
        rowWeight = 2.0;
    }
    const double z2 = Z * Z;
    double sum = 0.0;
    for (int i = 0; i < N; ++i) {
        const double a = ax[i] + z2;
        double row = 0.0;
        for (int j = 0; j < rows; ++j) {
            const double R2 = a + by[j];
            row += 1.0 / (R2 * R2 * std::sqrt(R2));
        }
        sum += rowWeight * row;
    }
    const double stress = 2.0 * 3.0 * Q * dx * dy * z2 * Z / kTwoPi * sum;
    if (!std::isfinite(stress)) Fail("THE STRESS UNDER THE SURFACE LOAD IS NOT FINITE");
    return stress;
}

double RectangularLoadIntegralAtWall(int N, double XMin, double XMax, double YMin, double YMax, double XStart,
                                     double XEnd, double XArm, double Q, double Z, double& Moment) {
    Moment = 0.0;
    if (N < 1) return 0.0;
    const double d = (XEnd - XStart) / N;
    double force = 0.0, moment = 0.0;
    for (int k = 1; k <= N; ++k) {
        const double x = (k - 0.5) * d;
        const double sigma = RectangularLoadIntegral(N, XMin, XMax, YMin, YMax, x, 0.0, Q, Z);
        force += sigma * d;
        moment += sigma * d * (XArm + x);
    }
    Moment = Finite(moment, "THE MOMENT OF THE SURFACE LOAD ON THE HEEL IS NOT FINITE");
    return Finite(force, "THE SURFACE LOAD ON THE HEEL IS NOT FINITE");
}

// --- cantilever wall weights -----------------------------------------------------

double CantileverWallStability(const TCantileverSection& s, double& XBar, double& YBar, double& Moment) {
    // Two thirds of a length from the front: the centroid of a right triangle.
    constexpr double kTwoThirds = 0.6666666666667;
    const double Bs = s.BB - s.L1 - s.L2;  // stem thickness at the base
    const double stemHeight = s.H1 - s.HT;
    const double toeSoil = std::max(s.H0 - s.HT, 0.0);
    const double heelSoil = std::max(s.H2 - s.HT, 0.0);
    const double rise = s.L2 * std::tan(s.Beta);
    if (!std::isfinite(rise)) Fail("THE BACKFILL SLOPE MUST BE LESS THAN 90 DEGREES");
    struct TBlock {
        double W, x, y;
    };
    const TBlock blocks[] = {
        {toeSoil * s.L1 * s.ToeSoilGamma, s.L1 / 2.0, s.HT + toeSoil / 2.0},
        {s.L1 * s.HT * s.ConcreteGamma, s.L1 / 2.0, s.HT / 2.0},
        {Bs * s.HT * s.ConcreteGamma, s.L1 + Bs / 2.0, s.HT / 2.0},
        {s.L2 * s.HT * s.ConcreteGamma, s.L1 + Bs + s.L2 / 2.0, s.HT / 2.0},
        {0.5 * (Bs - s.BT) * stemHeight * s.ConcreteGamma, s.L1 + kTwoThirds * (Bs - s.BT), s.HT + stemHeight / 3.0},
        {stemHeight * s.BT * s.ConcreteGamma, s.L1 + Bs - s.BT / 2.0, s.HT + stemHeight / 2.0},
        {heelSoil * s.L2 * s.HeelSoilGamma, s.L1 + Bs + s.L2 / 2.0, s.HT + heelSoil / 2.0},
        {0.5 * s.L2 * rise * s.HeelSoilGamma, s.L1 + Bs + kTwoThirds * s.L2, s.H2 + rise / 3.0},
    };
    double W = 0.0, Mx = 0.0, My = 0.0;
    for (const TBlock& b : blocks) {
        W += b.W;
        Mx += b.W * b.x;
        My += b.W * b.y;
    }
    if (W == 0.0) RaiseProgramError("THE CANTILEVER WALL AND THE SOIL ON ITS BASE HAVE NO WEIGHT");
    Finite(W, "THE WEIGHT OF THE CANTILEVER WALL IS NOT FINITE");
    Finite(Mx, "THE MOMENT OF THE WEIGHT OF THE CANTILEVER WALL IS NOT FINITE");
    Finite(My, "THE MOMENT OF THE WEIGHT OF THE CANTILEVER WALL IS NOT FINITE");
    Moment = Mx;
    XBar = Quotient(Mx, W, "THE CANTILEVER WALL HAS NO WEIGHT");
    YBar = Quotient(My, W, "THE CANTILEVER WALL HAS NO WEIGHT");
    return W;
}
