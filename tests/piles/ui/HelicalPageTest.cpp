// The Helical Piles page driven in the real main window: a clay profile
// entered on the Geotechnical Data page, the page entered by its tab, the
// plates typed into the helix grid, the inputs typed into the edits, and
// every message answered from the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "model/GlobalsPages.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/ui/HelicalGridColumns.h"
#include "platform/RadioGroup.h"
#include "tests/piles/HelixPlateClosedForm.h"

#include <QGroupBox>
#include <QRadioButton>

#include <cmath>
#include <numbers>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

constexpr double kPi = std::numbers::pi;
// Nc* at phi = 0: 10^0.95406699.
const double kNc0 = std::pow(10.0, 0.95406699);

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

// A clay profile of one layer with N = 25 blows. Its undrained strength
// (average conservatism, N60 = N) is 0.8783 sqrt 25 + 79.663 x 25 + 59.228 =
// 2055.19 psf, or 0.042055 sqrt 25 + 3.814256 x 25 + 2.835825 = 98.4025 kPa;
// its friction angle is 0.
struct TUnitCase {
    int Units;
    const char* Name;
    double Cohesion;          // psf or kPa
    double PressureAtm;       // psf or kPa
    const char* ShaftLength;  // first-show texts
    const char* ShaftDiameter;
    const char* ShaftWall;
    const char* Load;
    const char* Yield;
    const char* PlateDiameter;  // typed into the grid
    const char* PlateDepth;
    double s;  // small lengths per length
    double w;  // engine forces per typed force
    double f;  // structural forces per typed force
    const char* LengthUnit;
    const char* SmallUnit;
    const char* ForceUnit;
};

const TUnitCase kUS{0,     "US customary", 2055.1945, 2116.22, "30", "2", "1", "10", "36000", "12", "20", 12.0, 1000.0,
                    1000.0, "ft.", "in.", "kips"};
const TUnitCase kSI{1, "SI", 98.4025, 101.325, "9", "50", "25", "45", "250", "300", "6", 1000.0, 1.0, 1000.0,
                    "m", "mm", "kN"};

void PrintTo(const TUnitCase& k, std::ostream* os) { *os << k.Name; }

// The allowed values of the first-show pile with its one plate, by hand.
// Clay, phi = 0: the plate bears Nc* c (pi/4)(D^2 - d^2) (the overburden term
// is limited by Nq* tan phi = 0); the shaft carries alpha c pi d over the
// length down to one plate diameter above the plate, alpha = 0.55 since
// c / pa <= 1.5; both mechanisms give plate + shaft for one plate.
struct THandResult {
    double Plate;  // allowed, typed force unit
    double Shaft;
    double Total;
    double ShaftUtilization;  // 1.5 u
    double Thickness;         // in. or mm
};

THandResult ByHand(const TUnitCase& k, double fs = 2.0, bool factored = false) {
    const double d = Num(k.ShaftDiameter) / k.s;
    const double D = Num(k.PlateDiameter) / k.s;
    const double z = Num(k.PlateDepth);
    const double plate = kNc0 * k.Cohesion * kPi / 4.0 * (D * D - d * d);
    const double shaft = 0.55 * k.Cohesion * kPi * d * (z - D);
    THandResult r;
    r.Plate = plate / (k.w * fs);
    r.Shaft = shaft / (k.w * fs);
    r.Total = r.Plate + r.Shaft;
    // The shaft is solid (wall = half the diameter): area pi/4 d^2.
    const double ds = Num(k.ShaftDiameter);
    const double phi = factored ? 0.9 : 0.5;
    r.ShaftUtilization = 1.5 * Num(k.Load) * k.f / (Num(k.Yield) * kPi / 4.0 * ds * ds * phi);
    // The plate takes the load in the share of its capacity against the shaft's.
    const double share = Num(k.Load) * k.w * (plate / fs) / (plate / fs + shaft / fs);
    const double Ds = Num(k.PlateDiameter);
    const double q = share * (k.Units == 1 ? 1000.0 : 1.0) / (kPi / 4.0 * (Ds * Ds - ds * ds));
    r.Thickness = ClampedFreeThickness(Ds / 2.0, ds / 2.0, q, Num(k.Yield), factored);
    return r;
}

class HelicalPageTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }
    TStringGrid& HG() { return *Window->SGRHelixData; }
    TStringGrid& TG() { return *Window->SGRHelixMinThickness; }

    // Opens the window with the clay profile and enters the page by its tab.
    void OpenOnPage(int units) {
        Open(units);
        PickMaterial(1, TMaterial::Clay, "CLAY", 11);
        Enter(layer_grid::EndDepth, 2, "40");
        Enter(layer_grid::SPTBlows, 2, "25");
        ASSERT_TRUE(LayerGeometryDefined);
        EnterPage();
        ASSERT_EQ(W().PageControl1->currentWidget(), W().TSHelicalPiles);
    }
    void EnterPage() {
        user_driver::ClickTab(*Window->PageControl1->tabBar(), Window->PageControl1->indexOf(Window->TSHelicalPiles));
    }

    // Types a text into an edit as the user does (it replaces the text).
    void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        QApplication::processEvents();
    }
    void PressEnter(QWidget* w) {
        user_driver::SendKey(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Types a cell of the helix grid and leaves it with Enter.
    void TypeCell(int c, int r, const QString& text) {
        user_driver::ClickCell(HG(), c, r);
        if (HG().EditorMode() && HG().InplaceEditor()) HG().InplaceEditor()->selectAll();
        user_driver::TypeText(&HG(), text);
        user_driver::TypeKey(&HG(), Qt::Key_Return);
        QApplication::processEvents();
    }
    void TypePlate(int i, const char* diameter, const char* depth) {
        TypeCell(helix_grid::Diameter, helix_grid::ShaftRow + i, QString::fromLatin1(diameter));
        TypeCell(helix_grid::Depth, helix_grid::ShaftRow + i, QString::fromLatin1(depth));
    }
    void Update() {
        user_driver::ClickOn(*W().BBTNPileAxialHelixDesign);
        QApplication::processEvents();
    }
    void ChooseLoadType(THelicalLoadType type) {
        W().RGHelicalTypeOfLoad->Button(static_cast<int>(type))->click();
        QApplication::processEvents();
    }
    // The texts shown, in order.
    QStringList Shown() const {
        QStringList texts;
        for (const platform::TDialogRecord& r : script->Shown()) texts << r.Text;
        return texts;
    }
    bool ResultsEmpty() {
        for (int r = helix_grid::FirstHelixRow; r < HG().RowCount(); ++r)
            for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide})
                if (!HG().Cells(c, r).isEmpty()) return false;
        return W().LBLHelicalCompression->text().trimmed().isEmpty() &&
               W().LBLHelicalTension->text().trimmed().isEmpty();
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// First show
// ---------------------------------------------------------------------------

class HelicalUnitsTest : public HelicalPageTest, public ::testing::WithParamInterface<TUnitCase> {};

TEST_P(HelicalUnitsTest, TheFirstShowWritesTheDefaultsOfTheUnitSystemOnce) {
    const TUnitCase& k = GetParam();
    OpenOnPage(k.Units);
    TFRMMain& w = W();
    EXPECT_TRUE(w.PageControl1->isTabEnabled(w.PageControl1->indexOf(w.TSHelicalPiles)));
    EXPECT_EQ(w.HelpContext, 180);
    EXPECT_FALSE(HelicalPageFirstShow);
    EXPECT_EQ(w.EdtAppliedCompressionLoadHelix->text(), k.Load);
    EXPECT_EQ(w.EdtAppliedTensionLoadHelix->text(), k.Load);
    EXPECT_EQ(w.EdtHelixShaftLength->text(), k.ShaftLength);
    EXPECT_EQ(w.EdtHelixShaftDiameter->text(), k.ShaftDiameter);
    EXPECT_EQ(w.EdtHelixShaftThickness->text(), k.ShaftWall);
    EXPECT_EQ(w.EdtSteelYieldHelix->text(), k.Yield);
    EXPECT_EQ(w.EDTFSHelix->text(), "2");
    EXPECT_EQ(w.EDTFSHelixSide->text(), "2");
    EXPECT_EQ(w.EdtShaftFrictionFraction->text(), "1");
    EXPECT_EQ(w.EdtNumberOfHelixPlates->text(), "1");
    EXPECT_FALSE(w.CBLoadsAreFactored->isChecked());
    EXPECT_EQ(w.RGHelicalTypeOfLoad->ItemIndex(), 0);
    // One plate: headings, units, the shaft row, the plate and the two total rows.
    ASSERT_EQ(HG().RowCount(), 6);
    EXPECT_EQ(HG().FixedRows(), 3);
    EXPECT_EQ(HG().RowTexts(0), (QStringList{"HELIX", "DIAMETER", "DEPTH", "PLATE BEARING CAPACITY",
                                             "INTERVAL SIDE RESISTANCE"}));
    EXPECT_EQ(HG().RowTexts(1), (QStringList{"", k.SmallUnit, k.LengthUnit, k.ForceUnit, k.ForceUnit}));
    EXPECT_EQ(HG().Cells(0, 2), "SHAFT RESISTANCE -->");
    EXPECT_EQ(HG().RowTexts(3), (QStringList{"1", "", "", "", ""}));
    EXPECT_TRUE(HG().Cells(0, 4).isEmpty());
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(w.PNLHelixSteelCheck->isVisible());
    EXPECT_TRUE(w.ImHelCompression->isVisible());
    EXPECT_FALSE(w.ImHelTension->isVisible());
    EXPECT_EQ(w.Label124->text(), k.ForceUnit);
    EXPECT_EQ(w.LBL133->text(), k.Units == 1 ? "MPa" : "psi");

    // Later shows change nothing.
    Type(w.EdtHelixShaftLength, "25");
    user_driver::ClickTab(*w.PageControl1->tabBar(), pgGeotechnicalData);
    EnterPage();
    EXPECT_EQ(w.EdtHelixShaftLength->text(), "25");
    EXPECT_EQ(w.EdtAppliedCompressionLoadHelix->text(), k.Load);
    EXPECT_EQ(script->Pending(), 0);
}

// The design of the first-show pile with one plate: capacities by hand, the
// grid's rows, the labels and the steel checks.
TEST_P(HelicalUnitsTest, TheDefaultsDesignAPileAgainstTheHandCalculation) {
    const TUnitCase& k = GetParam();
    OpenOnPage(k.Units);
    TypePlate(1, k.PlateDiameter, k.PlateDepth);
    Update();
    ASSERT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    ASSERT_NEAR(Layers[1].cohesion, k.Cohesion, 1e-3);
    ASSERT_DOUBLE_EQ(Layers[1].FrictionAngle, 0.0);
    ASSERT_LE(k.Cohesion / k.PressureAtm, 1.5);  // alpha = 0.55

    // US: plate 8.9964 x 2055.19 x pi/4 (1 - 1/36) = 14118 lb, shaft
    //     0.55 x 2055.19 x pi x 1/6 x 19 = 11245 lb; allowed 7.06 + 5.62 = 12.68 kips.
    // SI: plate 8.9964 x 98.4025 x pi/4 (0.09 - 0.0025) = 60.84 kN, shaft
    //     0.55 x 98.4025 x pi x 0.05 x 5.7 = 48.46 kN; allowed 30.42 + 24.23 = 54.65 kN.
    const THandResult hand = ByHand(k);
    using namespace helix_grid;
    EXPECT_NEAR(Num(HG().Cells(PlateBearing, ShaftRow)), hand.Shaft, 0.006);
    EXPECT_NEAR(Num(HG().Cells(IntervalSide, ShaftRow)), hand.Shaft, 0.006);
    EXPECT_NEAR(Num(HG().Cells(PlateBearing, FirstHelixRow)), hand.Plate, 0.006);
    EXPECT_TRUE(HG().Cells(IntervalSide, FirstHelixRow).isEmpty());  // no interval below the last plate
    EXPECT_EQ(HG().Cells(Helix, CompressionRow(1)), "COMPRESSION");
    EXPECT_EQ(HG().Cells(Helix, TensionRow(1)), "TENSION");
    EXPECT_NEAR(Num(HG().Cells(PlateBearing, CompressionRow(1))), hand.Total, 0.006);
    EXPECT_NEAR(Num(HG().Cells(IntervalSide, CompressionRow(1))), hand.Total, 0.006);
    EXPECT_TRUE(HG().Cells(PlateBearing, TensionRow(1)).isEmpty());
    EXPECT_NEAR(Num(W().LBLHelicalCompression->text()), hand.Total, 0.006);
    EXPECT_EQ(W().LBLHelicalCompression->text(), HG().Cells(PlateBearing, CompressionRow(1)));
    EXPECT_TRUE(W().LBLHelicalTension->text().isEmpty());
    EXPECT_FALSE(HelixDesignPending);

    // Steel checks: US u = 10000 / (36000 x pi x 0.5) = 0.1768, shown 0.265;
    // SI u = 45000 / (250 x pi/4 x 2500 x 0.5) = 0.1833, shown 0.275.
    ASSERT_TRUE(W().PNLHelixSteelCheck->isVisible());
    EXPECT_NEAR(Num(W().LBLShaftUtilization->text()), hand.ShaftUtilization, 0.0006);
    ASSERT_EQ(TG().RowCount(), 3);
    EXPECT_EQ(TG().RowTexts(0), (QStringList{"HELIX", "MIN THICKNESS"}));
    EXPECT_EQ(TG().Cells(1, 1), k.SmallUnit);
    EXPECT_EQ(TG().Cells(0, 2), "1");
    // The sizing stops within a fraction of a percent of the closed-form thickness.
    EXPECT_NEAR(Num(TG().Cells(1, 2)), hand.Thickness, 0.004 * hand.Thickness + 0.0005);
    EXPECT_EQ(script->Pending(), 0);
}

// Compression and tension in one run: only the totals, both labels; one plate
// in deep clay lifts far less than its soil cone weighs, so tension equals
// compression. Factored loads use phi = 0.9.
TEST_P(HelicalUnitsTest, BothDirectionsShowTheirTotalsAndTheLargerThickness) {
    const TUnitCase& k = GetParam();
    OpenOnPage(k.Units);
    TypePlate(1, k.PlateDiameter, k.PlateDepth);
    ChooseLoadType(THelicalLoadType::Both);
    EXPECT_TRUE(W().ImHelCompression->isVisible());
    EXPECT_TRUE(W().ImHelTension->isVisible());
    W().CBLoadsAreFactored->click();
    Update();
    ASSERT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    const THandResult hand = ByHand(k, 2.0, true);
    using namespace helix_grid;
    for (int r = ShaftRow; r < CompressionRow(1); ++r)
        for (int c : {PlateBearing, IntervalSide}) EXPECT_TRUE(HG().Cells(c, r).isEmpty()) << c << "," << r;
    for (int r : {CompressionRow(1), TensionRow(1)}) {
        EXPECT_NEAR(Num(HG().Cells(PlateBearing, r)), hand.Total, 0.006) << r;
        EXPECT_NEAR(Num(HG().Cells(IntervalSide, r)), hand.Total, 0.006) << r;
    }
    EXPECT_EQ(HG().Cells(Helix, TensionRow(1)), "TENSION");
    EXPECT_NEAR(Num(W().LBLHelicalCompression->text()), hand.Total, 0.006);
    EXPECT_NEAR(Num(W().LBLHelicalTension->text()), hand.Total, 0.006);
    EXPECT_TRUE(HelixLoadsFactored);
    ASSERT_TRUE(W().PNLHelixSteelCheck->isVisible());
    EXPECT_NEAR(Num(W().LBLShaftUtilization->text()), hand.ShaftUtilization, 0.0006);
    EXPECT_NEAR(Num(TG().Cells(1, 2)), hand.Thickness, 0.004 * hand.Thickness + 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Units, HelicalUnitsTest, ::testing::Values(kUS, kSI));

// ---------------------------------------------------------------------------
// Messages of the run
// ---------------------------------------------------------------------------

// An input the run refuses: its message, every edit still showing what was
// typed (a refused run writes nothing back), and no results (the steel-check
// panel stays hidden).
struct TPlateText {
    const char* Diameter;
    const char* Depth;
};
struct TRefusalCase {
    const char* Name;
    QLineEdit* TFRMMain::*Edit;  // the edit typed, or none
    const char* Text;
    const char* Count;           // the plate count typed first, or none
    std::vector<TPlateText> Plates;
    const char* Message;
    const char* WrittenBack;     // what the reading gives in its place, or none (not written: the typing stays)
};

void PrintTo(const TRefusalCase& k, std::ostream* os) { *os << k.Name; }
std::string RefusalName(const ::testing::TestParamInfo<TRefusalCase>& p) { return p.param.Name; }

class HelicalRefusalTest : public HelicalPageTest, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(HelicalRefusalTest, TheRunEndsWithItsMessage) {
    const TRefusalCase& k = GetParam();
    OpenOnPage(0);
    if (k.Count) Type(W().EdtNumberOfHelixPlates, QString::fromLatin1(k.Count));
    for (std::size_t i = 0; i < k.Plates.size(); ++i)
        TypePlate(static_cast<int>(i) + 1, k.Plates[i].Diameter, k.Plates[i].Depth);
    if (k.Edit) Type(W().*k.Edit, QString::fromLatin1(k.Text));
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(k.Message)));
    Update();
    ASSERT_EQ(script->Shown().size(), 1u) << Shown().join("\n").toStdString();
    EXPECT_EQ(script->Shown()[0].Text, QString::fromLatin1(k.Message));
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
    if (k.Edit) {
        EXPECT_EQ((W().*k.Edit)->text(), QString::fromLatin1(k.Text));
    }
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(W().PNLHelixSteelCheck->isVisible());
    EXPECT_TRUE(HelixDesignPending);  // nothing of the run was committed
}

