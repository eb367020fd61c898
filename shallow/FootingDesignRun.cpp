#include "shallow/FootingDesignRun.h"

#include "model/EstimateNotices.h"

#include <algorithm>
#include <cmath>

#include "model/DesignRange.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"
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
// Growth of the factor of safety per round of the coarse search.
constexpr double kFactorGrowth = 1.1;
// Larger counts are named as more than this.
constexpr double kLargestNamedCount = 1e15;
// The longest rectangular footing and the largest factor of safety a run takes.
constexpr double kMaxLBRatio = 1000.0;
// The factor of safety: the range of the shallow page and the document.
constexpr double kMinFactorOfSafety = input_range::FactorOfSafety.Low;
constexpr double kMaxFactorOfSafety = input_range::FactorOfSafety.High;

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
    if (In.FactorOfSafety < kMinFactorOfSafety)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE FACTOR OF SAFETY MUST BE AT LEAST 1");
    if (In.InclinationB < 0.0 || In.InclinationB >= 90.0 || In.InclinationL < 0.0 || In.InclinationL >= 90.0)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE LOAD INCLINATIONS MUST LIE BETWEEN 0 AND 90 DEGREES");
    if (In.EccentricityB < 0.0 || In.EccentricityL < 0.0 || In.OverburdenThickness < 0.0)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: ECCENTRICITIES AND OVERBURDEN MUST NOT BE NEGATIVE");
    if (In.PressureMode && !(In.BearingLoad ? In.AllowedLoad > 0.0 : In.AllowedPressure > 0.0))
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE PRESCRIBED PRESSURE OR LOAD MUST BE GREATER THAN ZERO");
    if (In.Profile.LayerCount < 1 || static_cast<int>(In.Profile.Layers.size()) <= 1)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: NO SOIL LAYER IS DEFINED");
}

