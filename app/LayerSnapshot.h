#pragma once
// Byte layout of the main section of the project document, shared by the
// layer snapshot "tempsave" (written and read back when the number of layers
// changes) and the project document.
//
// Little-endian, no header or version: 32-bit counts, flags and choices (a
// reader keeps the low byte of flags and choices), IEEE doubles, texts as fixed
// 10- or 20-byte fields of a length byte and the first 9 or 19 characters.
#include "model/BinaryFile.h"  // the snapshot is written and read through the file module
#include "model/Globals.h"
#include "model/MainSection.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// File name of the layer snapshot in the program folder.
inline constexpr const char* LayerSnapshotFileName = "tempsave";

// The slope marker that may follow the main section of a document.
inline constexpr int32_t SlopeSectionMarker = -1326;

enum class TMainSectionKind {
    Document,  // after field 17: a marker 1 before the strengths, or the slope marker
    Snapshot   // after field 17: the manual-strength flag, then the strengths while the file goes on
};

// Encodes fields 1 to 17 and, when `writeStrengths`, the marker 1 and the
// strengths of every layer. LayerCount must equal LayerBlocks.size() and
// Strengths must hold one entry per layer when written.
std::vector<std::uint8_t> EncodeMainSection(const TMainSection& section, bool writeStrengths);

// The snapshot file this program wrote in one attempt, known by its device
// and file number, so that a failure later in the attempt removes that file
// and never another one put under its name (a link, another user's file).
struct TWrittenSnapshot {
    bool Written = false;
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
};

// Writes the snapshot atomically at `path` (a failure raises EProgramError as
// WriteFileReplacing does; nothing was written then) and returns the file it
// put there.
TWrittenSnapshot WriteLayerSnapshot(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Removes the file at `path` only when it is still the regular file `written`
// names; anything else of that name (no snapshot written, a link, a file put
// there since) is left alone. Returns whether a file was removed.
bool RemoveWrittenSnapshot(const std::string& path, const TWrittenSnapshot& written) noexcept;

// Decodes a main section. Raises EProgramError for a file that ends inside
// the fixed part, a layer block or the strengths, and for a material or
// density/stiffness choice outside its list; nothing is changed then.
TMainSection DecodeMainSection(const std::vector<std::uint8_t>& bytes, TMainSectionKind kind);
