// The Slope Stability page stores and uses what it shows: the residual
// strength ratios from a fresh start, every key typed into the load table
// (also after Tab), the minimum failure depth through a unit switch, and the
// printed drawing as large as the printable area allows.
#include "tests/slope/ui/SlopePageFixture.h"
#include "tests/app/PdfText.h"

#include "model/NumberText.h"
#include "platform/PrintSetup.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/SlopeGraphPicture.h"

#include <QImage>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabBar>

#include <cmath>
#include <cstdlib>

using namespace slope_test;

namespace {

class SlopeShownValuesTest : public SlopePageTest {
protected:
    // The residual-ratio edits typed with the text and left.
    void TypeRatios(const QString& friction, const QString& cohesion) {
        TypeEdit(Window->EDTResidualFrictionRatio, friction);
        TypeKey(Window->EDTResidualFrictionRatio, Qt::Key_Return);
        TypeEdit(Window->EDTResidualCohesionRatio, cohesion);
        TypeKey(Window->EDTResidualCohesionRatio, Qt::Key_Return);
    }
};

// ---------------------------------------------------------------------------
// The residual strength ratios
// ---------------------------------------------------------------------------

// From a fresh start the ratio edits show 1, and 1 is what the search uses:
// the circles with seismic loads are exactly those found after typing 1 into
// both edits, below the static ones (kh = 0.1 x 0.5 = 0.05 drives the slope)
// and far from zero (the full strength stays during shaking).
TEST_F(SlopeShownValuesTest, AFreshSeismicRunUsesTheRatiosTheEditsShow) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const double staticFS = FailureSurfaces[0][0];

    ClickSubPage(w.TSSlopeSeismicLoads);
    EXPECT_EQ(w.EDTResidualFrictionRatio->text(), QStringLiteral("1"));
    EXPECT_EQ(w.EDTResidualCohesionRatio->text(), QStringLiteral("1"));
    w.CBSlopeSeismicLoads->click();
    ASSERT_TRUE(SlopeSeismicIncluded);
    EXPECT_EQ(ResidualFrictionRatio, 1.0);
    EXPECT_EQ(ResidualCohesionRatio, 1.0);
    EXPECT_DOUBLE_EQ(SeismicKh, 0.05);
    EXPECT_DOUBLE_EQ(SeismicKv, 0.015);
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const tFSMatrix shown = FailureSurfaces;
    EXPECT_LT(shown[0][0], staticFS);
    EXPECT_GT(shown[0][0], 0.8 * staticFS);

    TypeRatios(QStringLiteral("1"), QStringLiteral("1"));
    RunSearch();
    EXPECT_EQ(FailureSurfaces, shown);
}

// A ratio of 0 or less leaves no strength during shaking: it is refused with
// its input's message when its edit is left and when the search starts, and
// the ratio in use stays.
TEST_F(SlopeShownValuesTest, AResidualRatioOfZeroOrLessIsRefused) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    ClickSubPage(w.TSSlopeSeismicLoads);
    w.CBSlopeSeismicLoads->click();
    TypeRatios(QStringLiteral("0.8"), QStringLiteral("0.6"));
    ASSERT_EQ(ResidualFrictionRatio, 0.8);
    ASSERT_EQ(ResidualCohesionRatio, 0.6);
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const tFSMatrix stored = FailureSurfaces;
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {w.EDTResidualFrictionRatio, "0", ResidualFrictionMessage},
        {w.EDTResidualFrictionRatio, "0.000", ResidualFrictionMessage},
        {w.EDTResidualFrictionRatio, "-0", ResidualFrictionMessage},
        {w.EDTResidualCohesionRatio, "0", ResidualCohesionMessage},
        {w.EDTResidualCohesionRatio, "-0.2", ResidualCohesionMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = c.edit->text();
        // Left: refused.
        TypeEdit(c.edit, QString::fromLatin1(c.text));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        TypeKey(c.edit, Qt::Key_Return);
        EXPECT_EQ(ResidualFrictionRatio, 0.8);
        EXPECT_EQ(ResidualCohesionRatio, 0.6);
        // Not left, the search starts: refused, nothing computed anew.
        TypeEdit(c.edit, QString::fromLatin1(c.text));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        RunSearch();
        EXPECT_EQ(FailureSurfaces, stored);
        EXPECT_EQ(ResidualFrictionRatio, 0.8);
        EXPECT_EQ(ResidualCohesionRatio, 0.6);
        TypeEdit(c.edit, before);
        TypeKey(c.edit, Qt::Key_Return);
    }
    // A ratio of 0 held by the model (as a project written with one holds
    // it) stops the search with its message too.
    ResidualCohesionRatio = 0.0;
    {
        const QSignalBlocker quiet(w.EDTResidualCohesionRatio);
        w.EDTResidualCohesionRatio->setText(QStringLiteral("0.00"));
    }
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(ResidualCohesionMessage)));
    RunSearch();
    // Nothing is computed, and the circles of the ratio 0.6 do not stay
    // beside the ratio the model now holds.
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_TRUE(FailureSurfaces.empty());
    EXPECT_EQ(w.LblFailureCircleXYR->text(), QString());
}

