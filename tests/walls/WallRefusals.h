#pragma once
// The refused inputs of the gravity and the cantilever wall checks: a table
// case changes one value of the page's defaults and names the message the
// check must raise. The rules both checks share are listed once here and run
// against each check.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ProgramError.h"
#include "walls/WallCheckCommon.h"

namespace walltest {

template <class TInput>
struct TWallRefusal {
    const char* Name;
    std::function<void(TInput&)> Change;
    const char* Message;
};

// The rules of the retained soil, the base friction, the seismic
// coefficients, the lengths into the screen and cohesive backfill under the
// wedge methods, with either backfill and either seismic method.
template <class TInput>
std::vector<TWallRefusal<TInput>> SharedWallRefusals() {
    return {
        {"beta", [](TInput& i) { i.Beta = 90.0; }, "Angle beta greater than or equal to 90 degrees is not acceptable"},
        {"gamma", [](TInput& i) { i.Gamma = 90.0; },
         "Angle gamma greater than or equal to 90 degrees is not acceptable"},
        {"gamma above 90", [](TInput& i) { i.Gamma = 95.0; },
         "Angle gamma greater than or equal to 90 degrees is not acceptable"},
        {"LX1", [](TInput& i) { i.LX1 = -1.0; }, "NEGATIVE VALUE FOR THE SURFACE PRESSURE OFFSET LX1 IS NOT ACCEPTABLE"},
        {"LX2", [](TInput& i) { i.LX2 = -1.0; }, "NEGATIVE VALUE FOR THE SURFACE PRESSURE LENGTH LX2 IS NOT ACCEPTABLE"},
        {"q", [](TInput& i) { i.Q = -1.0; }, "NEGATIVE VALUE FOR THE SURFACE PRESSURE q IS NOT ACCEPTABLE"},
        {"concrete", [](TInput& i) { i.ConcreteGamma = -1.0; },
         "NEGATIVE VALUE FOR THE UNIT WEIGHT OF CONCRETE IS NOT ACCEPTABLE"},
        {"gamma1", [](TInput& i) { i.Backfill1Gamma = -1.0; },
         "NEGATIVE VALUE FOR THE UNIT WEIGHT GAMMA OF BACKFILL 1 IS NOT ACCEPTABLE"},
        {"c1", [](TInput& i) { i.Backfill1C = -1.0; }, "NEGATIVE VALUE FOR THE COHESION c OF BACKFILL 1 IS NOT ACCEPTABLE"},
        {"phi1", [](TInput& i) { i.Backfill1Phi = -1.0; },
         "NEGATIVE VALUE FOR THE INTERNAL FRICTION PHI OF BACKFILL 1 IS NOT ACCEPTABLE"},
        {"gamma2", [](TInput& i) { i.Backfill2Gamma = -1.0; },
         "NEGATIVE VALUE FOR THE UNIT WEIGHT GAMMA OF BACKFILL 2 IS NOT ACCEPTABLE"},
        {"c2", [](TInput& i) { i.Backfill2C = -1.0; }, "NEGATIVE VALUE FOR THE COHESION c OF BACKFILL 2 IS NOT ACCEPTABLE"},
        {"phi2", [](TInput& i) { i.Backfill2Phi = -1.0; },
         "NEGATIVE VALUE FOR THE INTERNAL FRICTION PHI OF BACKFILL 2 IS NOT ACCEPTABLE"},
        {"existing gamma", [](TInput& i) { i.ExistingGamma = -1.0; },
         "NEGATIVE VALUE FOR THE EXISTING SOIL UNIT WEIGHT IS NOT ACCEPTABLE"},
        {"existing c", [](TInput& i) { i.ExistingC = -1.0; },
         "NEGATIVE VALUE FOR THE EXISTING SOIL COHESION IS NOT ACCEPTABLE"},
        {"existing phi", [](TInput& i) { i.ExistingPhi = -1.0; },
         "NEGATIVE VALUE FOR THE EXISTING SOIL FRICTION ANGLE IS NOT ACCEPTABLE"},
        {"mu", [](TInput& i) { i.BaseFriction = -1.0; },
         "NEGATIVE VALUE FOR THE EXISTING SOIL BASE FRICTION COEFFICIENT IS NOT ACCEPTABLE"},
        {"mu just below zero", [](TInput& i) { i.BaseFriction = -0.1; },
         "NEGATIVE VALUE FOR THE EXISTING SOIL BASE FRICTION COEFFICIENT IS NOT ACCEPTABLE"},
        {"kh Mononobe-Okabe", [](TInput& i) { i.Method = TWallSolutionMethod::MononobeOkabe; i.Kh = -0.1; },
         "NEGATIVE VALUE FOR THE HORIZONTAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE"},
        {"kh Pantelidis", [](TInput& i) { i.Method = TWallSolutionMethod::Pantelidis; i.Kh = -0.1; },
         "NEGATIVE VALUE FOR THE HORIZONTAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE"},
        {"kv Mononobe-Okabe", [](TInput& i) { i.Method = TWallSolutionMethod::MononobeOkabe; i.Kv = -0.1; },
         "NEGATIVE VALUE FOR THE VERTICAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE"},
        {"kv Pantelidis", [](TInput& i) { i.Method = TWallSolutionMethod::Pantelidis; i.Kv = -0.1; },
         "NEGATIVE VALUE FOR THE VERTICAL ACCELERATION COEFFICIENT IS NOT ACCEPTABLE"},
        {"load width", [](TInput& i) { i.LoadWidth = -1.0; },
         "NEGATIVE VALUE FOR THE SURFACE PRESSURE LENGTH INTO THE SCREEN IS NOT ACCEPTABLE"},
        {"wall width", [](TInput& i) { i.WallWidth = -1.0; },
         "NEGATIVE VALUE FOR THE GRAVITY WALL LENGTH INTO THE SCREEN IS NOT ACCEPTABLE"},
        // Physical ranges: no magnitude beyond what a wall meets.
        {"q huge", [](TInput& i) { i.Q = 1e30; }, "THE SURFACE PRESSURE q MUST NOT EXCEED 100000 psf"},
        {"LX2 huge", [](TInput& i) { i.LX2 = 1e300; }, "THE SURFACE PRESSURE LENGTH LX2 MUST NOT EXCEED 10000 ft."},
        {"concrete huge", [](TInput& i) { i.ConcreteGamma = 1e6; },
         "THE UNIT WEIGHT OF CONCRETE MUST NOT EXCEED 500 pcf"},
        {"gamma1 huge", [](TInput& i) { i.Backfill1Gamma = 1e200; },
         "THE UNIT WEIGHT GAMMA OF BACKFILL 1 MUST NOT EXCEED 500 pcf"},
        {"c2 huge", [](TInput& i) { i.Method = TWallSolutionMethod::Rankine; i.Backfill2C = 1e9; },
         "THE COHESION c OF BACKFILL 2 MUST NOT EXCEED 100000 psf"},
        {"phi2 90", [](TInput& i) { i.Backfill2Phi = 90.0; },
         "THE INTERNAL FRICTION PHI OF BACKFILL 2 MUST BE LESS THAN 90 DEGREES"},
        {"phi1 above 90", [](TInput& i) { i.Backfill1Phi = 135.0; },
         "THE INTERNAL FRICTION PHI OF BACKFILL 1 MUST BE LESS THAN 90 DEGREES"},
        {"existing c huge", [](TInput& i) { i.ExistingC = 1e9; },
         "THE COHESION OF THE EXISTING SOIL MUST NOT EXCEED 100000 psf"},
        {"existing phi 90", [](TInput& i) { i.ExistingPhi = 90.0; },
         "THE FRICTION ANGLE OF THE EXISTING SOIL MUST BE LESS THAN 90 DEGREES"},
        {"mu huge", [](TInput& i) { i.BaseFriction = 1e10; },
         "THE BASE FRICTION COEFFICIENT OF THE EXISTING SOIL MUST NOT EXCEED 10"},
        {"kh 1e200", [](TInput& i) { i.Method = TWallSolutionMethod::MononobeOkabe; i.Kh = 1e200; },
         "THE HORIZONTAL ACCELERATION COEFFICIENT MUST NOT EXCEED 1 g"},
        {"kv 1", [](TInput& i) { i.Method = TWallSolutionMethod::Pantelidis; i.Kv = 1.0; },
         "THE VERTICAL ACCELERATION COEFFICIENT MUST BE LESS THAN 1 g"},
        {"wall width huge", [](TInput& i) { i.WallWidth = 1e30; },
         "THE WALL LENGTH INTO THE SCREEN MUST NOT EXCEED 10000 ft."},
        {"Coulomb cohesive backfill 1", [](TInput& i) { i.Backfill1C = 0.011; }, kCoulombCohesiveMessage},
        {"Coulomb cohesive backfill 2", [](TInput& i) { i.Backfill2C = 0.011; }, kCoulombCohesiveMessage},
        {"seismic cohesive backfill 1",
         [](TInput& i) { i.Method = TWallSolutionMethod::MononobeOkabe; i.Backfill1C = 5.0; }, kSeismicCohesiveMessage},
        {"seismic cohesive backfill 2",
         [](TInput& i) { i.Method = TWallSolutionMethod::MononobeOkabe; i.Backfill2C = 1.0; }, kSeismicCohesiveMessage},
    };
}

// Runs each case on the US customary defaults and expects its message.
template <class TInput, class TDefault, class TRun>
void ExpectRefusals(const std::vector<TWallRefusal<TInput>>& Cases, TDefault Default, TRun Run) {
    for (const TWallRefusal<TInput>& c : Cases) {
        SCOPED_TRACE(c.Name);
        TInput in = Default(uint8_t{0});
        c.Change(in);
        try {
            Run(in);
            ADD_FAILURE() << "accepted";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

}  // namespace walltest
