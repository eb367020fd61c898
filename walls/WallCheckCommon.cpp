#include "walls/WallCheckCommon.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

// The base friction coefficient from the friction angle of the base layer:
// 0.75 tan(phi), raised to 0.5.
constexpr double kBaseFrictionShare = 0.75;
constexpr double kLeastBaseFriction = 0.5;
// The base layer of a wall founded from the top level is looked up slightly
// below the base.
constexpr double kBaseLayerDepthFactor = 1.02;
// The wall friction proposed for the wedge methods: two thirds of phi2.
constexpr double kWallFrictionShare = 2.0 / 3.0;

}  // namespace

TExistingSoil ExistingSoilFromLayers(bool FromTopLevel, double BaseDepth, double BaseWidth) {
    if (LayerCount < 1 || static_cast<int>(Layers.size()) <= LayerCount)
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: NO SOIL LAYER IS DEFINED");
    const double top = FromTopLevel ? BaseDepth : 0.0;
    const int baseLayer = FromTopLevel ? LayerIndexAtDepth(kBaseLayerDepthFactor * BaseDepth) : 1;
    if (baseLayer < 1 || baseLayer > LayerCount)
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: NO SOIL LAYER IS DEFINED");
    TExistingSoil soil;
    soil.Gamma = AverageUnitWeight(top, top + BaseWidth);
    soil.Cohesion = AverageCohesion(top, top + BaseWidth);
    soil.Phi = AverageFrictionAngle(top, top + BaseWidth);
    const double mu = kBaseFrictionShare * std::tan(DegreesToRadians(Layers[baseLayer].FrictionAngle));
    soil.BaseFriction = std::max(mu, kLeastBaseFriction);
    if (!std::isfinite(soil.Gamma) || !std::isfinite(soil.Cohesion) || !std::isfinite(soil.Phi) ||
        !std::isfinite(soil.BaseFriction))
        RaiseProgramError("THE EXISTING SOIL CANNOT BE TAKEN FROM THE DRILLED DATA: THE LAYER DATA ARE INCOMPLETE");
    return soil;
}

std::string WallFrictionText(TWallSolutionMethod Method, const std::string& Phi2Text, const std::string& BetaText,
                             bool CantileverSubPage) {
    if (Method != TWallSolutionMethod::Coulomb && Method != TWallSolutionMethod::MononobeOkabe) return BetaText;
    if (CantileverSubPage) return Phi2Text;
    double phi2 = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(Phi2Text), phi2)) return "0";
    return FloatToTextFixed(kWallFrictionShare * phi2, 4, 1);
}

bool SeismicCoefficientsApply(TWallSolutionMethod Method) {
    return Method == TWallSolutionMethod::MononobeOkabe || Method == TWallSolutionMethod::Pantelidis;
}

void RequireRule(bool Holds, const char* Message) {
    if (!Holds) RaiseProgramError(Message);
}

void RaiseWallCheckError(const char* Wall, const std::string& What) {
    RaiseProgramError(std::string("THE ") + Wall + " WALL CHECK CANNOT RUN: " + What);
}

double WallCheckQuotient(const char* Wall, double Numerator, double Denominator, const char* What) {
    if (Denominator == 0.0) RaiseWallCheckError(Wall, What);
    const double value = Numerator / Denominator;
    if (!std::isfinite(value)) RaiseWallCheckError(Wall, What);
    return value;
}

void RequireCohesionlessForWedge(TWallSolutionMethod Method, double Backfill1C, double Backfill2C) {
    const bool cohesive = Backfill1C > kCohesionlessLimit || Backfill2C > kCohesionlessLimit;
    if (cohesive && Method == TWallSolutionMethod::Coulomb) RaiseProgramError(kCoulombCohesiveMessage);
    if (cohesive && Method == TWallSolutionMethod::MononobeOkabe) RaiseProgramError(kSeismicCohesiveMessage);
}

