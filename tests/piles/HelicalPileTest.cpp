// The helical pile engine against hand calculations: a two-helix pile in clay
// (US customary) and one in sand (SI), each in compression and in tension,
// the building blocks of the shaft friction, the plate sizing against the
// closed-form clamped-free annular plate, and the shaft utilization.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/Globals.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "piles/UHelicalPile.h"
#include "tests/piles/HelixPlateClosedForm.h"
#include "tests/piles/PileProfile.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Bearing factors at phi = 0: Nc* = 10^0.95406699.
const double kNc0 = std::pow(10.0, 0.95406699);

double Tan(double degrees) { return std::tan(degrees * 0.017453293); }
double Sin(double degrees) { return std::sin(degrees * 0.017453293); }
double NqOf(double phi) { return std::pow(10.0, 0.00045812 * phi * phi + 0.04451356 * phi + 0.03936644); }

DArray Arr(std::initializer_list<double> values) {
    DArray a{0.0};
    a.insert(a.end(), values);
    return a;
}

// Clay, c = 1000 psf, phi = 0, 120 pcf, down to 100 ft.
void SetClay() { SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, 1000.0, false}}); }
// Sand, phi = 30 degrees, 18 kN/m^3, down to 30 m.
void SetSand() { SetPileProfile(1, {{TMaterial::Sand, 0.0, 30.0, 18.0, 30.0, 0.0, true}}); }

}  // namespace

// Clay, shaft d = 0.25 ft (3 in.), helix 1: D = 1 ft at 3 ft, helix 2:
// D = 1.25 ft at 8 ft.
//   tan phi = 0, so the limit stress is 0 and each helix bears Nc* c on its annulus:
//     B1 = pi/4 (1 - 0.0625) 8.9964 * 1000 = 6624.0 lb,
//     B2 = pi/4 (1.5625 - 0.0625) 8.9964 * 1000 = 10598.5 lb.
//   Shaft from 0 to 3 - 1 = 2 ft: beta = 0 (phi = 0), c / pa = 0.47 -> alpha 0.55:
//     550 psf * pi * 0.25 * 2 = 863.9 lb.
//   Cylinder 3..8 ft: c = 1000 psf on a diameter growing from 1 to 1.25 ft:
//     pi * 1000 * 5 * 1.125 = 17671.5 lb.
//   Compression: bearing B1 + B2 + shaft = 18086.4; cylinder shaft + 17671.5 + B2 = 29133.9:
//     bearing governs.
//   Tension: the cone above helix 1 (radius 0.5 ft at 3 ft, 2 ft at the ground):
//     pi/3 * 3 * (0.25 + 1 + 4) * 120 = 1979.2 lb < B1, so helix 1 takes 1979.2 lb;
//     bearing 1979.2 + B2 + shaft = 13441.6; cylinder shaft + 17671.5 + 1979.2 = 20514.6.
TEST(HelicalPileEngine, TwoHelicesInClayBothDirections) {
    SetClay();
    const double b1 = kPi / 4.0 * (1.0 - 0.0625) * kNc0 * 1000.0;
    const double b2 = kPi / 4.0 * (1.5625 - 0.0625) * kNc0 * 1000.0;
    const double shaft = 550.0 * kPi * 0.25 * 2.0;
    const double cylinder = kPi * 1000.0 * 5.0 * 1.125;
    const double cone = kPi / 3.0 * 3.0 * (0.25 + 1.0 + 4.0) * 120.0;

    const THelicalPile c(CurrentSoilProfile(), 0.25, 2, Arr({1.0, 1.25}), Arr({3.0, 8.0}), 0.0, 1.0, true);
    EXPECT_NEAR(b1, c.UltimateHelixCapacity()[1], 1e-6);
    EXPECT_NEAR(b2, c.UltimateHelixCapacity()[2], 1e-6);
    EXPECT_NEAR(shaft, c.SideResistance()[0], 1e-6);
    EXPECT_NEAR(shaft, c.ShaftResistance(), 1e-6);
    EXPECT_NEAR(cylinder, c.SideResistance()[1], 1e-6);
    EXPECT_NEAR(b1 + b2 + shaft, c.TotalHelixCapacity(), 1e-6);
    EXPECT_NEAR(shaft + cylinder + b2, c.TotalSideCapacity(), 1e-6);
    EXPECT_NEAR(b1 + b2 + shaft, c.CompressionCapacity(), 1e-6);
    EXPECT_EQ(0.0, c.TensionCapacity());
    EXPECT_NEAR(kPi / 4.0, c.HelixArea()[1], 1e-12);
    EXPECT_NEAR(cone, c.TopConeWeight(), 1e-6);

    const THelicalPile t(CurrentSoilProfile(), 0.25, 2, Arr({1.0, 1.25}), Arr({3.0, 8.0}), 0.0, 1.0, false);
    EXPECT_NEAR(cone, t.UltimateHelixCapacity()[1], 1e-6);
    EXPECT_NEAR(b2, t.UltimateHelixCapacity()[2], 1e-6);
    EXPECT_NEAR(cone + b2 + shaft, t.TotalHelixCapacity(), 1e-6);
    EXPECT_NEAR(shaft + cylinder + cone, t.TotalSideCapacity(), 1e-6);
    EXPECT_NEAR(cone + b2 + shaft, t.TensionCapacity(), 1e-6);
    EXPECT_EQ(0.0, t.CompressionCapacity());
    EXPECT_EQ(t.TensionCapacity(), t.HelixPileCapacity());
}

