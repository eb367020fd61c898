// The worked examples of the User's Manual run through the program's own
// engines: every number the manual prints inside <span class="num"
// id="...">...</span> is produced here the way the page produces it and
// compared with the text of the manual, so the manual cannot drift from what
// the program shows. With STRATAVON_PRINT_MANUAL_NUMBERS set the numbers are
// also written to the test's output.
#include "model/CPTLayering.h"
#include "model/CPTSounding.h"
#include "model/Globals.h"
#include "model/GlobalsConversion.h"
#include "model/NumberText.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/LateralPileGroupRun.h"
#include "piles/TransversePileDesignRun.h"
#include "model/SoilProfile.h"
#include "shallow/ExpansiveDesignRun.h"
#include "shallow/FootingStructuralDesign.h"
#include "shallow/SurfaceBearingCapacity.h"
#include "shallow/SwellingU.h"
#include "slope/CriticalCircleSearch.h"
#include "walls/CantileverWallCheck.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/GravityWallCheck.h"
#include "tests/common/TestProfile.h"
#include "tests/piles/PileProfile.h"
#include "tests/shallow/FootingStructuralInputs.h"
#include "tests/walls/WallProfile.h"
#include "piles/ui/PileRunInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

const std::string kManual = std::string(STRATAVON_SOURCE_DIR) + "/data/documents/UsersManual.html";

// Every <span class="num" id="X">text</span> of the manual as X -> text.
std::map<std::string, std::string> ManualNumbers() {
    std::ifstream in(kManual, std::ios::binary);
    EXPECT_TRUE(in) << kManual;
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<std::string, std::string> numbers;
    const std::string open = "<span class=\"num\" id=\"";
    for (std::size_t p = html.find(open); p != std::string::npos; p = html.find(open, p + 1)) {
        const std::size_t idStart = p + open.size();
        const std::size_t idEnd = html.find('"', idStart);
        const std::size_t textStart = html.find('>', idEnd) + 1;
        const std::size_t textEnd = html.find("</span>", textStart);
        const std::string id = html.substr(idStart, idEnd - idStart);
        EXPECT_EQ(numbers.count(id), 0u) << "the id " << id << " is used twice";
        numbers[id] = html.substr(textStart, textEnd - textStart);
    }
    return numbers;
}

std::string Fixed(double v, int decimals) { return FloatToTextFixed(v, 15, decimals); }

// The manual's text of `id` is `shown`.
void ExpectNumber(const std::map<std::string, std::string>& manual, const std::string& id, const std::string& shown) {
    if (std::getenv("STRATAVON_PRINT_MANUAL_NUMBERS")) std::cout << id << " = " << shown << "\n";
    const auto it = manual.find(id);
    ASSERT_NE(it, manual.end()) << "the manual has no number " << id << " (the program shows " << shown << ")";
    EXPECT_EQ(it->second, shown) << "number " << id;
}

class ManualExample : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
        Manual = ManualNumbers();
    }
    void TearDown() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
    }
    void Expect(const std::string& id, const std::string& shown) { ExpectNumber(Manual, id, shown); }
    std::map<std::string, std::string> Manual;
};

// --- the pile example's profile -------------------------------------------------
// Silty sand 0-3 ft (phi 34, 115 pcf), clay 3-10 ft (su 1000 psf, 120 pcf),
// sandy gravel 10-60 ft (phi 38, 67.6 pcf buoyant), as the Strength
// Parameters page holds them once the strengths are typed.
void SetPileExampleProfile() {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 3.0, 115.0, 34.0, 0.0, true},
                       {TMaterial::Clay, 3.0, 10.0, 120.0, 0.0, 1000.0, false},
                       {TMaterial::Gravel, 10.0, 60.0, 67.6, 38.0, 0.0, true}});
}

TAxialPileDesignInput PileExampleInput() {
    TAxialPileDesignInput in = CurrentAxialPileDesignInput();
    in.PileShape = TPileShape::Cylindrical;
    in.PileMaterial = TPileMaterial::Steel;
    in.Width = 1.0;
    in.PileTopDepth = 2.0;
    in.MinPileDepth = 20.0;
    in.MaxPileDepth = 30.0;
    return in;
}

}  // namespace

