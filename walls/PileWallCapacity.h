#pragma once
// The flexible-wall engine: a sheet-pile, secant-pile or timber wall of unit
// width as a beam of NE equal elements from its top to its toe, loaded by
// earth pressures that depend on how far the wall has moved at each depth,
// by water on both sides and by strip surcharges behind it, and held by
// anchors (springs with a prestress) or braces (prescribed displacements).
//
// Each earth-pressure coefficient slides from its at-rest value towards its
// active or passive value with a hyperbolic tangent of the deflection over
// the depth. The constructor solves the wall by repeated linear solutions of
// the banded beam system until the deflections stop changing.
//
// Units follow the profile's unit system: lengths ft or m, pressures and moduli psf or kPa,
// forces lb or kN, moments per unit width lb-ft/ft or kN m/m, moments of
// inertia ft^4/ft or m^4/m. Depths inside the engine are measured from the
// top of the wall; the depth below the ground surface is that plus
// DepthOfTop. A positive deflection moves the wall towards the excavation.
//
// Nodes 1..NE+1 from the top, node i at depth (i-1) DL; element i joins nodes
// i and i+1; degree of freedom 2i-1 is the deflection of node i, 2i its
// rotation. Per-node arrays have NE+2 entries, entry 0 carries no node.
//
// The layers, the unit system and the effective stresses come from the site's
// soil profile; a solve works on copies of the layers' strength records and
// writes no global state (the design run's commit copies `WallMomentExceeded`
// of the wall it keeps).
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/MATHLIBf.h"
#include "model/SoilProfile.h"

// The vertical stress that a strip surcharge q of width B at distance x from
// the wall adds at depth z: 0 while 2x >= z, else q B / (x + B + z/2).
double StripLoadVerticalStress(double Magnitude, double Width, double DistanceToWall, double Depth);

// One anchor or brace.
class TAnchor {
public:
    // Angles in radians; forces lb or kN per anchor; displacement, depth,
    // spacing and length in ft or m; the diameter in in (US) or mm (SI) by
    // the unit system Units. Raises EProgramError when the spacing or the
    // length is not positive.
    TAnchor(bool bFixedMovement, double myAngle, double myMinAngle, double myForce, double myMaxForce,
            double myDisplacement, double myDepth, double myHSpacing, double MyAnchorDiameter, double MyAnchorLength,
            uint8_t Units);

    double fAngle = 0.0;         // inclination from the horizontal, radians
    double fMinAngle = 0.0;      // minimum inclination, radians (kept)
    double fForce = 0.0;         // prestress; for a brace the computed reaction
    double fMaxForce = 0.0;      // largest force; for a brace its reaction
    double fFinalForce = 0.0;    // storage of FinalForce
    double fDepth = 0.0;         // below the top of the wall
    double fHSpacing = 0.0;      // along the wall
    int fDOF = 0;                // node at which the anchor acts
    double fMovement = 0.0;      // prescribed (brace) or solved (spring) head displacement
    bool fbMovement = false;     // a brace: the displacement is prescribed
    bool fbNegativeForce = false;
    double fDiameter = 0.0;      // ft or m
    double fLength = 0.0;
    double fModulusOfElasticity = 0.0;
    double fStiffness = 0.0;     // horizontal spring stiffness per unit wall width: (EA/L) cos^2 a / s

    double anchorDiameter() const { return fDiameter; }
    double anchorLength() const { return fLength; }
    double angle() const { return fAngle; }
    double minAngle() const { return fMinAngle; }
    double Force() const { return fForce; }
    double MaxForce() const { return fMaxForce; }
    double FinalForce() const { return fFinalForce; }
    double Depth() const { return fDepth; }
    double HSpacing() const { return fHSpacing; }
    double Movement() const { return fMovement; }
    double Stiffness() const { return fStiffness; }
    double ModulusOfElasticity() const { return fModulusOfElasticity; }

    // The axial stiffness EA/L of the bar (lb/ft or kN/m per anchor).
    double AxialStiffness() const;
    // The force the anchor carries in the solved wall: a brace its computed
    // horizontal reaction, a spring anchor the axial force of its bar, the
    // prestress plus EA/L times the stretch (movement x cos a) (lb or kN per
    // anchor).
    double ResultingForce() const;
    // The horizontal force with which the anchor holds the wall, per unit
    // width of wall (lb/ft or kN/m): cos a x the axial force / s, or the
    // brace's reaction / s.
    double HorizontalPull() const;
};

// The anchors of one wall, in order; they belong to the caller.
using TAnchorArray = std::vector<TAnchor>;

// What a wall reads of its surroundings.
struct TPileWallSite {
    TSoilProfile Profile;                      // the layers and the unit system
    std::vector<TSurfacePressure> Surcharges;  // strip surcharges behind the wall
    double UpstreamWaterDepth = 1.0e6;         // below the ground surface, retained side
    double DownstreamWaterDepth = 1.0e6;       // below the excavation level
    double AllowableMoment = 1.0e30;           // k-ft or kNm per unit width
    uint8_t FinesConservatism = 0;
    uint8_t GranularStrengthSource = 0;
    uint8_t FinesStrengthSource = 0;
    double ConeAreaRatio = 0.8;  // net area ratio a of the cone
};

