// The sheet-pile table "Standard Sheet Piles.zkc" over any bytes. A refused
// file leaves the table in memory as it was; an accepted one gives 15 entries
// of finite numbers with "STIFF" and "CUSTOM" right after the file's sections.
#include "tests/fuzz/FuzzCheck.h"

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/StandardShapesU.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The loader reads one byte beyond the 13 records at most.
    const std::span<const std::uint8_t> bytes(
        data, std::min<std::size_t>(size, SheetPileRecordSize * MaxSheetPileSections + 1));
    std::vector<TSheetPile> known(1);
    known[0].USAName = "BEFORE";
    known[0].Ix = 2.5;
    LoadSheetPileTableFrom(known);
    SheetPileCount = 1;
    const std::vector<TSheetPile> before = SheetPiles;
    try {
        LoadSheetPileTableFrom(stratavon::DecodeSheetPileTable(bytes));
    } catch (const EProgramError&) {
        FUZZ_CHECK(SheetPiles == before && SheetPileCount == 1);
        return 0;
    }
    FUZZ_CHECK(SheetPiles.size() == std::size_t(SheetPileTableSize) && SheetPileCount == SheetPileTableSize);
    const std::size_t sections = bytes.size() / SheetPileRecordSize;
    FUZZ_CHECK(sections * SheetPileRecordSize == bytes.size() && sections <= std::size_t(MaxSheetPileSections));
    FUZZ_CHECK(SheetPiles[sections].USAName == "STIFF" && SheetPiles[sections + 1].USAName == "CUSTOM");
    for (std::size_t i = 0; i < SheetPiles.size(); ++i) {
        const TSheetPile& e = SheetPiles[i];
        FUZZ_CHECK(e.ID == static_cast<std::int32_t>(i));
        FUZZ_CHECK(e.USAName.size() <= 6);
        FUZZ_CHECK(std::isfinite(e.Sx) && std::isfinite(e.Ix));
    }
    return 0;
}
