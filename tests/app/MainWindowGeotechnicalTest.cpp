// The Geotechnical Data page driven key by key: values kept while typed and
// judged when the cell is left, depth chaining and the contiguity of the
// profile, the compatibility column, the water table, and the ruler and strip
// laid out by thickness.
#include "tests/app/MainWindowFixture.h"

#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsSoil.h"

#include <QImage>
#include <QPixmap>
#include <cmath>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

struct TypingCase {
    char separator;
    int col;
    const char* text;
    const char* cellWhenLeft;  // the cell after it is left
    bool available;            // the value's flag (or, for depths, whether it was taken)
    double value;
};

}  // namespace

// Each key is stored as far as it makes a value; a text is judged only when
// the cell is left: a value outside what the column takes becomes a blank, a
// text that is no number (the other decimal separator) is refused in words
// and the cell keeps what it held.
TEST_F(MainWindowTest, ValuesTypedKeyByKeyUnderBothSeparators) {
    const TypingCase cases[] = {
        {'.', 10, ".5", ".5", true, 0.5},
        {'.', 10, "0,5", "", false, 0},
        {'.', 10, "-1", " ", false, 0},   // a negative water content is no water content
        {'.', 7, "-1", " ", false, 0},    // nor is a negative blow count
        {'.', 7, "12", "12", true, 12},
        {'.', 6, "0", " ", false, 0},     // nor a dry unit weight of 0
        {'.', 6, "2.", "2.", true, 2},
        {'.', 2, ".5", ".5", true, 0.5},
        {',', 10, ".5", "", false, 0},
        {',', 10, "0,5", "0,5", true, 0.5},
        {',', 11, "-1", " ", false, 0},
        {',', 12, "0,5", "0,5", true, 0.5},
        {',', 2, "0,5", "0,5", true, 0.5},
        {',', 2, "0.5", "", false, 0},
    };
    for (const auto& c : cases) {
        ResetState();
        DecimalSeparator = c.separator;
        WriteSettings(0);
        Window = std::make_unique<TFRMMain>();
        Window->show();
        QApplication::processEvents();
        const std::string what = std::string(1, c.separator) + " col " + std::to_string(c.col) + " \"" + c.text + "\"";
        const TLayer& L = Layers[1];
        auto flag = [&]() -> std::pair<bool, double> {
            switch (c.col) {
                case 2: return {L.EndDepth != 0, L.EndDepth};
                case 6: return {L.DryUnitWeightAvailable, L.DryUnitWeight};
                case 7: return {L.SPTDataAvailable, double(L.SPTBlowCount)};
                case 10: return {L.WaterContentAvailable, L.WaterContent};
                case 11: return {L.PIAvailable, L.PlasticityIndex};
                default: return {L.LLAvailable, L.LiquidLimit};
            }
        };
        const QChar other = c.separator == '.' ? QChar(',') : QChar('.');
        const bool refused = QString::fromLatin1(c.text).contains(other);
        if (refused) script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("MUST BE A NUMBER")));
        ClickCell(c.col, 2);
        QString typed;
        for (const char* p = c.text; *p; ++p) {
            TypeChar(&Grid(), QChar(*p));
            typed += QChar(*p);
            // While typing the cell shows exactly what was typed.
            EXPECT_EQ(Grid().Cells(c.col, 2), typed) << what;
        }
        Leave();
        // A refused text gives the cell back as it was: empty, shown as empty.
        const QString left = Grid().Cells(c.col, 2);
        EXPECT_EQ((refused ? left.trimmed() : left).toStdString(), c.cellWhenLeft) << what;
        EXPECT_EQ(script->Pending(), 0) << what;
        const auto [available, value] = flag();
        EXPECT_EQ(available, c.available) << what;
        if (c.available) {
            EXPECT_DOUBLE_EQ(value, c.value) << what;
        }
        Window.reset();
    }
}

