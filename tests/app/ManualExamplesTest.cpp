// The worked examples of the User's Manual: every number the manual prints
// inside <span class="num" id="...">...</span> is compared with what the
// program shows. The examples whose inputs the manual has the user type are
// typed here the same way, into the real main window (the layer grid, its
// pick lists, the SPT and CPT windows, the Strength Parameters grid and each
// page's edits), and the figures are read off the page; the hand checks the
// manual gives sit beside them. The rest run through the engine the page
// calls, with the inputs the manual states. With STRATAVON_PRINT_MANUAL_NUMBERS
// set the numbers are also written to the test's output.
#include "tests/app/SiteDataPageFixture.h"

#include "app/CPTAutoData.h"
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "piles/ui/PileGroupU.h"
#include "model/GlobalsPages.h"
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
    const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Line breaks inside a tag are spaces: every run of white space as one.
    std::string html;
    for (char ch : raw) {
        const bool space = ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t';
        if (!space) html += ch;
        else if (html.empty() || html.back() != ' ') html += ' ';
    }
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

// --- the program, typed as the manual has the user type it ---------------------

using namespace sitedata_test;
using platform::AnswerMessage;
using platform::TModalResult;

const char* const kManualInputWarning = "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY";

double Num(const QString& text) { return TextToFloat(text.toStdString()); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

class ManualPages : public SiteDataPageTest {
protected:
    void SetUp() override {
        SiteDataPageTest::SetUp();
        Manual = ManualNumbers();
    }
    void Expect(const std::string& id, const QString& shown) { ExpectNumber(Manual, id, shown.toStdString()); }

    // Types into an edit as the user does: the text replaces what it shows.
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        QApplication::processEvents();
    }
    static void TypeAndLeave(QLineEdit* e, const QString& text) {
        Type(e, text);
        user_driver::SendKey(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A click on a button; on a check box, on its box (the middle of a wide
    // one may lie beyond its text, where a click does nothing).
    static void Click(QAbstractButton* b) {
        if (auto* box = qobject_cast<QCheckBox*>(b)) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            user_driver::ClickAt(box, indicator.center());
        } else {
            user_driver::ClickOn(*b);
        }
        QApplication::processEvents();
    }
    // The list row that shows `text` in its first column.
    static int RowOf(TStringGrid& list, const QString& text) {
        for (int r = 0; r < list.RowCount(); ++r)
            if (list.Cells(0, r).trimmed() == text) return r;
        ADD_FAILURE() << "no row " << text.toStdString();
        return 0;
    }
    // The soil type and the USCS class of a layer, picked from their lists.
    void PickSoil(int layer, const char* soil, const char* uscs) {
        OpenList(layer_grid::SoilType, layer);
        ASSERT_TRUE(FRMMaterials->isVisible());
        ClickGridCell(*FRMMaterials->SGRDMaterials, 0, RowOf(*FRMMaterials->SGRDMaterials, QString::fromLatin1(soil)));
        Click(FRMMaterials->BitBtn1);
        BackToMain();
        if (!uscs) return;
        OpenList(layer_grid::USCSClassification, layer);
        ASSERT_TRUE(FRMUSCS->isVisible());
        ClickGridCell(*FRMUSCS->SGRDUSCS, 0, RowOf(*FRMUSCS->SGRDUSCS, QString::fromLatin1(uscs)));
        Click(FRMUSCS->BitBtn1);
        BackToMain();
        ASSERT_EQ(Grid().Cells(layer_grid::SoilType, layer + 1), QString::fromLatin1(soil));
        ASSERT_EQ(Grid().Cells(layer_grid::USCSClassification, layer + 1), QString::fromLatin1(uscs));
    }
    void ApplyLayerCount(int n) {
        Type(Window->EdtLayersApply, QString::number(n));
        Click(Window->BBTNApplyChangeOfLayersNumber);
    }
    void WaterTableAt(const char* depth) {
        Click(Window->CBWaterTable);
        Type(Window->EDTWaterTableDepth, QString::fromLatin1(depth));
    }
    // "SPT Data Available" checked opens the SPT window; its choices, then close.
    void ChooseSPTData(int energy, int borehole, int sampler, int rod) {
        Click(Window->CBSPT);
        ASSERT_TRUE(SPTForm && SPTForm->isVisible()) << "the SPT window opens";
        EXPECT_TRUE(Window->CBSPT->isChecked());
        for (auto [group, item] : {std::pair{SPTForm->RGEquipmentForEnergy, energy},
                                   std::pair{SPTForm->RGBHDiameter, borehole},
                                   std::pair{SPTForm->RGSamplingMethod, sampler}, std::pair{SPTForm->RGRodLength, rod}})
            if (item >= 0) Choose(*group, item);
        CloseSPTWindow();
    }

    // Sections 2 and 3: the three layers of the boring, SPT with the automatic
    // hammer, the 4 in borehole, the standard sampler and the rod length
    // "10 to 13 ft." (C_R 0.75), the clay's W, PI and LL, water at 8 ft.
    void ExampleProfile() {
        OpenAll();
        ApplyLayerCount(3);
        using namespace layer_grid;
        TypeProfile({EndDepth}, {{"3"}, {"10"}, {"20"}});
        PickSoil(1, "SILTY SAND", "SM");
        PickSoil(2, "CLAY", "CL");
        PickSoil(3, "SANDY GRAVEL", "GW");
        ChooseSPTData(2, 0, 0, 0);
        TypeProfile({SPTBlows, WaterContent, PlasticityIndex, LiquidLimit},
                    {{"12", "", "", ""}, {"8", "28", "25", "50"}, {"35", "", "", ""}});
        WaterTableAt("8");
        ASSERT_TRUE(LayerGeometryDefined);
        EXPECT_EQ(SPTFactorCE, 1.25);
        EXPECT_EQ(SPTFactorCR, 0.75);
    }

    // One layer of a soil from the ground to `end`, with its dry unit weight
    // and water content typed (and a blow count when given: the SPT window
    // opens and is closed with its choices as they stand).
    void OneLayer(const char* soil, const char* uscs, const char* end, const char* dry, const char* w,
                  const char* blows = nullptr) {
        using namespace layer_grid;
        PickSoil(1, soil, uscs);
        TypeProfile({EndDepth, DryUnitWeight, WaterContent}, {{end, dry, w}});
        if (blows) {
            ChooseSPTData(-1, -1, -1, -1);
            TypeProfile({SPTBlows}, {{blows}});
        }
        ASSERT_TRUE(LayerGeometryDefined);
    }

    TStringGrid& Strength() { return *Window->SGrdStrength; }
    void ShowStrengthPage() { ClickPage(pgStrengthParameters); }
    // A strength typed into the Strength Parameters grid and the cell left;
    // the first one switches the page to "Input Data" after its warning.
    void TypeStrength(int col, int layer, const char* text) {
        if (Window->RGGranularStrength->ItemIndex() != 2)
            script->Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(kManualInputWarning)));
        ClickGridCell(Strength(), col, layer + 1);
        for (char ch : std::string(text)) TypeChar(&Strength(), QChar::fromLatin1(ch));
        TypeKey(&Strength(), Qt::Key_Return);
        QApplication::processEvents();
    }

    std::map<std::string, std::string> Manual;
};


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

