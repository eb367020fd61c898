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

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace {

constexpr int kMaterials = 40;

class TRandom {
public:
    explicit TRandom(unsigned seed) : fEngine(seed) {}
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(fEngine); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(fEngine); }
    bool Flag() { return Int(0, 1) == 1; }
    // A value of the range: mostly inside, now and then on an included bound.
    double In(const TInputRange& r, uint8_t units) {
        const double low = RangeLow(r, units), high = RangeHigh(r, units);
        switch (Int(0, 9)) {
            case 0:
                if (!r.LowExcluded) return low;
                break;
            case 1:
                if (!r.HighExcluded) return high;
                break;
            default: break;
        }
        return Real(low, high) * (1 - 1e-12) + (r.LowExcluded ? std::max(1e-9, std::fabs(low) * 1e-9) : 0.0);
    }

private:
    std::mt19937 fEngine;
};

TLayer RandomLayer(TRandom& g, double start, double end, uint8_t units) {
    TLayer L;
    L.StartDepth = start;
    L.EndDepth = end;
    L.MaterialType = static_cast<TMaterial>(g.Int(0, 4));
    L.SoilType = g.Flag() ? "SILTY SAND" : "FAT CLAY";
    L.MaterialIndex = g.Int(0, kMaterials);
    if ((L.USCSAvailable = g.Flag())) {
        L.USCSClassification = "SM";
        L.ClassificationIndex = g.Int(0, 30);
    }
    if ((L.DryUnitWeightAvailable = g.Flag())) L.DryUnitWeight = g.Real(0.5, MaxDryUnitWeight(units));
    if ((L.bStiffnessAvailable = g.Flag())) L.Stiffness = static_cast<TStiffness>(g.Int(0, 3));
    if ((L.SPTDataAvailable = g.Flag())) {
        L.SPTBlowCount = g.Int(0, MaxSPTBlowCount);
        L.SPTN_60 = g.Int(0, MaxSPTBlowCount);
    }
    const double cone = MaxConeReading(units);
    if ((L.CPTTipAvailable = g.Flag())) L.CPTTip = g.Real(0, cone);
    if ((L.CPTTipWaterAvailable = g.Flag())) L.CPTTipWater = g.Real(-cone, cone);
    if ((L.CPTSideAvailable = g.Flag())) L.CPTSide = g.Real(0, cone);
    if ((L.CPTSideWaterAvailable = g.Flag())) L.CPTSideWater = g.Real(-cone, cone);
    if ((L.WaterContentAvailable = g.Flag())) L.WaterContent = g.Real(0, MaxWaterContentPercent);
    if ((L.PIAvailable = g.Flag())) L.PlasticityIndex = g.Real(0, MaxAtterbergLimitPercent);
    if ((L.LLAvailable = g.Flag())) L.LiquidLimit = g.Real(0, MaxAtterbergLimitPercent);
    return L;
}

std::string FactorText(TRandom& g, const TInputRange& r) {
    // As the SPT window shows a factor: two decimals.
    return FloatToTextFixed(std::max(0.01, std::round(g.In(r, 0) * 100) / 100), 10, 2);
}

