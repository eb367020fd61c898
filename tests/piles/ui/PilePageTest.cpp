// The Pile Bearing Capacity page driven in the real main window: a profile
// typed on the Geotechnical Data page, the page entered by its tab, inputs
// typed into the edits, the run started by Enter or its button, and every
// message and dialog answered from the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "app/ResultFileCommands.h"
#include "app/Themes.h"
#include "model/GlobalsSoil.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/ui/SelectWhatToPrintU.h"
#include "platform/Cursor.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "piles/ui/PileRunInputs.h"

#include <QComboBox>
#include <QDialog>
#include <QLineSeries>
#include <QRadioButton>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

constexpr double kPi = std::numbers::pi;

double Num(const QString& text) { return TextToFloat(text.toStdString()); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(';', start)) != std::string::npos; start = at + 1)
        cells.push_back(line.substr(start, at - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The published bearing factor of the tip (phi in degrees) and the earth
// pressure coefficient of a driven pile that is not an H-pile.
double NqStar(double phi) { return std::pow(10.0, 0.00045812 * phi * phi + 0.04451356 * phi + 0.03936644); }
double NcStar(double phi) { return std::pow(10.0, 0.00068856 * phi * phi + 0.01397789 * phi + 0.95406699); }
double DrivenK(double phi) { return phi < 30 ? 1.0 : phi > 37 ? 1.5 : 1.0 + 0.5 * (phi - 30) / 7; }

// A driven round pile of width B and length L with its top at the ground,
// in one deep drained layer of effective unit weight gamma, friction angle
// phi and cohesion c, by hand:
//   side: fs = K tan(delta) gamma z, delta = f phi; over the 50 slices at
//         their mid-depths the sum is exactly pi B K tan(delta) gamma L^2 / 2;
//   tip:  A (Nc*(phi) c + min(Nq*(phi) gamma L, Nq*(phi) tan(phi) qlim)),
//         A = pi B^2 / 4 and qlim = 1000 psf (US) or 47.8802588889 kPa (SI).
struct THandPile {
    double Tip, Side;
};
// The program turns degrees into radians by 0.017453293 and back by
// 57.29577951; the bearing factors take the angle of the mean tan(phi) below
// the tip, which the round trip moves by a few parts in 10^9.
constexpr double kDegToRad = 0.017453293;
constexpr double kRadToDeg = 57.29577951;
THandPile DrivenRoundPileByHand(double B, double L, double gamma, double phi, double c, double f, bool si) {
    const double rad = phi * kDegToRad;
    const double tipPhi = std::atan(std::tan(rad)) * kRadToDeg;
    const double side = kPi * B * DrivenK(phi) * std::tan(f * phi * kDegToRad) * gamma * L * L / 2.0;
    const double qlim = NqStar(tipPhi) * std::tan(rad) * (si ? 47.8802588889 : 1000.0);
    const double tip = kPi * B * B / 4.0 * (NcStar(tipPhi) * c + std::min(NqStar(tipPhi) * gamma * L, qlim));
    return {tip, side};
}

class PilePageTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }
    TStringGrid& BC() { return *Window->SGRDPileAxialBC; }
    QStringList Row(int r) { return BC().RowTexts(r); }
    // The grid holds no result: its heading and unit rows over one empty row.
    bool NoResultRows() {
        if (BC().FixedRows() != 2 || BC().RowCount() != 3) return false;
        for (int c = 0; c < BC().ColCount(); ++c)
            if (!BC().Cells(c, 2).isEmpty()) return false;
        return true;
    }

    // One sand layer from the ground down to 60 ft (or m), 20 blows.
    void SandProfile() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::SPTBlows, 2, "20");
    }
    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }
    void EnterPage() { ClickTab(pgPileBearingCapacity); }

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
    void TypeAndRun(QLineEdit* e, const QString& text) {
        Type(e, text);
        PressEnter(e);
    }
    void ClickRadio(platform::TRadioGroup* g, int index) {
        g->Button(index)->click();
        QApplication::processEvents();
    }

    platform::TCursorRecorder cursor;
};

}  // namespace

// ---------------------------------------------------------------------------
// The default run
// ---------------------------------------------------------------------------

struct DefaultRunCase {
    int Units;
    std::vector<const char*> Lengths;
    const char* LengthUnit;
    const char* ForceUnit;
    const char* BottomTitle;
    const char* LeftTitle;
    const char* CurveTitle;
    const char* SettlementTitle;
    const char* LoadTitle;
};

void PrintTo(const DefaultRunCase& k, std::ostream* os) { *os << (k.Units == 1 ? "SI" : "US customary"); }

class PileDefaultRunTest : public PilePageTest, public ::testing::WithParamInterface<DefaultRunCase> {};

