#pragma once
// Global state of the pile, wall and slope pages and of the pile-group window:
// inputs, settings and last results. Part of the module Globals (included at
// the end of model/Globals.h). Values are held in the current unit system;
// the load-time values of unit-dependent variables are the US ones, and the
// main window writes the unit defaults when it is created and when the unit
// system changes. Variables without a load-time value start at zero, false,
// empty or no object.
//
// State whose type is a window or a chart series lives in app/ (the pile-group
// dialog and progress window, the chart line arrays, the point list of the
// drawing control). Colours are 0xRRGGBB integers.
#include "model/Globals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>


// ---------------------------------------------------------------------------
// Single piles, axial and lateral
// ---------------------------------------------------------------------------

extern TPileType PileType;                 // RGPileType; Driven
extern TPileMaterial PileMaterial;         // RGPileMaterial; Steel
extern TPileShape PileShape;               // RGPileShape; Cylindrical
extern double PileWidth;                   // width or diameter B (ft or m); 1.0
extern double PileCrossSectionalArea;      // shaft area (ft^2 or m^2); pi/4
extern double PileTipCrossSectionalArea;   // tip area (ft^2 or m^2); pi/4
extern double PilePerimeter;               // shaft perimeter (ft or m); pi
extern double PileTipWidth;                // PileWidth * sqrt(tip area / shaft area)
extern double PilePlugRatio;               // 1.0, or 0.5 for H sections
extern double PileWallThickness;           // wall of a pipe pile (in or mm); 0.5
extern bool UserPileArea;                  // the typed shaft area is in force
extern bool UserPileTipArea;               // the typed tip area is in force
extern bool UserPilePerimeter;             // the typed perimeter is in force
extern double PileTopDepth;                // depth of the pile top (ft or m)
extern double MinPileDepth;                // shortest pile of the axial table; 10
extern double MaxPileDepth;                // longest pile of the axial table; 20
extern double AxialRunMaxPileDepth;        // MaxPileDepth at the start of the last axial design
extern bool PileDepthsChanged;             // length range or units changed since the last axial design; True
extern double PileTipFS;                   // factor of safety on tip capacity; 3.0
extern double PileSideFS;                  // factor of safety on side capacity; 2.0
extern double MaxPileSettlement;           // in or mm
extern double PileModulus;                 // modulus of the pile material (pressure unit)
extern double PileConcreteStrength;        // EDTFcp (psi or MPa)
extern double PileSteelStrength;           // EDTFY (psi or MPa)
extern double PileTimberStrength;          // EDTFp (psi or MPa)
extern double PileSteelStress;             // strength x 144 (psf) or x 1000 (kPa); never converted
extern double PileTimberStress;            // as PileSteelStress for timber
extern double PileTopNLoad;                // axial compression on one pile (lb or kN)
extern int LoadSettlementPoints;           // tip-settlement steps of a load-settlement curve; 50
extern std::vector<std::vector<double>> LoadDeformationLoads;        // per pile length
extern std::vector<std::vector<double>> LoadDeformationSettlements;  // per pile length
extern int AxialLengthCount;               // pile lengths of the last axial design
extern DArray AxialTraceLengths;           // points of the capacity chart
extern DArray AxialTraceLoads;
extern DArray LoadSettlementTraceX;        // the plotted load-settlement curve
extern DArray LoadSettlementTraceY;
extern int AxialGridRow;                   // row selected in SGRDPileAxialBC
extern int PileResultsPage;                // 0 axial, 1 lateral, 2 axial group, 3 lateral group
extern int ElementCount;                   // beam elements of the lateral pile and wall models; 600
extern int ResultRowStride;                // the lateral result grid shows every 20th element; 20
extern double SelectedPileLength;          // length chosen in SGRDSelectPile or SGRDSelectPileGroup
extern double PileTopHLoad;                // horizontal load at the pile top (lb or kN)
extern double PileTopMLoad;                // moment at the pile top (lb-ft or kNm)
extern bool PileTopDisplacementFixed;      // the pile-top deflection is prescribed
extern bool PileTopRotationFixed;          // the pile top does not rotate
extern double PileTopFixedDisplacement;    // prescribed pile-top deflection (ft or m)
extern std::string PlottedQuantityCaption; // quantity last plotted on the lateral pile or wall chart
extern std::string PlottedQuantityUnits;
extern bool LateralTraceReady;             // lateral pile diagrams exist for the chart readout
extern DArray LateralTraceValues;          // the diagram last plotted for the lateral pile
extern DArray LateralTraceDepths;
extern int TraceLastY;                     // pointer height of the last chart readout refresh; 0 none

