// The expansive-soil design run: the minimum pressure of a footing, the
// minimum tip depth of a pile against uplift, the reading of the page's edits
// and what the run leaves in the program state.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/SwellingU.h"
#include "tests/common/TestProfile.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TExpansiveLayer {
    TMaterial Material;
    double StartDepth;
    double EndDepth;
    double UnitWeight;
    double LiquidLimit;   // 0: none given
    double WaterContent;
    double DryUnitWeight;
    double FrictionAngle = 0.0;
    bool Drained = true;
};

void SetExpansiveProfile(uint8_t units, std::initializer_list<TExpansiveLayer> layers) {
    SetTestLayers(units, layers, [](TLayer& l, const TExpansiveLayer& s) {
        l.LLAvailable = s.LiquidLimit > 0.0;
        l.LiquidLimit = s.LiquidLimit;
        l.WaterContentAvailable = true;
        l.WaterContent = s.WaterContent;
        l.DryUnitWeight = s.DryUnitWeight;
        l.DryUnitWeightAvailable = true;
        l.FrictionAngle = s.FrictionAngle;
        l.Drained = s.Drained;
        l.OCR = 1.0;
    });
    DecimalSeparator = '.';
}

// The two clays of the swelling tests (0 to 6 ft LL 60, 6 to 40 ft LL 40);
// a 3 ft square footing at 2 ft heaves 1.5414 in without load (see
// SwellingTest.cpp).
// The swelling needs no strength; each clay has a friction angle of 25
// degrees all the same, since a run refuses a layer without shear strength.
void TwoClays() {
    SetExpansiveProfile(0, {{TMaterial::Clay, 0.0, 6.0, 110.0, 60.0, 25.0, 95.0, 25.0},
                            {TMaterial::Clay, 6.0, 40.0, 120.0, 40.0, 15.0, 105.0, 25.0}});
}

// A deep drained clay, 30 degrees, OCR 1, 100 pcf, for the pile searches.
// A driven steel pile 1 ft round: perimeter pi, delta = 2/3 x 30 = 20
// degrees, beta = (1 - sin 30) tan 20 = 0.1819851; the unit side shear is
// beta x 100 z, linear in depth, so the slices of both forces add up exactly
// to the integrals:
//   uplift from 0 to A:      beta 100 pi A^2 / 2
//   resistance from A to x:  beta 100 pi (x^2 - A^2) / 2
// and the margin Q - uplift + resistance is zero at x = sqrt(2 A^2 - 2 Q / k)
// with k = beta 100 pi = 57.17231 lb/ft^2.

void DeepDrainedClay() {
    SetExpansiveProfile(0, {{TMaterial::Clay, 0.0, 400.0, 100.0, 50.0, 20.0, 100.0, 30.0, true}});
}

TExpansivePileSection RoundSteelPile() {
    TExpansivePileSection s;
    s.Width = 1.0;
    s.TipWidth = 1.0;
    s.TopDepth = 0.0;
    s.CrossSectionalArea = kPi / 4.0;
    s.TipCrossSectionalArea = kPi / 4.0;
    s.Perimeter = kPi;
    s.Modulus = 4.176e9;
    return s;
}

TAxialPile PileOf(double length) {
    const TExpansivePileSection s = RoundSteelPile();
    return TAxialPile(CurrentSoilProfile(), s.Width, s.TipWidth, length, s.TopDepth, s.CrossSectionalArea,
                      s.TipCrossSectionalArea, s.Perimeter, s.WallThickness, s.PlugRatio, s.Modulus, s.PileType,
                      s.PileMaterial, s.PileShape, s.HPTable, s.HPIndex, 1.0, s.UserSection);
}

}  // namespace

// ---------------------------------------------------------------------------
// Footings
// ---------------------------------------------------------------------------

