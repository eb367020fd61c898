#pragma once
// The common frame of the pick lists the layer grid opens beside the pointer
// (materials, USCS classification, density or stiffness): a non-modal window
// without title-bar buttons, a one-column list, OK and Cancel. Created once at
// start-up; closing only hides the window. Activating the window refills the
// list (FormActivate); Escape is Cancel; closing ends the grid's cell input.
#include <QDialog>

class QPushButton;
class QVBoxLayout;
class TFRMMain;
class TStringGrid;

class TPickListWindow : public QDialog {
public:
    TPickListWindow(TFRMMain& Main, const char* objectName, const QString& title, QWidget* parent);

    virtual void FormActivate() = 0;
    virtual void BitBtn1Click() = 0;  // OK
    virtual void BitBtn2Click() = 0;  // Cancel
    // Runs when the window closes: the grid was disabled before the click that
    // opened the list ended, so the next click on the cell starts a new input.
    virtual void FormClose();

    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    // The list of the window, added to its column.
    TStringGrid* AddList(const char* name, int columnWidth);
    // OK and Cancel below the list, connected to BitBtn1Click and BitBtn2Click.
    void AddButtons();

    bool event(QEvent* e) override;
    // Closing only hides the window (Qt's own close of a dialog would cancel it).
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Escape: Cancel

    QVBoxLayout* Column_ = nullptr;
    TFRMMain& Main_;
};
