#include "piles/LateralPileGroupRun.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"

namespace {

constexpr double kFirstTrialDeflection = 0.1;  // ft or m
constexpr double kBalanceTolerance = 1e-4;     // share of the load
constexpr double kTrailingRowMultiplier = 0.3;
constexpr double kCloseSpacing = 3.0;  // pile widths
constexpr double kWideSpacing = 5.0;
constexpr double kPoundsPerKip = 1000.0;
constexpr double kPsfPerPsi = 144.0;
constexpr double kKPaPerMPa = 1000.0;
constexpr double kPsfPerKsi = 144000.0;
constexpr double kKPaPerGPa = 1.0e6;

double SmallLengthFactor() { return UnitSystem == 1 ? 1000.0 : 12.0; }

double ForceDivisor() { return UnitSystem == 1 ? 1.0 : kPoundsPerKip; }

std::string FailureMessage(double Length, double Load) {
    return "THE PILE GROUP WITH PILE LENGTH " + FloatToTextFixed(Length, 6, 2) + LengthUnitLabel() +
           " CANNOT DEVELOP A HORIZONTAL RESISTANCE OF " + FloatToTextFixed(Load / ForceDivisor(), 6, 2) +
           ForceUnitLabel();
}

}  // namespace

std::vector<double> GroupPMultipliers(int RowsAlongLoad, double SpacingRatio) {
    std::vector<double> m(static_cast<std::size_t>(std::max(RowsAlongLoad, 0)));
    for (std::size_t k = 0; k < m.size(); ++k) {
        const std::size_t t = std::min<std::size_t>(k, 3);
        if (SpacingRatio <= kCloseSpacing)
            m[k] = RowPMultipliers3D[t];
        else if (SpacingRatio >= kWideSpacing)
            m[k] = RowPMultipliers5D[t];
        else
            m[k] = RowPMultipliers3D[t] + (RowPMultipliers5D[t] - RowPMultipliers3D[t]) *
                                              (SpacingRatio - kCloseSpacing) / (kWideSpacing - kCloseSpacing);
    }
    if (SpacingRatio <= kCloseSpacing && !m.empty() && m.back() < kTrailingRowMultiplier)
        m.back() = kTrailingRowMultiplier;
    return m;
}

TLateralPileGroupInput CurrentLateralPileGroupInput(const std::vector<double>& Lengths) {
    TLateralPileGroupInput In;
    In.Lengths = Lengths;
    In.Rows = PileGroupRows;
    In.Columns = PileGroupColumns;
    In.SpacingX = PileSpacingX;
    In.SpacingY = PileSpacingY;
    In.PileWidth = PileWidth;
    In.VerticalLoad = GroupVerticalLoad;
    In.HorizontalLoad = GroupHorizontalLoad;
    In.Orientation = GroupLoadOrientation;
    In.TopRotationFixed = PileTopRotationFixed;
    In.Material = PileMaterial;
    In.Section = TransversePileSectionFromProgramState();
    In.MaterialStrength = PileSteelStress;
    In.Modulus = PileModulus;
    In.PileTopDepth = PileTopDepth;
    In.PileType = PileType;
    In.UsesEccentricity = GroupUsesEccentricity;
    In.EccentricityX = GroupEccentricityX;
    In.EccentricityY = GroupEccentricityY;
    In.MomentX = GroupMomentX;
    In.MomentY = GroupMomentY;
    return In;
}

void CheckLateralPileGroupInput(const TLateralPileGroupInput& In) {
    if (In.Section.Shape == TPileShape::Helical) RaiseProgramError("PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES");
    if (In.Rows < 1) RaiseProgramError("NUMBER OF ROWS MUST BE A POSITIVE NUMBER");
    if (In.Columns < 1) RaiseProgramError("NUMBER OF COLUMNS MUST BE A POSITIVE NUMBER");
    if (In.VerticalLoad < 0.0) RaiseProgramError("GROUP VERTICAL LOAD MUST BE A POSITIVE NUMBER (COMPRESSION)");
    if (!(In.HorizontalLoad > 0.0)) RaiseProgramError("GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER");
    if (!(In.PileWidth > 0.0)) RaiseProgramError("THE PILE WIDTH MUST BE A POSITIVE NUMBER");
    if (In.Orientation != TTransverseDirection::X && In.Orientation != TTransverseDirection::Y)
        RaiseProgramError("Error 10003 - Please Report this Error to Zelkor Engineering");
}

