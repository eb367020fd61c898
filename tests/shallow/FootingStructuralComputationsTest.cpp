// The reinforced-concrete rules of the footing design against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "model/ProgramError.h"
#include "shallow/FootingStructuralComputations.h"

namespace {

constexpr uint8_t US = 0;
constexpr uint8_t SI = 1;
constexpr int ACI = 0;
constexpr int EC = EurocodeConcreteCode;
constexpr double kPi = 3.14159265358979323846;

TBarSpacingInput SquareUS() {
    TBarSpacingInput in;
    in.Code = ACI;
    in.c1 = in.c2 = 12.0;
    in.h = 16.0;
    in.qu = 6000.0;
    in.fc = 4000.0;
    in.fy = 60000.0;
    in.B = in.L = 6.0;
    in.Cover = 3.0;
    in.db = 0.625;
    in.System = US;
    return in;
}

}  // namespace

TEST(FootingThickness, AciSquareTwoWayShearGoverns) {
    // B = L = 6 ft, column 12 x 12 in, qu = 6000 psf, f'c = 4000 psi.
    // Eq. 11-33: d = (36 - (12 + d)^2/144) 6000 / 0.75 / (4 sqrt(4000) 4 (12 + d)):
    //   d = 11.0 gives 11.12, d = 11.1 gives 11.05: d ~ 11.07 in.
    // Eq. 11-32 has (40 d / bo + 2) = 6.8 > 4 and one-way shear
    // d = 30 c/(1 + c), c = 6000/12/0.75/(2 sqrt(4000) 12) = 0.4392, gives 9.16 in.
    // h = 11.07 + 4.5 = 15.57 -> 16 in (even).
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(ACI, false, 12, 12, 6000, 4000, 60000, 6, 6, US), 16.0);
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(1, false, 12, 12, 6000, 4000, 60000, 6, 6, US), 16.0);
}

TEST(FootingThickness, AciRectangularOneWayShearGoverns) {
    // B 6 ft, L 12 ft: two-way needs d ~ 17.6 in (h 22 in); one-way along L:
    // P = (144 - 12)/2 = 66 in, d = 66 x 0.4392/1.4392 = 20.14 in,
    // h = 24.64 -> 25 -> 26 in (even).
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(ACI, false, 12, 12, 6000, 4000, 60000, 6, 12, US), 26.0);
}

TEST(FootingThickness, LongFootingOneWayWithoutEvenRounding) {
    // B 6 ft, c1 12 in, qu 4000 psf: c = 4000/12/0.75/(2 sqrt(4000) 12) = 0.2928,
    // d = 30 x 0.2928/1.2928 = 6.795 in, h = 11.295 -> 11 in (odd stays).
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(ACI, true, 12, 72, 4000, 4000, 60000, 6, 1, US), 11.0);
}

TEST(FootingThickness, AciSiRoundsToFiftyMillimetres) {
    // B = L = 2 m, column 300 mm, qu = 300 kPa, f'c = 30 MPa:
    // d = (4 - (0.3 + d/1000)^2) 300 x 1000 / 0.75 / (0.33 sqrt(30) 4 (300 + d)):
    //   d = 320 gives 322.6, d = 330 gives 316.4: d ~ 321.5 mm; one-way 255 mm.
    // h = 321.5 + 112.5 = 434 -> 450 mm.
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(ACI, false, 300, 300, 300, 30, 420, 2, 2, SI), 450.0);
}

