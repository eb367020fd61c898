// What the program writes it reads back: random models within the ranges the
// pages take, in both unit systems, are saved (the encoding's check passes
// every one), read (the reader's check passes every one) and compared whole:
// the decoded document gives the same bytes and slope section, and it is
// applied to the model without a refusal. Values on the bounds of the range
// table are among them.
#include "app/ProjectDocument.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsSoil.h"
#include "model/InputRanges.h"
#include "model/MainSection.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "model/SoilProfileRules.h"
#include "tests/app/DocumentBytes.h"
#include "tests/app/RandomDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

using namespace random_document;

TEST(DocumentRoundTripTest, EveryModelWithinThePagesRangesIsSavedAndReadBackWhole) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        for (unsigned seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE("units " + std::to_string(units) + " seed " + std::to_string(seed));
            TRandom g(seed * 7919u + units);
            const TProjectDocument d = RandomDocument(g, units);
            ASSERT_EQ(DocumentProblem(d), "");
            const std::vector<std::uint8_t> bytes = EncodeProjectDocument(d);
            TProjectDocument back;
            ASSERT_NO_THROW(back = DecodeProjectDocument(bytes, kMaterials));
            EXPECT_EQ(UncheckedDocumentBytes(back), bytes);
            EXPECT_EQ(back.HasSlopeSection, d.HasSlopeSection);
            if (d.HasSlopeSection) {
                EXPECT_EQ(back.Slope, d.Slope);
            }

            // Into the model as a read puts it there: nothing of it is refused.
            SetGlobalsToLoadValues();
            UnitSystem = units;
            ASSERT_NO_THROW(ApplyMainSection(back.Main, TLayerTable::New));
            if (back.HasSlopeSection) {
                ASSERT_NO_THROW(ApplySlopeSection(back.Slope));
            }
        }
    }
    SetGlobalsToLoadValues();
}

