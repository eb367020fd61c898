// Changing the number of layers: the layers kept through the snapshot, the
// rows of both grids and the strip rebuilt, the limits of the count, and the
// family shown by a click on a layer's panel.
#include "tests/app/MainWindowFixture.h"

#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "platform/ControlHelpers.h"
#include "model/GlobalsPages.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace mainwindow_test;
using platform::TModalResult;

// Every layer's row shows what the layer table holds: depths, soil type, the
// optional data where their flags are set and empty cells where they are not.
void ExpectGridMatchesLayers(TStringGrid& g, TStringGrid& s) {
    ASSERT_EQ(g.RowCount(), LayerCount + 2);
    ASSERT_EQ(s.RowCount(), LayerCount + 2);
    ASSERT_EQ(Layers.size(), static_cast<std::size_t>(LayerCount) + 1);
    for (int i = 1; i <= LayerCount; ++i) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        const int r = i + 1;
        SCOPED_TRACE("layer " + std::to_string(i));
        EXPECT_EQ(g.Cells(0, r), QStringLiteral("Layer %1").arg(i));
        EXPECT_EQ(s.Cells(0, r), QStringLiteral("Layer %1").arg(i));
        double v = 0;
        const bool start = TryTextToFloat(g.Cells(1, r).toStdString(), v);
        if (start) {
            EXPECT_NEAR(v, L.StartDepth, 0.005);
        }
        if (TryTextToFloat(g.Cells(2, r).toStdString(), v)) {
            EXPECT_NEAR(v, L.EndDepth, 0.005);
        } else {
            EXPECT_FALSE(L.bLayerDefined);
        }
        EXPECT_EQ(g.Cells(4, r).toStdString(), L.SoilType.str());
        EXPECT_EQ(g.Cells(7, r).trimmed().isEmpty(), !L.SPTDataAvailable);
        if (L.SPTDataAvailable) {
            EXPECT_EQ(g.Cells(7, r), QString::number(L.SPTBlowCount));
        }
        EXPECT_EQ(g.Cells(10, r).trimmed().isEmpty(), !L.WaterContentAvailable);
        EXPECT_EQ(g.Cells(11, r).trimmed().isEmpty(), !L.PIAvailable);
        EXPECT_EQ(g.Cells(12, r).trimmed().isEmpty(), !L.LLAvailable);
        EXPECT_EQ(g.Cells(6, r).trimmed().isEmpty(), !L.DryUnitWeightAvailable);
        EXPECT_EQ(g.Cells(9, r), QStringLiteral("CPT Data"));
        EXPECT_EQ(s.Cells(1, r), L.Drained ? QStringLiteral("DRAINED") : QStringLiteral("UNDRAINED"));
    }
}

TEST_F(MainWindowTest, GrowingFromOneLayerKeepsItsRow) {
    TFRMMain& w = Open();
    PickMaterial(1, TMaterial::Clay, "CLAY", 11);
    Enter(2, 2, "4");
    Enter(7, 2, "10");
    Enter(10, 2, "22");
    const bool modified = DataModified;
    ApplyLayers(3);
    EXPECT_EQ(LayerCount, 3);
    // Layer 1 and its row agree; the new layers are empty.
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 4);
    EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("4.00"));
    EXPECT_EQ(Grid().Cells(7, 2), QStringLiteral("10"));
    EXPECT_EQ(Grid().Cells(10, 2), QStringLiteral("22.0"));
    EXPECT_EQ(w.SGrdStrength->Cells(1, 2), QStringLiteral("UNDRAINED"));
    for (int i : {2, 3}) {
        EXPECT_FALSE(Layers[static_cast<std::size_t>(i)].SPTDataAvailable);
        EXPECT_DOUBLE_EQ(Layers[static_cast<std::size_t>(i)].UnitWeight, 100);
        EXPECT_DOUBLE_EQ(Layers[static_cast<std::size_t>(i)].FrictionAngle, 1);
        EXPECT_TRUE(Grid().Cells(2, i + 1).isEmpty());
    }
    ExpectGridMatchesLayers(Grid(), *w.SGrdStrength);
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_EQ(DataModified, modified);
    EXPECT_EQ(w.EdtLayersApply->text(), QStringLiteral("3"));
    EXPECT_EQ(w.EdtLayers->text(), QStringLiteral("3"));
    // No snapshot was needed, and none is left.
    EXPECT_FALSE(std::filesystem::exists(Folder->Path() / "tempsave"));
}

