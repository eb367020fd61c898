// Immediate (strain-influence) and consolidation settlement worked by hand.
//
// Immediate settlement: s = C1 C2 dq sum(Iz dz / E) x 12 (in) or x 1000 (mm),
//   C1 = max(0.5, 1 - 0.5 s'0/dq), C2 = 1 + 0.2 log10(50) = 1.339794,
//   dz = 4B/100, Iz rising linearly from Iz0 at the base to Izp at zp and
//   falling to 0 at zmax; Izp = 0.5 + 0.1 sqrt((q - s'0) / s'(Df + zp)).
//   The sublayer midpoints integrate each straight part exactly; where the
//   peak zp falls in the middle of a sublayer (square footings: zp = 12.5 dz)
//   that sublayer adds Izp dz instead of its area, (a + b) dz^2 / 8 more,
//   a and b being the two slopes of the diagram.
// Consolidation: 50 sublayers of 4B/50; a sublayer at t below the base gets
//   ds = dq B L / ((B + t)(L + t)) and settles
//   dz/(1+e0) [Cc log10(s'f/s'0)] (OCR <= 1.1), dz/(1+e0) [Cr log10(s'f/s'0)]
//   (s'p > s'f) or dz/(1+e0) [Cr log10(s'p/s'0) + Cc log10(s'f/s'p)].
#include <gtest/gtest.h>

#include <vector>

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "shallow/Settlement.h"
#include "tests/shallow/ProgramSettlement.h"
#include "tests/shallow/ShallowProfile.h"

namespace {

// Sand of 120 pcf, N1,60 = 20 (E = 20 x 14000 = 280000 psf), to 40 ft.
void SandUS(double bottom = 40.0) {
    SetProfile(0, {{TMaterial::Sand, 0.0, bottom, 120.0}});
    Layers[1].SPTDataAvailable = true;
    Layers[1].SPTN_60 = 20;
    Layers[1].SPTN1_60 = 20;
}

// Sand 0-5 ft (120 pcf), a thin compressible layer 5-5.8 ft (100 pcf), sand
// below (120 pcf). With B = 5 ft and Df = 3 ft the consolidation sublayers are
// 0.4 ft thick and exactly two of them, at 5.2 and 5.6 ft, lie in the thin layer:
//   z = 5.2: s'0 = 600 + 20 = 620 psf, t = 2.2, ds = 3000 x 25 / 7.2^2 = 1446.76, s'f = 2066.76;
//   z = 5.6: s'0 = 600 + 60 = 660 psf, t = 2.6, ds = 3000 x 25 / 7.6^2 = 1298.48, s'f = 1958.48;
//   log10(2066.76/620) = 0.522898, log10(1958.48/660) = 0.472374.
void ThinLayerUS(TMaterial material, double Cc, double Cr, double e0, double OCR) {
    SetProfile(0, {{TMaterial::Sand, 0.0, 5.0, 120.0},
                   {material, 5.0, 5.8, 100.0},
                   {TMaterial::Sand, 5.8, 40.0, 120.0}});
    ManualStrengthInput = true;
    Layers[2].Cc = Cc;
    Layers[2].Cr = Cr;
    Layers[2].eo = e0;
    Layers[2].OCR = OCR;
}

}  // namespace

// --- immediate settlement -------------------------------------------------------------

