#pragma once
// The laterally loaded pile: a column of beam-column finite elements on
// nonlinear soil springs (p-y curves), loaded at the top by a horizontal
// force, a moment and an axial compression, with the top deflection and/or
// rotation optionally prescribed. The nonlinear problem is solved by repeated
// linear solutions with secant spring moduli; the constructor does the whole
// computation and leaves the node results in public arrays.
//
// Units follow the unit system of the soil profile the pile is built on:
// lengths in ft or m, forces in lb or kN, moments in lb-ft or kN-m, moduli in
// psf or kPa, soil reactions per unit length in lb/ft or kN/m.
//
// The pile reads its layers and water table from the profile it is given (a
// copy is kept) and its section from the section it is given; nothing of the
// program state is read or written.
//
// Published sources of the p-y curves:
//  - undrained cohesive layers: the soft-clay curves of Matlock (1970),
//    "Correlations for design of laterally loaded piles in soft clay", Proc.
//    2nd Offshore Technology Conference, OTC 1204: the ultimate resistance
//    min(9 c B, (3 + sigma'/c + 0.5 x / B) c B) and y50 = 2.5 eps50 B, the
//    curve a smooth fit of Matlock's p / pu = 0.5 (y / y50)^(1/3) with its
//    plateau from 8 y50;
//  - granular layers: the sand curves of API RP 2A-WSP (American Petroleum
//    Institute, 2000, section 6.8; after O'Neill and Murchison, 1983): the
//    ultimate resistance min((C1 x + C2 B) sigma', C3 B sigma') with C1, C2
//    and C3 fitted to the chart of phi, A = max(3 - 0.8 x / B, 0.9),
//    p = A pu tanh(k x y / (A pu)), and the initial modulus k of phi (above
//    and below the water table) fitted to the chart of the same section.
//
// Soil undrained without cohesion, a pile without width and similar inputs on
// which the curves cannot be evaluated raise EProgramError; a solution that
// fails is reported through Converged only. It fails when it does not settle
// within the iteration limit, when the top moves more than the pile length,
// when a secant stiffness cannot be factorised (a zero pivot: the matrix is
// singular), when the equilibrium it settles on is not stable (the tangent
// stiffness there is not positive definite: under the axial load the pile is
// past its largest lateral load, or leans against the load it carries, or
// the compression alone buckles it on its soil), when a pile free to
// move as a rigid body keeps too little of its soil stiffness beside the
// bending terms for its solution to be more than round-off (a stiff short
// pile of many elements).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/MATHLIBf.h"
#include "model/SoilProfile.h"
#include "piles/PileSection.h"

// The section of the pile for the lateral analysis (the area is kept, not
// used by the solution; an H-pile's inertia comes from HPIx and HPIy).
using TTransversePileSection = TPileCrossSection;

// Moments of inertia (ft^4 or m^4) of a section about its two axes, for the
// unit system Units: circle pi B^4/64, square B^4/12, pipe pi (B^4 - Di^4)/64,
// H-pile from the table (in^4 divided by 12^4 or 39.37007874015748^4); zero
// for the shapes Other and Helical. EProgramError for a pipe whose wall
// leaves no bore.
void TransversePileSectionInertia(const TTransversePileSection& Section, uint8_t Units, double& Ix, double& Iy);

// A soil reaction law in place of the p-y curves: the reaction per unit length
// (not negative) at a depth below the ground surface, for a pile width and a
// deflection magnitude. Used by tests to put in a linear (Winkler) spring.
using TPYLaw = std::function<double(double Depth, double Width, double Deflection)>;

class TTransversePile {
public:
    // The solution for a section on a soil profile, optionally with a
    // reaction law of its own in place of the soil curves (the profile then
    // gives the unit system only).
    TTransversePile(int myNE, TPileMaterial myPileMaterial, TTransverseDirection MyDirection, double myLength,
                    double myDepthOfTop, double myMaterialStrength, double myMaterialModulus, double MyPf,
                    double MyTopAxial, double myTopLoad, double mytopMoment, double myTopDeflection,
                    double myTopRotation, bool bFixedDisplacement, bool bFixedRotation, bool& Converged,
                    const TTransversePileSection& Section, const TSoilProfile& Profile, TPYLaw Law = {});

    // Inputs as stored (VpTop: after the solution the shear at the top).
    double L() const { return fL; }
    double Ep() const { return fEp; }
    int NE() const { return fNE; }
    double Fcp() const { return fFcp; }
    double FY() const { return fFY; }
    double NpTop() const { return fNpTop; }
    double VpTop() const { return fVpTop; }
    double MpTop() const { return fMpTop; }
    double DeflTop() const { return fDeflTop; }
    double RotTop() const { return fRotTop; }
    double DepthOfTop() const { return fDepthOfTop; }
    double pf() const { return fpf; }
    bool bDeflTop() const { return fbDeflTop; }
    bool bRotTop() const { return fbRotTop; }
    TTransverseDirection Direction() const { return fDirection; }
    // Solutions computed (1..1000).
    int Iterations() const { return fIterations; }
    // The inertia array of the load direction: Iy for Y, Ix for X.
    const DArray& BendingInertia() const { return fDirection == TTransverseDirection::Y ? Iy : Ix; }

