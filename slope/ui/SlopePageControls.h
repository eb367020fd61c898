#pragma once
// The controls of the Slope Stability page (slope/ui/MainU_Slope*.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TFailureSurfaceGrid;
class TMathImage;
class TStringGrid;
namespace platform {
class TRadioGroup;
}

struct TSlopePageControls {
    QLineEdit* EDTMinSlopeDepth = nullptr;
    QLineEdit* EDTSlopeGridSpacing = nullptr;
    QLineEdit* EDTSlopeXMin = nullptr;
    QLineEdit* EDTSlopeXMax = nullptr;
    QLineEdit* EDTSlopeYMin = nullptr;
    QLineEdit* EDTSlopeYMax = nullptr;
    QLineEdit* EDTPGAh = nullptr;
    QLineEdit* EDTPGAv = nullptr;
    QLineEdit* EDTQuasiStaticRatio = nullptr;
    QLineEdit* EDTResidualFrictionRatio = nullptr;
    QLineEdit* EDTResidualCohesionRatio = nullptr;
    QLabel* LblFailureCircleXYR = nullptr;
    QLabel* LBL100 = nullptr;  // unit of the minimum failure depth
    QLabel* LBL105 = nullptr;  // units of the four view limits
    QLabel* LBL106 = nullptr;
    QLabel* LBL107 = nullptr;
    QLabel* LBL108 = nullptr;
    QLabel* LBLSlopeGridSpacingUnits = nullptr;
    QLabel* lblSlopeActions = nullptr;
    QLabel* LBLSlopeMouseX = nullptr;
    QLabel* LBLSlopeMouseY = nullptr;
    QLabel* LBLSlopeSurfaceY = nullptr;
    QLabel* LBLSlopeMouseXUnits = nullptr;
    QLabel* LBLSlopeMouseYUnits = nullptr;
    QLabel* LBLSlopeSurfaceYUnits = nullptr;
    QLabel* LBLFailureSurfaces = nullptr;
    TMathImage* MISlopeStability = nullptr;
    platform::TRadioGroup* RGCutOrFill = nullptr;
    platform::TRadioGroup* RGLeftOrRight = nullptr;
    platform::TRadioGroup* RGInsertDeleteSlopePoints = nullptr;
    QComboBox* CBSlopeStabilityMethod = nullptr;
    QComboBox* CBCurrentSlope = nullptr;
    QComboBox* CBSlopeLoadOrientation = nullptr;
    QCheckBox* CBRefinedSearch = nullptr;
    QCheckBox* CBSlopeShowGrid = nullptr;
    QCheckBox* CBClosestGridPoint = nullptr;
    QCheckBox* CBMaintainAspectRatio = nullptr;
    QCheckBox* CBShowLayerLabels = nullptr;
    QCheckBox* CBShowGradeLabels = nullptr;
    QCheckBox* CBAllowFontResizing = nullptr;
    QCheckBox* CBSlopeSeismicLoads = nullptr;
    QPushButton* BBTNSlopeFactorOfSafety = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BBTNApplyLimitsInDrawing = nullptr;
    QPushButton* BBTNDefineOriginalGround = nullptr;
    QPushButton* BBTNAddFillBoundary = nullptr;
    QPushButton* BBTNAddPhreaticSurface = nullptr;
    QPushButton* BBTNAddSlopeSurfaceLoad = nullptr;
    QPushButton* BBTNClearSlopeGraph = nullptr;
    QPushButton* BBTNDeletePhreaticSurface = nullptr;
    QPushButton* BBTNDeleteSlopeSurfaceLoad = nullptr;
    QPushButton* BBTNInsertSlopePoint = nullptr;
    QPushButton* BBTNSlopeStabilityHelp = nullptr;
    QToolButton* SBIncreaseLayerFont = nullptr;
    QToolButton* SBDecreaseLayerFont = nullptr;
    QToolButton* SBIncreaseGradeFont = nullptr;
    QToolButton* SBDecreaseGradeFont = nullptr;
    QToolButton* SBFSup = nullptr;
    QToolButton* SBFSDown = nullptr;
    QToolButton* SBSlopeCoordinatesHelp = nullptr;
    QToolButton* SBCutOrFill = nullptr;
    QToolButton* SBSlopePhreaticSurfaceHelp = nullptr;
    QToolButton* SBSlopeSurfaceLoadsHelp = nullptr;
    QToolButton* SBSlopeSeismicLoadsHelp = nullptr;
    QToolButton* SBSlopeFillMaterialsHelp = nullptr;
    QToolButton* SBSlopeFailureSurfacesHelp = nullptr;
    QWidget* PNLCurrentSlope = nullptr;
    QWidget* PNLDefineFill = nullptr;
    QTabWidget* PageControl4 = nullptr;
    QWidget* TSPointCoordinates = nullptr;
    QWidget* TSFillMaterial = nullptr;
    QWidget* TSPhreaticSurface = nullptr;
    QWidget* TSSurfaceLoads = nullptr;
    QWidget* TSSlopeSeismicLoads = nullptr;
    QWidget* TSFailureSurfaces = nullptr;
    TStringGrid* sGRDSlopeCoordinates = nullptr;
    TStringGrid* SGRSlopePhreaticCoordinates = nullptr;
    TStringGrid* SGFillMaterials = nullptr;
    TStringGrid* SGRSurfaceLoads = nullptr;
    TFailureSurfaceGrid* SGRDFailureSurfaces = nullptr;
};
