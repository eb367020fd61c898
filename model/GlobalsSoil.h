#pragma once
// Soil-layer computations, strength correlations, SPT correction factors and
// CPT soil-behaviour zones. Functions of the module Globals working on the
// profile `Layers` 1..`LayerCount` and the water table.
//
// Each routine that reads the profile, the water table or the unit system has
// a second form that takes a TSoilProfile as its first argument and reads
// those from it instead (an analysis runs on the profile handed to it); the
// form without it works on the program's profile, with the same arithmetic.
// Routines that read the cone area ratio or the SPT settings take them as
// arguments in their profile form.
//
// Correlations are written in one unit system and scaled to the current one
// by the factors of model/GlobalsUnits.h. Angles in degrees; water content,
// plasticity index and liquid limit in per cent. The corrected cone tip
// resistance is qt = qc + u (1 - ConeAreaRatio).
//
// Conservatism: 0 conservative, 1 average, 2 aggressive (another value counts
// as 0). Routines that take a TLayer by value work on a copy and change
// nothing of it.
//
// Where the arithmetic cannot go on (a layer with no thickness at the water
// table, a layer table shorter than LayerCount) the routines raise
// EProgramError; no infinity or NaN is returned.
#include "model/Globals.h"

#include <cstdint>

struct TSoilProfile;

// ---------------------------------------------------------------------------
// Profile routines
// ---------------------------------------------------------------------------

// Gravel and sand are the granular (drained) materials; silt, clay and
// organic soil are the fines.
bool IsGranular(TMaterial Material);
bool IsGranular(const TLayer& Layer);
// The share of the layer's thickness (EndDepth - StartDepth) that lies below
// the water table, 0 to 1; a layer without thickness counts as wholly below
// when its mid-depth (AverageDepth) lies below the water table; 0 without a
// water table.
double FractionBelowWaterTable(const TLayer& Layer);
double FractionBelowWaterTable(const TSoilProfile& Profile, const TLayer& Layer);

// Default dry unit weight of every layer without a typed one: 16 kN/m^3 for
// gravel and sand, 15 for silt and clay, 10 for organic soil (scaled by
// DensityUnitFactor); the flag stays clear. With a water table, also the first
// estimate of UnitWeight and TotalUnitWeight of the mineral layers: the
// saturated weight of the material (21, 19, 21, 18 kN/m^3 for gravel, sand,
// silt, clay, scaled), the unit weight of water (WaterUnitWeight) taken off
// below the water table.
void SetDefaultDryUnitWeights();
void SetDefaultDryUnitWeights(TSoilProfile& Profile);
// UnitWeight and TotalUnitWeight of every layer from its dry unit weight (a
// default water content of 25, 20 or 15 per cent is written into layers
// without one) or from its blow count; other layers keep the first estimate.
// A result below 0.01 becomes 0.01.
void ComputeLayerUnitWeights();
void ComputeLayerUnitWeights(TSoilProfile& Profile);
// AverageDepth and the effective and total overburden at the top, middle and
// bottom of every layer.
void ComputeLayerOverburdens();
void ComputeLayerOverburdens(TSoilProfile& Profile);
// Vertical effective / total stress at a depth (depths below the last layer
// are loaded with its weight); 0 for an empty profile.
double EffectiveStressAtDepth(double Depth);
double TotalStressAtDepth(double Depth);
double EffectiveStressAtDepth(const TSoilProfile& Profile, double Depth);
double TotalStressAtDepth(const TSoilProfile& Profile, double Depth);
// The first layer with StartDepth <= Depth <= EndDepth (a boundary belongs to
// the upper layer); LayerCount for a depth outside every layer.
int LayerIndexAtDepth(double Depth);
int LayerIndexAtDepth(const TSoilProfile& Profile, double Depth);
// The same two on a given profile (layers 1 .. Count of Profile) instead of
// `Layers`: the slope analysis runs on a profile handed to it.
double TotalStressAtDepth(const std::vector<TLayer>& Profile, int Count, double Depth);
int LayerIndexAtDepth(const std::vector<TLayer>& Profile, int Count, double Depth);
// Thickness-weighted means between two depths (the layer's own value when both
// lie in one layer). The friction angle is averaged through its tangent.
double AverageUnitWeight(double TopDepth, double BottomDepth);
double AverageFrictionAngle(double TopDepth, double BottomDepth);
double AverageCohesion(double TopDepth, double BottomDepth);
double AverageUnitWeight(const TSoilProfile& Profile, double TopDepth, double BottomDepth);
double AverageFrictionAngle(const TSoilProfile& Profile, double TopDepth, double BottomDepth);
double AverageCohesion(const TSoilProfile& Profile, double TopDepth, double BottomDepth);
// Smooths the OCR of the layers whose OCR exceeds 0.5 by a least-squares line
// of ln OCR against ln mid-depth; with two such layers or fewer nothing
// changes.
void FitOCRProfile();
void FitOCRProfile(TSoilProfile& Profile);