void RequireExistingSoilRules(const TExistingSoil& Soil, bool SoilTested) {
    if (SoilTested) {
        RequireRule(Soil.Gamma >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL UNIT WEIGHT IS NOT ACCEPTABLE");
        RequireRule(Soil.Cohesion >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL COHESION IS NOT ACCEPTABLE");
        RequireRule(Soil.Phi >= 0.0, "NEGATIVE VALUE FOR THE EXISTING SOIL FRICTION ANGLE IS NOT ACCEPTABLE");
        const TWallLimits lim = WallInputLimits();
        RequireWallMagnitude(Soil.Gamma, lim.UnitWeight, "UNIT WEIGHT OF THE EXISTING SOIL", UnitWeightUnitLabel());
        RequireWallMagnitude(Soil.Cohesion, lim.Stress, "COHESION OF THE EXISTING SOIL", PressureUnitLabel());
        RequireFrictionAngle(Soil.Phi, "FRICTION ANGLE OF THE EXISTING SOIL");
    }
    RequireRule(Soil.BaseFriction >= 0.0,
                "NEGATIVE VALUE FOR THE EXISTING SOIL BASE FRICTION COEFFICIENT IS NOT ACCEPTABLE");
    RequireWallMagnitude(Soil.BaseFriction, kWallMaxBaseFriction, "BASE FRICTION COEFFICIENT OF THE EXISTING SOIL",
                         "");
}

TWallLimits WallInputLimits() {
    TWallLimits l;
    const bool si = UnitSystem == 1;
    l.Length = si ? 3000.0 : 10000.0;
    l.UnitWeight = si ? 80.0 : 500.0;
    l.Stress = si ? 5000.0 : 100000.0;
    return l;
}

void RequireWallMagnitude(double Value, double Limit, const char* What, const std::string& Unit) {
    if (std::fabs(Value) <= Limit) return;
    std::string text = std::string("THE ") + What + " MUST NOT EXCEED " + FloatToTextFixed(Limit, 15, 0);
    if (!Unit.empty()) text += " " + Unit;
    RaiseProgramError(text);
}

void RequireFrictionAngle(double Degrees, const char* What) {
    if (!(Degrees < kWallRightAngle))
        RaiseProgramError(std::string("THE ") + What + " MUST BE LESS THAN 90 DEGREES");
}

std::string SharedWallNumberMessage(const std::string& Control) {
    static const std::map<std::string, std::string> messages = {
        {"EDTGWConcreteGamma", "Please provide a valid number for the unit weight of concrete"},
        {"EDTBF1Gamma", "Please provide a valid number for the unit weight gamma of backfill 1"},
        {"EDTBF1c", "Please provide a valid number for the cohesion c of backfill 1"},
        {"EDTBF1phi", "Please provide a valid number for the internal friction of backfill 1"},
        {"EDTBF2gamma", "Please provide a valid number for the unit weight gamma of backfill 2"},
        {"EDTBF2c", "Please provide a valid number for the cohesion c of backfill 2"},
        {"EDTBF2phi", "Please provide a valid number for the internal friction of backfill 2"},
        {"EDTGWDelta", "Please provide a valid number for the friction angle between the wall and the backfill "},
        {"EdtExistingUnitWeight", "Please provide a valid number for the unit weight of the existing soil"},
        {"EdtExistingCohesion", "Please provide a valid number for the cohesion of the existing soil"},
        {"EdtExistingFrictionAngle", "Please provide a valid number for the friction angle of the existing soil"},
        {"EdtGWBaseFrictionCoefficient",
         "Please provide a valid number for the base friction coefficient of the existing soil"},
        {"EDTGWKh", "Please provide a valid number for the horizontal acceleration coefficient"},
        {"EDTGWKv", "Please provide a valid number for the vertical acceleration coefficient"},
        {"EdtGravityLoadWidth", "Please provide a valid number for the surface pressure length into the screen"},
        {"EdtGravityWallWidth", "Please provide a valid number for the gravity wall length into the screen"},
    };
    const auto found = messages.find(Control);
    return found == messages.end() ? std::string() : found->second;
}
