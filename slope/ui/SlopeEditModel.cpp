#include "slope/ui/SlopeEditModel.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"

TSlopeEditModel& ProgramSlopeEditModel() {
    static TSlopeEditModel model{
        .SlopeLines = SlopeLines,
        .SlopeLineCount = SlopeLineCount,
        .CurrentSlopeLine = CurrentSlopeLine,
        .SelectedSlopeLine = SelectedSlopeLine,
        .SlopeLineInProgress = SlopeLineInProgress,
        .DefiningGroundSurface = DefiningGroundSurface,
        .GroundSurfaceDefined = GroundSurfaceDefined,
        .SlopeIsCut = SlopeIsCut,
        .SlopeIsFill = SlopeIsFill,
        .FillSlopeOnLeft = FillSlopeOnLeft,
        .Fills = Fills,
        .FillCount = FillCount,
        .SlopeGridSpacing = SlopeGridSpacing,
        .Layers = Layers,
        .LayerCount = LayerCount,
        .PhreaticPoints = PhreaticPoints,
        .PhreaticPointCount = PhreaticPointCount,
        .PhreaticSpline = PhreaticSpline,
        .DefiningPhreaticSurface = DefiningPhreaticSurface,
        .SlopeSurfaceLoads = SlopeSurfaceLoads,
        .SurfaceLoadCount = SurfaceLoadCount,
        .AddingSurfaceLoad = AddingSurfaceLoad,
        .DraggingSurfaceLoad = DraggingSurfaceLoad,
        .SurfaceLoadRowSelected = SurfaceLoadRowSelected,
        .SurfaceLoadStart = SurfaceLoadStart,
        .SurfaceLoadEnd = SurfaceLoadEnd,
        .SurfaceLoadQStart = SurfaceLoadQStart,
        .SurfaceLoadQEnd = SurfaceLoadQEnd,
        .SurfaceLoadAngle = SurfaceLoadAngle,
        .SurfaceLoadOrientation = SurfaceLoadOrientation,
        .FailureSurfaceDefined = FailureSurfaceDefined,
        .FailureSurface = FailureSurface,
        .FailureSurfaces = FailureSurfaces,
        .FailureSurfaceCount = FailureSurfaceCount,
        .SlopeSeismicIncluded = SlopeSeismicIncluded,
        .SlopePointHit = SlopePointHit,
        .PhreaticPointHit = PhreaticPointHit,
        .HitPointIsFirstOfFill = HitPointIsFirstOfFill,
        .HitPointIsLastOfFill = HitPointIsLastOfFill,
        .MovingSlopePoint = MovingSlopePoint,
        .SlopePanning = SlopePanning,
        .HitPointIndex = HitPointIndex,
        .HitLineIndex = HitLineIndex,
        .HitPhreaticIndex = HitPhreaticIndex,
    };
    return model;
}
