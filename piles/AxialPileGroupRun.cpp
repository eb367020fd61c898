#include "piles/AxialPileGroupRun.h"

#include <algorithm>
#include <cmath>

#include "model/EstimateNotices.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "piles/AxialPileCapacity.h"
#include "model/SoilProfileRules.h"

namespace {

// A single row or column gets a block this many pile widths long.
constexpr double kSingleLineBlockWidths = 50.0;
constexpr double kMomentTolerance = 1e-6;



// Tip settlement step of the curves: 0.05 in. or 1.27 mm.
double TipSettlementStep(uint8_t Units) { return Units == 1 ? 0.00127 : 1.0 / 240.0; }

// Force that a unit of eccentric load or moment puts on the outermost pile,
// per unit of lever: yMax A / Ix, or 0 when the half-extent is 0.
double LeverTerm(double HalfExtent, double Area, double Inertia) {
    if (HalfExtent == 0.0 || Area == 0.0) return 0.0;
    if (!(Inertia > 0.0)) RaiseProgramError("THE MOMENT OF INERTIA OF THE PILE GROUP IS ZERO");
    return HalfExtent * Area / Inertia;
}

}  // namespace

double PileGroupEfficiency(int PileCount, double SingleSide, double BlockSide, double TransitionCoefficient) {
    if (!(TransitionCoefficient > 0.0)) RaiseProgramError("TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER");
    if (SingleSide <= 0.0) return 1.0;  // no side resistance to lose
    if (!(BlockSide > 0.0)) RaiseProgramError("THE BLOCK OF THE PILE GROUP HAS NO SIDE RESISTANCE");
    const double k = TransitionCoefficient;
    const double ratio = PileCount * SingleSide / BlockSide;
    // (1 + r^k)^(-1/k) written through logarithms so that a large r^k cannot overflow.
    const double lnTerm = k * std::log(ratio);
    const double ln1p = lnTerm > 0.0 ? lnTerm + std::log1p(std::exp(-lnTerm)) : std::log1p(std::exp(lnTerm));
    return std::min(1.0, std::exp(-ln1p / k));
}

double EccentricLoadDivisor(int PileCount, double EccentricityX, double EccentricityY, double HalfExtentX,
                            double HalfExtentY, double Area, double InertiaX, double InertiaY) {
    return 1.0 / PileCount + std::fabs(EccentricityY) * LeverTerm(HalfExtentY, Area, InertiaX) +
           std::fabs(EccentricityX) * LeverTerm(HalfExtentX, Area, InertiaY);
}

void CheckAxialPileGroupInput(const TAxialPileGroupInput& In, uint8_t Units) {
    CheckPileGroupCount(In.Rows, In.Columns);
    CheckPileGroupSpacingsAndLoads(In.SpacingX, In.SpacingY, In.VerticalLoad, In.HorizontalLoad, Units);
    if (In.VerticalLoad < 0.0) RaiseProgramError("GROUP VERTICAL LOAD MUST BE A POSITIVE NUMBER (COMPRESSION)");
    if (In.HorizontalLoad < 0.0) RaiseProgramError("GROUP HORIZONTAL LOAD MUST BE A POSITIVE NUMBER");
    for (double v : {In.EccentricityX, In.EccentricityY, In.MomentX, In.MomentY})
        if (!std::isfinite(v)) RaiseProgramError("THE ECCENTRICITIES AND MOMENTS OF THE PILE GROUP MUST BE NUMBERS");
    if (!(In.TransitionCoefficient > 0.0)) RaiseProgramError("TRANSITION COEFFICIENT MUST BE A POSITIVE REAL NUMBER");
}