// ---------------------------------------------------------------------------
// Per-layer estimates
// ---------------------------------------------------------------------------

// Unit weight (effective: buoyant below the water table) from the dry unit
// weight or the USCS symbol. Below the water table a layer without a water
// content is taken as saturated. A result below 0.01 becomes 0.01.
double EstimateUnitWeightByUSCS(TLayer Layer);
double EstimateUnitWeightByUSCS(const TSoilProfile& Profile, TLayer Layer);
// Unit weight from the dry unit weight or the blow count N1,60.
double EstimateUnitWeightBySPT(TLayer Layer);
double EstimateUnitWeightBySPT(const TSoilProfile& Profile, TLayer Layer);
// Gs: 2.67 gravel, 2.65 sand, 2.64 silt, 2.7 clay, 2.62 organic.
double SpecificGravityOfMaterial(const TLayer& Layer);
// Density (gravel, sand) or consistency (silt, clay, organic) class from N60.
TStiffness StiffnessFromSPT(const TLayer& Layer);
// e0 from the dry unit weight, or from the total unit weight and the water
// content when the layer has one; else a default by material. A layer
// without a typed dry unit weight or an index property (w, LL, PI) that
// consolidates (silt, clay, organic soil) or has cone readings takes the
// void ratio of its total unit weight, the soil taken as saturated
// (VoidRatioFromSaturatedUnitWeight) where that weight is one of a
// saturated soil.
double InitialVoidRatio(TLayer Layer);
double InitialVoidRatio(const TSoilProfile& Profile, TLayer Layer);
// Compression index: the mean of the estimates whose data exist. The
// estimates: 0.009 (LL - 10) (Terzaghi and Peck 1967); 0.37 (e0 + 0.003 LL +
// 0.0004 w - 0.34) (Azzouz, Krizek and Corotis 1976); 0.141 Gs^1.2 ((1 + e0)
// / Gs)^2.4 (Rendon-Herrero 1983, with an exponent of 2.38 there); 0.046 +
// 0.0104 PI (Nakase et al. 1988); 0.009 w + 0.005 LL (Koppula 1981). A layer
// with no index property has the void-ratio estimate alone, on the void
// ratio of its unit weight (InitialVoidRatio); 0 and CcEstimateMissing set
// only where that void ratio is not positive.
double CompressionIndexEstimate(TLayer Layer);
// The same on a profile's unit system; Missing is set (never cleared) where the
// program's form sets CcEstimateMissing.
double CompressionIndexEstimate(const TSoilProfile& Profile, TLayer Layer, bool& Missing);
// Cc and Cr as the correlations above give them, before they are held to
// the range 0 .. 20 (BoundedCompressionIndex); 0 where none has its data.
double CompressionIndexCorrelation(const TSoilProfile& Profile, const TLayer& Layer);
double RecompressionIndexCorrelation(const TSoilProfile& Profile, const TLayer& Layer);
// The void ratio of a layer from its total unit weight, the soil taken as
// saturated: e = (Gs gw - gamma) / (gamma - gw). For a layer with no index
// property (no w, LL or PI) and no typed dry unit weight that consolidates
// (silt, clay, organic soil) or whose unit weight its cone readings give.
// True, with that void ratio, where the layer is such a layer and its weight
// lies between gw and Gs gw; InitialVoidRatio and the compression indices of
// the layer then rest on it.
bool VoidRatioFromSaturatedUnitWeight(const TSoilProfile& Profile, const TLayer& Layer, double& VoidRatio);
// Whether a layer has a compression index a consolidation settlement can
// rest on: a Cc above 1e-10. The settlement of a layer without one is not
// computed, and its run says so.
bool CompressionIndexKnown(const TLayer& Layer);
// Recompression index from 0.000463 LL Gs (Nagaraj and Murty 1985),
// 0.00194 (PI - 4.6) (Nakase et al. 1988) and 0.05 Cc.
double RecompressionIndexEstimate(TLayer Layer);
double RecompressionIndexEstimate(const TSoilProfile& Profile, TLayer Layer, bool& Missing);
// OCR from N60 at a depth (a depth outside the layer is replaced by its
// mid-depth), limited to 1..12: OCR = 0.193 (N60 / s'v)^0.689 with s'v in MPa
// (Mayne and Kemper 1988), written with s'v / pa as 0.94309905 (N60 /
// (s'v / pa))^0.689 (0.193 x 10^0.689).
double OCRFromSPT(TLayer Layer, double Depth);
double OCRFromSPT(const TSoilProfile& Profile, TLayer Layer, double Depth);
// OCR from the cone tip resistance at a depth, limited to at most 10; 1 when
// the tip resistance does not exceed the total overburden.
double OCRFromCPT(TLayer Layer, double Depth);
double OCRFromCPT(const TSoilProfile& Profile, TLayer Layer, double Depth);
// -0.0355 X^2 + 0.8449 X.
double UndrainedStrengthRatioFromPI(double X);
// Friction angle from N1,60.
double FrictionAngleFromSPT(uint8_t Conservatism, double N);
// Friction angle from the cone, at most 45: with a pore-pressure ratio Bq of
// at least 0.1, 29.5 Bq^0.121 (0.256 + 0.336 Bq + log Qt) (Mayne and
// Campanella 2005, after the effective-stress solution of Senneset, Sandven
// and Janbu 1989); else 17.6 + 11 log((qc / pa) / (s'v / pa)^0.5) (Kulhawy and
// Mayne 1990). Recomputes the overburdens of the
// profile first but works on the layer as it was passed. Where the cone data
// lie outside the correlation's domain (qt not above the total overburden, no
// effective overburden, no tip resistance, or readings so weak that the
// correlation gives no positive angle) it gives FrictionAngleFromSPT of the
// layer's N1,60 instead.
double FrictionAngleFromCPT(uint8_t Conservatism, TLayer Layer);
// The same on a profile (whose overburdens it recomputes) and a cone area ratio.
double FrictionAngleFromCPT(TSoilProfile& Profile, uint8_t Conservatism, TLayer Layer, double AreaRatio);
// True when the cone data of the layer lie inside the domain of the friction
// angle correlation (so FrictionAngleFromCPT does not fall back to the SPT).
bool CPTFrictionAngleApplies(const TLayer& Layer);
bool CPTFrictionAngleApplies(const TLayer& Layer, double AreaRatio);
// Undrained cohesion from N60.
double CohesionFromSPT(uint8_t Conservatism, double N);
double CohesionFromSPT(const TSoilProfile& Profile, uint8_t Conservatism, double N);
// Undrained cohesion (qt - total overburden) / Nkt (the cone factor method,
// Lunne, Robertson and Powell 1997); 0 when qt does not exceed the total
// overburden.
double CohesionFromCPT(uint8_t Conservatism, TLayer Layer);
double CohesionFromCPT(uint8_t Conservatism, TLayer Layer, double AreaRatio);
// (0.11 + 0.0037 PI) times the effective stress at mid-depth (Skempton 1957),
// times 0.9, 1.0 or 1.05 by conservatism.
double CohesionFactorFromPI(uint8_t Conservatism, const TLayer& Layer);
double CohesionFactorFromPI(const TSoilProfile& Profile, uint8_t Conservatism, const TLayer& Layer);
// Undrained cohesion from the liquidity index, 1.7 x 83.5^(1 - LI) kPa
// (142 kPa at the plastic limit, 1.7 kPa at the liquid limit), 0 without
// one (LiquidityIndexApplies); a water content below the plastic limit is taken at it, so
// the cohesion is at most 142 kPa (LI 0).
double CohesionFromIndexProperties(TLayer Layer);
double CohesionFromIndexProperties(const TSoilProfile& Profile, TLayer Layer);
// The plastic limit of the index properties: LL - PI, at least
// kLeastPlasticLimit (a plastic limit below 5 % is no measured one). The
// liquidity index and the cohesion from it both take this one.
inline constexpr double kLeastPlasticLimit = 5.0;
double PlasticLimitOfLayer(const TLayer& Layer);
// Logarithmic liquidity index ln(w / PL) / ln(LL / PL); -1e6 when LL, PI or
// the water content is missing or the logarithms are undefined (no water, or
// a liquid limit not above the plastic limit: no plasticity), -2000 when
// PI > LL.
double LiquidityIndexOfLayer(const TLayer& Layer);
// Both Atterberg limits given and the plasticity index below the liquid
// limit: the limits the compatibility of the data is judged on.
bool AtterbergLimitsValid(const TLayer& Layer);
// The cohesion from the liquidity index has its data: the water content, PI
// and LL given, PI at most LL and LL above the plastic limit.
bool LiquidityIndexApplies(const TLayer& Layer);
// It has, and the water content lies below the plastic limit: the
// correlation takes the water content at the plastic limit (LI 0), the end
// of its range.
bool LiquidityIndexHeldAtZero(const TLayer& Layer);
// FrictionAngle, ClayDrainedFrictionAngle and cohesion of a drained layer, or
// the cohesion of an undrained one, by the chosen sources.
void ComputeLayerStrength(uint8_t Conservatism, uint8_t GranularSource, uint8_t FinesSource, TLayer& Layer);
// The same on a profile (the layer may be one of its own) and a cone area ratio.
void ComputeLayerStrength(TSoilProfile& Profile, uint8_t Conservatism, uint8_t GranularSource, uint8_t FinesSource,
                          double AreaRatio, TLayer& Layer);