TEST_F(MainWindowTest, GrowingFromTheStartLayerGivesEmptyRows) {
    Open();
    ApplyLayers(4);
    EXPECT_EQ(Grid().Cells(1, 2), QStringLiteral("0"));
    for (int r = 2; r <= 5; ++r) EXPECT_TRUE(Grid().Cells(2, r).isEmpty());
    EXPECT_EQ(Grid().RowCount(), 6);
}

TEST_F(MainWindowTest, GrowingFromTwoToFourCopiesTheLastLayerBelowIt) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    PickMaterial(1, TMaterial::Sand, "SAND", 4);
    PickMaterial(2, TMaterial::Clay, "SILTY CLAY", 12);
    Enter(2, 2, "3");
    Enter(7, 2, "15");
    Enter(2, 3, "8");
    Enter(7, 3, "6");
    Enter(11, 3, "20");
    Enter(12, 3, "45");
    w.CBWaterTable->click();
    const double waterDepth = WaterTableDepth;
    DataModified = false;
    ApplyLayers(4);
    EXPECT_EQ(LayerCount, 4);
    // Layers 1 and 2 are kept; 3 and 4 repeat layer 2, each 5 ft thick below it.
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 3);
    EXPECT_EQ(Layers[1].SPTBlowCount, 15);
    EXPECT_DOUBLE_EQ(Layers[3].StartDepth, 8);
    EXPECT_DOUBLE_EQ(Layers[3].EndDepth, 13);
    EXPECT_DOUBLE_EQ(Layers[4].StartDepth, 13);
    EXPECT_DOUBLE_EQ(Layers[4].EndDepth, 18);
    for (int i : {3, 4}) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        EXPECT_EQ(L.SoilType.str(), "SILTY CLAY");
        EXPECT_EQ(L.MaterialType, TMaterial::Clay);
        EXPECT_EQ(L.SPTBlowCount, 6);
        EXPECT_DOUBLE_EQ(L.LiquidLimit, 45);
        EXPECT_FALSE(L.Drained);
    }
    EXPECT_EQ(Grid().Cells(1, 4), QStringLiteral("8.00"));
    EXPECT_EQ(Grid().Cells(2, 5), QStringLiteral("18.00"));
    EXPECT_EQ(Grid().Cells(3, 5), QStringLiteral("5.00"));
    EXPECT_EQ(Grid().Cells(12, 5), QStringLiteral("45"));
    ExpectGridMatchesLayers(Grid(), *w.SGrdStrength);
    // The contiguous copies keep the profile complete.
    EXPECT_TRUE(LayerGeometryDefined);
    EXPECT_DOUBLE_EQ(w.VRDepth->YMax(), 18);
    // The snapshot leaves the site data and their modified state alone.
    EXPECT_TRUE(WaterTableDefined);
    EXPECT_TRUE(w.CBWaterTable->isChecked());
    EXPECT_DOUBLE_EQ(WaterTableDepth, waterDepth);
    EXPECT_TRUE(w.CBSPT->isChecked());
    EXPECT_FALSE(DataModified);
    EXPECT_FALSE(std::filesystem::exists(Folder->Path() / "tempsave"));
    // The strip: one panel per layer, pictures by material once the layers are read back.
    ASSERT_EQ(w.PNLLayerArray.size(), 6u);
    EXPECT_EQ(w.IMGLayerArray[1]->ResourceName(), QStringLiteral("sand300"));
    EXPECT_EQ(w.IMGLayerArray[4]->ResourceName(), QStringLiteral("clay300"));
}

