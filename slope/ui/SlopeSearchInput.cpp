#include "slope/ui/SlopeSearchInput.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"

#include <cstddef>
#include <string>

TSlopeSearchInput SlopeSearchInputOfGlobals(bool Refined, bool MinDepthGiven, double MinDepth) {
    TSlopeSearchInput in;
    const int lastLine = SlopeIsFill ? SlopeLineCount : SlopeLineCount - 1;
    for (int k = 0; k <= lastLine && static_cast<std::size_t>(k) < SlopeLines.size(); ++k) {
        if (SlopeLines[static_cast<std::size_t>(k)] == nullptr)
            RaiseProgramError("SLOPE LINE " + std::to_string(k) + " DOES NOT EXIST");
        in.Lines.push_back(*SlopeLines[static_cast<std::size_t>(k)]);
    }
    in.LineCount = SlopeLineCount;
    in.CurrentSlopeLine = CurrentSlopeLine;
    in.Cut = !SlopeIsFill;
    in.FillSlopeOnLeft = FillSlopeOnLeft;
    in.Fills = Fills;
    in.PhreaticPoints = PhreaticPoints;
    in.PhreaticPointCount = PhreaticSpline ? PhreaticPointCount : 0;
    for (const auto& load : SlopeSurfaceLoads)
        if (load) in.Loads.push_back(*load);
    in.Profile = CurrentSoilProfile();
    in.SeismicIncluded = SlopeSeismicIncluded;
    in.SeismicKh = SeismicKh;
    in.SeismicKv = SeismicKv;
    in.ResidualFrictionRatio = ResidualFrictionRatio;
    in.ResidualCohesionRatio = ResidualCohesionRatio;
    in.Method = SlopeStabilityMethod;
    in.Refined = Refined;
    in.XRange = SlopeXRange;
    in.YMin = SlopeYMin;
    in.YMax = SlopeYMax;
    in.MinDepthGiven = MinDepthGiven;
    in.MinDepth = MinDepth;
    return in;
}
