// A saved project reads back with the results it was saved with, through the
// window as the user drives it: a profile typed into the layer grid with
// "Input Data" picked on the Strength Parameters page, saved and read with
// File > Read; the corpus document of typed strengths read, saved again with
// no change and its copy read. The Shallow page's design and settlements and
// every field of every layer are the same before and after.
//
// And a clay known only by its blow count settles on compression indices
// from its unit weight, the Strength Parameters page and the Shallow run
// saying where they come from.
#include "tests/app/LayerFields.h"
#include "tests/app/SiteDataPageFixture.h"

#include "app/GridColumns.h"
#include "app/UiText.h"
#include "model/GlobalsSoil.h"
#include "model/ProgramError.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace sitedata_test;
using layer_fields::LayerBitDifferences;
using platform::AnswerMessage;
using platform::TModalResult;

namespace {

const char* const kManualWarning = "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY";

class SavedProjectResultsTest : public SiteDataPageTest {
protected:
    // "Save Geotechnical Data" into a file, the dialog answered.
    void Save(const std::string& path) {
        script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
        Window->SaveData1->trigger();
        QApplication::processEvents();
    }
    // File > Read of a document, every question answered as the user does
    // (with the notice of layers weighed by their cone readings).
    void Read(const std::string& path, bool coneNotice = false) {
        if (DataModified)
            script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
        script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(QString::fromStdString(path),
                                       QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
        if (coneNotice)
            script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE UNIT WEIGHTS OF THESE LAYERS ARE TAKEN FROM")));
        Window->ReadData1->trigger();
        QApplication::processEvents();
        EXPECT_EQ(script->Pending(), 0);
    }
    // The Shallow page's rows as it shows them after its run on entry.
    std::vector<QStringList> ShallowRows() {
        ClickPage(pgShallowBC);
        QApplication::processEvents();
        std::vector<QStringList> rows;
        for (int r = 2; r < Window->SGrdShallowBC->RowCount(); ++r) rows.push_back(Window->SGrdShallowBC->RowTexts(r));
        return rows;
    }
    // Selects a strength cell and types the text key by key.
    void TypeStrength(int c, int r, const QString& text) {
        TStringGrid& g = *Window->SGrdStrength;
        ClickGridCell(g, c, r);
        if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
        for (QChar ch : text) TypeChar(&g, ch);
    }
    void LeaveStrength() { TypeKey(Window->SGrdStrength, Qt::Key_Return); }
    void ExpectSameLayers(const std::vector<TLayer>& before) {
        ASSERT_EQ(Layers.size(), before.size());
        for (std::size_t i = 1; i < before.size(); ++i)
            EXPECT_EQ(LayerBitDifferences(before[i], Layers[i]), "") << "layer " << i;
    }
};

// Sand over clay, the clay with a water content of 28 %, "Input Data"
// picked: the design of a 3 ft footing at 5 ft and every settlement are the
// same after Save and File > Read, the clay's e0 with them.
TEST_F(SavedProjectResultsTest, TypedStrengthsReadBackWithTheirDesign) {
    SandOverClay();
    Enter(layer_grid::WaterContent, 3, "28");
    ClickPage(pgStrengthParameters);
    script->Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(kManualWarning)));
    Choose(*Window->RGFinesStrength, 4);
    ASSERT_TRUE(ManualStrengthInput);
    // Strengths typed over the estimates, key by key: the sand's friction
    // angle (its dilatancy follows) and the clay's OCR (the compatibility of
    // its data is judged on it).
    TypeStrength(strength_grid::FrictionAngle, 2, QStringLiteral("36.5"));
    TypeStrength(strength_grid::OCR, 3, QStringLiteral("2.5"));
    LeaveStrength();
    ASSERT_DOUBLE_EQ(Layers[1].FrictionAngle, 36.5);
    ASSERT_DOUBLE_EQ(Layers[2].OCR, 2.5);
    EXPECT_DOUBLE_EQ(Layers[1].DilatationAngle, 6.5);
    const double clayE0 = Layers[2].eo;
    // The clay's e0 from its unit weight and water content:
    // gw Gs (1 + w) / gt - 1 with gt its total unit weight.
    EXPECT_NEAR(clayE0, 62.4 * 2.7 * 1.28 / Layers[2].TotalUnitWeight - 1, 1e-12);
    const std::vector<QStringList> before = ShallowRows();
    ASSERT_FALSE(before.empty());
    // Df 5, B 3 is the first row: its settlement is computed, not 0.
    EXPECT_EQ(before[0][0], QStringLiteral("5.00"));
    EXPECT_EQ(before[0][1], QStringLiteral("3.00"));
    EXPECT_GT(before[0][3].toDouble(), 0.0);
    const std::vector<TLayer> layers = Layers;
    std::printf("sand over clay, Input Data: Df 5 B 3: %s psf, %s in, clay e0 %.4f\n",
                before[0][2].toStdString().c_str(), before[0][3].toStdString().c_str(), clayE0);

