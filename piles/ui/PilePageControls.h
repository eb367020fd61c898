#pragma once
// The controls of the Pile Bearing Capacity page: the section and axial inputs
// with their grids and charts (piles/ui/MainU_Piles.cpp, piles/ui/MainU_PileAxial.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

struct TPilePageControls {
    // Panel18: the inputs of the page
    // PNLTransversePileInfo: the inputs of the lateral design
    // PNLAxialCharts: the two axial charts
    // PNLShearAndBending: the depth diagrams of the lateral design
    QWidget *Panel18 = nullptr, *PNLTransversePileInfo = nullptr, *PNLAxialCharts = nullptr, *PNLShearAndBending = nullptr;
    platform::TRadioGroup *RGPileType = nullptr, *RGPileShape = nullptr;
    QLineEdit *EDTPilePerimeter = nullptr, *EDTPileCrossSectionalArea = nullptr, *EDTPileTipCrossSectionalArea = nullptr, *EDTFSPileTip = nullptr, *EDTFSPileSide = nullptr, *EDTMaxPileSettlement = nullptr;
    QPushButton *BBTNResetTipArea = nullptr, *BBTNSavePileData = nullptr;
    QCheckBox *CBTraceAxialPileGraphs = nullptr;
    // MIPileCrossSection: the section in plan
    TMathImage *MIPileCrossSection = nullptr;
    TLineChart *TCAxialBearingCapacity = nullptr, *TCAxialLoadDeformation = nullptr;
    // Read-out panels of the two charts.
    QWidget *Panel19 = nullptr, *Panel22 = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    // Series of the two charts (owned by the charts).
    TLineSeries *PileAxialLinesArray = nullptr, *CrossPileAxialLinesArrayX = nullptr, *CrossPileAxialLinesArrayY = nullptr, *PileAxialSettlementsArray = nullptr, *CrossPileAxialSettlementsArrayX = nullptr, *CrossPileAxialSettlementsArrayY = nullptr;
    // Pile Bearing Capacity
    QLineEdit *EdtDepthOfPileTop = nullptr, *EDTMinPileDepth = nullptr, *EDTMaxPileDepth = nullptr, *EdtPileWidth = nullptr, *EDTPileWallThickness = nullptr, *EDTFcp = nullptr, *EDTFY = nullptr, *EDTFp = nullptr, *EDTTopHLoad = nullptr, *EDTTopMLoad = nullptr;
    QLabel *LBL07 = nullptr, *LBL08 = nullptr, *LBL09 = nullptr, *LBL10 = nullptr, *LBL11 = nullptr, *LBL12 = nullptr, *LBL13 = nullptr, *LBL14 = nullptr, *LBL20 = nullptr, *LBL40 = nullptr, *LBL41 = nullptr, *LBL42 = nullptr, *LBL48 = nullptr, *LBL49 = nullptr, *LBL50 = nullptr, *LBLFixedTopDisplacement = nullptr, *LBLFY = nullptr, *LBLFYSubscript = nullptr;
    QComboBox *CBHPPiles = nullptr;
    platform::TRadioGroup *RGPileMaterial = nullptr;
    QCheckBox *CBPileGroup = nullptr;
    QPushButton *BBTNDefinePileGroup = nullptr, *BBTNPileAxialDesign = nullptr, *BBTNTransversePileDesign = nullptr;
    QWidget *PNLSteelStrength = nullptr, *PNLTimberStrength = nullptr, *PNLConcreteStrength = nullptr, *TSAxialPile = nullptr, *TSTransversePile = nullptr, *TSAxialPileGroup = nullptr, *TSLateralPileGroup = nullptr;
    QTabWidget *PageControl3 = nullptr;
    TStringGrid *SGRDPileAxialBC = nullptr, *SGRDPileAxialGroupBC = nullptr, *SGRDSelectPile = nullptr, *SGRDSelectPileGroup = nullptr, *SGRDTransversePile = nullptr, *SGRDLateralPileGroup = nullptr;
};
