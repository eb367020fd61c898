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

// The slice terms are formed in the loop over a circle's slices.
#define STRATAVON_SLICE_INLINE inline __attribute__((always_inline))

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
// u at the base, the loads on its top integrated along the ground (Top:
// surface loads and ponded water), the base's tan phi' and c', kv, kh, the
// lever arm dCenter, s and R. The moments of the top loads and of the
// seismic force are left out where they are 0 (finite numbers: the same
// sum).
STRATAVON_SLICE_INLINE TSlopeSlice::TBishopTerms SliceTerms(double SinAlpha, double CosAlpha, double b, double W, double u,
                                     const TPondedLoad& Top, double TanPhi, double c, double kv, double kh,
                                     double dCenter, double s, double R) {
    TSlopeSlice::TBishopTerms t;
    t.SinAlpha = SinAlpha;
    t.CosAlpha = CosAlpha;
    t.TanPhi = TanPhi;
    t.SinTan = SinAlpha * TanPhi;
    double normal = W * (1.0 - kv);
    if (Top.Force != 0.0) normal += Top.Force;
    t.Resisting = SliceBaseResistance(b, c, TanPhi, normal - u * b);
    double driven = SinAlpha * (1.0 + kv) * W;
    if (Top.Moment != 0.0) driven += s * Top.Moment / R;
    if (kh != 0.0) driven += W * kh * dCenter / R;
    t.Driving = driven;
    return t;
}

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

// The friction angle (degrees) and cohesion of the material at a base's
// mid-point: the layer of its depth (TSlopeProfile::LayerAt) or, in fill
// mode above the existing ground, the fill there.
struct TBaseMaterial {
    double Phi;
    double Cohesion;
};

// The builder of slice terms on one section, its reading of the section
// formed once (the profile, the water's unit weight, the seismic residual
// ratios; a profile of one layer read without a lookup), so that the slices
// of a circle cost only their own terms.
class TSliceBuilder {
public:
    explicit TSliceBuilder(const TSlopeSection& Section)
        : fSection(Section), fProfile(Section.Profile()), fGammaW(SectionWaterUnitWeight(Section.UnitSystem)),
          fCut(Section.Cut), fSeismic(Section.SeismicIncluded) {
        fOneLayer = fProfile.Count() == 1;
        if (fOneLayer) {
            const TLayer& layer = fProfile.Layer(1);
            fGamma = layer.TotalUnitWeight;
            fOnly = {layer.FrictionAngle, layer.cohesion};
        }
    }

    STRATAVON_SLICE_INLINE TBaseMaterial Material(tD2Point base) const {
        if (fCut || BaseInProfile(fSection, base)) {
            if (fOneLayer) return fOnly;
            const TLayer& layer = fProfile.Layer(fProfile.LayerAt(-base.Y));
            return {layer.FrictionAngle, layer.cohesion};
        }
        const TFill& fill = FillOfBase(fSection, base);
        return {fill.FrictionAngle, fill.cohesion};
    }

    // The weight of the slice between the base corners A, B and the ground
    // above them (Ay over A, By over B), per unit length of slope: its width
    // times the total vertical stress at the mid-base less that at the
    // middle of its top.
    STRATAVON_SLICE_INLINE double Weight(tD2Point A, tD2Point B, double Ay, double By) const {
        const double b = std::fabs(A.X - B.X);
        const double baseY = (A.Y + B.Y) / 2.0;
        const double topY = (Ay + By) / 2.0;
        if (fCut) {
            if (fOneLayer) return b * ((0.0 - baseY) * fGamma - (0.0 - topY) * fGamma);
            return b * (fProfile.StressAt(-baseY) - fProfile.StressAt(-topY));
        }
        const TSlopeSection& s = fSection;
        const double x = (A.X + B.X) / 2.0;
        tD2PointAndFillArray scratch;
        const double sigmaBase =
            VerticalStressInSlope({x, baseY}, *s.Lines, s.LineCount, *s.Fills, s.Phreatic, *s.Layers, s.LayerCount,
                                  scratch);
        const double sigmaTop =
            VerticalStressInSlope({x, topY}, *s.Lines, s.LineCount, *s.Fills, s.Phreatic, *s.Layers, s.LayerCount,
                                  scratch);
        return b * (sigmaBase - sigmaTop);
    }