TEST_F(MainWindowTest, ShrinkingFromFourToTwoKeepsTheFirstTwo) {
    TFRMMain& w = Open();
    ApplyLayers(4);
    const char* ends[] = {"2", "5", "9", "14"};
    for (int i = 0; i < 4; ++i) Enter(2, i + 2, ends[i]);
    Enter(10, 3, "31");
    ASSERT_TRUE(LayerGeometryDefined);
    ApplyLayers(2);
    EXPECT_EQ(LayerCount, 2);
    ASSERT_EQ(Layers.size(), 3u);
    EXPECT_DOUBLE_EQ(Layers[2].EndDepth, 5);
    EXPECT_DOUBLE_EQ(Layers[2].WaterContent, 31);
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Grid().Cells(2, 3), QStringLiteral("5.00"));
    ExpectGridMatchesLayers(Grid(), *w.SGrdStrength);
    EXPECT_TRUE(LayerGeometryDefined);
    EXPECT_DOUBLE_EQ(w.VRDepth->YMax(), 5);
    EXPECT_EQ(w.PNLLayerArray.size(), 4u);
}

TEST_F(MainWindowTest, HandEnteredStrengthsSurviveACountChange) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    Enter(2, 2, "3");
    Enter(2, 3, "6");
    ManualStrengthInput = true;
    Layers[1].cohesion = 0;
    Layers[1].FrictionAngle = 34;
    Layers[2].cohesion = 1200;
    Layers[2].OCR = 2.5;
    Layers[2].Cc = 0.3;
    Layers[2].Cr = 0.05;
    ApplyLayers(3);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_EQ(w.RGGranularStrength->ItemIndex(), 2);
    EXPECT_EQ(w.RGFinesStrength->ItemIndex(), 4);
    EXPECT_DOUBLE_EQ(Layers[1].FrictionAngle, 34);
    EXPECT_DOUBLE_EQ(Layers[2].cohesion, 1200);
    EXPECT_EQ(w.SGrdStrength->Cells(6, 3), QStringLiteral("1200.00"));
    EXPECT_EQ(w.SGrdStrength->Cells(8, 3), QStringLiteral("2.50"));
    EXPECT_EQ(w.SGrdStrength->Cells(9, 3), QStringLiteral("0.30"));
    EXPECT_EQ(w.SGrdStrength->Cells(10, 3), QStringLiteral("0.05"));
    // The new layer repeats layer 2, strengths included.
    EXPECT_DOUBLE_EQ(Layers[3].cohesion, 1200);
}

TEST_F(MainWindowTest, LayerCountLimits) {
    TFRMMain& w = Open();
    struct Case {
        const char* text;
        const char* message;
    } refused[] = {{"0", "PLEASE PROVIDE A POSITIVE INTEGER NUMBER OF LAYERS"},
                   {"-3", "PLEASE PROVIDE A POSITIVE INTEGER NUMBER OF LAYERS"},
                   {"2.5", "PLEASE PROVIDE A POSITIVE INTEGER NUMBER OF LAYERS"},
                   {"abc", "PLEASE PROVIDE A POSITIVE INTEGER NUMBER OF LAYERS"},
                   {"201", "PLEASE PROVIDE A NUMBER OF LAYERS BETWEEN 1 AND 200"},
                   {"100000", "PLEASE PROVIDE A NUMBER OF LAYERS BETWEEN 1 AND 200"}};
    for (const auto& c : refused) {
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.message)));
        w.EdtLayersApply->setText(QString::fromLatin1(c.text));
        w.BBTNApplyChangeOfLayersNumber->click();
        EXPECT_EQ(LayerCount, 1) << c.text;
        EXPECT_EQ(w.EdtLayersApply->text(), QStringLiteral("1")) << c.text;
        EXPECT_EQ(Grid().RowCount(), 3) << c.text;
    }
    // Enter in the edit applies like the button; 200 is the largest count.
    w.EdtLayersApply->setText(QStringLiteral("200"));
    w.EdtLayersApply->setFocus();
    TypeKey(w.EdtLayersApply, Qt::Key_Return);
    EXPECT_EQ(LayerCount, 200);
    EXPECT_EQ(Grid().RowCount(), 202);
    EXPECT_EQ(w.SGrdStrength->RowCount(), 202);
    EXPECT_EQ(Grid().Cells(0, 201), QStringLiteral("Layer 200"));
    ASSERT_EQ(w.PNLLayerArray.size(), 202u);
    ExpectGridMatchesLayers(Grid(), *w.SGrdStrength);
    // A count above the limit reaching the hidden edit (as a document read would) is refused too.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("BETWEEN 1 AND 200")));
    platform::SetEditText(*w.EdtLayers, QStringLiteral("5000"), [&] { w.EdtLayersChange(); });
    EXPECT_EQ(LayerCount, 200);
    EXPECT_EQ(w.EdtLayers->text(), QStringLiteral("200"));
}

