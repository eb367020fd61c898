#include "model/SlopeWater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Elevations below this are "no value" (NoElevation and the like).
constexpr double kNoValueBelow = -1e40;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Samples of the drawn surface between two neighbouring vertices (of the
// ground or of the surface) in which a crossing of the ground is looked for.
constexpr int kCrossingSamples = 8;
// Bisection steps for one crossing (the interval halves each time).
constexpr int kCrossingSteps = 80;
// Pieces of ground narrower than this share of the section are not named.
constexpr double kNamedPieceShare = 1e-9;
// Samples of the drawn surface between two neighbouring vertices in which
// its lowest point is looked for, and the golden-section steps that narrow
// it down.
constexpr int kMinimumSamples = 16;
constexpr int kMinimumSteps = 60;

}  // namespace

TStandingWater::TStandingWater(const TSlopeLineObj& Ground, const TSpline* Phreatic, uint8_t System)
    : fGround(&Ground), fPhreatic(Phreatic), fGroundPoints(Ground.SLPoints.data()),
      fGroundCount(Ground.SLPoints.size()), fGammaW(SlopeWaterUnitWeight(System)) {
    if (!Ground.SLPoints.empty()) {
        fGroundFirst = Ground.SLPoints.front();
        fGroundLast = Ground.SLPoints.back();
    }
    for (const tD2Point& p : Ground.SLPoints) fVertexX.push_back(p.X);
    std::sort(fVertexX.begin(), fVertexX.end());
    fVertexX.erase(std::unique(fVertexX.begin(), fVertexX.end()), fVertexX.end());
    if (fPhreatic == nullptr) return;
    const tD2PolyLine& E = fPhreatic->pCreatorPoints();
    const int n = fPhreatic->nCreatorPoints();
    if (n < 1 || E.size() < static_cast<std::size_t>(n) + 1) {
        fPhreatic = nullptr;
        return;
    }
    // Beyond an end above the ground the water keeps that end's level.
    auto beyond = [&](const tD2Point& end) {
        const double ground = GroundAt(end.X);
        return ground < kNoValueBelow || !(end.Y > ground) ? NoElevation : end.Y;
    };
    fFirstX = E[1].X;
    fBeforeFirst = beyond(E[1]);
    fAfterLast = beyond(E[static_cast<std::size_t>(n)]);
    if (n == 2) {
        fStraight = true;
        fP1 = E[1];
        fP2 = E[2];
        // IsBetween(P1.X, P2.X, X), its bounds formed once.
        const double a = fP1.X;
        const double b = fP2.X;
        const double h = std::fabs(b - a) * 1e-5;
        fLow = std::min(a, b) - h;
        fHigh = std::max(a, b) + h;
    }
    if (Ground.SLPoints.size() < 2) return;
    FindStretches();
    FindPonds();
}

bool TStandingWater::BuiltOn(const TSlopeLineObj& Ground, const TSpline* Phreatic) const {
    if (&Ground != fGround || Phreatic != fPhreatic || Ground.SLPoints.data() != fGroundPoints ||
        Ground.SLPoints.size() != fGroundCount)
        return false;
    if (fGroundCount == 0) return true;
    const tD2Point& a = Ground.SLPoints.front();
    const tD2Point& b = Ground.SLPoints.back();
    return a.X == fGroundFirst.X && a.Y == fGroundFirst.Y && b.X == fGroundLast.X && b.Y == fGroundLast.Y;
}

double TStandingWater::DrawnOffLine(double T) const {
    if (fPhreatic == nullptr) return NoElevation;
    double y = 0.0;
    if (!fStraight)
        y = fPhreatic->p(T).Y;
    else if (!(fLow <= T && T <= fHigh))
        y = NoElevation;
    else
        y = fP1.Y + (T - fP1.X) * (fP2.Y - fP1.Y) / (fP2.X - fP1.X);
    if (!(y < kNoValueBelow)) return y;
    return T < fFirstX ? fBeforeFirst : fAfterLast;
}

double TStandingWater::GroundAt(double X) const {
    // The ground keeps its end elevations beyond its ends.
    const tD2PolyLine& P = fGround->SLPoints;
    if (P.empty()) return NoElevation;
    if (!fVertexX.empty()) X = std::clamp(X, fVertexX.front(), fVertexX.back());
    return fGround->yOfx(X);
}