// A valid prefix is stored while it is typed ("20" of "20,5", "1e40" of
// "1e400", "2" of "2.5" as a blow count); when the whole text fails it is
// refused in words on leaving, and the prefix's value goes: the layer, the
// cell, the profile, the chained start depth and the blow counts are as they
// were before the typing.
TEST_F(MainWindowTest, ACellBlankedOnLeavingTakesItsValueAlong) {
    struct Case {
        int col, row;
        const char* text;
    };
    const Case cases[] = {
        {2, 3, "20,5"}, {2, 2, "1e400"}, {7, 2, "2.5"}, {6, 2, "120x"},
        {10, 2, "15,5"}, {11, 2, "1e400"}, {12, 2, "40,5"},
    };
    for (const Case& c : cases) {
        const std::string what = "col " + std::to_string(c.col) + " row " + std::to_string(c.row) + " \"" +
                                 c.text + "\"";
        ResetState();
        DecimalSeparator = '.';
        WriteSettings(0);
        Window = std::make_unique<TFRMMain>();
        Window->show();
        QApplication::processEvents();
        ApplyLayers(2);
        PickMaterial(1, TMaterial::Clay, "CLAY", 11);
        PickMaterial(2, TMaterial::Clay, "CLAY", 11);
        Enter(2, 2, "10");
        Enter(2, 3, "30");
        ASSERT_TRUE(LayerGeometryDefined) << what;

        const QString before = Grid().Cells(c.col, c.row);
        script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("MUST BE A")));
        TypeInto(c.col, c.row, c.text);
        Leave();
        EXPECT_EQ(script->Pending(), 0) << what;
        EXPECT_EQ(Grid().Cells(c.col, c.row).trimmed().toStdString(), before.trimmed().toStdString()) << what;
        const TLayer& L = Layers[std::size_t(c.row - 1)];
        switch (c.col) {
            case 2:
                EXPECT_EQ(L.EndDepth, c.row == 2 ? 10 : 30) << what;
                EXPECT_TRUE(LayerGeometryDefined) << what;
                if (c.row == 2) {
                    // The next layer still starts where this one ends.
                    EXPECT_EQ(Layers[2].StartDepth, 10) << what;
                }
                break;
            case 6:
                // Without a typed one the layer has its default dry unit weight.
                EXPECT_FALSE(L.DryUnitWeightAvailable) << what;
                EXPECT_NE(L.DryUnitWeight, 120) << what;
                break;
            case 7:
                EXPECT_FALSE(L.SPTDataAvailable) << what;
                EXPECT_EQ(L.SPTBlowCount, 0) << what;
                EXPECT_EQ(L.SPTN_60, 0) << what;
                EXPECT_EQ(L.SPTN1_60, 0) << what;
                break;
            case 10:
                EXPECT_FALSE(L.WaterContentAvailable) << what;
                EXPECT_EQ(L.WaterContent, 0) << what;
                break;
            case 11:
                EXPECT_FALSE(L.PIAvailable) << what;
                EXPECT_EQ(L.PlasticityIndex, 0) << what;
                break;
            case 12:
                EXPECT_FALSE(L.LLAvailable) << what;
                EXPECT_EQ(L.LiquidLimit, 0) << what;
                break;
            default: break;
        }
        Window.reset();
    }
}

TEST_F(MainWindowTest, PartialTextClearsTheFlagUntilItIsAValue) {
    Open();
    ClickCell(10, 2);
    TypeChar(&Grid(), '.');
    EXPECT_FALSE(Layers[1].WaterContentAvailable);
    EXPECT_EQ(Grid().Cells(10, 2), QStringLiteral("."));
    TypeChar(&Grid(), '5');
    EXPECT_TRUE(Layers[1].WaterContentAvailable);
    EXPECT_DOUBLE_EQ(Layers[1].WaterContent, 0.5);
    EXPECT_TRUE(DataModified);
    // Moving to another cell is leaving it too.
    ClickCell(11, 2);
    EXPECT_EQ(Grid().Cells(10, 2), QStringLiteral(".5"));
    // Selecting an empty value cell clears its flag and blanks it.
    EXPECT_EQ(Grid().Cells(11, 2), QStringLiteral(" "));
    EXPECT_FALSE(Layers[1].PIAvailable);
}

// Delete or Backspace on a selected cell clears it, without F2 first; the
// cleared cell is no value once left.
TEST_F(MainWindowTest, DeleteOrBackspaceClearsASelectedCell) {
    Open();
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    Enter(2, 2, "10");
    Enter(7, 2, "25");
    Enter(10, 2, "30");
    ASSERT_TRUE(Layers[1].SPTDataAvailable);
    ASSERT_TRUE(Layers[1].WaterContentAvailable);
    const struct {
        int key, col;
    } cases[] = {{Qt::Key_Delete, 7}, {Qt::Key_Backspace, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ClickCell(2, 2);
        ClickCell(c.col, 2);
        ASSERT_FALSE(Grid().EditorMode());
        TypeKey(&Grid(), c.key);
        EXPECT_TRUE(Grid().EditorMode());
        EXPECT_TRUE(Grid().Cells(c.col, 2).trimmed().isEmpty());
        Leave();
        EXPECT_TRUE(Grid().Cells(c.col, 2).trimmed().isEmpty());
    }
    EXPECT_FALSE(Layers[1].SPTDataAvailable);
    EXPECT_FALSE(Layers[1].WaterContentAvailable);
    // The end depth, away from the cleared cells, is untouched.
    EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("10"));
}