// Shallow Bearing Capacity: Meyerhof's factors at 30 degrees (N_q = e^(pi tan 30)
// tan^2 60 = 5.6922 x 3 = 18.40; N_c = 17.40 cot 30 = 30.14; N_gamma = 17.40
// tan 42 = 15.67) and a 4 ft square footing at 2 ft in a uniform sand of 115
// pcf and 30 degrees, FS 3 (by hand in the manual: 3,690 psf).
TEST_F(ManualExample, ShallowBearingCapacity) {
    SetTestLayers(0, {TTestLayerRow{TMaterial::Sand, 0.0, 60.0, 115.0}}, [](TLayer& l, const TTestLayerRow&) {
        l.FrictionAngle = 30.0;
        l.Drained = true;
    });
    ShallowFoundationFS = 3.0;
    TShallowFoundation f(CurrentSoilProfile(), 4.0, 4.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0.0, 30.0, 30.0, 0.0, 115.0, 115.0,
                         3.0);
    const double phi = 30.0 * 3.14159265358979323846 / 180.0;
    Expect("shallow-nq", Fixed(f.MNq(phi), 2));
    Expect("shallow-nc", Fixed(f.MNc(phi), 2));
    Expect("shallow-ng", Fixed(f.MNg(phi), 2));
    EXPECT_NEAR(f.UltimateCapacity, 3690.0, 10.0);  // the hand check of the manual
    Expect("shallow-qall", Fixed(f.UltimateCapacity, 0));
}

// Footing structural design, ACI 318-11: a 6 ft square footing under 144 kips
// (4000 psf) on a 10 in column, f'c 4000 psi, fy 60000 psi, factored 201.6 kips.
// Hand check: qu = 201600 / 36 = 5600 psf. One-way: P = (72 - 10)/2 = 31 in,
// c = 5600 / (0.75 x 2 sqrt(4000) x 144) = 0.4099, d = cP/(1 + c) = 9.01 in,
// h = 13.5 in. Punching (Eq. 11-33): 0.75 x 4 sqrt(4000) (40 + 4d) d =
// (36 - (10 + d)^2/144) 5600 holds near d = 11.4 in, h = 15.9 -> 16 in.
TEST_F(ManualExample, FootingStructuralDesign) {
    const TFootingStructuralDesignResult r = RunFootingStructuralDesign(footing_inputs::SquareUS());
    ASSERT_EQ(r.Status, TFootingStructuralStatus::Designed) << r.Message;
    Expect("fsd-qu", Fixed(r.qu, 0));
    Expect("fsd-required-h", Fixed(r.RequiredThickness, 1));
    for (int i : {0, 2}) {  // bars #4 and #6
        const std::string n = r.Table[i][RebarColName];
        Expect("fsd-bar" + n + "-spacing", r.Table[i][RebarColSpacingX]);
        Expect("fsd-bar" + n + "-h", r.Table[i][RebarColThickness]);
    }
}

// Expansive Soil: a clay 0-20 ft, LL 60 %, w 20 %, dry 100 pcf, 120 pcf;
// active zone 8 ft; a 4 ft square footing at 2 ft allowed 3000 psf; 1 in.
// Hand check: log Ps = -2.132 + 0.0208 x 60 + 0.665 x 100/62.4 - 0.0269 x 20
// = -0.35629, Ps = 0.44027 kg/cm^2 x 2048.16 = 901.7 psf.
TEST_F(ManualExample, ExpansiveSoil) {
    SetTestLayers(0, {TTestLayerRow{TMaterial::Clay, 0.0, 20.0, 120.0}}, [](TLayer& l, const TTestLayerRow&) {
        l.LLAvailable = true;
        l.LiquidLimit = 60.0;
        l.WaterContentAvailable = true;
        l.WaterContent = 20.0;
        l.DryUnitWeightAvailable = true;
        l.DryUnitWeight = 100.0;
        l.cohesion = 1000.0;
    });
    ActiveDepth = 8.0;
    EXPECT_NEAR(SwellingPressureOfZone(CurrentSoilProfile(), 2.0, 8.0), 901.7, 0.1);
    Expect("exp-ps", Fixed(SwellingPressureOfZone(CurrentSoilProfile(), 2.0, 8.0), 0));
    TExpansiveDesignInput in;
    in.Profile = CurrentSoilProfile();
    in.ActiveDepth = 8.0;
    in.AcceptableSwell = 1.0;
    in.CheckFootings = true;
    in.Footings = {{2.0, 4.0, 3000.0}};
    const TExpansiveDesignResult r = RunExpansiveDesign(in);
    ASSERT_EQ(r.Footings.size(), 1u);
    Expect("exp-free-swell", FloatToTextFixed(r.Footings[0].FreeSwell, 6, 2));
    Expect("exp-min-pressure", FloatToTextFixed(r.Footings[0].MinPressure, 6, 2));  // as the grid writes it
    EXPECT_FALSE(r.Footings[0].Fails);
}