// After Clear Data the ratios in use are still the ones the edits show when
// seismic loads are included again.
TEST_F(SlopeShownValuesTest, ClearDataKeepsTheRatiosAndTheirEditsTogether) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    ClickSubPage(w.TSSlopeSeismicLoads);
    w.CBSlopeSeismicLoads->click();
    TypeRatios(QStringLiteral("0.7"), QStringLiteral("0.9"));
    DataModified = false;
    w.BBTNClearData->click();
    EXPECT_FALSE(SlopeSeismicIncluded);
    EXPECT_FALSE(w.CBSlopeSeismicLoads->isChecked());
    w.CBSlopeSeismicLoads->click();
    ASSERT_TRUE(SlopeSeismicIncluded);
    EXPECT_EQ(ResidualFrictionRatio, TextToFloat(w.EDTResidualFrictionRatio->text().toStdString()));
    EXPECT_EQ(ResidualCohesionRatio, TextToFloat(w.EDTResidualCohesionRatio->text().toStdString()));
}

// ---------------------------------------------------------------------------
// The load table
// ---------------------------------------------------------------------------

// The load's numbers typed cell after cell with Tab between them: every key
// reaches the load (X from 6 to 14 on the 2:1 face, 500 psf rising to 800).
TEST_F(SlopeShownValuesTest, EveryKeyTypedIntoTheLoadTableReachesTheLoad) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    DragLoad(5, 15);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    const TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[0];
    ClickSubPage(w.TSSurfaceLoads);
    TStringGrid& g = *w.SGRSurfaceLoads;
    user_driver::ClickCell(g, 1, 2);
    for (const char* text : {"6", "14", "500", "800"}) {
        TypeText(&g, QString::fromLatin1(text));
        TypeKey(&g, Qt::Key_Tab);
    }
    EXPECT_EQ(L.pStart.X, 6.0);
    EXPECT_EQ(L.pEnd.X, 14.0);
    EXPECT_EQ(L.qStart, 500.0);
    EXPECT_EQ(L.qEnd, 800.0);
    EXPECT_EQ(g.RowTexts(2).mid(1, 4), (QStringList{"6", "14", "500", "800"}));
    // Back with Shift+Tab over the right pressure into the left one, and on
    // with Tab: passing a cell stores nothing (800 stays at the right end),
    // typing over one stores what is typed.
    ASSERT_EQ(g.Col(), 5);
    TypeKey(&g, Qt::Key_Tab, Qt::ShiftModifier);
    TypeKey(&g, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(g.Col(), 3);
    EXPECT_EQ(L.qStart, 500.0);
    EXPECT_EQ(L.qEnd, 800.0);
    TypeKey(&g, Qt::Key_Tab);
    ASSERT_EQ(g.Col(), 4);
    TypeText(&g, QStringLiteral("750"));
    TypeKey(&g, Qt::Key_Return);
    EXPECT_EQ(L.qEnd, 750.0);
    EXPECT_EQ(L.qStart, 500.0);
}

// ---------------------------------------------------------------------------
// The minimum failure depth and the unit switch
// ---------------------------------------------------------------------------

