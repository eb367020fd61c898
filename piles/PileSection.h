#pragma once
// Section values of the pile page: the perimeter and the shaft and tip areas
// that follow from the shape and the width (and the wall of a pipe), and the
// section of an H-pile from the reference table.
//
// Lengths in ft or m, areas in ft^2 or m^2 as `UnitSystem` says; the pipe wall
// thickness in in. or mm; the H-pile table in inches and square inches in both
// unit systems.
#include "model/Globals.h"

struct TPileSection {
    double Perimeter = 0.0;
    double CrossSectionalArea = 0.0;
    double TipCrossSectionalArea = 0.0;
};

// The pipe wall thickness in the length unit: in. to ft or mm to m.
double PileWallThicknessInLengthUnit(double WallThickness);

// The section of a round, square or pipe pile of width (outer diameter) Width:
// Cylindrical pi B, pi B^2/4, pi B^2/4; Square 4 B, B^2, B^2; Pipe pi B, the
// steel ring pi B^2/4 - pi (B - 2t)^2/4 and the full tip pi B^2/4. Returns
// false, and leaves Section as it was, for a shape whose section does not
// follow from its width (HP, Other, Helical).
bool PileSectionOfWidth(TPileShape Shape, double Width, double WallThickness, TPileSection& Section);

// An H-pile section of the table: shaft and tip area both the steel area,
// perimeter 2 (Depth + FlangeWidth), and the width the smaller of flange width
// and depth.
struct THPPileSectionValues {
    TPileSection Section;
    double Width = 0.0;
};
THPPileSectionValues HPPileSectionValues(const THPPile& Pile);