TEST_F(MainWindowTest, BlowCountChecksSPTAndGivesTheClass) {
    TFRMMain& w = Open();
    ASSERT_FALSE(w.CBSPT->isChecked());
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    Enter(7, 2, "25");
    EXPECT_TRUE(w.CBSPT->isChecked());
    EXPECT_TRUE(Layers[1].SPTDataAvailable);
    // N60 = 25 with every factor 1: medium dense (10 < N <= 30).
    EXPECT_EQ(Layers[1].SPTN_60, 25);
    EXPECT_EQ(Layers[1].Stiffness, TStiffness::Medium_Dense);
    EXPECT_EQ(Grid().Cells(8, 2), QStringLiteral("MEDIUM DENSE"));
    EXPECT_TRUE(Layers[1].bStiffnessAvailable);
}

TEST_F(MainWindowTest, DepthChainingAndTheContiguousProfile) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    Enter(2, 2, "3");
    // The next layer starts where this one ends, in the grid and in the table.
    EXPECT_EQ(Grid().Cells(1, 3), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(Layers[2].StartDepth, 3);
    EXPECT_EQ(Grid().Cells(3, 2), QStringLiteral("3.00"));
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_TRUE(w.ProfileProblem().contains(QStringLiteral("LAYER 2")));
    Enter(2, 3, "8");
    EXPECT_EQ(Grid().Cells(3, 3), QStringLiteral("5.00"));
    EXPECT_TRUE(LayerGeometryDefined);
    EXPECT_TRUE(w.ProfileProblem().isEmpty());
    EXPECT_TRUE(w.LBLProfileStatus->text().startsWith(QStringLiteral("PROFILE COMPLETE")));

    // A start depth that leaves a gap breaks the profile; the layer above keeps its end.
    Enter(1, 3, "4");
    EXPECT_DOUBLE_EQ(Layers[2].StartDepth, 4);
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 3);
    EXPECT_EQ(Grid().Cells(3, 3), QStringLiteral("4.00"));
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_EQ(w.ProfileProblem(), QStringLiteral("LAYER 2 MUST START WHERE LAYER 1 ENDS (3.00 ft.)"));
    EXPECT_TRUE(w.LBLProfileStatus->text().contains(w.ProfileProblem()));
    // The other pages are refused meanwhile.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("PLEASE DEFINE THE GEOMETRY")));
    w.PageControl1->setCurrentIndex(pgStrengthParameters);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgGeotechnicalData);
    Enter(1, 3, "3");
    EXPECT_TRUE(LayerGeometryDefined);

    // An end depth not below the start leaves the thickness empty.
    Enter(2, 3, "2");
    EXPECT_TRUE(Grid().Cells(3, 3).isEmpty());
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_EQ(w.ProfileProblem(), QStringLiteral("LAYER 2: THE END DEPTH MUST BE GREATER THAN THE START DEPTH"));
    Enter(2, 3, "8");

    // An end depth that is not a number is refused in words; the cell, the
    // chained start of the next layer and the profile stay as they were.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("LAYER 1: THE END DEPTH MUST BE A NUMBER ('X' IS NOT ONE)")));
    Enter(2, 2, "X");
    EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 3);
    EXPECT_DOUBLE_EQ(Layers[2].StartDepth, 3);
    EXPECT_TRUE(LayerGeometryDefined);
    // Emptied, the end depth goes, and with it the chained start depth.
    Enter(2, 2, " ");
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 0);
    EXPECT_DOUBLE_EQ(Layers[2].StartDepth, 0);
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_EQ(w.ProfileProblem(), QStringLiteral("LAYER 1: PLEASE PROVIDE ITS END DEPTH"));
}

TEST_F(MainWindowTest, TheLastLayerChainsNothing) {
    Open();
    Enter(2, 2, "6");
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_TRUE(LayerGeometryDefined);
    EXPECT_DOUBLE_EQ(Layers[1].Length, 6);
}

TEST_F(MainWindowTest, RulerScaleFollowsTheTotalThickness) {
    // Maximum: the total rounded up to a whole unit; divisions: a tenth of the
    // total rounded to a multiple of 5 (0, the automatic step, when that is 0).
    struct Case {
        const char* end;
        double yMax, yDiv;
    } cases[] = {{"20", 20, 0}, {"30", 30, 5}, {"80", 80, 10}, {"29.2", 30, 5}};
    TFRMMain& w = Open();
    for (const auto& c : cases) {
        Enter(2, 2, c.end);
        EXPECT_TRUE(w.VRDepth->isVisible()) << c.end;
        EXPECT_DOUBLE_EQ(w.VRDepth->YMax(), c.yMax) << c.end;
        EXPECT_DOUBLE_EQ(w.VRDepth->YDiv(), c.yDiv) << c.end;
    }
}

