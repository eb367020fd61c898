#pragma once
// The helical pile engine: a steel shaft of diameter d carrying N circular
// helix plates at given depths in the soil profile of the document.
//
// THelicalPile computes, in its constructor, the ultimate bearing of every
// helix, the side resistance of the shaft above the top helix, the
// soil-to-soil shear on the cylinder between consecutive helices, the weight
// of the soil cone the top helix can lift in tension, and the capacity of the
// pile in compression or in tension as the smaller of two mechanisms:
//  - individual bearing: every helix bears on its own, plus the shaft above
//    the top helix;
//  - cylindrical shear: the soil between the helices shears along the
//    cylinder they outline, plus the shaft, plus the bearing of the bottom
//    helix (compression) or of the top helix (tension).
// THelixPlate sizes the thickness of one annular helix plate, clamped to the
// shaft and free at its rim, under a uniform bearing pressure.
// HelicalShaftUtilization and DesignHelixPlates are the structural checks of
// the shaft and of all plates of a pile.
//
// Published sources: the individual-bearing and cylindrical-shear methods of
// helical pile capacity as Perko (2009), "Helical Piles: A Practical Guide to
// Design and Installation", Wiley, presents them; the helix bearing with the
// deep-foundation factors Nq* and Nc* of Meyerhof (1976) (TipBearingFactorNqStar,
// piles/AxialPileCapacity.h); the earth pressure at rest 1 - sin phi of Jaky
// (1944) in coarse soil and 0.95 - sin phi of Brooker and Ireland (1965),
// "Earth pressures at rest related to stress history", Canadian Geotechnical
// Journal 2(1), in fine soil; the adhesion factor of the shaft in fine soil,
// 0.55 up to c / pa = 1.5 and 0.1 less per unit of c / pa beyond (not below
// 0.45), of O'Neill and Reese (1999), "Drilled Shafts: Construction Procedures
// and Design Methods", FHWA-IF-99-025; the plate stiffness E t^3 / (12 (1 - nu^2)) of
// thin-plate theory (Timoshenko and Woinowsky-Krieger, 1959, "Theory of
// Plates and Shells").
//
// Units. THelicalPile works in the unit system of its profile: depths and diameters
// in ft or m, stresses in psf or kPa, forces in lb or kN. The structural
// routines work in in., psi and lb (US customary) or in mm, MPa and N (SI);
// DesignHelixPlates takes its forces in kN in SI and converts them to N.
//
// THelicalPile reads the soil profile it is given (MaterialType,
// FrictionAngle, cohesion, OCR, UnitWeight, the effective stresses through
// EffectiveStressAtDepth, and its unit system) and keeps a copy of it;
// DesignHelixPlates works in the unit system it is given. Neither reads or
// writes the program state.
// Arrays are 1-based: element 0 is present and unused, except that
// SideResistance() holds the shaft term in element 0.
//
// Errors: the engine raises EProgramError where its arithmetic cannot go on
// (no soil layer, no helix, arrays shorter than the helix count, a helix not
// wider than the shaft, depths that do not increase, a negative OCR, a result
// that is not a number); the design run validates the page's inputs first.
#include <cstdint>

#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "piles/AxialPileCapacity.h"

class THelicalPile {
public:
    // Slices of every side-resistance integral.
    static constexpr int SliceCount = 100;
    // Samples of the soil zone above or below a helix.
    static constexpr int ZoneSampleCount = 10;

    // myShaftDiameter d, myHelixDiameter[1..N] and myHelixDepth[1..N] (top
    // helix first, depths below the pile top, increasing) and myDepthOfTop in
    // ft or m; myShaftParticipation the counted share (0..1) of the shaft
    // friction above the top helix; bMyCompression true for compression,
    // false for tension. Elements 0..N of both arrays are copied, and so is
    // the profile.
    THelicalPile(const TSoilProfile& Profile, double myShaftDiameter, int myNumberOfHelix,
                 const DArray& myHelixDiameter, const DArray& myHelixDepth, double myDepthOfTop,
                 double myShaftParticipation, bool bMyCompression);