// The 3 ft square footing at 2 ft with an acceptable swell of 0.75 in: the
// heave falls from 1.5414 in (no load) through 0.7984 in at 300 psf; halving
// a calculator's heave curve gives the pressure 324.994 psf, where the heave
// falls by 0.00192 in per psf, so the search's tolerance of 0.0001 in allows
// 0.05 psf either way.
TEST(FootingSwellCheck, TheMinimumPressureGivesTheAcceptableSwell) {
    TwoClays();
    const TFootingSwellCheck c = CheckFootingSwell(CurrentSoilProfile(), 3.0, 3.0, 2.0, 300.0, 0.75, 10.0);
    ASSERT_EQ(c.Status, TSwellSearchStatus::Found);
    EXPECT_NEAR(c.FreeSwell, 1.5414333824336335, 1e-6);
    EXPECT_NEAR(c.MinPressure, 324.994, 0.06);
    EXPECT_NEAR(FoundationHeaveOfZone(CurrentSoilProfile(), 3.0, 3.0, 2.0, c.MinPressure, 10.0) * 12.0, 0.75, SwellTolerance);
    // An allowed pressure of 300 psf heaves too much; 400 psf does not.
    EXPECT_TRUE(c.Fails);
    EXPECT_FALSE(CheckFootingSwell(CurrentSoilProfile(), 3.0, 3.0, 2.0, 400.0, 0.75, 10.0).Fails);
    // The bracket is 1 x ps = 559 psf; about 20 halvings reach the tolerance.
    EXPECT_LE(c.HeaveEvaluations, 2 + 40);
}

struct FootingEdgeCase {
    const char* Name;
    double Depth;
    double AcceptableSwell;
    double ActiveDepth;
    double FreeSwell;
};

void PrintTo(const FootingEdgeCase& c, std::ostream* os) { *os << c.Name; }

class FootingSwellEdgeTest : public ::testing::TestWithParam<FootingEdgeCase> {};

TEST_P(FootingSwellEdgeTest, NeedsNoPressure) {
    const FootingEdgeCase& c = GetParam();
    TwoClays();
    const TFootingSwellCheck r = CheckFootingSwell(CurrentSoilProfile(), 3.0, 3.0, c.Depth, 0.0, c.AcceptableSwell, c.ActiveDepth);
    EXPECT_EQ(r.Status, TSwellSearchStatus::Found);
    EXPECT_NEAR(r.FreeSwell, c.FreeSwell, 1e-6);
    EXPECT_EQ(r.MinPressure, 0.0);
    EXPECT_FALSE(r.Fails);
}

INSTANTIATE_TEST_SUITE_P(
    Footings, FootingSwellEdgeTest,
    ::testing::Values(FootingEdgeCase{"FreeSwellBelowTheAcceptableSwell", 2.0, 2.0, 10.0, 1.5414333824336335},
                      FootingEdgeCase{"AtTheBottomOfTheActiveZone", 10.0, 0.0001, 10.0, 0.0},
                      FootingEdgeCase{"BelowTheActiveZone", 12.0, 0.0001, 10.0, 0.0},
                      FootingEdgeCase{"NoActiveZone", 2.0, 0.0001, 0.0, 0.0}));

// A footing 0.1 ft wide on weightless clay 30 ft deep: even 1000 times the
// swelling pressure spreads below ps from 3.06 ft under the base on
// (1000 x 0.1^2 / (0.1 + d)^2 < 1), and the clay below swells by inches.
TEST(FootingSwellCheck, APressureThatCannotBeBracketedIsReported) {
    SetExpansiveProfile(0, {{TMaterial::Clay, 0.0, 60.0, 0.0, 60.0, 10.0, 100.0}});
    const TFootingSwellCheck c = CheckFootingSwell(CurrentSoilProfile(), 0.1, 0.1, 0.0, 5000.0, 0.75, 30.0);
    EXPECT_EQ(c.Status, TSwellSearchStatus::NoBracket);
    EXPECT_TRUE(c.Fails);
    EXPECT_GT(c.FreeSwell, 0.75);
    EXPECT_EQ(c.HeaveEvaluations, 1 + MaxPressureBracketSteps);
}

// A grid of loads: the load over the loaded area, in psf or kPa.
struct AllowedPressureCase {
    const char* Name;
    uint8_t Units;
    TFootingShape Shape;
    double Width;
    double Allowed;
    bool IsLoad;
    double Expected;
};

void PrintTo(const AllowedPressureCase& c, std::ostream* os) { *os << c.Name; }

class ExpansiveAllowedPressureTest : public ::testing::TestWithParam<AllowedPressureCase> {};