TEST_F(MainWindowTest, StripPanelsTakeHeightsInProportionToTheThicknesses) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    const int h = w.PNLLayers->contentsRect().height();
    // Equal heights before the profile is complete.
    EXPECT_EQ(w.PNLLayerArray[1]->height(), h / 2);
    EXPECT_EQ(w.PNLLayerArray[2]->y() - w.PNLLayers->contentsRect().y(), h / 2);
    Enter(2, 2, "3");
    Enter(2, 3, "8");
    ASSERT_TRUE(LayerGeometryDefined);
    // The height less the one-pixel gap between the panels, shared by thickness.
    const int h1 = static_cast<int>(std::lround((h - 1) * 3.0 / 8.0));
    const int h2 = static_cast<int>(std::lround((h - 1) * 5.0 / 8.0));
    EXPECT_EQ(w.PNLLayerArray[1]->height(), h1);
    EXPECT_EQ(w.PNLLayerArray[2]->height(), h2);
    EXPECT_EQ(w.PNLLayerArray[2]->y() - w.PNLLayerArray[1]->y(), h1 + 1);
    // The label sits in the middle of its panel.
    const TLayerLabel* label = w.LBLLayerArray[2];
    EXPECT_NEAR(label->geometry().center().y(), w.IMGLayerArray[2]->height() / 2, 2);
}

// ---------------------------------------------------------------------------
// Compatibility column
// ---------------------------------------------------------------------------

// One clay layer 0-10 ft, dry unit weight 100 pcf, N = 8 (all SPT factors 1),
// PI 25, LL 50; no water table. Worked by hand:
//   unit weight (1 + w/100) x 100 pcf, mid-depth 5 ft, sigma'v = 5 x unit weight;
//   c1 (SPT, average) = 0.8783 sqrt 8 + 79.663 x 8 + 59.228 = 699.0 psf;
//   OCR = 0.94309905 (8 / (sigma'v / 2088.54563))^0.689 (no fit with one layer);
//   c2 (PI) = (0.11 + 0.0037 x 25) sigma'v x (-0.0355 OCR^2 + 0.8449 OCR);
//   c3 (LI): PL = 25, LI = ln(w / 25) / ln 2, c3 = 1.7 x 83.5^(1 - LI) kPa x 20.885434.
//   w = 30: sigma' 650, OCR 8.832, c2 617.7, c3 925.8: r1 = 1.0019, r2 = 1.0099 -> GOOD;
//   w = 28: sigma' 640, OCR 8.927, c2 610.9, c3 1438.1: r1 = 1.0023, r2 = 1.0657 -> WEAK;
//   w = 25: LI = 0, c3 = 141.95 kPa = 2964.7 psf: r2 = 1.2725 -> V. WEAK.
// (r = arithmetic over geometric mean of c1 and c2, and of c1 and c3.)
TEST_F(MainWindowTest, CompatibilityOfAClayLayer) {
    struct Case {
        const char* w;
        const char* text;
        TCompatibilityLevel level;
    } cases[] = {{"30", "GOOD", TCompatibilityLevel::CLHigh},
                 {"28", "WEAK", TCompatibilityLevel::CLMedium},
                 {"25", "V. WEAK", TCompatibilityLevel::CLLow}};
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    Enter(2, 2, "10");
    Enter(6, 2, "100");
    Enter(7, 2, "8");
    Enter(11, 2, "25");
    Enter(12, 2, "50");
    for (const auto& c : cases) {
        Enter(10, 2, c.w);
        EXPECT_EQ(Grid().Cells(13, 2).toStdString(), c.text) << c.w;
        EXPECT_EQ(Layers[1].CompatibilityLevel, c.level) << c.w;
    }
    // Without its water content the clay has no liquidity index and no third
    // cohesion: no verdict, neither the last one nor one of the other two.
    ClickCell(10, 2);
    TypeKey(&Grid(), Qt::Key_Delete);
    Leave();
    ASSERT_FALSE(Layers[1].WaterContentAvailable);
    EXPECT_EQ(Grid().Cells(13, 2).toStdString(), "");
    Enter(10, 2, "25");
    EXPECT_EQ(Grid().Cells(13, 2).toStdString(), "V. WEAK");
    // The strength parameters were computed on the way: sigma'v = 5 x 125 at w = 25.
    EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 125);
    EXPECT_DOUBLE_EQ(Layers[1].AverageOverburden, 625);
    EXPECT_EQ(w.SGrdStrength->Cells(4, 2), QStringLiteral("625.00"));
}