// Pile Bearing Capacity, axial: a 12 in closed steel pipe driven from 2 ft,
// lengths 20-30 ft, in the pile example's profile; the grid row of 30 ft.
TEST_F(ManualExample, AxialPile) {
    SetPileExampleProfile();
    const TAxialPileDesignResult R = RunAxialPileDesign(PileExampleInput());
    ASSERT_FALSE(R.Lengths.empty());
    const std::array<std::string, 5> row = AxialPileGridRow(R.Lengths[0], UnitSystem);
    Expect("pile-axial-length", row[0]);
    Expect("pile-axial-tip", row[1]);
    Expect("pile-axial-side", row[2]);
    Expect("pile-axial-allowed", row[3]);
}

// Pile groups, axial: 3 x 3 piles of the axial example at 3 ft, k = 2.
TEST_F(ManualExample, AxialPileGroup) {
    SetPileExampleProfile();
    const TAxialPileDesignResult single = RunAxialPileDesign(PileExampleInput());
    TAxialPileGroupInput g;
    g.Rows = g.Columns = 3;
    g.SpacingX = g.SpacingY = 3.0;
    g.VerticalLoad = 300000.0;
    g.TransitionCoefficient = 2.0;
    g.MomentType = TGroupMomentType::ConstantEccentricity;
    const TAxialPileGroupResult r = RunAxialPileGroup(single, g, CurrentSoilProfile());
    ASSERT_FALSE(r.Lengths.empty());
    Expect("group-axial-efficiency", FloatToTextFixed(r.Lengths[0].Efficiency, 6, 2));  // as the grid
    Expect("group-axial-allowed", FloatToTextFixed(r.Lengths[0].AllowedLoad, 6, 2));
}

// Laterally loaded single pile: the page's defaults (a 1 ft steel cylinder 10
// ft long, 20 kips at the top) in a sand of phi 32 and 115 pcf.
TEST_F(ManualExample, LateralPile) {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 60.0, 115.0, 32.0, 0.0, true}});
    TTransversePileDesignInput in;
    in.PileLength = 10.0;
    in.Section.Shape = TPileShape::Cylindrical;
    in.Section.Width = 1.0;
    in.Section.Area = 3.14159265358979323846 / 4.0;
    in.SteelStrength = 50000.0;
    in.TopHLoad = 20.0;
    in.Profile = CurrentSoilProfile();
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved) << r.Message;
    Expect("pile-lateral-top-deflection", r.TableRows[0].Cells[4]);
    double maxMoment = 0.0;
    std::string shown;
    for (const auto& row : r.TableRows) {
        const double m = std::fabs(std::stod(row.Cells[6]));
        if (m > maxMoment) {
            maxMoment = m;
            shown = row.Cells[6];
        }
    }
    Expect("pile-lateral-max-moment", shown);
}

