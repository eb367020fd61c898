#include "shallow/FootingStructuralComputations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ACI shear: strength reduction factor, lightweight factor and the column
// location factor of an interior column.
constexpr double kShearPhi = 0.75;
constexpr double kLambda = 1.0;
constexpr double kAlphaS = 40.0;
// Net tensile strain at which the flexural design is made (tension controlled).
constexpr double kDesignStrain = 0.005;
// Steel ratio reported for a section that cannot carry its moment.
constexpr double kFailedSteelRatio = 0.04;
// Concrete block factor and the Eurocode partial factors of concrete and steel.
constexpr double kBlockFactor = 0.85;
constexpr double kGammaC = 1.5;
constexpr double kGammaS = 1.15;
// Step of the Eurocode depth search (mm) and its control perimeters d .. 2 d.
constexpr double kEcDepthStep = 10.0;
constexpr int kControlPerimeters = 5;

bool IsAci(int Code) { return Code == 0 || Code == 1; }

// The constants of the ACI shear formulas in one unit system.
struct TAciShearConstants {
    double u;        // small lengths per length unit, also the strip width b
    double f;        // load unit to the unit of the shear formulas
    double k33;      // Eq. 11-33
    double k31Base;  // Eq. 11-31: k31Base (1 + 2/beta)
    double k32;      // Eq. 11-32
    double k1;       // one-way shear
    double Added;    // depth added to d for cover and bars
};

TAciShearConstants AciShear(uint8_t System) {
    if (IsSI(System)) return {1000.0, 1000.0, 0.33, 0.17, 0.083, 0.17, 112.5};
    return {12.0, 1.0, 4.0, 2.0, 1.0, 2.0, 4.5};
}

void RequirePositive(double Value, const char* Message) {
    if (!(Value > 0.0) || !std::isfinite(Value)) RaiseProgramError(Message);
}

void RequireStrengths(double fc, double fy) {
    RequirePositive(fc, "THE CONCRETE STRENGTH MUST BE A POSITIVE NUMBER");
    RequirePositive(fy, "THE STEEL YIELD STRENGTH MUST BE A POSITIVE NUMBER");
}

[[noreturn]] void RaiseNotConverged() {
    RaiseProgramError("THE REQUIRED FOOTING THICKNESS WAS NOT FOUND WITHIN " +
                      std::to_string(MaxThicknessIterations) + " ITERATIONS");
}

// Effective depth at which the two-way shear strength of the critical
// section at d/2 from the column faces equals the shear it carries:
//   lambda sqrt(f'c) d (p d + q bo) = (B L - (c1 + d)(c2 + d)/u^2) qu f / phi,
// with bo = 2 (c1 + c2) + 4 d. Eq. 11-33 and 11-31 have p = 0 and q the
// coefficient of sqrt(f'c); Eq. 11-32 has p = alpha_s k32, q = 2 k32. The
// equation is a quadratic a d^2 + b d + c0 = 0 whose one positive root is
// taken; a column that covers the footing leaves no shear and needs d = 0.
double TwoWayShearRoot(double p, double q, double c1, double c2, double qu, double fc, double B, double L,
                       const TAciShearConstants& K) {
    const double s = kLambda * std::sqrt(fc);
    const double g = qu * K.f / kShearPhi;
    const double gu = g / (K.u * K.u);
    const double a = s * (p + 4.0 * q) + gu;
    const double b = (2.0 * s * q + gu) * (c1 + c2);
    const double c0 = gu * c1 * c2 - g * B * L;
    if (!(c0 < 0.0)) return 0.0;
    // The form without cancellation: -2 c0 / (b + sqrt(b^2 - 4 a c0)).
    return -2.0 * c0 / (b + std::sqrt(b * b - 4.0 * a * c0));
}

// One-way shear depth of a unit strip whose edge lies P beyond the column
// face: the strength k1 lambda sqrt(f'c) u d equals the shear (P - d)/u qu f
// / phi of the part beyond d, that is d = c (P - d), whose root is
// d = c P / (1 + c).
double OneWayDepth(double P, double qu, double fc, const TAciShearConstants& K) {
    if (!(P > 0.0)) return 0.0;
    const double c = qu * K.f / (kShearPhi * K.k1 * kLambda * std::sqrt(fc) * K.u * K.u);
    return c * P / (1.0 + c);
}

