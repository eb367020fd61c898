// The wall checks against statics worked here from the inputs alone, over
// random page-valid walls: the weight and centroid of the section polygon
// (and of the soil on a cantilever's base), the method's thrust in closed form
// (a trial-wedge force polygon for Coulomb), the passive resistance from its
// own pressure diagram, and the factors, the vertical load and the resultant
// summed from those. Both walls, every method, with and without the soil in
// front, seismic coefficients, a shear key, sloping and level backfill,
// battered and overhanging rear faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/ProgramError.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double Degrees) { return Degrees * kPi / 180.0; }

// --- section polygons ------------------------------------------------------------

struct TPoint {
    double x, y;
};

// Area and centroid of a simple polygon (shoelace); Weight = Gamma x area.
struct TMass {
    double W = 0.0, Mx = 0.0, My = 0.0;  // weight and its first moments about x = 0 and y = 0
    void Add(const std::vector<TPoint>& P, double Gamma) {
        double a = 0.0, cx = 0.0, cy = 0.0;
        for (std::size_t i = 0; i < P.size(); ++i) {
            const TPoint& p = P[i];
            const TPoint& q = P[(i + 1) % P.size()];
            const double cross = p.x * q.y - q.x * p.y;
            a += cross;
            cx += (p.x + q.x) * cross;
            cy += (p.y + q.y) * cross;
        }
        a *= 0.5;
        if (a == 0.0) return;
        cx /= 6.0 * a;
        cy /= 6.0 * a;
        const double w = Gamma * std::fabs(a);
        W += w;
        Mx += w * cx;
        My += w * cy;
    }
};

// --- earth pressures ---------------------------------------------------------------

// Rankine's coefficient of a surface sloping at beta with the cos(beta) of the
// pressure on a vertical plane: p = K gamma z.
double RankineK(double beta, double phi, int sign) {
    const double cb = std::cos(beta), root = std::sqrt(cb * cb - std::cos(phi) * std::cos(phi));
    return sign < 0 ? cb * (cb - root) / (cb + root) : cb * (cb + root) / (cb - root);
}

// A force and its moment about the bottom of the height it acts on.
struct TThrust {
    double P = 0.0, M = 0.0;
    double Height() const { return P > 0.0 ? M / P : 0.0; }
};

// p = a z - b over 0..H, negative pressures (the tension zone) as 0: closed form.
TThrust LinearActive(double a, double b, double H) {
    const double z0 = b > 0.0 ? std::min(H, b / a) : 0.0;
    const double d = H - z0;
    TThrust t;
    t.P = 0.5 * a * d * d;
    t.M = t.P * d / 3.0;
    return t;
}

// p = a z + b over 0..H: closed form.
TThrust LinearPassive(double a, double b, double H) {
    TThrust t;
    t.P = 0.5 * a * H * H + b * H;
    t.M = a * H * H * H / 6.0 + 0.5 * b * H * H;
    return t;
}

// A pressure diagram p(z) over 0..H (negative as 0) by Simpson's rule on a fine grid.
TThrust Diagram(const std::function<double(double)>& p, double H) {
    constexpr int n = 4000;
    TThrust t;
    if (!(H > 0.0)) return t;
    const double h = H / n;
    for (int i = 0; i <= n; ++i) {
        const double z = i * h;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        const double v = std::max(0.0, z == 0.0 ? p(1e-9 * H) : p(z));
        t.P += w * v;
        t.M += w * v * (H - z);
    }
    t.P *= h / 3.0;
    t.M *= h / 3.0;
    return t;
}

