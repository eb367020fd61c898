// Reading the Flexible Walls page's texts: defaults, notices, texts written
// back and the inputs that stop the run.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "model/NumberText.h"
#include "tests/walls/WallProfile.h"
#include "walls/FlexibleWallInputs.h"

namespace {

TFlexWallPageTexts SITexts() {
    TFlexWallPageTexts t;
    t.RetainedHeight = "5";
    t.EmbedmentDepth = "8";
    t.UpstreamWaterDepth = t.DownstreamWaterDepth = "30";
    t.WallFY = "250";
    t.MaxDeflection = t.MaxDeflectionAB = "25";
    t.MaxAnchorForce = "45";
    t.HorizontalSpacing = t.HorizontalSpacingAB = "3";
    t.AnchorDiameter = "25";
    t.AnchorLength = "12";
    t.FixedAnchorMovement = "12";
    return t;
}

class WallInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DecimalSeparator = '.';
        walltest::SetDefaultSandUS();
        base = walltest::FlexWallInputOnTheProfile(0);
    }
    TFlexWallPageReading Read(const TFlexWallPageTexts& t, bool list = false) {
        return ReadFlexWallPage(t, base, list, 0);
    }
    TFlexWallDesignInput base;
};

// The anchor list: the writes into its cells name no edit.
constexpr std::optional<TFlexWallField> kAnchorList = std::nullopt;

bool Wrote(const TFlexWallPageReading& r, std::optional<TFlexWallField> field, const std::string& text, int row = -1,
           int col = -1) {
    for (const TFlexWallTextWrite& w : r.Writes)
        if (w.Field == field && w.Text == text && w.Row == row && w.Col == col) return true;
    return false;
}

}  // namespace

// The page's default texts of both unit systems give the default inputs, and
// the design run accepts them.
TEST_F(WallInputsTest, DefaultTextsInBothUnitSystems) {
    TFlexWallPageTexts us;
    us.UseAnchors = true;
    const TFlexWallPageReading r = Read(us);
    EXPECT_TRUE(r.Error.empty());
    EXPECT_TRUE(r.Notices.empty());
    EXPECT_DOUBLE_EQ(r.Input.RetainedHeight, 15.0);
    EXPECT_DOUBLE_EQ(r.Input.EmbedmentDepth, 25.0);
    EXPECT_DOUBLE_EQ(r.Input.MaxAnchorForce, 10000.0);
    EXPECT_DOUBLE_EQ(r.Input.MinAnchorAngle, 20.0);
    EXPECT_EQ(RunFlexWallDesign(r.Input).Outcome, TFlexWallOutcome::Designed);

    walltest::SetDefaultSandSI();
    TFlexWallPageTexts si = SITexts();
    si.UseBraces = true;
    const TFlexWallDesignInput siBase = walltest::FlexWallInputOnTheProfile(1);
    const TFlexWallPageReading s = ReadFlexWallPage(si, siBase, false, 1);
    EXPECT_TRUE(s.Error.empty());
    EXPECT_TRUE(s.Notices.empty());
    EXPECT_DOUBLE_EQ(s.Input.RetainedHeight, 5.0);
    EXPECT_DOUBLE_EQ(s.Input.FixedAnchorMovement, 0.012);
    EXPECT_DOUBLE_EQ(s.Input.MaxDeflection, 25.0);
    EXPECT_DOUBLE_EQ(s.Input.AnchorHorizontalSpacing, 3.0);
    EXPECT_EQ(RunFlexWallDesign(s.Input).Outcome, TFlexWallOutcome::Designed);
}