// ---------------------------------------------------------------------------
// Helical piles
// ---------------------------------------------------------------------------

extern double HelixShaftDiameter;          // in or mm
extern double HelixShaftThickness;         // in or mm
extern double HelixShaftLength;            // ft or m
extern double HelixShaftArea;              // steel area of the shaft
extern double HelixShaftPerimeter;
extern double HelixSteelYield;             // psi or MPa
extern bool HelixStructuralCheck;          // the structural checks are made
extern double HelixTipFS;                  // factor of safety on helix bearing
extern double HelixSideFS;                 // factor of safety on side resistance
extern int HelixPlateCount;                // plates of the design; 0
extern int NumberOfHelixPlates;            // plates typed in; 1
extern DArray HelixDiameters;              // 1-based (in or mm)
extern DArray HelixDepths;                 // 1-based (ft or m)
extern double HelixCompressionLoad;        // kips or kN
extern double HelixTensionLoad;            // kips or kN
extern bool HelixCompressionLoadGiven;     // True
extern bool HelixTensionLoadGiven;         // True
extern bool HelixLoadsFactored;            // CBLoadsAreFactored
extern bool HelixDesignPending;            // the helical design has not run yet; True
extern bool HelicalPageFirstShow;          // the Helical Piles page has not been shown yet; True

// ---------------------------------------------------------------------------
// Pile groups
// ---------------------------------------------------------------------------

extern int PileGroupRows;                  // 3
extern int PileGroupColumns;               // 3
extern double PileCapXMin;                 // lower-left corner of the cap (ft or m)
extern double PileCapYMin;
extern double PileCapXMax;                 // PileCapXMin + PileCapWidth
extern double PileCapYMax;                 // PileCapYMin + PileCapLength
extern double PileCapLength;               // along Y (ft or m)
extern double PileCapWidth;                // along X (ft or m)
extern double PileSpacingX;                // ft or m
extern double PileSpacingY;
extern bool PileCapDimensionsDefined;      // "DEFINE CAP DIMENSIONS"; True
extern bool GroupUsesEccentricity;         // True
extern double GroupEccentricityX;          // ft or m
extern double GroupEccentricityY;
extern double GroupMomentX;                // kip-ft or kNm
extern double GroupMomentY;
extern uint8_t GroupMomentType;            // 0 constant eccentricity, 1 constant moment
extern double GroupVerticalLoad;           // lb or kN; 200000
extern double GroupHorizontalLoad;         // lb or kN; 20000
extern TTransverseDirection GroupLoadOrientation;  // X
extern double GroupTransitionCoefficient;  // 2.0
extern DArray GroupAllowableLoads;
extern DArray GroupTopDeflections;         // per pile length (ft or m)
extern bool GroupAxialDone;
extern bool GroupLateralDone;
extern bool GroupLateralFailed;
extern std::vector<std::vector<double>> GroupLateralTraceValues;  // per pile row
extern std::vector<std::vector<double>> GroupLateralTraceDepths;

// p-multipliers of the pile rows (leading row first) at s/D <= 3 and s/D >= 5.
inline constexpr std::array<double, 4> RowPMultipliers3D = {0.8, 0.4, 0.3, 0.2};
inline constexpr std::array<double, 4> RowPMultipliers5D = {1.0, 0.85, 0.7, 0.7};

// ---------------------------------------------------------------------------
// Flexible walls
// ---------------------------------------------------------------------------

