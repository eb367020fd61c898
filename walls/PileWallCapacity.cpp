#include "walls/PileWallCapacity.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

TAnchorArray Anchors;
TPileWall* PileWall = nullptr;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Lever depth that stands for the top of the wall or the excavation level.
constexpr double kLeverDepthAtZero = 1e-7;
// Spring modulus below the excavation level before the wall has moved.
constexpr double kInitialSpringModulus = 10000.0;
// Penalty that prescribes the displacement of a brace.
constexpr double kPenalty = 1e25;
constexpr int kMaxIterations = 1000;
constexpr double kConvergenceTolerance = 1e-5;
// A negative brace reaction relaxes the brace by 0.01 in or 0.2 mm per iteration.
constexpr double kBraceRelaxationUS = 0.01 / 12.0;
constexpr double kBraceRelaxationSI = 0.0002;
constexpr int kThrustStrips = 600;
// The strips of the last anchor may run below the retained height; this many
// retained heights bound them.
constexpr int kThrustStripLimit = 100 * kThrustStrips;

double SquaredTangent(double DegreesAngle) {
    const double t = std::tan(DegreesToRadians(DegreesAngle));
    return t * t;
}

}  // namespace

double StripLoadVerticalStress(double Magnitude, double Width, double DistanceToWall, double Depth) {
    if (2.0 * DistanceToWall >= Depth) return 0.0;
    const double spread = DistanceToWall + Width + Depth / 2.0;
    if (!(spread > 0.0)) return 0.0;
    return Magnitude * Width / spread;
}

// ---------------------------------------------------------------------------
// Anchors
// ---------------------------------------------------------------------------

TAnchor::TAnchor(bool bFixedMovement, double myAngle, double myMinAngle, double myForce, double myMaxForce,
                 double myDisplacement, double myDepth, double myHSpacing, double MyAnchorDiameter,
                 double MyAnchorLength, uint8_t Units)
    : fAngle(myAngle),
      fMinAngle(myMinAngle),
      fForce(myForce),
      fMaxForce(myMaxForce),
      fDepth(myDepth),
      fHSpacing(myHSpacing),
      fMovement(myDisplacement),
      fbMovement(bFixedMovement),
      fLength(MyAnchorLength) {
    if (!(myHSpacing > 0.0)) RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE HORIZONTAL ANCHOR SPACING");
    if (!(MyAnchorLength > 0.0)) RaiseProgramError("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE ANCHOR LENGTH");
    // The anchor bars are steel; the diameter is typed in mm or in.
    fModulusOfElasticity = kSteelModulusPsf * (Units == 1 ? kPsfToKPa : 1.0);
    fDiameter = MyAnchorDiameter * (Units == 1 ? 1.0 / kMillimetresPerMetre : 1.0 / kInchesPerFoot);
    // A head movement d along the wall's normal stretches the inclined bar by
    // d cos a, which adds (EA/L) d cos a to its axial force, and the bar holds
    // the wall with the horizontal part of that: (EA/L) cos^2 a per movement,
    // shared over the spacing.
    const double c = std::cos(fAngle);
    fStiffness = c * c * AxialStiffness() / fHSpacing;
}

double TAnchor::AxialStiffness() const {
    return kPi * fDiameter * fDiameter / 4.0 * fModulusOfElasticity / fLength;
}

double TAnchor::ResultingForce() const {
    return fbMovement ? fForce : fForce + AxialStiffness() * fMovement * std::cos(fAngle);
}

double TAnchor::HorizontalPull() const {
    return fbMovement ? fForce / fHSpacing : std::cos(fAngle) * ResultingForce() / fHSpacing;
}

// ---------------------------------------------------------------------------
// Coefficients and pressures
// ---------------------------------------------------------------------------

double TPileWall::Ko(double phi) { return 1.0 - std::sin(DegreesToRadians(phi)); }
double TPileWall::Ka(double phi) { return SquaredTangent(45.0 - phi / 2.0); }
double TPileWall::Kp(double phi) { return SquaredTangent(45.0 + phi / 2.0); }