class TPileWall {
public:
    // Builds and solves the wall on the site given; writes no global state.
    TPileWall(const TPileWallSite& Site, int myNE, TPileMaterial myPileMaterial, double myRetainedHeight,
              double myDepthOfEmbedment, double myDepthOfTop, double myPileMaterialStrength,
              double myPileMaterialModulus, double MyMomentOfInertia, const TFlexWallFS& myFWFS,
              TAnchorArray& myAnchorArray, bool bFixedDisplacement, bool& Converged);

    // Earth-pressure coefficients, phi in degrees.
    static double Ko(double phi);
    static double Ka(double phi);
    static double Kp(double phi);
    // Steepness of the activation with the relative deflection.
    static double ActiveDisplacementRatioMultiplier(double FrictionAngle);
    static double PassiveDisplacementRatioMultiplier(double FrictionAngle);
    // Activated coefficients at a lever depth and deflection (factored):
    // from Ko x ActiveLF at rest towards Ka x ActiveLF or Kp / PassiveFS.
    double ActivatedKa(double depth, double deflection, double phi) const;
    double ActivatedKp(double depth, double deflection, double phi) const;
    // The coefficient mobilised from the factored at-rest value towards a
    // factored limit for a mobilisation m x deflection / depth.
    double MobilisedCoefficient(double ko, double limit, double mobilisation, bool Passive) const;

    // Lateral pressure on one side at a depth below the top of the wall.
    double ActivePressure(double TotalDepth, double deflection, TWallSide WallSide) const;
    double PassivePressure(double TotalDepth, double deflection, TWallSide WallSide) const;
    // Net pressures: the load-vector pressure, the passive part beyond at
    // rest that enters as a secant spring, and the net pressure reported.
    double DevelopedPressureForRHS(double TotalDepth, double deflection) const;
    double TransversePressure(double TotalDepth, double deflection) const;
    double TransverseTotalPressure(double TotalDepth, double deflection) const;

    // The 4 x 4 beam element matrix: bending, consistent Winkler foundation
    // of modulus K and geometric stiffness of an axial force N.
    static void ElementStiffness(double E, double I, double L, double K, double N, Mat4x4& ElemMatrix);
    // The banded matrix (2 NrE + 3 rows, 5 columns; column 1 the diagonal) of
    // the wall at the displacements GenDef; sets Pr from them.
    void AssembleStiffnessMatrix(int NrE, double E, const DArray& I, DArray& L, const DArray& GenDef, double N,
                                 TBandMatrix& Stiffness);

    // Shares the factored at-rest thrust on the retained height between
    // NumberOfAnchors anchors: Forces[0..n-1] and Positions[0..n-1] (the
    // arrays are sized here). With no thrust every share is 0 at depth 0.
    void OptimizeAnchors(int NumberOfAnchors, DArray& Forces, DArray& Positions) const;

    // The node (1..NE+1) nearest a depth below the top of the wall.
    int NodeAtDepth(double Depth) const;

    double L() const { return fL; }
    double H() const { return fH; }
    double D() const { return fD; }
    double DepthOfTop() const { return fDepthOfTop; }
    double Ep() const { return fEp; }
    int NE() const { return fNE; }
    double Fcp() const { return fFcp; }
    double FY() const { return fFY; }
    double NpTop() const { return fNpTop; }
    double VpTop() const { return fVpTop; }
    double MpTop() const { return fMpTop; }
    double MaxDeflection() const { return fMaxDeflection; }
    double MinDeflection() const { return fMinDeflection; }

    double fL = 0.0;
    double fH = 0.0;
    double fD = 0.0;
    double fEp = 0.0;
    int fNE = 0;
    double fFcp = 0.0;
    double fFY = 0.0;
    double fNpTop = 0.0;
    double fVpTop = 0.0;
    double fMpTop = 0.0;
    double fDepthOfTop = 0.0;
    DArray GenDeflOld;
    DArray GenDeflNew;
    TFlexWallFS FWFS;
    double GammaWFactored = 0.0;
    double fMaxDeflection = 0.0;
    double fMinDeflection = 0.0;
    DArray DL;
    DArray Ix;
    DArray Sx;
    DArray Defl;
    DArray Rot;
    DArray Vp;
    DArray Mp;
    DArray Pr;
    DArray Kr;

    // The largest |moment| exceeds the site's allowable moment.
    bool MomentExceeded = false;
    // Iterations of the solution.
    int Iterations = 0;

private:
    struct TLayerPressureData {
        double Phi = 0.0;
        double Ko = 0.0, Ka = 0.0, Kp = 0.0;
        double ActiveMultiplier = 0.0, PassiveMultiplier = 0.0;
    };

    void Solve(TAnchorArray& Anchors, bool bFixedDisplacement, bool& Converged);
    void PrepareLayers();
    void ResultPass();
    void BraceReactions(TAnchorArray& Anchors, const TBandMatrix& Stiffness, const DArray& Load) const;
    const TLayerPressureData& LayerAt(double TotalDepth) const;
    double SidePressure(double TotalDepth, double deflection, TWallSide WallSide, bool Passive) const;
    double UpstreamWater(double TotalDepth) const;
    double DownstreamWater(double TotalDepth) const;

    TPileWallSite Site_;
    std::vector<TLayerPressureData> LayerData_;  // per layer 1..LayerCount
    double StressAtTop_ = 0.0;                   // effective stress at the top of the wall
    double StressAtExcavation_ = 0.0;            // and at the excavation level
};

// The anchors and the wall of the design on the page (the page's state; the
// design run itself works on its own objects).
extern TAnchorArray Anchors;
extern TPileWall* PileWall;