// Mazindrani and Ganjali (1997): the pressure gamma z K cos(beta) of a c-phi soil
// behind a surface sloping at beta,
// K = [2 cos^2 b + 2 (c / gamma z) cos f sin f -/+ sqrt(4 cos^2 b (cos^2 b - cos^2 f)
//      + 4 (c / gamma z)^2 cos^2 f + 8 (c / gamma z) cos^2 b sin f cos f)] / cos^2 f - 1.
double MazindraniPressure(double beta, double phi, double c, double gamma, double z, int sign) {
    const double cb = std::cos(beta), cf = std::cos(phi), sf = std::sin(phi), r = c / (gamma * z);
    const double root = std::sqrt(4.0 * cb * cb * (cb * cb - cf * cf) + 4.0 * r * r * cf * cf +
                                  8.0 * r * cb * cb * sf * cf);
    const double K = (2.0 * cb * cb + 2.0 * r * cf * sf + sign * root) / (cf * cf) - 1.0;
    return gamma * z * K * cb;
}

// The thrust of a strip method on a vertical plane H high (active: sign -1)
// or the resistance of level ground in front (passive: +1).
TThrust StripMethod(TWallSolutionMethod m, int sign, double beta, double phi, double c, double gamma, double H,
                    double kh, double kv) {
    const double K = RankineK(beta, phi, sign);
    switch (m) {
        case TWallSolutionMethod::Rankine:
            return sign < 0 ? LinearActive(K * gamma, 2.0 * c * std::sqrt(K), H)
                            : LinearPassive(K * gamma, 2.0 * c * std::sqrt(K), H);
        case TWallSolutionMethod::Pantelidis:
            return sign < 0 ? LinearActive(K * gamma * (1.0 - kv + 2.0 * kh * std::tan(phi)), 2.0 * c * std::sqrt(K), H)
                            : LinearPassive(K * gamma * (1.0 - kv - 2.0 * kh * std::tan(phi)), 2.0 * c * std::sqrt(K),
                                            H);
        default:
            return Diagram([&](double z) { return MazindraniPressure(beta, phi, c, gamma, z, sign); }, H);
    }
}

// Coulomb's active thrust on a face H high leaning at alpha from the
// horizontal (the soil side) under a surface sloping at beta from its top,
// with a strip q from Offset to Offset + Width (measured horizontally from the
// top of the face): the largest force of the trial-wedge force polygon. The
// wedge (weight and strip load) is held by the wall's push at delta to the
// face's normal and the reaction at phi to the trial plane's normal.
double TrialWedgeThrust(double alpha, double beta, double phi, double delta, double gamma, double H, double Offset,
                        double Width, double q) {
    const double xf = H / std::tan(alpha);  // the foot, behind the top (x into the backfill)
    const double L = std::hypot(xf, H);
    const TPoint n{H / L, xf / L}, u{-xf / L, H / L};  // normal into the soil, up the face
    const TPoint a{n.x * std::cos(delta) + u.x * std::sin(delta), n.y * std::cos(delta) + u.y * std::sin(delta)};
    auto thrust = [&](double theta) {
        const double den = std::sin(theta) - std::cos(theta) * std::tan(beta);
        if (!(den > 0.0)) return -1.0;
        const double t = (H + xf * std::tan(beta)) / den;
        const TPoint S{xf + t * std::cos(theta), t * std::sin(theta)};
        const double area = 0.5 * std::fabs((xf - 0.0) * (S.y - H) - (S.x - 0.0) * (0.0 - H));
        const double b = std::max(0.0, std::min(Offset + Width, S.x) - Offset);
        const double load = gamma * area + q * std::max(0.0, std::min(b, Width));
        // The reaction on the plane, up and towards the wall, at phi to its normal.
        const TPoint m{-std::sin(theta), std::cos(theta)}, d{std::cos(theta), std::sin(theta)};
        const TPoint r{m.x * std::cos(phi) + d.x * std::sin(phi), m.y * std::cos(phi) + d.y * std::sin(phi)};
        // P a + R r = (0, load).
        const double det = a.x * r.y - a.y * r.x;
        if (det == 0.0) return -1.0;
        return (0.0 * r.y - load * r.x) / det;
    };
    const double lo = std::max(phi, beta) + 1e-9, hi = kPi - alpha - 1e-9;
    constexpr int kScan = 4000;
    double best = lo, bestP = -1.0;
    for (int i = 0; i <= kScan; ++i) {
        const double th = lo + (hi - lo) * i / kScan;
        const double P = thrust(th);
        if (P > bestP) {
            bestP = P;
            best = th;
        }
    }
    double x0 = std::max(lo, best - (hi - lo) / kScan), x1 = std::min(hi, best + (hi - lo) / kScan);
    for (int i = 0; i < 200; ++i) {
        const double m1 = x0 + (x1 - x0) * 0.382, m2 = x0 + (x1 - x0) * 0.618;
        if (thrust(m1) < thrust(m2))
            x0 = m1;
        else
            x1 = m2;
    }
    return std::max(bestP, thrust(0.5 * (x0 + x1)));
}