TProjectDocument RandomDocument(TRandom& g, uint8_t units) {
    namespace ir = input_range;
    TProjectDocument d;
    TMainSection& m = d.Main;
    const int n = g.Int(1, 12);
    m.LayerCount = n;
    // Depths in increasing order from the ground surface; the deepest end
    // may be one not given yet (0).
    const double deepest = MaxSiteDepth(units);
    double top = 0;
    for (int i = 0; i < n; ++i) {
        double end = std::min(deepest, top + g.Real(0.01, deepest / n));
        if (i == n - 1 && g.Int(0, 4) == 0) end = 0;
        m.LayerBlocks.push_back(RandomLayer(g, top, end, units));
        top = end;
    }
    if ((m.SPTAvailable = g.Flag())) {
        m.SPT.SPTType = g.Int(0, 2);
        m.SPT.EnergyEquipment = g.Int(0, 3);
        m.SPT.BoreholeDiameter = g.Int(0, 3);
        m.SPT.SamplingMethod = g.Int(0, 2);
        m.SPT.RodLength = g.Int(0, 4);
        m.SPT.CE = FactorText(g, ir::SPTFactorCE);
        m.SPT.CB = FactorText(g, ir::SPTFactorCB);
        m.SPT.CS = FactorText(g, ir::SPTFactorCS);
        m.SPT.CR = FactorText(g, ir::SPTFactorCR);
    }
    m.CPTAvailable = g.Flag();
    if ((m.WaterTableDefined = g.Flag())) m.WaterTableDepth = g.Real(0, deepest);
    m.HasUnitSystem = true;
    m.UnitSystemValue = units;
    m.HasFactorOfSafety = true;
    m.FactorOfSafety = g.In(ir::FactorOfSafety, units);
    if ((m.StrengthsPresent = g.Int(0, 3) == 0)) {
        for (int i = 0; i < n; ++i)
            m.Strengths.push_back({g.Real(0, MaxCohesion(units)), g.Real(0, MaxTypedFrictionAngle),
                                   g.Flag() ? 0.0 : g.Real(MinOCR, MaxOCR), g.Real(0, MaxCompressionIndex),
                                   g.Real(0, MaxCompressionIndex)});
    }
    if (!(d.HasSlopeSection = g.Int(0, 2) != 0)) return d;
    TSlopeDocSection& s = d.Slope;
    s.FillMode = g.Flag();
    auto point = [&] { return tD2Point{g.In(ir::SlopeCoordinate, units), g.In(ir::SlopeCoordinate, units)}; };
    const int lines = g.Int(0, 6);
    for (int i = 0; i < lines; ++i) {
        TStoredSlopeLine line;
        if (s.FillMode) {
            line.FirstPointBase = g.Int(0, i);
            line.LastPointBase = g.Int(0, i);
        }
        const int points = g.Int(0, 8);
        for (int k = 0; k < points; ++k) line.Points.push_back(point());
        s.Lines.push_back(line);
    }
    // Phreatic points in increasing X, apart.
    double x = g.In(ir::SlopeCoordinate, units) * 0.5;
    const int k = g.Int(0, 10);
    for (int i = 0; i < k; ++i) {
        s.PhreaticPoints.push_back({x, g.In(ir::SlopeCoordinate, units)});
        x += std::max(std::fabs(x) * 1e-12, LeastPhreaticSpacing) * g.Real(1.5, 1e6);
    }
    const int loads = g.Int(0, 5);
    for (int i = 0; i < loads; ++i)
        s.Loads.push_back({point(), point(), g.In(ir::SurfaceLoadIntensity, units), g.In(ir::SurfaceLoadIntensity, units),
                           static_cast<TSlopeLoadOrientation>(g.Int(0, 5)),
                           g.In(ir::SurfaceLoadAngle, units) * 3.141592653589793 / 180.0});
    const int fills = s.FillMode ? std::max(0, lines - 1) : g.Int(0, 3);
    for (int j = 0; j < fills; ++j)
        s.Fills.push_back({g.Int(0, kMaterials), g.In(ir::FillUnitWeight, units), g.In(ir::FillUnitWeight, units),
                           g.In(ir::FillSaturatedUnitWeight, units), 0, g.In(ir::FillCohesion, units),
                           g.In(ir::FillFrictionAngle, units)});
    if ((s.SeismicIncluded = g.Flag())) {
        s.PGAh = g.Real(0, 5);
        s.PGAv = g.Real(0, 5);
        s.QuasiStaticRatio = g.Real(0, 1);
        s.ResidualFrictionRatio = g.Real(0.01, 1);
        s.ResidualCohesionRatio = g.Real(0.01, 1);
    }
    s.HasFillFace = true;
    s.FillOnLeft = !s.FillMode || g.Flag();
    return d;
}

}  // namespace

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
