// The helical design run of the Helical Piles page without the window: the
// reading of the controls with its ordered messages, clamps and warnings,
// the run of each load type, the structural check, the copy into the
// program state and the texts of the grids.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/HelicalPileDesignRun.h"
#include "tests/piles/HelixPlateClosedForm.h"
#include "tests/piles/PileProfile.h"
#include "piles/ui/PileRunInputs.h"

namespace {

constexpr double kPi = std::numbers::pi;
const double kNc0 = std::pow(10.0, 0.95406699);  // Nc* at phi = 0

using Kind = THelicalMessageKind;

using F = THelicalPileField;

// The page's texts: its edits by field and its helix grid.
struct TPageTexts {
    THelicalPileTexts Edits;
    THelicalPileGridTexts Grid;
};

// The first-show texts with the given plates (diameter, depth texts).
TPageTexts TextsWithPlates(uint8_t units, std::vector<std::pair<std::string, std::string>> plates) {
    TPageTexts t{HelicalPileFirstShowTexts(units), {}};
    t.Edits[F::PlateCount] = std::to_string(plates.size());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        t.Grid.HelixNumbers.push_back(std::to_string(i + 1));
        t.Grid.Diameters.push_back(plates[i].first);
        t.Grid.Depths.push_back(plates[i].second);
    }
    return t;
}

THelicalPileInputReading Read(const THelicalPileDesignInput& InUse, const TPageTexts& Texts) {
    return ReadHelicalPileDesignInputs(InUse, Texts.Edits, Texts.Grid);
}
THelicalPileUpdate Update(const THelicalPileDesignInput& InUse, const TPageTexts& Texts) {
    return UpdateHelicalPileDesign(InUse, Texts.Edits, Texts.Grid);
}

std::string CellAt(const std::vector<THelicalGridCell>& cells, int col, int row) {
    for (const THelicalGridCell& c : cells)
        if (c.Col == col && c.Row == row) return c.Text;
    return "<none>";
}

// Clay, phi = 0, c = 2000 psf, 120 pcf (US) or c = 100 kPa, 19 kN/m^3 (SI).
void SetRunClay(uint8_t units) {
    if (units == 0)
        SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, 2000.0, false}});
    else
        SetPileProfile(1, {{TMaterial::Clay, 0.0, 30.0, 19.0, 0.0, 100.0, false}});
}

}  // namespace