// Mononobe-Okabe, psi = atan(kh / (1 - kv)), the face at theta_w from the vertical:
// K_AE = cos^2(phi - psi - tw) / (cos psi cos^2 tw cos(delta + psi + tw)
//        [1 + sqrt(sin(phi + delta) sin(phi - psi - beta) / (cos(delta + psi + tw) cos(beta - tw)))]^2),
// K_PE = cos^2(phi - psi + tw) / (cos psi cos^2 tw cos(delta + psi - tw)
//        [1 - sqrt(sin(phi + delta) sin(phi - psi + beta) / (cos(delta + psi - tw) cos(beta - tw)))]^2).
double KAE(double tw, double beta, double phi, double delta, double kh, double kv) {
    const double psi = std::atan(kh / (1.0 - kv));
    const double s = std::sqrt(std::sin(phi + delta) * std::sin(phi - psi - beta) /
                               (std::cos(delta + psi + tw) * std::cos(beta - tw)));
    return std::pow(std::cos(phi - psi - tw), 2) /
           (std::cos(psi) * std::pow(std::cos(tw), 2) * std::cos(delta + psi + tw) * std::pow(1.0 + s, 2));
}
double KPE(double tw, double phi, double delta, double kh, double kv) {
    const double psi = std::atan(kh / (1.0 - kv));
    const double s = std::sqrt(std::sin(phi + delta) * std::sin(phi - psi) / (std::cos(delta + psi - tw) * std::cos(tw)));
    return std::pow(std::cos(phi - psi + tw), 2) /
           (std::cos(psi) * std::pow(std::cos(tw), 2) * std::cos(delta + psi - tw) * std::pow(1.0 - s, 2));
}
// Whether Mononobe-Okabe has a real active root.
bool MOActiveReal(double tw, double beta, double phi, double delta, double kh, double kv) {
    const double psi = std::atan(kh / (1.0 - kv));
    return std::sin(phi + delta) * std::sin(phi - psi - beta) / (std::cos(delta + psi + tw) * std::cos(beta - tw)) >= 0.0;
}

// The wedge methods' passive resistance on a face at tw from the vertical (the
// soil in front over it), level ground: Coulomb, or Mononobe-Okabe with its
// moment H PP / 3 + 0.67 H (PPE - PP).
TThrust WedgePassive(bool Seismic, double tw, double phi, double delta, double gamma, double H, double kh, double kv) {
    TThrust t;
    if (!(H > 0.0)) return t;
    const double PP = 0.5 * gamma * H * H * KPE(tw, phi, delta, 0.0, 0.0);
    if (!Seismic) {
        t.P = PP;
        t.M = PP * H / 3.0;
        return t;
    }
    t.P = std::max(0.0, 0.5 * gamma * H * H * (1.0 - kv) * KPE(tw, phi, delta, kh, kv));
    t.M = std::max(0.0, H * PP / 3.0 + 0.67 * H * (t.P - PP));
    return t;
}

// --- the statics -------------------------------------------------------------------