const TPlateText kPlate{"12", "20"};

INSTANTIATE_TEST_SUITE_P(
    Inputs, HelicalRefusalTest,
    ::testing::Values(
        TRefusalCase{"TipFactorNotANumber", &TFRMMain::EDTFSHelix, "two", nullptr, {kPlate},
                     "Please provide a valid number for the factor of safety for the pile tip resistance", "2"},
        TRefusalCase{"ShaftLengthNotANumber", &TFRMMain::EdtHelixShaftLength, "x", nullptr, {kPlate},
                     "Please provide a meaningful and positive number for the Helical Pile Shaft length", "??"},
        TRefusalCase{"FractionAboveOne", &TFRMMain::EdtShaftFrictionFraction, "1.2", nullptr, {kPlate},
                     "THE ALLOWED FRACTION OF SHAFT FRICTION/ADHESION MUST BE BETWEEN 0 AND 1", "1.2"},
        TRefusalCase{"NegativeCompression", &TFRMMain::EdtAppliedCompressionLoadHelix, "-5", nullptr, {kPlate},
                     "PLEASE PROVIDE A POSITIVE NUMBER FOR THE COMRRESSION LOAD", "-5"},
        TRefusalCase{"DepthNotANumber", nullptr, nullptr, nullptr, {{"12", "deep"}},
                     "Please provide a Positive Real Number for the Helix Plate depth for helix number 1", nullptr},
        TRefusalCase{"PlateNotWiderThanTheShaft", nullptr, nullptr, nullptr, {{"2", "20"}},
                     "Please provide a Helix Plate diameter larger than the Shaft Diameter for helix number 1",
                     nullptr},
        TRefusalCase{"PlateBelowTheShaft", nullptr, nullptr, nullptr, {{"12", "30.5"}},
                     "PLATE 1 IS DEEPER THAN THE SHAFT DEPTH. THIS IS NOT ACCEPTABLE", nullptr},
        TRefusalCase{"PlatesInTheSameDepth", nullptr, nullptr, "2", {kPlate, kPlate},
                     "PLATE 1 IS DEEPER THAN PLATE 2 THE HELIX PLATE DEPTHS MUST BE IN INCREASING ORDER", nullptr},
        // A count above 100 leaves the grid as it is; the run then refuses it.
        TRefusalCase{"CountAboveTheGrid", nullptr, nullptr, "101", {},
                     "Please provide a Positive Integer for the number of helix Plates", nullptr}),
    RefusalName);