// Laterally loaded pile group: 3 x 3 piles of the lateral example, 20 ft long,
// 3 ft apart (3 B), 60 kips along X.
// Hand check of the multipliers at 3 B: 0.8, 0.4, 0.3 (the trailing row at least 0.3).
TEST_F(ManualExample, LateralPileGroup) {
    SetPileProfile(0, {{TMaterial::Sand, 0.0, 60.0, 115.0, 32.0, 0.0, true}});
    TLateralPileGroupInput In;
    In.Lengths = {20.0};
    In.Rows = In.Columns = 3;
    In.SpacingX = In.SpacingY = 3.0;
    In.PileWidth = 1.0;
    In.VerticalLoad = 0.0;
    In.HorizontalLoad = 60000.0;
    In.Orientation = TTransverseDirection::X;
    In.Modulus = 4.176e9;
    In.MaterialStrength = 50000.0 * 144.0;
    In.Section.Shape = TPileShape::Cylindrical;
    In.Section.Width = 1.0;
    In.Section.Area = 3.14159265358979323846 / 4.0;
    In.Profile = CurrentSoilProfile();
    const TLateralPileGroupResult r = RunLateralPileGroup(In);
    ASSERT_TRUE(r.Message.empty()) << r.Message;
    ASSERT_EQ(r.Multipliers.size(), 3u);
    EXPECT_EQ(r.Multipliers[0], 0.8);
    EXPECT_EQ(r.Multipliers[1], 0.4);
    EXPECT_EQ(r.Multipliers[2], 0.3);
    Expect("group-lateral-deflection", FloatToTextFixed(r.Lengths[0].Deflection * 12.0, 6, 4));  // as the grid
}

// Helical Piles: a 3 in shaft with plates of 12 in at 3 ft and 15 in at 8 ft
// in clay of su 1000 psf, 120 pcf; 5 kips compression.
// Hand check: B1 = pi/4 (1 - 1/16) 8.9964 x 1000 = 6624 lb, B2 = pi/4 (1.5625 -
// 0.0625) 8.9964 x 1000 = 10599 lb, shaft 550 pi 0.25 x 2 = 864 lb; the total
// (6624 + 10599 + 864) / 2000 = 9.04 kips allowed by individual bearing.
TEST_F(ManualExample, HelicalPile) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, 1000.0, false}});
    THelicalPileTexts t = HelicalPileFirstShowTexts(0);
    t[THelicalPileField::PlateCount] = "2";
    t[THelicalPileField::ShaftDiameter] = "3";
    t[THelicalPileField::CompressionLoad] = "5";
    t[THelicalPileField::TensionLoad] = "5";
    THelicalPileGridTexts grid;
    grid.HelixNumbers = {"1", "2"};
    grid.Diameters = {"12", "15"};
    grid.Depths = {"3", "8"};
    grid.LoadType = THelicalLoadType::Compression;
    const THelicalPileUpdate u = UpdateHelicalPileDesign(CurrentHelicalPileDesignInput(), t, grid);
    ASSERT_TRUE(u.Result && !u.Ended);
    const std::vector<THelicalGridCell> g = HelicalGridResultCells(*u.Result);
    auto cell = [&](int col, int row) {
        for (const THelicalGridCell& c : g)
            if (c.Col == col && c.Row == row) return c.Text;
        return std::string("<none>");
    };
    Expect("helical-individual", cell(3, 5));
    Expect("helical-cylinder", cell(4, 5));
}

// Flexible Walls: the page's defaults (PZ27, 15 ft retained) in sand of phi 32
// and 120 pcf, no anchors.
TEST_F(ManualExample, FlexibleWall) {
    walltest::SetDefaultSandUS();
    const TFlexWallDesignResult r = RunFlexWallDesign(walltest::FlexWallInputOnTheProfile(0));
    ASSERT_TRUE(r.Accepted) << r.Notice;
    Expect("flex-embedment", Fixed(r.Wall.EmbedmentDepth, 2));
    Expect("flex-top-deflection", Fixed(r.Wall.Defl[1] * 12.0, 2));
}