extern double WallTopDepth;                // ft or m
extern double FlexWallRetainedHeight;      // H (ft or m)
extern double FlexWallEmbedmentDepth;      // D (ft or m)
extern double FlexWallLength;              // H + D
extern double TrialRetainedHeight;         // retained height given to the wall engine
extern double FlexWallMaxDeflection;       // in or mm
extern double UpstreamWaterDepth;          // ft or m
extern double DownstreamWaterDepth;
extern int SurfacePressureCount;
extern std::vector<TSurfacePressure> SurfacePressures;  // from index 1
extern std::vector<TLineLoad> LineLoads;   // declared and released; never filled
extern double WallConcreteStrength;        // psi or MPa
extern double WallSteelStrength;
extern double WallTimberStrength;
extern double WallStressFS;                // 1.5
extern bool WallMomentExceeded;
extern TFlexWallFS FlexWallFS;
extern double FailureDeflection;           // ft or m (shown in in or mm)
extern int AnchorCount;
extern bool AnchorsFromList;
extern double FixedAnchorMovement;         // ft or m
extern int SelectedAnchorRow;
extern double MaxAnchorForce;              // lb or kN
extern double MinAnchorAngle;
extern double AnchorHorizontalSpacing;     // ft or m
extern double AnchorDiameter;              // in or mm
extern double AnchorLength;                // ft or m
extern double AnchorDepth;
extern double AnchorDisplacement;
extern Array2D AnchorForceTable;           // row K-1: the K forces of the best arrangement of K anchors
extern Array2D AnchorPositionTable;        // row K-1: their depths
extern bool FlexWallSolved;
extern bool FlexWallFSMode;
extern bool FlexWallFSDone;
extern DArray WallPlotValues;              // the diagram shown in the wall chart
extern DArray WallPlotDepths;

// ---------------------------------------------------------------------------
// Gravity and cantilever walls: one value per input of the Gravity Walls page
// ---------------------------------------------------------------------------

extern double GravityH0, GravityH1, GravityH2, GravityH3;  // ft or m
extern double GravityL1, GravityL2, GravityT1;             // ft or m
extern double GravityBeta, GravityGamma;                   // degrees
extern double GravityLX1, GravityLX2;                      // surcharge offset and length (ft or m)
extern double GravityQ;                                    // surcharge pressure (psf or kPa)
extern double GravityLoadWidth, GravityWallWidth;          // into the drawing plane (ft or m)
extern double GravityBackfill1C, GravityBackfill1Phi, GravityBackfill1Gamma;
extern double GravityBackfill2C, GravityBackfill2Phi, GravityBackfill2Gamma;
extern double GravityConcreteGamma;
extern double GravityExistingGamma, GravityExistingC, GravityExistingPhi;
extern double GravityKh, GravityKv;
extern bool GravityIgnoreBackfill1, GravityDrilledData, GravityDrillingFromTop, GravityDrillingFromBase;
extern bool GravityMethodCoulomb, GravityMethodRankine, GravityMethodMononobeOkabe, GravityMethodPantelidis,
    GravityMethodMazindrani;
extern bool GravityWallVerified;

extern double CantileverH0, CantileverHK, CantileverHT, CantileverH1, CantileverH2, CantileverH3;  // ft or m
extern double CantileverBB, CantileverBO, CantileverLK, CantileverBK, CantileverL1, CantileverL2,
    CantileverBT;                                                                                  // ft or m
extern double CantileverBeta, CantileverGamma;                   // degrees
extern double CantileverLX1, CantileverLX2;                      // ft or m
extern double CantileverQ;                                       // psf or kPa
extern double CantileverKh, CantileverKv;
extern double CantileverConcreteGamma, CantileverBackfill1Gamma, CantileverBackfill2Gamma,
    CantileverExistingGamma;
extern double CantileverBackfill1C, CantileverBackfill1Phi, CantileverBackfill2C, CantileverBackfill2Phi;
extern double CantileverExistingC, CantileverExistingPhi;
extern double CantileverLoadWidth, CantileverWallWidth;
extern bool CantileverIgnoreBackfill1, CantileverDrilledData, CantileverDrillingFromTop,
    CantileverDrillingFromBase;
extern bool CantileverMethodCoulomb, CantileverMethodRankine, CantileverMethodMononobeOkabe,
    CantileverMethodPantelidis, CantileverMethodMazindrani;
extern bool CantileverWallVerified;

// ---------------------------------------------------------------------------
// Slope model
// ---------------------------------------------------------------------------