// The page's boxes are spelled as they should be: the loads are those of a
// single pile.
TEST_F(HelicalPageTest, TheLoadsBoxNamesTheSinglePile) {
    OpenOnPage(0);
    QStringList titles;
    for (const QGroupBox* box : W().TSHelicalPiles->findChildren<QGroupBox*>()) titles << box->title();
    EXPECT_TRUE(titles.contains(QStringLiteral("LOADS OF SINGLE PILE"))) << titles.join(", ").toStdString();
    for (const QString& t : titles) EXPECT_FALSE(t.contains(QStringLiteral("SIGNLE"))) << t.toStdString();
}

// Values the run mends: a factor of safety of 0 becomes 1, a wall thicker
// than half the diameter becomes half of it; the run goes on.
TEST_F(HelicalPageTest, ClampedInputsAreWrittenBackAndTheRunGoesOn) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    Type(W().EDTFSHelix, "0");
    Type(W().EdtHelixShaftThickness, "1.5");
    Update();
    EXPECT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    EXPECT_EQ(W().EDTFSHelix->text(), "1");
    EXPECT_EQ(W().EdtHelixShaftThickness->text(), "1.00");
    EXPECT_DOUBLE_EQ(HelixTipFS, 1.0);
    EXPECT_DOUBLE_EQ(HelixShaftThickness, 1.0);
    // The plate's bearing at a factor of safety of 1: 14118 lb = 14.12 kips.
    const double plate = kNc0 * 2055.19 * kPi / 4.0 * (1.0 - 1.0 / 36.0) / 1000.0;
    EXPECT_NEAR(Num(HG().Cells(helix_grid::PlateBearing, helix_grid::FirstHelixRow)), plate, 0.006);
}