// The forces on a wall as worked here.
struct TExpected {
    double W = 0.0, Mw = 0.0, yW = 0.0;       // weight, its moment about the toe, its centroid's height
    double Kh = 0.0, Kv = 0.0;                // the inertia where the method has one
    double Ph = 0.0, hT = 0.0, Pv = 0.0, xT = 0.0;  // the thrust's parts, its height and where it meets the back
    double Surcharge = 0.0, xSurcharge = 0.0;  // a vertical surcharge on the heel and its distance from the toe
    double Pph = 0.0, Ppv = 0.0, hP = 0.0;    // the passive resistance in front, its lever
    double Kkh = 0.0, Kkv = 0.0;              // the shear key's
    double Mu = 0.0, Base = 0.0;
    // The size of the thrusts, gamma H^2: the strips of the engine's pressure
    // integrals leave an error of about 1e-5 of it where a tension zone ends
    // between two strips.
    double Scale = 0.0, Height = 0.0;
};

struct TFactors {
    double FSs = 0.0, FSo = 0.0, V = 0.0, FromToe = 0.0, Share = 1.0, Mo = 0.0, Mr = 0.0, Push = 0.0, R = 0.0;
};

TFactors Sum(const TExpected& E) {
    TFactors f;
    const double inertia = E.Kh * E.W;
    const double push = E.Ph + inertia;
    const double mThrust = E.Pv * E.xT;
    const double mo = E.Ph * E.hT + inertia * E.yW + std::max(0.0, -mThrust);
    // The passive counted in the moments is a reaction: at most 0.99 of the
    // push and of the overturning moment.
    double share = 1.0;
    if (E.Pph > 0.99 * push) share = 0.99 * push / E.Pph;
    if (share * E.Pph * E.hP > 0.99 * mo) share = 0.99 * mo / (E.Pph * E.hP);
    f.Share = std::clamp(share, 0.0, 1.0);
    f.V = (1.0 - E.Kv) * E.W + E.Pv + E.Surcharge;
    const double mr = (1.0 - E.Kv) * E.Mw + std::max(0.0, mThrust) + E.Surcharge * E.xSurcharge +
                      f.Share * E.Pph * E.hP;
    const double R = E.Mu * std::max(0.0, f.V - E.Ppv - E.Kkv) + E.Pph + E.Kkh;
    f.FSs = R / push;
    f.FSo = mr / mo;
    f.Mo = mo;
    f.Mr = mr;
    f.Push = push;
    f.R = R;
    f.FromToe = (mr - mo) / f.V;
    return f;
}

bool Seismic(TWallSolutionMethod m) {
    return m == TWallSolutionMethod::MononobeOkabe || m == TWallSolutionMethod::Pantelidis;
}
bool Wedge(TWallSolutionMethod m) {
    return m == TWallSolutionMethod::Coulomb || m == TWallSolutionMethod::MononobeOkabe;
}

