#pragma once
// Conversion of every stored input between the unit systems. Part of the
// module Globals.
#include "model/Globals.h"

// Factors by which a stored value of each kind is multiplied when the data
// are converted into the unit system `System` (0 US customary, 1 SI). Each
// pair is exact: the factor into US customary is the reciprocal of the factor
// into SI, so converting there and back returns every value unchanged to the
// last few bits.
struct TUnitConversionFactors {
    double Length;          // ft <-> m
    double SmallLength;     // in <-> mm
    double UnitWeight;      // pcf <-> kN/m^3
    double Pressure;        // psf <-> kPa
    double Strength;        // psi <-> MPa (material strengths)
    double Force;           // lb <-> kN
    double Moment;          // lb-ft <-> kNm
    double KipMoment;       // kip-ft <-> kNm
};

// Raises EProgramError for a unit system other than 0 or 1.
TUnitConversionFactors UnitConversionFactorsInto(uint8_t System);

// Rescales every stored input from the other unit system into the current
// `UnitSystem` (called by the unit switch after UnitSystem holds the new
// value, when the user asked for the data to be converted; a second call
// converts again) and rebuilds the phreatic spline when one exists. Derived
// layer values are not converted: the caller recomputes them. Raises
// EProgramError, converting nothing, when UnitSystem is neither 0 nor 1 or
// the phreatic points are fewer than PhreaticPointCount.
//
// A value that the previous conversion made and that still holds what it
// made, bit for bit, is converted back to the very value it was made from,
// so that a round trip returns every input exactly.
void ConvertDataToUnitSystem();
// The unit switch into `Into` without conversion: the stored numbers keep
// their numbers and are read in the new units, so every edit keeps the number
// it shows. The values held in another unit than their edits show are
// rescaled by the ratio of the shown units so that their edits, too, keep
// their numbers: the pile-top loads and the pile-group loads (lb and lb-ft,
// shown in kips and kip-ft; kN and kNm), the maximum anchor force (lb shown in
// kips), the failure deflection and the fixed anchor movement (ft or m, shown
// in in or mm). Raises EProgramError for a unit system other than 0 or 1.
void KeepShownNumbersInto(uint8_t Into);
// No value is remembered as made by a conversion any more (a new program
// state: the load values, a document read).
void ForgetUnitConversions();

// The footing structural-design strengths f'c and fy (`FootingConcreteStrength`,
// `FootingRebarYield`, psi or MPa) into the unit system `Into`, exactly (no
// rounding). Converting back values that a conversion made, and that nobody
// changed since, returns the numbers they were converted from, bit for bit.
// Raises EProgramError for a unit system other than 0 or 1.
void ConvertFootingStrengths(uint8_t Into);
// The strength to show for a stored f'c (Yield false) or fy (Yield true) in
// the current `UnitSystem`: a value a conversion made is shown at its nearest
// grade (multiples of 1000 psi and 10000 psi, or 5 MPa and 10 MPa); any other
// value as it is.
double FootingStrengthShown(double Value, bool Yield);
// The user gave f'c and fy anew: no converted value is remembered any more.
void ForgetFootingStrengthConversion();
