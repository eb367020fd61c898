// The design run of the Flexible Walls page with the page's defaults in both
// unit systems: the modes, the refused inputs, the factor-of-safety search,
// the chart data, the anchor list and the result file.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "tests/common/TestFolder.h"
#include "tests/walls/WallProfile.h"
#include "walls/FlexibleWallDesign.h"

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The passive factor F at which a rigid cantilever of retained height H and
// embedment D in dry sand of friction angle phi is in limit equilibrium,
// rotating about a point at depth x0 below its top: above x0 the active
// pressure Ka x behind and Kp/F (x - H) in front, below it Kp/F x behind and
// Ka (x - H) in front (unit weight 1). x0 follows from the horizontal forces,
// F from the moments about the top; both by bisection on closed-form
// integrals. US 15 + 25 ft at 32 degrees: F = 2.41; SI 5 + 8 m: F = 2.30.
double CantileverLimitEquilibriumFactor(double H, double D, double phi) {
    const double t = std::tan((45.0 - phi / 2.0) * 3.14159265358979323846 / 180.0);
    const double ka = t * t, kp = 1.0 / (t * t), L = H + D;
    // Integrals of x^n from a to b.
    auto I = [](int n, double a, double b) { return (std::pow(b, n + 1) - std::pow(a, n + 1)) / (n + 1); };
    // Net force (n = 0) or moment about the top (n = 1) towards the
    // excavation: below the pivot the wall moves back, the retained side's
    // passive pressure pushes it towards the excavation and the active
    // pressure in front pushes it back.
    auto net = [&](double kpf, double x0, int n) {
        const double above = ka * I(n + 1, 0.0, x0) - kpf * (I(n + 1, H, x0) - H * I(n, H, x0));
        const double below = kpf * I(n + 1, x0, L) - ka * (I(n + 1, x0, L) - H * I(n, x0, L));
        return above + below;
    };
    auto pivot = [&](double kpf) {
        double lo = H, hi = L;
        for (int k = 0; k < 200; ++k) {
            const double m = (lo + hi) / 2.0;
            (net(kpf, m, 0) > 0.0 ? lo : hi) = m;
        }
        return lo;
    };
    // The moment about the top at the pivot of force balance changes sign
    // first at the limit factor: stepped from F = 1 by 0.05, then bisected.
    auto moment = [&](double F) { return net(kp / F, pivot(kp / F), 1); };
    double lo = 1.0;
    const bool holdsSign = moment(lo) < 0.0;
    while (lo < 50.0 && (moment(lo + 0.05) < 0.0) == holdsSign) lo += 0.05;
    double hi = lo + 0.05;
    for (int k = 0; k < 60; ++k) {
        const double F = (lo + hi) / 2.0;
        ((moment(F) < 0.0) == holdsSign ? lo : hi) = F;
    }
    return lo;
}

class WallDesignTest : public ::testing::TestWithParam<uint8_t> {
protected:
    void SetUp() override {
        DecimalSeparator = '.';
        if (Units() == 1)
            walltest::SetDefaultSandSI();
        else
            walltest::SetDefaultSandUS();
    }
    uint8_t Units() const { return GetParam(); }
    TFlexWallDesignInput Defaults() const { return walltest::FlexWallInputOnTheProfile(Units()); }
};

struct TFileHead {
    std::vector<std::string> lines;
};

}  // namespace

// The default wall without anchors (US 15 + 25 ft, SI 5 + 8 m of PZ27 in dry
// sand) is accepted at once; the result file starts with the inputs and has
// one row per node. Section: US Ix 184.2 / 12^4 = 0.008883 ft^4/ft, SI
// 184.2 x 2.54^4 / 0.3048 cm^4/m = 2.5154e-4 m^4/m; modulus 4.176e9 psf =
// 29 000 ksi, or x 0.0478802588889 = 199.948 GPa.
TEST_P(WallDesignTest, DefaultWallWithoutAnchors) {
    const TFlexWallDesignResult r = RunFlexWallDesign(Defaults());
    EXPECT_EQ(r.Mode, TFlexWallDesignMode::NoAnchors);
    EXPECT_EQ(r.Outcome, TFlexWallOutcome::Designed);
    ASSERT_TRUE(r.Accepted && r.Converged && r.Solved);
    EXPECT_EQ(r.WallsSolved, 1);
    EXPECT_TRUE(r.Anchors.empty());
    EXPECT_GT(r.Wall.Defl[1], 0.0);
    const std::vector<std::string> lines = Lines(FlexWallResultFileText(r, Units()));
    const bool si = Units() == 1;
    const std::vector<std::string> head = {
        "sep=;",
        "TRANSVERSELY LOADED WALL",
        "",
        si ? "WALL RETAINED HEIGHT;5.00;m" : "WALL RETAINED HEIGHT;15.00;ft.",
        si ? "TOTAL WALL LENGTH;13.00;m" : "TOTAL WALL LENGTH;40.00;ft.",
        "WALL MATERIAL;STEEL",
        "WALL TYPE;SHEET PILE WALL;PZ27",
        si ? "MATERIAL STRENGTH;250.0;MPa" : "MATERIAL STRENGTH;36000.0;PSI",
        si ? "MODULUS OF ELASTICITY;199.948;GPa" : "MODULUS OF ELASTICITY;29000.000;KSI",
        "",
        "DEPTH;WALL WIDTH; MOMENT OF INERTIA; DEFLECTION; SHEAR FORCE; BENDING MOMENT; SOIL PRESSURE",
        si ? "m;m;m^4;mm;kN;kNm;kPa" : "ft.;ft.;ft^4;in.;kips;k-ft;psf",
    };
    ASSERT_EQ(lines.size(), head.size() + 601);
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    const std::string ix = si ? "0.000252" : "0.008883";
    EXPECT_EQ(lines[12].substr(0, 9 + ix.size()), "0.0000;1;" + ix);
    EXPECT_EQ(lines.back().substr(0, si ? 8 : 8), si ? "13.0000;" : "40.0000;");
}

