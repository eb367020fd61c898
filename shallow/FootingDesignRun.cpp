#include "shallow/FootingDesignRun.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "shallow/Settlement.h"
#include "shallow/SurfaceBearingCapacity.h"

double MaxAllowedPressure = 0.0;
double MaxAllowedLoad = 0.0;

namespace {

// The coarse search multiplies the factor of safety by 1.1 per round: a
// thousand rounds are a factor of 1e41, far beyond any settlement that the
// settlement functions can give for a positive pressure.
constexpr int kCoarseRoundLimit = 1000;
constexpr int kBisectionRounds = 101;
// Rounding noise allowed on the last width of the range.
constexpr double kRangeTolerance = 1e-9;

void RequireFinite(double Value, const char* What) {
    if (!std::isfinite(Value)) RaiseProgramError(std::string("THE FOOTING DESIGN CANNOT RUN: ") + What);
}

void CheckInput(const TFootingDesignInput& In) {
    for (double v : {In.MinDepth, In.MaxDepth, In.MinWidth, In.MaxWidth, In.LBRatio, In.EccentricityB,
                     In.EccentricityL, In.InclinationB, In.InclinationL, In.FactorOfSafety, In.SettlementLimit,
                     In.AllowedPressure, In.AllowedLoad, In.OverburdenThickness, In.DepthStep, In.WidthStep})
        RequireFinite(v, "AN INPUT IS NOT A NUMBER");
    if (!(In.MinWidth > 0.0) || !(In.MaxWidth > 0.0))
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE FOOTING WIDTH MUST BE GREATER THAN ZERO");
    if (!(In.DepthStep > 0.0) || !(In.WidthStep > 0.0))
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE DEPTH AND WIDTH STEPS MUST BE GREATER THAN ZERO");
    if (In.LBRatio < 1.0) RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE L/B RATIO MUST BE AT LEAST 1");
    if (In.FactorOfSafety < 1e-5)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE FACTOR OF SAFETY MUST BE GREATER THAN ZERO");
    if (In.InclinationB < 0.0 || In.InclinationB >= 90.0 || In.InclinationL < 0.0 || In.InclinationL >= 90.0)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE LOAD INCLINATIONS MUST LIE BETWEEN 0 AND 90 DEGREES");
    if (In.EccentricityB < 0.0 || In.EccentricityL < 0.0 || In.OverburdenThickness < 0.0)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: ECCENTRICITIES AND OVERBURDEN MUST NOT BE NEGATIVE");
    if (In.PressureMode && !(In.BearingLoad ? In.AllowedLoad > 0.0 : In.AllowedPressure > 0.0))
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE PRESCRIBED PRESSURE OR LOAD MUST BE GREATER THAN ZERO");
    if (LayerCount < 1 || static_cast<int>(Layers.size()) <= 1)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: NO SOIL LAYER IS DEFINED");
}

// One trial footing of the run.
class TTrialFooting {
public:
    TTrialFooting(const TFootingDesignInput& In, double Df, double B) : In_(In) {
        Row.Df = Df;
        Row.B = B;
        Row.L = FootingLengthOfShape(In.Shape, B, In.LBRatio);
        Row.Area = In.Shape == TFootingShape::LongFooting ? B : Row.L * B;
    }

    bool Skipped() const { return In_.EccentricityB >= Row.B / 2.0 || In_.EccentricityL >= Row.L / 2.0; }

    // Depth of the failure zone below the base and the soil averaged over it.
    void AverageSoil() {
        const double Df = Row.Df, B = Row.B;
        double H = B;
        double phi = 0.0;
        for (int round = 0; round < 10; ++round) {
            phi = AverageFrictionAngle(Df, Df + H);
            H = 0.5 * B * std::tan(DegreesToRadians(45.0 + phi / 2.0));
            if (!std::isfinite(H) || !(H > 0.0))
                RaiseProgramError("THE BEARING CAPACITY CANNOT BE EVALUATED: THE FRICTION ANGLE BELOW THE FOOTING "
                                  "MUST BE LESS THAN 90 DEGREES");
        }
        Row.Phi = std::max(phi, 0.001);
        Row.Cohesion = AverageCohesion(Df, Df + H);
        Row.UnitWeight = AverageUnitWeight(Df, Df + H);
    }

    // Capacity at the ShallowFoundationFS in force, rescaled to the full footing.
    double Capacity() const {
        const TShallowFoundation engine(Row.B, Row.L, Row.Df, Row.Ob, In_.EccentricityB, In_.EccentricityL,
                                        In_.InclinationB, In_.InclinationL, Layers[1].FrictionAngle, Row.Phi,
                                        Row.Cohesion, Layers[1].UnitWeight, Row.UnitWeight);
        const double q = engine.UltimateCapacity * EffectiveShareB() * EffectiveShareL();
        RequireFinite(q, "THE BEARING CAPACITY IS NOT A NUMBER");
        return q;
    }