// ---------------------------------------------------------------------------
// SPT correction factors
// ---------------------------------------------------------------------------
// The borehole-diameter, sampler and rod-length factors are those of Skempton
// (1986); N60 is the blow count at 60 per cent of the free-fall energy.

// EnergyRatio / 60 when the ratio is positive; else 0.75 donut (0), 0.95
// safety (1), 1.25 automatic hammer (2), 0 for another hammer.
double SPTEnergyCorrection(uint8_t Hammer, double EnergyRatio);
// Borehole diameter in mm (SI) or in (US).
double SPTBoreholeCorrection(double Diameter);
// 1.2 for a non-standard sampler (1), else 1.0.
double SPTSamplerCorrection(uint8_t NonStandard);
// Rod length in m (SI) or ft (US).
double SPTRodLengthCorrection(double RodLength);
// CN from the effective vertical stress (floor 50 psf or 2.394012944445 kPa);
// never negative.
double SPTOverburdenCorrection(double Stress);
double SPTOverburdenCorrection(const TSoilProfile& Profile, double Stress);
// How the typed blow counts are corrected: the data type (0 uncorrected N,
// 1 N60, 2 N1,60) and the factors CE, CB, CS and CR of an uncorrected N.
struct TSPTCorrection {
    uint8_t DataType = 0;
    double CE = 1.0, CB = 1.0, CS = 1.0, CR = 1.0;
};
// The program's: `SPTDataType` and `SPTFactorCE` .. `SPTFactorCR`.
TSPTCorrection ProgramSPTCorrection();
// SPTN, SPTN_60, SPTN1_60 and SPTTermCN of every layer with SPT data, by
// SPTDataType; rounding to the nearest whole number, halves to even. A value
// outside the 32-bit range raises EProgramError.
void ComputeCorrectedBlowCounts();
void ComputeCorrectedBlowCounts(TSoilProfile& Profile, const TSPTCorrection& Correction);

