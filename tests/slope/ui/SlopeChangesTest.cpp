// What the Slope Stability page does with a change the user makes: every
// change of what the document holds counts as a change of the project (Exit,
// File > Read and Clear Data ask before they drop it), and the results of a
// search go as soon as an input they rest on changes. The phreatic table and
// the minimum failure depth are judged when the user leaves them; after a
// read every slope value shown is in the document's unit system.
#include "tests/slope/ui/SlopePageFixture.h"

#include "app/ProjectDocument.h"
#include "slope/SlopeInputs.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QTabBar>
#include <QToolButton>

#include <functional>

using namespace slope_test;

namespace {

const QString kSaveTitle = QStringLiteral("SAVE DATA");
const QString kOpenTitle = QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT");
const QString kSelect = QStringLiteral("NOW SELECT DATA FILE TO OPEN");
const QString kReadQuestion = QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?");
const QString kClearQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?");
const QString kExitQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?");

class SlopeChangesTest : public SlopePageTest {
protected:
    void TypeAndEnter(QLineEdit* e, const QString& text) {
        TypeEdit(e, text);
        TypeKey(e, Qt::Key_Return);
    }
    // Three phreatic points clicked under the slope, then the right button.
    void ClickPhreaticSurface() {
        Window->BBTNAddPhreaticSurface->click();
        ClickWorld(-20, -13);
        ClickWorld(10, -8);
        ClickWorld(40, -4);
        ClickWorld(0, 0, Qt::RightButton);
        ASSERT_EQ(PhreaticPointCount, 3);
    }
    // File > Save As to `path`, then File > Read of it: the project as read,
    // with nothing changed since.
    void SaveAndReadBack(const std::string& path) {
        script->Then(platform::AnswerFile(QString::fromStdString(path), kSaveTitle));
        Window->SaveData1->trigger();
        ASSERT_FALSE(DataModified);
        script->Then(platform::AnswerMessage(TModalResult::OK, kSelect))
            .Then(platform::AnswerFile(QString::fromStdString(path), kOpenTitle));
        Window->ReadData1->trigger();
        ASSERT_FALSE(DataModified);
        ASSERT_EQ(script->Pending(), 0);
        ClickPage(pgSlopeStability);
    }
    // Exit, File > Read and Clear Data each ask before they drop the project;
    // Cancel keeps it. Exactly the questions expected were shown.
    void ExpectTheCommandsAsk() {
        const std::size_t before = script->Shown().size();
        script->Then(platform::AnswerMessage(TModalResult::Cancel, kExitQuestion));
        Window->Exit1->trigger();
        script->Then(platform::AnswerMessage(TModalResult::Cancel, kReadQuestion));
        Window->ReadData1->trigger();
        script->Then(platform::AnswerMessage(TModalResult::Cancel, kClearQuestion));
        Window->BBTNClearData->click();
        EXPECT_EQ(script->Pending(), 0) << "a command dropped the project without asking";
        EXPECT_EQ(script->Shown().size(), before + 3);
        // Nothing was dropped.
        EXPECT_TRUE(DataModified);
        EXPECT_EQ(LayerCount, 2);
    }
    // No circle, no factor of safety and no note of one anywhere on the page.
    void ExpectNoResults(const char* what) {
        SCOPED_TRACE(what);
        TFRMMain& w = *Window;
        EXPECT_EQ(FailureSurfaceCount, 0);
        EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), 2);
        EXPECT_EQ(w.LblFailureCircleXYR->text(), QString());
        EXPECT_FALSE(HasText(w.MISlopeStability->Primitives(), QStringLiteral("FS=")));
        EXPECT_TRUE(w.LBLShownFailureSurface->isHidden());
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// The project's changed mark
// ---------------------------------------------------------------------------

TEST_F(SlopeChangesTest, EveryChangeOfTheSlopeAfterAReadIsAskedAboutBeforeItIsDropped) {
    struct TCase {
        const char* Name;
        std::function<void()> Change;
    } const cases[] = {
        {"a point's Y typed into the point table",
         [this] {
             TStringGrid& g = *Window->sGRDSlopeCoordinates;
             TypeCell(g, 2, 2, QStringLiteral("-9"));
             LeaveCell(g);
             EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[1].Y, -9);
         }},
        {"the slope cleared and four points drawn",
         [this] {
             Window->BBTNClearSlopeGraph->click();
             CutSlope();
             EXPECT_EQ(SlopeLines[0]->SLPointsCounter(), 4);
         }},
        {"a point moved with the mouse",
         [this] {
             PressWorld(20, 0, Qt::LeftButton, Qt::ControlModifier);
             MoveWorld(22, 0, Qt::LeftButton, Qt::ControlModifier);
             ReleaseWorld(22, 0, Qt::LeftButton, Qt::ControlModifier);
             EXPECT_NE(SlopeLines[0]->SLPoints[2].X, 20.0);
         }},
        {"phreatic points clicked", [this] { ClickPhreaticSurface(); }},
        {"a surface load dragged", [this] { DragLoad(24, 36); }},
        {"seismic loads included",
         [this] {
             ClickSubPage(Window->TSSlopeSeismicLoads);
             Window->CBSlopeSeismicLoads->click();
             EXPECT_TRUE(SlopeSeismicIncluded);
         }},
        {"fill mode chosen", [this] { ChooseFillMode(); }},
    };
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    int saved = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveAndReadBack(Folder->File(("slope-" + std::to_string(++saved) + ".zkd").c_str()));
        ASSERT_EQ(SlopeLineCount, 1);
        // Looking changes nothing: every sub-page shown (the seismic one
        // writes its starting values), a search, its rows stepped through.
        for (QWidget* sub : {w.TSPhreaticSurface, w.TSSurfaceLoads, w.TSSlopeSeismicLoads, w.TSFailureSurfaces,
                             w.TSPointCoordinates})
            ClickSubPage(sub);
        RunSearch();
        ASSERT_GT(FailureSurfaceCount, 1);
        w.SBFSup->click();
        w.BitBtn4->click();
        EXPECT_FALSE(DataModified) << "nothing was changed";
        c.Change();
        EXPECT_TRUE(DataModified);
        ExpectTheCommandsAsk();
        // Back to the document as saved for the next case.
        DataModified = false;
    }
}

