#pragma once
// The axial-capacity engine of one pile of a given width, length and section
// in the soil profile of the document.
//
// The constructor computes the ultimate tip resistance, the ultimate side
// resistance and their sum, trying the pile unplugged and plugged and keeping
// the smaller capacity. Afterwards the object answers the load-settlement
// response of the pile (a t-z / q-z analysis of the pile cut into 50
// segments) and, for piles in expansive soil, the uplift that swelling layers
// exert on the shaft and the side resistance that anchors the pile below them.
//
// Units follow the unit system of the soil profile the pile is built in: US
// customary works in ft, psf and lb, SI in m, kPa and kN; the wall thickness
// of a pipe is in in. or mm. Depths passed to the methods are depths below
// the ground surface. The H-pile table holds inches and square inches in both
// unit systems.
//
// The pile reads only what it is given: the soil profile (a copy held by the
// pile: MaterialType, FrictionAngle, cohesion, OCR, Drained and the unit
// weights through EffectiveStressAtDepth), the H-pile section of the table
// for the shape HP, the pile type, material and shape, and the section
// values with which of them were typed (TUserPileSection); it writes nothing
// of the program state.
//
// Published sources of the correlations:
//  - tip bearing factors Nq* and Nc*: a fit of the factors for deep
//    foundations of Meyerhof (1976), "Bearing capacity and settlement of pile
//    foundations", J. Geotech. Eng. Div. ASCE 102(GT3) (Nc* = 9 at phi = 0);
//    the unit tip resistance limited to Nq* tan(phi) times 1000 psf,
//    Meyerhof's limiting point resistance q_l = 0.5 p_a Nq* tan(phi) of the
//    same paper with p_a taken as 1 tsf (2000 psf);
//  - side shear of fine layers: the effective-stress (beta) method of Burland
//    (1973), "Shaft friction of piles in clay", Ground Engineering 6(3), with
//    the earth pressure at rest 1 - sin phi of Jaky (1944) raised by sqrt(OCR);
//  - load transfer: the tip curve (q-z, TipMobilization) is a power fit of
//    the q-z curve of API RP 2A-WSP (American Petroleum Institute, 2000,
//    section 6.7: 0.25 at z/D = 0.002, 0.5 at 0.013, 0.75 at 0.042, 0.9 at
//    0.073, 1 from 0.1); the undrained
//    side curve (t-z) is a cubic fit of the clay t-z curve of the same section
//    (0.30 at z/D = 0.0016, the peak at 0.01, a residual of 0.9 from 0.02).
//
// The engine raises EProgramError where its arithmetic cannot go on (no soil
// layer, a width, length, area or modulus that is not positive where it
// divides, a negative OCR or cohesion, an H-pile index outside the table);
// the design runs validate their inputs before they build a pile.
#include <vector>

#include "model/Globals.h"
#include "model/SoilProfile.h"

// The bearing factors of a deep foundation's tip for a friction angle phi in
// degrees, shared by the axial and the helical pile:
// Nq* = 10^(0.00045812 phi^2 + 0.04451356 phi + 0.03936644) and
// Nc* = 10^(0.00068856 phi^2 + 0.01397789 phi + 0.95406699).
double TipBearingFactorNqStar(double phi);
double TipBearingFactorNcStar(double phi);

// Rules of the shaft and the tip shared by the axial and the helical pile, in
// the given unit system (0 US customary, 1 SI):
// K of a drilled shaft in coarse soil at a depth d below the pile top: 0.7
// down to 7.5 m (24.6 ft), 0.6 down to 12 m (39.4 ft), 0.5 below.
double DrilledShaftEarthPressureCoefficient(double DepthBelowTop, uint8_t System);
// The largest unit side shear of a drilled shaft in a drained layer: 4200 psf
// (201.09708733338 kPa).
double DrilledShaftShearCap(uint8_t System);
// The limit of the unit tip bearing per unit of Nq* tan(phi): 1000 psf
// (47.8802588889 kPa).
double TipBearingLimitPerNqTanPhi(uint8_t System);

// Which typed section values are in force instead of those computed from the
// shape (the page's UserPileArea, UserPileTipArea and UserPilePerimeter). The
// shape Other always uses all three typed values; an H-pile always takes its
// perimeter from the table.
struct TUserPileSection {
    bool Area = false;
    bool TipArea = false;
    bool Perimeter = false;

    bool operator==(const TUserPileSection&) const = default;
};

class TAxialPile {
public:
    // Slices of the side resistance and segments of the load-settlement analysis.
    static constexpr int SliceCount = 50;
    // Samples of the soil below the tip.
    static constexpr int TipSampleCount = 10;
    // Passes of the load-settlement analysis: it stops once more than this
    // many have run, or when the top settlement changes by less than
    // SettlementTolerance (ft or m) between two passes.
    static constexpr int MaxLoadTransferPasses = 500;
    static constexpr double SettlementTolerance = 1e-8;

    // Computes the capacities in Profile (copied). myB, myBTip, myL,
    // myDepthOfTop in ft or m; myCrossSection, myTipCrossSection in ft^2 or
    // m^2 and myPerimeter in ft or m (used where UserSection says they were
    // typed); MyPileWallThickness in in. or mm; MyPlugRatio the share of the
    // H-pile box area acting at the tip when plugged; MyPileModulus in psf or
    // kPa; MYHPIndex the section in HPTable (read, and copied, for the shape
    // HP only); myEfficiency the factor on the unit side shear (1 for a
    // single pile).
    TAxialPile(const TSoilProfile& Profile, double myB, double myBTip, double myL, double myDepthOfTop,
               double myCrossSection, double myTipCrossSection, double myPerimeter, double MyPileWallThickness,
               double MyPlugRatio, double MyPileModulus, TPileType myPileType, TPileMaterial myPileMaterial,
               TPileShape myPileShape, const std::vector<THPPile>& HPTable, int MYHPIndex, double myEfficiency,
               TUserPileSection UserSection);