// Warnings let the run go on, in their order: the missing load once, while
// the design is pending, and the spacing of close plates.
TEST_F(HelicalPageTest, WarningsComeInOrderAndTheRunGoesOn) {
    OpenOnPage(0);
    Type(W().EdtNumberOfHelixPlates, "2");
    // 2.4 ft apart with 10 and 12 in. plates: closer than 3 x 10 in. = 2.5 ft.
    TypePlate(1, "10", "15");
    TypePlate(2, "12", "17.4");
    Type(W().EdtAppliedCompressionLoadHelix, "abc");
    const QString missing = QStringLiteral(
        "You have not provided a valid positive magnitude for the Applied Compression Load. No structural check "
        "will be performed for Compression");
    const QString spacing = QStringLiteral(
        "PLATES 1 AND 2 ARE CLOSER THAN THREE HELIX PLATE DIAMETERS. THE GEOMETRY IS ACCEPTED, BUT CONSIDER "
        "SPACING THEM MORE APART");
    script->Then(platform::AnswerMessage(TModalResult::OK, missing));
    script->Then(platform::AnswerMessage(TModalResult::OK, spacing));
    Update();
    ASSERT_EQ(Shown(), (QStringList{missing, spacing}));
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Warning);
    EXPECT_EQ(script->Shown()[1].Type, platform::TMsgDlgType::Warning);
    EXPECT_TRUE(W().EdtAppliedCompressionLoadHelix->text().isEmpty());
    EXPECT_FALSE(HelixCompressionLoadGiven);
    // Results per plate and the interval between them.
    using namespace helix_grid;
    for (int r : {FirstHelixRow, FirstHelixRow + 1})
        EXPECT_GT(Num(HG().Cells(PlateBearing, r)), 0.0) << r;
    EXPECT_GT(Num(HG().Cells(IntervalSide, FirstHelixRow)), 0.0);
    EXPECT_TRUE(HG().Cells(IntervalSide, FirstHelixRow + 1).isEmpty());
    EXPECT_FALSE(W().LBLHelicalCompression->text().isEmpty());
    // No load, no steel check of the compression: the plates carry nothing.
    EXPECT_EQ(TG().Cells(1, 2), "");

    // 2.5 ft apart is not closer: no spacing warning; the missing load is
    // not repeated once the design ran.
    TypePlate(2, "12", "17.5");
    Update();
    EXPECT_EQ(script->Shown().size(), 2u) << Shown().join("\n").toStdString();
    EXPECT_EQ(script->Pending(), 0);
}

TEST_F(HelicalPageTest, AnOverloadedPileShowsItsCapacityAndEndsTheRun) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    const QString overload = QStringLiteral("THE APPLIED LOAD IS LARGER THAN THE PILE CAPACITY - PLEASE REDESIGN");
    const QString overloadThen = QStringLiteral("THE APPLIED LOAD IS LARGER THEN THE PILE CAPACITY - PLEASE REDESIGN");
    const double total = ByHand(kUS).Total;  // 12.68 kips

    // Compression alone: 13 kips on 12.68.
    Type(W().EdtAppliedCompressionLoadHelix, "13");
    script->Then(platform::AnswerMessage(TModalResult::OK, overload));
    Update();
    ASSERT_EQ(Shown(), QStringList{overload});
    EXPECT_NEAR(Num(W().LBLHelicalCompression->text()), total, 0.006);
    EXPECT_FALSE(W().PNLHelixSteelCheck->isVisible());

    // Both: the compression ends the run before the tension.
    ChooseLoadType(THelicalLoadType::Both);
    script->Then(platform::AnswerMessage(TModalResult::OK, overload));
    Update();
    ASSERT_EQ(Shown(), (QStringList{overload, overload}));
    EXPECT_TRUE(W().LBLHelicalTension->text().isEmpty());
    EXPECT_TRUE(HG().Cells(helix_grid::PlateBearing, helix_grid::TensionRow(1)).isEmpty());

    // Both, the tension overloaded: its own wording.
    Type(W().EdtAppliedCompressionLoadHelix, "10");
    Type(W().EdtAppliedTensionLoadHelix, "13");
    script->Then(platform::AnswerMessage(TModalResult::OK, overloadThen));
    Update();
    ASSERT_EQ(Shown(), (QStringList{overload, overload, overloadThen}));
    EXPECT_NEAR(Num(W().LBLHelicalCompression->text()), total, 0.006);
    EXPECT_NEAR(Num(W().LBLHelicalTension->text()), total, 0.006);
    EXPECT_FALSE(W().PNLHelixSteelCheck->isVisible());
}