// The program's own model, as the pages leave it, saved and read back whole,
// in both unit systems: a random profile within the pages' ranges with the
// strengths the program works out for it, the SPT window's choices as its
// groups give them (now and then one with no item chosen: a type of data
// not chosen is uncorrected N, as the window's close puts it in force), a
// factor of safety the footing page takes and a slope model. With both
// groups put on "Input Data" the strengths shown become the typed ones: the
// derived ones are kept, or some of them typed over. The model is captured
// as a save captures it; the save takes it (a model the pages let the user
// make is never refused), the reader takes what the save wrote, and the
// model read, captured again, gives the very bytes that were saved.
TEST(DocumentRoundTripTest, TheProgramsOwnModelIsSavedAndReadBackWhole) {
    int keptDerived = 0, derivedAtTheirBound = 0;
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE("units " + std::to_string(units) + " seed " + std::to_string(seed));
            TRandom g(seed * 104729u + units);
            TProjectDocument d = RandomDocument(g, units);
            d.Main.StrengthsPresent = false;
            d.Main.Strengths.clear();
            TMainSectionSwitches switches;
            switches.SPTAvailable = d.Main.SPTAvailable;
            for (int32_t* item : {&d.Main.SPT.SPTType, &d.Main.SPT.EnergyEquipment, &d.Main.SPT.BoreholeDiameter,
                                  &d.Main.SPT.SamplingMethod, &d.Main.SPT.RodLength})
                if (g.Int(0, 9) == 0) *item = -1;
            switches.SPT = d.Main.SPT;
            switches.CPTAvailable = d.Main.CPTAvailable;

            // The model: the profile with what the program derives from it.
            SetGlobalsToLoadValues();
            UnitSystem = units;
            ASSERT_NO_THROW(ApplyMainSection(d.Main, TLayerTable::New));
            switches.GranularSource = GranularStrengthSource;
            switches.FinesSource = FinesStrengthSource;
            if (g.Flag()) {
                // "Input Data": the strengths shown stay as typed ones; some
                // layers have theirs typed over.
                ManualStrengthInput = true;
                switches.GranularSource = 2;
                switches.FinesSource = 4;
                const bool typeOver = g.Flag();
                for (int i = 1; i <= LayerCount; ++i) {
                    TLayer& L = Layers[static_cast<std::size_t>(i)];
                    if (typeOver && g.Flag()) {
                        L.cohesion = g.Real(0, MaxCohesion(units));
                        L.FrictionAngle = g.Real(0, MaxTypedFrictionAngle);
                        L.OCR = g.Real(MinOCR, MaxOCR);
                        L.Cc = g.Real(0, MaxCompressionIndex);
                        L.Cr = g.Real(0, MaxCompressionIndex);
                    } else if (LayerGeometryDefined) {
                        ++keptDerived;
                        if (L.Cc == MaxCompressionIndex) ++derivedAtTheirBound;
                    }
                }
            }
            if (d.HasSlopeSection) {
                ASSERT_NO_THROW(ApplySlopeSection(d.Slope));
            }

            TProjectDocument saved;
            saved.Main = CaptureMainSection(switches);
            saved.HasSlopeSection = d.HasSlopeSection;
            if (d.HasSlopeSection) saved.Slope = CaptureSlopeSection();
            std::vector<std::uint8_t> bytes;
            try {
                bytes = EncodeProjectDocument(saved);
            } catch (const EProgramError& e) {
                FAIL() << "the save refused the model: " << e.what();
            }
            TProjectDocument back;
            try {
                back = DecodeProjectDocument(bytes, kMaterials);
            } catch (const EProgramError& e) {
                FAIL() << "the reader refused the save: " << e.what();
            }

            // Read into a fresh program and captured again.
            SetGlobalsToLoadValues();
            UnitSystem = 1 - units;
            ASSERT_NO_THROW(TrialApplyMainSection(back.Main, units));
            UnitSystem = units;
            ASSERT_NO_THROW(ApplyMainSection(back.Main, TLayerTable::New));
            if (back.HasSlopeSection) {
                ASSERT_NO_THROW(ApplySlopeSection(back.Slope));
            }
            TMainSectionSwitches read;
            read.SPTAvailable = back.Main.SPTAvailable;
            read.SPT = back.Main.SPT;
            // A group given an item beyond its list (255: none chosen) shows none.
            for (int32_t* item : {&read.SPT.SPTType, &read.SPT.EnergyEquipment, &read.SPT.BoreholeDiameter,
                                  &read.SPT.SamplingMethod, &read.SPT.RodLength})
                if (*item == 255) *item = -1;
            read.CPTAvailable = back.Main.CPTAvailable;
            read.GranularSource = GranularStrengthSource;
            read.FinesSource = FinesStrengthSource;
            TProjectDocument again;
            again.Main = CaptureMainSection(read);
            again.HasSlopeSection = back.HasSlopeSection;
            if (back.HasSlopeSection) again.Slope = CaptureSlopeSection();
            EXPECT_EQ(ManualStrengthInput, saved.Main.StrengthsPresent);
            // The whole document: every layer block, the switches, the
            // strengths and the slope model.
            EXPECT_EQ(UncheckedDocumentBytes(again), bytes);
        }
    }
    // The derived strengths were kept as typed ones for many layers, among
    // them compression indices the correlations give beyond the range.
    EXPECT_GT(keptDerived, 200);
    EXPECT_GT(derivedAtTheirBound, 0);
    SetGlobalsToLoadValues();
}

