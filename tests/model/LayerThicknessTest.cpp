// The thicknesses of the layer table and the verdict on the profile, for
// profiles that are complete, unfinished, overlapping, with a gap, empty and
// with depths too far apart for a finite thickness.
#include "model/LayerThickness.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

struct TDepths {
    double Start, End;
    bool Defined;  // an end depth was given
};

// Element 0 holds no layer, as in the program's table.
std::vector<TLayer> Profile(const std::vector<TDepths>& depths) {
    std::vector<TLayer> layers(1);
    for (const TDepths& d : depths) {
        TLayer L;
        L.StartDepth = d.Start;
        L.EndDepth = d.End;
        L.bLayerDefined = d.Defined;
        L.Length = -99;  // left from before: always replaced
        layers.push_back(L);
    }
    return layers;
}

struct TCase {
    const char* Name;
    std::vector<TDepths> Depths;
    int Count;
    uint8_t Units;
    std::vector<double> Lengths;  // of layers 1 .. Count
    std::string Problem;
    bool OnlyMissing;
    std::string Status;
};

const double kHuge = std::numeric_limits<double>::max();

TEST(LayerThickness, GivesEachThicknessAndTheFirstProblemOfTheProfile) {
    const TCase cases[] = {
        // 0-3.125 and 3.125-7.5: thicknesses 3.125 and 4.375.
        {"complete SI", {{0, 3.125, true}, {3.125, 7.5, true}}, 2, 1, {3.125, 4.375}, "", false,
         "PROFILE COMPLETE: 2 LAYERS FROM 0.00 TO 7.50 m (LAYERS 1, 2 HAVE ONLY DEPTHS: THEIR SOIL VALUES ARE "
         "ASSUMED, SEE THE STRENGTH PARAMETERS PAGE)"},
        {"one layer US", {{2, 12.5, true}}, 1, 0, {10.5}, "", false, "PROFILE COMPLETE: 1 LAYER FROM 2.00 TO 12.50 ft. (LAYER 1 HAS ONLY DEPTHS: ITS SOIL VALUES ARE ASSUMED, SEE THE "
         "STRENGTH PARAMETERS PAGE)"},
        // The second layer has no end depth yet: a prompt.
        {"end depth missing", {{0, 10, true}, {10, 0, false}}, 2, 0, {10, -10},
         "LAYER 2: PLEASE PROVIDE ITS END DEPTH", true, "PROFILE NOT COMPLETE: LAYER 2: PLEASE PROVIDE ITS END DEPTH"},
        // An end depth above the start: a fault, and the first problem wins.
        {"end above start", {{0, 5, true}, {5, 4, true}, {4, 0, false}}, 3, 1, {5, -1, -4},
         "LAYER 2: THE END DEPTH MUST BE GREATER THAN THE START DEPTH", false,
         "PROFILE NOT COMPLETE: LAYER 2: THE END DEPTH MUST BE GREATER THAN THE START DEPTH"},
        // Layer 2 starts at 6 under a layer that ends at 5.
        {"gap", {{0, 5, true}, {6, 9, true}}, 2, 1, {5, 3}, "LAYER 2 MUST START WHERE LAYER 1 ENDS (5.00 m)", false,
         "PROFILE NOT COMPLETE: LAYER 2 MUST START WHERE LAYER 1 ENDS (5.00 m)"},
        {"no layer", {}, 0, 0, {}, "THE PROFILE HAS NO LAYER", false, "PROFILE NOT COMPLETE: THE PROFILE HAS NO LAYER"},
        // max - (-max) overflows: no thickness, and an end depth was given.
        {"overflow", {{-kHuge, kHuge, true}}, 1, 0, {0}, "LAYER 1: THE END DEPTH MUST BE GREATER THAN THE START DEPTH",
         false, "PROFILE NOT COMPLETE: LAYER 1: THE END DEPTH MUST BE GREATER THAN THE START DEPTH"},
        // A count beyond the table looks at the layers the table holds.
        {"count beyond the table", {{0, 4, true}}, 3, 1, {4}, "", false, "PROFILE COMPLETE: 1 LAYER FROM 0.00 TO 4.00 m (LAYER 1 HAS ONLY DEPTHS: ITS SOIL VALUES ARE ASSUMED, SEE THE "
         "STRENGTH PARAMETERS PAGE)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TLayer> layers = Profile(c.Depths);
        const TProfileThicknesses r = RecomputeLayerThicknesses(layers, c.Count, c.Units);
        ASSERT_EQ(r.LayerCount, static_cast<int>(c.Lengths.size()));
        for (std::size_t i = 0; i < c.Lengths.size(); ++i) EXPECT_EQ(layers[i + 1].Length, c.Lengths[i]) << i + 1;
        EXPECT_EQ(r.Problem, c.Problem);
        EXPECT_EQ(r.Complete(), c.Problem.empty());
        EXPECT_EQ(r.OnlyMissing, c.OnlyMissing);
        EXPECT_EQ(r.Status, c.Status);
    }
}

// A count below the table's leaves the layers below it as they were.
TEST(LayerThickness, LeavesTheLayersBeyondTheCount) {
    std::vector<TLayer> layers = Profile({{0, 2, true}, {2, 5, true}});
    const TProfileThicknesses r = RecomputeLayerThicknesses(layers, 1, 0);
    EXPECT_EQ(r.LayerCount, 1);
    EXPECT_EQ(layers[1].Length, 2);
    EXPECT_EQ(layers[2].Length, -99);
    EXPECT_TRUE(r.Complete());
}

}  // namespace