// 1.5 / (4620.1 phi^-4.11), written without the power of a negative exponent
// so that a friction angle of 0 gives the limit 0 instead of a division by 0.
double TPileWall::ActiveDisplacementRatioMultiplier(double FrictionAngle) {
    return FrictionAngle > 0.0 ? 1.5 * std::pow(FrictionAngle, 4.11) / 4620.1 : 0.0;
}

double TPileWall::PassiveDisplacementRatioMultiplier(double FrictionAngle) {
    return FrictionAngle > 0.0 ? 1.5 * std::pow(FrictionAngle, 4.11) / 46201.0 : 0.0;
}

double TPileWall::ActivatedKa(double depth, double deflection, double phi) const {
    if (depth == 0.0) depth = kLeverDepthAtZero;
    return MobilisedCoefficient(Ko(phi), Ka(phi), ActiveDisplacementRatioMultiplier(phi) * deflection / depth, false);
}

double TPileWall::ActivatedKp(double depth, double deflection, double phi) const {
    if (depth == 0.0) depth = kLeverDepthAtZero;
    return MobilisedCoefficient(Ko(phi), Kp(phi), PassiveDisplacementRatioMultiplier(phi) * deflection / depth, true);
}

// Both branches start from the same at-rest coefficient (times the active
// load factor), so that the pressure on a side is continuous as the wall's
// movement changes sign; each then moves towards its own limit, the active
// coefficient times the load factor or the passive coefficient divided by
// the passive factor of safety.
double TPileWall::MobilisedCoefficient(double ko, double limit, double mobilisation, bool Passive) const {
    const double atRest = ko * FWFS.ActiveLF;
    const double target = Passive ? limit / FWFS.PassiveFS : limit * FWFS.ActiveLF;
    return (target - atRest) * std::tanh(std::fabs(mobilisation)) + atRest;
}

// One friction angle per layer for the whole solve, from a copy of the layer:
// a fine layer that is not drained gets its drained angle from the strength
// correlations as if it were drained. The correlations work on a copy of the
// site's profile, since one may refresh the overburdens of every layer.
void TPileWall::PrepareLayers() {
    const std::vector<TLayer>& layers = Site_.Profile.Layers;
    const int count = Site_.Profile.LayerCount;
    TSoilProfile profile = Site_.Profile;
    if (count < 1 || static_cast<int>(layers.size()) <= count)
        RaiseProgramError("THE WALL CANNOT BE SOLVED: NO SOIL LAYER IS DEFINED");
    LayerData_.assign(count + 1, TLayerPressureData{});
    for (int k = 1; k <= count; ++k) {
        const TLayer& layer = layers[k];
        double phi = layer.FrictionAngle;
        if (static_cast<int>(layer.MaterialType) >= static_cast<int>(TMaterial::Silt) && !layer.Drained) {
            TLayer drained = layer;
            drained.Drained = true;
            ComputeLayerStrength(profile, Site_.FinesConservatism, Site_.GranularStrengthSource,
                                 Site_.FinesStrengthSource, Site_.ConeAreaRatio, drained);
            phi = drained.FrictionAngle;
            if (std::fabs(phi) < 1e-7) phi = drained.ClayDrainedFrictionAngle;
        }
        if (static_cast<float>(phi) == 45.0f) phi = 50.0;
        if (!std::isfinite(phi) || phi < 0.0 || phi >= 90.0)
            RaiseProgramError("THE WALL CANNOT BE SOLVED: THE FRICTION ANGLE OF LAYER " + std::to_string(k) +
                              " MUST LIE BETWEEN 0 AND 90 DEGREES");
        TLayerPressureData& d = LayerData_[k];
        d.Phi = phi;
        d.Ko = Ko(phi);
        d.Ka = Ka(phi);
        d.Kp = Kp(phi);
        d.ActiveMultiplier = ActiveDisplacementRatioMultiplier(phi);
        d.PassiveMultiplier = PassiveDisplacementRatioMultiplier(phi);
    }
}

const TPileWall::TLayerPressureData& TPileWall::LayerAt(double TotalDepth) const {
    const TSoilProfile& profile = Site_.Profile;
    return LayerData_[LayerIndexAtDepth(profile.Layers, profile.LayerCount, fDepthOfTop + TotalDepth)];
}

