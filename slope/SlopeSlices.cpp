#include "slope/SlopeSlices.h"

#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "model/ProgramError.h"
#include "model/SlopeWater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace {

// A vertical slice base is taken at this fraction of a right angle.
constexpr double kVerticalBaseFraction = 0.999;
// Elevations below this are "no value" (NoElevation and the like).
constexpr double kNoValueBelow = -1e40;

double SectionWaterUnitWeight(uint8_t system) {
    if (system != 0 && system != 1) RaiseProgramError("Error 10004 - Please Report this Error to Zelkor Engineering");
    return SlopeWaterUnitWeight(system);
}

}  // namespace

// ===========================================================================
// The section
// ===========================================================================

const TSlopeLineObj& TSlopeSection::Ground() const {
    if (Lines == nullptr || Lines->empty() || (*Lines)[0] == nullptr)
        RaiseProgramError("THE SLOPE HAS NO GROUND SURFACE");
    return *(*Lines)[0];
}

double SliceBaseResistance(double b, double Cohesion, double TanPhi, double EffectiveNormal) {
    return b * Cohesion + TanPhi * std::max(EffectiveNormal, 0.0);
}

const TStandingWater& TSlopeSection::StandingWater() const {
    const TSlopeLineObj& ground = Ground();
    if (!fStandingWater || !fStandingWater->BuiltOn(ground, Phreatic))
        fStandingWater = std::make_shared<const TStandingWater>(ground, Phreatic, UnitSystem);
    return *fStandingWater;
}

double SlopeWaterElevation(const TSlopeSection& Section, double X) {
    if (Section.Phreatic == nullptr) return NoElevation;
    return Section.StandingWater().Level(X);
}

double PondedWaterPressure(const TSlopeSection& Section, double X) {
    if (Section.Phreatic == nullptr) return 0.0;
    return Section.StandingWater().PondPressure(X);
}

double PondedWaterPressure(const TSlopeSection& Section, double X, double yWater) {
    if (Section.Phreatic == nullptr) return 0.0;
    const double yGround = Section.Ground().yOfx(X);
    if (yWater < kNoValueBelow || yGround < kNoValueBelow) return 0.0;
    const double pressure = (yWater - yGround) * SectionWaterUnitWeight(Section.UnitSystem);
    return pressure < 0.0 ? 0.0 : pressure;
}

namespace {

// Below this a component of a load's direction is none (a horizontal load
// has no vertical part, whatever the rounding of its angle's cosine).
constexpr double kNoComponent = 1e-9;

}  // namespace

TPondedLoad SurfaceLoadOnGround(const TSlopeSurfaceLoadList& Loads, tD2Point From, tD2Point To, tD2Point Centre) {
    TPondedLoad load;
    const double x1 = std::min(From.X, To.X);
    const double x2 = std::max(From.X, To.X);
    if (!(x2 > x1)) return load;
    // Only the loads whose X range overlaps the stretch.
    std::array<const TSlopeSurfaceLoad*, 16> fixed{};
    std::vector<const TSlopeSurfaceLoad*> more;
    std::size_t n = 0;
    for (const auto& l : Loads) {
        if (!l || SameFloat(l->pStart.X, l->pEnd.X)) continue;
        const double lo = std::min(l->pStart.X, l->pEnd.X);
        const double hi = std::max(l->pStart.X, l->pEnd.X);
        if (!(hi > x1 && lo < x2)) continue;
        if (n < fixed.size()) fixed[n] = l.get();
        else more.push_back(l.get());
        ++n;
    }
    if (n == 0) return load;
    auto at = [&](std::size_t k) { return k < fixed.size() ? fixed[k] : more[k - fixed.size()]; };
    // The stretch cut at the ends of the loads inside it: on each piece one
    // load (the first of the list that holds it) with a linear intensity.
    std::array<double, 34> cutStore{};
    std::vector<double> cutMore;
    std::size_t cuts = 0;
    auto addCut = [&](double x) {
        if (cuts < cutStore.size()) cutStore[cuts] = x;
        else cutMore.push_back(x);
        ++cuts;
    };
    addCut(x1);
    addCut(x2);
    for (std::size_t k = 0; k < n; ++k)
        for (double x : {at(k)->pStart.X, at(k)->pEnd.X})
            if (x > x1 && x < x2) addCut(x);
    std::vector<double> all;
    double* sorted = cutStore.data();
    if (cuts > cutStore.size()) {
        all.assign(cutStore.begin(), cutStore.end());
        all.insert(all.end(), cutMore.begin(), cutMore.end());
        sorted = all.data();
    }
    std::sort(sorted, sorted + cuts);
    // The ground between From and To is taken straight (the slice's top).
    const double groundSlope = (To.Y - From.Y) / (To.X - From.X);
    auto ground = [&](double x) { return From.Y + (x - From.X) * groundSlope; };
    for (std::size_t k = 0; k + 1 < cuts; ++k) {
        const double a = sorted[k];
        const double b = sorted[k + 1];
        if (!(b > a)) continue;
        const double mid = a + (b - a) / 2.0;
        const TSlopeSurfaceLoad* l = nullptr;
        for (std::size_t j = 0; j < n && l == nullptr; ++j) {
            const double lo = std::min(at(j)->pStart.X, at(j)->pEnd.X);
            const double hi = std::max(at(j)->pStart.X, at(j)->pEnd.X);
            if (lo <= mid && mid <= hi) l = at(j);
        }
        if (l == nullptr) continue;
        auto intensity = [&](double x) {
            const double f = (x - l->pStart.X) / (l->pEnd.X - l->pStart.X);
            return (1.0 - f) * l->qStart + f * l->qEnd;
        };
        double down = std::cos(l->OrientationAngle);
        double across = std::sin(l->OrientationAngle);
        if (std::fabs(down) < kNoComponent) down = 0.0;
        if (std::fabs(across) < kNoComponent) across = 0.0;
        const double qa = intensity(a);
        const double qb = intensity(b);
        const double width = b - a;
        // Linear intensity times a linear lever: the integrals in closed form.
        const double xa = a - Centre.X;
        const double xb = b - Centre.X;
        const double ya = ground(a) - Centre.Y;
        const double yb = ground(b) - Centre.Y;
        load.Force += down * (qa + qb) * width / 2.0;
        load.Moment += width / 6.0 *
                       (down * (qa * (2.0 * xa + xb) + qb * (xa + 2.0 * xb)) +
                        across * (qa * (2.0 * ya + yb) + qb * (ya + 2.0 * yb)));
    }
    return load;
}