// Section 4: the example profile of Sections 2 and 3 on the Strength
// Parameters page. Layer 1 (sand, N 12 at 1.5 ft): N60 = 12 x 1.25 x 1.0 x 1.0
// x 0.75 = 11.25 -> 11; the page's N1,60 with the manual's formula phi =
// 24.187 N1,60^0.1299 (average conservatism).
TEST_F(ManualPages, StrengthParametersOfTheExampleProfile) {
    ExampleProfile();
    ShowStrengthPage();
    using namespace strength_grid;
    EXPECT_EQ(Window->RGGranularAggressiveness->ItemIndex(), 1) << "average conservatism";
    EXPECT_EQ(Num(Strength().Cells(N60, 2)), std::round(12 * 1.25 * 1.0 * 1.0 * 0.75));
    Expect("strength-n60-1", Strength().Cells(N60, 2));
    // N1,60 27 gives the blow-count weight 0.5 x 27 + 116 = 129.5 pcf, the
    // overburden 1.5 x 129.5 = 194.25 psf at mid-layer and C_N = 0.304733 L^2
    // - 3.130255 L + 8.012751 (L = log 194.25) = 2.445; 11 x 2.445 = 26.9.
    EXPECT_EQ(Strength().Cells(UnitWeight, 2), QStringLiteral("129.5"));
    EXPECT_NEAR(Num(Strength().Cells(AverageOverburden, 2)), 1.5 * 129.5, 0.05);
    const double l = std::log10(1.5 * 129.5);
    EXPECT_EQ(Num(Strength().Cells(N1_60, 2)), std::round(11 * (0.304733 * l * l - 3.130255 * l + 8.012751)));
    Expect("strength-overburden-1", Strength().Cells(AverageOverburden, 2));
    Expect("strength-n160-1", Strength().Cells(N1_60, 2));
    Expect("strength-phi-1", Strength().Cells(FrictionAngle, 2));
    const double n160 = Num(Strength().Cells(N1_60, 2));
    EXPECT_NEAR(Num(Strength().Cells(FrictionAngle, 2)), 24.187 * std::pow(n160, 0.1299), 0.05);
    Expect("strength-hand-phi-1", Q(Fixed(24.187 * std::pow(n160, 0.1299), 1)));
    Expect("strength-hand-power-1", Q(Fixed(std::pow(n160, 0.1299), 3)));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 7: the example profile with the gravel to 60 ft, the dry unit
// weights and water contents of the pile example typed on the Geotechnical
// Data page and the strengths typed on the Strength Parameters page; the
// axial pile and its group typed on the Pile Bearing Capacity page and in the
// pile group window.
TEST_F(ManualPages, PileBearingCapacity) {
    ExampleProfile();
    using namespace layer_grid;
    Enter(EndDepth, 4, "60");
    TypeProfile({DryUnitWeight, WaterContent}, {{"100", ""}, {"93.75", ""}, {"104", "25"}});
    ShowStrengthPage();
    // 100 x 1.15 = 115.0 (above the water); the clay 93.75 x 1.28 = 120.0,
    // buoyant below 8 ft: 120 x 5/7 + 57.6 x 2/7 = 102.2; the gravel 104 x 1.25
    // - 62.4 = 67.6.
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QStringLiteral("115.0"));
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 3), Q(Fixed(120.0 * 5 / 7 + 57.6 * 2 / 7, 1)));
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 4), QStringLiteral("67.6"));
    Expect("pile-unit-weight-2", Strength().Cells(strength_grid::UnitWeight, 3));
    TypeStrength(strength_grid::FrictionAngle, 1, "34");
    TypeStrength(strength_grid::Cohesion, 2, "1000");
    TypeStrength(strength_grid::FrictionAngle, 3, "38");
    EXPECT_EQ(Layers[1].FrictionAngle, 34.0);
    EXPECT_EQ(Layers[2].cohesion, 1000.0);
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(Layers[3].FrictionAngle, 38.0);

    TFRMMain& w = *Window;
    ClickPage(pgPileBearingCapacity);
    Choose(*w.RGPileMaterial, 0);  // Steel
    EXPECT_EQ(w.RGPileType->ItemIndex(), 0);   // Driven
    EXPECT_EQ(w.RGPileShape->ItemIndex(), 0);  // Cylindrical
    TypeAndLeave(w.EdtPileWidth, "1");
    TypeAndLeave(w.EdtDepthOfPileTop, "2");
    TypeAndLeave(w.EDTMinPileDepth, "20");
    TypeAndLeave(w.EDTMaxPileDepth, "30");
    TypeAndLeave(w.EDTFSPileTip, "3");
    TypeAndLeave(w.EDTFSPileSide, "2");
    Click(w.BBTNPileAxialDesign);
    TStringGrid& bc = *w.SGRDPileAxialBC;
    const int row = RowOf(bc, QStringLiteral("30.00"));
    ASSERT_GE(row, 2);
    Expect("pile-axial-length", bc.Cells(0, row));
    Expect("pile-axial-tip", bc.Cells(1, row));
    Expect("pile-axial-side", bc.Cells(2, row));
    Expect("pile-axial-allowed", bc.Cells(3, row));
    // The manual's rule: tip / 3 + side / 2.
    EXPECT_NEAR(Num(bc.Cells(3, row)), Num(bc.Cells(1, row)) / 3 + Num(bc.Cells(2, row)) / 2, 0.01);

    // The group: 3 x 3 piles at 3 ft, 300 kips without eccentricity, k = 2.
    if (!w.CBPileGroup->isChecked()) Click(w.CBPileGroup);
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [](QDialog& d) {
        auto& g = static_cast<TFRMPileGroup&>(d);
        TypeAndLeave(g.EDTPileRows, "3");
        TypeAndLeave(g.EDTPileColumns, "3");
        if (!g.CBPilesSpacing->isChecked()) Click(g.CBPilesSpacing);
        TypeAndLeave(g.EDTXSpacing, "3");
        TypeAndLeave(g.EDTYSpacing, "3");
        TypeAndLeave(g.EDTGroupVerticalLoad, "300");
        TypeAndLeave(g.EDTEccentricityX, "0");
        TypeAndLeave(g.EDTEccentricityY, "0");
        TypeAndLeave(g.EDTTransitionCoefficient, "2");
        Click(g.BBTNPileAxialDesign);
        if (g.isVisible()) Click(g.BitBtn1);
    }));
    Click(w.BBTNDefinePileGroup);
    ASSERT_TRUE(GroupAxialDone) << script->Transcript().toStdString();
    EXPECT_EQ(PileGroupRows, 3);
    EXPECT_EQ(PileSpacingX, 3.0);
    TStringGrid& group = *w.SGRDPileAxialGroupBC;
    const int grow = RowOf(group, QStringLiteral("30.00"));
    ASSERT_GE(grow, 2);
    Expect("group-axial-efficiency", group.Cells(4, grow));
    Expect("group-axial-allowed", group.Cells(3, grow));
    // The group's allowed load: n Q_tip / 3 + efficiency x n Q_side / 2.
    EXPECT_NEAR(Num(group.Cells(3, grow)),
                9 * Num(bc.Cells(1, row)) / 3 + Num(group.Cells(4, grow)) * 9 * Num(bc.Cells(2, row)) / 2,
                0.005 * 9 * Num(bc.Cells(2, row)) / 2 + 0.01);
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 9: one layer of sand 100 ft deep, dry unit weight 100 pcf and W
// 20 % (total 120.0 pcf), phi 32 typed; PZ27 with the page's defaults.
TEST_F(ManualPages, FlexibleWall) {
    OpenAll();
    OneLayer("SAND", nullptr, "100", "100", "20");
    ShowStrengthPage();
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QStringLiteral("120.0"));
    TypeStrength(strength_grid::FrictionAngle, 1, "32");
    TFRMMain& w = *Window;
    script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN")));
    ClickPage(pgFlexibleWalls);
    const int item = w.CBSheetPiles->findText(QStringLiteral("PZ27"));
    ASSERT_GE(item, 0);
    w.CBSheetPiles->setCurrentIndex(item);
    emit w.CBSheetPiles->activated(item);
    QApplication::processEvents();
    Click(w.BBTNWallDesign);
    ASSERT_NE(w.FlexWallOutput, nullptr) << script->Transcript().toStdString();
    Expect("flex-embedment", w.EDTFlexWallEmbedmentDepthD->text());
    Expect("flex-top-deflection", Q(Fixed(w.FlexWallOutput->XValue(0), 2)));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 12: one layer of sand 60 ft deep, dry unit weight 100 pcf and W