// Footings and their loads within the site: no length beyond the deepest
// profile the program takes, no ratio or factor beyond any real footing.
void CheckMagnitudes(const TFootingDesignInput& In) {
    const uint8_t units = In.Profile.UnitSystem;
    const double longest = MaxSiteDepth(units);
    for (double v : {In.MinDepth, In.MaxDepth, In.MinWidth, In.MaxWidth, In.EccentricityB, In.EccentricityL,
                     In.OverburdenThickness, In.DepthStep, In.WidthStep})
        if (v > longest)
            RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: DEPTHS, WIDTHS, STEPS, ECCENTRICITIES AND OVERBURDEN "
                              "MUST NOT EXCEED " + FloatToTextFixed(longest, 10, 2) + " " + LengthUnitLabel(units));
    if (In.LBRatio > kMaxLBRatio)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE L/B RATIO MUST NOT EXCEED " +
                          FloatToTextFixed(kMaxLBRatio, 10, 0));
    if (In.FactorOfSafety > kMaxFactorOfSafety)
        RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: THE FACTOR OF SAFETY MUST NOT EXCEED " +
                          FloatToTextFixed(kMaxFactorOfSafety, 10, 0));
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
            phi = AverageFrictionAngle(In_.Profile, Df, Df + H);
            H = 0.5 * B * std::tan(DegreesToRadians(45.0 + phi / 2.0));
            if (!std::isfinite(H) || !(H > 0.0))
                RaiseProgramError("THE BEARING CAPACITY CANNOT BE EVALUATED: THE FRICTION ANGLE BELOW THE FOOTING "
                                  "MUST BE LESS THAN 90 DEGREES");
        }
        Row.Phi = std::max(phi, 0.001);
        Row.Cohesion = AverageCohesion(In_.Profile, Df, Df + H);
        Row.UnitWeight = AverageUnitWeight(In_.Profile, Df, Df + H);
    }

    // The engine of the footing at a factor of safety of 1: the capacity at
    // any other factor is this one divided by it.
    void BuildEngine() {
        const TShallowFoundation engine(In_.Profile, Row.B, Row.L, Row.Df, Row.Ob, In_.EccentricityB,
                                        In_.EccentricityL, In_.InclinationB, In_.InclinationL,
                                        In_.Profile.Layers[1].FrictionAngle, Row.Phi, Row.Cohesion,
                                        In_.Profile.Layers[1].UnitWeight, Row.UnitWeight, 1.0);
        Unfactored_ = engine.UltimateCapacity;
    }

    // Capacity at a factor of safety, rescaled to the full footing.
    double Capacity(double FactorOfSafety) const {
        const double allowed = Unfactored_ / FactorOfSafety;
        if (!std::isfinite(allowed))
            RaiseProgramError(
                "THE BEARING CAPACITY CANNOT BE EVALUATED: THE SOIL PARAMETERS BELOW THE FOOTING ARE OUT OF RANGE");
        const double q = allowed * EffectiveShareB() * EffectiveShareL();
        RequireFinite(q, "THE BEARING CAPACITY IS NOT A NUMBER");
        return q;
    }

    // The settlement at a pressure; clears Reliable when the consolidation
    // settlement is not reliable.
    double Settlement(double Pressure, bool& Reliable) const {
        const TFootingOverburden overburden{In_.FullOverburden, Row.Ob};
        const TConsolidationSettlement consolidation =
            FootingConsolidationSettlement(In_.Profile, overburden, Row.B, Row.L, Row.Df, Pressure);
        const double s = FootingImmediateSettlement(In_.Profile, overburden, Row.B, Row.L, Row.Df, Pressure) +
                         consolidation.Settlement;
        if (!consolidation.Reliable) Reliable = false;
        RequireFinite(s, "THE SETTLEMENT IS NOT A NUMBER");
        return s;
    }

    double EffectiveShareB() const { return (Row.B - 2.0 * In_.EccentricityB) / Row.B; }
    double EffectiveShareL() const { return (Row.L - 2.0 * In_.EccentricityL) / Row.L; }

    void Tilts() {
        const double u = SmallLengthsPerLengthUnit(In_.Profile.UnitSystem);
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
    double Unfactored_ = 0.0;
};

// The widths run up from the narrowest, the embedments down from the deepest
// to the shallowest (not above the ground); both typed ends are designed.
design_range::TDesignRange WidthRange(const TFootingDesignInput& In) {
    return {In.MinWidth, In.MaxWidth, In.WidthStep};
}
design_range::TDesignRange DepthRange(const TFootingDesignInput& In) {
    return {In.MaxDepth, std::max(In.MinDepth, 0.0), -In.DepthStep};
}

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

TFootingDesignInput DefaultFootingDesignInput(uint8_t Units) {
    const bool si = Units == 1;
    TFootingDesignInput in;
    in.Shape = TFootingShape::SquareFooting;
    in.MinDepth = si ? 1.0 : 3.0;
    in.MaxDepth = si ? 1.6 : 5.0;
    in.MinWidth = si ? 1.0 : 3.0;
    in.MaxWidth = si ? 2.0 : 6.0;
    in.LBRatio = 2.0;
    in.FactorOfSafety = 3.0;
    in.FactorOfSafetyOn = true;
    in.SettlementLimit = si ? 25.0 : 1.0;
    in.FullOverburden = true;
    in.DepthStep = design_range::DepthStepOf(Units);
    in.WidthStep = design_range::WidthStepOf(Units);
    return in;
}

double TrialFootingCount(const TFootingDesignInput& In) {
    return design_range::Count(WidthRange(In)) * design_range::Count(DepthRange(In));
}

