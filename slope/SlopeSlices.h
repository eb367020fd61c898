#pragma once
// Slices of a circular failure mass and its factor of safety by the
// simplified method of slices of A. W. Bishop, "The use of the slip circle in
// the stability analysis of slopes", Geotechnique 5(1), 1955, pp. 7-17
// (interslice shear neglected; the moment equilibrium about the centre of the
// circle solved for its root F by the secant method within a bracket of it).
//
// TSlopeFailureMass cuts the soil above one failure surface of 51 points into
// 50 vertical slices (TSlopeSlice), one between each pair of neighbouring
// surface points, and iterates the factor of safety
//   F = sum[(b c' + tan phi' (W (1 - kv) + Pw - u b)) / m-alpha]
//       / sum[sin(alpha s) (1 + kv) W + s Mw / R + W kh dCenter / R]
// with m-alpha = cos(alpha s) + sin(alpha s) tan phi' / F, where s is +1 for
// a ground line rising to the right and -1 otherwise; Pw and Mw the load of
// the ponded water and of the surface loads on the ground between the
// slice's ends and its moment about the centre (TPondedLoad), integrated
// along the ground. With seismic loads the
// base strength is the residual one: c' = c x ResidualCohesionRatio and
// tan phi' = tan phi x ResidualFrictionRatio; without them c' = c, phi' = phi.
//
// Everything is in the unit system of the section (ft, pcf, psf or m, kN/m^3,
// kPa); forces are per unit length of slope. The section the slices read
// (lines, fills, phreatic surface, layered profile, seismic choices) comes in
// a TSlopeSection. Nothing here reads or writes the program state.
#include "model/Globals.h"
#include "model/SlopeGeometry.h"
#include "model/SlopeWater.h"

#include <array>
#include <memory>
#include <vector>

// A factor of safety that marks an invalid trial circle.
inline constexpr double InvalidFactorOfSafety = 10000.0;
// The estimate that replaces a negative one; it ends the iteration.
inline constexpr double NegativeFactorOfSafety = 1e7;
// Iterations stop when a step changes the estimate by no more than this
// times the estimate (the root then listed to far better than this) ...
inline constexpr double FactorOfSafetyTolerance = 1e-6;
// ... or a secant step by no more than this times the estimate (the error
// left is of the order of its product with the step before).
inline constexpr double SecantStepTolerance = 1e-4;
// An estimate of a mass with strength that falls below this is heading for
// the root F = 0, not for a positive one: the circle is invalid.
inline constexpr double VanishingFactorOfSafety = 1e-9;
// ... and the circle is invalid after this many iterations plus one.
inline constexpr int FactorOfSafetyIterationLimit = 1000;
// Slices of one failure mass.
inline constexpr int SlopeSliceCount = 50;

// The layered profile under a cut, depths measured down from Y = 0: the one
// home of the total vertical stress at a depth and of the layer of a depth
// for the slices (the same values as TotalStressAtDepth and
// LayerIndexAtDepth; the sums over the layers above each layer formed once
// and, on a profile whose layers follow each other down, the layer found by
// bisection). The layer table must outlive it.
class TSlopeProfile {
public:
    // Raises EProgramError for a table that holds fewer layers than Count.
    TSlopeProfile(const std::vector<TLayer>& Table, int Count);
    bool BuiltOn(const std::vector<TLayer>& Table, int Count) const;
    double StressAt(double Depth) const;
    // The first layer whose depths hold Depth, else the last; raises for a
    // profile without layers.
    int LayerAt(double Depth) const;
    const TLayer& Layer(int k) const;
    int Count() const { return fCount; }
    // tan(Phi) for a friction angle Phi in degrees, the last one kept.
    double TanOf(double Phi) const;

private:
    const std::vector<TLayer>* fLayers;
    const TLayer* fData;
    std::size_t fSize;
    int fCount;
    bool fOrdered = false;
    std::vector<double> fAbove;  // the stress at the top of each layer
    mutable bool fTanKnown = false;  // TanOf's last angle and its tangent
    mutable double fTanPhi = 0.0;
    mutable double fTan = 0.0;
};