// 10 % (110.0 pcf), phi 30 typed; the two sub-pages with their own inputs.
// The gravity wall gives the same figures again after the cantilever check.
TEST_F(ManualPages, GravityAndCantileverWalls) {
    OpenAll();
    OneLayer("SAND", nullptr, "60", "100", "10");
    ShowStrengthPage();
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QStringLiteral("110.0"));
    TypeStrength(strength_grid::FrictionAngle, 1, "30");
    TFRMMain& w = *Window;
    ClickPage(pgGravityCantileverWalls);
    Click(w.BBTNGravityWallVerifyData);
    const QStringList gravity = {w.EdtGWSlideFactorOfSafety->text(), w.EdtGWOverturnFactorOfSafety->text(),
                                 w.EdtGWBCFS->text()};
    Expect("gravity-slide-fs", gravity[0]);
    Expect("gravity-overturn-fs", gravity[1]);
    Expect("gravity-bearing-fs", gravity[2]);
    // Coulomb by hand: Ka (vertical back, beta 10, phi 30, delta 20) and Kp
    // (front face leaning atan(8/16) from the vertical, delta 20) in closed
    // form; sliding and overturning from the thrusts and the weight 13,920 lb/ft.
    {
        const double d = 3.14159265358979323846 / 180.0;
        const double ka = std::pow(std::cos(30 * d), 2) /
                          (std::cos(20 * d) * std::pow(1 + std::sqrt(std::sin(50 * d) * std::sin(20 * d) /
                                                                     (std::cos(20 * d) * std::cos(10 * d))),
                                                       2));
        const double th = std::atan(0.5);
        const double kp = std::pow(std::cos(30 * d + th), 2) /
                          (std::pow(std::cos(th), 2) * std::cos(20 * d - th) *
                           std::pow(1 - std::sqrt(std::sin(50 * d) * std::sin(30 * d) /
                                                  (std::cos(20 * d - th) * std::cos(-th))),
                                    2));
        const double pa = 0.5 * 110 * 15 * 15 * ka, pp = 0.5 * 110 * 2.5 * 2.5 * kp, weight = 13920.0;
        const double zp = 20 * d + th;
        EXPECT_NEAR(Num(w.EdtGWActiveEarthPressure->text()), pa, 0.05);
        EXPECT_NEAR(Num(w.EdtGWPassiveEarthPressure->text()), pp, 0.05);
        const double slide = ((pa * std::sin(20 * d) + weight - pp * std::sin(zp)) * 0.5 + pp * std::cos(zp)) /
                             (pa * std::cos(20 * d));
        const double weightMoment = 145 * 16 * (0.5 * 8 * 8 * 2 / 3 + 2 * 9);
        const double overturn = (weightMoment + pp * std::cos(zp) * 2.5 / 3) / (pa * std::cos(20 * d) * 5);
        EXPECT_EQ(gravity[0], Q(Fixed(slide, 2)));
        EXPECT_EQ(gravity[1], Q(Fixed(overturn, 2)));
        Expect("gravity-active", w.EdtGWActiveEarthPressure->text());
        Expect("gravity-passive", w.EdtGWPassiveEarthPressure->text());
    }
    user_driver::ClickTab(*w.PageControl5->tabBar(), 1);
    Click(w.BBTNCantileverWallVerifyData);
    Expect("cantilever-slide-fs", w.EdtGWSlideFactorOfSafety->text());
    Expect("cantilever-overturn-fs", w.EdtGWOverturnFactorOfSafety->text());
    Expect("cantilever-bearing-fs", w.EdtGWBCFS->text());
    user_driver::ClickTab(*w.PageControl5->tabBar(), 0);
    Click(w.BBTNGravityWallVerifyData);
    EXPECT_EQ(QStringList({w.EdtGWSlideFactorOfSafety->text(), w.EdtGWOverturnFactorOfSafety->text(),
                           w.EdtGWBCFS->text()}),
              gravity);
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 13: the sounding of the example as a file, read and layered in the
// CPT window. Hand check of the first layer (records 0.0 .. 4.0 m, the
// boundary record in the means of qc and fs alike): qc = 50 / 41 = 1.21951,
// fs = 1.65 / 41, Rf = 100 x 1.65 / 50 = 3.30 %, qc/pa = 1.21951 / 0.101325 =
// 12.0356; gamma = 9.8 (0.27 log 3.3 + 0.36 log 12.0356 + 1.236) = 9.8 x
// 1.76497 = 17.297 kN/m^3. Of the second: Rf = 100 x 0.05 / 10 = 0.5 %,
// qc/pa = 10000 / 101.325 = 98.69; gamma = 9.8 (0.27 log 0.5 + 0.36 log 98.69 +
// 1.236) = 9.8 x 1.87266 = 18.35 kN/m^3.
TEST_F(ManualPages, CPTLayering) {
    OpenAll();
    const std::string path = Folder->File("example.txt");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 80; ++i)
            out << Fixed(0.1 * i, 1) << ' ' << (i < 40 ? "1.0" : "10.0") << " 0.0 " << (i < 40 ? "0.04" : "0.05")
                << "\r\n";
    }
    TCPTLayeringResult r;
    script->Then(platform::AnswerWindow("FRMCPTAutoData", [&](QDialog& d) {
        auto& cpt = static_cast<TFRMCPTAutoData&>(d);
        Choose(*cpt.RGCPTUnits, 1);
        Click(cpt.BitBtn1);
        EXPECT_EQ(cpt.EDTAllowedError->text(), QStringLiteral("15"));
        EXPECT_EQ(cpt.EDTMinPointsPerLayer->text(), QStringLiteral("5"));
        Click(cpt.BBTNProduceLayers);
        r = cpt.Layering();
        Click(cpt.BitBtn3);
    }));
    script->Then(platform::AnswerFile(QString::fromStdString(path)));
    Click(Window->CBCPTFull);
    ASSERT_EQ(r.LayerCount, 2) << script->Transcript().toStdString();
    Expect("cpt-layers", QString::number(r.LayerCount));
    Expect("cpt-boundary", Q(Fixed(r.CPTLayers[1].EndDepth, 2)));
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        Expect("cpt-qc" + n, Q(Fixed(r.CPTLayers[k].Qc, 2)));
        Expect("cpt-rf" + n, Q(Fixed(r.CPTLayers[k].Rf, 2)));
        Expect("cpt-zone" + n, QString::number(r.CPTLayers[k].CPTMaterialType));
        Expect("cpt-uscs" + n, Q(r.Layers[k].USCSClassification.str()));
        Expect("cpt-gamma" + n, Q(Fixed(r.Layers[k].TotalUnitWeight, 2)));
    }
    EXPECT_NEAR(r.CPTLayers[1].Rf, 3.30, 1e-9);
    EXPECT_NEAR(r.Layers[1].TotalUnitWeight, 17.297, 0.001);
    EXPECT_NEAR(r.Layers[2].TotalUnitWeight, 18.352, 0.001);
    // The profile the analyses read starts at the surface, where the sounding does.
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(Layers[1].StartDepth, 0.0);
    Expect("cpt-profile-start", Q(Fixed(Layers[1].StartDepth, 2)));
    // The analyses weigh the layers by the layering's weights.
    BackToMain();
    ShowStrengthPage();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, k + 1), Q(Fixed(r.Layers[k].TotalUnitWeight, 1))) << k;
        Expect("cpt-strength-gamma" + std::to_string(k), Strength().Cells(strength_grid::UnitWeight, k + 1));
    }
    // A dry unit weight and W typed for layer 2 take the place of its weight:
    // 15 x 1.20 = 18.0 kN/m^3 above the (absent) water table.
    using namespace layer_grid;
    BackToMain();
    TypeProfile({DryUnitWeight, WaterContent}, {{"", ""}, {"15", "20"}});
    ShowStrengthPage();
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 3), Q(Fixed(15.0 * 1.20, 1)));
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), Q(Fixed(r.Layers[1].TotalUnitWeight, 1)));
    Expect("cpt-typed-gamma2", Strength().Cells(strength_grid::UnitWeight, 3));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}