// The profile of the program's start: a sand over a clay, typed key by key.
// Sand 0-3 ft: dry unit weight 110 pcf, N 12, no water content (15 % assumed):
// unit weight 1.15 x 110 = 126.5 pcf. Clay 3-10 ft: dry unit weight 100, N 8,
// w 28, PI 25, LL 50: unit weight 128 pcf. At the clay's mid-depth 6.5 ft
// sigma'v = 3 x 126.5 + 3.5 x 128 = 827.5 psf. c1 = 699.0 psf (as above);
// OCR = 0.94309905 (8 / (827.5 / 2088.54563))^0.689 = 7.479, c2 = 0.2025 x 827.5
// x (-0.0355 x 7.479^2 + 0.8449 x 7.479) = 726.1 psf; c3 = 1438.1 psf (w = 28).
// r1 = 1.0002, r2 = 1.0657: WEAK.
TEST_F(MainWindowTest, SandOverClayProfile) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    PickMaterial(2, TMaterial::Clay, "CLAY", 11);
    Enter(2, 2, "3");
    Enter(6, 2, "110");
    Enter(7, 2, "12");
    Enter(2, 3, "10");
    Enter(6, 3, "100");
    Enter(7, 3, "8");
    Enter(10, 3, "28");
    Enter(11, 3, "25");
    Enter(12, 3, "50");
    EXPECT_EQ(Grid().Cells(1, 3), QStringLiteral("3"));
    EXPECT_EQ(Grid().Cells(3, 2), QStringLiteral("3.00"));
    EXPECT_EQ(Grid().Cells(3, 3), QStringLiteral("7.00"));
    EXPECT_TRUE(LayerGeometryDefined);
    EXPECT_DOUBLE_EQ(Layers[1].UnitWeight, 126.5);
    EXPECT_DOUBLE_EQ(Layers[2].UnitWeight, 128);
    EXPECT_DOUBLE_EQ(Layers[2].AverageOverburden, 827.5);
    EXPECT_NEAR(Layers[2].OCR, 7.479, 0.001);
    EXPECT_EQ(Grid().Cells(13, 2), QString());
    EXPECT_EQ(Grid().Cells(13, 3), QStringLiteral("WEAK"));
    EXPECT_EQ(Layers[2].CompatibilityLevel, TCompatibilityLevel::CLMedium);
    EXPECT_TRUE(w.VRDepth->isVisible());
    EXPECT_DOUBLE_EQ(w.VRDepth->YMax(), 10);
}

TEST_F(MainWindowTest, PlasticityAboveTheLiquidLimitIsMarked) {
    TFRMMain& w = Open();
    Enter(2, 2, "5");
    // PI typed before LL: the Atterberg limits are not valid yet.
    Enter(11, 2, "30");
    EXPECT_FALSE(AtterbergLimitsValid(Layers[1]));
    // Shown only once both cells hold numbers.
    EXPECT_EQ(Grid().Cells(13, 2), QString());
    Enter(12, 2, "20");
    EXPECT_EQ(Grid().Cells(13, 2), QStringLiteral("INVALID: PI>LL"));
    EXPECT_EQ(Layers[1].CompatibilityLevel, TCompatibilityLevel::CLInvalid);
    // The hint of the last two columns says why.
    w.CBShowHints->setChecked(true);
    const QPoint at = Grid().CellRect(12, 2).center();
    MoveMouse(Grid().viewport(), at);
    MoveMouse(Grid().viewport(), at + QPoint(1, 0));
    EXPECT_EQ(Grid().Hint(), QStringLiteral("PI CANNOT BE GREATER THAN THE LL"));
    EXPECT_TRUE(Grid().ShowHint());
    // Drawn red and bold.
    const QImage img = Grid().viewport()->grab().toImage();
    const QRect cell = Grid().CellRect(13, 2);
    bool red = false;
    for (int x = cell.left(); x < cell.right() && !red; ++x)
        for (int y = cell.top(); y < cell.bottom() && !red; ++y) {
            const QColor p = img.pixelColor(x, y);
            red = p.red() > 200 && p.green() < 80 && p.blue() < 80;
        }
    EXPECT_TRUE(red);
    Enter(12, 2, "50");
    EXPECT_EQ(Grid().Cells(13, 2), QString());
    EXPECT_TRUE(AtterbergLimitsValid(Layers[1]));
}

