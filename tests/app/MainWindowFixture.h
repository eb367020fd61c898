#pragma once
// The real main window in a fresh program folder of its own, driven as a user
// drives it: keys to the focused widget, mouse presses on cells and tabs, and
// every dialog answered from a script.
#include "app/GridColumns.h"
#include "app/MainU_.h"
#include "app/Settings.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/StringGrid.h"
#include "tests/common/TestFolder.h"
#include "tests/common/UserDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <initializer_list>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace mainwindow_test {

using user_driver::ClickAt;
using user_driver::MoveMouse;
using user_driver::Press;
using user_driver::Release;
using user_driver::SaveScreenshot;
using user_driver::TypeChar;
using user_driver::TypeKey;
using user_driver::TypeText;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
        platform::ClearTerminate();
        Folder.emplace();
        CopyReferenceFiles();
        script = std::make_unique<platform::TDialogScript>();
    }

    void TearDown() override {
        if (Window) Window.reset();
        if (script) {
            EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().toStdString() << "\n"
                                                      << script->Transcript().toStdString();
            script.reset();
        }
        platform::ClearTerminate();
        Folder.reset();
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
    }

    // The program state at load, in this test's program folder.
    void ResetState() {
        SetGlobalsToLoadValues();
        ProgramFolder = Folder->Folder();
        platform::ClearTerminate();
    }

    void CopyReferenceFiles() {
        namespace fs = std::filesystem;
        for (const char* name : {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc",
                                 "Standard Sheet Piles.zkc"}) {
            fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name,
                          fs::copy_options::overwrite_existing);
        }
    }

    // A settings file as the start-up routine leaves it; `units` 0 US, 1 SI.
    void WriteSettings(int units, bool hints = true) {
        SetDefaultSettings();
        UnitSystem = static_cast<uint8_t>(units);
        ShowHintsGeotechnical = hints;
        WriteSettingsFile();
        UnitSystem = 0;
    }

    // Creates the window (its creation runs now) and shows it.
    TFRMMain& Open(int units = 0) {
        WriteSettings(units);
        Window = std::make_unique<TFRMMain>();
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
        return *Window;
    }

    TStringGrid& Grid() { return *Window->SGrdProperties; }

    // A click on a cell of the layer grid, as the user selects it.
    void ClickCell(int c, int r) { user_driver::ClickCell(Grid(), c, r); }

    // Selects a cell and types the text key by key; the cell stays the current one.
    void TypeInto(int c, int r, const QString& text) {
        ClickCell(c, r);
        // Typing on a selected cell replaces its text (also on the cell that
        // was already current).
        TypeText(&Grid(), text);
    }

    // Leaves the cell being typed: Enter closes its editor.
    void Leave() { TypeKey(&Grid(), Qt::Key_Return); }

    // Types a value into a cell and leaves it.
    void Enter(int c, int r, const QString& text) {
        TypeInto(c, r, text);
        Leave();
    }

    // Types a soil profile into the layer grid, a table by column name: one
    // row per layer from layer 1, one text per named column; an empty text
    // leaves that cell alone. Each cell is typed and left as the user does.
    //   TypeProfile({layer_grid::EndDepth, layer_grid::SPTBlows},
    //               {{"10", "20"},    // layer 1
    //                {"20", "8"}});   // layer 2
    void TypeProfile(std::initializer_list<int> columns,
                     std::initializer_list<std::initializer_list<const char*>> layers) {
        int row = 2;  // the first layer's row, below the two heading rows
        for (const auto& texts : layers) {
            ASSERT_EQ(texts.size(), columns.size()) << "one text per column in the row of layer " << row - 1;
            auto text = texts.begin();
            for (int col : columns) {
                if (**text) Enter(col, row, QString::fromUtf8(*text));
                ++text;
            }
            ++row;
        }
    }

    // Silty sand over clay over sandy gravel, ending at the given depths, with
    // blow counts 12, 8 and 35 and the clay's W 28 %, PI 25 and LL 50.
    void SandClayGravelProfile(const char* sandEnd, const char* clayEnd, const char* gravelEnd) {
        ApplyLayers(3);
        PickMaterial(1, TMaterial::Sand, "SILTY SAND", 5);
        PickMaterial(2, TMaterial::Clay, "CLAY", 11);
        PickMaterial(3, TMaterial::Gravel, "SANDY GRAVEL", 2);
        using namespace layer_grid;
        TypeProfile({EndDepth, SPTBlows, WaterContent, PlasticityIndex, LiquidLimit},
                    {{sandEnd, "12", "", "", ""},
                     {clayEnd, "8", "28", "25", "50"},
                     {gravelEnd, "35", "", "", ""}});
    }

    // Applies a layer count as the user does: the edit, then the button.
    void ApplyLayers(int n) {
        Window->EdtLayersApply->setText(QString::number(n));
        Window->BBTNApplyChangeOfLayersNumber->click();
        QApplication::processEvents();
    }

    // A layer's material as the material pick list would give it.
    void PickMaterial(int layer, TMaterial material, const char* name, int index) {
        TLayer& L = Layers[static_cast<std::size_t>(layer)];
        L.MaterialType = material;
        L.SoilType = name;
        L.MaterialIndex = index;
        L.Drained = material == TMaterial::Gravel || material == TMaterial::Sand;
        Grid().SetCells(layer_grid::SoilType, layer + 1, name);
    }

    std::optional<TestProgramFolder> Folder;
    std::unique_ptr<platform::TDialogScript> script;
    std::unique_ptr<TFRMMain> Window;
};

}  // namespace mainwindow_test