TFootingDesignResult RunFootingDesign(const TFootingDesignInput& In) {
    RequireSoundSoilProfile(In.Profile);
    CheckInput(In);
    // Before counting: a width so large that a step no longer changes it
    // would keep the count from ending.
    CheckMagnitudes(In);
    const double count = TrialFootingCount(In);
    if (count > kMaxTrialFootings) {
        const std::string counted =
            count < kLargestNamedCount ? FloatToTextGeneral(count, 15, 0) : "MORE THAN " + FloatToTextGeneral(kLargestNamedCount, 15, 0);
        RaiseProgramError("THE RANGES OF EMBEDMENT AND WIDTH GIVE " + counted +
                          " TRIAL FOOTINGS: A DESIGN RUN EVALUATES AT MOST " + std::to_string(kMaxTrialFootings) +
                          ". PLEASE NARROW THE RANGES");
    }
    return Run(In);
}

void CommitFootingDesignRun(const TFootingDesignInput& In, const TFootingDesignResult& R) {
    MinFootingDepth = In.MinDepth;
    MaxFootingDepth = In.MaxDepth;
    MinFootingWidth = In.MinWidth;
    MaxFootingWidth = In.MaxWidth;
    FootingLBRatio = In.LBRatio;
    LoadInclinationB = In.InclinationB;
    LoadInclinationL = In.InclinationL;
    LoadEccentricityB = In.EccentricityB;
    LoadEccentricityL = In.EccentricityL;
    FullOverburden = In.FullOverburden;
    MaxAllowedSettlement = In.SettlementLimit;
    ShallowFoundationFS = In.FactorOfSafety;
    if (In.PressureMode) {
        if (In.BearingLoad)
            MaxAllowedLoad = In.AllowedLoad;
        else
            MaxAllowedPressure = In.AllowedPressure;
    }
    SettlementsReliable = R.SettlementsReliable;
    FootingDepth = R.LastDepth;
    FootingWidth = R.LastWidth;
    FootingLength = R.LastLength;
    OverburdenThickness = R.LastOverburden;
    if (R.PressureEvaluated) MaxAllowedPressure = R.LastAllowedPressure;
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
    R.FactorOfSafety = In.FactorOfSafety;
    R.FactorOfSafetyOn = In.FactorOfSafetyOn;
    R.SettlementLimit = In.SettlementLimit;
    R.PressureMode = In.PressureMode;
    R.AllowedPressure = In.AllowedPressure;
    R.AllowedLoad = In.AllowedLoad;
    R.InclinationB = In.InclinationB;
    R.InclinationL = In.InclinationL;
    R.FullOverburden = In.FullOverburden;
    R.LargestLength = FootingLengthOfShape(In.Shape, In.MaxWidth, In.LBRatio);
    R.UnitSystem = In.Profile.UnitSystem;
    // What the settlements and capacities rest on that nobody typed.
    R.EstimateNotices = RunEstimateNotices(In.Profile, true);
    bool reliable = true;
    const double loadUnit = ForcePerForceUnit(In.Profile.UnitSystem);  // lb to kips, kN as kN
    bool anyPoint = false;

    // Both ranges come from the one rule of the design grids: each typed end
    // is designed, and each value lands on the value it is shown as.
    const std::vector<double> widths = design_range::Values(WidthRange(In));
    for (const double Df : design_range::Values(DepthRange(In))) {
        R.Depths.push_back(TFootingDesignDepth{Df, {}});
        for (const double B : widths) {
            TTrialFooting f(In, Df, B);
            R.LastDepth = Df;
            R.LastWidth = B;
            R.LastLength = f.Row.L;
            f.AverageSoil();
            f.Row.Ob = In.FullOverburden ? Df : std::min(In.OverburdenThickness, Df);
            R.LastOverburden = f.Row.Ob;
            if (f.Skipped()) {
                R.Skipped = true;
            } else {
                double fs = In.FactorOfSafetyOn ? In.FactorOfSafety : 1.0;
                TFootingDesignRow& row = f.Row;
                f.BuildEngine();
                double q = f.Capacity(fs);
                row.AreaRatio = 1.0 / (f.EffectiveShareB() * f.EffectiveShareL());
                const double k = row.AreaRatio;
                double p = q;
                double allowedPressure = 0.0;
                if (In.PressureMode) {
                    allowedPressure = In.BearingLoad ? In.AllowedLoad / row.Area : In.AllowedPressure;
                    R.PressureEvaluated = true;
                    R.LastAllowedPressure = allowedPressure;
                    p = allowedPressure;
                }
                row.Settlement = f.Settlement(p * k, reliable);
                f.Tilts();
                if (row.Settlement > In.SettlementLimit) {
                    // The factor grows by 10 % until the settlement at the
                    // capacity is admissible, then a bisection closes in on the limit.
                    int rounds = 0;
                    do {
                        if (++rounds > kCoarseRoundLimit)
                            RaiseProgramError("THE FACTOR OF SAFETY THAT MEETS THE SETTLEMENT LIMIT COULD NOT BE FOUND");
                        fs *= kFactorGrowth;
                        q = f.Capacity(fs);
                        row.Settlement = f.Settlement(q * k, reliable);
                    } while (row.Settlement > In.SettlementLimit);
                    double low = fs / kFactorGrowth, high = fs;
                    rounds = 0;
                    do {
                        fs = (low + high) / 2.0;
                        q = f.Capacity(fs);
                        row.Settlement = f.Settlement(q * k, reliable);
                        if (row.Settlement > In.SettlementLimit)
                            low = fs;
                        else
                            high = fs;
                        ++rounds;
                    } while (!(std::fabs(row.Settlement - In.SettlementLimit) < 0.001 || row.Settlement < 1e-6 ||
                               rounds >= kBisectionRounds));
                    f.Tilts();
                }
                row.CapacityPressure = q;
                row.UltimateCapacity = q;
                if (In.PressureMode) {
                    // The factor at which the footing carries the prescribed pressure.
                    fs = fs * q / allowedPressure;
                    row.UltimateCapacity = allowedPressure;
                }
                row.FactorOfSafety = fs;
                row.ChartValue = In.BearingLoad ? row.UltimateCapacity * row.Area / loadUnit : row.UltimateCapacity;
                // The grid shows what the footing may carry: the prescribed
                // pressure or load in pressure mode, else the capacity q.
                row.GridValue = In.BearingLoad ? row.UltimateCapacity * row.Area / loadUnit : row.UltimateCapacity;
                for (double v : {row.ChartValue, row.GridValue, row.FactorOfSafety, row.TiltB, row.TiltL,
                                 row.Settlement})
                    RequireFinite(v, "A RESULT IS NOT A NUMBER");
                if (row.GridValue < 0.0 || !(row.FactorOfSafety > 0.0))
                    RaiseProgramError("THE FOOTING DESIGN CANNOT RUN: A FOOTING GETS A NEGATIVE CAPACITY OR FACTOR "
                                      "OF SAFETY; PLEASE CHECK THE SOIL PROFILE AND THE FOOTING INPUTS");
                if (!anyPoint) {
                    R.MinY = row.ChartValue;
                    anyPoint = true;
                }
                R.MinY = std::min(R.MinY, row.ChartValue);
                R.MaxY = std::max(R.MaxY, row.ChartValue);
                R.Depths.back().Rows.push_back(row);
                ++R.RowCount;
            }
        }
    }

    R.SettlementsReliable = reliable;
    R.AllSkipped = R.Skipped && (In.EccentricityB >= In.MaxWidth / 2.0 || In.EccentricityL >= R.LargestLength / 2.0);
    return R;
}

}  // namespace

