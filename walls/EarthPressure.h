#pragma once
// Earth-pressure routines of the gravity and cantilever wall checks: plain
// functions without state.
//
// Active and passive thrusts by Coulomb's trial wedge and closed form, by
// Rankine's coefficients for a sloping surface, by the Mononobe-Okabe
// pseudo-static method, by a pseudo-static coefficient for c-phi soil
// (offered as "Pantelidis") and by the coefficients of Mazindrani and Ganjale
// for c-phi soil behind a sloping surface; the vertical stress under a
// rectangular surface load (Boussinesq); the weights of a cantilever wall and
// the soil on its base.
//
// Published sources of the methods:
//  - Coulomb, C. A. (1776), "Essai sur une application des regles de maximis
//    et minimis a quelques problemes de statique relatifs a l'architecture":
//    the trial wedge (WedgeThrust, FindCriticalWedge) and the closed-form
//    thrusts on an inclined face with wall friction (CoulombPassiveThrust*);
//  - Rankine, W. J. M. (1857), "On the stability of loose earth": the
//    coefficients of a surface sloping at beta,
//    K = cos(beta) (cos(beta) -/+ sqrt(cos^2 beta - cos^2 phi)) /
//        (cos(beta) +/- sqrt(cos^2 beta - cos^2 phi)),
//    with the cohesion term -/+ 2 c sqrt(K) of Bell, A. L. (1915) in the
//    pressure;
//  - Okabe, S. (1926) and Mononobe, N. and Matsuo, H. (1929): the
//    pseudo-static wedge, K_AE and K_PE below (the Mononobe-Okabe equations);
//  - Mazindrani, Z. H. and Ganjali, M. H. (1997), "Lateral earth pressure
//    problem of cohesive backfill with inclined surface", Journal of
//    Geotechnical and Geoenvironmental Engineering 123(2): the coefficients
//    of a c-phi soil behind a sloping surface (CohesiveSlopingKa/Kp; the page
//    names the method "Mazindrani and Ganjale");
//  - Boussinesq, J. (1885): the vertical stress under a point load,
//    3 Q z^3 / (2 pi R^5), summed over a loaded rectangle;
//  - the pseudo-static factor of a c-phi soil that the page offers as
//    "Pantelidis", K (1 +/- 2 kh tan(phi) / (1 - kv)) -/+ 2 c sqrt(K) /
//    ((1 - kv) gamma z) with the Rankine K, is written out below as the
//    program uses it; no further source is given for it here.
//
// Conventions:
//  - angles in radians: phi the friction angle of the soil, beta the slope of
//    the surface behind (or in front of) the face, delta the wall friction,
//    alpha the angle of the face from the horizontal on the soil side (pi/2 for
//    a vertical face), theta a trial angle of a failure plane from the
//    horizontal;
//  - lengths, unit weights, cohesions and pressures in the current unit system
//    (ft, pcf, psf or m, kN/m^3, kPa); the routines hold no unit factors;
//  - thrusts per unit length of wall; a moment is taken about the bottom of
//    the height on which the pressure acts;
//  - the "Cantilever" variants of the active routines act on the vertical
//    virtual back through the end of the heel, L2 behind the stem, whose
//    height exceeds the stem's retained height H by L2 tan(beta).
//
// Where a formula has no finite value for its arguments (a zero unit weight
// under a cohesion, kv = 1, a face with sin(alpha) = 0, the root of a negative
// number) the routine raises EProgramError with a message that names the
// quantity; no infinity or NaN is returned. Cohesion is accepted and not read
// by the Coulomb and Mononobe-Okabe routines (their wedges are cohesionless).
#include "model/Globals.h"

// Strips of the midpoint integration of a pressure over the face.
constexpr int kActiveStrips = 200;
constexpr int kPassiveStrips = 100;

double Cosecant(double x);

// Rankine coefficients for a surface sloping at beta; 1 when phi < beta. The
// coefficient includes cos(beta): the pressure is K gamma z.
double RankineKaSloping(double Beta, double Phi);
double RankineKpSloping(double Beta, double Phi);

// Mazindrani and Ganjale coefficients of a c-phi soil at the depth z; the
// pressure is K gamma z cos(beta). With c = 0 the active one times cos(beta)
// is RankineKaSloping.
double CohesiveSlopingKa(double Beta, double Phi, double c, double Gamma, double z);
double CohesiveSlopingKp(double Beta, double Phi, double c, double Gamma, double z);