// With anchors the search places one anchor at H/2 for the default limit
// (1 in or 25 mm); the list and the file give its row; its final force is the
// prestress plus stiffness x movement x spacing.
TEST_P(WallDesignTest, AnchorSearchFindsOneAnchor) {
    TFlexWallDesignInput in = Defaults();
    in.UseAnchors = true;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    EXPECT_EQ(r.Mode, TFlexWallDesignMode::Search);
    ASSERT_EQ(r.Outcome, TFlexWallOutcome::Designed);
    ASSERT_EQ(r.Anchors.size(), 1u);
    const bool si = Units() == 1;
    const TAnchor& a = r.Anchors[0];
    EXPECT_DOUBLE_EQ(a.fDepth, in.RetainedHeight / 2.0);
    EXPECT_LT(r.Wall.MaxDeflection * FlexWallSmallLengthFactor(Units()), in.MaxDeflection);
    EXPECT_FALSE(r.Wall.MomentExceeded);
    ASSERT_EQ(r.AnchorForceTable.size(), 15u);
    EXPECT_EQ(r.AnchorForceTable[14].size(), 15u);

    const auto rows = FlexWallAnchorListRows(r.Anchors, Units());
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string> expected = si ? std::vector<std::string>{"1", "25.00", "12.00", "20.00", "45.00",
                                                                            "2.50", "3.00"}
                                                 : std::vector<std::string>{"1", "1.00", "40.00", "20.00", "10.00",
                                                                            "7.50", "10.00"};
    for (std::size_t c = 0; c < expected.size(); ++c) EXPECT_EQ(rows[0][c], expected[c]) << c;
    const double f = FlexWallForceFactor(Units());
    // FINAL FORCE: the bar's axial force, the prestress plus EA/L times its
    // stretch, the head movement times cos 20 (1 in or 25 mm bars).
    const double bar = si ? 0.025 : 1.0 / 12.0;
    const double EA = 3.14159265358979 * bar * bar / 4.0 * FlexWallSteelModulus(Units());
    const double axial = a.fForce + EA / a.fLength * a.fMovement * std::cos(DegreesToRadians(20.0));
    EXPECT_EQ(rows[0][8], FloatToTextFixed(axial / f, 6, 2));

    const std::vector<std::string> lines = Lines(FlexWallResultFileText(r, Units()));
    EXPECT_EQ(lines[9], "NUMBER OF ANCHORS =;1");
    EXPECT_EQ(lines[10], "ANCHOR #;ANCHOR DIAMETER; ANCHOR LENGTH;ANGLE;PRESTRESS FORCE;DEPTH;HORIZONTAL SPACING;"
                         "DISPLACEMENT;FINAL FORCE");
    EXPECT_EQ(lines[11], si ? ";mm;m;DEGREES;kN;m;m;mm;kN (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)"
                            : ";in.;ft.;DEGREES;kips;ft.;ft.;in.;kips (ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)");
    EXPECT_EQ(lines[12].substr(0, si ? 9 : 8), si ? "1;25.000;" : "1;1.000;");
    EXPECT_EQ(lines[13], "");
}

// Braces: the default movement (0.5 in or 12 mm) below the default limit;
// the brace's final force is its computed reaction.
TEST_P(WallDesignTest, BracedSearch) {
    TFlexWallDesignInput in = Defaults();
    in.UseBraces = true;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    ASSERT_EQ(r.Outcome, TFlexWallOutcome::Designed);
    ASSERT_FALSE(r.Anchors.empty());
    const TAnchor& b = r.Anchors[0];
    EXPECT_TRUE(b.fbMovement);
    EXPECT_GT(b.fForce, 0.0);
    const auto rows = FlexWallAnchorListRows(r.Anchors, Units());
    EXPECT_EQ(rows[0][8], rows[0][4]);
    // A brace holds the wall horizontally: its angle reads 0, in the list
    // and in the file.
    EXPECT_EQ(rows[0][3], "0.00");
    const std::vector<std::string> lines = Lines(FlexWallResultFileText(r, Units()));
    EXPECT_NE(lines[11].find("(ANCHOR: ALONG THE BAR, BRACE: HORIZONTAL)"), std::string::npos) << lines[11];
    EXPECT_NE(lines[12].find(";0.00;"), std::string::npos) << lines[12];
}