double RoundHalfEvenWhole(double Value) { return RoundToMultiple(Value, 1.0); }

double FiniteThickness(double h) {
    if (!std::isfinite(h)) RaiseProgramError("THE REQUIRED FOOTING THICKNESS IS NOT A FINITE NUMBER");
    return h;
}

double EffectiveWidth(double B, double eB) {
    const double w = B - 2.0 * eB;
    if (!(w > 0.0))
        RaiseProgramError("THE LOAD ECCENTRICITY MUST BE LESS THAN HALF THE FOOTING WIDTH");
    return w;
}

// fcd of the Eurocode: eta 0.85 fck / 1.5.
double DesignConcreteStrength(double fck) { return FcReductionFactor(fck) * kBlockFactor * fck / kGammaC; }

// Steps 3 to 6 of the spacing routines: effective depth, Rn over a strip of
// the given width, the failure test and the required ratio.
struct TFlexure {
    double d = 0.0;
    double rho = 0.0;
    bool Failed = false;
};

TFlexure Flexure(const TBarSpacingInput& In, double M, double StripWidth) {
    TFlexure r;
    const double Mn = IsAci(In.Code) ? M / StrengthReductionFactor(false, kDesignStrain) : M;
    r.d = In.h - In.Cover - (In.BottomLayer ? 0.5 : 1.5) * In.db;
    if (!(r.d > 0.0)) RaiseProgramError("THE FOOTING THICKNESS LEAVES NO EFFECTIVE DEPTH FOR THE BARS");
    const double Rn = Mn * MomentSmallLengthFactor(In.System) / StripWidth / (r.d * r.d);
    const double capacity = IsAci(In.Code) ? kBlockFactor * In.fc : DesignConcreteStrength(In.fc);
    if (2.0 * Rn / capacity >= 1.0) {
        r.rho = kFailedSteelRatio;
        r.Failed = true;
    } else {
        r.rho = RequiredSteelRatio(In.Code, Rn, In.fc, In.fy);
    }
    return r;
}

// Minimum ratio to b h (ACI) or to b d (EC) for a strip of the given width.
double MinimumRatio(const TBarSpacingInput& In, double d, double StripWidth) {
    if (IsAci(In.Code)) {
        double rhoMin = MinimumSteelRatio(In.fc, In.fy, In.System, In.MinimumBasis);
        if (In.MinimumBasis == 1) rhoMin *= d / In.h;
        return rhoMin;
    }
    return MinimumSteelArea(In.fc, In.fy, StripWidth, d) / (StripWidth * d);
}

double BarArea(double db) { return kPi * db * db / 4.0; }

TBarSpacing UniformSpacing(const TBarSpacingInput& In, double M) {
    RequireStrengths(In.fc, In.fy);
    RequirePositive(In.h, "THE FOOTING THICKNESS MUST BE A POSITIVE NUMBER");
    RequirePositive(In.db, "THE BAR DIAMETER MUST BE A POSITIVE NUMBER");
    const double u = SmallLengthsPerLengthUnit(In.System);
    const TFlexure f = Flexure(In, M, u);
    const double rhoMin = MinimumRatio(In, f.d, u);
    TBarSpacing r;
    r.Failed = f.Failed;
    r.MinimumGoverns = rhoMin * In.h > f.rho * f.d;
    r.SteelRatio = std::min(1.0, f.rho * f.d / (rhoMin * In.h));
    const double As = std::max(f.rho * u * f.d, rhoMin * u * In.h);
    r.Spacing = BarArea(In.db) / As * u;
    return r;
}

}  // namespace

double MomentSmallLengthFactor(uint8_t System) { return IsSI(System) ? 1.0e6 : 12.0; }

