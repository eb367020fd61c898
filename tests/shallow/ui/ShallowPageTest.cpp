// The Shallow Bearing Capacity page driven in the real main window: a profile
// entered on the Geotechnical Data page, the page entered by its tab, inputs
// typed into the edits, and every message answered from the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "platform/Cursor.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"
#include "shallow/FootingDesignRun.h"
#include "shallow/Settlement.h"
#include "tests/shallow/ProgramSettlement.h"
#include "shallow/ui/OverburdenU.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QScrollArea>
#include <QScrollBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

const QString kGeometryMessage = QStringLiteral(
    "PLEASE DEFINE THE GEOMETRY OF EACH LAYER (START DEPTH, AND END DEPTH) IN THE GEOTECHNICAL DATA TO SEE THE "
    "STRENGTH PARAMETERS AND BEARING CAPACITY");

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

class ShallowPageTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }
    TStringGrid& BC() { return *Window->SGrdShallowBC; }

    // A clay layer from 0 to 30 ft (or m) without further data.
    void ClayProfile() {
        PickMaterial(1, TMaterial::Clay, "CLAY", 11);
        Enter(2, 2, "30");
    }
    // A sand layer from 0 to 30 ft (or m) with a blow count.
    void SandProfile(const char* blows) {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "30");
        Enter(layer_grid::SPTBlows, 2, blows);
    }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }
    void EnterPage() { ClickTab(pgShallowBC); }

    // Types a text into an edit as the user does (it replaces the text).
    void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
    }
    void PressEnter(QWidget* w) {
        user_driver::SendKey(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Types a value and presses Enter: the design runs.
    void TypeAndRun(QLineEdit* e, const QString& text) {
        Type(e, text);
        PressEnter(e);
    }

    void RightClickRow(TStringGrid& g, int row) {
        g.SetTopRow(std::max(g.FixedRows(), std::min(row, g.RowCount() - 1)));
        const QPoint p = g.CellRect(1, row).center();
        Press(g.viewport(), p, Qt::RightButton);
        Release(g.viewport(), p, Qt::RightButton);
    }

    std::vector<std::string> FileLines(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
            lines.push_back(bytes.substr(start, at - start));
        EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
        return lines;
    }

    // The result file's lines of footings: those after its unit row (the
    // second line of headings), up to its notes.
    std::vector<std::string> FootingLines(const std::string& path) {
        const std::vector<std::string> lines = FileLines(path);
        std::size_t k = 0;
        while (k < lines.size() && lines[k].rfind("EMBEDMENT;", 0) != 0) ++k;
        EXPECT_LT(k + 1, lines.size()) << "the file heads its columns";
        std::vector<std::string> rows;
        for (k += 2; k < lines.size() && lines[k].rfind("NOTE: ", 0) != 0; ++k) rows.push_back(lines[k]);
        return rows;
    }

    // Row r (2, 3, ...) of the bearing-capacity grid.
    QStringList Row(int r) { return BC().RowTexts(r); }

    platform::TCursorRecorder cursor;
};

// Bearing capacity of an undrained clay footing by hand (Meyerhof), with the
// floor of 0.001 degrees the run puts on the friction angle:
//   Nc = pi + 2 (phi <= 0.1 rad), Nq = e^(pi tan phi) tan^2(45 + phi/2),
//   N_gamma term 0 (phi < 0.001 rad gives i_gamma = 0);
//   phi < 10 degrees: sc = 1 + 0.2 B/L, dc = 1 + 0.2 Df/B (Df/B <= 2), sq = dq = 1;
//   q = [c Nc sc dc + gamma Df Nq] / FS, the surcharge gamma Df with no water table.
double ClayCapacityByHand(double c, double gamma, double Df, double B, double L, double FS) {
    const double phi = 0.001 * 3.14159265358979323846 / 180.0;
    const double Nq = std::exp(3.14159265358979323846 * std::tan(phi)) *
                      std::pow(std::tan(3.14159265358979323846 / 4 + phi / 2), 2);
    const double Nc = 3.14159265358979323846 + 2.0;
    const double sc = 1 + 0.2 * B / L;
    const double dc = 1 + 0.2 * std::min(Df / B, 2.0);
    return (c * Nc * sc * dc + gamma * Df * Nq) / FS;
}

}  // namespace

// ---------------------------------------------------------------------------
// Entering the page
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, EntryIsRefusedUntilEveryLayerHasItsGeometry) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    Enter(2, 2, "5");  // layer 2 has no end depth yet
    ASSERT_FALSE(LayerGeometryDefined);
    script->Then(platform::AnswerMessage(TModalResult::OK, kGeometryMessage));
    EnterPage();
    EXPECT_EQ(w.PageControl1->currentIndex(), pgGeotechnicalData);
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_EQ(script->Shown()[0].Text, kGeometryMessage);
    // Nothing ran: no result file, the page not visited, the help context unchanged.
    EXPECT_TRUE(TempFootingBCPath.empty());
    EXPECT_FALSE(ShallowPageVisited);
    EXPECT_EQ(w.HelpContext, 110);
    EXPECT_EQ(BC().RowCount(), 3);

    Enter(2, 3, "30");
    ASSERT_TRUE(LayerGeometryDefined);
    EnterPage();
    EXPECT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    EXPECT_TRUE(ShallowPageVisited);
    EXPECT_TRUE(FoundationPageVisited);
    EXPECT_EQ(PreviousPageIndex, 2);
    EXPECT_EQ(w.HelpContext, 130);
    EXPECT_EQ(BC().RowCount(), 23);
}

// The default ranges: the run starts at the deepest embedment and the
// narrowest width, and ends on the shallowest embedment and the widest width
// typed (in SI 2 m after 1.9 m, less than a step further).
struct DefaultRangeCase {
    int Units;
    const char* Depths[3];
    std::vector<const char*> Widths;
    const char* LengthUnit;
    const char* PressureUnit;
    const char* SmallUnit;
    const char* BottomTitle;
    const char* LeftTitle;
    const char* Legend;
};

void PrintTo(const DefaultRangeCase& k, std::ostream* os) { *os << (k.Units == 1 ? "SI" : "US customary"); }

class DefaultRangeTest : public ShallowPageTest, public ::testing::WithParamInterface<DefaultRangeCase> {};

TEST_P(DefaultRangeTest, TheGridHasOneRowPerFootingInRunOrder) {
    const DefaultRangeCase& k = GetParam();
    TFRMMain& w = Open(k.Units);
    SandProfile("20");
    EnterPage();
    ASSERT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    // 3 depths x the widths, after the two header rows.
    const int nb = static_cast<int>(k.Widths.size());
    ASSERT_EQ(BC().RowCount(), 2 + 3 * nb);
    EXPECT_EQ(BC().FixedRows(), 2);
    EXPECT_EQ(Row(0), (QStringList{"EMBEDMENT", "FOOT WIDTH", "MAX PRESSURE", "SETTLEMENT", "SLOPE IN B",
                                   "SLOPE IN L", "SAFETY FACT."}));
    const QString S = QString::fromLatin1(k.SmallUnit);
    EXPECT_EQ(Row(1), (QStringList{k.LengthUnit, k.LengthUnit, k.PressureUnit, S, S + "/" + S, S + "/" + S, ""}));
    for (int d = 0; d < 3; ++d)
        for (int b = 0; b < nb; ++b) {
            const int r = 2 + nb * d + b;
            EXPECT_EQ(BC().Cells(0, r), QString::fromLatin1(k.Depths[d])) << r;
            EXPECT_EQ(BC().Cells(1, r), QString::fromLatin1(k.Widths[static_cast<std::size_t>(b)])) << r;
            EXPECT_GT(Num(BC().Cells(2, r)), 0.0) << r;
            EXPECT_GE(Num(BC().Cells(6, r)), 3.0) << r;
        }
    // The chart: one series per depth, the width along the bottom.
    TLineChart& chart = *w.TCBearingCapacity;
    ASSERT_EQ(chart.SeriesCount(), 3);
    EXPECT_EQ(chart.Series(0)->Title(), QString::fromUtf8(k.Legend));
    EXPECT_EQ(chart.Series(0)->Count(), nb);
    EXPECT_DOUBLE_EQ(chart.Series(0)->XValue(0), Num(k.Widths[0]));
    EXPECT_EQ(chart.Title(), QStringLiteral("ALLOWED BEARING PRESSURE"));
    EXPECT_EQ(chart.BottomAxis().Title(), QString::fromLatin1(k.BottomTitle));
    EXPECT_EQ(chart.LeftAxis().Title(), QString::fromLatin1(k.LeftTitle));
    EXPECT_EQ(chart.LegendTitle(), QStringLiteral("Depth of Embedment"));
    EXPECT_TRUE(chart.LegendVisible());
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 0.0);
    double largest = 0;
    for (int r = 2; r < BC().RowCount(); ++r)
        largest = std::max(largest, chart.Series((r - 2) / nb)->YValue((r - 2) % nb));
    EXPECT_NEAR(chart.LeftAxis().Maximum(), 1.05 * largest, 1e-9);
    // The settlement grid is a copy; its chart plots column 3 by width.
    EXPECT_EQ(w.SGRDSettlements->RowCount(), 2 + 3 * nb);
    EXPECT_EQ(w.SGRDSettlements->ColCount(), 7);
    EXPECT_EQ(w.SGRDSettlements->RowTexts(9), Row(9));
    TLineChart& settle = *w.TCFootingSettlement;
    ASSERT_EQ(settle.SeriesCount(), 3);
    EXPECT_EQ(settle.Title(), QStringLiteral("FOOTING SETTLEMENT"));
    EXPECT_EQ(settle.BottomAxis().Title(), QString::fromLatin1(k.BottomTitle));
    EXPECT_EQ(settle.LeftAxis().Title(),
              k.Units == 1 ? QStringLiteral("FOOTING SETTLEMENT (MM)") : QStringLiteral("FOOTING SETTLEMENT (IN)"));
    EXPECT_NEAR(settle.Series(1)->YValue(2), Num(BC().Cells(3, 2 + nb + 2)), 0.006);
    // The update button is hidden after the run; the invitation to right-click shows.
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
    EXPECT_FALSE(w.PNLFlash01->isHidden());
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("3.0"));
}

INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, DefaultRangeTest,
    ::testing::Values(DefaultRangeCase{0,
                                       {"5.00", "4.00", "3.00"},
                                       {"3.00", "3.50", "4.00", "4.50", "5.00", "5.50", "6.00"},
                                       "ft.", "psf", "in.", "FOOTING WIDTH B (FT)",
                                       "ALLOWED BEARING PRESSURE (PSF)", "Embedment= 5.0 ft."},
                      DefaultRangeCase{1,
                                       {"1.60", "1.30", "1.00"},
                                       {"1.00", "1.15", "1.30", "1.45", "1.60", "1.75", "1.90", "2.00"},
                                       "m", "kPa", "mm", "FOOTING WIDTH B (m)",
                                       "ALLOWED BEARING PRESSURE (kPA)", "Embedment= 1.6 m"}),
    [](const ::testing::TestParamInfo<DefaultRangeCase>& p) {
        return std::string(p.param.Units == 1 ? "SI" : "USCustomary");
    });

// ---------------------------------------------------------------------------
// Values worked out by hand
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, ClayRowsAgreeWithTheCapacityWorkedOutByHand) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    // No settlement limit: the capacities compare directly.
    w.CBMaxAllowedSettlement->click();
    PressEnter(w.EDTFS);
    ASSERT_EQ(BC().RowCount(), 23);
    // The layer's strength as the strength parameters give it: a clay without
    // blow count has the SPT cohesion of N = 0, 0.8783 sqrt(0) + 79.663 0 + 59.228
    // = 59.228 psf (average conservatism), and no friction angle.
    const double c = Layers[1].cohesion;
    const double gamma = Layers[1].UnitWeight;
    ASSERT_NEAR(c, 59.228, 1e-9);
    ASSERT_DOUBLE_EQ(Layers[1].FrictionAngle, 0.0);
    // Df = 5 ft, B = L = 3 ft, FS = 3, gamma = 95.49 pcf:
    //   c term  59.228 x 5.14159 x 1.2 x (1 + 0.2 x 5/3) = 487.24 psf
    //   surcharge 95.49 x 5 x 1.00009 = 477.49 psf
    //   q = (487.24 + 477.49) / 3 = 321.58 psf.
    EXPECT_NEAR(gamma, 95.49, 0.01);
    EXPECT_EQ(BC().Cells(2, 2), QStringLiteral("321.6"));
    EXPECT_NEAR(ClayCapacityByHand(c, gamma, 5, 3, 3, 3), 321.58, 0.01);
    // Every row against the formula.
    for (int r = 2; r < 23; ++r) {
        const double Df = Num(BC().Cells(0, r));
        const double B = Num(BC().Cells(1, r));
        EXPECT_NEAR(Num(BC().Cells(2, r)), ClayCapacityByHand(c, gamma, Df, B, B, 3.0), 0.051) << r;
        EXPECT_EQ(BC().Cells(6, r), QStringLiteral("3.00"));
    }
    // Df = 3, B = 6: (59.228 x 5.14159 x 1.2 x 1.1 + 95.49 x 3 x 1.00009) / 3 = 229.48 psf.
    EXPECT_EQ(BC().Cells(2, 22), QStringLiteral("229.5"));
    // The clay without index properties settles on the compression indices
    // of the void ratio of its unit weight, and the settlement chart says
    // that they are estimated.
    EXPECT_GT(Layers[1].Cc, 0.1);
    EXPECT_GT(Num(BC().Cells(3, 2)), 0.0);
    EXPECT_EQ(w.TCFootingSettlement->Title(), QStringLiteral("FOOTING SETTLEMENT"));
    EXPECT_EQ(w.TCFootingSettlement->SubTitle(),
              QStringLiteral("ON VALUES HELD OR ASSUMED (MARKED ON THE STRENGTH PARAMETERS PAGE): TYPE MEASURED VALUES "
                             "WHERE YOU HAVE THEM"));

    // Without the factor-of-safety box the rows are ultimate pressures (FS 1),
    // and the factor of safety entered stays in force afterwards.
    w.CBFactorOfSafety->click();
    PressEnter(w.EDTFS);
    EXPECT_EQ(BC().Cells(6, 2), QStringLiteral("1.00"));
    EXPECT_NEAR(Num(BC().Cells(2, 2)), ClayCapacityByHand(c, gamma, 5, 3, 3, 1.0), 0.051);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);
}

TEST_F(ShallowPageTest, RectangularAndLongFootingsUseTheirLength) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    w.CBMaxAllowedSettlement->click();  // no settlement limit: the capacities compare directly
    PressEnter(w.EDTFS);
    const double c = Layers[1].cohesion, gamma = Layers[1].UnitWeight;
    // Rectangular, L/B = 2: sc = 1 + 0.2 / 2 = 1.1.
    w.RGFootingShape->Button(1)->click();
    EXPECT_TRUE(w.EDTLBRatio->isEnabled());
    EXPECT_NEAR(Num(BC().Cells(2, 2)), ClayCapacityByHand(c, gamma, 5, 3, 6, 3), 0.051);
    // Long: L = 20 B, sc = 1.01; the file gives L = 60 ft for B = 3 ft.
    w.RGFootingShape->Button(2)->click();
    EXPECT_FALSE(w.EDTLBRatio->isEnabled());
    EXPECT_NEAR(Num(BC().Cells(2, 2)), ClayCapacityByHand(c, gamma, 5, 3, 60, 3), 0.051);
    const auto rows = FootingLines(TempFootingBCPath);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 21), "5.00;5.00;3.00;60.00;");
}

// ---------------------------------------------------------------------------
// Settlement limit
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, TheSettlementLimitRaisesTheFactorOfSafety) {
    TFRMMain& w = Open();
    SandProfile("6");
    EnterPage();
    // Without a limit: factor 3 everywhere, the widest footings settle most.
    w.CBMaxAllowedSettlement->click();
    PressEnter(w.EDTFS);
    ASSERT_FALSE(w.CBMaxAllowedSettlement->isChecked());
    const QStringList free = Row(8);  // Df 5, B 6
    EXPECT_EQ(free[6], QStringLiteral("3.00"));
    const double freeSettlement = Num(free[3]);
    ASSERT_GT(freeSettlement, 0.6);

    // A limit of 0.5 in: the factor grows until the settlement is within 0.001 of it.
    w.CBMaxAllowedSettlement->click();
    TypeAndRun(w.EDTMaxSettlement, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, 0.5);
    int raised = 0;
    for (int r = 2; r < BC().RowCount(); ++r) {
        const QStringList row = Row(r);
        const double fs = Num(row[6]);
        const double s = Num(row[3]);
        EXPECT_LE(s, 0.5 + 0.006) << r;
        if (fs > 3.0) {
            ++raised;
            EXPECT_NEAR(s, 0.5, 0.006) << r;
        }
    }
    EXPECT_GT(raised, 0);
    const QStringList limited = Row(8);
    EXPECT_GT(Num(limited[6]), 3.0);
    EXPECT_EQ(limited[3], QStringLiteral("0.50"));
    // The capacity went down by the ratio of the factors.
    EXPECT_NEAR(Num(limited[2]), Num(free[2]) * 3.0 / Num(limited[6]), 0.2);
    // The settlement at the row's pressure is the limit (checked with the
    // settlement functions at the footing's own pressure).
    const double q = Num(limited[2]);
    EXPECT_NEAR(ProgramImmediateSettlement(6, 6, 5, q) + ProgramConsolidationSettlement(6, 6, 5, q), 0.5, 0.002);
    // After the run the entered factor is in force again.
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);

    // A limit below 0.001 is taken as 0.001, with the message.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Max Allowed Settlements < 0.001 are taken as 0.001")));
    TypeAndRun(w.EDTMaxSettlement, QStringLiteral("0.0005"));
    EXPECT_EQ(w.EDTMaxSettlement->text(), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, 0.001);
    EXPECT_NEAR(Num(Row(2)[3]), 0.0, 0.006);
    // An empty limit means no limit.
    TypeAndRun(w.EDTMaxSettlement, QString());
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, 1.0e6);
    EXPECT_EQ(Row(8)[6], QStringLiteral("3.00"));
}

// ---------------------------------------------------------------------------
// Pressure and load modes
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, LoadModeForSquareAndLongFootings) {
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    // Loads instead of pressures: the run starts when the box changes.
    w.CBBearingLoad->click();
    EXPECT_EQ(w.LblMaxAllowedPressure->text(), QStringLiteral("kips"));
    EXPECT_EQ(Row(0)[2], QStringLiteral("MAX LOAD"));
    EXPECT_EQ(Row(1)[2], QStringLiteral("kips"));
    EXPECT_EQ(w.TCBearingCapacity->LeftAxis().Title(), QStringLiteral("ALLOWED BEARING LOAD (KIPS)"));
    const QStringList capacity = Row(2);  // Df 5, B 3: the allowed load q B^2 / 1000
    // A prescribed load of 50 kips: the settlement and tilt come from the
    // pressure 50000 / B^2, the factor of safety is capacity over load.
    w.CBMaxAllowedPressure->click();
    EXPECT_FALSE(w.CBFactorOfSafety->isChecked());
    EXPECT_FALSE(w.CBMaxAllowedSettlement->isChecked());
    EXPECT_TRUE(w.CBMaxAllowedPressure->isChecked());
    EXPECT_EQ(w.CBMaxAllowedPressure->text(), QStringLiteral("Max Allowed Load"));
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(MaxAllowedLoad, 50000.0);
    for (int r = 2; r < BC().RowCount(); ++r) {
        const QStringList row = Row(r);
        const double B = Num(row[1]);
        // The grid shows the prescribed load; the factor is the capacity (at
        // factor 1 now) over it.
        EXPECT_EQ(row[2], QStringLiteral("50.0")) << r;
        EXPECT_GT(Num(row[6]), 0.0) << r;
        const double Df = Num(row[0]);
        const double p = 50000.0 / (B * B);
        EXPECT_NEAR(Num(row[3]), ProgramImmediateSettlement(B, B, Df, p) + ProgramConsolidationSettlement(B, B, Df, p),
                    0.006)
            << r;
    }
    EXPECT_GT(Num(Row(2)[6]) * 50.0, 3.0 * Num(capacity[2]));  // the limit had raised the factor above 3
    // The chart and the file carry the prescribed load.
    EXPECT_DOUBLE_EQ(w.TCBearingCapacity->Series(0)->YValue(0), 50.0);
    auto rows = FootingLines(TempFootingBCPath);
    ASSERT_EQ(rows.size(), 21u);
    const std::vector<std::string> lines = FileLines(TempFootingBCPath);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MAX ALLOWED LOAD;50.00;kips"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ft.;ft.;ft.;ft.;kips;in.;in./in.;in./in.;"), lines.end());
    EXPECT_EQ(rows[0].substr(0, 26), "5.00;5.00;3.00;3.00;50.00;");

    // A long footing: a load of 10 kips per foot gives the pressure 10000 / B.
    w.RGFootingShape->Button(2)->click();
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("10"));
    EXPECT_EQ(w.TCBearingCapacity->LeftAxis().Title(), QStringLiteral("ALLOWED BEARING LOAD (KIPS/FT)"));
    for (int r = 2; r < BC().RowCount(); ++r) {
        const QStringList row = Row(r);
        const double B = Num(row[1]);
        const double Df = Num(row[0]);
        const double p = 10000.0 / B;
        EXPECT_NEAR(Num(row[3]),
                    ProgramImmediateSettlement(B, 20 * B, Df, p) + ProgramConsolidationSettlement(B, 20 * B, Df, p),
                    0.006)
            << r;
        EXPECT_EQ(row[2], QStringLiteral("10.0")) << r;
    }
    rows = FootingLines(TempFootingBCPath);
    EXPECT_EQ(rows[0].substr(0, 27), "5.00;5.00;3.00;60.00;10.00;");

    // A text that is no number stops the run after its message: the footings
    // of the last run, which belong to another allowed load, are gone, and the
    // edit keeps what was typed.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Please provide a valid number for Max Allowed Load")));
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("x"));
    EXPECT_EQ(w.EDTMaxAllowedPressure->text(), QStringLiteral("x"));
    EXPECT_LE(BC().RowCount(), 3);
    EXPECT_TRUE(BC().Cells(0, 2).isEmpty());
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Please provide a valid number for Max Allowed Load")));
    PressEnter(w.EDTMaxAllowedPressure);
    EXPECT_TRUE(BC().Cells(0, 2).isEmpty());
}

