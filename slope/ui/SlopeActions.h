#pragma once
// The modes of the slope editor, one for each sub-page of the Slope Stability
// page (adding and moving points and panning share the point coordinates
// sub-page). The label above the drawing names the mode in force with its
// caption in SlopeActionCaptions, whose element n is the caption of mode n.
#include <QString>

// In the order of the captions (saAddingPoints is 0).
enum TSlopeAction : int {
    saAddingPoints, saMovingPoints, saPanning, saMaterials, saPhreatic, saLoads, saSeismic, saFailureSurfaces
};

// The caption of the mode; empty before the captions are set.
QString SlopeActionCaption(TSlopeAction action);