// ---------------------------------------------------------------------------
// Results beside the inputs they belong to
// ---------------------------------------------------------------------------

TEST_F(SlopeChangesTest, TheResultsGoWhenAnInputTheyRestOnChanges) {
    struct TCase {
        const char* Name;
        std::function<void()> Before;  // inputs of the search
        std::function<void()> Change;
    } const cases[] = {
        {"a phreatic surface added", nullptr, [this] { ClickPhreaticSurface(); }},
        {"the phreatic surface deleted", [this] { ClickPhreaticSurface(); },
         [this] {
             ClickSubPage(Window->TSPhreaticSurface);
             Window->BBTNDeletePhreaticSurface->click();
             EXPECT_EQ(PhreaticPointCount, 0);
         }},
        {"kv typed back to 0",
         [this] {
             ClickSubPage(Window->TSSlopeSeismicLoads);
             Window->CBSlopeSeismicLoads->click();
             TypeAndEnter(Window->EDTPGAv, QStringLiteral("0.2"));
             EXPECT_DOUBLE_EQ(SeismicKv, 0.1);
         },
         [this] {
             ClickSubPage(Window->TSSlopeSeismicLoads);
             TypeAndEnter(Window->EDTPGAv, QStringLiteral("0"));
             EXPECT_DOUBLE_EQ(SeismicKv, 0.0);
         }},
        {"a surface load's intensity typed", [this] { DragLoad(24, 36); },
         [this] {
             ClickSubPage(Window->TSSurfaceLoads);
             TypeCell(*Window->SGRSurfaceLoads, 3, 2, QStringLiteral("400"));
             LeaveCell(*Window->SGRSurfaceLoads);
             EXPECT_DOUBLE_EQ(SlopeSurfaceLoads.at(0)->qStart, 400.0);
         }},
        {"a point's X typed", nullptr,
         [this] {
             TStringGrid& g = *Window->sGRDSlopeCoordinates;
             ClickSubPage(Window->TSPointCoordinates);
             TypeCell(g, 1, 3, QStringLiteral("25"));
             LeaveCell(g);
         }},
        {"the units switched without conversion", nullptr,
         [this] { SwitchUnits(1, false); }},
        {"a blow count typed on the Geotechnical Data page", nullptr,
         [this] {
             ClickPage(pgGeotechnicalData);
             Enter(layer_grid::SPTBlows, 2, QStringLiteral("30"));
             ClickPage(pgSlopeStability);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SiteWindows.clear();
        Window.reset();
        ResetState();
        TFRMMain& w = EnterSlopePage();
        CutSlope();
        if (c.Before) c.Before();
        RunSearch();
        ASSERT_GT(FailureSurfaceCount, 0);
        ASSERT_TRUE(w.LblFailureCircleXYR->text().contains(QStringLiteral("FS=")));
        c.Change();
        ExpectNoResults(c.Name);
        // A new search lists circles again.
        RunSearch();
        EXPECT_GT(FailureSurfaceCount, 0);
    }
}

TEST_F(SlopeChangesTest, AUnitSwitchWithConversionKeepsTheResultsInTheNewUnits) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const int listed = FailureSurfaceCount;
    const double fs = FailureSurfaces[std::size_t(SelectedFailureSurface)][0];
    SwitchUnits(1, true);
    ASSERT_EQ(FailureSurfaceCount, listed);
    EXPECT_DOUBLE_EQ(FailureSurfaces[std::size_t(SelectedFailureSurface)][0], fs);
    EXPECT_TRUE(w.LblFailureCircleXYR->text().endsWith(QStringLiteral("FS=") +
                                                       QString::fromStdString(FloatToTextFixed(fs, 10, 2))));
    EXPECT_TRUE(w.LblFailureCircleXYR->text().contains(QStringLiteral(" m ")));
    // A change after the switch still drops them.
    ClickPhreaticSurface();
    ExpectNoResults("phreatic points after the switch");
}

// ---------------------------------------------------------------------------
// Judged when left
// ---------------------------------------------------------------------------

// Coordinates typed over three clicked phreatic points: nothing is taken
// while a number is typed, each coordinate when its cell is left, and the
// table shows what the model holds.
TEST_F(SlopeChangesTest, APhreaticCoordinateIsTakenWhenItsCellIsLeft) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    ClickPhreaticSurface();
    ClickSubPage(w.TSPhreaticSurface);
    TStringGrid& g = *w.SGRSlopePhreaticCoordinates;
    // A cell entered and left without typing: the clicked point stays as it
    // is, not its two-decimal text.
    {
        const tD2PolyLine clicked = PhreaticPoints;
        ASSERT_NE(TextToFloat(g.Cells(0, 2).toStdString()), clicked[1].X);
        user_driver::ClickCell(g, 0, 2);
        TypeKey(&g, Qt::Key_Tab);
        LeaveCell(g);
        EXPECT_EQ(PhreaticPoints, clicked);
    }
    // Each text another value than the clicked point's (a value typed
    // again is no change; see below).
    const char* typed[3][2] = {{"0", "-10"}, {"11", "-5"}, {"20", "0"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 2; ++c) {
            const QString text = QString::fromLatin1(typed[i][c]);
            const tD2PolyLine before = PhreaticPoints;
            TypeCell(g, c, i + 2, text);
            // Half typed: the model and the drawing are as they were.
            EXPECT_EQ(PhreaticPoints, before) << typed[i][c];
            LeaveCell(g);
            const tD2Point& p = PhreaticPoints[std::size_t(i + 1)];
            EXPECT_DOUBLE_EQ(c == 0 ? p.X : p.Y, TextToFloat(typed[i][c])) << typed[i][c];
        }
    ASSERT_EQ(PhreaticPointCount, 3);
    const tD2Point expected[] = {{0, -10}, {11, -5}, {20, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PhreaticPoints[std::size_t(i + 1)], expected[i]) << i;
        EXPECT_EQ(g.Cells(0, i + 2), QString::fromStdString(FloatToTextFixed(expected[i].X, 10, 2)));
        EXPECT_EQ(g.Cells(1, i + 2), QString::fromStdString(FloatToTextFixed(expected[i].Y, 10, 2)));
    }
    ASSERT_NE(PhreaticSpline, nullptr);
    EXPECT_NEAR(PhreaticSpline->p(11).Y, -5, 1e-9);

    // An X typed beyond its neighbour: the points are put in X order, and the
    // table shows them so.
    TypeCell(g, 0, 2, QStringLiteral("15"));
    LeaveCell(g);
    EXPECT_EQ(PhreaticPoints[1], (tD2Point{11, -5}));
    EXPECT_EQ(PhreaticPoints[2], (tD2Point{15, -10}));
    for (int i = 1; i <= PhreaticPointCount; ++i) {
        EXPECT_EQ(g.Cells(0, i + 1), QString::fromStdString(FloatToTextFixed(PhreaticPoints[std::size_t(i)].X, 10, 2)));
        EXPECT_EQ(g.Cells(1, i + 1), QString::fromStdString(FloatToTextFixed(PhreaticPoints[std::size_t(i)].Y, 10, 2)));
    }
    // Not a number: refused in words, the point and its cell as they were.
    const tD2PolyLine kept = PhreaticPoints;
    TypeCell(g, 1, 3, QStringLiteral("-1x"));
    script->Then(platform::AnswerMessage(TModalResult::OK));
    LeaveCell(g);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(PhreaticPoints, kept);
    EXPECT_EQ(g.Cells(1, 3), QString::fromStdString(FloatToTextFixed(kept[2].Y, 10, 2)));
}

// A minus sign or an exponent on the way to a number is no error; the depth
// is read when the edit is left and refused in words there.
TEST_F(SlopeChangesTest, TheMinimumDepthIsReadWhenItsEditIsLeft) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    QLineEdit* e = w.EDTMinSlopeDepth;
    // "1e0" typed key by key, then Enter: 1 ft.
    TypeEdit(e, QStringLiteral("1e0"));
    EXPECT_DOUBLE_EQ(SlopeMinFailureDepth, 0.5);
    TypeKey(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(SlopeMinFailureDepth, 1.0);
    // "-" alone, then "-1": refused when left, with the depth kept and the
    // typed text shown.
    TypeEdit(e, QStringLiteral("-1"));
    EXPECT_EQ(script->Shown().size(), 0u);
    script->Then(platform::AnswerMessage(TModalResult::OK));
    TypeKey(e, Qt::Key_Return);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_DOUBLE_EQ(SlopeMinFailureDepth, 1.0);
    EXPECT_EQ(e->text(), QStringLiteral("-1"));
}

// ---------------------------------------------------------------------------
// Units after a read
// ---------------------------------------------------------------------------

TEST_F(SlopeChangesTest, AfterAReadInTheOtherUnitsTheSlopeValuesAreInTheDocumentsUnits) {
    // A US document without a slope, read while the program works in SI.
    TFRMMain& w = EnterSlopePage();
    const std::string path = Folder->File("profile.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(path), kSaveTitle));
    w.SaveData1->trigger();
    ASSERT_FALSE(DataModified);
    SwitchUnits(1, true);
    ClickPage(pgSlopeStability);
    ASSERT_EQ(w.EDTMinSlopeDepth->text(), QStringLiteral("0.15"));
    script->Then(platform::AnswerMessage(TModalResult::OK, kSelect))
        .Then(platform::AnswerFile(QString::fromStdString(path), kOpenTitle));
    w.ReadData1->trigger();
    ASSERT_EQ(UnitSystem, 0);
    ClickPage(pgSlopeStability);
    EXPECT_EQ(w.EDTMinSlopeDepth->text(), QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(SlopeMinFailureDepth, 0.5);
    EXPECT_EQ(w.LBL100->text(), QStringLiteral("ft."));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 0), QStringLiteral("X (ft.)"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(2, 0), QStringLiteral("Y (ft.)"));
    EXPECT_EQ(w.SGRSlopePhreaticCoordinates->Cells(0, 1), QStringLiteral("ft."));
    // The grid spacing of a 20 ft profile drawn in feet, as a new US
    // project shows it.
    const QString spacing = w.EDTSlopeGridSpacing->text();
    SiteWindows.clear();
    Window.reset();
    ResetState();
    TFRMMain& fresh = EnterSlopePage();
    EXPECT_EQ(spacing, fresh.EDTSlopeGridSpacing->text());
}

// The headings of the empty tables follow every switch, there and back.
TEST_F(SlopeChangesTest, TheTablesAreHeadedInTheUnitsOfEverySwitch) {
    TFRMMain& w = EnterSlopePage();
    for (const auto& [system, unit] : {std::pair{1, "m"}, std::pair{0, "ft."}, std::pair{1, "m"}}) {
        SwitchUnits(system, true);
        ClickPage(pgSlopeStability);
        const QString L = QString::fromLatin1(unit);
        EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 0), QStringLiteral("X (") + L + QStringLiteral(")"));
        EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(2, 0), QStringLiteral("Y (") + L + QStringLiteral(")"));
        EXPECT_EQ(w.SGRSlopePhreaticCoordinates->RowTexts(1), (QStringList{L, L}));
        EXPECT_EQ(w.SGRSurfaceLoads->Cells(1, 1), L);
    }
}