TEST_P(ExpansiveAllowedPressureTest, IsTheLoadOverTheLoadedArea) {
    const AllowedPressureCase& c = GetParam();
    EXPECT_NEAR(ExpansiveAllowedPressure({2.0, c.Width, c.Allowed}, c.Shape, 2.0, c.IsLoad, c.Units), c.Expected,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExpansiveAllowedPressureTest,
    ::testing::Values(
        AllowedPressureCase{"PressureAsShown", 0, TFootingShape::SquareFooting, 3.0, 2500.0, false, 2500.0},
        // 90 kips on 3 x 3 ft: 90000 / 9.
        AllowedPressureCase{"SquareLoad", 0, TFootingShape::SquareFooting, 3.0, 90.0, true, 10000.0},
        // 90 kips on 3 x 6 ft (L/B 2): 90000 / 18.
        AllowedPressureCase{"RectangularLoad", 0, TFootingShape::RectangularFooting, 3.0, 90.0, true, 5000.0},
        // 15 kips per ft on a 3 ft strip: 15000 / 3.
        AllowedPressureCase{"LongLoadPerFoot", 0, TFootingShape::LongFooting, 3.0, 15.0, true, 5000.0},
        // 900 kN on 3 x 3 m: 100 kPa.
        AllowedPressureCase{"SquareLoadSI", 1, TFootingShape::SquareFooting, 3.0, 900.0, true, 100.0}));

TEST(ExpansiveDesignRun, AGridOfLoadsIsCheckedByItsPressures) {
    TwoClays();
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.AcceptableSwell = 0.75;
    in.CheckFootings = true;
    in.AllowedAreLoads = true;
    // 2.7 kips on 9 ft^2 is 300 psf (fails), 3.6 kips 400 psf (passes).
    in.Footings = {{2.0, 3.0, 2.7}, {2.0, 3.0, 3.6}};
    const TExpansiveDesignResult r = RunExpansiveDesign(in);
    EXPECT_TRUE(r.Footings[0].Fails);
    EXPECT_FALSE(r.Footings[1].Fails);
}

TEST(ExpansiveFootingLength, FollowsTheShape) {
    EXPECT_EQ(ExpansiveFootingLength(TFootingShape::SquareFooting, 3.0, 2.0), 3.0);
    EXPECT_EQ(ExpansiveFootingLength(TFootingShape::RectangularFooting, 3.0, 2.0), 6.0);
    EXPECT_EQ(ExpansiveFootingLength(TFootingShape::LongFooting, 3.0, 2.0), 60.0);
}

// ---------------------------------------------------------------------------
// Piles
// ---------------------------------------------------------------------------

struct PileSearchCase {
    const char* Name;
    double ActiveDepth;
    double PermanentLoad;  // lb
    double Expected;       // tip depth, ft
};

void PrintTo(const PileSearchCase& c, std::ostream* os) { *os << c.Name; }

class PileUpliftTest : public ::testing::TestWithParam<PileSearchCase> {};

TEST_P(PileUpliftTest, TheResistanceBelowTheActiveZoneBalancesTheUplift) {
    const PileSearchCase& c = GetParam();
    DeepDrainedClay();
    const TAxialPile pile = PileOf(20.0);
    const TPileUpliftCheck r = CheckPileUplift(pile, 0.0, c.ActiveDepth, c.PermanentLoad, 20.0);
    ASSERT_EQ(r.Status, TSwellSearchStatus::Found);
    EXPECT_NEAR(r.RequiredLength, c.Expected, 2e-4);
    // At the depth found the uplift equals the resistance plus the load (a
    // load that alone holds the pile leaves it at the active depth).
    const double uplift = pile.PullOutForce(0.0, c.ActiveDepth, r.RequiredLength);
    const double resistance = pile.PullOutCapacity(0.0, c.ActiveDepth, r.RequiredLength);
    if (c.PermanentLoad > uplift)
        EXPECT_EQ(resistance, 0.0);
    else
        EXPECT_NEAR(c.PermanentLoad + resistance, uplift, 0.2);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, PileUpliftTest,
    ::testing::Values(
        // No permanent load: x = A sqrt 2.
        PileSearchCase{"NoPermanentLoad", 10.0, 0.0, 14.142135623730951},
        // 1000 lb: x^2 = 200 - 2000 / 57.17231 = 165.0178.
        PileSearchCase{"PermanentLoad", 10.0, 1000.0, 12.845934415714357},
        // A load above the uplift (2858.6 lb at A = 10 ft) holds the pile at A.
        PileSearchCase{"LoadAboveTheUplift", 10.0, 3000.0, 10.0},
        // No active zone: no uplift, and the length is 0.
        PileSearchCase{"NoActiveZone", 0.0, 0.0, 0.0}));

// Clay to 10 ft over a sand without friction: nothing below the active zone
// holds the pile.
TEST(PileUplift, AnUpliftNoDepthResistsIsReported) {
    SetExpansiveProfile(0, {{TMaterial::Clay, 0.0, 10.0, 100.0, 50.0, 20.0, 100.0, 30.0, true},
                            {TMaterial::Sand, 10.0, 400.0, 100.0, 0.0, 20.0, 100.0, 0.0, true}});
    const TAxialPile pile = PileOf(20.0);
    const TPileUpliftCheck r = CheckPileUplift(pile, 0.0, 10.0, 0.0, 20.0);
    EXPECT_EQ(r.Status, TSwellSearchStatus::NoBracket);
    EXPECT_TRUE(r.Fails);
}

// ---------------------------------------------------------------------------
// The run over the rows
// ---------------------------------------------------------------------------

TEST(ExpansiveDesignRun, ChecksEveryFootingAndPileRow) {
    TwoClays();
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.AcceptableSwell = 0.75;
    in.CheckFootings = true;
    // 300 psf heaves too much, 400 psf does not, and a footing at 10 ft has
    // nothing left to swell.
    in.Footings = {{2.0, 3.0, 300.0}, {2.0, 3.0, 400.0}, {10.0, 3.0, 0.0}};
    const TExpansiveDesignResult r = RunExpansiveDesign(in);
    ASSERT_EQ(r.Footings.size(), 3u);
    EXPECT_TRUE(r.Footings[0].Fails);
    EXPECT_FALSE(r.Footings[1].Fails);
    EXPECT_NEAR(r.Footings[1].MinPressure, 324.994, 0.06);
    EXPECT_EQ(r.Footings[2].FreeSwell, 0.0);
    EXPECT_FALSE(r.Footings[2].Fails);
    EXPECT_TRUE(r.Piles.empty());

    // A rectangular footing 3 x 6 ft heaves 0.6955 in at 300 psf: it passes.
    in.Shape = TFootingShape::RectangularFooting;
    in.LBRatio = 2.0;
    EXPECT_FALSE(RunExpansiveDesign(in).Footings[0].Fails);
}

// Allowed loads in kips times the share times 1000 lb per kip: 4 kips at
// 25 % is the 1000 lb of the hand calculation, 12.8459 ft; a 12 ft pile is
// too short, a 13 ft one long enough.
TEST(ExpansiveDesignRun, PilesTakeAShareOfTheirAllowedLoad) {
    DeepDrainedClay();
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.PermanentLoadShare = 0.25;
    in.CheckPiles = true;
    in.Pile = RoundSteelPile();
    in.Piles = {{12.0, 4.0}, {13.0, 4.0}, {13.0, 0.0}};
    const TExpansiveDesignResult r = RunExpansiveDesign(in);
    ASSERT_EQ(r.Piles.size(), 3u);
    EXPECT_NEAR(r.Piles[0].RequiredLength, 12.845934415714357, 2e-4);
    EXPECT_TRUE(r.Piles[0].Fails);
    EXPECT_FALSE(r.Piles[1].Fails);
    // No permanent load: A sqrt 2 = 14.14 ft > 13 ft.
    EXPECT_NEAR(r.Piles[2].RequiredLength, 14.142135623730951, 2e-4);
    EXPECT_TRUE(r.Piles[2].Fails);
    EXPECT_TRUE(r.Footings.empty());
}

TEST(ExpansiveDesignRun, RefusesRowsItCannotCheck) {
    TwoClays();
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.CheckFootings = true;
    in.Footings.assign(MaxExpansiveRows + 1, {2.0, 3.0, 300.0});
    try {
        RunExpansiveDesign(in);
        FAIL() << "a run over too many footings went ahead";
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("10001"), std::string::npos) << e.what();
    }
    in.Footings = {{2.0, 0.0, 300.0}};
    EXPECT_THROW(RunExpansiveDesign(in), EProgramError);
    in.CheckFootings = false;
    in.CheckPiles = true;
    in.Piles = {{0.0, 4.0}};
    EXPECT_THROW(RunExpansiveDesign(in), EProgramError);
}

