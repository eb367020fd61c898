// The axial pile engine against hand calculations.
//
// Common numbers (DegreesToRadians and RadiansToDegrees use the program's
// decimal constants, so 30 degrees come back as 30.0000008):
//   Nq*(30) = 10^(0.00045812 * 900 + 0.04451356 * 30 + 0.03936644) = 61.2465034
//   Nc*(0)  = 10^0.95406699 = 8.99636340
//   tip limit q_lim = Nq* tan 30 * 1000 psf = 35360.6864 psf, or
//                     Nq* tan 30 * 47.8802588889 kPa = 1693.07882 kPa
//   tan 27 (concrete, delta = 0.9 phi) = 0.509525449, tan 20 (steel) = 0.363970234
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "piles/AxialPileCapacity.h"
#include "piles/ui/PileRunInputs.h"
#include "tests/piles/PileProfile.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQLimitPsf = 35360.68637546794;
constexpr double kQLimitKPa = 1693.0788181466041;
constexpr double kNc0 = 8.996363398912154;

// Relative comparison for hand-calculated values.
void ExpectClose(double expected, double actual, double relative = 1e-7) {
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << "expected " << expected;
}

struct TPileArgs {
    double B = 1.0;
    double BTip = 1.0;
    double L = 20.0;
    double Top = 0.0;
    double Area = 0.0;
    double TipArea = 0.0;
    double Perimeter = 0.0;
    double Wall = 0.5;
    double PlugRatio = 1.0;
    double Modulus = 4.176e9;
    TPileType Type = TPileType::Driven;
    TPileMaterial Material = TPileMaterial::Steel;
    TPileShape Shape = TPileShape::Cylindrical;
    int HPIndex = -1;
    double Efficiency = 1.0;
    TUserPileSection User{};
};

TAxialPile Build(const TPileArgs& a) {
    return TAxialPile(CurrentSoilProfile(), a.B, a.BTip, a.L, a.Top, a.Area, a.TipArea, a.Perimeter, a.Wall,
                      a.PlugRatio, a.Modulus, a.Type, a.Material, a.Shape, HPPiles, a.HPIndex, a.Efficiency, a.User);
}

}  // namespace

// Driven square concrete pile, B = 1 ft, in sand of 100 pcf and 30 degrees.
// K = 1.0 at phi = 30, beta = tan 27. Side: 4 * beta * 100 * integral of z dz
// (the midpoint rule is exact for a linear stress). Tip: Nq* * 100 * L, at
// most q_lim, times B^2.
//   L = 20: side 4 * 50.9525449 * 200 = 40762.0373 lb; tip limited: 35360.6864 lb
//   L = 5:  side 4 * 50.9525449 * 12.5 = 2547.62733 lb; tip 61.2465034 * 500 = 30623.2517 lb
TEST(AxialPileEngine, DrivenSquareConcretePileInSandUS) {
    SetSandProfile(0);
    struct Case {
        double L, tip, side;
    } cases[] = {{20.0, kQLimitPsf, 40762.03726567866}, {5.0, 30623.25167790147, 2547.627329104916}};
    for (const Case& c : cases) {
        TPileArgs a;
        a.L = c.L;
        a.Shape = TPileShape::Square;
        a.Material = TPileMaterial::Concrete;
        const TAxialPile p = Build(a);
        ExpectClose(c.tip, p.UltimateTipCapacity());
        ExpectClose(c.side, p.UltimateSideCapacity());
        ExpectClose(c.tip + c.side, p.UltimateCapacity());
        EXPECT_TRUE(p.pPlugged());  // a solid section: both passes agree
        ExpectClose(4.0, p.pPerimeter());
        ExpectClose(1.0, p.pTipCrossSection());
    }
}