TEST(ShallowImmediateSettlement, SquareFootingOnSandUS) {
    // B = L = 5 ft, Df = 3 ft, q = 3000 psf, full overburden: dq = 3000.
    // s'0 = 360, C1 = 1 - 0.5 x 360/3000 = 0.94. dz = 0.2 ft.
    // zp = 2.5, zmax = 10, Iz0 = 0.1; Izp = 0.5 + 0.1 sqrt(2640/660) = 0.7.
    // Area 2.5 x 0.8/2 + 7.5 x 0.7/2 = 3.625; peak sublayer adds
    // (0.24 + 0.093333) x 0.04 / 8 = 0.001667: sum Iz dz = 3.626667 ft.
    // s = 0.94 x 1.339794 x 3000 x 3.626667 / 280000 x 12 = 0.587243 in.
    SandUS();
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 0.587243, 1e-6);
    EXPECT_NEAR(StrainInfluenceFactor(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 0.0), 0.1, 1e-12);
    EXPECT_NEAR(StrainInfluenceFactor(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 2.5), 0.7, 1e-12);
    EXPECT_NEAR(StrainInfluenceFactor(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 6.25), 0.35, 1e-12);
    EXPECT_EQ(StrainInfluenceFactor(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 10.5), 0.0);
    EXPECT_NEAR(PeakStrainInfluence(CurrentSoilProfile(), 3.0, 3000.0, 2.5), 0.7, 1e-12);
    // The profile ends at 6 ft: deeper sublayers take the last layer's
    // properties and its unit weight, so nothing changes.
    SandUS(6.0);
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 0.587243, 1e-6);
}

TEST(ShallowImmediateSettlement, StripFootingOnSandFromTheConeSI) {
    // Sand of 18 kN/m^3, qc = 8000 kPa, no SPT. B = 1.5 m, L = 15 m (L/B = 10):
    // f = 43/18 + 10/9 = 3.5, E = 28000 kPa; zp = B = 1.5, zmax = 4B = 6, Iz0 = 0.2.
    // Df = 1 m, q = 250 kPa: s'0 = 18, C1 = 1 - 0.5 x 18/250 = 0.964;
    // Izp = 0.5 + 0.1 sqrt(232/45) = 0.727058. zp and zmax are sublayer
    // boundaries (dz = 0.06): sum = 1.5 x 0.927058/2 + 4.5 x 0.727058/2 = 2.331175 m.
    // s = 0.964 x 1.339794 x 250 x 2.331175 / 28000 x 1000 = 26.8826 mm.
    SetProfile(1, {{TMaterial::Sand, 0.0, 20.0, 18.0}});
    Layers[1].CPTTipAvailable = true;
    Layers[1].CPTTip = 8000.0;
    EXPECT_NEAR(ProgramImmediateSettlement(1.5, 15.0, 1.0, 250.0), 26.8826, 1e-4);
    // The modulus factor f: 2.5 for a square, 3.5 from L/B = 10 on.
    EXPECT_DOUBLE_EQ(ImmediateSettlementModulus(Layers[1], 1.0, UnitSystem), 20000.0);
    EXPECT_DOUBLE_EQ(ImmediateSettlementModulus(Layers[1], 20.0, UnitSystem), 28000.0);
    EXPECT_DOUBLE_EQ(ModulusFromCPT(Layers[1]), 20000.0);
}

TEST(ShallowImmediateSettlement, EmbedmentFactorIsBoundedAtOneHalf) {
    // q = 300 psf < s'0 = 360: 1 - 0.5 x 360/300 = 0.4 is raised to 0.5, and
    // the peak has no net stress: Izp = 0.5. Area 2.5 x 0.6/2 + 7.5 x 0.5/2 = 2.625,
    // peak sublayer (0.16 + 0.066667) x 0.04/8 = 0.001133: 2.626133.
    // s = 0.5 x 1.339794 x 300 x 2.626133 / 280000 x 12 = 0.0226188 in.
    SandUS();
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 300.0), 0.0226188, 1e-7);
}

TEST(ShallowImmediateSettlement, NetPressureWithoutFullOverburden) {
    SandUS();
    FullOverburden = false;
    // Overburden thickness equal to the embedment: dq = q - s'(0) = q.
    OverburdenThickness = 3.0;
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 0.587243, 1e-6);
    // 1 ft of overburden: dq = 3000 - s'(2) = 2760; C1 = 1 - 0.5 x 360/2760 = 0.934783;
    // the peak still uses the gross pressure (Izp = 0.7):
    // s = 0.934783 x 1.339794 x 2760 x 3.626667 / 280000 x 12 = 0.537265 in.
    OverburdenThickness = 1.0;
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 0.537265, 1e-6);
    // 1 ft of overburden and q = 200 psf: dq = 200 - 240 < 0, no settlement.
    EXPECT_EQ(ProgramImmediateSettlement(5.0, 5.0, 3.0, 200.0), 0.0);
    EXPECT_EQ(ProgramConsolidationSettlement(5.0, 5.0, 3.0, 200.0), 0.0);
}