// Section 10 (SI): one layer 50 m deep, dry unit weight 15 kN/m^3 and W 20 %
// (18.0 kN/m^3), c' 5 kPa and phi' 30 typed; the 2:1 cut drawn with four
// clicks and typed exactly in "Coordinates of Slope Points".
TEST_F(ManualPages, SlopeStability) {
    OpenAll(1);
    OneLayer("SAND", nullptr, "50", "15", "20");
    ShowStrengthPage();
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QStringLiteral("18.0"));
    TypeStrength(strength_grid::FrictionAngle, 1, "30");
    TypeStrength(strength_grid::Cohesion, 1, "5");
    EXPECT_EQ(Layers[1].cohesion, 5.0);
    EXPECT_EQ(Layers[1].FrictionAngle, 30.0);
    TFRMMain& w = *Window;
    ClickPage(pgSlopeStability);
    TMathImage& drawing = *w.MISlopeStability;
    const double clicks[][2] = {{0, -10}, {5, -10}, {15, 0}, {25, 0}};
    for (const auto& p : clicks) {
        const QPoint at(drawing.WindowX(p[0]), drawing.WindowY(p[1]));
        user_driver::ClickAt(&drawing, at);
    }
    user_driver::ClickAt(&drawing, QPoint(drawing.WindowX(25), drawing.WindowY(0)), Qt::RightButton);
    QApplication::processEvents();
    TStringGrid& points = *w.sGRDSlopeCoordinates;
    ASSERT_EQ(points.RowCount(), 5) << script->Transcript().toStdString();
    const char* typed[4][2] = {{"-30", "-10"}, {"0", "-10"}, {"20", "0"}, {"50", "0"}};
    for (int i = 0; i < 4; ++i)
        for (int c : {1, 2}) {
            ClickGridCell(points, c, i + 1);
            if (points.EditorMode() && points.InplaceEditor()) points.InplaceEditor()->selectAll();
            TypeText(&points, QString::fromLatin1(typed[i][c - 1]));
            TypeKey(&points, Qt::Key_Return);
        }
    ASSERT_EQ(SlopeLines[0]->SLPointsCounter(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SlopeLines[0]->SLPoints[std::size_t(i)].X, std::atof(typed[i][0])) << i;
        EXPECT_EQ(SlopeLines[0]->SLPoints[std::size_t(i)].Y, std::atof(typed[i][1])) << i;
    }
    Click(w.BBTNSlopeFactorOfSafety);
    ASSERT_GT(FailureSurfaceCount, 0) << script->Transcript().toStdString();
    // An independent search by simplified Bishop (centres on a 0.5 m grid
    // from x -10 to 30 m and y -5 to 40 m, radii 2 to 60 m in steps of 0.25
    // m, then refined down to 2 mm; 400 slices) finds its least factor 1.6396
    // on the circle through the toe, centre (0, 18) and radius 28 m (and 1.6448
