// TShallowFoundation against Meyerhof's method worked by hand.
//
// Hand working used throughout (angles in degrees, D2R = 0.017453293):
//   Kp = tan^2(45 + phi/2); Nq = e^(pi tan phi) Kp; Nc = (Nq - 1)/tan phi;
//   Ngamma = (Nq - 1) tan(1.4 phi);
//   phi >= 10: sc = 1 + 0.2 Kp B/L, sq = sg = 1 + 0.1 Kp B/L,
//              dc = 1 + 0.2 sqrt(Kp) Df/B, dq = dg = 1 + 0.1 sqrt(Kp) Df/B;
//   phi < 10:  sc = 1 + 0.2 B/L, sq = sg = 1, dc = 1 + 0.2 Df/B, dq = dg = 1;
//   ic = iq = (1 - beta/90)^2, igamma = (1 - beta/phi)^2;
//   rgamma = 1 - 0.25 log10(B/6 ft) or log10(B/1.8 m) for wider footings.
// At phi = 30: Kp = 3, Nq = 18.4011, Ngamma = 15.6680, sqrt(Kp) = 1.73205.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/ScopedValue.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "tests/shallow/ShallowProfile.h"

namespace {

constexpr double kD2R = 0.017453293;

// A uniform sand (US customary: 120 pcf) deep below every footing here.
void UniformSandUS() { SetProfile(0, {{TMaterial::Sand, 0.0, 40.0, 120.0}}); }

// A footing on the program's profile at the factor of safety in force, as a
// page builds it.
TShallowFoundation Footing(double B, double L, double Df, double Ob, double eB, double eL, double betaB,
                           double betaL, double phi1, double phi2, double c, double gamma1, double gamma2) {
    return TShallowFoundation(CurrentSoilProfile(), B, L, Df, Ob, eB, eL, betaB, betaL, phi1, phi2, c, gamma1, gamma2,
                              ShallowFoundationFS);
}

TShallowFoundation SandFooting(double B, double L, double eB, double eL, double betaB, double betaL) {
    // Df = Ob = 3 ft, phi1 = phi2 = 30, c = 0, gamma = 120 pcf.
    return Footing(B, L, 3.0, 3.0, eB, eL, betaB, betaL, 30.0, 30.0, 0.0, 120.0, 120.0);
}

// The program's profile in another unit system.
TSoilProfile ProfileIn(uint8_t units) {
    TSoilProfile p = CurrentSoilProfile();
    p.UnitSystem = units;
    return p;
}

}  // namespace

TEST(ShallowBearingFactors, MeyerhofTableValues) {
    // Published Meyerhof factors (e.g. Das, Principles of Foundation
    // Engineering, table of bearing capacity factors, Ngamma = (Nq-1)tan(1.4phi)).
    struct Row { double phi, Nc, Nq, Ng; };
    const Row rows[] = {
        {0.0, 5.14, 1.00, 0.00},
        {20.0, 14.83, 6.40, 2.87},
        {30.0, 30.14, 18.40, 15.67},
        {35.0, 46.12, 33.30, 37.15},
        {40.0, 75.31, 64.20, 93.69},
    };
    UniformSandUS();
    const TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    for (const Row& r : rows) {
        const double phi = r.phi * kD2R;
        EXPECT_NEAR(f.MNc(phi), r.Nc, 0.006) << r.phi;
        EXPECT_NEAR(f.MNq(phi), r.Nq, 0.006) << r.phi;
        EXPECT_NEAR(f.MNg(phi), r.Ng, 0.006) << r.phi;
    }
    // Below 0.1 rad the cohesion factor is pi + 2 whatever the angle.
    EXPECT_DOUBLE_EQ(f.MNc(0.0), M_PI + 2.0);
    EXPECT_DOUBLE_EQ(f.MNc(5.0 * kD2R), M_PI + 2.0);
    EXPECT_DOUBLE_EQ(f.MNc(0.1), M_PI + 2.0);
}

