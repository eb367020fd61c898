// The single-pile axial design run: reading of the page's inputs, the run
// over the range of lengths, the copy into the program state and the two
// result files.
//
// Hand numbers of the default pile (driven steel, round, B = 1 ft) in the
// sand of 100 pcf and 30 degrees (see the engine tests for Nq* and q_lim):
//   L = 20 ft: tip pi/4 * 35360.6864 = 27772.2181 lb (limited),
//              side pi * tan 20 * 100 * 20^2 / 2 = 22868.9250 lb,
//              allowed (27772.2181 / 3 + 22868.9250 / 2) / 1000 = 20.6918685 kips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/InputRanges.h"
#include "piles/AxialPileDesignRun.h"
#include "tests/common/TestFolder.h"
#include "tests/piles/PileProfile.h"
#include "piles/ui/PileRunInputs.h"

namespace {

using F = TAxialPileField;

// The text the reading writes back into Field (empty: none); a field is
// written at most once.
std::optional<std::string> Written(const TAxialPileInputReading& R, TAxialPileField Field) {
    std::optional<std::string> text;
    for (const TFieldWrite<TAxialPileField>& w : R.WriteBack) {
        if (w.Field != Field) continue;
        EXPECT_FALSE(text) << "written twice: " << static_cast<int>(Field);
        text = w.Text;
    }
    return text;
}

constexpr double kPi = std::numbers::pi;
constexpr double kQLimitPsf = 35360.68637546794;
constexpr double kQLimitKPa = 1693.0788181466041;
const double kTan20 = std::tan(20.0 * 0.017453293);

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int LineCount(const std::string& bytes) {
    int n = 0;
    for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
    return n;
}

std::string RefusalOf(const TAxialPileDesignInput& In) {
    try {
        RunAxialPileDesign(In);
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// The default inputs: lengths 20, 19, ..., 11 and the shortest, 10, as typed;
// all plugged; allowed loads growing with the length.
TEST(AxialPileDesignRun, DefaultRunUS) {
    SetSandProfile(0);
    const TAxialPileDesignResult R = RunAxialPileDesign(CurrentAxialPileDesignInput());
    ASSERT_EQ(11u, R.Lengths.size());
    EXPECT_EQ(12, R.ArrayLengthCount);  // Round(10 / 1) + 2
    const TAxialPileLength& longest = R.Lengths[0];
    EXPECT_EQ(20.0, longest.Length);
    EXPECT_NEAR(kPi / 4.0 * kQLimitPsf, longest.TipCapacity, 1e-6);
    EXPECT_NEAR(kPi * kTan20 * 100.0 * 200.0, longest.SideCapacity, 1e-6);
    EXPECT_NEAR(20.69186852780237, longest.AllowedLoad, 1e-9);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(20.0 - k, R.Lengths[k].Length);
    EXPECT_EQ(10.0, R.Lengths[10].Length);
    EXPECT_EQ(9.0, R.NextPileLength);
    for (std::size_t k = 1; k < R.Lengths.size(); ++k) {
        EXPECT_LT(R.Lengths[k].AllowedLoad, R.Lengths[k - 1].AllowedLoad);
        EXPECT_TRUE(R.Lengths[k].Plugged);
    }
    EXPECT_EQ(longest.AllowedLoad, R.MaxAllowedLoad);
    // Axis: step Round(2.069) = 2, maximum CeilToMultiple(20.69, 2) = 22;
    // increment CeilToMultiple(20.69, CeilToMultiple(4.14, 5) = 5) / 5 = 5.
    EXPECT_EQ(22.0, R.CapacityAxisMaximum);
    EXPECT_EQ(5.0, R.CapacityAxisIncrement);
    EXPECT_EQ(1.0, R.PileTipWidth);
    EXPECT_EQ(1.0, R.PilePlugRatio);
    EXPECT_EQ(4.176e9, R.PileModulus);

    // Each curve: 51 points from the origin, loads growing until the tip
    // moves 10 % of its width (0.1 ft: point 24 at 0.05 in. a step) and the
    // shaft is fully mobilised; from there on the load is the capacity.
    for (const TAxialPileLength& row : R.Lengths) {
        ASSERT_EQ(51u, row.Loads.size());
        ASSERT_EQ(51u, row.Settlements.size());
        EXPECT_EQ(0.0, row.Loads[0]);
        EXPECT_EQ(0.0, row.Settlements[0]);
        EXPECT_NEAR(row.TipCapacity + row.SideCapacity, row.Loads[50], 1e-9 * row.Loads[50]);
        for (int i = 1; i <= 50; ++i) {
            if (i < 24) {
                EXPECT_GT(row.Loads[i], row.Loads[i - 1]);
            }
            EXPECT_GE(row.Loads[i], row.Loads[i - 1]);
            EXPECT_GT(row.Settlements[i], i / 240.0);  // the top settles more than the tip
        }
    }

    // A round pile has no core to plug.
    const std::array<std::string, 5> cells = AxialPileGridRow(longest, TPileShape::Cylindrical, UnitSystem);
    EXPECT_EQ((std::array<std::string, 5>{"20.00", "27.77", "22.87", "20.69", "SOLID"}), cells);
    const TLoadSettlementPlot plot = AxialLoadSettlementPlot(R, 0, UnitSystem);
    ASSERT_EQ(51u, plot.X.size());
    EXPECT_DOUBLE_EQ(longest.Settlements[50] * 12.0, plot.X[50]);
    EXPECT_DOUBLE_EQ(longest.Loads[50] / 1000.0, plot.Y[50]);
}

// SI: B = 0.3 m, lengths 6 m down to 3 m in steps of 0.3 m; the shortest is
// designed as typed (6 - 10 x 0.3 is a hair off 3). L = 6 m:
//   tip pi 0.15^2 * 1693.07882 = 119.677 kN (Nq* 96 kPa exceeds the limit),
//   side pi 0.3 tan 20 * 16 * 6^2 / 2 = 98.7917 kN, allowed tip / 3 + side / 2.
TEST(AxialPileDesignRun, DefaultRunSI) {
    SetSandProfile(1);
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.Width = 0.3;
    In.MinPileDepth = 3.0;
    In.MaxPileDepth = 6.0;
    const TAxialPileDesignResult R = RunAxialPileDesign(In);
    ASSERT_EQ(11u, R.Lengths.size());
    EXPECT_EQ(3.0, R.Lengths.back().Length);
    const double tip = kPi * 0.0225 * kQLimitKPa;
    const double side = kPi * 0.3 * kTan20 * 16.0 * 18.0;
    EXPECT_NEAR(tip, R.Lengths[0].TipCapacity, 1e-9);
    EXPECT_NEAR(side, R.Lengths[0].SideCapacity, 1e-9);
    EXPECT_NEAR(tip / 3.0 + side / 2.0, R.Lengths[0].AllowedLoad, 1e-9);
    EXPECT_NEAR(4.176e9 * 0.0478802588889, R.PileModulus, 1e-3);
    // The run derives the section from the width: pi B and pi B^2 / 4.
    EXPECT_NEAR(kPi * 0.3, R.Input.Perimeter, 1e-12);
    EXPECT_NEAR(kPi * 0.0225, R.Input.CrossSectionalArea, 1e-12);
}

// A minimum above the maximum is refused, naming both lengths, in either
// unit system; equal lengths design the one pile.
TEST(AxialPileDesignRun, AMinimumAboveTheMaximumIsRefused) {
    struct Case {
        uint8_t Units;
        double Min, Max;
        const char* Message;  // empty: the run goes ahead
    } cases[] = {
        {0, 15.0, 12.0,
         "THE PILE DESIGN CANNOT RUN: THE MINIMUM DEPTH OF EMBEDMENT (15.00 ft.) MUST NOT EXCEED THE MAXIMUM DEPTH OF "
         "EMBEDMENT (12.00 ft.)"},
        {0, 25.0, 10.0,
         "THE PILE DESIGN CANNOT RUN: THE MINIMUM DEPTH OF EMBEDMENT (25.00 ft.) MUST NOT EXCEED THE MAXIMUM DEPTH OF "
         "EMBEDMENT (10.00 ft.)"},
        {1, 8.5, 8.2,
         "THE PILE DESIGN CANNOT RUN: THE MINIMUM DEPTH OF EMBEDMENT (8.50 m) MUST NOT EXCEED THE MAXIMUM DEPTH OF "
         "EMBEDMENT (8.20 m)"},
        {0, 12.0, 12.0, ""},
        {1, 8.0, 8.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Min) + " / " + std::to_string(c.Max));
        SetSandProfile(c.Units);
        TAxialPileDesignInput In = CurrentAxialPileDesignInput();
        In.MinPileDepth = c.Min;
        In.MaxPileDepth = c.Max;
        EXPECT_EQ(PileEmbedmentRangeProblem(c.Min, c.Max, c.Units).empty(), *c.Message == '\0');
        if (*c.Message) {
            try {
                RunAxialPileDesign(In);
                ADD_FAILURE() << "the run went ahead";
            } catch (const EProgramError& e) {
                EXPECT_STREQ(e.what(), c.Message);
            }
            continue;
        }
        const TAxialPileDesignResult R = RunAxialPileDesign(In);
        ASSERT_EQ(1u, R.Lengths.size());
        EXPECT_EQ(c.Max, R.Lengths[0].Length);
        EXPECT_EQ(1, R.ArrayLengthCount);
    }
}

// The pile moduli: concrete 57000 sqrt(4000 psi) * 144 = 5.19117e8 psf, or
// 4.73e6 sqrt(30 MPa) = 2.59072e7 kPa; timber 1.44e8 psf or 6.89476e6 kPa.
TEST(AxialPileDesignRun, PileModulusByMaterial) {
    struct Case {
        uint8_t units;
        TPileMaterial material;
        double strength, modulus;
    } cases[] = {{0, TPileMaterial::Concrete, 4000.0, 57000.0 * std::sqrt(4000.0) * 144.0},
                 {1, TPileMaterial::Concrete, 30.0, 4.73e6 * std::sqrt(30.0)},
                 {0, TPileMaterial::Timber, 0.0, 1.44e8},
                 {1, TPileMaterial::Timber, 0.0, 1.44e8 * 0.0478802588889}};
    for (const Case& c : cases) {
        SetSandProfile(c.units);
        TAxialPileDesignInput In = CurrentAxialPileDesignInput();
        In.PileMaterial = c.material;
        In.PileConcreteStrength = c.strength;
        In.Width = c.units == 1 ? 0.3 : 1.0;
        In.MinPileDepth = In.MaxPileDepth = 5.0;
        EXPECT_NEAR(c.modulus, RunAxialPileDesign(In).PileModulus, 1e-6 * c.modulus);
    }
}

// A pipe's tip movement is normalised by its outer width (its shaft area is
// the steel ring), unless a tip area was typed: then by the width of a
// round tip of that area. The result does not depend on stale section values.
TEST(AxialPileDesignRun, PipeTipWidthAndSection) {
    SetSandProfile(0);
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.PileShape = TPileShape::Pipe;
    In.Width = 2.0;
    In.WallThickness = 0.5;
    In.MinPileDepth = In.MaxPileDepth = 20.0;
    const TAxialPileDesignResult fresh = RunAxialPileDesign(In);
    EXPECT_EQ(2.0, fresh.PileTipWidth);
    EXPECT_FALSE(fresh.Lengths[0].Plugged);
    EXPECT_NEAR(9064.543419312415, fresh.Lengths[0].TipCapacity, 1e-6);
    EXPECT_NEAR(67653.90302173723, fresh.Lengths[0].SideCapacity, 1e-6);

    TAxialPileDesignInput stale = In;
    stale.Perimeter = 1.0;
    stale.CrossSectionalArea = 7.0;
    stale.TipCrossSectionalArea = 9.0;
    const TAxialPileDesignResult again = RunAxialPileDesign(stale);
    EXPECT_EQ(fresh.Lengths[0].AllowedLoad, again.Lengths[0].AllowedLoad);
    EXPECT_EQ(fresh.Lengths[0].Loads, again.Lengths[0].Loads);

    // A typed tip area of 4 ft^2: the width of a round tip of 4 ft^2, 2 sqrt(4 / pi).
    In.UserSection.TipArea = true;
    In.TipCrossSectionalArea = 4.0;
    EXPECT_NEAR(2.0 * std::sqrt(4.0 / kPi), RunAxialPileDesign(In).PileTipWidth, 1e-12);
}

// HP: the section and its plug ratio 0.5 come from the table.
TEST(AxialPileDesignRun, HPPileRun) {
    SetSandProfile(0);
    SetHP12X53();
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.PileShape = TPileShape::HP;
    In.HPIndex = 0;
    In.Width = 11.8 / 12.0;
    In.MinPileDepth = In.MaxPileDepth = 60.0;
    const TAxialPileDesignResult R = RunAxialPileDesign(In);
    EXPECT_EQ(0.5, R.PilePlugRatio);
    EXPECT_NEAR(47.6 / 12.0, R.Input.Perimeter, 1e-12);
    EXPECT_NEAR(15.5 / 144.0, R.Input.CrossSectionalArea, 1e-12);
    EXPECT_NEAR(11.8 / 12.0, R.PileTipWidth, 1e-12);
    EXPECT_TRUE(R.Lengths[0].Plugged);
    EXPECT_NEAR(11.8 * 12.0 / 144.0 * 0.5 * kQLimitPsf, R.Lengths[0].TipCapacity, 1e-6);
}

// The shape Helical computes nothing, and a commit changes nothing.
TEST(AxialPileDesignRun, HelicalComputesNothing) {
    SetSandProfile(0);
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.PileShape = TPileShape::Helical;
    const TAxialPileDesignResult R = RunAxialPileDesign(In);
    EXPECT_TRUE(R.Helical);
    EXPECT_TRUE(R.Lengths.empty());
    AxialLengthCount = 7;
    CommitAxialPileDesign(R);
    EXPECT_EQ(7, AxialLengthCount);
}

// Refused inputs: the run raises the program's error with this text.
TEST(AxialPileDesignRun, RefusedInputs) {
    struct Case {
        const char* what;
        void (*change)(TAxialPileDesignInput&);
        const char* message;
    } cases[] = {
        {"pipe wall of half the width",
         [](TAxialPileDesignInput& In) {
             In.PileShape = TPileShape::Pipe;
             In.WallThickness = 6.0;  // in.: half of 1 ft
         },
         "THE PIPE WALL THICKNESS MUST BE LESS THAN HALF THE PILE WIDTH"},
        {"too many lengths",
         [](TAxialPileDesignInput& In) {
             In.MinPileDepth = 0.0;
             In.MaxPileDepth = 500.0;
             In.DepthStep = 0.01;
         },
         "THE PILE DESIGN CANNOT RUN: THE RANGE OF EMBEDMENT DEPTHS HOLDS 50002 PILE LENGTHS, MORE THAN 10000; "
         "PLEASE NARROW THE RANGE"},
        // Physical ranges: nothing the page accepts becomes infinite in the run.
        {"a width of 1e30 ft", [](TAxialPileDesignInput& In) { In.Width = 1e30; },
         "THE PILE DESIGN CANNOT RUN: THE PILE WIDTH MUST NOT EXCEED 30 ft."},
        {"an embedment of 5000 ft", [](TAxialPileDesignInput& In) { In.MaxPileDepth = 5000.0; },
         "THE PILE DESIGN CANNOT RUN: THE MAXIMUM DEPTH OF PILE EMBEDMENT MUST NOT EXCEED 1000 ft."},
        {"a top 1e300 ft deep", [](TAxialPileDesignInput& In) { In.PileTopDepth = 1e300; },
         "THE PILE DESIGN CANNOT RUN: THE DEPTH OF THE TOP OF THE EMBEDDED PILE MUST NOT EXCEED 1000 ft."},
        {"a factor of safety of 1e6", [](TAxialPileDesignInput& In) { In.PileSideFS = 1e6; },
         "THE PILE DESIGN CANNOT RUN: THE FACTORS OF SAFETY MUST NOT EXCEED 100"},
        {"a concrete of 1e9 psi",
         [](TAxialPileDesignInput& In) {
             In.PileMaterial = TPileMaterial::Concrete;
             In.PileConcreteStrength = 1e9;
         },
         "THE PILE DESIGN CANNOT RUN: THE CONCRETE STRENGTH OF THE PILE MUST NOT EXCEED 100000 psi"},
        {"a typed area of 1e300 ft2",
         [](TAxialPileDesignInput& In) {
             In.PileShape = TPileShape::Other;
             In.Perimeter = 3.0;
             In.CrossSectionalArea = 1e300;
             In.TipCrossSectionalArea = 1.0;
         },
         "THE PILE DESIGN CANNOT RUN: THE PILE CROSS SECTIONAL AREA MUST NOT EXCEED 1000 ft2"},
        {"no length", [](TAxialPileDesignInput& In) { In.MinPileDepth = In.MaxPileDepth = 0.0; },
         "THE PILE DESIGN CANNOT RUN: THE MAXIMUM DEPTH OF PILE EMBEDMENT MUST BE GREATER THAN ZERO"},
        {"no H-pile section",
         [](TAxialPileDesignInput& In) {
             In.PileShape = TPileShape::HP;
             In.HPIndex = -1;
         },
         "PLEASE SELECT AN HP PILE SECTION"},
        {"no concrete strength",
         [](TAxialPileDesignInput& In) {
             In.PileMaterial = TPileMaterial::Concrete;
             In.PileConcreteStrength = 0.0;
         },
         "THE PILE DESIGN CANNOT RUN: THE CONCRETE STRENGTH OF THE PILE MUST BE GREATER THAN ZERO"},
        {"not a number", [](TAxialPileDesignInput& In) { In.Width = std::numeric_limits<double>::quiet_NaN(); },
         "THE PILE DESIGN CANNOT RUN: AN INPUT IS NOT A NUMBER"},
        {"no layers", [](TAxialPileDesignInput& In) { In.Profile.LayerCount = 0; },
         "THE SOIL PROFILE CANNOT BE ANALYSED: THE PROFILE HAS NO LAYER"},
    };
    for (const Case& c : cases) {
        SetSandProfile(0);
        TAxialPileDesignInput In = CurrentAxialPileDesignInput();
        c.change(In);
        EXPECT_EQ(c.message, RefusalOf(In)) << c.what;
    }
}

// A refused run leaves the results of the last committed run in place, and
// its start removes the result files so that none of an earlier pile is left
// to be saved as current.
TEST(AxialPileDesignRun, NothingStaleAfterARefusedRun) {
    SetSandProfile(0);
    TestProgramFolder folder;
    const std::string f1 = folder.File("temppile"), f2 = folder.File("temppile2");
    const TAxialPileDesignResult good = RunAxialPileDesign(CurrentAxialPileDesignInput());
    CommitAxialPileDesign(good);
    WriteAxialPileResultFiles(good, f1, f2);
    ASSERT_FALSE(ReadBytes(f1).empty());

    RemoveAxialPileResultFiles(f1, f2);
    TAxialPileDesignInput bad = CurrentAxialPileDesignInput();
    bad.PileShape = TPileShape::Pipe;
    bad.WallThickness = 8.0;
    EXPECT_THROW(RunAxialPileDesign(bad), EProgramError);
    EXPECT_FALSE(std::filesystem::exists(f1));
    EXPECT_FALSE(std::filesystem::exists(f2));
    EXPECT_EQ(11, AxialLengthCount);
    EXPECT_EQ(TPileShape::Cylindrical, PileShape);
    RemoveAxialPileResultFiles(f1, f2);  // files that do not exist are no error
}

// The copy into the program state.
TEST(AxialPileDesignRun, CommitFillsTheProgramState) {
    SetSandProfile(0);
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.PileTipFS = 2.5;
    const TAxialPileDesignResult R = RunAxialPileDesign(In);
    CommitAxialPileDesign(R);
    EXPECT_EQ(2.5, PileTipFS);
    EXPECT_EQ(20.0, AxialRunMaxPileDepth);
    EXPECT_EQ(11, AxialLengthCount);
    EXPECT_EQ(11u, R.Lengths.size());
    EXPECT_EQ(9.0, R.NextPileLength);
    EXPECT_EQ(1.0, PileTipWidth);
    EXPECT_EQ(1.0, PilePlugRatio);
    EXPECT_EQ(4.176e9, PileModulus);
    ASSERT_EQ(11u, AxialTraceLengths.size());
    EXPECT_EQ(20.0, AxialTraceLengths[0]);
    EXPECT_EQ(R.Lengths[0].AllowedLoad, AxialTraceLoads[0]);
    ASSERT_EQ(12u, LoadDeformationLoads.size());
    ASSERT_EQ(52u, LoadDeformationLoads[0].size());
    EXPECT_EQ(R.Lengths[3].Loads[50], LoadDeformationLoads[3][50]);
    EXPECT_EQ(R.Lengths[3].Settlements[50], LoadDeformationSettlements[3][50]);
    EXPECT_EQ(52u, LoadSettlementTraceX.size());
}

// Reading the edits: each unreadable text gives its message and the value
// written back; values below their limits are raised.
TEST(AxialPileDesignRun, ReadingTheEdits) {
    SetSandProfile(0);
    const TAxialPileDesignInput inUse = CurrentAxialPileDesignInput();
    {
        TFieldTexts<TAxialPileField> t;
        t[F::TipFS] = "x";
        t[F::SideFS] = "y";
        t[F::TopDepth] = "z";
        t[F::MinDepth] = "a";
        t[F::MaxDepth] = "b";
        t[F::Width] = "c";
        t[F::WallThickness] = "d";
        t[F::Perimeter] = "e";
        t[F::CrossSectionalArea] = "f";
        t[F::TipCrossSectionalArea] = "g";
        t[F::MaxSettlement] = "h";
        const TAxialPileInputReading r = ReadAxialPileDesignInputs(inUse, t);
        EXPECT_EQ((std::vector<std::string>{
                      "Please provide a valid number for the factor of safety for the pile tip resistance",
                      "Please provide a valid number for the factor of safety for the pile side resistance",
                      "Please provide a valid number for the depth of the top of the embedded pile",
                      "Please provide a valid number for Min Depth Of Pile Embedment",
                      "Please provide a valid number for Max Depth Of Pile Embedment",
                      "Please provide a valid number for pile width",
                      "Please provide a valid number for pile wall thickness",
                      "Please provide a valid number for the pile perimeter",
                      "Please provide a valid number for pile cross-sectional area",
                      "Please provide a valid number for pile tip cross-sectional area"}),
                  r.Messages);
        EXPECT_EQ(3.0, r.Input.PileTipFS);
        EXPECT_EQ("3", Written(r, F::TipFS));
        EXPECT_EQ(2.0, r.Input.PileSideFS);
        EXPECT_EQ("2", Written(r, F::SideFS));
        EXPECT_EQ("0", Written(r, F::TopDepth));
        EXPECT_EQ("10.0", Written(r, F::MinDepth));
        EXPECT_EQ("20.0", Written(r, F::MaxDepth));
        EXPECT_EQ("1.000", Written(r, F::Width));
        EXPECT_EQ("0.50", Written(r, F::WallThickness));
        EXPECT_EQ("3.142", Written(r, F::Perimeter));
        EXPECT_EQ("0.785", Written(r, F::CrossSectionalArea));
        EXPECT_EQ("0.785", Written(r, F::TipCrossSectionalArea));
        EXPECT_EQ(1.0e6, r.Input.MaxPileSettlement);  // no message for the settlement
        // Written back in the order of reading, the settlement not at all.
        EXPECT_EQ((std::vector<TFieldWrite<TAxialPileField>>{{F::TipFS, "3"},
                                                             {F::SideFS, "2"},
                                                             {F::TopDepth, "0"},
                                                             {F::MinDepth, "10.0"},
                                                             {F::MaxDepth, "20.0"},
                                                             {F::Width, "1.000"},
                                                             {F::WallThickness, "0.50"},
                                                             {F::Perimeter, "3.142"},
                                                             {F::CrossSectionalArea, "0.785"},
                                                             {F::TipCrossSectionalArea, "0.785"}}),
                  r.WriteBack);
    }
    {
        TFieldTexts<TAxialPileField> t;
        t[F::TipFS] = "0";
        t[F::SideFS] = "0.000001";
        t[F::TopDepth] = "-2";
        t[F::Width] = "0";
        t[F::WallThickness] = "0";
        t[F::Perimeter] = "0.5";
        t[F::CrossSectionalArea] = "0";
        t[F::TipCrossSectionalArea] = "0.00001";
        t[F::MaxSettlement] = "0.0001";
        const TAxialPileInputReading r = ReadAxialPileDesignInputs(inUse, t);
        EXPECT_TRUE(r.Messages.empty());
        EXPECT_EQ(1.0, r.Input.PileTipFS);
        EXPECT_EQ("1", Written(r, F::TipFS));
        EXPECT_EQ(1.0, r.Input.PileSideFS);
        EXPECT_EQ(0.0, r.Input.PileTopDepth);
        EXPECT_EQ("0", Written(r, F::TopDepth));
        EXPECT_EQ(0.001, r.Input.Width);
        EXPECT_EQ("0.001", Written(r, F::Width));
        EXPECT_EQ(0.001, r.Input.WallThickness);
        EXPECT_EQ(0.5, r.Input.Perimeter);  // not below the width of 0.001
        EXPECT_EQ(0.0001, r.Input.CrossSectionalArea);
        EXPECT_EQ("0.0001", Written(r, F::CrossSectionalArea));
        EXPECT_EQ("0.0001", Written(r, F::TipCrossSectionalArea));
        EXPECT_EQ(1.0e6, r.Input.MaxPileSettlement);
    }
    {
        // A perimeter smaller than the width becomes the width; edits left
        // alone keep the values in use; an empty settlement edit keeps its value.
        TFieldTexts<TAxialPileField> t;
        t[F::Width] = "2";
        t[F::Perimeter] = "1.5";
        t[F::MaxSettlement] = "";
        TAxialPileDesignInput use = inUse;
        use.MaxPileSettlement = 2.0;
        const TAxialPileInputReading r = ReadAxialPileDesignInputs(use, t);
        EXPECT_EQ(2.0, r.Input.Perimeter);
        EXPECT_EQ(2.0, r.Input.MaxPileSettlement);
        EXPECT_EQ(use.PileTipFS, r.Input.PileTipFS);
        EXPECT_FALSE(Written(r, F::TipFS));
        EXPECT_FALSE(Written(r, F::Width));
    }
}

// Either decimal separator is read; lengths above the ground are raised to
// the top of layer 1 and written back.
TEST(AxialPileDesignRun, ReadingSeparatorsAndLengthLimits) {
    SetPileProfile(0, {{TMaterial::Sand, 2.0, 100.0, 100.0, 30.0, 0.0, true}});
    DecimalSeparator = ',';
    TFieldTexts<TAxialPileField> t;
    t[F::TipFS] = "2.5";
    t[F::SideFS] = "1,5";
    t[F::MinDepth] = "1";
    const TAxialPileInputReading r = ReadAxialPileDesignInputs(CurrentAxialPileDesignInput(), t);
    DecimalSeparator = '.';
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(2.5, r.Input.PileTipFS);
    EXPECT_EQ(1.5, r.Input.PileSideFS);
    EXPECT_EQ(2.0, r.Input.MinPileDepth);
    EXPECT_EQ("2,0", Written(r, F::MinDepth));
}

// The capacity axis, including the minimum range for a tiny largest load.
TEST(AxialPileDesignRun, CapacityAxis) {
    struct Case {
        double Q, maximum, increment;
    } cases[] = {
        {20.69186852780237, 22.0, 5.0},
        // step Round(12.34) = 12: CeilToMultiple(123.4, 12) = 132;
        // CeilToMultiple(24.68, 5) = 25, CeilToMultiple(123.4, 25) / 5 = 25
        {123.4, 132.0, 25.0},
        {3.0, 5.0, 1.0},
        {0.0, 5.0, 1.0},
    };
    for (const Case& c : cases) {
        const TAxialCapacityAxis a = AxialCapacityAxis(c.Q);
        EXPECT_EQ(c.maximum, a.Maximum) << c.Q;
        EXPECT_EQ(c.increment, a.Increment) << c.Q;
    }
}

// The load axis of the load-settlement chart: from the largest load up by 1
// until a multiple of 5 is reached at 1.05 times the largest load or more.
//   20.69: 1.05 y = 21.72; 24.69 rounds up to 25   4.9: 1.05 y = 5.145; 9.9 -> 10
//   100: 105   1e7: 10500000   0: 5 (no 0 .. 0 axis)
TEST(AxialPileDesignRun, LoadSettlementAxis) {
    const double cases[][2] = {{20.69, 25.0}, {4.9, 10.0}, {100.0, 105.0}, {1e7, 10500000.0}, {0.0, 5.0}};
    for (const auto& c : cases) EXPECT_EQ(c[1], LoadSettlementAxisMaximum(c[0])) << c[0];
}

// Loads beyond 2^53, where a step of 1 no longer changes the sum, end at the
// next multiple of 5 above 1.05 y instead of walking for ever; an infinite
// load is refused and NaN gets the axis of a curve without load.
//   1e20: 1.05e20 / 5 = 2.1e19 is whole, so the axis ends at 1.05e20 (to rounding).
TEST(AxialPileDesignRun, LoadSettlementAxisOfHugeLoadsEnds) {
    for (const double y : {1e16, 1e20, 1e300}) {
        const double top = LoadSettlementAxisMaximum(y);
        EXPECT_TRUE(std::isfinite(top)) << y;
        EXPECT_GE(top, 1.05 * y) << y;
        EXPECT_LE(top, 1.05 * y * (1.0 + 1e-12) + 5.0) << y;
        if (y <= 1e16) {
            EXPECT_EQ(std::fmod(top, 5.0), 0.0) << y;
        }
    }
    EXPECT_EQ(LoadSettlementAxisMaximum(std::nan("")), 5.0);
    try {
        LoadSettlementAxisMaximum(std::numeric_limits<double>::infinity());
        ADD_FAILURE() << "an infinite load was plotted";
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "THE LOADS OF THE LOAD-SETTLEMENT CURVE ARE TOO LARGE TO BE PLOTTED");
    }
}

// The two result files byte by byte, for a result of two lengths and two
// curve points set by hand: the inputs the run was computed from, then the
// headings of the page's grid with one unit for each column.
TEST(AxialPileDesignRun, ResultFilesByteByByte) {
    SetSandProfile(0);
    TestProgramFolder folder;
    TAxialPileDesignResult R;
    R.Input.PileShape = TPileShape::Pipe;
    R.Input.Perimeter = 3.14159265;
    R.Input.CrossSectionalArea = 0.12544;
    R.Input.TipCrossSectionalArea = 0.785398;
    R.Input.MinPileDepth = 19.0;
    R.Input.MaxPileDepth = 20.0;
    R.Input.DepthStep = 1.0;
    R.Input.PileTopDepth = 2.5;
    R.Input.LoadSettlementPoints = 2;
    R.Input.PileTipFS = 3.0;
    R.Input.PileSideFS = 2.0;
    R.Lengths = {{20.0, 12345.6789, 2000.0, 5.1152263, true, {0.0, 1000.0, 2500.0}, {0.0, 1.0 / 240.0, 0.01}},
                 {19.0, 100.0, 50.5, 0.05858333, false, {0.0, 10.0, 20.25}, {0.0, 0.005, 0.0125}}};
    WriteAxialPileResultFiles(R, folder.File("temppile"), folder.File("temppile2"));
    const std::string inputs =
        "PILE TYPE;DRIVEN\r\n"
        "PILE MATERIAL;STEEL\r\n"
        "PILE SHAPE;PIPE\r\n"
        "PILE WIDTH (OR OUTER DIAMETER);1.000;ft.\r\n"
        "PILE WALL THICKNESS;0.500;in.\r\n"
        "PILE PERIMETER;3.142;ft.\r\n"
        "PILE CROSS SECTIONAL AREA;0.1254;ft^2\r\n"
        "PILE TIP CROSS SECTIONAL AREA;0.7854;ft^2\r\n"
        "MINIMUM DEPTH OF EMBEDMENT;19.00;ft.\r\n"
        "MAXIMUM DEPTH OF EMBEDMENT;20.00;ft.\r\n"
        "STEP OF PILE LENGTHS;1.00;ft.\r\n"
        "DEPTH OF FOUNDATION SURFACE;2.50;ft.\r\n"
        "TIP FACTOR OF SAFETY;3.00\r\n"
        "SIDE FACTOR OF SAFETY;2.00\r\n"
        "\r\n";
    EXPECT_EQ("sep=;\r\nBEARING CAPACITY OF PILE\r\n\r\n" + inputs +
                  "PILE LENGTH;ULT. TIP RESIST.;ULT. SIDE RESIST.;ALL. LOAD;PLUGGED/UNPLUGGED\r\n"
                  "ft.;kips;kips;kips;\r\n"
                  "20.00;12.345679;2.000000;5.115226;PLUGGED\r\n"
                  "19.00;0.100000;0.050500;0.058583;UNPLUGGED\r\n",
              ReadBytes(folder.File("temppile")));
    EXPECT_EQ("sep=;\r\nLOAD VS DEFORMATION OF EACH PILE\r\n\r\n" + inputs +
              "PILE LENGTH;SETTLEMENT;LOAD;PILE LENGTH;SETTLEMENT;LOAD\r\n"
              "ft.;in.;kips;ft.;in.;kips\r\n"
              "20.00;0.000000;0.0000;19.00;0.000000;0.0000\r\n"
              "20.00;0.050000;1.0000;19.00;0.060000;0.0100\r\n"
              "20.00;0.120000;2.5000;19.00;0.150000;0.0203\r\n",
              ReadBytes(folder.File("temppile2")));

    // SI captions (those of the run's unit system) and a comma decimal separator.
    R.Input.Profile.UnitSystem = 1;
    DecimalSeparator = ',';
    const std::string si = AxialPileLoadSettlementFileText(R);
    const std::string si1 = AxialPileCapacityFileText(R);
    DecimalSeparator = '.';
    EXPECT_NE(std::string::npos, si.find("\r\nm;mm;kN;m;mm;kN\r\n20,00;0,000000;0,0000;19,00;"));
    EXPECT_NE(std::string::npos, si1.find("\r\nm;kN;kN;kN;\r\n20,00;12345,678900;2000,000000;5,115226;PLUGGED\r\n"));
    EXPECT_NE(std::string::npos, si1.find("\r\nPILE WIDTH (OR OUTER DIAMETER);1,000;m\r\nPILE WALL THICKNESS;0,500;mm\r\n"));
}

// The files of a real run: one row per length, one line per curve point.
TEST(AxialPileDesignRun, ResultFilesOfTheDefaultRun) {
    SetSandProfile(0);
    const TAxialPileDesignResult R = RunAxialPileDesign(CurrentAxialPileDesignInput());
    const std::string f1 = AxialPileCapacityFileText(R);
    const std::string f2 = AxialPileLoadSettlementFileText(R);
    // The title, the 13 inputs of a round steel pile and an empty line, and
    // the table's two heading lines.
    EXPECT_EQ(3 + 14 + 2 + 11, LineCount(f1) - static_cast<int>(TrailingNoteLines(f1)));
    EXPECT_EQ(3 + 14 + 2 + 51, LineCount(f2) - static_cast<int>(TrailingNoteLines(f2)));
    EXPECT_GT(TrailingNoteLines(f1), 0u);
    EXPECT_EQ(TrailingNoteLines(f1), TrailingNoteLines(f2));
    EXPECT_NE(std::string::npos, f1.find("\r\n20.00;27.772218;22.868925;20.691869;SOLID\r\n"));
    EXPECT_NE(std::string::npos, f1.find("\r\nPILE MATERIAL;STEEL\r\n"));
    EXPECT_NE(std::string::npos, f1.find("\r\nPILE WIDTH (OR OUTER DIAMETER);1.000;ft.\r\n"));
    EXPECT_NE(std::string::npos, f1.find("\r\n10.00;"));
}

// The section texts of ShowPileCrossSection: 3 decimals in US units, 4 in SI.
TEST(AxialPileDesignRun, CrossSectionTexts) {
    SetSandProfile(0);
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.MinPileDepth = In.MaxPileDepth = 10.0;
    TFieldTexts<TAxialPileField> t = PileCrossSectionTexts(RunAxialPileDesign(In));
    EXPECT_EQ("1.000", t[F::Width]);
    EXPECT_EQ("3.142", t[F::Perimeter]);
    EXPECT_EQ("0.500", t[F::WallThickness]);
    EXPECT_EQ("0.785", t[F::CrossSectionalArea]);
    SetSandProfile(1);
    In = CurrentAxialPileDesignInput();
    In.Width = 0.3;
    In.MinPileDepth = In.MaxPileDepth = 3.0;
    t = PileCrossSectionTexts(RunAxialPileDesign(In));
    EXPECT_EQ("0.9425", t[F::Perimeter]);
    EXPECT_EQ("0.0707", t[F::TipCrossSectionalArea]);
}

// The run reads the soil, the unit system and the H-pile table of its input
// only: with the program's own profile emptied, switched to SI and the
// H-pile table cleared after the input was gathered, a round pile and an
// H-pile give the numbers and the file texts of the run on the intact state.
TEST(AxialPileDesignRun, ReadsOnlyItsInput) {
    for (TPileShape shape : {TPileShape::Cylindrical, TPileShape::HP}) {
        SetSandProfile(0);
        SetHP12X53();
        TAxialPileDesignInput In = CurrentAxialPileDesignInput();
        In.PileShape = shape;
        In.HPIndex = 0;
        const TAxialPileDesignResult expected = RunAxialPileDesign(In);

        LayerCount = 0;
        Layers.assign(1, TLayer{});
        UnitSystem = 1;
        HPPiles.clear();
        const TAxialPileDesignResult R = RunAxialPileDesign(In);
        ASSERT_EQ(expected.Lengths.size(), R.Lengths.size());
        for (std::size_t k = 0; k < R.Lengths.size(); ++k) {
            EXPECT_EQ(expected.Lengths[k].TipCapacity, R.Lengths[k].TipCapacity) << k;
            EXPECT_EQ(expected.Lengths[k].SideCapacity, R.Lengths[k].SideCapacity) << k;
            EXPECT_EQ(expected.Lengths[k].AllowedLoad, R.Lengths[k].AllowedLoad) << k;
            EXPECT_EQ(expected.Lengths[k].Loads, R.Lengths[k].Loads) << k;
            EXPECT_EQ(expected.Lengths[k].Settlements, R.Lengths[k].Settlements) << k;
        }
        EXPECT_EQ(expected.PileModulus, R.PileModulus);
        EXPECT_EQ(AxialPileCapacityFileText(expected), AxialPileCapacityFileText(R));
        EXPECT_EQ(AxialPileLoadSettlementFileText(expected), AxialPileLoadSettlementFileText(R));
        EXPECT_EQ(PileCrossSectionTexts(expected)[F::Perimeter], PileCrossSectionTexts(R)[F::Perimeter]);
        EXPECT_NE(std::string::npos, AxialPileCapacityFileText(R).find("\r\nft.;kips;kips;kips;\r\n"));
    }
}

// The read-out of a load-settlement curve that doubles back after its peak
// (the settlement falls with the load: 188.546 mm at 5143.6 kN, then
// 188.494 mm at 5123.5 kN): it reads the curve where the settlement ascends
// and says so beyond the peak. Before, the scan ran on past the peak into the
// falling settlements and read 0 kN at the peak's settlement and beyond.
TEST(LoadSettlementReadout, ReadsTheAscendingPartUpToThePeak) {
    const DArray xs = {0.0, 100.0, 188.546, 188.494, 188.40};
    const DArray ys = {0.0, 4000.0, 5143.6, 5123.5, 5100.0};
    struct TCase {
        double X;
        bool BeyondPeak;
        double Load;
    };
    const TCase cases[] = {
        {-1.0, false, 0.0},
        {50.0, false, 2000.0},
        {100.0, false, 4000.0},
        {188.494, false, 4000.0 + (188.494 - 100.0) * 1143.6 / 88.546},
        {188.546, false, 5143.6},  // the peak itself
        {188.55, true, 0.0},
        {300.0, true, 0.0},
    };
    for (const TCase& c : cases) {
        const TLoadSettlementReading r = ReadLoadSettlementCurve(xs, ys, 5, c.X);
        EXPECT_EQ(r.BeyondPeak, c.BeyondPeak) << c.X;
        EXPECT_NEAR(r.Load, c.Load, 1e-9) << c.X;
    }
    // A curve that ascends throughout reads as before: 0 from its last point on.
    const DArray up = {0.0, 1.0, 2.0, 3.0};
    const DArray loads = {0.0, 10.0, 15.0, 18.0};
    EXPECT_DOUBLE_EQ(ReadLoadSettlementCurve(up, loads, 4, 2.5).Load, 16.5);
    EXPECT_FALSE(ReadLoadSettlementCurve(up, loads, 4, 3.5).BeyondPeak);
    EXPECT_EQ(ReadLoadSettlementCurve(up, loads, 4, 3.5).Load, 0.0);
    EXPECT_THROW(ReadLoadSettlementCurve(up, loads, 5, 1.0), EProgramError);
}

// Piles longer than the soil data: a sand whose data end at 7.90 m, lengths
// of 8.2 to 10 m (every 0.3 m down from 10: 10.0, 9.7, ... 8.2) with their
// top at the ground. Every tip lies below 7.90 m, and the note says so; a
// pile top 0.5 m down takes the tip of 7.6 m within the data (7.6 + 0.5 =
// 8.1 > 7.9 is still below it); lengths of 5 to 7.9 m keep every tip within
// the data, and there is no note.
TEST(AxialPileDesignRun, TipsBelowTheSoilDataAreNamed) {
    SetPileProfile(1, {{TMaterial::Sand, 0.0, 7.9, 16.0, 30.0, 0.0, true}});
    TAxialPileDesignInput In = CurrentAxialPileDesignInput();
    In.Width = 0.3;
    In.MinPileDepth = 8.2;
    In.MaxPileDepth = 10.0;
    const TAxialPileDesignResult R = RunAxialPileDesign(In);
    ASSERT_EQ(R.Lengths.front().Length, 10.0);
    ASSERT_NEAR(R.Lengths.back().Length, 8.2, 1e-4);
    EXPECT_EQ(PileTipsBeyondDataNote(R),
              "THE PILES OF 8.20 TO 10.00 m REACH BELOW THE SOIL DATA, WHICH END AT A DEPTH OF 7.90 m: THE LAST "
              "LAYER IS TAKEN TO CONTINUE DOWN TO THE TIPS");
    In.MinPileDepth = 5.0;
    In.MaxPileDepth = 7.9;
    const TAxialPileDesignResult within = RunAxialPileDesign(In);
    EXPECT_EQ(PileTipsBeyondDataNote(within), "");
    In.PileTopDepth = 0.5;
    In.MinPileDepth = 7.3;
    In.MaxPileDepth = 7.6;
    const TAxialPileDesignResult lowered = RunAxialPileDesign(In);
    ASSERT_EQ(lowered.Lengths.size(), 2u);
    EXPECT_EQ(PileTipsBeyondDataNote(lowered),
              "THE PILE OF 7.60 m REACHES BELOW THE SOIL DATA, WHICH END AT A DEPTH OF 7.90 m: THE LAST LAYER IS "
              "TAKEN TO CONTINUE DOWN TO THE TIPS");
}
