#pragma once
// Settlement of a loaded rectangular footing on a soil profile:
//  - immediate settlement of the granular layers by Schmertmann's
//    strain-influence method (Schmertmann 1970; Schmertmann, Hartman and
//    Brown 1978: the influence diagram whose peak lies at B/2 under a square
//    footing and at B under a strip, the embedment factor C1 and the creep
//    factor C2 = 1 + 0.2 log10(t / 0.1 year)), summed over 100 sublayers over
//    4 B below the base;
//  - consolidation settlement of the fine-grained and organic layers
//    (50 sublayers over 4 B, 2:1 stress spread, the normally or
//    over-consolidated branch of the one-dimensional e - log p' compression
//    curve with Cc and Cr).
//
// B is the width and L the length of the footing (full dimensions, ft or m),
// Df the depth of the base below the ground surface, q the gross pressure
// under the footing (psf or kPa). The result is in in (US customary) or mm (SI)
// as the profile's unit system says.
//
// The functions read the layers, the layer count, the unit system and the
// manual-strength choice of the profile they are given, and write nothing.
// A non-positive net pressure gives 0. Input that would make the result
// infinite (a non-positive footing dimension, a granular modulus or effective
// stress of zero, a compressible layer whose initial void ratio is not
// positive) raises EProgramError.
#include "model/Globals.h"
#include "model/SoilProfile.h"

// How the soil above the base of a footing loads it.
struct TFootingOverburden {
    // The whole soil above the base acts as surcharge: the gross pressure
    // loads the soil below.
    bool Full = true;
    // Else the thickness of soil that acts (ft or m): the soil is loaded by
    // the pressure net of the effective stress at Df - Thickness.
    double Thickness = 0.0;
};

// A consolidation settlement and whether it can be relied on.
struct TConsolidationSettlement {
    double Settlement = 0.0;  // in. or mm
    // False when a compressible layer within the zone has no compression
    // index (the settlement then leaves that layer's share out).
    bool Reliable = true;
};

double FootingImmediateSettlement(const TSoilProfile& Profile, const TFootingOverburden& Overburden, double B,
                                  double L, double Df, double q);
TConsolidationSettlement FootingConsolidationSettlement(const TSoilProfile& Profile,
                                                        const TFootingOverburden& Overburden, double B, double L,
                                                        double Df, double q);

// The same for the base of a retaining wall, with the layer of each sublayer
// (its material, modulus and compressibility) looked up DepthOffset deeper;
// the stresses, the influence factors and the stress spread use Df and the
// sublayer depths unchanged. A wall base always carries the full overburden.
double WallBaseImmediateSettlement(const TSoilProfile& Profile, double B, double L, double Df, double q,
                                   double DepthOffset);
TConsolidationSettlement WallBaseConsolidationSettlement(const TSoilProfile& Profile, double B, double L,
                                                         double Df, double q, double DepthOffset);

// --- parts of the immediate settlement ------------------------------------------

// Young's modulus of a gravel or sand layer from its N1,60, psf converted into
// the pressure unit of the unit system Units (a blow count below 1 counts as 1).
double ModulusFromSPT(const TLayer& Layer, uint8_t Units);
// Young's modulus of a square footing's granular layer from its cone tip
// resistance: 2.5 qc.
double ModulusFromCPT(const TLayer& Layer);
// The modulus of the sublayer of the immediate settlement: 1e30 for silt,
// clay and organic layers (they take no part), else from SPT, CPT or the
// density class, with the cone modulus scaled for the footing's L/B; in the
// pressure unit of the unit system Units.
double ImmediateSettlementModulus(const TLayer& Layer, double LOverB, uint8_t Units);
// Peak value of the strain-influence factor, 0.5 + 0.1 sqrt(dp / s'vp), with
// dp = q - s'(Df) (not below 0) and s'vp the effective stress at Df + zp, the
// stresses of the profile given.
double PeakStrainInfluence(const TSoilProfile& Profile, double Df, double q, double zp);
// Strain-influence factor at the depth z below the base of the footing.
double StrainInfluenceFactor(const TSoilProfile& Profile, double B, double L, double Df, double q, double z);