    // --- results and inputs -------------------------------------------------------
    double B() const { return fB; }
    double L() const { return fL; }
    double BTip() const { return fBtip; }
    double DepthOfTop() const { return fDepthOfTop; }
    double wt() const { return fwt; }
    // The section of the pass that governs (plugged or unplugged).
    double pPerimeter() const { return fPerimeter; }
    double pCrossSection() const { return fCrossSection; }
    double pTipCrossSection() const { return fTipCrossSection; }
    TPileType pPileType() const { return fPileType; }
    TPileShape pPileShape() const { return fPileShape; }
    int pHPIndex() const { return fHPIndex; }
    TPileMaterial pPileMaterial() const { return fPileMaterial; }
    double pPileModulus() const { return fPileModulus; }
    double pPlugRatio() const { return fPlugRatio; }
    double Efficiency() const { return fEfficiency; }
    // Ultimate resistances, lb or kN.
    double UltimateTipCapacity() const { return fUltimateTipCapacity; }
    double UltimateSideCapacity() const { return fUltimateSideCapacity; }
    double UltimateCapacity() const { return fUltimateCapacity; }
    // The section acts as plugged.
    bool pPlugged() const { return fPlugged; }

    // --- load-settlement and uplift ------------------------------------------------
    // For an imposed settlement of the tip (ft or m): the load at the pile top
    // (lb or kN); TopSettlement receives the settlement of the top (ft or m).
    double MobilizedPileLoad(double tipSettlement, double& TopSettlement) const;
    // Side resistance (lb or kN) of the shaft between DepthOfResistanceTop and
    // RequiredPileLength (depths).
    double PullOutCapacity(double DepthOfFoundation, double DepthOfResistanceTop, double RequiredPileLength) const;
    // Side force (lb or kN) of the fine layers between DepthOfFoundation and
    // DepthOfResistanceTop.
    double PullOutForce(double DepthOfFoundation, double DepthOfResistanceTop, double RequiredPileLength) const;

    // --- building blocks ------------------------------------------------------------
    // Section of the current pass: the typed value where it is in force, else
    // the value of the shape (0 for a shape without a rule). The depth
    // arguments are not used.
    double PilePerimeter(double Depth) const;
    double PileArea(double Depth) const;
    double PileTipArea() const;
    // Earth pressure coefficient K of a coarse layer at a depth.
    double Kpile(double Depth) const;
    // Side shear coefficient at a depth: (1 - sin phi) sqrt(OCR) tan delta in
    // fine layers, K tan delta (driven) or K tan phi (drilled) in coarse ones.
    double beta(double Depth) const;
    // Bearing factors of a friction angle in degrees.
    double NcStar(double phi) const { return TipBearingFactorNcStar(phi); }
    double NqStar(double phi) const { return TipBearingFactorNqStar(phi); }
    // The soil below a tip at depth Embedment: Nq* over one width, Nc* over
    // two widths, the mean tan(phi) and the mean cohesion over one width.
    double PNc(double Embedment) const;
    double PNq(double Embedment) const;
    double tipTanPhi(double Embedment) const;
    double tipCohesion(double Embedment) const;
    // Ultimate tip resistance (lb or kN) of a tip at depth Embedment.
    double UltimateTipResistance(double Embedment) const;
    // Unit side shear (psf or kPa) at a depth, times the efficiency.
    double UltimateSideShear(double Depth) const;
    // Side resistance (lb or kN) of the embedded length; the argument is not used.
    double UltimateSideResistance(double Embedment) const;
    // Unit side shear mobilised by a movement (ft or m) at a depth.
    double MobilizedSideFriction(double Depth, double Movement) const;
    // Tip resistance (lb or kN) mobilised by a tip movement (ft or m).
    double MobilizedTipResistance(double Depth, double Movement) const;

    // Shares of the ultimate value mobilised at a movement ratio r (movement
    // over width): side shear of a drained or undrained layer, and the tip.
    static double SideMobilization(bool Drained, double r);
    static double TipMobilization(double r);

private:
    void SetSection();
    const THPPile& HPSection() const { return fHP; }
    const TLayer& LayerAt(double Depth) const;
    double EffectiveStress(double Depth) const;
    template <typename Value>
    double MeanBelowTip(double Embedment, double Width, Value value) const;

    TSoilProfile fProfile;
    THPPile fHP;  // the section of the table, for the shape HP
    double fB;
    double fBtip;
    double fL;
    double fwt;
    double fDepthOfTop;
    double fCrossSection = 0.0;
    double fTipCrossSection = 0.0;
    double fPerimeter = 0.0;
    double fTypedCrossSection;
    double fTypedTipCrossSection;
    double fTypedPerimeter;
    TUserPileSection fUser;
    TPileType fPileType;
    TPileShape fPileShape;
    int fHPIndex;
    TPileMaterial fPileMaterial;
    double fPileModulus;
    double fPlugRatio;
    double fUltimateCapacity = 0.0;
    double fUltimateTipCapacity = 0.0;
    double fUltimateSideCapacity = 0.0;
    bool fPlugged = false;
    double fEfficiency;
};
