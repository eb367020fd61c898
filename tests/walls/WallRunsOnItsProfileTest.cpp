// Every wall engine works on the soil profile of its input: a run gives the
// same numbers bit for bit after the program's own layers have changed, and a
// run on an input built from the changed layers gives other numbers (so the
// profile is really read).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"
#include "walls/PileWallCapacity.h"

namespace {

using TRun = std::function<std::vector<double>()>;

struct TProfileCase {
    std::string Name;
    // Builds the input from the program's profile as it stands and returns
    // the run on that input.
    std::function<TRun()> Prepare;
};

// Bearing: the surcharge over the base depth H0 comes from the profile.
TRun GravityRun() {
    const TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    return [in] {
        const TGravityWallResult r = RunGravityWallCheck(in);
        return std::vector<double>{r.AllowablePressure, r.BearingFS};
    };
}

// The existing soil from the drilled data: the averages over one base width
// below the base and the bearing on them.
TRun CantileverRun() {
    TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
    in.DrilledData = true;
    in.DrillingFromTop = true;
    return [in] {
        const TCantileverWallResult r = RunCantileverWallCheck(in);
        return std::vector<double>{r.Existing.Gamma, r.Existing.Phi, r.Existing.BaseFriction, r.AllowablePressure,
                                   r.BearingFS};
    };
}

// A cantilevered sheet pile (PZ27, H 10 ft, D 15 ft, unit factors): the earth
// pressures come from the effective stresses and angles of the profile.
TRun PileWallRun() {
    TPileWallSite site;
    site.Profile = CurrentSoilProfile();
    return [site] {
        TFlexWallFS fs;
        fs.PassiveFS = fs.StressFS = fs.AnchorFS = fs.ActiveLF = fs.WaterLF = fs.DistributedLF = fs.LinearLF = 1.0;
        TAnchorArray none;
        bool converged = false;
        const TPileWall w(site, 100, TPileMaterial::Steel, 10.0, 15.0, 0.0, 36000.0 * 144.0, 4.176e9,
                          184.2 / (12.0 * 12.0 * 12.0 * 12.0), fs, none, false, converged);
        return std::vector<double>{w.Defl[1], w.Mp[51], w.Pr[80], converged ? 1.0 : 0.0};
    };
}

const TProfileCase kProfileCases[] = {
    {"gravity wall check", GravityRun},
    {"cantilever wall check on drilled data", CantileverRun},
    {"sheet pile wall", PileWallRun},
};

TEST(WallRunsOnItsProfile, ChangedProgramLayersLeaveTheRunAsItWas) {
    for (const TProfileCase& c : kProfileCases) {
        SCOPED_TRACE(c.Name);
        walltest::SetWallCheckProfile(0, 30.0);
        const TRun onFirst = c.Prepare();
        const std::vector<double> first = onFirst();
        // Looser, lighter sand in the program's layers.
        walltest::SetSandProfile(0, 95.0, 26.0, 60.0);
        DecimalSeparator = '.';
        ShallowFoundationFS = 3.0;
        EXPECT_EQ(onFirst(), first);
        EXPECT_NE(c.Prepare()(), first);
    }
}

}  // namespace