extern TSlopeStabilityMethod SlopeStabilityMethod;  // SSMSimplifiedBishop
extern double SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax;  // world window of the drawing (ft or m)
extern double SlopeXRange, SlopeYRange;
extern double SlopeGridSpacing;
// The least depth below the ground of the failure surface shown (ft or m):
// the value typed into "Minimum Failure Depth", converted with the other lengths.
extern double SlopeMinFailureDepth;
extern bool SlopeGridSpacingStale;         // True
extern bool SlopePlotted, SlopeZoomed, SlopePanning;
// Lines of the section. Cut mode: elements 0..SlopeLineCount-1, element 0 the
// ground surface. Fill mode: SlopeLineCount + 1 elements, 1..SlopeLineCount
// the drawn lines (line 1 the existing ground), element 0 their upper
// envelope. The lines are owned through this array: whoever replaces or
// removes an element deletes the old line (FreeSlopeLines deletes them all).
extern TSlopeLineObjArray SlopeLines;
extern int SlopeLineCount;
extern bool SlopeLineInProgress;
extern int CurrentSlopeLine, SelectedSlopeLine;
extern bool DefiningGroundSurface, GroundSurfaceDefined;
extern bool SlopeIsCut;                    // True
extern bool SlopeIsFill;                   // False
extern bool FillSlopeOnLeft, FillSlopeOnRight;
extern std::vector<TFill> Fills;           // 1-based
extern int FillCount;                      // fills + 1 (the empty slot 0)
extern std::array<uint32_t, 31> FillColors;  // 0xRRGGBB: colour of slope line i and of fill i
extern bool FailureSurfaceDefined;
extern std::unique_ptr<TFailureSurface> FailureSurface;  // current trial surface
extern DArray CriticalCircle;              // factor of safety, centre X, centre Y, radius
extern tFSMatrix FailureSurfaces;          // rows of the same four values
extern int FailureSurfaceCount;
extern int SelectedFailureSurface;
extern bool DefiningPhreaticSurface;
extern std::unique_ptr<TSpline> PhreaticSpline;  // none when there is no phreatic surface
extern tD2PolyLine PhreaticPoints;         // 1-based
extern int PhreaticPointCount;
extern TSlopeSurfaceLoadList SlopeSurfaceLoads;  // owns its loads; empty when there are none
extern int SurfaceLoadCount;
extern bool AddingSurfaceLoad, DraggingSurfaceLoad;
extern double MaxSurfaceLoadIntensity;
extern tD2Point SurfaceLoadStart, SurfaceLoadEnd;  // the surface load being entered or read
extern double SurfaceLoadQStart, SurfaceLoadQEnd;
extern double SurfaceLoadAngle;
extern TSlopeLoadOrientation SurfaceLoadOrientation;
extern std::vector<std::string> LoadOrientationNames;  // 6 display names of TSlopeLoadOrientation
extern tD2PointAndFillArray SectionPoints; // crossings of the slope lines with a vertical
extern std::vector<std::string> SlopeActionCaptions;   // 8 captions of the slope editor modes
extern bool SlopeSeismicIncluded;
extern double PGAh, PGAv;
extern double SeismicKh, SeismicKv;        // QuasiStaticRatio x PGAh, QuasiStaticRatio x PGAv
extern double QuasiStaticRatio;
extern double ResidualFrictionRatio, ResidualCohesionRatio;  // 1 each: the full strength during shaking
extern int LayerLabelFontSize, GradeLabelFontSize, ZoomFontSize;  // 11 each
// Mouse-editor and table state of the slope page
extern bool SlopePointHit, MovingSlopePoint, PhreaticPointHit, HitPointIsFirstOfFill, HitPointIsLastOfFill,
    SurfaceLoadRowSelected;
extern tD2Point PanAnchor;
extern int HitPointIndex, HitLineIndex, HitPhreaticIndex;
extern int CoordGridCol, CoordGridRow;
extern int LoadGridClickX, LoadGridClickY;

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------

// Sets every variable above to its load-time value (called by
// SetGlobalsToLoadValues). Frees the slope objects still held.
void SetGlobalsPagesToLoadValues();

// Releases the arrays and strings above (called by FinalizeGlobals), the slope
// lines, surface, spline and loads included.
void FinalizeGlobalsPages();

// Deletes every line of SlopeLines and empties the array.
void FreeSlopeLines();
