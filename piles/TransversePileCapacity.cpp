#include "piles/TransversePileCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/GlobalsUnits.h"
#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Penalty on the diagonal that holds a prescribed top deflection or rotation.
constexpr double kPenalty = 1e25;
// Deflections (and ultimate resistances) below this are taken as this value
// where the curves divide by them.
constexpr double kTinyDeflection = 1e-7;
constexpr double kChangeTolerance = 1e-6;
// The smallest share of the soil in the stiffness of the deflections (soil
// terms over bending terms on the diagonal) with which a pile that rests on
// its soil against a rigid movement is solved: below it, a stiff short pile
// of many elements keeps fewer than three digits of its soil stiffness once
// the bending terms are added, and its solution is round-off.
constexpr double kMinSoilShare = 1000.0 * std::numeric_limits<double>::epsilon();
// A stiff short pile whose elements keep less than kMinSoilShare is solved on
// fewer elements, chosen for this share (at least kMinCoarseElements).
constexpr double kCoarseSoilShare = 1e-10;
constexpr int kMinCoarseElements = 20;
// Relative step of the numerical slope of a reaction law of the caller's.
constexpr double kSlopeStep = 1e-4;
constexpr int kIterationLimit = 1000;
constexpr int kMinElements = 2;
constexpr int kMaxElements = 10000;
// Friction-angle limits of the granular curve.
constexpr double kMinUltimatePhi = 20.0;
constexpr double kMinStiffnessPhi = 26.0;
constexpr double kMaxStiffnessPhi = 45.0;
// Inches per foot and per metre; lb/in^3 to pcf and to kN/m^3.
constexpr double kPciToPcf = 1728.0;
constexpr double kPciToKNPerM3 = 271.447;
// Soft-clay curve p/pu = r(y/y50): r = a s / (1 + (a s / b)^m)^(1/m).
constexpr double kClayA = 683.999982105131;
constexpr double kClayB = 14.119467202655;
constexpr double kClayM = 0.137618848924;
constexpr double kClayInverseM = 7.266446477489795;
// r rises monotonically and passes 1 before s = 8.2 (r(8.2) = 1.0037): from
// there on the reaction is the plateau pu, without evaluating r.
constexpr double kClayPlateauRatio = 8.2;

const char* const kCannotRun = "THE LATERAL PILE ANALYSIS CANNOT RUN: ";

[[noreturn]] void Refuse(const std::string& Why) { RaiseProgramError(kCannotRun + Why); }

void RequireFinite(double Value) {
    if (!std::isfinite(Value)) Refuse("AN INPUT IS NOT A NUMBER");
}

bool IsUndrainedCohesive(const TLayer& Layer) {
    const bool fine = Layer.MaterialType == TMaterial::Silt || Layer.MaterialType == TMaterial::Clay ||
                      Layer.MaterialType == TMaterial::Organic;
    return fine && !Layer.Drained;
}

double Sign(double X) { return X > 0.0 ? 1.0 : (X < 0.0 ? -1.0 : 0.0); }

}  // namespace

void TransversePileSectionInertia(const TTransversePileSection& Section, uint8_t Units, double& Ix, double& Iy) {
    const double B = Section.Width;
    Ix = 0.0;
    Iy = 0.0;
    switch (Section.Shape) {
    case TPileShape::Cylindrical:
        Ix = kPi * std::pow(B, 4) / 64.0;
        Iy = Ix;
        break;
    case TPileShape::Square:
        Ix = std::pow(B, 4) / 12.0;
        Iy = Ix;
        break;
    case TPileShape::Pipe: {
        const double t = Section.WallThickness / (Units == 1 ? kMillimetresPerMetre : kInchesPerFoot);
        const double Di = B - 2.0 * t;
        if (t < 0.0 || Di <= 0.0) Refuse("THE PIPE WALL THICKNESS MUST LIE BETWEEN ZERO AND HALF THE PILE WIDTH");
        Ix = kPi * (std::pow(B, 4) - std::pow(Di, 4)) / 64.0;
        Iy = Ix;
        break;
    }
    case TPileShape::HP: {
        const double f = std::pow(Units == 1 ? kInchesPerMetre : kInchesPerFoot, 4);
        Ix = Section.HPIx / f;
        Iy = Section.HPIy / f;
        break;
    }
    case TPileShape::Other:
    case TPileShape::Helical:
        break;
    }
}