TExpected GravityByHand(const TGravityWallInput& In, double H0) {
    TExpected E;
    const TWallSolutionMethod m = In.Method;
    const double alpha = Rad(In.Alpha), beta = Rad(In.Beta), phi1 = Rad(In.Backfill1Phi), phi2 = Rad(In.Backfill2Phi);
    const double delta = Rad(In.Delta), run = In.H1 / std::tan(alpha);
    TMass mass;
    mass.Add({{0.0, 0.0}, {In.L1, 0.0}, {In.L1 - run, In.H1}, {In.L1 - run - In.T1, In.H1}}, In.ConcreteGamma);
    E.W = mass.W;
    E.Mw = mass.Mx;
    E.yW = mass.My / mass.W;
    E.Kh = Seismic(m) ? In.Kh : 0.0;
    E.Kv = Seismic(m) ? In.Kv : 0.0;
    E.Mu = In.BaseFriction;
    E.Base = In.L1;
    E.Scale = In.Backfill2Gamma * In.H2 * In.H2;
    E.Height = In.H1;
    double Pa = 0.0, angle = 0.0;
    if (Wedge(m)) {
        const double PA = TrialWedgeThrust(alpha, beta, phi2, delta, In.Backfill2Gamma, In.H2, In.LX1, In.LX2, In.Q);
        if (m == TWallSolutionMethod::Coulomb) {
            Pa = PA;
            E.hT = In.H2 / 3.0;
        } else {
            Pa = 0.5 * In.Backfill2Gamma * In.H2 * In.H2 * (1.0 - E.Kv) *
                 KAE(kPi / 2.0 - alpha, beta, phi2, delta, E.Kh, E.Kv);
            E.hT = (PA * In.H2 / 3.0 + 0.67 * (Pa - PA) * In.H2) / Pa;
        }
        angle = delta + kPi / 2.0 - alpha;
    } else {
        const TThrust t = StripMethod(m, -1, beta, phi2, In.Backfill2C, In.Backfill2Gamma, In.H2, E.Kh, E.Kv);
        Pa = t.P;
        E.hT = t.Height();
        // Along the slope; under an overhang at beta to the face's normal.
        angle = alpha > kPi / 2.0 ? beta + kPi / 2.0 - alpha : beta;
    }
    E.Ph = Pa * std::cos(angle);
    E.Pv = Pa * std::sin(angle);
    E.xT = In.L1 - E.hT / std::tan(alpha);
    if (!In.IgnoreBackfill1 && H0 > 0.0) {
        // The front face leans back at eps from the vertical.
        const double eps = std::atan((In.L1 - In.T1 - run) / In.H1);
        const double dp = std::min(delta, phi1);
        TThrust p;
        double pangle = 0.0;
        if (Wedge(m)) {
            p = WedgePassive(m == TWallSolutionMethod::MononobeOkabe, eps, phi1, dp, In.Backfill1Gamma, H0, E.Kh, E.Kv);
            pangle = dp + eps;
        } else {
            p = StripMethod(m, +1, 0.0, phi1, In.Backfill1C, In.Backfill1Gamma, H0, E.Kh, E.Kv);
        }
        E.Pph = p.P * std::cos(pangle);
        E.Ppv = p.P * std::sin(pangle);
        E.hP = p.Height();
    }
    return E;
}

