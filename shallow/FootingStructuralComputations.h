#pragma once
// Reinforced-concrete rules of the structural design of one spread footing
// under one column: the thickness the shear checks require, the factored
// moment at the column face, the required and minimum reinforcement, the
// spacing of one bar size (uniform, or in a central band and two outer
// zones), the spacing limit and the concrete functions of the Eurocode checks.
//
// Design codes by index: 0 "ACI 318-11", 1 "ACI 318-14" (the same rules,
// called ACI below; the section numbers named are those of ACI 318-11) and
// 2 "EUROCODEs 2&7  UK ANNEX" (EC, written for SI; clauses of EN 1992-1-1:2004).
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
// strength per unit depth, Vc = 2 sqrt(f'c) b d of 11.2.1.1, Eq. 11-3, at d
// from the face), two-way Eq. 11-31 to 11-33 of 11.11.2.1 (perimeter at d/2
// from the column) solved as quadratics in d, a two-way depth beyond the
// projection cut to it. Under EC the depth of PunchingDepthIteration. A footing that is not
// long takes the larger of the two-way and the one-way (both directions)
// requirement and is rounded to even inches (multiples of 50 mm); a long
// footing takes the one-way requirement along B without that rounding.
double RequiredFootingThickness(int Code, bool LongFooting, double c1, double c2, double qu, double fc,
                                double fy, double B, double L, uint8_t System);

// Moment per unit width at the column face (the critical section of ACI
// 15.4.2) with the eccentric pressure taken uniform over B - 2 eB: cantilever
// along B and along L.
double CantileverMomentShort(double c1, double Pu, double B, double L, double eB, uint8_t System);
double CantileverMomentLong(double c2, double Pu, double B, double L, double eB, uint8_t System);

// Reinforcement ratio for the strength coefficient Rn; the caller checks that
// the section does not fail (the root's argument is then positive). ACI:
// (0.85 f'c / fy) (1 - sqrt(1 - 2 Rn / (0.85 f'c))), the rectangular stress
// block of 10.2.7; EC: (fcd / fyd) (1 - sqrt(1 - 2 Rn / fcd)), fcd = eta 0.85
// fck / 1.5 (3.1.6, alpha_cc 0.85 of the UK annex) and fyd = fyk / 1.15.
double RequiredSteelRatio(int Code, double Rn, double fc, double fy);

// phi by the net tensile strain, tied or spiral sections (ACI 9.3.2 and
// Fig. R9.3.2: 0.65 or 0.75 up to 0.002, 0.90 from 0.005, linear between).
double StrengthReductionFactor(bool Spiral, double StrainT);

// ACI minimum ratio (to b h for shrinkage and temperature, b d for flexure:
// max(3 sqrt(f'c), 200)/fy in psi, max(0.25 sqrt(f'c), 1.4)/fy in MPa, the
// minimum of 10.5.1, Eq. 10-3).
double MinimumSteelRatio(double fc, double fy, uint8_t System, uint8_t MinimumBasis);

// Largest allowed bar spacing. ACI: min(3 h, 18 in or 450 mm) (10.5.4). EC:
// with the service steel stress fy r: 500 - 1.25 fy r, at most 300 mm (no
// lower bound), the straight line through Table 7.3N (crack width 0.3 mm).
double MaximumBarSpacing(int Code, double h, double fy, double ServiceStressFactor, uint8_t System);

// A spacing s cut to its limit: smax = MaximumBarSpacing with the service
// stress factor ServiceRatio x SteelRatio, then again with the factor
// ServiceRatio x min(1, smax/s); the result is min(s, smax). When the first
// limit is not positive (the Eurocode's 500 - 1.25 sigma_s for sigma_s of
// 400 MPa or more) that limit is the result: no spacing will do.
double LimitedBarSpacing(int Code, double s, double SteelRatio, double h, double fy, double ServiceRatio,
                         uint8_t System);

// Eurocode concrete functions (SI: MPa, mm):
//  - FcReductionFactor: eta = 1 for fck <= 50, 1 - (fck - 50) / 200 above
//    (3.1.7(3), Eq. 3.21);
//  - ShearStrengthCoefficient: CRd,c = 0.18 / gamma_c = 0.12 (6.2.2(1));
//  - ShearSizeFactor: k = 1 + sqrt(200 / d), at most 2 (6.2.2(1));
//  - MeanTensileStrength: fctm = 0.30 fck^(2/3) up to C50/60, else
//    2.12 ln(1 + fcm / 10) with fcm = fck + 8 (Table 3.1);
//  - MinimumSteelArea, MinimumSteelRatioOfBar: max(0.26 fctm / fyk, 0.0013)
//    b d (9.2.1.1(1), Eq. 9.1N);
//  - ShearStrengthStress: vRd,c = max(vmin, CRd,c k (100 rho fck)^(1/3)) with
//    vmin = 0.035 k^1.5 sqrt(fck) (Eq. 6.2a, 6.2b and 6.3N);
//  - PunchingResistanceStress: vRd,c 2 d / a at a control perimeter at a
//    from the column face of a column base (6.4.4(2), Eq. 6.50);
//  - CriticalPerimeter, CriticalArea: the rounded control perimeter
//    2 (c1 + c2) + 2 pi a and the area inside it (6.4.2).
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
// steel goes into the band of width max(B, c2) (ACI 15.4.4.2, Eq. 15-1).
TBandedBarSpacing BandedBarSpacingX(const TBarSpacingInput& In);