TEST(ShallowImmediateSettlement, ModulusByBlowCountAndDensityClass) {
    // N1,60 = 0 takes the modulus of N1,60 = 1, so the settlement stays
    // finite: E = 14000 psf, 20 times that of N1,60 = 20: 20 x 0.587243 = 11.744864 in.
    SandUS();
    Layers[1].SPTN1_60 = 0;
    EXPECT_NEAR(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 11.744864, 1e-5);
    // Gravel: 24000 psf per blow; in SI times 0.0478802588889 kPa/psf.
    SetProfile(1, {{TMaterial::Gravel, 0.0, 20.0, 19.0}});
    Layers[1].SPTDataAvailable = true;
    Layers[1].SPTN1_60 = 10;
    EXPECT_NEAR(ModulusFromSPT(Layers[1], UnitSystem), 10 * 1149.126213, 1e-5);
    // By density class (kPa), and for no class or a class of fines.
    struct Row { TMaterial m; bool known; TStiffness s; double kPa; };
    const Row rows[] = {
        {TMaterial::Gravel, true, TStiffness::Very_Loose, 30000}, {TMaterial::Gravel, true, TStiffness::Loose, 80000},
        {TMaterial::Gravel, true, TStiffness::Medium_Dense, 90000}, {TMaterial::Gravel, true, TStiffness::Dense, 120000},
        {TMaterial::Gravel, true, TStiffness::Very_Dense, 200000}, {TMaterial::Gravel, false, TStiffness::Dense, 100000},
        {TMaterial::Gravel, true, TStiffness::Stiff, 100000},
        {TMaterial::Sand, true, TStiffness::Very_Loose, 8000}, {TMaterial::Sand, true, TStiffness::Loose, 25000},
        {TMaterial::Sand, true, TStiffness::Medium_Dense, 35000}, {TMaterial::Sand, true, TStiffness::Dense, 50000},
        {TMaterial::Sand, true, TStiffness::Very_Dense, 80000}, {TMaterial::Sand, false, TStiffness::Loose, 30000},
        {TMaterial::Sand, true, TStiffness::Hard, 30000},
    };
    for (const Row& r : rows) {
        TLayer l;
        l.MaterialType = r.m;
        l.bStiffnessAvailable = r.known;
        l.Stiffness = r.s;
        EXPECT_DOUBLE_EQ(ImmediateSettlementModulus(l, 1.0, UnitSystem), r.kPa) << static_cast<int>(r.s);
    }
    // US customary: kPa times 20.885434273034566.
    UnitSystem = 0;
    TLayer sand;
    sand.MaterialType = TMaterial::Sand;
    EXPECT_NEAR(ImmediateSettlementModulus(sand, 1.0, UnitSystem), 626563.028191, 1e-5);
    // Fine-grained and organic layers take no part.
    for (TMaterial m : {TMaterial::Silt, TMaterial::Clay, TMaterial::Organic}) {
        TLayer l;
        l.MaterialType = m;
        EXPECT_EQ(ImmediateSettlementModulus(l, 1.0, UnitSystem), 1e30);
    }
}

TEST(ShallowImmediateSettlement, ClayOnlySettlesByConsolidation) {
    SetProfile(0, {{TMaterial::Clay, 0.0, 40.0, 110.0}});
    ManualStrengthInput = true;
    Layers[1].Cc = 0.3;
    Layers[1].Cr = 0.05;
    Layers[1].eo = 1.0;
    Layers[1].OCR = 1.0;
    EXPECT_EQ(ProgramImmediateSettlement(5.0, 5.0, 3.0, 3000.0), 0.0);
    EXPECT_GT(ProgramConsolidationSettlement(5.0, 5.0, 3.0, 3000.0), 0.0);
}

