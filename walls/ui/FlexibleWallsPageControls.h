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

#include "platform/ControlTypes.h"

class TFRMListOfAnchors;
struct TFlexWallDesignInput;
struct TFlexWallDesignResult;
struct TFlexWallSolvedWall;

struct TFlexibleWallsPageControls {
    QLineEdit *EDTFlexWallRetainedHeightH = nullptr, *EDTFlexWallEmbedmentDepthD = nullptr, *EDTUpstreamWaterHwu = nullptr, *EDTDownstreamWaterHwd = nullptr, *EDTDepthOfWallTop = nullptr, *EDTNrOfFlexWallqs = nullptr, *EdtWallFY = nullptr, *EDTWallFcp = nullptr, *EDTWallFp = nullptr, *EDTFlexWallStressFS = nullptr, *EDTFlexWallPassiveFS = nullptr, *EDTFlexWallAnchorFS = nullptr, *EDTFlexWallActiveLF = nullptr, *EDTFlexWallDistributedLF = nullptr, *EDTFlexWallWaterLF = nullptr, *EDTFlexWallLinearLF = nullptr, *EDTMaxAnchorForce = nullptr, *EDTMinAnchorAngle = nullptr, *EDTHorizontalAnchorSpacing = nullptr, *EdtMaxFlexWallDeflection = nullptr, *EDTAnchorDiameter = nullptr, *EDTAnchorLength = nullptr, *EDTHorizontalAnchorSpacingAB = nullptr, *EdtMaxFlexWallDeflectionAB = nullptr, *EDTFixedAnchorMovement = nullptr, *EDTFailureDeflection = nullptr;
    TStringGrid *sGRDFlexWallqs = nullptr, *SGRDFlexPileProperties = nullptr;
    QComboBox *CBSheetPiles = nullptr;
    platform::TRadioGroup *RGPileWallSelection = nullptr;
    QWidget *PNLWallSteel = nullptr, *PNLWallConcrete = nullptr, *PNLWallTimber = nullptr, *PNLEvaluateFS = nullptr, *PNLSelectFlexWallGraph = nullptr;
    // LBLWallStability: the caption of the factor of safety found
    QLabel *LBLWallStability = nullptr;
    QCheckBox *CBUseAnchors = nullptr, *CBUseBraces = nullptr;
    QPushButton *BBTNWallDesign = nullptr, *BBTNFlexWallSave = nullptr, *BBTNShowCurrentAnchors = nullptr, *BBTNWallFS = nullptr;
    QRadioButton *RBShowFlexWallDeflection = nullptr, *RBShowFlexWallShearForce = nullptr, *RBShowFlexWallBendingMoment = nullptr, *RBShowFlexWallSoilPressure = nullptr;
    TLineChart *TCWallBending = nullptr;
    // The read-out over the wall chart.
    QWidget *Panel44 = nullptr;
    QLabel *Label82 = nullptr, *Label83 = nullptr;
    // Series of the wall chart (owned by the chart, made afresh by every plot).
    TLineSeries *FlexWallOutput = nullptr, *FlexWallLinesArrayX = nullptr, *FlexWallLinesArrayY = nullptr, *FlexWallTransverseLinesArrayX = nullptr, *FlexWallTransverseLinesArrayY = nullptr;
    // Unit captions. LBL53 to LBL57: lengths (retained height, embedment, water depths, wall top);
    // LBL58: the anchor prestress (force); LBL60, Lbl66, LBL63: lengths (anchor spacing, anchor
    // length, brace spacing); LBL61, LBL65, LBL64, LBL62, LBL70: small lengths (deflections, anchor
    // diameter, brace movement); LBL101 to LBL103: strengths (timber, concrete, steel).
    QLabel *LBL53 = nullptr, *LBL54 = nullptr, *LBL55 = nullptr, *LBL56 = nullptr, *LBL57 = nullptr, *LBL58 = nullptr, *LBL60 = nullptr, *Lbl66 = nullptr, *LBL63 = nullptr, *LBL61 = nullptr, *LBL65 = nullptr, *LBL64 = nullptr, *LBL62 = nullptr, *LBL70 = nullptr, *LBL101 = nullptr, *LBL102 = nullptr, *LBL103 = nullptr, *LBLUpstreamWater = nullptr, *LBLUpstreamWaterSubscript = nullptr, *LBLDownstreamWater = nullptr, *LBLDownstreamWaterSubscript = nullptr;
    QTimer *TTmrFlashSheetPileWall = nullptr;
    // The anchor list window: made by the first design that lists anchors,
    // kept until the window closes (closing it only hides it).
    TFRMListOfAnchors *FRMListOfAnchors = nullptr;
    // The last accepted design with its inputs, and the wall the chart shows.
    std::shared_ptr<TFlexWallDesignInput> fFlexWallInput;
    std::shared_ptr<TFlexWallDesignResult> fFlexWallDesign;
    std::shared_ptr<TFlexWallSolvedWall> fFlexWallShown;
    QString fFlexWallFSText;  // the factor of safety of the last search, as shown
    // The change handler of each of the page's edits, run when code writes the edit.
    std::vector<std::pair<QLineEdit*, std::function<void()>>> fFlexWallEditHandlers;
};