// "Minimum Failure Depth" follows the unit switch as the page's other lengths
// do: 0.7 ft shows as 0.21 m (0.21336 m) and comes back as the 0.7 typed;
// without "Convert Data" the number stays and is read in the new unit.
TEST_F(SlopeShownValuesTest, TheMinimumFailureDepthFollowsTheUnitSwitch) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    EXPECT_EQ(w.EDTMinSlopeDepth->text(), QStringLiteral("0.5"));
    EXPECT_EQ(SlopeMinFailureDepth, 0.5);
    TypeEdit(w.EDTMinSlopeDepth, QStringLiteral("0.7"));
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SlopeMinFailureDepth, 0.7);
    struct Step {
        int System;
        bool Convert;
        const char* Shown;
        double Stored;
    };
    const Step steps[] = {
        {1, true, "0.21", 0.7 * 0.3048},
        {0, true, "0.70", 0.7},
        {1, false, "0.70", 0.7},
        {0, false, "0.70", 0.7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.System == 1 ? "SI" : "US") + (s.Convert ? " converted" : " kept"));
        ClickPage(pgGeotechnicalData);
        SwitchUnits(s.System, s.Convert);
        ClickPage(pgSlopeStability);
        EXPECT_EQ(w.EDTMinSlopeDepth->text(), QString::fromLatin1(s.Shown));
        EXPECT_NEAR(SlopeMinFailureDepth, s.Stored, 1e-12);
    }
    // Bit for bit: the depth typed, not 0.7 x 0.3048 / 0.3048.
    EXPECT_EQ(SlopeMinFailureDepth, 0.7);
    // The search reads the depth in use, as the edit shows it.
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
}

// ---------------------------------------------------------------------------
// Printing the drawing
// ---------------------------------------------------------------------------

using pdf_text::InkBox;

// "Print Slope Stability Graph" puts the whole picture on the page, as large
// as the printable area allows at its own proportions: 90 % of the printable
// area in the direction that limits it, from 5 % at the left and the top.
// The page rendered at 60 dpi shows the picture's ink where that rectangle
// puts it, and nothing outside the printable area.
TEST_F(SlopeShownValuesTest, ThePrintedDrawingFillsThePrintableArea) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the page is not looked at";
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const QImage picture = SlopeGraphOfPage(w);
    ASSERT_FALSE(picture.isNull());
    const QRect pictureInk = InkBox(picture);
    ASSERT_FALSE(pictureInk.isNull());
    QPrinter& printer = platform::Printer();
    const QPageLayout layoutBefore = printer.pageLayout();
    const QString fileBefore = printer.outputFileName();
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        const QString pdf =
            QString::fromStdString(Folder->File(orientation == QPageLayout::Portrait ? "portrait.pdf" : "landscape.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
        script->Then(platform::AnswerWindow(QString::fromLatin1(platform::kPrinterSetupDialogName)));
        w.PrintSlopeStabilityGraph1->trigger();
        const QImage page = pdf_text::PdfPagePicture(pdf, 60);
        ASSERT_FALSE(page.isNull());
        if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
            page.save(QString::fromLocal8Bit(dir) + QStringLiteral("/slope-printed-") +
                      QString::fromLatin1(orientation == QPageLayout::Portrait ? "portrait" : "landscape") +
                      QStringLiteral(".png"));
        // Letter at 60 dpi: 510 x 660 pixels; margins of 10 mm are 23.6 pixels.
        const QSize paper = orientation == QPageLayout::Portrait ? QSize(510, 660) : QSize(660, 510);
        ASSERT_EQ(page.size(), paper);
        const double margin = 10.0 / 25.4 * 60.0;
        const QRectF printable(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin);
        const QRect ink = InkBox(page);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(printable.adjusted(-1, -1, 1, 1).contains(QRectF(ink)))
            << ink.x() << " " << ink.y() << " " << ink.width() << " " << ink.height();
        // Page pixels per picture pixel, and where the picture's ink falls.
        const double k = 0.9 * std::min(printable.width() / picture.width(), printable.height() / picture.height());
        const double left = printable.left() + 0.05 * printable.width();
        const double top = printable.top() + 0.05 * printable.height();
        EXPECT_NEAR(ink.left(), left + k * pictureInk.left(), 3.0);
        EXPECT_NEAR(ink.top(), top + k * pictureInk.top(), 3.0);
        EXPECT_NEAR(ink.width(), k * pictureInk.width(), 3.0);
        EXPECT_NEAR(ink.height(), k * pictureInk.height(), 3.0);
    }
    printer.setPageLayout(layoutBefore);
    printer.setOutputFileName(fileBefore);
}

}  // namespace

// ---------------------------------------------------------------------------
// What is drawn is what is stored and analysed
// ---------------------------------------------------------------------------

