#pragma once
// The two footings the structural design's tests and benchmark start from,
// as the design window would pass them: a square footing 6 ft wide under 144
// kips (4000 psf) on a 10 in column, ACI 318-11, the factored load 1.4 x 144
// = 201.6 kips split evenly into dead and live load; and a rectangular
// footing 2 x 4 m under 2000 kN (250 kPa) on a 300 x 600 mm column by the
// Eurocode, factored 1.425 x 2000 = 2850 kN.
#include "shallow/FootingStructuralComputations.h"
#include "shallow/FootingStructuralDesign.h"

namespace footing_inputs {

inline TFootingStructuralDesignInput SquareUS() {
    TFootingStructuralDesignInput in;
    in.Footing.Df = 3.0;
    in.Footing.B = in.Footing.L = 6.0;
    in.Footing.LBRatio = 1.0;
    in.Footing.Pressure = 4000.0;
    in.Footing.Load = 144000.0;
    in.Footing.Shape = TFootingShape::SquareFooting;
    in.Footing.ColumnWidthX = in.Footing.ColumnWidthY = 10.0;
    in.System = 0;
    in.Code = 0;
    in.Texts[TFootingStructuralField::ConcreteStrength] = "4000";
    in.Texts[TFootingStructuralField::YieldStrength] = "60000";
    in.Texts[TFootingStructuralField::ColumnWidth] = in.Texts[TFootingStructuralField::ColumnLength] = "10.0";
    in.Texts[TFootingStructuralField::FactoredLoad] = "201.60";
    in.Texts[TFootingStructuralField::DeadLoad] = in.Texts[TFootingStructuralField::LiveLoad] = "72.00";
    in.Texts[TFootingStructuralField::Thickness] = "8";
    return in;
}

inline TFootingStructuralDesignInput RectangularSI() {
    TFootingStructuralDesignInput in;
    in.Footing.Df = 1.0;
    in.Footing.B = 2.0;
    in.Footing.L = 4.0;
    in.Footing.LBRatio = 2.0;
    in.Footing.Load = 2000.0;
    in.Footing.Pressure = 250.0;
    in.Footing.Shape = TFootingShape::RectangularFooting;
    in.Footing.ColumnWidthX = 300.0;
    in.Footing.ColumnWidthY = 600.0;
    in.System = 1;
    in.Code = EurocodeConcreteCode;
    in.Texts[TFootingStructuralField::ConcreteStrength] = "30";
    in.Texts[TFootingStructuralField::YieldStrength] = "500";
    in.Texts[TFootingStructuralField::ColumnWidth] = "300";
    in.Texts[TFootingStructuralField::ColumnLength] = "600";
    in.Texts[TFootingStructuralField::FactoredLoad] = "2850";
    in.Texts[TFootingStructuralField::DeadLoad] = in.Texts[TFootingStructuralField::LiveLoad] = "1000";
    in.Texts[TFootingStructuralField::Thickness] = "200";
    return in;
}

}  // namespace footing_inputs