    double Settlement(double Pressure) const {
        const double s = FootingImmediateSettlement(Row.B, Row.L, Row.Df, Pressure) +
                         FootingConsolidationSettlement(Row.B, Row.L, Row.Df, Pressure);
        RequireFinite(s, "THE SETTLEMENT IS NOT A NUMBER");
        return s;
    }

    double EffectiveShareB() const { return (Row.B - 2.0 * In_.EccentricityB) / Row.B; }
    double EffectiveShareL() const { return (Row.L - 2.0 * In_.EccentricityL) / Row.L; }

    void Tilts() {
        const double u = UnitSystem == 1 ? 1000.0 : 12.0;
        const double k = Row.AreaRatio;
        auto effective = [](double D, double e) { return e <= D / 6.0 ? D : 1.5 * D - 3.0 * e; };
        const double Be = effective(Row.B, In_.EccentricityB);
        const double Le = effective(Row.L, In_.EccentricityL);
        Row.TiltB = 12.0 * In_.EccentricityB * (Row.Settlement / k) / (Be * Be * u);
        Row.TiltL = 12.0 * In_.EccentricityL * (Row.Settlement / k) / (Le * Le * u);
    }

    TFootingDesignRow Row;

private:
    const TFootingDesignInput& In_;
};

}  // namespace

double FootingLengthOfShape(TFootingShape Shape, double B, double LBRatio) {
    switch (Shape) {
        case TFootingShape::RectangularFooting: return B * LBRatio;
        case TFootingShape::LongFooting: return 20.0 * B;
        default: return B;
    }
}

std::vector<const TFootingDesignRow*> TFootingDesignResult::Rows() const {
    std::vector<const TFootingDesignRow*> rows;
    for (const TFootingDesignDepth& d : Depths)
        for (const TFootingDesignRow& r : d.Rows) rows.push_back(&r);
    return rows;
}

namespace {
TFootingDesignResult Run(const TFootingDesignInput& In);
}

TFootingDesignResult RunFootingDesign(const TFootingDesignInput& In) {
    CheckInput(In);
    try {
        return Run(In);
    } catch (...) {
        // A run that fails leaves the entered factor of safety in force, not
        // a value of its search.
        ShallowFoundationFS = In.FactorOfSafety;
        throw;
    }
}