// Unreadable geometry and water give a notice and a default; negative values
// are replaced silently where the page says so.
TEST_F(WallInputsTest, GeometryNoticesAndDefaults) {
    TFlexWallPageTexts t;
    t.RetainedHeight = "";
    t.EmbedmentDepth = "-3";
    t.UpstreamWaterDepth = "abc";
    t.DownstreamWaterDepth = "-2";
    t.SurchargeCount = "1.5";
    const TFlexWallPageReading r = Read(t);
    EXPECT_TRUE(r.Error.empty());
    ASSERT_EQ(r.Notices.size(), 3u);
    EXPECT_EQ(r.Notices[0], "Please provide a valid number for the retained depth of the wall");
    EXPECT_EQ(r.Notices[1], "Please provide a valid number for the Upstream Water Depth");
    EXPECT_EQ(r.Notices[2], "Please provide a valid number for Number of Distributed Surface Loads");
    EXPECT_DOUBLE_EQ(r.Input.RetainedHeight, 0.0);
    EXPECT_TRUE(Wrote(r, TFlexWallField::RetainedHeight, "0"));
    EXPECT_DOUBLE_EQ(r.Input.EmbedmentDepth, 100.0);
    EXPECT_TRUE(Wrote(r, TFlexWallField::EmbedmentDepth, "100"));
    EXPECT_DOUBLE_EQ(r.Input.UpstreamWaterDepth, 0.0);
    EXPECT_FALSE(Wrote(r, TFlexWallField::UpstreamWater, "0"));
    EXPECT_DOUBLE_EQ(r.Input.DownstreamWaterDepth, -2.0);  // kept
    EXPECT_TRUE(r.Input.Surcharges.empty());
}