// Sand, phi = 30, 18 kN/m^3; shaft d = 0.1 m, two helices D = 0.3 m at 3.0
// and 3.6 m.
//   Nq* = 10^(0.00045812 * 900 + 0.04451356 * 30 + 0.03936644) = 61.25;
//   q_lim = 61.25 * 47.88 * tan 30 = 1693.1 kPa, below sigma' Nq* (3307 and
//   3969 kPa), so each helix bears pi/4 (0.09 - 0.01) q_lim = 106.4 kN.
//   Shaft 0..2.7 m: K = 0.7, 0.7 tan 30 * 18 z integrated: 0.7 tan30 * 18 * 2.7^2 / 2
//     * pi * 0.1 = 8.33 kN.
//   Cylinder 3.0..3.6 m: (1 - sin 30) * 18 z * tan 30 integrated over z, times pi * 0.3:
//     0.5 * 18 * tan30 * (3.6^2 - 3.0^2) / 2 * pi * 0.3 = 9.70 kN.
//   Bearing 2 * 106.4 + 8.33 = 221.1 kN; cylinder 8.33 + 9.70 + 106.4 = 124.4 kN:
//     the cylinder governs in both directions (the frustum above helix 1,
//     pi/3 * 3 (0.15^2 + 0.15 * 1.65 + 1.65^2) * 18 = 169.2 kN, does not limit it).
TEST(HelicalPileEngine, TwoHelicesInSandBothDirections) {
    SetSand();
    // The mean friction angle passes through its tangent and back to degrees.
    const double phiStar = std::atan(Tan(30.0)) * 57.29577951;
    const double qLim = NqOf(phiStar) * 47.8802588889 * Tan(30.0);
    const double bearing = kPi / 4.0 * (0.09 - 0.01) * qLim;
    const double shaft = 0.7 * Tan(30.0) * 18.0 * 2.7 * 2.7 / 2.0 * kPi * 0.1;
    const double cylinder = (1.0 - Sin(30.0)) * 18.0 * Tan(30.0) * (3.6 * 3.6 - 9.0) / 2.0 * kPi * 0.3;
    const double cone = kPi / 3.0 * 3.0 * (0.0225 + 0.15 * 1.65 + 1.65 * 1.65) * 18.0;
    for (const bool compression : {true, false}) {
        SCOPED_TRACE(compression ? "compression" : "tension");
        const THelicalPile p(CurrentSoilProfile(), 0.1, 2, Arr({0.3, 0.3}), Arr({3.0, 3.6}), 0.0, 1.0, compression);
        EXPECT_NEAR(bearing, p.UltimateHelixCapacity()[1], 1e-6);
        EXPECT_NEAR(bearing, p.UltimateHelixCapacity()[2], 1e-6);
        EXPECT_NEAR(shaft, p.SideResistance()[0], 1e-9);
        EXPECT_NEAR(cylinder, p.SideResistance()[1], 1e-9);
        EXPECT_NEAR(2.0 * bearing + shaft, p.TotalHelixCapacity(), 1e-6);
        EXPECT_NEAR(shaft + cylinder + bearing, p.TotalSideCapacity(), 1e-6);
        EXPECT_NEAR(shaft + cylinder + bearing, p.HelixPileCapacity(), 1e-6);
        EXPECT_NEAR(cone, p.TopConeWeight(), 1e-6);
    }
}