double RequiredFootingThickness(int Code, bool LongFooting, double c1, double c2, double qu, double fc,
                                double fy, double B, double L, uint8_t System) {
    if (Code == EurocodeConcreteCode) {
        RequireStrengths(fc, fy);
        RequirePositive(B, "THE FOOTING WIDTH MUST BE A POSITIVE NUMBER");
        RequirePositive(L, "THE FOOTING LENGTH MUST BE A POSITIVE NUMBER");
        const double Pu = qu * B * L;
        const double rho = MinimumSteelRatioOfBar(fc, fy);
        const double d = PunchingDepthIteration(Pu, c1, c2, B, L, fc, rho);
        return RoundHalfEvenWhole(d + 112.5);
    }
    if (!IsAci(Code)) return -1.0;
    RequirePositive(fc, "THE CONCRETE STRENGTH MUST BE A POSITIVE NUMBER");
    const TAciShearConstants K = AciShear(System);

    if (!(qu >= 0.0) || !std::isfinite(qu)) RaiseProgramError("THE FACTORED BEARING PRESSURE MUST NOT BE NEGATIVE");

    if (LongFooting) {
        const double d = OneWayDepth((B * K.u - c1) / 2.0, qu, fc, K);
        return FiniteThickness(RoundHalfEvenWhole(d + K.Added));
    }

    const double PB = (B * K.u - c1) / 2.0;
    const double PL = (L * K.u - c2) / 2.0;
    const double P = std::max(PB, PL);
    const double d33 = TwoWayShearRoot(0.0, K.k33, c1, c2, qu, fc, B, L, K);
    const double shorter = std::min(c1, c2);
    const double beta = shorter > 0.0 ? std::max(c1, c2) / shorter : 1.0;
    double d31 = 0.0;
    if (beta > 2.0) d31 = TwoWayShearRoot(0.0, K.k31Base * (1.0 + 2.0 / beta), c1, c2, qu, fc, B, L, K);
    const double d32 = TwoWayShearRoot(kAlphaS * K.k32, 2.0 * K.k32, c1, c2, qu, fc, B, L, K);
    // A two-way depth beyond the projection puts the critical section outside
    // the footing, where the projection is enough.
    const double twoWay = std::min(P, std::max({d31, d32, d33}));
    // One-way shear across the whole footing in both directions.
    const double oneWay = std::max(OneWayDepth(PB, qu, fc, K), OneWayDepth(PL, qu, fc, K));
    const double d = std::max(twoWay, oneWay);
    double h = RoundHalfEvenWhole(d + K.Added);
    if (IsSI(System)) {
        h = CeilToMultiple(h, 50.0);
    } else if (std::fmod(h, 2.0) != 0.0) {
        h += 1.0;
    }
    return FiniteThickness(h);
}

double CantileverMomentShort(double c1, double Pu, double B, double L, double eB, uint8_t System) {
    RequirePositive(L, "THE FOOTING LENGTH MUST BE A POSITIVE NUMBER");
    const double arm = (B - c1 / SmallLengthsPerLengthUnit(System)) / 2.0;
    return arm * arm * Pu / (L * EffectiveWidth(B, eB)) / 2.0;
}

double CantileverMomentLong(double c2, double Pu, double B, double L, double eB, uint8_t System) {
    RequirePositive(L, "THE FOOTING LENGTH MUST BE A POSITIVE NUMBER");
    const double arm = (L - c2 / SmallLengthsPerLengthUnit(System)) / 2.0;
    return arm * arm * Pu / (L * EffectiveWidth(B, eB)) / 2.0;
}

double RequiredSteelRatio(int Code, double Rn, double fc, double fy) {
    RequireStrengths(fc, fy);
    if (IsAci(Code)) {
        const double c = kBlockFactor * fc;
        return (c / fy) * (1.0 - std::sqrt(std::max(0.0, 1.0 - 2.0 * Rn / c)));
    }
    const double fcd = DesignConcreteStrength(fc);
    const double fyd = fy / kGammaS;
    return (fcd / fyd) * (1.0 - std::sqrt(std::max(0.0, 1.0 - 2.0 * Rn / fcd)));
}