// Inputs that stop the run, each with its message.
TEST_F(WallInputsTest, InputsThatStopTheRun) {
    struct Case {
        const char* error;
        void (*change)(TFlexWallPageTexts&);
    };
    const Case cases[] = {
        {"Please provide a valid number for the magnitude of the Surface pressure 1",
         [](TFlexWallPageTexts& t) { t.SurchargeCount = "1"; t.Surcharges = {{"q", "2", "1"}}; }},
        {"Please provide a positive number for width B of the Surface pressure 2",
         [](TFlexWallPageTexts& t) { t.SurchargeCount = "2"; t.Surcharges = {{"1", "2", "1"}, {"1", "-2", "1"}}; }},
        {"Please provide a valid number for the Distance to Wall A of the Surface pressure 1",
         [](TFlexWallPageTexts& t) { t.SurchargeCount = "1"; t.Surcharges = {{"1", "2", ""}}; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL",
         [](TFlexWallPageTexts& t) { t.WallFY = "-1"; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES",
         [](TFlexWallPageTexts& t) { t.StressFS = "0"; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE LOAD FACTOR OF ACTIVE PRESSURES",
         [](TFlexWallPageTexts& t) { t.ActiveLF = "x"; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE LOAD FACTOR OF LINEAR LOADS",
         [](TFlexWallPageTexts& t) { t.LinearLF = ""; }},
        {"THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER",
         [](TFlexWallPageTexts& t) { t.UseAnchors = true; t.AnchorDiameter = "-1"; }},
        {"THE ANCHOR LENGTH CANNOT BE A NEGATIVE NUMBER",
         [](TFlexWallPageTexts& t) { t.UseAnchors = true; t.AnchorLength = "-40"; }},
    };
    for (const Case& c : cases) {
        TFlexWallPageTexts t;
        c.change(t);
        EXPECT_EQ(Read(t).Error, c.error);
    }
    TFlexWallPageTexts t;
    t.StressFS = "abc";
    EXPECT_TRUE(Wrote(Read(t), TFlexWallField::StressFS, "1.5"));
    t.UseAnchors = true;
    t.StressFS = "1.5";
    t.AnchorDiameter = "-1";
    EXPECT_TRUE(Wrote(Read(t), TFlexWallField::AnchorBarDiameter, "0.5"));
}

// A refused load row leaves the stored loads as they were: the rows are
// taken as a whole, not the first ones read with zeros after them.
TEST_F(WallInputsTest, ARefusedLoadRowLeavesTheStoredLoads) {
    base.Surcharges = {TSurfacePressure{300.0, 2.0, 4.0}};
    TFlexWallPageTexts t;
    t.SurchargeCount = "2";
    t.Surcharges = {{"100", "2", "1"}, {"100", "-2", "1"}};
    const TFlexWallPageReading r = Read(t);
    EXPECT_EQ(r.Error, "Please provide a positive number for width B of the Surface pressure 2");
    ASSERT_EQ(r.Input.Surcharges.size(), 1u);
    EXPECT_EQ(r.Input.Surcharges[0].Magnitude, 300.0);
    EXPECT_EQ(r.Input.Surcharges[0].Width, 2.0);
    EXPECT_EQ(r.Input.Surcharges[0].DistanceToWall, 4.0);
}

// The allowable-stress factor is written back with the system's separator;
// anchor and brace inputs follow their rules (forces in kips, movements in in).
TEST_F(WallInputsTest, AnchorAndBraceInputs) {
    DecimalSeparator = ',';
    TFlexWallPageTexts t;
    t.StressFS = "1.5";
    t.UseAnchors = true;
    t.MaxAnchorForce = "-5";
    t.AnchorLength = "zz";
    t.HorizontalSpacing = "-1";
    const TFlexWallPageReading r = Read(t);
    EXPECT_TRUE(Wrote(r, TFlexWallField::StressFS, "1,5"));
    EXPECT_DOUBLE_EQ(r.Input.StressFS, 1.5);
    EXPECT_DOUBLE_EQ(r.Input.MaxAnchorForce, 10000.0);
    EXPECT_TRUE(Wrote(r, TFlexWallField::AnchorForce, "10"));
    EXPECT_DOUBLE_EQ(r.Input.AnchorLength, 40.0);
    EXPECT_TRUE(Wrote(r, TFlexWallField::AnchorBarLength, "40,0"));
    ASSERT_EQ(r.Notices.size(), 1u);
    EXPECT_EQ(r.Notices[0], "Please provide a valid number for the anchor Length");
    EXPECT_DOUBLE_EQ(r.Input.AnchorHorizontalSpacing, 10.0);

    DecimalSeparator = '.';
    TFlexWallPageTexts b;
    b.UseBraces = true;
    b.FixedAnchorMovement = "0.25";
    EXPECT_DOUBLE_EQ(Read(b).Input.FixedAnchorMovement, 0.25 / 12.0);
    b.FixedAnchorMovement = "-1";
    const TFlexWallPageReading negative = Read(b);
    EXPECT_DOUBLE_EQ(negative.Input.FixedAnchorMovement, 0.0);
    EXPECT_TRUE(Wrote(negative, TFlexWallField::BraceMovement, "0"));
}

// The anchor list: a depth that is no number becomes 0 with a notice and the
// other rows are read; a negative diameter takes the unit system's default.
TEST_F(WallInputsTest, AnchorListCells) {
    TFlexWallPageTexts t;
    t.UseAnchors = true;
    t.AnchorRows = {{"1", "1.00", "40.00", "20.00", "10.00", "abc", "10.00", "0.1", ""},
                    {"2", "-1", "40.00", "20.00", "10.00", "7.50", "10.00", "0", ""}};
    const TFlexWallPageReading r = Read(t, true);
    EXPECT_TRUE(r.Error.empty());
    ASSERT_EQ(r.Input.AnchorList.size(), 2u);
    ASSERT_EQ(r.Notices.size(), 1u);
    EXPECT_EQ(r.Notices[0], "Please provide a valid number for the anchor depth");
    EXPECT_DOUBLE_EQ(r.Input.AnchorList[0].Depth, 0.0);
    EXPECT_TRUE(Wrote(r, kAnchorList, "0", 2, 5));
    EXPECT_DOUBLE_EQ(r.Input.AnchorList[0].Force, 10000.0);
    EXPECT_DOUBLE_EQ(r.Input.AnchorList[0].Displacement, 0.1 / 12.0);
    EXPECT_DOUBLE_EQ(r.Input.AnchorList[1].Diameter, 0.5);
    EXPECT_TRUE(Wrote(r, kAnchorList, "0.5", 3, 1));
    EXPECT_TRUE(r.Input.FromList);
    EXPECT_EQ(RunFlexWallDesign(r.Input).Mode, TFlexWallDesignMode::List);

    const TFlexWallPageReading si = ReadFlexWallPage(t, base, true, 1);
    EXPECT_DOUBLE_EQ(si.Input.AnchorList[1].Diameter, 12.0);
    EXPECT_TRUE(Wrote(si, kAnchorList, "12", 3, 1));
}

// The failure deflection: 40 in is 3.333 ft; a text that is no number gives
// the notice and the default (1/24 of a 40 ft wall: 20.00 in); a negative
// value the default without a notice.
TEST_F(WallInputsTest, FailureDeflection) {
    const TFailureDeflectionReading ok = ReadFailureDeflection("40", 40.0, 0);
    EXPECT_DOUBLE_EQ(ok.Value, 40.0 / 12.0);
    EXPECT_TRUE(ok.Notice.empty() && ok.Write.empty());
    const TFailureDeflectionReading bad = ReadFailureDeflection("x", 40.0, 0);
    EXPECT_EQ(bad.Notice, "Please provide a valid number for the wall deflection that is equivalent to failure");
    EXPECT_EQ(bad.Write, "20.00");
    EXPECT_DOUBLE_EQ(bad.Value, 40.0 / 24.0);
    const TFailureDeflectionReading negative = ReadFailureDeflection("-1", 13.0, 1);
    EXPECT_TRUE(negative.Notice.empty());
    EXPECT_EQ(negative.Write, "541.67");
}

// Counts and magnitudes beyond their physical ranges stop the reading with a
// message before anything is sized or scaled by them: 999,999,999 surcharges
// would ask for 24 GB, and 1e306 kips is infinite in lb.
TEST_F(WallInputsTest, ValuesBeyondTheirRangesStopTheReading) {
    TFlexWallPageTexts t;
    t.SurchargeCount = "999999999";
    TFlexWallPageReading r = Read(t);
    EXPECT_EQ(r.Error, "THE NUMBER OF DISTRIBUTED SURFACE LOADS MUST NOT EXCEED 100");
    EXPECT_TRUE(r.Input.Surcharges.empty());
    t.SurchargeCount = "101";
    EXPECT_EQ(Read(t).Error, "THE NUMBER OF DISTRIBUTED SURFACE LOADS MUST NOT EXCEED 100");
    // 100 loads are read (and their empty cells refused one by one).
    t.SurchargeCount = "100";
    EXPECT_EQ(Read(t).Error, "Please provide a valid number for the magnitude of the Surface pressure 1");

    TFlexWallPageTexts anchors;
    anchors.UseAnchors = true;
    anchors.MaxAnchorForce = "1e306";
    r = Read(anchors);
    EXPECT_EQ(r.Error, "THE PRESTRESSED ANCHOR FORCE MUST NOT EXCEED 10000 kips");
    EXPECT_TRUE(std::isfinite(r.Input.MaxAnchorForce));
    anchors.MaxAnchorForce = "10000";
    EXPECT_TRUE(Read(anchors).Error.empty());

    TFlexWallPageTexts list;
    list.AnchorRows.push_back({"1", "1", "40", "20", "1e306", "7.5", "10", "0", ""});
    r = Read(list, true);
    EXPECT_EQ(r.Error, "THE ANCHOR FORCE MUST NOT EXCEED 10000 kips (ANCHOR 1)");
}

// The findings come in the order the inputs are read, the information on an
// unconservative factor before the input that later stops the reading.
TEST_F(WallInputsTest, FindingsInTheOrderOfTheReading) {
    TFlexWallPageTexts t;
    t.RetainedHeight = "x";
    t.StressFS = "0.9";
    t.WaterLF = "0.5";
    t.UseAnchors = true;
    t.AnchorDiameter = "-1";
    const TFlexWallPageReading r = Read(t);
    EXPECT_EQ(r.Error, "THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER");
    ASSERT_EQ(r.Findings.size(), 3u);
    EXPECT_FALSE(r.Findings[0].Information);
    EXPECT_EQ(r.Findings[0].Text, "Please provide a valid number for the retained depth of the wall");
    EXPECT_TRUE(r.Findings[1].Information);
    EXPECT_EQ(r.Findings[1].Text.rfind("FACTORS OF SAFETY FOR THE WALL ALLOWABLE STRESSES THAT ARE LESS THAN 1", 0), 0u);
    EXPECT_TRUE(r.Findings[2].Information);
    EXPECT_EQ(r.Findings[2].Text.rfind("LOAD FACTORS FOR WATER PRESSURES THAT ARE LESS THAN 1", 0), 0u);
}
