#include "piles/LateralPileGroupRun.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

constexpr double kFirstTrialDeflection = 0.1;  // ft or m
constexpr double kBalanceTolerance = 1e-4;     // share of the load
constexpr double kTrailingRowMultiplier = 0.3;
constexpr double kCloseSpacing = 3.0;  // pile widths
constexpr double kWideSpacing = 5.0;
constexpr double kPoundsPerKip = 1000.0;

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