// The strength zone lies below a helix in compression and above it in
// tension. Clay of c = 1000 psf down to 9.5 ft over c = 2000 psf; a helix of
// 1 ft at 10 ft: compression samples 10.05..10.95 (all 2000 psf); tension
// samples 9.95..9.05, five in each layer: a mean of 1500 psf.
TEST(HelicalPileEngine, StrengthZoneFollowsTheDirection) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 9.5, 120.0, 0.0, 1000.0, false},
                       {TMaterial::Clay, 9.5, 100.0, 120.0, 0.0, 2000.0, false}});
    const double area = kPi / 4.0 * (1.0 - 0.0625);
    const THelicalPile c(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 1.0, true);
    EXPECT_NEAR(2000.0, c.tipCohesion(10.0, 1.0), 1e-9);
    EXPECT_NEAR(area * kNc0 * 2000.0, c.UltimateHelixCapacity()[1], 1e-6);
    const THelicalPile t(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 1.0, false);
    EXPECT_NEAR(1500.0, t.tipCohesion(10.0, 1.0), 1e-9);
    EXPECT_NEAR(area * kNc0 * 1500.0, t.UltimateHelixCapacity()[1], 1e-6);
}

// A shallow helix in tension: the uplift zone reaches above the ground and
// takes the soil at the surface there (the clay of 1000 psf), not the last
// layer of the profile (2000 psf below 5 ft). Helix of 1 ft at 0.5 ft: the
// cohesion zone 0.5..-0.5 ft is all clay of 1000 psf.
TEST(HelicalPileEngine, UpliftZoneAboveTheGroundTakesTheSurfaceSoil) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 5.0, 120.0, 0.0, 1000.0, false},
                       {TMaterial::Clay, 5.0, 100.0, 120.0, 0.0, 2000.0, false}});
    const THelicalPile t(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({0.5}), 0.0, 1.0, false);
    EXPECT_NEAR(1000.0, t.tipCohesion(0.5, 1.0), 1e-9);
}

// One helix: no cylinder; both mechanisms are the helix plus the shaft.
// A top helix less than one diameter deep has no shaft term, and a shaft
// participation of 0 removes it from both mechanisms.
TEST(HelicalPileEngine, SingleHelixShaftTermAndParticipation) {
    SetClay();
    const double b = kPi / 4.0 * (1.0 - 0.0625) * kNc0 * 1000.0;
    const double shaft = 550.0 * kPi * 0.25 * 9.0;  // 0 .. 10 - 1 ft
    const THelicalPile full(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 1.0, true);
    EXPECT_NEAR(b + shaft, full.TotalHelixCapacity(), 1e-6);
    EXPECT_NEAR(b + shaft, full.TotalSideCapacity(), 1e-6);
    const THelicalPile half(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 0.5, true);
    EXPECT_NEAR(shaft / 2.0, half.ShaftResistance(), 1e-6);
    const THelicalPile none(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 0.0, true);
    EXPECT_EQ(0.0, none.SideResistance()[0]);
    EXPECT_NEAR(b, none.HelixPileCapacity(), 1e-6);
    const THelicalPile shallow(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({0.8}), 0.0, 1.0, true);
    EXPECT_EQ(0.0, shallow.ShaftResistance());
}

