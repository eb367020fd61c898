// A saved project reads back with the results it was saved with: random
// profiles within the pages' ranges, in both unit systems, their strengths
// worked out by the program, the strength source then switched as the
// Strength Parameters page switches it (from the estimates to "Input Data",
// some strengths typed over, and from typed strengths back to an estimate),
// saved, read into a fresh program and compared: every field of every layer
// bit for bit, every value the read sets, and the Shallow design with its
// settlements before and after.
#include "app/ProjectDocument.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsSoil.h"
#include "model/InputRanges.h"
#include "model/MainSection.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "model/SoilProfileRules.h"
#include "model/StrengthParameters.h"
#include "model/StrengthRefresh.h"
#include "shallow/FootingDesignRun.h"
#include "tests/app/LayerFields.h"
#include "tests/app/RandomDocument.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using namespace random_document;
using layer_fields::LayerBitDifferences;
using layer_fields::SameBits;

namespace {

// What a read sets in the program beside the layers.
struct TReadState {
    int32_t LayerCount = 0;
    bool LayerGeometryDefined = false, WaterTableDefined = false;
    double WaterTableDepth = 0;
    uint8_t UnitSystem = 0, Granular = 0, Fines = 0;
    bool Manual = false, CcMissing = false;
    double FS = 0, CE = 0, CB = 0, CS = 0, CR = 0;
    uint8_t SPTDataType = 0;
};

TReadState ReadState() {
    return {LayerCount,          LayerGeometryDefined, WaterTableDefined, WaterTableDepth, UnitSystem,
            GranularStrengthSource, FinesStrengthSource, ManualStrengthInput, CcEstimateMissing, ShallowFoundationFS,
            SPTFactorCE,         SPTFactorCB,          SPTFactorCS,       SPTFactorCR,     SPTDataType};
}

std::string ReadStateDifferences(const TReadState& a, const TReadState& b) {
    std::string out;
#define STRATAVON_READ_FIELD(f) \
    if (!SameBits(a.f, b.f)) out += " " #f;
    STRATAVON_READ_FIELD(LayerCount) STRATAVON_READ_FIELD(LayerGeometryDefined)
    STRATAVON_READ_FIELD(WaterTableDefined) STRATAVON_READ_FIELD(WaterTableDepth) STRATAVON_READ_FIELD(UnitSystem)
    STRATAVON_READ_FIELD(Granular) STRATAVON_READ_FIELD(Fines) STRATAVON_READ_FIELD(Manual)
    STRATAVON_READ_FIELD(CcMissing) STRATAVON_READ_FIELD(FS) STRATAVON_READ_FIELD(CE) STRATAVON_READ_FIELD(CB)
    STRATAVON_READ_FIELD(CS) STRATAVON_READ_FIELD(CR) STRATAVON_READ_FIELD(SPTDataType)
#undef STRATAVON_READ_FIELD
    return out;
}

// The refresh the Strength Parameters page makes after a click on one of its
// groups: unit weights by the SPT while "SPT Data Available" is checked.
void PageRefresh(bool sptUnitWeights) {
    if (!LayerGeometryDefined) return;
    const TStrengthChoices choices =
        StrengthChoicesInForce(sptUnitWeights, GranularStrengthSource == 2, FinesStrengthSource == 4);
    CommitStrengthRefresh(RefreshStrengthParameters(CurrentSoilProfile(), choices));
}

// The Shallow design of the default page inputs on the program's profile, as
// text of its rows bit for bit (or the message it ended with).
std::string ShallowDesign(uint8_t units) {
    TFootingDesignInput input = DefaultFootingDesignInput(units);
    input.Profile = CurrentSoilProfile();
    try {
        const TFootingDesignResult r = RunFootingDesign(input);
        std::string out = r.SettlementsReliable ? "reliable" : "unreliable";
        for (const std::string& n : r.EstimateNotices) out += "\n" + n;
        for (const TFootingDesignRow* row : r.Rows()) {
            for (double v : {row->Df, row->B, row->GridValue, row->Settlement, row->FactorOfSafety, row->TiltB})
                out += " " + std::to_string(std::bit_cast<std::uint64_t>(v));
            out += "\n";
        }
        return out;
    } catch (const EProgramError& e) {
        return std::string("refused: ") + e.what();
    }
}

}  // namespace

