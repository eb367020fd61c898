// The forces each factor counts, shown beside the outcome: the passive
// resistance that sliding counts and the share the moments count, each named,
// so that every factor can be checked by hand from the figures shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "tests/walls/WallProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"

namespace {

// The project's hand case: gravity wall, US, Rankine on level backfill, front
// soil 7.5 ft (H1 16, L1 10, T1 2, 145 pcf: W = 13920 lb/ft, its moment about
// the toe 91253.33; base friction 0.5).
//   Pa = 0.5 x 110 x 15^2 / 3 = 4125 at 5.0000625 ft (200 strips): 20625.26;
//   Pp = 0.5 x 3 x 110 x 7.5^2 = 9281.25 at 2.500125 ft (100 strips).
//   Sliding counts it whole: R = 0.5 x 13920 + 9281.25 = 16241.25, FSs = 3.94.
//   The moments count a reaction of at most 0.99 x 4125 = 4083.75, the share
//   0.440, its moment 4083.75 x 2.500125 = 10209.89: Mr = 101463.22,
//   FSo = 101463.22 / 20625.26 = 4.92. The base: V = 13920, H = 41.25, the
//   resultant (101463.22 - 20625.26) / 13920 = 5.81 ft from the toe.
// The page showed passive 4083.7 beside R 16241.3 and FSs 3.94, which no
// figure shown explained ((6960 + 4083.75) / 4125 = 2.68); it now shows the
// whole 9281.3 and names the 4083.7 the moments count.
TEST(WallForcesCounted, TheHandCaseNamesWhatEachFactorCounts) {
    walltest::SetWallCheckProfile(0);
    TGravityWallInput in = walltest::GravityWallInputOnTheProfile(0);
    in.Method = TWallSolutionMethod::Rankine;
    in.Beta = 0.0;
    in.H0 = 7.5;
    const TGravityWallResult r = RunGravityWallCheck(in);
    ASSERT_EQ(r.Status, TWallCheckStatus::Evaluated) << r.Message;
    const TWallOutcomeTexts t = GravityWallOutcomeTexts(in, r);
    EXPECT_EQ(t.PassiveEarthPressure, "9281.3");
    EXPECT_EQ(t.SlideResistance, "16241.3");
    EXPECT_EQ(t.SlideFactorOfSafety, "3.94");
    EXPECT_EQ(t.OverturnFactorOfSafety, "4.92");
    const std::vector<std::string> expected = {
        "SLIDING (lb/ft): FS = RESISTANCE / PUSH = 16241.3 / 4125.0 = 3.94",
        "  PUSH 4125.0 = ACTIVE THRUST, HORIZONTAL COMPONENT 4125.0",
        "  RESISTANCE 16241.3 = BASE FRICTION 0.500 x NORMAL LOAD 13920.0 (6960.0) + WHOLE PASSIVE RESISTANCE IN "
        "FRONT, HORIZONTAL COMPONENT 9281.3",
        "OVERTURNING ABOUT THE TOE (lb-ft/ft): FS = RESISTING / OVERTURNING MOMENT = 101463.2 / 20625.3 = 4.92",
        "  OVERTURNING 20625.3 = ACTIVE THRUST, HORIZONTAL COMPONENT 20625.3",
        "  RESISTING 101463.2 = WEIGHT 91253.3 + PASSIVE RESISTANCE COUNTED 10209.9",
        "  PASSIVE RESISTANCE COUNTED IN THE MOMENTS: 4083.7 lb/ft AT 2.500 ft. ABOVE THE BASE, THE SHARE 0.440 OF "
        "THE WHOLE HORIZONTAL COMPONENT 9281.3 (A REACTION: AT MOST 0.99 OF THE PUSH AND OF THE OVERTURNING MOMENT)",
        "BASE (lb/ft): VERTICAL LOAD 13920.0 = WEIGHT 13920.0; HORIZONTAL LOAD 41.2 = PUSH 4125.0 - PASSIVE "
        "RESISTANCE COUNTED 4083.7; RESULTANT (101463.2 - 20625.3) / 13920.0 = 5.81 ft. FROM THE TOE",
    };
    EXPECT_EQ(t.ForcesCounted, expected);
}

// --- the arithmetic of the lines, from their figures alone ---------------------

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

// The numbers of a text, in order (a word such as "kh" is no number).
std::vector<double> Numbers(const std::string& s) {
    std::vector<double> v;
    for (std::size_t i = 0; i < s.size();) {
        const bool starts = std::isdigit(static_cast<unsigned char>(s[i])) &&
                            (i == 0 || !std::isalpha(static_cast<unsigned char>(s[i - 1])));
        if (!starts) {
            ++i;
            continue;
        }
        char* end = nullptr;
        v.push_back(std::strtod(s.c_str() + i, &end));
        i = static_cast<std::size_t>(end - s.c_str());
    }
    return v;
}

double LastNumber(const std::string& s) {
    const std::vector<double> v = Numbers(s);
    return v.empty() ? NAN : v.back();
}

// Checks each clause of the lines: "A = B + C - D" sums, "A x B (C)" products,
// "X / Y = Z" and "(X - Y) / Z = W" quotients, the passive counted in the
// moments against its share and lever. Returns how many were checked.
int CheckLines(const std::vector<std::string>& lines) {
    int checked = 0;
    double counted = NAN, lever = NAN, countedMoment = NAN;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        for (const std::string& clause : Split(line, "; ")) {
            const std::vector<std::string> sides = Split(clause, " = ");
            if (sides.size() == 3 && sides[1].find(" / ") != std::string::npos) {
                // "FS = A / B = C": the factor from the two figures before it.
                const std::vector<double> ab = Numbers(sides[2]);
                if (ab.size() != 3u) {
                    ADD_FAILURE() << "a quotient of three figures";
                    continue;
                }
                const double q = ab[0] / ab[1];
                EXPECT_NEAR(q, ab[2], 0.005 + q * (0.05 / ab[0] + 0.05 / ab[1]) + 1e-9);
                ++checked;
            } else if (sides.size() == 2 && clause.find(") / ") != std::string::npos) {
                const std::vector<double> n = Numbers(sides[0]);
                if (n.size() < 3u) {
                    ADD_FAILURE() << "a resultant of three figures";
                    continue;
                }
                const double q = (n[n.size() - 3] - n[n.size() - 2]) / n.back();
                EXPECT_NEAR(q, Numbers(sides[1])[0], 0.005 + 0.1 / n.back() + 1e-9);
                ++checked;
            } else if (sides.size() == 2) {
                const double lhs = LastNumber(sides[0]);
                double sum = 0.0, slack = 0.05;
                std::string rest = sides[1];
                // Terms joined by " + " and " - ".
                double sign = 1.0;
                while (!rest.empty()) {
                    const std::size_t plus = rest.find(" + "), minus = rest.find(" - ");
                    const std::size_t at = std::min(plus, minus);
                    const std::string term = rest.substr(0, at);
                    double value = LastNumber(term);
                    if (term.find(" x ") != std::string::npos && term.find(" (") != std::string::npos) {
                        // "F x N (P)": the product shown in brackets.
                        const std::vector<double> n = Numbers(term);
                        if (n.size() < 3u) {
                            ADD_FAILURE() << "a product of three figures";
                            break;
                        }
                        EXPECT_NEAR(n[0] * n[1], n[2], 0.05 + 0.0005 * n[1] + 0.05 * n[0]);
                        value = n[2];
                        ++checked;
                    }
                    if (term.find("(NOT BELOW 0)") != std::string::npos) value = 0.0;
                    sum += sign * value;
                    slack += 0.05;
                    if (at == std::string::npos) break;
                    sign = at == plus ? 1.0 : -1.0;
                    rest = rest.substr(at + 3);
                }
                if (sides[1].find("(NOT BELOW 0)") == std::string::npos) {
                    EXPECT_NEAR(lhs, sum, slack);
                    ++checked;
                }
                if (sides[0].find("RESISTING") != std::string::npos) {
                    const std::size_t at = sides[1].find("PASSIVE RESISTANCE COUNTED ");
                    if (at != std::string::npos) countedMoment = LastNumber(sides[1].substr(at));
                }
            }
            const std::size_t inMoments = clause.find("COUNTED IN THE MOMENTS: ");
            if (inMoments != std::string::npos) {
                const std::vector<double> n = Numbers(clause.substr(inMoments));
                counted = n[0];
                lever = n[1];
                if (clause.find("THE SHARE ") != std::string::npos) {
                    // share, whole: "THE SHARE s OF THE WHOLE HORIZONTAL COMPONENT W (... 0.99 ...)"
                    EXPECT_NEAR(n[2] * n[3], counted, 0.0005 * n[3] + 0.05);
                    ++checked;
                }
            }
        }
    }
    if (!std::isnan(counted)) {
        EXPECT_NEAR(counted * lever, countedMoment, 0.0005 * counted + 0.05 * lever + 0.05);
        ++checked;
    }
    return checked;
}