TExpected CantileverByHand(const TCantileverWallInput& In, double f) {
    TExpected E;
    const TWallSolutionMethod m = In.Method;
    const double beta = Rad(In.Beta), phi1 = Rad(In.Backfill1Phi), phi2 = Rad(In.Backfill2Phi);
    const double phiE = Rad(In.ExistingPhi);
    const double Bs = In.BB - In.L1 - In.L2, rise = In.L2 * std::tan(beta), Hv = In.H2 + rise;
    const double stemBack = In.L1 + Bs;
    TMass mass;
    mass.Add({{0.0, 0.0}, {In.BB, 0.0}, {In.BB, In.HT}, {0.0, In.HT}}, In.ConcreteGamma);
    mass.Add({{In.L1, In.HT}, {stemBack, In.HT}, {stemBack, In.H1}, {stemBack - In.BT, In.H1}}, In.ConcreteGamma);
    if (In.H0 > In.HT) mass.Add({{0.0, In.HT}, {In.L1, In.HT}, {In.L1, In.H0}, {0.0, In.H0}}, In.Backfill1Gamma);
    if (In.H2 > In.HT)
        mass.Add({{stemBack, In.HT}, {In.BB, In.HT}, {In.BB, Hv}, {stemBack, In.H2}}, In.Backfill2Gamma);
    E.W = mass.W;
    E.Mw = mass.Mx;
    E.yW = mass.My / mass.W;
    E.Kh = Seismic(m) ? In.Kh : 0.0;
    E.Kv = Seismic(m) ? In.Kv : 0.0;
    E.Mu = In.BaseFriction;
    E.Base = In.BB;
    E.Scale = In.Backfill2Gamma * Hv * Hv;
    E.Height = Hv;
    // The surcharge strip over the heel, from LX1 behind the stem.
    const double onHeel = std::max(0.0, std::min(In.LX1 + In.LX2, In.L2) - In.LX1);
    E.Surcharge = In.Q * onHeel;
    E.xSurcharge = stemBack + In.LX1 + onHeel / 2.0;
    // The thrust on the vertical virtual back through the heel's end.
    const double delta = phi2;
    double Pa = 0.0, angle = beta;
    if (Wedge(m)) {
        const double offset = In.LX1 < In.L2 ? 0.0 : In.LX1 - In.L2;
        const double width = In.LX1 < In.L2 ? std::max(0.0, In.LX1 + In.LX2 - In.L2) : In.LX2;
        const double PA = TrialWedgeThrust(kPi / 2.0, beta, phi2, delta, In.Backfill2Gamma, Hv, offset, width, In.Q);
        if (m == TWallSolutionMethod::Coulomb) {
            Pa = PA;
            E.hT = Hv / 3.0;
        } else {
            Pa = 0.5 * In.Backfill2Gamma * Hv * Hv * (1.0 - E.Kv) * KAE(0.0, beta, phi2, delta, E.Kh, E.Kv);
            E.hT = (PA * Hv / 3.0 + 0.67 * (Pa - PA) * Hv) / Pa;
        }
        angle = delta;
    } else {
        const TThrust t = StripMethod(m, -1, beta, phi2, In.Backfill2C, In.Backfill2Gamma, Hv, E.Kh, E.Kv);
        Pa = t.P;
        E.hT = t.Height();
    }
    E.Ph = Pa * std::cos(angle);
    E.Pv = Pa * std::sin(angle);
    E.xT = In.BB;
    // The soil in front resists below the top foot; the key's wedge reaches
    // HK below the base and rises at two thirds of phi_e over LK.
    const double Heff = std::max(0.0, In.H0 - f);
    const double dp = std::min(delta, phi1), dk = std::min(delta, phiE);
    auto passive = [&](double phi, double c, double gamma, double H, double d) {
        return Wedge(m) ? WedgePassive(m == TWallSolutionMethod::MononobeOkabe, 0.0, phi, d, gamma, H, E.Kh, E.Kv)
                        : StripMethod(m, +1, 0.0, phi, c, gamma, H, E.Kh, E.Kv);
    };
    double front = 0.0;
    if (!In.IgnoreBackfill1 && Heff > 0.0) {
        const TThrust p = passive(phi1, In.Backfill1C, In.Backfill1Gamma, Heff, dp);
        front = p.P;
        const double pangle = Wedge(m) ? dp : 0.0;
        E.Pph = p.P * std::cos(pangle);
        E.Ppv = p.P * std::sin(pangle);
        E.hP = p.Height();
    }
    if (In.HK >= 0.999 * f) {
        const double Hk = In.H0 + In.HK + In.LK * std::tan(2.0 / 3.0 * phiE) - f;
        const double key = passive(phiE, In.ExistingC, In.ExistingGamma, Hk, dk).P -
                           passive(phiE, In.ExistingC, In.ExistingGamma, Heff, dk).P;
        const double kangle = Wedge(m) ? dk : 0.0;
        E.Kkh = key * std::cos(kangle);
        E.Kkv = key * std::sin(kangle);
    }
    (void)front;
    return E;
}

struct TTally {
    int Runs = 0, Capped = 0, WithPassive = 0, Outside = 0, WithKey = 0, Overhanging = 0, Battered = 0, Sloping = 0;
    int PerMethod[5] = {0, 0, 0, 0, 0};
};

