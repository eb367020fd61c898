// The whole project document over any bytes: decoding changes no global
// state (the layer table and the slope model are checked to be untouched,
// whatever the outcome), and a document that decodes is written and read
// again to the same content.
#include "tests/fuzz/FuzzCheck.h"

#include "app/ProjectDocument.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kMaterials = 40;

void CheckWrittenAgain(const TProjectDocument& d) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const int32_t layerCount = LayerCount;
    const int slopeLines = SlopeLineCount;
    const int fills = FillCount;
    try {
        CheckWrittenAgain(DecodeProjectDocument(bytes, kMaterials));
    } catch (const EProgramError&) {
    }
    FUZZ_CHECK(LayerCount == layerCount && SlopeLineCount == slopeLines && FillCount == fills);
    return 0;
}