double StrengthReductionFactor(bool Spiral, double StrainT) {
    if (StrainT <= 0.002) return Spiral ? 0.75 : 0.65;
    if (StrainT <= 0.005) return Spiral ? 0.75 + (StrainT - 0.002) * 50.0 : 0.65 + (StrainT - 0.002) * 250.0 / 3.0;
    return 0.90;
}

double MinimumSteelRatio(double fc, double fy, uint8_t System, uint8_t MinimumBasis) {
    RequireStrengths(fc, fy);
    // Flexure: 3 sqrt(f'c)/fy, at least 200/fy, in psi; the same rule in MPa
    // reads 0.25 sqrt(f'c)/fy, at least 1.4/fy.
    if (MinimumBasis == 1) {
        if (IsSI(System)) return std::max(0.25 * std::sqrt(fc) / fy, 1.4 / fy);
        return std::max(3.0 * std::sqrt(fc) / fy, 200.0 / fy);
    }
    const double grade60 = IsSI(System) ? 420.0 : 60000.0;
    if (fy < grade60) return 0.002;
    return 0.0018 * grade60 / fy;
}

double MaximumBarSpacing(int Code, double h, double fy, double ServiceStressFactor, uint8_t System) {
    if (IsAci(Code)) return std::min(3.0 * h, IsSI(System) ? 450.0 : 18.0);
    const double sigmaS = fy * ServiceStressFactor;
    return std::min(300.0, 500.0 - 1.25 * sigmaS);
}

double LimitedBarSpacing(int Code, double s, double SteelRatio, double h, double fy, double ServiceRatio,
                         uint8_t System) {
    double smax = MaximumBarSpacing(Code, h, fy, ServiceRatio * SteelRatio, System);
    // No positive spacing keeps the cracks of this service stress within the
    // limit: the limit itself is returned, and the caller refuses it. (Taking
    // the first limit's ratio smax/s on would make the stress negative and
    // lift the limit to its largest value.)
    if (!(smax > 0.0)) return smax;
    const double r = std::min(1.0, smax / s);
    smax = MaximumBarSpacing(Code, h, fy, ServiceRatio * r, System);
    return std::min(s, smax);
}

double FcReductionFactor(double fck) { return fck <= 50.0 ? 1.0 : 1.25 - 0.005 * fck; }

double ShearStrengthCoefficient() { return 0.12; }

double ShearSizeFactor(double d) {
    RequirePositive(d, "THE EFFECTIVE DEPTH MUST BE A POSITIVE NUMBER");
    return std::min(2.0, 1.0 + std::sqrt(200.0 / d));
}