template <class TResult>
void Compare(const TExpected& E, const TResult& R, TWallSolutionMethod m, TTally& T, const std::string& What) {
    SCOPED_TRACE(What);
    const TWallToeLoads& L = R.Loads;
    const double rel = 2e-4;
    const double force = 1e-5 * E.Scale, moment = force * E.Height;
    auto near = [&](double got, double want, const char* what, double slack = 0.0) {
        EXPECT_NEAR(got, want, rel * (std::fabs(want) + 1.0) + slack) << what;
    };
    near(L.Weight, E.W, "weight");
    near(L.WeightMoment, E.Mw, "weight's moment");
    near(L.WeightHeight, E.yW, "centroid's height");
    near(L.ThrustHorizontal, E.Ph, "thrust, horizontal", force);
    near(L.ThrustVertical, E.Pv, "thrust, vertical", force);
    near(L.ThrustMoment, E.Ph * E.hT, "thrust's moment", moment);
    near(L.ThrustVerticalMoment, E.Pv * E.xT, "thrust's vertical moment", force * E.Base);
    near(L.PassiveHorizontal, E.Pph, "passive, horizontal");
    near(L.PassiveVertical, E.Ppv, "passive, vertical");
    near(L.PassiveMoment, E.Pph * E.hP, "passive's moment");
    near(L.KeyHorizontal, E.Kkh, "key, horizontal");
    near(L.KeyVertical, E.Kkv, "key, vertical");
    near(L.OtherVertical, E.Surcharge, "surcharge on the heel");
    const TFactors f = Sum(E);
    const bool outside = R.Status == TWallCheckStatus::ResultantOutsideBase;
    EXPECT_EQ(outside, !(f.FromToe > 0.0 && f.FromToe < E.Base)) << f.FromToe << " of " << E.Base;
    near(R.Toe.OverturningMoment, f.Mo, "overturning moment", moment);
    near(R.Toe.ResistingMoment, f.Mr, "resisting moment", moment);
    near(R.Toe.SlideResistance, f.R, "sliding resistance", force);
    EXPECT_NEAR(R.SlideFS, f.FSs, 1e-3 * (f.FSs + 1.0) + f.FSs * force / f.Push);
    EXPECT_NEAR(R.OverturnFS, f.FSo, 1e-3 * (f.FSo + 1.0) + f.FSo * moment / f.Mo);
    EXPECT_NEAR(R.Toe.VerticalLoad, f.V, rel * f.V);
    EXPECT_NEAR(R.Eccentricity, std::fabs(E.Base / 2.0 - f.FromToe), 1e-3 * (E.Base + 1.0));
    EXPECT_NEAR(R.PassiveResistance, std::hypot(E.Pph, E.Ppv), rel * (E.Pph + 1.0));
    ++T.Runs;
    ++T.PerMethod[static_cast<int>(m)];
    T.Outside += outside;
    T.WithPassive += E.Pph > 0.0;
    T.Capped += f.Share < 1.0;
    T.WithKey += E.Kkh != 0.0;
}

bool Shows(TWallCheckStatus s) {
    return s == TWallCheckStatus::Evaluated || s == TWallCheckStatus::ResultantOutsideBase ||
           s == TWallCheckStatus::BearingLostToInclination || s == TWallCheckStatus::BearingShownAsZero;
}

