#pragma once
// The controls of the Pile Bearing Capacity page: the section and axial inputs
// with their grids and charts (piles/ui/MainU_Piles.cpp, piles/ui/MainU_PileAxial.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TLineChart;
class TLineSeries;
class TMathImage;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

struct TPilePageControls {
    QWidget* Panel18 = nullptr;  // the inputs of the page
    platform::TRadioGroup* RGPileType = nullptr;
    platform::TRadioGroup* RGPileShape = nullptr;
    QLineEdit* EDTPilePerimeter = nullptr;
    QLineEdit* EDTPileCrossSectionalArea = nullptr;
    QLineEdit* EDTPileTipCrossSectionalArea = nullptr;
    QLineEdit* EDTFSPileTip = nullptr;
    QLineEdit* EDTFSPileSide = nullptr;
    QLineEdit* EDTMaxPileSettlement = nullptr;
    QPushButton* BBTNResetTipArea = nullptr;
    QPushButton* BBTNSavePileData = nullptr;
    QCheckBox* CBTraceAxialPileGraphs = nullptr;
    TMathImage* MIPileCrossSection = nullptr;  // the section in plan
    QWidget* PNLTransversePileInfo = nullptr;  // the inputs of the lateral design
    QWidget* PNLAxialCharts = nullptr;         // the two axial charts
    QWidget* PNLShearAndBending = nullptr;     // the depth diagrams of the lateral design
    TLineChart* TCAxialBearingCapacity = nullptr;
    TLineChart* TCAxialLoadDeformation = nullptr;
    // Read-out panels of the two charts.
    QWidget* Panel19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QWidget* Panel22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    // Series of the two charts (owned by the charts).
    TLineSeries* PileAxialLinesArray = nullptr;
    TLineSeries* CrossPileAxialLinesArrayX = nullptr;
    TLineSeries* CrossPileAxialLinesArrayY = nullptr;
    TLineSeries* PileAxialSettlementsArray = nullptr;
    TLineSeries* CrossPileAxialSettlementsArrayX = nullptr;
    TLineSeries* CrossPileAxialSettlementsArrayY = nullptr;
    // Pile Bearing Capacity
    QLineEdit* EdtDepthOfPileTop = nullptr;
    QLineEdit* EDTMinPileDepth = nullptr;
    QLineEdit* EDTMaxPileDepth = nullptr;
    QLineEdit* EdtPileWidth = nullptr;
    QLineEdit* EDTPileWallThickness = nullptr;
    QLineEdit* EDTFcp = nullptr;
    QLineEdit* EDTFY = nullptr;
    QLineEdit* EDTFp = nullptr;
    QLineEdit* EDTTopHLoad = nullptr;
    QLineEdit* EDTTopMLoad = nullptr;
    QLabel* LBL07 = nullptr;
    QLabel* LBL08 = nullptr;
    QLabel* LBL09 = nullptr;
    QLabel* LBL10 = nullptr;
    QLabel* LBL11 = nullptr;
    QLabel* LBL12 = nullptr;
    QLabel* LBL13 = nullptr;
    QLabel* LBL14 = nullptr;
    QLabel* LBL20 = nullptr;
    QLabel* LBL40 = nullptr;
    QLabel* LBL41 = nullptr;
    QLabel* LBL42 = nullptr;
    QLabel* LBL48 = nullptr;
    QLabel* LBL49 = nullptr;
    QLabel* LBL50 = nullptr;
    QLabel* LBLFixedTopDisplacement = nullptr;
    QLabel* LBLFY = nullptr;
    QLabel* LBLFYSubscript = nullptr;
    QComboBox* CBHPPiles = nullptr;
    platform::TRadioGroup* RGPileMaterial = nullptr;
    QCheckBox* CBPileGroup = nullptr;
    QPushButton* BBTNDefinePileGroup = nullptr;
    QPushButton* BBTNPileAxialDesign = nullptr;
    QPushButton* BBTNTransversePileDesign = nullptr;
    QWidget* PNLSteelStrength = nullptr;
    QWidget* PNLTimberStrength = nullptr;
    QWidget* PNLConcreteStrength = nullptr;
    QTabWidget* PageControl3 = nullptr;
    QWidget* TSAxialPile = nullptr;
    QWidget* TSTransversePile = nullptr;
    QWidget* TSAxialPileGroup = nullptr;
    QWidget* TSLateralPileGroup = nullptr;
    TStringGrid* SGRDPileAxialBC = nullptr;
    TStringGrid* SGRDPileAxialGroupBC = nullptr;
    TStringGrid* SGRDSelectPile = nullptr;
    TStringGrid* SGRDSelectPileGroup = nullptr;
    TStringGrid* SGRDTransversePile = nullptr;
    TStringGrid* SGRDLateralPileGroup = nullptr;
};