double MeanTensileStrength(double fck) {
    if (!(fck >= 0.0)) RaiseProgramError("THE CONCRETE STRENGTH MUST BE A POSITIVE NUMBER");
    if (fck <= 50.0) return 0.30 * std::pow(fck, 2.0 / 3.0);
    return 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

double MinimumSteelArea(double fck, double fyk, double b, double d) {
    return MinimumSteelRatioOfBar(fck, fyk) * b * d;
}

double MinimumSteelRatioOfBar(double fck, double fyk) {
    RequireStrengths(fck, fyk);
    return std::max(0.26 * MeanTensileStrength(fck) / fyk, 0.0013);
}

double ShearStrengthStress(double fck, double d, double rho) {
    const double k = ShearSizeFactor(d);
    const double minimum = 0.035 * std::pow(k, 1.5) * std::sqrt(std::max(0.0, fck));
    return std::max(minimum, ShearStrengthCoefficient() * k * std::cbrt(100.0 * rho * fck));
}

double PunchingResistanceStress(double fck, double d, double a, double rho) {
    RequirePositive(a, "THE DISTANCE OF THE CONTROL PERIMETER MUST BE A POSITIVE NUMBER");
    return ShearStrengthStress(fck, d, rho) * 2.0 * d / a;
}

double CriticalPerimeter(double c1, double c2, double a) { return 2.0 * (c1 + c2) + 2.0 * kPi * a; }

double CriticalArea(double c1, double c2, double a) { return kPi * a * a + 2.0 * a * (c1 + c2) + c1 * c2; }

double PunchingDepthIteration(double Pu, double c1, double c2, double B, double L, double fck, double rho) {
    RequirePositive(B, "THE FOOTING WIDTH MUST BE A POSITIVE NUMBER");
    RequirePositive(L, "THE FOOTING LENGTH MUST BE A POSITIVE NUMBER");
    const double q = Pu / (B * L);
    // One-way shear in both directions.
    double d = 0.0;
    for (int pass = 0;; ++pass) {
        if (pass >= MaxThicknessIterations) RaiseNotConverged();
        d += kEcDepthStep;
        const double vx = (B / 2.0 - c1 / 2000.0 - d / 1000.0) * q * L * 1000.0 / (L * 1000.0 * d);
        const double vy = (L / 2.0 - c2 / 2000.0 - d / 1000.0) * q * B * 1000.0 / (B * 1000.0 * d);
        if (ShearStrengthStress(fck, d, rho) > std::max(vx, vy)) break;
    }
    // Punching at the control perimeters from d to 2 d.
    d -= kEcDepthStep;
    for (int pass = 0;; ++pass) {
        if (pass >= MaxThicknessIterations) RaiseNotConverged();
        d += kEcDepthStep;
        double m = 1000.0;
        for (int i = 0; i <= kControlPerimeters; ++i) {
            const double a = d + i * d / kControlPerimeters;
            const double A = CriticalArea(c1, c2, a) / 1.0e6;
            const double V = q * std::max(0.0, B * L - A);
            const double vEd = V * 1000.0 / (CriticalPerimeter(c1, c2, a) * d);
            if (vEd > 0.0) m = std::min(m, PunchingResistanceStress(fck, d, a, rho) / vEd);
        }
        if (m >= 1.0 || B * 1000.0 < 2.0 * d + c1 || L * 1000.0 <= 2.0 * d + c2) break;
    }
    return d;
}

TBarSpacing BarSpacingX(const TBarSpacingInput& In) {
    const double Pu = In.qu * In.B * In.L;
    return UniformSpacing(In, CantileverMomentShort(In.c1, Pu, In.B, In.L, In.eB, In.System));
}

TBarSpacing BarSpacingY(const TBarSpacingInput& In) {
    const double Pu = In.qu * In.B * In.L;
    return UniformSpacing(In, CantileverMomentLong(In.c2, Pu, In.B, In.L, In.eB, In.System));
}

TBandedBarSpacing BandedBarSpacingX(const TBarSpacingInput& In) {
    RequireStrengths(In.fc, In.fy);
    RequirePositive(In.h, "THE FOOTING THICKNESS MUST BE A POSITIVE NUMBER");
    RequirePositive(In.db, "THE BAR DIAMETER MUST BE A POSITIVE NUMBER");
    RequirePositive(In.B, "THE FOOTING WIDTH MUST BE A POSITIVE NUMBER");
    const double u = SmallLengthsPerLengthUnit(In.System);
    const double W = In.L * u;
    const double Pu = In.qu * In.B * In.L;
    const double Mtot = CantileverMomentShort(In.c1, Pu, In.B, In.L, In.eB, In.System) * In.L;
    const double beta = In.L / In.B;
    const double gamma = 2.0 / (beta + 1.0);
    const double bandWidth = std::max(In.B, In.c2 / u);
    const double outerWidth = In.L - bandWidth;

    const TFlexure f = Flexure(In, Mtot, W);
    const double rhoMin = MinimumRatio(In, f.d, W);
    TBandedBarSpacing r;
    r.Failed = f.Failed;
    r.MinimumGoverns = rhoMin * In.h > f.rho * f.d;
    r.SteelRatio = std::min(1.0, f.rho * f.d / (rhoMin * In.h));
    const double As = std::max(f.rho * W * f.d, rhoMin * W * In.h);
    r.BandSpacing = BarArea(In.db) / (As * gamma) * bandWidth * u;
    // The outer zones exist when they are wider than 0.01 and hold a share of the steel.
    if (outerWidth > 0.01 && 1.0 - gamma > 0.0)
        r.OuterSpacing = BarArea(In.db) / ((1.0 - gamma) * As) * outerWidth * u;
    return r;
}