// Both walls, every method, with and without the soil in front, seismic
// coefficients, a key, a surcharge and sloping backfill: every line's
// arithmetic holds from the figures it shows, and the factors shown are the
// ones the lines give.
TEST(WallForcesCounted, EveryFactorFollowsFromTheFiguresShown) {
    const TWallSolutionMethod methods[] = {TWallSolutionMethod::Coulomb, TWallSolutionMethod::Rankine,
                                           TWallSolutionMethod::MononobeOkabe, TWallSolutionMethod::Pantelidis,
                                           TWallSolutionMethod::Mazindrani};
    int walls = 0;
    for (uint8_t units : {uint8_t{0}, uint8_t{1}})
        for (TWallSolutionMethod m : methods)
            for (int variant = 0; variant < 4; ++variant) {
                SCOPED_TRACE(testing::Message() << "units " << int(units) << " method " << int(m) << " variant "
                                                << variant);
                walltest::SetWallCheckProfile(units);
                const auto shared = [&](TWallCheckInputBase& in) {
                    in.Method = m;
                    in.IgnoreBackfill1 = variant == 3;
                    in.Kh = variant == 1 ? 0.2 : 0.0;
                    in.Kv = variant == 1 ? 0.1 : 0.0;
                    in.Beta = variant == 2 ? 0.0 : in.Beta;
                    in.Q = variant == 2 ? (units == 1 ? 10.0 : 200.0) : 0.0;
                };
                TGravityWallInput g = walltest::GravityWallInputOnTheProfile(units);
                shared(g);
                if (variant == 2) g.H0 = g.H1 / 2.0;  // a passive above the cap
                const TGravityWallResult rg = RunGravityWallCheck(g);
                ASSERT_EQ(rg.Status, TWallCheckStatus::Evaluated) << rg.Message;
                const TWallOutcomeTexts tg = GravityWallOutcomeTexts(g, rg);
                EXPECT_GE(CheckLines(tg.ForcesCounted), 6);
                EXPECT_NE(tg.ForcesCounted[0].find("= " + tg.SlideFactorOfSafety), std::string::npos);

                TCantileverWallInput c = walltest::CantileverWallInputOnTheProfile(units);
                shared(c);
                c.HK = variant == 1 ? c.H0 : 0.0;
                const TCantileverWallResult rc = RunCantileverWallCheck(c);
                ASSERT_EQ(rc.Status, TWallCheckStatus::Evaluated) << rc.Message;
                const TWallOutcomeTexts tc = CantileverWallOutcomeTexts(c, rc);
                EXPECT_GE(CheckLines(tc.ForcesCounted), 6);
                EXPECT_NE(tc.ForcesCounted[0].find("= " + tc.SlideFactorOfSafety), std::string::npos);
                walls += 2;
            }
    EXPECT_EQ(walls, 80);
}

}  // namespace