// Gravity and cantilever walls: the pages' defaults on sand of phi 30, 110 pcf.
// The gravity figures are checked by hand in the wall tests (FS sliding
// 2.0336, overturning 4.6480).
TEST_F(ManualExample, GravityAndCantileverWalls) {
    walltest::SetWallCheckProfile(0);
    const TGravityWallInput gin = walltest::GravityWallInputOnTheProfile(0);
    const TGravityWallResult g = RunGravityWallCheck(gin);
    ASSERT_EQ(g.Status, TWallCheckStatus::Evaluated);
    EXPECT_NEAR(g.SlideFS, 2.033565, 1e-4);
    const TWallOutcomeTexts gt = GravityWallOutcomeTexts(gin, g);  // what the page shows
    Expect("gravity-slide-fs", gt.SlideFactorOfSafety);
    Expect("gravity-overturn-fs", gt.OverturnFactorOfSafety);
    Expect("gravity-bearing-fs", gt.BCFS);
    walltest::SetWallCheckProfile(0);
    const TCantileverWallInput cin = walltest::CantileverWallInputOnTheProfile(0);
    const TCantileverWallResult c = RunCantileverWallCheck(cin);
    ASSERT_EQ(c.Status, TWallCheckStatus::Evaluated);
    const TWallOutcomeTexts ct = CantileverWallOutcomeTexts(cin, c);
    Expect("cantilever-slide-fs", ct.SlideFactorOfSafety);
    Expect("cantilever-overturn-fs", ct.OverturnFactorOfSafety);
    Expect("cantilever-bearing-fs", ct.BCFS);
}

// Slope Stability: a 2:1 cut 10 m high, one soil of 18 kN/m^3, c' 5 kPa,
// phi' 30; a cohesionless infinite slope would give tan 30 / tan 26.57 = 1.155.
TEST_F(ManualExample, SlopeStability) {
    TSlopeSearchInput in;
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{-30, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{50, 0}}) ground.AddPoint(p);
    in.Lines = {ground};
    in.LineCount = 1;
    TLayer layer;
    layer.StartDepth = 0;
    layer.EndDepth = 50;
    layer.Length = 50;
    layer.TotalUnitWeight = layer.UnitWeight = 18.0;
    layer.cohesion = 5.0;
    layer.FrictionAngle = 30;
    layer.bLayerDefined = true;
    in.Profile.Layers = {TLayer{}, layer};
    in.Profile.LayerCount = 1;
    in.Profile.UnitSystem = 1;
    in.XRange = 80;
    in.YMin = -15;
    in.YMax = 5;
    const TSlopeSearchResult r = RunSlopeSearch(in);
    ASSERT_TRUE(r.Ran);
    ASSERT_GT(r.FailureSurfaceCount, 0);
    EXPECT_GT(r.FailureSurfaces[0][0], 1.155);
    // A brute force over the circles the search accepts (centres every 0.5 m
    // from x = -10 to 40 and y = -8 to 40, radii every 0.2 m down to y = -35,
    // then finer about the eight lowest) finds 1.6399, the circle through the
    // toe about (-0.02, 17.76): the search lands within 2 % above it.
    EXPECT_GE(r.FailureSurfaces[0][0], 1.6399 - 5e-4);
    EXPECT_LE(r.FailureSurfaces[0][0], 1.02 * 1.6399);
    Expect("slope-fs", Fixed(r.FailureSurfaces[0][0], 2));
}

