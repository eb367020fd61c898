#pragma once
// The controls of the Flexible Walls page and the state of its last design
// (walls/ui/MainU_FlexibleWalls.cpp).
// The main window derives from this record, so every name stays a member
// of the window.
#include <QString>
#include <vector>
#include <memory>
#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;
class TFRMListOfAnchors;
class TLineChart;
class TLineSeries;
class TStringGrid;
struct TFlexWallDesignInput;
struct TFlexWallDesignResult;
struct TFlexWallSolvedWall;
namespace platform {
class TRadioGroup;
}

struct TFlexibleWallsPageControls {
    QLineEdit* EDTFlexWallRetainedHeightH = nullptr;
    QLineEdit* EDTFlexWallEmbedmentDepthD = nullptr;
    QLineEdit* EDTUpstreamWaterHwu = nullptr;
    QLineEdit* EDTDownstreamWaterHwd = nullptr;
    QLineEdit* EDTDepthOfWallTop = nullptr;
    QLineEdit* EDTNrOfFlexWallqs = nullptr;
    TStringGrid* sGRDFlexWallqs = nullptr;
    QComboBox* CBSheetPiles = nullptr;
    platform::TRadioGroup* RGPileWallSelection = nullptr;
    QWidget* PNLWallSteel = nullptr;
    QWidget* PNLWallConcrete = nullptr;
    QWidget* PNLWallTimber = nullptr;
    QLineEdit* EdtWallFY = nullptr;
    QLineEdit* EDTWallFcp = nullptr;
    QLineEdit* EDTWallFp = nullptr;
    TStringGrid* SGRDFlexPileProperties = nullptr;
    QLineEdit* EDTFlexWallStressFS = nullptr;
    QLineEdit* EDTFlexWallPassiveFS = nullptr;
    QLabel* LBLWallStability = nullptr;  // the caption of the factor of safety found
    QLineEdit* EDTFlexWallAnchorFS = nullptr;
    QLineEdit* EDTFlexWallActiveLF = nullptr;
    QLineEdit* EDTFlexWallDistributedLF = nullptr;
    QLineEdit* EDTFlexWallWaterLF = nullptr;
    QLineEdit* EDTFlexWallLinearLF = nullptr;
    QCheckBox* CBUseAnchors = nullptr;
    QLineEdit* EDTMaxAnchorForce = nullptr;
    QLineEdit* EDTMinAnchorAngle = nullptr;
    QLineEdit* EDTHorizontalAnchorSpacing = nullptr;
    QLineEdit* EdtMaxFlexWallDeflection = nullptr;
    QLineEdit* EDTAnchorDiameter = nullptr;
    QLineEdit* EDTAnchorLength = nullptr;
    QCheckBox* CBUseBraces = nullptr;
    QLineEdit* EDTHorizontalAnchorSpacingAB = nullptr;
    QLineEdit* EdtMaxFlexWallDeflectionAB = nullptr;
    QLineEdit* EDTFixedAnchorMovement = nullptr;
    QPushButton* BBTNWallDesign = nullptr;
    QPushButton* BBTNFlexWallSave = nullptr;
    QPushButton* BBTNShowCurrentAnchors = nullptr;
    QWidget* PNLEvaluateFS = nullptr;
    QLineEdit* EDTFailureDeflection = nullptr;
    QPushButton* BBTNWallFS = nullptr;
    QWidget* PNLSelectFlexWallGraph = nullptr;
    QRadioButton* RBShowFlexWallDeflection = nullptr;
    QRadioButton* RBShowFlexWallShearForce = nullptr;
    QRadioButton* RBShowFlexWallBendingMoment = nullptr;
    QRadioButton* RBShowFlexWallSoilPressure = nullptr;
    TLineChart* TCWallBending = nullptr;
    // The read-out over the wall chart.
    QWidget* Panel44 = nullptr;
    QLabel* Label82 = nullptr;
    QLabel* Label83 = nullptr;
    // Series of the wall chart (owned by the chart, made afresh by every plot).
    TLineSeries* FlexWallOutput = nullptr;
    TLineSeries* FlexWallLinesArrayX = nullptr;
    TLineSeries* FlexWallLinesArrayY = nullptr;
    TLineSeries* FlexWallTransverseLinesArrayX = nullptr;
    TLineSeries* FlexWallTransverseLinesArrayY = nullptr;
    QLabel* LBL53 = nullptr;  // lengths: retained height, embedment, water depths, wall top
    QLabel* LBL54 = nullptr;
    QLabel* LBL55 = nullptr;
    QLabel* LBL56 = nullptr;
    QLabel* LBL57 = nullptr;
    QLabel* LBL58 = nullptr;  // the anchor prestress (force)
    QLabel* LBL60 = nullptr;  // lengths: anchor spacing, anchor length, brace spacing
    QLabel* Lbl66 = nullptr;
    QLabel* LBL63 = nullptr;
    QLabel* LBL61 = nullptr;  // small lengths: deflections, anchor diameter, brace movement
    QLabel* LBL65 = nullptr;
    QLabel* LBL64 = nullptr;
    QLabel* LBL62 = nullptr;
    QLabel* LBL70 = nullptr;
    QLabel* LBL101 = nullptr;  // strengths: timber, concrete, steel
    QLabel* LBL102 = nullptr;
    QLabel* LBL103 = nullptr;
    QLabel* LBLUpstreamWater = nullptr;
    QLabel* LBLUpstreamWaterSubscript = nullptr;
    QLabel* LBLDownstreamWater = nullptr;
    QLabel* LBLDownstreamWaterSubscript = nullptr;
    QTimer* TTmrFlashSheetPileWall = nullptr;
    // The anchor list window: made by the first design that lists anchors,
    // kept until the window closes (closing it only hides it).
    TFRMListOfAnchors* FRMListOfAnchors = nullptr;
    // The last accepted design with its inputs, and the wall the chart shows.
    std::shared_ptr<TFlexWallDesignInput> fFlexWallInput;
    std::shared_ptr<TFlexWallDesignResult> fFlexWallDesign;
    std::shared_ptr<TFlexWallSolvedWall> fFlexWallShown;
    QString fFlexWallFSText;  // the factor of safety of the last search, as shown
    // The change handler of each of the page's edits, run when code writes the edit.
    std::vector<std::pair<QLineEdit*, std::function<void()>>> fFlexWallEditHandlers;
};
