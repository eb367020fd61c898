#pragma once
// The pile pages' run inputs gathered from the program state. The pages build
// each run's input here and hand it to the engine, which reads nothing else.
// The gatherers use the standard library and the model only, and are defined
// in this header so that the engine test programs, which link no user
// interface, gather their inputs the same way.
#include <vector>

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "piles/AxialPileCapacity.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/LateralPileGroupRun.h"
#include "piles/PileGroup.h"
#include "piles/PileGroupRunInputs.h"
#include "piles/PileSection.h"
#include "piles/TransversePileCapacity.h"
#include "piles/TransversePileDesignRun.h"

// Which typed section values the pile page holds in force (UserPileArea,
// UserPileTipArea, UserPilePerimeter).
inline TUserPileSection CurrentUserPileSection() { return {UserPileArea, UserPileTipArea, UserPilePerimeter}; }

// The input as the program state holds it now (pile page globals, DepthStep,
// LoadSettlementPoints, SelectedHPPile), on the program's soil profile and
// H-pile table.
inline TAxialPileDesignInput CurrentAxialPileDesignInput() {
    TAxialPileDesignInput In;
    In.Profile = CurrentSoilProfile();
    In.HPTable = HPPiles;
    In.PileType = PileType;
    In.PileMaterial = PileMaterial;
    In.PileShape = PileShape;
    In.HPIndex = SelectedHPPile;
    In.Width = PileWidth;
    In.WallThickness = PileWallThickness;
    In.Perimeter = PilePerimeter;
    In.CrossSectionalArea = PileCrossSectionalArea;
    In.TipCrossSectionalArea = PileTipCrossSectionalArea;
    In.UserSection = CurrentUserPileSection();
    In.MinPileDepth = MinPileDepth;
    In.MaxPileDepth = MaxPileDepth;
    In.PileTopDepth = PileTopDepth;
    In.PileTipFS = PileTipFS;
    In.PileSideFS = PileSideFS;
    In.MaxPileSettlement = MaxPileSettlement;
    In.PileConcreteStrength = PileConcreteStrength;
    In.DepthStep = DepthStep;
    In.LoadSettlementPoints = LoadSettlementPoints;
    return In;
}

// The group inputs from the program state.
inline TAxialPileGroupInput CurrentAxialPileGroupInput() {
    TAxialPileGroupInput In;
    In.Rows = PileGroupRows;
    In.Columns = PileGroupColumns;
    In.SpacingX = PileSpacingX;
    In.SpacingY = PileSpacingY;
    In.TopFixed = PileTopRotationFixed;
    In.VerticalLoad = GroupVerticalLoad;
    In.HorizontalLoad = GroupHorizontalLoad;
    In.LoadOrientation = GroupLoadOrientation;
    In.TransitionCoefficient = GroupTransitionCoefficient;
    In.MomentType = GroupUsesEccentricity ? TGroupMomentType::ConstantEccentricity : TGroupMomentType::ConstantMoment;
    In.EccentricityX = GroupEccentricityX;
    In.EccentricityY = GroupEccentricityY;
    In.MomentX = GroupMomentX;
    In.MomentY = GroupMomentY;
    return In;
}

// The input as the program state holds it now (the shaft friction fraction,
// which has no variable, is 1), on the program's soil profile.
inline THelicalPileDesignInput CurrentHelicalPileDesignInput() {
    THelicalPileDesignInput in;
    in.TipFS = HelixTipFS;
    in.SideFS = HelixSideFS;
    in.SteelYield = HelixSteelYield;
    in.CompressionLoad = HelixCompressionLoad;
    in.TensionLoad = HelixTensionLoad;
    in.CompressionLoadGiven = HelixCompressionLoadGiven;
    in.TensionLoadGiven = HelixTensionLoadGiven;
    in.LoadsFactored = HelixLoadsFactored;
    in.StructuralCheck = HelixStructuralCheck;
    in.ShaftLength = HelixShaftLength;
    in.ShaftDiameter = HelixShaftDiameter;
    in.ShaftThickness = HelixShaftThickness;
    in.ShaftFrictionFraction = 1.0;
    in.PlateCount = HelixPlateCount;
    in.Diameters = HelixDiameters;
    in.Depths = HelixDepths;
    in.DesignPending = HelixDesignPending;
    in.Profile = CurrentSoilProfile();
    return in;
}

// The cross-section of the pile page: `PileShape`, `PileWidth`,
// `PileCrossSectionalArea`, `PileWallThickness` and `HPPiles`[`SelectedHPPile`];
// false for the shape HP without a section of the table.
inline bool CurrentPileCrossSection(TPileCrossSection& Section) {
    return PileCrossSectionOf(PileShape, PileWidth, PileCrossSectionalArea, PileWallThickness, SelectedHPPile, HPPiles,
                              Section);
}

