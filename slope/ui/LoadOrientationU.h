#pragma once
// The chooser of a surface load's orientation: a small list that pops up at
// the clicked cell of the load table and returns the item chosen ("Vertical
// Down", "Vertical Up", "Horizontal Right", "Horizontal Left", "Normal to
// Surface", "Input Angle"). A click outside it chooses nothing.
#include <QDialog>
#include <QStringList>

class QListWidget;

class TFRMLoadOrientation : public QDialog {
public:
    TFRMLoadOrientation(const QStringList& Items, QWidget* parent = nullptr);

    // The item clicked (-1 for none).
    int Chosen = -1;
    QListWidget* LBOrientations = nullptr;
    // Chooses item i and closes (what a click on it does).
    void Choose(int i);
};
