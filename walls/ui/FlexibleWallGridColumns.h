#pragma once
// Column numbers of the grids of the Flexible Walls page and of the anchor list.

// The strip surcharges behind the wall (sGRDFlexWallqs): rows 2.. one load each.
namespace surcharge_grid {
inline constexpr int Number = 0;
inline constexpr int Magnitude = 1;       // q, psf or kPa
inline constexpr int Width = 2;           // B, ft or m
inline constexpr int DistanceToWall = 3;  // A, ft or m
inline constexpr int ColumnCount = 4;
inline constexpr int FirstLoadRow = 2;
}  // namespace surcharge_grid

// The chosen sheet-pile section (SGRDFlexPileProperties): row 1 holds the values.
namespace section_grid {
inline constexpr int Section = 0;
inline constexpr int Ix = 1;
inline constexpr int Sx = 2;
inline constexpr int AllowedMoment = 3;
inline constexpr int ColumnCount = 4;
inline constexpr int ValueRow = 1;
}  // namespace section_grid

// The anchors of the solved wall (SGRDAnchors): rows 2.. one anchor each.
namespace anchor_grid {
inline constexpr int Number = 0;
inline constexpr int Diameter = 1;      // in or mm
inline constexpr int Length = 2;        // ft or m
inline constexpr int Angle = 3;         // degrees
inline constexpr int Force = 4;         // kips or kN
inline constexpr int Depth = 5;         // ft or m below the top of the wall
inline constexpr int HSpacing = 6;      // ft or m
inline constexpr int Displacement = 7;  // in or mm
inline constexpr int FinalForce = 8;    // kips or kN
inline constexpr int ColumnCount = 9;
inline constexpr int FirstAnchorRow = 2;
}  // namespace anchor_grid