// Every ACI shear requirement is the root of its equation, whatever the
// start: one-way d = c P / (1 + c) with c = qu f / (phi k1 sqrt(f'c) u^2)
// (US: c = qu / 13661.1 at f'c 4000 psi; SI: c = qu / 698.35 at 30 MPa), and
// Eq. 11-33 d 4 sqrt(f'c) (2 (c1 + c2) + 4 d) = (B L - (c1 + d)(c2 + d)/144)
// qu / 0.75, a quadratic a d^2 + b d + c0 = 0 solved by hand:
//   6 x 6 ft, c 12 in, qu 14000 psf: a = 4 x 63.246 x 4 + 129.63 = 1141.6,
//     b = (505.96 + 129.63) 24 = 15254, c0 = 129.63 x 144 - 18666.7 x 36 =
//     -653333: d33 = 18.16 in; one-way c = 1.0248 (> 1), P = 30 in, d = 15.18;
//     h = 22.66 -> 23 -> 24 in.
//   3 x 3 ft, c 12 in, qu 4000 psf: P = 12 in (not beyond the 12 in start);
//     d33 = 2.69, Eq. 11-32 (40 d/bo + 2) d bo sqrt(f'c) = ... gives 2.76,
//     one-way c = 0.2928, d = 2.72: h = 7.26 -> 7 -> 8 in.
//   18 x 18 ft, c 8 in, qu 5600 psf: a = 1063.8, b = 8925, c0 = -2415881:
//     d33 = 43.64 in (one-way 30.24): h = 48.14 -> 48 in.
//   long, B 6 ft, c 12 in, qu 20000 psf: c = 1.4640 (> 1), d = 30 c/(1 + c)
//     = 17.82 in, h = 22.32 -> 22 in.
//   long, B 2 ft, c 12 in, qu 3000 psf: P = 6 in (below the 12 in start),
//     c = 0.2196, d = 1.08 in, h = 5.58 -> 6 in.
//   SI long, B 2 m, c 300 mm, qu 900 kPa: c = 1.2888 (> 1), P = 850 mm,
//     d = 478.6 mm, h = 591.1 -> 591 mm.
//   SI 1 x 1 m, c 500 mm, qu 200 kPa: P = 250 mm (below the 300 mm start);
//     d33 = 47.2, Eq. 11-32 59.0, one-way 55.7: h = 171.5 -> 172 -> 200 mm.
//   SI 2 x 2 m, c 300 mm, qu 1000 kPa: one-way c = 1.432 (> 1) gives 500.5 mm;
//     d33 = 625.9 mm: h = 738.4 -> 738 -> 750 mm.
TEST(FootingThickness, EveryShearRequirementIsTheRootOfItsEquation) {
    struct Case {
        const char* Name;
        bool Long;
        double c1, c2, qu, fc, B, L;
        uint8_t System;
        double h;
    };
    const Case cases[] = {
        {"6 x 6 ft, two-way, c > 1", false, 12, 12, 14000, 4000, 6, 6, US, 24},
        {"3 x 3 ft, P <= d0", false, 12, 12, 4000, 4000, 3, 3, US, 8},
        {"18 x 18 ft, wide footing, small column", false, 8, 8, 5600, 4000, 18, 18, US, 48},
        {"long, B 6 ft, c > 1", true, 12, 72, 20000, 4000, 6, 1, US, 22},
        {"long, B 2 ft, P <= d0", true, 12, 24, 3000, 4000, 2, 1, US, 6},
        {"SI long, B 2 m, c > 1", true, 300, 2000, 900, 30, 2, 1, SI, 591},
        {"SI 1 x 1 m, P <= d0", false, 500, 500, 200, 30, 1, 1, SI, 200},
        {"SI 2 x 2 m, c > 1", false, 300, 300, 1000, 30, 2, 2, SI, 750},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RequiredFootingThickness(ACI, c.Long, c.c1, c.c2, c.qu, c.fc, 60000, c.B, c.L, c.System),
                         c.h)
            << c.Name;
}

// The minimum steel of flexure is the same rule in either unit system:
// 4000 psi, 60000 psi gives max(3 x 63.25, 200)/60000 = 0.003333; the same
// strengths in MPa (27.58, 413.69) give max(0.25 x 5.2517, 1.4)/413.69 =
// 0.003384 (1.4 MPa is 203 psi, not 200).
TEST(FootingRules, FlexureMinimumInBothUnitSystems) {
    EXPECT_NEAR(MinimumSteelRatio(4000, 60000, US, 1), 200.0 / 60000, 1e-15);
    const double fc = 4000 * 0.00689475729, fy = 60000 * 0.00689475729;
    EXPECT_NEAR(MinimumSteelRatio(fc, fy, SI, 1), 1.4 / fy, 1e-15);
    EXPECT_NEAR(MinimumSteelRatio(50, 420, SI, 1), 0.25 * std::sqrt(50.0) / 420, 1e-15);
    EXPECT_LT(MinimumSteelRatio(30, 420, SI, 1), 0.01);
}

