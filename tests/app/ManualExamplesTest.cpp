// The worked examples of the User's Manual: every number the manual prints
// inside <span class="num" id="...">...</span> is compared with what the
// program shows. The examples whose inputs the manual has the user type are
// typed here the same way, into the real main window (the layer grid, its
// pick lists, the SPT and CPT windows, the Strength Parameters grid and each
// page's edits), and the figures are read off the page; the hand checks the
// manual gives sit beside them. The rest run through the engine the page
// calls, with the inputs the manual states. The typed texts come from the
// table of data/ManualExampleInputs.h, which the maker of the manual's
// pictures types as well. With STRATAVON_PRINT_MANUAL_NUMBERS
// set the numbers are also written to the test's output.
#include "tests/app/SiteDataPageFixture.h"

#include "app/CPTAutoData.h"
#include "app/CPTUnit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "slope/ui/FailureSurfaceGrid.h"
#include "piles/ui/PileGroupU.h"
#include "shallow/ui/ExpansiveGrids.h"
#include "shallow/ui/FootingStructuralDesignU.h"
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
#include "piles/ui/HelicalGridColumns.h"
#include "data/ManualExampleInputs.h"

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

// --- the program, typed as the manual has the user type it ---------------------

using namespace sitedata_test;
using namespace manual_example;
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

    // Section 7's laterally loaded examples: a new project with one layer of
    // SAND 0-60 ft, Dry Unit Weight 100 and W 15 (115.0 pcf), FRICTION ANGLE
    // 32 typed; on the Pile Bearing Capacity page a steel cylinder of 1 ft
    // from the ground, one length `length` (the Maximum and then the Minimum
    // Depth of Embedment) and F_Y 50,000 psi.
    void LateralPileExample(const char* length) {
        OpenAll();
        TypeSite(kLateralPileSite, "115.0");
        EXPECT_EQ(Layers[1].FrictionAngle, 32.0);
        TFRMMain& w = *Window;
        ClickPage(pgPileBearingCapacity);
        Choose(*w.RGPileMaterial, 0);  // Steel
        EXPECT_EQ(w.RGPileType->ItemIndex(), 0);   // Driven
        EXPECT_EQ(w.RGPileShape->ItemIndex(), 0);  // Cylindrical
        TypeAndLeave(w.EdtPileWidth, kLateralPileWidth);
        TypeAndLeave(w.EdtDepthOfPileTop, kLateralPileTop);
        TypeAndLeave(w.EDTMaxPileDepth, QString::fromLatin1(length));
        TypeAndLeave(w.EDTMinPileDepth, QString::fromLatin1(length));
        TypeAndLeave(w.EDTFY, kLateralPileFY);
        Click(w.BBTNPileAxialDesign);
    }

    // The end of Section 4 and the start of Section 7: File | Save
    // Geotechnical Data into a file, Clear Data (a new project, as Sections 5
    // and 6 start), then File | Read Geotechnical Data of that file.
    void SaveAndReadBack() {
        const QString path = QString::fromStdString(Folder->File("site.zkd"));
        script->Then(platform::AnswerFile(path, QStringLiteral("SAVE DATA")));
        Window->SaveData1->trigger();
        ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        ASSERT_FALSE(DataModified);
        Click(Window->BBTNClearData);
        ASSERT_EQ(LayerCount, 1) << "a new project of one empty layer";
        script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(path, QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
        Window->ReadData1->trigger();
        ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        ASSERT_EQ(LayerCount, 3);
        ASSERT_TRUE(LayerGeometryDefined);
    }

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
        const auto& p = kExampleProfile;
        TypeProfile({EndDepth}, {{p[0].EndDepth}, {p[1].EndDepth}, {p[2].EndDepth}});
        for (int i = 0; i < 3; ++i) PickSoil(i + 1, p[i].Soil, p[i].USCS);
        ChooseSPTData(kExampleSPTChoices[0], kExampleSPTChoices[1], kExampleSPTChoices[2], kExampleSPTChoices[3]);
        for (int i = 0; i < 3; ++i)
            for (auto [col, text] : {std::pair{SPTBlows, p[i].Blows}, std::pair{WaterContent, p[i].WaterContent},
                                     std::pair{PlasticityIndex, p[i].PlasticityIndex},
                                     std::pair{LiquidLimit, p[i].LiquidLimit}})
                if (*text) Enter(col, i + 2, QString::fromLatin1(text));
        WaterTableAt(kExampleWaterTable);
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

    // An example's site of one layer (its LL too, where it has one).
    void OneLayer(const TOneLayerSite& site) {
        OneLayer(site.Soil, nullptr, site.EndDepth, site.DryUnitWeight, site.WaterContent);
        if (site.LiquidLimit) TypeProfile({layer_grid::LiquidLimit}, {{site.LiquidLimit}});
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

    // The strengths of an example's site typed on the Strength Parameters page.
    void TypeStrengths(const TOneLayerSite& site) {
        if (site.FrictionAngle) TypeStrength(strength_grid::FrictionAngle, 1, site.FrictionAngle);
        if (site.Cohesion) TypeStrength(strength_grid::Cohesion, 1, site.Cohesion);
    }
    // A one-layer site typed as its section says: the layer on the
    // Geotechnical Data page, then, on the Strength Parameters page, the
    // total unit weight it shows (`unitWeight`, worked out by hand from the
    // dry weight and W; nullptr: not checked) and the strengths typed there.
    void TypeSite(const TOneLayerSite& site, const char* unitWeight) {
        OneLayer(site);
        ShowStrengthPage();
        if (unitWeight) {
            EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QString::fromLatin1(unitWeight));
        }
        TypeStrengths(site);
    }

    std::map<std::string, std::string> Manual;
};


}  // namespace


namespace {

// The data row of a footing grid (bearing capacity or expansive) that shows
// the embedment `df` and the width `b`, as the grid writes them.
int FootingRowOf(TStringGrid& grid, const QString& df, const QString& b) {
    for (int r = 2; r < grid.RowCount(); ++r)
        if (grid.Cells(bearing_grid::Embedment, r).trimmed() == df &&
            grid.Cells(bearing_grid::FootingWidth, r).trimmed() == b)
            return r;
    ADD_FAILURE() << "no footing row " << df.toStdString() << " / " << b.toStdString();
    return -1;
}

constexpr double kPi = 3.14159265358979323846;

// The heave (in) of a 4 ft square footing at 2 ft in the clay of Section 8
// (120 pcf, swell 2.25 (0.131 LL + 2.27 - 0.27 w) = 10.6425 % at no stress)
// under a pressure p, the active zone reaching 8 ft: the swell of each depth
// d below the base, (1 - sqrt(s / ps)) where it is positive, s = 120 d + p 16
// / (4 + d)^2 (the load spread at 2 to 1), summed over 6,000 slices of 1 mm.
double ExpansiveHeaveByHand(double p, double ps) {
    const int n = 6000;
    const double dz = 6.0 / n;
    double heave = 0.0;
    for (int m = 0; m < n; ++m) {
        const double d = (m + 0.5) * dz;
        const double swell = 1.0 - std::sqrt((120.0 * d + p * 16.0 / ((4.0 + d) * (4.0 + d))) / ps);
        if (swell > 0.0) heave += dz * swell * 0.106425;
    }
    return heave * 12.0;
}

}  // namespace