TAxialPileGroupResult RunAxialPileGroup(const TAxialPileDesignResult& Single, const TAxialPileGroupInput& In,
                                        const TSoilProfile& Profile) {
    RequireSoundSoilProfile(Profile);
    if (Single.Helical) RaiseProgramError("PILE GROUPS CANNOT BE ANALYSED FOR HELICAL PILES");
    CheckAxialPileGroupInput(In, Profile.UnitSystem);
    const TAxialPileDesignInput& P = Single.Input;
    CheckPileGroupOverlap(In.SpacingX, In.SpacingY, P.Width, Profile.UnitSystem);
    const double F = ForcePerForceUnit(Profile.UnitSystem);
    const int n = In.Rows * In.Columns;

    TAxialPileGroupResult R;
    R.Profile = Profile;
    R.Input = In;
    R.PileCount = n;
    R.TipFS = P.PileTipFS;
    R.SideFS = P.PileSideFS;
    R.BlockWidthX = In.Columns == 1 ? kSingleLineBlockWidths * P.Width : (In.Columns - 1) * In.SpacingX + P.Width;
    R.BlockWidthY = In.Rows == 1 ? kSingleLineBlockWidths * P.Width : (In.Rows - 1) * In.SpacingY + P.Width;
    R.HalfExtentX = (In.Columns - 1) * In.SpacingX / 2.0;
    R.HalfExtentY = (In.Rows - 1) * In.SpacingY / 2.0;

    TPileGroupSection S;
    S.Units = Profile.UnitSystem;
    if (!PileCrossSectionOf(P.PileShape, P.Width, P.CrossSectionalArea, P.WallThickness, P.HPIndex, P.HPTable, S))
        RaiseProgramError("NO H-PILE SECTION IS SELECTED");
    S.Rows = In.Rows;
    S.Columns = In.Columns;
    S.SpacingX = In.SpacingX;
    S.SpacingY = In.SpacingY;
    S.TopFixed = In.TopFixed;
    R.InertiaX = GroupInertiaX(S);
    R.InertiaY = GroupInertiaY(S);
    R.PolarInertia = GroupPolarInertia(S);
    R.TotalPileArea = GroupPileArea(S);
    R.PileSectionArea = P.CrossSectionalArea;

    const double pierWidth = std::min(R.BlockWidthX, R.BlockWidthY);
    const double pierArea = n * P.CrossSectionalArea;
    const double pierPerimeter = 2.0 * R.BlockWidthX + 2.0 * R.BlockWidthY;
    const TUserPileSection typed{true, true, true};
    const double A = R.PileSectionArea;
    const double ay = LeverTerm(R.HalfExtentY, A, R.InertiaX);  // per unit of eccentricity in Y
    const double ax = LeverTerm(R.HalfExtentX, A, R.InertiaY);

    for (const TAxialPileLength& row : Single.Lengths) {
        const TAxialPile pier(Profile, pierWidth, pierWidth, row.Length, P.PileTopDepth, pierArea, pierArea,
                              pierPerimeter, 0.0, 1.0, Single.PileModulus, P.PileType, P.PileMaterial,
                              TPileShape::Other, P.HPTable, P.HPIndex, 1.0, typed);
        TAxialPileGroupLength g;
        g.Length = row.Length;
        g.BlockSide = pier.UltimateSideCapacity() / F;
        const double Qs1 = row.SideCapacity / F;
        const double Qt1 = row.TipCapacity / F;
        g.Efficiency = PileGroupEfficiency(n, Qs1, g.BlockSide, In.TransitionCoefficient);

        if (In.MomentType == TGroupMomentType::ConstantEccentricity) {
            const double D = EccentricLoadDivisor(n, In.EccentricityX, In.EccentricityY, R.HalfExtentX, R.HalfExtentY,
                                                  A, R.InertiaX, R.InertiaY);
            g.SideResistance = g.Efficiency * Qs1 / D;
            g.TipResistance = Qt1 / D;
        } else {
            // The moments put |Mx| ay + |My| ax on the outermost pile; they
            // leave the group n (Q0 - m) of allowed load, which the
            // eccentricities e = M / allowed reproduce.
            const double m = std::fabs(In.MomentX) * ay + std::fabs(In.MomentY) * ax;
            const double perPile = g.Efficiency * Qs1 / P.PileSideFS + Qt1 / P.PileTipFS;
            const double moment = m * (1.0 / P.PileSideFS + 1.0 / P.PileTipFS);
            if (moment >= perPile) RaiseProgramError("THE MOMENT IS TOO LARGE FOR THE PILE GROUP");
            double side = n * (g.Efficiency * Qs1 - m);
            double tip = n * (Qt1 - m);
            double allowed = side / P.PileSideFS + tip / P.PileTipFS;
            if (!(allowed > 0.0)) RaiseProgramError("THE MOMENT IS TOO LARGE FOR THE PILE GROUP");
            double eY = In.MomentY / allowed;
            double eX = In.MomentX / allowed;
            bool settled = false;
            for (int pass = 0; pass < MaxGroupMomentPasses && !settled; ++pass) {
                const double D = 1.0 / n + std::fabs(eX) * ay + std::fabs(eY) * ax;
                side = g.Efficiency * Qs1 / D;
                tip = Qt1 / D;
                allowed = side / P.PileSideFS + tip / P.PileTipFS;
                if (!(allowed > 0.0)) RaiseProgramError("THE MOMENT IS TOO LARGE FOR THE PILE GROUP");
                const double nextY = In.MomentY / allowed;
                const double nextX = In.MomentX / allowed;
                settled = std::hypot(nextY - eY, nextX - eX) < kMomentTolerance;
                eY = nextY;
                eX = nextX;
            }
            if (!settled)
                RaiseProgramError("THE MOMENT IS TOO LARGE FOR THE PILE GROUP: ITS CAPACITY DID NOT SETTLE IN " +
                                  std::to_string(MaxGroupMomentPasses) + " PASSES");
            g.SideResistance = side;
            g.TipResistance = tip;
        }
        g.AllowedLoad = g.SideResistance / P.PileSideFS + g.TipResistance / P.PileTipFS;
        R.Lengths.push_back(g);
    }
    return R;
}

