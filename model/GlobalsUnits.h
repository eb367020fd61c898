#pragma once
// Unit captions, physical constants and the scale factors by which a
// correlation written in one unit system runs in the current one. Functions
// of the module Globals; they read `UnitSystem` (0 US customary, 1 SI) or take
// a unit system as argument (defaulting to the current one).
#include "model/Globals.h"

#include <cstdint>
#include <string>

// True when the unit system is SI (1); 0 and any other value count as US
// customary.
bool IsSI(uint8_t System = UnitSystem);

// ---------------------------------------------------------------------------
// Fixed conversion factors and constants (the one home of each; a page or an
// engine that needs one names it from here).
// ---------------------------------------------------------------------------
inline constexpr double kPsfToKPa = 0.0478802588889;       // psf -> kPa
inline constexpr double kKPaToPsf = 20.885434273034566;    // kPa -> psf
inline constexpr double kFeetToMetres = 0.3048;            // ft -> m
inline constexpr double kMetresToFeet = 3.2808398950131235;  // m -> ft (1 / 0.3048)
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kInchesPerMetre = 39.37007874015748;  // 1 / 0.0254
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPoundsPerKip = 1000.0;
inline constexpr double kNewtonsPerKiloNewton = 1000.0;
inline constexpr double kPsfPerPsi = 144.0;                // square inches per square foot
inline constexpr double kSteelModulusPsi = 2.9e7;          // Young's modulus of steel, psi
inline constexpr double kSteelModulusPsf = 4.176e9;        // the same in psf (2.9e7 x 144)
inline constexpr double kSteelModulusMPa = 200000.0;       // Young's modulus of steel, MPa
inline constexpr double kKiloPascalsPerMegaPascal = 1000.0;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kKPaPerMPa = 1000.0;
inline constexpr double kMetresPerInch = 0.0254;

// ---------------------------------------------------------------------------
// Unit captions: US customary for 0, SI for 1, the empty text for any other.
// ---------------------------------------------------------------------------
std::string LengthUnitLabel(uint8_t System = UnitSystem);            // "ft." / "m"
// "in." / "mm"; also sets SmallLengthDecimals to 2 (US) or 1 (SI).
std::string SmallLengthUnitLabel(uint8_t System = UnitSystem);
std::string UnitWeightUnitLabel(uint8_t System = UnitSystem);        // "pcf" / "kN/m^3"
std::string PerLengthUnitLabel(uint8_t System = UnitSystem);         // "per/ft." / "per/30cm"
std::string BlowCountUnitLabel(uint8_t System = UnitSystem);         // "Blows per ft." / "Blows per 30 cm"
std::string PressureUnitLabel(uint8_t System = UnitSystem);          // "psf" / "kPa"
std::string StressUnitLabel(uint8_t System = UnitSystem);            // "psi" / "MPa"
std::string ForceUnitLabel(uint8_t System = UnitSystem);             // "kips" / "kN"
std::string MomentUnitLabel(uint8_t System = UnitSystem);            // "k-ft" / "kNm"
std::string AreaUnitLabel(uint8_t System = UnitSystem);              // "ft^2" / "m^2"
std::string InertiaUnitLabel(uint8_t System = UnitSystem);           // "in^4" / "cm^4"
std::string LargeInertiaUnitLabel(uint8_t System = UnitSystem);      // "ft^4" / "m^4"
std::string SectionModulusUnitLabel(uint8_t System = UnitSystem);    // "in^3" / "cm^3"
std::string DistributedLoadUnitLabel(uint8_t System = UnitSystem);   // "k/ft^2" / "kN/m^2"
std::string LineLoadUnitLabel(uint8_t System = UnitSystem);          // "lb/ft" / "kN/m"
std::string MomentPerLengthUnitLabel(uint8_t System = UnitSystem);   // "lb-ft/ft" / "kN m/m"

// ---------------------------------------------------------------------------
// Constants of the current unit system, or of the one given (a system other
// than 1 counts as US).
// ---------------------------------------------------------------------------
// 62.4 pcf or 9.81 kN/m^3: layer unit weights and stresses, the cone-based unit
// weight, void ratio, walls and the slope's water.
double WaterUnitWeight();
double WaterUnitWeight(uint8_t System);
// 32.18503937007874 ft/s^2 (9.81 / 0.3048) or 9.81 m/s^2.
double GravityAcceleration();
double GravityAcceleration(uint8_t System);
// 2116.22 psf or 101.325 kPa.
double AtmosphericPressure();
double AtmosphericPressure(uint8_t System);
// Young's modulus of steel in the units of the structural checks: 2.9e7 psi
// (US customary), 200000 MPa (SI), 0 for any other unit system.
double SteelModulus();
double SteelModulus(uint8_t System);
// Poisson's ratio of steel: 0.3.
double SteelPoissonRatio();

// ---------------------------------------------------------------------------
// Correlation scale factors: multiply a result written in the named unit to
// have it in the current unit system, or in the one given.
// ---------------------------------------------------------------------------
// Small lengths per length unit: 12 in. per ft. (US) or 1000 mm per m (SI).
double SmallLengthsPerLengthUnit(uint8_t System = UnitSystem);
// Stored force per force unit shown: 1000 lb per kip (US) or 1 kN per kN (SI).
double ForcePerForceUnit(uint8_t System = UnitSystem);
double DensityUnitFactor();            // kN/m^3 -> current unit weight: 6.366 US, 1 SI
double DensityUnitFactor(uint8_t System);
double UnitWeightConversionFactor();   // pcf -> current unit weight: 1 US, 0.15708451146716934 SI
double UnitWeightConversionFactor(uint8_t System);
double KPaToPressureUnitFactor();      // kPa -> current pressure: 20.885434273034566 US, 1 SI
double KPaToPressureUnitFactor(uint8_t System);
double PsfToPressureUnitFactor();      // psf -> current pressure: 1 US, 0.0478802588889 SI
double PsfToPressureUnitFactor(uint8_t System);

// ---------------------------------------------------------------------------
// CPT sounding units
// ---------------------------------------------------------------------------
// Factor from the depth unit the depths are held in (0 feet, else metres) to
// the other one: 0.3048 for 0, 3.2808398950131235 otherwise.
double FeetMetreFactor(int DepthUnit);
// Factor from CPT pressure unit From to unit To (0 tsf, 1 psf, 2 psi, 3 MPa,
// 4 kPa). Equal units, or a unit outside 0..4, give 1 (the value is kept).
double CPTPressureFactor(int From, int To);
