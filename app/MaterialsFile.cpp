#include "app/MaterialsFile.h"

#include "model/ProgramError.h"

#include <fstream>
#include <iterator>

namespace {

constexpr int32_t MinimumUSCSSymbols = 25;

int32_t ReadInt32(const std::vector<std::uint8_t>& b, std::size_t at) {
    const uint32_t v = static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
                       (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
    return static_cast<int32_t>(v);
}

// Reads a count at `at` and the `count` texts after it; advances `at`.
std::vector<TStr20> ReadList(const std::vector<std::uint8_t>& b, std::size_t& at, const char* what) {
    if (b.size() < at + 4)
        RaiseProgramError(std::string("THE MATERIALS FILE IS DAMAGED: THE NUMBER OF ") + what + " IS MISSING");
    const int32_t count = ReadInt32(b, at);
    at += 4;
    const std::size_t room = (b.size() - at) / TStr20::StoredSize;
    if (count < 0 || static_cast<std::size_t>(count) > room)
        RaiseProgramError(std::string("THE MATERIALS FILE IS DAMAGED: THE NUMBER OF ") + what +
                          " DOES NOT FIT THE SIZE OF THE FILE");
    std::vector<TStr20> list(static_cast<std::size_t>(count) + 1);
    for (int32_t k = 1; k <= count; ++k) {
        list[static_cast<std::size_t>(k)] = TStr20::ReadFrom(b.data() + at, b.size() - at);
        at += TStr20::StoredSize;
    }
    return list;
}

}  // namespace

TMaterialsFileContent ParseMaterialsFile(const std::vector<std::uint8_t>& bytes) {
    TMaterialsFileContent c;
    std::size_t at = 0;
    c.MaterialNames = ReadList(bytes, at, "MATERIAL NAMES");
    if (c.MaterialNames.size() < 2) RaiseProgramError("THE MATERIALS FILE IS DAMAGED: IT HOLDS NO MATERIAL NAME");
    c.USCSSymbols = ReadList(bytes, at, "USCS SYMBOLS");
    if (static_cast<int32_t>(c.USCSSymbols.size()) - 1 < MinimumUSCSSymbols)
        RaiseProgramError("THE MATERIALS FILE IS DAMAGED: IT HOLDS FEWER THAN 25 USCS SYMBOLS");
    return c;
}

void ReadMaterialsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseProgramError("THE MATERIALS FILE CANNOT BE OPENED: " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) RaiseProgramError("THE MATERIALS FILE CANNOT BE READ: " + path);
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