// The grid spacing goes through a converted unit switch and back bit for bit:
// 1 ft is 0.3048 m (shown "0.30"), and 1 ft again, not 0.30 m read from the
// edit and shown as 0.98 ft.
TEST_F(SlopeShownValuesTest, TheGridSpacingSurvivesAUnitRoundTrip) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    ASSERT_EQ(SlopeGridSpacing, 1.0);
    const struct {
        int System;
        const char* Shown;
        double Stored;
    } steps[] = {{1, "0.30", 0.3048}, {0, "1.00", 1.0}, {1, "0.30", 0.3048}, {0, "1.00", 1.0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.System);
        ClickPage(pgGeotechnicalData);
        SwitchUnits(s.System, true);
        ClickPage(pgSlopeStability);
        EXPECT_EQ(w.EDTSlopeGridSpacing->text(), QString::fromLatin1(s.Shown));
        EXPECT_DOUBLE_EQ(SlopeGridSpacing, s.Stored);
        // A redraw (the limits applied) keeps it too.
        w.BBTNApplyLimitsInDrawing->click();
        EXPECT_DOUBLE_EQ(SlopeGridSpacing, s.Stored);
    }
    EXPECT_EQ(SlopeGridSpacing, 1.0);
    // A spacing typed is the one its text shows.
    TypeEdit(w.EDTSlopeGridSpacing, QStringLiteral("2.5"));
    TypeKey(w.EDTSlopeGridSpacing, Qt::Key_Return);
    EXPECT_EQ(SlopeGridSpacing, 2.5);
}

// A load dragged onto the toe bench (Y = -10) and then typed onto the crest
// (X 25 .. 35, ground Y = 0) stands on the crest: its ends and the diagram
// drawn from them (the analysis reads the loads at the slices' X, and the
// direction "normal to the ground" from the ends).
TEST_F(SlopeShownValuesTest, ALoadTypedElsewhereStandsOnTheGroundThere) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    DragLoad(-15, -5);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    const TSlopeSurfaceLoad& L = *SlopeSurfaceLoads[0];
    const double lift = 0.1 * SlopeGridSpacing;
    ASSERT_NEAR(L.pStart.Y, -10 + lift, 1e-9);
    ClickSubPage(w.TSSurfaceLoads);
    TStringGrid& g = *w.SGRSurfaceLoads;
    user_driver::ClickCell(g, 2, 2);
    TypeText(&g, QStringLiteral("35"));
    TypeKey(&g, Qt::Key_Tab, Qt::ShiftModifier);
    TypeText(&g, QStringLiteral("25"));
    TypeKey(&g, Qt::Key_Return);
    EXPECT_EQ(L.pStart.X, 25.0);
    EXPECT_EQ(L.pEnd.X, 35.0);
    EXPECT_NEAR(L.pStart.Y, lift, 1e-9);
    EXPECT_NEAR(L.pEnd.Y, lift, 1e-9);
    // The diagram drawn starts on the crest.
    bool drawn = false;
    for (const TDrawPrimitive& p : MI().Primitives())
        if (p.Kind == TDrawKind::Polygon && p.World.size() == 4 && std::fabs(p.World[0].x() - 25.0) < 1e-9) {
            drawn = true;
            EXPECT_NEAR(p.World[0].y(), lift, 1e-9);
        }
    EXPECT_TRUE(drawn);
}

// With "Snap to Closest Grid Point" a load dragged between nodes has its
// ends on the nodes' X.
TEST_F(SlopeShownValuesTest, ASnappedLoadLandsOnTheGrid) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    if (!w.CBClosestGridPoint->isChecked()) w.CBClosestGridPoint->click();
    ASSERT_TRUE(w.CBClosestGridPoint->isChecked());
    ASSERT_EQ(SlopeGridSpacing, 1.0);
    DragLoad(25.3, 34.8);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    EXPECT_EQ(SlopeSurfaceLoads[0]->pStart.X, 25.0);
    EXPECT_EQ(SlopeSurfaceLoads[0]->pEnd.X, 35.0);
    EXPECT_NEAR(SlopeSurfaceLoads[0]->pEnd.Y, 0.1, 1e-9);
}