TEST_F(ShallowPageTest, PressureModeAboveTheCapacityGivesAFactorBelowOne) {
    TFRMMain& w = Open(1);
    SandProfile("15");
    EnterPage();
    w.CBMaxAllowedPressure->click();
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("5000"));
    EXPECT_EQ(w.CBMaxAllowedPressure->text(), QStringLiteral("MAX ALLOWED PRESSURE"));
    for (int r = 2; r < BC().RowCount(); ++r) {
        const QStringList row = Row(r);
        // The grid shows the prescribed 5000 kPa, the factor is capacity over it.
        EXPECT_LT(Num(row[6]), 1.0) << r;
        EXPECT_EQ(row[2], QStringLiteral("5000.0")) << r;
    }
    EXPECT_DOUBLE_EQ(w.TCBearingCapacity->Series(0)->YValue(0), 5000.0);
    // A pressure below 1 is taken as 1.0.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Max Allowed Pressure < 1.0is taken as 1.0")));
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("0.5"));
    EXPECT_EQ(w.EDTMaxAllowedPressure->text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(MaxAllowedPressure, 1.0);
    // Back to the factor of safety: the pressure mode is left.
    w.CBFactorOfSafety->click();
    EXPECT_FALSE(w.CBMaxAllowedPressure->isChecked());
}

// "MAX ALLOWED PRESSURE" of 300 psf on the undrained clay: the grid's
// "MAX PRESSURE" column shows the 300 psf every footing is designed for (it
// showed the capacity at factor 1, 964.7 psf for Df 5 ft, B 3 ft), and the
// factor of safety is the capacity by hand over 300:
//   Df 5, B 3: (59.228 x 5.14159 x 1.2 x (1 + 0.2 x 5/3) + 95.49 x 5 x 1.00009) / 300
//            = (487.24 + 477.49) / 300 = 3.22.
// The structural design of a row takes the 300 psf as well.
TEST_F(ShallowPageTest, PressureModeShowsTheAllowedPressure) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    const double c = Layers[1].cohesion, gamma = Layers[1].UnitWeight;
    ASSERT_NEAR(c, 59.228, 1e-3);
    w.CBMaxAllowedPressure->click();
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("300"));
    ASSERT_EQ(BC().RowCount(), 23);
    EXPECT_EQ(Row(0)[2], QStringLiteral("MAX PRESSURE"));
    EXPECT_EQ(Row(1)[2], QStringLiteral("psf"));
    EXPECT_NEAR(ClayCapacityByHand(c, gamma, 5, 3, 3, 1.0) / 300.0, 3.22, 0.005);
    EXPECT_EQ(Row(2)[6], QStringLiteral("3.22"));
    for (int r = 2; r < BC().RowCount(); ++r) {
        const QStringList row = Row(r);
        EXPECT_EQ(row[2], QStringLiteral("300.0")) << r;
        const double Df = Num(row[0]);
        const double B = Num(row[1]);
        EXPECT_NEAR(Num(row[6]), ClayCapacityByHand(c, gamma, Df, B, B, 1.0) / 300.0, 0.0051) << r;
    }
    // The chart and the file agree with the grid.
    EXPECT_DOUBLE_EQ(w.TCBearingCapacity->Series(0)->YValue(0), 300.0);
    const auto rows = FootingLines(TempFootingBCPath);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 24), "5.00;5.00;3.00;3.00;300.");
    // Pictures at both screen sizes (written with STRATAVON_SCREENSHOT_DIR set); every control whole.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        w.setWindowState(Qt::WindowNoState);
        w.setFixedSize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        SaveScreenshot(w, ("shallow-pressure-mode-" + std::to_string(size.width()) + ".png").c_str());
    }
    // The row's structural design gets the pressure the footing is designed for.
    script->Then(platform::AnswerWindow(QStringLiteral("FRMFootingStructuralDesign"), TModalResult::Close));
    RightClickRow(BC(), 2);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_DOUBLE_EQ(SelectedFooting.Pressure, 300.0);
}

// ---------------------------------------------------------------------------
// Result file
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, TheResultFileLineByLine) {
    DecimalSeparator = ',';
    TFRMMain& w = Open(1);
    ClayProfile();
    EnterPage();
    w.CBMaxAllowedSettlement->click();  // no settlement limit: the capacities compare directly
    PressEnter(w.EDTFS);
    ASSERT_EQ(TempFootingBCPath, ProgramFolder + "tempFootingBC");
    const auto lines = FileLines(TempFootingBCPath);
    // The inputs the footings were computed from (the page's defaults, the
    // settlement limit unchecked), then the columns; the clay has no unit
    // weight, index property or strength data: after the 24 footings the file
    // says what its compression indices rest on (the void ratio of its unit
    // weight of 15 kN/m^3 taken saturated: e = (2.7 x 9.81 - 15) / (15 - 9.81)
    // = 2.2133, Cc = 0.141 x 2.7^1.2 x (3.2133 / 2.7)^2.4 = 0.7051, Cr = 0.05 Cc
    // = 0.0353) and which values the design assumed (its unit weight and its
    // cohesion), each on a line.
    ASSERT_EQ(lines.size(), 14u + 24u + 4u);
    const std::vector<std::string> head = {"sep=;",
                                           "BEARING CAPACITY OF FOOTING",
                                           "",
                                           "FOOTING SHAPE;SQUARE",
                                           "FACTOR OF SAFETY;3,00",
                                           "MAX ALLOWED SETTLEMENT;NOT LIMITED",
                                           "LOAD INCLINATION IN B;0,00;DEGREES",
                                           "LOAD INCLINATION IN L;0,00;DEGREES",
                                           "LOAD ECCENTRICITY IN B;0,000;m",
                                           "LOAD ECCENTRICITY IN L;0,000;m",
                                           "OVERBURDEN;FULL OVERBURDEN",
                                           "",
                                           "EMBEDMENT;OVERBURDEN THICKNESS;FOOT WIDTH;FOOT LENGTH;MAX PRESSURE;"
                                           "SETTLEMENT;SLOPE IN B;SLOPE IN L;SAFETY FACT.",
                                           "m;m;m;m;kPa;mm;mm/mm;mm/mm;"};
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]) << k;
    EXPECT_EQ(lines[38], "NOTE: LAYER 1: THE LAYER HAS NO WATER CONTENT, LL OR PI: Cc (0,71) AND Cr (0,04) ARE ESTIMATED "
                         "FROM THE VOID RATIO 2,21 OF ITS UNIT WEIGHT (15,0 kN/m^3, TAKEN SATURATED). TYPE ITS WATER "
                         "CONTENT AND LIMITS, OR A MEASURED Cc, IF YOU HAVE THEM.");
    EXPECT_EQ(lines[39], "NOTE: THE DESIGN USES VALUES NOBODY TYPED (THEY ARE MARKED ON THE STRENGTH PARAMETERS PAGE):");
    EXPECT_EQ(lines[40].rfind("NOTE: LAYER 1: NO DRY UNIT WEIGHT, BLOW COUNT, CONE READING OR USCS SYMBOL", 0), 0u);
    EXPECT_EQ(lines[41].rfind("NOTE: LAYER 1: NO BLOW COUNT, CONE READING OR INDEX PROPERTY: ITS COHESION", 0), 0u);
    // The file heads the grid's columns as the screen does, unit for unit.
    const QStringList headings = QString::fromStdString(lines[12]).split(';');
    const QStringList units = QString::fromStdString(lines[13]).split(';');
    ASSERT_EQ(headings.size(), 9);
    ASSERT_EQ(units.size(), 9);
    const int fileColumnOfGrid[7] = {0, 2, 4, 5, 6, 7, 8};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(headings[fileColumnOfGrid[c]], BC().Cells(c, 0)) << c;
        EXPECT_EQ(units[fileColumnOfGrid[c]], BC().Cells(c, 1)) << c;
    }
    // Each footing: Df;Ob;B;L (2 decimals, as the grid); pressure; settlement (2); tilts (8); FS (4),
    // with the decimal comma, in the order of the grid.
    const double c = Layers[1].cohesion, gamma = Layers[1].UnitWeight;
    for (int i = 0; i < 24; ++i) {
        const QStringList grid = Row(2 + i);
        const double Df = Num(grid[0]);
        const double B = Num(grid[1]);
        const std::string q = FloatToTextFixed(ClayCapacityByHand(c, gamma, Df, B, B, 3.0), 10, 2);
        const std::string front = FloatToTextFixed(Df, 10, 2) + ";" + FloatToTextFixed(Df, 10, 2) + ";" +
                                 FloatToTextFixed(B, 10, 2) + ";" + FloatToTextFixed(B, 10, 2) + ";" + q + ";";
        const std::string tail = ";0,00000000;0,00000000;3,0000";
        const std::string& line = lines[14 + i];
        ASSERT_GT(line.size(), front.size() + tail.size()) << i;
        EXPECT_EQ(line.substr(0, front.size()), front) << i;
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << i;
        // The settlement with two decimals, the grid's with one; never 0.
        const std::string settlement = line.substr(front.size(), line.size() - front.size() - tail.size());
        EXPECT_EQ(settlement.size(), settlement.find(',') + 3) << settlement;
        EXPECT_NEAR(Num(QString::fromStdString(settlement)), Num(grid[3]), 0.05) << i;
        EXPECT_GT(Num(grid[3]), 0.0) << i;
    }
    // 1.15 m is told apart from 1.20 m.
    EXPECT_EQ(lines[15].substr(0, 20), "1,60;1,60;1,15;1,15;");
    EXPECT_EQ(lines[14].rfind("1,60;1,60;1,00;1,00;" + FloatToTextFixed(ClayCapacityByHand(c, gamma, 1.6, 1, 1, 3), 10, 2) +
                              ";", 0),
              0u);

    // "Save Bearing Capacity Calcs" copies it.
    const std::string copy = Folder->File("saved.csv");
    script->Then(platform::AnswerFile(QString::fromStdString(copy)));
    w.SaveBearingCapacityData1->trigger();
    std::ifstream a(TempFootingBCPath, std::ios::binary), b(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
}