// The section of the pile page: `PileShape`, `PileWidth`, `PileCrossSectionalArea`,
// `PileWallThickness` and, for an H-pile, Ix and Iy of `HPPiles`[`SelectedHPPile`]
// (EProgramError when no section of the table is selected).
inline TTransversePileSection TransversePileSectionFromProgramState() {
    TTransversePileSection s;
    if (!CurrentPileCrossSection(s))
        RaiseProgramError("THE LATERAL PILE ANALYSIS CANNOT RUN: NO H-PILE SECTION IS SELECTED");
    return s;
}

// The group inputs from the program state, for the given lengths, on the
// program's soil profile.
inline TLateralPileGroupInput CurrentLateralPileGroupInput(const std::vector<double>& Lengths) {
    TLateralPileGroupInput In;
    In.Lengths = Lengths;
    In.Rows = PileGroupRows;
    In.Columns = PileGroupColumns;
    In.SpacingX = PileSpacingX;
    In.SpacingY = PileSpacingY;
    In.PileWidth = PileWidth;
    In.VerticalLoad = GroupVerticalLoad;
    In.HorizontalLoad = GroupHorizontalLoad;
    In.Orientation = GroupLoadOrientation;
    In.TopRotationFixed = PileTopRotationFixed;
    In.Material = PileMaterial;
    In.Section = TransversePileSectionFromProgramState();
    // The strength in force of the pile's material, psf or kPa.
    const double strength = PileMaterial == TPileMaterial::Concrete ? PileConcreteStrength
                            : PileMaterial == TPileMaterial::Timber ? PileTimberStrength
                                                                    : PileSteelStrength;
    In.MaterialStrength = strength * (UnitSystem == 1 ? kKPaPerMPa : kPsfPerPsi);
    In.Modulus = PileModulus;
    In.PileTopDepth = PileTopDepth;
    In.PileType = PileType;
    In.UsesEccentricity = GroupUsesEccentricity;
    In.EccentricityX = GroupEccentricityX;
    In.EccentricityY = GroupEccentricityY;
    In.MomentX = GroupMomentX;
    In.MomentY = GroupMomentY;
    In.Profile = CurrentSoilProfile();
    return In;
}

// The section from the program state (pile page and group globals).
inline TPileGroupSection CurrentPileGroupSection() {
    TPileGroupSection S;
    S.Units = UnitSystem;
    if (!CurrentPileCrossSection(S)) RaiseProgramError("NO H-PILE SECTION IS SELECTED");
    S.Rows = PileGroupRows;
    S.Columns = PileGroupColumns;
    S.SpacingX = PileSpacingX;
    S.SpacingY = PileSpacingY;
    S.TopFixed = PileTopRotationFixed;
    return S;
}

// `UnitSystem`, `Layers`, `LayerCount`, `WaterTableDefined` and `WaterTableDepth` as they are now.
inline TPileGroupSoil CurrentPileGroupSoil() {
    TPileGroupSoil s;
    s.Units = UnitSystem;
    s.Layers = Layers;
    s.LayerCount = LayerCount;
    s.WaterTableDefined = WaterTableDefined;
    s.WaterTableDepth = WaterTableDepth;
    return s;
}

// The inputs held in the program state, in typed units: `SelectedPileLength`,
// `PileTopDepth`, `PileType`, `PileMaterial`, the section of the pile page,
// the three strengths, `PileTopNLoad`, `PileTopHLoad`, `PileTopMLoad`,
// `PileTopFixedDisplacement`, the top conditions, `GroupLoadOrientation`,
// `ElementCount` and `ResultRowStride` (the diagram and the H-pile name are
// the page's), on the program's soil profile.
inline TTransversePileDesignInput TransversePileInputFromProgramState() {
    if (UnitSystem > 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
    TTransversePileDesignInput in;
    in.PileLength = SelectedPileLength;
    in.PileTopDepth = PileTopDepth;
    in.PileType = PileType;
    in.Material = PileMaterial;
    in.Section = TransversePileSectionFromProgramState();
    in.ConcreteStrength = PileConcreteStrength;
    in.SteelStrength = PileSteelStrength;
    in.TimberStrength = PileTimberStrength;
    in.TopNLoad = PileTopNLoad / ForcePerForceUnit();
    in.TopHLoad = PileTopHLoad / ForcePerForceUnit();
    in.TopMLoad = PileTopMLoad / ForcePerForceUnit();
    in.TopFixedDisplacement = PileTopFixedDisplacement * SmallLengthsPerLengthUnit();
    in.TopRotationFixed = PileTopRotationFixed;
    in.TopDisplacementFixed = PileTopDisplacementFixed;
    in.Direction = GroupLoadOrientation;
    in.ElementCount = ElementCount;
    in.ResultRowStride = ResultRowStride;
    in.Profile = CurrentSoilProfile();
    return in;
}
