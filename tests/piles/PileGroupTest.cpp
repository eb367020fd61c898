#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/ProgramError.h"
#include "piles/PileGroup.h"

namespace {

constexpr double kPi = std::numbers::pi;

using GF = TPileGroupField;
using TGroupTexts = TFieldTexts<TPileGroupField>;

TPileGroupSection SquareGroup(int rows, int columns, double sx, double sy, bool fixed) {
    TPileGroupSection S;
    S.Shape = TPileShape::Square;
    S.Width = 1.0;
    S.Rows = rows;
    S.Columns = columns;
    S.SpacingX = sx;
    S.SpacingY = sy;
    S.TopFixed = fixed;
    return S;
}

std::string RefusalOf(double (*Property)(const TPileGroupSection&), const TPileGroupSection& S) {
    try {
        Property(S);
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// Two rows and three columns of 1 ft square piles (A = 1 ft^2, own I = 1/12
// ft^4) at sx = 3 ft, sy = 4 ft. Parallel axes: the rows lie at y = +-2, so
// Ix = 6 * 1 * 2^2 = 24; the columns at x = -3, 0, 3, so Iy = 2 * (9 + 0 + 9)
// = 36. Fixed tops add 6 / 12 = 0.5 to each.
TEST(PileGroupSection, TwoByThreeByParallelAxes) {
    struct Case {
        bool fixed;
        double ix, iy;
    };
    for (const Case c : {Case{false, 24.0, 36.0}, Case{true, 24.5, 36.5}}) {
        const TPileGroupSection S = SquareGroup(2, 3, 3.0, 4.0, c.fixed);
        EXPECT_NEAR(GroupInertiaX(S), c.ix, 1e-12) << c.fixed;
        EXPECT_NEAR(GroupInertiaY(S), c.iy, 1e-12) << c.fixed;
        EXPECT_NEAR(GroupPolarInertia(S), c.ix + c.iy, 1e-12) << c.fixed;
        EXPECT_NEAR(GroupPileArea(S), 6.0, 1e-12);
    }
}

// A single pile has no parallel-axis sum: its own inertia, fixed or not;
// shape Other has none (0).
TEST(PileGroupSection, SinglePileGivesItsOwnInertia) {
    for (const bool fixed : {false, true}) {
        TPileGroupSection S = SquareGroup(1, 1, 50.0, 50.0, fixed);
        S.Shape = TPileShape::Cylindrical;
        EXPECT_NEAR(GroupInertiaX(S), kPi / 64.0, 1e-12);
        EXPECT_NEAR(GroupInertiaY(S), kPi / 64.0, 1e-12);
        S.Shape = TPileShape::Other;
        S.Area = 0.5;
        EXPECT_EQ(GroupInertiaX(S), 0.0);
        EXPECT_NEAR(GroupPileArea(S), 0.5, 1e-12);
    }
}

// Pipe 12 in. with a 0.5 in. wall: Di = 11/12 ft, A = pi (1 - (11/12)^2) / 4,
// I = pi (1 - (11/12)^4) / 64. SI: 0.3 m with 10 mm: Di = 0.28 m. H-pile:
// 15.5 in^2 and 210 in^4 give 15.5/144 ft^2 and 210/20736 ft^4.
TEST(PileGroupSection, SectionByShape) {
    TPileGroupSection S = SquareGroup(1, 1, 50.0, 50.0, false);
    S.Shape = TPileShape::Pipe;
    S.WallThickness = 0.5;
    EXPECT_NEAR(PileGroupSingleArea(S), kPi * (1.0 - std::pow(11.0 / 12.0, 2)) / 4.0, 1e-12);
    EXPECT_NEAR(GroupInertiaX(S), kPi * (1.0 - std::pow(11.0 / 12.0, 4)) / 64.0, 1e-12);
    S.Units = 1;
    S.Width = 0.3;
    S.WallThickness = 10.0;
    EXPECT_NEAR(GroupInertiaY(S), kPi * (std::pow(0.3, 4) - std::pow(0.28, 4)) / 64.0, 1e-15);
    S.Units = 0;
    S.Width = 1.0;
    S.Shape = TPileShape::HP;
    S.HPArea = 15.5;
    S.HPIx = 210.0;
    S.HPIy = 70.0;
    EXPECT_NEAR(PileGroupSingleArea(S), 15.5 / 144.0, 1e-12);
    EXPECT_NEAR(GroupInertiaX(S), 210.0 / 20736.0, 1e-12);
    EXPECT_NEAR(GroupInertiaY(S), 70.0 / 20736.0, 1e-12);
}

TEST(PileGroupSection, StatesOutsideValidUseRaiseTheirCodes) {
    TPileGroupSection S = SquareGroup(2, 2, 3.0, 3.0, false);
    S.Units = 2;
    EXPECT_EQ(RefusalOf(GroupInertiaX, S), "Error 10013 - Please Report this Error to Zelkor Engineering");
    EXPECT_EQ(RefusalOf(GroupInertiaY, S), "Error 10010 - Please Report this Error to Zelkor Engineering");
    EXPECT_EQ(RefusalOf(GroupPileArea, S), "Error 10008 - Please Report this Error to Zelkor Engineering");
    S.Units = 0;
    S.Shape = TPileShape::Helical;
    EXPECT_EQ(RefusalOf(GroupInertiaX, S), "Error 10014 - Please Report this Error to Zelkor Engineering");
    EXPECT_EQ(RefusalOf(GroupPileArea, S), "Error 10009 - Please Report this Error to Zelkor Engineering");
}

// Three rows and columns on a 20 ft cap: spacing 20/3 ft, centres at 3.33, 10 and 16.67 ft.
TEST(PileGroupGeometry, CapModeDerivesSpacings) {
    const TPileGroupReading R = ReadPileGroupGeometry(TPileGroupGeometry{}, TGroupTexts{}, 1.0, 0);
    ASSERT_TRUE(R.Valid());
    EXPECT_NEAR(R.Geometry.SpacingX, 20.0 / 3.0, 1e-12);
    EXPECT_NEAR(PileGroupCentreX(R.Geometry, 0), 10.0 / 3.0, 1e-12);
    EXPECT_NEAR(PileGroupCentreY(R.Geometry, 2), 50.0 / 3.0, 1e-12);

    TGroupTexts one;
    one[GF::Columns] = "1";
    const TPileGroupReading single = ReadPileGroupGeometry(TPileGroupGeometry{}, one, 1.2, 0);
    EXPECT_NEAR(single.Geometry.SpacingX, 60.0, 1e-12);                  // 50 pile widths
    EXPECT_NEAR(PileGroupCentreX(single.Geometry, 0), 10.0, 1e-12);      // the cap's centre line
}

// Spacing mode: 4 columns at 5 ft give a 20 ft cap with piles 2.5 ft from its edge.
TEST(PileGroupGeometry, SpacingModeDerivesTheCap) {
    TPileGroupGeometry G;
    G.CapDimensions = false;
    TGroupTexts T;
    T[GF::Columns] = "4";
    T[GF::XSpacing] = "5";
    T[GF::YSpacing] = "4";
    const TPileGroupReading R = ReadPileGroupGeometry(G, T, 1.0, 0);
    ASSERT_TRUE(R.Valid());
    EXPECT_NEAR(R.Geometry.CapWidth, 20.0, 1e-12);
    EXPECT_NEAR(R.Geometry.CapLength, 12.0, 1e-12);
    EXPECT_NEAR(PileGroupCentreX(R.Geometry, 0), 2.5, 1e-12);
}

// Each refused input gives its message and leaves the last valid value.
TEST(PileGroupGeometry, RefusalsKeepTheLastValidValue) {
    struct Case {
        TGroupTexts texts;
        bool capMode;
        bool eccentricity;
        const char* message;
    };
    auto T = [](GF field, const char* text) {
        TGroupTexts t;
        t[field] = text;
        return t;
    };
    const Case cases[] = {
        {T(GF::Rows, "0"), true, true, "NUMBER OF ROWS MUST BE A POSITIVE NUMBER"},
        {T(GF::Rows, "2.5"), true, true, "NUMBER OF ROWS MUST BE A WHOLE NUMBER: '2.5' IS NOT A WHOLE NUMBER OF PILES"},
        {T(GF::Columns, "3.0001"), true, true,
         "NUMBER OF COLUMNS MUST BE A WHOLE NUMBER: '3.0001' IS NOT A WHOLE NUMBER OF PILES"},
        {T(GF::Columns, "-1"), true, true, "NUMBER OF COLUMNS MUST BE A POSITIVE NUMBER"},
        {T(GF::Width, "0"), true, true, "CAP WIDTH MUST BE A POSITIVE NUMBER!"},
        {T(GF::Length, "x"), true, true, "CAP LENGTH MUST BE A POSITIVE NUMBER!"},
        {T(GF::XSpacing, "-3"), false, true,
         "SPACING OF PILES IN THE X DIRECTION MUST BE A POSITIVE NUMBER!"},
        {T(GF::YSpacing, "0"), false, true,
         "SPACING OF PILES IN THE Y DIRECTION MUST BE A POSITIVE NUMBER!"},
        {T(GF::EccentricityX, "a"), true, true, "ECCENTRICITY IN X DIRECTION MUST BE A REAL NUMBER!"},
        {T(GF::EccentricityY, "b"), true, true, "ECCENTRICITY IN Y DIRECTION MUST BE A REAL NUMBER!"},
        {T(GF::MomentX, "c"), true, false, "MOMENT ABOUT X MUST BE A REAL NUMBER!"},
        {T(GF::MomentY, "d"), true, false, "MOMENT ABOUT Y MUST BE A REAL NUMBER!"},
        {T(GF::EccentricityX, "a"), true, false, ""},  // not read with moments
        // The dialog gives every edit's text: those of the other mode are not read.
        {T(GF::XSpacing, "-3"), true, true, ""},
        {T(GF::MomentY, "d"), true, true, ""},
        // Counts and sizes have bounds: rows x columns within 10000 piles,
        // without an int overflow, and nothing that becomes infinite.
        {T(GF::Rows, "100000"), true, true, "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)"},
        {T(GF::Columns, "3334"), true, true,
         "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)"},  // 3 x 3334 = 10002
        {T(GF::Columns, "2147483647"), true, true,
         "THE PILE GROUP MAY HAVE AT MOST 10000 PILES (ROWS x COLUMNS)"},
        {T(GF::Width, "1e30"), true, true, "CAP WIDTH MUST NOT EXCEED 1000 ft."},
        {T(GF::Length, "1e309"), true, true, "CAP LENGTH MUST BE A POSITIVE NUMBER!"},
        {T(GF::XSpacing, "1e300"), false, true, "SPACING OF PILES IN THE X DIRECTION MUST NOT EXCEED 1000 ft."},
        {T(GF::XSpacing, "400"), false, true,
         "THE CAP THAT THE SPACINGS MAKE MUST NOT EXCEED 1000 ft. ON A SIDE"},  // 3 x 400 = 1200
        {T(GF::EccentricityY, "1e300"), true, true,
         "ECCENTRICITY IN Y DIRECTION (ft.) MUST LIE BETWEEN -1000 AND 1000"},
        {T(GF::MomentX, "-1e200"), true, false, "MOMENT ABOUT X (k-ft) MUST LIE BETWEEN -1000000000 AND 1000000000"},
    };
    for (const Case& c : cases) {
        TPileGroupGeometry G;
        G.CapDimensions = c.capMode;
        G.UsesEccentricity = c.eccentricity;
        G.SpacingX = G.SpacingY = 7.0;
        const TPileGroupReading R = ReadPileGroupGeometry(G, c.texts, 1.0, 0);
        EXPECT_EQ(R.Message, c.message);
        EXPECT_EQ(R.Geometry.Rows, 3);
        EXPECT_EQ(R.Geometry.Columns, 3);
        EXPECT_EQ(R.Geometry.CapWidth, 20.0);
        EXPECT_EQ(R.Geometry.EccentricityX, 0.0);
    }
}

// The refusals name the units of the unit system handed in, whatever the
// program's own: the largest cap of 1000 m, moments in kNm, the largest
// spacing of 50 x 30 = 1500 m and the largest load of 1e7 kN.
TEST(PileGroupReading, RefusalsNameTheUnitsOfTheGivenSystem) {
    TGroupTexts width;
    width[GF::Width] = "1e30";
    EXPECT_EQ(ReadPileGroupGeometry(TPileGroupGeometry{}, width, 1.0, 1).Message, "CAP WIDTH MUST NOT EXCEED 1000 m");
    TPileGroupGeometry moments;
    moments.UsesEccentricity = false;
    TGroupTexts moment;
    moment[GF::MomentX] = "-1e200";
    EXPECT_EQ(ReadPileGroupGeometry(moments, moment, 1.0, 1).Message,
              "MOMENT ABOUT X (kNm) MUST LIE BETWEEN -1000000000 AND 1000000000");
    auto refusal = [](double Spacing, double Load, uint8_t Units) {
        try {
            CheckPileGroupSpacingsAndLoads(Spacing, Spacing, 0.0, Load, Units);
        } catch (const EProgramError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(0.0, 0.0, 1), "THE SPACINGS OF THE PILE GROUP MUST BE POSITIVE NUMBERS NOT ABOVE 1500 m");
    EXPECT_EQ(refusal(3.0, 2.0e7, 1), "THE LOADS OF THE PILE GROUP MUST NOT EXCEED 10000000 kN");
    // 1e7 kips are 1e10 lb: 2e7 lb passes in US customary units.
    EXPECT_EQ(refusal(3.0, 2.0e7, 0), "");
    EXPECT_EQ(refusal(0.0, 0.0, 0), "THE SPACINGS OF THE PILE GROUP MUST BE POSITIVE NUMBERS NOT ABOVE 1500 ft.");
}
