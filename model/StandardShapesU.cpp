#include "model/StandardShapesU.h"

#include "model/BinaryFile.h"
#include "model/ProgramError.h"

#include <cmath>
#include <cstdint>

namespace section_tables {

namespace {

// Reads the whole file; the tables are a few kilobytes, so a file larger than
// `limit` is already known to be too long and is not read further.
std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName, std::size_t limit, const std::string& what) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    switch (TryReadFileStart(fileName, limit + 1, bytes, &reason)) {
        case TFileReadOutcome::Missing: RaiseProgramError("CANNOT OPEN THE " + what + " FILE " + fileName);
        case TFileReadOutcome::Failed: RaiseProgramError("CANNOT READ THE " + what + " FILE " + fileName + ": " + reason);
        case TFileReadOutcome::Read: break;
    }
    return bytes;
}

double ReadDouble(TByteReader& r, const std::string& what) {
    const double v = r.Double();
    if (!std::isfinite(v)) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A VALUE IS NOT A NUMBER");
    return v;
}

// A length-prefixed text of `width` character bytes.
std::string ReadText(TByteReader& r, std::size_t width, const std::string& what) {
    const auto field = r.Bytes(width + 1);
    const std::size_t n = field[0];
    if (n > width) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A NAME IS LONGER THAN ITS FIELD");
    return std::string(reinterpret_cast<const char*>(field.data() + 1), n);
}

}  // namespace

std::vector<THPPile> ReadHPPileTable(const std::string& fileName) {
    return DecodeHPPileTable(ReadFileBytes(fileName, std::size_t(HPPileRecordSize) * HPPileTableSize, "H-PILE TABLE"));
}

std::vector<THPPile> DecodeHPPileTable(std::span<const std::uint8_t> bytes) {
    const std::string what = "H-PILE TABLE";
    const std::size_t recordSize = HPPileRecordSize;
    const std::size_t maxRecords = HPPileTableSize;

    std::vector<THPPile> table(maxRecords);
    for (std::size_t i = 0; i < table.size(); ++i) table[i].ID = static_cast<int32_t>(i);

    std::size_t at = 0;
    for (std::size_t i = 0; at < bytes.size(); ++i) {
        if (i >= maxRecords) RaiseProgramError("THE " + what + " FILE HOLDS MORE THAN 21 SECTIONS");
        if (bytes.size() - at < recordSize) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A RECORD IS CUT SHORT");
        TByteReader r(bytes.subspan(at, recordSize));
        THPPile& e = table[i];
        e.USAName = ReadText(r, 10, what);
        // The doubles in the order of the record (Zx before Sx, Zy before Sy).
        for (double* field : {&e.Weight, &e.Area, &e.Depth, &e.FlangeWidth, &e.WebThickness, &e.FlangeThickness,
                              &e.Ix, &e.Zx, &e.Sx, &e.rx, &e.Iy, &e.Zy, &e.Sy, &e.ry, &e.J, &e.Cw})
            *field = ReadDouble(r, what);
        e.MetricName = ReadText(r, 10, what);
        if (const auto tab = e.MetricName.find('\t'); tab != std::string::npos) e.MetricName.erase(tab, 1);
        at += recordSize;
    }
    return table;
}

std::vector<TSheetPile> ReadSheetPileTable(const std::string& fileName) {
    return DecodeSheetPileTable(
        ReadFileBytes(fileName, std::size_t(SheetPileRecordSize) * MaxSheetPileSections, "SHEET-PILE TABLE"));
}

std::vector<TSheetPile> DecodeSheetPileTable(std::span<const std::uint8_t> bytes) {
    const std::string what = "SHEET-PILE TABLE";
    const std::size_t recordSize = SheetPileRecordSize;
    const std::size_t maxRecords = MaxSheetPileSections;

    std::vector<TSheetPile> table(SheetPileTableSize);
    for (std::size_t i = 0; i < table.size(); ++i) table[i].ID = static_cast<int32_t>(i);

    std::size_t at = 0;
    std::size_t count = 0;
    while (at < bytes.size()) {
        // The table must keep room for the two rows appended below.
        if (count >= maxRecords) RaiseProgramError("THE " + what + " FILE HOLDS MORE THAN 13 SECTIONS");
        if (bytes.size() - at < recordSize) RaiseProgramError("THE " + what + " FILE IS DAMAGED: A RECORD IS CUT SHORT");
        TByteReader r(bytes.subspan(at, recordSize));
        TSheetPile& e = table[count];
        e.USAName = ReadText(r, 6, what);
        e.Sx = ReadDouble(r, what);
        e.Ix = ReadDouble(r, what);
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

void LoadHPPileTable() { LoadHPPileTableFrom(section_tables::ReadHPPileTable(ProgramFilePath(HPPileTableFileName))); }

void LoadSheetPileTable() {
    LoadSheetPileTableFrom(section_tables::ReadSheetPileTable(ProgramFilePath(SheetPileTableFileName)));
}

void LoadHPPileTableFrom(std::vector<THPPile> table) {
    HPPiles = std::move(table);
    HPPileCount = HPPileTableSize;
}

void LoadSheetPileTableFrom(std::vector<TSheetPile> table) {
    SheetPiles = std::move(table);
    SheetPileCount = SheetPileTableSize;
}