TEST(ExpansiveDesignRun, CommitLeavesTheWarningsAndTheInputs) {
    DeepDrainedClay();
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 10.0;
    in.CheckPiles = true;
    in.Pile = RoundSteelPile();
    in.Piles = {{12.0, 4.0}, {20.0, 4.0}};
    ExpansivePileWarnings.assign(1, false);
    in.AcceptableSwell = 20.0;
    in.WaterContentRangePoints = 7;
    in.Shape = TFootingShape::LongFooting;
    CommitExpansiveDesign(RunExpansiveDesign(in));
    EXPECT_EQ(ExpansivePileWarnings, (std::vector<bool>{true, false}));
    EXPECT_EQ(ActiveDepth, 10.0);
    EXPECT_EQ(AcceptableSwell, 20.0);
    EXPECT_EQ(WaterContentRangePoints, 7);
}

// ---------------------------------------------------------------------------
// Reading the edits
// ---------------------------------------------------------------------------

// The texts of the four edits, each as typed.
struct EditTexts {
    std::string Swell, Depth, Points, Share;
};

TFieldTexts<TExpansiveField> FieldTexts(const EditTexts& Edits) {
    TFieldTexts<TExpansiveField> texts;
    texts[TExpansiveField::Swell] = Edits.Swell;
    texts[TExpansiveField::ActiveZoneDepth] = Edits.Depth;
    texts[TExpansiveField::WaterContentPoints] = Edits.Points;
    texts[TExpansiveField::PileCapacityAvailable] = Edits.Share;
    return texts;
}