TEST_F(ShallowPageTest, NoTemporaryFileIsLeftAfterClosing) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    ASSERT_TRUE(std::filesystem::exists(Folder->Path() / "tempFootingBC"));
    script->Then(platform::AnswerMessage(TModalResult::No,
                                         QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?")));
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    for (const auto& entry : std::filesystem::directory_iterator(Folder->Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".zkc") << name;
    }
}

// ---------------------------------------------------------------------------
// The footing selection
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, ARightClickSelectsTheFootingAsTheRunProducedIt) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    SelectedFooting = TSelectedFooting{};
    // A left click selects nothing, nor does a right click on a header row.
    ClickAt(BC().viewport(), BC().CellRect(1, 3).center());
    RightClickRow(BC(), 1);
    EXPECT_EQ(SelectedFooting, TSelectedFooting{});

    // A right click on a footing opens its structural design; here it is closed at once.
    script->Then(platform::AnswerWindow(QStringLiteral("FRMFootingStructuralDesign"), TModalResult::Close));
    RightClickRow(BC(), 3);  // Df 5, B 3.5
    const double q = Num(Row(3)[2]);
    EXPECT_DOUBLE_EQ(SelectedFooting.Df, 5.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.B, 3.5);
    EXPECT_DOUBLE_EQ(SelectedFooting.L, 3.5);
    EXPECT_DOUBLE_EQ(SelectedFooting.LBRatio, 1.0);
    EXPECT_EQ(SelectedFooting.Shape, TFootingShape::SquareFooting);
    EXPECT_NEAR(SelectedFooting.Pressure, q, 0.05);
    EXPECT_NEAR(SelectedFooting.Load, SelectedFooting.Pressure * 3.5 * 3.5, 1e-9);
    // Column: 1.4 x 3868 lb / 4000 psi = 1.35 in^2, side 1.16 in, up to 2 in,
    // then the minimum side of 8 in.
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthX, 8.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthY, 8.0);

    // Rectangular, L/B 3, loads in kips: the row stands for the run's inputs.
    w.RGFootingShape->Button(1)->click();
    Type(w.EDTLBRatio, QStringLiteral("3"));
    w.CBBearingLoad->click();
    w.CBMaxAllowedPressure->click();
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("40"));
    w.PageControl2->setCurrentIndex(1);
    QApplication::processEvents();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMFootingStructuralDesign"), TModalResult::Close));
    RightClickRow(*w.SGRDSettlements, 2);  // the settlement grid selects the same rows
    const double load = Num(Row(2)[2]) * 1000.0;
    EXPECT_DOUBLE_EQ(SelectedFooting.B, 3.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.LBRatio, 3.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.L, 9.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.EccentricityB, 0.0);
    EXPECT_EQ(SelectedFooting.Shape, TFootingShape::RectangularFooting);
    EXPECT_NEAR(SelectedFooting.Load, load, 50.0);
    EXPECT_NEAR(SelectedFooting.Pressure, SelectedFooting.Load / 27.0, 1e-9);
    const double side = std::max(8.0, CeilToMultiple(std::sqrt(1.4 * SelectedFooting.Load / 4000.0 / 3.0), 2.0));
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthX, side);
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthY, CeilToMultiple(side * 3.0, 2.0));
    // After the window the page and its help context are back.
    EXPECT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    EXPECT_EQ(w.HelpContext, 130);
}

TEST_F(ShallowPageTest, ALongFootingSelectionInSI) {
    TFRMMain& w = Open(1);
    ClayProfile();
    EnterPage();
    w.RGFootingShape->Button(2)->click();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMFootingStructuralDesign"), TModalResult::Close));
    RightClickRow(BC(), 2);  // Df 1.6, B 1.0
    EXPECT_DOUBLE_EQ(SelectedFooting.LBRatio, 2.0);
    EXPECT_DOUBLE_EQ(SelectedFooting.L, 2.0);
    EXPECT_NEAR(SelectedFooting.Pressure, Num(Row(2)[2]), 0.05);
    EXPECT_NEAR(SelectedFooting.Load, SelectedFooting.Pressure * 1.0, 1e-9);
    // The wall thickness 1.4 P / 30000 kPa in mm, up to 50 mm, at least 200 mm.
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthX,
                     std::max(200.0, CeilToMultiple(1.4 * SelectedFooting.Load / 30000.0 * 1000.0, 50.0)));
    EXPECT_DOUBLE_EQ(SelectedFooting.ColumnWidthY, 2.0);
}

// ---------------------------------------------------------------------------
// The update button and the inputs
// ---------------------------------------------------------------------------

// A factor typed with two decimals stays in force bit for bit: the page
// shows it with one decimal when it is entered again, and a later run still
// designs on the factor typed, not on that rounded text.
TEST_F(ShallowPageTest, AFactorOfSafetyIsNeverReReadFromItsRoundedText) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    w.CBMaxAllowedSettlement->click();  // no settlement limit: the capacities compare directly
    PressEnter(w.EDTFS);
    const double c = Layers[1].cohesion, gamma = Layers[1].UnitWeight;
    TypeAndRun(w.EDTFS, QStringLiteral("2.75"));
    ASSERT_DOUBLE_EQ(ShallowFoundationFS, 2.75);
    ASSERT_EQ(Row(2)[6], QStringLiteral("2.75"));
    // Df 5, B 3, square.
    EXPECT_NEAR(Num(Row(2)[2]), ClayCapacityByHand(c, gamma, 5, 3, 3, 2.75), 0.051);
    ClickTab(pgGeotechnicalData);
    EnterPage();
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("2.8"));
    // A rectangular footing and back to square: each click runs the design.
    w.RGFootingShape->Button(1)->click();
    w.RGFootingShape->Button(0)->click();
    EXPECT_EQ(ShallowFoundationFS, 2.75);
    EXPECT_EQ(Row(2)[6], QStringLiteral("2.75"));
    EXPECT_NEAR(Num(Row(2)[2]), ClayCapacityByHand(c, gamma, 5, 3, 3, 2.75), 0.051);
    // A factor typed over it is the user's own again.
    TypeAndRun(w.EDTFS, QStringLiteral("2.8"));
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.8);
}

TEST_F(ShallowPageTest, AnEditShowsTheUpdateButtonUnderThePointerAndEnterRuns) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    w.CBMaxAllowedSettlement->click();  // no settlement limit: the factor typed is the one shown
    PressEnter(w.EDTFS);
    ASSERT_TRUE(w.BBTNFoundationDesign->isHidden());
    cursor.Clear();
    Type(w.EDTFS, QStringLiteral("2"));
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());
    ASSERT_FALSE(cursor.Moves().empty());
    const QPoint centre = w.BBTNFoundationDesign->mapToGlobal(w.BBTNFoundationDesign->rect().center());
    EXPECT_EQ(cursor.Moves().back(), centre);
    // Typing did not run the design; leaving the edit with FS 2 takes the
    // footings of FS 3 off.
    EXPECT_FALSE(Row(2).join(QString()).isEmpty());
    user_driver::SendKey(w.EDTFS, Qt::Key_Tab);
    EXPECT_TRUE(Row(2).join(QString()).isEmpty());
    // Enter in the button runs it.
    PressEnter(w.BBTNFoundationDesign);
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
    EXPECT_EQ(Row(2)[6], QStringLiteral("2.00"));
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.0);
    // The button runs it too.
    const QString centred = Row(2)[2];
    Type(w.EDTLoadEccentricityB, QStringLiteral("-0.25"));
    EXPECT_DOUBLE_EQ(LoadEccentricityB, -0.25);  // stored as typed
    w.BBTNFoundationDesign->click();
    EXPECT_DOUBLE_EQ(LoadEccentricityB, 0.25);  // the run takes its size
    EXPECT_EQ(w.EDTLoadEccentricityB->text(), QStringLiteral("-0.25"));
    EXPECT_LT(Num(Row(2)[2]), Num(centred));  // a smaller effective footing

    // The range edits show the button only while the change handlers are active.
    cursor.Clear();
    EditHandlersActive = false;
    Type(w.EDTMinDepth, QStringLiteral("4"));
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
    EXPECT_TRUE(cursor.Moves().empty());
    EditHandlersActive = true;
    Type(w.EDTMinDepth, QStringLiteral("3"));
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());
    EXPECT_EQ(cursor.Moves().size(), 1u);
}

struct BadInputCase {
    const char* Edit;
    const char* Text;
    const char* Message;
    const char* TextAfter;
};

