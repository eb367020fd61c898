#pragma once

// The values a design grid runs through: from the end it starts at towards
// the other end in whole steps, and the other end itself, so that both
// typed ends of a range are designed. The footing widths run up from the
// narrowest, the embedments and the pile lengths down from the deepest.
//
// Values are counted in steps from the start (not summed step by step), so
// each lands on the value it is shown as. A step that comes within a
// millionth of a step of the far end is that end. A range whose far end is
// the start, or lies behind it (against the step's sign), holds the start only.

#include <cstdint>
#include <vector>

namespace design_range {

struct TDesignRange {
    double First = 0.0;  // the end the range starts at
    double Last = 0.0;   // the other end
    double Step = 1.0;   // signed: above 0 the values rise from First, below 0 they fall
};

// The number of values (at least 1; 1 for a step of 0 or an end or step
// that is not a finite number). A range too long to count exactly
// (beyond 1e7 values) is estimated from its length.
double Count(const TDesignRange& R);

// The value of the Index-th place (0 is First; Count - 1 is Last).
double At(const TDesignRange& R, long long Index);

// Every value in order, for a range whose count has been checked (a range of
// more than 1e7 values gives its first value only).
std::vector<double> Values(const TDesignRange& R);

// The steps of the design grids in a unit system (0 US customary, 1 SI), as
// a fresh page has them: footing widths 0.5 ft or 0.15 m; embedments and
// pile lengths 1 ft or 0.3 m.
double WidthStepOf(uint8_t Units);
double DepthStepOf(uint8_t Units);

}  // namespace design_range