// ---------------------------------------------------------------------------
// CPT soil-behaviour zones
// ---------------------------------------------------------------------------

// 1.0581094315227508 tsf, 2116.22 psf, 14.6959 psi, 0.101325 MPa, 101.325 kPa
// for units 0..4; 0 for another unit.
double AtmosphericPressureInCPTUnits(int Unit);
// The zone boundaries at friction ratio X (per cent, limited to 0.1..10) in
// the plane of normalised tip resistance; -1 when they cannot be computed.
double SBTBoundary1(double X);
double SBTBoundary2(double X);
double SBTBoundary3(double X);
double SBTBoundary4(double X);
double SBTBoundary5(double X);
double SBTBoundary6(double X);
double SBTBoundary7(double X);
double SBTBoundary8(double X);
// Zone 1..9 of a point of the normalised soil-behaviour-type chart of
// Robertson (1990), 0 when no rule holds.
int SoilBehaviourTypeZone(double FrictionRatio, double NormalisedTip);
// True when the normalised tip resistance lies above the separating curve at
// the friction ratio (false for a friction ratio that is not positive).
bool IsAboveSBTBoundary(double FrictionRatio, double NormalisedTip);

// The CPT pressure unit (numbering of AtmosphericPressureInCPTUnits) in which
// a layer of the unit system keeps its cone readings: psf (1) or kPa (4).
int StoredCPTPressureUnit(uint8_t System);
// The friction ratio (per cent) of a mean tip resistance and side friction
// as a layer is classified by it: 100 Side / Tip, a value not above 0 taken
// as 0.01. False (Ratio 0.01) when it cannot be formed: a tip of 0 or a ratio
// that is not finite.
bool ConeFrictionRatio(double Tip, double Side, double& Ratio);
// The total unit weight of a layer from its cone readings:
// water unit weight (62.4 pcf or 9.81 kN/m^3, WaterUnitWeight) times
// (0.27 log10 Rf + 0.36 log10 QcPa + 1.236), the logarithms of the two taken
// in single precision. Raises EProgramError when it cannot be formed (Rf or
// QcPa not positive or not finite, or a correlation ratio that is not
// positive: at a small tip resistance with a small friction ratio).
double CPTTotalUnitWeight(double FrictionRatio, double NormalisedTip, uint8_t System);
// The unit weight (effective: buoyant below the water table) of a layer
// from its cone readings, the total unit weight the CPT layering gives it:
// where the layer has no dry unit weight, has a tip resistance and a side
// friction (CPTTip, CPTSide in the pressure unit of the profile's system)
// that lie in a soil-behaviour zone 1..9 and the correlation can be formed.
// False where it does not apply. A result below 0.01 becomes 0.01.
bool EstimateUnitWeightByCPT(const TSoilProfile& Profile, const TLayer& Layer, double& UnitWeight);
