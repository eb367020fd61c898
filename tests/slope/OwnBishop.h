#pragma once
// The tests' own simplified Bishop of one circle, written from the method
// and from hydrostatics alone: the weight of each slice and the loads on its
// top integrated along the ground between the slice's ends (Simpson's rule
// on pieces split at the ground's vertices and where a pond meets the
// ground), the water pressing normal to the ground, its moment about the
// centre taken point by point. It reads the section as plain numbers, never
// the engine's terms: only the 51 points of the arc come from the caller.
#include "model/Globals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace own_bishop {

struct Layer {
    double Top, Bottom;  // depths below Y = 0
    double Gamma, Cohesion, Phi;
};

// A vertical strip load of uniform intensity between two X.
struct Strip {
    double From, To, Q;
};

struct Section {
    std::vector<tD2Point> Ground;  // X increasing; level beyond the ends
    std::vector<Layer> Layers;
    double GammaW = 9.81;
    // The still water's level at X over the ground and the pore water's
    // level (the piezometric level) at X; -1e50 for none.
    std::function<double(double)> PondLevel = [](double) { return -1e50; };
    std::function<double(double)> PoreLevel = [](double) { return -1e50; };
    std::vector<Strip> Strips;

    double G(double x) const {
        if (x <= Ground.front().X) return Ground.front().Y;
        if (x >= Ground.back().X) return Ground.back().Y;
        for (std::size_t i = 0; i + 1 < Ground.size(); ++i)
            if (x <= Ground[i + 1].X) {
                const tD2Point a = Ground[i], b = Ground[i + 1];
                return a.Y + (x - a.X) * (b.Y - a.Y) / (b.X - a.X);
            }
        return Ground.back().Y;
    }
    double Slope(double x) const {
        for (std::size_t i = 0; i + 1 < Ground.size(); ++i)
            if (x > Ground[i].X && x < Ground[i + 1].X)
                return (Ground[i + 1].Y - Ground[i].Y) / (Ground[i + 1].X - Ground[i].X);
        return 0.0;
    }
    // Total vertical stress at depth d below Y = 0 (the first layer goes on
    // above it).
    double Sigma(double d) const {
        if (d < 0.0) return d * Layers.front().Gamma;
        double s = 0.0;
        for (const Layer& l : Layers) {
            if (d <= l.Top) break;
            s += l.Gamma * (std::min(d, l.Bottom) - l.Top);
        }
        return s;
    }
    const Layer& At(double d) const {
        if (d < Layers.front().Top) return Layers.front();
        for (const Layer& l : Layers)
            if (d >= l.Top && d <= l.Bottom) return l;
        return Layers.back();
    }
    double Pond(double x) const {
        const double h = PondLevel(x) - G(x);
        return h > 0.0 ? GammaW * h : 0.0;
    }
    double Load(double x) const {
        for (const Strip& s : Strips)
            if (x >= s.From && x <= s.To) return s.Q;
        return 0.0;
    }
};

// Simpson's rule of f over [a, b] in n (even) pieces.
inline double Simpson(const std::function<double(double)>& f, double a, double b, int n = 16) {
    if (!(b > a)) return 0.0;
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4.0 : 2.0);
    return s * h / 3.0;
}

