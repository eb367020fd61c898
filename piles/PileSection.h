#pragma once
// Section values of the pile page: the perimeter and the shaft and tip areas
// that follow from the shape and the width (and the wall of a pipe), and the
// section of an H-pile from the reference table.
//
// Lengths in ft or m, areas in ft^2 or m^2 as the unit system says (0 US
// customary, 1 SI); the pipe wall thickness in in. or mm; the H-pile table in
// inches and square inches in both unit systems.
#include "model/Globals.h"

// The words the pile result files give the page's choices, in capitals:
// "DRIVEN", "DRILLED SHAFT"; "STEEL", "CONCRETE", "TIMBER"; "CYLINDRICAL",
// "SQUARE", "PIPE", "HP", "USER DEFINED", "HELICAL" (an empty text for a
// value outside the enumeration).
const char* PileTypeName(TPileType Type);
const char* PileMaterialName(TPileMaterial Material);
const char* PileShapeName(TPileShape Shape);

struct TPileSection {
    double Perimeter = 0.0;
    double CrossSectionalArea = 0.0;
    double TipCrossSectionalArea = 0.0;
};

// The pipe wall thickness in the length unit of the unit system (0 US
// customary, 1 SI): in. to ft or mm to m.
double PileWallThicknessInLengthUnit(double WallThickness, uint8_t Units);
// Length units per inch of the H-pile table: 1/12 ft or 0.0254 m.
double HPTableInchInLengthUnit(uint8_t Units);

// The section of a round, square or pipe pile of width (outer diameter) Width:
// Cylindrical pi B, pi B^2/4, pi B^2/4; Square 4 B, B^2, B^2; Pipe pi B, the
// steel ring pi B^2/4 - pi (B - 2t)^2/4 and the full tip pi B^2/4. Returns
// false, and leaves Section as it was, for a shape whose section does not
// follow from its width (HP, Other, Helical).
bool PileSectionOfWidth(TPileShape Shape, double Width, double WallThickness, uint8_t Units,
                        TPileSection& Section);

// An H-pile section of the table: shaft and tip area both the steel area,
// perimeter 2 (Depth + FlangeWidth), and the width the smaller of flange width
// and depth.
struct THPPileSectionValues {
    TPileSection Section;
    double Width = 0.0;
};
THPPileSectionValues HPPileSectionValues(const THPPile& Pile, uint8_t Units);

// The cross-section of one pile as the lateral and the group analyses read
// it (in both unit systems the H-pile values are those of the table).
struct TPileCrossSection {
    TPileShape Shape = TPileShape::Cylindrical;
    double Width = 1.0;          // width or outer diameter B, ft or m
    double Area = 0.0;           // typed cross-sectional area, ft^2 or m^2
    double WallThickness = 0.0;  // wall of a pipe pile, in. or mm
    double HPIx = 0.0;           // H-pile section in the table's units: in^4
    double HPIy = 0.0;
    double HPArea = 0.0;         // in^2

    bool operator==(const TPileCrossSection&) const = default;
};

// The cross-section of a pile of the given shape, width, typed area and wall,
// with the H-pile values of HPTable[HPIndex] for the shape HP. Returns false,
// the H-pile values left at 0, for the shape HP without a section of the table.
bool PileCrossSectionOf(TPileShape Shape, double Width, double Area, double WallThickness, int HPIndex,
                        const std::vector<THPPile>& HPTable, TPileCrossSection& Section);
