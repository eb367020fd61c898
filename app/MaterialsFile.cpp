#include "app/MaterialsFile.h"

#include "model/BinaryFile.h"
#include "model/ProgramError.h"

namespace {

constexpr int32_t MinimumUSCSSymbols = 25;

// Reads a count and the `count` texts after it.
std::vector<TStr20> ReadList(TByteReader& r, const char* what) {
    const int32_t count = r.Int32(std::string("THE NUMBER OF ") + what);
    const std::size_t room = r.Left() / TStr20::StoredSize;
    if (count < 0 || static_cast<std::size_t>(count) > room)
        RaiseProgramError(std::string("THE MATERIALS FILE IS DAMAGED: THE NUMBER OF ") + what +
                          " DOES NOT FIT THE SIZE OF THE FILE");
    std::vector<TStr20> list(static_cast<std::size_t>(count) + 1);
    for (int32_t k = 1; k <= count; ++k) {
        const auto field = r.Bytes(TStr20::StoredSize, what);
        list[static_cast<std::size_t>(k)] = TStr20::ReadFrom(field.data(), field.size());
    }
    return list;
}

}  // namespace

TMaterialsFileContent ParseMaterialsFile(const std::vector<std::uint8_t>& bytes) {
    TMaterialsFileContent c;
    TByteReader r(bytes, "THE MATERIALS FILE IS DAMAGED");
    c.MaterialNames = ReadList(r, "MATERIAL NAMES");
    if (c.MaterialNames.size() < 2) RaiseProgramError("THE MATERIALS FILE IS DAMAGED: IT HOLDS NO MATERIAL NAME");
    c.USCSSymbols = ReadList(r, "USCS SYMBOLS");
    if (static_cast<int32_t>(c.USCSSymbols.size()) - 1 < MinimumUSCSSymbols)
        RaiseProgramError("THE MATERIALS FILE IS DAMAGED: IT HOLDS FEWER THAN 25 USCS SYMBOLS");
    return c;
}

void ReadMaterialsFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    switch (TryReadFileStart(path, MaterialsFileLimit + 1, bytes, &reason)) {
        case TFileReadOutcome::Missing: RaiseProgramError("THE MATERIALS FILE CANNOT BE OPENED: " + path);
        case TFileReadOutcome::Failed: RaiseProgramError("THE MATERIALS FILE CANNOT BE READ: " + path + ": " + reason);
        case TFileReadOutcome::Read: break;
    }
    if (bytes.size() > MaterialsFileLimit) RaiseProgramError("THE MATERIALS FILE IS TOO LARGE: " + path);
    ApplyMaterialsFile(bytes);
}

void ApplyMaterialsFile(const std::vector<std::uint8_t>& bytes) {
    TMaterialsFileContent c = ParseMaterialsFile(bytes);
    MaterialNameCount = static_cast<int32_t>(c.MaterialNames.size()) - 1;
    USCSSymbolCount = static_cast<int32_t>(c.USCSSymbols.size()) - 1;
    MaterialNames = std::move(c.MaterialNames);
    USCSSymbols = std::move(c.USCSSymbols);
}

void FillUSCSGroupLists() {
    if (static_cast<int32_t>(USCSSymbols.size()) - 1 < MinimumUSCSSymbols)
        RaiseProgramError("THE USCS SYMBOLS OF THE MATERIALS FILE ARE INCOMPLETE");
    auto fill = [](std::vector<TStr20>& list, std::initializer_list<int> positions) {
        list.assign(10, TStr20());
        int k = 1;
        for (int p : positions) list[static_cast<std::size_t>(k++)] = USCSSymbols[static_cast<std::size_t>(p)];
    };
    fill(USCSGravelSymbols, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    fill(USCSSandSymbols, {10, 11, 12, 13, 14, 15, 16, 17, 18});
    fill(USCSSiltSymbols, {20, 21, 24, 19, 23});
    fill(USCSClaySymbols, {22, 21, 25, 19, 23});
}