TEST(ShallowBearingFactors, TenDegreesSwitchesToThePassiveCoefficientForms) {
    UniformSandUS();
    const TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    // phi = 10: Kp = tan^2(50) = 1.420276; B/L = 1, Df/B = 0.5.
    const double ten = 10.0 * kD2R;
    const double kp10 = std::pow(std::tan(M_PI / 4.0 + ten / 2.0), 2);
    EXPECT_NEAR(f.Kp(ten), 1.420276, 1e-6);
    EXPECT_NEAR(f.MSc(ten, 1.0, 1.0), 1.0 + 0.2 * kp10, 1e-12);
    EXPECT_NEAR(f.MSq(ten, 1.0, 1.0), 1.0 + 0.1 * kp10, 1e-12);
    EXPECT_NEAR(f.MDc(ten, 0.5, 1.0), 1.0 + 0.2 * std::sqrt(kp10) * 0.5, 1e-12);
    EXPECT_NEAR(f.MDq(ten, 0.5, 1.0), 1.0 + 0.1 * std::sqrt(kp10) * 0.5, 1e-12);
    // 9.99 degrees: the plain forms.
    const double below = 9.99 * kD2R;
    EXPECT_DOUBLE_EQ(f.MSc(below, 1.0, 2.0), 1.1);
    EXPECT_DOUBLE_EQ(f.MSq(below, 1.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(f.MSg(below, 1.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(f.MDc(below, 0.5, 1.0), 1.1);
    EXPECT_DOUBLE_EQ(f.MDq(below, 0.5, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(f.MDg(below, 0.5, 1.0), 1.0);
    // The depth ratio is capped at 2: Df/B of 3 gives the factors of 2.
    const double phi = 30.0 * kD2R;
    EXPECT_DOUBLE_EQ(f.MDc(phi, 3.0, 1.0), f.MDc(phi, 2.0, 1.0));
    EXPECT_DOUBLE_EQ(f.MDq(phi, 3.0, 1.0), f.MDq(phi, 2.0, 1.0));
    EXPECT_DOUBLE_EQ(f.MDc(below, 3.0, 1.0), 1.4);
}

TEST(ShallowBearingFactors, InclinationAndWidthReduction) {
    UniformSandUS();
    const TShallowFoundation us = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    // beta = 10, phi = 30: ic = iq = (1 - 10/90)^2 = 0.790123, igamma = (1 - 1/3)^2 = 0.444444.
    EXPECT_NEAR(us.MIc(10.0 * kD2R), 0.790123, 1e-6);
    EXPECT_NEAR(us.MIq(10.0 * kD2R), 0.790123, 1e-6);
    EXPECT_NEAR(us.MIg(10.0 * kD2R, 30.0 * kD2R), 0.444444, 1e-6);
    // An inclination above the friction angle, or no friction, removes the width term.
    EXPECT_EQ(us.MIg(31.0 * kD2R, 30.0 * kD2R), 0.0);
    EXPECT_EQ(us.MIg(0.0, 0.0009), 0.0);
    // US customary: 1 up to 6 ft; 12 ft gives 1 - 0.25 log10(2) = 0.924743.
    EXPECT_EQ(us.rG(6.0), 1.0);
    EXPECT_NEAR(us.rG(12.0), 0.924743, 1e-6);
    // SI: 1 up to 1.8 m; 3.6 m gives the same 0.924743.
    const TShallowFoundation si(ProfileIn(1), 5.0, 5.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0,
                                3.0);
    EXPECT_EQ(si.rG(1.8), 1.0);
    EXPECT_NEAR(si.rG(3.6), 0.924743, 1e-6);
}

// A footing on a profile in a unit system keeps its width reduction whatever
// the program's units: in SI 1 up to 1.8 m, 3.6 m gives 1 - 0.25 log10(2) =
// 0.924743; in US customary 1 up to 6 ft, 12 ft gives the same.
TEST(ShallowBearingFactors, TheGivenUnitSystemSetsTheWidthReduction) {
    UniformSandUS();
    struct Case {
        uint8_t Built, InForce;
        double Reference, Double;
    };
    for (const Case c : {Case{1, 0, 1.8, 3.6}, Case{0, 1, 6.0, 12.0}}) {
        SCOPED_TRACE(static_cast<int>(c.Built));
        const TScopedValue units(UnitSystem, c.InForce);
        const TShallowFoundation f(ProfileIn(c.Built), 5.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0,
                                   120.0, 3.0);
        EXPECT_EQ(f.rG(c.Reference), 1.0);
        EXPECT_NEAR(f.rG(c.Double), 0.924743, 1e-6);
    }
}

TEST(ShallowFoundationCapacity, SquareFootingOnSandUS) {
    // 5 x 5 ft at Df = Ob = 3 ft in sand of 120 pcf, phi = 30, FS = 3.
    // Surcharge 3 x 120 = 360 psf. sq = sg = 1 + 0.1 x 3 x 1 = 1.3;
    // dq = dg = 1 + 0.1 x 1.73205 x 3/5 = 1.103923; rgamma(5 ft) = 1.
    // Surcharge term 360 x 18.4011 x 1.3 x 1.103923 = 9506.68;
    // width term 0.5 x 120 x 5 x 15.6680 x 1.3 x 1.103923 = 6745.56;
    // (9506.68 + 6745.56) / 3 = 5417.42 psf, the same in both directions.
    UniformSandUS();
    const TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(f.UltimateCapacity, 5417.42, 0.01);
    EXPECT_EQ(f.FailureOrientation, TBCFailureOrientation::BCFOB);
    EXPECT_DOUBLE_EQ(f.B, 5.0);
    EXPECT_DOUBLE_EQ(f.L, 5.0);
    EXPECT_NEAR(f.phi2, 30.0 * kD2R, 1e-15);
    EXPECT_DOUBLE_EQ(f.Gamma1, 120.0);
}

TEST(ShallowFoundationCapacity, SquareFootingOnSandSI) {
    // 2.4 x 2.4 m at Df = Ob = 1 m in sand of 18 kN/m^3, phi = 30, FS = 3.
    // Surcharge 18 kPa; sq = 1.3; dq = 1 + 0.1 x 1.73205 x 1/2.4 = 1.072169;
    // rgamma = 1 - 0.25 log10(2.4/1.8) = 0.968765.
    // Surcharge term 18 x 18.4011 x 1.3 x 1.072169 = 461.661;
    // width term 0.5 x 18 x 2.4 x 15.6680 x 1.3 x 1.072169 x 0.968765 = 456.976;
    // (461.661 + 456.976) / 3 = 306.212 kPa.
    SetProfile(1, {{TMaterial::Sand, 0.0, 15.0, 18.0}});
    const TShallowFoundation f = Footing(2.4, 2.4, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 18.0, 18.0);
    EXPECT_NEAR(f.UltimateCapacity, 306.212, 0.001);
    EXPECT_EQ(f.FailureOrientation, TBCFailureOrientation::BCFOB);
}

TEST(ShallowFoundationCapacity, SquareFootingOnClay) {
    // Undrained clay, phi = 0: Nc = pi + 2 = 5.141593, Nq = 1, Ngamma = 0,
    // sc = 1 + 0.2 x 1 = 1.2, dc = 1 + 0.2 x Df/B, sq = dq = 1, no width term.
    // US: 4 x 4 ft at Df = 4 ft, c = 1000 psf, 110 pcf:
    //   1000 x 5.141593 x 1.2 x 1.2 + 4 x 110 = 7403.89 + 440 = 7843.89; /3 = 2614.63 psf.
    SetProfile(0, {{TMaterial::Clay, 0.0, 30.0, 110.0}});
    const TShallowFoundation us = Footing(4.0, 4.0, 4.0, 4.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1000.0, 110.0, 110.0);
    EXPECT_NEAR(us.UltimateCapacity, 2614.63, 0.01);
    // SI: 1.2 x 1.2 m at Df = 1.2 m, c = 50 kPa, 17.5 kN/m^3:
    //   50 x 5.141593 x 1.44 + 1.2 x 17.5 = 370.195 + 21 = 391.195; /3 = 130.398 kPa.
    SetProfile(1, {{TMaterial::Clay, 0.0, 10.0, 17.5}});
    const TShallowFoundation si = Footing(1.2, 1.2, 1.2, 1.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 50.0, 17.5, 17.5);
    EXPECT_NEAR(si.UltimateCapacity, 130.398, 0.001);
    // The floor of 0.001 degrees that the design run applies to clay gives
    // practically the same: Nq = 1.00009, Ngamma of order 1e-9.
    const TShallowFoundation floor = Footing(1.2, 1.2, 1.2, 1.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.001, 50.0, 17.5, 17.5);
    EXPECT_NEAR(floor.UltimateCapacity, 130.398, 0.002);
    EXPECT_DOUBLE_EQ(floor.MNc(floor.phi2), M_PI + 2.0);
}

TEST(ShallowFoundationCapacity, EccentricLoadReducesTheWidth) {
    // 6 x 6 ft with eB = 0.5 ft: B' = 5, L' = 6; FS = 1.
    // Across B: sq = 1 + 0.3 x 5/6 = 1.25, dq = 1 + 0.173205 x 3/5 = 1.103923:
    //   360 x 18.4011 x 1.25 x 1.103923 = 9141.04; 0.5 x 120 x 5 x 15.6680 x 1.25 x 1.103923 = 6486.12;
    //   qB = 15627.16.
    // Across L: sq = 1 + 0.3 x 6/5 = 1.36, dq = 1 + 0.173205 x 3/6 = 1.086603:
    //   9789.41 + 8335.41 = 18124.82 > qB, so B governs.
    UniformSandUS();
    ShallowFoundationFS = 1.0;
    const TShallowFoundation f = SandFooting(6.0, 6.0, 0.5, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(f.B, 5.0);
    EXPECT_DOUBLE_EQ(f.L, 6.0);
    EXPECT_NEAR(f.UltimateCapacity, 15627.16, 0.01);
    EXPECT_EQ(f.FailureOrientation, TBCFailureOrientation::BCFOB);
}

TEST(ShallowFoundationCapacity, InclinedLoad) {
    // The 5 x 5 ft sand footing with betaB = 10 degrees, FS = 1:
    //   qB = 9506.68 x 0.790123 + 6745.56 x 0.444444 = 7511.45 + 2998.03 = 10509.48;
    //   qL has no inclination: 16252.25; B governs.
    UniformSandUS();
    ShallowFoundationFS = 1.0;
    const TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 10.0, 0.0);
    EXPECT_NEAR(f.UltimateCapacity, 10509.48, 0.01);
    EXPECT_EQ(f.FailureOrientation, TBCFailureOrientation::BCFOB);
    EXPECT_NEAR(f.BetaB, 10.0 * kD2R, 1e-15);
    // betaB = 35 > phi: no width term, the other two keep (1 - 35/90)^2 = 0.373457:
    //   9506.68 x 0.373457 = 3550.34.
    const TShallowFoundation steep = SandFooting(5.0, 5.0, 0.0, 0.0, 35.0, 0.0);
    EXPECT_NEAR(steep.UltimateCapacity, 3550.34, 0.01);
}

TEST(ShallowFoundationCapacity, FailureAcrossTheLengthGoverns) {
    // 6 x 6 ft with eL = 1 ft: B' = 6, L' = 4, FS = 1. Across L (L' as width):
    //   sq = 1 + 0.3 x 4/6 = 1.2, dq = 1 + 0.173205 x 3/4 = 1.129904;
    //   360 x 18.4011 x 1.2 x 1.129904 = 8981.93; 0.5 x 120 x 4 x 15.6680 x 1.2 x 1.129904 = 5098.57;
    //   qL = 14080.50 < qB = 19324.25.
    UniformSandUS();
    ShallowFoundationFS = 1.0;
    const TShallowFoundation ecc = SandFooting(6.0, 6.0, 0.0, 1.0, 0.0, 0.0);
    EXPECT_NEAR(ecc.UltimateCapacity, 14080.50, 0.01);
    EXPECT_EQ(ecc.FailureOrientation, TBCFailureOrientation::BCFOL);
    // A load inclined by 20 degrees in L on the square: across L
    //   9506.68 x (1 - 20/90)^2 + 6745.56 x (1 - 20/30)^2 = 5750.96 + 749.51 = 6500.46.
    const TShallowFoundation inclined = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 20.0);
    EXPECT_NEAR(inclined.UltimateCapacity, 6500.46, 0.01);
    EXPECT_EQ(inclined.FailureOrientation, TBCFailureOrientation::BCFOL);
}

TEST(ShallowFoundationCapacity, DepthFactorsFollowTheSoilAboveTheBase) {
    // Clay above (phi1 = 0), sand below (phi2 = 30): dq = dg = 1 and the shape
    // and bearing factors of the sand: 360 x 18.4011 x 1.3 + 0.5 x 120 x 5 x 15.6680 x 1.3
    //   = 8611.73 + 6110.54 = 14722.26 (FS = 1). Gamma1 does not enter.
    UniformSandUS();
    ShallowFoundationFS = 1.0;
    const TShallowFoundation f = Footing(5.0, 5.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 0.0, 999.0, 120.0);
    EXPECT_NEAR(f.UltimateCapacity, 14722.26, 0.01);
}

TEST(ShallowFoundationCapacity, SurchargeComesFromTheLayerTable) {
    // Sand 0-2 ft of 100 pcf over sand of 120 pcf; Df = 3 ft, phi = 30, FS = 1.
    // Ob = 0: no surcharge term; only the width term 6745.56 (rgamma = 1).
    SetProfile(0, {{TMaterial::Sand, 0.0, 2.0, 100.0}, {TMaterial::Sand, 2.0, 40.0, 120.0}});
    ShallowFoundationFS = 1.0;
    const TShallowFoundation none = Footing(5.0, 5.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0);
    EXPECT_NEAR(none.UltimateCapacity, 6745.56, 0.01);
    // Ob = 1 ft: s'(3) - s'(2) = 320 - 200 = 120 psf; 120 x 18.4011 x 1.3 x 1.103923 = 3168.89.
    const TShallowFoundation part = Footing(5.0, 5.0, 3.0, 1.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0);
    EXPECT_NEAR(part.UltimateCapacity, 6745.56 + 3168.89, 0.01);
    // Ob = 4 ft > Df: s'(3) - s'(-1) = 320 + 100 = 420 psf (above the surface the
    // first layer's weight is extended): 420 x 18.4011 x 1.3 x 1.103923 = 11091.13.
    const TShallowFoundation more = Footing(5.0, 5.0, 3.0, 4.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0);
    EXPECT_NEAR(more.UltimateCapacity, 6745.56 + 11091.13, 0.01);
}

TEST(ShallowFoundationCapacity, EccentricityOfHalfTheWidthLeavesATinyFooting) {
    // eB = B/2: B' = 1e-5 ft; depth ratio capped at 2:
    // dq = 1 + 0.173205 x 2 = 1.346410, sq = 1 + 0.3 x 1e-5/5 = 1.0000006:
    // 360 x 18.4011 x 1.0000006 x 1.346410 = 8919.17, and a width term of
    // 0.5 x 120 x 1e-5 x 15.6680 x 1.0000006 x 1.346410 = 0.01: 8919.18 (FS = 1), B governs.
    UniformSandUS();
    ShallowFoundationFS = 1.0;
    const TShallowFoundation f = SandFooting(5.0, 5.0, 2.5, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(f.B, 1e-5);
    EXPECT_NEAR(f.UltimateCapacity, 8919.18, 0.01);
    EXPECT_EQ(f.FailureOrientation, TBCFailureOrientation::BCFOB);
    const TShallowFoundation beyond = SandFooting(5.0, 5.0, 4.0, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(beyond.B, 1e-5);
}

TEST(ShallowFoundationCapacity, FactorOfSafetyOfEachEvaluation) {
    UniformSandUS();
    ShallowFoundationFS = 3.0;
    TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(f.UltimateCapacity, 5417.42, 0.01);
    // Reading MQult1 evaluates again with the factor given; the field stays.
    EXPECT_NEAR(f.MQult1(1.0), 16252.25, 0.01);
    EXPECT_NEAR(f.UltimateCapacity, 5417.42, 0.01);
    // A factor of 0 or less would divide by zero or turn the capacity negative.
    for (double bad : {0.0, -3.0}) {
        ShallowFoundationFS = bad;
        EXPECT_THROW(f.MQult1(bad), EProgramError) << bad;
        EXPECT_THROW(SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0), EProgramError) << bad;
    }
}

TEST(ShallowFoundationCapacity, OverflowingBearingFactorsAreRefused) {
    // At 89.99 degrees e^(pi tan phi) = e^18000 overflows the bearing factors;
    // the engine stops with a message rather than return an infinite capacity.
    UniformSandUS();
    EXPECT_THROW(Footing(5.0, 5.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 30.0, 89.99, 0.0, 120.0, 120.0), EProgramError);
}

TEST(ShallowFoundationCapacity, TheWidthReductionNeverTurnsNegative) {
    UniformSandUS();
    const TShallowFoundation f = SandFooting(5.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    // 1 - 0.25 log10(B / 6 ft): 0 at 60,000 ft (log10 10^4 = 4), then held at 0
    // (600,000 ft would give 1 - 0.25 x 5 = -0.25).
    EXPECT_NEAR(f.rG(60000.0), 0.0, 1e-12);
    EXPECT_EQ(f.rG(600000.0), 0.0);
    EXPECT_EQ(f.rG(1e300), 0.0);
    const TShallowFoundation si(ProfileIn(1), 5.0, 5.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0,
                                3.0);
    EXPECT_EQ(si.rG(1.8e5), 0.0);  // 1 - 0.25 log10(10^5) = -0.25 in SI
    // A footing of 1,000,000 ft on the surface of a cohesionless sand has only
    // its width term, and rG = 0 leaves no capacity rather than a negative one.
    const TShallowFoundation wide = Footing(1e6, 1e6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 120.0, 120.0);
    EXPECT_EQ(wide.UltimateCapacity, 0.0);
}

TEST(ShallowFoundationCapacity, AGivenFactorOfSafetyActsAsTheOneInForce) {
    UniformSandUS();
    ShallowFoundationFS = 2.7;
    const TShallowFoundation inForce = SandFooting(5.0, 7.0, 0.5, 0.0, 10.0, 0.0);
    ShallowFoundationFS = 3.0;
    const TShallowFoundation given(CurrentSoilProfile(), 5.0, 7.0, 3.0, 3.0, 0.5, 0.0, 10.0, 0.0, 30.0, 30.0, 0.0,
                                   120.0, 120.0, 2.7);
    EXPECT_EQ(given.UltimateCapacity, inForce.UltimateCapacity);
    EXPECT_EQ(given.FailureOrientation, inForce.FailureOrientation);
    EXPECT_THROW(TShallowFoundation(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0,
                                    120.0, 120.0, 0.0),
                 EProgramError);
}