// ---------------------------------------------------------------------------
// The circle shown and the list
// ---------------------------------------------------------------------------

TEST_F(SlopeChangesTest, ACircleShownBelowTheFirstRowIsExplainedBesideTheList) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 1);
    // The sand face's lowest circles are slivers shallower than 0.5 ft.
    ASSERT_GT(SelectedFailureSurface, 0);
    const auto fs = [](int row) {
        return QString::fromStdString(FloatToTextFixed(FailureSurfaces[std::size_t(row)][0], 10, 4));
    };
    const QString note = w.LBLShownFailureSurface->text();
    EXPECT_FALSE(w.LBLShownFailureSurface->isHidden());
    EXPECT_TRUE(note.contains(QStringLiteral("MINIMUM FAILURE DEPTH OF 0.50 ft.")));
    EXPECT_TRUE(note.contains(QStringLiteral("(FS = ") + fs(SelectedFailureSurface) + QStringLiteral(")")));
    EXPECT_TRUE(note.contains(QStringLiteral("LOWEST FS = ") + fs(0)));
    EXPECT_TRUE(note.contains(QStringLiteral("THE ") + QString::number(SelectedFailureSurface) +
                              QStringLiteral(" CIRCLES LISTED ABOVE IT")));
    // No minimum depth: the first row is shown and nothing needs saying.
    TypeEdit(w.EDTMinSlopeDepth, QString());
    TypeKey(w.EDTMinSlopeDepth, Qt::Key_Return);
    EXPECT_EQ(SelectedFailureSurface, 0);
    EXPECT_TRUE(w.LBLShownFailureSurface->isHidden());
    // A row the user steps to says it is not the lowest.
    w.SBFSup->click();
    EXPECT_EQ(SelectedFailureSurface, 1);
    EXPECT_EQ(w.LBLShownFailureSurface->text(), QStringLiteral("THE CIRCLE SHOWN (FS = ") + fs(1) +
                                                    QStringLiteral(") IS NOT THE LOWEST LISTED (FS = ") + fs(0) +
                                                    QStringLiteral(")"));
}