TEST(FootingThickness, EurocodeDepthMeetsPunchingAndUnknownCodeGivesMinusOne) {
    // 2 x 2 m, column 300 mm, qu 300 kPa, fck 30, fyk 500.
    const double h = RequiredFootingThickness(EC, false, 300, 300, 300, 30, 500, 2, 2, SI);
    const double d = h - 112.5;
    const double rho = MinimumSteelRatioOfBar(30, 500);
    // EC2 6.4: at the basic control perimeter a = 2d the punching stress
    // vEd = q (A - area inside u1) / (u1 d) must not exceed vRd,c 2d/a.
    const double a = 2.0 * d;
    const double u1 = 4 * 300 + 2 * kPi * a;
    const double inside = (kPi * a * a + 2 * a * 600 + 90000) / 1e6;
    const double vEd = 300 * (4 - inside) * 1000 / (u1 * d);
    EXPECT_GE(ShearStrengthStress(30, d, rho), vEd * 0.999);
    EXPECT_DOUBLE_EQ(RequiredFootingThickness(3, false, 300, 300, 300, 30, 500, 2, 2, SI), -1.0);
}

TEST(FootingMoments, CantileverAtColumnFaceWithEccentricity) {
    // Pu = 6000 x 36 = 216000 lb; arm (6 - 1)/2 = 2.5 ft:
    // M = 2.5^2 x 216000 / (6 x 6) / 2 = 18750 lb ft/ft; eB = 0.5 ft: / (6 x 5) -> 22500.
    EXPECT_NEAR(CantileverMomentShort(12, 216000, 6, 6, 0, US), 18750.0, 1e-9);
    EXPECT_NEAR(CantileverMomentLong(12, 216000, 6, 6, 0.5, US), 22500.0, 1e-9);
    EXPECT_THROW(CantileverMomentShort(12, 216000, 6, 6, 3.0, US), EProgramError);
}

TEST(FootingRules, StrengthReductionFactorAcrossTheStrainRange) {
    struct Case { bool spiral; double strain; double phi; };
    const Case cases[] = {{false, 0.001, 0.65}, {false, 0.002, 0.65}, {false, 0.0035, 0.775},
                          {false, 0.005, 0.90}, {false, 0.006, 0.90}, {true, 0.002, 0.75},
                          {true, 0.0035, 0.825}, {true, 0.007, 0.90}};
    for (const Case& c : cases) EXPECT_NEAR(StrengthReductionFactor(c.spiral, c.strain), c.phi, 1e-12) << c.strain;
}

TEST(FootingRules, AciMinimumSteelRatio) {
    EXPECT_DOUBLE_EQ(MinimumSteelRatio(4000, 40000, US, 0), 0.002);
    EXPECT_DOUBLE_EQ(MinimumSteelRatio(4000, 60000, US, 0), 0.0018);
    EXPECT_NEAR(MinimumSteelRatio(4000, 75000, US, 0), 0.00144, 1e-15);
    EXPECT_NEAR(MinimumSteelRatio(30, 500, SI, 0), 0.0018 * 420 / 500, 1e-15);
    // Flexure: max(3 sqrt(f'c)/fy, 200/fy): 200/60000 for 4000 psi, 3 x 70.71/60000 for 5000 psi.
    EXPECT_NEAR(MinimumSteelRatio(4000, 60000, US, 1), 200.0 / 60000, 1e-15);
    EXPECT_NEAR(MinimumSteelRatio(5000, 60000, US, 1), 3 * std::sqrt(5000.0) / 60000, 1e-15);
}

TEST(FootingRules, SpacingLimits) {
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(ACI, 18, 60000, 0.7, US), 18.0);
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(ACI, 5, 60000, 0.7, US), 15.0);
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(ACI, 200, 420, 0.7, SI), 450.0);
    // EC: 500 - 1.25 sigma_s, at most 300 mm.
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(EC, 500, 160, 1.0, SI), 300.0);
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(EC, 500, 200, 1.0, SI), 250.0);
    EXPECT_DOUBLE_EQ(MaximumBarSpacing(EC, 500, 320, 1.0, SI), 100.0);
}