// The clay of CompatibilityOfAClayLayer without a water content: the LI
// cohesion is zero, so no verdict can be formed. Typing LL 50 passes through
// "5" (below PI 25: invalid); once it reads 50 the limits are valid and the
// invalid verdict goes. With w = 30 the verdict is GOOD (worked above).
TEST_F(MainWindowTest, InvalidLimitsVerdictGoesOnceTheLimitsAreCorrected) {
    Open();
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    Enter(2, 2, "10");
    Enter(6, 2, "100");
    Enter(7, 2, "8");
    Enter(11, 2, "25");
    TypeInto(12, 2, "5");
    EXPECT_EQ(Grid().Cells(13, 2), QStringLiteral("INVALID: PI>LL"));
    TypeChar(&Grid(), QLatin1Char('0'));
    Leave();
    EXPECT_TRUE(AtterbergLimitsValid(Layers[1]));
    EXPECT_EQ(Grid().Cells(13, 2), QString());
    Enter(10, 2, "30");
    EXPECT_EQ(Grid().Cells(13, 2), QStringLiteral("GOOD"));
    // And back: a PI above the LL again is marked at once.
    Enter(11, 2, "60");
    EXPECT_EQ(Grid().Cells(13, 2), QStringLiteral("INVALID: PI>LL"));
}

TEST_F(MainWindowTest, ColumnHintShowsOnlyAfterTwoMovesWithinTheColumn) {
    TFRMMain& w = Open();
    w.CBShowHints->setChecked(true);
    MoveMouse(Grid().viewport(), Grid().CellRect(2, 2).center());
    EXPECT_EQ(Grid().Hint().toStdString(), LayerGridHints[2]);
    EXPECT_FALSE(Grid().ShowHint());
    MoveMouse(Grid().viewport(), Grid().CellRect(2, 2).center() + QPoint(2, 0));
    EXPECT_TRUE(Grid().ShowHint());
    w.CBShowHints->setChecked(false);
    MoveMouse(Grid().viewport(), Grid().CellRect(2, 2).center());
    EXPECT_FALSE(Grid().ShowHint());
}

// ---------------------------------------------------------------------------
// Water table and the data switches
// ---------------------------------------------------------------------------

TEST_F(MainWindowTest, WaterTable) {
    TFRMMain& w = Open();
    ASSERT_FALSE(w.EDTWaterTableDepth->isEnabled());
    w.CBWaterTable->click();
    EXPECT_TRUE(w.EDTWaterTableDepth->isEnabled());
    EXPECT_TRUE(WaterTableDefined);
    EXPECT_TRUE(DataModified);
    DataModified = false;

    QLineEdit* e = w.EDTWaterTableDepth;
    e->setFocus();
    e->selectAll();
    for (QChar ch : QStringLiteral("4.5")) TypeChar(e, ch);
    EXPECT_DOUBLE_EQ(WaterTableDepth, 4.5);
    EXPECT_TRUE(DataModified);
    // The flexible wall's water levels follow: the retained height 15 ft lies
    // below the water table, so no water stands downstream.
    EXPECT_DOUBLE_EQ(UpstreamWaterDepth, 4.5);
    EXPECT_DOUBLE_EQ(DownstreamWaterDepth, 0);
    EXPECT_EQ(w.EDTDownstreamWaterHwd->text(), QStringLiteral("0"));
    e->selectAll();
    for (QChar ch : QStringLiteral("20")) TypeChar(e, ch);
    EXPECT_DOUBLE_EQ(DownstreamWaterDepth, 5);
    EXPECT_EQ(w.EDTDownstreamWaterHwd->text(), QStringLiteral("5.00"));

    // A text that is not a number stays while it is typed and becomes "0"
    // when left, with a message saying the water is at the surface.
    e->selectAll();
    TypeChar(e, '.');
    EXPECT_EQ(e->text(), QStringLiteral("."));
    EXPECT_DOUBLE_EQ(WaterTableDepth, 0);
    script->Then(platform::AnswerMessage(
        TModalResult::OK,
        QStringLiteral("THE WATER TABLE DEPTH IS NOT A NUMBER: IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)")));
    TypeKey(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral("0"));
    ASSERT_EQ(script->Shown().size(), 1u);
    // A negative depth is refused: never stored, "0" with an error once left.
    e->selectAll();
    for (QChar ch : QStringLiteral("-3")) TypeChar(e, ch);
    EXPECT_DOUBLE_EQ(WaterTableDepth, 0);
    script->Then(platform::AnswerMessage(
        TModalResult::OK,
        QStringLiteral("THE WATER TABLE DEPTH CANNOT BE NEGATIVE: IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)")));
    TypeKey(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral("0"));
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[1].Type, platform::TMsgDlgType::Error);
    e->selectAll();
    for (QChar ch : QStringLiteral(".5")) TypeChar(e, ch);
    TypeKey(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral(".5"));
    EXPECT_DOUBLE_EQ(WaterTableDepth, 0.5);
    // A depth beyond the site's 3280.84 ft (1000 m) is refused the same way.
    e->selectAll();
    for (QChar ch : QStringLiteral("1e300")) TypeChar(e, ch);
    EXPECT_LE(WaterTableDepth, 1000.0);
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE WATER TABLE DEPTH (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 3280.84 "
                                         "ft.: IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)")));
    TypeKey(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(WaterTableDepth, 0);
    ASSERT_EQ(script->Shown().size(), 3u);
    EXPECT_EQ(script->Shown()[2].Type, platform::TMsgDlgType::Error);

    w.CBWaterTable->click();
    EXPECT_FALSE(WaterTableDefined);
    EXPECT_FALSE(w.EDTWaterTableDepth->isEnabled());
}