double TStandingWater::Level(double X) const {
    if (!OverGround(X)) return Drawn(X);
    return Level(X, GroundAt(X));
}

double TStandingWater::PondPressure(double X) const {
    for (const TWaterStretch& s : fStretches) {
        if (!(s.From < X && X < s.To)) continue;
        const double depth = s.Level - GroundAt(X);
        return depth > 0.0 ? depth * fGammaW : 0.0;
    }
    return 0.0;
}

void TStandingWater::FindStretches() {
    // The height of the drawn surface over the ground; -infinity for no water.
    auto height = [&](double x) {
        const double w = Drawn(x);
        if (w < kNoValueBelow) return -kInfinity;
        return w - GroundAt(x);
    };
    std::vector<double> xs = fVertexX;
    const tD2PolyLine& E = fPhreatic->pCreatorPoints();
    for (int i = 1; i <= fPhreatic->nCreatorPoints(); ++i) xs.push_back(E[static_cast<std::size_t>(i)].X);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Beyond the outermost vertices the ground and the water are both level.
    const double leftLevel = fBeforeFirst;
    const double rightLevel = fAfterLast;
    const bool leftWet = !(leftLevel < kNoValueBelow) && leftLevel > GroundAt(xs.front() - 1.0);
    // The crossings, left to right, and whether the water is above the
    // ground after each.
    struct TCrossing {
        double X;
        bool WetAfter;
    };
    std::vector<TCrossing> crossings;
    bool wet = leftWet;
    double x0 = xs.front();
    bool wet0 = height(x0) > 0.0;
    if (wet0 != wet) {
        crossings.push_back({x0, wet0});
        wet = wet0;
    }
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double a = xs[k];
        const double b = xs[k + 1];
        for (int j = 1; j <= kCrossingSamples; ++j) {
            const double x1 = j == kCrossingSamples ? b : a + (b - a) * j / kCrossingSamples;
            const bool wet1 = height(x1) > 0.0;
            if (wet1 != wet) {
                double lo = x0;
                double hi = x1;
                for (int step = 0; step < kCrossingSteps && hi - lo > 0.0; ++step) {
                    const double mid = lo + (hi - lo) / 2.0;
                    if (mid <= lo || mid >= hi) break;
                    if ((height(mid) > 0.0) == wet) lo = mid;
                    else hi = mid;
                }
                crossings.push_back({(lo + hi) / 2.0, wet1});
                wet = wet1;
            }
            x0 = x1;
        }
    }
    const bool rightWet = !(rightLevel < kNoValueBelow) && rightLevel > GroundAt(xs.back() + 1.0);
    if (rightWet != wet) crossings.push_back({xs.back(), rightWet});

    // The stretches between them, each with the level of its lower rim: a
    // rim is where the surface meets the ground. A stretch that reaches past
    // an end of the section is open there (the water goes on beyond it); one
    // open at both ends has no rim and keeps the lower of its ends' levels.
    const double none = kInfinity;
    double from = leftWet ? -kInfinity : 0.0;
    double rim = none;
    bool open = leftWet;
    for (const TCrossing& c : crossings) {
        const double y = GroundAt(c.X);
        if (c.WetAfter && !open) {
            from = c.X;
            rim = y;
            open = true;
        } else if (!c.WetAfter && open) {
            fStretches.push_back({from, c.X, std::min(rim, y)});
            open = false;
        }
    }
    if (open) fStretches.push_back({from, kInfinity, rim == none ? std::min(leftLevel, rightLevel) : rim});
    // No pond stands above the surface as drawn over its stretch.
    for (TWaterStretch& s : fStretches) s.Level = std::min(s.Level, LowestDrawn(s.From, s.To));
}