namespace {

// The terms of one slice from what it carries: sin and cos of its base
// inclination in the direction of sliding, width b, weight W, pore pressure
// u at the base, the pressures qv, qh on the top (taken over the whole
// width, at the slice's middle), the loads on the top integrated along the
// ground (Top: surface loads and ponded water), the base's tan phi' and c',
// kv, kh, the lever arms dTop and dCenter, s and R. The moments of a
// horizontal top pressure, of the top loads and of the seismic force are
// left out where they are 0 (finite numbers: the same sum).
TSlopeSlice::TBishopTerms SliceTerms(double SinAlpha, double CosAlpha, double b, double W, double u, double qv,
                                     double qh, const TPondedLoad& Top, double TanPhi, double c, double kv,
                                     double kh, double dTop, double dCenter, double s, double R) {
    TSlopeSlice::TBishopTerms t;
    t.SinAlpha = SinAlpha;
    t.CosAlpha = CosAlpha;
    t.TanPhi = TanPhi;
    t.SinTan = SinAlpha * TanPhi;
    double normal = W * (1.0 - kv) + qv * b;
    if (Top.Force != 0.0) normal += Top.Force;
    t.Resisting = SliceBaseResistance(b, c, TanPhi, normal - u * b);
    double driven = SinAlpha * ((1.0 + kv) * W + qv * b);
    if (Top.Moment != 0.0) driven += s * Top.Moment / R;
    if (qh != 0.0) driven -= s * (b * qh) * dTop / R;
    if (kh != 0.0) driven += W * kh * dCenter / R;
    t.Driving = driven;
    return t;
}

}  // namespace

// ===========================================================================
// TSlopeSlice
// ===========================================================================

TSlopeSlice::TSlopeSlice(tD2Point p1, tD2Point p2, tD2Point p3, tD2Point p4, double pv, double ph,
                         TSlopeStabilityMethod method, double HorizontalAcc, double VerticalAcc, tD2Point pc,
                         double R, double Rstart, double Rend, const TSlopeSection& Section)
    : fPdl(p1), fPdh(p4), fPul(p2), fPuh(p3), fQv(pv), fQh(ph), fSlopeStabilityMethod(method),
      fAh(HorizontalAcc), fAv(VerticalAcc), fpc(pc), fR(R), fRstart(Rstart), fRend(Rend), fSection(&Section) {
    fdTop = fpc.Y - (fPdh.Y + fPuh.Y) / 2.0;
    fdCenter = fpc.Y - (fPdl.Y + fPul.Y + fPdh.Y + fPuh.Y) / 4.0;
    if (!SameFloat(fPuh.X, fPdh.X)) fTopSlope = (fPuh.Y - fPdh.Y) / (fPuh.X - fPdh.X);
    if (method == TSlopeStabilityMethod::SSMSimplifiedBishop) {
        fVd = 0.0;
        fVu = 0.0;
    }
}