TTransversePile::TTransversePile(int myNE, TPileMaterial myPileMaterial, TTransverseDirection MyDirection,
                                 double myLength, double myDepthOfTop, double myMaterialStrength,
                                 double myMaterialModulus, double MyPf, double MyTopAxial, double myTopLoad,
                                 double mytopMoment, double myTopDeflection, double myTopRotation,
                                 bool bFixedDisplacement, bool bFixedRotation, bool& Converged,
                                 const TTransversePileSection& Section, const TSoilProfile& Profile, TPYLaw Law)
    : fL(myLength),
      fEp(myMaterialModulus),
      fNE(myNE),
      fNpTop(MyTopAxial),
      fVpTop(myTopLoad),
      fTopLoad(myTopLoad),
      fMpTop(mytopMoment),
      fbDeflTop(bFixedDisplacement),
      fbRotTop(bFixedRotation),
      fDeflTop(myTopDeflection),
      fRotTop(myTopRotation),
      fDepthOfTop(myDepthOfTop),
      fpf(MyPf),
      fDirection(MyDirection),
      fUnits(Profile.UnitSystem),
      fSection(Section),
      fProfile(Profile),
      fLaw(std::move(Law)) {
    if (myPileMaterial == TPileMaterial::Concrete)
        fFcp = myMaterialStrength;
    else
        fFY = myMaterialStrength;
    for (double v : {myLength, myDepthOfTop, myMaterialStrength, myMaterialModulus, MyPf, MyTopAxial, myTopLoad,
                     mytopMoment, myTopDeflection, myTopRotation, Section.Width, Section.Area,
                     Section.WallThickness, Section.HPIx, Section.HPIy})
        RequireFinite(v);
    if (fUnits > 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
    if (myNE < kMinElements || myNE > kMaxElements)
        Refuse("THE PILE IS DIVIDED INTO " + std::to_string(myNE) + " ELEMENTS; " + std::to_string(kMinElements) +
               " TO " + std::to_string(kMaxElements) + " ARE ALLOWED");
    if (!(myLength > 0.0)) Refuse("THE PILE LENGTH MUST BE GREATER THAN ZERO");
    if (myDepthOfTop < 0.0) Refuse("THE DEPTH OF THE PILE TOP MUST NOT BE NEGATIVE");
    if (!(Section.Width > 0.0)) Refuse("THE PILE WIDTH MUST BE GREATER THAN ZERO");
    if (myMaterialModulus < 0.0) Refuse("THE MODULUS OF THE PILE MATERIAL MUST NOT BE NEGATIVE");
    if (MyPf < 0.0) Refuse("THE P-MULTIPLIER MUST NOT BE NEGATIVE");
    if (!fLaw && (fProfile.LayerCount < 1 || static_cast<int>(fProfile.Layers.size()) <= fProfile.LayerCount))
        Refuse("NO SOIL LAYER IS DEFINED");
    Solve(Converged);
}

const TLayer& TTransversePile::LayerAt(double depth, int& Index) const {
    Index = LayerIndexAtDepth(fProfile, depth);
    if (Index < 0 || Index >= static_cast<int>(fProfile.Layers.size())) Refuse("NO SOIL LAYER IS DEFINED");
    return fProfile.Layers[static_cast<std::size_t>(Index)];
}

TTransversePile::TSoilPoint TTransversePile::SoilPointAt(double depth, double Width) const {
    if (!(Width > 0.0)) Refuse("THE PILE WIDTH MUST BE GREATER THAN ZERO");
    int index = 0;
    const TLayer& layer = LayerAt(depth, index);
    const double x = depth - fDepthOfTop;
    const double ds = EffectiveStressAtDepth(fProfile, depth) - EffectiveStressAtDepth(fProfile, fDepthOfTop);
    TSoilPoint p;
    if (IsUndrainedCohesive(layer)) {
        const double c = layer.cohesion;
        if (!(c > 0.0))
            Refuse("LAYER " + std::to_string(index) + " IS UNDRAINED BUT HAS NO POSITIVE COHESION");
        p.Cohesive = true;
        p.pu = std::min(9.0 * c * Width, Width * c * (3.0 + ds / c + 0.5 * x / Width)) * fpf;
        const double eps50 = (fUnits == 1 ? 0.07192039 : 0.36658012) * std::pow(c, -0.53590963);
        p.y50 = 2.5 * eps50 * Width;
    } else {
        const double phi = std::max(layer.FrictionAngle, kMinUltimatePhi);
        const double C1 = 0.00018667 * std::pow(phi, 3) - 0.00908571 * phi * phi + 0.21647619 * phi - 1.44085714;
        const double C2 = -0.00009333 * std::pow(phi, 3) + 0.01122857 * phi * phi - 0.27438095 * phi + 3.32028571;
        const double C3 = 0.00061 * std::pow(phi, 4) - 0.06263333 * std::pow(phi, 3) + 2.55575 * phi * phi -
                          46.43916667 * phi + 318.6;
        p.pu = std::min((C1 * x + C2 * Width) * ds, C3 * Width * ds) * fpf;
        if (p.pu == 0.0) p.pu = kTinyDeflection;
        p.A = std::max(3.0 - 0.8 * x / Width, 0.9);
        p.kx = InitialStiffness(depth) * x;
    }
    return p;
}

double TTransversePile::PressureAtPoint(const TSoilPoint& Point, double deflection) {
    if (Point.Cohesive) {
        const double s = deflection / Point.y50;
        if (s >= kClayPlateauRatio) return Point.pu;
        const double as = kClayA * s;
        const double r = as / std::pow(1.0 + std::pow(as / kClayB, kClayM), kClayInverseM);
        return Point.pu * std::min(r, 1.0);
    }
    const double y = deflection == 0.0 ? kTinyDeflection : deflection;
    const double plateau = Point.A * Point.pu;
    return plateau * std::tanh(Point.kx * y / plateau);
}

double TTransversePile::SlopeAtPoint(const TSoilPoint& Point, double deflection) {
    if (Point.Cohesive) {
        // d/ds of a s / (1 + (a s / b)^m)^(1/m) is a / (1 + (a s / b)^m)^(1/m + 1).
        const double s = deflection / Point.y50;
        if (s >= kClayPlateauRatio) return 0.0;
        const double as = kClayA * s;
        const double u = std::pow(1.0 + std::pow(as / kClayB, kClayM), kClayInverseM);
        if (as / u >= 1.0) return 0.0;  // on the plateau pu
        return Point.pu / Point.y50 * kClayA / (u * (1.0 + std::pow(as / kClayB, kClayM)));
    }
    const double plateau = Point.A * Point.pu;
    const double t = std::tanh(Point.kx * deflection / plateau);
    return Point.kx * (1.0 - t * t);
}

double TTransversePile::ReactionSlope(const TSoilPoint& Point, double depth, double Width, double deflection) const {
    if (fLaw) {
        const double h = kSlopeStep * std::max(deflection, kTinyDeflection);
        const double up = Reaction(Point, depth, Width, deflection + h);
        const double down = Reaction(Point, depth, Width, std::max(deflection - h, 0.0));
        return (up - down) / (deflection + h - std::max(deflection - h, 0.0));
    }
    return SlopeAtPoint(Point, deflection);
}

double TTransversePile::Reaction(const TSoilPoint& Point, double depth, double Width, double deflection) const {
    if (fLaw) {
        const double p = fLaw(depth, Width, deflection);
        if (!std::isfinite(p)) Refuse("THE SOIL REACTION IS NOT A NUMBER");
        return p;
    }
    return PressureAtPoint(Point, deflection);
}

double TTransversePile::pult(double depth, double Width) const { return SoilPointAt(depth, Width).pu; }

double TTransversePile::TransversePressure(double depth, double Width, double deflection) const {
    if (fLaw) return Reaction(TSoilPoint{}, depth, Width, deflection);
    return PressureAtPoint(SoilPointAt(depth, Width), deflection);
}

double TTransversePile::InitialStiffness(double depth) const {
    int index = 0;
    const TLayer& layer = LayerAt(depth, index);
    const double phi = ClampValue(layer.FrictionAngle, kMinStiffnessPhi, kMaxStiffnessPhi);
    double k = 0.0;  // lb/in^3
    if (phi <= 29.0)
        k = 0.475 * std::pow(phi, 3) - 37.975 * phi * phi + 1012.0 * phi - 8985.8;
    else if (fProfile.WaterTableDefined && depth > fProfile.WaterTableDepth)
        k = -0.01006734 * std::pow(phi, 4) + 1.58257576 * std::pow(phi, 3) - 91.54523569 * phi * phi +
            2326.67070706 * phi - 21950.90909082;
    else
        k = -0.00819685 * std::pow(phi, 4) + 1.42943723 * std::pow(phi, 3) - 88.87324254 * phi * phi +
            2389.73288238 * phi - 23614.92532455;
    return k * (fUnits == 1 ? kPciToKNPerM3 : kPciToPcf);
}

double TTransversePile::epsilon50(double depth) const {
    int index = 0;
    const double c = LayerAt(depth, index).cohesion;
    if (!(c > 0.0)) Refuse("LAYER " + std::to_string(index) + " IS UNDRAINED BUT HAS NO POSITIVE COHESION");
    return (fUnits == 1 ? 0.07192039 : 0.36658012) * std::pow(c, -0.53590963);
}

void TTransversePile::ElementStiffness(double E, double I, double L, double K, double N, Mat4x4& ElemMatrix) {
    BeamOnSpringsElement(E, I, L, K, N, ElemMatrix);
}

void TTransversePile::AssembleStiffnessMatrix(int NrE, double E, const DArray& B, const DArray& I, const DArray& L,
                                              const DArray& GenDef, double N, Array2D& Stiffness) {
    TBandMatrix band;
    AssembleBand(NrE, E, B, I, L, GenDef, N, band, false, nullptr);
    Stiffness.assign(static_cast<std::size_t>(band.N) + 1, std::vector<double>(5, 0.0));
    for (int i = 1; i <= band.N; ++i) std::copy(band.Row(i), band.Row(i) + 5, Stiffness[static_cast<std::size_t>(i)].begin());
    NodalSoilResults(NrE, B, L, GenDef);
}

void TTransversePile::AssembleBand(int NrE, double E, const DArray& B, const DArray& I, const DArray& L,
                                   const DArray& GenDef, double N, TBandMatrix& Stiffness, bool Tangent,
                                   double* SoilShare) const {
    const int n = 2 * NrE + 2;
    for (const DArray* a : {&B, &I, &L}) {
        if (static_cast<int>(a->size()) < NrE + 2) Refuse("THE SECTION ARRAYS ARE SHORTER THAN THE PILE");
    }
    if (static_cast<int>(GenDef.size()) < n + 1) Refuse("THE DISPLACEMENTS ARE SHORTER THAN THE PILE");
    Stiffness.Reset(n, 4);
    // The soil terms of this pile's own arrays were computed once; other
    // arrays are evaluated as they come.
    const bool cached = &B == &Bp && &L == &DL && NrE == fNE && !fElementSoil.empty();

    Mat4x4 k{};
    double z = fDepthOfTop;
    double soilTerms = 0.0;
    double bendingTerms = 0.0;
    for (int i = 1; i <= NrE; ++i) {
        z += 0.5 * L[i];
        const double width = 0.5 * (B[i] + B[i + 1]);
        double ym = 0.5 * (GenDef[2 * i - 1] + GenDef[2 * i + 1]);
        if (std::abs(ym) < kTinyDeflection) ym = kTinyDeflection;
        const double depth = cached ? fElementDepth[i] : z;
        const TSoilPoint point = cached ? fElementSoil[i] : (fLaw ? TSoilPoint{} : SoilPointAt(depth, width));
        // The secant modulus, or for the stability of a solution the slope of the curve.
        const double K = Tangent ? ReactionSlope(point, depth, width, std::abs(ym))
                                 : Reaction(point, depth, width, std::abs(ym)) / std::abs(ym);
        BeamOnSpringsElement(E, I[i], L[i], K, N, k);
        AddBeamElementToBand(k, i, Stiffness);
        // The diagonal terms of the deflections: 156 K L / 420 of the soil, 12 E I / L^3 of the bending.
        soilTerms += 156.0 * K * L[i] / 420.0;
        bendingTerms += 12.0 * E * I[i] / (L[i] * L[i] * L[i]);
        z += 0.5 * L[i];
    }
    if (SoilShare) *SoilShare = bendingTerms > 0.0 ? soilTerms / bendingTerms : std::numeric_limits<double>::infinity();
    if (fbRotTop) Stiffness.Row(2)[1] = kPenalty;
    if (fbDeflTop) Stiffness.Row(1)[1] = kPenalty;
}

void TTransversePile::NodalSoilResults(int NrE, const DArray& B, const DArray& L, const DArray& GenDef) {
    const bool cached = &B == &Bp && &L == &DL && NrE == fNE && !fNodeSoil.empty();
    pr.assign(static_cast<std::size_t>(NrE + 2), 0.0);
    Kr.assign(static_cast<std::size_t>(NrE + 2), 0.0);
    for (int i = 1; i <= NrE + 1; ++i) {
        const double depth = cached ? fNodeDepth[i] : fDepthOfTop + (i - 1) * L[1];
        const TSoilPoint point = cached ? fNodeSoil[i] : (fLaw ? TSoilPoint{} : SoilPointAt(depth, B[i]));
        const double y = GenDef[2 * i - 1];
        const double magnitude = std::abs(y);
        if (y != 0.0) {
            pr[i] = Sign(y) * Reaction(point, depth, B[i], magnitude);
            Kr[i] = std::abs(pr[i]) / std::max(magnitude, kTinyDeflection);
        } else {
            // No deflection: the secant modulus of the curve's start.
            Kr[i] = Reaction(point, depth, B[i], kTinyDeflection) / kTinyDeflection;
        }
    }
}

void TTransversePile::Solve(bool& Converged) {
    Prepare();
    Iterate(false, Converged);
}

bool TTransversePile::SolveAgain(double myLength, double MyPf, double myTopDeflection) {
    for (double v : {myLength, MyPf, myTopDeflection}) RequireFinite(v);
    if (!(myLength > 0.0)) Refuse("THE PILE LENGTH MUST BE GREATER THAN ZERO");
    if (MyPf < 0.0) Refuse("THE P-MULTIPLIER MUST NOT BE NEGATIVE");
    if (!fbDeflTop || fLaw) Refuse("ONLY A PILE WITH A PRESCRIBED TOP DEFLECTION ON THE SOIL CURVES IS SOLVED AGAIN");
    const bool same = myLength == fL && MyPf == fpf && !fElementSoil.empty();
    fDeflTop = myTopDeflection;
    if (!same) {
        fL = myLength;
        fpf = MyPf;
        Prepare();
    }
    bool converged = true;
    Iterate(same, converged);
    return converged;
}

void TTransversePile::Prepare() {
    const int NEl = fNE;
    const std::size_t nodes = static_cast<std::size_t>(NEl + 2);
    const double delta = fL / NEl;

    DL.assign(nodes, 0.0);
    for (int i = 1; i <= NEl; ++i) DL[i] = delta;
    double inertiaX = 0.0;
    double inertiaY = 0.0;
    TransversePileSectionInertia(fSection, fUnits, inertiaX, inertiaY);
    Bp.assign(nodes, 0.0);
    Ap.assign(nodes, 0.0);
    Ix.assign(nodes, 0.0);
    Iy.assign(nodes, 0.0);
    for (int i = 1; i <= NEl + 1; ++i) {
        Bp[i] = fSection.Width;
        Ap[i] = fSection.Area;
        Ix[i] = inertiaX;
        Iy[i] = inertiaY;
    }

    // The soil terms at the element centres and the nodes, once.
    fElementDepth.assign(nodes, 0.0);
    fNodeDepth.assign(nodes, 0.0);
    double z = fDepthOfTop;
    for (int i = 1; i <= NEl; ++i) {
        z += 0.5 * DL[i];
        fElementDepth[i] = z;
        z += 0.5 * DL[i];
    }
    for (int i = 1; i <= NEl + 1; ++i) fNodeDepth[i] = fDepthOfTop + (i - 1) * DL[1];
    fElementSoil.assign(nodes, TSoilPoint{});
    fNodeSoil.assign(nodes, TSoilPoint{});
    if (!fLaw) {
        for (int i = 1; i <= NEl; ++i) fElementSoil[i] = SoilPointAt(fElementDepth[i], 0.5 * (Bp[i] + Bp[i + 1]));
        for (int i = 1; i <= NEl + 1; ++i) fNodeSoil[i] = SoilPointAt(fNodeDepth[i], Bp[i]);
    }
}

TTransversePile::TMeshSolution TTransversePile::IterateMesh(int NrE, const DArray& B, const DArray& I,
                                                            const DArray& L, DArray& GenOld, DArray& GenNew,
                                                            DArray& LastAssembled) {
    const int n = 2 * NrE + 2;
    DArray& F = fLoads;
    F.assign(static_cast<std::size_t>(n + 1), 0.0);
    LastAssembled.assign(static_cast<std::size_t>(n + 1), 0.0);
    TMeshSolution m;
    for (;;) {
        ++m.Iterations;
        std::fill(F.begin(), F.end(), 0.0);
        F[1] = fVpTop;
        F[2] = fMpTop;
        if (fbRotTop) F[2] = fRotTop * kPenalty;
        if (fbDeflTop) F[1] = fDeflTop * kPenalty;
        // The soil results of the nodes are needed for the last assembly
        // only: they are computed once, after the loop, for its displacements.
        AssembleBand(NrE, fEp, B, I, L, GenOld, fNpTop, fBand, false, &m.SoilShare);
        LastAssembled.swap(GenOld);
        // A singular secant stiffness (a zero pivot: the soil terms were lost
        // beside the bending terms, or the axial load balances them) ends the
        // solution, keeping the displacements of the iteration before. One
        // that is not positive definite is solved on: under an axial load an
        // iterate may pass where the pile buckles at its secant moduli, and
        // the stability of where it settles is checked below.
        if (TrySolveBandedSystem(fBand, F, false) != TBandSolution::Solved) {
            m.Singular = true;
            GenNew = LastAssembled;
            GenOld = LastAssembled;
            break;
        }
        GenNew = F;
        const double change = BeamDeflectionChange(GenNew, LastAssembled, n);
        GenOld = GenNew;
        m.TopBeyondLength = std::abs(GenNew[1]) > fL;
        if (change < kChangeTolerance || m.Iterations >= kIterationLimit || m.TopBeyondLength) break;
    }
    // A pile free to move as a rigid body at its top rests on its soil
    // alone against that movement: its solution is round-off when the soil
    // terms are lost beside the bending terms.
    m.RoundOff = !(fbDeflTop && fbRotTop) && m.SoilShare < kMinSoilShare;
    const bool settled = !m.Singular && !m.TopBeyondLength && m.Iterations < kIterationLimit && !m.RoundOff;
    m.Unstable = settled && !StableAt(NrE, B, I, L, GenNew);
    m.Converged = settled && !m.Unstable;
    return m;
}

// A settled secant solution is an equilibrium of the pile, but under an axial
// compression not every equilibrium is one the load leads to: where the
// compression's geometric stiffness outweighs what the soil still adds for a
// further deflection (the slopes of its curves, below the secant moduli), the
// pile is past its largest load or leans against the load it carries (the
// work of the loads yT F = yT Ks y is negative only where the secant
// stiffness Ks, and with it the tangent one, is not positive definite). The
// solution is stable when the tangent stiffness at its displacements is
// positive definite.
bool TTransversePile::StableAt(int NrE, const DArray& B, const DArray& I, const DArray& L,
                               const DArray& GenDef) const {
    TBandMatrix tangent;
    AssembleBand(NrE, fEp, B, I, L, GenDef, fNpTop, tangent, true, nullptr);
    DArray rhs(static_cast<std::size_t>(tangent.N) + 1, 0.0);
    return TrySolveBandedSystem(tangent, rhs, true) == TBandSolution::Solved;
}

// The displacements of the pile's NrE equal elements, read from a solution of
// CoarseNE equal elements of the same pile through the cubic (Hermite) shape
// functions of its elements.
void TTransversePile::FromCoarseMesh(int CoarseNE, const DArray& Coarse, int NrE, DArray& Fine) const {
    const double h = fL / CoarseNE;
    const double d = fL / NrE;
    Fine.assign(static_cast<std::size_t>(2 * NrE + 3), 0.0);
    for (int j = 1; j <= NrE + 1; ++j) {
        const double x = (j - 1) * d;
        const int e = std::clamp(static_cast<int>(std::floor(x / h)), 0, CoarseNE - 1);  // 0-based element
        const double xi = std::clamp(x / h - e, 0.0, 1.0);
        const double y1 = Coarse[2 * e + 1], t1 = Coarse[2 * e + 2];
        const double y2 = Coarse[2 * e + 3], t2 = Coarse[2 * e + 4];
        const double xi2 = xi * xi, xi3 = xi2 * xi;
        Fine[2 * j - 1] = (1.0 - 3.0 * xi2 + 2.0 * xi3) * y1 + h * (xi - 2.0 * xi2 + xi3) * t1 +
                          (3.0 * xi2 - 2.0 * xi3) * y2 + h * (xi3 - xi2) * t2;
        Fine[2 * j] = (6.0 * xi2 - 6.0 * xi) / h * y1 + (1.0 - 4.0 * xi + 3.0 * xi2) * t1 +
                      (6.0 * xi - 6.0 * xi2) / h * y2 + (3.0 * xi2 - 2.0 * xi) * t2;
    }
}

void TTransversePile::Iterate(bool WarmStart, bool& Converged) {
    const int NEl = fNE;
    const int n = 2 * NEl + 2;
    const std::size_t nodes = static_cast<std::size_t>(NEl + 2);
    const double delta = fL / NEl;
    const DArray& I = BendingInertia();
    Defl.assign(nodes, 0.0);
    Rot.assign(nodes, 0.0);
    Vp.assign(nodes, 0.0);
    Mp.assign(nodes, 0.0);
    pr.assign(nodes, 0.0);
    Kr.assign(nodes, 0.0);
    // A warm start iterates from the last solution's displacements.
    if (!WarmStart || GenDeflOld.size() != static_cast<std::size_t>(n + 1)) {
        GenDeflOld.assign(static_cast<std::size_t>(n + 1), 0.0);
        GenDeflNew.assign(static_cast<std::size_t>(n + 1), 0.0);
    }
    fVpTop = fTopLoad;

    DArray& lastAssembled = fLastAssembled;
    TMeshSolution solution = IterateMesh(NEl, Bp, I, DL, GenDeflOld, GenDeflNew, lastAssembled);
    int iterations = solution.Iterations;
    if (solution.RoundOff || (solution.Singular && solution.SoilShare < kCoarseSoilShare)) {
        // A stiff short pile: its many short elements lose the soil terms
        // beside their bending terms (or keep too few of their digits for a
        // factorisation under an axial load). It is solved on fewer, longer elements
        // (the soil share grows with the fourth power of their length), and
        // the displacements of its nodes are read from that solution.
        const double share = std::max(solution.SoilShare, std::numeric_limits<double>::min());
        const double factor = std::ceil(std::pow(kCoarseSoilShare / share, 0.25));
        const int coarse = std::max(kMinCoarseElements, static_cast<int>(NEl / std::max(factor, 1.0)));
        if (coarse < NEl) {
            const double h = fL / coarse;
            DArray cL(static_cast<std::size_t>(coarse + 2), 0.0);
            DArray cB(static_cast<std::size_t>(coarse + 2), 0.0);
            DArray cI(static_cast<std::size_t>(coarse + 2), 0.0);
            for (int i = 1; i <= coarse + 1; ++i) {
                if (i <= coarse) cL[i] = h;
                cB[i] = Bp[1];
                cI[i] = I[1];
            }
            DArray old(static_cast<std::size_t>(2 * coarse + 3), 0.0);
            DArray solved = old;
            DArray assembled = old;
            solution = IterateMesh(coarse, cB, cI, cL, old, solved, assembled);
            iterations += solution.Iterations;
            FromCoarseMesh(coarse, solved, NEl, GenDeflNew);
            FromCoarseMesh(coarse, assembled, NEl, lastAssembled);
            GenDeflOld = GenDeflNew;
        }
    }
    fIterations = std::min(iterations, kIterationLimit);
    NodalSoilResults(NEl, Bp, DL, lastAssembled);
    Converged = solution.Converged;

    BeamNodeDisplacements(NEl, GenDeflNew, Defl, Rot);
    Mp[1] = fMpTop;
    Mp[NEl + 1] = 0.0;
    BeamInteriorMoments(NEl, fEp, I, delta, Defl, Mp);
    if (fbRotTop) Mp[1] = -fEp * I[1] * (-3.0 * Rot[1] + 4.0 * Rot[2] - Rot[3]) / (2.0 * delta);

    const double N = fNpTop;
    auto reduced = [&](int i) { return Mp[i] - N * Defl[i]; };
    Vp[1] = fVpTop;
    Vp[NEl + 1] = 0.0;
    BeamInteriorShears(NEl, delta, N, Defl, Mp, Vp);
    if (fbDeflTop) Vp[1] = -(-3.0 * reduced(1) + 4.0 * reduced(2) - reduced(3)) / (2.0 * delta);
    fVpTop = Vp[1];
}
