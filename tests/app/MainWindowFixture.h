#pragma once
// The real main window in a fresh program folder of its own, driven as a user
// drives it: keys to the focused widget, mouse presses on cells and tabs, and
// every dialog answered from a script.
#include "app/MainU_.h"
#include "app/Settings.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/StringGrid.h"
#include "tests/common/TestFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace mainwindow_test {

// The widget a key goes to: the focused one, as in the running program.
inline QWidget* KeyTarget(QWidget* fallback) {
    QWidget* w = QApplication::focusWidget();
    return w ? w : fallback;
}

inline int KeyOf(QChar ch) {
    switch (ch.unicode()) {
        case u'.': return Qt::Key_Period;
        case u',': return Qt::Key_Comma;
        case u'-': return Qt::Key_Minus;
        case u'+': return Qt::Key_Plus;
        case u' ': return Qt::Key_Space;
        default: return ch.toUpper().unicode();
    }
}

inline void TypeKey(QWidget* fallback, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(KeyTarget(fallback), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(KeyTarget(fallback), &release);
}

inline void TypeChar(QWidget* fallback, QChar ch) { TypeKey(fallback, KeyOf(ch), QString(ch)); }

inline void Mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove) buttons = Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

inline void ClickAt(QWidget* target, QPoint pos) {
    Mouse(target, QEvent::MouseButtonPress, pos);
    Mouse(target, QEvent::MouseButtonRelease, pos);
}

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
    void ClickCell(int c, int r) {
        TStringGrid& g = Grid();
        const QRect rect = g.CellRect(c, r);
        if (rect.isEmpty() || rect.right() >= g.viewport()->width() || rect.bottom() >= g.viewport()->height()) {
            g.SetLeftCol(std::max(g.FixedCols(), std::min(c, g.ColCount() - 1)));
            g.SetTopRow(std::max(g.FixedRows(), std::min(r, g.RowCount() - 1)));
        }
        // A real click gives the grid the focus first.
        g.setFocus(Qt::MouseFocusReason);
        ClickAt(g.viewport(), g.CellRect(c, r).center());
        QApplication::processEvents();
    }

    // Selects a cell and types the text key by key; the cell stays the current one.
    void TypeInto(int c, int r, const QString& text) {
        ClickCell(c, r);
        // A click on the cell that is already current opens its editor on the
        // text as it stands: the typing replaces it, as after selecting it all.
        if (Grid().EditorMode() && Grid().InplaceEditor()) Grid().InplaceEditor()->selectAll();
        for (QChar ch : text) TypeChar(&Grid(), ch);
    }

    // Leaves the cell being typed: Enter closes its editor.
    void Leave() { TypeKey(&Grid(), Qt::Key_Return, QStringLiteral("\r")); }

    // Types a value into a cell and leaves it.
    void Enter(int c, int r, const QString& text) {
        TypeInto(c, r, text);
        Leave();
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
        Grid().SetCells(4, layer + 1, name);
    }

    std::optional<TestProgramFolder> Folder;
    std::unique_ptr<platform::TDialogScript> script;
    std::unique_ptr<TFRMMain> Window;
};

}  // namespace mainwindow_test
