#pragma once
// The lateral single pile on the Pile Bearing Capacity page
// (piles/ui/MainU_PileLateral.cpp): its controls, and its construction and
// handlers, which reach the window, the rest of the pile page and the pile
// groups only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <QtCore/qnamespace.h>

#include "platform/ControlTypes.h"

class QWidget;
struct TPileGroupControls;
struct TPilePageControls;
class TPageServices;

struct TLateralPileControls {
    QLineEdit *EDTTopNLoad = nullptr, *EDTPileFixedTopDisplacement = nullptr;
    QCheckBox *CBPileTopRotationFixed = nullptr, *CBPileTopDisplacementFixed = nullptr;
    platform::TRadioGroup *RGHorizontalLoadOrientation = nullptr;
    QWidget *PNLSelectPileGraph = nullptr, *Panel26 = nullptr;
    QRadioButton *RGShowDeflection = nullptr, *RGShowShearForce = nullptr, *RGShowBendingMoment = nullptr, *RGShowPressure = nullptr;
    TLineChart *TCShearAndBending = nullptr;
    QLabel *Label44 = nullptr, *Label45 = nullptr;
    TLineSeries *TransversePileOutPut = nullptr, *CrossPileTransverseLinesArrayX = nullptr, *CrossPileTransverseLinesArrayY = nullptr;
};

// The lateral single pile's results taken off the page: its table emptied,
// its chart without curves or title, its read-out gone and its result file
// deleted. Every input of the lateral design ends here when it changes, and
// so does the run before it can be refused.
void ClearLateralPileResults(TPilePageControls& Pile, TLateralPileControls& Lateral);

class TLateralPilePage : public TLateralPileControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TLateralPilePage(TPageServices& Services) : Services_(Services) {}

    // The lateral single-pile run ("BENDING DESIGN").
    void BBTNTransversePileDesignClick();
    // The trace read-out of the depth diagram (the single pile's, or on the
    // lateral group's tab the pile row chosen to trace).
    void TCShearAndBendingMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TCShearAndBendingMouseLeave();
    // The prescribed top conditions: the input they take out of use is held.
    void CBPileTopDisplacementFixedClick();
    void CBPileTopRotationFixedClick();
    void RGHorizontalLoadOrientationClick();
    // The four diagrams: the run of the sub-page shown draws the one chosen.
    void RGShowDeflectionClick();
    void RGShowShearForceClick();
    void RGShowBendingMomentClick();
    void RGShowPressureClick();
    // The list of pile lengths: a length chosen is analysed.
    void SGRDSelectPileSelectCell(int ACol, int ARow, bool& CanSelect);
    void SGRDSelectPileMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // Input changes (while EditHandlersActive is set): the run button shown and pointed at.
    void EDTTopHLoadChange();
    void EDTFcpChange();
    void EDTTopMLoadChange();
    void EDTTopNLoadChange();
    void Panel26MouseMove();

protected:
    // The inputs of the lateral design in their group box.
    void BuildTransversePileInputs(QWidget* Box);
    // The diagram choice, the inputs and the chart with its read-out on
    // PNLShearAndBending (made by the pile page).
    void BuildShearAndBendingPanel();
    void ConnectTransversePile();
    // The diagram chosen by the four radio buttons.
    int ShownLateralDiagram() const;

private:
    TPilePageControls& Pile() const;
    const TPileGroupControls& Group() const;

    TPageServices& Services_;
};