double TPileWall::SidePressure(double TotalDepth, double deflection, TWallSide WallSide, bool Passive) const {
    double s;
    double z;
    if (WallSide == TWallSide::WSUpstream) {
        s = EffectiveStressAtDepth(Site_.Profile, fDepthOfTop + TotalDepth) - StressAtTop_;
        for (const TSurfacePressure& q : Site_.Surcharges)
            s += StripLoadVerticalStress(q.Magnitude, q.Width, q.DistanceToWall, TotalDepth);
        z = TotalDepth;
        if (!Passive && z <= 0.0) z = kLeverDepthAtZero;
    } else {
        s = EffectiveStressAtDepth(Site_.Profile, fDepthOfTop + TotalDepth) - StressAtExcavation_;
        z = TotalDepth - fH;
        if (Passive && z <= 0.0) z = kLeverDepthAtZero;
    }
    const TLayerPressureData& d = LayerAt(TotalDepth);
    if (z == 0.0) z = kLeverDepthAtZero;
    const double r = deflection / z;
    if (Passive) return s * MobilisedCoefficient(d.Ko, d.Kp, d.PassiveMultiplier * r, true);
    return s * MobilisedCoefficient(d.Ko, d.Ka, d.ActiveMultiplier * r, false);
}

double TPileWall::ActivePressure(double TotalDepth, double deflection, TWallSide WallSide) const {
    return SidePressure(TotalDepth, deflection, WallSide, false);
}

double TPileWall::PassivePressure(double TotalDepth, double deflection, TWallSide WallSide) const {
    return SidePressure(TotalDepth, deflection, WallSide, true);
}

double TPileWall::UpstreamWater(double TotalDepth) const {
    const double head = TotalDepth + fDepthOfTop - Site_.UpstreamWaterDepth;
    return head > 0.0 ? GammaWFactored * head : 0.0;
}

double TPileWall::DownstreamWater(double TotalDepth) const {
    const double head = TotalDepth + fDepthOfTop - fH - Site_.DownstreamWaterDepth;
    return head > 0.0 ? GammaWFactored * head : 0.0;
}

double TPileWall::DevelopedPressureForRHS(double z, double d) const {
    const TWallSide up = TWallSide::WSUpstream, dn = TWallSide::WSDownStream;
    const double retained = (d >= 0.0 ? ActivePressure(z, d, up) : PassivePressure(z, 0.0, up)) + UpstreamWater(z);
    if (z < fH) return retained;
    return retained - (d >= 0.0 ? PassivePressure(z, 0.0, dn) : ActivePressure(z, d, dn)) - DownstreamWater(z);
}

double TPileWall::TransversePressure(double z, double d) const {
    const TWallSide up = TWallSide::WSUpstream, dn = TWallSide::WSDownStream;
    if (z < fH) return d >= 0.0 ? 0.0 : PassivePressure(z, d, up) - PassivePressure(z, 0.0, up);
    if (d >= 0.0) return PassivePressure(z, d, dn) - PassivePressure(z, 0.0, dn);
    return PassivePressure(z, d, up) - PassivePressure(z, 0.0, up);
}

// The net pressure the beam carries at a depth: the load-vector pressure
// less what the springs below the excavation take. Above the excavation no
// spring acts, so a wall that moves into the retained soil there carries its
// at-rest pressure, not the passive pressure its movement would mobilise.
double TPileWall::TransverseTotalPressure(double z, double d) const {
    const TWallSide up = TWallSide::WSUpstream, dn = TWallSide::WSDownStream;
    if (z < fH) return (d >= 0.0 ? ActivePressure(z, d, up) : PassivePressure(z, 0.0, up)) + UpstreamWater(z);
    const double retained = (d >= 0.0 ? ActivePressure(z, d, up) : PassivePressure(z, d, up)) + UpstreamWater(z);
    return retained - (d >= 0.0 ? PassivePressure(z, d, dn) : ActivePressure(z, d, dn)) - DownstreamWater(z);
}

// ---------------------------------------------------------------------------
// Beam model
// ---------------------------------------------------------------------------