TEST_F(HelicalPageTest, AnOverstressedShaftShowsShaftFailure) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    // Fy = 1000 psi: u = 10000 / (1000 x pi x 0.5) = 6.37, shown 9.55 > 1.
    Type(W().EdtSteelYieldHelix, "1000");
    Update();
    EXPECT_EQ(W().LBLShaftUtilization->text(), "SHAFT FAILURE!");
    EXPECT_TRUE(W().LBLShaftUtilization->autoFillBackground());
    EXPECT_EQ(W().LBLShaftUtilization->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(W().LBLShaftUtilization->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A yield strength of 0: no steel check.
    Type(W().EdtSteelYieldHelix, "0");
    Update();
    EXPECT_FALSE(HelixStructuralCheck);
    EXPECT_FALSE(W().PNLHelixSteelCheck->isVisible());
    EXPECT_FALSE(W().LBLHelicalCompression->text().isEmpty());
}

// ---------------------------------------------------------------------------
// The grid and the clearing of results
// ---------------------------------------------------------------------------

TEST_F(HelicalPageTest, APlateCountChangeRebuildsTheGrid) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    Type(W().EdtNumberOfHelixPlates, "3");
    ASSERT_EQ(HG().RowCount(), 8);
    EXPECT_EQ(HG().FixedRows(), 3);
    EXPECT_EQ(NumberOfHelixPlates, 3);
    EXPECT_EQ(HG().Cells(0, 2), "SHAFT RESISTANCE -->");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(HG().Cells(0, 2 + i), QString::number(i));
        EXPECT_TRUE(HG().Cells(1, 2 + i).isEmpty()) << "typed plates are lost";
    }
    EXPECT_TRUE(HG().Cells(0, 6).isEmpty());
    EXPECT_TRUE(HG().Cells(0, 7).isEmpty());

    // Not a positive integer: the error, the grid as it was.
    const QString message = QStringLiteral("Number of Helixes must be a POSITIVE INTEGER NUMBER");
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    Type(W().EdtNumberOfHelixPlates, "0");
    ASSERT_EQ(Shown(), QStringList{message});
    EXPECT_EQ(HG().RowCount(), 8);
    // Above 100 nothing changes: typing "101" leaves the grid of "10".
    Type(W().EdtNumberOfHelixPlates, "101");
    EXPECT_EQ(NumberOfHelixPlates, 101);
    EXPECT_EQ(HG().RowCount(), 15);
    EXPECT_EQ(HG().Cells(0, 12), "10");
    EXPECT_EQ(script->Pending(), 0);
}