TEST_F(SlopeChangesTest, TheListSaysWhenSeismicLoadsAreIncluded) {
    TFRMMain& w = EnterSlopePage();
    ClickSubPage(w.TSSlopeSeismicLoads);
    w.CBSlopeSeismicLoads->click();
    EXPECT_EQ(w.LBLFailureSurfaces->text(), QStringLiteral("FAILURE SURFACES - SEISMIC INCLUDED"));
    w.CBSlopeSeismicLoads->click();
    EXPECT_EQ(w.LBLFailureSurfaces->text(), QStringLiteral("FAILURE SURFACES"));
}
// ---------------------------------------------------------------------------
// A value typed again
// ---------------------------------------------------------------------------

namespace {

// The shown text in another form of the same value: "20.00" as "20",
// "-13.04" as "-13.040", "0.5" as "0.50".
QString SameValueRetyped(const QString& shown) {
    if (shown.endsWith(QStringLiteral(".00"))) return shown.chopped(3);
    return shown.contains(QLatin1Char('.')) ? shown + QStringLiteral("0") : shown + QStringLiteral(".0");
}

}  // namespace

// Every number of the page typed again over the text it shows, in another
// form of the same value, and Return: the model keeps what it held (not the
// rounded text) and the results stay, header, circle and list, as on every
// other page. The same cells typed with another value drop them.
TEST_F(SlopeChangesTest, AValueTypedAgainOverItsShownTextKeepsTheResults) {
    struct TCase {
        const char* Name;
        std::function<void()> Before;  // inputs of the search
        // Types over the text shown the text the function makes of it.
        std::function<void(const std::function<QString(const QString&)>&)> Retype;
    } const cases[] = {
        {"a point's X", nullptr,
         [this](const auto& text) {
             TStringGrid& g = *Window->sGRDSlopeCoordinates;
             ClickSubPage(Window->TSPointCoordinates);
             const QString shown = g.Cells(1, 3);
             TypeCell(g, 1, 3, text(shown));
             // Half typed, nothing is judged yet.
             EXPECT_GT(FailureSurfaceCount, 0);
             LeaveCell(g);
         }},
        {"a point's Y", nullptr,
         [this](const auto& text) {
             TStringGrid& g = *Window->sGRDSlopeCoordinates;
             ClickSubPage(Window->TSPointCoordinates);
             const QString shown = g.Cells(2, 2);
             TypeCell(g, 2, 2, text(shown));
             LeaveCell(g);
         }},
        {"a clicked phreatic point's X", [this] { ClickPhreaticSurface(); },
         [this](const auto& text) {
             TStringGrid& g = *Window->SGRSlopePhreaticCoordinates;
             ClickSubPage(Window->TSPhreaticSurface);
             const QString shown = g.Cells(0, 3);
             TypeCell(g, 0, 3, text(shown));
             LeaveCell(g);
         }},
        {"a surface load's left pressure",
         [this] {
             DragLoad(24, 36);
             ClickSubPage(Window->TSSurfaceLoads);
             TypeCell(*Window->SGRSurfaceLoads, 3, 2, QStringLiteral("250"));
             LeaveCell(*Window->SGRSurfaceLoads);
             ASSERT_DOUBLE_EQ(SlopeSurfaceLoads.at(0)->qStart, 250.0);
         },
         [this](const auto& text) {
             TStringGrid& g = *Window->SGRSurfaceLoads;
             ClickSubPage(Window->TSSurfaceLoads);
             const QString shown = g.Cells(3, 2);
             TypeCell(g, 3, 2, text(shown));
             LeaveCell(g);
         }},
        {"a surface load's left end", [this] { DragLoad(24, 36); },
         [this](const auto& text) {
             TStringGrid& g = *Window->SGRSurfaceLoads;
             ClickSubPage(Window->TSSurfaceLoads);
             const QString shown = g.Cells(1, 2);
             TypeCell(g, 1, 2, text(shown));
             LeaveCell(g);
         }},
        {"the horizontal ground acceleration",
         [this] {
             ClickSubPage(Window->TSSlopeSeismicLoads);
             Window->CBSlopeSeismicLoads->click();
         },
         [this](const auto& text) {
             ClickSubPage(Window->TSSlopeSeismicLoads);
             const QString shown = Window->EDTPGAh->text();
             TypeAndEnter(Window->EDTPGAh, text(shown));
         }},
    };
    for (const TCase& c : cases) {
        for (const bool same : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (same ? ", the same value" : ", another value"));
            SiteWindows.clear();
            Window.reset();
            ResetState();
            TFRMMain& w = EnterSlopePage();
            CutSlope();
            if (c.Before) c.Before();
            RunSearch();
            ASSERT_GT(FailureSurfaceCount, 0);
            const int listed = FailureSurfaceCount;
            const QString header = w.LblFailureCircleXYR->text();
            ASSERT_TRUE(header.contains(QStringLiteral("FS=")));
            const TSlopeDocSection before = CaptureSlopeSection();
            c.Retype([same](const QString& t) {
                return same ? SameValueRetyped(t) : QString::number(1.1 * TextToFloat(t.toStdString()) + 0.05);
            });
            if (!same) {
                ExpectNoResults(c.Name);
                continue;
            }
            EXPECT_TRUE(CaptureSlopeSection() == before) << "the model changed";
            EXPECT_EQ(FailureSurfaceCount, listed);
            EXPECT_EQ(w.SGRDFailureSurfaces->RowCount(), listed + 2);
            EXPECT_EQ(w.LblFailureCircleXYR->text(), header);
            EXPECT_TRUE(HasText(w.MISlopeStability->Primitives(), QStringLiteral("FS=")));
        }
    }
}