// The result file of an anchored and of a braced design balances: the SOIL
// PRESSURE column integrated over the DEPTH column equals the horizontal part
// of each FINAL FORCE, cos of its ANGLE times it (a brace's angle reads 0),
// over its HORIZONTAL SPACING, within 0.5 %, read from the file's own rounded
// numbers by one rule for both.
TEST_P(WallDesignTest, ResultFileForcesBalanceItsPressures) {
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::string cell;
        std::istringstream in(line);
        while (std::getline(in, cell, ';')) out.push_back(cell);
        return out;
    };
    for (bool braces : {false, true}) {
        SCOPED_TRACE(braces ? "braces" : "anchors");
        TFlexWallDesignInput in = Defaults();
        in.UseAnchors = !braces;
        in.UseBraces = braces;
        const TFlexWallDesignResult r = RunFlexWallDesign(in);
        ASSERT_EQ(r.Outcome, TFlexWallOutcome::Designed);
        const std::vector<std::string> lines = Lines(FlexWallResultFileText(r, Units()));
        ASSERT_EQ(lines[9].substr(0, 20), "NUMBER OF ANCHORS =;");
        const int count = std::stoi(lines[9].substr(20));
        ASSERT_GE(count, 1);
        double pull = 0.0;
        for (int k = 0; k < count; ++k) {
            const std::vector<std::string> c = cells(lines[12 + k]);
            ASSERT_EQ(c.size(), 9u);
            const double angle = DegreesToRadians(TextToFloat(c[3]));
            const double spacing = TextToFloat(c[6]);
            const double final = TextToFloat(c[8]) * FlexWallForceFactor(Units());
            pull += std::cos(angle) * final / spacing;
        }
        const std::size_t first = 12 + count + 3;
        ASSERT_EQ(lines.size(), first + 601);
        double thrust = 0.0;
        for (std::size_t i = first; i + 1 < lines.size(); ++i) {
            const std::vector<std::string> a = cells(lines[i]), b = cells(lines[i + 1]);
            thrust += (TextToFloat(a[6]) + TextToFloat(b[6])) / 2.0 * (TextToFloat(b[0]) - TextToFloat(a[0]));
        }
        EXPECT_NEAR(thrust, pull, 0.005 * pull);
    }
}

// The run's rules name the inputs they refuse, and no other. The brace margin
// refuses the deflection limit and the movement together; the wall's length
// of 0 refuses both its parts.
TEST_P(WallDesignTest, RefusalsNameTheirInputs) {
    using FI = TFlexWallInput;
    struct Case {
        const char* Message;
        void (*Change)(TFlexWallDesignInput&);
        std::vector<FI> Inputs;
    };
    const Case cases[] = {
        {"THE MAXIMUM WALL DEFLECTION MUST BE AT LEAST 10% GREATER",
         [](TFlexWallDesignInput& in) {
             in.UseBraces = true;
             in.MaxDeflection = in.FixedAnchorMovement * FlexWallSmallLengthFactor(in.Profile.UnitSystem);
         },
         {FI::Deflection, FI::BraceMovement}},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH",
         [](TFlexWallDesignInput& in) {
             in.UseAnchors = true;
             in.AnchorLength = 0.0;
         },
         {FI::BarLength}},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING",
         [](TFlexWallDesignInput& in) {
             in.UseBraces = true;
             in.AnchorHorizontalSpacing = 0.0;
         },
         {FI::Spacing}},
        {"THE WALL DESIGN CANNOT RUN: THE WALL LENGTH MUST BE GREATER THAN ZERO",
         [](TFlexWallDesignInput& in) { in.RetainedHeight = in.EmbedmentDepth = 0.0; },
         {FI::Height, FI::Embedment}},
        {"THE UPSTREAM WATER DEPTH MUST NOT EXCEED",
         [](TFlexWallDesignInput& in) { in.UpstreamWaterDepth = 1e5; },
         {FI::WaterBehind}},
        {"THE ANCHOR DIAMETER MUST NOT EXCEED",
         [](TFlexWallDesignInput& in) {
             in.UseAnchors = true;
             in.AnchorDiameter = 1e4;
         },
         {FI::Diameter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const TFlexWallDesignInput stored = Defaults();
        TFlexWallDesignInput typed = stored;
        typed.WallTopDepth = 1.5;  // accepted: kept
        c.Change(typed);
        const TFlexWallRefusal refusal = FlexWallInputRefusal(typed);
        ASSERT_TRUE(refusal.Refused());
        EXPECT_EQ(refusal.Message.substr(0, std::string(c.Message).size()), c.Message);
        EXPECT_EQ(refusal.Inputs, c.Inputs);
        EXPECT_THROW(RunFlexWallDesign(typed), EProgramError);
        // The input accepted is not named.
        EXPECT_EQ(std::count(refusal.Inputs.begin(), refusal.Inputs.end(), FI::TopDepth), 0);
    }
    EXPECT_FALSE(FlexWallInputRefusal(Defaults()).Refused());
}

// Several rules broken at once: the refusal names every one, in the run's
// order, one a line, and every input they concern; a rule broken twice is
// named once.
TEST_P(WallDesignTest, RefusalNamesEveryInputItRefuses) {
    using FI = TFlexWallInput;
    TFlexWallDesignInput in = Defaults();
    in.UseAnchors = true;
    in.AnchorLength = 0.0;
    in.RetainedHeight = 5.0e6;
    const TFlexWallRefusal refusal = FlexWallInputRefusal(in);
    ASSERT_EQ(refusal.Messages.size(), 2u) << refusal.Message;
    EXPECT_EQ(refusal.Messages[0], "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH");
    EXPECT_EQ(refusal.Messages[1].rfind("THE RETAINED HEIGHT OF THE WALL MUST NOT EXCEED", 0), 0u)
        << refusal.Messages[1];
    EXPECT_EQ(refusal.Message, refusal.Messages[0] + "\n" + refusal.Messages[1]);
    EXPECT_EQ(refusal.Inputs, (std::vector<FI>{FI::BarLength, FI::Height}));
    try {
        RunFlexWallDesign(in);
        ADD_FAILURE() << "the run went ahead";
    } catch (const EProgramError& e) {
        EXPECT_EQ(std::string(e.what()), refusal.Message);
    }
    // Four load factors over their limit: one message, one input.
    TFlexWallDesignInput factors = Defaults();
    factors.ActiveLF = factors.WaterLF = 1e9;
    const TFlexWallRefusal f = FlexWallInputRefusal(factors);
    EXPECT_EQ(f.Messages.size(), 1u) << f.Message;
    EXPECT_EQ(f.Inputs, (std::vector<FI>{FI::LoadFactors}));
}

