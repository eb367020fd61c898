#pragma once
// Columns and rows of the Helical Piles page's grids.
//
// SGRHelixData (N helix plates, N + 5 rows): row 0 the headings, row 1 the
// units, row 2 the shaft above the top helix, rows 3..N+2 helices 1..N from
// the top, row N+3 the compression totals, row N+4 the tension totals.
// SGRHelixMinThickness (N + 2 rows): row 0 the headings, row 1 the unit,
// rows 2..N+1 the helices.
namespace helix_grid {

inline constexpr int Helix = 0;            // the helix number (row texts in the shaft and total rows)
inline constexpr int Diameter = 1;         // typed, in. or mm
inline constexpr int Depth = 2;            // typed, ft or m
inline constexpr int PlateBearing = 3;     // allowed bearing of the helix; individual-bearing total
inline constexpr int IntervalSide = 4;     // side resistance below the helix; cylindrical-shear total
inline constexpr int ColumnCount = 5;

inline constexpr int HeadingRow = 0;
inline constexpr int UnitRow = 1;
inline constexpr int ShaftRow = 2;
inline constexpr int FirstHelixRow = 3;
inline constexpr int FixedRowCount = 3;
// Rows besides the helix rows: headings, units, shaft and the two totals.
inline constexpr int ExtraRowCount = 5;

inline constexpr int CompressionRow(int N) { return N + FirstHelixRow; }
inline constexpr int TensionRow(int N) { return N + FirstHelixRow + 1; }

}  // namespace helix_grid

namespace helix_thickness_grid {

inline constexpr int Helix = 0;
inline constexpr int MinThickness = 1;
inline constexpr int ColumnCount = 2;
inline constexpr int FirstHelixRow = 2;
inline constexpr int FixedRowCount = 2;

}  // namespace helix_thickness_grid
