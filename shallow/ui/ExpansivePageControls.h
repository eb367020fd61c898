#pragma once
// The Expansive Soil page (shallow/ui/MainU_Expansive.cpp): its controls, and
// its construction and handlers, which reach the window and the other pages
// only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>

#include "platform/ControlTypes.h"

class QObject;
class QPainter;
class QRect;
class TPageServices;

struct TExpansivePageControls {
    // TSExpansive: the page's sheet of the main page control (made by the frame)
    QWidget *TSExpansive = nullptr;
    QLineEdit *EDTActiveDepth = nullptr, *EDTAcceptableSwell = nullptr, *EDTXI = nullptr, *EDTPileCapacityAvailable = nullptr, *EDTWaterContentRangePoints = nullptr;
    QLabel *LBL27 = nullptr, *LBL34 = nullptr;
    QPushButton *BBTNExpansiveDesign = nullptr;
    // PNLExpansiveData: the inputs of the page
    QWidget *PNLExpansiveData = nullptr, *TSExpansiveShallow = nullptr, *TSExpansivePiles = nullptr;
    // StringGrid1: the water-content range; no run fills it
    TStringGrid *SGRDExpansiveSoilData = nullptr, *StringGrid1 = nullptr, *SGRDExpansiveShallow = nullptr, *sGRDExpansivePiles = nullptr;
    QTabWidget *PCExpansiveFoundations = nullptr;
    // Below the grids: the values nobody typed that the last check rests on (hidden when none).
    QPlainTextEdit *TXTExpansiveNotices = nullptr;
};

class TExpansivePage : public TExpansivePageControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TExpansivePage(TPageServices& Services) : Services_(Services) {}

    // The check of the footings and piles of the last designs against the
    // swelling of the active zone.
    void BBTNExpansiveDesignClick();
    // Enter (Qt::Key_Return or Qt::Key_Enter) in the button or in an input runs the design.
    void BBTNExpansiveDesignKeyPress(int Key);
    void EDTAcceptableSwellKeyPress(int Key);
    void EDTActiveDepthKeyPress(int Key);
    void EDTPileCapacityAvailableKeyPress(int Key);
    // While EditHandlersActive is set: show "UPDATE DESIGN" and move the pointer onto it.
    // The design's outcome taken off the page (it belongs to the inputs
    // before a change): its columns stand empty until the design runs again.
    void ClearExpansiveResults();
    void EDTAcceptableSwellChange();
    void EDTActiveDepthChange();
    void EDTPileCapacityAvailableChange();
    // Hints of the inputs and grids follow ShowHintsExpansive as the pointer moves over them.
    void EDTAcceptableSwellMouseMove();
    void EDTActiveDepthMouseMove();
    void EDTPileCapacityAvailableMouseMove();
    void SGrdExpansivePilesMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void SGRDExpansiveShallowMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void SGRDExpansiveSoilDataMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void PCExpansiveFoundationsChange(QObject* Sender);
    // The footing and pile grids as copies of the bearing-capacity and axial grids.
    void UpdateExpansiveSoilsGrids();
    // Failed rows: the minimum pressure or pile length in red bold.
    void SGRDExpansiveShallowDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned State);
    void SGrdExpansivePilesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned State);
    // The page's work when it is entered (Sender: who called the entry).
    void ExpansivePageEntry(QObject* Sender);
    // The show-hints switch on this page: the grids' hint texts shown or not,
    // and the sub-page last shown selected again.
    void ExpansiveShowHintsClick(bool On);
    void ConnectExpansivePage();
    // The unit switch: the active depth and the acceptable swell rewritten
    // from their converted values.
    void ExpansiveUnitSwitchRefill();

protected:
    // The page's controls on TSExpansive, connected to their handlers.
    void BuildExpansivePage();
    // The inputs the page starts with in the present unit system, written
    // into its edits and the stored values (creation and the document
    // reader): the active depth and the acceptable swell.
    void WriteExpansivePageDefaults();
    // The page as a new project starts it: the defaults above, XI, the share
    // of the pile capacity and the water content points as built, and no
    // outcome (creation and Clear Data).
    void StartExpansivePageAfresh();

private:
    TPageServices& Services_;
};