// Pseudo-static factors of a c-phi soil at the depth z: the pressure is the
// factor times (1 - kv) gamma z.
double SeismicActivePressureFactor(double Beta, double Phi, double c, double Gamma, double z, double kh, double kv);
double SeismicPassivePressureFactor(double Beta, double Phi, double c, double Gamma, double z, double kh, double kv);

// The share of the soil's weight that the pseudo-static passive pressure
// grows with, 1 - kv - 2 kh tan(phi): below 0 the inertia outweighs the weight
// and the pressure falls with depth, which no passive resistance does.
double SeismicPassiveWeightShare(double Phi, double kh, double kv);

// Thrusts integrated over the face by the midpoint rule (negative pressures,
// the tension zone, count as 0); M the moment about the base of the face.
//   Rankine:  p = Ka gamma z - 2 c sqrt(Ka),       Ka = RankineKaSloping
//             p = Kp gamma z + 2 c sqrt(Kp)
//   Cohesive: p = CohesiveSlopingK gamma z cos(beta)
//   Seismic:  p = SeismicPressureFactor (1 - kv) gamma z
// The active cantilever variants integrate over H + L2 tan(beta).
double RankineActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M);
double RankinePassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M);
double RankineActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                        double& M);
double RankinePassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double& M);
double CohesiveActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M);
double CohesivePassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double& M);
double CohesiveActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                         double& M);
double CohesivePassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double& M);
double SeismicActiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double kh, double kv,
                                     double& M);
double SeismicPassiveResultantGravity(double Beta, double Phi, double c, double Gamma, double H, double kh, double kv,
                                      double& M);
double SeismicActiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double L2,
                                        double kh, double kv, double& M);
double SeismicPassiveResultantCantilever(double Beta, double Phi, double c, double Gamma, double H, double kh,
                                         double kv, double& M);

// --- Coulomb's trial wedge ---------------------------------------------------------

// The part of the surface strip (LX1 from the top of the face, LX2 wide) that
// lies on the wedge of a failure plane at theta through the foot of the face;
// the foot of a face at alpha lies H cot(alpha) behind its top.
double WedgeStripOnWedge(double Theta, double Alpha, double Beta, double H, double LX1, double LX2);

// The static active thrust of the wedge cut by the plane at theta, with the
// strip load q b on the wedge:
//   P = [q b + gamma H^2 sin(alpha + beta) sin(alpha + theta) / (2 sin(theta - beta) sin^2 alpha)]
//       / [cos(alpha - delta) + cot(theta - phi) sin(alpha - delta)].
// Valid for max(phi, beta) < theta < pi - alpha; raises EProgramError outside.
double WedgeThrust(double Theta, double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                   double LX1, double LX2, double q, double& b);

// dP/dtheta of WedgeThrust at the strip width b that the plane at theta cuts
// (b written out): its zero marks the critical wedge where b does not change
// with theta. The cantilever variant is the same function (alpha = pi/2).
double WedgeThrustDerivativeGravity(double Theta, double Alpha, double Beta, double Phi, double c, double Delta,
                                    double Gamma, double H, double LX1, double LX2, double q, double& b);
double WedgeThrustDerivativeCantilever(double Theta, double Alpha, double Beta, double Phi, double c, double Delta,
                                       double Gamma, double H, double LX1, double LX2, double q, double& b);

// The critical wedge: the largest WedgeThrust over the trial angles, found by
// a scan and a golden-section search, both bounded. Found is false when the
// thrust has no maximum below infinity (beta > phi: the wedge weight grows
// without bound as the plane nears the surface) or no trial plane exists. At
// beta = phi the plane along the surface is the limit wedge and its thrust is
// Coulomb's closed form with the root term zero:
//   P = gamma H^2 sin^2(alpha + phi) / (2 sin^2 alpha sin(alpha - delta)) (q = 0).
struct TCriticalWedge {
    bool Found = false;
    double Thrust = 0.0;
    double Theta = 0.0;  // radians
    double b = 0.0;      // strip width on the critical wedge
};
TCriticalWedge FindCriticalWedge(double Alpha, double Beta, double Phi, double Delta, double Gamma, double H,
                                 double LX1, double LX2, double q);

// The thrust of the critical wedge, or -1 when none is found (b then 0).
double CriticalWedgeThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta, double Gamma,
                                  double H, double LX1, double LX2, double q, double& b);
