#include "piles/LateralPileGroupRun.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "model/EstimateNotices.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "model/SoilProfileRules.h"
#include "piles/PileGroup.h"
#include "piles/PileSection.h"

namespace {

constexpr double kFirstTrialDeflection = 0.1;  // ft or m
constexpr double kBalanceTolerance = 1e-4;     // share of the load
// The root finder closes in to half of it: solutions started from the last one
// differ from solutions started from zero (as the evaluation solves the rows
// again) by some 1e-5 of the load, so the listed deflection balances the load
// within kBalanceTolerance either way.
constexpr double kRootTolerance = 0.5 * kBalanceTolerance;
constexpr double kTrailingRowMultiplier = 0.3;
constexpr double kCloseSpacing = 3.0;  // pile widths
constexpr double kWideSpacing = 5.0;
constexpr double kPsfPerKsi = 144000.0;
constexpr double kKPaPerGPa = 1.0e6;



std::string FailureMessage(double Length, double Load, uint8_t Units) {
    return "THE PILE GROUP WITH PILE LENGTH " + FloatToTextFixed(Length, 6, 2) + LengthUnitLabel(Units) +
           " CANNOT DEVELOP A HORIZONTAL RESISTANCE OF " + FloatToTextFixed(Load / ForcePerForceUnit(Units), 6, 2) +
           ForceUnitLabel(Units);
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

void CheckLateralPileGroupInput(const TLateralPileGroupInput& In) {
    if (In.Section.Shape == TPileShape::Helical) RaiseProgramError("PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES");
    CheckPileGroupCount(In.Rows, In.Columns);
    CheckPileGroupSpacingsAndLoads(In.SpacingX, In.SpacingY, In.VerticalLoad, In.HorizontalLoad,
                                   In.Profile.UnitSystem);
    if (In.VerticalLoad < 0.0) RaiseProgramError("GROUP VERTICAL LOAD MUST BE A POSITIVE NUMBER (COMPRESSION)");
    if (!(In.HorizontalLoad > 0.0)) RaiseProgramError("GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER");
    if (!(In.PileWidth > 0.0)) RaiseProgramError("THE PILE WIDTH MUST BE A POSITIVE NUMBER");
    CheckPileGroupOverlap(In.SpacingX, In.SpacingY, In.PileWidth, In.Profile.UnitSystem);
    if (In.Orientation != TTransverseDirection::X && In.Orientation != TTransverseDirection::Y)
        RaiseProgramError("Error 10003 - Please Report this Error to Zelkor Engineering");
}

TGroupRowSolver EngineGroupRowSolver(const TLateralPileGroupInput& In) {
    CheckPileGroupCount(In.Rows, In.Columns);
    const double axial = In.VerticalLoad / (static_cast<double>(In.Rows) * In.Columns);
    // One pile per multiplier, solved again for every trial deflection: its
    // arrays are reused, and for the same length each solution starts from
    // the last one's displacements.
    auto piles = std::make_shared<std::vector<std::pair<double, std::unique_ptr<TTransversePile>>>>();
    return [In, axial, piles](double Length, double Pf, double Deflection) -> std::optional<double> {
        for (auto& [pf, pile] : *piles) {
            if (pf != Pf) continue;
            if (!pile->SolveAgain(Length, Pf, Deflection)) return std::nullopt;
            return pile->VpTop();
        }
        bool converged = false;
        auto pile = std::make_unique<TTransversePile>(In.ElementCount, In.Material, In.Orientation, Length,
                                                      In.PileTopDepth, In.MaterialStrength, In.Modulus, Pf, axial,
                                                      0.0, 0.0, Deflection, 0.0, true, In.TopRotationFixed, converged,
                                                      In.Section, In.Profile);
        const double shear = pile->VpTop();
        piles->emplace_back(Pf, std::move(pile));
        if (!converged) return std::nullopt;
        return shear;
    };
}

TLateralPileGroupResult RunLateralPileGroup(const TLateralPileGroupInput& In, const TGroupRowSolver& Solver) {
    RequireSoundSoilProfile(In.Profile);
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

    // Rows of one multiplier carry the same shear (from the fourth row on all
    // but a raised last row share one): each multiplier is solved once.
    std::vector<std::pair<double, int>> distinct;
    for (const double pf : R.Multipliers) {
        if (!distinct.empty() && distinct.back().first == pf)
            ++distinct.back().second;
        else
            distinct.emplace_back(pf, 1);
    }
    // The group's resistance at a trial deflection; nullopt when a row does not settle.
    auto resistance = [&](double Length, double y) -> std::optional<double> {
        double sum = 0.0;
        for (const auto& [pf, rows] : distinct) {
            const std::optional<double> shear = solve(Length, pf, y);
            if (!shear) return std::nullopt;
            sum += static_cast<double>(rows) * R.PilesPerRow * *shear;
        }
        return sum;
    };
    auto fail = [&](double Length) {
        R.Message = FailureMessage(Length, H, In.Profile.UnitSystem);
        R.FailedAtFirst = R.Lengths.empty();
        return R;
    };

    for (const double length : In.Lengths) {
        // The bracket: from 0 (no resistance) the trial doubles from 0.1 until the group resists more than H.
        double lower = 0.0;
        double fLower = -H;
        double y = kFirstTrialDeflection;
        double fUpper = 0.0;
        for (;;) {
            const std::optional<double> s = resistance(length, y);
            if (!s) return fail(length);
            fUpper = *s - H;
            if (fUpper > 0.0) break;
            lower = y;
            fLower = fUpper;
            y *= 2.0;
            if (y > length) return fail(length);
        }
        double upper = y;
        // Regula falsi with the Illinois step (the end that stays twice has its value halved) within the bracket.
        double trial = upper;
        bool balanced = std::fabs(fUpper) < kRootTolerance * H;
        int stay = 0;  // +1 when the upper end moved last, -1 the lower
        for (int step = 0; !balanced && step < MaxGroupDeflectionSteps; ++step) {
            trial = (lower * fUpper - upper * fLower) / (fUpper - fLower);
            if (!(trial > lower && trial < upper)) trial = 0.5 * (lower + upper);
            const std::optional<double> s = resistance(length, trial);
            if (!s) return fail(length);
            const double f = *s - H;
            if (std::fabs(f) < kRootTolerance * H) {
                balanced = true;
                break;
            }
            if (f > 0.0) {
                upper = trial;
                fUpper = f;
                if (stay == 1) fLower *= 0.5;
                stay = 1;
            } else {
                lower = trial;
                fLower = f;
                if (stay == -1) fUpper *= 0.5;
                stay = -1;
            }
        }
        if (!balanced) return fail(length);
        R.Lengths.push_back({length, trial});
    }
    return R;
}

void CommitLateralPileGroup(const TLateralPileGroupResult& Result) {
    PileTopNLoad = Result.PileTopNLoad;
    GroupLateralFailed = Result.FailedAtFirst;
    GroupTopDeflections.assign(Result.Lengths.size(), 0.0);
    for (std::size_t k = 0; k < Result.Lengths.size(); ++k) GroupTopDeflections[k] = Result.Lengths[k].Deflection;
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
                                   In.TopRotationFixed, converged, In.Section, In.Profile);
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
    const uint8_t system = In.Profile.UnitSystem;
    const bool si = system == 1;
    const double ff = ForcePerForceUnit(system);
    const double slf = SmallLengthsPerLengthUnit(system);
    TResultText t;
    t.Begin("TRANSVERSELY LOADED PILE GROUP");
    t.Input("LENGTH OF PILES", E.Length, 10, 2, LengthUnitLabel(system));
    t.InputText("PILE MATERIAL", PileMaterialName(In.Material));
    t.InputText("PILE TYPE", PileTypeName(In.PileType));
    const std::string shapeName = PileShapeName(In.Section.Shape);
    if (In.Section.Shape == TPileShape::HP)
        t.Row({"PILE SHAPE", shapeName, In.HPSectionName});
    else if (In.Section.Shape == TPileShape::Pipe)
        t.Row({"PILE SHAPE", shapeName, FloatToTextFixed(In.Section.WallThickness, 10, 3),
               SmallLengthUnitLabel(system)});
    else
        t.InputText("PILE SHAPE", shapeName);
    t.Input("PILE WIDTH (OR OUTER DIAMETER)", In.Section.Width, 10, 3, LengthUnitLabel(system));
    t.Input("MATERIAL STRENGTH", In.MaterialStrength / (si ? kKPaPerMPa : kPsfPerPsi), 10, 4, si ? "MPa" : "PSI");
    t.Input("MODULUS OF ELASTICITY", In.Modulus / (si ? kKPaPerGPa : kPsfPerKsi), 15, 3, si ? "GPa" : "KSI");
    t.Input("TOP VERTICAL LOAD", In.VerticalLoad / ff, 10, 3, ForceUnitLabel(system));
    t.Input("TOP HORIZONTAL LOAD", In.HorizontalLoad / ff, 10, 3, ForceUnitLabel(system));
    if (!In.UsesEccentricity) {
        t.Input("TOP MOMENT ABOUT Y", In.MomentY, 10, 3, MomentUnitLabel(system));
        t.Input("TOP MOMENT ABOUT X", In.MomentX, 10, 3, MomentUnitLabel(system));
    } else {
        t.Input("LOAD ECCENTRICITY IN X", In.EccentricityX, 10, 3, LengthUnitLabel(system));
        t.Input("LOAD ECCENTRICITY IN Y", In.EccentricityY, 10, 3, LengthUnitLabel(system));
    }
    t.EmptyLine();
    std::string heading = "DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA";
    std::string units =
        LengthUnitLabel(system) + ";" + LengthUnitLabel(system) + ";" + LargeInertiaUnitLabel(system);
    for (const TLateralGroupRowNodes& r : E.Rows) {
        // Each row's columns name the row, as the diagrams' legend does.
        std::string row = r.Row >= 0 && r.Row < static_cast<int>(kLateralGroupRowTitles.size())
                              ? kLateralGroupRowTitles[static_cast<std::size_t>(r.Row)]
                              : "ROW " + std::to_string(r.Row + 1);
        for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string of = " (" + row + ")";
        heading += ";SECANT STIFFNESS" + of + ";DEFLECTION" + of + ";SHEAR FORCE" + of + ";BENDING MOMENT" + of +
                   ";SOIL REACTION" + of + ";";
        units += ";" + DistributedLoadUnitLabel(system) + ";" + SmallLengthUnitLabel(system) + ";" +
                 ForceUnitLabel(system) + ";" + MomentUnitLabel(system) + ";" + (si ? "kN/M" : "LBS/FT") + ";";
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
    t.Notes(RunEstimateNotices(In.Profile, false));
    return t.Bytes();
}