// The bounds of the range table hold in both unit systems: a value on an
// included bound is read back, one just beyond it refused, by the save and
// by the reader alike, naming the value.
TEST(DocumentRoundTripTest, TheSaveAndTheReaderShareEveryBound) {
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE("units " + std::to_string(units));
        TRandom g(5);
        TProjectDocument base = RandomDocument(g, units);
        base.HasSlopeSection = true;
        base.Slope = {};
        base.Slope.Lines = {TStoredSlopeLine{0, 0, {{0, 0}, {10, 0}}}};
        base.Slope.Loads = {TStoredSurfaceLoad{{0, 0}, {1, 0}, 1, 1, TSlopeLoadOrientation::sloAngle, 0}};
        base.Slope.Fills = {TStoredFill{0, 1, 1, 1, 0, 0, 0}};
        base.Slope.HasFillFace = true;
        struct TCase {
            const char* Name;
            const TInputRange& Range;
            std::function<void(TProjectDocument&, double)> Set;
        };
        const TCase cases[] = {
            {"FS", input_range::FactorOfSafety, [](TProjectDocument& d, double v) { d.Main.FactorOfSafety = v; }},
            {"X", input_range::SlopeCoordinate, [](TProjectDocument& d, double v) { d.Slope.Lines[0].Points[1].X = v; }},
            {"q", input_range::SurfaceLoadIntensity, [](TProjectDocument& d, double v) { d.Slope.Loads[0].QEnd = v; }},
            {"angle", input_range::SurfaceLoadAngle,
             [](TProjectDocument& d, double v) { d.Slope.Loads[0].OrientationAngle = v * 3.141592653589793 / 180.0; }},
            {"gamma", input_range::FillUnitWeight, [](TProjectDocument& d, double v) { d.Slope.Fills[0].UnitWeight = v; }},
            {"c", input_range::FillCohesion, [](TProjectDocument& d, double v) { d.Slope.Fills[0].cohesion = v; }},
            {"phi", input_range::FillFrictionAngle, [](TProjectDocument& d, double v) { d.Slope.Fills[0].FrictionAngle = v; }},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const double high = RangeHigh(c.Range, units);
            const double inside = c.Range.HighExcluded ? high * (1 - 1e-9) : high;
            TProjectDocument d = base;
            c.Set(d, inside);
            // Degrees through radians and back keep the bound within the margin.
            EXPECT_NO_THROW(DecodeProjectDocument(EncodeProjectDocument(d), kMaterials));
            c.Set(d, c.Range.HighExcluded ? high : high * (1 + 1e-6));
            const std::string problem = DocumentProblem(d);
            EXPECT_NE(problem.find(c.Range.What), std::string::npos) << problem;
            try {
                EncodeProjectDocument(d);
                ADD_FAILURE() << "the save took it";
            } catch (const EProgramError& e) {
                EXPECT_EQ(std::string(e.what()), UnsavableDocumentPrefix + problem);
            }
            EXPECT_THROW(DecodeProjectDocument(UncheckedDocumentBytes(d), kMaterials), EProgramError);
        }
    }
}

// An SPT factor is judged as the document keeps its text (the first nine
// characters): a C_E typed 0.00000001 is above 0 but kept as "0.0000000",
// which the reader would refuse, so the save refuses it, naming it; a long
// text whose kept characters are a factor in range is saved and read back
// as kept.
TEST(DocumentRoundTripTest, AnSPTFactorIsJudgedAsTheDocumentKeepsItsText) {
    TRandom g(11);
    TProjectDocument d = RandomDocument(g, 0);
    d.Main.SPTAvailable = true;
    d.Main.SPT.CE = "0.00000001";
    const std::string problem = DocumentProblem(d);
    EXPECT_NE(problem.find(input_range::SPTFactorCE.What), std::string::npos) << problem;
    EXPECT_THROW(EncodeProjectDocument(d), EProgramError);
    d.Main.SPT.CE = "1.66666666667";
    EXPECT_EQ(DocumentProblem(d), "");
    const TProjectDocument back = DecodeProjectDocument(EncodeProjectDocument(d), kMaterials);
    EXPECT_EQ(back.Main.SPT.CE, "1.6666666");
}

