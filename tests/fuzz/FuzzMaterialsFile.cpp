// The materials file "MATERIALS CLASSIFICATION.zkc" over any bytes. A refused
// file leaves the four lists as they were; an accepted one gives counts that
// match the lists and enough USCS symbols for the group lists.
#include "tests/fuzz/FuzzCheck.h"

#include "app/MaterialsFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"

#include <vector>

namespace {

struct TListsState {
    std::vector<TStr20> Names, Symbols;
    std::int32_t NameCount = 0, SymbolCount = 0;
    bool operator==(const TListsState& o) const {
        return Names == o.Names && Symbols == o.Symbols && NameCount == o.NameCount && SymbolCount == o.SymbolCount;
    }
};

TListsState Capture() { return {MaterialNames, USCSSymbols, MaterialNameCount, USCSSymbolCount}; }

void SetKnownState() {
    MaterialNames = {TStr20(), TStr20("BEFORE SAND")};
    MaterialNameCount = 1;
    USCSSymbols = {TStr20(), TStr20("SW")};
    USCSSymbolCount = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    SetKnownState();
    const TListsState before = Capture();
    try {
        ApplyMaterialsFile(bytes);
    } catch (const EProgramError&) {
        FUZZ_CHECK(Capture() == before);
        return 0;
    }
    FUZZ_CHECK(MaterialNameCount >= 1 && static_cast<std::size_t>(MaterialNameCount) + 1 == MaterialNames.size());
    FUZZ_CHECK(USCSSymbolCount >= 25 && static_cast<std::size_t>(USCSSymbolCount) + 1 == USCSSymbols.size());
    FillUSCSGroupLists();
    return 0;
}