// The same pile in SI: B = 0.3 m, L = 6 m, 16 kN/m^3.
//   side 1.2 * tan 27 * 16 * 6^2/2 = 176.092001 kN
//   tip: Nq* * 96 = 5879.7 kPa > q_lim, so 0.09 * 1693.07882 = 152.377094 kN
TEST(AxialPileEngine, DrivenSquareConcretePileInSandSI) {
    SetSandProfile(1);
    TPileArgs a;
    a.B = a.BTip = 0.3;
    a.L = 6.0;
    a.Shape = TPileShape::Square;
    a.Material = TPileMaterial::Concrete;
    a.Modulus = 2.0e7;
    const TAxialPile p = Build(a);
    ExpectClose(0.09 * kQLimitKPa, p.UltimateTipCapacity());
    ExpectClose(176.0920009877318, p.UltimateSideCapacity());
}

// Drilled shaft in clay, undrained: c = 1000 psf, 100 pcf, B = 2 ft, L = 30 ft.
//   fs(z) = 0.55 c^0.7 (100 z)^0.3 (40 / (L/B))^0.2; at z = 15 ft:
//   0.55 * 1000^0.7 * 1500^0.3 * (40/15)^0.2
//   side: pi B * integral = pi B * k L^1.3 / 1.3 = 134912.0 lb; the midpoint
//   rule over 50 slices lies 0.044 % above it
//   tip: phi = 0 gives Nq* tan phi = 0, so Q_tip = pi * 1^2 * Nc*(0) * c = 28262.9092 lb
TEST(AxialPileEngine, DrilledShaftInClayUS) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 100.0, 0.0, 1000.0, false}});
    TPileArgs a;
    a.B = a.BTip = 2.0;
    a.L = 30.0;
    a.Type = TPileType::Drilled;
    a.Material = TPileMaterial::Concrete;
    const TAxialPile p = Build(a);
    const double fs15 = 0.55 * std::pow(1000.0, 0.7) * std::pow(1500.0, 0.3) * std::pow(40.0 / 15.0, 0.2);
    ExpectClose(fs15, p.UltimateSideShear(15.0));
    ExpectClose(kPi * kNc0 * 1000.0, p.UltimateTipCapacity());
    EXPECT_NEAR(p.UltimateSideCapacity(), 134912.00081114215, 0.001 * 134912.0);
    EXPECT_GT(p.UltimateSideCapacity(), 134912.0);
}

// SI: c = 50 kPa, 8 kN/m^3, B = 0.6 m, L = 9 m: tip pi 0.3^2 Nc*(0) 50 = 127.185 kN;
// fs(4.5) = 0.55 * 50^0.7 * 36^0.3 * (40/15)^0.2.
TEST(AxialPileEngine, DrilledShaftInClaySI) {
    SetPileProfile(1, {{TMaterial::Clay, 0.0, 30.0, 8.0, 0.0, 50.0, false}});
    TPileArgs a;
    a.B = a.BTip = 0.6;
    a.L = 9.0;
    a.Type = TPileType::Drilled;
    a.Material = TPileMaterial::Concrete;
    a.Modulus = 2.0e7;
    const TAxialPile p = Build(a);
    ExpectClose(0.55 * std::pow(50.0, 0.7) * std::pow(36.0, 0.3) * std::pow(40.0 / 15.0, 0.2), p.UltimateSideShear(4.5));
    ExpectClose(kPi * 0.09 * kNc0 * 50.0, p.UltimateTipCapacity());
}

// Above the top of the embedded pile the stress difference is negative: an
// undrained layer gives no friction there instead of a power of a negative number.
TEST(AxialPileEngine, UndrainedShearAbovePileTopIsZero) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 100.0, 0.0, 1000.0, false}});
    TPileArgs a;
    a.Top = 5.0;
    a.L = 10.0;
    const TAxialPile p = Build(a);
    EXPECT_EQ(0.0, p.UltimateSideShear(2.0));
    EXPECT_EQ(0.0, p.UltimateSideShear(5.0));
    EXPECT_GT(p.UltimateSideShear(6.0), 0.0);
}