// The first-show inputs with one plate, in both unit systems.
// US: shaft 2 in. (solid, wall 1 in.), plate 12 in. at 20 ft, c = 2000 psf:
//   B = pi/4 (1 - (2/12)^2) * 8.9964 * 2000 = 13738.9 lb;
//   shaft 0..19 ft: alpha 0.55 (c/pa = 0.945): 1100 * pi * (2/12) * 19 = 10943.1 lb;
//   H = S = (B + shaft) / (1000 * 2) = 12.341 kips >= 10 kips: no overload, S >= H.
//   Shaft: u = 10000 / (36000 * pi/4 * 4 * 0.5) = 0.17684, shown 1.5 u = 0.265.
//   Plate: share 10000 * (B/2) / (B/2 + shaft/2) lb over pi/4 (144 - 4) in^2,
//   a = 6 in., ro = 1 in.
// SI: shaft 50 mm (wall 25 mm), plate 300 mm at 6 m, c = 100 kPa:
//   B = pi/4 (0.09 - 0.0025) * 8.9964 * 100 = 61.83 kN;
//   shaft 0..5.7 m: 55 kPa * pi * 0.05 * 5.7 = 49.25 kN; H = S = 55.54 kN >= 45 kN.
//   u = 45000 / (250 * pi/4 * 2500 * 0.5) = 0.18335; plate share of 45 kN,
//   q = 1000 P / (pi/4 (90000 - 2500)) MPa, a = 150 mm, ro = 25 mm.
TEST(HelicalPileDesignRun, FirstShowInputsWithOnePlateInBothUnitSystems) {
    struct Case {
        uint8_t units;
        const char* diameter;
        const char* depth;
        double d, D, depthValue, c, load, fy;  // d, D in the engine length unit
        double w, s;
    };
    for (const Case& k : {Case{0, "12", "20", 2.0 / 12.0, 1.0, 20.0, 2000.0, 10.0, 36000.0, 1000.0, 12.0},
                          Case{1, "300", "6", 0.05, 0.3, 6.0, 100.0, 45.0, 250.0, 1.0, 1000.0}}) {
        SCOPED_TRACE(int(k.units));
        SetRunClay(k.units);
        const double b = kPi / 4.0 * (k.D * k.D - k.d * k.d) * kNc0 * k.c;
        const double shaft = 0.55 * k.c * kPi * k.d * (k.depthValue - k.D);
        const double total = (b + shaft) / (k.w * 2.0);

        const THelicalPileUpdate u =
            Update(CurrentHelicalPileDesignInput(), TextsWithPlates(k.units, {{k.diameter, k.depth}}));
        ASSERT_FALSE(u.Ended);
        EXPECT_TRUE(u.Messages.empty());
        ASSERT_TRUE(u.Result && u.Result->CompressionResult);
        EXPECT_FALSE(u.Result->TensionResult);
        const THelicalDirectionResult& c = *u.Result->CompressionResult;
        EXPECT_NEAR(b / (k.w * 2.0), c.HelixCapacities[1], 1e-9);
        EXPECT_NEAR(shaft / (k.w * 2.0), c.SideResistances[0], 1e-9);
        EXPECT_NEAR(total, c.TotalHelixCapacity, 1e-9);
        EXPECT_NEAR(total, c.TotalSideCapacity, 1e-9);
        EXPECT_NEAR(total, c.Capacity, 1e-9);
        EXPECT_TRUE(c.ByPlates);
        EXPECT_FALSE(c.Overloaded);

        // Structural check: a solid shaft of diameter d_small.
        const double dSmall = k.d * k.s;
        const double uShaft = k.load * 1000.0 / (k.fy * kPi / 4.0 * dSmall * dSmall * 0.5);
        EXPECT_TRUE(c.StructuralCheckRan);
        EXPECT_NEAR(uShaft, c.ShaftUtilization, 1e-12);
        ASSERT_TRUE(u.Result->ShownShaftUtilization);
        EXPECT_NEAR(1.5 * uShaft, *u.Result->ShownShaftUtilization, 1e-12);
        const double share = k.load * k.w * (b / 2.0) / (b / 2.0 + shaft / 2.0);
        const double Dsmall = k.D * k.s;
        const double q = (k.units == 1 ? 1000.0 : 1.0) * share / (kPi / 4.0 * (Dsmall * Dsmall - dSmall * dSmall));
        const double t = ClampedFreeThickness(Dsmall / 2.0, dSmall / 2.0, q, k.fy, false);
        EXPECT_NEAR(t, u.Result->MinThicknesses[1], 0.003 * t);
        EXPECT_TRUE(u.Result->ShowSteelCheck);

        const std::vector<THelicalGridCell> thick = HelicalMinThicknessCells(*u.Result);
        ASSERT_EQ(2u, thick.size());
        EXPECT_EQ("1", CellAt(thick, 0, 2));
        EXPECT_EQ(FloatToTextFixed(u.Result->MinThicknesses[1], 15, 3), CellAt(thick, 1, 2));
        EXPECT_EQ(HelicalShaftUtilizationText(1.5 * uShaft).Text, FloatToTextFixed(1.5 * uShaft, 15, 3));
    }
}

// The run works on the profile and the unit system of its input, whatever the
// program holds when it runs: the one-plate pile of the first show (US: H = S
// = 12.341 kips, SI: 55.54 kN, hand calculation above) comes out the same
// after the program's profile is replaced by the other unit system's clay, and
// after it is emptied.
TEST(HelicalPileDesignRun, RunsOnTheProfileOfItsInput) {
    struct Case {
        uint8_t units;
        const char* diameter;
        const char* depth;
        double capacity;
    };
    for (const Case& k : {Case{0, "12", "20", 12.341}, Case{1, "300", "6", 55.54}}) {
        SCOPED_TRACE(int(k.units));
        SetRunClay(k.units);
        const THelicalPileInputReading reading = Read(
            CurrentHelicalPileDesignInput(), TextsWithPlates(k.units, {{k.diameter, k.depth}}));
        ASSERT_FALSE(reading.Ended);
        const THelicalPileDesignResult here = RunHelicalPileDesign(reading.Input);
        ASSERT_TRUE(here.CompressionResult);
        EXPECT_NEAR(k.capacity, here.CompressionResult->Capacity, 0.01);

        SetRunClay(k.units == 0 ? 1 : 0);
        const THelicalPileDesignResult elsewhere = RunHelicalPileDesign(reading.Input);
        ASSERT_TRUE(elsewhere.CompressionResult);
        EXPECT_EQ(here.CompressionResult->Capacity, elsewhere.CompressionResult->Capacity);
        EXPECT_EQ(here.MinThicknesses, elsewhere.MinThicknesses);

        LayerCount = 0;
        const THelicalPileDesignResult empty = RunHelicalPileDesign(reading.Input);
        ASSERT_TRUE(empty.CompressionResult);
        EXPECT_EQ(here.CompressionResult->Capacity, empty.CompressionResult->Capacity);
    }
}

