#pragma once
// Bearing capacity of one rectangular footing founded at a depth below the
// ground surface, on a soil profile.
//
// The general bearing-capacity equation with Meyerhof's bearing-capacity,
// shape, depth and inclination factors (G. G. Meyerhof, "Some recent research
// on the bearing capacity of foundations", Canadian Geotechnical Journal 1,
// 1963) is applied to an effective footing whose width and length are reduced
// for the load eccentricity (the effective area B' = B - 2 eB, L' = L - 2 eL),
// with a reduction of the width term for wide footings:
//   Nq = e^(pi tan phi) Kp, Kp = tan^2(45 + phi/2) (Prandtl 1921, Reissner 1924),
//   Nc = (Nq - 1) cot phi (pi + 2 for phi up to 0.1 rad), Ng = (Nq - 1) tan(1.4 phi);
//   sc = 1 + 0.2 Kp B/L, sq = sg = 1 + 0.1 Kp B/L (phi of 10 degrees or more;
//   below, sc = 1 + 0.2 B/L and sq = sg = 1);
//   dc = 1 + 0.2 sqrt(Kp) D/B, dq = dg = 1 + 0.1 sqrt(Kp) D/B, D/B at most 2
//   (below 10 degrees dc = 1 + 0.2 D/B, dq = dg = 1);
//   ic = iq = (1 - beta / 90 deg)^2, ig = (1 - beta / phi)^2 (0 when beta > phi);
//   rG = 1 - 0.25 log10(B / 6 ft or 1.8 m) for wider footings, not below 0. Failure across the width and
// failure across the length are both evaluated; the smaller pressure governs
// and is divided by the factor of safety given.
//
// All lengths, pressures and unit weights are in the unit system of the
// profile given; angles are passed in degrees and kept in radians. The
// surcharge comes from the layers of that profile (`EffectiveStressAtDepth`),
// not from the unit weight of the soil above the base. Nothing but the
// arguments is read.
#include <cstdint>

#include "model/Globals.h"
#include "model/SoilProfile.h"

class TShallowFoundation {
public:
    // Computes the capacity at once (see Mqu1); the result is in
    // UltimateCapacity. Arguments in order:
    //   Profile             the soil profile: the surcharge from its layers,
    //                       the width reduction in its unit system
    //   myB, myL            full width (shorter side) and length, ft or m
    //   myDf                depth of the base below the ground surface
    //   myOb                thickness of the soil above the base acting as
    //                       surcharge (myDf when the full overburden acts)
    //   myEccentricityB/L   load eccentricities, not negative, ft or m
    //   myBetaB/L           load inclinations, degrees
    //   myphi1              friction angle above the base (depth factors only)
    //   myphi2              friction angle below the base, degrees
    //   myc2                cohesion below the base, psf or kPa
    //   mygamma1            unit weight above the base (kept, not used)
    //   mygamma2            effective unit weight below the base
    //   FactorOfSafety      the factor the capacity is divided by
    TShallowFoundation(const TSoilProfile& Profile, double myB, double myL, double myDf, double myOb,
                       double myEccentricityB, double myEccentricityL, double myBetaB, double myBetaL,
                       double myphi1, double myphi2, double myc2, double mygamma1, double mygamma2,
                       double FactorOfSafety);

    // Effective width B' = B - 2 eB and length L' = L - 2 eL, never below 1e-5.
    double B = 0.0;
    double L = 0.0;
    double Df = 0.0;
    double Ob = 0.0;
    double BetaB = 0.0;   // radians
    double BetaL = 0.0;   // radians
    double phi1 = 0.0;    // radians
    double phi2 = 0.0;    // radians
    double c2 = 0.0;
    double Gamma1 = 0.0;
    double Gamma2 = 0.0;
    // The governing pressure divided by the factor of safety the object was
    // built with. A plain field: callers rescale it in place.
    double UltimateCapacity = 0.0;
    TBCFailureOrientation FailureOrientation = TBCFailureOrientation::BCFOB;
    // Declared for callers; the engine neither sets nor reads it.
    TFootingShape FootingShape = TFootingShape::SquareFooting;

    // Evaluates the capacity again at the factor of safety given, keeps that
    // factor and the governing direction, and returns the governing pressure
    // divided by the factor (UltimateCapacity unchanged). Raises
    // EProgramError when the factor is not positive or the soil parameters
    // drive a factor out of range.
    double Mqu1(double FactorOfSafety);
    // Read-only property: evaluates Mqu1 again.
    double MQult1(double FactorOfSafety) { return Mqu1(FactorOfSafety); }

    // Factor functions, angles in radians, without side effects.
    double Kp(double phi) const;
    double MNq(double phi) const;
    double MNc(double phi) const;
    double MNg(double phi) const;
    double MSc(double phi, double Width, double Length) const;
    double MSq(double phi, double Width, double Length) const;
    double MSg(double phi, double Width, double Length) const;
    double MDc(double phi, double Depth, double Width) const;
    double MDq(double phi, double Depth, double Width) const;
    double MDg(double phi, double Depth, double Width) const;
    double MIc(double beta) const;
    double MIq(double beta) const;
    double MIg(double beta, double phi) const;
    // Size-effect reduction of the width term, never below 0.
    double rG(double Width) const;

private:
    // The capacity at a factor of safety, kept with the governing direction.
    double Evaluate(double FactorOfSafety);

    // Capacity for failure across the first dimension (width term over it).
    double DirectionCapacity(double Across, double Along, double Beta, double Surcharge) const;

    double FS = 0.0;  // the factor of safety of the last evaluation
    // The profile of the surcharge and the unit system of the lengths.
    TSoilProfile Profile_;
};