    // The terms of the slice (SlopeSliceTerms); R is positive.
    STRATAVON_SLICE_INLINE TSlopeSlice::TBishopTerms Terms(tD2Point A, tD2Point B, double Ay, double By, double WaterY,
                                    const TPondedLoad& Top, double kh, double kv, double Sense, tD2Point Centre,
                                    double R, TSlopeSlice::TTanCache& Cache) const {
        double sinAlpha = 0.0;
        double cosAlpha = 0.0;
        // sin and cos of arctan(dy / dx) without the trigonometric functions.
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
        sinAlpha *= Sense;
        const double b = std::fabs(A.X - B.X);
        const double W = Weight(A, B, Ay, By);
        const double baseY = (A.Y + B.Y) / 2.0;
        const double u = WaterY > baseY ? fGammaW * (WaterY - baseY) : 0.0;
        const TBaseMaterial material = Material({(A.X + B.X) / 2.0, baseY});
        if (!Cache.Valid || Cache.Phi != material.Phi) {
            Cache.Valid = true;
            Cache.Phi = material.Phi;
            Cache.Tan = std::tan(DegreesToRadians(material.Phi));
        }
        double tanPhi = Cache.Tan;
        double c = material.Cohesion;
        if (fSeismic) {
            tanPhi *= fSection.ResidualFrictionRatio;
            c *= fSection.ResidualCohesionRatio;
        }
        const double dCenter = kh != 0.0 ? Centre.Y - (A.Y + B.Y + Ay + By) / 4.0 : 0.0;
        return SliceTerms(sinAlpha, cosAlpha, b, W, u, Top, tanPhi, c, kv, kh, dCenter, Sense, R);
    }

private:
    const TSlopeSection& fSection;
    const TSlopeProfile& fProfile;
    double fGammaW;
    bool fCut;
    bool fSeismic;
    bool fOneLayer = false;
    double fGamma = 0.0;
    TBaseMaterial fOnly{0.0, 0.0};
};

}  // namespace

TSlopeSlice::TBishopTerms SlopeSliceTerms(const TSlopeSection& Section, tD2Point A, tD2Point B, double Ay, double By,
                                          double WaterY, const TPondedLoad& Top, double kh, double kv, double Sense,
                                          tD2Point Centre, double R, TSlopeSlice::TTanCache& Cache) {
    if (!(R > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
    return TSliceBuilder(Section).Terms(A, B, Ay, By, WaterY, Top, kh, kv, Sense, Centre, R, Cache);
}

// ===========================================================================
// TSlopeSlice
// ===========================================================================

TSlopeSlice::TSlopeSlice(tD2Point p1, tD2Point p2, tD2Point p3, tD2Point p4, TSlopeStabilityMethod method,
                         double HorizontalAcc, double VerticalAcc, tD2Point pc, double R, double Rstart, double Rend,
                         const TSlopeSection& Section)
    : fPdl(p1), fPdh(p4), fPul(p2), fPuh(p3), fSlopeStabilityMethod(method), fAh(HorizontalAcc), fAv(VerticalAcc),
      fpc(pc), fR(R), fRstart(Rstart), fRend(Rend), fSection(&Section) {
    fdCenter = fpc.Y - (fPdl.Y + fPul.Y + fPdh.Y + fPuh.Y) / 4.0;
    if (!SameFloat(fPuh.X, fPdh.X)) fTopSlope = (fPuh.Y - fPdh.Y) / (fPuh.X - fPdh.X);
    if (method == TSlopeStabilityMethod::SSMSimplifiedBishop) {
        fVd = 0.0;
        fVu = 0.0;
    }
}

tD2Point TSlopeSlice::MidBase() const { return {(fPdl.X + fPul.X) / 2.0, (fPdl.Y + fPul.Y) / 2.0}; }

double TSlopeSlice::SliceWidth() const { return std::fabs(fPdl.X - fPul.X); }

double TSlopeSlice::SliceBaseAngle() const {
    const double dy = fPdl.Y - fPul.Y;
    if (SameFloat(fPdl.X, fPul.X)) {
        const double sign = dy > 0 ? 1.0 : (dy < 0 ? -1.0 : 0.0);
        return sign * kVerticalBaseFraction * std::numbers::pi / 2.0;
    }
    return std::atan(dy / (fPdl.X - fPul.X));
}

double TSlopeSlice::SliceWeight() const { return TSliceBuilder(*fSection).Weight(fPdl, fPul, fPdh.Y, fPuh.Y); }

double TSlopeSlice::BaseWaterElevation() const {
    if (fBaseWaterKnown) return fBaseWaterY;
    return fSection->Phreatic ? fSection->StandingWater().Level(MidBase().X) : NoElevation;
}

double TSlopeSlice::SliceWaterPressure() const {
    const tD2Point base = MidBase();
    const double yw = BaseWaterElevation();
    return yw > base.Y ? SectionWaterUnitWeight(fSection->UnitSystem) * (yw - base.Y) : 0.0;
}

double TSlopeSlice::SliceBasePhi() const { return TSliceBuilder(*fSection).Material(MidBase()).Phi; }

double TSlopeSlice::SliceBaseCohesion() const { return TSliceBuilder(*fSection).Material(MidBase()).Cohesion; }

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
                               SliceWeight() * (1.0 - fAv) + fTopLoad.Force - SliceWaterPressure() * b) /
           m;
}

