/*
 * Computes each layer's thickness from its depths, then scans the layers in order for the first
 * one whose thickness is not positive or that does not start where the layer above ends, and
 * builds the status text from the outcome. Profile is indexed from 1 and element 0 is unused.
 * Every examined Length is set before any check runs, so all thicknesses are filled even when a
 * problem is found. A complete status also names the layers that carry only depths.
 */
#include "model/LayerThickness.h"

#include "model/EstimateNotices.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>

TProfileThicknesses RecomputeLayerThicknesses(std::vector<TLayer>& Profile, int Count, uint8_t Units) {
    TProfileThicknesses r;
    // With an empty Profile this is -1, so both loops are skipped and the no-layer problem is
    // reported.
    const int n = std::min<int>(Count, static_cast<int>(Profile.size()) - 1);
    r.LayerCount = n;
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Profile[static_cast<std::size_t>(i)];
        L.Length = L.EndDepth - L.StartDepth;
        // Depths far apart enough to overflow give no thickness at all.
        if (!std::isfinite(L.Length)) L.Length = 0;
    }
    const std::string unit = LengthUnitLabel(Units);
    // The loop condition stops at the first problem, so later layers are not judged.
    for (int i = 1; i <= n && r.Problem.empty(); ++i) {
        const TLayer& L = Profile[static_cast<std::size_t>(i)];
        if (!(L.Length > 0)) {
            // Only an undefined layer whose end depth is still 0 counts as a missing depth; any
            // other non-positive thickness is reported as a wrong order of depths.
            r.OnlyMissing = !L.bLayerDefined && L.EndDepth == 0;
            r.Problem = "LAYER " + std::to_string(i) +
                        (r.OnlyMissing ? ": PLEASE PROVIDE ITS END DEPTH"
                                       : ": THE END DEPTH MUST BE GREATER THAN THE START DEPTH");
        } else if (i > 1 && !SameFloat(L.StartDepth, Profile[static_cast<std::size_t>(i - 1)].EndDepth)) {
            r.Problem = "LAYER " + std::to_string(i) + " MUST START WHERE LAYER " + std::to_string(i - 1) + " ENDS (" +
                        FloatToTextFixed(Profile[static_cast<std::size_t>(i - 1)].EndDepth, 10, 2) + " " + unit + ")";
        }
    }
    if (n < 1 && r.Problem.empty()) r.Problem = "THE PROFILE HAS NO LAYER";
    if (r.Problem.empty()) {
        r.Status = "PROFILE COMPLETE: " + std::to_string(n) + (n == 1 ? " LAYER" : " LAYERS") + " FROM " +
                   FloatToTextFixed(Profile[1].StartDepth, 10, 2) + " TO " +
                   FloatToTextFixed(Profile[static_cast<std::size_t>(n)].EndDepth, 10, 2) + " " + unit;
        // A complete geometry is no measured profile: layers given only
        // their depths are designed on assumed values, and the status says so.
        std::string bare;
        int bareCount = 0;
        for (int i = 1; i <= n; ++i)
            if (LayerHasOnlyDepths(Profile[static_cast<std::size_t>(i)])) {
                bare += (bare.empty() ? "" : ", ") + std::to_string(i);
                ++bareCount;
            }
        // With layers 2 and 4 bare this appends " (LAYERS 2, 4 HAVE ONLY DEPTHS: THEIR SOIL VALUES
        // ARE ASSUMED, ...)".
        if (bareCount > 0)
            r.Status += std::string(bareCount == 1 ? " (LAYER " : " (LAYERS ") + bare +
                        (bareCount == 1 ? " HAS" : " HAVE") +
                        (bareCount == 1 ? " ONLY DEPTHS: ITS" : " ONLY DEPTHS: THEIR") +
                        " SOIL VALUES ARE ASSUMED, SEE THE STRENGTH PARAMETERS PAGE)";
    } else {
        r.Status = "PROFILE NOT COMPLETE: " + r.Problem;
    }
    return r;
}
