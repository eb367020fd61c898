#pragma once
// The controls of the Helical Piles page (piles/ui/MainU_Helical.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct THelicalPageControls {
    platform::TRadioGroup *RGHelicalTypeOfLoad = nullptr;
    QLineEdit *EdtAppliedCompressionLoadHelix = nullptr, *EdtAppliedTensionLoadHelix = nullptr, *EdtHelixShaftLength = nullptr, *EdtHelixShaftDiameter = nullptr, *EdtHelixShaftThickness = nullptr, *EdtSteelYieldHelix = nullptr, *EDTFSHelix = nullptr, *EDTFSHelixSide = nullptr, *EdtShaftFrictionFraction = nullptr, *EdtNumberOfHelixPlates = nullptr;
    QCheckBox *CBLoadsAreFactored = nullptr;
    QPushButton *BBTNPileAxialHelixDesign = nullptr;
    // Label124: unit of the compression load
    // Label120: unit of the tension load
    // LBL133: unit of the yield strength
    QLabel *LblHelixShaftLengthUnits = nullptr, *LblHelixShaftDiameterUnits = nullptr, *LblHelixShaftThicknessUnits = nullptr, *Label124 = nullptr, *Label120 = nullptr, *LBLHelicalTensionUnits = nullptr, *LBLHelicalCompressionUnits = nullptr, *LBL133 = nullptr, *LBLHelicalCompression = nullptr, *LBLHelicalTension = nullptr, *LBLShaftUtilization = nullptr;
    // Panel68: the helix grid with its title and the plate count
    QWidget *Panel68 = nullptr, *PNLHelixSteelCheck = nullptr, *ImHelCompression = nullptr, *ImHelTension = nullptr;
    TStringGrid *SGRHelixData = nullptr, *SGRHelixMinThickness = nullptr;
};