double TStandingWater::LowestDrawn(double A, double B) const {
    if (fVertexX.empty()) return kInfinity;
    // A finite end of a stretch is a rim: the surface meets the ground there
    // and the rim's level is the ground's, not the surface's as its crossing
    // rounds.
    const bool rimA = std::isfinite(A);
    const bool rimB = std::isfinite(B);
    A = std::max(A, fVertexX.front());
    B = std::min(B, fVertexX.back());
    if (!(B >= A)) return kInfinity;
    // The drawn surface is straight or cubic between the vertices of the
    // ground and of the surface: sampled between each pair of them, the
    // lowest sample then narrowed down by golden sections on its two
    // neighbouring intervals.
    std::vector<double> xs{A, B};
    for (double x : fVertexX)
        if (x > A && x < B) xs.push_back(x);
    const tD2PolyLine& E = fPhreatic->pCreatorPoints();
    for (int i = 1; i <= fPhreatic->nCreatorPoints(); ++i) {
        const double x = E[static_cast<std::size_t>(i)].X;
        if (x > A && x < B) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    auto drawn = [&](double x) {
        const double y = Drawn(x);
        return y < kNoValueBelow ? kInfinity : y;
    };
    double lowest = kInfinity;
    double at = A;
    double step = 0.0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double a = xs[k];
        const double b = xs[k + 1];
        for (int j = 0; j <= kMinimumSamples; ++j) {
            const double x = j == kMinimumSamples ? b : a + (b - a) * j / kMinimumSamples;
            if ((x == A && rimA) || (x == B && rimB)) continue;
            const double y = drawn(x);
            if (y < lowest) {
                lowest = y;
                at = x;
                step = (b - a) / kMinimumSamples;
            }
        }
    }
    if (xs.size() == 1 && !rimA && !rimB) lowest = drawn(A);
    if (!fStraight && step > 0.0) {
        double lo = std::max(A, at - step);
        double hi = std::min(B, at + step);
        const double g = (std::sqrt(5.0) - 1.0) / 2.0;
        for (int n = 0; n < kMinimumSteps && hi - lo > 0.0; ++n) {
            const double x1 = hi - g * (hi - lo);
            const double x2 = lo + g * (hi - lo);
            if (drawn(x1) < drawn(x2)) hi = x2;
            else lo = x1;
        }
        lowest = std::min(lowest, drawn((lo + hi) / 2.0));
    }
    return lowest;
}

double TStandingWater::GroundRise(double A, double B) const {
    if (fVertexX.empty()) return 0.0;
    A = std::clamp(A, fVertexX.front(), fVertexX.back());
    B = std::clamp(B, fVertexX.front(), fVertexX.back());
    double lo = std::min(GroundAt(A), GroundAt(B));
    double hi = std::max(GroundAt(A), GroundAt(B));
    for (double x : fVertexX)
        if (x > A && x < B) {
            lo = std::min(lo, GroundAt(x));
            hi = std::max(hi, GroundAt(x));
        }
    return hi - lo;
}

void TStandingWater::FindPonds() {
    for (const TWaterStretch& s : fStretches) {
        // The stretch cut at the ground's vertices inside it.
        std::vector<double> cuts{s.From};
        for (double x : fVertexX)
            if (x > s.From && x < s.To) cuts.push_back(x);
        cuts.push_back(s.To);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double u = cuts[k];
            const double w = cuts[k + 1];
            if (!(w > u)) continue;
            TPondSegment seg{u, w, 0.0, 0.0, 0.0, s.Level};
            if (std::isinf(u)) {
                seg.X0 = w;
                seg.Y0 = GroundAt(w);
            } else if (std::isinf(w)) {
                seg.X0 = u;
                seg.Y0 = GroundAt(u);
            } else {
                seg.X0 = u;
                seg.Y0 = GroundAt(u);
                seg.Slope = (GroundAt(w) - seg.Y0) / (w - u);
            }
            const double gu = std::isinf(u) ? seg.Y0 : seg.Y0 + seg.Slope * (u - seg.X0);
            const double gw = std::isinf(w) ? seg.Y0 : seg.Y0 + seg.Slope * (w - seg.X0);
            const bool pondU = gu < s.Level;
            const bool pondW = gw < s.Level;
            auto seepage = [&](double a, double b) {
                if (!fSeepage.empty() && fSeepage.back().To == a) fSeepage.back().To = b;
                else fSeepage.push_back({a, b, s.Level, 0.0});
            };
            if (pondU && pondW) {
                fPonds.push_back(seg);
            } else if (!pondU && !pondW) {
                seepage(u, w);
            } else {
                // The ground meets the pond's level inside the piece.
                double x = seg.X0 + (s.Level - seg.Y0) / seg.Slope;
                x = std::clamp(x, u, w);
                TPondSegment wetPart = seg;
                if (pondU) {
                    wetPart.To = x;
                    if (x > u) fPonds.push_back(wetPart);
                    if (w > x) seepage(x, w);
                } else {
                    wetPart.From = x;
                    if (x > u) seepage(u, x);
                    if (w > x) fPonds.push_back(wetPart);
                }
            }
        }
    }
    for (TWaterPiece& p : fSeepage) p.Height = GroundRise(p.From, p.To);
    if (!fPonds.empty()) {
        fPondFrom = fPonds.front().From;
        fPondTo = fPonds.back().To;
    }
}