TEST_F(MainWindowTest, ApplyingTheCountInForceChangesNothing) {
    TFRMMain& w = Open();
    Enter(2, 2, "7");
    w.EdtLayersApply->setText(QStringLiteral("1"));
    w.BBTNApplyChangeOfLayersNumber->click();
    EXPECT_EQ(Grid().Cells(2, 2), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 7);
}

TEST_F(MainWindowTest, NotAnIntegerInTheHiddenCountKeepsTheCount) {
    TFRMMain& w = Open();
    ApplyLayers(3);
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("Number of Layers must an a posite integer Number")));
    platform::SetEditText(*w.EdtLayers, QStringLiteral("x"), [&] { w.EdtLayersChange(); });
    EXPECT_EQ(LayerCount, 3);
    EXPECT_TRUE(w.EdtLayers->text().isEmpty());
    EXPECT_EQ(Grid().RowCount(), 5);
}

TEST_F(MainWindowTest, ClickOnAPanelBorderShowsTheLayersFamily) {
    TFRMMain& w = Open();
    ApplyLayers(120);
    PickMaterial(7, TMaterial::Silt, "SILT", 10);
    PickMaterial(104, TMaterial::Organic, "PEAT", 14);
    for (int i : {7, 104}) {
        TLayerPanel* panel = w.PNLLayerArray[static_cast<std::size_t>(i)];
        ASSERT_EQ(panel->Caption, QStringLiteral("Layer %1").arg(i));
        script->Then(platform::AnswerMessage(TModalResult::OK, i == 7 ? QStringLiteral("Silt") : QStringLiteral("Organic")));
        ClickAt(panel, QPoint(0, 0));  // the border, outside the picture
    }
    // A click on the picture itself reaches no handler.
    ClickAt(w.IMGLayerArray[7], w.IMGLayerArray[7]->rect().center());
    EXPECT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[0].Text, QStringLiteral("Silt"));
    EXPECT_EQ(script->Shown()[1].Text, QStringLiteral("Organic"));
}

TEST_F(MainWindowTest, PointerOverTheLeftPanelsShowsTheStripAgain) {
    TFRMMain& w = Open();
    Enter(2, 2, "4");
    // The strip hidden (as the full-CPT-data command leaves it).
    platform::SetChecked(*w.CBShowLayers, false, [&] { w.CBShowLayersClick(); });
    EXPECT_FALSE(w.PNLLayers->isVisible());
    MoveMouse(w.Panel5, QPoint(5, 5));
    EXPECT_TRUE(w.CBShowLayers->isChecked());
    EXPECT_TRUE(w.PNLLayers->isVisible());
}

TEST_F(MainWindowTest, CancelledExitLeavesStripAndRulerAsTheyWere) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    Enter(2, 2, "4");
    Enter(2, 3, "9");
    ASSERT_TRUE(w.VRDepth->isVisible());
    const QRect strip = w.PNLLayers->geometry();
    const QRect ruler = w.VRDepth->geometry();
    const QRect panel1 = w.PNLLayerArray[1]->geometry();
    script->Then(platform::AnswerMessage(TModalResult::Cancel));
    w.BBTNExit->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CBShowLayers->isChecked());
    EXPECT_TRUE(w.PNLLayers->isVisible());
    EXPECT_EQ(w.PNLLayers->geometry(), strip);
    EXPECT_EQ(w.VRDepth->geometry(), ruler);
    EXPECT_EQ(w.PNLLayerArray[1]->geometry(), panel1);
    // Leaving through the button still hides the strip first.
    script->Then(platform::AnswerMessage(TModalResult::No));
    w.BBTNExit->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.CBShowLayers->isChecked());
}