// What the slices read of the slope section. The pointers are not owned and
// must outlive every slice and mass built on the section.
struct TSlopeSection {
    const TSlopeLineObjArray* Lines = nullptr;  // line 0 the ground surface; fill mode: line 1 the existing ground
    int LineCount = 0;                          // SlopeLineCount: fill mode uses lines 1 .. LineCount
    bool Cut = true;                            // cut mode (the layered profile under Y = 0) or fill mode
    const std::vector<TFill>* Fills = nullptr;  // fill mode: fills 1 .. LineCount - 1
    const TSpline* Phreatic = nullptr;          // the phreatic surface; null for none
    const std::vector<TLayer>* Layers = nullptr;  // the layered profile, layers 1 .. LayerCount
    int LayerCount = 0;
    uint8_t UnitSystem = 0;                     // 0 US customary, 1 SI
    bool SeismicIncluded = false;               // the residual strength ratios apply
    double ResidualFrictionRatio = 1.0;
    double ResidualCohesionRatio = 1.0;

    const TSlopeLineObj& Ground() const;        // line 0; raises when there is none
    // The water of Phreatic as it stands over line 0 (ponds, seepage faces
    // and the phreatic surface below the ground), built on first use and
    // again after either changed. Only with a phreatic surface.
    const TStandingWater& StandingWater() const;

    // The layered profile (Layers, LayerCount), built on first use and again
    // after the table changed.
    const TSlopeProfile& Profile() const;

    mutable std::shared_ptr<const TStandingWater> fStandingWater;  // StandingWater's cache
    mutable std::shared_ptr<const TSlopeProfile> fProfile;         // Profile's cache
};

// The shear strength a slice base can mobilise (times m-alpha): b c' plus
// tan phi' times the effective normal force W (1 - kv) + Pw - u b. Soil
// takes no tension: where the pore water would carry more than the slice's
// total weight, the effective normal force is 0 and only the cohesion
// remains.
double SliceBaseResistance(double b, double Cohesion, double TanPhi, double EffectiveNormal);

// The water level over X that the pore pressures read
// (TStandingWater::Level): the phreatic surface within its span
// (TSpline::p) where it lies below the ground, and beyond an end of it that
// lies above the ground the level of that end (ponded water is held by the
// ground, it does not end in a vertical face whose thrust nothing takes).
// Where the surface lies above the ground the water stands level in a pond
// as deep as the lower rim allows and no higher than the surface as drawn
// over its stretch, or runs out on the ground (the level is the ground's). Beyond an end at or below the ground there is no water.
// NoElevation for none.
double SlopeWaterElevation(const TSlopeSection& Section, double X);

// The surface loads on the ground from From to To (taken straight), per
// unit length of slope, integrated over X: each point carries the first
// load of the list whose X range holds it, with the intensity that varies
// linearly along the load and its direction. Force the vertical part
// (downward); Moment about Centre as TPondedLoad's (positive turning the
// mass towards -X), of the vertical part and of the horizontal part at the
// ground.
TPondedLoad SurfaceLoadOnGround(const TSlopeSurfaceLoadList& Loads, tD2Point From, tD2Point To, tD2Point Centre);

class TSlopeSlice {
public:
    // p1 the base corner on the downhill side (fPdl), p2 the base corner on
    // the uphill side (fPul), p3 the top corner above p2 (fPuh), p4 the top
    // corner above p1 (fPdh); pc the centre of the circle and R, Rstart,
    // Rend its radii. The loads on the top are integrated along the ground
    // by the mass (SetTopLoad).
    TSlopeSlice(tD2Point p1, tD2Point p2, tD2Point p3, tD2Point p4, TSlopeStabilityMethod method,
                double HorizontalAcc, double VerticalAcc, tD2Point pc, double R, double Rstart, double Rend,
                const TSlopeSection& Section);