// Open steel pipe, B = 2 ft, wall 0.5 in (t = 1/24 ft), L = 20 ft in the sand;
// beta = tan 20, tip limited to q_lim.
//   plugged:   perimeter 2 pi, tip pi; 111087.8 + 45738.8 = 156826.722 lb
//   unplugged: perimeter pi (2 + 0.5 (2 - 1/12)) = 9.29385, tip pi t (B - t) = 0.256345 ft^2
//              tip 9064.54342 lb, side 9.29385 * 36.3970 * 200 = 67653.9030 lb
// The plugged capacity is the larger by far: the unplugged pass governs.
TEST(AxialPileEngine, OpenPipeUnpluggedPassGoverns) {
    SetSandProfile(0);
    TPileArgs a;
    a.B = a.BTip = 2.0;
    a.Shape = TPileShape::Pipe;
    const TAxialPile p = Build(a);
    EXPECT_FALSE(p.pPlugged());
    ExpectClose(9064.543419312415, p.UltimateTipCapacity());
    ExpectClose(67653.90302173723, p.UltimateSideCapacity());
    // The section of the governing pass stays with the pile.
    const double t = 0.5 / 12.0;
    ExpectClose(kPi * (2.0 + 0.5 * (2.0 - 2.0 * t)), p.pPerimeter());
    ExpectClose(kPi * t * (2.0 - t), p.pTipCrossSection());
    ExpectClose(kPi * t * (2.0 - t), p.pCrossSection());
}

// Its load-settlement curve ends at the capacity of the governing pass: at a
// tip settlement of 50 x 0.05 in = 0.2083 ft the tip movement exceeds 10 % of
// the tip width (0.2 ft) and the drained shaft is fully mobilised.
TEST(AxialPileEngine, UnpluggedPipeCurveEndsAtItsCapacity) {
    SetSandProfile(0);
    TPileArgs a;
    a.B = a.BTip = 2.0;
    a.Shape = TPileShape::Pipe;
    const TAxialPile p = Build(a);
    double top = 0.0;
    const double load = p.MobilizedPileLoad(50.0 / 240.0, top);
    ExpectClose(p.UltimateCapacity(), load, 1e-9);
    EXPECT_GT(top, 50.0 / 240.0);
}

// Equal capacities of both passes (a solid round pile) report PLUGGED.
TEST(AxialPileEngine, EqualPassesArePlugged) {
    SetSandProfile(0);
    const TAxialPile p = Build(TPileArgs{});
    EXPECT_TRUE(p.pPlugged());
}

// HP12X53, driven steel in the sand, L = 60 ft; K = 0.5 for an H-pile at
// phi = 30, beta = 0.5 tan 20 = 0.181985117; side per unit perimeter
// 18.1985117 * 60^2/2 = 32757.3211 lb/ft.
//   plugged:   perimeter 2 (11.8 + 12) / 12 = 3.966667 ft, tip (11.8 * 12 / 144) * ratio ft^2
//   unplugged: perimeter (2 * 11.8 + 4 * 12 - 2 * 0.435) / 12 = 5.894167 ft, tip 15.5 / 144 ft^2
// With ratio 0.5: plugged 17384.0 + 129937.4 = 147321 < unplugged 3806.2 + 193077.8: PLUGGED.
TEST(AxialPileEngine, HPPileUsesTheTableSection) {
    SetSandProfile(0);
    SetHP12X53();
    TPileArgs a;
    a.B = a.BTip = 11.8 / 12.0;
    a.L = 60.0;
    a.Shape = TPileShape::HP;
    a.HPIndex = 0;
    a.PlugRatio = 0.5;
    a.Perimeter = 100.0;  // a typed perimeter is ignored for an H-pile
    a.User = {false, false, true};
    const TAxialPile half = Build(a);
    EXPECT_TRUE(half.pPlugged());
    ExpectClose(2.0 * (11.8 + 12.0) / 12.0, half.pPerimeter());
    ExpectClose(15.5 / 144.0, half.pCrossSection());
    const double sidePerFoot = 0.5 * std::tan(20.0 * 0.017453293) * 100.0 * 1800.0;
    ExpectClose(half.pPerimeter() * sidePerFoot, half.UltimateSideCapacity(), 1e-6);
    ExpectClose(11.8 * 12.0 / 144.0 * 0.5 * kQLimitPsf, half.UltimateTipCapacity(), 1e-6);

    a.PlugRatio = 1.0;
    const TAxialPile full = Build(a);
    EXPECT_TRUE(full.pPlugged());
    ExpectClose(2.0 * half.UltimateTipCapacity(), full.UltimateTipCapacity());
    ExpectClose(2.0 * half.pTipCrossSection(), full.pTipCrossSection());
}