TEST(DocumentSameResultsTest, AProjectReadsBackWithEveryValueItWasSavedWith) {
    int typedAfterEstimates = 0, estimatesAfterTyped = 0, designsCompared = 0;
    for (uint8_t units : {uint8_t(0), uint8_t(1)}) {
        for (unsigned seed = 1; seed <= 160; ++seed) {
            for (bool toTyped : {true, false}) {
                SCOPED_TRACE("units " + std::to_string(units) + " seed " + std::to_string(seed) +
                             (toTyped ? " estimates -> Input Data" : " Input Data -> estimates"));
                TRandom g(seed * 2654435761u + units * 2u + (toTyped ? 1u : 0u));
                TProjectDocument d = RandomDocument(g, units);
                d.HasSlopeSection = false;
                // Most layers with the dry unit weight, water content and
                // cone readings of a soil, so that most profiles carry a
                // footing.
                for (TLayer& b : d.Main.LayerBlocks) {
                    if (g.Int(0, 4) == 0) continue;
                    b.DryUnitWeight = g.Real(70, 125) * (units == 1 ? 0.15708451146716934 : 1.0);
                    b.WaterContent = g.Real(0, 60);
                    const double kPa = units == 1 ? 1.0 : 20.885434273034566;
                    b.CPTTip = g.Real(500, 20000) * kPa;
                    b.CPTSide = b.CPTTip * g.Real(0.002, 0.06);
                    b.CPTTipWater = g.Real(0, 300) * kPa;
                }
                if (toTyped) {
                    d.Main.StrengthsPresent = false;
                    d.Main.Strengths.clear();
                } else if (!d.Main.StrengthsPresent) {
                    d.Main.StrengthsPresent = true;
                    for (int i = 0; i < d.Main.LayerCount; ++i)
                        d.Main.Strengths.push_back({g.Real(0, MaxCohesion(units)), g.Real(0, MaxTypedFrictionAngle),
                                                    g.Real(MinOCR, MaxOCR), g.Real(0, MaxCompressionIndex),
                                                    g.Real(0, MaxCompressionIndex)});
                }
                const bool spt = d.Main.SPTAvailable;

                // The program as the pages leave it.
                SetGlobalsToLoadValues();
                UnitSystem = units;
                ASSERT_NO_THROW(ApplyMainSection(d.Main, TLayerTable::New));
                // A profile whose depths are not complete has no strengths
                // worked out and no analysis runs on it.
                if (!LayerGeometryDefined) continue;
                if (toTyped) {
                    // "Input Data": the strengths shown stay as typed ones;
                    // some layers have theirs typed over.
                    GranularStrengthSource = 2;
                    FinesStrengthSource = 4;
                    ManualStrengthInput = true;
                    PageRefresh(spt);
                    for (int i = 1; i <= LayerCount; ++i) {
                        if (!g.Flag()) continue;
                        TLayer& L = Layers[static_cast<std::size_t>(i)];
                        L.cohesion = g.Real(0, MaxCohesion(units));
                        L.FrictionAngle = g.Real(0, MaxTypedFrictionAngle);
                        L.OCR = g.Real(MinOCR, MaxOCR);
                        L.Cc = g.Real(0, MaxCompressionIndex);
                        L.Cr = g.Real(0, MaxCompressionIndex);
                        // As the strength grid's input follows a typed value.
                        FollowTypedStrength(i);
                    }
                    ++typedAfterEstimates;
                } else {
                    // An estimate picked in each group ("Use CPT data" for the
                    // fines is refused without CPT averages).
                    GranularStrengthSource = static_cast<uint8_t>(g.Int(0, 1));
                    FinesStrengthSource = static_cast<uint8_t>(g.Int(0, 3));
                    if (FinesStrengthSource == 1 && !d.Main.CPTAvailable) FinesStrengthSource = 0;
                    ManualStrengthInput = false;
                    PageRefresh(spt);
                    ++estimatesAfterTyped;
                }
                const std::vector<TLayer> before = Layers;
                const TReadState stateBefore = ReadState();
                const std::string designBefore = ShallowDesign(units);

                // Save.
                TMainSectionSwitches switches;
                switches.SPTAvailable = spt;
                switches.SPT = d.Main.SPT;
                switches.CPTAvailable = d.Main.CPTAvailable;
                switches.GranularSource = GranularStrengthSource;
                switches.FinesSource = FinesStrengthSource;
                TProjectDocument saved;
                saved.Main = CaptureMainSection(switches);
                std::vector<std::uint8_t> bytes;
                ASSERT_NO_THROW(bytes = EncodeProjectDocument(saved));

                // Read into a fresh program.
                SetGlobalsToLoadValues();
                UnitSystem = units;
                TProjectDocument back;
                ASSERT_NO_THROW(back = DecodeProjectDocument(bytes, kMaterials));
                ASSERT_NO_THROW(ApplyMainSection(back.Main, TLayerTable::New));

                ASSERT_EQ(Layers.size(), before.size());
                for (std::size_t i = 0; i < before.size(); ++i)
                    EXPECT_EQ(LayerBitDifferences(before[i], Layers[i]), "") << "layer " << i;
                EXPECT_EQ(ReadStateDifferences(stateBefore, ReadState()), "");
                const std::string designAfter = ShallowDesign(units);
                EXPECT_EQ(designAfter, designBefore);
                if (designBefore.rfind("refused", 0) != 0) ++designsCompared;

            }
        }
    }
    EXPECT_GT(typedAfterEstimates, 250);
    EXPECT_GT(estimatesAfterTyped, 250);
    EXPECT_GT(designsCompared, 100);
    SetGlobalsToLoadValues();
}
