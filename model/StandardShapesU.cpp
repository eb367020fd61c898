#include "model/StandardShapesU.h"

#include "model/ProgramError.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace section_tables {

namespace {

// Reads the whole file; the tables are a few kilobytes, so a file larger than
// `limit` is already known to be too long and is not read further.
std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName, std::size_t limit, const std::string& what) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) RaiseProgramError("CANNOT OPEN THE " + what + " FILE " + fileName);
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > limit) break;
    }
    if (in.bad()) RaiseProgramError("CANNOT READ THE " + what + " FILE " + fileName);
    return bytes;
}

double ReadDouble(const std::uint8_t* p, const std::string& what) {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    const double v = std::bit_cast<double>(u);
    if (!std::isfinite(v)) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A VALUE IS NOT A NUMBER");
    return v;
}

// A length-prefixed text of `width` character bytes.
std::string ReadText(const std::uint8_t* p, std::size_t width, const std::string& what) {
    const std::size_t n = p[0];
    if (n > width) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A NAME IS LONGER THAN ITS FIELD");
    return std::string(reinterpret_cast<const char*>(p + 1), n);
}

}  // namespace

std::vector<THPPile> ReadHPPileTable(const std::string& fileName) {
    const std::string what = "H-PILE TABLE";
    const std::size_t recordSize = HPPileRecordSize;
    const std::size_t maxRecords = HPPileTableSize;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName, recordSize * maxRecords, what);

    std::vector<THPPile> table(maxRecords);
    for (std::size_t i = 0; i < table.size(); ++i) table[i].ID = static_cast<int32_t>(i);

    std::size_t at = 0;
    for (std::size_t i = 0; at < bytes.size(); ++i) {
        if (i >= maxRecords) RaiseProgramError("THE " + what + " FILE HOLDS MORE THAN 21 SECTIONS");
        if (bytes.size() - at < recordSize) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A RECORD IS CUT SHORT");
        const std::uint8_t* r = bytes.data() + at;
        THPPile& e = table[i];
        e.USAName = ReadText(r, 10, what);
        e.Weight = ReadDouble(r + 11, what);
        e.Area = ReadDouble(r + 19, what);
        e.Depth = ReadDouble(r + 27, what);
        e.FlangeWidth = ReadDouble(r + 35, what);
        e.WebThickness = ReadDouble(r + 43, what);
        e.FlangeThickness = ReadDouble(r + 51, what);
        e.Ix = ReadDouble(r + 59, what);
        e.Zx = ReadDouble(r + 67, what);
        e.Sx = ReadDouble(r + 75, what);
        e.rx = ReadDouble(r + 83, what);
        e.Iy = ReadDouble(r + 91, what);
        e.Zy = ReadDouble(r + 99, what);
        e.Sy = ReadDouble(r + 107, what);
        e.ry = ReadDouble(r + 115, what);
        e.J = ReadDouble(r + 123, what);
        e.Cw = ReadDouble(r + 131, what);
        e.MetricName = ReadText(r + 139, 10, what);
        if (const auto tab = e.MetricName.find('\t'); tab != std::string::npos) e.MetricName.erase(tab, 1);
        at += recordSize;
    }
    return table;
}

std::vector<TSheetPile> ReadSheetPileTable(const std::string& fileName) {
    const std::string what = "SHEET-PILE TABLE";
    const std::size_t recordSize = SheetPileRecordSize;
    const std::size_t maxRecords = MaxSheetPileSections;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName, recordSize * maxRecords, what);

    std::vector<TSheetPile> table(SheetPileTableSize);
    for (std::size_t i = 0; i < table.size(); ++i) table[i].ID = static_cast<int32_t>(i);

    std::size_t at = 0;
    std::size_t count = 0;
    while (at < bytes.size()) {
        // The table must keep room for the two rows appended below.
        if (count >= maxRecords) RaiseProgramError("THE " + what + " FILE HOLDS MORE THAN 13 SECTIONS");
        if (bytes.size() - at < recordSize) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A RECORD IS CUT SHORT");
        const std::uint8_t* r = bytes.data() + at;
        TSheetPile& e = table[count];
        e.USAName = ReadText(r, 6, what);
        e.Sx = ReadDouble(r + 7, what);
        e.Ix = ReadDouble(r + 15, what);
        at += recordSize;
        ++count;
    }
    TSheetPile& stiff = table[count];
    stiff.USAName = "STIFF";
    stiff.Ix = 10000000.0;
    stiff.Sx = 10000000.0;
    TSheetPile& custom = table[count + 1];
    custom.USAName = "CUSTOM";
    custom.Ix = 0.0;
    custom.Sx = 0.0;
    return table;
}

}  // namespace section_tables

void LoadHPPileTable() {
    std::vector<THPPile> table = section_tables::ReadHPPileTable(ProgramFolder + HPPileTableFileName);
    HPPiles = std::move(table);
    HPPileCount = HPPileTableSize;
}

void LoadSheetPileTable() {
    std::vector<TSheetPile> table = section_tables::ReadSheetPileTable(ProgramFolder + SheetPileTableFileName);
    SheetPiles = std::move(table);
    SheetPileCount = SheetPileTableSize;
}