tD2Point TSlopeSlice::MidBase() const { return {(fPdl.X + fPul.X) / 2.0, (fPdl.Y + fPul.Y) / 2.0}; }

tD2Point TSlopeSlice::MidTop() const { return {(fPdh.X + fPuh.X) / 2.0, (fPdh.Y + fPuh.Y) / 2.0}; }

double TSlopeSlice::SliceWidth() const { return std::fabs(fPdl.X - fPul.X); }

double TSlopeSlice::SliceBaseAngle() const {
    const double dy = fPdl.Y - fPul.Y;
    if (SameFloat(fPdl.X, fPul.X)) {
        const double sign = dy > 0 ? 1.0 : (dy < 0 ? -1.0 : 0.0);
        return sign * kVerticalBaseFraction * std::numbers::pi / 2.0;
    }
    return std::atan(dy / (fPdl.X - fPul.X));
}

double TSlopeSlice::SliceWeight() const {
    const TSlopeSection& s = *fSection;
    const tD2Point base = MidBase();
    const tD2Point top = MidTop();
    double sigmaBase = 0.0;
    double sigmaTop = 0.0;
    if (s.Cut) {
        sigmaBase = TotalStressAtDepth(*s.Layers, s.LayerCount, -base.Y);
        sigmaTop = TotalStressAtDepth(*s.Layers, s.LayerCount, -top.Y);
    } else {
        tD2PointAndFillArray scratch;
        sigmaBase = VerticalStressInSlope(base, *s.Lines, s.LineCount, *s.Fills, s.Phreatic, *s.Layers,
                                          s.LayerCount, scratch);
        sigmaTop = VerticalStressInSlope(top, *s.Lines, s.LineCount, *s.Fills, s.Phreatic, *s.Layers, s.LayerCount,
                                         scratch);
    }
    return SliceWidth() * (sigmaBase - sigmaTop);
}

double TSlopeSlice::SliceWaterPressure() const {
    const tD2Point base = MidBase();
    const double yw = fBaseWaterKnown      ? fBaseWaterY
                      : fSection->Phreatic ? fSection->StandingWater().Level(base.X)
                                           : NoElevation;
    return yw > base.Y ? SectionWaterUnitWeight(fSection->UnitSystem) * (yw - base.Y) : 0.0;
}

namespace {

// Fill mode: the base lies in the layered profile when the existing ground
// (line 1) is above it.
bool BaseInProfile(const TSlopeSection& s, tD2Point base) {
    if (s.Cut) return true;
    if (s.Lines == nullptr || s.LineCount < 2 || s.Lines->size() < 2 || (*s.Lines)[1] == nullptr)
        RaiseProgramError("A FILL SLOPE NEEDS AT LEAST TWO SLOPE LINES");
    return (*s.Lines)[1]->yOfx(base.X) > base.Y;
}

const TFill& FillOfBase(const TSlopeSection& s, tD2Point base) {
    const int k = FillIndexAtPoint(base, *s.Lines, s.LineCount);
    if (s.Fills == nullptr || k < 1 || static_cast<std::size_t>(k) >= s.Fills->size())
        RaiseProgramError("FILL " + std::to_string(k) + " DOES NOT EXIST");
    return (*s.Fills)[static_cast<std::size_t>(k)];
}

const TLayer& LayerOfBase(const TSlopeSection& s, tD2Point base) {
    const int k = LayerIndexAtDepth(*s.Layers, s.LayerCount, -base.Y);
    if (k < 1) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER UNDER THE SLOPE");
    return (*s.Layers)[static_cast<std::size_t>(k)];
}

}  // namespace

double TSlopeSlice::SliceBasePhi() const {
    const tD2Point base = MidBase();
    if (BaseInProfile(*fSection, base)) return LayerOfBase(*fSection, base).FrictionAngle;
    return FillOfBase(*fSection, base).FrictionAngle;
}

double TSlopeSlice::SliceBaseCohesion() const {
    const tD2Point base = MidBase();
    if (BaseInProfile(*fSection, base)) return LayerOfBase(*fSection, base).cohesion;
    return FillOfBase(*fSection, base).cohesion;
}

double TSlopeSlice::BaseTanPhi() const {
    const double t = std::tan(DegreesToRadians(SliceBasePhi()));
    return fSection->SeismicIncluded ? t * fSection->ResidualFrictionRatio : t;
}

double TSlopeSlice::BaseCohesion() const {
    const double c = SliceBaseCohesion();
    return fSection->SeismicIncluded ? c * fSection->ResidualCohesionRatio : c;
}