    // --- inputs -------------------------------------------------------------------
    int NumberOfHelix() const { return fNumberOfHelix; }
    const DArray& HelixDiameter() const { return fHelixDiameter; }
    const DArray& HelixDepth() const { return fHelixDepth; }
    // Gross area pi D^2 / 4 of each helix, ft^2 or m^2, elements 1..N.
    const DArray& HelixArea() const { return fHelixArea; }
    double Dshaft() const { return fDshaft; }
    double DepthOfTop() const { return fDepthOfTop; }
    bool bCompression() const { return fbCompression; }
    double ShaftParticipation() const { return fShaftParticipation; }

    // --- results, lb or kN -----------------------------------------------------------
    // Ultimate bearing of each helix, elements 1..N; in tension element 1 is
    // limited by the weight of the soil cone above the top helix.
    const DArray& UltimateHelixCapacity() const { return fUltimateHelixCapacity; }
    // The counted shaft friction above the top helix.
    double ShaftResistance() const { return fShaftResistance; }
    // Elements 0..N-1: the shaft term, then the cylinder between helix j and j + 1.
    const DArray& SideResistance() const { return fSideResistance; }
    // Individual bearing: the helices plus the shaft term.
    double TotalHelixCapacity() const { return fTotalHelixCapacity; }
    // Cylindrical shear: shaft, cylinders and the end helix.
    double TotalSideCapacity() const { return fTotalSideCapacity; }
    // min(TotalSideCapacity, TotalHelixCapacity) for the direction computed, 0 for the other.
    double CompressionCapacity() const { return fCompressionCapacity; }
    double TensionCapacity() const { return fTensionCapacity; }
    double HelixPileCapacity() const { return fHelixPileCapacity; }
    // Weight of the soil cone above the top helix (lb or kN).
    double TopConeWeight() const { return fTopConeWeight; }

    // --- building blocks (depths in ft or m below the pile top) ---------------------------
    // At-rest earth pressure: 0.95 - sin phi in silt, clay and organic soil,
    // 1 - sin phi in gravel and sand.
    double Ko(double depth) const;
    // Earth pressure on the shaft: Ko sqrt(OCR) in fine soil; 0.7 down to
    // 7.5 m (24.6 ft) below the pile top, 0.6 down to 12 m (39.4 ft), 0.5
    // below in coarse soil.
    double Kpile(double depth) const;
    // Shaft friction coefficient: (1 - sin phi) sqrt(OCR) tan(2 phi / 3) in
    // fine soil, Kpile tan phi in coarse soil.
    double beta(double depth) const;
    // Bearing factors of a friction angle in degrees.
    double NcStar(double phi) const { return TipBearingFactorNcStar(phi); }
    double NqStar(double phi) const { return TipBearingFactorNqStar(phi); }
    // Means over the soil zone of a helix of this diameter at depth
    // embedment: below it in compression, above it in tension; over two
    // diameters for PNc and PNq, one diameter for TipTanPhi and tipCohesion.
    // PNc and PNq give the bearing factor of the angle whose tangent is the
    // mean tangent.
    double PNc(double embedment, double Diameter) const;
    double PNq(double embedment, double Diameter) const;
    double TipTanPhi(double embedment, double Diameter) const;
    double tipCohesion(double embedment, double Diameter) const;
    // Ultimate bearing (lb or kN) of the annulus Dout, Din at depth
    // embedment; ConeWeight receives the weight of the inverted soil frustum
    // from the helix (radius Dout / 2) to the ground (radius Dout / 2 + z / 2).
    double UltimateTipResistance(double embedment, double Dout, double Din, double& ConeWeight) const;
    // Unit side shear (psf or kPa) at a depth: soil on soil at or below the
    // top helix, shaft adhesion and friction above it.
    double UltimateSideShear(double depth) const;
    // Fills the shaft term and the cylinder terms; returns the
    // cylindrical-shear capacity (lb or kN).
    double UltimateSideResistance();

private:
    const TLayer& LayerAt(double depth) const;
    double ZoneSampleDepth(double embedment, double zoneLength, int k) const;
    double MeanTanPhi(double embedment, double zoneLength) const;