// Section 5: one layer of sand 60 ft deep, dry unit weight 100 pcf and W 15 %
// (115.0 pcf), phi 30 typed; the ranges and criteria of the example typed on
// the Shallow Bearing Capacity page. Meyerhof's factors at 30 degrees by hand:
// N_q = e^(pi tan 30) tan^2 60 = 6.1337 x 3 = 18.40, N_c = (N_q - 1) cot 30 =
// 30.14, N_gamma = (N_q - 1) tan 42 = 15.67. The 4 ft square footing at 2 ft:
// q = 230 psf, K_p = 3, s = 1 + 0.1 K_p = 1.3, d = 1 + 0.1 sqrt(K_p) Df/B =
// 1.0866 for both terms; q_ult = 230 x 18.40 x 1.3 x 1.0866 + 0.5 x 115 x 4 x
// 15.67 x 1.3 x 1.0866 = 5978.4 + 5090.5 = 11068.9 psf, q_all = 3689.6 psf.
TEST_F(ManualPages, ShallowBearingCapacity) {
    OpenAll();
    TypeSite(kFootingSite, "115.0");
    EXPECT_EQ(Layers[1].FrictionAngle, 30.0);
    TFRMMain& w = *Window;
    ClickPage(pgShallowBC);
    ASSERT_EQ(w.RGFootingShape->ItemIndex(), 0);  // "Square Footing"
    ASSERT_TRUE(w.CBFactorOfSafety->isChecked());
    ASSERT_TRUE(w.CBMaxAllowedSettlement->isChecked());
    ASSERT_FALSE(w.CBMaxAllowedPressure->isChecked());
    TypeAndLeave(w.EDTMinDepth, kFootingRanges.MinDepth);
    TypeAndLeave(w.EDTMaxDepth, kFootingRanges.MaxDepth);
    TypeAndLeave(w.EDTMinFootWidth, kFootingRanges.MinWidth);
    TypeAndLeave(w.EDTMaxFootWidth, kFootingRanges.MaxWidth);
    TypeAndLeave(w.EDTFS, kFootingRanges.FactorOfSafety);
    TypeAndLeave(w.EDTMaxSettlement, kFootingRanges.MaxSettlement);
    ASSERT_TRUE(w.BBTNFoundationDesign->isVisible()) << "UPDATE DESIGN is offered after the typing";
    Click(w.BBTNFoundationDesign);
    TStringGrid& bc = *w.SGrdShallowBC;
    ASSERT_EQ(bc.RowCount(), 2 + 3 * 11) << "depths 4, 3 and 2 ft, widths 3 to 8 ft by 0.5 ft";
    const int row = FootingRowOf(bc, kFootingRowEmbedment, kFootingRowWidth);
    ASSERT_GE(row, 2);
    EXPECT_EQ(bc.Cells(bearing_grid::AllowablePressure, 0), QStringLiteral("MAX PRESSURE"));

    const double phi = 30.0 * kPi / 180.0;
    const double kp = std::pow(std::tan(kPi / 4 + phi / 2), 2);
    const double nq = std::exp(kPi * std::tan(phi)) * kp;
    const double nc = (nq - 1) / std::tan(phi), ng = (nq - 1) * std::tan(1.4 * phi);
    Expect("shallow-nq", Q(Fixed(nq, 2)));
    Expect("shallow-nc", Q(Fixed(nc, 2)));
    Expect("shallow-ng", Q(Fixed(ng, 2)));
    const double s = 1 + 0.1 * kp, d = 1 + 0.1 * std::sqrt(kp) * 2.0 / 4.0;
    const double qall = (2 * 115 * nq * s * d + 0.5 * 115 * 4 * ng * s * d) / 3;
    EXPECT_NEAR(qall, 3689.6, 0.05);
    EXPECT_EQ(bc.Cells(bearing_grid::AllowablePressure, row), Q(Fixed(qall, 1)));
    Expect("shallow-qall", bc.Cells(bearing_grid::AllowablePressure, row));
    // Within the settlement limit: the factor of safety is the one typed.
    EXPECT_LT(Num(bc.Cells(bearing_grid::Settlement, row)), 1.0);
    Expect("shallow-fs", bc.Cells(bearing_grid::SafetyFactor, row));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 6: the site and ranges of Section 5, every footing at the
// prescribed 4000 psf; a right click on the 6 ft footing opens its structural
// design, typed as the manual says. Hand check (ACI 318-11, phi 0.75 for
// shear): qu = 201,600 / 36 = 5600 psf. One-way: P = (72 - 10)/2 = 31 in, c =
// 5600 / (0.75 x 2 sqrt(4000) x 144) = 0.4099, d = cP/(1 + c) = 9.01 in, h =
// 13.5 in. Punching (Eq. 11-33): 0.75 x 4 sqrt(4000) (40 + 4d) d = (36 - (10 +
// d)^2/144) 5600 holds at d = 11.35 in, h = d + 4.5 = 15.85 -> 16 in (Eq. 11-31
// with beta 1 and Eq. 11-32 with alpha_s 40 allow more).
TEST_F(ManualPages, FootingStructuralDesign) {
    OpenAll();
    TypeSite(kFootingSite, nullptr);
    TFRMMain& w = *Window;
    ClickPage(pgShallowBC);
    TypeAndLeave(w.EDTMinDepth, kFootingRanges.MinDepth);
    TypeAndLeave(w.EDTMaxDepth, kFootingRanges.MaxDepth);
    TypeAndLeave(w.EDTMinFootWidth, kFootingRanges.MinWidth);
    TypeAndLeave(w.EDTMaxFootWidth, kFootingRanges.MaxWidth);
    TypeAndLeave(w.EDTFS, kFootingRanges.FactorOfSafety);
    TypeAndLeave(w.EDTMaxSettlement, kFootingRanges.MaxSettlement);
    Click(w.CBMaxAllowedPressure);
    ASSERT_TRUE(w.CBMaxAllowedPressure->isChecked());
    TypeAndLeave(w.EDTMaxAllowedPressure, "4000");
    Click(w.BBTNFoundationDesign);
    TStringGrid& bc = *w.SGrdShallowBC;
    const int row = FootingRowOf(bc, QStringLiteral("2.00"), QStringLiteral("6.00"));
    ASSERT_GE(row, 2);
    EXPECT_EQ(bc.Cells(bearing_grid::AllowablePressure, row), QStringLiteral("4000.0"));

    QStringList opened, typed, table[2];
    QString thickness;
    script->Then(platform::AnswerWindow(QStringLiteral("FRMFootingStructuralDesign"), [&](QDialog& d) {
        auto& f = dynamic_cast<TFRMFootingStructuralDesign&>(d);
        QApplication::processEvents();
        opened = {f.EDTFootingWidth->text(), f.EDTFootingLength->text(), f.EDTFootingDeadLoad->text(),
                  f.EDTFootingLiveLoad->text(), f.CBConcreteCode->currentText()};
        TypeAndLeave(f.EdtFcp, "4000");
        TypeAndLeave(f.EdtFy, "60000");
        TypeAndLeave(f.EDTColumnWidth, "10");
        TypeAndLeave(f.EDTFootingDeadLoad, "72");
        TypeAndLeave(f.EDTFootingLiveLoad, "72");
        user_driver::ClickOn(*f.EDTFootingThickness);
        EXPECT_FALSE(f.CBMinFootThickness->isChecked()) << "a click into the thickness unchecks Use Min Required";
        TypeAndLeave(f.EDTFootingThickness, "8");
        typed = {f.EDTColumnLength->text(), f.EDTFootingFactoredLoad->text()};
        EXPECT_TRUE(f.BBTNDesign->isVisible());
        Click(f.BBTNDesign);
        thickness = f.EDTFootingThickness->text();
        for (int i : {0, 1}) table[i] = f.SGRDRebarDesign->RowTexts(RebarFirstRow + 2 * i);  // #4 and #6
        Click(f.BitBtn3);
    }));
    user_driver::ClickCell(bc, bearing_grid::FootingWidth, row, Qt::RightButton);
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_EQ(opened, QStringList({"6.00", "6.00", "72.00", "72.00", "ACI 318-11"}));
    EXPECT_EQ(typed, QStringList({"10", "201.60"}));  // 1.2 x 72 + 1.6 x 72

    const double qu = Num(typed[1]) * 1000.0 / (6.0 * 6.0);
    EXPECT_DOUBLE_EQ(qu, 5600.0);
    Expect("fsd-qu", Q(Fixed(qu, 0)));
    // The depths by hand and the thickness they need: d + 4.5 in, to the
    // whole inch, up to an even one.
    const double rootFc = std::sqrt(4000.0);
    const double c = qu / (0.75 * 2 * rootFc * 144);
    const double oneWay = c * 31 / (1 + c);
    EXPECT_NEAR(oneWay, 9.01, 0.005);
    auto punching = [&](double dd) {
        return 0.75 * 4 * rootFc * (40 + 4 * dd) * dd - (36 - (10 + dd) * (10 + dd) / 144) * qu;
    };
    double lo = 0, hi = 31;
    for (int i = 0; i < 200; ++i) (punching((lo + hi) / 2) < 0 ? lo : hi) = (lo + hi) / 2;
    EXPECT_NEAR(lo, 11.35, 0.005);
    EXPECT_GT(lo, oneWay) << "punching governs";
    double h = std::round(std::max(lo, oneWay) + 4.5);
    if (std::fmod(h, 2.0) != 0.0) h += 1.0;
    EXPECT_EQ(thickness, Q(Fixed(h, 0)));
    Expect("fsd-required-h", thickness);
    for (const QStringList& bars : table) {
        ASSERT_EQ(bars.size(), RebarColCount);
        const std::string n = bars[RebarColName].toStdString();
        Expect("fsd-bar" + n + "-spacing", bars[RebarColSpacingX]);
        Expect("fsd-bar" + n + "-h", bars[RebarColThickness]);
    }
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 8: one layer of clay 20 ft deep, dry unit weight 100 pcf, W 20 % and
// LL 60 % (120.0 pcf), c 1500 psf typed; the footings of Section 5's ranges at
// the prescribed 3000 psf; the Expansive Soil page. Hand check: log Ps =
// -2.132 + 0.0208 x 60 + 0.665 x 100/62.4 - 0.0269 x 20 = -0.35629, Ps =
// 0.44027 kg/cm^2 x 2048.16 = 901.7 psf. Free swell of the 4 ft footing at 2
// ft: 0.106425 (6 - sqrt(120/901.7) 2/3 6^1.5) ft = 3.098 in.
TEST_F(ManualPages, ExpansiveSoil) {
    OpenAll();
    TypeSite(kExpansiveSite, "120.0");
    EXPECT_EQ(Layers[1].cohesion, 1500.0);
    TFRMMain& w = *Window;
    ClickPage(pgShallowBC);
    TypeAndLeave(w.EDTMinDepth, kFootingRanges.MinDepth);
    TypeAndLeave(w.EDTMaxDepth, kFootingRanges.MaxDepth);
    TypeAndLeave(w.EDTMinFootWidth, kFootingRanges.MinWidth);
    TypeAndLeave(w.EDTMaxFootWidth, kFootingRanges.MaxWidth);
    Click(w.CBMaxAllowedPressure);
    ASSERT_TRUE(w.CBMaxAllowedPressure->isChecked());
    TypeAndLeave(w.EDTMaxAllowedPressure, kExpansivePressure);
    Click(w.BBTNFoundationDesign);
    const int bcRow = FootingRowOf(*w.SGrdShallowBC, kFootingRowEmbedment, kFootingRowWidth);
    ASSERT_GE(bcRow, 2);
    // The footing stands: undrained clay (phi held at 0.001 degrees), N_c =
    // pi + 2, s_c = 1.2, d_c = 1 + 0.2 x 2/4 = 1.1; (1500 x 5.1416 x 1.2 x 1.1
    // + 240) / 3000 = 3.47.
    EXPECT_EQ(w.SGrdShallowBC->Cells(bearing_grid::SafetyFactor, bcRow),
              Q(Fixed((1500 * (kPi + 2) * 1.2 * 1.1 + 120 * 2) / 3000, 2)));
    Expect("exp-bearing-fs", w.SGrdShallowBC->Cells(bearing_grid::SafetyFactor, bcRow));
    ClickPage(pgExpansive);
    TypeAndLeave(w.EDTActiveDepth, kExpansiveActiveDepth);
    TypeAndLeave(w.EDTAcceptableSwell, kExpansiveAcceptableSwell);
    Click(w.BBTNExpansiveDesign);
    TStringGrid& g = *w.SGRDExpansiveShallow;
    const int row = FootingRowOf(g, kFootingRowEmbedment, kFootingRowWidth);
    ASSERT_GE(row, 2);
    EXPECT_EQ(g.Cells(expansive_shallow_grid::Allowed, row), QStringLiteral("3000.0"));

    const double ps = std::pow(10.0, -2.132 + 0.0208 * 60 + 0.665 * 100 / 62.4 - 0.0269 * 20) * 2048.16;
    EXPECT_NEAR(ps, 901.7, 0.05);
    // The page uses it without showing it: the swelling pressure of the
    // profile as typed, from the base to the bottom of the active zone.
    const double used = SwellingPressureOfZone(CurrentSoilProfile(), 2.0, 8.0);
    EXPECT_NEAR(used, ps, 1e-6);
    Expect("exp-ps", Q(Fixed(used, 0)));

    const QString freeSwell = g.Cells(expansive_shallow_grid::FreeSwell, row);
    const double freeByHand = 0.106425 * (6 - std::sqrt(120 / ps) * 2.0 / 3.0 * std::pow(6.0, 1.5)) * 12;
    EXPECT_NEAR(freeByHand, 3.098, 0.0005);
    EXPECT_NEAR(ExpansiveHeaveByHand(0.0, ps), freeByHand, 1e-5);
    EXPECT_EQ(freeSwell, Q(Fixed(freeByHand, 2)));
    Expect("exp-free-swell", freeSwell);
    // The pressure whose heave is the acceptable 1 in, by halving.
    double lo = 0, hi = 3000;
    for (int i = 0; i < 100; ++i) (ExpansiveHeaveByHand((lo + hi) / 2, ps) > 1.0 ? lo : hi) = (lo + hi) / 2;
    const QString minPressure = g.Cells(expansive_shallow_grid::MinPressure, row);
    EXPECT_NEAR(Num(minPressure), lo, 0.5);  // the page sums 50 slices
    Expect("exp-min-pressure", minPressure);
    EXPECT_LT(Num(minPressure), 3000.0) << "the footing's pressure keeps the heave within 1 in";
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

namespace {

// Top deflection under a unit top load of a free-head pile on a Winkler soil
// whose modulus grows with depth, E I y'''' + k x y = 0 for x from the top
// down to L, by the power series of its solution: y = sum c_n x^n with
// c_{n+4} = -(k / E I) c_{n-1} / ((n+1)(n+2)(n+3)(n+4)); at the top no
// moment (c_2 = 0) and the load (6 E I c_3 = 1), at the tip neither moment
// nor shear, which fixes c_0 (the deflection) and c_1.
double WinklerTopFlexibility(double k, double EI, double L) {
    constexpr int kTerms = 160;
    auto tip = [&](double c0, double c1, double c3) {
        std::vector<double> c(kTerms, 0.0);
        c[0] = c0;
        c[1] = c1;
        c[3] = c3;
        for (int n = 1; n + 4 < kTerms; ++n) c[n + 4] = -k / EI * c[n - 1] / ((n + 1.0) * (n + 2) * (n + 3) * (n + 4));
        double y2 = 0.0, y3 = 0.0;
        for (int n = 2; n < kTerms; ++n) y2 += n * (n - 1.0) * c[n] * std::pow(L, n - 2);
        for (int n = 3; n < kTerms; ++n) y3 += n * (n - 1.0) * (n - 2.0) * c[n] * std::pow(L, n - 3);
        return std::pair{y2, y3};
    };
    const auto [p2, p3] = tip(0.0, 0.0, 1.0 / (6.0 * EI));
    const auto [u2, u3] = tip(1.0, 0.0, 0.0);
    const auto [v2, v3] = tip(0.0, 1.0, 0.0);
    return (v2 * p3 - p2 * v3) / (u2 * v3 - u3 * v2);
}

// Section 7's lateral examples by hand: the steel cylinder of 1 ft (E 29,000
// ksi, I = pi / 64 ft^4) in the sand of phi 32 and 115 pcf, and the initial
// modulus of the sand's p-y curve taken at k = 100 lb/in^3, a little above
// the 95 that API RP 2A's chart gives for phi 32 above the water: the sand's
// curve p = A p_u tanh(k x y / (A p_u)) never lies above k x y, so the pile
// on the straight line k x y (stiffer still with the larger k) deflects less
// than on the sand, and its deflection is a lower bound.
constexpr double kSteelEI = 29.0e6 * 144.0 * 3.14159265358979323846 / 64.0;  // lb ft^2
constexpr double kBoundModulus = 100.0 * 1728.0;                            // lb/ft^3

// The sand's ultimate resistance (API RP 2A, after Reese, Cox and Koop) for
// phi 32, B = 1 ft, 115 pcf, no water: p_u = min((C1 x + C2 B), C3 B) gamma x
// with C1, C2 and C3 from the wedge and the flow of the sand past the pile
// (K0 0.4, alpha = phi / 2, beta = 45 + phi / 2), and A = max(3 - 0.8 x / B, 0.9).
double UltimateSandResistance(double x) {
    const double d = 3.14159265358979323846 / 180.0;
    const double phi = 32 * d, alpha = phi / 2, beta = 45 * d + phi / 2, k0 = 0.4;
    const double ka = std::pow(std::tan(45 * d - phi / 2), 2);
    const double c1 = k0 * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
                      std::pow(std::tan(beta), 2) * std::tan(alpha) / std::tan(beta - phi) +
                      k0 * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha));
    const double c2 = std::tan(beta) / std::tan(beta - phi) - ka;
    const double c3 = ka * (std::pow(std::tan(beta), 8) - 1) + k0 * std::tan(phi) * std::pow(std::tan(beta), 4);
    const double pu = std::min(c1 * x + c2, c3) * 115.0 * x;
    return std::max(3.0 - 0.8 * x, 0.9) * pu;
}

}  // namespace

// Section 7, laterally loaded single pile: a new project, one layer of sand
// 0-60 ft (dry 100 pcf, W 15 %: 115.0 pcf) with phi 32 typed; a steel
// cylinder of 1 ft, 10 ft long from the ground, F_Y 50,000 psi, 20 kips at
// the free top.
TEST_F(ManualPages, LateralPile) {
    LateralPileExample(kLateralPileLength);
    TFRMMain& w = *Window;
    user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
    // The sub-page solves the pile as it opens, with the loads a new page
    // holds, which are the example's; no run button is offered until an input
    // changes, and then it is BENDING DESIGN.
    EXPECT_EQ(w.EDTTopHLoad->text(), QString::fromLatin1(kLateralTopLoad));
    EXPECT_EQ(w.EDTTopMLoad->text(), QString::fromLatin1(kLateralTopMoment));
    EXPECT_EQ(w.EDTTopNLoad->text(), QStringLiteral("0"));
    ASSERT_FALSE(w.CBPileTopRotationFixed->isChecked());
    ASSERT_FALSE(w.CBPileTopDisplacementFixed->isChecked());
    EXPECT_FALSE(w.BBTNTransversePileDesign->isVisible());
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    ASSERT_EQ(w.SGRDSelectPile->RowCount(), 3);
    EXPECT_EQ(w.SGRDSelectPile->Cells(0, 2), QStringLiteral("10.00"));
    const QString onEntry = w.SGRDTransversePile->Cells(4, 2);
    TypeAndLeave(w.EDTTopHLoad, kLateralTopLoad);
    ASSERT_TRUE(w.BBTNTransversePileDesign->isVisible());
    EXPECT_EQ(w.BBTNTransversePileDesign->text(), QStringLiteral("BENDING DESIGN"));
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    Click(w.BBTNTransversePileDesign);
    ASSERT_EQ(w.SGRDSelectPile->RowCount(), 3);
    EXPECT_EQ(w.SGRDTransversePile->Cells(4, 2), onEntry);
    EXPECT_EQ(w.SGRDSelectPile->Cells(0, 2), QStringLiteral("10.00"));
    EXPECT_EQ(w.TCShearAndBending->Title(), QStringLiteral("PILE DEFLECTION  -  PILE LENGTH = 10.00 ft."));
    TStringGrid& table = *w.SGRDTransversePile;
    ASSERT_EQ(table.Cells(0, table.RowCount() - 1), QStringLiteral("10.00")) << script->Transcript().toStdString();
    // I of the solid circle: pi / 64 ft^4.
    EXPECT_EQ(table.Cells(2, 2), Q(Fixed(3.14159265358979323846 / 64, 6)));
    // Statics of the free head: the top shear is the load and takes no moment.
    EXPECT_NEAR(std::fabs(Num(table.Cells(5, 2))), 20.0, 0.051);
    EXPECT_NEAR(Num(table.Cells(6, 2)), 0.0, 0.051);
    Expect("pile-lateral-top-deflection", table.Cells(4, 2));
    int maxRow = 2;
    for (int r = 2; r < table.RowCount(); ++r)
        if (std::fabs(Num(table.Cells(6, r))) > std::fabs(Num(table.Cells(6, maxRow)))) maxRow = r;
    Expect("pile-lateral-max-moment", table.Cells(6, maxRow));

    // The bound: on the straight line k x y the top deflects 20 kips x the
    // series' flexibility, 0.284 in; the sand gives way far more.
    const double bound = 20000.0 * WinklerTopFlexibility(kBoundModulus, kSteelEI, 10.0) * 12.0;
    EXPECT_NEAR(bound, 0.284, 0.001);
    EXPECT_GT(std::fabs(Num(table.Cells(4, 2))), 0.99 * bound);
    // The moment: 20 kips is close to what the 10 ft pile can carry, and the
    // sand above the depth of zero shear stands at its ultimate A p_u, so
    // that depth z0 holds int_0^z0 A p_u = 20 kips (5.57 ft) and the largest
    // moment is 20 kips z0 - int_0^z0 A p_u (z0 - x) dx = 76.9 k-ft.
    constexpr int kSlices = 4000;
    auto resistance = [](double z, double arm) {
        double sum = 0.0;
        for (int i = 0; i < kSlices; ++i) {
            const double x = (i + 0.5) * z / kSlices;
            sum += UltimateSandResistance(x) * (arm > 0.0 ? arm - x : 1.0);
        }
        return sum * z / kSlices;
    };
    double lo = 0.0, hi = 10.0;
    while (hi - lo > 1e-6) ((resistance(0.5 * (lo + hi), 0.0) < 20000.0) ? lo : hi) = 0.5 * (lo + hi);
    const double z0 = 0.5 * (lo + hi);
    const double moment = (20000.0 * z0 - resistance(z0, z0)) / 1000.0;
    EXPECT_NEAR(z0, 5.57, 0.01);
    EXPECT_NEAR(moment, 76.9, 0.05);
    EXPECT_NEAR(std::fabs(Num(table.Cells(6, maxRow))), moment, 0.015 * moment);
    // The table's shear changes its sign within a row (1/3 ft) of z0.
    EXPECT_NEAR(Num(table.Cells(0, maxRow)), z0, 0.34);
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 7, laterally loaded pile group: the lateral example's pile 20 ft
// long, 3 x 3 piles at 3 ft (3 B), 60 kips along X, typed in the pile group
// window. The p-multipliers of the rows at 3 B (AASHTO LRFD Table
// 10.7.2.4-1) are 0.8, 0.4 and 0.3.
TEST_F(ManualPages, LateralPileGroup) {
    LateralPileExample(kLateralPileLength);
    TFRMMain& w = *Window;
    // Where the single pile's example leaves the user: on the Laterally
    // Loaded Piles sub-page, whose run button after a change of the lengths is
    // BENDING DESIGN.
    user_driver::ClickTab(*w.PageControl3->tabBar(), PileSubPageIndex(PileSubPage::Lateral));
    TypeAndLeave(w.EDTMaxPileDepth, kLateralPileGroupLength);
    TypeAndLeave(w.EDTMinPileDepth, kLateralPileGroupLength);
    ASSERT_TRUE(w.BBTNTransversePileDesign->isVisible());
    EXPECT_FALSE(w.BBTNPileAxialDesign->isVisible());
    Click(w.BBTNTransversePileDesign);
    ASSERT_EQ(w.SGRDSelectPile->Cells(0, 2), QStringLiteral("20.00"));
    EXPECT_TRUE(w.CBPileGroup->isChecked()) << "a new page has Solve for Pile Group checked";
    EXPECT_EQ(w.BBTNDefinePileGroup->text(), QStringLiteral("Define Pile Group"));
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [](QDialog& d) {
        auto& g = static_cast<TFRMPileGroup&>(d);
        TypeAndLeave(g.EDTPileRows, "3");
        TypeAndLeave(g.EDTPileColumns, "3");
        if (!g.CBPilesSpacing->isChecked()) Click(g.CBPilesSpacing);
        TypeAndLeave(g.EDTXSpacing, "3");
        TypeAndLeave(g.EDTYSpacing, "3");
        TypeAndLeave(g.EDTGroupVerticalLoad, "0");
        TypeAndLeave(g.EDTGroupHorizontalLoad, "60");
        Choose(*g.RGHorizontalLoadOrientation, 0);  // X
        EXPECT_FALSE(g.CBPileTopFixed->isChecked());
        Click(g.BBTNTransversePileDesign);
        if (g.isVisible()) Click(g.BitBtn1);
    }));
    Click(w.BBTNDefinePileGroup);
    ASSERT_TRUE(GroupLateralDone) << script->Transcript().toStdString();
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::LateralGroup));
    TStringGrid& list = *w.SGRDSelectPileGroup;
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Cells(0, 2), QStringLiteral("20.00"));
    Expect("group-lateral-deflection", list.Cells(1, 2));
    const double deflection = Num(list.Cells(1, 2));

    // Three rows along the load, with the multipliers of the table at 3 B.
    EXPECT_EQ(GroupPMultipliers(3, 3.0), (std::vector<double>{0.8, 0.4, 0.3}));
    ASSERT_EQ(w.RGSelectColumnRow->Count(), 3);
    // Each row's pile at the cap's deflection; the three piles of each row
    // carry the 60 kips together, the leading row the most.
    std::vector<double> shears;
    for (int row = 0; row < 3; ++row) {
        Choose(*w.RGSelectColumnRow, row);
        TStringGrid& t = *w.SGRDLateralPileGroup;
        EXPECT_NEAR(Num(t.Cells(4, 2)), deflection, 5e-5) << row;
        shears.push_back(std::fabs(Num(t.Cells(5, 2))));
    }
    EXPECT_GT(shears[0], shears[1]);
    EXPECT_GT(shears[1], shears[2]);
    EXPECT_NEAR(3 * (shears[0] + shears[1] + shears[2]), 60.0, 9 * 0.005 + 0.01);
    // The bound: no pile resists its top's deflection more than on the
    // straight line k x y, so the nine piles need at least 60 kips / 9 x the
    // series' flexibility of the 20 ft pile, 0.0663 in.
    const double bound = 60000.0 / 9.0 * WinklerTopFlexibility(kBoundModulus, kSteelEI, 20.0) * 12.0;
    EXPECT_NEAR(bound, 0.0663, 0.0001);
    EXPECT_GT(deflection, 0.99 * bound);
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 11, Helical Piles: a new project, one layer of clay 0-40 ft (dry
// 100 pcf, W 20 %: 120.0 pcf) with c 1000 psf typed; a 3 in shaft with two
// plates, 12 in at 3 ft and 15 in at 8 ft; 5 kips in compression and tension.
// Hand check, N_c* = 10^0.95406699 = 8.9964 at phi 0, the factors of safety
// 2: B1 = pi/4 (1 - 1/16) 8.9964 x 1000 = 6624 lb, B2 = pi/4 (1.5625 -
// 0.0625) 8.9964 x 1000 = 10599 lb, the shaft above the top plate 0.55 x 1000
// x pi 0.25 x (3 - 1) = 864 lb; by individual bearing (6624 + 10599 + 864) /
// 2 = 9.04 kips; by cylindrical shear B2, the cylinder 1000 pi (1.125) (8 -
// 3) = 17671 lb and the shaft: (10599 + 17671 + 864) / 2 = 14.57 kips.
TEST_F(ManualPages, HelicalPile) {
    OpenAll();
    TypeSite(kHelicalSite, "120.0");
    EXPECT_EQ(Layers[1].cohesion, 1000.0);
    EXPECT_FALSE(Layers[1].Drained);
    TFRMMain& w = *Window;
    ClickPage(pgHelicalPiles);
    ASSERT_EQ(w.PageControl1->currentWidget(), w.TSHelicalPiles);
    EXPECT_EQ(w.RGHelicalTypeOfLoad->ItemIndex(), static_cast<int>(THelicalLoadType::Compression));
    TypeAndLeave(w.EdtNumberOfHelixPlates, kHelixPlateCount);
    TypeAndLeave(w.EdtHelixShaftDiameter, kHelixShaftDiameter);
    TypeAndLeave(w.EdtAppliedCompressionLoadHelix, kHelixCompression);
    TypeAndLeave(w.EdtAppliedTensionLoadHelix, kHelixTension);
    EXPECT_EQ(w.EDTFSHelix->text(), QStringLiteral("2"));
    EXPECT_EQ(w.EDTFSHelixSide->text(), QStringLiteral("2"));
    TStringGrid& grid = *w.SGRHelixData;
    ASSERT_EQ(grid.RowCount(), 2 + helix_grid::ExtraRowCount);
    const auto& plates = kHelixPlates;
    for (int i = 0; i < 2; ++i)
        for (int c : {helix_grid::Diameter, helix_grid::Depth}) {
            ClickGridCell(grid, c, helix_grid::FirstHelixRow + i);
            if (grid.EditorMode() && grid.InplaceEditor()) grid.InplaceEditor()->selectAll();
            TypeText(&grid, QString::fromLatin1(plates[i][c == helix_grid::Diameter ? 0 : 1]));
            TypeKey(&grid, Qt::Key_Return);
        }
    Click(w.BBTNPileAxialHelixDesign);
    ASSERT_FALSE(grid.Cells(helix_grid::PlateBearing, helix_grid::CompressionRow(2)).isEmpty())
        << script->Transcript().toStdString();
    const double pi = 3.14159265358979323846, nc = std::pow(10.0, 0.95406699);
    const double b1 = pi / 4 * (1.0 - 1.0 / 16) * nc * 1000, b2 = pi / 4 * (1.5625 - 0.0625) * nc * 1000;
    const double shaft = 0.55 * 1000 * pi * 0.25 * 2, cylinder = 1000 * pi * 1.125 * 5;
    EXPECT_NEAR(b1, 6624, 0.5);
    EXPECT_NEAR(b2, 10599, 0.5);
    EXPECT_NEAR(shaft, 864, 0.5);
    EXPECT_NEAR(cylinder, 17671, 0.5);
    using namespace helix_grid;
    EXPECT_EQ(grid.Cells(PlateBearing, ShaftRow), Q(Fixed(shaft / 2000, 2)));
    EXPECT_EQ(grid.Cells(PlateBearing, FirstHelixRow), Q(Fixed(b1 / 2000, 2)));
    EXPECT_EQ(grid.Cells(PlateBearing, FirstHelixRow + 1), Q(Fixed(b2 / 2000, 2)));
    EXPECT_EQ(grid.Cells(Helix, CompressionRow(2)), QStringLiteral("COMPRESSION"));
    EXPECT_EQ(grid.Cells(PlateBearing, CompressionRow(2)), Q(Fixed((b1 + b2 + shaft) / 2000, 2)));
    EXPECT_EQ(grid.Cells(IntervalSide, CompressionRow(2)), Q(Fixed((b2 + cylinder + shaft) / 2000, 2)));
    Expect("helical-individual", grid.Cells(PlateBearing, CompressionRow(2)));
    Expect("helical-cylinder", grid.Cells(IntervalSide, CompressionRow(2)));
    EXPECT_TRUE(w.PNLHelixSteelCheck->isVisible());
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 4: the example profile of Sections 2 and 3 on the Strength
// Parameters page. Layer 1 (sand, N 12 at 1.5 ft): N60 = 12 x 1.25 x 1.0 x 1.0
// x 0.75 = 11.25 -> 11; the page's N1,60 with the manual's formula phi =
// 24.187 N1,60^0.1299 (average conservatism).
TEST_F(ManualPages, StrengthParametersOfTheExampleProfile) {
    ExampleProfile();
    // The clay's verdict of Section 3, and the two cohesions it compares
    // most apart: from N (c = 0.8783 sqrt(8) + 79.663 x 8 + 59.228 = 699.0
    // psf) and from the liquidity index ln(28 / 25) / ln 2 = 0.1635: c = 1.7 x
    // 83.5^(1 - LI) kPa = 68.86 kPa = 1438.1 psf. Their mean over their
    // geometric mean, 1068.6 / 1002.6 = 1.066, lies between 1.02 and 1.16.
    Expect("geo-compatibility-2", Grid().Cells(layer_grid::DataCompatibility, 3));
    const double cSPT = 0.8783 * std::sqrt(8.0) + 79.663 * 8 + 59.228;
    const double li = std::log(28.0 / 25.0) / std::log(2.0);
    const double cLI = 1.7 * std::pow(83.5, 1 - li) * 20.885434;
    const double ratio = (cSPT + cLI) / 2 / std::sqrt(cSPT * cLI);
    EXPECT_GT(ratio, 1.02);
    EXPECT_LT(ratio, 1.16);
    ShowStrengthPage();
    using namespace strength_grid;
    EXPECT_EQ(Window->RGFinesStrength->ItemIndex(), 0) << "Use SPT data";
    EXPECT_EQ(Strength().Cells(Cohesion, 3), Q(Fixed(cSPT, 1)));
    Expect("geo-clay-cohesion-spt", Strength().Cells(Cohesion, 3));
    const int liItem = int(Window->RGFinesStrength->Items().indexOf(QStringLiteral("Use LI data")));
    ASSERT_GE(liItem, 0);
    Choose(*Window->RGFinesStrength, liItem);
    EXPECT_NEAR(Num(Strength().Cells(Cohesion, 3)), cLI, 0.1);
    Expect("geo-clay-cohesion-li", Strength().Cells(Cohesion, 3));
    Choose(*Window->RGFinesStrength, 0);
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
    SaveAndReadBack();
    EXPECT_EQ(SPTFactorCE, 1.25) << "the SPT window's choices come back with the file";
    EXPECT_EQ(SPTFactorCR, 0.75);
    using namespace layer_grid;
    Enter(EndDepth, 4, kPileGravelEnd);
    for (int i = 0; i < 3; ++i)
        for (int j : {0, 1})
            if (*kPileDryUnitWeights[i][j])
                Enter(j == 0 ? DryUnitWeight : WaterContent, i + 2, QString::fromLatin1(kPileDryUnitWeights[i][j]));
    ShowStrengthPage();
    // 100 x 1.15 = 115.0 (above the water); the clay 93.75 x 1.28 = 120.0,
    // buoyant below 8 ft: 120 x 5/7 + 57.6 x 2/7 = 102.2; the gravel 104 x 1.25
    // - 62.4 = 67.6.
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 2), QStringLiteral("115.0"));
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 3), Q(Fixed(120.0 * 5 / 7 + 57.6 * 2 / 7, 1)));
    EXPECT_EQ(Strength().Cells(strength_grid::UnitWeight, 4), QStringLiteral("67.6"));
    Expect("pile-unit-weight-2", Strength().Cells(strength_grid::UnitWeight, 3));
    TypeStrength(strength_grid::FrictionAngle, 1, kPileFrictionAngle1);
    TypeStrength(strength_grid::Cohesion, 2, kPileCohesion2);
    TypeStrength(strength_grid::FrictionAngle, 3, kPileFrictionAngle3);
    EXPECT_EQ(Layers[1].FrictionAngle, 34.0);
    EXPECT_EQ(Layers[2].cohesion, 1000.0);
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(Layers[3].FrictionAngle, 38.0);

    TFRMMain& w = *Window;
    ClickPage(pgPileBearingCapacity);
    Choose(*w.RGPileMaterial, 0);  // Steel
    EXPECT_EQ(w.RGPileType->ItemIndex(), 0);   // Driven
    EXPECT_EQ(w.RGPileShape->ItemIndex(), 0);  // Cylindrical
    TypeAndLeave(w.EdtPileWidth, kAxialPile.Width);
    TypeAndLeave(w.EdtDepthOfPileTop, kAxialPile.Top);
    TypeAndLeave(w.EDTMinPileDepth, kAxialPile.MinLength);
    TypeAndLeave(w.EDTMaxPileDepth, kAxialPile.MaxLength);
    TypeAndLeave(w.EDTFSPileTip, kAxialPile.TipFS);
    TypeAndLeave(w.EDTFSPileSide, kAxialPile.SideFS);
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
    EXPECT_TRUE(w.CBPileGroup->isChecked()) << "a new page has Solve for Pile Group checked";
    script->Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [](QDialog& d) {
        auto& g = static_cast<TFRMPileGroup&>(d);
        TypeAndLeave(g.EDTPileRows, kAxialGroup.Rows);
        TypeAndLeave(g.EDTPileColumns, kAxialGroup.Columns);
        if (!g.CBPilesSpacing->isChecked()) Click(g.CBPilesSpacing);
        TypeAndLeave(g.EDTXSpacing, kAxialGroup.Spacing);
        TypeAndLeave(g.EDTYSpacing, kAxialGroup.Spacing);
        TypeAndLeave(g.EDTGroupVerticalLoad, kAxialGroup.VerticalLoad);
        TypeAndLeave(g.EDTEccentricityX, kAxialGroup.Eccentricity);
        TypeAndLeave(g.EDTEccentricityY, kAxialGroup.Eccentricity);
        TypeAndLeave(g.EDTTransitionCoefficient, kAxialGroup.TransitionCoefficient);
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
    TypeSite(kFlexibleWallSite, "120.0");
    TFRMMain& w = *Window;
    script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN")));
    ClickPage(pgFlexibleWalls);
    const int item = w.CBSheetPiles->findText(QString::fromLatin1(kSheetPile));
    ASSERT_GE(item, 0);
    w.CBSheetPiles->setCurrentIndex(item);
    emit w.CBSheetPiles->activated(item);
    QApplication::processEvents();
    Click(w.BBTNWallDesign);
    ASSERT_NE(w.FlexWallOutput, nullptr) << script->Transcript().toStdString();
    Expect("flex-embedment", w.EDTFlexWallEmbedmentDepthD->text());
    // The page shows the deflection in its chart only: the line's point at
    // the top of the wall, on the axis the user reads.
    TLineChart& chart = *w.TCWallBending;
    EXPECT_TRUE(w.RBShowFlexWallDeflection->isChecked());
    EXPECT_EQ(chart.Title(), QStringLiteral("WALL DEFLECTION  -  WALL LENGTH = 40.00 ft."));
    EXPECT_EQ(chart.BottomAxis().Title(), QStringLiteral("WALL DEFLECTION (IN)"));
    // The deflection line: the series of the chart that holds points.
    const TLineSeries* drawn = nullptr;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (chart.Series(i)->Count() > 0 && chart.Series(i)->Visible()) {
            EXPECT_EQ(drawn, nullptr) << "one line";
            drawn = chart.Series(i);
        }
    ASSERT_NE(drawn, nullptr);
    const TLineSeries& line = *drawn;
    ASSERT_GT(line.Count(), 1);
    int top = 0;
    for (int i = 0; i < line.Count(); ++i)
        if (std::fabs(line.YValue(i)) < std::fabs(line.YValue(top))) top = i;
    EXPECT_EQ(line.YValue(top), 0.0);
    EXPECT_NEAR(line.XValue(top), w.FlexWallOutput->XValue(0), 1e-9);
    EXPECT_LE(line.XValue(top), chart.BottomAxis().Maximum());
    Expect("flex-top-deflection", Q(Fixed(line.XValue(top), 1)));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Section 12: one layer of sand 60 ft deep, dry unit weight 100 pcf and W
// 10 % (110.0 pcf), phi 30 typed; the two sub-pages with their own inputs.
// The gravity wall gives the same figures again after the cantilever check.
TEST_F(ManualPages, GravityAndCantileverWalls) {
    OpenAll();
    TypeSite(kWallSite, "110.0");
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
    // form; sliding and overturning from the thrusts and the weight 13,920 lb/ft,
    // the active thrust's vertical part on the back face 10 ft from the toe.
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
        const double overturn = (weightMoment + pp * std::cos(zp) * 2.5 / 3 + pa * std::sin(20 * d) * 10) /
                                (pa * std::cos(20 * d) * 5);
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
// 12.0356; gamma = 9.81 (0.27 log 3.3 + 0.36 log 12.0356 + 1.236) = 9.81 x
// 1.76497 = 17.314 kN/m^3. Of the second: Rf = 100 x 0.05 / 10 = 0.5 %,
// qc/pa = 10000 / 101.325 = 98.69; gamma = 9.81 (0.27 log 0.5 + 0.36 log 98.69 +
// 1.236) = 9.81 x 1.87266 = 18.371 kN/m^3.
TEST_F(ManualPages, CPTLayering) {
    OpenAll();
    const std::string path = Folder->File("example.txt");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kSoundingRecords; ++i) {
            const bool upper = i < kSoundingFirstOfLayer2;
            out << Fixed(0.1 * i, 1) << ' ' << (upper ? "1.0" : "10.0") << " 0.0 " << (upper ? "0.04" : "0.05")
                << "\r\n";
        }
    }
    TCPTLayeringResult r;
    script->Then(platform::AnswerWindow("FRMCPTAutoData", [&](QDialog& d) {
        auto& cpt = static_cast<TFRMCPTAutoData&>(d);
        Choose(*cpt.RGCPTUnits, 1);
        Click(cpt.BitBtn1);
        EXPECT_EQ(cpt.EDTAllowedError->text(), QStringLiteral("15"));
        EXPECT_EQ(cpt.EDTMinPointsPerLayer->text(), QStringLiteral("5"));
        // The window layers the sounding as it reads it.
        EXPECT_EQ(cpt.EDTDataRead->text(), QStringLiteral("80"));
        Expect("cpt-layers", cpt.EDTLayersCreated->text());
        Click(cpt.BBTNProduceLayers);
        EXPECT_EQ(cpt.EDTLayersCreated->text(), QStringLiteral("2"));
        r = cpt.Layering();
        Click(cpt.BitBtn3);
    }));
    script->Then(platform::AnswerFile(QString::fromStdString(path)));
    Click(Window->CBCPTFull);
    ASSERT_EQ(r.LayerCount, 2) << script->Transcript().toStdString();
    EXPECT_EQ(UnitSystem, 1) << "the main window takes the window's Metric";
    EXPECT_TRUE(Window->CBCPT->isChecked()) << "CPT Avg Data Available";
    // The figures the check by hand works out, which no window shows.
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        Expect("cpt-rf" + n, Q(Fixed(r.CPTLayers[k].Rf, 2)));
        Expect("cpt-zone" + n, QString::number(r.CPTLayers[k].CPTMaterialType));
        Expect("cpt-gamma" + n, Q(Fixed(r.Layers[k].TotalUnitWeight, 2)));
    }
    // What the Geotechnical Data page shows of the layers, and the means of
    // each in the window a click on its CPT Resistance cell opens.
    BackToMain();
    {
        using namespace layer_grid;
        EXPECT_EQ(Grid().Cells(StartDepth, 2), QStringLiteral("0.00"));
        Expect("cpt-boundary", Grid().Cells(EndDepth, 2));
        EXPECT_EQ(Grid().Cells(StartDepth, 3), QStringLiteral("4.00"));
        EXPECT_EQ(Grid().Cells(EndDepth, 3), QStringLiteral("7.90"));
        for (int k = 1; k <= 2; ++k) {
            const std::string n = std::to_string(k);
            Expect("cpt-soil" + n, Grid().Cells(SoilType, k + 1));
            Expect("cpt-uscs" + n, Grid().Cells(USCSClassification, k + 1));
            Expect("cpt-density" + n, Grid().Cells(DensityStiffness, k + 1));
            EXPECT_EQ(Grid().Cells(CPTResistance, k + 1), QStringLiteral("CPT Data"));
            BackToMain();
            ClickCell(CPTResistance, k + 1);
            ASSERT_TRUE(FRMCPTData && FRMCPTData->isVisible()) << k;
            EXPECT_EQ(FRMCPTData->Layer(), k);
            EXPECT_EQ(FRMCPTData->CBCPTTipUnits->currentText(), QStringLiteral("MPa"));
            Expect("cpt-qc" + n, FRMCPTData->EDTCPTTip->text());
            Expect("cpt-fs" + n, FRMCPTData->EDTCPTSide->text());
            EXPECT_NEAR(Num(FRMCPTData->EDTCPTTip->text()), r.CPTLayers[k].Qc, 0.0005);
            Click(FRMCPTData->BitBtn2);
            EXPECT_FALSE(FRMCPTData->isVisible());
        }
        // By hand: (40 x 1 + 10) / 41 MPa and (40 x 0.04 + 0.05) / 41 MPa.
        EXPECT_EQ(Manual["cpt-qc1"], Fixed(50.0 / 41, 3));
        EXPECT_EQ(Manual["cpt-fs1"], Fixed(1.65 / 41, 3));
    }
    EXPECT_NEAR(r.CPTLayers[1].Rf, 3.30, 1e-9);
    EXPECT_NEAR(r.Layers[1].TotalUnitWeight, 17.314, 0.001);
    EXPECT_NEAR(r.Layers[2].TotalUnitWeight, 18.371, 0.001);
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
    TypeSite(kSlopeSite, "18.0");
    EXPECT_EQ(Layers[1].cohesion, 5.0);
    EXPECT_EQ(Layers[1].FrictionAngle, 30.0);
    TFRMMain& w = *Window;
    ClickPage(pgSlopeStability);
    TMathImage& drawing = *w.MISlopeStability;
    for (const auto& p : kSlopeClicks) {
        const QPoint at(drawing.WindowX(p[0]), drawing.WindowY(p[1]));
        user_driver::ClickAt(&drawing, at);
    }
    const QPoint end(drawing.WindowX(kSlopeClicks[3][0]), drawing.WindowY(kSlopeClicks[3][1]));
    user_driver::ClickAt(&drawing, end, Qt::RightButton);
    QApplication::processEvents();
    TStringGrid& points = *w.sGRDSlopeCoordinates;
    ASSERT_EQ(points.RowCount(), 5) << script->Transcript().toStdString();
    const auto& typed = kSlopePoints;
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