// Coefficients of the shaft: K of coarse soil by depth below the pile top,
// the 4200 psf / 201.1 kPa limit on the friction part, the adhesion factor,
// and the fine-soil coefficients.
TEST(HelicalPileEngine, ShaftCoefficients) {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 200.0, 120.0, 40.0, 0.0, true}});
    const THelicalPile us(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({150.0}), 0.0, 1.0, true);
    EXPECT_EQ(0.7, us.Kpile(24.6));
    EXPECT_EQ(0.6, us.Kpile(24.7));
    EXPECT_EQ(0.6, us.Kpile(39.3));
    EXPECT_EQ(0.5, us.Kpile(39.4));
    EXPECT_NEAR(1.0 - Sin(40.0), us.Ko(10.0), 1e-12);
    // At 10 ft: 0.7 tan 40 * 1200 = 704.9 psf; at 100 ft 0.5 tan 40 * 12000 = 5034.6 > 4200.
    EXPECT_NEAR(0.7 * Tan(40.0) * 1200.0, us.UltimateSideShear(10.0), 1e-9);
    EXPECT_EQ(4200.0, us.UltimateSideShear(100.0));
    // At and below the top helix, soil on soil: Ko sigma' tan phi.
    EXPECT_NEAR((1.0 - Sin(40.0)) * 18000.0 * Tan(40.0), us.UltimateSideShear(150.0), 1e-9);

    SetPileProfile(1, {{TMaterial::Sand, 0.0, 60.0, 20.0, 40.0, 0.0, true}});
    const THelicalPile si(CurrentSoilProfile(), 0.1, 1, Arr({0.3}), Arr({50.0}), 0.0, 1.0, true);
    EXPECT_EQ(0.7, si.Kpile(7.5));
    EXPECT_EQ(0.6, si.Kpile(7.6));
    EXPECT_EQ(0.6, si.Kpile(12.0));
    EXPECT_EQ(0.5, si.Kpile(12.1));
    EXPECT_EQ(201.09708733338, si.UltimateSideShear(40.0));  // 0.5 tan 40 * 800 = 335.6 kPa

    // Adhesion in clay (phi = 0, so beta = 0): alpha c with alpha 0.55 up to
    // c / pa = 1.5, 0.55 - 0.1 (c / pa - 1.5) beyond, at least 0.45.
    struct Case {
        double c;
        double alpha;
    };
    for (const Case& k : {Case{1000.0, 0.55}, Case{3174.33, 0.55}, Case{4000.0, 0.55 - 0.1 * (4000.0 / 2116.22 - 1.5)},
                          Case{10000.0, 0.45}}) {
        SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, k.c, false, 4.0}});
        const THelicalPile p(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({20.0}), 0.0, 1.0, true);
        EXPECT_NEAR(k.alpha * k.c, p.UltimateSideShear(5.0), 1e-9) << k.c;
        EXPECT_NEAR(0.95 * 2.0, p.Kpile(5.0), 1e-12);  // Ko sqrt(OCR) = 0.95 * 2
    }
    // Silt with phi = 30 and OCR 4: beta = (1 - sin 30) * 2 * tan 20.
    SetPileProfile(0, {{TMaterial::Silt, 0.0, 100.0, 100.0, 30.0, 0.0, false, 4.0}});
    const THelicalPile silt(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({20.0}), 0.0, 1.0, true);
    EXPECT_NEAR((1.0 - Sin(30.0)) * 2.0 * std::tan(2.0 / 3.0 * 30.0 * 0.017453293), silt.beta(5.0), 1e-12);
    EXPECT_NEAR(0.95 - Sin(30.0), silt.Ko(5.0), 1e-12);
}

// Bearing factors at phi = 0 (published form of the factors: 10^0.954 = 9.0,
// 10^0.0394 = 1.095) and at 30 degrees.
TEST(HelicalPileEngine, BearingFactors) {
    SetClay();
    const THelicalPile p(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({10.0}), 0.0, 1.0, true);
    EXPECT_NEAR(9.0, p.NcStar(0.0), 0.005);
    EXPECT_NEAR(1.095, p.NqStar(0.0), 0.001);
    EXPECT_NEAR(61.25, p.NqStar(30.0), 0.01);
}