void CommitAxialPileGroup(const TAxialPileGroupResult& R) {
    // The allowed load of each length, the longest first.
    GroupAllowableLoads.clear();
    for (const TAxialPileGroupLength& l : R.Lengths) GroupAllowableLoads.push_back(l.AllowedLoad);
}

TGroupLoadSettlement AxialPileGroupLoadSettlement(const TAxialPileDesignResult& Single,
                                                  const TAxialPileGroupResult& Group, std::size_t Index) {
    if (Index >= Group.Lengths.size() || Index >= Single.Lengths.size() ||
        Group.Lengths.size() != Single.Lengths.size())
        RaiseProgramError("RUN THE PILE GROUP ANALYSIS FIRST");
    const TAxialPileDesignInput& P = Single.Input;
    const TAxialPileGroupLength& g = Group.Lengths[Index];
    const TAxialPile pile(Group.Profile, P.Width, Single.PileTipWidth, g.Length, P.PileTopDepth,
                          P.CrossSectionalArea, P.TipCrossSectionalArea, P.Perimeter, P.WallThickness,
                          Single.PilePlugRatio, Single.PileModulus, P.PileType, P.PileMaterial, P.PileShape,
                          P.HPTable, P.HPIndex, g.Efficiency, P.UserSection);
    const int points = P.LoadSettlementPoints;
    TGroupLoadSettlement C;
    C.Loads.assign(static_cast<std::size_t>(points) + 1, 0.0);
    C.Settlements.assign(static_cast<std::size_t>(points) + 1, 0.0);
    const double ds = TipSettlementStep(Group.Profile.UnitSystem);
    for (int j = 1; j <= points; ++j) {
        double top = 0.0;
        C.Loads[static_cast<std::size_t>(j)] = Group.PileCount * pile.MobilizedPileLoad(j * ds, top);
        C.Settlements[static_cast<std::size_t>(j)] = top;
    }
    return C;
}

std::array<std::string, 5> AxialPileGroupGridUnits(uint8_t Units) {
    const std::string F = ForceUnitLabel(Units);
    return {LengthUnitLabel(Units), F, F, F, ""};
}

void WriteAxialPileGroupInputs(TResultText& Text, const TAxialPileDesignInput& Pile, const TAxialPileGroupInput& In,
                               uint8_t Units) {
    const std::string L = LengthUnitLabel(Units);
    WriteAxialPileInputs(Text, Pile);
    Text.InputText("PILE ROWS", std::to_string(In.Rows));
    Text.InputText("PILE COLUMNS", std::to_string(In.Columns));
    Text.Input("X SPACING", In.SpacingX, 10, 3, L);
    Text.Input("Y SPACING", In.SpacingY, 10, 3, L);
    Text.InputText("TOP OF PILE FIXED TO ROTATION", In.TopFixed ? "YES" : "NO");
    Text.Input("GROUP VERTICAL LOAD", In.VerticalLoad / ForcePerForceUnit(Units), 10, 2, ForceUnitLabel(Units));
    if (In.MomentType == TGroupMomentType::ConstantEccentricity) {
        Text.Input("ECCENTRICITY IN X", In.EccentricityX, 10, 3, L);
        Text.Input("ECCENTRICITY IN Y", In.EccentricityY, 10, 3, L);
    } else {
        Text.Input("MOMENT ABOUT Y AXIS", In.MomentY, 10, 2, MomentUnitLabel(Units));
        Text.Input("MOMENT ABOUT X AXIS", In.MomentX, 10, 2, MomentUnitLabel(Units));
    }
    Text.Input("TRANSITION COEFFICIENT", In.TransitionCoefficient, 10, 3);
}