    const std::string path = Folder->File("sand-over-clay.zkd");
    Save(path);
    Read(path);
    ExpectSameLayers(layers);
    EXPECT_TRUE(ManualStrengthInput);
    const std::vector<QStringList> after = ShallowRows();
    EXPECT_EQ(after, before);
    std::printf("after File > Read: Df 5 B 3: %s psf, %s in, clay e0 %.4f\n", after[0][2].toStdString().c_str(),
                after[0][3].toStdString().c_str(), Layers[2].eo);
}

// The corpus document of typed strengths: read, saved again with no change,
// the copy read: the same design, settlements and layers.
TEST_F(SavedProjectResultsTest, TheCorpusDocumentOfTypedStrengthsReadsBackAsItWasRead) {
    OpenAll();
    const std::string seed =
        (std::filesystem::path(STRATAVON_SOURCE_DIR) / "tests/fuzz/corpus/project_document/typed-strengths").string();
    const std::string path = Folder->File("typed-strengths.zkd");
    std::filesystem::copy_file(seed, path);
    Read(path, true);
    ASSERT_TRUE(ManualStrengthInput);
    const std::vector<QStringList> before = ShallowRows();
    ASSERT_FALSE(before.empty());
    const std::vector<TLayer> layers = Layers;
    std::printf("typed-strengths read: Df 5 B 3: %s psf, %s in, e0 %.4f / %.4f\n", before[0][2].toStdString().c_str(),
                before[0][3].toStdString().c_str(), Layers[1].eo, Layers[2].eo);
    for (std::size_t i = 1; i < Layers.size(); ++i) EXPECT_GT(Layers[i].eo, 0.0) << i;

    const std::string copy = Folder->File("typed-strengths-copy.zkd");
    Save(copy);
    Read(copy, true);
    ExpectSameLayers(layers);
    const std::vector<QStringList> after = ShallowRows();
    EXPECT_EQ(after, before);
    std::printf("copy read: Df 5 B 3: %s psf, %s in, e0 %.4f / %.4f\n", after[0][2].toStdString().c_str(),
                after[0][3].toStdString().c_str(), Layers[1].eo, Layers[2].eo);
}

// Clear Data, US, one clay from 0 to 30 ft with a blow count of 20 alone:
// the Strength Parameters page shows a Cc and Cr from the void ratio of its
// unit weight and says so; every Shallow row settles, and the run's notice
// names the estimate.
TEST_F(SavedProjectResultsTest, AClayKnownByItsBlowCountSettlesAndSaysOnWhat) {
    OpenAll();
    user_driver::ClickOn(*Window->BBTNClearData);
    QApplication::processEvents();
    PickMaterialByList(1, 10);  // "CLAY", entry 11
    using namespace layer_grid;
    TypeProfile({EndDepth, SPTBlows}, {{"30", "20"}});
    CloseSPTWindow();
    ASSERT_TRUE(LayerGeometryDefined);
    ClickPage(pgStrengthParameters);
    const TLayer& L = Layers[1];
    const double g = L.TotalUnitWeight;
    const double e = (2.7 * 62.4 - g) / (g - 62.4);
    EXPECT_NEAR(L.eo, e, 1e-12);
    EXPECT_NEAR(L.Cc, 0.141 * std::pow(2.7, 1.2) * std::pow((1 + e) / 2.7, 2.4), 1e-12);
    TStringGrid& sg = *Window->SGrdStrength;
    EXPECT_EQ(sg.Cells(strength_grid::Cc, 2), ui_text::Fixed(L.Cc, 5, 2));
    EXPECT_NE(sg.Cells(strength_grid::Cc, 2).trimmed(), QStringLiteral("0.00"));
    EXPECT_TRUE(Window->LBLStrengthStatus->isVisible());
    EXPECT_TRUE(Window->LBLStrengthStatus->text().contains(QStringLiteral("ARE ESTIMATED FROM THE VOID RATIO")))
        << Window->LBLStrengthStatus->text().toStdString();
    std::printf("SPT clay: su %s psf, OCR %s, Cc %s, Cr %s, e0 %.3f, unit weight %.1f pcf\n",
                sg.Cells(strength_grid::Cohesion, 2).toStdString().c_str(),
                sg.Cells(strength_grid::OCR, 2).toStdString().c_str(),
                sg.Cells(strength_grid::Cc, 2).toStdString().c_str(),
                sg.Cells(strength_grid::Cr, 2).toStdString().c_str(), L.eo, g);

    const std::vector<QStringList> rows = ShallowRows();
    ASSERT_EQ(rows.size(), 21u);
    for (const QStringList& r : rows) EXPECT_GT(r[3].toDouble(), 0.0) << r.join(' ').toStdString();
    std::printf("SPT clay: Df 5 B 3: %s psf, %s in\n", rows[0][2].toStdString().c_str(),
                rows[0][3].toStdString().c_str());
    auto* notices = Window->findChild<QWidget*>(QStringLiteral("TXTShallowNotices"));
    ASSERT_NE(notices, nullptr);
    EXPECT_TRUE(notices->isVisible());
    QString text;
    if (auto* p = qobject_cast<QPlainTextEdit*>(notices)) text = p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(notices)) text = t->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(notices)) text = l->text();
    EXPECT_TRUE(text.contains(QStringLiteral("ARE ESTIMATED FROM THE VOID RATIO"))) << text.toStdString();
}

}  // namespace