void PrintTo(const BadInputCase& k, std::ostream* os) { *os << k.Edit << " \"" << k.Text << "\""; }

class BadInputTest : public ShallowPageTest, public ::testing::WithParamInterface<BadInputCase> {};

// A text that is no number gets the field's message and its last valid value;
// the run goes on with it.
TEST_P(BadInputTest, GivesTheFieldsMessageAndKeepsTheLastValue) {
    const BadInputCase& k = GetParam();
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(k.Edit));
    ASSERT_NE(edit, nullptr);
    // A field whose last valid text is a blank (the settlement limit: no
    // limit) is compared with the rows of that blank.
    if (*k.TextAfter == '\0') TypeAndRun(edit, QString());
    const QStringList before = Row(2);
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(k.Message)));
    TypeAndRun(edit, QString::fromLatin1(k.Text));
    EXPECT_EQ(script->Shown().back().Text, QString::fromLatin1(k.Message));
    EXPECT_EQ(edit->text(), QString::fromLatin1(k.TextAfter));
    EXPECT_EQ(Row(2), before);
    EXPECT_EQ(BC().RowCount(), 23);
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadInputTest,
    ::testing::Values(
        BadInputCase{"EDTFS", "x", "Please provide a valid number for the factor of safety", "3.0"},
        BadInputCase{"EDTMaxSettlement", "1..", "Please provide a valid number for Max Allowed Settlement", ""},
        BadInputCase{"EDTMinDepth", "-", "Please provide a valid number for Min Depth Of Embedment", "3.0"},
        BadInputCase{"EDTMaxDepth", "five", "Please provide a valid number for Max Depth Of Embedment", "5.0"},
        BadInputCase{"EDTMinFootWidth", "3ft", "Please provide a valid number for Min Footing Width", "3.0"},
        BadInputCase{"EDTMaxFootWidth", "nan", "Please provide a valid number for Max Footing Width", "6.0"},
        BadInputCase{"EDTLoadInclinationB", "a", "Please provide a valid number for Load Inclination in B", "0.0"},
        BadInputCase{"EDTLoadInclinationL", "a", "Please provide a valid number for Load Inclination in L", "0.0"},
        BadInputCase{"EDTLoadInclinationB", "90", "Please provide a Load Inclination in B smaller than 90 degrees",
                     "0.0"},
        BadInputCase{"EDTLoadInclinationL", "-120", "Please provide a Load Inclination in L smaller than 90 degrees",
                     "0.0"},
        BadInputCase{"EDTLoadEccentricityB", "e", "Please provide a valid number for Load Eccentricity in B", "0.0"},
        BadInputCase{"EDTLoadEccentricityL", "e", "Please provide a valid number for Load Eccentricity in L",
                     "0.0"}),
    [](const ::testing::TestParamInfo<BadInputCase>& p) {
        return std::string(p.param.Edit) + "_" + std::to_string(p.index);
    });

// A negative inclination is used as its size, and the edit shows the value
// used: -10 and 10 degrees give the same rows.
TEST_F(ShallowPageTest, ANegativeInclinationShowsTheValueUsed) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    TypeAndRun(w.EDTLoadInclinationB, QStringLiteral("10"));
    const QStringList positive = Row(2);
    TypeAndRun(w.EDTLoadInclinationB, QStringLiteral("0"));
    ASSERT_NE(Row(2), positive);
    TypeAndRun(w.EDTLoadInclinationB, QStringLiteral("-10"));
    EXPECT_EQ(w.EDTLoadInclinationB->text(), QStringLiteral("10"));
    EXPECT_EQ(Row(2), positive);
    EXPECT_DOUBLE_EQ(LoadInclinationB, 10.0);
    TypeAndRun(w.EDTLoadInclinationL, QStringLiteral("-7.5"));
    EXPECT_EQ(w.EDTLoadInclinationL->text(), QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(LoadInclinationL, 7.5);
}

TEST_F(ShallowPageTest, ValuesOutOfRangeAreCorrected) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    // A factor of 0 (or below) becomes 1, and the message says so.
    w.CBMaxAllowedSettlement->click();
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("A Factor of Safety of 0 or less is taken as 1")));
    TypeAndRun(w.EDTFS, QStringLiteral("-2"));
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("1"));
    EXPECT_EQ(Row(2)[6], QStringLiteral("1.00"));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("A Factor of Safety of 0 or less is taken as 1")));
    TypeAndRun(w.EDTFS, QStringLiteral("0"));
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("1"));
    EXPECT_EQ(Row(2)[6], QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 1.0);
    // The factor is validated also while its box is unchecked, since the run
    // leaves it in force: a text that is no number gets its message.
    w.CBFactorOfSafety->click();
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Please provide a valid number for the factor of safety")));
    TypeAndRun(w.EDTFS, QStringLiteral("?"));
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 1.0);
    w.CBFactorOfSafety->click();
    TypeAndRun(w.EDTFS, QStringLiteral("1"));
    // A minimum width of 0 becomes 0.001, shown with one decimal.
    TypeAndRun(w.EDTMinFootWidth, QStringLiteral("0"));
    EXPECT_EQ(w.EDTMinFootWidth->text(), QStringLiteral("0.0"));
    EXPECT_DOUBLE_EQ(MinFootingWidth, 0.001);
    EXPECT_EQ(Row(2)[1], QStringLiteral("0.00"));
    // A maximum width below the minimum becomes the minimum: one width per depth.
    TypeAndRun(w.EDTMinFootWidth, QStringLiteral("4"));
    TypeAndRun(w.EDTMaxFootWidth, QStringLiteral("2"));
    EXPECT_EQ(w.EDTMaxFootWidth->text(), QStringLiteral("4"));
    EXPECT_EQ(BC().RowCount(), 2 + 3);
    // A maximum embedment below the minimum: only the maximum depth is visited,
    // and a single series hides the legend.
    TypeAndRun(w.EDTMaxDepth, QStringLiteral("2"));
    ASSERT_EQ(BC().RowCount(), 2 + 1);
    EXPECT_EQ(Row(2)[0], QStringLiteral("2.00"));
    EXPECT_FALSE(w.TCBearingCapacity->LegendVisible());
    EXPECT_FALSE(w.TCFootingSettlement->LegendVisible());
    // An L/B ratio below 1 becomes 1.
    w.RGFootingShape->Button(1)->click();
    TypeAndRun(w.EDTLBRatio, QStringLiteral("0.5"));
    EXPECT_EQ(w.EDTLBRatio->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(FootingLBRatio, 1.0);
}

TEST_F(ShallowPageTest, OverburdenThicknessWithoutTheFullOverburden) {
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    w.CBMaxAllowedSettlement->click();  // no settlement limit: the capacities compare directly
    PressEnter(w.EDTFS);
    const QStringList full = Row(2);
    // Unchecking the full overburden shows the thickness and runs at once.
    w.CBOverburden->click();
    EXPECT_FALSE(FullOverburden);
    EXPECT_FALSE(w.PNLOverburdenThickness->isHidden());
    auto rows = FootingLines(TempFootingBCPath);
    EXPECT_EQ(rows[0].substr(0, 10), "5.00;2.00;");
    EXPECT_LT(Num(Row(2)[2]), Num(full[2]));  // less surcharge, less capacity
    // Thicker than the minimum embedment: the message, and each footing uses
    // at most its own embedment.
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("The Defined Overburden Thickness is greatert than the minimum "
                                                        "Thickness.  Consider reduding the Overburden Thickness")));
    TypeAndRun(w.EDTOverburdenThickness, QStringLiteral("10"));
    rows = FootingLines(TempFootingBCPath);
    EXPECT_EQ(rows[0].substr(0, 10), "5.00;5.00;");
    EXPECT_EQ(rows[14].substr(0, 10), "3.00;3.00;");
    EXPECT_EQ(Row(2)[2], full[2]);
    // A negative thickness is refused and taken as 0.
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("Please provide a positive number or zero for the Overburden Thickness")));
    TypeAndRun(w.EDTOverburdenThickness, QStringLiteral("-1"));
    EXPECT_EQ(w.EDTOverburdenThickness->text(), QStringLiteral("0"));
    rows = FootingLines(TempFootingBCPath);
    EXPECT_EQ(rows[0].substr(0, 10), "5.00;0.00;");
    // Back to the full overburden.
    w.CBOverburden->click();
    EXPECT_TRUE(w.PNLOverburdenThickness->isHidden());
    EXPECT_EQ(Row(2), full);
}

TEST_F(ShallowPageTest, ExcessiveEccentricitySkipsFootings) {
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    // eB = 2 ft rules out B <= 4 ft: 3 depths x 4 widths remain.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral(
        "Some Bearing Capacity and Settlement Calculations were not performed because of exessive eccentricity")));
    TypeAndRun(w.EDTLoadEccentricityB, QStringLiteral("2"));
    ASSERT_EQ(BC().RowCount(), 2 + 12);
    EXPECT_EQ(Row(2)[1], QStringLiteral("4.50"));
    // The tilt: Be = 1.5 B - 3 eB (eB > B/6), theta = 12 eB (s/k) / (Be^2 12),
    // k = B / (B - 2 eB).
    const double B = 4.5, s = Num(Row(2)[3]), k = B / (B - 4.0), Be = 1.5 * B - 6.0;
    const double theta = 12 * 2.0 * (s / k) / (Be * Be * 12);  // s read with 2 decimals
    EXPECT_NEAR(Num(Row(2)[4]), theta, 0.005 / s * theta + 0.0001);
    EXPECT_EQ(Row(2)[5], QStringLiteral("0.0000"));
    EXPECT_EQ(w.TCFootingSettlement->Series(0)->Count(), 4);
    // eB = 3 ft rules out every width: no row, empty series, the error message.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral(
        "No Bearing Capacity and Settlement Calculations were performed because of exessive eccentricity")));
    TypeAndRun(w.EDTLoadEccentricityB, QStringLiteral("3"));
    EXPECT_EQ(BC().RowCount(), 2);
    EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error);
    ASSERT_EQ(w.TCFootingSettlement->SeriesCount(), 3);
    EXPECT_EQ(w.TCFootingSettlement->Series(0)->Count(), 0);
    EXPECT_DOUBLE_EQ(w.TCFootingSettlement->LeftAxis().Maximum(), 0.0);
    EXPECT_TRUE(FootingLines(TempFootingBCPath).empty());
    // A right click on the empty grid selects nothing.
    SelectedFooting = TSelectedFooting{};
    RightClickRow(BC(), 1);
    EXPECT_EQ(SelectedFooting, TSelectedFooting{});
}

