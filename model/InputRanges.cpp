#include "model/InputRanges.h"

#include "model/GlobalsConversion.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"

#include <cmath>
#include <limits>

namespace {

double Factor(TRangeQuantity q, uint8_t Units) {
    if (Units == 1) return 1.0;
    const TUnitConversionFactors& f = UnitConversionFactorsInto(0);
    switch (q) {
        case TRangeQuantity::Length: return f.Length;
        case TRangeQuantity::UnitWeight: return f.UnitWeight;
        case TRangeQuantity::Pressure: return f.Pressure;
        case TRangeQuantity::Plain: break;
    }
    return 1.0;
}

std::string UnitLabel(const TInputRange& r, uint8_t Units) {
    const bool si = Units == 1;
    switch (r.Quantity) {
        case TRangeQuantity::Length: return si ? "m" : "ft.";
        case TRangeQuantity::UnitWeight: return si ? "kN/m^3" : "pcf";
        case TRangeQuantity::Pressure: return si ? "kPa" : "psf";
        case TRangeQuantity::Plain: break;
    }
    return r.PlainUnit;
}

// Bounds shown with two decimals, or in exponent form where they are large
// or small.
std::string Shown(double v) {
    const double a = std::fabs(v);
    if (a != 0.0 && (a >= 1e9 || a < 0.01)) return FloatToTextGeneral(v, 15, 0);
    return FloatToTextFixed(v, 15, 2);
}

}  // namespace

double RangeLow(const TInputRange& r, uint8_t Units) { return r.Low * Factor(r.Quantity, Units); }
double RangeHigh(const TInputRange& r, uint8_t Units) { return r.High * Factor(r.Quantity, Units); }

bool InRange(const TInputRange& r, double V, uint8_t Units) {
    if (!std::isfinite(V) || IsSubnormalNumber(V)) return false;
    const double low = RangeLow(r, Units), high = RangeHigh(r, Units);
    if (r.LowExcluded ? !(V > low) : V < low - std::fabs(low) * 1e-9) return false;
    if (r.HighExcluded) return V < high;
    return WithinRange(V, -std::numeric_limits<double>::max(), high);
}

std::string RangeProblem(const TInputRange& r, double V, uint8_t Units) {
    if (InRange(r, V, Units)) return {};
    if (IsSubnormalNumber(V)) return SubnormalNumberText(r.What, V);
    std::string text = r.What;
    const double low = RangeLow(r, Units), high = RangeHigh(r, Units);
    std::string lowText = Shown(low), highText = Shown(high);
    if (std::isfinite(V)) {
        // The value and the bound it passes with the digits that tell them
        // apart (0.99999 is not shown as the 1.00 it must reach).
        const bool below = r.LowExcluded ? !(V > low) : V < low;
        const double bound = below ? low : high;
        std::string value = Shown(V);
        if (value == Shown(bound)) {
            const TValueBesideBound shown = ValueBesideBound(V, bound);
            value = shown.Value;
            (below ? lowText : highText) = shown.Bound;
        }
        text += " (" + value + ")";
    }
    text += std::string(" MUST BE ") + (r.LowExcluded ? "GREATER THAN " : "AT LEAST ") + lowText +
            (r.HighExcluded ? " AND LESS THAN " : " AND AT MOST ") + highText;
    const std::string unit = UnitLabel(r, Units);
    if (!unit.empty()) text += " " + unit;
    return text;
}

void RequireInRange(const TInputRange& r, double V, uint8_t Units) {
    const std::string problem = RangeProblem(r, V, Units);
    if (!problem.empty()) RaiseProgramError(problem);
}

std::string PileEmbedmentRangeProblem(double MinDepth, double MaxDepth, uint8_t Units) {
    if (!(MinDepth > MaxDepth)) return {};
    const std::string unit = Units == 1 ? "m" : "ft.";
    return "THE MINIMUM DEPTH OF EMBEDMENT (" + Shown(MinDepth) + " " + unit +
           ") MUST NOT EXCEED THE MAXIMUM DEPTH OF EMBEDMENT (" + Shown(MaxDepth) + " " + unit + ")";
}

int32_t SlopeCountBound(TSlopeCount c) {
    switch (c) {
        case TSlopeCount::scLines: return MaxSlopeLines;
        case TSlopeCount::scLinePoints: return MaxSlopeLinePoints;
        case TSlopeCount::scPhreaticPoints: return MaxPhreaticPoints;
        case TSlopeCount::scSurfaceLoads: return MaxSurfaceLoads;
    }
    return 0;
}

std::string SlopeCountMessage(TSlopeCount c) {
    const char* what = "SLOPE LINES";
    switch (c) {
        case TSlopeCount::scLines: what = "SLOPE LINES (GROUND SURFACE AND FILLS)"; break;
        case TSlopeCount::scLinePoints: what = "POINTS ON ONE SLOPE LINE"; break;
        case TSlopeCount::scPhreaticPoints: what = "PHREATIC POINTS"; break;
        case TSlopeCount::scSurfaceLoads: what = "SURFACE LOADS"; break;
    }
    return "A SLOPE MODEL HOLDS AT MOST " + std::to_string(SlopeCountBound(c)) + " " + what;
}

void RequireRoomForOneMore(TSlopeCount c, int Held) {
    if (Held >= SlopeCountBound(c)) RaiseProgramError(SlopeCountMessage(c));
}