// In SI the table's inches become metres by 0.0254.
TEST(AxialPileEngine, HPPileSectionInSI) {
    SetSandProfile(1);
    SetHP12X53();
    TPileArgs a;
    a.B = a.BTip = 11.8 * 0.0254;
    a.L = 18.0;
    a.Modulus = 2.0e8;
    a.Shape = TPileShape::HP;
    a.HPIndex = 0;
    a.PlugRatio = 0.5;
    const TAxialPile p = Build(a);
    ASSERT_TRUE(p.pPlugged());
    ExpectClose(2.0 * 0.0254 * (11.8 + 12.0), p.pPerimeter());
    ExpectClose(15.5 * 0.0254 * 0.0254, p.pCrossSection());
    ExpectClose(0.0254 * 0.0254 * 11.8 * 12.0 * 0.5, p.pTipCrossSection());
}

// The H-pile rules follow the shape given to the engine, not the page's
// shape: a pile of shape Other keeps its typed perimeter while the page shows HP.
TEST(AxialPileEngine, HPRulesFollowTheShapePassed) {
    SetSandProfile(0);
    SetHP12X53();
    PileShape = TPileShape::HP;
    TPileArgs a;
    a.Shape = TPileShape::Other;
    a.Perimeter = 3.0;
    a.Area = 0.5;
    a.TipArea = 0.6;
    const TAxialPile p = Build(a);
    EXPECT_EQ(3.0, p.pPerimeter());
    EXPECT_EQ(0.5, p.pCrossSection());
    EXPECT_EQ(0.6, p.pTipCrossSection());
    EXPECT_EQ(1.0, p.Kpile(10.0));  // K of a driven pile that is no H-pile, at phi = 30
}

// Building a pile of shape Other does not change the page's typed-section flags.
TEST(AxialPileEngine, ShapeOtherLeavesThePageFlags) {
    SetSandProfile(0);
    UserPileArea = UserPileTipArea = UserPilePerimeter = false;
    TPileArgs a;
    a.Shape = TPileShape::Other;
    a.Perimeter = 3.0;
    a.Area = a.TipArea = 0.5;
    a.User = CurrentUserPileSection();
    const TAxialPile p = Build(a);
    EXPECT_EQ(3.0, p.pPerimeter());
    EXPECT_FALSE(UserPileArea);
    EXPECT_FALSE(UserPileTipArea);
    EXPECT_FALSE(UserPilePerimeter);
}

// K of a drilled shaft by depth below its top: 0.7 down to exactly 7.5 m
// (24.606299212598425 ft), 0.6 down to exactly 12 m (39.37007874015748 ft), then 0.5.
TEST(AxialPileEngine, DrilledKByDepthBelowTop) {
    struct Case {
        uint8_t units;
        double depthBelowTop, K;
    } cases[] = {{1, 7.5, 0.7},  {1, 7.5001, 0.6}, {1, 12.0, 0.6}, {1, 12.0001, 0.5},
                 {0, 24.606299212598425, 0.7}, {0, 24.61, 0.6}, {0, 39.37007874015748, 0.6}, {0, 39.38, 0.5}};
    for (const Case& c : cases) {
        SetSandProfile(c.units);
        TPileArgs a;
        a.Type = TPileType::Drilled;
        a.Top = 2.0;
        a.L = 50.0;
        const TAxialPile p = Build(a);
        EXPECT_EQ(c.K, p.Kpile(2.0 + c.depthBelowTop)) << int(c.units) << " " << c.depthBelowTop;
    }
}

