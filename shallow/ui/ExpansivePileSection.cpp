#include "shallow/ui/ExpansivePileSection.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "piles/AxialPileCapacity.h"

TExpansivePileSection CurrentExpansivePileSection() {
    TExpansivePileSection s;
    s.Width = PileWidth;
    s.TipWidth = PileTipWidth;
    s.TopDepth = PileTopDepth;
    s.CrossSectionalArea = PileCrossSectionalArea;
    s.TipCrossSectionalArea = PileTipCrossSectionalArea;
    s.Perimeter = PilePerimeter;
    s.WallThickness = PileWallThickness;
    s.PlugRatio = PilePlugRatio;
    s.Modulus = PileModulus;
    s.PileType = PileType;
    s.PileMaterial = PileMaterial;
    s.PileShape = PileShape;
    s.HPIndex = SelectedHPPile;
    s.HPTable = HPPiles;
    s.UserSection = {UserPileArea, UserPileTipArea, UserPilePerimeter};
    return s;
}