std::string AxialPileGroupFileText(const TAxialPileDesignResult& Single, const TAxialPileGroupResult& Group) {
    const uint8_t units = Group.Profile.UnitSystem;
    TResultText t;
    t.Begin("BEARING CAPACITY OF PILE GROUP");
    WriteAxialPileGroupInputs(t, Single.Input, Group.Input, units);
    t.EmptyLine();
    t.Row({kAxialPileGroupGridHeadings.begin(), kAxialPileGroupGridHeadings.end()});
    const std::array<std::string, 5> columnUnits = AxialPileGroupGridUnits(units);
    t.Row({columnUnits.begin(), columnUnits.end()});
    for (const TAxialPileGroupLength& g : Group.Lengths)
        t.Row({TResultText::Number(g.Length, 8, 2), TResultText::Number(g.TipResistance, 10, 2),
               TResultText::Number(g.SideResistance, 10, 2), TResultText::Number(g.AllowedLoad, 10, 2),
               TResultText::Number(g.Efficiency, 10, 4)});
    t.Notes(RunEstimateNotices(Group.Profile, false));
    return t.Bytes();
}

std::vector<TGroupLoadSettlement> AxialPileGroupLoadSettlements(const TAxialPileDesignResult& Single,
                                                                const TAxialPileGroupResult& Group) {
    std::vector<TGroupLoadSettlement> curves;
    curves.reserve(Group.Lengths.size());
    for (std::size_t i = 0; i < Group.Lengths.size(); ++i)
        curves.push_back(AxialPileGroupLoadSettlement(Single, Group, i));
    return curves;
}

std::string AxialPileGroupLoadSettlementFileText(const TAxialPileDesignResult& Single,
                                                 const TAxialPileGroupResult& Group,
                                                 const std::vector<TGroupLoadSettlement>& Curves) {
    if (Curves.empty() || Curves.size() != Group.Lengths.size()) RaiseProgramError("RUN THE PILE GROUP ANALYSIS FIRST");
    const std::size_t points = Curves.front().Loads.size();
    for (const TGroupLoadSettlement& c : Curves)
        if (c.Loads.size() != points || c.Settlements.size() != points)
            RaiseProgramError("RUN THE PILE GROUP ANALYSIS FIRST");
    const uint8_t system = Group.Profile.UnitSystem;
    const double F = ForcePerForceUnit(system);
    const double S = SmallLengthsPerLengthUnit(system);  // ft to in., m to mm
    const std::string units =
        LengthUnitLabel(system) + ";" + SmallLengthUnitLabel(system) + ";" + ForceUnitLabel(system);
    TResultText t;
    t.Begin("LOAD VS DEFORMATION OF EACH PILE GROUP");
    WriteAxialPileGroupInputs(t, Single.Input, Group.Input, system);
    t.EmptyLine();
    t.Row(std::vector<std::string>(Curves.size(), "PILE LENGTH;SETTLEMENT;LOAD"));
    t.Row(std::vector<std::string>(Curves.size(), units));
    for (std::size_t p = 0; p < points; ++p) {
        std::vector<std::string> cells;
        for (std::size_t j = 0; j < Curves.size(); ++j) {
            cells.push_back(TResultText::Number(Group.Lengths[j].Length, 10, 2));
            cells.push_back(TResultText::Number(Curves[j].Settlements[p] * S, 10, 6));
            cells.push_back(TResultText::Number(Curves[j].Loads[p] / F, 10, 4));
        }
        t.Row(cells);
    }
    t.Notes(RunEstimateNotices(Group.Profile, false));
    return t.Bytes();
}
