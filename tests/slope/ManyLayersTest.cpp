// Listed circles of cuts in many layers of distinct soils against the
// tests' own Bishop (tests/slope/OwnBishop.h: its own stresses and its own
// layer of each base), so that the slice terms the search builds read the
// right layer at every depth.
#include "slope/CriticalCircleSearch.h"
#include "tests/slope/OwnBishop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

TEST(ManyLayers, ListedCirclesHaveTheOwnBishopsFactorIn3And5And70Layers) {
    std::mt19937 random(70);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int layers : {3, 5, 70}) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::to_string(layers) + " layers, section " + std::to_string(k));
            const double H = uniform(8, 15);
            const double run = H * uniform(1, 2.5);
            own_bishop::Section o;
            o.Ground = {{-run - 10, -H}, {0, -H}, {run, 0}, {2 * run + 10, 0}};
            // Layers down to 2.5 H, the last one to 100 m; each a soil of
            // its own.
            double top = 0.0;
            for (int i = 0; i < layers; ++i) {
                const double bottom = i + 1 == layers ? 100.0 : top + 2.5 * H / layers * uniform(0.5, 1.5);
                o.Layers.push_back({top, bottom, uniform(16, 22), uniform(2, 30), uniform(18, 38)});
                top = bottom;
            }
            o.GammaW = 9.81;
            TSlopeSearchInput in;
            TSlopeLineObj line(0);
            for (tD2Point p : o.Ground) line.AddPoint(p);
            in.Lines = {line};
            in.LineCount = 1;
            in.Profile.Layers = {TLayer{}};
            for (const own_bishop::Layer& l : o.Layers) {
                TLayer t;
                t.StartDepth = l.Top;
                t.EndDepth = l.Bottom;
                t.Length = l.Bottom - l.Top;
                t.TotalUnitWeight = t.UnitWeight = l.Gamma;
                t.cohesion = l.Cohesion;
                t.FrictionAngle = l.Phi;
                t.bLayerDefined = true;
                in.Profile.Layers.push_back(t);
            }
            in.Profile.LayerCount = layers;
            in.Profile.UnitSystem = 1;
            in.XRange = 3 * run + 20;
            in.YMin = -H - 10;
            in.YMax = 5;
            in.MinDepthGiven = false;
            const TSlopeSearchResult r = RunSlopeSearch(in);
            ASSERT_GT(r.FailureSurfaceCount, 200);
            int judged = 0;
            for (int i = 0; i < r.FailureSurfaceCount; i += 1 + i / 10) {
                const TFailureSurfaceRow& row = r.FailureSurfaces[static_cast<std::size_t>(i)];
                if (row[0] > 5.0) break;
                const double own = own_bishop::CircleFactor(o, {row[1], row[2]}, row[3], 16);
                if (std::isnan(own)) continue;
                ++judged;
                EXPECT_NEAR(row[0], own, 0.003 * own)
                    << "row " << i << " (" << row[1] << ", " << row[2] << ") R " << row[3];
            }
            EXPECT_GT(judged, 50);
        }
    }
}