TGroupRowSolver EngineGroupRowSolver(const TLateralPileGroupInput& In) {
    const double axial = In.VerticalLoad / (In.Rows * In.Columns);
    return [In, axial](double Length, double Pf, double Deflection) -> std::optional<double> {
        bool converged = false;
        const TTransversePile pile(In.ElementCount, In.Material, In.Orientation, Length, In.PileTopDepth,
                                   In.MaterialStrength, In.Modulus, Pf, axial, 0.0, 0.0, Deflection, 0.0, true,
                                   In.TopRotationFixed, converged, In.Section);
        if (!converged) return std::nullopt;
        return pile.VpTop();
    };
}

TLateralPileGroupResult RunLateralPileGroup(const TLateralPileGroupInput& In, const TGroupRowSolver& Solver) {
    if (!Solver) RequireSoundSoilProfile();
    CheckLateralPileGroupInput(In);
    const TGroupRowSolver solve = Solver ? Solver : EngineGroupRowSolver(In);
    TLateralPileGroupResult R;
    const bool alongX = In.Orientation == TTransverseDirection::X;
    R.RowsAlongLoad = alongX ? In.Columns : In.Rows;
    R.PilesPerRow = alongX ? In.Rows : In.Columns;
    R.SpacingRatio = (alongX ? In.SpacingX : In.SpacingY) / In.PileWidth;
    R.PileTopNLoad = In.VerticalLoad / (In.Rows * In.Columns);
    R.Multipliers = GroupPMultipliers(R.RowsAlongLoad, R.SpacingRatio);
    const double H = In.HorizontalLoad;

    // The group's resistance at a trial deflection; nullopt when a row does not settle.
    auto resistance = [&](double Length, double y) -> std::optional<double> {
        double sum = 0.0;
        for (const double pf : R.Multipliers) {
            const std::optional<double> shear = solve(Length, pf, y);
            if (!shear) return std::nullopt;
            sum += R.PilesPerRow * *shear;
        }
        return sum;
    };
    auto fail = [&](double Length) {
        R.Message = FailureMessage(Length, H);
        R.FailedAtFirst = R.Lengths.empty();
        return R;
    };

    for (const double length : In.Lengths) {
        double y = kFirstTrialDeflection;
        double sum = 0.0;
        for (;;) {
            const std::optional<double> s = resistance(length, y);
            if (!s) return fail(length);
            sum = *s;
            if (sum > H) break;
            y *= 2.0;
            if (y > length) return fail(length);
        }
        double lower = 0.0;
        double upper = y;
        double trial = y;
        bool balanced = false;
        for (int step = 0; step < MaxGroupDeflectionSteps; ++step) {
            const std::optional<double> s = resistance(length, trial);
            if (!s) return fail(length);
            if (std::fabs(*s - H) < kBalanceTolerance * H) {
                balanced = true;
                break;
            }
            (*s > H ? upper : lower) = trial;
            trial = (upper + lower) / 2.0;
        }
        if (!balanced) return fail(length);
        R.Lengths.push_back({length, trial});
    }
    return R;
}

TLateralPileGroupEvaluation EvaluateLateralPileGroup(const TLateralPileGroupInput& In,
                                                     const TLateralPileGroupResult& Result, std::size_t Index) {
    if (Index >= Result.Lengths.size()) RaiseProgramError("RUN THE PILE GROUP ANALYSIS FIRST");
    CheckLateralPileGroupInput(In);
    TLateralPileGroupEvaluation E;
    E.Length = Result.Lengths[Index].Length;
    E.Deflection = Result.Lengths[Index].Deflection;
    const int NE = In.ElementCount;
    const double delta = E.Length / NE;
    const int shown = std::min<int>(GroupRowsShown, static_cast<int>(Result.Multipliers.size()));
    for (int k = 0; k < shown; ++k) {
        bool converged = false;
        const double pf = Result.Multipliers[static_cast<std::size_t>(k)];
        const TTransversePile pile(NE, In.Material, In.Orientation, E.Length, In.PileTopDepth, In.MaterialStrength,
                                   In.Modulus, pf, Result.PileTopNLoad, 0.0, 0.0, E.Deflection, 0.0, true,
                                   In.TopRotationFixed, converged, In.Section);
        if (!converged) continue;
        TLateralGroupRowNodes r;
        r.Row = k;
        r.Multiplier = pf;
        r.Depth.assign(static_cast<std::size_t>(NE) + 2, 0.0);
        for (int i = 1; i <= NE + 1; ++i) r.Depth[static_cast<std::size_t>(i)] = (i - 1) * delta;
        r.Bp = pile.Bp;
        r.Ix = In.Orientation == TTransverseDirection::Y ? pile.Iy : pile.Ix;
        r.Kr = pile.Kr;
        r.Defl = pile.Defl;
        r.Vp = pile.Vp;
        r.Mp = pile.Mp;
        r.pr = pile.pr;
        E.Rows.push_back(std::move(r));
    }
    return E;
}

