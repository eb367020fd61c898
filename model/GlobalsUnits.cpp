#include "model/GlobalsUnits.h"

namespace {

std::string Caption(uint8_t system, const char* us, const char* si) {
    if (system == 0) return us;
    if (system == 1) return si;
    return std::string();
}

}  // namespace

bool IsSI(uint8_t System) { return System == 1; }

double SmallLengthsPerLengthUnit(uint8_t System) { return System == 1 ? 1000.0 : 12.0; }

double ForcePerForceUnit(uint8_t System) { return System == 1 ? 1.0 : 1000.0; }

std::string LengthUnitLabel(uint8_t System) { return Caption(System, "ft.", "m"); }

std::string SmallLengthUnitLabel(uint8_t System) {
    if (System == 0) SmallLengthDecimals = 2;
    if (System == 1) SmallLengthDecimals = 1;
    return Caption(System, "in.", "mm");
}

std::string UnitWeightUnitLabel(uint8_t System) { return Caption(System, "pcf", "kN/m^3"); }
std::string PerLengthUnitLabel(uint8_t System) { return Caption(System, "per/ft.", "per/30cm"); }
std::string BlowCountUnitLabel(uint8_t System) { return Caption(System, "Blows per ft.", "Blows per 30 cm"); }
std::string PressureUnitLabel(uint8_t System) { return Caption(System, "psf", "kPa"); }
std::string StressUnitLabel(uint8_t System) { return Caption(System, "psi", "MPa"); }
std::string ForceUnitLabel(uint8_t System) { return Caption(System, "kips", "kN"); }
std::string MomentUnitLabel(uint8_t System) { return Caption(System, "k-ft", "kNm"); }
std::string AreaUnitLabel(uint8_t System) { return Caption(System, "ft^2", "m^2"); }
std::string InertiaUnitLabel(uint8_t System) { return Caption(System, "in^4", "cm^4"); }
std::string LargeInertiaUnitLabel(uint8_t System) { return Caption(System, "ft^4", "m^4"); }
std::string SectionModulusUnitLabel(uint8_t System) { return Caption(System, "in^3", "cm^3"); }
std::string DistributedLoadUnitLabel(uint8_t System) { return Caption(System, "k/ft^2", "kN/m^2"); }
std::string LineLoadUnitLabel(uint8_t System) { return Caption(System, "lb/ft", "kN/m"); }
std::string MomentPerLengthUnitLabel(uint8_t System) { return Caption(System, "lb-ft/ft", "kN m/m"); }

double WaterUnitWeight() { return WaterUnitWeight(UnitSystem); }
double WaterUnitWeight(uint8_t System) { return IsSI(System) ? 9.81 : 62.4; }
double GravityAcceleration() { return GravityAcceleration(UnitSystem); }
double GravityAcceleration(uint8_t System) { return IsSI(System) ? 9.81 : 32.18503937007874; }
double AtmosphericPressure() { return AtmosphericPressure(UnitSystem); }
double AtmosphericPressure(uint8_t System) { return IsSI(System) ? 101.325 : 2116.22; }
double SteelModulus() { return SteelModulus(UnitSystem); }

double SteelModulus(uint8_t System) {
    if (System == 0) return kSteelModulusPsi;
    if (System == 1) return kSteelModulusMPa;
    return 0.0;
}
double SteelPoissonRatio() { return 0.3; }

double DensityUnitFactor() { return DensityUnitFactor(UnitSystem); }
double DensityUnitFactor(uint8_t System) { return IsSI(System) ? 1.0 : 6.366; }
double UnitWeightConversionFactor() { return UnitWeightConversionFactor(UnitSystem); }
double UnitWeightConversionFactor(uint8_t System) { return IsSI(System) ? 0.15708451146716934 : 1.0; }
double KPaToPressureUnitFactor() { return KPaToPressureUnitFactor(UnitSystem); }
double KPaToPressureUnitFactor(uint8_t System) { return IsSI(System) ? 1.0 : 20.885434273034566; }
double PsfToPressureUnitFactor() { return PsfToPressureUnitFactor(UnitSystem); }
double PsfToPressureUnitFactor(uint8_t System) { return IsSI(System) ? 0.0478802588889 : 1.0; }

double FeetMetreFactor(int DepthUnit) { return DepthUnit == 0 ? 0.3048 : 3.2808398950131235; }

double CPTPressureFactor(int From, int To) {
    // Rows: the unit held; columns: the unit wanted (tsf, psf, psi, MPa, kPa).
    static const double table[5][5] = {
        {1, 2000, 13.888888888889, 0.09576051792926475, 95.76051777777509},
        {0.0005, 1, 0.006944444444444444, 0.000047880258888889, 0.0478802588889},
        {0.07199999999999943, 144, 1, 0.00689476, 6.8947448254940085},
        {10.44271712, 20885.434273039366, 145.038, 1, 1000},
        {0.01044271713652, 20.885434273034566, 0.145038, 0.001, 1},
    };
    if (From < 0 || From > 4 || To < 0 || To > 4) return 1.0;
    return table[From][To];
}
