#pragma once
// Readers of the two steel-section tables of the program folder.
//
// "AISC Shapes Database v14.1-HP.zkc": 150-byte records, no header, numbers as
// little-endian IEEE doubles:
//   0  name (length byte 0..10 + 10 bytes)      -> USAName
//   11 Weight, 19 Area, 27 Depth, 35 FlangeWidth, 43 WebThickness,
//   51 FlangeThickness, 59 Ix, 67 Zx, 75 Sx, 83 rx, 91 Iy, 99 Zy, 107 Sy,
//   115 ry, 123 J, 131 Cw (note Zx before Sx and Zy before Sy)
//   139 metric name (length byte 0..10 + 10 bytes; its first tab is dropped)
// "Standard Sheet Piles.zkc": 23-byte records:
//   0 name (length byte 0..6 + 6 bytes), 7 Sx, 15 Ix (per unit wall length).
// Texts are 8-bit Windows-1252 and are kept as they are.
//
// The tables in memory always have 21 H-pile entries and 15 sheet-pile
// entries (the sections of the file, then "STIFF" and "CUSTOM"); entries the
// file does not fill keep empty names and zero values, and each entry's ID is
// its index. A file that cannot be opened, a record cut short, a text longer
// than its field, a number that is not finite, more than 21 H-pile records or
// more than 13 sheet-pile records raise EProgramError and leave the tables in
// memory as they were.
#include "model/Globals.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* HPPileTableFileName = "AISC Shapes Database v14.1-HP.zkc";
inline constexpr const char* SheetPileTableFileName = "Standard Sheet Piles.zkc";

inline constexpr int HPPileTableSize = 21;      // entries of HPPiles
inline constexpr int SheetPileTableSize = 15;   // entries of SheetPiles
inline constexpr int MaxSheetPileSections = 13; // sections the file may hold
inline constexpr int HPPileRecordSize = 150;
inline constexpr int SheetPileRecordSize = 23;

// Fills HPPiles and HPPileCount from the H-pile table file of ProgramFolder.
void LoadHPPileTable();
// Fills SheetPiles and SheetPileCount from the sheet-pile table file of
// ProgramFolder and appends "STIFF" (Ix = Sx = 10000000) and "CUSTOM" (0, 0).
void LoadSheetPileTable();
// The last step of each loader: the table read becomes the table in memory.
void LoadHPPileTableFrom(std::vector<THPPile> table);
void LoadSheetPileTableFrom(std::vector<TSheetPile> table);

namespace stratavon {
// The tables as the two loaders build them, read from the named file.
std::vector<THPPile> ReadHPPileTable(const std::string& fileName);
std::vector<TSheetPile> ReadSheetPileTable(const std::string& fileName);
// The same from the bytes of a file read already.
std::vector<THPPile> DecodeHPPileTable(std::span<const std::uint8_t> bytes);
std::vector<TSheetPile> DecodeSheetPileTable(std::span<const std::uint8_t> bytes);
}  // namespace stratavon
