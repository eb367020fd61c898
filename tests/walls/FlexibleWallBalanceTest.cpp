// The forces a solved flexible wall reports hold it in balance: the net
// pressure it reports, integrated over its length, equals the horizontal
// pull of its anchors or braces per unit width, and the moments of both about
// the toe are equal. Anchored and braced walls, dry, with water on both
// sides and with a strip surcharge, in US and SI units; some of them are
// pulled back into the retained soil above the excavation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "tests/walls/WallProfile.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/PileWallCapacity.h"

namespace {

TFlexWallFS UnitFactors() {
    TFlexWallFS fs;
    fs.PassiveFS = fs.StressFS = fs.AnchorFS = fs.ActiveLF = fs.WaterLF = fs.DistributedLF = fs.LinearLF = 1.0;
    return fs;
}

// PZ27 in ft^4/ft or m^4/m.
double PZ27Inertia(uint8_t units) {
    const double perFoot = 184.2 / std::pow(12.0, 4);
    return units == 1 ? 184.2 * std::pow(2.54, 4) / 0.3048 * 1e-8 : perFoot;
}

struct TBalanceCase {
    const char* Name;
    uint8_t Units;
    bool Braces;
    int Count;            // anchors at the centres of equal parts of the retained height
    double Angle;         // degrees
    double Prestress;     // lb or kN per anchor (anchors)
    double Movement;      // ft or m (braces)
    double UpstreamWater;    // below the top of the wall; large: dry
    double DownstreamWater;  // below the excavation
    bool Surcharge;
    bool PulledBack;      // the wall moves into the retained soil above the excavation
};

// US: 15 ft retained, 25 ft embedded, 10 ft spacing, 1 in bars 40 ft long;
// SI: 5 m and 8 m, 3 m spacing, 25 mm bars 12 m long. Water 6 ft (2 m) below
// the top behind the wall and at the excavation level in front of it; the
// strip surcharge 500 psf x 4 ft at 3 ft (20 kPa x 1.5 m at 1 m).
const TBalanceCase kCases[] = {
    {"one anchor 20 dry", 0, false, 1, 20.0, 10000.0, 0.0, 1e6, 1e6, false, false},
    {"one anchor 35 dry", 0, false, 1, 35.0, 10000.0, 0.0, 1e6, 1e6, false, false},
    {"two anchors 20 prestressed", 0, false, 2, 20.0, 40000.0, 0.0, 1e6, 1e6, false, true},
    {"two anchors 35 water", 0, false, 2, 35.0, 30000.0, 0.0, 6.0, 0.0, false, true},
    {"one anchor 20 surcharge", 0, false, 1, 20.0, 30000.0, 0.0, 1e6, 1e6, true, false},
    {"one brace dry", 0, true, 1, 20.0, 0.0, 0.5 / 12.0, 1e6, 1e6, false, false},
    {"two braces water", 0, true, 2, 20.0, 0.0, 0.0, 6.0, 0.0, false, true},
    {"one brace surcharge", 0, true, 1, 35.0, 0.0, 0.0, 1e6, 1e6, true, true},
    {"SI one anchor 20 dry", 1, false, 1, 20.0, 45.0, 0.0, 1e6, 1e6, false, false},
    {"SI two anchors 35 water", 1, false, 2, 35.0, 150.0, 0.0, 2.0, 0.0, false, true},
    {"SI two anchors 20 surcharge", 1, false, 2, 20.0, 150.0, 0.0, 1e6, 1e6, true, true},
    {"SI one brace dry", 1, true, 1, 20.0, 0.0, 0.012, 1e6, 1e6, false, false},
    {"SI two braces water", 1, true, 2, 35.0, 0.0, 0.0, 2.0, 0.0, false, true},
    {"SI one brace surcharge", 1, true, 1, 20.0, 0.0, 0.0, 1e6, 1e6, true, true},
};

}  // namespace

TEST(FlexibleWallBalance, ReportedPressuresBalanceTheAnchorsAndBraces) {
    DecimalSeparator = '.';
    for (const TBalanceCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        const bool si = c.Units == 1;
        if (si)
            walltest::SetDefaultSandSI();
        else
            walltest::SetDefaultSandUS();
        const double H = si ? 5.0 : 15.0, D = si ? 8.0 : 25.0;
        TPileWallSite site;
        site.Profile = CurrentSoilProfile();
        site.UpstreamWaterDepth = c.UpstreamWater;
        site.DownstreamWaterDepth = c.DownstreamWater;
        if (c.Surcharge)
            site.Surcharges.push_back(si ? TSurfacePressure{20.0, 1.5, 1.0} : TSurfacePressure{500.0, 4.0, 3.0});
        const double angle = DegreesToRadians(c.Angle);
        TAnchorArray anchors;
        for (int k = 0; k < c.Count; ++k)
            anchors.emplace_back(c.Braces, angle, angle, c.Prestress, c.Prestress, c.Movement, (k + 0.5) / c.Count * H,
                                 si ? 3.0 : 10.0, si ? 25.0 : 1.0, si ? 12.0 : 40.0, c.Units);
        bool converged = false;
        const TPileWall w(site, FlexWallElementCount, TPileMaterial::Steel, H, D, 0.0, si ? 250000.0 : 36000.0 * 144.0,
                          FlexWallSteelModulus(c.Units), PZ27Inertia(c.Units), UnitFactors(), anchors, c.Braces,
                          converged);
        ASSERT_TRUE(converged);
        const double L = w.L(), dl = w.DL[1];
        const int nodes = w.NE() + 1;

        double leastAbove = 0.0;
        for (int i = 1; i <= nodes; ++i)
            if ((i - 1) * dl < H) leastAbove = std::min(leastAbove, w.Defl[i]);
        EXPECT_EQ(leastAbove < 0.0, c.PulledBack) << leastAbove;

        // The reported pressure, by the trapezoidal rule over the nodes.
        double thrust = 0.0, toeMoment = 0.0;
        for (int i = 1; i < nodes; ++i) {
            const double za = (i - 1) * dl, zb = i * dl;
            thrust += (w.Pr[i] + w.Pr[i + 1]) / 2.0 * dl;
            toeMoment += (w.Pr[i] * (L - za) + w.Pr[i + 1] * (L - zb)) / 2.0 * dl;
        }
        // The reported forces: a spring anchor's FINAL FORCE is its bar's
        // axial force, whose horizontal part holds the wall; a brace's is its
        // horizontal reaction. Both act at the anchor's node.
        double pull = 0.0, pullMoment = 0.0;
        for (const TAnchor& a : anchors) {
            const double h = (a.fbMovement ? a.ResultingForce() : std::cos(a.fAngle) * a.ResultingForce()) / a.fHSpacing;
            EXPECT_GT(h, 0.0);
            pull += h;
            pullMoment += h * (L - (a.fDOF - 1) * dl);
        }
        EXPECT_NEAR(thrust, pull, 0.005 * pull);
        EXPECT_NEAR(toeMoment, pullMoment, 0.005 * pullMoment);
    }
}