// CPT layering: 80 records every 0.1 m, qc 1 MPa and fs 0.04 MPa down to 3.9 m,
// then qc 10 MPa and fs 0.05 MPa; no pore pressure.
// Hand check of the second layer: Rf = 100 x 0.05 / 10 = 0.5 %, qc/pa = 10000 /
// 101.325 = 98.69; gamma = 9.8 (0.27 log 0.5 + 0.36 log 98.69 + 1.236)
// = 9.8 x 1.87266 = 18.35 kN/m^3.
TEST_F(ManualExample, CPTLayering) {
    TCPTLayeringInput in;
    for (int i = 1; i <= 80; ++i) {
        const bool soft = i < 40;
        in.Sounding.Records.push_back({0.1 * i, soft ? 1.0 : 10.0, 0.0, soft ? 0.04 : 0.05});
    }
    in.Sounding.RecordsRead = 80;
    in.UnitSystem = 1;
    in.Units = DefaultCPTSoundingUnits(1);
    in.MinPointsPerLayer = DefaultMinPointsPerLayer(80);  // the window proposes it
    EXPECT_EQ(in.MinPointsPerLayer, 5);
    in.AllowedErrorPercent = 15.0;
    in.PreviousLayers.assign(1, TLayer{});
    const TCPTLayeringResult r = RunCPTLayering(in);
    ASSERT_EQ(r.LayerCount, 2);
    Expect("cpt-layers", std::to_string(r.LayerCount));
    Expect("cpt-boundary", Fixed(r.CPTLayers[1].EndDepth, 2));
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        Expect("cpt-qc" + n, Fixed(r.CPTLayers[k].Qc, 2));
        Expect("cpt-rf" + n, Fixed(r.CPTLayers[k].Rf, 2));
        Expect("cpt-zone" + n, std::to_string(r.CPTLayers[k].CPTMaterialType));
        Expect("cpt-uscs" + n, r.Layers[k].USCSClassification.str());
        Expect("cpt-gamma" + n, Fixed(r.Layers[k].TotalUnitWeight, 2));
    }
    EXPECT_NEAR(r.Layers[2].TotalUnitWeight, 18.352, 0.001);
}

// The unit switch: the example's depths and dry unit weight into SI and back.
TEST_F(ManualExample, UnitSwitch) {
    SetTestLayers(0, {TTestLayerRow{TMaterial::Sand, 0.0, 3.0, 115.0}, TTestLayerRow{TMaterial::Clay, 3.0, 10.0, 120.0}},
                  [](TLayer& l, const TTestLayerRow& row) {
                      l.DryUnitWeightAvailable = true;
                      l.DryUnitWeight = row.UnitWeight;
                  });
    // 10 x 0.3048 = 3.048 m; 115 x 0.157085 = 18.06 kN/m^3.
    UnitSystem = 1;
    ConvertDataToUnitSystem();
    Expect("units-end-depth-si", Fixed(Layers[2].EndDepth, 3));
    Expect("units-dry-weight-si", Fixed(Layers[1].DryUnitWeight, 2));
    UnitSystem = 0;
    ConvertDataToUnitSystem();
    EXPECT_EQ(Fixed(Layers[2].EndDepth, 2), "10.00");
    EXPECT_EQ(Fixed(Layers[1].DryUnitWeight, 2), "115.00");
}

// Runs last by its name within this suite only when the suite runs whole; it
// checks the ids against the list of the checks above, not their order.
TEST(ManualExamplesList, EveryNumberOfTheManualHasItsCheck) {
    const std::set<std::string> checked = {
        "shallow-nq", "shallow-nc", "shallow-ng", "shallow-qall",
        "fsd-qu", "fsd-required-h", "fsd-bar4-spacing", "fsd-bar4-h", "fsd-bar6-spacing", "fsd-bar6-h",
        "exp-ps", "exp-free-swell", "exp-min-pressure",
        "pile-axial-length", "pile-axial-tip", "pile-axial-side", "pile-axial-allowed",
        "group-axial-efficiency", "group-axial-allowed",
        "pile-lateral-top-deflection", "pile-lateral-max-moment", "group-lateral-deflection",
        "helical-individual", "helical-cylinder",
        "flex-embedment", "flex-top-deflection",
        "gravity-slide-fs", "gravity-overturn-fs", "gravity-bearing-fs",
        "cantilever-slide-fs", "cantilever-overturn-fs", "cantilever-bearing-fs",
        "slope-fs",
        "cpt-layers", "cpt-boundary", "cpt-qc1", "cpt-rf1", "cpt-zone1", "cpt-uscs1", "cpt-gamma1",
        "cpt-qc2", "cpt-rf2", "cpt-zone2", "cpt-uscs2", "cpt-gamma2",
        "units-end-depth-si", "units-dry-weight-si"};
    for (const auto& [id, text] : ManualNumbers()) EXPECT_TRUE(checked.count(id)) << "no check of number " << id;
    for (const std::string& id : checked) EXPECT_TRUE(ManualNumbers().count(id)) << "the manual lacks " << id;
}