// Entering the page runs the design of the default pile: a driven concrete
// round pile over the default range of lengths, longest first.
TEST_P(PileDefaultRunTest, EnteringThePageRunsTheDefaultDesign) {
    const DefaultRunCase& k = GetParam();
    TFRMMain& w = Open(k.Units);
    SandProfile();
    EnterPage();
    ASSERT_EQ(w.PageControl1->currentIndex(), pgPileBearingCapacity);
    EXPECT_TRUE(PilePageVisited);
    EXPECT_TRUE(FoundationPageVisited);
    EXPECT_EQ(PreviousPageIndex, 3);
    EXPECT_EQ(w.HelpContext, 140);
    EXPECT_EQ(PileMaterial, TPileMaterial::Concrete);
    EXPECT_EQ(PileType, TPileType::Driven);
    EXPECT_EQ(PileShape, TPileShape::Cylindrical);

    const int n = static_cast<int>(k.Lengths.size());
    ASSERT_EQ(BC().RowCount(), 2 + n);
    EXPECT_EQ(BC().FixedRows(), 2);
    EXPECT_EQ(AxialLengthCount, n);
    const QString L = QString::fromLatin1(k.LengthUnit), F = QString::fromLatin1(k.ForceUnit);
    EXPECT_EQ(Row(0), (QStringList{"PILE LENGTH", "ULT. TIP RESIST.", "ULT. SIDE RESIST.", "ALL. LOAD",
                                   "PLUGGED/UNPLUGGED"}));
    EXPECT_EQ(Row(1), (QStringList{L, F, F, F, ""}));
    double previous = 1e300;
    for (int i = 0; i < n; ++i) {
        const QStringList row = Row(2 + i);
        EXPECT_EQ(row[0], QString::fromLatin1(k.Lengths[static_cast<std::size_t>(i)])) << i;
        // A round concrete pile has no core to plug.
        EXPECT_EQ(row[4], QStringLiteral("SOLID")) << i;
        // The allowed load is the tip over 3 and the side over 2 (to the
        // 2 decimals shown), and it falls with the length.
        const double all = Num(row[3]);
        EXPECT_NEAR(all, Num(row[1]) / 3 + Num(row[2]) / 2, 0.011) << i;
        EXPECT_LT(all, previous) << i;
        previous = all;
        // The other grids list the same lengths.
        EXPECT_EQ(w.SGRDSelectPile->Cells(0, 2 + i), row[0]);
        EXPECT_EQ(w.SGRDPileAxialGroupBC->Cells(0, 2 + i), row[0]);
        EXPECT_TRUE(w.SGRDPileAxialGroupBC->Cells(3, 2 + i).isEmpty());
    }
    EXPECT_EQ(w.SGRDSelectPile->RowCount(), 2 + n);
    EXPECT_EQ(w.SGRDSelectPileGroup->RowCount(), 2 + n);

    // The capacity chart: the allowed load by length, and the empty cross.
    TLineChart& cap = *w.TCAxialBearingCapacity;
    ASSERT_EQ(cap.SeriesCount(), 3);
    ASSERT_EQ(w.PileAxialLinesArray->Count(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(w.PileAxialLinesArray->XValue(i), Num(k.Lengths[static_cast<std::size_t>(i)]), 1e-4);
        EXPECT_NEAR(w.PileAxialLinesArray->YValue(i), Num(Row(2 + i)[3]), 0.006);
    }
    EXPECT_EQ(w.CrossPileAxialLinesArrayX->Count(), 0);
    EXPECT_EQ(cap.Title(), QStringLiteral("SINGLE PILE ALLOWED AXIAL LOAD"));
    EXPECT_EQ(cap.BottomAxis().Title(), QString::fromLatin1(k.BottomTitle));
    EXPECT_EQ(cap.LeftAxis().Title(), QString::fromLatin1(k.LeftTitle));
    EXPECT_FALSE(cap.LegendVisible());
    // The left axis from 0 to a round maximum above the largest load.
    const double largest = Num(Row(2)[3]);
    EXPECT_DOUBLE_EQ(cap.LeftAxis().Minimum(), 0.0);
    EXPECT_GE(cap.LeftAxis().Maximum(), largest);
    EXPECT_LT(cap.LeftAxis().Maximum(), 1.25 * largest);

    // The load-settlement chart shows the longest pile: 51 points from the
    // origin, ending at its ultimate capacity (tip and side fully mobilised
    // once the tip has moved 50 x 0.05 in. or 50 x 1.27 mm).
    TLineChart& curve = *w.TCAxialLoadDeformation;
    EXPECT_EQ(curve.Title(), QString::fromLatin1(k.CurveTitle) + QString::fromLatin1(k.Lengths[0]) +
                                 (k.Units == 1 ? QStringLiteral(" M") : QStringLiteral(" FT")));
    EXPECT_EQ(curve.BottomAxis().Title(), QString::fromLatin1(k.SettlementTitle));
    EXPECT_EQ(curve.LeftAxis().Title(), QString::fromLatin1(k.LoadTitle));
    ASSERT_EQ(w.PileAxialSettlementsArray->Count(), 51);
    EXPECT_DOUBLE_EQ(w.PileAxialSettlementsArray->XValue(0), 0.0);
    EXPECT_DOUBLE_EQ(w.PileAxialSettlementsArray->YValue(0), 0.0);
    EXPECT_NEAR(w.PileAxialSettlementsArray->YValue(50), Num(Row(2)[1]) + Num(Row(2)[2]), 0.011);
    EXPECT_DOUBLE_EQ(curve.LeftAxis().Minimum(), 0.0);
    EXPECT_EQ(std::fmod(curve.LeftAxis().Maximum(), 5.0), 0.0);
    EXPECT_GE(curve.LeftAxis().Maximum(), 1.05 * w.PileAxialSettlementsArray->YValue(50));

    // The section edits show the values in use.
    EXPECT_EQ(w.EDTFSPileTip->text(), QStringLiteral("3.0"));
    EXPECT_EQ(w.EDTFSPileSide->text(), QStringLiteral("2.0"));
    EXPECT_NEAR(PilePerimeter, kPi * PileWidth, 1e-12);
    EXPECT_NEAR(PileTipCrossSectionalArea, kPi * PileWidth * PileWidth / 4, 1e-12);
    EXPECT_FALSE(w.EDTPilePerimeter->isEnabled());
    EXPECT_FALSE(w.EDTPileWallThickness->isEnabled());
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, PileDefaultRunTest,
    ::testing::Values(
        DefaultRunCase{0,
                       {"30.00", "29.00", "28.00", "27.00", "26.00", "25.00"},
                       "ft.", "kips", "PILE LENGTH L (FT)", "ALLOWED PILE LOAD (KIPS)",
                       "AXIAL LOAD VS SETTLEMENT OF SINGLE PILE OF LENGTH ", "PILE SETTLEMENT (IN)",
                       "DEVELOPED LOAD (KIPS)"},
        // 10 m down by 0.3 m while at least 8 m: 7 lengths.
        DefaultRunCase{1,
                       {"10.00", "9.70", "9.40", "9.10", "8.80", "8.50", "8.20", "8.00"},
                       "m", "kN", "PILE LENGTH L (m)", "ALLOWED PILE LOAD (kN)",
                       "AXIAL LOAD VS SETTLEMENT OF SINGLE PILE OF LENGTH ", "PILE SETTLEMENT (MM)",
                       "DEVELOPED LOAD (kN)"}),
    [](const ::testing::TestParamInfo<DefaultRunCase>& p) {
        return std::string(p.param.Units == 1 ? "SI" : "USCustomary");
    });

// ---------------------------------------------------------------------------
// Values worked out by hand, and the result files
// ---------------------------------------------------------------------------

// A single length of 25 ft: the grid row and both result files, byte by byte
// where the numbers follow from the hand calculation.
TEST_F(PilePageTest, OneLengthAgreesWithTheHandCalculationAndItsFiles) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    Type(w.EDTMaxPileDepth, "25");
    TypeAndRun(w.EDTMinPileDepth, "25");
    ASSERT_EQ(BC().RowCount(), 3);

    // The strength the correlations gave the layer; concrete: delta = 0.9 phi.
    const TLayer& sand = Layers[1];
    ASSERT_TRUE(sand.Drained);
    const THandPile hand = DrivenRoundPileByHand(1.5, 25.0, sand.UnitWeight, sand.FrictionAngle, sand.cohesion, 0.9,
                                                 false);
    const double tip = hand.Tip / 1000, side = hand.Side / 1000;
    const double allowed = tip / 3 + side / 2;
    EXPECT_EQ(Row(2), (QStringList{"25.00", Q(FloatToTextFixed(tip, 6, 2)), Q(FloatToTextFixed(side, 6, 2)),
                                   Q(FloatToTextFixed(allowed, 6, 2)), "SOLID"}));

    // "temppile": the inputs of the page (the round pile of 1.5 ft: perimeter
    // pi 1.5 = 4.712 ft, both areas pi 1.5^2 / 4 = 1.7671 ft^2; the default
    // f'c of 3000 psi), then the grid's headings, a unit for each column and
    // the one row.
    ASSERT_EQ(TempPilePath, ProgramFolder + "temppile");
    const std::string inputs =
        "PILE TYPE;DRIVEN\r\n"
        "PILE MATERIAL;CONCRETE\r\n"
        "PILE SHAPE;CYLINDRICAL\r\n"
        "PILE WIDTH (OR OUTER DIAMETER);1.500;ft.\r\n"
        "PILE PERIMETER;4.712;ft.\r\n"
        "PILE CROSS SECTIONAL AREA;1.7671;ft^2\r\n"
        "PILE TIP CROSS SECTIONAL AREA;1.7671;ft^2\r\n"
        "CONCRETE STRENGTH F'C;3000.00;psi\r\n"
        "MINIMUM DEPTH OF EMBEDMENT;25.00;ft.\r\n"
        "MAXIMUM DEPTH OF EMBEDMENT;25.00;ft.\r\n"
        "STEP OF PILE LENGTHS;1.00;ft.\r\n"
        "DEPTH OF FOUNDATION SURFACE;0.00;ft.\r\n"
        "TIP FACTOR OF SAFETY;3.00\r\n"
        "SIDE FACTOR OF SAFETY;2.00\r\n"
        "\r\n";
    const std::string expected =
        "sep=;\r\nBEARING CAPACITY OF PILE\r\n\r\n" + inputs +
        "PILE LENGTH;ULT. TIP RESIST.;ULT. SIDE RESIST.;ALL. LOAD;PLUGGED/UNPLUGGED\r\n"
        "ft.;kips;kips;kips;\r\n"
        "25.00;" +
        FloatToTextFixed(tip, 10, 6) + ";" + FloatToTextFixed(side, 10, 6) + ";" + FloatToTextFixed(allowed, 10, 6) +
        ";SOLID\r\n";
    EXPECT_EQ(FileBytes(TempPilePath), expected);

    // "temppile2": one group of three columns, 51 points from the origin to
    // the ultimate capacity.
    ASSERT_EQ(TempPile2Path, ProgramFolder + "temppile2");
    const std::vector<std::string> lines = Lines(FileBytes(TempPile2Path));
    ASSERT_EQ(lines.size(), 3u + 15u + 2u + 51u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "LOAD VS DEFORMATION OF EACH PILE");
    EXPECT_EQ(lines[2], "");
    std::string head;
    for (std::size_t i = 3; i < 18; ++i) head += lines[i] + "\r\n";
    EXPECT_EQ(head, inputs);
    EXPECT_EQ(lines[18], "PILE LENGTH;SETTLEMENT;LOAD");
    EXPECT_EQ(lines[19], "ft.;in.;kips");
    EXPECT_EQ(lines[20], "25.00;0.000000;0.0000");
    const std::vector<std::string> last = Split(lines.back());
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0], "25.00");
    EXPECT_EQ(last[2], FloatToTextFixed(tip + side, 10, 4));
    // The top settles by the tip's 2.5 in. and the shortening of the pile.
    EXPECT_GT(TextToFloat(last[1]), 2.5);
}