// ---------------------------------------------------------------------------
// Navigation, help contexts and hints
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, EachPageSetsItsHelpContextAndHintBox) {
    TFRMMain& w = Open();
    ClayProfile();
    ShowHintsGeotechnical = true;
    ShowHintsStrength = false;
    ShowHintsShallow = true;
    ClickTab(pgStrengthParameters);
    EXPECT_EQ(w.HelpContext, 120);
    EXPECT_EQ(PreviousPageIndex, 1);
    EXPECT_FALSE(w.CBShowHints->isChecked());
    EnterPage();
    EXPECT_EQ(w.HelpContext, 130);
    EXPECT_TRUE(w.CBShowHints->isChecked());
    EXPECT_TRUE(w.SGrdShallowBC->ShowHint() == SettlementsReliable);
    EXPECT_TRUE(w.TCBearingCapacity->ShowHint());
    // The box follows the page's flag: off on this page keeps the others.
    w.CBShowHints->click();
    EXPECT_FALSE(ShowHintsShallow);
    EXPECT_TRUE(ShowHintsGeotechnical);
    EXPECT_FALSE(w.TCBearingCapacity->ShowHint());
    // The settings file holds the flags (field 3 is the Shallow page's).
    {
        std::ifstream in(Folder->File("Settings.zkc"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(bytes.size(), 316u);
        EXPECT_EQ(bytes[4 + 2 * 4], 0);
        EXPECT_EQ(bytes[4], 1);
    }
    ClickTab(pgGeotechnicalData);
    EXPECT_EQ(w.HelpContext, 110);
    EXPECT_EQ(PreviousPageIndex, 0);
    EXPECT_TRUE(w.CBShowHints->isChecked());
    // Every page is built: its tab is enabled. A disabled tab (a page
    // without its calculations) leaves the page and its help where they are.
    for (int page = pgPileBearingCapacity; page <= pgGravityCantileverWalls; ++page) {
        EXPECT_TRUE(w.PageControl1->isTabEnabled(page)) << page;
        w.PageControl1->setTabEnabled(page, false);
        ClickTab(page);
        EXPECT_EQ(w.PageControl1->currentIndex(), pgGeotechnicalData) << page;
        EXPECT_EQ(w.HelpContext, 110) << page;
        w.PageControl1->setTabEnabled(page, true);
    }
    EXPECT_TRUE(script->Shown().empty());
    // The hint of the settlement limit follows the page's flag.
    ShowHintsShallow = true;
    w.PageControl1MouseMove();
    EXPECT_FALSE(w.EDTMaxSettlement->toolTip().isEmpty());
    ShowHintsShallow = false;
    w.PageControl1MouseMove();
    EXPECT_TRUE(w.EDTMaxSettlement->toolTip().isEmpty());
}

TEST_F(ShallowPageTest, ExpansiveSoilIsRefusedUntilAFoundationPageWasEntered) {
    TFRMMain& w = Open();
    ClayProfile();
    ClickTab(pgStrengthParameters);
    const int help = w.HelpContext;
    // The entry run from code, as the tab runs it.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral(
        "YOU MUST DEFINE SHALLOW OR PILE FOUNDATIONS BEFORE YOU ACCESS THE EXPANSIVE SOILS PAGE")));
    w.SelectPage(pgExpansive);
    w.PageControl1Change(w.PageControl1);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgStrengthParameters);
    EXPECT_EQ(w.HelpContext, help);
    EXPECT_EQ(PreviousPageIndex, 1);
    EnterPage();
    ClickTab(pgGeotechnicalData);
    w.SelectPage(pgExpansive);
    w.PageControl1Change(w.PageControl1);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgExpansive);
    EXPECT_EQ(w.HelpContext, 150);
}

TEST_F(ShallowPageTest, ColumnHintsShowOnlyAfterTwoMovesInOneColumn) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    ASSERT_TRUE(w.CBShowHints->isChecked());
    for (TStringGrid* g : {w.SGrdShallowBC, w.SGRDSettlements}) {
        w.PageControl2->setCurrentIndex(g == w.SGrdShallowBC ? 0 : 1);
        QApplication::processEvents();
        MoveMouse(g->viewport(), g->CellRect(3, 2).center());
        EXPECT_EQ(g->Hint(), QString::fromStdString(ShallowGridHints[3]));
        EXPECT_FALSE(g->ShowHint());
        MoveMouse(g->viewport(), g->CellRect(3, 3).center());
        EXPECT_TRUE(g->ShowHint());
        MoveMouse(g->viewport(), g->CellRect(0, 3).center());
        EXPECT_EQ(g->Hint(), QStringLiteral("DEPTH OF EMBEDMENT"));
        EXPECT_FALSE(g->ShowHint());
    }
}

// ---------------------------------------------------------------------------
// Overburden illustration, screenshot
// ---------------------------------------------------------------------------

TEST_F(ShallowPageTest, TheOverburdenIllustration) {
    TFRMMain& w = Open();
    bool checked = false;
    script->Then(platform::AnswerWindow(QStringLiteral("FRMOverburden"), [&](QDialog& d) {
        checked = true;
        auto& o = dynamic_cast<TFRMOverburden&>(d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("ILLUSTRATION OF OVERBURDEN PRESSURE"));
        EXPECT_FALSE(o.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(o.windowFlags() & Qt::WindowMaximizeButtonHint);
        o.show();
        QApplication::processEvents();
        EXPECT_TRUE(o.isMaximized());
        EXPECT_EQ(o.Image1->heightForWidth(1122), 457);
        ClickAt(o.Image1, o.Image1->rect().center());
        SaveScreenshot(o, "overburden.png");
        o.BitBtn1->click();
    }));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral(
        "YOU CANNOT SELECT AN OPTION HERE.  THIS PICTURE IS ONLY INTENDED TO CLARIFY IF OVERBURDEN SHOULD BE "
        "SELECTED OR NOT")));
    w.BitBtn1->click();
    EXPECT_TRUE(checked);
}

// Each footing's load arrow starts below the explanation above it and keeps
// a visible length down to its column.
TEST(OverburdenPicture, LoadArrowsStayClearOfTheExplanations) {
    for (const auto& part : TOverburdenPicture::CaptionsAndLoads()) {
        EXPECT_GT(part.Load.p1().y(), part.Caption.bottom() + 4) << part.Caption.bottom();
        EXPECT_GE(part.Load.length(), 20.0);
        EXPECT_GT(part.Load.p2().y(), part.Load.p1().y()) << "the arrow points down";
        EXPECT_GT(part.Caption.height(), 15.0) << "the explanation has at least one line";
    }
}

// The window at a screen's size: no window manager here, so the window is
// given that size as a normal window.
void ShowAtSize(TFRMMain& w, QSize size) {
    w.setWindowState(Qt::WindowNoState);
    w.setFixedSize(size);
    QApplication::processEvents();
    QApplication::processEvents();
}

// The inputs' column fits the page at both screen sizes: every input and
// section lies inside the column's view, and the focus reaching an input on
// the right never scrolls the column sideways.
TEST_F(ShallowPageTest, InputColumnFitsTheWindowAtBothSizes) {
    TFRMMain& w = Open();
    SandProfile("20");
    EnterPage();
    auto* column = w.TSShallowBC->findChild<QScrollArea*>(QStringLiteral("ShallowInputs"));
    ASSERT_NE(column, nullptr);
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        ShowAtSize(w, size);
        QWidget* view = column->viewport();
        EXPECT_GT(view->width(), 0);
        std::vector<QWidget*> inputs = {w.EDTMinDepth, w.EDTLBRatio, w.EDTLoadInclinationB, w.EDTLoadInclinationL,
                                        w.EDTLoadEccentricityB, w.EDTLoadEccentricityL, w.EDTFS, w.EDTMaxSettlement,
                                        w.EDTMaxAllowedPressure, w.RGFootingShape, w.BitBtn1, w.CBBearingLoad};
        for (QGroupBox* box : w.Panel10->findChildren<QGroupBox*>()) inputs.push_back(box);
        for (QWidget* input : inputs) {
            if (!input->isVisibleTo(w.Panel10)) continue;  // the update button hides after a run
            if (auto* edit = qobject_cast<QLineEdit*>(input)) {
                edit->setFocus();
                QApplication::processEvents();
            }
            EXPECT_EQ(column->horizontalScrollBar()->value(), 0) << input->objectName().toStdString();
            const QPoint at = input->mapTo(view, QPoint(0, 0));
            EXPECT_GE(at.x(), 0) << input->objectName().toStdString() << " at " << size.width();
            EXPECT_LE(at.x() + input->width(), view->width())
                << input->objectName().toStdString() << " at " << size.width();
        }
        // Each section's caption fits its box.
        for (QGroupBox* box : w.Panel10->findChildren<QGroupBox*>())
            EXPECT_LT(box->fontMetrics().horizontalAdvance(box->title()) + 12, box->width())
                << box->title().toStdString();
        // The column scrolls upward and downward only, with its bar shown when it does.
        if (w.Panel10->height() > view->height()) {
            EXPECT_TRUE(column->verticalScrollBar()->isVisible());
        }
        // The column leaves the results most of the page.
        EXPECT_LT(column->width(), w.TSShallowBC->width() / 2);
    }
}

// "UPDATE DESIGN" is in full view as soon as an edit shows it, wherever the
// input column is scrolled to, at both sizes: the pointer is moved onto it.
TEST_F(ShallowPageTest, TheUpdateButtonIsInFullViewAtBothSizes) {
    TFRMMain& w = Open();
    SandProfile("20");
    EnterPage();
    auto* column = w.TSShallowBC->findChild<QScrollArea*>(QStringLiteral("ShallowInputs"));
    ASSERT_NE(column, nullptr);
    QPushButton* button = w.BBTNFoundationDesign;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        ShowAtSize(w, size);
        for (QLineEdit* edit : {w.EDTMinDepth, w.EDTFS, w.EDTMaxSettlement}) {
            PressEnter(w.EDTFS);  // a run hides the button
            ASSERT_TRUE(button->isHidden());
            Type(edit, edit->text() + QStringLiteral("0"));
            QApplication::processEvents();
            ASSERT_TRUE(button->isVisible()) << edit->objectName().toStdString();
            const QRect whole = button->rect();
            EXPECT_EQ(button->visibleRegion().boundingRect(), whole)
                << edit->objectName().toStdString() << " at " << size.width();
            // Inside the page and the window, not only inside its parent.
            const QRect onPage(button->mapTo(w.TSShallowBC, QPoint(0, 0)), button->size());
            EXPECT_TRUE(w.TSShallowBC->rect().contains(onPage)) << size.width();
            EXPECT_EQ(cursor.Moves().empty() ? QPoint() : cursor.Moves().back(),
                      button->mapToGlobal(whole.center()));
            Type(edit, edit->text().chopped(1));
        }
        // The column may scroll: the button stays where it is.
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << size.width();
    }
}

