#pragma once
// The window that reports a missing or damaged reference file of the program
// folder; closing it ends its modal display, and the caller ends the program.
#include <QDialog>

class QLabel;
class QPushButton;

class TMissingFileWindow : public QDialog {
public:
    static constexpr int kClientWidth = 984;
    static constexpr int kClientHeight = 183;

    QLabel* LblRequired;
    QLabel* LblFile;       // red, italic
    QLabel* LblNotInFolder;
    QLabel* LblCorrupted;
    QLabel* LblRunSetup;
    QLabel* LblContact;
    QPushButton* BBTNClose;

protected:
    void showEvent(QShowEvent* e) override;
    TMissingFileWindow(const QString& name, const QString& caption, const QString& fileLine, QWidget* parent);
};