TEST_F(HelicalPageTest, EditingInputsClearsTheResultsButNotTheShaftRow) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    using namespace helix_grid;
    QString shaft;
    auto ran = [&] {
        Update();
        shaft = HG().Cells(PlateBearing, ShaftRow);
        ASSERT_FALSE(shaft.isEmpty());
        ASSERT_FALSE(HG().Cells(PlateBearing, FirstHelixRow).isEmpty());
        ASSERT_FALSE(TG().Cells(1, 2).isEmpty());
    };
    auto cleared = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(HG().Cells(PlateBearing, FirstHelixRow).isEmpty());
        for (int r : {CompressionRow(1), TensionRow(1)})
            for (int c : {PlateBearing, IntervalSide}) EXPECT_TRUE(HG().Cells(c, r).isEmpty()) << c << "," << r;
        EXPECT_EQ(W().LBLHelicalCompression->text(), " ");
        EXPECT_EQ(W().LBLHelicalTension->text(), " ");
        EXPECT_EQ(W().LBLShaftUtilization->text(), " ");
        EXPECT_TRUE(TG().Cells(1, 2).isEmpty());
        EXPECT_EQ(TG().Cells(1, 0), "MIN THICKNESS");
        EXPECT_EQ(HG().Cells(PlateBearing, ShaftRow), shaft);
    };
    ran();
    Type(W().EdtHelixShaftLength, "31");
    user_driver::SendKey(W().EdtHelixShaftLength, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    cleared("shaft length");
    ran();
    Type(W().EDTFSHelixSide, "2.5");
    user_driver::SendKey(W().EDTFSHelixSide, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    cleared("side factor of safety");
    ran();
    W().CBLoadsAreFactored->click();
    cleared("loads are factored");
    ran();
    ChooseLoadType(THelicalLoadType::Tension);
    cleared("type of load");
    EXPECT_FALSE(W().ImHelCompression->isVisible());
    EXPECT_TRUE(W().ImHelTension->isVisible());
    ran();
    TypeCell(Diameter, FirstHelixRow, "14");
    cleared("a key in the diameter column");
    EXPECT_EQ(script->Pending(), 0);
}

TEST_F(HelicalPageTest, OnlyThePlateCellsAreEdited) {
    OpenOnPage(0);
    using namespace helix_grid;
    TypeCell(Diameter, FirstHelixRow, "12");
    EXPECT_EQ(HG().Cells(Diameter, FirstHelixRow), "12");
    TypeCell(PlateBearing, FirstHelixRow, "99");
    EXPECT_TRUE(HG().Cells(PlateBearing, FirstHelixRow).isEmpty());
    TypeCell(Diameter, CompressionRow(1), "5");
    EXPECT_TRUE(HG().Cells(Diameter, CompressionRow(1)).isEmpty());
    // Right from the diameter goes to the depth, even inside the typed text.
    user_driver::ClickCell(HG(), Diameter, FirstHelixRow);
    user_driver::TypeText(&HG(), QStringLiteral("13"));
    user_driver::TypeKey(&HG(), Qt::Key_Left);
    EXPECT_EQ(HG().Col(), Diameter);
    user_driver::TypeKey(&HG(), Qt::Key_Right);
    EXPECT_EQ(HG().Col(), Depth);
    EXPECT_EQ(HG().Cells(Diameter, FirstHelixRow), "13");
}

// The hint of the column under the pointer, and of the totals; it shows only
// once the pointer stays in a column and while "SHOW HINTS" is checked.
TEST_F(HelicalPageTest, TheGridHintFollowsTheColumnAndTheTotalRows) {
    OpenOnPage(0);
    using namespace helix_grid;
    auto pointAt = [&](int c, int r) {
        user_driver::MoveMouse(HG().viewport(), HG().CellRect(c, r).center());
        return HG().Hint();
    };
    W().CBShowHints->setChecked(true);
    EXPECT_EQ(pointAt(Diameter, FirstHelixRow), "DIAMETER OF EACH HELIX.  NUMBER ONE HELIX IS THE TOP HELIX");
    EXPECT_FALSE(HG().ShowHint());  // a column just entered
    pointAt(Diameter, FirstHelixRow);
    EXPECT_TRUE(HG().ShowHint());
    EXPECT_EQ(GridPointedCol, Diameter);
    EXPECT_EQ(GridPointedRow, FirstHelixRow);
    EXPECT_EQ(pointAt(PlateBearing, FirstHelixRow), "BEARING CAPACITY OF HELIX");
    EXPECT_EQ(pointAt(PlateBearing, CompressionRow(1)),
              "TOTAL RESISTANCE FROM ALL PLATES AND THE SHAFT ABOVER THE FIRST PLATE");
    EXPECT_EQ(pointAt(IntervalSide, CompressionRow(1)),
              "SIDE RESISTANCE AROUND PLATES + THE SHAFT ABOVER THE FIRST PLATE + BEARING CAPACITY OF BOTTOM PLATE");
    EXPECT_EQ(pointAt(IntervalSide, TensionRow(1)),
              "SIDE RESISTANCE AROUND PLATES + THE SHAFT ABOVER THE FIRST PLATE + UPLIFT BEARING CAPACITY OF TOP PLATE");
    EXPECT_TRUE(HG().ShowHint());
    W().CBShowHints->setChecked(false);
    pointAt(IntervalSide, TensionRow(1));
    EXPECT_FALSE(HG().ShowHint());
}

// Enter in the page's inputs runs the helical design.
TEST_F(HelicalPageTest, EnterInAnInputRunsTheHelicalDesign) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    for (QLineEdit* e : {W().EdtAppliedCompressionLoadHelix, W().EdtAppliedTensionLoadHelix, W().EDTFSHelixSide,
                         W().EdtHelixShaftLength}) {
        SCOPED_TRACE(e->objectName().toStdString());
        W().ClearHelixResults();
        ASSERT_TRUE(W().LBLHelicalCompression->text().trimmed().isEmpty());
        e->setFocus();
        PressEnter(e);
        EXPECT_FALSE(W().LBLHelicalCompression->text().trimmed().isEmpty());
    }
    EXPECT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
}

// The pile page's shape choice opens the page from code.
TEST_F(HelicalPageTest, ShowHelicalPilesPageSelectsAndEntersThePage) {
    Open(1);
    // The shape choice as the pile page leaves it.
    W().RGPileShape->SetItemIndex(static_cast<int>(TPileShape::Helical));
    PileShape = TPileShape::Helical;
    W().ShowHelicalPilesPage();
    QApplication::processEvents();
    // The first show gives the pile page back its first shape.
    EXPECT_EQ(W().RGPileShape->ItemIndex(), static_cast<int>(TPileShape::Cylindrical));
    EXPECT_EQ(PileShape, TPileShape::Cylindrical);
    EXPECT_EQ(W().PageControl1->currentWidget(), W().TSHelicalPiles);
    EXPECT_EQ(W().HelpContext, 180);
    EXPECT_FALSE(HelicalPageFirstShow);
    EXPECT_EQ(W().EdtHelixShaftDiameter->text(), "50");
    EXPECT_EQ(HG().RowCount(), 6);
}

// After a unit switch that converted them, the inputs are written back.
TEST_F(HelicalPageTest, ConvertedInputsAreWrittenBackIntoTheEdits) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    Update();
    // The values of 12 in. at 20 ft and the shaft in SI.
    HelixSteelYield = 248.2;
    HelixCompressionLoad = 44.48;
    HelixTensionLoad = 44.48;
    HelixShaftLength = 9.144;
    HelixShaftDiameter = 50.8;
    HelixShaftThickness = 25.4;
    HelixDiameters = {0.0, 304.8};
    HelixDepths = {0.0, 6.096};
    W().WriteHelicalInputsToEdits();
    EXPECT_EQ(W().EdtSteelYieldHelix->text(), "248");
    EXPECT_EQ(W().EdtAppliedCompressionLoadHelix->text(), "44.5");
    EXPECT_EQ(W().EdtHelixShaftLength->text(), "9.1");
    EXPECT_EQ(W().EdtHelixShaftDiameter->text(), "50.80");
    EXPECT_EQ(W().EdtHelixShaftThickness->text(), "25.40");
    EXPECT_EQ(HG().Cells(helix_grid::Diameter, helix_grid::FirstHelixRow), "304.8");
    EXPECT_EQ(HG().Cells(helix_grid::Depth, helix_grid::FirstHelixRow), "6.1");
    EXPECT_TRUE(ResultsEmpty());
}