TEST(ShallowImmediateSettlement, InputsThatWouldGiveAnInfiniteSettlementAreRefused) {
    SetProfile(1, {{TMaterial::Sand, 0.0, 20.0, 18.0}});
    Layers[1].CPTTipAvailable = true;
    Layers[1].CPTTip = 0.0;  // a modulus of zero
    EXPECT_THROW(ProgramImmediateSettlement(1.5, 1.5, 1.0, 250.0), EProgramError);
    Layers[1].CPTTip = 8000.0;
    EXPECT_THROW(ProgramImmediateSettlement(0.0, 1.5, 1.0, 250.0), EProgramError);
    EXPECT_THROW(ProgramConsolidationSettlement(1.5, 0.0, 1.0, 250.0), EProgramError);
}

// --- consolidation settlement -----------------------------------------------------------

TEST(ShallowConsolidationSettlement, NormallyConsolidatedClayUS) {
    // Cc = 0.3, e0 = 0.9, OCR = 1 (stored, manual input):
    // s = 0.4 x 0.3/1.9 x (0.522898 + 0.472374) x 12 = 0.754312 in.
    ThinLayerUS(TMaterial::Clay, 0.3, 0.05, 0.9, 1.0);
    const TConsolidationSettlement c1 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_NEAR(c1.Settlement, 0.754312, 1e-6);
    EXPECT_TRUE(c1.Reliable);
}

TEST(ShallowConsolidationSettlement, OverconsolidatedClayUS) {
    // OCR = 4: s'p = 2480 and 2640 psf stay above s'f, so only Cr = 0.05 acts:
    // s = 0.4 x 0.05/1.9 x (0.522898 + 0.472374) x 12 = 0.125719 in.
    ThinLayerUS(TMaterial::Clay, 0.3, 0.05, 0.9, 4.0);
    EXPECT_NEAR(ProgramConsolidationSettlement(5.0, 5.0, 3.0, 3000.0), 0.125719, 1e-6);
}

TEST(ShallowConsolidationSettlement, OverconsolidatedClayCrossingThePreconsolidationSI) {
    // Sand 0-1.5 m (19 kN/m^3), clay 1.5-1.74 m (9), sand below (10).
    // B = L = 1.5 m, Df = 1 m, q = 200 kPa: dz = 0.12; clay sublayers at 1.54 and 1.66 m.
    //   z = 1.54: s'0 = 28.5 + 0.36 = 28.86, t = 0.54, ds = 450/2.04^2 = 108.131, s'f = 136.991;
    //   z = 1.66: s'0 = 28.5 + 1.44 = 29.94, t = 0.66, ds = 450/2.16^2 = 96.451, s'f = 126.391.
    // OCR = 4.5: s'p = 129.87 < s'f at 1.54 (both branches), 134.73 > s'f at 1.66 (Cr only).
    // Cc = 0.4, Cr = 0.06, e0 = 1.1:
    //   0.12/2.1 x [0.06 log10(4.5) + 0.4 log10(136.991/129.87) + 0.06 log10(126.391/29.94)] x 1000
    //   = 57.142857 x [0.039193 + 0.009274 + 0.037528] = 4.91397 mm.
    SetProfile(1, {{TMaterial::Sand, 0.0, 1.5, 19.0},
                   {TMaterial::Clay, 1.5, 1.74, 9.0},
                   {TMaterial::Sand, 1.74, 20.0, 10.0}});
    ManualStrengthInput = true;
    Layers[2].Cc = 0.4;
    Layers[2].Cr = 0.06;
    Layers[2].eo = 1.1;
    Layers[2].OCR = 4.5;
    EXPECT_NEAR(ProgramConsolidationSettlement(1.5, 1.5, 1.0, 200.0), 4.91397, 1e-5);
}

