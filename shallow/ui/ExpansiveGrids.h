#pragma once
// The columns of the grids of the Expansive Soil page, by what they hold. The
// footing and pile grids are copies of the bearing-capacity and axial pile
// grids with columns of their own added after the copied ones.

// The footing grid: the bearing-capacity grid's columns, then two more.
namespace expansive_shallow_grid {
constexpr int Embedment = 0;
constexpr int FootingWidth = 1;
constexpr int Allowed = 2;  // the bearing-capacity grid's pressure or load
constexpr int MinPressure = 7;
constexpr int FreeSwell = 8;
constexpr int AddedColumns = 2;
}  // namespace expansive_shallow_grid

// The pile grid: the axial grid's columns, then one more.
namespace expansive_pile_grid {
constexpr int PileLength = 0;
constexpr int AllowedLoad = 3;  // read from the axial grid itself
constexpr int MinPileLength = 5;
constexpr int AddedColumns = 1;
}  // namespace expansive_pile_grid

// The compressibility grid.
namespace expansive_soil_grid {
constexpr int Layer = 0;
constexpr int OCR = 1;
constexpr int Cc = 2;
constexpr int Cr = 3;
constexpr int eo = 4;
constexpr int Count = 5;
}  // namespace expansive_soil_grid

// The first data row of the three grids (rows 0 and 1 hold headings and units;
// the compressibility grid has one heading row).
constexpr int ExpansiveFirstDataRow = 2;