// Two plates in clay of c = 1000 psf: shaft 3 in., plates 12 in. at 3 ft and
// 15 in. at 8 ft (the engine test's pile). Ultimate values (lb): B1 = 6624.0,
// B2 = 10598.5, shaft 863.9, cylinder 17671.5, cone above helix 1 1979.2.
//   Compression: H = (B1 + B2 + shaft) / 2000 = 9.043, S = (shaft + cylinder + B2) / 2000 = 14.567 kips.
//   Tension: H = (1979.2 + B2 + shaft) / 2000 = 6.721, S = (shaft + cylinder + 1979.2) / 2000 = 10.257 kips.
TEST(HelicalPileDesignRun, GridOfEachLoadType) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, 1000.0, false}});
    const double b1 = kPi / 4.0 * (1.0 - 0.0625) * kNc0 * 1000.0;
    const double b2 = kPi / 4.0 * (1.5625 - 0.0625) * kNc0 * 1000.0;
    const double shaft = 550.0 * kPi * 0.25 * 2.0;
    const double cylinder = kPi * 1000.0 * 5.0 * 1.125;
    const double cone = kPi * 5.25 * 120.0;
    const auto fixed2 = [](double v) { return FloatToTextFixed(v, 15, 2); };

    TPageTexts texts = TextsWithPlates(0, {{"12", "3"}, {"15", "8"}});
    texts.Edits[F::ShaftDiameter] = "3";
    texts.Edits[F::CompressionLoad] = "5";
    texts.Edits[F::TensionLoad] = "5";
    texts.Grid.LoadType = THelicalLoadType::Compression;
    THelicalPileUpdate u = Update(CurrentHelicalPileDesignInput(), texts);
    ASSERT_TRUE(u.Result && !u.Ended);
    EXPECT_TRUE(u.Messages.empty());  // 5 ft apart: no spacing warning (3 x 12 in. = 3 ft)
    std::vector<THelicalGridCell> g = HelicalGridResultCells(*u.Result);
    EXPECT_EQ(fixed2(shaft / 2000.0), CellAt(g, 3, 2));
    EXPECT_EQ(fixed2(shaft / 2000.0), CellAt(g, 4, 2));
    EXPECT_EQ(fixed2(b1 / 2000.0), CellAt(g, 3, 3));
    EXPECT_EQ(fixed2(b2 / 2000.0), CellAt(g, 3, 4));
    EXPECT_EQ(fixed2(cylinder / 2000.0), CellAt(g, 4, 3));
    EXPECT_EQ("<none>", CellAt(g, 4, 4));
    EXPECT_EQ("COMPRESSION", CellAt(g, 0, 5));
    EXPECT_EQ("TENSION", CellAt(g, 0, 6));
    EXPECT_EQ("9.04", CellAt(g, 3, 5));
    EXPECT_EQ("14.57", CellAt(g, 4, 5));
    EXPECT_EQ("<none>", CellAt(g, 3, 6));
    EXPECT_NEAR((b1 + b2 + shaft) / 2000.0, u.Result->CompressionResult->Capacity, 1e-9);
    EXPECT_TRUE(u.Result->CompressionResult->ByPlates);  // S >= H: the helices bear individually
    EXPECT_TRUE(u.Result->CompressionDone);
    EXPECT_FALSE(u.Result->TensionDone);

    texts.Grid.LoadType = THelicalLoadType::Tension;
    u = Update(CurrentHelicalPileDesignInput(), texts);
    ASSERT_TRUE(u.Result && !u.Ended);
    g = HelicalGridResultCells(*u.Result);
    EXPECT_EQ(fixed2(cone / 2000.0), CellAt(g, 3, 3));
    EXPECT_EQ(fixed2((cone + b2 + shaft) / 2000.0), CellAt(g, 3, 6));
    EXPECT_EQ(fixed2((shaft + cylinder + cone) / 2000.0), CellAt(g, 4, 6));
    EXPECT_EQ("<none>", CellAt(g, 3, 5));
    EXPECT_TRUE(u.Result->TensionDone);
    EXPECT_FALSE(u.Result->CompressionDone);

    // Both: the totals only; the thickness of each plate is the larger of the two directions.
    texts.Grid.LoadType = THelicalLoadType::Both;
    u = Update(CurrentHelicalPileDesignInput(), texts);
    ASSERT_TRUE(u.Result && !u.Ended);
    g = HelicalGridResultCells(*u.Result);
    EXPECT_EQ(6u, g.size());
    EXPECT_EQ("9.04", CellAt(g, 3, 5));
    EXPECT_EQ(fixed2((cone + b2 + shaft) / 2000.0), CellAt(g, 3, 6));
    const THelicalDirectionResult& c = *u.Result->CompressionResult;
    const THelicalDirectionResult& t = *u.Result->TensionResult;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GT(c.PlateThicknesses[i], 0.0);
        EXPECT_EQ(std::max(c.PlateThicknesses[i], t.PlateThicknesses[i]), u.Result->MinThicknesses[i]);
    }
    // The label keeps the tension check, the last of the run.
    EXPECT_EQ(1.5 * t.ShaftUtilization, *u.Result->ShownShaftUtilization);
    EXPECT_TRUE(u.Result->ShowSteelCheck);
}