// An open pipe in sand: the unplugged pass (the steel ring at the tip, the
// outer and half the inner perimeter) gives less than the plugged one and
// governs, which the grid and the file say.
TEST_F(PilePageTest, AnOpenPipeIsUnplugged) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ClickRadio(w.RGPileMaterial, static_cast<int>(TPileMaterial::Steel));
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::Pipe));
    EXPECT_TRUE(w.EDTPileWallThickness->isEnabled());
    // Width 1.5 ft and wall 0.5 in.: perimeter pi 1.5 = 4.712 ft, the ring
    // pi 1.5^2 / 4 - pi (1.5 - 1/12)^2 / 4 = 0.191 ft^2, the tip pi 1.5^2 / 4 = 1.767 ft^2.
    EXPECT_EQ(w.EDTPilePerimeter->text(), QStringLiteral("4.712"));
    EXPECT_EQ(w.EDTPileCrossSectionalArea->text(), QStringLiteral("0.191"));
    EXPECT_EQ(w.EDTPileTipCrossSectionalArea->text(), QStringLiteral("1.767"));
    TypeAndRun(w.EDTMaxPileDepth, "30");
    ASSERT_EQ(BC().RowCount(), 8);
    for (int r = 2; r < 8; ++r) EXPECT_EQ(BC().Cells(4, r), QStringLiteral("UNPLUGGED")) << r;
    // Unplugged tip: the ring pi t (B - t) with t = 0.5 in. = 1/24 ft, under
    // the limited unit tip resistance Nq* tan(phi) 1000 psf.
    const TLayer& sand = Layers[1];
    const double phi = sand.FrictionAngle * kPi / 180.0;
    const double t = 1.0 / 24.0;
    const double ring = kPi * t * (1.5 - t);
    const double tip = ring * std::min(NqStar(sand.FrictionAngle) * std::tan(phi) * 1000.0,
                                       NqStar(sand.FrictionAngle) * sand.UnitWeight * 30.0) / 1000.0;
    EXPECT_EQ(BC().Cells(1, 2), Q(FloatToTextFixed(tip, 6, 2)));
    // Unplugged side: steel (delta = 2/3 phi) over pi (B + 0.5 (B - 2t)).
    const double perimeter = kPi * (1.5 + 0.5 * (1.5 - 2 * t));
    const double side =
        perimeter * DrivenK(sand.FrictionAngle) * std::tan(2.0 / 3.0 * phi) * sand.UnitWeight * 900.0 / 2 / 1000;
    EXPECT_EQ(BC().Cells(2, 2), Q(FloatToTextFixed(side, 6, 2)));
    const std::vector<std::string> lines = Lines(FileBytes(TempPilePath));
    // The title, 14 inputs of the steel pipe and an empty line, the headings
    // and units, then the 6 lengths.
    ASSERT_EQ(lines.size(), 3u + 15u + 2u + 6u);
    EXPECT_EQ(lines[4], "PILE MATERIAL;STEEL");
    EXPECT_EQ(lines[5], "PILE SHAPE;PIPE");
    EXPECT_EQ(lines[7], "PILE WALL THICKNESS;0.500;in.");
    EXPECT_EQ(lines[18], "PILE LENGTH;ULT. TIP RESIST.;ULT. SIDE RESIST.;ALL. LOAD;PLUGGED/UNPLUGGED");
    EXPECT_EQ(Split(lines[20]).back(), "UNPLUGGED");
}

// ---------------------------------------------------------------------------
// Refused and unreadable inputs
// ---------------------------------------------------------------------------

struct UnreadableCase {
    const char* Edit;        // object name of the edit
    const char* Message;     // the error box
    const char* WrittenBack; // the edit's text after the run
};

class PileUnreadableInputTest : public PilePageTest, public ::testing::WithParamInterface<UnreadableCase> {};

// An unreadable text shows its message, the edit gets the value used and
// the run goes on with it.
TEST_P(PileUnreadableInputTest, ShowsItsMessageAndTheRunGoesOn) {
    const UnreadableCase& k = GetParam();
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    const QStringList before = Row(2);
    auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(k.Edit));
    ASSERT_NE(edit, nullptr);
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(k.Message)));
    TypeAndRun(edit, QStringLiteral("x"));
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_EQ(edit->text(), QString::fromLatin1(k.WrittenBack));
    // The defaults were used: the same pile as before.
    ASSERT_EQ(BC().RowCount(), 8);
    EXPECT_EQ(Row(2), before);
    EXPECT_TRUE(std::filesystem::exists(TempPilePath));
}

INSTANTIATE_TEST_SUITE_P(
    EachEdit, PileUnreadableInputTest,
    ::testing::Values(
        UnreadableCase{"EDTFSPileTip", "Please provide a valid number for the factor of safety for the pile tip resistance",
                       "3"},
        UnreadableCase{"EDTFSPileSide",
                       "Please provide a valid number for the factor of safety for the pile side resistance", "2"},
        UnreadableCase{"EdtDepthOfPileTop", "Please provide a valid number for the depth of the top of the embedded pile",
                       "0"},
        UnreadableCase{"EDTMinPileDepth", "Please provide a valid number for Min Depth Of Pile Embedment", "25.0"},
        UnreadableCase{"EDTMaxPileDepth", "Please provide a valid number for Max Depth Of Pile Embedment", "30.0"},
        UnreadableCase{"EdtPileWidth", "Please provide a valid number for pile width", "1.500"},
        UnreadableCase{"EDTPileTipCrossSectionalArea",
                       "Please provide a valid number for pile tip cross-sectional area", "1.767"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& p) { return std::string(p.param.Edit); });

// A minimum length above the maximum (typed 25 and 10: before, a single
// pile of 10 ft ran) is refused with both lengths named; the model keeps the
// range in force and no pile of either length is shown. Once the range is in
// order the run goes ahead.
TEST_F(PilePageTest, AMinimumAboveTheMaximumIsRefused) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ASSERT_EQ(BC().RowCount(), 8);
    ASSERT_EQ(MinPileDepth, 25.0);
    ASSERT_EQ(MaxPileDepth, 30.0);
    const TAxialPileDesignInput before = CurrentAxialPileDesignInput();
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE MINIMUM DEPTH OF EMBEDMENT (25.00 ft.) MUST NOT EXCEED THE MAXIMUM "
                                         "DEPTH OF EMBEDMENT (10.00 ft.)")));
    Type(w.EDTMinPileDepth, "25");
    TypeAndRun(w.EDTMaxPileDepth, "10");
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    // The model as it was, the edits as typed, no pile shown.
    EXPECT_TRUE(CurrentAxialPileDesignInput() == before);
    EXPECT_EQ(w.EDTMinPileDepth->text(), QStringLiteral("25"));
    EXPECT_EQ(w.EDTMaxPileDepth->text(), QStringLiteral("10"));
    EXPECT_TRUE(NoResultRows());
    EXPECT_FALSE(w.AxialPileDesignStands());
    EXPECT_FALSE(std::filesystem::exists(TempPilePath));
    // Mended: 30 down to 25 ft.
    TypeAndRun(w.EDTMaxPileDepth, "30");
    ASSERT_EQ(BC().RowCount(), 8);
    EXPECT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
    EXPECT_EQ(BC().Cells(0, 7), QStringLiteral("25.00"));
    EXPECT_EQ(MaxPileDepth, 30.0);
    // Equal lengths design the one pile.
    TypeAndRun(w.EDTMinPileDepth, "30");
    ASSERT_EQ(BC().RowCount(), 3);
    EXPECT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
    EXPECT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
}

