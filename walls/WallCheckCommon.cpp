#include "walls/WallCheckCommon.h"

#include <algorithm>
#include <cmath>

#include "model/GlobalsSoil.h"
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