struct ReadingCase {
    const char* Name;
    EditTexts Texts;
    double Swell;
    double Active;
    double Share;
    std::vector<std::string> Messages;
    std::optional<std::string> SwellBack, ActiveBack, ShareBack;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.Name; }

class ExpansiveReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ExpansiveReadingTest, ReadsOrRewritesEachEdit) {
    const ReadingCase& c = GetParam();
    DecimalSeparator = '.';
    TExpansiveDesignInput inUse;
    inUse.AcceptableSwell = 0.75;
    inUse.ActiveDepth = 10.0;
    const TExpansiveInputReading r = ReadExpansiveDesignInputs(inUse, FieldTexts(c.Texts));
    EXPECT_DOUBLE_EQ(r.Input.AcceptableSwell, c.Swell);
    EXPECT_DOUBLE_EQ(r.Input.ActiveDepth, c.Active);
    EXPECT_DOUBLE_EQ(r.Input.PermanentLoadShare, c.Share);
    EXPECT_EQ(r.Messages, c.Messages);
    // The texts written back, in the order of the edits.
    std::vector<TFieldWrite<TExpansiveField>> writes;
    if (c.SwellBack) writes.push_back({TExpansiveField::Swell, *c.SwellBack});
    if (c.ActiveBack) writes.push_back({TExpansiveField::ActiveZoneDepth, *c.ActiveBack});
    if (c.ShareBack) writes.push_back({TExpansiveField::PileCapacityAvailable, *c.ShareBack});
    EXPECT_EQ(r.Writes, writes);
}

