#pragma once
// Reader of the materials file "MATERIALS CLASSIFICATION.zkc" of the program
// folder: the material names and the USCS symbols of the layer grid's pick lists.
//
// Layout (little-endian, no header): int32 n, n material names (each a TStr20 in
// its 21-byte form), int32 m, m USCS symbols (TStr20). Bytes after the last
// symbol are ignored.
#include "model/Globals.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// File name of the materials file in the program folder.
inline constexpr const char* MaterialsFileName = "MATERIALS CLASSIFICATION.zkc";

// The largest materials file that is read: far above any real list (a name
// takes 21 bytes), so that a wrong file of any size is not taken into memory.
inline constexpr std::size_t MaterialsFileLimit = std::size_t(16) * 1024 * 1024;

// The two lists of the file, 1-based (element 0 empty).
struct TMaterialsFileContent {
    std::vector<TStr20> MaterialNames;
    std::vector<TStr20> USCSSymbols;
};

// Decodes the bytes of a materials file. Raises EProgramError for a file it
// cannot use: counts that are negative or do not fit the file's size, no
// material name at all, fewer than 25 USCS symbols (the USCS group lists take
// fixed positions up to 25), or a text whose length byte is above 20.
TMaterialsFileContent ParseMaterialsFile(const std::vector<std::uint8_t>& bytes);

// Reads the materials file at `path` into `MaterialNames`, `MaterialNameCount`,
// `USCSSymbols` and `USCSSymbolCount`. A missing, unreadable or damaged file
// raises EProgramError and leaves those variables as they were.
void ReadMaterialsFile(const std::string& path);
// The same for the bytes of a file read already.
void ApplyMaterialsFile(const std::vector<std::uint8_t>& bytes);

// Fills the four USCS group lists from fixed positions of `USCSSymbols`
// (gravels 1..9, sands 10..18, silts 20, 21, 24, 19, 23, clays 22, 21, 25, 19,
// 23); each list has 10 entries used from index 1. Raises EProgramError when
// `USCSSymbols` holds fewer than 25 symbols.
void FillUSCSGroupLists();