// The range of lengths on screen is the one the model holds and the run
// uses, 25 to 30 ft, on a fresh start, after Clear Data and after a document
// read, whatever range was typed and run before each.
TEST_F(PilePageTest, TheRangeOfLengthsShownIsTheOneInForce) {
    TFRMMain& w = Open();
    SandProfile();
    const std::string doc = Folder->File("sand.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(doc), QStringLiteral("SAVE DATA")));
    w.SaveData1->trigger();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    auto inForce = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(w.EDTMinPileDepth->text(), QStringLiteral("25"));
        EXPECT_EQ(w.EDTMaxPileDepth->text(), QStringLiteral("30"));
        EXPECT_EQ(MinPileDepth, 25.0);
        EXPECT_EQ(MaxPileDepth, 30.0);
        // The edits untouched, the run designs 30 down to 25 ft.
        EnterPage();
        ASSERT_EQ(BC().RowCount(), 8);
        EXPECT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
        EXPECT_EQ(BC().Cells(0, 7), QStringLiteral("25.00"));
        // Another range typed and run.
        Type(w.EDTMinPileDepth, "12");
        TypeAndRun(w.EDTMaxPileDepth, "18");
        ASSERT_EQ(BC().RowCount(), 9);
        EXPECT_EQ(MinPileDepth, 12.0);
        ClickTab(pgGeotechnicalData);
    };
    inForce("a fresh start");
    if (DataModified)
        script->Then(platform::AnswerMessage(TModalResult::No,
                                             QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
    w.BBTNClearData->click();
    QApplication::processEvents();
    SandProfile();
    inForce("Clear Data");
    w.ReadDocumentFile(doc);
    QApplication::processEvents();
    inForce("a document read");
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
}

// Values below their limits are raised without a message: a factor of safety
// of 0 becomes 1, a negative depth of the pile top 0.
TEST_F(PilePageTest, ValuesBelowTheirLimitsAreRaised) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    Type(w.EDTFSPileTip, "0");
    Type(w.EdtDepthOfPileTop, "-2");
    TypeAndRun(w.EDTFSPileSide, "0");
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    EXPECT_EQ(w.EDTFSPileTip->text(), QStringLiteral("1"));
    EXPECT_EQ(w.EDTFSPileSide->text(), QStringLiteral("1"));
    EXPECT_EQ(w.EdtDepthOfPileTop->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(PileTipFS, 1.0);
    EXPECT_DOUBLE_EQ(PileTopDepth, 0.0);
    EXPECT_NEAR(Num(Row(2)[3]), Num(Row(2)[1]) + Num(Row(2)[2]), 0.011);
}

// A run that is refused empties the grids and charts and removes the result
// files: nothing of the earlier pile is left to be read or saved as current.
TEST_F(PilePageTest, ARefusedRunLeavesNothingStale) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ASSERT_TRUE(std::filesystem::exists(TempPilePath));
    ClickRadio(w.RGPileMaterial, static_cast<int>(TPileMaterial::Steel));
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::Pipe));
    // A wall of 9 in. is half the width of 1.5 ft.
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("THE PIPE WALL THICKNESS MUST BE LESS THAN HALF THE PILE WIDTH")));
    TypeAndRun(w.EDTPileWallThickness, "9");
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    // The heading and unit rows stay fixed over one empty row: no heading is
    // shown as a selected row of results.
    const QString unitRow = BC().Cells(0, 1);
    EXPECT_FALSE(unitRow.isEmpty());
    EXPECT_EQ(BC().RowCount(), 3);
    EXPECT_EQ(BC().FixedRows(), 2);
    EXPECT_GE(BC().Row(), 2);
    EXPECT_EQ(BC().Cells(0, 1), unitRow);
    for (int c = 0; c < BC().ColCount(); ++c) EXPECT_TRUE(BC().Cells(c, 2).isEmpty()) << c;
    EXPECT_EQ(w.TCAxialBearingCapacity->SeriesCount(), 0);
    EXPECT_EQ(w.PileAxialSettlementsArray, nullptr);
    EXPECT_FALSE(std::filesystem::exists(TempPilePath));
    EXPECT_FALSE(std::filesystem::exists(TempPile2Path));
    // Saving says there is nothing to save.
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(result_files::NothingToSaveMessage)));
    w.SaveAxialPileBearingCapacityCalcs1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    // The wall typed stays as typed, and a thinner wall runs again.
    EXPECT_EQ(w.EDTPileWallThickness->text(), QStringLiteral("9"));
    TypeAndRun(w.EDTPileWallThickness, "0.5");
    EXPECT_EQ(BC().RowCount(), 8);
    EXPECT_TRUE(std::filesystem::exists(TempPilePath));
}

// The shape Helical opens the Helical Piles page and computes nothing here:
// the grid is emptied.
TEST_F(PilePageTest, TheHelicalShapeOpensItsPageAndEmptiesTheGrid) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::Helical));
    EXPECT_TRUE(HelixDesignPending);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TSHelicalPiles);
    EXPECT_EQ(w.HelpContext, 180);
    // The first show of the helical page gives the pile page its first shape
    // back; a second choice of Helical stays.
    EXPECT_EQ(PileShape, TPileShape::Cylindrical);
    w.SelectPage(pgPileBearingCapacity);
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::Helical));
    EXPECT_EQ(PileShape, TPileShape::Helical);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TSHelicalPiles);
    w.SelectPage(pgPileBearingCapacity);
    w.BBTNPileAxialDesign->show();
    w.BBTNPileAxialDesign->click();
    EXPECT_TRUE(NoResultRows());
    EXPECT_TRUE(BC().Cells(0, 2).isEmpty());
    EXPECT_EQ(BC().Cells(0, 0), QStringLiteral("PILE LENGTH"));
    EXPECT_FALSE(std::filesystem::exists(TempPilePath));
    EXPECT_TRUE(script->Shown().empty());
}

// ---------------------------------------------------------------------------
// Section inputs
// ---------------------------------------------------------------------------

// HP with no section chosen takes the first section of the table, as driven
// steel; its width is the smaller table dimension (in.) times 1/12 or 0.0254.
class PileHPTest : public PilePageTest, public ::testing::WithParamInterface<int> {};

