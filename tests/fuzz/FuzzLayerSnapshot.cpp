// The main section of the layer snapshot "tempsave" (and of the project
// document) over any bytes, read both ways. Decoding changes no global state:
// the layer table is checked to be untouched whatever the outcome. A section
// that decodes is written and read again to the same bytes.
#include "tests/fuzz/FuzzCheck.h"

#include "app/LayerSnapshot.h"
#include "model/Globals.h"
#include "model/ProgramError.h"

#include <cmath>
#include <vector>

namespace {

void CheckWrittenAgain(const TMainSection& section) {
    FUZZ_CHECK(section.LayerBlocks.size() == static_cast<std::size_t>(section.LayerCount));
    FUZZ_CHECK(!section.StrengthsPresent || section.Strengths.size() == section.LayerBlocks.size());
    for (const TLayer& layer : section.LayerBlocks) {
        FUZZ_CHECK(std::isfinite(layer.StartDepth) && std::isfinite(layer.EndDepth));
        FUZZ_CHECK(static_cast<int>(layer.MaterialType) <= static_cast<int>(TMaterial::Organic));
    }
    const std::vector<std::uint8_t> once = EncodeMainSection(section, section.StrengthsPresent);
    const TMainSection again = DecodeMainSection(once, TMainSectionKind::Document);
    FUZZ_CHECK(EncodeMainSection(again, again.StrengthsPresent) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialized = [] {
        SetGlobalsToLoadValues();
        return true;
    }();
    (void)initialized;
    const std::vector<std::uint8_t> bytes(data, data + size);
    const int32_t layerCount = LayerCount;
    const std::size_t layers = Layers.size();
    for (TMainSectionKind kind : {TMainSectionKind::Snapshot, TMainSectionKind::Document}) {
        try {
            CheckWrittenAgain(DecodeMainSection(bytes, kind));
        } catch (const EProgramError&) {
        }
        FUZZ_CHECK(LayerCount == layerCount && Layers.size() == layers);
    }
    return 0;
}