    TSoilProfile fProfile;
    int fNumberOfHelix;
    DArray fHelixDiameter;
    DArray fHelixDepth;
    DArray fHelixArea;
    DArray fUltimateHelixCapacity;
    double fShaftResistance = 0.0;
    DArray fSideResistance;
    double fTotalHelixCapacity = 0.0;
    double fTotalSideCapacity = 0.0;
    double fCompressionCapacity = 0.0;
    double fTensionCapacity = 0.0;
    double fHelixPileCapacity = 0.0;
    double fTopConeWeight = 0.0;
    double fDshaft;
    double fDepthOfTop;
    bool fbCompression;
    double fShaftParticipation;
};

// An annular helix plate, clamped at its inner radius ro (the shaft) and free
// at its outer radius a, under a uniform pressure q (Kirchhoff plate). The
// constructor sizes the thickness t so that the bending utilization at the
// shaft, Mr(ro) / (phi Fy t^2 / 4), is 1 within a fraction of a percent
// (phi = 0.9 for factored loads, else 0.5). Units: in., psi (US customary) or
// mm, MPa (SI).
class THelixPlate {
public:
    // Most thickness steps of one sizing: far more than any start thickness
    // within a factor 1e6 of the result needs.
    static constexpr int MaxSizingSteps = 100000;

    // Myri: the inner (clamped) radius ro; Myro: the outer (free) radius a;
    // myThickness: the first guess. A pressure of 0 or less carries nothing:
    // the plate is not sized and Thickness and Utilization are 0.
    THelixPlate(bool bFactoredLoad, double myEs, double myNu, double myFy, double myThickness, double Myri,
                double Myro, double myPressure);

    double Thickness() const { return fThickness; }
    double Nu() const { return fNu; }
    double Es() const { return fEs; }
    double a() const { return fa; }
    double ro() const { return fro; }
    double q() const { return fq; }
    double Fy() const { return fFy; }
    double Utilization() const { return fUtilization; }
    bool Sized() const { return fq > 0.0; }

    // Flexural rigidity E t^3 / (12 (1 - nu^2)) at the current thickness.
    double D() const;
    // Constants of the slope c1 r / 2 + c2 / r of the homogeneous solution
    // that meet zero slope at ro and zero radial moment at a.
    double c1() const;
    double c2() const;
    // Magnitude of the radial bending moment per unit width at radius r.
    double Mr(double r) const;
    // Mr(ro) over the plastic moment phi Fy t^2 / 4 at thickness t.
    double UtilizationAt(double t) const;

private:
    double fThickness;
    double fNu;
    double fEs;
    double fa;
    double fro;
    double fq;
    double fFy;
    double fPhi;
    double fUtilization = 0.0;
};

// Axial stress utilization of a round hollow shaft: Load / (Fy (pi / 4)
// (D^2 - (D - 2t)^2) phi), phi = 0.9 when bFactored, else 0.5. Load in lb or
// N, D and t in in. or mm, Fy in psi or MPa. Raises EProgramError for a
// yield strength, a diameter or a wall thickness that is not positive or a
// wall thicker than half the diameter.
void HelicalShaftUtilization(bool bFactored, double& Utilization, double Load, double D, double t, double Fy);

// Sizes the N helix plates of a pile for a load shared in proportion to the
// capacities: plate i takes Load Ci / (sum of Ck + SideShare) over its
// annulus (pi / 4)(Di^2 - d^2) and gets the thickness of a THelixPlate
// started at 0.5 in. or 12 mm, in the unit system System (0 US customary,
// 1 SI). Diameters in in. or mm (elements 1..N); Load,
// SideShare and HelixCapacities[1..N] in lb or kN; Fy in psi or MPa;
// Thicknesses[1..N] receive in. or mm. A plate whose load share is 0 or less
// is not sized: its thickness is 0. Raises EProgramError for a plate not
// wider than the shaft and for a pile without capacity (the shares would
// divide by 0).
void DesignHelixPlates(uint8_t System, bool bFactored, int N, const DArray& PlateDiameters, double Load,
                       double ShaftDiameter, double SideShare, double Fy, const DArray& HelixCapacities,
                       DArray& Thicknesses);