// A field the page gives no text for keeps the value in use, without a
// message or a text written back.
TEST(ExpansiveReading, AFieldWithoutTextKeepsTheValueInUse) {
    DecimalSeparator = '.';
    TExpansiveDesignInput inUse;
    inUse.AcceptableSwell = 1.5;
    inUse.ActiveDepth = 7.5;
    inUse.WaterContentRangePoints = 9;
    inUse.PermanentLoadShare = 0.35;
    const TExpansiveInputReading none = ReadExpansiveDesignInputs(inUse, TFieldTexts<TExpansiveField>{});
    EXPECT_EQ(none.Input.AcceptableSwell, 1.5);
    EXPECT_EQ(none.Input.ActiveDepth, 7.5);
    EXPECT_EQ(none.Input.WaterContentRangePoints, 9);
    EXPECT_EQ(none.Input.PermanentLoadShare, 0.35);
    EXPECT_TRUE(none.Messages.empty());
    EXPECT_TRUE(none.Writes.empty());
    EXPECT_TRUE(none.Error.empty());
    // Only the fields given are read: the swell text "x" rewrites its edit
    // alone, the pile share "50" gives 0.5.
    TFieldTexts<TExpansiveField> some;
    some[TExpansiveField::Swell] = "x";
    some[TExpansiveField::PileCapacityAvailable] = "50";
    const TExpansiveInputReading r = ReadExpansiveDesignInputs(inUse, some);
    EXPECT_EQ(r.Input.AcceptableSwell, 1.5);
    EXPECT_EQ(r.Input.ActiveDepth, 7.5);
    EXPECT_EQ(r.Input.PermanentLoadShare, 0.5);
    EXPECT_EQ(r.Messages, (std::vector<std::string>{"Please provide a valid number for Acceptable Swell"}));
    EXPECT_EQ(r.Writes, (std::vector<TFieldWrite<TExpansiveField>>{{TExpansiveField::Swell, "1.5"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ExpansiveReadingTest,
    ::testing::Values(
        ReadingCase{"Defaults", {"0.75", "10", "5", "20"}, 0.75, 10.0, 0.2, {}, {}, {}, {}},
        ReadingCase{"EitherSeparator", {"0,5", "12,5", "5", "50"}, 0.5, 12.5, 0.5, {}, {}, {}, {}},
        // 0 is raised to 0.0001 and a negative depth becomes 0; the edits keep their texts.
        ReadingCase{"Limits", {"0", "-3", "5", "-10"}, 0.0001, 0.0, 0.0, {}, {}, {}, {}},
        // Unreadable texts keep the values in use, written with one decimal.
        ReadingCase{"Unreadable",
                    {"x", "", "5", "abc"},
                    0.75,
                    10.0,
                    0.0,
                    {"Please provide a valid number for Acceptable Swell",
                     "Please provide a valid number for Active Depth",
                     "Please provide a valid number for % of Pile Capacity Available"},
                    "0.8",
                    "10.0",
                    "0.0"},
        // The permanent load is at most the whole allowed load.
        ReadingCase{"AllOfTheCapacity", {"0.75", "10", "5", "100"}, 0.75, 10.0, 1.0, {}, {}, {}, {}},
        ReadingCase{"MoreThanTheCapacity",
                    {"0.75", "10", "5", "150"},
                    0.75,
                    10.0,
                    0.0,
                    {"Please provide a % of Pile Capacity Available of at most 100"},
                    {},
                    {},
                    "0.0"}));

TEST(ExpansiveReading, TheWaterContentPointsMustBeAnInteger) {
    EXPECT_EQ(ReadWaterContentRangePoints(" 7"), 7);
    EXPECT_EQ(ReadWaterContentRangePoints("-2"), -2);
    EXPECT_EQ(ReadWaterContentRangePoints("+3 "), 3);
    for (const char* text : {"5.5", "", "five", "5 5", "99999999999"})
        EXPECT_THROW(ReadWaterContentRangePoints(text), EProgramError) << text;
    // The reading stops there, after the messages of the edits before it.
    TExpansiveDesignInput inUse;
    const TExpansiveInputReading r = ReadExpansiveDesignInputs(inUse, FieldTexts({"x", "10", "5.5", "abc"}));
    EXPECT_EQ(r.Error, "'5.5' IS NOT A VALID INTEGER VALUE");
    EXPECT_EQ(r.Messages, (std::vector<std::string>{"Please provide a valid number for Acceptable Swell"}));
    EXPECT_EQ(r.Writes, (std::vector<TFieldWrite<TExpansiveField>>{{TExpansiveField::Swell, "0.8"}}));
    EXPECT_TRUE(ReadExpansiveDesignInputs(inUse, FieldTexts({"0.75", "10", "5", "20"})).Error.empty());
}