TEST(HelicalPileEngine, RefusesWhatItCannotCompute) {
    SetClay();
    const auto refusal = [](auto make) -> std::string {
        try {
            make();
        } catch (const EProgramError& e) {
            return e.what();
        }
        return "";
    };
    const TSoilProfile profile = CurrentSoilProfile();
    EXPECT_NE("", refusal([&] { THelicalPile(profile, 0.25, 0, Arr({}), Arr({}), 0.0, 1.0, true); }));
    EXPECT_NE("", refusal([&] { THelicalPile(profile, 0.25, 2, Arr({1.0}), Arr({3.0}), 0.0, 1.0, true); }));
    EXPECT_NE("", refusal([&] { THelicalPile(profile, 0.25, 1, Arr({0.25}), Arr({3.0}), 0.0, 1.0, true); }));
    EXPECT_NE("", refusal([&] { THelicalPile(profile, 0.25, 2, Arr({1.0, 1.0}), Arr({3.0, 3.0}), 0.0, 1.0, true); }));
    LayerCount = 0;
    EXPECT_NE("", refusal([] { THelicalPile(CurrentSoilProfile(), 0.25, 1, Arr({1.0}), Arr({3.0}), 0.0, 1.0, true); }));
}

// ---------------------------------------------------------------------------
// Plate sizing
// ---------------------------------------------------------------------------

// A 12 in. plate on a 3 in. shaft (a = 6, ro = 1.5 in.) under 50 psi, and a
// 300 mm plate on a 100 mm shaft under 0.4 MPa: the sizing ends at the
// thickness whose plastic moment phi Fy t^2 / 4 equals the moment at the
// shaft, t = sqrt(4 M / (phi Fy)), within a fraction of a percent.
TEST(HelixPlateSizing, MatchesTheClampedFreeAnnularPlate) {
    struct Case {
        uint8_t units;
        double a, ro, q, fy;
        bool factored;
        double t0;
    };
    for (const Case& k : {Case{0, 6.0, 1.5, 50.0, 36000.0, false, 0.5}, Case{0, 6.0, 1.5, 50.0, 36000.0, true, 2.0},
                          Case{1, 150.0, 50.0, 0.4, 250.0, false, 12.0}, Case{1, 150.0, 50.0, 0.4, 250.0, true, 1.0}}) {
        SetClay();
        UnitSystem = k.units;
        const double phi = k.factored ? 0.9 : 0.5;
        const double m = ClampedFreeMomentAtShaft(k.a, k.ro, 0.3, k.q);
        const double exact = std::sqrt(4.0 * m / (phi * k.fy));
        const THelixPlate plate(k.factored, SteelModulus(), SteelPoissonRatio(), k.fy, k.t0, k.ro, k.a, k.q);
        EXPECT_NEAR(m, plate.Mr(k.ro), 1e-9 * m);
        EXPECT_NEAR(0.0, plate.Mr(k.a), 1e-9 * m);  // free rim
        EXPECT_NEAR(exact, plate.Thickness(), 0.003 * exact);
        EXPECT_GT(plate.Utilization(), 0.997);
        EXPECT_LT(plate.Utilization(), 1.003);
        EXPECT_NEAR(plate.UtilizationAt(plate.Thickness()), plate.Utilization(), 1e-12);
    }
}

TEST(HelixPlateSizing, APlateWithoutPressureIsNotSized) {
    SetClay();
    const THelixPlate plate(false, SteelModulus(), 0.3, 36000.0, 0.5, 1.5, 6.0, 0.0);
    EXPECT_FALSE(plate.Sized());
    EXPECT_EQ(0.0, plate.Thickness());
    EXPECT_THROW(THelixPlate(false, 0.0, 0.3, 36000.0, 0.5, 1.5, 6.0, 10.0), EProgramError);
    EXPECT_THROW(THelixPlate(false, 2.9e7, 0.3, 36000.0, 0.5, 6.0, 6.0, 10.0), EProgramError);
}