TEST_F(MainWindowTest, WaterTableEntersTheUnitWeights) {
    // Water table at 5 ft; layer 1 from 0 to 4 ft lies above it, layer 2 from
    // 4 to 7 ft straddles it with 2 of its 3 ft below: its total unit weight is
    // its effective one plus 2/3 of the unit weight of water, 62.4 pcf.
    TFRMMain& w = Open();
    ApplyLayers(2);
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    PickMaterial(2, TMaterial::Clay, "CLAY", 11);
    w.CBWaterTable->click();
    QLineEdit* e = w.EDTWaterTableDepth;
    e->setFocus();
    e->selectAll();
    TypeChar(e, '5');
    Enter(2, 2, "4");
    Enter(2, 3, "7");
    ASSERT_TRUE(LayerGeometryDefined);
    EXPECT_NEAR(Layers[2].TotalUnitWeight, Layers[2].UnitWeight + 62.4 * 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(Layers[1].TotalUnitWeight, Layers[1].UnitWeight);
}

TEST_F(MainWindowTest, DataSwitchesMarkTheDataModified) {
    TFRMMain& w = Open();
    ASSERT_FALSE(DataModified);
    w.CBSPT->click();
    EXPECT_TRUE(DataModified);
    DataModified = false;
    w.CBCPT->click();
    EXPECT_TRUE(DataModified);
    EXPECT_FALSE(w.CBCPTFull->isChecked());
}

TEST_F(MainWindowTest, CPTColumnShowsItsCaptionAndIsNotTypedOver) {
    Open();
    ClickCell(9, 2);
    EXPECT_EQ(Grid().Cells(9, 2), QStringLiteral("CPT Data"));
    EXPECT_FALSE(Grid().HasOption(TStringGrid::goEditing));
    TypeChar(&Grid(), '7');
    EXPECT_EQ(Grid().Cells(9, 2), QStringLiteral("CPT Data"));
    ClickCell(10, 2);
    EXPECT_TRUE(Grid().HasOption(TStringGrid::goEditing));
}

TEST_F(MainWindowTest, SelectionColumnsAreNotTyped) {
    Open();
    for (int c : {4, 5, 8}) {
        ClickCell(c, 2);
        EXPECT_FALSE(Grid().HasOption(TStringGrid::goEditing)) << c;
        TypeChar(&Grid(), 'S');
        EXPECT_TRUE(Grid().Cells(c, 2).isEmpty()) << c;
    }
    EXPECT_TRUE(Layers[1].SoilType.empty());
}

TEST_F(MainWindowTest, DepthsTooFarApartGiveNoInfiniteThickness) {
    TFRMMain& w = Open();
    // Both depths lie outside the site's range: each is refused.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("THE START DEPTH")))
        .Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("THE END DEPTH")));
    Enter(1, 2, "-1E308");
    Enter(2, 2, "1E308");
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_TRUE(Grid().Cells(3, 2).isEmpty());
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_FALSE(w.LBLProfileStatus->text().contains(QStringLiteral("INF")));
}