// A generous limit is met without anchors: a notice, no anchor block in the
// file (line 9 is followed by the blank line). An impossible limit exhausts
// the search after the unanchored wall and ten arrangements.
TEST_P(WallDesignTest, SearchOutcomesWithoutAnchors) {
    TFlexWallDesignInput in = Defaults();
    in.UseAnchors = true;
    in.MaxDeflection = 1000.0;
    const TFlexWallDesignResult met = RunFlexWallDesign(in);
    EXPECT_EQ(met.Outcome, TFlexWallOutcome::MeetsWithoutAnchors);
    EXPECT_EQ(met.Notice, "THE WALL MEETS THE DEFLECTION CRITERION WITH NO ANCHORS");
    EXPECT_TRUE(met.Anchors.empty());
    const std::vector<std::string> lines = Lines(FlexWallResultFileText(met, Units()));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10].substr(0, 6), "DEPTH;");

    in.MaxDeflection = 1e-6;
    const TFlexWallDesignResult none = RunFlexWallDesign(in);
    EXPECT_EQ(none.Outcome, TFlexWallOutcome::NoSolution);
    EXPECT_FALSE(none.Accepted);
    EXPECT_FALSE(none.Solved);
    EXPECT_EQ(none.WallsSolved, 11);
    EXPECT_EQ(none.Notice.substr(0, 45), "NO SOLUTION WAS OBTAINED  WITH UP TO 10ANCHOR");
}

// List mode re-evaluates the listed anchors: the rows of the accepted design
// give the same wall; a row deeper than the wall is refused.
TEST_P(WallDesignTest, ListModeReevaluatesTheAnchors) {
    TFlexWallDesignInput in = Defaults();
    in.UseAnchors = true;
    const TFlexWallDesignResult design = RunFlexWallDesign(in);
    ASSERT_EQ(design.Anchors.size(), 1u);
    const TAnchor& a = design.Anchors[0];
    in.FromList = true;
    in.AnchorList = {TFlexWallAnchorRow{in.AnchorDiameter, a.fLength, in.MinAnchorAngle, a.fForce, a.fDepth,
                                        a.fHSpacing, 0.0}};
    const TFlexWallDesignResult list = RunFlexWallDesign(in);
    EXPECT_EQ(list.Mode, TFlexWallDesignMode::List);
    ASSERT_EQ(list.Outcome, TFlexWallOutcome::Designed);
    EXPECT_NEAR(list.Wall.Defl[1], design.Wall.Defl[1], 1e-9);
    in.AnchorList[0].Depth = in.RetainedHeight + in.EmbedmentDepth + 0.5;
    EXPECT_THROW(RunFlexWallDesign(in), EProgramError);
}

// A retained height too large for its embedment does not converge; the
// largest height found converges and is 99 % of the last converged trial.
TEST_P(WallDesignTest, MaxRetainedHeight) {
    TFlexWallDesignInput in = Defaults();
    in.RetainedHeight = Units() == 1 ? 8.0 : 26.0;
    in.EmbedmentDepth = Units() == 1 ? 1.5 : 5.0;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    ASSERT_EQ(r.Outcome, TFlexWallOutcome::NotConverged);
    EXPECT_FALSE(r.Accepted);
    const TFlexWallMaxHeightResult h = FindMaxRetainedHeight(in);
    EXPECT_EQ(h.WallsSolved, 8);
    EXPECT_GT(h.MaxRetainedHeight, 0.0);
    EXPECT_EQ(h.Message, "MAX RETAINED HEIGHT WITHIN 1% IS:  H = " + FloatToTextFixed(h.MaxRetainedHeight, 5, 1));
    TFlexWallDesignInput at = in;
    at.RetainedHeight = h.MaxRetainedHeight;
    EXPECT_TRUE(RunFlexWallDesign(at).Converged);
    at.RetainedHeight = h.MaxRetainedHeight / 0.99 + 0.005 * in.RetainedHeight;
    EXPECT_FALSE(RunFlexWallDesign(at).Converged);
}