// A picture of the page with results, at the size of the screen (run with
// screens of 1280 x 800 and 1920 x 1080 to look at both).
TEST_F(HelicalPageTest, ScreenshotWithResults) {
    OpenOnPage(0);
    Type(W().EdtNumberOfHelixPlates, "3");
    TypePlate(1, "10", "12");
    TypePlate(2, "12", "16");
    TypePlate(3, "14", "20");
    ChooseLoadType(THelicalLoadType::Both);
    Update();
    EXPECT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    ASSERT_TRUE(W().PNLHelixSteelCheck->isVisible());
    const std::string name = "helical-" + std::to_string(W().width()) + ".png";
    SaveScreenshot(W(), name.c_str());
    // The results are on the screen: the labels, every row of both grids.
    for (QWidget* shown : {static_cast<QWidget*>(W().LBLHelicalCompression), static_cast<QWidget*>(W().LBLHelicalTension),
                           static_cast<QWidget*>(W().LBLShaftUtilization)})
        EXPECT_FALSE(shown->visibleRegion().isEmpty()) << shown->objectName().toStdString();
    EXPECT_GE(HG().ClientHeight(), HG().CellRect(0, HG().RowCount() - 1).bottom());
    EXPECT_GE(TG().ClientHeight(), TG().CellRect(0, TG().RowCount() - 1).bottom());
}

// A unit switch there and back (and a run in between) gives every typed input
// back bit for bit, so the design after it is the design before it: the page
// never reads a value back from the rounded text the switch wrote (a depth of
// 12.25 ft shown as 3.7 m, a shaft of 20.04 ft shown as 6.1 m). The grid's
// shaft row loses its old-unit results with the others.
TEST_F(HelicalPageTest, AUnitRoundTripKeepsEveryTypedInputAndTheDesign) {
    OpenOnPage(0);
    TFRMMain& w = W();
    Type(w.EdtHelixShaftLength, "20.04");
    TypePlate(1, "12", "12.25");
    Update();
    ASSERT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    ASSERT_EQ(HelixDepths[1], 12.25);
    ASSERT_EQ(HelixShaftLength, 20.04);
    const QString compression = w.LBLHelicalCompression->text();
    const QString shaft = HG().Cells(helix_grid::PlateBearing, helix_grid::ShaftRow);
    ASSERT_FALSE(shaft.isEmpty());
    auto choose = [&](int system) {
        w.RGUnits->Button(system)->click();
        QApplication::processEvents();
    };

    choose(1);
    ASSERT_EQ(UnitSystem, 1);
    EXPECT_EQ(HG().Cells(helix_grid::Depth, helix_grid::FirstHelixRow), QStringLiteral("3.7"));
    EXPECT_EQ(w.EdtHelixShaftLength->text(), QStringLiteral("6.1"));
    // No result in kips stays under the kN caption.
    for (int r = helix_grid::ShaftRow; r < HG().RowCount(); ++r)
        for (int c : {helix_grid::PlateBearing, helix_grid::IntervalSide})
            EXPECT_TRUE(HG().Cells(c, r).isEmpty()) << c << ", " << r;
    // 12.25 ft = 3.7338 m and 20.04 ft = 6.108192 m, in full.
    Update();
    ASSERT_EQ(script->Shown().size(), 0u) << Shown().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(HelixDepths[1], 3.7338);
    EXPECT_DOUBLE_EQ(HelixShaftLength, 6.108192);

    choose(0);
    EXPECT_EQ(HelixDepths[1], 12.25);
    EXPECT_EQ(HelixShaftLength, 20.04);
    Update();
    EXPECT_EQ(HelixDepths[1], 12.25);
    EXPECT_EQ(HelixShaftLength, 20.04);
    EXPECT_EQ(w.LBLHelicalCompression->text(), compression);
    EXPECT_EQ(HG().Cells(helix_grid::PlateBearing, helix_grid::ShaftRow), shaft);
}

// The capacity is red only when it does not carry its load: 10 kips on the
// 12.68 kips of the one plate (by hand) passes and is shown green, 13 kips
// fails and is shown red; back to 10 kips it is green again.
TEST_F(HelicalPageTest, ACapacityIsRedOnlyWhenItDoesNotCarryItsLoad) {
    OpenOnPage(0);
    TypePlate(1, "12", "20");
    const double total = ByHand(kUS).Total;
    ASSERT_GT(total, 10.0);
    ASSERT_LT(total, 13.0);
    auto colour = [this] { return W().LBLHelicalCompression->palette().color(QPalette::WindowText); };
    const QColor red(255, 0, 0), green(0, 128, 0);
    Type(W().EdtAppliedCompressionLoadHelix, "10");
    Update();
    ASSERT_NEAR(Num(W().LBLHelicalCompression->text()), total, 0.006);
    EXPECT_EQ(colour(), green);
    Type(W().EdtAppliedCompressionLoadHelix, "13");
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE APPLIED LOAD IS LARGER THAN THE PILE CAPACITY - PLEASE REDESIGN")));
    Update();
    EXPECT_NEAR(Num(W().LBLHelicalCompression->text()), total, 0.006);
    EXPECT_EQ(colour(), red);
    Type(W().EdtAppliedCompressionLoadHelix, "10");
    Update();
    EXPECT_EQ(colour(), green);
    EXPECT_EQ(script->Pending(), 0);
}