// Two plates of 12 and 14 in. on a 3 in. shaft, capacities 6000 and 8000 lb,
// a side share of 2000 lb and a load of 12000 lb: shares 12000 * 6/16 = 4500
// and 12000 * 8/16 = 6000 lb over annuli pi/4 (144 - 9) and pi/4 (196 - 9)
// in^2. In SI the same with kN: 4.5 kN on a 300 mm plate is 4500 N.
TEST(HelixPlateSizing, DesignHelixPlatesSharesTheLoad) {
    SetClay();
    DArray t;
    DesignHelixPlates(UnitSystem, false, 2, Arr({12.0, 14.0}), 12000.0, 3.0, 2000.0, 36000.0, Arr({6000.0, 8000.0}), t);
    ASSERT_EQ(3u, t.size());
    const double q1 = 4500.0 / (kPi / 4.0 * 135.0);
    const double q2 = 6000.0 / (kPi / 4.0 * 187.0);
    EXPECT_NEAR(std::sqrt(4.0 * ClampedFreeMomentAtShaft(6.0, 1.5, 0.3, q1) / (0.5 * 36000.0)), t[1], 0.003 * t[1]);
    EXPECT_NEAR(std::sqrt(4.0 * ClampedFreeMomentAtShaft(7.0, 1.5, 0.3, q2) / (0.5 * 36000.0)), t[2], 0.003 * t[2]);

    SetSand();
    DesignHelixPlates(UnitSystem, true, 2, Arr({300.0, 300.0}), 12.0, 100.0, 2.0, 250.0, Arr({6.0, 0.0}), t);
    const double qSI = 1000.0 * 12.0 * 6.0 / 8.0 / (kPi / 4.0 * (90000.0 - 10000.0));
    EXPECT_NEAR(std::sqrt(4.0 * ClampedFreeMomentAtShaft(150.0, 50.0, 0.3, qSI) / (0.9 * 250.0)), t[1], 0.003 * t[1]);
    EXPECT_EQ(0.0, t[2]);  // no share: not sized

    EXPECT_THROW(DesignHelixPlates(UnitSystem, false, 1, Arr({12.0}), 1000.0, 3.0, 0.0, 36000.0, Arr({0.0}), t),
                 EProgramError);
    EXPECT_THROW(DesignHelixPlates(UnitSystem, false, 1, Arr({3.0}), 1000.0, 3.0, 0.0, 36000.0, Arr({10.0}), t),
                 EProgramError);
}

// D = 3 in., t = 0.25 in., Fy = 36000 psi, unfactored, 10000 lb:
// 10000 / (36000 * pi/4 (9 - 6.25) * 0.5) = 0.2572.
// D = 100 mm, t = 10 mm, Fy = 250 MPa, factored, 100000 N:
// 100000 / (250 * pi/4 (10000 - 6400) * 0.9) = 0.1572.
TEST(HelicalShaftCheck, Utilization) {
    double u = 0.0;
    HelicalShaftUtilization(false, u, 10000.0, 3.0, 0.25, 36000.0);
    EXPECT_NEAR(10000.0 / (36000.0 * kPi / 4.0 * 2.75 * 0.5), u, 1e-12);
    EXPECT_NEAR(0.257, u, 0.0005);
    HelicalShaftUtilization(true, u, 100000.0, 100.0, 10.0, 250.0);
    EXPECT_NEAR(100000.0 / (250.0 * kPi / 4.0 * 3600.0 * 0.9), u, 1e-12);
    EXPECT_THROW(HelicalShaftUtilization(false, u, 1.0, 3.0, 0.0, 36000.0), EProgramError);
    EXPECT_THROW(HelicalShaftUtilization(false, u, 1.0, 3.0, 0.25, 0.0), EProgramError);
}

TEST(HelicalHelpers, InterpolationFrustumAndSteel) {
    EXPECT_EQ(1.125, InterpolateLinear(3.0, 1.0, 8.0, 1.25, 5.5));
    EXPECT_EQ(1.5, InterpolateLinear(2.0, 1.0, 2.0, 2.0, 7.0));
    EXPECT_NEAR(kPi / 3.0 * 3.0 * 5.25, FrustumVolume(0.5, 2.0, 3.0), 1e-12);
    UnitSystem = 0;
    EXPECT_EQ(2.9e7, SteelModulus());
    UnitSystem = 1;
    EXPECT_EQ(200000.0, SteelModulus());
    UnitSystem = 2;
    EXPECT_EQ(0.0, SteelModulus());
    UnitSystem = 0;
    EXPECT_EQ(0.3, SteelPoissonRatio());
}
