#pragma once
// Soil profiles for the engine tests, written straight into the global layer
// table so that every stress of a hand calculation is a plain sum of
// thickness times unit weight.
#include <cstdint>
#include <initializer_list>

#include "model/Globals.h"

// Resets the program state to its load-time values, selects the unit system
// and fills Layers 1..n from the rows: each row gives Material, StartDepth,
// EndDepth and UnitWeight (the effective unit weight, also taken as the total
// one) and an OCR of 1; Fill(layer, row) then sets what else the tests of an
// engine state.
template <class TRow, class TFill>
void SetTestLayers(uint8_t unitSystem, std::initializer_list<TRow> rows, TFill Fill) {
    SetGlobalsToLoadValues();
    UnitSystem = unitSystem;
    Layers.assign(rows.size() + 1, TLayer{});
    LayerCount = static_cast<int32_t>(rows.size());
    int i = 1;
    for (const TRow& row : rows) {
        TLayer& l = Layers[i++];
        l.bLayerDefined = true;
        l.MaterialType = row.Material;
        // A soil type named, as the pick list gives one with the material.
        l.SoilType = "TEST SOIL";
        l.StartDepth = row.StartDepth;
        l.EndDepth = row.EndDepth;
        l.Length = row.EndDepth - row.StartDepth;
        l.AverageDepth = (row.StartDepth + row.EndDepth) / 2.0;
        l.UnitWeight = row.UnitWeight;
        l.TotalUnitWeight = row.UnitWeight;
        // Normally consolidated unless the test says otherwise: a run refuses
        // a fine layer without an OCR of at least 1.
        l.OCR = 1.0;
        Fill(l, row);
    }
    LayerGeometryDefined = true;
}

// A layer of the profile given by its material, depths and unit weight.
struct TTestLayerRow {
    TMaterial Material;
    double StartDepth;
    double EndDepth;
    double UnitWeight;
};
