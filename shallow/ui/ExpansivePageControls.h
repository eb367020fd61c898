#pragma once
// The controls of the Expansive Soil page (shallow/ui/MainU_Expansive.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TStringGrid;

struct TExpansivePageControls {
    QLineEdit* EDTActiveDepth = nullptr;
    QLineEdit* EDTAcceptableSwell = nullptr;
    QLineEdit* EDTXI = nullptr;
    QLineEdit* EDTPileCapacityAvailable = nullptr;
    QLineEdit* EDTWaterContentRangePoints = nullptr;
    QLabel* LBL27 = nullptr;
    QLabel* LBL34 = nullptr;
    QPushButton* BBTNExpansiveDesign = nullptr;
    QWidget* PNLExpansiveData = nullptr;  // the inputs of the page
    TStringGrid* SGRDExpansiveSoilData = nullptr;
    TStringGrid* StringGrid1 = nullptr;   // the water-content range; no run fills it
    QTabWidget* PCExpansiveFoundations = nullptr;
    QWidget* TSExpansiveShallow = nullptr;
    QWidget* TSExpansivePiles = nullptr;
    TStringGrid* SGRDExpansiveShallow = nullptr;
    TStringGrid* sGRDExpansivePiles = nullptr;
};