// The reader takes nothing an analysis then changes or refuses: a factor of
// safety below 1 (the footing design takes it as 1), seismic residual ratios
// of 0 (the slope run refuses them) and subnormal numbers (1e-320: no
// measurement, and their reciprocal is infinite) are refused by the save and
// the reader alike, naming the value; the values at the bounds are taken.
TEST(DocumentRoundTripTest, TheReaderTakesOnlyWhatTheAnalysesTake) {
    auto base = [] {
        TProjectDocument d;
        d.Main.LayerCount = 1;
        d.Main.LayerBlocks.resize(1);
        d.Main.LayerBlocks[0].EndDepth = 10;
        d.Main.LayerBlocks[0].MaterialIndex = 3;
        d.Main.HasUnitSystem = true;
        d.Main.UnitSystemValue = 1;
        d.Main.HasFactorOfSafety = true;
        d.Main.FactorOfSafety = 3;
        d.HasSlopeSection = true;
        d.Slope.SeismicIncluded = true;
        d.Slope.PGAh = 0.2;
        d.Slope.QuasiStaticRatio = 0.5;
        d.Slope.ResidualFrictionRatio = d.Slope.ResidualCohesionRatio = 1.0;
        d.Slope.HasFillFace = true;
        return d;
    };
    struct Case {
        const char* name;
        std::function<void(TProjectDocument&)> change;
        const char* problem;  // empty: taken
    } const cases[] = {
        {"factor of safety 1", [](TProjectDocument& d) { d.Main.FactorOfSafety = 1; }, ""},
        {"factor of safety 1e-5", [](TProjectDocument& d) { d.Main.FactorOfSafety = 1e-5; },
         "THE FACTOR OF SAFETY (0.00001) MUST BE AT LEAST 1.00 AND AT MOST 100.00"},
        {"factor of safety 0.99", [](TProjectDocument& d) { d.Main.FactorOfSafety = 0.99; },
         "THE FACTOR OF SAFETY (0.99) MUST BE AT LEAST 1.00 AND AT MOST 100.00"},
        {"residual friction 0", [](TProjectDocument& d) { d.Slope.ResidualFrictionRatio = 0; },
         "THE RESIDUAL STRENGTH (FRICTION COEFFICIENT) RATIO (0.00) MUST BE GREATER THAN 0.00 AND AT MOST 1.00"},
        {"residual cohesion 0", [](TProjectDocument& d) { d.Slope.ResidualCohesionRatio = 0; },
         "THE RESIDUAL STRENGTH (COHESION) RATIO (0.00) MUST BE GREATER THAN 0.00 AND AT MOST 1.00"},
        {"residual ratios 0.001", [](TProjectDocument& d) {
             d.Slope.ResidualFrictionRatio = d.Slope.ResidualCohesionRatio = 0.001;
         }, ""},
        {"PGA 1e-320", [](TProjectDocument& d) { d.Slope.PGAh = 1e-320; },
         "THE HORIZONTAL PEAK GROUND ACCELERATION (1E-320) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A "
         "MEASURED VALUE"},
        {"water content 1e-320", [](TProjectDocument& d) {
             d.Main.LayerBlocks[0].WaterContentAvailable = true;
             d.Main.LayerBlocks[0].WaterContent = 1e-320;
         }, "LAYER 1: THE WATER CONTENT (1E-320) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE"},
        {"water content 0", [](TProjectDocument& d) {
             d.Main.LayerBlocks[0].WaterContentAvailable = true;
             d.Main.LayerBlocks[0].WaterContent = 0;
         }, ""},
        {"slope point 1e-320", [](TProjectDocument& d) { d.Slope.Lines = {TStoredSlopeLine{0, 0, {{1e-320, 5}}}}; },
         "SLOPE LINE 1: A COORDINATE OF THE SLOPE MODEL (1E-320) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A "
         "MEASURED VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProjectDocument d = base();
        c.change(d);
        EXPECT_EQ(DocumentProblem(d), c.problem);
        // The save refuses what the reader refuses.
        TProjectDocument unchecked = d;
        const std::vector<std::uint8_t> bytes = UncheckedDocumentBytes(unchecked);
        if (*c.problem) {
            EXPECT_THROW(EncodeProjectDocument(d), EProgramError);
            EXPECT_THROW(DecodeProjectDocument(bytes, kMaterials), EProgramError);
        } else {
            EXPECT_NO_THROW(DecodeProjectDocument(EncodeProjectDocument(d), kMaterials));
        }
    }
}