TEST_P(PileHPTest, ChoosingHPTakesTheFirstSectionAsDrivenSteel) {
    const int units = GetParam();
    TFRMMain& w = Open(units);
    SandProfile();
    EnterPage();
    EXPECT_FALSE(w.CBHPPiles->isEnabled());  // a concrete pile
    ClickRadio(w.RGPileType, static_cast<int>(TPileType::Drilled));
    EXPECT_EQ(w.RGPileMaterial->ItemIndex(), static_cast<int>(TPileMaterial::Concrete));
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::HP));
    EXPECT_EQ(w.RGPileType->ItemIndex(), static_cast<int>(TPileType::Driven));
    EXPECT_EQ(w.RGPileMaterial->ItemIndex(), static_cast<int>(TPileMaterial::Steel));
    EXPECT_EQ(PileMaterial, TPileMaterial::Steel);
    EXPECT_EQ(PileType, TPileType::Driven);
    EXPECT_TRUE(w.PNLSteelStrength->isVisibleTo(&w));
    EXPECT_FALSE(w.PNLConcreteStrength->isVisibleTo(&w));
    EXPECT_EQ(w.CBHPPiles->currentIndex(), 0);
    EXPECT_TRUE(w.CBHPPiles->isEnabled());
    EXPECT_EQ(SelectedHPPile, 0);
    const THPPile& hp = HPPiles[0];
    const double kh = units == 1 ? 0.0254 : 1.0 / 12.0;
    EXPECT_DOUBLE_EQ(PileWidth, kh * std::min(hp.FlangeWidth, hp.Depth));
    EXPECT_DOUBLE_EQ(PilePerimeter, 2 * (hp.Depth + hp.FlangeWidth) * kh);
    EXPECT_DOUBLE_EQ(PileCrossSectionalArea, hp.Area * kh * kh);
    EXPECT_EQ(w.EdtPileWidth->text(), Q(FloatToTextFixed(PileWidth, 8, units == 1 ? 4 : 3)));
    // The run takes the section from the table, with the plug ratio of an H.
    w.BBTNPileAxialDesign->click();
    EXPECT_FALSE(BC().Cells(0, 2).isEmpty());
    EXPECT_DOUBLE_EQ(PilePlugRatio, 0.5);
    EXPECT_DOUBLE_EQ(PileWidth, kh * std::min(hp.FlangeWidth, hp.Depth));
    // The drawing shows an H: two flanges and a web.
    int lines = 0;
    for (const TDrawPrimitive& p : w.MIPileCrossSection->Primitives()) lines += p.Kind == TDrawKind::Line;
    EXPECT_EQ(lines, 3);
    // Picking another section from the list.
    w.CBHPPiles->setCurrentIndex(2);
    emit w.CBHPPiles->activated(2);
    EXPECT_EQ(SelectedHPPile, 2);
    EXPECT_DOUBLE_EQ(PileWidth, kh * std::min(HPPiles[2].FlangeWidth, HPPiles[2].Depth));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, PileHPTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == 1 ? "SI" : "USCustomary");
                         });

// The shape Other: the perimeter and shaft area are typed and used as typed.
TEST_F(PilePageTest, TheShapeOtherUsesTheTypedSection) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ClickRadio(w.RGPileShape, static_cast<int>(TPileShape::Other));
    EXPECT_TRUE(w.EDTPilePerimeter->isEnabled());
    EXPECT_TRUE(w.EDTPileCrossSectionalArea->isEnabled());
    EXPECT_TRUE(UserPilePerimeter && UserPileArea && UserPileTipArea);
    // A square section of 1.5 ft typed by hand: 6 ft around, 2.25 ft^2.
    Type(w.EDTPilePerimeter, "6");
    Type(w.EDTPileCrossSectionalArea, "2.25");
    Type(w.EDTMinPileDepth, "25");
    Type(w.EDTMaxPileDepth, "25");
    TypeAndRun(w.EDTPileTipCrossSectionalArea, "2.25");
    ASSERT_EQ(BC().RowCount(), 3);
    EXPECT_DOUBLE_EQ(PilePerimeter, 6.0);
    const TLayer& sand = Layers[1];
    const double phi = sand.FrictionAngle * kPi / 180.0;
    const double side = 6.0 * DrivenK(sand.FrictionAngle) * std::tan(0.9 * phi) * sand.UnitWeight * 625.0 / 2 / 1000;
    const double tip =
        2.25 * std::min(NqStar(sand.FrictionAngle) * std::tan(phi) * 1000.0, NqStar(sand.FrictionAngle) * sand.UnitWeight * 25.0) /
        1000;
    EXPECT_EQ(BC().Cells(1, 2), Q(FloatToTextFixed(tip, 6, 2)));
    EXPECT_EQ(BC().Cells(2, 2), Q(FloatToTextFixed(side, 6, 2)));
    // The drawing of a typed section is its dashed outline.
    ASSERT_FALSE(w.MIPileCrossSection->Primitives().empty());
    EXPECT_EQ(w.MIPileCrossSection->Primitives().back().PenStyle, Qt::DashLine);
}

// A typed tip area (an enlarged base) survives a change of the factors of
// safety, but not "Reset Tip Area" or a change of the width.
TEST_F(PilePageTest, ATypedTipAreaSurvivesUntilResetOrAWidthChange) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ClickRadio(w.RGPileType, static_cast<int>(TPileType::Drilled));
    // The change takes the driven pile's rows off the grid; the run lists the shaft's.
    EXPECT_TRUE(NoResultRows());
    w.BBTNPileAxialDesign->click();
    const double plainTip = Num(Row(2)[1]);
    // Clicking into the tip area and typing 4 ft^2.
    ClickAt(w.EDTPileTipCrossSectionalArea, w.EDTPileTipCrossSectionalArea->rect().center());
    TypeAndRun(w.EDTPileTipCrossSectionalArea, "4");
    EXPECT_TRUE(UserPileTipArea);
    EXPECT_TRUE(w.BBTNResetTipArea->isEnabled());
    EXPECT_DOUBLE_EQ(PileTipCrossSectionalArea, 4.0);
    const double bigTip = Num(Row(2)[1]);
    // The tip resistance grows with the area: 4 / (pi 1.5^2 / 4).
    EXPECT_NEAR(bigTip / plainTip, 4.0 / (kPi * 2.25 / 4), 0.01);
    TypeAndRun(w.EDTFSPileTip, "2.5");
    EXPECT_DOUBLE_EQ(PileTipCrossSectionalArea, 4.0);
    EXPECT_EQ(Num(Row(2)[1]), bigTip);
    w.BBTNResetTipArea->click();
    EXPECT_FALSE(UserPileTipArea);
    EXPECT_FALSE(w.BBTNResetTipArea->isEnabled());
    EXPECT_NEAR(PileTipCrossSectionalArea, kPi * 2.25 / 4, 1e-12);
    w.BBTNPileAxialDesign->click();
    EXPECT_NEAR(Num(Row(2)[1]), plainTip, 0.006);
    // Typed again, then the width changes.
    TypeAndRun(w.EDTPileTipCrossSectionalArea, "4");
    EXPECT_TRUE(UserPileTipArea);
    Type(w.EdtPileWidth, "2");
    EXPECT_FALSE(UserPileTipArea);
    EXPECT_NEAR(PileTipCrossSectionalArea, kPi, 1e-12);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// An input change shows "UPDATE DESIGN" and moves the pointer onto it; Enter runs it.
TEST_F(PilePageTest, AnInputChangePointsAtTheRunButton) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    w.BBTNPileAxialDesign->hide();
    cursor.Clear();
    Type(w.EdtPileWidth, "2");
    EXPECT_FALSE(w.BBTNPileAxialDesign->isHidden());
    ASSERT_FALSE(cursor.Moves().empty());
    EXPECT_EQ(cursor.Moves().back(), w.BBTNPileAxialDesign->mapToGlobal(w.BBTNPileAxialDesign->rect().center()));
    // The section follows the width at once: pi 2 = 6.283 ft.
    EXPECT_EQ(w.EDTPilePerimeter->text(), QStringLiteral("6.283"));
    PressEnter(w.EdtPileWidth);
    EXPECT_TRUE(w.BBTNPileAxialDesign->isHidden());
    EXPECT_DOUBLE_EQ(PileWidth, 2.0);
    EXPECT_EQ(w.EdtPileWidth->text(), QStringLiteral("2.000"));
}