// The factor of safety of the mass above the arc Points (left to right) of
// the circle about c, radius R, on a section whose ground rises to the
// right (the mass slides towards -X).
inline double Factor(const Section& S, const std::vector<tD2Point>& Points, tD2Point c, double R,
                     int SimpsonPieces = 16) {
    struct Term {
        double sinA, cosA, tanPhi, num;
    };
    std::vector<Term> terms;
    double driving = 0.0;
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        const tD2Point A = Points[i], B = Points[i + 1];
        if (!(B.X > A.X)) continue;
        const double b = B.X - A.X;
        const double alpha = std::atan((B.Y - A.Y) / b);
        auto base = [&](double x) { return A.Y + (x - A.X) * (B.Y - A.Y) / b; };
        // The pieces of the slice between the ground's vertices, the ends of
        // the strips and the points where a pond meets the ground.
        std::vector<double> cuts{A.X, B.X};
        for (const tD2Point& v : S.Ground)
            if (v.X > A.X && v.X < B.X) cuts.push_back(v.X);
        for (const Strip& s : S.Strips)
            for (double x : {s.From, s.To})
                if (x > A.X && x < B.X) cuts.push_back(x);
        std::sort(cuts.begin(), cuts.end());
        std::vector<double> fine;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            fine.push_back(cuts[k]);
            // a pond's edge inside the piece, by bisection
            const double a = cuts[k], e = cuts[k + 1];
            const bool wa = S.Pond(a + 1e-12 * (e - a)) > 0.0, we = S.Pond(e - 1e-12 * (e - a)) > 0.0;
            if (wa != we) {
                double lo = a, hi = e;
                for (int n = 0; n < 100; ++n) {
                    const double m = (lo + hi) / 2;
                    ((S.Pond(m) > 0.0) == wa ? lo : hi) = m;
                }
                fine.push_back((lo + hi) / 2);
            }
        }
        fine.push_back(B.X);
        double W = 0.0, P = 0.0, Mw = 0.0, Q = 0.0, Mq = 0.0;
        for (std::size_t k = 0; k + 1 < fine.size(); ++k) {
            const double a = fine[k], e = fine[k + 1];
            W += Simpson([&](double x) { return S.Sigma(-base(x)) - S.Sigma(-S.G(x)); }, a, e, SimpsonPieces);
            const double g = S.Slope((a + e) / 2);
            P += Simpson([&](double x) { return S.Pond(x); }, a, e, SimpsonPieces);
            // The pressure p acts on the ground along its normal: per dx a
            // force p down and p g towards +X at (x, G(x)).
            Mw += Simpson([&](double x) { return S.Pond(x) * ((x - c.X) + g * (S.G(x) - c.Y)); }, a, e, SimpsonPieces);
            Q += Simpson([&](double x) { return S.Load(x); }, a, e, SimpsonPieces);
            Mq += Simpson([&](double x) { return S.Load(x) * (x - c.X); }, a, e, SimpsonPieces);
        }
        const double xm = (A.X + B.X) / 2, ym = (A.Y + B.Y) / 2;
        const double hw = S.PoreLevel(xm) - ym;
        const double u = hw > 0.0 ? S.GammaW * hw : 0.0;
        const Layer& l = S.At(-ym);
        const double tanPhi = std::tan(l.Phi * 3.14159265358979323846 / 180.0);
        driving += std::sin(alpha) * W + (Mw + Mq) / R;
        terms.push_back({std::sin(alpha), std::cos(alpha), tanPhi,
                         l.Cohesion * b + tanPhi * std::max(0.0, W + P + Q - u * b)});
    }
    // The root of F = resisting(F) / driving, bracketed and bisected (no
    // fixed-point iteration: it may crawl); NaN where the mass has none.
    if (!(driving > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    auto excess = [&](double F) {
        double resisting = 0.0;
        for (const Term& t : terms) {
            const double m = t.cosA + t.sinA * t.tanPhi / F;
            if (!(m > 0.0)) return std::numeric_limits<double>::quiet_NaN();
            resisting += t.num / m;
        }
        return resisting / driving - F;
    };
    // Above the least F at which every m-alpha is positive.
    double lo = 1e-6, hi = 1e-6;
    for (const Term& t : terms)
        if (t.sinA * t.tanPhi < 0.0) lo = std::max(lo, -t.sinA * t.tanPhi / t.cosA * (1.0 + 1e-9));
    double gLo = excess(lo);
    if (std::isnan(gLo) || gLo < 0.0) return std::numeric_limits<double>::quiet_NaN();
    for (;;) {
        hi = lo * 2.0;
        const double g = excess(hi);
        if (std::isnan(g)) return std::numeric_limits<double>::quiet_NaN();
        if (g < 0.0) break;
        lo = hi;
        if (hi > 1e6) return std::numeric_limits<double>::quiet_NaN();
    }
    for (int n = 0; n < 200 && hi - lo > 1e-13 * hi; ++n) {
        const double mid = (lo + hi) / 2.0;
        (excess(mid) >= 0.0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

// The arc of the circle (c, R) below the ground, found here: the stretch of
// X where the ground stands above the circle's lower half (the deepest such
// stretch where there are several), its ends where they meet, and its 51
// points at equal angles. Empty for a circle that holds no mass this way:
// none below the ground, or one whose stretch runs to an end of the ground
// drawn or up to the centre's level (it leaves the section, or an end lies
// above the centre).
inline std::vector<tD2Point> Arc(const Section& S, tD2Point c, double R) {
    const double x0 = std::max(S.Ground.front().X, c.X - R);
    const double x1 = std::min(S.Ground.back().X, c.X + R);
    if (!(x1 > x0)) return {};
    auto depth = [&](double x) {
        const double dx = x - c.X;
        return S.G(x) - (c.Y - std::sqrt(std::max(0.0, R * R - dx * dx)));
    };
    // Evenly spaced points and the ground's vertices (where the ground may
    // rise above the circle between two of them).
    std::vector<double> xs;
    for (int i = 0; i <= 600; ++i) xs.push_back(x0 + (x1 - x0) * i / 600);
    for (const tD2Point& v : S.Ground)
        if (v.X > x0 && v.X < x1) xs.push_back(v.X);
    std::sort(xs.begin(), xs.end());
    const int n = static_cast<int>(xs.size()) - 1;
    int bestFrom = -1, bestTo = -1;
    double bestDepth = 0.0;
    int from = -1;
    double deepest = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double x = xs[static_cast<std::size_t>(i)];
        const double d = depth(x);
        if (d > 0.0) {
            if (from < 0) {
                from = i;
                deepest = 0.0;
            }
            deepest = std::max(deepest, d);
        }
        if ((d <= 0.0 || i == n) && from >= 0) {
            const int to = d > 0.0 ? n : i;
            if (deepest > bestDepth) {
                bestDepth = deepest;
                bestFrom = from;
                bestTo = to;
            }
            from = -1;
        }
    }
    if (bestFrom < 0 || bestFrom == 0 || (bestTo == n && depth(x1) > 0.0)) return {};
    auto edge = [&](double dry, double wet) {
        for (int k = 0; k < 100; ++k) {
            const double m = (dry + wet) / 2.0;
            (depth(m) > 0.0 ? wet : dry) = m;
        }
        return (dry + wet) / 2.0;
    };
    const double a = edge(xs[static_cast<std::size_t>(bestFrom - 1)], xs[static_cast<std::size_t>(bestFrom)]);
    const double b = edge(xs[static_cast<std::size_t>(bestTo)], xs[static_cast<std::size_t>(bestTo - 1)]);
    const double ta = std::atan2(S.G(a) - c.Y, a - c.X);
    const double tb = std::atan2(S.G(b) - c.Y, b - c.X);
    // Both ends below the centre: angles in (-pi, 0), a to the left of b.
    if (!(ta < 0.0 && tb < 0.0)) return {};
    std::vector<tD2Point> points;
    for (int i = 0; i <= 50; ++i) {
        const double t = ta + (tb - ta) * i / 50.0;
        points.push_back({c.X + R * std::cos(t), c.Y + R * std::sin(t)});
    }
    points.front() = {a, S.G(a)};
    points.back() = {b, S.G(b)};
    return points;
}

// The factor of the circle (c, R) on its own arc; NaN for none.
inline double CircleFactor(const Section& S, tD2Point c, double R, int SimpsonPieces = 2) {
    const std::vector<tD2Point> points = Arc(S, c, R);
    if (points.empty()) return std::numeric_limits<double>::quiet_NaN();
    // The rules a trial circle meets besides: a chord of at least R / 100.
    if (!(points.back().X - points.front().X > R * 0.01)) return std::numeric_limits<double>::quiet_NaN();
    return Factor(S, points, c, R, SimpsonPieces);
}

struct Found {
    double F = 1e30;
    tD2Point Centre{};
    double R = 0.0;
};

// The least factor of the section by brute force: centres on a grid over
// the box Lo .. Hi, about each the circles that reach from just under the
// ground (MinDepth below the ground point nearest the centre) down to the
// section's bottom, stepped by their depth (finer near the ground, where
// slivers lie), and those through each vertex of the ground; then, from the
// best few circles about centres apart, pattern searches over centre and
// radius until their steps are a ten-thousandth of the box. Radii of at
// most MinRadius are no circles.
inline Found BruteForce(const Section& S, tD2Point Lo, tD2Point Hi, double BottomY, double MinRadius,
                        int Grid = 24, int Depths = 40, double MinDepth = 0.02) {
    auto nearest = [&](tD2Point c) {
        double d = 1e300;
        for (std::size_t i = 0; i + 1 < S.Ground.size(); ++i) {
            const tD2Point a = S.Ground[i], b = S.Ground[i + 1];
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            const double t = std::clamp(((c.X - a.X) * dx + (c.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            d = std::min(d, std::hypot(c.X - a.X - t * dx, c.Y - a.Y - t * dy));
        }
        return d;
    };
    auto judge = [&](tD2Point c, double R) {
        if (!(R > MinRadius)) return 1e30;
        const double f = CircleFactor(S, c, R);
        return std::isnan(f) ? 1e30 : f;
    };
    std::vector<Found> all;
    for (int i = 0; i <= Grid; ++i)
        for (int j = 0; j <= Grid; ++j) {
            const tD2Point c{Lo.X + (Hi.X - Lo.X) * i / Grid, Lo.Y + (Hi.Y - Lo.Y) * j / Grid};
            const double r0 = nearest(c);
            const double deepest = c.Y - BottomY - r0;
            if (!(deepest > MinDepth)) continue;
            Found best;
            for (int k = 0; k < Depths; ++k) {
                const double d = MinDepth * std::pow(deepest / MinDepth, k / double(Depths - 1));
                const double f = judge(c, r0 + d);
                if (f < best.F) best = {f, c, r0 + d};
            }
            // The circles just through each vertex of the ground.
            for (const tD2Point& v : S.Ground)
                for (double e : {-1e-6, 1e-6}) {
                    const double R = std::hypot(v.X - c.X, v.Y - c.Y) * (1.0 + e);
                    if (c.Y - R < BottomY) continue;
                    const double f = judge(c, R);
                    if (f < best.F) best = {f, c, R};
                }
            if (best.F < 1e30) all.push_back(best);
        }
    std::sort(all.begin(), all.end(), [](const Found& a, const Found& b) { return a.F < b.F; });
    const double span = std::max(Hi.X - Lo.X, Hi.Y - Lo.Y);
    Found overall;
    std::vector<Found> starts;
    for (const Found& f : all) {
        bool apart = true;
        for (const Found& s : starts)
            if (std::hypot(f.Centre.X - s.Centre.X, f.Centre.Y - s.Centre.Y) < 0.1 * span) apart = false;
        if (apart) starts.push_back(f);
        if (starts.size() >= 4) break;
    }
    // The pattern search over the centre and the radius less the distance
    // to an anchor: the nearest ground point (a sliver keeps its depth as
    // its centre moves), or the ground vertex the start's circle passes
    // nearest (a circle through the toe keeps passing by it).
    auto refine = [&](Found x, const std::function<double(tD2Point)>& anchor) {
        double t = x.R - anchor(x.Centre);
        double h = span / Grid;
        double ht = std::max(std::fabs(t), span / Grid) / 4.0;
        while (h > span * 1e-4) {
            bool improved = false;
            for (int di = -1; di <= 1 && !improved; ++di)
                for (int dj = -1; dj <= 1 && !improved; ++dj)
                    for (int dk = -1; dk <= 1 && !improved; ++dk) {
                        if (di == 0 && dj == 0 && dk == 0) continue;
                        const tD2Point c{x.Centre.X + di * h, x.Centre.Y + dj * h};
                        const double tt = t + dk * ht;
                        const double R = anchor(c) + tt;
                        if (c.Y - R < BottomY) continue;
                        const double f = judge(c, R);
                        if (f < x.F) {
                            x = {f, c, R};
                            t = tt;
                            improved = true;
                        }
                    }
            if (!improved) {
                h /= 2.0;
                ht /= 2.0;
            }
        }
        return x;
    };
    for (const Found& x : starts) {
        const Found a = refine(x, nearest);
        if (a.F < overall.F) overall = a;
        tD2Point vertex = S.Ground.front();
        for (const tD2Point& v : S.Ground)
            if (std::fabs(std::hypot(v.X - x.Centre.X, v.Y - x.Centre.Y) - x.R) <
                std::fabs(std::hypot(vertex.X - x.Centre.X, vertex.Y - x.Centre.Y) - x.R))
                vertex = v;
        const Found b = refine(x, [vertex](tD2Point c) { return std::hypot(c.X - vertex.X, c.Y - vertex.Y); });
        if (b.F < overall.F) overall = b;
    }
    return overall;
}

}  // namespace own_bishop
