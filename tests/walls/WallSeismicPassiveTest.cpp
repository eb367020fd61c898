// The pseudo-static passive resistance of the soil in front (Pantelidis) only
// while the soil's weight outlasts its inertia: 1 - kv - 2 kh tan(phi) below
// 0 ends the check with a message, as Mononobe-Okabe does without a real root.
#include <gtest/gtest.h>

#include <string>

#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/EarthPressure.h"
#include "walls/GravityWallCheck.h"

namespace {

struct TSeismicCase {
    const char* Name;
    bool Cantilever;
    double Phi1, Kh, Kv;
    bool IgnoreFront;
    double HK;              // the cantilever's key, 0 for none
    bool Ends;              // the check ends with the message
    const char* Share;      // 1 - kv - 2 kh tan(phi) as the message shows it
};

// By hand, tan 43.4 deg = 0.945653: the random wall of the issue, kh 0.395 and
// kv 0.286, gives 1 - 0.286 - 0.79 x 0.945653 = -0.03307; kh 0.3780 (share
// -0.00091) still ends, kh 0.3769 (share +0.00123) counts the passive.
// A key in a soil of 43.4 deg under a front soil of 20 deg: the key's soil
// ends it (tan 20 deg = 0.36397, the front soil's share 0.4286 holds).
const TSeismicCase kCases[] = {
    {"cantilever of the issue", true, 43.4, 0.395, 0.286, false, 0.0, true, "-0.0331"},
    {"gravity, same soil", false, 43.4, 0.395, 0.286, false, 0.0, true, "-0.0331"},
    {"cantilever just below 0", true, 43.4, 0.378, 0.286, false, 0.0, true, "-0.0009"},
    {"gravity just above 0", false, 43.4, 0.3769, 0.286, false, 0.0, false, nullptr},
    {"cantilever just above 0", true, 43.4, 0.3769, 0.286, false, 0.0, false, nullptr},
    {"no soil in front counts nothing", true, 43.4, 0.395, 0.286, true, 0.0, false, nullptr},
    {"gravity, no soil in front", false, 43.4, 0.395, 0.286, true, 0.0, false, nullptr},
    {"the key's soil", true, 20.0, 0.395, 0.286, false, 2.0, true, "-0.0331"},
};

TEST(WallSeismicPassive, APassiveThatWouldFallWithDepthEndsTheCheck) {
    EXPECT_NEAR(SeismicPassiveWeightShare(43.4 * 3.14159265358979323846 / 180.0, 0.395, 0.286), -0.0330659, 1e-6);
    for (const TSeismicCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        TWallCheckStatus status;
        std::string message;
        if (c.Cantilever) {
            walltest::SetWallCheckProfile(0, 43.4);
            TCantileverWallInput in = walltest::CantileverWallInputOnTheProfile(0);
            in.Method = TWallSolutionMethod::Pantelidis;
            in.Backfill1Phi = c.Phi1;
            in.Backfill1C = 1.6;
            in.ExistingPhi = 43.4;
            in.Kh = c.Kh;
            in.Kv = c.Kv;
            in.IgnoreBackfill1 = c.IgnoreFront;
            in.HK = c.HK;
            const TCantileverWallResult r = RunCantileverWallCheck(in);
            status = r.Status;
            message = r.Message;
            if (c.Ends) {
                // Nothing is shown as if it held.
                EXPECT_EQ(r.SlideFS, 0.0);
                EXPECT_EQ(r.OverturnFS, 0.0);
                EXPECT_FALSE(r.BaseChecked);
            }
        } else {
            walltest::SetWallCheckProfile(0, 43.4);
            TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
            in.Method = TWallSolutionMethod::Pantelidis;
            in.Backfill1Phi = c.Phi1;
            in.Backfill1C = 1.6;
            in.H0 = 9.3;
            in.Kh = c.Kh;
            in.Kv = c.Kv;
            in.IgnoreBackfill1 = c.IgnoreFront;
            const TGravityWallResult r = RunGravityWallCheck(in);
            status = r.Status;
            message = r.Message;
            if (c.Ends) {
                EXPECT_EQ(r.SlideFS, 0.0);
                EXPECT_FALSE(r.BaseChecked);
            }
        }
        if (c.Ends) {
            EXPECT_EQ(status, TWallCheckStatus::SeismicNoRealSolution);
            EXPECT_NE(message.find(std::string("= ") + c.Share + " IS BELOW 0"), std::string::npos) << message;
            EXPECT_NE(message.find(c.HK > 0.0 ? "THE EXISTING SOIL" : "BACKFILL 1"), std::string::npos) << message;
        } else {
            EXPECT_NE(status, TWallCheckStatus::SeismicNoRealSolution) << message;
        }
    }
}

}  // namespace