// ---------------------------------------------------------------------------
// Grid, read-outs and saving
// ---------------------------------------------------------------------------

TEST_F(PilePageTest, ClickingARowPlotsItsLoadSettlementCurve) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    TLineChart& curve = *w.TCAxialLoadDeformation;
    const QString longest = curve.Title();
    // The heading rows plot nothing.
    user_driver::ClickCell(BC(), 1, 0);
    EXPECT_EQ(curve.Title(), longest);
    user_driver::ClickCell(BC(), 1, 4);
    EXPECT_EQ(AxialGridRow, 4);
    EXPECT_EQ(curve.Title(), QStringLiteral("AXIAL LOAD VS SETTLEMENT OF SINGLE PILE OF LENGTH 28.00 FT"));
    EXPECT_NEAR(w.PileAxialSettlementsArray->YValue(50), Num(Row(4)[1]) + Num(Row(4)[2]), 0.011);
    user_driver::ClickCell(BC(), 1, 1);
    EXPECT_EQ(AxialGridRow, 4);
    EXPECT_EQ(curve.Title(), QStringLiteral("AXIAL LOAD VS SETTLEMENT OF SINGLE PILE OF LENGTH 28.00 FT"));
}

// The capacity read-out follows the curve; far from it the panel hides.
TEST_F(PilePageTest, TheCapacityReadoutFollowsTheCurve) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    w.resize(1280, 800);
    QApplication::processEvents();
    TLineChart& chart = *w.TCAxialBearingCapacity;
    // At 27.5 ft the curve lies halfway between the loads of 28 and 27 ft.
    const double g = (AxialTraceLoads[2] + AxialTraceLoads[3]) / 2;
    const int x = chart.BottomAxisPixel(27.5);
    TraceLastY = 0;
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(g) + 10));
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(g)));
    ASSERT_TRUE(w.Panel19->isVisible());
    // The length under the pointer (within a pixel of 27.5 ft) and the load
    // of the curve there, by linear interpolation between 28 and 27 ft.
    ASSERT_TRUE(w.Label20->text().startsWith(QStringLiteral("Pile Length = ")));
    ASSERT_TRUE(w.Label20->text().endsWith(QStringLiteral(" ft.")));
    const double shown = Num(w.Label20->text().section(' ', 3, 3));
    EXPECT_NEAR(shown, 27.5, 0.05);
    const double atShown = AxialTraceLoads[3] + (shown - 27.0) * (AxialTraceLoads[2] - AxialTraceLoads[3]);
    ASSERT_TRUE(w.Label21->text().startsWith(QStringLiteral("Pile Capacity = ")));
    ASSERT_TRUE(w.Label21->text().endsWith(QStringLiteral(" kips")));
    const double capacity = Num(w.Label21->text().section(' ', 3, 3));
    EXPECT_NEAR(capacity, atShown, 0.011 + 0.005 * std::fabs(AxialTraceLoads[2] - AxialTraceLoads[3]));
    ASSERT_EQ(w.CrossPileAxialLinesArrayY->Count(), 2);
    EXPECT_NEAR(w.CrossPileAxialLinesArrayY->YValue(0), capacity, 0.006);
    EXPECT_NEAR(w.CrossPileAxialLinesArrayX->XValue(0), shown, 0.006);
    // Far below the curve: the cross and the panel go.
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(0.2 * g)));
    EXPECT_FALSE(w.Panel19->isVisible());
    EXPECT_EQ(w.CrossPileAxialLinesArrayY->Count(), 0);
    // "Trace Graphs" off: no read-out.
    w.CBTraceAxialPileGraphs->setChecked(false);
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(g) + 5));
    EXPECT_FALSE(w.Panel19->isVisible());
}

// The load-settlement read-out gives the load of the curve at the
// settlement under the pointer.
TEST_F(PilePageTest, TheLoadSettlementReadoutFollowsTheCurve) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    TLineChart& chart = *w.TCAxialLoadDeformation;
    // Halfway between points 10 and 11 of the curve of the longest pile.
    const double x = (LoadSettlementTraceX[10] + LoadSettlementTraceX[11]) / 2;
    const double y = (LoadSettlementTraceY[10] + LoadSettlementTraceY[11]) / 2;
    TraceLastY = 0;
    MoveMouse(chart.viewport(), QPoint(chart.BottomAxisPixel(x), chart.LeftAxisPixel(y) + 10));
    MoveMouse(chart.viewport(), QPoint(chart.BottomAxisPixel(x), chart.LeftAxisPixel(y)));
    ASSERT_TRUE(w.Panel22->isVisible());
    ASSERT_TRUE(w.Label23->text().startsWith(QStringLiteral("Settlement = ")));
    EXPECT_TRUE(w.Label23->text().endsWith(QStringLiteral(" in.")));
    ASSERT_TRUE(w.Label24->text().startsWith(QStringLiteral("Pile Load = ")));
    EXPECT_TRUE(w.Label24->text().endsWith(QStringLiteral(" kips")));
    // The shown load lies on the chord between the two points at the shown settlement.
    const double s = Num(w.Label23->text().section(' ', 2, 2));
    const double chord = LoadSettlementTraceY[10] + (s - LoadSettlementTraceX[10]) /
                                                       (LoadSettlementTraceX[11] - LoadSettlementTraceX[10]) *
                                                       (LoadSettlementTraceY[11] - LoadSettlementTraceY[10]);
    const double slope = (LoadSettlementTraceY[11] - LoadSettlementTraceY[10]) /
                         (LoadSettlementTraceX[11] - LoadSettlementTraceX[10]);
    EXPECT_NEAR(Num(w.Label24->text().section(' ', 3, 3)), chord, 0.011 + 0.005 * std::fabs(slope));
    w.TCAxialLoadDeformationMouseLeave();
    EXPECT_FALSE(w.Panel22->isVisible());
    EXPECT_EQ(w.CrossPileAxialSettlementsArrayX->Count(), 0);
}

// "SAVE OUTCOME" opens the chooser; its first item copies "temppile" to
// the chosen name and its second "temppile2".
TEST_F(PilePageTest, TheSaveChooserCopiesTheChosenFile) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    for (int item : {0, 1}) {
        SCOPED_TRACE(item);
        const std::string copy = Folder->File(item == 0 ? "capacity.csv" : "curves.csv");
        script->Then(platform::AnswerWindow(QStringLiteral("frmSavePileData"), [item, &w](QDialog& d) {
            auto& chooser = static_cast<TfrmSavePileData&>(d);
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Save Pile/Drilled Shaft  Data"));
            EXPECT_EQ(chooser.RGSelectPilePrint->Count(), 6);
            // The window saves: its choice says so, and each item is worded
            // as the File menu's command it runs.
            EXPECT_EQ(chooser.RGSelectPilePrint->title(), QStringLiteral("Select what to Save"));
            const QAction* commands[] = {w.SaveAxialPileBearingCapacityCalcs1, w.SaveAxialPilesLoadDeformation1,
                                         w.SaveCurrentTransversePile1, w.SaveAxialBearingCapacityofPileGroup1,
                                         w.SaveAxialLoadDeformationofPileGroup1, w.SaveCurrentTranvsersePileGroup1};
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(chooser.RGSelectPilePrint->Button(i)->text(), commands[i]->text().remove(QLatin1Char('&')))
                    << i;
            EXPECT_EQ(w.SaveCurrentTranvsersePileGroup1->text(), QStringLiteral("Save Current Transverse PILE GROUP"));
            // Every result can be chosen; a group result without its run says so when saved.
            for (int i = 0; i < 6; ++i) EXPECT_TRUE(chooser.RGSelectPilePrint->Button(i)->isEnabled());
            chooser.RGSelectPilePrint->Button(item)->click();
            chooser.BitBtn1->click();
        }));
        script->Then(platform::AnswerFile(QString::fromStdString(copy),
                                          QString::fromLatin1(item == 0 ? result_files::AxialPileTitle
                                                                        : result_files::AxialPileCurvesTitle)));
        w.BBTNSavePileData->click();
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_EQ(FileBytes(copy), FileBytes(item == 0 ? TempPilePath : TempPile2Path));
    }
    // OK with nothing chosen only closes.
    script->Then(platform::AnswerWindow(QStringLiteral("frmSavePileData"), TModalResult::OK));
    w.BBTNSavePileData->click();
    EXPECT_EQ(script->Pending(), 0);
}