// Overloads: compression or tension alone end with the message; in Both mode
// an overloaded compression ends the run before tension, and an overloaded
// tension gives the message of that mode. No steel-check panel is shown.
TEST(HelicalPileDesignRun, AppliedLoadAboveTheCapacity) {
    SetPileProfile(0, {{TMaterial::Clay, 0.0, 100.0, 120.0, 0.0, 1000.0, false}});
    TPageTexts texts = TextsWithPlates(0, {{"12", "3"}, {"15", "8"}});
    texts.Edits[F::ShaftDiameter] = "3";
    struct Case {
        THelicalLoadType type;
        const char* compression;
        const char* tension;
        const char* message;
        bool tensionRan;
    };
    const char* kThan = "THE APPLIED LOAD IS LARGER THAN THE PILE CAPACITY - PLEASE REDESIGN";
    const char* kThen = "THE APPLIED LOAD IS LARGER THEN THE PILE CAPACITY - PLEASE REDESIGN";
    for (const Case& k : {Case{THelicalLoadType::Compression, "10", "1", kThan, false},
                          Case{THelicalLoadType::Tension, "1", "7", kThan, true},
                          Case{THelicalLoadType::Both, "10", "1", kThan, false},
                          Case{THelicalLoadType::Both, "5", "7", kThen, true}}) {
        texts.Grid.LoadType = k.type;
        texts.Edits[F::CompressionLoad] = k.compression;
        texts.Edits[F::TensionLoad] = k.tension;
        const THelicalPileUpdate u = Update(CurrentHelicalPileDesignInput(), texts);
        EXPECT_TRUE(u.Ended);
        ASSERT_EQ(1u, u.Messages.size());
        EXPECT_EQ((THelicalMessage{Kind::Error, k.message}), u.Messages[0]);
        EXPECT_EQ(k.tensionRan, u.Result->TensionResult.has_value());
        EXPECT_FALSE(u.Result->ShowSteelCheck);
    }
}

