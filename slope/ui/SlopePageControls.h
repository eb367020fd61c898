#pragma once
// The controls of the Slope Stability page (slope/ui/MainU_Slope*.cpp).
// The main window derives from this record, so every name stays a member
// of the window.

#include "platform/ControlTypes.h"

class TFailureSurfaceGrid;

struct TSlopePageControls {
    QLineEdit *EDTMinSlopeDepth = nullptr, *EDTSlopeGridSpacing = nullptr, *EDTSlopeXMin = nullptr, *EDTSlopeXMax = nullptr, *EDTSlopeYMin = nullptr, *EDTSlopeYMax = nullptr, *EDTPGAh = nullptr, *EDTPGAv = nullptr, *EDTQuasiStaticRatio = nullptr, *EDTResidualFrictionRatio = nullptr, *EDTResidualCohesionRatio = nullptr;
    // LBL100: unit of the minimum failure depth
    // LBL105 to LBL108: units of the four view limits
    QLabel *LblFailureCircleXYR = nullptr, *LBL100 = nullptr, *LBL105 = nullptr, *LBL106 = nullptr, *LBL107 = nullptr, *LBL108 = nullptr, *LBLSlopeGridSpacingUnits = nullptr, *lblSlopeActions = nullptr, *LBLSlopeMouseX = nullptr, *LBLSlopeMouseY = nullptr, *LBLSlopeSurfaceY = nullptr, *LBLSlopeMouseXUnits = nullptr, *LBLSlopeMouseYUnits = nullptr, *LBLSlopeSurfaceYUnits = nullptr, *LBLFailureSurfaces = nullptr;
    TMathImage *MISlopeStability = nullptr;
    platform::TRadioGroup *RGCutOrFill = nullptr, *RGLeftOrRight = nullptr, *RGInsertDeleteSlopePoints = nullptr;
    QComboBox *CBSlopeStabilityMethod = nullptr, *CBCurrentSlope = nullptr, *CBSlopeLoadOrientation = nullptr;
    QCheckBox *CBRefinedSearch = nullptr, *CBSlopeShowGrid = nullptr, *CBClosestGridPoint = nullptr, *CBMaintainAspectRatio = nullptr, *CBShowLayerLabels = nullptr, *CBShowGradeLabels = nullptr, *CBAllowFontResizing = nullptr, *CBSlopeSeismicLoads = nullptr;
    QPushButton *BBTNSlopeFactorOfSafety = nullptr, *BitBtn4 = nullptr, *BBTNApplyLimitsInDrawing = nullptr, *BBTNDefineOriginalGround = nullptr, *BBTNAddFillBoundary = nullptr, *BBTNAddPhreaticSurface = nullptr, *BBTNAddSlopeSurfaceLoad = nullptr, *BBTNClearSlopeGraph = nullptr, *BBTNDeletePhreaticSurface = nullptr, *BBTNDeleteSlopeSurfaceLoad = nullptr, *BBTNInsertSlopePoint = nullptr, *BBTNSlopeStabilityHelp = nullptr;
    QToolButton *SBIncreaseLayerFont = nullptr, *SBDecreaseLayerFont = nullptr, *SBIncreaseGradeFont = nullptr, *SBDecreaseGradeFont = nullptr, *SBFSup = nullptr, *SBFSDown = nullptr, *SBSlopeCoordinatesHelp = nullptr, *SBCutOrFill = nullptr, *SBSlopePhreaticSurfaceHelp = nullptr, *SBSlopeSurfaceLoadsHelp = nullptr, *SBSlopeSeismicLoadsHelp = nullptr, *SBSlopeFillMaterialsHelp = nullptr, *SBSlopeFailureSurfacesHelp = nullptr;
    QWidget *PNLCurrentSlope = nullptr, *PNLDefineFill = nullptr, *TSPointCoordinates = nullptr, *TSFillMaterial = nullptr, *TSPhreaticSurface = nullptr, *TSSurfaceLoads = nullptr, *TSSlopeSeismicLoads = nullptr, *TSFailureSurfaces = nullptr;
    QTabWidget *PageControl4 = nullptr;
    TStringGrid *sGRDSlopeCoordinates = nullptr, *SGRSlopePhreaticCoordinates = nullptr, *SGFillMaterials = nullptr, *SGRSurfaceLoads = nullptr;
    TFailureSurfaceGrid *SGRDFailureSurfaces = nullptr;
};
