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
    // Total vertical stress at depth d below Y = 0.
    double Sigma(double d) const {
        double s = 0.0;
        for (const Layer& l : Layers) {
            if (d <= l.Top) break;
            s += l.Gamma * (std::min(d, l.Bottom) - l.Top);
        }
        return s;
    }
    const Layer& At(double d) const {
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
inline double Factor(const Section& S, const std::vector<tD2Point>& Points, tD2Point c, double R) {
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
            W += Simpson([&](double x) { return S.Sigma(-base(x)) - S.Sigma(-S.G(x)); }, a, e);
            const double g = S.Slope((a + e) / 2);
            P += Simpson([&](double x) { return S.Pond(x); }, a, e);
            // The pressure p acts on the ground along its normal: per dx a
            // force p down and p g towards +X at (x, G(x)).
            Mw += Simpson([&](double x) { return S.Pond(x) * ((x - c.X) + g * (S.G(x) - c.Y)); }, a, e);
            Q += Simpson([&](double x) { return S.Load(x); }, a, e);
            Mq += Simpson([&](double x) { return S.Load(x) * (x - c.X); }, a, e);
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
    double F = 1.0;
    for (int round = 0; round < 400; ++round) {
        double resisting = 0.0;
        for (const Term& t : terms) resisting += t.num / (t.cosA + t.sinA * t.tanPhi / F);
        F = resisting / driving;
    }
    return F;
}

}  // namespace own_bishop