// Closing the window deletes the pile result files.
TEST_F(PilePageTest, ClosingDeletesTheResultFiles) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    const std::string a = TempPilePath, b = TempPile2Path;
    ASSERT_TRUE(std::filesystem::exists(a));
    ASSERT_TRUE(std::filesystem::exists(b));
    w.FormClose();
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_FALSE(std::filesystem::exists(b));
}

// A picture of the page with results and the capacity read-out, at the
// size of the screen (the window is maximised on it): run the suite with
// QT_QPA_PLATFORM=offscreen:configfile=<a screen of 1280 x 800 or 1920 x 1080>.
TEST_F(PilePageTest, Screenshot) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    QApplication::processEvents();
    TLineChart& chart = *w.TCAxialBearingCapacity;
    const double g = (AxialTraceLoads[2] + AxialTraceLoads[3]) / 2;
    const int x = chart.BottomAxisPixel(27.5);
    TraceLastY = 0;
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(g) + 10));
    MoveMouse(chart.viewport(), QPoint(x, chart.LeftAxisPixel(g)));
    const std::string name = "pile-page-" + std::to_string(w.width()) + "x" + std::to_string(w.height()) + ".png";
    SaveScreenshot(w, name.c_str());
}

// A concrete strength typed on the page is the one "UPDATE DESIGN" uses: the
// modulus follows it. E = 57000 sqrt(f'c) psi: for 8000 psi 57000 x 89.4427 =
// 5,098,235 psi = 7.34146e8 psf (3000 psi gives 4.49568e8 psf). Before, the
// axial run kept the strength that only the bending design took in.
TEST_F(PilePageTest, TheAxialRunUsesTheConcreteStrengthShown) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ASSERT_EQ(PileMaterial, TPileMaterial::Concrete);
    ASSERT_NEAR(PileModulus, 57000.0 * std::sqrt(3000.0) * 144.0, 1.0);
    Type(w.EDTFcp, "8000");
    user_driver::ClickOn(*w.BBTNPileAxialDesign);
    QApplication::processEvents();
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    EXPECT_NEAR(PileModulus, 57000.0 * std::sqrt(8000.0) * 144.0, 1.0);
    EXPECT_DOUBLE_EQ(PileConcreteStrength, 8000.0);
    // The curve is that of the stiffer pile: the run of the same inputs with 8000 psi.
    ASSERT_NE(w.PileAxialSettlementsArray, nullptr);
    TAxialPileDesignInput stiff = CurrentAxialPileDesignInput();
    stiff.PileConcreteStrength = 8000.0;
    const TLoadSettlementPlot expected = AxialLoadSettlementPlot(RunAxialPileDesign(stiff), 0, UnitSystem);
    ASSERT_EQ(w.PileAxialSettlementsArray->Count(), static_cast<int>(expected.X.size()));
    for (int i = 0; i < w.PileAxialSettlementsArray->Count(); ++i)
        EXPECT_DOUBLE_EQ(w.PileAxialSettlementsArray->XValue(i), expected.X[static_cast<std::size_t>(i)]) << i;
}

// A width beyond the widest drilled shaft is refused with its range.
TEST_F(PilePageTest, AWidthBeyondItsRangeIsRefused) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE PILE DESIGN CANNOT RUN: THE PILE WIDTH MUST NOT EXCEED 30 ft.")));
    TypeAndRun(w.EdtPileWidth, "30000");
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_TRUE(NoResultRows());
}

// The three lines of each axial chart (the curve, and the trace cross's
// vertical line and its mark at the load read) show in three colours, in the
// default theme and on a dark one (where a line as dark as the paper is
// drawn lighter, keeping its hue). Before, the cross's two lines were both
// black beside the theme's dark brown text, and on a dark paper all three
// took the text colour.
TEST_F(PilePageTest, TheChartLinesShowInThreeColoursInTheThemes) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    QApplication::processEvents();
    const TThemeEntry* dark = ThemeOfStyleName(QStringLiteral("Obsidian"));
    ASSERT_NE(dark, nullptr);
    for (const TThemeEntry* theme : {ThemeOfStyleIndex(kDefaultStyleIndex), dark}) {
        ASSERT_NE(theme, nullptr);
        SelectTheme(*theme);
        QApplication::processEvents();
        for (TLineChart* chart : {w.TCAxialBearingCapacity, w.TCAxialLoadDeformation}) {
            SCOPED_TRACE(std::string(theme->Caption) + " " + chart->objectName().toStdString());
            ASSERT_EQ(chart->SeriesCount(), 3);
            std::set<QRgb> shown;
            for (int i = 0; i < 3; ++i) shown.insert(chart->Series(i)->QtSeries()->color().rgb());
            EXPECT_EQ(shown.size(), 3u);
        }
    }
}

// The group's check box and "Define Pile Group" show whole beside the run
// buttons at 1920 x 1080 and at 1280 x 800, whatever the scrolled inputs
// above them show; before, they came last in the scrolled column, half cut
// off at 1080 lines and out of sight at 800.
TEST_F(PilePageTest, TheGroupButtonIsInSightOnCommonScreens) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 800)}) {
        w.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(std::to_string(size.width()));
        for (QWidget* c : std::initializer_list<QWidget*>{w.CBPileGroup, w.BBTNDefinePileGroup, w.BBTNSavePileData}) {
            ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
            EXPECT_EQ(c->visibleRegion().boundingRect(), c->rect()) << c->objectName().toStdString();
        }
        // A changed input shows "UPDATE DESIGN" whole as well.
        Type(w.EDTFSPileTip, QStringLiteral("2.5"));
        QApplication::processEvents();
        ASSERT_TRUE(w.BBTNPileAxialDesign->isVisible());
        EXPECT_EQ(w.BBTNPileAxialDesign->visibleRegion().boundingRect(), w.BBTNPileAxialDesign->rect());
        user_driver::ClickOn(*w.BBTNPileAxialDesign);
        QApplication::processEvents();
    }
}