TEST(WallStaticsFromInputs, EveryRunAgreesWithTheStaticsOfItsInputs) {
    std::mt19937 gen(70u);
    auto U = [&gen](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    TTally gravity, cantilever;
    constexpr int kRuns = 600;
    for (int i = 0; i < kRuns; ++i) {
        const uint8_t units = static_cast<uint8_t>(i % 2);
        const double unit = units == 1 ? 0.3048 : 1.0, weightUnit = units == 1 ? 0.157087 : 1.0,
                     stressUnit = units == 1 ? 0.04788 : 1.0;
        const TWallSolutionMethod m = static_cast<TWallSolutionMethod>(i / 2 % 5);
        const bool wedge = Wedge(m);
        const bool ignore = pick(4) == 0;
        const double phi1 = U(22.0, 40.0), phi2 = U(25.0, 40.0), phiE = U(22.0, 40.0);
        const double beta = pick(3) == 0 ? 0.0 : U(0.0, std::min(25.0, phi2 - 3.0));
        const double cohesion = wedge || pick(2) == 0 ? 0.0 : U(0.0, 150.0) * stressUnit;
        // The strip methods' lateral surcharge is a Boussinesq integral: the
        // surcharge is drawn for the trial wedge, which carries it as a load.
        const double q = m == TWallSolutionMethod::Coulomb && pick(2) == 0 ? U(50.0, 600.0) * stressUnit : 0.0;
        const double kh = U(0.0, 0.3), kv = U(0.0, 0.15);
        auto shared = [&](TWallCheckInputBase& In) {
            In.Method = m;
            In.IgnoreBackfill1 = ignore;
            In.Backfill1Phi = phi1;
            In.Backfill2Phi = phi2;
            In.ExistingPhi = phiE;
            In.Backfill1C = In.Backfill2C = cohesion;
            In.Beta = beta;
            In.Q = q;
            In.Kh = kh;
            In.Kv = kv;
            In.ConcreteGamma = U(120.0, 160.0) * weightUnit;
            In.BaseFriction = U(0.35, 0.7);
        };
        const std::string what = "run " + std::to_string(i) + ", method " + std::to_string(static_cast<int>(m));
        {
            walltest::SetWallCheckProfile(units);
            TGravityWallInput in = walltest::GravityWallInputOnTheProfile(units);
            shared(in);
            in.H1 = U(4.0, 25.0) * unit;
            in.H2 = U(0.4, 1.0) * in.H1;
            in.H0 = U(0.0, 0.5) * in.H1;
            in.L1 = U(0.4, 0.9) * in.H1;
            in.T1 = U(0.15, 0.4) * in.L1;
            // Battered, vertical and overhanging rear faces.
            const int face = pick(3);
            in.Alpha = face == 0 ? U(78.0, 89.0) : face == 1 ? 90.0 : U(91.0, 105.0);
            in.Delta = U(0.3, 0.9) * phi2;
            in.LX1 = U(0.0, 0.5) * in.H1;
            in.LX2 = U(0.2, 1.0) * in.H1;
            const bool real = !(m == TWallSolutionMethod::MononobeOkabe) ||
                              MOActiveReal(Rad(90.0 - in.Alpha), Rad(beta), Rad(phi2), Rad(in.Delta), kh, kv);
            try {
                const TGravityWallResult r = RunGravityWallCheck(in);
                if (Shows(r.Status)) {
                    EXPECT_TRUE(real);
                    gravity.Overhanging += in.Alpha > 90.0;
                    gravity.Battered += in.Alpha < 90.0;
                    gravity.Sloping += beta > 0.0;
                    Compare(GravityByHand(in, r.H0), r, m, gravity, "gravity " + what);
                }
            } catch (const EProgramError&) {
            }
        }
        {
            walltest::SetWallCheckProfile(units);
            TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(units);
            shared(in);
            in.H2 = U(4.0, 25.0) * unit;
            in.H1 = in.H2 + U(0.0, 2.0) * unit;
            in.HT = U(0.06, 0.12) * in.H1;
            in.H0 = U(0.0, 0.4) * in.H2;
            in.BB = U(0.4, 0.9) * in.H2;
            const double stem = U(0.08, 0.2) * in.BB;
            in.L1 = U(0.1, 0.4) * (in.BB - stem);
            in.L2 = in.BB - stem - in.L1;
            in.BT = U(0.4, 1.0) * stem;
            in.HK = pick(3) == 0 ? U(1.0, 3.0) * unit : 0.0;
            in.LK = U(0.0, 1.0) * in.BB;
            in.LX1 = U(0.0, 1.2) * in.L2;
            in.LX2 = U(0.2, 1.0) * in.H2;
            try {
                const TCantileverWallResult r = RunCantileverWallCheck(in);
                if (Shows(r.Status)) {
                    cantilever.Sloping += beta > 0.0;
                    Compare(CantileverByHand(in, units == 1 ? 0.3048 : 1.0), r, m, cantilever, "cantilever " + what);
                }
            } catch (const EProgramError&) {
            }
        }
    }
    // The draws reach what the statics must hold: every method, the passive
    // and its cap, a key, sloping backfill, battered and overhanging faces,
    // walls that overturn.
    for (const TTally* t : {&gravity, &cantilever}) {
        EXPECT_GT(t->Runs, kRuns / 2);
        for (int n : t->PerMethod) EXPECT_GT(n, 40);
        EXPECT_GT(t->WithPassive, 100);
        EXPECT_GT(t->Capped, 3);
        EXPECT_GT(t->Sloping, 100);
    }
    EXPECT_GT(cantilever.WithKey, 30);
    EXPECT_GT(gravity.Overhanging, 50);
    EXPECT_GT(gravity.Battered, 50);
    EXPECT_GT(gravity.Outside + cantilever.Outside, 3);
}

}  // namespace