// The two-pass spacing limit. EC, fyk 500, (D + L)/F = 2/2.85: with the whole
// steel needed (r = 1) sigma_s = 350.9 MPa, limit 500 - 438.6 = 61.4 mm; a
// spacing of 200 mm gives r = 0.307 on the second pass, sigma_s = 107.7,
// limit 365 -> 300 mm, so 200 stays. With fyk 600 the first limit is
// 500 - 1.25 x 421.1 = -26.3 mm: no spacing will do, the negative limit is
// returned (not the 300 mm of a negative stress). ACI keeps min(3 h, 18 in).
TEST(FootingRules, TheSpacingLimitNeverLiftsAHighServiceStress) {
    const double ratio = 2.0 / 2.85;
    EXPECT_DOUBLE_EQ(LimitedBarSpacing(EC, 200, 1.0, 500, 500, ratio, SI), 200.0);
    EXPECT_NEAR(LimitedBarSpacing(EC, 60, 1.0, 500, 500, ratio, SI), 60.0, 1e-12);
    EXPECT_NEAR(LimitedBarSpacing(EC, 200, 1.0, 500, 600, ratio, SI), 500 - 1.25 * 600 * ratio, 1e-9);
    EXPECT_LT(LimitedBarSpacing(EC, 200, 1.0, 500, 600, ratio, SI), 0.0);
    EXPECT_DOUBLE_EQ(LimitedBarSpacing(ACI, 30, 1.0, 8, 60000, ratio, US), 18.0);
}

TEST(FootingRules, EurocodeConcreteFunctions) {
    EXPECT_NEAR(MeanTensileStrength(30), 0.30 * std::pow(30.0, 2.0 / 3.0), 1e-12);  // 2.8965 MPa
    EXPECT_NEAR(MeanTensileStrength(60), 2.12 * std::log(1 + 6.8), 1e-12);
    EXPECT_NEAR(MinimumSteelRatioOfBar(30, 500), 0.26 * 2.89647 / 500, 1e-7);       // 0.001506
    EXPECT_NEAR(MinimumSteelRatioOfBar(12, 500), 0.0013, 1e-15);                     // 0.26 x 1.572/500 < 0.0013
    EXPECT_NEAR(MinimumSteelArea(30, 500, 1000, 400), 0.0015062 * 400000, 0.1);
    EXPECT_DOUBLE_EQ(FcReductionFactor(40), 1.0);
    EXPECT_DOUBLE_EQ(FcReductionFactor(60), 0.95);
    EXPECT_DOUBLE_EQ(ShearSizeFactor(100), 2.0);
    EXPECT_DOUBLE_EQ(ShearSizeFactor(800), 1.5);
    // d = 800: k = 1.5; vmin = 0.035 x 1.5^1.5 x sqrt(30) = 0.3522 > 0.12 x 1.5 x (0.2 x 30)^(1/3) = 0.3271.
    EXPECT_NEAR(ShearStrengthStress(30, 800, 0.002), 0.035 * std::pow(1.5, 1.5) * std::sqrt(30.0), 1e-12);
    EXPECT_NEAR(PunchingResistanceStress(30, 800, 1600, 0.002), ShearStrengthStress(30, 800, 0.002), 1e-12);
    EXPECT_NEAR(CriticalPerimeter(300, 400, 100), 1400 + 200 * kPi, 1e-9);
    EXPECT_NEAR(CriticalArea(300, 400, 100), kPi * 1e4 + 2e2 * 700 + 120000, 1e-6);
}

TEST(FootingBars, AciSpacingWithMinimumGoverning) {
    // M = 18750 lb ft/ft, Mn = 20833.3; d = 16 - 3 - 0.3125 = 12.6875 in;
    // Rn = 20833.3 x 12/12/12.6875^2 = 129.42 psi;
    // rho = 0.85 x 4000/60000 (1 - sqrt(1 - 2 x 129.42/3400)) = 0.0022;
    // rho d = 0.02791 < rho_min h = 0.0018 x 16 = 0.0288: the minimum governs,
    // ratio 0.969; As = 0.0018 x 12 x 16 = 0.3456 in^2/ft; s = 0.3068/0.3456 x 12 = 10.65 in.
    const TBarSpacing s = BarSpacingX(SquareUS());
    const double d = 12.6875;
    const double Rn = 18750.0 / 0.9 / (d * d);
    const double rho = 0.85 * 4000 / 60000 * (1 - std::sqrt(1 - 2 * Rn / 3400));
    EXPECT_NEAR(rho, 0.0022, 1e-5);
    EXPECT_TRUE(s.MinimumGoverns);
    EXPECT_FALSE(s.Failed);
    EXPECT_NEAR(s.SteelRatio, rho * d / 0.0288, 1e-12);
    EXPECT_NEAR(s.Spacing, kPi * 0.625 * 0.625 / 4 / 0.3456 * 12, 1e-9);
    EXPECT_NEAR(s.Spacing, 10.65, 0.01);
    // The upper layer has d = 16 - 3 - 0.9375: less depth, more steel, closer bars.
    TBarSpacingInput upper = SquareUS();
    upper.BottomLayer = false;
    upper.qu = 15000.0;
    TBarSpacingInput lower = upper;
    lower.BottomLayer = true;
    EXPECT_LT(BarSpacingY(upper).Spacing, BarSpacingY(lower).Spacing);
}