double TSlopeSlice::ParameterPsi(double F, bool bPositiveSlope) const {
    if (SameFloat(F, 0.0)) RaiseProgramError("THE FACTOR OF SAFETY ESTIMATE OF A SLICE IS ZERO");
    const double a = SliceBaseAngle() * (bPositiveSlope ? 1.0 : -1.0);
    return std::cos(a) + std::sin(a) * BaseTanPhi() / F;
}

double TSlopeSlice::FSNumerator(double F, bool bPositiveSlope) const {
    const double m = ParameterPsi(F, bPositiveSlope);
    if (!(m > 0.0)) RaiseProgramError("THE BASE OF A SLICE IS TOO STEEP FOR THE SIMPLIFIED BISHOP METHOD");
    const double b = SliceWidth();
    return SliceBaseResistance(b, BaseCohesion(), BaseTanPhi(),
                               SliceWeight() * (1.0 - fAv) + fQv * b + fTopLoad.Force - SliceWaterPressure() * b) /
           m;
}

TSlopeSlice::TBishopTerms TSlopeSlice::BishopTerms(bool bPositiveSlope, TTanCache& Cache) const {
    const TSlopeSection& sec = *fSection;
    const double s = bPositiveSlope ? 1.0 : -1.0;
    double sinAlpha = 0.0;
    double cosAlpha = 0.0;
    // sin and cos of arctan(dy / dx) without the trigonometric functions.
    if (SameFloat(fPdl.X, fPul.X)) {
        const double a = SliceBaseAngle();
        sinAlpha = std::sin(a);
        cosAlpha = std::cos(a);
    } else {
        const double slope = (fPdl.Y - fPul.Y) / (fPdl.X - fPul.X);
        cosAlpha = 1.0 / std::sqrt(1.0 + slope * slope);
        sinAlpha = slope * cosAlpha;
    }
    sinAlpha *= s;

    const double b = SliceWidth();
    const double W = SliceWeight();
    const double u = SliceWaterPressure();
    const tD2Point base = MidBase();
    double phi = 0.0;
    double c = 0.0;
    if (BaseInProfile(sec, base)) {
        const TLayer& layer = LayerOfBase(sec, base);
        phi = layer.FrictionAngle;
        c = layer.cohesion;
    } else {
        const TFill& fill = FillOfBase(sec, base);
        phi = fill.FrictionAngle;
        c = fill.cohesion;
    }
    if (!Cache.Valid || Cache.Phi != phi) {
        Cache.Valid = true;
        Cache.Phi = phi;
        Cache.Tan = std::tan(DegreesToRadians(phi));
    }
    const double tanPhi = sec.SeismicIncluded ? Cache.Tan * sec.ResidualFrictionRatio : Cache.Tan;
    if (sec.SeismicIncluded) c *= sec.ResidualCohesionRatio;
    if (!(fR > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
    return SliceTerms(sinAlpha, cosAlpha, b, W, u, fQv, fQh, fTopLoad, tanPhi, c, fAv, fAh, fdTop, fdCenter, s, fR);
}

double TSlopeSlice::FSDenominator(bool bPositiveSlope) const {
    if (!(fR > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
    const double s = bPositiveSlope ? 1.0 : -1.0;
    const double b = SliceWidth();
    const double W = SliceWeight();
    return std::sin(SliceBaseAngle() * s) * ((1.0 + fAv) * W + fQv * b) + s * fTopLoad.Moment / fR -
           s * (b * fQh) * fdTop / fR + W * fAh * fdCenter / fR;
}

namespace {

// The simplified Bishop equation F = R(F) / D on the terms of the slices,
// R(F) = sum Resisting / m-alpha(F), D the driving sum, solved from F = 1 by
// the secant method on g(F) = R(F) / D - F within a bracket of the root
// (the first step the successive substitution's, F = R(F) / D): g is
// positive just above the least F at which every m-alpha is positive (a
// term whose m-alpha tends to 0 grows without bound) and negative for large
// F, and each estimate narrows the bracket; a step that would leave it is
// replaced by the successive-substitution step, or by halving the bracket
// (an estimate below that least F only raises the bracket's lower end). The
// root is listed once a secant step moves F by no more than
// SecantStepTolerance times F (the error left is of the order of that step
// times the one before), or another step by no more than
// FactorOfSafetyTolerance times F. Near F = 0 each term with a base inclined in the
// direction of sliding tends to F times its resistance over sin(alpha)
// tan(phi'), so F = 0 is a root too; when the mass has no positive root the
// bracket closes on it: that is no factor of safety of the mass, the circle
// is invalid.
double IterateBishop(std::span<const TSlopeSlice::TBishopTerms> terms, double driving, int& IterationCount) {
    IterationCount = 0;
    if (SameFloat(driving, 0.0)) return InvalidFactorOfSafety;
    // The bracket: g > 0 at lo (or lo lies below the least estimate at which
    // every m-alpha is positive, where g grows without bound), g < 0 at hi.
    double lo = 0.0;
    double hi = std::numeric_limits<double>::infinity();
    bool loBelowFloor = false;
    double F = 1.0;
    // The estimate before and its g, for the secant.
    double before = 0.0;
    double gBefore = 0.0;
    bool secant = false;
    for (;;) {
        if (++IterationCount > FactorOfSafetyIterationLimit + 1) return InvalidFactorOfSafety;
        double resisting = 0.0;
        bool positive = true;
        const double inverseF = 1.0 / F;  // F is never 0 here
        for (const TSlopeSlice::TBishopTerms& t : terms) {
            const double m = t.CosAlpha + t.SinTan * inverseF;
            positive = positive && m > 0.0;
            resisting += t.Resisting / m;
        }
        double next = 0.0;
        bool fast = false;
        bool halved = false;
        if (!positive) {
            // Below the floor of the estimates: the root lies above.
            lo = F;
            loBelowFloor = true;
            secant = false;
            halved = std::isfinite(hi);
            next = halved ? lo + (hi - lo) / 2.0 : 2.0 * F;
        } else {
            // A mass without strength: 0 at every estimate, nothing to
            // iterate (once its slices are found to make a mass; no term
            // resists less than nothing).
            if (resisting == 0.0) return 0.0;
            const double h = resisting / driving;
            // The mass is driven the other way.
            if (h < 0.0) return NegativeFactorOfSafety;
            const double g = h - F;
            if (g == 0.0) return F;
            if (g > 0.0) {
                lo = F;
                loBelowFloor = false;
            } else {
                hi = F;
            }
            // The secant through the last two estimates; the first step is
            // the successive substitution's.
            next = h;
            if (secant && g != gBefore) {
                next = F - g * (F - before) / (g - gBefore);
                fast = true;
            }
            if (!(next > lo && next < hi)) {
                fast = false;
                if (h > lo && h < hi) {
                    next = h;
                } else if (std::isfinite(hi)) {
                    next = lo + (hi - lo) / 2.0;
                    halved = true;
                } else {
                    next = 2.0 * F;
                }
            }
            before = F;
            gBefore = g;
            secant = true;
        }
        if (!std::isfinite(next)) return InvalidFactorOfSafety;
        if (next < VanishingFactorOfSafety) return InvalidFactorOfSafety;
        // A secant step of at most SecantStepTolerance leaves an error of the
        // order of its product with the step before.
        if (std::fabs(next - F) <= (fast ? SecantStepTolerance : FactorOfSafetyTolerance) * next) {
            // A bracket halved down onto the floor of the estimates, never
            // seen below the root above it: no root.
            if (halved && loBelowFloor) return InvalidFactorOfSafety;
            return next;
        }
        F = next;
    }
}

// The total vertical stress of a layered profile at a depth, as
// TotalStressAtDepth gives it, with the sums over the layers above each layer
// formed once.
class TProfileStress {
public:
    TProfileStress(const std::vector<TLayer>& layers, int count) : fLayers(layers), fCount(count) {
        fFast = count >= 1 && static_cast<long long>(layers.size()) >= count + 1LL;
        if (!fFast) return;
        // Most profiles hold few layers: their sums stay in place.
        if (static_cast<std::size_t>(count) + 1 > fSmall.size()) fLarge.assign(static_cast<std::size_t>(count) + 1, 0.0);
        fAbove = fLarge.empty() ? fSmall.data() : fLarge.data();
        double sum = 0.0;
        fAbove[1] = sum;
        for (int i = 1; i < count; ++i) {
            sum += layers[static_cast<std::size_t>(i)].Length * layers[static_cast<std::size_t>(i)].TotalUnitWeight;
            fAbove[i + 1] = sum;
        }
        // The layer of a depth is found by bisection where the end depths
        // never fall from one layer to the next (a profile as typed), else
        // by the scan from the top.
        fOrdered = true;
        for (int i = 2; i <= count && fOrdered; ++i)
            fOrdered = !(layers[static_cast<std::size_t>(i)].EndDepth < layers[static_cast<std::size_t>(i - 1)].EndDepth);
    }
    TProfileStress(const TProfileStress&) = delete;
    TProfileStress& operator=(const TProfileStress&) = delete;
    double At(double depth) const {
        if (!fFast) return TotalStressAtDepth(fLayers, fCount, depth);
        if (depth == 0.0) return 0.0;
        if (fCount == 1) return depth * fLayers[1].TotalUnitWeight;
        const int k = LayerOf(depth);
        const TLayer& layer = fLayers[static_cast<std::size_t>(k)];
        if (k == 1) return depth * layer.TotalUnitWeight;
        return fAbove[k] + (depth - layer.StartDepth) * layer.TotalUnitWeight;
    }

private:
    // The first layer whose end lies below the depth; the last when none does.
    int LayerOf(double depth) const {
        if (fOrdered) {
            int lo = 1, hi = fCount + 1;  // the answer lies in [lo, hi)
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (fLayers[static_cast<std::size_t>(mid)].EndDepth > depth)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo <= fCount ? lo : fCount;
        }
        for (int i = 1; i <= fCount; ++i)
            if (fLayers[static_cast<std::size_t>(i)].EndDepth > depth) return i;
        return fCount;
    }

    const std::vector<TLayer>& fLayers;
    int fCount;
    bool fFast = false;
    bool fOrdered = false;
    std::array<double, 65> fSmall{};
    std::vector<double> fLarge;
    double* fAbove = nullptr;
};

}  // namespace

// ===========================================================================
// TSlopeFailureMass
// ===========================================================================

TSlopeFailureMass::TSlopeFailureMass(tD2Point aCenter, double aR1, double aR2, const TSlopeLineObj& aSlopeLineObj,
                                     const TFailureSurface& aFailureSurface,
                                     TFailureSurfaceShape aFailureSurfaceShape, TSlopeStabilityMethod aMethod,
                                     const TSlopeSurfaceLoadList* aSlopeSurfaceLoadList, bool abSeismic,
                                     double HorizontalAcc, double VerticalAcc, const TSlopeSection& aSection)
    : fFailureSurfaceShape(aFailureSurfaceShape), fFailureSurface(&aFailureSurface), fSlopeLineObj(&aSlopeLineObj),
      fCenter(aCenter), fRadius(aR1), fStartRadius(aR1), fEndRadius(aR2), fSlopeStabilityMethod(aMethod),
      fSlopeSurfaceLoadList(aSlopeSurfaceLoadList), fbSeismic(abSeismic), aH(abSeismic ? HorizontalAcc : 0.0),
      aV(abSeismic ? VerticalAcc : 0.0), fSection(aSection) {
    if (!(aR1 > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
}

void TSlopeFailureMass::CreateSlopeSlices() {
    const tD2PolyLine& P = fFailureSurface->FSPoints;
    if (P.size() != static_cast<std::size_t>(SlopeSliceCount + 1))
        RaiseProgramError("A FAILURE SURFACE MUST HAVE " + std::to_string(SlopeSliceCount + 1) + " POINTS");
    const bool positive = BSlopePositive();
    const TStandingWater* water = fSection.Phreatic != nullptr ? &fSection.StandingWater() : nullptr;
    int pondHint = -1;
    fSlopeSlices.clear();
    fSlopeSlices.reserve(SlopeSliceCount);
    // The ground above each surface point, once for the two slices it bounds.
    std::array<double, SlopeSliceCount + 1> groundY;
    for (std::size_t i = 0; i < P.size(); ++i) groundY[i] = fSlopeLineObj->yOfx(P[i].X);
    for (std::size_t i = 0; i < static_cast<std::size_t>(SlopeSliceCount); ++i) {
        const std::size_t a = positive ? i : i + 1;
        const std::size_t b = positive ? i + 1 : i;
        const tD2Point A = P[a];
        const tD2Point B = P[b];
        const tD2Point C{B.X, groundY[b]};
        const tD2Point D{A.X, groundY[a]};
        const tD2Point M{(A.X + B.X) / 2.0, B.Y};
        TPondedLoad top;
        if (fSlopeSurfaceLoadList != nullptr && !fSlopeSurfaceLoadList->empty())
            top = SurfaceLoadOnGround(*fSlopeSurfaceLoadList, D, C, fCenter);
        // The water over the slice's base at M.X (the mid-base point's X)
        // and the ponds on the ground between its ends.
        double waterY = NoElevation;
        TPondedLoad ponded;
        if (water != nullptr) {
            waterY = water->Level(M.X);
            const double lo = std::min(A.X, B.X);
            const double hi = std::max(A.X, B.X);
            if (water->PondBetween(lo, hi)) ponded = water->PondedLoad(lo, hi, fCenter, pondHint);
        }
        if (C.X == D.X) continue;
        top.Force += ponded.Force;
        top.Moment += ponded.Moment;
        fSlopeSlices.emplace_back(A, B, C, D, 0.0, 0.0, fSlopeStabilityMethod, aH, aV, fCenter, fRadius, fStartRadius,
                                  fEndRadius, fSection);
        fSlopeSlices.back().SetTopLoad(top);
        fSlopeSlices.back().SetBaseWaterElevation(waterY);
    }
    fbSlicesCreated = true;
}

double TSlopeFailureMass::FactorOfSafety() {
    if (!fbSlicesCreated) RaiseProgramError("THE SLICES OF THE FAILURE MASS HAVE NOT BEEN BUILT");
    const bool positive = BSlopePositive();

    // What does not depend on the estimate is computed once per slice.
    // At most one slice per pair of surface points: no allocation per circle.
    std::array<TSlopeSlice::TBishopTerms, SlopeSliceCount> store;
    if (fSlopeSlices.size() > store.size()) RaiseProgramError("A FAILURE MASS HAS MORE SLICES THAN SURFACE SEGMENTS");
    std::size_t count = 0;
    TSlopeSlice::TTanCache cache;
    double driving = 0.0;
    for (const TSlopeSlice& slice : fSlopeSlices) {
        store[count] = slice.BishopTerms(positive, cache);
        driving += store[count].Driving;
        ++count;
    }
    const std::span<const TSlopeSlice::TBishopTerms> terms(store.data(), count);
    fSlopeSlices.clear();
    fbSlicesCreated = false;
    return IterateBishop(terms, driving, IterationCount);
}

// ===========================================================================
// One pass
// ===========================================================================

double ArcFactorOfSafety(const TSlopeSection& Section, const TSlopeLineObj& Line, const tD2PolyLine& P,
                         const std::array<double, SlopeSliceCount + 1>& groundY, tD2Point Centre, double R,
                         const TSlopeSurfaceLoadList* Loads, bool bSeismic, double HorizontalAcc, double VerticalAcc,
                         bool GroundIncreasing, int* Iterations,
                         const std::array<int, SlopeSliceCount + 1>* GroundSegments) {
    // What TSlopeFailureMass and its slices compute, in the same order of
    // operations, slice by slice.
    if (!(R > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
    if (P.size() != static_cast<std::size_t>(SlopeSliceCount + 1))
        RaiseProgramError("A FAILURE SURFACE MUST HAVE " + std::to_string(SlopeSliceCount + 1) + " POINTS");
    const double aH = bSeismic ? HorizontalAcc : 0.0;
    const double aV = bSeismic ? VerticalAcc : 0.0;
    const bool positive = Line.bPositiveSlope;
    const double s = positive ? 1.0 : -1.0;
    const TSlopeLineObj& ground = Section.Ground();
    const TProfileStress stress(*Section.Layers, Section.LayerCount);
    const double gammaW = SectionWaterUnitWeight(Section.UnitSystem);
    tD2PointAndFillArray scratch;
    TLineCursor groundCursor(ground);
    const TStandingWater* water = Section.Phreatic != nullptr ? &Section.StandingWater() : nullptr;
    int pondHint = -1;
    // Whether any pond stands on the ground over the arc: the slices' ponded
    // loads are looked for only then.
    const bool ponds = water != nullptr && water->PondBetween(std::min(P.front().X, P.back().X),
                                                              std::max(P.front().X, P.back().X));
    // Cut mode: the layer of a base (LayerIndexAtDepth), found here.
    const std::vector<TLayer>& layers = *Section.Layers;
    const int layerCount = Section.LayerCount;
    if (Section.Cut && (layerCount < 0 || static_cast<long long>(layers.size()) < layerCount + 1LL))
        RaiseProgramError("THE LAYER TABLE HOLDS FEWER LAYERS THAN THE PROFILE COUNTS");

    const bool loaded = Loads != nullptr && !Loads->empty();
    std::array<TSlopeSlice::TBishopTerms, SlopeSliceCount> store;
    std::size_t count = 0;
    TSlopeSlice::TTanCache cache;
    double driving = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(SlopeSliceCount); ++i) {
        const std::size_t ia = positive ? i : i + 1;
        const std::size_t ib = positive ? i + 1 : i;
        const tD2Point A = P[ia];
        const tD2Point B = P[ib];
        const double Cy = groundY[ib];
        const double Dy = groundY[ia];
        const tD2Point M{(A.X + B.X) / 2.0, B.Y};
        TPondedLoad topLoad;
        if (loaded) topLoad = SurfaceLoadOnGround(*Loads, {A.X, Dy}, {B.X, Cy}, Centre);
        double waterY = NoElevation;
        TPondedLoad ponded;
        if (water != nullptr) {
            if (water->OverGround(M.X)) {
                // Both ends of the slice on one segment of the ground: M.X
                // lies on it too, and its elevation is that segment's.
                const int segment = GroundSegments != nullptr && (*GroundSegments)[ia] == (*GroundSegments)[ib]
                                        ? (*GroundSegments)[ia]
                                        : -1;
                const double yGround = segment > 0         ? groundCursor.yOnSegment(M.X, segment)
                                       : GroundIncreasing ? groundCursor.y(M.X)
                                                          : ground.yOfx(M.X);
                waterY = water->Level(M.X, yGround);
            } else {
                waterY = water->Drawn(M.X);
            }
            if (ponds) {
                const double lo = std::min(A.X, B.X);
                const double hi = std::max(A.X, B.X);
                if (water->PondBetween(lo, hi)) ponded = water->PondedLoad(lo, hi, Centre, pondHint);
            }
        }
        if (B.X == A.X) continue;
        // The slice: fPdl = A, fPul = B, fPuh = (B.X, Cy), fPdh = (A.X, Dy).
        double sinAlpha = 0.0;
        double cosAlpha = 0.0;
        if (SameFloat(A.X, B.X)) {
            const double dy = A.Y - B.Y;
            const double sign = dy > 0 ? 1.0 : (dy < 0 ? -1.0 : 0.0);
            const double a = sign * kVerticalBaseFraction * std::numbers::pi / 2.0;
            sinAlpha = std::sin(a);
            cosAlpha = std::cos(a);
        } else {
            const double slope = (A.Y - B.Y) / (A.X - B.X);
            cosAlpha = 1.0 / std::sqrt(1.0 + slope * slope);
            sinAlpha = slope * cosAlpha;
        }
        sinAlpha *= s;
        const double b = std::fabs(A.X - B.X);
        const tD2Point base{(A.X + B.X) / 2.0, (A.Y + B.Y) / 2.0};
        const tD2Point top{(A.X + B.X) / 2.0, (Dy + Cy) / 2.0};
        double sigmaBase = 0.0;
        double sigmaTop = 0.0;
        if (Section.Cut) {
            sigmaBase = stress.At(-base.Y);
            sigmaTop = stress.At(-top.Y);
        } else {
            sigmaBase = VerticalStressInSlope(base, *Section.Lines, Section.LineCount, *Section.Fills,
                                              Section.Phreatic, *Section.Layers, Section.LayerCount, scratch);
            sigmaTop = VerticalStressInSlope(top, *Section.Lines, Section.LineCount, *Section.Fills, Section.Phreatic,
                                             *Section.Layers, Section.LayerCount, scratch);
        }
        const double W = b * (sigmaBase - sigmaTop);
        const double u = waterY > base.Y ? gammaW * (waterY - base.Y) : 0.0;
        double phi = 0.0;
        double c = 0.0;
        if (Section.Cut) {
            const double depth = -base.Y;
            int k = layerCount;
            for (int j = 1; j <= layerCount && layerCount > 1; ++j) {
                const TLayer& l = layers[static_cast<std::size_t>(j)];
                if (l.StartDepth <= depth && depth <= l.EndDepth) {
                    k = j;
                    break;
                }
            }
            if (k < 1) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER UNDER THE SLOPE");
            const TLayer& layer = layers[static_cast<std::size_t>(k)];
            phi = layer.FrictionAngle;
            c = layer.cohesion;
        } else if (BaseInProfile(Section, base)) {
            const TLayer& layer = LayerOfBase(Section, base);
            phi = layer.FrictionAngle;
            c = layer.cohesion;
        } else {
            const TFill& fill = FillOfBase(Section, base);
            phi = fill.FrictionAngle;
            c = fill.cohesion;
        }
        if (!cache.Valid || cache.Phi != phi) {
            cache.Valid = true;
            cache.Phi = phi;
            cache.Tan = std::tan(DegreesToRadians(phi));
        }
        const double tanPhi = Section.SeismicIncluded ? cache.Tan * Section.ResidualFrictionRatio : cache.Tan;
        if (Section.SeismicIncluded) c *= Section.ResidualCohesionRatio;
        const double dCenter = aH != 0.0 ? Centre.Y - (A.Y + B.Y + Dy + Cy) / 4.0 : 0.0;
        topLoad.Force += ponded.Force;
        topLoad.Moment += ponded.Moment;
        store[count] = SliceTerms(sinAlpha, cosAlpha, b, W, u, 0.0, 0.0, topLoad, tanPhi, c, aV, aH, 0.0, dCenter, s, R);
        driving += store[count].Driving;
        ++count;
    }
    int iterations = 0;
    const double F = IterateBishop(std::span<const TSlopeSlice::TBishopTerms>(store.data(), count), driving, iterations);
    if (Iterations != nullptr) *Iterations = iterations;
    return F;
}