void TPileWall::ElementStiffness(double E, double I, double L, double K, double N, Mat4x4& m) {
    if (!(L > 0.0)) RaiseProgramError("THE WALL CANNOT BE SOLVED: AN ELEMENT HAS NO LENGTH");
    BeamOnSpringsElement(E, I, L, K, N, m);
}

void TPileWall::AssembleStiffnessMatrix(int NrE, double E, const DArray& I, DArray& L, const DArray& GenDef,
                                        double N, TBandMatrix& Stiffness) {
    // One block for the band, zeroed for every assembly (half-bandwidth 4).
    Stiffness.Reset(2 * NrE + 2, 4);
    L[0] = 0.0;
    double z = 0.0;
    Mat4x4 em{};
    for (int i = 1; i <= NrE; ++i) {
        z += L[i - 1] / 2.0 + L[i] / 2.0;
        const double d = (GenDef[2 * i - 1] + GenDef[2 * i + 1]) / 2.0;
        double K = 0.0;
        if (z > fH) K = d != 0.0 ? std::fabs(TransversePressure(z, d) / d) : kInitialSpringModulus;
        ElementStiffness(E, I[i], L[i], K, N, em);
        AddBeamElementToBand(em, i, Stiffness);
    }
    for (int i = 1; i <= fNE + 1; ++i) {
        double zi = (i - 1) * DL[1];
        if (zi <= 0.0) zi = kLeverDepthAtZero;
        Pr[i] = TransverseTotalPressure(zi, GenDef[2 * i - 1]);
    }
}

int TPileWall::NodeAtDepth(double Depth) const {
    const int n = static_cast<int>(std::nearbyint(Depth / DL[1])) + 1;
    return std::clamp(n, 1, fNE + 1);
}

// ---------------------------------------------------------------------------
// Construction and solution
// ---------------------------------------------------------------------------

TPileWall::TPileWall(const TPileWallSite& Site, int myNE, TPileMaterial myPileMaterial, double myRetainedHeight,
                     double myDepthOfEmbedment, double myDepthOfTop, double myPileMaterialStrength,
                     double myPileMaterialModulus, double MyMomentOfInertia, const TFlexWallFS& myFWFS,
                     TAnchorArray& myAnchorArray, bool bFixedDisplacement, bool& Converged)
    : Site_(Site) {
    Converged = true;
    if (myNE < 1) RaiseProgramError("THE WALL CANNOT BE SOLVED: IT NEEDS AT LEAST ONE ELEMENT");
    if (!(myRetainedHeight >= 0.0) || !(myDepthOfEmbedment >= 0.0) || !(myRetainedHeight + myDepthOfEmbedment > 0.0))
        RaiseProgramError("THE WALL CANNOT BE SOLVED: THE WALL LENGTH MUST BE GREATER THAN ZERO");
    if (!(myPileMaterialModulus > 0.0) || !(MyMomentOfInertia > 0.0))
        RaiseProgramError("THE WALL CANNOT BE SOLVED: THE MODULUS AND THE MOMENT OF INERTIA MUST BE GREATER THAN ZERO");
    if (!(myFWFS.PassiveFS > 0.0))
        RaiseProgramError("THE WALL CANNOT BE SOLVED: THE PASSIVE FACTOR OF SAFETY MUST BE GREATER THAN ZERO");
    fNE = myNE;
    fH = myRetainedHeight;
    fD = myDepthOfEmbedment;
    fL = fH + fD;
    fEp = myPileMaterialModulus;
    if (myPileMaterial == TPileMaterial::Concrete)
        fFcp = myPileMaterialStrength;
    else
        fFY = myPileMaterialStrength;
    fDepthOfTop = myDepthOfTop;
    FWFS = myFWFS;
    GammaWFactored = WaterUnitWeight(Site_.Profile.UnitSystem) * FWFS.WaterLF;
    fNpTop = fVpTop = fMpTop = 0.0;

    const int nodes = fNE + 2;
    DL.assign(nodes, 0.0);
    for (int i = 1; i <= fNE; ++i) DL[i] = fL / fNE;
    Ix.assign(nodes, 0.0);
    for (int i = 1; i <= fNE + 1; ++i) Ix[i] = MyMomentOfInertia;
    Defl.assign(nodes, 0.0);
    Rot.assign(nodes, 0.0);
    Vp.assign(nodes, 0.0);
    Mp.assign(nodes, 0.0);
    Pr.assign(nodes, 0.0);
    Kr.assign(nodes, 0.0);
    GenDeflOld.assign(2 * fNE + 3, 0.0);
    GenDeflNew.assign(2 * fNE + 3, 0.0);
    fMaxDeflection = fMinDeflection = 0.0;

    for (std::size_t k = 0; k < myAnchorArray.size(); ++k)
        if (!(myAnchorArray[k].fDepth >= 0.0 && myAnchorArray[k].fDepth <= fL))
            RaiseProgramError("THE DEPTH OF ANCHOR " + std::to_string(k + 1) +
                              " MUST LIE BETWEEN THE TOP OF THE WALL AND ITS TOE (0 TO " +
                              FloatToTextFixed(fL, 10, 2) + " " + LengthUnitLabel(Site_.Profile.UnitSystem) + ")");

    PrepareLayers();
    StressAtTop_ = EffectiveStressAtDepth(Site_.Profile, fDepthOfTop);
    StressAtExcavation_ = EffectiveStressAtDepth(Site_.Profile, fDepthOfTop + fH);
    Solve(myAnchorArray, bFixedDisplacement, Converged);
}