// A text that is no number typed over a value (a word, a comma where the
// separator is a point, a number beyond a double, NaN, infinity, a fraction
// of a blow count) is refused in words once the cell is left: the cell and the
// layer keep what they held, and the profile stays complete.
TEST_F(MainWindowTest, TypedTextsThatAreNoNumbersAreRefusedInWords) {
    struct Case {
        int col;
        const char* before;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {layer_grid::EndDepth, "10", "abc", "LAYER 1: THE END DEPTH MUST BE A NUMBER ('abc' IS NOT ONE)"},
        {layer_grid::EndDepth, "10", "1,5", "LAYER 1: THE END DEPTH MUST BE A NUMBER ('1,5' IS NOT ONE)"},
        {layer_grid::EndDepth, "10", "1e309", "LAYER 1: THE END DEPTH MUST BE A NUMBER ('1e309' IS NOT ONE)"},
        {layer_grid::EndDepth, "10", "NaN", "LAYER 1: THE END DEPTH MUST BE A NUMBER ('NaN' IS NOT ONE)"},
        {layer_grid::EndDepth, "10", "inf", "LAYER 1: THE END DEPTH MUST BE A NUMBER ('inf' IS NOT ONE)"},
        {layer_grid::StartDepth, "0", "x", "LAYER 1: THE START DEPTH MUST BE A NUMBER ('x' IS NOT ONE)"},
        {layer_grid::DryUnitWeight, "110", "1o0", "LAYER 1: THE DRY UNIT WEIGHT MUST BE A NUMBER ('1o0' IS NOT ONE)"},
        {layer_grid::SPTBlows, "12", "12.5", "LAYER 1: THE SPT BLOW COUNT MUST BE A WHOLE NUMBER ('12.5' IS NOT ONE)"},
        {layer_grid::WaterContent, "25", "-inf", "LAYER 1: THE WATER CONTENT MUST BE A NUMBER ('-inf' IS NOT ONE)"},
        {layer_grid::PlasticityIndex, "20", "2O", "LAYER 1: THE PLASTICITY INDEX MUST BE A NUMBER ('2O' IS NOT ONE)"},
        {layer_grid::LiquidLimit, "40", "nan", "LAYER 1: THE LIQUID LIMIT MUST BE A NUMBER ('nan' IS NOT ONE)"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.typed) + " in column " + std::to_string(c.col);
        ResetState();
        Open(0);
        if (c.col != layer_grid::EndDepth) Enter(layer_grid::EndDepth, 2, "10");
        Enter(c.col, 2, c.before);
        ASSERT_TRUE(LayerGeometryDefined) << what;
        const TLayer before = Layers[1];
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        Enter(c.col, 2, c.typed);
        EXPECT_EQ(script->Pending(), 0) << what;
        ASSERT_FALSE(script->Shown().empty()) << what;
        EXPECT_EQ(script->Shown().back().Text, QString::fromLatin1(c.message)) << what;
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error) << what;
        EXPECT_EQ(Grid().Cells(c.col, 2), QString::fromLatin1(c.before)) << what;
        EXPECT_EQ(Layers[1], before) << what;
        EXPECT_TRUE(LayerGeometryDefined) << what;
        Window.reset();
    }
}

// Typed site data outside their physical ranges: refused with a message once
// the cell is left, and the cell and the layer keep what they held before the
// typing began (in both unit systems).
TEST_F(MainWindowTest, TypedSiteDataOutsideTheirRangesAreRefused) {
    struct Case {
        int units, col;
        const char* before;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {0, layer_grid::EndDepth, "10", "1e300",
         "LAYER 1: THE END DEPTH (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {1, layer_grid::EndDepth, "3.5", "-2", "LAYER 1: THE END DEPTH (-2.00) MUST BE BETWEEN 0.00 AND 1000.00 m"},
        {0, layer_grid::StartDepth, "0", "-5", "LAYER 1: THE START DEPTH (-5.00) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {1, layer_grid::DryUnitWeight, "17.5", "1717.5",
         "LAYER 1: THE DRY UNIT WEIGHT (1717.50) MUST BE GREATER THAN 0 AND AT MOST 30.00 kN/m^3"},
        {0, layer_grid::WaterContent, "25", "5000", "LAYER 1: THE WATER CONTENT (5000.00) MUST BE BETWEEN 0.00 AND 2000.00 %"},
        {0, layer_grid::LiquidLimit, "40", "1e30",
         "LAYER 1: THE LIQUID LIMIT (1.00000000000000E+30) MUST BE BETWEEN 0.00 AND 1000.00 %"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.typed) + " in column " + std::to_string(c.col);
        ResetState();
        Open(c.units);
        if (c.col != layer_grid::EndDepth) Enter(layer_grid::EndDepth, 2, "10");
        Enter(c.col, 2, c.before);
        const TLayer before = Layers[1];
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        Enter(c.col, 2, c.typed);
        EXPECT_EQ(script->Pending(), 0) << what;
        ASSERT_FALSE(script->Shown().empty()) << what;
        EXPECT_EQ(script->Shown().back().Text, QString::fromLatin1(c.message)) << what;
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error) << what;
        EXPECT_EQ(Grid().Cells(c.col, 2), QString::fromLatin1(c.before)) << what;
        EXPECT_EQ(Layers[1], before) << what;
        if (c.col == layer_grid::DryUnitWeight)
            for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
                Window->resize(size);
                SaveScreenshot(*Window, ("refused-dry-unit-weight-" + std::to_string(size.width()) + ".png").c_str());
            }
        Window.reset();
    }
}