    tD2Point fPdl, fPdh, fPul, fPuh;
    double fHd = 0.0, fHu = 0.0;  // horizontal interslice forces (not used by the simplified Bishop method)
    double fVd = 0.0, fVu = 0.0;  // vertical interslice forces, 0 for the simplified Bishop method
    double fbd = 0.0, fbu = 0.0;
    double fN = 0.0, fS = 0.0;
    double fa = 0.0, fTheta = 0.0;
    // The surface loads and the ponded water on the top, integrated along
    // the ground between the slice's ends (SurfaceLoadOnGround,
    // TStandingWater::PondedLoad): their vertical force and their moment.
    TPondedLoad fTopLoad;
    TSlopeStabilityMethod fSlopeStabilityMethod = TSlopeStabilityMethod::SSMSimplifiedBishop;
    double fAh = 0.0;             // kh
    double fAv = 0.0;             // kv
    tD2Point fpc;
    double fR = 0.0, fRstart = 0.0, fRend = 0.0;
    double fdCenter = 0.0;        // lever arm of the seismic force about the centre
    double fTopSlope = 0.0;

    // The phreatic Y above the mid-base point, when the mass that built the
    // slice has read it already for the ponded water (the same X).
    void SetTopLoad(TPondedLoad Load) { fTopLoad = Load; }
    void SetBaseWaterElevation(double WaterY) {
        fBaseWaterY = WaterY;
        fBaseWaterKnown = true;
    }

    double SliceWidth() const;
    // Radians; +-0.999 pi/2 for a vertical base.
    double SliceBaseAngle() const;
    double SliceWeight() const;
    // The water level over the mid-base point (NoElevation for none) and
    // the pore pressure there (WaterUnitWeight x head above it).
    double BaseWaterElevation() const;
    double SliceWaterPressure() const;
    // Friction angle (degrees) and cohesion at the mid-base point.
    double SliceBasePhi() const;
    double SliceBaseCohesion() const;
    // m-alpha at the estimate F (with the friction that the numerator uses).
    double ParameterPsi(double F, bool bPositiveSlope) const;
    // Raises EProgramError when m-alpha is not positive.
    double FSNumerator(double F, bool bPositiveSlope) const;
    double FSDenominator(bool bPositiveSlope) const;

    // tan phi' and c' of the base: residual with seismic loads.
    double BaseTanPhi() const;
    double BaseCohesion() const;

    // What the iteration needs of the slice, found in one pass (one lookup
    // of the base material): sin and cos of the base inclination in the
    // direction of sliding, tan phi', the numerator term times m-alpha, and
    // the denominator term. The same values as the operations above.
    // (No default values: arrays of them are filled before they are read,
    // and the search builds one array per circle.)
    struct TBishopTerms {
        double SinAlpha;
        double CosAlpha;
        double TanPhi;
        double SinTan;     // SinAlpha x TanPhi
        double Resisting;
        double Driving;
    };
    // Tangents of friction angles already met, so that slices on the same
    // material share one.
    struct TTanCache {
        bool Valid = false;
        double Phi = 0.0;
        double Tan = 0.0;
    };
    TBishopTerms BishopTerms(bool bPositiveSlope, TTanCache& Cache) const;

private:
    const TSlopeSection* fSection;
    double fBaseWaterY = 0.0;
    bool fBaseWaterKnown = false;
    tD2Point MidBase() const;
};

using TSlopeSliceArray = std::vector<TSlopeSlice>;

