#pragma once
// What a pile-group run was computed from: the soil profile, the single pile
// and the group's inputs. The page keeps the basis of each group run and
// compares it with the program state before the run's results are shown,
// plotted or saved: results of other inputs are withdrawn.
#include <cstdint>
#include <vector>

#include "model/Globals.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/AxialPileGroupRun.h"
#include "piles/LateralPileGroupRun.h"

// The soil profile the pile engines read from the program state.
struct TPileGroupSoil {
    uint8_t Units = 0;
    std::vector<TLayer> Layers;
    int32_t LayerCount = 0;
    bool WaterTableDefined = false;
    double WaterTableDepth = 0.0;

    bool operator==(const TPileGroupSoil&) const = default;
};

struct TAxialGroupRunBasis {
    TPileGroupSoil Soil;
    TAxialPileDesignInput Pile;  // the single pile's design input as its run used it
    TAxialPileGroupInput Group;

    bool operator==(const TAxialGroupRunBasis&) const = default;
};

struct TLateralGroupRunBasis {
    TPileGroupSoil Soil;
    TAxialPileDesignInput Pile;
    TLateralPileGroupInput Group;

    bool operator==(const TLateralGroupRunBasis&) const = default;
};