void TPileWall::Solve(TAnchorArray& anchors, bool bFixedDisplacement, bool& Converged) {
    const int unknowns = 2 * fNE + 2;
    const double dl = DL[1];
    const double relaxation = Site_.Profile.UnitSystem == 1 ? kBraceRelaxationSI : kBraceRelaxationUS;
    DArray R(2 * fNE + 3, 0.0);
    TBandMatrix K;
    const bool braced = bFixedDisplacement && !anchors.empty();
    DArray soilLoad;
    TBandMatrix beamStiffness;
    bool topTooLarge = false;
    int iteration = 0;
    for (;;) {
        ++iteration;
        std::fill(R.begin(), R.end(), 0.0);
        for (int i = 1; i <= fNE; ++i) {
            const double z = (i - 0.5) * dl;
            const double d = (Defl[i] + Defl[i + 1]) / 2.0;
            const double share = DevelopedPressureForRHS(z, d) * dl / 2.0;
            R[2 * i - 1] += share;
            R[2 * i + 1] += share;
        }
        // The soil's load and the beam's own stiffness, kept for the brace
        // reactions before the braces' penalties replace their rows.
        if (braced) soilLoad = R;
        for (TAnchor& a : anchors) {
            const int n = NodeAtDepth(a.fDepth);
            if (a.fbMovement)
                R[2 * n - 1] = a.fMovement * kPenalty;
            else
                R[2 * n - 1] -= std::cos(a.fAngle) * a.fForce / a.fHSpacing;
        }
        AssembleStiffnessMatrix(fNE, fEp, Ix, DL, GenDeflOld, fNpTop, K);
        if (braced) beamStiffness = K;
        for (TAnchor& a : anchors) {
            const int n = NodeAtDepth(a.fDepth);
            a.fDOF = n;
            if (a.fbMovement)
                K.Row(2 * n - 1)[1] = kPenalty;
            else
                K.Row(2 * n - 1)[1] += a.fStiffness;
        }
        SolveBandedSystem(K, R, 1);
        GenDeflNew = R;
        double change = BeamDeflectionChange(GenDeflNew, GenDeflOld, unknowns);
        GenDeflOld = GenDeflNew;
        BeamNodeDisplacements(fNE, GenDeflNew, Defl, Rot);
        if (change < kConvergenceTolerance && !anchors.empty()) {
            ResultPass();
            if (bFixedDisplacement) BraceReactions(anchors, beamStiffness, soilLoad);
            bool anyNegative = false;
            for (TAnchor& a : anchors) {
                a.fbNegativeForce = a.fForce < 0.0;
                if (a.fbNegativeForce) {
                    anyNegative = true;
                    a.fMovement -= relaxation;
                }
            }
            if (anyNegative) change = 2.0 * kConvergenceTolerance;
        }
        if (change < kConvergenceTolerance || iteration >= kMaxIterations) break;
        if (std::fabs(GenDeflNew[1]) > fL) {
            topTooLarge = true;
            break;
        }
    }
    Iterations = iteration;
    Converged = !(iteration >= kMaxIterations || topTooLarge || std::fabs(GenDeflNew[1]) > fL);
    ResultPass();
    if (!anchors.empty() && !bFixedDisplacement)
        for (TAnchor& a : anchors) a.fMovement = Defl[a.fDOF];
}

