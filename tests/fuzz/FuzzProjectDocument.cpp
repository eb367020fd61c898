// The whole project document over any bytes: decoding changes no global
// state (the layer table and the slope model are checked to be untouched,
// whatever the outcome), every layer value of a document that decodes is one
// the pages accept, and such a document is written and read again to the
// same content. A document that decodes is then applied to the model as a
// read applies it: nothing of it is refused half-way, and every value the
// model then holds is finite.
#include "tests/fuzz/FuzzCheck.h"

#include "app/ProjectDocument.h"
#include "model/Globals.h"
#include "model/MainSection.h"
#include "model/SlopeGeometry.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMaterials = 40;

// Finite, at least Low and at most High (with the margin of a unit conversion).
bool Inside(double v, double Low, double High) {
    return std::isfinite(v) && v >= Low && v <= High + std::fabs(High) * 1e-9;
}

// The rules of the layer grid, the CPT window and the strength grid, in the
// document's unit system.
void CheckPageValues(const TMainSection& m) {
    const uint8_t units = m.HasUnitSystem ? static_cast<uint8_t>(m.UnitSystemValue) : 0;
    const double depth = MaxSiteDepth(units);
    const double cone = MaxConeReading(0);  // psf or kPa by the unit typed: the larger bound
    if (m.WaterTableDefined) FUZZ_CHECK(Inside(m.WaterTableDepth, 0.0, depth));
    // Layer 1 starts at the ground surface (deeper layers may leave the
    // profile not complete, as the grid allows).
    FUZZ_CHECK(m.LayerBlocks.empty() || m.LayerBlocks[0].StartDepth == 0.0);
    for (const TLayer& L : m.LayerBlocks) {
        FUZZ_CHECK(Inside(L.StartDepth, 0.0, depth) && Inside(L.EndDepth, 0.0, depth));
        FUZZ_CHECK(!L.DryUnitWeightAvailable || (L.DryUnitWeight > 0.0 && Inside(L.DryUnitWeight, 0.0, MaxDryUnitWeight(units))));
        FUZZ_CHECK(!L.SPTDataAvailable || (L.SPTBlowCount >= 0 && L.SPTBlowCount <= MaxSPTBlowCount));
        FUZZ_CHECK(!L.WaterContentAvailable || Inside(L.WaterContent, 0.0, MaxWaterContentPercent));
        FUZZ_CHECK(!L.PIAvailable || Inside(L.PlasticityIndex, 0.0, MaxAtterbergLimitPercent));
        FUZZ_CHECK(!L.LLAvailable || Inside(L.LiquidLimit, 0.0, MaxAtterbergLimitPercent));
        FUZZ_CHECK(!L.CPTTipAvailable || Inside(L.CPTTip, 0.0, cone));
        FUZZ_CHECK(!L.CPTSideAvailable || Inside(L.CPTSide, 0.0, cone));
        FUZZ_CHECK(!L.CPTTipWaterAvailable || Inside(L.CPTTipWater, -cone, cone));
        FUZZ_CHECK(!L.CPTSideWaterAvailable || Inside(L.CPTSideWater, -cone, cone));
    }
    if (!m.StrengthsPresent) return;
    for (const TLayerStrengths& t : m.Strengths) {
        FUZZ_CHECK(Inside(t.cohesion, 0.0, MaxCohesion(units)));
        FUZZ_CHECK(Inside(t.FrictionAngle, 0.0, MaxTypedFrictionAngle));
        FUZZ_CHECK(t.OCR == 0.0 || Inside(t.OCR, MinOCR, MaxOCR));
        FUZZ_CHECK(Inside(t.Cc, 0.0, MaxCompressionIndex) && Inside(t.Cr, 0.0, MaxCompressionIndex));
    }
}