// A load on the crest of a section drawn from the top of the window (the
// window of a first entry reaches 1.1 ft above the crest; the diagram of the
// largest load stands two grid spacings tall) keeps its labels inside the
// drawing: no label starts above the drawing's top edge.
TEST_F(SlopeShownValuesTest, ALoadAtTheTopOfTheWindowKeepsItsLabelsInTheDrawing) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    DragLoad(25, 35);
    ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
    ClickSubPage(w.TSSurfaceLoads);
    TStringGrid& g = *w.SGRSurfaceLoads;
    user_driver::ClickCell(g, 3, 2);
    TypeText(&g, QStringLiteral("500"));
    TypeKey(&g, Qt::Key_Tab);
    TypeText(&g, QStringLiteral("300"));
    TypeKey(&g, Qt::Key_Return);
    ASSERT_EQ(SlopeSurfaceLoads[0]->qStart, 500.0);
    ASSERT_EQ(SlopeSurfaceLoads[0]->qEnd, 300.0);
    // The diagram's top (2 ft above the crest) lies above the window's.
    ASSERT_LT(SlopeYMax, 2.0);
    // Under the top edge, each beside its side of the diagram (whose sides
    // stand at x = 25 and 35), so that no side strikes through a label.
    const int top = MI().PlotArea().top();
    int labels = 0;
    for (const TDrawPrimitive& p : MI().Primitives())
        if (p.Kind == TDrawKind::Text && p.Text.contains(QStringLiteral("psf"))) {
            ++labels;
            ASSERT_FALSE(p.Pixels.empty());
            const int left = p.Pixels[0].x();
            EXPECT_GE(p.Pixels[0].y(), top) << p.Text.toStdString();
            if (p.Text.startsWith(QStringLiteral("500")))
                EXPECT_LE(left + MI().TextWidth(p.Text), MI().WindowX(25.0)) << p.Text.toStdString();
            else
                EXPECT_GE(left, MI().WindowX(35.0)) << p.Text.toStdString();
        }
    EXPECT_EQ(labels, 2);
}

// The label of the circle's centre (its X, Y and factor of safety) lies whole
// inside the drawing wherever the centre lies: the centres of the 2:1 cut's
// circles lie above the window of a first entry (which reaches 1.1 ft above
// the crest), and a window typed to start right of the centre puts it beyond
// the left edge; a centre inside a typed window keeps its label just right of
// and below it.
TEST_F(SlopeShownValuesTest, TheCentreLabelLiesInsideTheDrawingWhereverTheCentreLies) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const int shown = SelectedFailureSurface;
    ASSERT_GE(shown, 0);
    const double cx = FailureSurfaces[std::size_t(shown)][1], cy = FailureSurfaces[std::size_t(shown)][2];
    struct TCase {
        const char* Name;
        const char* XMin;  // typed, or none
        const char* XMax;
        const char* YMax;
        bool Inside;  // the centre inside the drawing
    };
    const std::string xRightOfCentre = FloatToTextFixed(cx + 5.0, 10, 2);
    const std::string xWellLeftOfCentre = FloatToTextFixed(cx - 20.0, 10, 2);
    const std::string yOverCentre = FloatToTextFixed(cy + 20.0, 10, 2);
    const TCase cases[] = {
        {"above the window", nullptr, nullptr, nullptr, false},
        {"inside the window", xWellLeftOfCentre.c_str(), nullptr, yOverCentre.c_str(), true},
        {"left of the window", xRightOfCentre.c_str(), nullptr, nullptr, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.XMin) TypeEdit(w.EDTSlopeXMin, QString::fromLatin1(c.XMin));
        if (c.XMax) TypeEdit(w.EDTSlopeXMax, QString::fromLatin1(c.XMax));
        if (c.YMax) TypeEdit(w.EDTSlopeYMax, QString::fromLatin1(c.YMax));
        if (c.XMin || c.XMax || c.YMax) w.BBTNApplyLimitsInDrawing->click();
        QApplication::processEvents();
        ASSERT_EQ(SelectedFailureSurface, shown);
        const bool inside = cx > SlopeXMin && cx < SlopeXMax && cy > SlopeYMin && cy < SlopeYMax;
        ASSERT_EQ(inside, c.Inside) << "window " << SlopeXMin << " .. " << SlopeXMax << ", " << SlopeYMin << " .. "
                                    << SlopeYMax << "; centre " << cx << ", " << cy;
        const QRect plot = MI().PlotArea();
        int labels = 0;
        for (const TDrawPrimitive& p : MI().Primitives()) {
            if (p.Kind != TDrawKind::Text || !p.Text.contains(QStringLiteral("FS="))) continue;
            ++labels;
            ASSERT_FALSE(p.Pixels.empty());
            const QRect label(p.Pixels[0], QSize(MI().TextWidth(p.Text), MI().TextHeight(QString())));
            EXPECT_TRUE(plot.contains(label)) << p.Text.toStdString() << " at " << label.x() << ", " << label.y()
                                              << " " << label.width() << "x" << label.height() << " in "
                                              << plot.x() << ", " << plot.y() << " " << plot.width() << "x"
                                              << plot.height();
            if (c.Inside) {
                EXPECT_EQ(p.Pixels[0], Pixel(cx, cy) + QPoint(5, 5));
            }
        }
        EXPECT_EQ(labels, 1);
    }
}