TEST(FootingBars, OverloadedSectionFails) {
    TBarSpacingInput in = SquareUS();
    in.qu = 200000.0;  // Rn far beyond 0.85 f'c / 2
    const TBarSpacing s = BarSpacingX(in);
    EXPECT_TRUE(s.Failed);
    // rho = 0.04: As = 0.04 x 12 x 12.6875.
    EXPECT_NEAR(s.Spacing, kPi * 0.625 * 0.625 / 4 / (0.04 * 12 * 12.6875) * 12, 1e-9);
}

TEST(FootingBars, BandedSpacingFactor) {
    // Square: band width B, no outer zones, gamma = 1: the band spacing is the uniform one.
    TBarSpacingInput sq = SquareUS();
    const TBandedBarSpacing b1 = BandedBarSpacingX(sq);
    EXPECT_NEAR(b1.BandSpacing, BarSpacingX(sq).Spacing, 1e-9);
    EXPECT_DOUBLE_EQ(b1.OuterSpacing, 0.0);
    // 6 x 12 ft: beta 2, gamma = 2/3 in a 6 ft band, 1/3 in 6 ft of outer zones:
    // sBand/sOuter = (1 - gamma) x band / (gamma x outer) = 1/2.
    TBarSpacingInput rect = SquareUS();
    rect.L = 12.0;
    rect.h = 26.0;
    const TBandedBarSpacing b2 = BandedBarSpacingX(rect);
    EXPECT_NEAR(b2.BandSpacing / b2.OuterSpacing, 0.5, 1e-12);
    // The whole length's steel is spread over band and outer zones: bars per foot
    // in the band (12/sBand) x 6 + in the zones x 6 = As_total / bar area.
    const double bar = kPi * 0.625 * 0.625 / 4;
    const double perFoot = 6 * 12 / b2.BandSpacing + 6 * 12 / b2.OuterSpacing;
    EXPECT_NEAR(perFoot * bar, 0.0018 * 144 * 26, 1e-6);  // minimum governs: rho_min W h
}

TEST(FootingBars, EurocodeSpacingUsesDesignStrengths) {
    // SI, 2 x 2 m, column 400 mm, qu 300 kPa, h 500 mm, cover 75, db 16:
    // M = ((2 - 0.4)/2)^2 x 1200/(2 x 2)/2 = 96 kNm/m; d = 500 - 75 - 8 = 417 mm;
    // Rn = 96e6/1000/417^2 = 0.55208 MPa; fcd = 0.85 x 30/1.5 = 17; fyd = 434.78;
    // rho = 17/434.78 (1 - sqrt(1 - 2 x 0.55208/17)) = 0.039100 x 0.033021 = 0.0012911;
    // rho_min = 0.0015062 (of b d), compared and provided over b h:
    // As = 0.0015062 x 1000 x 500 = 753.1 mm^2/m; s = 201.06/753.1 x 1000 = 266.98 mm.
    TBarSpacingInput in;
    in.Code = EC;
    in.c1 = in.c2 = 400;
    in.h = 500;
    in.qu = 300;
    in.fc = 30;
    in.fy = 500;
    in.B = in.L = 2;
    in.Cover = 75;
    in.db = 16;
    in.System = SI;
    const TBarSpacing s = BarSpacingX(in);
    const double rho = 17.0 / (500 / 1.15) * (1 - std::sqrt(1 - 2 * 0.552083 / 17));
    EXPECT_NEAR(rho, 0.0012911, 1e-7);
    EXPECT_FALSE(s.Failed);
    // rho_min h = 0.7531 > rho d = 0.5384 per mm: the minimum governs.
    EXPECT_TRUE(s.MinimumGoverns);
    EXPECT_NEAR(s.Spacing, kPi * 64 / (0.30 * std::pow(30.0, 2.0 / 3.0) * 0.26 / 500 * 500), 1e-6);
    EXPECT_NEAR(s.Spacing, 266.98, 0.01);
}