namespace {

TFootingDesignResult Run(const TFootingDesignInput& In) {
    TFootingDesignResult R;
    R.Shape = In.Shape;
    R.LBRatio = In.LBRatio;
    R.EccentricityB = In.EccentricityB;
    R.EccentricityL = In.EccentricityL;
    R.EnteredOverburden = In.OverburdenThickness;
    R.BearingLoad = In.BearingLoad;
    R.LargestLength = FootingLengthOfShape(In.Shape, In.MaxWidth, In.LBRatio);
    SettlementsReliable = true;
    ResultRowCount = 0;
    const double loadUnit = UnitSystem == 1 ? 1.0 : 1000.0;  // lb to kips, kN as kN
    bool anyPoint = false;

    // Depths and widths are counted in steps from the start of their range
    // (not summed step by step), so that a width or depth lands on the value
    // it is shown as; the last width may exceed the maximum by rounding noise.
    int depthIndex = 0;
    double Df = In.MaxDepth;
    do {
        R.Depths.push_back(TFootingDesignDepth{Df, {}});
        int widthIndex = 0;
        double B = In.MinWidth;
        do {
            TTrialFooting f(In, Df, B);
            FootingDepth = Df;
            FootingWidth = B;
            FootingLength = f.Row.L;
            f.AverageSoil();
            f.Row.Ob = FullOverburden ? Df : std::min(In.OverburdenThickness, Df);
            OverburdenThickness = f.Row.Ob;
            if (f.Skipped()) {
                R.Skipped = true;
            } else {
                ShallowFoundationFS = In.FactorOfSafetyOn ? In.FactorOfSafety : 1.0;
                TFootingDesignRow& row = f.Row;
                double q = f.Capacity();
                row.AreaRatio = 1.0 / (f.EffectiveShareB() * f.EffectiveShareL());
                const double k = row.AreaRatio;
                double p = q;
                if (In.PressureMode) {
                    MaxAllowedPressure = In.BearingLoad ? In.AllowedLoad / row.Area : In.AllowedPressure;
                    p = MaxAllowedPressure;
                }
                row.Settlement = f.Settlement(p * k);
                f.Tilts();
                if (row.Settlement > In.SettlementLimit) {
                    // The factor grows by 10 % until the settlement at the
                    // capacity is admissible, then a bisection closes in on the limit.
                    int rounds = 0;
                    do {
                        if (++rounds > kCoarseRoundLimit)
                            RaiseProgramError("THE FACTOR OF SAFETY THAT MEETS THE SETTLEMENT LIMIT COULD NOT BE FOUND");
                        ShallowFoundationFS *= 1.1;
                        q = f.Capacity();
                        row.Settlement = f.Settlement(q * k);
                    } while (row.Settlement > In.SettlementLimit);
                    double low = ShallowFoundationFS / 1.1, high = ShallowFoundationFS;
                    rounds = 0;
                    do {
                        ShallowFoundationFS = (low + high) / 2.0;
                        q = f.Capacity();
                        row.Settlement = f.Settlement(q * k);
                        if (row.Settlement > In.SettlementLimit)
                            low = ShallowFoundationFS;
                        else
                            high = ShallowFoundationFS;
                        ++rounds;
                    } while (!(std::fabs(row.Settlement - In.SettlementLimit) < 0.001 || row.Settlement < 1e-6 ||
                               rounds >= kBisectionRounds));
                    f.Tilts();
                }
                row.CapacityPressure = q;
                row.UltimateCapacity = q;
                if (In.PressureMode) {
                    // The factor at which the footing carries the prescribed pressure.
                    ShallowFoundationFS = ShallowFoundationFS * q / MaxAllowedPressure;
                    row.UltimateCapacity = MaxAllowedPressure;
                }
                row.FactorOfSafety = ShallowFoundationFS;
                row.ChartValue = In.BearingLoad ? row.UltimateCapacity * row.Area / loadUnit : row.UltimateCapacity;
                row.GridValue = In.BearingLoad ? q * row.Area / loadUnit : q;
                for (double v : {row.ChartValue, row.GridValue, row.FactorOfSafety, row.TiltB, row.TiltL})
                    RequireFinite(v, "A RESULT IS NOT A NUMBER");
                if (!anyPoint) {
                    R.MinY = row.ChartValue;
                    anyPoint = true;
                }
                R.MinY = std::min(R.MinY, row.ChartValue);
                R.MaxY = std::max(R.MaxY, row.ChartValue);
                R.Depths.back().Rows.push_back(row);
                ++R.RowCount;
                ResultRowCount = R.RowCount;
            }
            B = In.MinWidth + ++widthIndex * In.WidthStep;
        } while (B <= In.MaxWidth + kRangeTolerance * std::max(1.0, std::fabs(In.MaxWidth)));
        Df = In.MaxDepth - ++depthIndex * In.DepthStep;
        if (std::fabs(Df - In.MinDepth) < 1e-5) Df = In.MinDepth + 1e-5;
    } while (Df >= In.MinDepth && Df >= 0.0);

    ShallowFoundationFS = In.FactorOfSafety;
    R.SettlementsReliable = SettlementsReliable;
    R.AllSkipped = R.Skipped && (In.EccentricityB >= In.MaxWidth / 2.0 || In.EccentricityL >= R.LargestLength / 2.0);
    return R;
}

}  // namespace

std::string FootingBearingCapacityFileText(const TFootingDesignResult& R) {
    const std::string Lu = LengthUnitLabel();
    const std::string Pu = R.BearingLoad ? ForceUnitLabel() : PressureUnitLabel();
    const std::string Su = SmallLengthUnitLabel();
    const double loadUnit = UnitSystem == 1 ? 1.0 : 1000.0;
    TResultText t;
    t.Begin("BEARING CAPACITY OF FOOTING");
    t.Line("DEPTH OF EMBEDMENT;OVERBURDEN THICKNESS;FOOTING WIDTH;FOOTING LENGTH;ALLOWED PRESSURE;SETTLEMENT; "
           "INCLINATION IN B;INCLINATION IN L;FACTOR OF SAFETY");
    t.Line(Lu + " ; " + Lu + " ; " + Lu + " ; " + Lu + " ; " + Pu + " ; " + Su + " ; " + Su + "/" + Su + ";" + Su +
           "/" + Su);
    for (const TFootingDesignRow* r : R.Rows()) {
        const double pressure = R.BearingLoad ? r->UltimateCapacity * r->Area / loadUnit : r->UltimateCapacity;
        t.Row({TResultText::Number(r->Df, 10, 1), TResultText::Number(r->Ob, 10, 1), TResultText::Number(r->B, 10, 1),
               TResultText::Number(r->L, 10, 1), TResultText::Number(pressure, 10, 2),
               TResultText::Number(r->Settlement, 10, 2), TResultText::Number(r->TiltB, 10, 8),
               TResultText::Number(r->TiltL, 10, 8), TResultText::Number(r->FactorOfSafety, 10, 4)});
    }
    return t.Bytes();
}