// A range of a single footing (one embedment depth, one width) plots that
// footing as a marker on both charts, in the colour of its series; a depth
// with several widths keeps its plain line.
TEST_F(ShallowPageTest, ASingleFootingIsPlottedOnBothCharts) {
    TFRMMain& w = Open();
    SandProfile("20");
    EnterPage();
    ASSERT_EQ(w.TCBearingCapacity->Series(0)->Count(), 7);
    EXPECT_FALSE(w.TCBearingCapacity->Series(0)->PointerVisible());
    Type(w.EDTMaxDepth, QStringLiteral("3"));
    Type(w.EDTMaxFootWidth, QStringLiteral("3"));
    PressEnter(w.EDTMaxFootWidth);
    ASSERT_EQ(BC().RowCount(), 3);
    ShowAtSize(w, QSize(1280, 800));
    for (int tab : {0, 1}) {
        w.PageControl2->setCurrentIndex(tab);
        QApplication::processEvents();
        TLineChart& chart = tab == 0 ? *w.TCBearingCapacity : *w.TCFootingSettlement;
        SCOPED_TRACE(chart.objectName().toStdString());
        ASSERT_EQ(chart.SeriesCount(), 1);
        TLineSeries& s = *chart.Series(0);
        ASSERT_EQ(s.Count(), 1);
        EXPECT_DOUBLE_EQ(s.XValue(0), 3.0);
        // The grid shows the pressure with one decimal, the settlement with two.
        if (tab == 0)
            EXPECT_NEAR(s.YValue(0), Num(BC().Cells(2, 2)), 0.05);
        else
            EXPECT_NEAR(s.YValue(0), Num(BC().Cells(3, 2)), 0.005);
        EXPECT_TRUE(s.PointerVisible());
        // The picture on screen has the series' colour around the footing.
        const QImage picture = chart.grab().toImage();
        const QColor colour = s.QtSeries()->color();
        const QPoint at(chart.BottomAxisPixel(s.XValue(0)), chart.LeftAxisPixel(s.YValue(0)));
        int near = 0;
        for (int dx = -5; dx <= 5; ++dx)
            for (int dy = -5; dy <= 5; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (!picture.rect().contains(p)) continue;
                const QColor c = picture.pixelColor(p);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) < 60)
                    ++near;
            }
        EXPECT_GT(near, 4) << "at " << at.x() << "," << at.y();
    }
}

// A new project takes the footings of the one before off the page: a unit
// switch afterwards finds no result of the old units, and the charts are
// titled in the new ones.
TEST_F(ShallowPageTest, ClearDataTakesTheFootingsOffThePageBeforeAUnitSwitch) {
    TFRMMain& w = Open();
    SandProfile("20");
    EnterPage();
    ASSERT_EQ(w.TCBearingCapacity->SeriesCount(), 3);
    ClickTab(pgGeotechnicalData);
    script->Then(platform::AnswerMessage(TModalResult::No,
                                         QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
    ASSERT_TRUE(w.BBTNClearDataClick());
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(w.TCBearingCapacity->SeriesCount(), 0);
    EXPECT_EQ(w.TCFootingSettlement->SeriesCount(), 0);
    EXPECT_EQ(BC().Cells(2, 2), QString());
    w.RGUnits->Button(1)->click();
    QApplication::processEvents();
    ASSERT_EQ(UnitSystem, 1);
    EXPECT_EQ(w.TCBearingCapacity->SeriesCount(), 0);
    EXPECT_EQ(w.TCBearingCapacity->LeftAxis().Title(), QStringLiteral("ALLOWED BEARING PRESSURE (kPA)"));
    EXPECT_EQ(w.TCBearingCapacity->BottomAxis().Title(), QStringLiteral("FOOTING WIDTH B (m)"));
    EXPECT_EQ(w.TCFootingSettlement->LeftAxis().Title(), QStringLiteral("FOOTING SETTLEMENT (MM)"));
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// The texts the bearing-pressure chart shows now.
QStringList ChartTexts(TLineChart& chart) {
    QStringList shown;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible()) shown << text->toPlainText();
    }
    return shown;
}

// The chart's axis titles keep their units at both sizes, and its legend is
// written in the size of the axis labels.
TEST_F(ShallowPageTest, BearingChartTitlesKeepTheirUnitsAtBothSizes) {
    TFRMMain& w = Open();
    SandClayGravelProfile("6", "14", "40");
    EnterPage();
    TLineChart& chart = *w.TCBearingCapacity;
    ASSERT_GT(chart.SeriesCount(), 1);
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        ShowAtSize(w, size);
        const QStringList shown = ChartTexts(chart);
        EXPECT_TRUE(shown.contains(QStringLiteral("ALLOWED BEARING PRESSURE (PSF)")))
            << size.width() << ": " << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("FOOTING WIDTH B (FT)"))) << size.width();
        EXPECT_EQ(chart.chart()->legend()->font().pointSizeF(),
                  chart.LeftAxis().QtAxis()->labelsFont().pointSizeF());
        EXPECT_LT(chart.chart()->legend()->geometry().width(), 0.3 * chart.width()) << size.width();
        // The legend's entries are whole.
        for (const char* entry : {"Depth of Embedment", "Embedment= 3.0 ft.", "Embedment= 5.0 ft."})
            EXPECT_TRUE(shown.contains(QLatin1String(entry))) << entry << " at " << size.width();
        const std::string name = "shallow-chart-" + std::to_string(size.width()) + ".png";
        SaveScreenshot(w, name.c_str());
    }
}

TEST_F(ShallowPageTest, ScreenshotAfterARun) {
    TFRMMain& w = Open();
    SandClayGravelProfile("6", "14", "40");
    EnterPage();
    ASSERT_EQ(BC().RowCount(), 23);
    SaveScreenshot(w, "shallow-bearing-capacity.png");
    w.PageControl2->setCurrentIndex(1);
    SaveScreenshot(w, "shallow-settlements.png");
}

// The water table is a site datum above the pages: changing it on this page
// enters the page again, and the footings are designed with it.
TEST_F(ShallowPageTest, TheWaterTableRerunsTheDesign) {
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    w.CBMaxAllowedSettlement->click();
    PressEnter(w.EDTFS);
    const double dry = Num(Row(2)[2]);
    w.CBWaterTable->click();  // at depth 0: the whole profile below water
    EXPECT_EQ(w.PageControl1->currentIndex(), pgShallowBC);
    const double submerged = Num(Row(2)[2]);
    EXPECT_LT(submerged, 0.75 * dry);
    Type(w.EDTWaterTableDepth, QStringLiteral("40"));  // below the profile
    EXPECT_EQ(Num(Row(2)[2]), dry);
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
}

// ---------------------------------------------------------------------------
// Runs that are refused
// ---------------------------------------------------------------------------

class RefusedLimitTest : public ShallowPageTest, public ::testing::WithParamInterface<bool> {};

// A prescribed pressure (or load) that is no number stops the run; the
// factor of safety in force stays as it was.
TEST_P(RefusedLimitTest, LeavesTheFactorOfSafetyInForce) {
    const bool load = GetParam();
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    TypeAndRun(w.EDTFS, QStringLiteral("2.5"));
    ASSERT_DOUBLE_EQ(ShallowFoundationFS, 2.5);
    const double settlementLimit = MaxAllowedSettlement;
    if (load) w.CBBearingLoad->click();
    // The pressure mode unchecks the factor of safety.
    w.CBMaxAllowedPressure->click();
    ASSERT_FALSE(w.CBFactorOfSafety->isChecked());
    const QString message = load ? QStringLiteral("Please provide a valid number for Max Allowed Load")
                                 : QStringLiteral("Please provide a valid number for Max Allowed Pressure");
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("x"));
    EXPECT_EQ(script->Shown().back().Text, message);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.5);
    EXPECT_DOUBLE_EQ(MaxAllowedSettlement, settlementLimit);
    // The next entry of the page shows the factor in force.
    ClickTab(pgGeotechnicalData);
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    EnterPage();
    EXPECT_EQ(w.EDTFS->text(), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 2.5);
}

INSTANTIATE_TEST_SUITE_P(PressureAndLoad, RefusedLimitTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "Load" : "Pressure");
                         });

TEST_F(ShallowPageTest, RangesOfMoreThanTenThousandFootingsAreRefused) {
    TFRMMain& w = Open();
    SandProfile("15");
    EnterPage();
    // Depths 5, 4 and 3 ft, widths 3 to 3003 ft by 0.5 ft: 3 x 6001 footings.
    const QString message = QStringLiteral(
        "THE RANGES OF EMBEDMENT AND WIDTH GIVE 18003 TRIAL FOOTINGS: A DESIGN RUN EVALUATES AT MOST 10000. "
        "PLEASE NARROW THE RANGES");
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    TypeAndRun(w.EDTMaxFootWidth, QStringLiteral("3003"));
    ASSERT_FALSE(script->Shown().empty());
    EXPECT_EQ(script->Shown().back().Text, message);
    // The range in force is kept; the footings of the range before are not
    // shown beside the range typed.
    EXPECT_LE(BC().RowCount(), 3);
    EXPECT_TRUE(BC().Cells(0, 2).isEmpty());
    EXPECT_DOUBLE_EQ(MaxFootingWidth, 6.0);
    EXPECT_DOUBLE_EQ(ShallowFoundationFS, 3.0);
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());
}

class DefaultInputTest : public ShallowPageTest, public ::testing::WithParamInterface<int> {};