// The reading's messages for each refused or doubtful input, in order, with
// the texts written back and whether the run ends. The base inputs: the US
// first-show texts, one plate of 12 in. at 20 ft, the design pending.
TEST(HelicalPileDesignRun, ReadingMessagesInOrder) {
    struct Case {
        const char* name;
        void (*edit)(TPageTexts&);
        std::vector<THelicalMessage> messages;
        bool ended;
    };
    const auto E = [](const char* t) { return THelicalMessage{Kind::Error, t}; };
    const auto W = [](const char* t) { return THelicalMessage{Kind::Warning, t}; };
    const std::vector<Case> cases = {
        {"tip FS", [](TPageTexts& t) { t.Edits[F::TipFS] = "abc"; },
         {E("Please provide a valid number for the factor of safety for the pile tip resistance")}, true},
        {"side FS", [](TPageTexts& t) { t.Edits[F::SideFS] = "x"; },
         {E("Please provide a valid number for the factor of safety for the pile side resistance")}, true},
        {"yield", [](TPageTexts& t) { t.Edits[F::SteelYield] = ""; },
         {E("Please provide a valid number for the Yield Strength of the Pile Strength")}, true},
        {"negative compression", [](TPageTexts& t) { t.Edits[F::CompressionLoad] = "-5"; },
         {E("PLEASE PROVIDE A POSITIVE NUMBER FOR THE COMRRESSION LOAD")}, true},
        {"no loads", [](TPageTexts& t) { t.Edits[F::CompressionLoad] = "a"; t.Edits[F::TensionLoad] = "b"; },
         {W("You have not provided a valid positive magnitude for the Applied Compression and Tension Loads. No "
            "structural check will be performed for Tension")},
         false},
        {"no compression load", [](TPageTexts& t) { t.Edits[F::CompressionLoad] = "abc"; },
         {W("You have not provided a valid positive magnitude for the Applied Compression Load. No structural "
            "check will be performed for Compression")},
         false},
        {"no tension load in Both", [](TPageTexts& t) { t.Edits[F::TensionLoad] = "?"; t.Grid.LoadType = THelicalLoadType::Both; },
         {W("You have not provided a valid positive magnitude for the Applied Tension Load. No structural check "
            "will be performed for Tension")},
         false},
        {"no tension load in Compression", [](TPageTexts& t) { t.Edits[F::TensionLoad] = "?"; }, {}, false},
        {"shaft length", [](TPageTexts& t) { t.Edits[F::ShaftLength] = "long"; },
         {E("Please provide a meaningful and positive number for the Helical Pile Shaft length")}, true},
        {"negative shaft length", [](TPageTexts& t) { t.Edits[F::ShaftLength] = "-1"; },
         {E("Please provide a meaningful and positive number for the Helical Pile Shaft length"),
          E("PLATE 1 IS DEEPER THAN THE SHAFT DEPTH. THIS IS NOT ACCEPTABLE")},
         true},
        {"shaft diameter", [](TPageTexts& t) { t.Edits[F::ShaftDiameter] = "x"; },
         {E("Please provide a valid number for the Helix Pile Shaft Diameter")}, true},
        {"shaft wall", [](TPageTexts& t) { t.Edits[F::ShaftThickness] = "x"; },
         {E("Please provide a valid number for the helix shaft wall thickness")}, true},
        {"fraction", [](TPageTexts& t) { t.Edits[F::ShaftFrictionFraction] = "x"; },
         {E("Please provide a valid number for the Allowed Fraction of Shaft Friction/Adhesion")}, true},
        {"fraction above 1", [](TPageTexts& t) { t.Edits[F::ShaftFrictionFraction] = "1.2"; },
         {E("THE ALLOWED FRACTION OF SHAFT FRICTION/ADHESION MUST BE BETWEEN 0 AND 1")}, true},
        {"plate count 0", [](TPageTexts& t) { t.Edits[F::PlateCount] = "0"; },
         {E("Please provide a Positive Integer for the number of helix Plates")}, true},
        {"plate count 1.5", [](TPageTexts& t) { t.Edits[F::PlateCount] = "1.5"; },
         {E("Please provide a Positive Integer for the number of helix Plates")}, true},
        {"plate count other than the rows", [](TPageTexts& t) { t.Edits[F::PlateCount] = "2"; },
         {E("Please provide a Positive Integer for the number of helix Plates")}, true},
        {"plate count 101", [](TPageTexts& t) {
             t.Edits[F::PlateCount] = "101";
             t.Grid.Diameters.assign(101, "12");
             t.Grid.Depths.assign(101, "20");
         },
         {E("Please provide a Positive Integer for the number of helix Plates")}, true},
        {"empty diameter", [](TPageTexts& t) { t.Grid.Diameters[0] = ""; },
         {E("Please provide a Positive Real Number for the Helix Plate diameter for helix number 1")}, true},
        {"plate as narrow as the shaft", [](TPageTexts& t) { t.Grid.Diameters[0] = "2"; },
         {E("Please provide a Helix Plate diameter larger than the Shaft Diameter for helix number 1")}, true},
        {"grid cell with a comma", [](TPageTexts& t) { t.Grid.Diameters[0] = "12,5"; },
         {E("Please provide a Positive Real Number for the Helix Plate diameter for helix number 1")}, true},
        {"depth 0", [](TPageTexts& t) { t.Grid.Depths[0] = "0"; },
         {E("Please provide a Positive Real Number for the Helix Plate depth for helix number 1")}, true},
        {"below the shaft", [](TPageTexts& t) { t.Grid.Depths[0] = "30.5"; },
         {E("PLATE 1 IS DEEPER THAN THE SHAFT DEPTH. THIS IS NOT ACCEPTABLE")}, true},
        {"at the shaft's end", [](TPageTexts& t) { t.Grid.Depths[0] = "30"; }, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetRunClay(0);
        TPageTexts texts = TextsWithPlates(0, {{"12", "20"}});
        k.edit(texts);
        const THelicalPileInputReading r = Read(CurrentHelicalPileDesignInput(), texts);
        EXPECT_EQ(k.messages, r.Messages);
        EXPECT_EQ(k.ended, r.Ended);
    }
}

// Two plates: depth order, spacing (helices 10 and 12 in. are 2.5 ft apart
// at the limit 3 x 10 in. = 2.5 ft: accepted without a warning; 2.4 ft apart
// they warn and the run goes on).
TEST(HelicalPileDesignRun, PlateOrderAndSpacing) {
    SetRunClay(0);
    struct Case {
        const char* depth2;
        std::vector<THelicalMessage> messages;
        bool ended;
    };
    for (const Case& k :
         {Case{"10", {{Kind::Error, "PLATE 1 IS DEEPER THAN PLATE 2 THE HELIX PLATE DEPTHS MUST BE IN INCREASING ORDER"}}, true},
          Case{"12.5", {}, false},
          Case{"12.4",
               {{Kind::Warning, "PLATES 1 AND 2 ARE CLOSER THAN THREE HELIX PLATE DIAMETERS. THE GEOMETRY IS "
                                "ACCEPTED, BUT CONSIDER SPACING THEM MORE APART"}},
               false}}) {
        SCOPED_TRACE(k.depth2);
        const THelicalPileInputReading r = Read(
            CurrentHelicalPileDesignInput(), TextsWithPlates(0, {{"10", "10"}, {"12", k.depth2}}));
        EXPECT_EQ(k.messages, r.Messages);
        EXPECT_EQ(k.ended, r.Ended);
    }
}

// Clamps and texts written back; edits take either decimal separator.
TEST(HelicalPileDesignRun, ClampsAndWriteBacks) {
    SetRunClay(0);
    TPageTexts texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Edits[F::TipFS] = "0";
    texts.Edits[F::SideFS] = "1,5";
    texts.Edits[F::ShaftDiameter] = "2.5";
    texts.Edits[F::ShaftThickness] = "4";
    texts.Edits[F::TensionLoad] = "-3";
    texts.Edits[F::CompressionLoad] = "abc";
    texts.Grid.LoadType = THelicalLoadType::Tension;
    THelicalPileInputReading r = Read(CurrentHelicalPileDesignInput(), texts);
    EXPECT_FALSE(r.Ended);
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(1.0, r.Input.TipFS);
    EXPECT_EQ(1.5, r.Input.SideFS);  // the side factor keeps its edit's text
    EXPECT_EQ(1.25, r.Input.ShaftThickness);  // half the diameter: a solid shaft
    EXPECT_EQ(3.0, r.Input.TensionLoad);
    EXPECT_EQ(0.0, r.Input.CompressionLoad);
    EXPECT_FALSE(r.Input.CompressionLoadGiven);
    // The texts written back, in the order the edits are read.
    EXPECT_EQ((std::vector<THelicalPileWrite>{{F::TipFS, "1"}, {F::CompressionLoad, ""}, {F::ShaftThickness, "1.25"}}),
              r.Writes);
    EXPECT_TRUE(r.Input.StructuralCheck);
    EXPECT_FALSE(r.Input.DesignPending);
    // With a positive tension load and type Tension the design goes on.
    const THelicalPileDesignResult run = RunHelicalPileDesign(r.Input);
    EXPECT_TRUE(run.TensionResult && run.TensionResult->StructuralCheckRan);

    texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Edits[F::ShaftDiameter] = "0";
    texts.Edits[F::ShaftThickness] = "0";
    r = Read(CurrentHelicalPileDesignInput(), texts);
    EXPECT_EQ(0.001, r.Input.ShaftDiameter);
    EXPECT_EQ(0.0005, r.Input.ShaftThickness);
    // The wall, clamped twice (up to 0.001, then down to half the diameter), is written once.
    EXPECT_EQ((std::vector<THelicalPileWrite>{{F::ShaftDiameter, "0.001"}, {F::ShaftThickness, "0.00"}}), r.Writes);

    // Unreadable texts: the default or the value in use goes back into the edit.
    THelicalPileDesignInput inUse = CurrentHelicalPileDesignInput();
    inUse.ShaftDiameter = 3.25;
    inUse.ShaftThickness = 0.375;
    // An unreadable field ends the reading: its write is the only one.
    const auto writeBackOf = [&](F field) {
        TPageTexts t = TextsWithPlates(0, {{"12", "20"}});
        t.Edits[field] = "x";
        const std::vector<THelicalPileWrite> writes = Read(inUse, t).Writes;
        EXPECT_EQ(1u, writes.size());
        EXPECT_EQ(field, writes.empty() ? F::Count : writes[0].Field);
        return writes.empty() ? std::string("<none>") : writes[0].Text;
    };
    EXPECT_EQ("2", writeBackOf(F::TipFS));
    EXPECT_EQ("2", writeBackOf(F::SideFS));
    EXPECT_EQ("36000", writeBackOf(F::SteelYield));
    EXPECT_EQ("??", writeBackOf(F::ShaftLength));
    EXPECT_EQ("3.250", writeBackOf(F::ShaftDiameter));
    EXPECT_EQ("0.38", writeBackOf(F::ShaftThickness));
    EXPECT_EQ("0", writeBackOf(F::ShaftFrictionFraction));
    UnitSystem = 1;
    inUse.Profile = CurrentSoilProfile();
    EXPECT_EQ("250", writeBackOf(F::SteelYield));
}

// The pending warning is given once: after a run it is no longer pending.
// A yield strength of 0 turns the structural check off, and a load of 0 in
// Both mode skips that direction's check.
TEST(HelicalPileDesignRun, PendingWarningStructuralSwitchAndCommit) {
    SetRunClay(0);
    TPageTexts texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Edits[F::CompressionLoad] = "";
    THelicalPileUpdate u = Update(CurrentHelicalPileDesignInput(), texts);
    ASSERT_EQ(1u, u.Messages.size());
    EXPECT_EQ(Kind::Warning, u.Messages[0].Kind);
    CommitHelicalPileDesign(u);
    EXPECT_FALSE(HelixDesignPending);
    EXPECT_FALSE(HelixCompressionLoadGiven);
    EXPECT_EQ(1, HelixPlateCount);
    EXPECT_EQ(12.0, HelixDiameters[1]);
    EXPECT_EQ(20.0, HelixDepths[1]);
    EXPECT_EQ(2.0, HelixShaftDiameter);
    ASSERT_TRUE(u.Result);
    EXPECT_TRUE(u.Result->CompressionDone);
    EXPECT_FALSE(u.Result->TensionDone);
    ASSERT_TRUE(u.Result->CompressionResult);
    EXPECT_GT(u.Result->CompressionResult->Capacity, 0.0);
    // Compression not given: the structural check of compression does not run,
    // but the tension load keeps the check switched on.
    EXPECT_TRUE(HelixStructuralCheck);
    EXPECT_FALSE(u.Result->CompressionResult->StructuralCheckRan);
    u = Update(CurrentHelicalPileDesignInput(), texts);
    EXPECT_TRUE(u.Messages.empty());

    texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Edits[F::SteelYield] = "0";
    u = Update(CurrentHelicalPileDesignInput(), texts);
    EXPECT_FALSE(u.Result->Input.StructuralCheck);
    EXPECT_FALSE(u.Result->StructuralCheckRan);
    EXPECT_FALSE(u.Result->ShowSteelCheck);
    EXPECT_FALSE(u.Result->ShownShaftUtilization);

    texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Grid.LoadType = THelicalLoadType::Both;
    texts.Edits[F::CompressionLoad] = "0";
    u = Update(CurrentHelicalPileDesignInput(), texts);
    ASSERT_TRUE(u.Result && !u.Ended);
    EXPECT_FALSE(u.Result->CompressionResult->StructuralCheckRan);
    EXPECT_TRUE(u.Result->TensionResult->StructuralCheckRan);
    EXPECT_TRUE(u.Result->ShowSteelCheck);

    // An ended reading commits what it read: the pending flag cleared by the warning stays cleared.
    SetRunClay(0);
    texts = TextsWithPlates(0, {{"12", "20"}});
    texts.Edits[F::CompressionLoad] = "";
    texts.Edits[F::ShaftLength] = "x";
    u = Update(CurrentHelicalPileDesignInput(), texts);
    EXPECT_TRUE(u.Ended);
    EXPECT_FALSE(u.Result);
    CommitHelicalPileDesign(u);
    EXPECT_FALSE(HelixDesignPending);
}

// A plate without a load share is not sized and shows a dash; a shaft
// utilization shown above 1 is a failure.
TEST(HelicalPileDesignRun, PageTexts) {
    THelicalPileDesignResult r;
    r.Input.PlateCount = 2;
    r.MinThicknesses = {0.0, 0.4567, 0.0};
    const std::vector<THelicalGridCell> cells = HelicalMinThicknessCells(r);
    EXPECT_EQ("0.457", CellAt(cells, 1, 2));
    EXPECT_EQ("\u2014", CellAt(cells, 1, 3));
    EXPECT_EQ("2", CellAt(cells, 0, 3));
    EXPECT_EQ((THelicalShaftUtilizationText{"SHAFT FAILURE!", true}.Text), HelicalShaftUtilizationText(1.0001).Text);
    EXPECT_TRUE(HelicalShaftUtilizationText(1.0001).Failure);
    EXPECT_EQ("1.000", HelicalShaftUtilizationText(1.0).Text);
    EXPECT_EQ("12.35", HelicalCapacityText(12.345));

    EXPECT_EQ(3, ReadNumberOfHelixPlates(" 3"));
    EXPECT_EQ(150, ReadNumberOfHelixPlates("150"));
    for (const char* bad : {"0", "-2", "1.5", "", "x"}) {
        try {
            ReadNumberOfHelixPlates(bad);
            ADD_FAILURE() << bad;
        } catch (const EProgramError& e) {
            EXPECT_STREQ("Number of Helixes must be a POSITIVE INTEGER NUMBER", e.what());
        }
    }
    EXPECT_EQ(8, HelixGridRowCount(3));
}

// A record that did not pass the reading is refused by the run.
TEST(HelicalPileDesignRun, RunRefusesUnreadInputs) {
    SetRunClay(0);
    TPageTexts texts = TextsWithPlates(0, {{"12", "20"}});
    const THelicalPileDesignInput good = Read(CurrentHelicalPileDesignInput(), texts).Input;
    const auto refusal = [](const THelicalPileDesignInput& in) -> std::string {
        try {
            RunHelicalPileDesign(in);
        } catch (const EProgramError& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ("", refusal(good));
    THelicalPileDesignInput bad = good;
    bad.Diameters[1] = 1.5;
    EXPECT_EQ("Please provide a Helix Plate diameter larger than the Shaft Diameter for helix number 1", refusal(bad));
    bad = good;
    bad.PlateCount = 2;
    EXPECT_EQ("Please provide a Positive Integer for the number of helix Plates", refusal(bad));
    bad = good;
    bad.Depths[1] = -1.0;
    EXPECT_EQ("Please provide a Positive Real Number for the Helix Plate depth for helix number 1", refusal(bad));
    bad = good;
    bad.ShaftFrictionFraction = 2.0;
    EXPECT_EQ("THE ALLOWED FRACTION OF SHAFT FRICTION/ADHESION MUST BE BETWEEN 0 AND 1", refusal(bad));
}

// An edit the page gives no text for is read as the value in use, bit for bit
// and with the same rules as a typed number: a wall thicker than half the
// diameter is still clamped, and a load so read counts as given.
TEST(HelicalPileDesignRun, FieldsWithoutTextReadTheValuesInUse) {
    SetRunClay(0);
    THelicalPileDesignInput inUse = CurrentHelicalPileDesignInput();
    inUse.SteelYield = 50000.0 / 3.0;
    inUse.CompressionLoad = 0.1 + 0.2;  // 0.30000000000000004, shown as "0.3"
    inUse.CompressionLoadGiven = false;
    inUse.TensionLoad = 7.25;
    inUse.ShaftLength = 29.999999999999996;
    inUse.ShaftDiameter = 2.0 / 3.0;
    inUse.ShaftThickness = 0.5;  // above half the diameter (1/3)
    inUse.PlateCount = 1;
    TPageTexts t = TextsWithPlates(0, {{"12", "20"}});
    for (F field : {F::SteelYield, F::CompressionLoad, F::TensionLoad, F::ShaftLength, F::ShaftDiameter,
                    F::ShaftThickness, F::PlateCount})
        t.Edits[field].reset();
    const THelicalPileInputReading r = Read(inUse, t);
    ASSERT_FALSE(r.Ended);
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(50000.0 / 3.0, r.Input.SteelYield);
    EXPECT_EQ(0.1 + 0.2, r.Input.CompressionLoad);
    EXPECT_TRUE(r.Input.CompressionLoadGiven);
    EXPECT_EQ(7.25, r.Input.TensionLoad);
    EXPECT_EQ(29.999999999999996, r.Input.ShaftLength);
    EXPECT_EQ(2.0 / 3.0, r.Input.ShaftDiameter);
    EXPECT_EQ(1.0 / 3.0, r.Input.ShaftThickness);
    EXPECT_EQ(1, r.Input.PlateCount);
    // 1/3 with 2 decimals.
    EXPECT_EQ((std::vector<THelicalPileWrite>{{F::ShaftThickness, "0.33"}}), r.Writes);

    // A plate count in use other than the grid's rows is refused as a typed one.
    inUse.PlateCount = 2;
    EXPECT_EQ((std::vector<THelicalMessage>{{Kind::Error, "Please provide a Positive Integer for the number of helix Plates"}}),
              Read(inUse, t).Messages);
}