// With the largest count the strip is filled to its bottom; the thin layers
// are bands of their soil's colour, each under its border line, not black.
TEST_F(MainWindowTest, TwoHundredLayersFillTheStripWithThinBands) {
    TFRMMain& w = Open();
    ApplyLayers(200);
    QApplication::processEvents();
    const QRect client = w.PNLLayers->contentsRect();
    auto expectFilled = [&](const char* when) {
        int top = client.top();
        for (int i = 1; i <= 200; ++i) {
            const QRect g = w.PNLLayerArray[static_cast<std::size_t>(i)]->geometry();
            EXPECT_GE(g.top(), top) << "layer " << i << " " << when;
            EXPECT_LE(g.top() - top, 1) << "layer " << i << " " << when;
            EXPECT_GE(g.height(), 1) << "layer " << i << " " << when;
            top = g.bottom() + 1;
        }
        EXPECT_EQ(top, client.bottom() + 1) << when;
        // The picture: the soil colours dominate, the border lines are thin.
        const QImage image = w.PNLLayers->grab().toImage();
        int dark = 0, white = 0, all = 0;
        for (int y = client.top(); y <= client.bottom(); ++y)
            for (int x = client.left() + 2; x < client.right() - 2; x += 3) {
                const QColor c = image.pixelColor(x, y);
                ++all;
                if (c.lightness() < 60) ++dark;
                if (c.red() > 250 && c.green() > 250 && c.blue() > 250) ++white;
            }
        EXPECT_LT(dark, all / 2) << when << ": " << dark << " dark pixels of " << all;
        EXPECT_LT(white, all / 3) << when << ": " << white << " white pixels of " << all;
        // The last rows are a layer, not the white background.
        int lastWhite = 0;
        for (int x = client.left() + 2; x < client.right() - 2; ++x)
            if (image.pixelColor(x, client.bottom()).lightness() > 250) ++lastWhite;
        EXPECT_LT(lastWhite, client.width() / 2) << when;
    };
    expectFilled("equal heights");
    SaveScreenshot(w, "strip-200-equal.png");
    // With thicknesses: every layer 1 thick, ten of them 10 thick.
    for (int i = 1; i <= 200; ++i) {
        Layers[static_cast<std::size_t>(i)].StartDepth = i - 1;
        Layers[static_cast<std::size_t>(i)].Length = i % 20 == 0 ? 10 : 1;
    }
    LayerGeometryDefined = true;
    w.PNLLayers->OnResize();  // the strip lays itself out again, as after a resize
    QApplication::processEvents();
    expectFilled("by thickness");
    SaveScreenshot(w, "strip-200-thickness.png");
    // The thick layers keep their box border and caption.
    EXPECT_FALSE(w.PNLLayerArray[20]->Thin());
    EXPECT_TRUE(w.LBLLayerArray[20]->isVisibleTo(w.PNLLayerArray[20]));
    EXPECT_TRUE(w.PNLLayerArray[1]->Thin());
}

TEST_F(MainWindowTest, ASnapshotThatCannotBeWrittenLosesNoLayer) {
    TFRMMain& w = Open();
    ApplyLayers(2);
    Enter(2, 2, "3");
    Enter(2, 3, "8");
    Enter(7, 3, "9");
    // A folder with a file in it in the place of the snapshot: the new
    // snapshot cannot replace it.
    std::filesystem::create_directory(Folder->Path() / "tempsave");
    { std::ofstream(Folder->Path() / "tempsave" / "inside") << "kept"; }
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("COULD NOT BE WRITTEN")));
    ApplyLayers(3);
    EXPECT_EQ(LayerCount, 3);
    EXPECT_DOUBLE_EQ(Layers[2].EndDepth, 8);
    EXPECT_DOUBLE_EQ(Layers[3].StartDepth, 8);
    ExpectGridMatchesLayers(Grid(), *w.SGrdStrength);
    EXPECT_EQ(Grid().Cells(7, 3), QStringLiteral("9"));
    EXPECT_TRUE(std::filesystem::exists(Folder->Path() / "tempsave" / "inside"));
    // No temporary file of the snapshot stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(Folder->Path()))
        EXPECT_EQ(entry.path().filename().string().find("tempsave.tmp"), std::string::npos) << entry.path();
}
