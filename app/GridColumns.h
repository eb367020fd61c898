#pragma once
// The columns of the site-data and bearing-capacity grids, by what they hold.
// The code that writes or reads a column and the tests that type into it use
// these names; the headings in the window follow the same order.

// The layer grid of the Geotechnical Data page (two heading rows; column 0 names the layer).
namespace layer_grid {
constexpr int LayerName = 0;
constexpr int StartDepth = 1;
constexpr int EndDepth = 2;
constexpr int Thickness = 3;
constexpr int SoilType = 4;
constexpr int USCSClassification = 5;
constexpr int DryUnitWeight = 6;
constexpr int SPTBlows = 7;
constexpr int DensityStiffness = 8;
constexpr int CPTResistance = 9;
constexpr int WaterContent = 10;
constexpr int PlasticityIndex = 11;
constexpr int LiquidLimit = 12;
constexpr int DataCompatibility = 13;
constexpr int Count = 14;
}  // namespace layer_grid

// The strength grid of the Strength Parameters page.
namespace strength_grid {
constexpr int LayerName = 0;
constexpr int Drainage = 1;
constexpr int N60 = 2;
constexpr int UnitWeight = 3;
constexpr int AverageOverburden = 4;
constexpr int N1_60 = 5;
constexpr int Cohesion = 6;
constexpr int FrictionAngle = 7;
constexpr int OCR = 8;
constexpr int Cc = 9;
constexpr int Cr = 10;
constexpr int Count = 11;
}  // namespace strength_grid

// The bearing-capacity grid of the Shallow Foundations page.
namespace bearing_grid {
constexpr int Embedment = 0;
constexpr int FootingWidth = 1;
constexpr int AllowablePressure = 2;  // "MAX LOAD" or "MAX PRESSURE" after a factor-of-safety run
constexpr int Settlement = 3;
constexpr int SlopeInB = 4;
constexpr int SlopeInL = 5;
constexpr int SafetyFactor = 6;
constexpr int Count = 7;
}  // namespace bearing_grid