// Results beside inputs they no longer belong to: after the concrete pile's
// run (1.5 ft, 25 to 30 ft), a click on Steel, a width of 1 ft and the lengths
// 20 to 30 ft each take the rows off the grid, the list of lengths and both
// charts, and the result files go (a save asks for a run); the run then
// lists the steel pile's 11 lengths, whose allowed loads are those of a 1 ft
// pile: below the 1.5 ft pile's at the same length.
TEST_F(PilePageTest, AnInputChangeTakesTheResultsOffThePage) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ASSERT_EQ(BC().RowCount(), 8);
    ASSERT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
    const double concrete30 = Num(BC().Cells(3, 2));
    auto expectCleared = [&](const char* after) {
        EXPECT_TRUE(NoResultRows()) << after;
        EXPECT_EQ(w.SGRDSelectPile->RowCount(), 3) << after;
        EXPECT_TRUE(w.SGRDSelectPile->Cells(0, 2).isEmpty()) << after;
        EXPECT_EQ(w.PileAxialLinesArray, nullptr) << after;
        EXPECT_EQ(w.TCAxialBearingCapacity->SeriesCount(), 0) << after;
        EXPECT_EQ(w.PileAxialSettlementsArray, nullptr) << after;
        EXPECT_FALSE(std::filesystem::exists(TempPilePath)) << after;
        EXPECT_FALSE(std::filesystem::exists(TempPile2Path)) << after;
        EXPECT_TRUE(w.BBTNPileAxialDesign->isVisible()) << after;
    };
    ClickRadio(w.RGPileMaterial, static_cast<int>(TPileMaterial::Steel));
    QApplication::processEvents();
    expectCleared("Steel clicked");
    user_driver::ClickOn(*w.BBTNPileAxialDesign);
    QApplication::processEvents();
    ASSERT_EQ(BC().RowCount(), 8);
    Type(w.EdtPileWidth, "1");
    user_driver::SendKey(w.EdtPileWidth, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("width typed");
    Type(w.EDTMinPileDepth, "20");
    user_driver::SendKey(w.EDTMinPileDepth, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("minimum typed");
    Type(w.EDTMaxPileDepth, "30");
    user_driver::SendKey(w.EDTMaxPileDepth, Qt::Key_Tab);  // left: judged
    QApplication::processEvents();
    expectCleared("maximum typed");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(result_files::NothingToSaveMessage)));
    w.SaveAxialPileBearingCapacityCalcs1->trigger();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    user_driver::ClickOn(*w.BBTNPileAxialDesign);
    QApplication::processEvents();
    ASSERT_EQ(BC().RowCount(), 2 + 11);
    EXPECT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
    EXPECT_EQ(BC().Cells(0, 12), QStringLiteral("20.00"));
    EXPECT_DOUBLE_EQ(PileWidth, 1.0);
    EXPECT_EQ(PileMaterial, TPileMaterial::Steel);
    EXPECT_LT(Num(BC().Cells(3, 2)), concrete30);
    EXPECT_TRUE(std::filesystem::exists(TempPilePath));
    EXPECT_TRUE(script->Shown().size() == 1) << script->Transcript().toStdString();
}

// The width edit judges a number when it is left or a run starts, not at each
// key: "1e1" (10 ft), "-" on the way to "-5", ".5" are typed without a
// message. A width the design cannot take (-5, 0, 1e155, -1e308, 31) is
// refused in words when the edit is left; the perimeter and the areas keep
// the values of the width in force (1.5 ft: pi 1.5 = 4.712 ft), never INF or
// a negative perimeter, and the run refuses it too; "0.5e1" is then taken.
TEST_F(PilePageTest, TheWidthIsJudgedWhenLeftAndRefusedInWords) {
    TFRMMain& w = Open();
    SandProfile();
    EnterPage();
    ASSERT_DOUBLE_EQ(PileWidth, 1.5);
    const QString perimeter = w.EDTPilePerimeter->text();
    ASSERT_EQ(perimeter.trimmed(), QStringLiteral("4.712"));
    const QString area = w.EDTPileCrossSectionalArea->text();
    auto typeKeys = [&](const char* text) {
        w.EdtPileWidth->setFocus();
        w.EdtPileWidth->selectAll();
        const std::size_t shown = script->Shown().size();
        for (const char* k = text; *k; ++k) {
            user_driver::SendChar(w.EdtPileWidth, QChar::fromLatin1(*k));
            QApplication::processEvents();
            EXPECT_EQ(script->Shown().size(), shown) << "after " << std::string(text, k + 1);
        }
        EXPECT_EQ(w.EdtPileWidth->text(), QString::fromLatin1(text));
    };
    auto leave = [&] {
        user_driver::SendKey(w.EdtPileWidth, Qt::Key_Tab);
        QApplication::processEvents();
    };
    struct TRefused {
        const char* Text;
        const char* Message;
    };
    const TRefused refused[] = {
        {"-5", "THE PILE WIDTH MUST BE GREATER THAN ZERO"},
        {"0", "THE PILE WIDTH MUST BE GREATER THAN ZERO"},
        {"1e155", "THE PILE WIDTH MUST NOT EXCEED 30 ft."},
        {"-1e308", "THE PILE WIDTH MUST BE GREATER THAN ZERO"},
        {"31", "THE PILE WIDTH MUST NOT EXCEED 30 ft."},
        {"1e", "Please provide a valid number for pile width"},
    };
    for (const TRefused& c : refused) {
        // A prefix that is a width ("1" of "1e155", "3" of "31") is shown on
        // the way; none is INF or negative.
        typeKeys(c.Text);
        EXPECT_FALSE(w.EDTPilePerimeter->text().contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << c.Text;
        EXPECT_FALSE(w.EDTPilePerimeter->text().contains(QLatin1Char('-'))) << c.Text;
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        leave();
        EXPECT_EQ(script->Pending(), 0) << c.Text << ": " << script->Transcript().toStdString();
        EXPECT_EQ(w.EdtPileWidth->text(), QString::fromLatin1(c.Text));
        EXPECT_DOUBLE_EQ(PileWidth, 1.5) << c.Text;
        EXPECT_EQ(w.EDTPilePerimeter->text(), perimeter) << c.Text;
        EXPECT_EQ(w.EDTPileCrossSectionalArea->text(), area) << c.Text;
    }
    // The run refuses a width out of range, and takes none of it.
    typeKeys("-5");
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE PILE DESIGN CANNOT RUN: THE PILE WIDTH MUST BE GREATER THAN ZERO")));
    PressEnter(w.EdtPileWidth);
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    EXPECT_TRUE(NoResultRows());
    EXPECT_DOUBLE_EQ(PileWidth, 1.5);
    // A width in exponent form is typed key by key and taken.
    typeKeys("0.5e1");
    EXPECT_DOUBLE_EQ(PileWidth, 5.0);
    const std::size_t shown = script->Shown().size();
    leave();
    EXPECT_EQ(script->Shown().size(), shown) << script->Transcript().toStdString();
    EXPECT_EQ(w.EDTPilePerimeter->text().trimmed(), QStringLiteral("15.708"));
}

// Piles longer than the soil data: with the sand's data ending at 25 ft, the
// default lengths of 25 to 30 ft reach below them (the 25 ft tip just does
// not: the note names 26 to 30 ft) and the page says that the last layer is
// taken to continue; lengths of 20 to 25 ft stand within the data, and the
// note goes.
TEST_F(PilePageTest, TipsBelowTheSoilDataAreNamedOnThePage) {
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    Enter(layer_grid::EndDepth, 2, "25");
    Enter(layer_grid::SPTBlows, 2, "20");
    EnterPage();
    ASSERT_EQ(BC().Cells(0, 2), QStringLiteral("30.00"));
    EXPECT_TRUE(w.LBLPileTipsBelowData->isVisible());
    EXPECT_EQ(w.LBLPileTipsBelowData->text(),
              QStringLiteral("THE PILES OF 26.00 TO 30.00 ft. REACH BELOW THE SOIL DATA, WHICH END AT A DEPTH OF "
                             "25.00 ft.: THE LAST LAYER IS TAKEN TO CONTINUE DOWN TO THE TIPS"));
    Type(w.EDTMinPileDepth, "20");
    TypeAndRun(w.EDTMaxPileDepth, "25");
    ASSERT_EQ(BC().Cells(0, 2), QStringLiteral("25.00"));
    EXPECT_FALSE(w.LBLPileTipsBelowData->isVisible());
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}
