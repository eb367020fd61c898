// Every value typed into the layer grid, the strength grid and the water
// table edit is judged as it is typed by the rule the save of a document
// judges it by: what a page takes the save writes and the read gives back,
// and what the save would refuse the page refuses, in the save's words. A
// table of the values at their bounds, just past them, and subnormal.
#include "tests/app/SiteDataPageFixture.h"

#include "app/GridColumns.h"
#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/SoilProfileRules.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include <filesystem>
#include <string>

using namespace sitedata_test;
using platform::AnswerMessage;
using platform::TModalResult;

namespace {

const char* const kManualWarning = "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY";
const char* const kSubnormal = "IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE";

enum class TWhere { LayerGrid, StrengthGrid, WaterTable };

struct TTypedCase {
    TWhere Where;
    int Col, Layer;
    const char* Typed;
    // Empty: the page takes the value; otherwise its refusal.
    std::string Refusal;
};

class TypedValuesAgainstTheSaveTest : public SiteDataPageTest {
protected:
    void TypeStrength(int c, int r, const QString& text) {
        TStringGrid& g = *Window->SGrdStrength;
        ClickGridCell(g, c, r);
        if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
        for (QChar ch : text) TypeChar(&g, ch);
        TypeKey(&g, Qt::Key_Return);
    }
    void TypeWaterTable(const QString& text) {
        user_driver::ClickOn(*Window->CBWaterTable);
        user_driver::ClickOn(*Window->EDTWaterTableDepth);
        Window->EDTWaterTableDepth->selectAll();
        user_driver::TypeText(Window->EDTWaterTableDepth, text);
        user_driver::TypeKey(Window->EDTWaterTableDepth, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// The value of a case as the document holds it.
double StoredValue(const TProjectDocument& d, const TTypedCase& c) {
    const std::size_t k = static_cast<std::size_t>(c.Layer - 1);
    switch (c.Where) {
        case TWhere::WaterTable: return d.Main.WaterTableDepth;
        case TWhere::LayerGrid: {
            const TLayer& L = d.Main.LayerBlocks.at(k);
            if (c.Col == layer_grid::EndDepth) return L.EndDepth;
            if (c.Col == layer_grid::DryUnitWeight) return L.DryUnitWeight;
            return L.WaterContent;
        }
        case TWhere::StrengthGrid: break;
    }
    const TLayerStrengths& t = d.Main.Strengths.at(k);
    switch (c.Col) {
        case strength_grid::Cohesion: return t.cohesion;
        case strength_grid::FrictionAngle: return t.FrictionAngle;
        case strength_grid::OCR: return t.OCR;
        case strength_grid::Cc: return t.Cc;
        default: return t.Cr;
    }
}

}  // namespace

TEST_F(TypedValuesAgainstTheSaveTest, EveryValueTypedIsJudgedAsTheSaveJudgesIt) {
    using namespace strength_grid;
    const auto sub = [](const char* what) { return std::string("THE ") + what + " (1E-320) " + kSubnormal; };
    // US units. 10 000 kPa = 208 854.3427 psf; 1000 m = 3280.839895 ft;
    // 30 kN/m^3 = 190.98 pcf (the exact factors of the unit conversion).
    const TTypedCase cases[] = {
        {TWhere::StrengthGrid, Cohesion, 2, "208854.34", ""},
        {TWhere::StrengthGrid, Cohesion, 2, "208854.35", "THE COHESION (208854.35) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {TWhere::StrengthGrid, Cohesion, 2, "1e-320", sub("COHESION")},
        {TWhere::StrengthGrid, FrictionAngle, 1, "50", ""},
        {TWhere::StrengthGrid, FrictionAngle, 1, "50.01", "THE FRICTION ANGLE (50.01) MUST BE BETWEEN 0.00 AND 50.00 DEGREES"},
        {TWhere::StrengthGrid, FrictionAngle, 1, "1e-320", sub("FRICTION ANGLE")},
        {TWhere::StrengthGrid, OCR, 2, "100", ""},
        {TWhere::StrengthGrid, OCR, 2, "100.01", "THE OVERCONSOLIDATION RATIO (100.01) MUST BE BETWEEN 1.00 AND 100.00"},
        {TWhere::StrengthGrid, OCR, 2, "1e-320", sub("OVERCONSOLIDATION RATIO")},
        {TWhere::StrengthGrid, Cc, 2, "20", ""},
        {TWhere::StrengthGrid, Cc, 2, "20.01", "THE COMPRESSION INDEX (20.01) MUST BE BETWEEN 0.00 AND 20.00"},
        {TWhere::StrengthGrid, Cc, 2, "1e-320", sub("COMPRESSION INDEX")},
        {TWhere::StrengthGrid, Cr, 2, "20", ""},
        {TWhere::StrengthGrid, Cr, 2, "20.000001", "THE RECOMPRESSION INDEX (20.000001) MUST BE BETWEEN 0.00 AND 20.00"},
        {TWhere::StrengthGrid, Cr, 2, "1e-320", sub("RECOMPRESSION INDEX")},
        {TWhere::LayerGrid, layer_grid::EndDepth, 2, "3280.839895", ""},
        {TWhere::LayerGrid, layer_grid::EndDepth, 2, "3280.84",
         "LAYER 2: THE END DEPTH (3280.84) MUST BE BETWEEN 0.00 AND 3280.8399 ft."},
        {TWhere::LayerGrid, layer_grid::DryUnitWeight, 2, "190.98", ""},
        {TWhere::LayerGrid, layer_grid::DryUnitWeight, 2, "190.981",
         "LAYER 2: THE DRY UNIT WEIGHT (190.981) MUST BE GREATER THAN 0 AND AT MOST 190.98 pcf"},
        {TWhere::LayerGrid, layer_grid::DryUnitWeight, 2, "1e-320", "LAYER 2: " + sub("DRY UNIT WEIGHT")},
        {TWhere::LayerGrid, layer_grid::WaterContent, 2, "2000", ""},
        {TWhere::LayerGrid, layer_grid::WaterContent, 2, "2000.001",
         "LAYER 2: THE WATER CONTENT (2000.001) MUST BE BETWEEN 0.00 AND 2000.00 %"},
        {TWhere::LayerGrid, layer_grid::WaterContent, 2, "1e-320", "LAYER 2: " + sub("WATER CONTENT")},
        {TWhere::WaterTable, 0, 1, "3280.839895", ""},
        {TWhere::WaterTable, 0, 1, "3280.84",
         "THE WATER TABLE DEPTH (3280.84) MUST BE BETWEEN 0.00 AND 3280.8399 ft.: IT IS TAKEN AS 0 (WATER AT THE "
         "GROUND SURFACE)"},
        {TWhere::WaterTable, 0, 1, "1e-320",
         sub("WATER TABLE DEPTH") + ": IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)"},
    };
    int k = 0;
    for (const TTypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " in column " + std::to_string(c.Col) + " of layer " +
                     std::to_string(c.Layer));
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        platform::TDialogScript local;
        const QString typed = QString::fromLatin1(c.Typed);
        if (c.Where == TWhere::StrengthGrid) {
            ClickPage(pgStrengthParameters);
            local.Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(kManualWarning)));
        }
        if (!c.Refusal.empty()) local.Then(AnswerMessage(TModalResult::OK, QString::fromStdString(c.Refusal)));
        switch (c.Where) {
            case TWhere::StrengthGrid: TypeStrength(c.Col, c.Layer + 1, typed); break;
            case TWhere::LayerGrid: Enter(c.Col, c.Layer + 1, typed); break;
            case TWhere::WaterTable: TypeWaterTable(typed); break;
        }
        EXPECT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
        EXPECT_EQ(local.Problems().toStdString(), "");
        if (!c.Refusal.empty()) {
            EXPECT_FALSE(local.Shown().empty());
            if (!local.Shown().empty()) {
                EXPECT_EQ(local.Shown().back().Text.toStdString(), c.Refusal);
                EXPECT_EQ(local.Shown().back().Type, platform::TMsgDlgType::Error);
            }
        }

        // The save writes what the page holds, refusing nothing, and the
        // document holds the value taken (or not the one refused).
        const std::string path = Folder->File("case-" + std::to_string(k++) + ".zkd");
        local.Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
        const std::size_t shown = local.Shown().size();
        Window->SaveData1->trigger();
        QApplication::processEvents();
        EXPECT_EQ(local.Pending(), 0) << local.Transcript().toStdString();
        EXPECT_EQ(local.Shown().size(), shown + 1) << local.Transcript().toStdString();
        if (!std::filesystem::exists(path)) {
            ADD_FAILURE() << "nothing was saved";
            continue;
        }
        const TProjectDocument d = DecodeProjectDocument(ReadWholeFile(path), MaterialNameCount);
        EXPECT_EQ(DocumentProblem(d), "");
        const double typedValue = TextToFloat(c.Typed);
        if (c.Refusal.empty())
            EXPECT_EQ(StoredValue(d, c), typedValue);
        else
            EXPECT_NE(StoredValue(d, c), typedValue);

        // The save's own words for the refused value are the page's: the
        // document's check of the same value, one layer of the profile.
        if (!c.Refusal.empty()) {
            TProjectDocument refused = d;
            const std::size_t at = static_cast<std::size_t>(c.Layer - 1);
            std::string expected = c.Refusal;
            const std::string taken = ": IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)";
            if (c.Where == TWhere::WaterTable) {
                refused.Main.WaterTableDefined = true;
                refused.Main.WaterTableDepth = typedValue;
                expected = expected.substr(0, expected.size() - taken.size());
            } else if (c.Where == TWhere::LayerGrid) {
                TLayer& L = refused.Main.LayerBlocks.at(at);
                if (c.Col == layer_grid::EndDepth) L.EndDepth = typedValue;
                if (c.Col == layer_grid::DryUnitWeight) {
                    L.DryUnitWeightAvailable = true;
                    L.DryUnitWeight = typedValue;
                }
                if (c.Col == layer_grid::WaterContent) {
                    L.WaterContentAvailable = true;
                    L.WaterContent = typedValue;
                }
            } else {
                TLayerStrengths& t = refused.Main.Strengths.at(at);
                double* field = c.Col == Cohesion        ? &t.cohesion
                                : c.Col == FrictionAngle ? &t.FrictionAngle
                                : c.Col == OCR           ? &t.OCR
                                : c.Col == Cc            ? &t.Cc
                                                         : &t.Cr;
                *field = typedValue;
                expected = "LAYER " + std::to_string(c.Layer) + ": " + expected;
            }
            EXPECT_EQ(DocumentProblem(refused), expected);
        }
    }
}