    // Ultimate soil resistance per unit length at a depth for a pile width,
    // times pf.
    double pult(double depth, double Width) const;
    // Soil reaction per unit length (not negative) for a deflection magnitude.
    double TransversePressure(double depth, double Width, double deflection) const;
    // Initial modulus of subgrade reaction of the granular curve, pcf or kN/m^3.
    double InitialStiffness(double depth) const;
    // Strain at half the peak strength of the (undrained) layer at a depth.
    double epsilon50(double depth) const;
    // Stiffness of one element: bending E I, a Winkler foundation of modulus K
    // (consistent) and the geometric stiffness of an axial compression N.
    static void ElementStiffness(double E, double I, double L, double K, double N, Mat4x4& ElemMatrix);
    // Band matrix (half-bandwidth 4) for the displacements GenDef; fills pr and
    // Kr for the same displacements.
    void AssembleStiffnessMatrix(int NrE, double E, const DArray& B, const DArray& I, const DArray& L,
                                 const DArray& GenDef, double N, Array2D& Stiffness);

    // The same pile solved again with its top held at TopDeflection, for a
    // length and a p-multiplier: a pile whose top deflection is prescribed,
    // solved with the soil curves. The arrays of this pile are reused; when
    // the length and the multiplier are those of the last solution the
    // iterations start from its displacements, else from zero. Returns
    // whether the solution settled (as Converged of the constructor).
    bool SolveAgain(double myLength, double MyPf, double myTopDeflection);

    // Generalised displacements (deflection 2i-1, rotation 2i of node i) of the
    // previous and of the last solution, 1..2 NE + 2.
    DArray GenDeflOld, GenDeflNew;
    // Node results 1..NE + 1 (node 1 the top, NE + 1 the tip); DL 1..NE.
    DArray DL, Bp, Ap, Ix, Iy, Defl, Rot, Vp, Mp, pr, Kr;

private:
    // The deflection-independent terms of the soil curve at one depth.
    struct TSoilPoint {
        bool Cohesive = false;
        double pu = 0.0;   // ultimate resistance, times pf (granular: 1e-7 for 0)
        double y50 = 0.0;  // cohesive: 2.5 eps50 B
        double A = 0.0;    // granular: max(3 - 0.8 x/B, 0.9)
        double kx = 0.0;   // granular: k x
    };

    void Solve(bool& Converged);
    // The arrays and the soil terms of the pile's length and multiplier.
    void Prepare();
    // The secant iterations from zero displacements or (WarmStart) from the
    // last solution's, and the node results.
    void Iterate(bool WarmStart, bool& Converged);
    // How the iterations on one division of the pile ended.
    struct TMeshSolution {
        int Iterations = 0;
        bool Singular = false;         // a secant stiffness was not positive definite
        bool TopBeyondLength = false;
        bool RoundOff = false;         // the soil share is below what a solution needs
        bool Unstable = false;         // settled where the tangent stiffness is not positive definite
        double SoilShare = 0.0;        // of the last secant stiffness
        bool Converged = false;        // settled, sound and (under compression) stable
    };
    // The secant iterations on NrE elements of lengths L, widths B and
    // inertias I from the displacements GenOld: GenNew receives the solution,
    // LastAssembled the displacements of the last assembly.
    TMeshSolution IterateMesh(int NrE, const DArray& B, const DArray& I, const DArray& L, DArray& GenOld,
                              DArray& GenNew, DArray& LastAssembled);
    // Whether the tangent stiffness at the displacements GenDef is positive
    // definite (the equilibrium there is stable under the axial load).
    bool StableAt(int NrE, const DArray& B, const DArray& I, const DArray& L, const DArray& GenDef) const;
    void FromCoarseMesh(int CoarseNE, const DArray& Coarse, int NrE, DArray& Fine) const;
    // The band matrix alone, and pr and Kr alone, for the displacements GenDef.
    // Tangent: the slopes of the curves in place of the secant moduli;
    // SoilShare (when given) receives the soil terms of the deflections'
    // diagonal over their bending terms.
    void AssembleBand(int NrE, double E, const DArray& B, const DArray& I, const DArray& L, const DArray& GenDef,
                      double N, TBandMatrix& Stiffness, bool Tangent, double* SoilShare) const;
    void NodalSoilResults(int NrE, const DArray& B, const DArray& L, const DArray& GenDef);
    TSoilPoint SoilPointAt(double depth, double Width) const;
    static double PressureAtPoint(const TSoilPoint& Point, double deflection);
    // The slope dp/dy of the curve at a deflection magnitude (0 on a plateau).
    static double SlopeAtPoint(const TSoilPoint& Point, double deflection);
    double ReactionSlope(const TSoilPoint& Point, double depth, double Width, double deflection) const;
    double Reaction(const TSoilPoint& Point, double depth, double Width, double deflection) const;
    const TLayer& LayerAt(double depth, int& Index) const;

    double fL = 0.0;
    double fEp = 0.0;
    int fNE = 0;
    double fFcp = 0.0;
    double fFY = 0.0;
    double fNpTop = 0.0;
    double fVpTop = 0.0;
    double fTopLoad = 0.0;  // the top load as given (fVpTop receives the top shear)
    double fMpTop = 0.0;
    bool fbDeflTop = false;
    bool fbRotTop = false;
    double fDeflTop = 0.0;
    double fRotTop = 0.0;
    double fDepthOfTop = 0.0;
    double fpf = 1.0;
    TTransverseDirection fDirection = TTransverseDirection::X;
    uint8_t fUnits = 0;
    int fIterations = 0;
    TTransversePileSection fSection;
    TSoilProfile fProfile;
    TPYLaw fLaw;
    // Soil terms at the element centres and nodes, for the section arrays of
    // this pile (they do not change with the deflections).
    std::vector<TSoilPoint> fElementSoil, fNodeSoil;
    DArray fElementDepth, fNodeDepth;
    // The workspace of the iterations, kept for the next solution.
    TBandMatrix fBand;
    DArray fLoads, fLastAssembled;
};
