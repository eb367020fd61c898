#include "piles/TransversePileDesignRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/BinaryFile.h"
#include <system_error>

#include "model/EstimateNotices.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/PileSection.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"

namespace {

// Moduli of steel and timber, psf (29,000 ksi and 1,000 ksi), and psf to kPa.
constexpr double kTimberModulusPsf = 1.44e8;
// Concrete: E = 57000 sqrt(f'c) psi, or 4.73 sqrt(f'c) GPa.
constexpr double kConcreteModulusUS = 57000.0;
constexpr double kConcreteModulusSI = 4.73e6;
// Moduli in the result file: ksi or GPa.
constexpr double kPsfPerKsi = 144000.0;
constexpr double kKPaPerGPa = 1.0e6;
// The search: the bracket is closed to this width; the loads reported are
// this share of the largest factor that converged.
constexpr double kSearchWidth = 0.005;
constexpr double kReportedShare = 0.99;
constexpr double kPMultiplierSingle = 1.0;


void CheckUnits(uint8_t Units) {
    if (Units > 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
}

// The modulus (psf or kPa) and the strength (psf or kPa) of the pile
// material; a negative strength is refused with the material's message.
void MaterialValues(const TTransversePileDesignInput& In, double& Modulus, double& Stress) {
    const bool si = IsSI(In.Profile.UnitSystem);
    double strength = 0.0;
    switch (In.Material) {
    case TPileMaterial::Steel:
        strength = In.SteelStrength;
        if (!std::isfinite(strength) || strength < 0.0) RaiseProgramError(kSteelStrengthMessage);
        Modulus = kSteelModulusPsf * (si ? kPsfToKPa : 1.0);
        break;
    case TPileMaterial::Concrete:
        strength = In.ConcreteStrength;
        if (!std::isfinite(strength) || strength < 0.0) RaiseProgramError(kConcreteStrengthMessage);
        Modulus = si ? kConcreteModulusSI * std::sqrt(strength) : kConcreteModulusUS * std::sqrt(strength) * kPsfPerPsi;
        break;
    case TPileMaterial::Timber:
        strength = In.TimberStrength;
        if (!std::isfinite(strength) || strength < 0.0) RaiseProgramError(kTimberStrengthMessage);
        Modulus = kTimberModulusPsf * (si ? kPsfToKPa : 1.0);
        break;
    }
    Stress = strength * (si ? kKPaPerMPa : kPsfPerPsi);
}

// The largest loads (kips or kN, k-ft or kNm), prescribed top deflection (in.
// or mm) and strengths (psi or MPa) of the page, the same number in both unit
// systems (values kept through a unit switch without conversion still run):
// nothing becomes infinite in the units of the solution.
constexpr double kMaxTopLoad = 1.0e7;
constexpr double kMaxTopMoment = 1.0e9;
constexpr double kMaxTopDeflection = 25000.0;
constexpr double kMaxStrength = 1.0e6;

void CheckRange(double Value, double Limit, const std::string& What, const std::string& Unit) {
    if (!(std::fabs(Value) <= Limit))
        RaiseProgramError("THE LATERAL PILE ANALYSIS CANNOT RUN: " + What + " MUST LIE BETWEEN -" +
                          FloatToTextFixed(Limit, 12, 0) + " AND " + FloatToTextFixed(Limit, 12, 0) + " " + Unit);
}

void CheckInput(const TTransversePileDesignInput& In) {
    for (double v : {In.PileLength, In.PileTopDepth, In.TopNLoad, In.TopHLoad, In.TopMLoad, In.TopFixedDisplacement})
        if (!std::isfinite(v)) RaiseProgramError("THE LATERAL PILE ANALYSIS CANNOT RUN: AN INPUT IS NOT A NUMBER");
    const bool si = IsSI(In.Profile.UnitSystem);
    const std::string force = si ? "kN" : "kips";
    CheckRange(In.TopNLoad, kMaxTopLoad, "THE AXIAL LOAD AT THE PILE TOP", force);
    CheckRange(In.TopHLoad, kMaxTopLoad, "THE LATERAL LOAD AT THE PILE TOP", force);
    CheckRange(In.TopMLoad, kMaxTopMoment, "THE MOMENT AT THE PILE TOP", si ? "kNm" : "k-ft");
    CheckRange(In.TopFixedDisplacement, kMaxTopDeflection, "THE PRESCRIBED TOP DEFLECTION", si ? "mm" : "in.");
    const std::string strength = si ? "MPa" : "psi";
    switch (In.Material) {
    case TPileMaterial::Steel: CheckRange(In.SteelStrength, kMaxStrength, "THE STEEL STRENGTH", strength); break;
    case TPileMaterial::Concrete: CheckRange(In.ConcreteStrength, kMaxStrength, "THE CONCRETE STRENGTH", strength); break;
    case TPileMaterial::Timber: CheckRange(In.TimberStrength, kMaxStrength, "THE TIMBER STRENGTH", strength); break;
    }
    if (!(In.PileLength > 0.0))
        RaiseProgramError("THE LATERAL PILE ANALYSIS CANNOT RUN: THE PILE LENGTH MUST BE GREATER THAN ZERO");
    if (In.ResultRowStride < 2 || In.ResultRowStride > In.ElementCount)
        RaiseProgramError("THE LATERAL PILE ANALYSIS CANNOT RUN: EVERY " + std::to_string(In.ResultRowStride) +
                          "TH NODE CANNOT BE LISTED FOR " + std::to_string(In.ElementCount) + " ELEMENTS");
}

// The engine's arguments from the input: stored units, the top depth not
// negative.
struct TEngineArguments {
    double TopDepth = 0.0;
    double Modulus = 0.0;
    double Stress = 0.0;
    double N = 0.0;
    double H = 0.0;
    double M = 0.0;
    double Deflection = 0.0;
};

TEngineArguments EngineArguments(const TTransversePileDesignInput& In) {
    const uint8_t units = In.Profile.UnitSystem;
    CheckUnits(units);
    CheckInput(In);
    TEngineArguments a;
    a.TopDepth = std::max(In.PileTopDepth, 0.0);
    MaterialValues(In, a.Modulus, a.Stress);
    a.N = In.TopNLoad * ForcePerForceUnit(units);
    a.H = In.TopHLoad * ForcePerForceUnit(units);
    a.M = In.TopMLoad * ForcePerForceUnit(units);
    a.Deflection = In.TopFixedDisplacement / SmallLengthsPerLengthUnit(units);
    return a;
}

// How a solution of the run's pile ends: the rule of the run and of every
// trial of the search.
TTransversePileOutcome OutcomeOf(const TTransversePile& Pile, bool Converged, int NE, double PileLength) {
    if (!Converged) return TTransversePileOutcome::NotConverged;
    double largest = 0.0;
    for (int i = 1; i <= NE + 1; ++i) largest = std::max(largest, std::abs(Pile.Defl[i]));
    return largest > PileLength ? TTransversePileOutcome::DeflectionBeyondLength : TTransversePileOutcome::Solved;
}

TTransversePileOutcome SolveOnce(const TTransversePileDesignInput& In, const TEngineArguments& a, double H, double M) {
    bool converged = false;
    TTransversePile pile(In.ElementCount, In.Material, In.Direction, In.PileLength, a.TopDepth, a.Stress, a.Modulus,
                         kPMultiplierSingle, a.N, H, M, a.Deflection, 0.0, In.TopDisplacementFixed,
                         In.TopRotationFixed, converged, In.Section, In.Profile);
    return OutcomeOf(pile, converged, In.ElementCount, In.PileLength);
}

// The chart's texts of each diagram, in the order of TLateralDiagram: the
// title before the pile length, the bottom axis in US customary and SI units,
// the read-out's caption and the chart's hint.
struct TDiagramTexts {
    const char *Title, *AxisUS, *AxisSI, *Caption, *Hint;
};
constexpr TDiagramTexts kDiagramTexts[] = {
    {"PILE DEFLECTION", "PILE DEFLECTION (IN)", "PILE DEFLECTION (MM)", "PILE DEFLECTION ",
     "DEFLECTION DIAGRAM OF THE PILE"},
    {"PILE SHEAR FORCE DIAGRAM", "SHEAR FORCE (KIPS)", "SHEAR FORCE (kN)", "SHEAR FORCE ",
     "SHEAR FORCE DIAGRAM OF THE PILE"},
    {"PILE BENDING MOMENT DIAGRAM", "BENDING MOMENT (K-FT)", "BENDING MOMENT (kNM)", "BENDING MOMENT ",
     "BENDING MOMENT DIAGRAM OF THE PILE"},
    {"PILE LATERAL PRESSURES", "LATERAL PRESSURE (LBS/FT)", "LATERAL PRESSURE(kN/M)", "LATERAL PRESURE ",
     "LATERAL PRESSURE DIAGRAM OF THE PILE"},
};

// The unit of the plotted quantity of a diagram.
std::string DiagramUnit(TLateralDiagram Diagram, uint8_t Units) {
    switch (Diagram) {
    case TLateralDiagram::Deflection: return SmallLengthUnitLabel(Units);
    case TLateralDiagram::ShearForce: return ForceUnitLabel(Units);
    case TLateralDiagram::BendingMoment: return MomentUnitLabel(Units);
    case TLateralDiagram::Pressure: break;
    }
    return IsSI(Units) ? "kN/m" : "lbs/ft";
}

void ChartTexts(TTransversePileDesignResult& r) {
    const uint8_t units = r.Input.Profile.UnitSystem;
    const bool si = IsSI(units);
    const int diagram = static_cast<int>(r.Input.Diagram);
    if (diagram >= 0 && diagram < static_cast<int>(std::size(kDiagramTexts))) {
        const TDiagramTexts& d = kDiagramTexts[diagram];
        const std::string length = FloatToTextFixed(r.PileLength, 8, 2) + " " + LengthUnitLabel(units);
        r.ChartTitle = std::string(d.Title) + "  -  PILE LENGTH = " + length;
        r.BottomAxisTitle = si ? d.AxisSI : d.AxisUS;
        r.PlottedQuantityCaption = d.Caption;
        r.PlottedQuantityUnits = DiagramUnit(r.Input.Diagram, units);
        r.ChartHint = d.Hint;
    }
    r.LeftAxisTitle = si ? "PILE POINT DEPTH (M)" : "PILE POINT DEPTH (FT)";
}

double PlotValue(const TTransversePileDesignResult& r, int i) {
    const uint8_t units = r.Input.Profile.UnitSystem;
    switch (r.Input.Diagram) {
    case TLateralDiagram::Deflection: return r.Defl[i] * SmallLengthsPerLengthUnit(units);
    case TLateralDiagram::ShearForce: return r.Vp[i] / ForcePerForceUnit(units);
    case TLateralDiagram::BendingMoment: return r.Mp[i] / ForcePerForceUnit(units);
    case TLateralDiagram::Pressure: break;
    }
    return r.pr[i];
}

}  // namespace

TTransversePileTextReading ReadTransversePileTexts(const TFieldTexts<TTransversePileField>& Texts,
                                                   TTransversePileDesignInput& Input) {
    using F = TTransversePileField;
    TTransversePileTextReading reading;
    // The reading of Field: a number sets value; a field without a text
    // reads as value.
    auto read = [&Texts](F Field, double& value, const char* Message = "") {
        const std::optional<std::string>& text = Texts[Field];
        if (!text) return TFieldReading{value, {}, {}};
        const TFieldReading f = ReadNumberField(NormalizeDecimalSeparator(*text), Message);
        if (f.Value) value = *f.Value;
        return f;
    };
    auto reset = [&reading](F Field) { reading.WriteBack.push_back({Field, "0"}); };

    double depth = Input.PileTopDepth;
    if (const TFieldReading f = read(F::TopDepth, depth, kPileTopDepthMessage); !f.Value) {
        reading.Messages.push_back(f.Message);
        reset(F::TopDepth);
        depth = 0.0;
    } else if (depth < 0.0) {
        reset(F::TopDepth);
        depth = 0.0;
    }
    Input.PileTopDepth = depth;

    // The strengths in the page's order, up to the first text that is not a
    // number; the chosen material's strength from its own text, and only when
    // it is not negative.
    double* held[3] = {&Input.ConcreteStrength, &Input.SteelStrength, &Input.TimberStrength};
    const F fields[3] = {F::ConcreteStrength, F::SteelStrength, F::TimberStrength};
    const char* messages[3] = {kConcreteStrengthMessage, kSteelStrengthMessage, kTimberStrengthMessage};
    const int chosen = Input.Material == TPileMaterial::Concrete ? 0 : (Input.Material == TPileMaterial::Steel ? 1 : 2);
    for (int m = 0; m < 3; ++m) {
        double v = *held[m];
        if (!read(fields[m], v).Value) break;
        if (m != chosen) *held[m] = v;
    }
    double strength = *held[chosen];
    if (read(fields[chosen], strength).Value && strength >= 0.0)
        *held[chosen] = strength;
    else
        reading.Messages.emplace_back(messages[chosen]);

    auto load = [&](F Field, double& value, const char* Message) {
        if (const TFieldReading f = read(Field, value, Message); !f.Value) reading.Messages.push_back(f.Message);
    };
    load(F::TopNLoad, Input.TopNLoad, kTopAxialLoadMessage);
    load(F::TopHLoad, Input.TopHLoad, kTopLateralLoadMessage);
    load(F::TopMLoad, Input.TopMLoad, kTopMomentMessage);

    if (const TFieldReading f = read(F::TopFixedDisplacement, Input.TopFixedDisplacement, kTopDisplacementMessage);
        !f.Value) {
        if (Input.TopDisplacementFixed) {
            reading.Messages.push_back(f.Message);
        } else {
            Input.TopFixedDisplacement = 0.0;
            reset(F::TopFixedDisplacement);
        }
    }
    return reading;
}

TTransversePileDesignResult RunTransversePileDesign(const TTransversePileDesignInput& Input) {
    RequireSoundSoilProfile(Input.Profile);
    const TEngineArguments a = EngineArguments(Input);
    TTransversePileDesignResult r;
    r.Input = Input;
    r.PileLength = Input.PileLength;
    r.PileTopDepth = a.TopDepth;
    r.Modulus = a.Modulus;
    r.MaterialStress = a.Stress;
    r.TopNLoad = a.N;
    r.TopHLoad = a.H;
    r.TopMLoad = a.M;
    r.TopFixedDisplacement = a.Deflection;
    const int NE = Input.ElementCount;
    r.TableRowCount = NE / Input.ResultRowStride + 3;
    ChartTexts(r);

    bool converged = false;
    TTransversePile pile(NE, Input.Material, Input.Direction, Input.PileLength, a.TopDepth, a.Stress, a.Modulus,
                         kPMultiplierSingle, a.N, a.H, a.M, a.Deflection, 0.0, Input.TopDisplacementFixed,
                         Input.TopRotationFixed, converged, Input.Section, Input.Profile);
    r.Iterations = pile.Iterations();
    r.Outcome = OutcomeOf(pile, converged, NE, Input.PileLength);
    if (r.Outcome == TTransversePileOutcome::NotConverged) {
        // A pile that its axial load buckles on its own: no share of the
        // lateral loads solves, and the message names the load that does it.
        const bool buckles = (Input.TopHLoad == 0.0 && Input.TopMLoad == 0.0 && !Input.TopDisplacementFixed &&
                              Input.TopNLoad > 0.0) ||
                             BucklesUnderAxialLoadAlone(Input);
        r.SearchOffered = !Input.TopDisplacementFixed && !buckles;
        r.Message = buckles ? AxialBucklingMessage(Input.TopNLoad, Input.Profile.UnitSystem)
                            : (r.SearchOffered ? kNotConvergedQuestion : kNotConvergedNoSearchMessage);
        return r;
    }
    if (r.Outcome == TTransversePileOutcome::DeflectionBeyondLength) {
        r.Message = kNotConvergedMessage;
        return r;
    }

    const std::size_t nodes = static_cast<std::size_t>(NE + 2);
    const double delta = Input.PileLength / NE;
    r.Depth.assign(nodes, 0.0);
    for (int i = 1; i <= NE + 1; ++i) r.Depth[i] = (i - 1) * delta;
    r.Bp = pile.Bp;
    r.Inertia = pile.BendingInertia();
    r.Kr = pile.Kr;
    r.Defl = pile.Defl;
    r.Rot = pile.Rot;
    r.Vp = pile.Vp;
    r.Mp = pile.Mp;
    r.pr = pile.pr;
    r.PlotValues.assign(nodes, 0.0);
    for (int i = 1; i <= NE + 1; ++i) r.PlotValues[i] = PlotValue(r, i);

    const double ff = ForcePerForceUnit(Input.Profile.UnitSystem);
    const double slf = SmallLengthsPerLengthUnit(Input.Profile.UnitSystem);
    for (int i = 1; i <= NE + 1; ++i) {
        if (i % Input.ResultRowStride != 1) continue;
        TTransversePileTableRow row;
        row.GridRow = i / Input.ResultRowStride + 2;
        row.Node = i;
        row.Cells = {FloatToTextFixed(r.Depth[i], 6, 2),     FloatToTextFixed(r.Bp[i], 6, 2),
                     FloatToTextFixed(r.Inertia[i], 6, 6),   FloatToTextFixed(r.Kr[i] / ff, 6, 0),
                     FloatToTextFixed(r.Defl[i] * slf, 6, 6), FloatToTextFixed(r.Vp[i] / ff, 6, 1),
                     FloatToTextFixed(r.Mp[i] / ff, 6, 1)};
        r.TableRows.push_back(std::move(row));
    }
    return r;
}

namespace {

// The decimals that show a load to three significant digits (none for a
// load of a hundred units or more, at most six).
int ShownDecimals(double Value) {
    if (Value == 0.0 || !std::isfinite(Value)) return 0;
    const int d = 2 - static_cast<int>(std::floor(std::log10(std::fabs(Value))));
    return std::clamp(d, 0, 6);
}

double RoundedToDecimals(double Value, int Decimals) {
    const double scale = std::pow(10.0, Decimals);
    return std::round(Value * scale) / scale;
}

// The smallest share of the typed loads the search tries before it says that
// no proportional load solves.
constexpr double kSmallestSearchedFactor = 1.0e-6;

}  // namespace

std::string LoadSearchShownLoad(double Value) {
    const int d = ShownDecimals(Value);
    return FloatToTextFixed(RoundedToDecimals(Value, d), 15, d);
}

std::string AxialBucklingMessage(double TypedAxialLoad, uint8_t Units) {
    const double n = TypedAxialLoad;
    return "SOLUTION FAILED TO CONVERGE - THE PILE BUCKLES UNDER ITS AXIAL LOAD N = " + LoadSearchShownLoad(n) + " " +
           (IsSI(Units) ? "kN" : "kips") +
           " ALONE, WITHOUT ANY LATERAL LOAD OR MOMENT: REDUCE THE AXIAL LOAD OR USE A LONGER OR STIFFER PILE";
}

bool BucklesUnderAxialLoadAlone(const TTransversePileDesignInput& Input) {
    if (Input.TopDisplacementFixed || !(Input.TopNLoad > 0.0)) return false;
    const TEngineArguments a = EngineArguments(Input);
    return SolveOnce(Input, a, 0.0, 0.0) != TTransversePileOutcome::Solved;
}

TProportionalLoadSearchResult SearchMaxProportionalLoads(const TTransversePileDesignInput& Input) {
    RequireSoundSoilProfile(Input.Profile);
    if (Input.TopDisplacementFixed) RaiseProgramError(kNotConvergedNoSearchMessage);
    const TEngineArguments a = EngineArguments(Input);
    TProportionalLoadSearchResult s;
    const uint8_t units = Input.Profile.UnitSystem;
    auto solves = [&](double f) {
        ++s.Trials;
        return SolveOnce(Input, a, f * a.H, f * a.M) == TTransversePileOutcome::Solved;
    };
    // Without any lateral load the pile must stand: else the axial load
    // alone is too large, and no share of H and M helps.
    if (!solves(0.0)) {
        s.Message = AxialBucklingMessage(Input.TopNLoad, units);
        return s;
    }
    // The bracket [lo, hi]: lo solves, hi fails. The typed loads are tried
    // first (a search asked for loads that solve reports them); then the
    // factor is halved until it solves, so that a largest load far below the
    // typed one is found, not taken as zero. The last factor tried is the
    // smallest share itself, never a step past it.
    double lo = 1.0;
    double hi = 1.0;
    if (!solves(1.0)) {
        lo = 0.5;
        while (!solves(lo)) {
            if (lo <= kSmallestSearchedFactor) {
                s.Message = kNoProportionalLoadsMessage;
                return s;
            }
            hi = lo;
            lo = std::max(0.5 * lo, kSmallestSearchedFactor);
        }
        // Bisection until the bracket is narrower than its share of the factor.
        while (hi - lo >= kSearchWidth * lo) {
            const double f = 0.5 * (hi + lo);
            if (solves(f))
                lo = f;
            else
                hi = f;
        }
    }
    // The bisection assumes that the solutions fail from one load on, which
    // need not hold. The loads are reported as the message shows them (three
    // significant digits in kips or kN and k-ft or kNm) and only after the run
    // itself solved at them; else the factor steps down by the width of the
    // bracket.
    const double ff = ForcePerForceUnit(units);
    const double share = lo < 1.0 ? kReportedShare : 1.0;
    double lastH = std::numeric_limits<double>::quiet_NaN();
    double lastM = lastH;
    for (int step = 0;; ++step) {
        const double f = std::max(lo * (1.0 - step * kSearchWidth), 0.0);
        const double typedH = share * f * a.H / ff;
        const double typedM = share * f * a.M / ff;
        const double shownH = RoundedToDecimals(typedH, ShownDecimals(typedH));
        const double shownM = RoundedToDecimals(typedM, ShownDecimals(typedM));
        if (f == 0.0 || (shownH == 0.0 && shownM == 0.0)) break;
        if (shownH != lastH || shownM != lastM) {
            lastH = shownH;
            lastM = shownM;
            TTransversePileDesignInput trial = Input;
            trial.TopHLoad = shownH;
            trial.TopMLoad = shownM;
            ++s.ReRuns;
            if (RunTransversePileDesign(trial).Outcome == TTransversePileOutcome::Solved) {
                s.Found = true;
                s.Factor = f;
                s.TopHLoad = shownH * ff;
                s.TopMLoad = shownM * ff;
                s.Message = "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = " + LoadSearchShownLoad(shownH) +
                            "  AND  M = " + LoadSearchShownLoad(shownM);
                return s;
            }
        }
    }
    s.Message = kNoProportionalLoadsMessage;
    return s;
}

void CommitTransversePileDesign(const TTransversePileDesignResult& Result) {
    const TTransversePileDesignInput& in = Result.Input;
    PileTopDepth = Result.PileTopDepth;
    PileConcreteStrength = in.ConcreteStrength;
    PileSteelStrength = in.SteelStrength;
    PileTimberStrength = in.TimberStrength;
    PileMaterial = in.Material;
    PileModulus = Result.Modulus;
    PileSteelStress = Result.MaterialStress;
    PileTopNLoad = Result.TopNLoad;
    PileTopHLoad = Result.TopHLoad;
    PileTopMLoad = Result.TopMLoad;
    PileTopFixedDisplacement = Result.TopFixedDisplacement;
    PileTopRotationFixed = in.TopRotationFixed;
    PileTopDisplacementFixed = in.TopDisplacementFixed;
    GroupLoadOrientation = in.Direction;
    SelectedPileLength = Result.PileLength;
    PileDepthsChanged = false;
    LateralTraceReady = Result.Outcome == TTransversePileOutcome::Solved;
    if (!LateralTraceReady) return;
    LateralTraceDepths = Result.Depth;
    LateralTraceValues = Result.PlotValues;
    PlottedQuantityCaption = Result.PlottedQuantityCaption;
    PlottedQuantityUnits = Result.PlottedQuantityUnits;
}

std::string TransversePileFileText(const TTransversePileDesignResult& Result) {
    if (Result.Outcome != TTransversePileOutcome::Solved)
        RaiseProgramError("THERE ARE NO RESULTS OF A LATERALLY LOADED PILE TO WRITE");
    const TTransversePileDesignInput& in = Result.Input;
    const uint8_t units = in.Profile.UnitSystem;
    CheckUnits(units);
    const bool si = IsSI(units);
    const double ff = ForcePerForceUnit(units);
    const double slf = SmallLengthsPerLengthUnit(units);
    TResultText t;
    t.Begin("TRANSVERSELY LOADED PILE");
    t.Input("PILE LENGTH", Result.PileLength, 10, 2, LengthUnitLabel(units));
    t.InputText("PILE MATERIAL", PileMaterialName(in.Material));
    t.InputText("PILE TYPE", PileTypeName(in.PileType));
    const std::string shapeName = PileShapeName(in.Section.Shape);
    if (in.Section.Shape == TPileShape::HP)
        t.Row({"PILE SHAPE", shapeName, in.HPSectionName});
    else if (in.Section.Shape == TPileShape::Pipe)
        t.Row({"PILE SHAPE", shapeName, FloatToTextFixed(in.Section.WallThickness, 10, 3),
               SmallLengthUnitLabel(units)});
    else
        t.InputText("PILE SHAPE", shapeName);
    t.Input("PILE WIDTH (OR OUTER DIAMETER)", in.Section.Width, 10, 3, LengthUnitLabel(units));
    t.Input("MATERIAL STRENGTH", Result.MaterialStress / (si ? kKPaPerMPa : kPsfPerPsi), 10, 4, si ? "MPa" : "PSI");
    t.Input("MODULUS OF ELASTICITY", Result.Modulus / (si ? kKPaPerGPa : kPsfPerKsi), 15, 3, si ? "GPa" : "KSI");
    t.Input("TOP LOAD", Result.TopHLoad / ff, 10, 3, ForceUnitLabel(units));
    t.Input("TOP MOMENT", Result.TopMLoad / ff, 10, 3, MomentUnitLabel(units));
    t.EmptyLine();
    t.Line("DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA; SECANT STIFFNESS; DEFLECTION; SHEAR FORCE; BENDING MOMENT; "
           "SOIL REACTION");
    t.Row({LengthUnitLabel(units), LengthUnitLabel(units), LargeInertiaUnitLabel(units),
           DistributedLoadUnitLabel(units), SmallLengthUnitLabel(units), ForceUnitLabel(units), MomentUnitLabel(units),
           si ? "kN/M" : "LBS/FT"});
    const int NE = in.ElementCount;
    for (int i = 1; i <= NE + 1; ++i)
        t.Row({FloatToTextFixed(Result.Depth[i], 10, 4), FloatToTextFixed(Result.Bp[i], 10, 6),
               FloatToTextFixed(Result.Inertia[i], 10, 6), FloatToTextFixed(Result.Kr[i] / ff, 10, 4),
               FloatToTextFixed(Result.Defl[i] * slf, 10, 6), FloatToTextFixed(Result.Vp[i] / ff, 10, 4),
               FloatToTextFixed(Result.Mp[i] / ff, 10, 4), FloatToTextFixed(Result.pr[i], 10, 4)});
    t.Notes(RunEstimateNotices(in.Profile, false));
    return t.Bytes();
}

void RemoveTransversePileFile(const std::string& Path) {
    std::string reason;
    if (!RemoveFileIfPresent(Path, &reason))
        RaiseProgramError("THE FILE " + Path + " COULD NOT BE DELETED: " + reason);
}

void WriteTransversePileFile(const std::string& Path, const TTransversePileDesignResult& Result) {
    RemoveTransversePileFile(Path);
    if (Result.Outcome != TTransversePileOutcome::Solved) return;
    WriteResultFile(Path, TransversePileFileText(Result));
}
