#pragma once
// Reinforced-concrete rules of the structural design of one spread footing
// under one column: the thickness the shear checks require, the factored
// moment at the column face, the required and minimum reinforcement, the
// spacing of one bar size (uniform, or in a central band and two outer
// zones), the spacing limit and the concrete functions of the Eurocode checks.
//
// Design codes by index: 0 "ACI 318-11", 1 "ACI 318-14" (the same rules,
// called ACI below) and 2 "EUROCODEs 2&7  UK ANNEX" (EC, written for SI).
// The unit system (0 US customary, 1 SI) and the basis of the ACI minimum
// steel (0 shrinkage and temperature, 1 flexure) are passed in; the routines
// read no global and keep no state.
//
// Units:                               US customary     SI
//   footing B (along X), L (along Y),   ft               m
//     load eccentricity eB
//   column sides c1 (X), c2 (Y),        in               mm
//     thickness h, depth d, cover,
//     bar diameter db, spacing s,
//     control-perimeter distance a
//   factored column load Pu             lb               kN
//   factored bearing pressure qu        psf              kPa
//   f'c (fck), fy (fyk), Rn             psi              MPa
//   moment per unit width M             lb ft per ft     kN m per m
// For a long (strip) footing the callers pass L = 1 where the length of the
// loaded strip is needed, so that Pu is a load per unit length.
//
// A section that cannot carry its moment is reported through Failed (with a
// steel ratio of 0.04), not raised. Inputs for which a formula has no value
// (a strength that is not positive, an effective width B - 2 eB that is not
// positive, no effective depth left for the bars) raise EProgramError.
#include <cstdint>

// Index of the Eurocode in the list of design codes.
inline constexpr int EurocodeConcreteCode = 2;

// The most passes one thickness iteration makes before it is refused.
inline constexpr int MaxThicknessIterations = 10000;

// Factor from a moment per unit width to small-length units: 12 or 1e6.
double MomentSmallLengthFactor(uint8_t System);

// Total thickness h that the shear checks require, a whole number of in or mm;
// -1 for a code index other than 0, 1, 2. Under ACI every shear requirement is
// the root of its own equation: one-way d = c P / (1 + c) (P the projection
// beyond the column face, c the ratio of the load on a strip to its shear
// strength per unit depth), two-way Eq. 11-31 to 11-33 solved as quadratics in
// d, a two-way depth beyond the projection cut to it. A footing that is not
// long takes the larger of the two-way and the one-way (both directions)
// requirement and is rounded to even inches (multiples of 50 mm); a long
// footing takes the one-way requirement along B without that rounding.
double RequiredFootingThickness(int Code, bool LongFooting, double c1, double c2, double qu, double fc,
                                double fy, double B, double L, uint8_t System);

// Moment per unit width at the column face with the eccentric pressure taken
// uniform over B - 2 eB: cantilever along B and along L.
double CantileverMomentShort(double c1, double Pu, double B, double L, double eB, uint8_t System);
double CantileverMomentLong(double c2, double Pu, double B, double L, double eB, uint8_t System);

// Reinforcement ratio for the strength coefficient Rn; the caller checks that
// the section does not fail (the root's argument is then positive).
double RequiredSteelRatio(int Code, double Rn, double fc, double fy);

// phi by the net tensile strain, tied or spiral sections.
double StrengthReductionFactor(bool Spiral, double StrainT);

// ACI minimum ratio (to b h for shrinkage and temperature, b d for flexure:
// max(3 sqrt(f'c), 200)/fy in psi, max(0.25 sqrt(f'c), 1.4)/fy in MPa).
double MinimumSteelRatio(double fc, double fy, uint8_t System, uint8_t MinimumBasis);

// Largest allowed bar spacing. ACI: min(3 h, 18 in or 450 mm). EC: with the
// service steel stress fy r: 500 - 1.25 fy r, at most 300 mm (no lower bound).
double MaximumBarSpacing(int Code, double h, double fy, double ServiceStressFactor, uint8_t System);

// A spacing s cut to its limit: smax = MaximumBarSpacing with the service
// stress factor ServiceRatio x SteelRatio, then again with the factor
// ServiceRatio x min(1, smax/s); the result is min(s, smax). When the first
// limit is not positive (the Eurocode's 500 - 1.25 sigma_s for sigma_s of
// 400 MPa or more) that limit is the result: no spacing will do.
double LimitedBarSpacing(int Code, double s, double SteelRatio, double h, double fy, double ServiceRatio,
                         uint8_t System);

// Eurocode concrete functions (SI: MPa, mm).
double FcReductionFactor(double fck);
double ShearStrengthCoefficient();
double ShearSizeFactor(double d);
double MeanTensileStrength(double fck);
double MinimumSteelArea(double fck, double fyk, double b, double d);
double MinimumSteelRatioOfBar(double fck, double fyk);
double ShearStrengthStress(double fck, double d, double rho);
double PunchingResistanceStress(double fck, double d, double a, double rho);
double CriticalPerimeter(double c1, double c2, double a);
double CriticalArea(double c1, double c2, double a);
// Effective depth d (mm) that one-way shear and punching (control perimeters
// from d to 2d) need; B, L in m, c1, c2 in mm, Pu in kN.
double PunchingDepthIteration(double Pu, double c1, double c2, double B, double L, double fck, double rho);

// The spacing of one bar size in one direction.
struct TBarSpacing {
    double Spacing = 0.0;
    bool MinimumGoverns = false;  // the minimum reinforcement exceeds the required one
    bool Failed = false;          // the section cannot carry the moment
    double SteelRatio = 0.0;      // required over provided area, at most 1
};

// The X-directed bars of a rectangular footing: central band and outer zones.
struct TBandedBarSpacing {
    double BandSpacing = 0.0;
    double OuterSpacing = 0.0;  // 0 when the outer zones are narrower than 0.01 length units
    bool MinimumGoverns = false;
    bool Failed = false;
    double SteelRatio = 0.0;
};

// Inputs shared by the spacing routines.
struct TBarSpacingInput {
    int Code = 0;
    bool BottomLayer = true;  // the layer lies on the cover: d = h - cover - db/2, else h - cover - 1.5 db
    double c1 = 0.0;
    double c2 = 0.0;
    double h = 0.0;
    double qu = 0.0;
    double fc = 0.0;
    double fy = 0.0;
    double B = 0.0;
    double L = 0.0;
    double eB = 0.0;
    double Cover = 0.0;
    double db = 0.0;
    uint8_t System = 0;
    uint8_t MinimumBasis = 0;
};

// X-directed bars (parallel to B, the cantilever along B) and Y-directed bars.
TBarSpacing BarSpacingX(const TBarSpacingInput& In);
TBarSpacing BarSpacingY(const TBarSpacingInput& In);
// X-directed bars of a footing longer than wide; a share 2/(beta + 1) of the
// steel goes into the band of width max(B, c2).
TBandedBarSpacing BandedBarSpacingX(const TBarSpacingInput& In);