void CheckWrittenAgain(const TProjectDocument& d) {
    CheckPageValues(d.Main);
    // What the reader takes, the save takes.
    FUZZ_CHECK(DocumentProblem(d).empty());
    FUZZ_CHECK(d.Main.LayerCount >= 1 && d.Main.LayerCount <= MaxDocumentLayers);
    FUZZ_CHECK(d.Main.LayerBlocks.size() == static_cast<std::size_t>(d.Main.LayerCount));
    for (const TStoredSlopeLine& line : d.Slope.Lines)
        for (const tD2Point& p : line.Points) FUZZ_CHECK(std::isfinite(p.X) && std::isfinite(p.Y));
    const std::vector<std::uint8_t> once = EncodeProjectDocument(d);
    const TProjectDocument again = DecodeProjectDocument(once, kMaterials);
    FUZZ_CHECK(again.HasSlopeSection == d.HasSlopeSection);
    // Writing always adds the face of a fill slope (left when the file had none).
    TSlopeDocSection written = d.Slope;
    written.HasFillFace = true;
    FUZZ_CHECK(!again.HasSlopeSection || again.Slope == written);
    FUZZ_CHECK(EncodeProjectDocument(again) == once);
}

bool Finite(const tD2Point& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Every number of the layers and of the slope model after an apply.
void CheckModelFinite() {
    for (const TLayer& L : Layers)
        for (double v : {L.StartDepth, L.EndDepth, L.AverageDepth, L.Length, L.DryUnitWeight, L.UnitWeight,
                         L.TotalUnitWeight, L.TopOverburden, L.AverageOverburden, L.BottomOverburden,
                         L.TotalTopOverburden, L.TotalAverageOverburden, L.TotalBottomOverburden, L.cohesion,
                         L.FrictionAngle, L.ClayDrainedFrictionAngle, L.DilatationAngle, L.OCR, L.Cc, L.Cr, L.eo,
                         L.CPTTip, L.CPTTipWater, L.CPTSide, L.CPTSideWater, L.WaterContent, L.PlasticityIndex,
                         L.LiquidLimit})
            FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(std::isfinite(WaterTableDepth) && std::isfinite(ShallowFoundationFS));
    for (double v : {SPTFactorCE, SPTFactorCB, SPTFactorCS, SPTFactorCR}) FUZZ_CHECK(std::isfinite(v) && v > 0.0);
    for (const TSlopeLineObj* line : SlopeLines)
        if (line)
            for (const tD2Point& p : line->SLPoints) FUZZ_CHECK(Finite(p));
    if (PhreaticSpline) {
        const tD2PolyLine& samples = PhreaticSpline->pSplinePoints();
        for (int i = 1; i <= PhreaticSpline->nSplinePoints(); ++i) FUZZ_CHECK(Finite(samples[static_cast<std::size_t>(i)]));
        for (int i = 1; i <= PhreaticSpline->nSplinePoints(); ++i)
            FUZZ_CHECK(std::isfinite(PhreaticSpline->SurfacePressureArray()[static_cast<std::size_t>(i)]));
    }
    for (const TFill& f : Fills)
        for (double v : {f.TotalUnitWeight, f.UnitWeight, f.SaturatedUnitWeight, f.cohesion, f.FrictionAngle})
            FUZZ_CHECK(std::isfinite(v));
    for (double v : {PGAh, PGAv, QuasiStaticRatio, ResidualFrictionRatio, ResidualCohesionRatio, SeismicKh, SeismicKv})
        FUZZ_CHECK(std::isfinite(v));
}

// The document into the model as a read puts it there: the unit system,
// the main section, the slope section.
void ApplyDocument(const TProjectDocument& d) {
    UnitSystem = static_cast<uint8_t>(d.Main.HasUnitSystem ? d.Main.UnitSystemValue : 0);
    try {
        ApplyMainSection(d.Main, TLayerTable::New);
        if (d.HasSlopeSection) ApplySlopeSection(d.Slope);
    } catch (const EProgramError& e) {
        std::fprintf(stderr, "a document that was read is refused while it is applied: %s\n", e.what());
        std::abort();
    }
    FUZZ_CHECK(LayerCount == d.Main.LayerCount);
    CheckModelFinite();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const int32_t layerCount = LayerCount;
    const int slopeLines = SlopeLineCount;
    const int fills = FillCount;
    bool decoded = false;
    TProjectDocument document;
    try {
        document = DecodeProjectDocument(bytes, kMaterials);
        decoded = true;
        CheckWrittenAgain(document);
    } catch (const EProgramError&) {
    }
    FUZZ_CHECK(LayerCount == layerCount && SlopeLineCount == slopeLines && FillCount == fills);
    if (decoded) {
        ApplyDocument(document);
        // The next input starts from the load-time state again.
        SetGlobalsToLoadValues();
    }
    return 0;
}