// The factor-of-safety search on the default wall: the reported factor held,
// 0.05 more did not; the file's second line and the chart title carry it.
TEST_P(WallDesignTest, FactorOfSafetySearch) {
    TestProgramFolder folder;
    const TFlexWallDesignInput in = Defaults();
    const TFlexWallDesignResult design = RunFlexWallDesign(in);
    ASSERT_TRUE(design.Accepted);
    const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, design);
    ASSERT_FALSE(fs.Capped || fs.NoneHeld);
    EXPECT_GT(fs.FactorOfSafety, 1.0);
    // No wall can hold beyond the limit equilibrium of the rigid cantilever
    // with the passive coefficient divided by the factor, since the wall's
    // pressures never pass their limits.
    const double limit = CantileverLimitEquilibriumFactor(in.RetainedHeight, in.EmbedmentDepth, 32.0);
    EXPECT_LT(fs.FactorOfSafety, limit);
    // When only a wall that runs away counts as failed, the factor comes
    // within one bisection step of the limit equilibrium.
    TFlexWallDesignInput runaway = in;
    runaway.FailureDeflection = 1e6;
    EXPECT_NEAR(RunFlexWallFactorOfSafety(runaway, design).FactorOfSafety, limit, 0.1);
    EXPECT_EQ(fs.FactorText, FloatToTextFixed(fs.FactorOfSafety, 10, 2));
    EXPECT_FALSE(fs.DefaultFailureDeflectionUsed);
    TFlexWallDesignInput check = in;
    check.FSMode = true;
    check.PassiveFS = fs.FactorOfSafety;
    EXPECT_TRUE(RunFlexWallDesign(check).Converged);
    check.PassiveFS = fs.FactorOfSafety + 0.05;
    EXPECT_FALSE(RunFlexWallDesign(check).Converged);

    const std::string path = folder.File("TempFile_FW");
    WriteResultFile(path, FlexWallResultFileText(design, Units()));
    SetFlexWallFileFactorOfSafety(path, fs.FactorText);
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::vector<std::string> lines = Lines(bytes.str());
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "FACTOR OF SAFETY;" + fs.FactorText);
    EXPECT_EQ(lines.size(), 613u);

    const TFlexWallPlot plot = FlexWallPlotData(fs.Wall, TFlexWallPlotQuantity::BendingMoment, fs.FactorText, true,
                                                Units());
    EXPECT_EQ(plot.Title.substr(plot.Title.size() - fs.FactorText.size() - 20),
              "  FACTOR OF SAFETY =" + fs.FactorText);
}

// A negative failure deflection gives the default, 1/24 of the wall length.
TEST_P(WallDesignTest, DefaultFailureDeflection) {
    TFlexWallDesignInput in = Defaults();
    const TFlexWallDesignResult design = RunFlexWallDesign(in);
    in.FailureDeflection = -1.0;
    const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, design);
    EXPECT_TRUE(fs.DefaultFailureDeflectionUsed);
    EXPECT_DOUBLE_EQ(fs.FailureDeflection, (in.RetainedHeight + in.EmbedmentDepth) / 24.0);
    TFlexWallDesignResult none;
    EXPECT_THROW(RunFlexWallFactorOfSafety(in, none), EProgramError);
}