TEST(ShallowConsolidationSettlement, EstimatedCompressibility) {
    // Without manual input the layer's correlations give the parameters; the
    // branch is chosen by the stored OCR (10, over-consolidated).
    // Clay: dry unit weight 95 pcf, PI = 20, N60 = 10.
    //   e0 = 62.4 x 2.7 / 95 - 1 = 0.773474; Cc = 0.046 + 0.0104 x 20 = 0.254;
    //   Cr = (0.00194 x (20 - 4.6) + 0.05 x 0.254) / 2 = 0.021288;
    //   OCR at 5.2 ft = 0.94309905 x (10 / (620/2088.54563))^0.689 = 10.64 (s'p = 6597 > s'f),
    //   at 5.6 ft 10.19 (s'p = 6727 > s'f): Cr only.
    //   s = 0.4 x 0.021288/1.773474 x (0.522898 + 0.472374) x 12 = 0.0573447 in.
    ThinLayerUS(TMaterial::Clay, 0.254, 0.0, 0.0, 10.0);
    ManualStrengthInput = false;
    TLayer& clay = Layers[2];
    clay.DryUnitWeight = 95.0;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 20.0;
    clay.SPTDataAvailable = true;
    clay.SPTN_60 = 10;
    clay.SPTN1_60 = 10;
    const TConsolidationSettlement c2 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_NEAR(c2.Settlement, 0.0573447, 1e-6);
    EXPECT_TRUE(c2.Reliable);
}

TEST(ShallowConsolidationSettlement, ReliabilityFlag) {
    // Sand only: nothing consolidates, the flag stays set.
    SandUS();
    const TConsolidationSettlement c3 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_EQ(c3.Settlement, 0.0);
    EXPECT_TRUE(c3.Reliable);
    // A clay without a compression index inside the zone clears it.
    ThinLayerUS(TMaterial::Clay, 0.0, 0.0, 0.9, 1.0);
    const TConsolidationSettlement c4 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_EQ(c4.Settlement, 0.0);
    EXPECT_FALSE(c4.Reliable);
    // Below the zone (4B = 4 ft under a 1 ft footing at 3 ft: 3-7 ft) it does not.
    ThinLayerUS(TMaterial::Clay, 0.0, 0.0, 0.9, 1.0);
    Layers[1].EndDepth = Layers[2].StartDepth = 8.0;
    Layers[2].EndDepth = Layers[3].StartDepth = 9.0;
    Layers[1].Length = 8.0;
    Layers[2].Length = 1.0;
    Layers[3].Length = 31.0;
    const TConsolidationSettlement c5 = ProgramConsolidation(1.0, 1.0, 3.0, 3000.0);
    EXPECT_EQ(c5.Settlement, 0.0);
    EXPECT_TRUE(c5.Reliable);
}

TEST(ShallowConsolidationSettlement, OrganicLayersSettle) {
    // An organic layer consolidates like a clay with its own Cc, Cr and e0:
    // the same 0.754312 in as the normally consolidated clay.
    ThinLayerUS(TMaterial::Organic, 0.3, 0.05, 0.9, 1.0);
    const TConsolidationSettlement c6 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_NEAR(c6.Settlement, 0.754312, 1e-6);
    EXPECT_TRUE(c6.Reliable);
    // Without a compression index its settlement is marked as not reliable.
    ThinLayerUS(TMaterial::Organic, 0.0, 0.0, 1.6, 1.0);
    const TConsolidationSettlement c7 = ProgramConsolidation(5.0, 5.0, 3.0, 3000.0);
    EXPECT_FALSE(c7.Reliable);
}

TEST(ShallowConsolidationSettlement, VoidRatioOfMinusOneIsRefused) {
    ThinLayerUS(TMaterial::Clay, 0.3, 0.05, -1.0, 1.0);
    EXPECT_THROW(ProgramConsolidationSettlement(5.0, 5.0, 3.0, 3000.0), EProgramError);
}

