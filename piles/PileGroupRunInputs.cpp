#include "piles/PileGroupRunInputs.h"

TPileGroupSoil CurrentPileGroupSoil() {
    TPileGroupSoil s;
    s.Units = UnitSystem;
    s.Layers = Layers;
    s.LayerCount = LayerCount;
    s.WaterTableDefined = WaterTableDefined;
    s.WaterTableDepth = WaterTableDepth;
    return s;
}
