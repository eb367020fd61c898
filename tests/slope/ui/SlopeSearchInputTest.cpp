// The search the page starts: its input taken from the program's slope model
// and soil profile, the run leaving the program alone, and the commit copying
// the result in.
#include "slope/ui/SlopeSearchInput.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "tests/slope/SlopeTestSection.h"

#include <gtest/gtest.h>

TEST(SlopeSearchOfTheProgram, CommitCopiesTheResultIntoTheProgram) {
    SetGlobalsToLoadValues();
    UnitSystem = 1;
    SlopeLineCount = 1;
    SlopeLines = {new TSlopeLineObj(0)};
    for (tD2Point p : {tD2Point{50, 0}, tD2Point{20, 0}, tD2Point{0, -10}, tD2Point{-30, -10}})
        SlopeLines[0]->AddPoint(p);  // drawn right to left
    // A homogeneous 2:1 cut 10 m high: 18 kN/m^3, c' = 5 kPa, phi' = 30 deg, 50 m deep.
    TestSection soil(1);
    soil.SetLayers({{0, 50, 18, 5, 30}});
    Layers = soil.Layers;
    LayerCount = 1;
    SlopeXRange = 80;
    SlopeYMin = -15;
    SlopeYMax = 5;
    SlopeLineInProgress = true;

    const TSlopeSearchInput in = SlopeSearchInputOfGlobals(false, false, 0.0);
    EXPECT_EQ(in.Profile.LayerCount, 1);
    EXPECT_EQ(in.Profile.UnitSystem, 1);
    const TSlopeSearchResult r = RunSlopeSearch(in);
    // The run left the program alone ...
    EXPECT_EQ(SlopeLines[0]->SLPoints.front().X, 50.0);
    EXPECT_TRUE(FailureSurfaces.empty());
    // ... until the result is committed.
    CommitSlopeSearch(r);
    EXPECT_EQ(SlopeLines[0]->SLPoints.front().X, -30.0);
    EXPECT_TRUE(SlopeLines[0]->bPositiveSlope);
    EXPECT_EQ(FailureSurfaces, r.FailureSurfaces);
    EXPECT_EQ(FailureSurfaceCount, r.FailureSurfaceCount);
    EXPECT_EQ(CriticalCircle, r.CriticalCircle);
    EXPECT_GT(r.SearchCircleCount, NormalSearchGridCircles);
    EXPECT_LE(r.SearchCircleCount, NormalSearchCircleTotal);
    EXPECT_EQ(SelectedFailureSurface, 0);
    EXPECT_FALSE(SlopeLineInProgress);
    EXPECT_DOUBLE_EQ(SlopeYMin, r.YMin);
    EXPECT_DOUBLE_EQ(SlopeYRange, 5 - r.YMin);
    ASSERT_TRUE(FailureSurfaceDefined);
    ASSERT_TRUE(FailureSurface);
    EXPECT_DOUBLE_EQ(FailureSurface->Radius, r.FailureSurfaces[0][3]);
    EXPECT_EQ(FailureSurface->pCenter, (tD2Point{r.FailureSurfaces[0][1], r.FailureSurfaces[0][2]}));
    SetGlobalsToLoadValues();
}