TPondedLoad TStandingWater::PondedLoad(double X1, double X2, tD2Point Centre, int& Hint) const {
    TPondedLoad load;
    const int n = static_cast<int>(fPonds.size());
    if (n == 0 || !(X2 > X1)) return load;
    int i = std::clamp(Hint, 0, n - 1);
    while (i > 0 && fPonds[static_cast<std::size_t>(i - 1)].To > X1) --i;
    while (i < n && fPonds[static_cast<std::size_t>(i)].To <= X1) ++i;
    Hint = i;
    for (; i < n; ++i) {
        const TPondSegment& s = fPonds[static_cast<std::size_t>(i)];
        if (!(s.From < X2)) break;
        const double a = std::max(X1, s.From);
        const double b = std::min(X2, s.To);
        if (!(b > a)) continue;
        const double ga = s.Y0 + s.Slope * (a - s.X0);
        const double gb = s.Y0 + s.Slope * (b - s.X0);
        const double pa = std::max(0.0, fGammaW * (s.Level - ga));
        const double pb = std::max(0.0, fGammaW * (s.Level - gb));
        const double width = b - a;
        // The pressure and the ground are linear over [a, b]: the integrals
        // of p and of p times a linear function in closed form.
        const double xa = a - Centre.X;
        const double xb = b - Centre.X;
        const double ya = ga - Centre.Y;
        const double yb = gb - Centre.Y;
        load.Force += (pa + pb) * width / 2.0;
        load.Moment += width / 6.0 *
                       (pa * (2.0 * xa + xb) + pb * (xa + 2.0 * xb) +
                        s.Slope * (pa * (2.0 * ya + yb) + pb * (ya + 2.0 * yb)));
    }
    return load;
}

std::vector<TWaterPiece> TStandingWater::Ponds() const {
    std::vector<TWaterPiece> out;
    for (const TPondSegment& s : fPonds) {
        if (!out.empty() && out.back().To == s.From && out.back().Level == s.Level) out.back().To = s.To;
        else out.push_back({s.From, s.To, s.Level, 0.0});
    }
    return out;
}

namespace {

std::string Fixed2(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    return s;
}

}  // namespace

std::string StandingWaterNotice(const TStandingWater& Water, uint8_t System) {
    const std::string unit = System == 0 ? " ft" : " m";
    const std::vector<TWaterPiece> ponds = Water.Ponds();
    const std::vector<TWaterPiece>& faces = Water.SeepageFaces();
    if (ponds.empty() && faces.empty()) return "";
    double span = 1.0;
    for (const TWaterStretch& s : Water.Stretches())
        if (std::isfinite(s.From) && std::isfinite(s.To)) span = std::max(span, s.To - s.From);
    auto where = [&](const TWaterPiece& p) {
        const std::string from = std::isinf(p.From) ? "the left end" : "X = " + Fixed2(p.From) + unit;
        const std::string to = std::isinf(p.To) ? "the right end" : "X = " + Fixed2(p.To) + unit;
        return "from " + from + " to " + to;
    };
    std::string text = "The phreatic line lies above the ground:";
    bool first = true;
    for (const TWaterPiece& p : ponds) {
        if (!std::isinf(p.From) && !std::isinf(p.To) && p.To - p.From <= kNamedPieceShare * span) continue;
        text += std::string(first ? " " : "; ") + "water ponded level at Y = " + Fixed2(p.Level) + unit + " " +
                where(p);
        first = false;
    }
    for (const TWaterPiece& p : faces) {
        if (!std::isinf(p.From) && !std::isinf(p.To) && p.To - p.From <= kNamedPieceShare * span) continue;
        text += std::string(first ? " " : "; ") + "a seepage face " + Fixed2(p.Height) + unit +
                " high (pore pressure 0 at the ground) " + where(p);
        first = false;
    }
    if (first) return "";
    return text + ".";
}