// K of a driven pile: 1.0 below 30 degrees, 1.5 above 37, linear between;
// an H-pile 0.5 lower.
TEST(AxialPileEngine, DrivenKByFrictionAngle) {
    struct Case {
        double phi;
        TPileShape shape;
        double K;
    } cases[] = {{28.0, TPileShape::Square, 1.0}, {33.5, TPileShape::Square, 1.25}, {38.0, TPileShape::Square, 1.5},
                 {28.0, TPileShape::HP, 0.5},     {33.5, TPileShape::HP, 0.75},     {38.0, TPileShape::HP, 1.0}};
    for (const Case& c : cases) {
        SetPileProfile(0, {{TMaterial::Sand, 0.0, 100.0, 100.0, c.phi, 0.0, true}});
        SetHP12X53();
        TPileArgs a;
        a.Shape = c.shape;
        a.HPIndex = 0;
        a.PlugRatio = 0.5;
        const TAxialPile p = Build(a);
        EXPECT_DOUBLE_EQ(c.K, p.Kpile(10.0)) << c.phi;
    }
}

// A drained layer under a drilled shaft gives at most 4200 psf (201.09708733338
// kPa); a driven pile has no cap. At 190 ft below the top (K = 0.5):
// 0.5 tan 30 * 100 * 190 = 5485 psf > 4200; driven steel (K = 1.0 at
// phi = 30): tan 20 * 19000 = 6915.43 psf. In SI at 58 m: 0.5 tan 30 * 16 * 58
// = 267.9 kPa > 201.1; driven tan 20 * 928 = 337.8 kPa.
TEST(AxialPileEngine, DrilledShaftShearCap) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        SetSandProfile(units);
        const double depth = units == 1 ? 58.0 : 190.0;
        const double unitWeight = units == 1 ? 16.0 : 100.0;
        TPileArgs a;
        a.L = depth + 1.0;
        a.Type = TPileType::Drilled;
        EXPECT_EQ(units == 1 ? 201.09708733338 : 4200.0, Build(a).UltimateSideShear(depth));
        a.Type = TPileType::Driven;
        ExpectClose(std::tan(20.0 * 0.017453293) * unitWeight * depth, Build(a).UltimateSideShear(depth));
    }
}

// Fine drained layer: beta = (1 - sin phi) sqrt(OCR) tan delta; phi = 25,
// OCR 4, concrete: (1 - 0.422618) * 2 * tan 22.5 = 0.478354.
TEST(AxialPileEngine, BetaOfDrainedFineLayer) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 100.0, 25.0, 0.0, true, 4.0}});
    TPileArgs a;
    a.Material = TPileMaterial::Concrete;
    ExpectClose((1.0 - std::sin(25.0 * 0.017453293)) * 2.0 * std::tan(22.5 * 0.017453293), Build(a).beta(5.0));
}

// The mobilisation curves: drained side shear 100 r up to 1 % of the width;
// undrained about full at 1 % and 0.9 from 2 % on; tip 2.2371 r^0.3497,
// full from 10 % of the tip width on.
TEST(AxialPileEngine, MobilisationShapes) {
    EXPECT_DOUBLE_EQ(0.5, TAxialPile::SideMobilization(true, 0.005));
    EXPECT_EQ(1.0, TAxialPile::SideMobilization(true, 0.02));
    EXPECT_NEAR(1.0, TAxialPile::SideMobilization(false, 0.01), 0.002);
    EXPECT_DOUBLE_EQ(0.95, TAxialPile::SideMobilization(false, 0.015));
    EXPECT_EQ(0.9, TAxialPile::SideMobilization(false, 0.02));
    EXPECT_EQ(0.9, TAxialPile::SideMobilization(false, 0.5));
    EXPECT_NEAR(1.0, TAxialPile::TipMobilization(0.0999999), 2e-5);
    EXPECT_EQ(1.0, TAxialPile::TipMobilization(0.1));
    EXPECT_EQ(0.0, TAxialPile::TipMobilization(0.0));
}

