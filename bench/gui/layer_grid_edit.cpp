// One cell edit of the layer grid at 200 layers, through the real main
// window (offscreen): a click on the end depth of a layer in the middle of
// the profile, a value typed key by key, and Enter, as the user edits.
// Each edit changes the value, so every iteration does the whole work of an
// edit (the depth chaining, the thicknesses, the profile check, the strip
// and the strength grid); the pending paints are flushed inside the timing.
#include "app/GridColumns.h"
#include "app/MainU_.h"
#include "app/SPTUnit.h"
#include "app/SiteDataWindows.h"
#include "app/Settings.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr int kLayers = 200;

// A fresh program folder holding the reference files of the build.
std::filesystem::path MakeProgramFolder() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("stratavon-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* name : {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc",
                             "Standard Sheet Piles.zkc"})
        fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
    ProgramFolder = folder.string() + "/";
    return folder;
}

struct TWindowUnderTest {
    std::filesystem::path Folder;
    std::unique_ptr<platform::TDialogScript> Script;
    std::unique_ptr<TFRMMain> Window;
    std::vector<std::unique_ptr<QWidget>> SiteWindows;  // go before the main window

    TWindowUnderTest() {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
        Folder = MakeProgramFolder();
        SetDefaultSettings();
        WriteSettingsFile();
        Script = std::make_unique<platform::TDialogScript>();
        Window = std::make_unique<TFRMMain>();
        CreateSiteDataWindows(*Window, SiteWindows);
        Window->resize(1920, 1080);
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
        Window->EdtLayersApply->setText(QString::number(kLayers));
        Window->BBTNApplyChangeOfLayersNumber->click();
        QApplication::processEvents();
        // A complete profile: layer i from i - 1 to i, sand and clay in turn
        // (as the materials list gives them), each with a blow count, and the
        // clays with their water content and limits.
        for (int i = 1; i <= kLayers; ++i) {
            TLayer& L = Layers[static_cast<std::size_t>(i)];
            const bool sand = i % 2 == 1;
            L.MaterialType = sand ? TMaterial::Sand : TMaterial::Clay;
            L.SoilType = sand ? "SAND" : "CLAY";
            L.MaterialIndex = sand ? 4 : 11;
            L.Drained = sand;
            Grid().SetCells(layer_grid::SoilType, i + 1, sand ? "SAND" : "CLAY");
            Type(layer_grid::EndDepth, i + 1, QString::number(i));
            Type(layer_grid::SPTBlows, i + 1, QString::number(5 + i % 30));
            if (!sand) {
                Type(layer_grid::WaterContent, i + 1, QStringLiteral("28"));
                Type(layer_grid::PlasticityIndex, i + 1, QStringLiteral("25"));
                Type(layer_grid::LiquidLimit, i + 1, QStringLiteral("50"));
            }
            if (SPTForm && SPTForm->isVisible()) {
                // The first blow count opened the SPT window: it is closed.
                SPTForm->BBTNSPTClose->click();
                Window->activateWindow();
                QApplication::processEvents();
            }
        }
    }
    ~TWindowUnderTest() {
        SiteWindows.clear();
        Window.reset();
        Script.reset();
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }

    TStringGrid& Grid() { return *Window->SGrdProperties; }

    void Type(int col, int row, const QString& text) {
        TStringGrid& g = Grid();
        const QRect rect = g.CellRect(col, row);
        if (rect.isEmpty() || rect.right() >= g.viewport()->width() || rect.bottom() >= g.viewport()->height()) {
            g.SetLeftCol(std::max(g.FixedCols(), std::min(col, g.ColCount() - 1)));
            g.SetTopRow(std::max(g.FixedRows(), std::min(row, g.RowCount() - 1)));
        }
        g.setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.CellRect(col, row).center());
        for (QChar ch : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &g;
            QTest::keyClick(target, char(ch.unicode()));
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &g;
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }
};

void BM_LayerGridCellEditAt200Layers(benchmark::State& state) {
    TWindowUnderTest w;
    if (!LayerGeometryDefined) {
        state.SkipWithError(("the 200-layer profile is not complete: " + w.Window->LBLProfileStatus->text().toStdString()).c_str());
        return;
    }
    const int row = kLayers / 2 + 1;  // layer 100, which ends at 100
    int k = 0;
    for (auto _ : state) {
        // 100.25 and 100.5 in turn: the profile stays complete.
        w.Type(layer_grid::EndDepth, row, (k++ % 2) ? QStringLiteral("100.25") : QStringLiteral("100.5"));
    }
    if (!LayerGeometryDefined) state.SkipWithError("the profile became incomplete");
}
BENCHMARK(BM_LayerGridCellEditAt200Layers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The dry unit weight of one layer: no depth changes, only what depends on
// that layer's weight.
void BM_LayerGridWeightEditAt200Layers(benchmark::State& state) {
    TWindowUnderTest w;
    const int row = kLayers / 2 + 1;
    int k = 0;
    for (auto _ : state) w.Type(layer_grid::DryUnitWeight, row, (k++ % 2) ? QStringLiteral("110") : QStringLiteral("120"));
}
BENCHMARK(BM_LayerGridWeightEditAt200Layers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitializeGlobals();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