std::string LateralPileGroupFileText(const TLateralPileGroupInput& In, const TLateralPileGroupEvaluation& E) {
    if (E.Rows.empty()) RaiseProgramError("RUN THE PILE GROUP ANALYSIS FIRST");
    const bool si = UnitSystem == 1;
    const double ff = ForceDivisor();
    const double slf = SmallLengthFactor();
    TResultText t;
    t.Begin("TRANSVERSELY LOADED PILE GROUP");
    t.Input("LENGTH OF PILES", E.Length, 10, 2, LengthUnitLabel());
    static const char* const materials[] = {"STEEL", "CONCRETE", "TIMBER"};
    const int material = static_cast<int>(In.Material);
    t.InputText("PILE MATERIAL", material >= 0 && material <= 2 ? materials[material] : "");
    t.InputText("PILE TYPE", In.PileType == TPileType::Driven ? "DRIVEN" : "DRILLED SHAFT");
    static const char* const shapes[] = {"CYLINDRICAL", "SQUARE", "PIPE", "HP", "USER DEFINED"};
    const int shape = static_cast<int>(In.Section.Shape);
    const std::string shapeName = shape >= 0 && shape <= 4 ? shapes[shape] : "";
    if (In.Section.Shape == TPileShape::HP)
        t.Row({"PILE SHAPE", shapeName, In.HPSectionName});
    else if (In.Section.Shape == TPileShape::Pipe)
        t.Row({"PILE SHAPE", shapeName, FloatToTextFixed(In.Section.WallThickness, 10, 3), SmallLengthUnitLabel()});
    else
        t.InputText("PILE SHAPE", shapeName);
    t.Input("MATERIAL STRENGTH", In.MaterialStrength / (si ? kKPaPerMPa : kPsfPerPsi), 10, 4, si ? "MPa" : "PSI");
    t.Input("MODULUS OF ELASTICITY", In.Modulus / (si ? kKPaPerGPa : kPsfPerKsi), 15, 3, si ? "GPa" : "KSI");
    t.Input("TOP VERTICAL LOAD", In.VerticalLoad / ff, 10, 3);
    t.Input("TOP HORIZONTAL LOAD", In.HorizontalLoad / ff, 10, 3, ForceUnitLabel());
    if (!In.UsesEccentricity) {
        t.Input("TOP MOMENT ABOUT Y", In.MomentY, 10, 3, MomentUnitLabel());
        t.Input("TOP MOMENT ABOUT X", In.MomentX, 10, 3, MomentUnitLabel());
    } else {
        t.Input("LOAD ECCENTRICITY IN X", In.EccentricityX, 10, 3, LengthUnitLabel());
        t.Input("LOAD ECCENTRICITY IN Y", In.EccentricityY, 10, 3, LengthUnitLabel());
    }
    t.EmptyLine();
    std::string heading = "DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA";
    std::string units = LengthUnitLabel() + ";" + LengthUnitLabel() + ";" + LargeInertiaUnitLabel();
    for (std::size_t k = 0; k < E.Rows.size(); ++k) {
        heading += ";SECANT STIFFNESS; DEFLECTION; SHEAR FORCE; BENDING MOMENT; SOIL PRESSURE;";
        units += ";" + DistributedLoadUnitLabel() + ";" + SmallLengthUnitLabel() + ";" + ForceUnitLabel() + ";" +
                 MomentUnitLabel() + ";" + (si ? "kN/M" : "LBS/FT") + ";";
    }
    t.Line(heading);
    t.Line(units);
    const TLateralGroupRowNodes& lead = E.Rows.front();
    for (int i = 1; i <= In.ElementCount + 1; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        std::string line = FloatToTextFixed(lead.Depth[n], 10, 3) + ";" + FloatToTextFixed(lead.Bp[n], 10, 3) + ";" +
                           FloatToTextFixed(lead.Ix[n], 10, 5);
        for (const TLateralGroupRowNodes& r : E.Rows)
            line += ";" + FloatToTextFixed(r.Kr[n] / ff, 10, 6) + ";" + FloatToTextFixed(r.Defl[n] * slf, 10, 5) + ";" +
                    FloatToTextFixed(r.Vp[n] / ff, 10, 5) + ";" + FloatToTextFixed(r.Mp[n] / ff, 10, 5) + ";" +
                    FloatToTextFixed(r.pr[n], 10, 5) + ";";
        t.Line(line);
    }
    return t.Bytes();
}