// The first point of a curve: with a very stiff pile every node moves with the
// tip, so the top load is Q_tip m_tip(s / B) + Q_side m_side(s / B). For the
// square pile of L = 20 ft at s = 0.05 in = 1/240 ft: r = 1/240,
// m_side = 100 r = 0.416667, m_tip = 2.23713806 (1/240)^0.34968791.
TEST(AxialPileEngine, CurveFollowsTheTransferShapes) {
    SetSandProfile(0);
    TPileArgs a;
    a.Shape = TPileShape::Square;
    a.Material = TPileMaterial::Concrete;
    a.Modulus = 1e16;
    const TAxialPile p = Build(a);
    const double s = 1.0 / 240.0;
    double top = 0.0;
    const double load = p.MobilizedPileLoad(s, top);
    const double expected = kQLimitPsf * 2.23713805645028 * std::pow(s, 0.349687906900706) +
                            40762.03726567866 * 100.0 * s;
    ExpectClose(expected, load, 1e-6);
    EXPECT_NEAR(s, top, 1e-9);

    // A real concrete pile shortens under the load: its top settles more than
    // its tip, and a larger settlement carries a larger load.
    a.Modulus = 57000.0 * std::sqrt(4000.0) * 144.0;
    const TAxialPile q = Build(a);
    double top1 = 0.0, top2 = 0.0;
    const double p1 = q.MobilizedPileLoad(s, top1);
    const double p2 = q.MobilizedPileLoad(2.0 * s, top2);
    EXPECT_GT(top1, s);
    EXPECT_GT(p2, p1);
    EXPECT_GT(top2, top1);
    EXPECT_GT(p1, load);  // the upper shaft moves more than the tip and mobilises more friction
}

TEST(AxialPileEngine, ZeroTipSettlementCarriesNoLoad) {
    SetSandProfile(0);
    const TAxialPile p = Build(TPileArgs{});
    double top = 1.0;
    EXPECT_EQ(0.0, p.MobilizedPileLoad(0.0, top));
    EXPECT_EQ(0.0, top);
}

// Uplift: a 3 ft clay (undrained, c = 600 psf) over the sand; square pile B = 1 ft.
// PullOutForce counts the fine layers only: over sand alone it is 0.
// PullOutCapacity between 5 and 15 ft in the sand (driven steel, beta = tan 20):
// 4 * tan 20 * integral of (stress(z) - stress(top)) dz.
TEST(AxialPileEngine, PullOutForceAndCapacity) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 3.0, 100.0, 0.0, 600.0, false},
                       {TMaterial::Sand, 3.0, 100.0, 100.0, 30.0, 0.0, true}});
    TPileArgs a;
    a.Shape = TPileShape::Square;
    const TAxialPile p = Build(a);
    EXPECT_EQ(0.0, p.PullOutForce(5.0, 15.0, 20.0));
    EXPECT_GT(p.PullOutForce(0.0, 3.0, 20.0), 0.0);
    // Stress at z is 100 z (both layers 100 pcf, top at 0): 4 tan20 * 100 * (15^2 - 5^2)/2.
    ExpectClose(4.0 * std::tan(20.0 * 0.017453293) * 100.0 * 100.0, p.PullOutCapacity(0.0, 5.0, 15.0));
}

// Inputs whose arithmetic cannot go on are refused with a message.
TEST(AxialPileEngine, RefusesUnusableInputs) {
    SetSandProfile(0);
    TPileArgs a;
    a.B = 0.0;
    EXPECT_THROW(Build(a), EProgramError);
    a = TPileArgs{};
    a.L = 0.0;
    EXPECT_THROW(Build(a), EProgramError);
    a = TPileArgs{};
    a.Shape = TPileShape::HP;
    a.HPIndex = 5;
    HPPiles.clear();
    EXPECT_THROW(Build(a), EProgramError);
    a = TPileArgs{};
    a.Modulus = 0.0;
    double top = 0.0;
    EXPECT_THROW(Build(a).MobilizedPileLoad(0.01, top), EProgramError);
    LayerCount = 0;
    EXPECT_THROW(Build(TPileArgs{}), EProgramError);
}
