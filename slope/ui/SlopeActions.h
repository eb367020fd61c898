#pragma once
// The modes of the slope editor, one for each sub-page of the Slope Stability
// page (adding and moving points and panning share the point coordinates
// sub-page). The label above the drawing names the mode in force with its
// caption in SlopeActionCaptions, whose element n is the caption of mode n.
#include <QString>

enum TSlopeAction : int {
    saAddingPoints = 0,
    saMovingPoints = 1,
    saPanning = 2,
    saMaterials = 3,
    saPhreatic = 4,
    saLoads = 5,
    saSeismic = 6,
    saFailureSurfaces = 7
};

// The caption of the mode; empty before the captions are set.
QString SlopeActionCaption(TSlopeAction action);
