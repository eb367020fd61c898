#pragma once
// The controls of the Helical Piles page (piles/ui/MainU_Helical.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

struct THelicalPageControls {
    platform::TRadioGroup* RGHelicalTypeOfLoad = nullptr;
    QLineEdit* EdtAppliedCompressionLoadHelix = nullptr;
    QLineEdit* EdtAppliedTensionLoadHelix = nullptr;
    QCheckBox* CBLoadsAreFactored = nullptr;
    QLineEdit* EdtHelixShaftLength = nullptr;
    QLineEdit* EdtHelixShaftDiameter = nullptr;
    QLineEdit* EdtHelixShaftThickness = nullptr;
    QLineEdit* EdtSteelYieldHelix = nullptr;
    QLineEdit* EDTFSHelix = nullptr;
    QLineEdit* EDTFSHelixSide = nullptr;
    QLineEdit* EdtShaftFrictionFraction = nullptr;
    QLineEdit* EdtNumberOfHelixPlates = nullptr;
    QPushButton* BBTNPileAxialHelixDesign = nullptr;
    QLabel* LblHelixShaftLengthUnits = nullptr;
    QLabel* LblHelixShaftDiameterUnits = nullptr;
    QLabel* LblHelixShaftThicknessUnits = nullptr;
    QLabel* Label124 = nullptr;  // unit of the compression load
    QLabel* Label120 = nullptr;  // unit of the tension load
    QLabel* LBLHelicalTensionUnits = nullptr;
    QLabel* LBLHelicalCompressionUnits = nullptr;
    QLabel* LBL133 = nullptr;    // unit of the yield strength
    QLabel* LBLHelicalCompression = nullptr;
    QLabel* LBLHelicalTension = nullptr;
    QLabel* LBLShaftUtilization = nullptr;
    QWidget* Panel68 = nullptr;  // the helix grid with its title and the plate count
    QWidget* PNLHelixSteelCheck = nullptr;
    TStringGrid* SGRHelixData = nullptr;
    TStringGrid* SGRHelixMinThickness = nullptr;
    QWidget* ImHelCompression = nullptr;
    QWidget* ImHelTension = nullptr;
};