TEST_P(DefaultInputTest, TheEditsStartFromTheDefaultDesignInput) {
    const uint8_t units = static_cast<uint8_t>(GetParam());
    TFRMMain& w = Open(units);
    const TFootingDesignInput in = DefaultFootingDesignInput(units);
    auto text = [](double v) { return QString::fromStdString(FloatToTextGeneral(v, 15, 0)); };
    EXPECT_EQ(w.EDTMinDepth->text(), text(in.MinDepth));
    EXPECT_EQ(w.EDTMaxDepth->text(), text(in.MaxDepth));
    EXPECT_EQ(w.EDTMinFootWidth->text(), text(in.MinWidth));
    EXPECT_EQ(w.EDTMaxFootWidth->text(), text(in.MaxWidth));
    EXPECT_EQ(w.EDTMaxSettlement->text(), text(in.SettlementLimit));
    EXPECT_EQ(w.EDTFS->text(), text(in.FactorOfSafety));
    EXPECT_EQ(w.EDTLBRatio->text(), text(in.LBRatio));
    EXPECT_EQ(w.CBMaxAllowedSettlement->isChecked(), in.SettlementLimit != kNoSettlementLimit);
    EXPECT_EQ(w.CBFactorOfSafety->isChecked(), in.FactorOfSafetyOn);
    EXPECT_EQ(w.CBOverburden->isChecked(), in.FullOverburden);
    EXPECT_DOUBLE_EQ(DepthStep, in.DepthStep);
    EXPECT_DOUBLE_EQ(FootingWidthStep, in.WidthStep);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, DefaultInputTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == 1 ? "SI" : "USCustomary");
                         });

// Every input of the page, changed by the user after a run, takes the run's
// footings off the page: the grids hold no footing, the charts no line, the
// update button shows, and a right click on the row a footing stood in opens
// no structural design. A case may first set a mode or shape its input needs
// (those run the design at once, so the page shows footings before the change).
class ShallowInputChangeTest;
struct ShallowInputCase {
    const char* Name;
    void (*Prepare)(ShallowInputChangeTest&, TFRMMain&);
    void (*Change)(ShallowInputChangeTest&, TFRMMain&);
    // The next run goes ahead (the pressure mode needs its allowed value first).
    bool Runs = true;
};
void PrintTo(const ShallowInputCase& k, std::ostream* os) { *os << k.Name; }

class ShallowInputChangeTest : public ShallowPageTest, public ::testing::WithParamInterface<ShallowInputCase> {
public:
    using ShallowPageTest::PressEnter;
    using ShallowPageTest::Type;
    using ShallowPageTest::TypeAndRun;
    using ShallowPageTest::script;
};

namespace {
void Nothing(ShallowInputChangeTest&, TFRMMain&) {}
void Rectangular(ShallowInputChangeTest&, TFRMMain& w) { w.RGFootingShape->Button(1)->click(); }
void PartOverburden(ShallowInputChangeTest&, TFRMMain& w) { user_driver::ClickOn(*w.CBOverburden); }
void PressureMode(ShallowInputChangeTest& t, TFRMMain& w) {
    user_driver::ClickOn(*w.CBMaxAllowedPressure);
    t.TypeAndRun(w.EDTMaxAllowedPressure, QStringLiteral("1500"));
}
void LoadMode(ShallowInputChangeTest& t, TFRMMain& w) {
    t.script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Please define desired allowed load")));
    user_driver::ClickOn(*w.CBBearingLoad);
}
// A typed input is judged when its edit is left.
#define TYPE_INTO(edit, text)                                 \
    [](ShallowInputChangeTest& fixture, TFRMMain& w) {        \
        fixture.Type(w.edit, QStringLiteral(text));           \
        user_driver::SendKey(w.edit, Qt::Key_Tab);            \
        QApplication::processEvents();                        \
    }
#define CLICK_ON(box) [](ShallowInputChangeTest&, TFRMMain& w) { user_driver::ClickOn(*w.box); }
}  // namespace

TEST_P(ShallowInputChangeTest, TakesTheFootingsOffThePage) {
    const ShallowInputCase& k = GetParam();
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    k.Prepare(*this, w);
    ASSERT_GT(BC().RowCount(), 3);
    ASSERT_FALSE(BC().Cells(bearing_grid::AllowablePressure, 2).isEmpty());
    ASSERT_GT(w.TCBearingCapacity->SeriesCount(), 0);
    ASSERT_GT(w.TCFootingSettlement->SeriesCount(), 0);
    ASSERT_TRUE(w.BBTNFoundationDesign->isHidden());

    k.Change(*this, w);
    EXPECT_LE(BC().RowCount(), 3);
    for (TStringGrid* g : {w.SGrdShallowBC, w.SGRDSettlements})
        for (int r = 2; r < g->RowCount(); ++r) EXPECT_EQ(g->RowTexts(r).join(QString()), QString()) << r;
    EXPECT_EQ(w.TCBearingCapacity->SeriesCount(), 0);
    EXPECT_EQ(w.TCFootingSettlement->SeriesCount(), 0);
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());

    // The row the first footing stood in opens nothing.
    SelectedFooting = TSelectedFooting{};
    const std::size_t shown = script->Shown().size();
    RightClickRow(BC(), 2);
    EXPECT_EQ(script->Shown().size(), shown);
    EXPECT_EQ(SelectedFooting, TSelectedFooting{});

    // UPDATE DESIGN brings the footings of the inputs shown, or is refused
    // with the page still empty.
    if (!k.Runs) {
        const QString message = w.CBBearingLoad->isChecked()
                                    ? QStringLiteral("Please provide a valid number for Max Allowed Load")
                                    : QStringLiteral("Please provide a valid number for Max Allowed Pressure");
        script->Then(platform::AnswerMessage(TModalResult::OK, message));
    }
    w.BBTNFoundationDesign->click();
    EXPECT_EQ(BC().RowCount() > 3, k.Runs);
    EXPECT_EQ(w.BBTNFoundationDesign->isHidden(), k.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, ShallowInputChangeTest,
    ::testing::Values(ShallowInputCase{"MinDepth", Nothing, TYPE_INTO(EDTMinDepth, "2")},
                      ShallowInputCase{"MaxDepth", Nothing, TYPE_INTO(EDTMaxDepth, "6")},
                      ShallowInputCase{"MinFootWidth", Nothing, TYPE_INTO(EDTMinFootWidth, "2")},
                      ShallowInputCase{"MaxFootWidth", Nothing, TYPE_INTO(EDTMaxFootWidth, "7")},
                      ShallowInputCase{"FactorOfSafety", Nothing, TYPE_INTO(EDTFS, "2.5")},
                      ShallowInputCase{"MaxSettlement", Nothing, TYPE_INTO(EDTMaxSettlement, "0.5")},
                      ShallowInputCase{"InclinationB", Nothing, TYPE_INTO(EDTLoadInclinationB, "5")},
                      ShallowInputCase{"InclinationL", Nothing, TYPE_INTO(EDTLoadInclinationL, "5")},
                      ShallowInputCase{"EccentricityB", Nothing, TYPE_INTO(EDTLoadEccentricityB, "0.2")},
                      ShallowInputCase{"EccentricityL", Nothing, TYPE_INTO(EDTLoadEccentricityL, "0.2")},
                      ShallowInputCase{"LBRatio", Rectangular, TYPE_INTO(EDTLBRatio, "3")},
                      ShallowInputCase{"OverburdenThickness", PartOverburden, TYPE_INTO(EDTOverburdenThickness, "1")},
                      ShallowInputCase{"FactorOfSafetyBox", Nothing, CLICK_ON(CBFactorOfSafety)},
                      ShallowInputCase{"SettlementBox", Nothing, CLICK_ON(CBMaxAllowedSettlement)},
                      ShallowInputCase{"PressureBoxOn", Nothing, CLICK_ON(CBMaxAllowedPressure), false},
                      ShallowInputCase{"PressureBoxOff", PressureMode, CLICK_ON(CBMaxAllowedPressure)},
                      ShallowInputCase{"AllowedPressure", PressureMode, TYPE_INTO(EDTMaxAllowedPressure, "2000")},
                      ShallowInputCase{"BearingLoadInPressureMode", PressureMode, LoadMode}),
    [](const ::testing::TestParamInfo<ShallowInputCase>& p) { return std::string(p.param.Name); });

#undef TYPE_INTO
#undef CLICK_ON

// The inputs that run the design at once (the footing shape, the full
// overburden, the load mode outside the pressure mode) show the footings of
// the new inputs, and a run that is refused leaves no footing on the page.
TEST_F(ShallowPageTest, ARefusedRunLeavesNoFootingOnThePage) {
    TFRMMain& w = Open();
    ClayProfile();
    EnterPage();
    w.RGFootingShape->Button(2)->click();
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());
    EXPECT_EQ(w.SGRDSettlements->RowTexts(2), Row(2));
    user_driver::ClickOn(*w.CBBearingLoad);
    EXPECT_EQ(BC().Cells(bearing_grid::AllowablePressure, 0), QStringLiteral("MAX LOAD"));
    // The run is the long footing's, in loads per length.
    EXPECT_EQ(w.TCBearingCapacity->LeftAxis().Title(), QStringLiteral("ALLOWED BEARING LOAD (KIPS/FT)"));
    EXPECT_TRUE(w.BBTNFoundationDesign->isHidden());

    const QString message = QStringLiteral(
        "THE RANGES OF EMBEDMENT AND WIDTH GIVE 18003 TRIAL FOOTINGS: A DESIGN RUN EVALUATES AT MOST 10000. "
        "PLEASE NARROW THE RANGES");
    script->Then(platform::AnswerMessage(TModalResult::OK, message));
    Type(w.EDTMaxFootWidth, QStringLiteral("3003"));
    user_driver::SendKey(w.EDTMaxFootWidth, Qt::Key_Tab);
    // The range of 3003 ft shows no footings of 6 ft, nor after its refusal.
    EXPECT_LE(BC().RowCount(), 3);
    w.BBTNFoundationDesign->click();
    ASSERT_FALSE(script->Shown().empty());
    EXPECT_EQ(script->Shown().back().Text, message);
    EXPECT_LE(BC().RowCount(), 3);
    EXPECT_EQ(w.TCBearingCapacity->SeriesCount(), 0);
    EXPECT_FALSE(w.BBTNFoundationDesign->isHidden());
}