// on a circle of centre (-0.5, 20.5) and radius 30.49 m).
    const double fs = Num(w.SGRDFailureSurfaces->Cells(0, 2));
    EXPECT_NEAR(fs, 1.6396, 0.005);
    Expect("slope-fs", Q(Fixed(fs, 2)));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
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
        "strength-n60-1", "strength-overburden-1", "strength-n160-1", "strength-phi-1", "strength-hand-phi-1", "strength-hand-power-1",
        "shallow-nq", "shallow-nc", "shallow-ng", "shallow-qall",
        "fsd-qu", "fsd-required-h", "fsd-bar4-spacing", "fsd-bar4-h", "fsd-bar6-spacing", "fsd-bar6-h",
        "exp-ps", "exp-free-swell", "exp-min-pressure",
        "pile-unit-weight-2", "pile-axial-length", "pile-axial-tip", "pile-axial-side", "pile-axial-allowed",
        "group-axial-efficiency", "group-axial-allowed",
        "pile-lateral-top-deflection", "pile-lateral-max-moment", "group-lateral-deflection",
        "helical-individual", "helical-cylinder",
        "flex-embedment", "flex-top-deflection",
        "gravity-slide-fs", "gravity-overturn-fs", "gravity-bearing-fs", "gravity-active", "gravity-passive",
        "cantilever-slide-fs", "cantilever-overturn-fs", "cantilever-bearing-fs",
        "slope-fs",
        "cpt-layers", "cpt-boundary", "cpt-qc1", "cpt-rf1", "cpt-zone1", "cpt-uscs1", "cpt-gamma1",
        "cpt-qc2", "cpt-rf2", "cpt-zone2", "cpt-uscs2", "cpt-gamma2", "cpt-profile-start",
        "cpt-strength-gamma1", "cpt-strength-gamma2", "cpt-typed-gamma2",
        "units-end-depth-si", "units-dry-weight-si"};
    for (const auto& [id, text] : ManualNumbers()) EXPECT_TRUE(checked.count(id)) << "no check of number " << id;
    for (const std::string& id : checked) EXPECT_TRUE(ManualNumbers().count(id)) << "the manual lacks " << id;
}