// The terms of the slice between the base corners A (downhill) and B
// (uphill) and the ground above them (Ay over A, By over B), with the water
// level WaterY over its mid-base (NoElevation for none) and the loads Top on
// its top, kh and kv, Sense +1 for a ground rising to the right (-1
// otherwise) and the circle's Centre and R: its weight from the stress of
// the profile (TSlopeProfile) or of the fills, its base material from the
// layer or fill there, residual with seismic loads. The one builder of
// slice terms of the mass, its slices and the one-pass factor; Cache holds
// the tangent of the last friction angle met. Raises EProgramError for a
// radius that is not positive.
TSlopeSlice::TBishopTerms SlopeSliceTerms(const TSlopeSection& Section, tD2Point A, tD2Point B, double Ay, double By,
                                          double WaterY, const TPondedLoad& Top, double kh, double kv, double Sense,
                                          tD2Point Centre, double R, TSlopeSlice::TTanCache& Cache);

// The factor of safety of the mass above the arc Points (SlopeSliceCount + 1
// points) of the circle about Centre of radius R, bit for bit the one that
// TSlopeFailureMass gives (CreateSlopeSlices and FactorOfSafety) on Line,
// found in one pass without building the slices. GroundY[i] is
// Line.yOfx(Points[i].X). GroundIncreasing: the X of the section's ground
// line strictly increases (its elevations are then looked up from the last
// segment used). Iterations, when given, receives the iteration count.
// GroundSegments, when given (and Line is the section's ground): for each
// point the vertex i of the ground segment (i - 1, i) its elevation was
// interpolated on (TLineCursor::Segment), -1 for none.
double ArcFactorOfSafety(const TSlopeSection& Section, const TSlopeLineObj& Line, const tD2PolyLine& Points,
                         const std::array<double, SlopeSliceCount + 1>& GroundY, tD2Point Centre, double R,
                         const TSlopeSurfaceLoadList* Loads, bool bSeismic, double HorizontalAcc, double VerticalAcc,
                         bool GroundIncreasing = false, int* Iterations = nullptr,
                         const std::array<int, SlopeSliceCount + 1>* GroundSegments = nullptr);

class TSlopeFailureMass {
public:
    // Stores its arguments (nothing is owned); kh and kv are 0 unless
    // abSeismic. Raises EProgramError for a radius that is not positive.
    TSlopeFailureMass(tD2Point aCenter, double aR1, double aR2, const TSlopeLineObj& aSlopeLineObj,
                      const TFailureSurface& aFailureSurface, TFailureSurfaceShape aFailureSurfaceShape,
                      TSlopeStabilityMethod aMethod, const TSlopeSurfaceLoadList* aSlopeSurfaceLoadList,
                      bool abSeismic, double HorizontalAcc, double VerticalAcc, const TSlopeSection& aSection);

    tD2PolyLine fFSPoints;
    int fFSPointsCounter = 0;
    TFailureSurfaceShape fFailureSurfaceShape;
    const TFailureSurface* fFailureSurface;
    const TSlopeLineObj* fSlopeLineObj;
    tD2Point fCenter;
    tD2Point fStart, fEnd;
    double fRadius, fStartRadius, fEndRadius;
    TSlopeStabilityMethod fSlopeStabilityMethod;
    const TSlopeSurfaceLoadList* fSlopeSurfaceLoadList;
    bool fbSeismic;
    double aH, aV;
    bool fbSlicesCreated = false;
    // Iterations the last FactorOfSafety ran.
    int IterationCount = 0;

    const TSlopeSliceArray& SlopeSlices() const { return fSlopeSlices; }
    bool BSlopePositive() const { return fSlopeLineObj->bPositiveSlope; }

    // Builds the slices between the 51 points of the surface (a pair of
    // points with exactly the same X gives no slice; it would have no width
    // and carry nothing). Raises EProgramError for a surface of another size.
    void CreateSlopeSlices();
    // Solves for the root from F = 1 (IterateBishop) and then releases the
    // slices. Returns 0 for a mass without strength; 10000 for a circle
    // whose driving sum is 0, an estimate falling towards 0 (no positive
    // root), or an iteration that has not settled after 1001 rounds; 1e7
    // for a mass driven the other way (a negative estimate).
    double FactorOfSafety();

private:
    TSlopeSection fSection;
    TSlopeSliceArray fSlopeSlices;
};