// The fill table: a weight typed again in another form keeps the results.
TEST_F(SlopeChangesTest, AFillWeightTypedAgainKeepsTheResults) {
    TFRMMain& w = EnterSlopePage();
    ChooseFillMode();
    for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, -10}, tD2Point{60, -10}}) ClickWorld(p.X, p.Y);
    ClickWorld(60, -10, Qt::RightButton);
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
    for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}, tD2Point{50, -10}}) ClickWorld(p.X, p.Y);
    ClickWorld(50, -10, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 2);
    TStringGrid& g = *w.SGFillMaterials;
    BackToMain();
    user_driver::ClickCell(g, fill_grid::MaterialType, 2);
    ASSERT_TRUE(FRMMaterials->isVisible());
    ClickGridCell(*FRMMaterials->SGRDMaterials, 0, 3);  // "SAND", entry 4
    FRMMaterials->BitBtn1->click();
    BackToMain();
    for (auto [col, text] : {std::pair{fill_grid::UnitWeight, "120"}, std::pair{fill_grid::SaturatedUnitWeight, "125"},
                             std::pair{fill_grid::Cohesion, "100"}, std::pair{fill_grid::FrictionAngle, "32"}}) {
        TypeCell(g, col, 2, QString::fromLatin1(text));
        LeaveCell(g);
    }
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const QString header = w.LblFailureCircleXYR->text();
    const int listed = FailureSurfaceCount;
    ClickSubPage(w.TSFillMaterial);
    TypeCell(g, fill_grid::UnitWeight, 2, QStringLiteral("120.0"));
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(Fills[1].TotalUnitWeight, 120.0);
    EXPECT_EQ(FailureSurfaceCount, listed);
    EXPECT_EQ(w.LblFailureCircleXYR->text(), header);
    EXPECT_TRUE(HasText(w.MISlopeStability->Primitives(), QStringLiteral("FS=")));
    // Another weight drops them.
    TypeCell(g, fill_grid::UnitWeight, 2, QStringLiteral("118"));
    LeaveCell(g);
    EXPECT_DOUBLE_EQ(Fills[1].TotalUnitWeight, 118.0);
    ExpectNoResults("another fill weight");
}

// A drawing limit typed again in another form of its value, and applied:
// the window stays as it was (not its rounded text).
TEST_F(SlopeChangesTest, ADrawingLimitTypedAgainKeepsTheWindow) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    const double xMin = SlopeXMin, yMax = SlopeYMax;
    for (QLineEdit* e : {w.EDTSlopeXMin, w.EDTSlopeYMax}) TypeEdit(e, SameValueRetyped(e->text()));
    w.BBTNApplyLimitsInDrawing->click();
    EXPECT_EQ(SlopeXMin, xMin);
    EXPECT_EQ(SlopeYMax, yMax);
    // Another value is taken.
    TypeEdit(w.EDTSlopeXMin, QStringLiteral("-30"));
    w.BBTNApplyLimitsInDrawing->click();
    EXPECT_EQ(SlopeXMin, -30.0);
}