TSlopeSlice::TBishopTerms TSlopeSlice::BishopTerms(bool bPositiveSlope, TTanCache& Cache) const {
    return SlopeSliceTerms(*fSection, fPdl, fPul, fPdh.Y, fPuh.Y, BaseWaterElevation(), fTopLoad, fAh, fAv,
                           bPositiveSlope ? 1.0 : -1.0, fpc, fR, Cache);
}

double TSlopeSlice::FSDenominator(bool bPositiveSlope) const {
    if (!(fR > 0.0)) RaiseProgramError("THE RADIUS OF A FAILURE CIRCLE MUST BE POSITIVE");
    const double s = bPositiveSlope ? 1.0 : -1.0;
    const double W = SliceWeight();
    return std::sin(SliceBaseAngle() * s) * (1.0 + fAv) * W + s * fTopLoad.Moment / fR + W * fAh * fdCenter / fR;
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

}  // namespace

// ===========================================================================
// The profile
// ===========================================================================

TSlopeProfile::TSlopeProfile(const std::vector<TLayer>& Table, int Count)
    : fLayers(&Table), fData(Table.data()), fSize(Table.size()), fCount(Count) {
    if (Count < 0 || static_cast<long long>(Table.size()) < Count + 1LL)
        RaiseProgramError("THE LAYER TABLE HOLDS FEWER LAYERS THAN THE PROFILE COUNTS");
    fAbove.assign(static_cast<std::size_t>(Count) + 2, 0.0);
    double sum = 0.0;
    for (int i = 1; i < Count; ++i) {
        sum += Table[static_cast<std::size_t>(i)].Length * Table[static_cast<std::size_t>(i)].TotalUnitWeight;
        fAbove[static_cast<std::size_t>(i) + 1] = sum;
    }
    // A profile as typed: each layer's depths in order and below the one
    // above it. Its layer of a depth is then found by bisection.
    fOrdered = true;
    for (int i = 1; i <= Count && fOrdered; ++i) {
        const TLayer& l = Table[static_cast<std::size_t>(i)];
        fOrdered = !(l.EndDepth < l.StartDepth) &&
                   (i == 1 || !(l.StartDepth < Table[static_cast<std::size_t>(i - 1)].EndDepth));
    }
}

bool TSlopeProfile::BuiltOn(const std::vector<TLayer>& Table, int Count) const {
    return &Table == fLayers && Table.data() == fData && Table.size() == fSize && Count == fCount;
}

int TSlopeProfile::LayerAt(double Depth) const {
    if (fCount < 1) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER UNDER THE SLOPE");
    const std::vector<TLayer>& L = *fLayers;
    if (fCount == 1) return 1;
    if (!fOrdered) {
        for (int i = 1; i <= fCount; ++i)
            if (L[static_cast<std::size_t>(i)].StartDepth <= Depth && Depth <= L[static_cast<std::size_t>(i)].EndDepth)
                return i;
        return fCount;
    }
    // The first layer whose end is not above the depth; it holds the depth
    // unless the depth lies above its start (above the profile or in a gap),
    // and then no layer does.
    int lo = 1, hi = fCount + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (L[static_cast<std::size_t>(mid)].EndDepth >= Depth) hi = mid;
        else lo = mid + 1;
    }
    if (lo <= fCount && L[static_cast<std::size_t>(lo)].StartDepth <= Depth) return lo;
    return fCount;
}

double TSlopeProfile::StressAt(double Depth) const {
    if (!fOrdered) return TotalStressAtDepth(*fLayers, fCount, Depth);
    if (Depth == 0.0) return 0.0;
    const std::vector<TLayer>& L = *fLayers;
    if (fCount == 1) return Depth * L[1].TotalUnitWeight;
    // The layer whose end lies below the depth, the last when none does.
    int lo = 1, hi = fCount + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (L[static_cast<std::size_t>(mid)].EndDepth > Depth) hi = mid;
        else lo = mid + 1;
    }
    const int k = lo <= fCount ? lo : fCount;
    const TLayer& layer = L[static_cast<std::size_t>(k)];
    if (k == 1) return Depth * layer.TotalUnitWeight;
    return fAbove[static_cast<std::size_t>(k)] + (Depth - layer.StartDepth) * layer.TotalUnitWeight;
}