std::vector<TFootingColumn> FootingGridColumns(uint8_t Units, bool BearingLoad) {
    const std::string L = LengthUnitLabel(Units);
    const std::string S = SmallLengthUnitLabel(Units);
    return {{"EMBEDMENT", L},
            {"FOOT WIDTH", L},
            BearingLoad ? TFootingColumn{"MAX LOAD", ForceUnitLabel(Units)}
                        : TFootingColumn{"MAX PRESSURE", PressureUnitLabel(Units)},
            {"SETTLEMENT", S},
            {"SLOPE IN B", S + "/" + S},
            {"SLOPE IN L", S + "/" + S},
            {"SAFETY FACT.", ""}};
}

std::string FootingBearingCapacityFileText(const TFootingDesignResult& R) {
    const uint8_t units = R.UnitSystem;
    const std::string Lu = LengthUnitLabel(units);
    const std::string Su = SmallLengthUnitLabel(units);
    TResultText t;
    t.Begin("BEARING CAPACITY OF FOOTING");
    // The inputs the rows were computed from.
    switch (R.Shape) {
        case TFootingShape::RectangularFooting:
            t.InputText("FOOTING SHAPE", "RECTANGULAR");
            t.Input("L/B RATIO", R.LBRatio, 10, 2);
            break;
        case TFootingShape::LongFooting: t.InputText("FOOTING SHAPE", "LONG (L = 20 B)"); break;
        default: t.InputText("FOOTING SHAPE", "SQUARE"); break;
    }
    if (R.FactorOfSafetyOn)
        t.Input("FACTOR OF SAFETY", R.FactorOfSafety, 10, 2);
    else
        t.InputText("FACTOR OF SAFETY", "NOT APPLIED (ULTIMATE CAPACITIES)");
    if (R.SettlementLimit < kNoSettlementLimit)
        t.Input("MAX ALLOWED SETTLEMENT", R.SettlementLimit, 10, 3, Su);
    else
        t.InputText("MAX ALLOWED SETTLEMENT", "NOT LIMITED");
    if (R.PressureMode) {
        if (R.BearingLoad)
            t.Input("MAX ALLOWED LOAD", R.AllowedLoad / ForcePerForceUnit(units), 10, 2, ForceUnitLabel(units));
        else
            t.Input("MAX ALLOWED PRESSURE", R.AllowedPressure, 10, 2, PressureUnitLabel(units));
    }
    t.Input("LOAD INCLINATION IN B", R.InclinationB, 10, 2, "DEGREES");
    t.Input("LOAD INCLINATION IN L", R.InclinationL, 10, 2, "DEGREES");
    t.Input("LOAD ECCENTRICITY IN B", R.EccentricityB, 10, 3, Lu);
    t.Input("LOAD ECCENTRICITY IN L", R.EccentricityL, 10, 3, Lu);
    if (R.FullOverburden)
        t.InputText("OVERBURDEN", "FULL OVERBURDEN");
    else
        t.Input("OVERBURDEN THICKNESS", R.EnteredOverburden, 10, 2, Lu);
    t.EmptyLine();
    // The grid's columns, with the overburden thickness and the footing
    // length each after its kin; lengths to the grid's two decimals.
    std::vector<TFootingColumn> columns = FootingGridColumns(units, R.BearingLoad);
    columns.insert(columns.begin() + 1, TFootingColumn{"OVERBURDEN THICKNESS", Lu});
    columns.insert(columns.begin() + 3, TFootingColumn{"FOOT LENGTH", Lu});
    std::vector<std::string> headings, unitCells;
    for (const TFootingColumn& c : columns) {
        headings.push_back(c.Heading);
        unitCells.push_back(c.Unit);
    }
    t.Row(headings);
    t.Row(unitCells);
    for (const TFootingDesignRow* r : R.Rows())
        t.Row({TResultText::Number(r->Df, 10, 2), TResultText::Number(r->Ob, 10, 2), TResultText::Number(r->B, 10, 2),
               TResultText::Number(r->L, 10, 2), TResultText::Number(r->GridValue, 10, 2),
               TResultText::Number(r->Settlement, 10, 2), TResultText::Number(r->TiltB, 10, 8),
               TResultText::Number(r->TiltL, 10, 8), TResultText::Number(r->FactorOfSafety, 10, 4)});
    // The values the results rest on that were held or assumed, line by line.
    t.Notes(R.EstimateNotices);
    return t.Bytes();
}