// The same on the vertical virtual back L2 behind the stem: the strip is
// re-measured from the virtual back and the height raised to H + L2 tan(beta).
double CriticalWedgeThrustCantilever(double Beta, double Phi, double c, double Delta, double Gamma, double H,
                                     double L2, double LX1, double LX2, double q, double& b);

// Coulomb's closed-form passive thrust on a face at alpha.
double CoulombPassiveThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta, double Gamma,
                                   double H);
double CoulombPassiveThrustCantilever(double Beta, double Phi, double c, double Delta, double Gamma, double H);

// --- Mononobe-Okabe ----------------------------------------------------------------

// psi = atan(kh / (1 - kv)), thetaw = pi/2 - alpha.
// K_AE = cos^2(phi - psi - thetaw) /
//        (cos psi cos^2 thetaw cos(delta + psi + thetaw) (1 + sqrt(X))^2),
// X = sin(phi + delta) sin(phi - psi - beta) / (cos(beta - thetaw) cos(delta + psi + thetaw)).
double MononobeOkabeKAE(double Alpha, double Beta, double Phi, double Delta, double kh, double kv);
// K_PE = cos^2(phi - psi + thetaw) /
//        (cos psi cos^2 thetaw cos(delta + psi - thetaw) (1 - sqrt(X))^2),
// X = sin(phi + delta) sin(phi + beta - psi) / (cos(beta - thetaw) cos(delta + psi - thetaw)).
double MononobeOkabeKPE(double Alpha, double Beta, double Phi, double Delta, double kh, double kv);

// P_AE = 1/2 gamma Heq^2 (1 - kv) K_AE over the height raised for the strip
// load on the static critical wedge; M = PA Heq/3 + 0.67 (P_AE - PA) Heq.
// -1 (M unchanged) when X < 0 or the static wedge has no solution.
double MononobeOkabeActiveThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta, double Gamma,
                                        double H, double LX1, double LX2, double q, double kh, double kv, double& M);
double MononobeOkabeActiveThrustCantilever(double Alpha, double Beta, double Phi, double c, double Delta,
                                           double Gamma, double H, double L2, double LX1, double LX2, double q,
                                           double kh, double kv, double& M);
// P_PE = 1/2 gamma H^2 (1 - kv) K_PE, not below 0; M = H PP/3 + 0.67 H (P_PE - PP),
// not below 0, PP the Coulomb passive thrust.
double MononobeOkabePassiveThrustGravity(double Alpha, double Beta, double Phi, double c, double Delta,
                                         double Gamma, double H, double kh, double kv, double& M);
double MononobeOkabePassiveThrustCantilever(double Alpha, double Beta, double Phi, double c, double Delta,
                                            double Gamma, double H, double kh, double kv, double& M);

// --- surface loads -----------------------------------------------------------------

// Twice the vertical stress at the depth Z under (X0, Y0) due to the pressure
// Q on [XMin, XMax] x [YMin, YMax]: Boussinesq's point load summed over an
// N x N grid of midpoints. 0 at Z <= 0.
double RectangularLoadIntegral(int N, double XMin, double XMax, double YMin, double YMax, double X0, double Y0,
                               double Q, double Z);
// That stress integrated along the line y = 0 at the depth Z from XStart to
// XEnd in N parts (the midpoints measured from 0, as its callers pass
// XStart = 0); Moment about the point XArm before the line's start.
double RectangularLoadIntegralAtWall(int N, double XMin, double XMax, double YMin, double YMax, double XStart,
                                     double XEnd, double XArm, double Q, double Z, double& Moment);

// --- cantilever wall weights -----------------------------------------------------

// The dimensions that the weights of a cantilever wall depend on.
struct TCantileverSection {
    double H0 = 0.0;      // soil over the toe, from the bottom of the base
    double H1 = 0.0;      // total wall height
    double H2 = 0.0;      // retained soil height at the stem
    double HT = 0.0;      // base thickness
    double BB = 0.0;      // base width
    double L1 = 0.0;      // toe length
    double L2 = 0.0;      // heel length
    double BT = 0.0;      // stem thickness at the top
    double Beta = 0.0;    // slope of the retained soil, radians
    double ToeSoilGamma = 0.0;   // backfill 1
    double HeelSoilGamma = 0.0;  // backfill 2
    double ConcreteGamma = 0.0;
};

// Total weight of the wall and the soil on its base; x from the toe, y from
// the bottom of the base; Moment = sum of W x about the toe. Raises
// EProgramError when the total weight is zero.
double CantileverWallStability(const TCantileverSection& Section, double& XBar, double& YBar, double& Moment);