const TLayer& TSlopeProfile::Layer(int k) const {
    if (k < 1 || k > fCount) RaiseProgramError("THE SOIL PROFILE HAS NO LAYER UNDER THE SLOPE");
    return (*fLayers)[static_cast<std::size_t>(k)];
}

const TSlopeProfile& TSlopeSection::Profile() const {
    if (Layers == nullptr) RaiseProgramError("THE SLOPE SECTION HAS NO SOIL PROFILE");
    if (!fProfile || !fProfile->BuiltOn(*Layers, LayerCount))
        fProfile = std::make_shared<const TSlopeProfile>(*Layers, LayerCount);
    return *fProfile;
}


namespace {

// The water level over a slice's mid-base and the loads on its top: the
// surface loads and the ponds on the ground between its ends (A, B the base
// corners, Ay, By the ground above them), for the mass and the one-pass
// factor alike. GroundAt gives the ground's elevation at an X between the
// slice's ends.
struct TSliceLoads {
    double WaterY = NoElevation;
    TPondedLoad Top;
};
template <class TGroundAt>
STRATAVON_SLICE_INLINE TSliceLoads SliceLoadsOf(const TStandingWater* Water, bool Ponds, const TSlopeSurfaceLoadList* Loads, tD2Point A,
                         tD2Point B, double Ay, double By, tD2Point Centre, int& PondHint, TGroundAt&& GroundAt) {
    TSliceLoads out;
    if (Loads != nullptr) out.Top = SurfaceLoadOnGround(*Loads, {A.X, Ay}, {B.X, By}, Centre);
    if (Water == nullptr) return out;
    const double x = (A.X + B.X) / 2.0;
    out.WaterY = Water->OverGround(x) ? Water->Level(x, GroundAt(x)) : Water->Drawn(x);
    if (Ponds) {
        const double lo = std::min(A.X, B.X);
        const double hi = std::max(A.X, B.X);
        if (Water->PondBetween(lo, hi)) {
            const TPondedLoad ponded = Water->PondedLoad(lo, hi, Centre, PondHint);
            out.Top.Force += ponded.Force;
            out.Top.Moment += ponded.Moment;
        }
    }
    return out;
}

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
        const bool loaded = fSlopeSurfaceLoadList != nullptr && !fSlopeSurfaceLoadList->empty();
        const TSliceLoads on = SliceLoadsOf(water, water != nullptr, loaded ? fSlopeSurfaceLoadList : nullptr, A, B,
                                            D.Y, C.Y, fCenter, pondHint,
                                            [&](double x) { return fSection.Ground().yOfx(x); });
        if (C.X == D.X) continue;
        fSlopeSlices.emplace_back(A, B, C, D, fSlopeStabilityMethod, aH, aV, fCenter, fRadius, fStartRadius,
                                  fEndRadius, fSection);
        fSlopeSlices.back().SetTopLoad(on.Top);
        fSlopeSlices.back().SetBaseWaterElevation(on.WaterY);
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
    TLineCursor groundCursor(ground);
    const TStandingWater* water = Section.Phreatic != nullptr ? &Section.StandingWater() : nullptr;
    int pondHint = -1;
    // Whether any pond stands on the ground over the arc: the slices' ponded
    // loads are looked for only then.
    const bool ponds = water != nullptr && water->PondBetween(std::min(P.front().X, P.back().X),
                                                              std::max(P.front().X, P.back().X));
    const bool loaded = Loads != nullptr && !Loads->empty();
    const TSliceBuilder builder(Section);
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
        // Both ends of the slice on one segment of the ground: its middle
        // lies on it too, and its elevation is that segment's.
        const int segment =
            GroundSegments != nullptr && (*GroundSegments)[ia] == (*GroundSegments)[ib] ? (*GroundSegments)[ia] : -1;
        const TSliceLoads on = SliceLoadsOf(water, ponds, loaded ? Loads : nullptr, A, B, Dy, Cy, Centre, pondHint,
                                            [&](double x) {
                                                return segment > 0        ? groundCursor.yOnSegment(x, segment)
                                                       : GroundIncreasing ? groundCursor.y(x)
                                                                          : ground.yOfx(x);
                                            });
        if (B.X == A.X) continue;
        // The slice: fPdl = A, fPul = B, fPuh = (B.X, Cy), fPdh = (A.X, Dy).
        store[count] = builder.Terms(A, B, Dy, Cy, on.WaterY, on.Top, aH, aV, s, Centre, R, cache);
        driving += store[count].Driving;
        ++count;
    }
    int iterations = 0;
    const double F = IterateBishop(std::span<const TSlopeSlice::TBishopTerms>(store.data(), count), driving, iterations);
    if (Iterations != nullptr) *Iterations = iterations;
    return F;
}
