#include "shallow/SurfaceBearingCapacity.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinimumDimension = 1e-5;

// A factor that is not a finite number would turn the capacity into an
// infinity or a not-a-number; the soil parameters are out of range then.
double Finite(double value) {
    if (!std::isfinite(value))
        RaiseProgramError("THE BEARING CAPACITY CANNOT BE EVALUATED: THE SOIL PARAMETERS BELOW THE FOOTING ARE OUT OF RANGE");
    return value;
}

}  // namespace

TShallowFoundation::TShallowFoundation(const TSoilProfile& Profile, double myB, double myL, double myDf,
                                       double myOb, double myEccentricityB, double myEccentricityL,
                                       double myBetaB, double myBetaL, double myphi1, double myphi2, double myc2,
                                       double mygamma1, double mygamma2, double FactorOfSafety)
    : Profile_(Profile) {
    B = myB - 2.0 * myEccentricityB;
    if (B < kMinimumDimension) B = kMinimumDimension;
    L = myL - 2.0 * myEccentricityL;
    if (L < kMinimumDimension) L = kMinimumDimension;
    Df = myDf;
    Ob = myOb;
    BetaB = DegreesToRadians(myBetaB);
    BetaL = DegreesToRadians(myBetaL);
    phi1 = DegreesToRadians(myphi1);
    phi2 = DegreesToRadians(myphi2);
    c2 = myc2;
    Gamma1 = mygamma1;
    Gamma2 = mygamma2;
    UltimateCapacity = Evaluate(FactorOfSafety);
}

// --- factor functions ------------------------------------------------------

double TShallowFoundation::Kp(double phi) const {
    const double t = std::tan(kPi / 4.0 + phi / 2.0);
    return t * t;
}

double TShallowFoundation::MNq(double phi) const { return std::exp(kPi * std::tan(phi)) * Kp(phi); }

double TShallowFoundation::MNc(double phi) const {
    if (phi > 0.1) return (MNq(phi) - 1.0) / std::tan(phi);
    return kPi + 2.0;
}

double TShallowFoundation::MNg(double phi) const { return (MNq(phi) - 1.0) * std::tan(1.4 * phi); }

// Below this friction angle (degrees) the shape and depth factors take the
// form of a cohesive soil: no passive-pressure term.
constexpr double kShapeFactorSwitchAngle = 10.0;

double TShallowFoundation::MSc(double phi, double Width, double Length) const {
    if (phi < DegreesToRadians(kShapeFactorSwitchAngle)) return 1.0 + 0.2 * Width / Length;
    return 1.0 + 0.2 * Kp(phi) * Width / Length;
}

double TShallowFoundation::MSq(double phi, double Width, double Length) const {
    if (phi < DegreesToRadians(kShapeFactorSwitchAngle)) return 1.0;
    return 1.0 + 0.1 * Kp(phi) * Width / Length;
}

double TShallowFoundation::MSg(double phi, double Width, double Length) const { return MSq(phi, Width, Length); }

namespace {
double DepthRatio(double Depth, double Width) { return std::min(Depth / Width, 2.0); }
}  // namespace

double TShallowFoundation::MDc(double phi, double Depth, double Width) const {
    const double r = DepthRatio(Depth, Width);
    if (phi < DegreesToRadians(kShapeFactorSwitchAngle)) return 1.0 + 0.2 * r;
    return 1.0 + 0.2 * std::sqrt(Kp(phi)) * r;
}

double TShallowFoundation::MDq(double phi, double Depth, double Width) const {
    if (phi < DegreesToRadians(kShapeFactorSwitchAngle)) return 1.0;
    return 1.0 + 0.1 * std::sqrt(Kp(phi)) * DepthRatio(Depth, Width);
}

double TShallowFoundation::MDg(double phi, double Depth, double Width) const { return MDq(phi, Depth, Width); }

double TShallowFoundation::MIc(double beta) const {
    const double f = 1.0 - beta / (kPi / 2.0);
    return f * f;
}

double TShallowFoundation::MIq(double beta) const { return MIc(beta); }

double TShallowFoundation::MIg(double beta, double phi) const {
    if (phi < 0.001 || phi < beta) return 0.0;
    const double f = 1.0 - beta / phi;
    return f * f;
}

double TShallowFoundation::rG(double Width) const {
    const double reference = Profile_.UnitSystem == 1 ? 1.8 : 6.0;  // m or ft
    if (Width <= reference) return 1.0;
    // Beyond 10,000 times the reference width the reduction would turn the
    // width term negative.
    return std::max(0.0, 1.0 - 0.25 * DecimalLog(Width / reference));
}

// --- capacity ----------------------------------------------------------------

double TShallowFoundation::DirectionCapacity(double Across, double Along, double Beta,
                                             double Surcharge) const {
    const double Nc = Finite(MNc(phi2));
    const double Nq = Finite(MNq(phi2));
    const double Ng = Finite(MNg(phi2));
    const double sc = Finite(MSc(phi2, Across, Along));
    const double sq = Finite(MSq(phi2, Across, Along));
    const double sg = Finite(MSg(phi2, Across, Along));
    const double dc = Finite(MDc(phi1, Df, Across));
    const double dq = Finite(MDq(phi1, Df, Across));
    const double dg = Finite(MDg(phi1, Df, Across));
    const double ic = MIc(Beta);
    const double iq = MIq(Beta);
    const double ig = MIg(Beta, phi2);
    const double rg = rG(Across);
    const double cohesionTerm = Finite(c2 * Nc * sc * dc * ic);
    const double surchargeTerm = Finite(Surcharge * Nq * sq * dq * iq);
    const double widthTerm = Finite(0.5 * Gamma2 * Across * Ng * sg * dg * ig * rg);
    return Finite(Finite(cohesionTerm + surchargeTerm + widthTerm) / FS);
}

double TShallowFoundation::Mqu1(double FactorOfSafety) { return Evaluate(FactorOfSafety); }

double TShallowFoundation::Evaluate(double FactorOfSafety) {
    if (!(FactorOfSafety > 0.0) || !std::isfinite(FactorOfSafety))
        RaiseProgramError("THE FACTOR OF SAFETY OF THE BEARING CAPACITY MUST BE GREATER THAN ZERO");
    FS = FactorOfSafety;
    const double surcharge = EffectiveStressAtDepth(Profile_, Df) - EffectiveStressAtDepth(Profile_, Df - Ob);
    const double qB = DirectionCapacity(B, L, BetaB, surcharge);
    const double qL = DirectionCapacity(L, B, BetaL, surcharge);
    if (qL < qB) {
        FailureOrientation = TBCFailureOrientation::BCFOL;
        return qL;
    }
    FailureOrientation = TBCFailureOrientation::BCFOB;
    return qB;
}