void TPileWall::ResultPass() {
    fMaxDeflection = -1e6;
    fMinDeflection = 1e6;
    BeamNodeDisplacements(fNE, GenDeflNew, Defl, Rot);
    for (int i = 1; i <= fNE + 1; ++i) {
        fMaxDeflection = std::max(fMaxDeflection, Defl[i]);
        fMinDeflection = std::min(fMinDeflection, Defl[i]);
    }
    const double dl = DL[1];
    Mp[1] = Mp[fNE + 1] = Vp[1] = Vp[fNE + 1] = 0.0;
    BeamInteriorMoments(fNE, fEp, Ix, dl, Defl, Mp);
    BeamInteriorShears(fNE, dl, fNpTop, Defl, Mp, Vp);
    fVpTop = Vp[1];
    double largest = 0.0;
    for (int i = 1; i <= fNE + 1; ++i) largest = std::max(largest, std::fabs(Mp[i]));
    if (Site_.Profile.UnitSystem != 1) largest /= kPoundsPerKip;
    MomentExceeded = Site_.AllowableMoment < largest;
}

// A brace's reaction is the jump of the beam's own shear at its node: the
// force the beam's equations need there beyond the soil's load, (K u - f) in
// the brace's deflection row, with the stiffness and the load of the solve
// before the brace's penalty took that row. Its negative, times the spacing,
// is the brace's pull towards the retained side.
void TPileWall::BraceReactions(TAnchorArray& anchors, const TBandMatrix& Stiffness, const DArray& Load) const {
    const int unknowns = 2 * fNE + 2;
    const int band = Stiffness.HalfBand;
    for (TAnchor& a : anchors) {
        const int row = 2 * a.fDOF - 1;
        double force = -Load[row];
        for (int j = std::max(1, row - band + 1); j <= std::min(unknowns, row + band - 1); ++j) {
            const double k = j >= row ? Stiffness.Row(row)[j - row + 1] : Stiffness.Row(j)[row - j + 1];
            force += k * GenDeflNew[j];
        }
        a.fForce = -force * a.fHSpacing;
        a.fMaxForce = a.fForce;
    }
}

void TPileWall::OptimizeAnchors(int NumberOfAnchors, DArray& Forces, DArray& Positions) const {
    const int n = std::max(NumberOfAnchors, 0);
    Forces.assign(n, 0.0);
    Positions.assign(n, 0.0);
    if (n == 0 || !(fH > 0.0)) return;
    const double dz = fH / kThrustStrips;
    auto strip = [&](int s) {
        const double z = (s - 0.5) * dz;
        return (ActivePressure(z, 0.0, TWallSide::WSUpstream) + UpstreamWater(z)) * dz;
    };
    double T = 0.0, M = 0.0;
    for (int s = 1; s <= kThrustStrips; ++s) {
        const double F = strip(s);
        T += F;
        M += (s - 0.5) * dz * F;
    }
    if (!(T > 0.0)) return;
    if (n == 1) {
        Forces[0] = T;
        Positions[0] = M / T;
        return;
    }
    int s = 1;
    for (int k = 0; k < n; ++k) {
        double sum = 0.0, moment = 0.0;
        while (sum < T / n) {
            if (s > kThrustStripLimit)
                RaiseProgramError("THE ANCHOR SHARES CANNOT BE FOUND WITHIN " + std::to_string(kThrustStripLimit) +
                                  " STRIPS OF THE WALL");
            const double F = strip(s);
            sum += F;
            moment += (s - 0.5) * dz * F;
            ++s;
        }
        Forces[k] = T / n;
        Positions[k] = moment / sum;
    }
}
