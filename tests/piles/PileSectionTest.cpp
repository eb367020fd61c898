// Section values of the pile page from the shape and the width, and of an
// H-pile from the table.
#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <vector>

#include "model/Globals.h"
#include "piles/PileSection.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

// Cylindrical B = 1.5 ft: pi B = 4.712389, pi B^2 / 4 = 1.767146.
// Square B = 0.4 m: 1.6, 0.16, 0.16.
// Pipe B = 2 ft, wall 0.5 in (1/24 ft): pi B; the ring pi/4 (4 - (23/12)^2) = 0.256345 = pi t (B - t); tip pi.
// Pipe B = 0.6 m, wall 12 mm: the ring pi/4 (0.36 - 0.576^2) = 0.0221671; tip 0.2827433.
TEST(PileSection, SectionFollowsTheWidth) {
    struct Case {
        uint8_t units;
        TPileShape shape;
        double B, wall, perimeter, area, tip;
    } cases[] = {
        {0, TPileShape::Cylindrical, 1.5, 0.5, kPi * 1.5, kPi * 2.25 / 4.0, kPi * 2.25 / 4.0},
        {1, TPileShape::Square, 0.4, 12.0, 1.6, 0.16, 0.16},
        {0, TPileShape::Pipe, 2.0, 0.5, 2.0 * kPi, kPi / 24.0 * (2.0 - 1.0 / 24.0), kPi},
        {1, TPileShape::Pipe, 0.6, 12.0, 0.6 * kPi, kPi * 0.012 * (0.6 - 0.012), kPi * 0.09},
    };
    for (const Case& c : cases) {
        TPileSection s;
        ASSERT_TRUE(PileSectionOfWidth(c.shape, c.B, c.wall, c.units, s));
        EXPECT_NEAR(c.perimeter, s.Perimeter, 1e-12);
        EXPECT_NEAR(c.area, s.CrossSectionalArea, 1e-12);
        EXPECT_NEAR(c.tip, s.TipCrossSectionalArea, 1e-12);
    }
}

// HP, Other and Helical keep the section they have.
TEST(PileSection, OtherShapesKeepTheirSection) {
    for (TPileShape shape : {TPileShape::HP, TPileShape::Other, TPileShape::Helical}) {
        TPileSection s{1.0, 2.0, 3.0};
        EXPECT_FALSE(PileSectionOfWidth(shape, 1.0, 0.5, 0, s));
        EXPECT_EQ(1.0, s.Perimeter);
        EXPECT_EQ(2.0, s.CrossSectionalArea);
        EXPECT_EQ(3.0, s.TipCrossSectionalArea);
    }
}

// HP12X53 (A 15.5 in^2, d 11.8 in, bf 12.0 in): areas 15.5/144 = 0.1076389 ft^2
// or 15.5 * 0.00064516 = 0.00999998 m^2, perimeter 2 (11.8 + 12) in = 3.966667 ft
// or 1.20904 m, width the depth 11.8 in = 0.983333 ft or 0.29972 m.
TEST(PileSection, HPSectionFromTheTable) {
    THPPile h;
    h.Area = 15.5;
    h.Depth = 11.8;
    h.FlangeWidth = 12.0;
    h.WebThickness = 0.435;
    THPPileSectionValues us = HPPileSectionValues(h, 0);
    EXPECT_NEAR(15.5 / 144.0, us.Section.CrossSectionalArea, 1e-12);
    EXPECT_NEAR(15.5 / 144.0, us.Section.TipCrossSectionalArea, 1e-12);
    EXPECT_NEAR(47.6 / 12.0, us.Section.Perimeter, 1e-12);
    EXPECT_NEAR(11.8 / 12.0, us.Width, 1e-12);
    THPPileSectionValues si = HPPileSectionValues(h, 1);
    EXPECT_NEAR(0.0099999800, si.Section.CrossSectionalArea, 1e-12);
    EXPECT_NEAR(1.20904, si.Section.Perimeter, 1e-12);
    EXPECT_NEAR(0.29972, si.Width, 1e-12);
}

// The cross-section the lateral and the group analyses read: the shape's own
// values pass as given; an H-pile takes area, Ix and Iy of its table entry
// (HP12X53: 15.5 in^2, 393 in^4, 127 in^4; HP14X73: 21.4, 729, 261), and an
// index outside the table is refused with no table values left behind, also
// when the record held those of an earlier H-pile.
TEST(PileSection, CrossSectionReadsTheTableEntryOfAnHPile) {
    std::vector<THPPile> table;
    for (const auto& [area, ix, iy] : {std::array{15.5, 393.0, 127.0}, std::array{21.4, 729.0, 261.0}}) {
        THPPile h;
        h.Area = area;
        h.Ix = ix;
        h.Iy = iy;
        table.push_back(h);
    }
    struct Case {
        TPileShape shape;
        int index;
        bool found;
        double area, ix, iy;
    } cases[] = {
        {TPileShape::HP, 0, true, 15.5, 393.0, 127.0},
        {TPileShape::HP, 1, true, 21.4, 729.0, 261.0},
        {TPileShape::HP, -1, false, 0.0, 0.0, 0.0},
        {TPileShape::HP, 2, false, 0.0, 0.0, 0.0},
        {TPileShape::Pipe, 1, true, 0.0, 0.0, 0.0},  // the index of another shape is not read
        {TPileShape::Other, -1, true, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        TPileCrossSection s;
        s.HPArea = 99.0;  // what an earlier H-pile left
        s.HPIx = 99.0;
        s.HPIy = 99.0;
        EXPECT_EQ(c.found, PileCrossSectionOf(c.shape, 1.25, 0.75, 0.5, c.index, table, s)) << c.index;
        EXPECT_EQ(c.shape, s.Shape);
        EXPECT_EQ(1.25, s.Width);
        EXPECT_EQ(0.75, s.Area);
        EXPECT_EQ(0.5, s.WallThickness);
        EXPECT_EQ(c.area, s.HPArea) << c.index;
        EXPECT_EQ(c.ix, s.HPIx) << c.index;
        EXPECT_EQ(c.iy, s.HPIy) << c.index;
    }
}