// --- wall-base twins -----------------------------------------------------------------------

TEST(ShallowWallBaseSettlement, LayersAreLookedUpDeeper) {
    // Offset 0: the footing functions.
    ThinLayerUS(TMaterial::Clay, 0.3, 0.05, 0.9, 1.0);
    EXPECT_DOUBLE_EQ(WallBaseConsolidationSettlement(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 0.0).Settlement,
                     ProgramConsolidationSettlement(5.0, 5.0, 3.0, 3000.0));
    // Offset 0.9 ft: the sublayers at 4.4 and 4.8 ft take the clay (5.3 and
    // 5.7 ft), with the stresses of their own depths in the sand:
    //   z = 4.4: s'0 = 528, t = 1.4, ds = 75000/6.4^2 = 1831.05, s'f = 2359.05;
    //   z = 4.8: s'0 = 576, t = 1.8, ds = 75000/6.8^2 = 1621.97, s'f = 2197.97;
    //   s = 0.4 x 0.3/1.9 x (0.650104 + 0.581600) x 12 = 0.933502 in.
    EXPECT_NEAR(WallBaseConsolidationSettlement(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 0.9).Settlement, 0.933502,
                1e-6);

    // Immediate: sand 0-25 ft over clay; an offset that puts every sublayer
    // (3-23 ft) into the clay leaves nothing to settle at once.
    SetProfile(0, {{TMaterial::Sand, 0.0, 25.0, 120.0}, {TMaterial::Clay, 25.0, 60.0, 110.0}});
    Layers[1].SPTDataAvailable = true;
    Layers[1].SPTN1_60 = 20;
    EXPECT_NEAR(WallBaseImmediateSettlement(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 0.0), 0.587243, 1e-6);
    EXPECT_EQ(WallBaseImmediateSettlement(CurrentSoilProfile(), 5.0, 5.0, 3.0, 3000.0, 22.5), 0.0);
}

// --- the profile given ---------------------------------------------------------------------

// The settlements read the profile they are given and nothing else: with other
// layers and units in the program the same numbers come back bit for bit. Sand
// over a thin clay whose void ratio, Cc, Cr and OCR are estimated (no manual
// input), under a footing with 1 ft of overburden and under a wall base.
TEST(ShallowSettlementProfile, TheProgramsLayersAndUnitsTakeNoPart) {
    ThinLayerUS(TMaterial::Clay, 0.3, 0.05, 0.9, 1.5);
    ManualStrengthInput = false;
    Layers[1].SPTDataAvailable = true;
    Layers[1].SPTN_60 = 20;
    Layers[1].SPTN1_60 = 20;
    Layers[2].LLAvailable = true;
    Layers[2].LiquidLimit = 45.0;
    Layers[2].SPTDataAvailable = true;
    Layers[2].SPTN_60 = 6;
    Layers[2].SPTN1_60 = 6;
    const TSoilProfile profile = CurrentSoilProfile();
    const TFootingOverburden partial{false, 1.0};
    const auto settlements = [&] {
        return std::vector<double>{
            FootingImmediateSettlement(profile, partial, 5.0, 5.0, 3.0, 3000.0),
            FootingConsolidationSettlement(profile, partial, 5.0, 5.0, 3.0, 3000.0).Settlement,
            WallBaseImmediateSettlement(profile, 5.0, 5.0, 3.0, 3000.0, 0.9),
            WallBaseConsolidationSettlement(profile, 5.0, 5.0, 3.0, 3000.0, 0.9).Settlement};
    };
    const std::vector<double> first = settlements();
    for (double s : first) EXPECT_GT(s, 0.0);
    SetProfile(1, {{TMaterial::Clay, 0.0, 2.0, 16.0}, {TMaterial::Sand, 2.0, 30.0, 21.0}});
    EXPECT_EQ(settlements(), first);
}