// After the search the pressure diagram has no one-node spike, for walls
// with and without anchors: at every inner node the pressure departs from the
// mean of its neighbours by no more than the change of the limiting
// pressures over one element, (Kp + Ka) x gamma x dz (the steepest limit on
// either side; Kp = 3.2546, Ka = 0.3073 at 32 degrees). A jump where the
// movement changes sign of Ko x s x (1 - 1/F) is some hundred times that.
TEST_P(WallDesignTest, PressureDiagramAfterTheSearchHasNoSpike) {
    const double gamma = Units() == 1 ? 18.85 : 120.0;
    for (const bool anchored : {false, true}) {
        TFlexWallDesignInput in = Defaults();
        if (anchored) {
            in.UseAnchors = true;
            in.MaxDeflection = Units() == 1 ? 7.6 : 0.3;
        }
        const TFlexWallDesignResult design = RunFlexWallDesign(in);
        ASSERT_TRUE(design.Accepted);
        ASSERT_EQ(design.Anchors.empty(), !anchored);
        const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, design);
        const TFlexWallSolvedWall& w = fs.Wall;
        const double dz = w.Length / w.NE;
        const double bound = (3.2546 + 0.3073) * gamma * dz;
        for (int i = 2; i <= w.NE; ++i) {
            const auto at = [&](int k) { return w.Pr[static_cast<std::size_t>(k)]; };
            ASSERT_LE(std::fabs(at(i) - (at(i - 1) + at(i + 1)) / 2.0), bound)
                << (anchored ? "anchored" : "cantilever") << " FS " << fs.FactorText << " node " << i << " at "
                << (i - 1) * dz << ": " << at(i - 1) << " " << at(i) << " " << at(i + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, WallDesignTest, ::testing::Values(uint8_t(0), uint8_t(1)));

// ---------------------------------------------------------------------------

class WallDesignUSTest : public ::testing::Test {
protected:
    void SetUp() override {
        DecimalSeparator = '.';
        walltest::SetDefaultSandUS();
    }
};

// Every refused input stops the run with its message.
TEST_F(WallDesignUSTest, RefusedInputs) {
    struct Case {
        const char* message;
        void (*change)(TFlexWallDesignInput&);
    };
    const Case cases[] = {
        {"Please provide a positive number for the magnitude of the Surface pressure 2",
         [](TFlexWallDesignInput& in) { in.Surcharges = {{100, 2, 1}, {-1, 2, 1}}; }},
        {"Please provide a positive number for width B of the Surface pressure 1",
         [](TFlexWallDesignInput& in) { in.Surcharges = {{100, -2, 1}}; }},
        {"Please provide a positive number for the Distance to Wall A of the Surface pressure 1",
         [](TFlexWallDesignInput& in) { in.Surcharges = {{100, 2, -1}}; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL",
         [](TFlexWallDesignInput& in) { in.SteelStrength = -1; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES",
         [](TFlexWallDesignInput& in) { in.StressFS = 0; }},
        {"THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.AnchorDiameter = -1; }},
        {"THE ANCHOR LENGTH CANNOT BE A NEGATIVE NUMBER",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.AnchorLength = -1; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.AnchorLength = 0; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING",
         [](TFlexWallDesignInput& in) { in.UseBraces = true; in.AnchorHorizontalSpacing = 0; }},
        {"THE MAXIMUM WALL DEFLECTION MUST BE AT LEAST 10% GREATER THAN THE FIXED ANCHOR MOVEMENT TO ENABLE "
         "POSSIBLE SOLUTION",
         [](TFlexWallDesignInput& in) { in.UseBraces = true; in.FixedAnchorMovement = 0.5 / 12; in.MaxDeflection = 0.55; }},
        {"PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE MOMENT OF INERTIA Ix OF THE SHEET PILE",
         [](TFlexWallDesignInput& in) { in.Section.Ix = 0; }},
    };
    for (const Case& c : cases) {
        TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
        c.change(in);
        try {
            RunFlexWallDesign(in);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // 1.1 x 0.5 in = 0.55 in is refused, 0.56 in passes.
    TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
    in.UseBraces = true;
    in.FixedAnchorMovement = 0.5 / 12;
    in.MaxDeflection = 0.56;
    EXPECT_NO_THROW(RunFlexWallDesign(in));
}

// Factors below 1 are run with an information message each; 1 passes silently.
TEST_F(WallDesignUSTest, UnconservativeFactorsAreReported) {
    TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
    in.StressFS = 1.0;
    EXPECT_TRUE(RunFlexWallDesign(in).Informations.empty());
    in.StressFS = 0.99;
    in.WaterLF = 0.99;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    ASSERT_EQ(r.Informations.size(), 2u);
    EXPECT_EQ(r.Informations[0], "FACTORS OF SAFETY FOR THE WALL ALLOWABLE STRESSES THAT ARE LESS THAN 1 ARE "
                                 "UNCONSERVATIVE.  A MINIMUM FACTOR OF SAFETY = 1.5 IS RECOMMENDED");
    EXPECT_EQ(r.Informations[1], "LOAD FACTORS FOR WATER PRESSURES THAT ARE LESS THAN 1 ARE UNCONSERVATIVE.  A "
                                 "MINIMUM LOAD FACTOR = 1 IS RECOMMENDED FOR ASD ANALYSIS");
    EXPECT_TRUE(r.Accepted);
}

// Section properties (US, PZ27 with 36 ksi and a factor 1.5): Ix 184.2 in^4/ft,
// Sx 30.2 in^3/ft, M = 30.2 x 36000 / 12 / 1000 / 1.5 = 60.4 k-ft/ft. SI:
// Ix 184.2 x 2.54^4 / 0.3048 = 25154 cm^4/m, Sx 30.2 x 2.54^3 / 0.3048 =
// 1624 cm^3/m, M = 1623.65 x 250 000 x 1e-6 / 1.5 = 270.61 kNm/m. The user
// section takes the shown values back; values of 0 are refused.
TEST(WallSections, PropertiesAndUserDefinedSection) {
    DecimalSeparator = '.';
    const TFlexWallSection us = FlexWallSectionProperties(walltest::PZ27(), 36000.0 * 144.0, 1.5, 0);
    EXPECT_EQ(us.IxText, "184.2");
    EXPECT_EQ(us.SxText, "30.2");
    EXPECT_EQ(us.MomentText, "60.4");
    EXPECT_NEAR(us.MomentOfInertia, 184.2 / 20736.0, 1e-12);
    const TFlexWallSection si = FlexWallSectionProperties(walltest::PZ27(), 250.0 * 1000.0, 1.5, 1);
    EXPECT_EQ(si.IxText, "25154");
    EXPECT_EQ(si.SxText, "1624");
    EXPECT_EQ(si.MomentText, "271");
    EXPECT_NEAR(si.AllowableMoment, 270.608, 1e-2);
    const TSheetPile user = UserDefinedSheetPile("CUSTOM", 25154.14, 1623.65, 1);
    EXPECT_NEAR(user.Ix, 184.2, 1e-3);
    EXPECT_NEAR(user.Sx, 30.2, 1e-3);
    EXPECT_THROW(UserDefinedSheetPile("CUSTOM", 0.0, 100.0, 0), EProgramError);
    EXPECT_THROW(UserDefinedSheetPile("CUSTOM", 1000.0, -1.0, 0), EProgramError);

    std::vector<TSheetPile> table(15);
    table[0].USAName = "PZ22";
    table[11].USAName = "STIFF";
    table[12].USAName = "CUSTOM";
    EXPECT_EQ(UserDefinedSheetPileIndex(table), 12);
}

// The chart: titles by quantity, the pressure axis inverted, a deflection axis
// from 0 when every deflection is positive, a title only for a wall that did
// not converge.
TEST_F(WallDesignUSTest, ChartData) {
    const TFlexWallDesignResult r = RunFlexWallDesign(walltest::FlexWallInputOnTheProfile(0));
    const TFlexWallPlot d = FlexWallPlotData(r.Wall, TFlexWallPlotQuantity::Deflection, "", false, 0);
    EXPECT_EQ(d.Title, "WALL DEFLECTION  -  WALL LENGTH = 40.00 ft.");
    EXPECT_EQ(d.BottomTitle, "WALL DEFLECTION (IN)");
    EXPECT_EQ(d.LeftTitle, "WALL POINT DEPTH (FT)");
    EXPECT_FALSE(d.BottomInverted);
    EXPECT_DOUBLE_EQ(d.Values[1], r.Wall.Defl[1] * 12.0);
    EXPECT_DOUBLE_EQ(d.Depths[601], 40.0);
    EXPECT_EQ(d.BottomMinimumAtZero, r.Wall.MinDeflection > 0.0);
    const TFlexWallPlot p = FlexWallPlotData(r.Wall, TFlexWallPlotQuantity::SoilPressure, "", false, 0);
    EXPECT_TRUE(p.BottomInverted);
    EXPECT_EQ(p.Caption, "LATERAL PRESURE ");
    // A pressure on the wall, one foot or metre wide.
    EXPECT_EQ(p.Units, "psf");
    EXPECT_EQ(p.BottomTitle, "LATERAL PRESSURE (PSF)");
    const TFlexWallPlot pSI = FlexWallPlotData(r.Wall, TFlexWallPlotQuantity::SoilPressure, "", false, 1);
    EXPECT_EQ(pSI.Units, "kPa");
    EXPECT_EQ(pSI.BottomTitle, "LATERAL PRESSURE (kPa)");
    EXPECT_FALSE(p.BottomMinimumAtZero);
    const TFlexWallPlot v = FlexWallPlotData(r.Wall, TFlexWallPlotQuantity::ShearForce, "", false, 1);
    EXPECT_EQ(v.BottomTitle, "SHEAR FORCE (kN)");
    TFlexWallSolvedWall failed = r.Wall;
    failed.Converged = false;
    const TFlexWallPlot f = FlexWallPlotData(failed, TFlexWallPlotQuantity::Deflection, "", false, 0);
    EXPECT_FALSE(f.HasCurve);
    EXPECT_EQ(f.Title, "SOLUTION DID NOT CONVERGE FOR SELECTED LOAD");
}

// A missing result file is left missing by the factor-of-safety line.
TEST(WallResultFile, FactorOfSafetyLineNeedsAFile) {
    TestProgramFolder folder;
    SetFlexWallFileFactorOfSafety(folder.File("TempFile_FW"), "2.00");
    EXPECT_FALSE(std::ifstream(folder.File("TempFile_FW")).good());
}

// The run leaves the profile as it was and writes no page state; the commit
// copies the accepted design into it.
TEST_F(WallDesignUSTest, CommitCopiesTheDesignIntoThePageState) {
    Layers[1].MaterialType = TMaterial::Silt;
    Layers[1].Drained = false;
    const std::vector<TLayer> before = Layers;
    TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
    in.UseAnchors = true;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    EXPECT_EQ(Layers, before);
    EXPECT_TRUE(WallPlotValues.empty());
    EXPECT_EQ(AnchorCount, 0);
    ASSERT_TRUE(r.Accepted);
    FlexWallFSDone = true;
    CommitFlexWallDesign(in, r);
    EXPECT_EQ(AnchorCount, static_cast<int>(r.Anchors.size()));
    EXPECT_EQ(Anchors.size(), r.Anchors.size());
    EXPECT_EQ(r.Wall.Defl.size(), 602u);
    EXPECT_EQ(WallPlotValues.size(), 602u);
    EXPECT_EQ(ElementCount, 600);
    EXPECT_TRUE(FlexWallSolved);
    EXPECT_FALSE(FlexWallFSDone);
    EXPECT_DOUBLE_EQ(FlexWallLength, 40.0);
    EXPECT_DOUBLE_EQ(PileSteelStress, 36000.0 * 144.0);
    EXPECT_DOUBLE_EQ(r.Section.AllowableMoment, 60.4);
    EXPECT_DOUBLE_EQ(MinAnchorAngle, 20.0);  // kept in degrees

    const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, r);
    FlexWallFSMode = true;
    CommitFlexWallFactorOfSafety(fs);
    EXPECT_FALSE(FlexWallFSMode);
    EXPECT_TRUE(FlexWallFSDone);
    EXPECT_DOUBLE_EQ(FlexWallFS.PassiveFS, fs.FactorOfSafety);
}

// Five prestressed anchors hold the wall at every passive factor when failure
// is only a top deflection of 1e6 ft: the stepping stops at 20 (1.5, 2.5, ...
// 19.5 and 20: twenty walls) and reports "> 20".
TEST_F(WallDesignUSTest, FactorOfSafetySteppingStopsAtTwenty) {
    TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
    in.UseAnchors = true;
    in.MaxDeflection = 0.3;
    in.FailureDeflection = 1e6;
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    ASSERT_EQ(r.Anchors.size(), 5u);
    const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, r);
    EXPECT_TRUE(fs.Capped);
    EXPECT_TRUE(fs.HasAnchors);
    EXPECT_EQ(fs.FactorText, "> 20");
    EXPECT_DOUBLE_EQ(fs.FactorOfSafety, 20.0);
    EXPECT_EQ(fs.WallsSolved, 20);
}

// Inputs beyond their physical ranges are refused with a message naming the
// range, in the units the page shows.
TEST_F(WallDesignUSTest, InputsBeyondTheirPhysicalRanges) {
    struct Case {
        const char* message;
        void (*change)(TFlexWallDesignInput&);
    };
    const Case cases[] = {
        {"THE RETAINED HEIGHT OF THE WALL MUST NOT EXCEED 1000 ft.",
         [](TFlexWallDesignInput& in) { in.RetainedHeight = 1e30; }},
        {"THE UPSTREAM WATER DEPTH MUST NOT EXCEED 1000 ft.",
         [](TFlexWallDesignInput& in) { in.UpstreamWaterDepth = -2000; }},
        {"THE NUMBER OF DISTRIBUTED SURFACE LOADS MUST NOT EXCEED 100",
         [](TFlexWallDesignInput& in) { in.Surcharges.assign(101, TSurfacePressure{100, 2, 1}); }},
        {"THE MAGNITUDE OF A SURFACE PRESSURE MUST NOT EXCEED 100000 psf",
         [](TFlexWallDesignInput& in) { in.Surcharges = {{1e200, 2, 1}}; }},
        {"THE YIELD STRENGTH OF STEEL MUST NOT EXCEED 200000 psi",
         [](TFlexWallDesignInput& in) { in.SteelStrength = 1e9; }},
        {"THE WALL DESIGN CANNOT RUN: A LOAD FACTOR MUST NOT BE NEGATIVE",
         [](TFlexWallDesignInput& in) { in.ActiveLF = -1; }},
        {"THE LOAD FACTOR MUST NOT EXCEED 100", [](TFlexWallDesignInput& in) { in.WaterLF = 1e10; }},
        // 20,000 kips held as 2e7 lb.
        {"THE PRESTRESSED ANCHOR FORCE MUST NOT EXCEED 10000 kips",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.MaxAnchorForce = 2e7; }},
        {"THE MINIMUM ANCHOR ANGLE MUST BE LESS THAN 90 DEGREES",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.MinAnchorAngle = 90; }},
        {"THE ANCHOR DIAMETER MUST NOT EXCEED 20 in.",
         [](TFlexWallDesignInput& in) { in.UseAnchors = true; in.AnchorDiameter = 1e300; }},
        {"THE ANCHOR FORCE MUST NOT EXCEED 10000 kips",
         [](TFlexWallDesignInput& in) {
             in.FromList = true;
             in.AnchorList = {{1.0, 40.0, 20.0, 1e306, 7.5, 10.0, 0.0}};
         }},
    };
    for (const Case& c : cases) {
        TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
        c.change(in);
        try {
            RunFlexWallDesign(in);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The factor of safety of an anchored wall judges every node of the wall.
// The five prestressed anchors and the at-rest pressure in front hold this
// wall, so dividing the passive coefficient by up to 20 (3.2546 / 20 = 0.16,
// below Ka = 0.31) leaves it standing: at 20 no node comes near the failure
// deflection (1/24 of the 40 ft wall = 1.667 ft), and the search says in
// words that the wall did not fail within its bound instead of reporting a
// factor of 20.
TEST_F(WallDesignUSTest, FactorOfSafetyJudgesEveryNodeOfTheWall) {
    TFlexWallDesignInput in = walltest::FlexWallInputOnTheProfile(0);
    in.UseAnchors = true;
    in.MaxDeflection = 0.3;
    in.FailureDeflection = -1.0;  // the default
    const TFlexWallDesignResult r = RunFlexWallDesign(in);
    ASSERT_EQ(r.Anchors.size(), 5u);
    const TFlexWallFSResult fs = RunFlexWallFactorOfSafety(in, r);
    ASSERT_DOUBLE_EQ(fs.FailureDeflection, 40.0 / 24.0);
    EXPECT_TRUE(fs.Capped);
    EXPECT_EQ(fs.FactorText, "> 20");
    EXPECT_EQ(fs.Notice, "THE WALL DOES NOT FAIL WITH ITS PASSIVE RESISTANCE DIVIDED BY ANY FACTOR UP TO 20: ITS "
                         "FACTOR OF SAFETY IS GREATER THAN 20");
    auto largest = [](const TFlexWallSolvedWall& w) {
        double m = 0.0;
        for (int i = 1; i <= w.NE + 1; ++i) m = std::max(m, std::fabs(w.Defl[static_cast<std::size_t>(i)]));
        return m;
    };
    TFlexWallDesignInput check = in;
    check.FSMode = true;
    check.FailureDeflection = fs.FailureDeflection;
    for (std::size_t k = 0; k < r.Anchors.size(); ++k) {
        const TAnchor& a = r.Anchors[k];
        check.AnchorList.push_back({a.fDiameter * 12.0, a.fLength, a.fAngle * 180.0 / 3.14159265358979323846,
                                    a.fForce, a.fDepth, a.fHSpacing, a.fMovement});
    }
    check.PassiveFS = 20.0;
    const TFlexWallDesignResult at20 = RunFlexWallDesign(check);
    EXPECT_TRUE(at20.Converged);
    EXPECT_LT(largest(at20.Wall), 0.5 * fs.FailureDeflection);
    EXPECT_LT(largest(fs.Wall), fs.FailureDeflection);
    // A failure deflection below what the wall moves at 20 is met somewhere
    // along the wall, not only at its top.
    check.FailureDeflection = 0.5 * largest(at20.Wall);
    EXPECT_FALSE(RunFlexWallDesign(check).Converged);
}
