// The H-pile table "AISC Shapes Database v14.1-HP.zkc" over any bytes. A
// refused file leaves the table in memory as it was; an accepted one gives 21
// entries of finite numbers, each entry's ID its index.
#include "tests/fuzz/FuzzCheck.h"

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/StandardShapesU.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The loader reads one byte beyond the 21 records at most.
    const std::span<const std::uint8_t> bytes(data, std::min<std::size_t>(size, HPPileRecordSize * HPPileTableSize + 1));
    std::vector<THPPile> known(1);
    known[0].USAName = "BEFORE";
    known[0].Area = 1.5;
    LoadHPPileTableFrom(known);
    HPPileCount = 1;
    const std::vector<THPPile> before = HPPiles;
    try {
        LoadHPPileTableFrom(stratavon::DecodeHPPileTable(bytes));
    } catch (const EProgramError&) {
        FUZZ_CHECK(HPPiles == before && HPPileCount == 1);
        return 0;
    }
    FUZZ_CHECK(HPPiles.size() == std::size_t(HPPileTableSize) && HPPileCount == HPPileTableSize);
    for (std::size_t i = 0; i < HPPiles.size(); ++i) {
        const THPPile& e = HPPiles[i];
        FUZZ_CHECK(e.ID == static_cast<std::int32_t>(i));
        FUZZ_CHECK(e.USAName.size() <= 10 && e.MetricName.size() <= 10);
        for (double v : {e.Weight, e.Area, e.Depth, e.FlangeWidth, e.WebThickness, e.FlangeThickness, e.Ix, e.Zx,
                         e.Sx, e.rx, e.Iy, e.Zy, e.Sy, e.ry, e.J, e.Cw})
            FUZZ_CHECK(std::isfinite(v));
    }
    return 0;
}