// Section 14, the unit switch: the example profile of Sections 2 to 4 read
// back from its file, a dry unit weight of 115 pcf typed for layer 1, then
// Metric with Convert Data checked and back, as the user switches.
TEST_F(ManualPages, UnitSwitch) {
    ExampleProfile();
    SaveAndReadBack();
    Enter(layer_grid::DryUnitWeight, 2, QStringLiteral("115"));
    TFRMMain& w = *Window;
    ASSERT_TRUE(w.CBRefreshData->isChecked()) << "Convert Data";
    Choose(*w.RGUnits, 1);
    ASSERT_EQ(UnitSystem, 1) << script->Transcript().toStdString();
    // 10 x 0.3048 = 3.048 m, shown with two decimals; 115 x 0.157087 = 18.06 kN/m^3.
    EXPECT_DOUBLE_EQ(Layers[2].EndDepth, 10 * 0.3048);
    Expect("units-end-depth-si", Grid().Cells(layer_grid::EndDepth, 3));
    Expect("units-dry-weight-si", Grid().Cells(layer_grid::DryUnitWeight, 2));
    EXPECT_EQ(Manual["units-end-depth-si"], Fixed(10 * 0.3048, 2));
    // 1 pcf = 4.4482216 N / 0.0283168 m^3 = 0.157087 kN/m^3.
    EXPECT_NEAR(Num(Grid().Cells(layer_grid::DryUnitWeight, 2)), 115 * 4.4482216152605 / std::pow(0.3048, 3) / 1000,
                0.006);
    Choose(*w.RGUnits, 0);
    ASSERT_EQ(UnitSystem, 0);
    Expect("units-end-depth-us", Grid().Cells(layer_grid::EndDepth, 3));
    Expect("units-dry-weight-us", Grid().Cells(layer_grid::DryUnitWeight, 2));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Runs last by its name within this suite only when the suite runs whole; it
// checks the ids against the list of the checks above, not their order.
TEST(ManualExamplesList, EveryNumberOfTheManualHasItsCheck) {
    const std::set<std::string> checked = {
        "strength-n60-1", "strength-overburden-1", "strength-n160-1", "strength-phi-1", "strength-hand-phi-1", "strength-hand-power-1",
        "shallow-nq", "shallow-nc", "shallow-ng", "shallow-qall", "shallow-fs",
        "fsd-qu", "fsd-required-h", "fsd-bar4-spacing", "fsd-bar4-h", "fsd-bar6-spacing", "fsd-bar6-h",
        "exp-ps", "exp-free-swell", "exp-min-pressure", "exp-bearing-fs",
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
        "cpt-fs1", "cpt-fs2", "cpt-soil1", "cpt-soil2", "cpt-density1", "cpt-density2",
        "geo-compatibility-2", "geo-clay-cohesion-spt", "geo-clay-cohesion-li",
        "units-end-depth-us", "units-dry-weight-us",
        "cpt-strength-gamma1", "cpt-strength-gamma2", "cpt-typed-gamma2",
        "units-end-depth-si", "units-dry-weight-si"};
    for (const auto& [id, text] : ManualNumbers()) EXPECT_TRUE(checked.count(id)) << "no check of number " << id;
    for (const std::string& id : checked) EXPECT_TRUE(ManualNumbers().count(id)) << "the manual lacks " << id;
}
