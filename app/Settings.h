#pragma once
// The settings file "Settings.zkc" in the program folder: 316 bytes,
// little-endian, fields one after the other without gaps.
//
//   offset width content
//        0     4 Int32 version (SettingsVersion, 1094)
//        4  9x 4 Int32 0/1 hint flags, in this order: Geotechnical Data,
//                Strength Parameters, Shallow Bearing Capacity, Pile Bearing
//                Capacity, Helical Piles, Expansive Soil, Flexible Walls,
//                Gravity Walls, Slope Stability
//       40     4 Int32 theme index (StyleIndex)
//       44     4 Int32 unit system, 0 US customary, 1 SI (UnitSystem)
//       48     4 Int32 metric bar series, 0 European, 1 Canadian (FootingMetricChoice)
//       52     8 IEEE double, factor of safety of shallow foundations (ShallowFoundationFS)
//       60   256 data folder: a length byte (0..255), then 255 bytes of
//                Windows-1252 characters (DataFolder)
//
// In memory, ProgramFolder and DataFolder hold file-system names (UTF-8);
// the folder field is converted to and from Windows-1252 here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::size_t kSettingsFileSize = 316;
// A file that ends right after the factor of safety is accepted (the data
// folder becomes the program folder).
inline constexpr std::size_t kSettingsSizeWithoutFolder = 60;
inline constexpr const char* kSettingsFileName = "Settings.zkc";

// Offsets of the fields.
namespace settings_layout {
inline constexpr std::size_t Version = 0;
inline constexpr std::size_t HintFlags = 4;  // nine Int32
inline constexpr std::size_t Theme = 40;
inline constexpr std::size_t Units = 44;
inline constexpr std::size_t MetricSeries = 48;
inline constexpr std::size_t FactorOfSafety = 52;
inline constexpr std::size_t Folder = 60;
inline constexpr std::size_t FolderFieldSize = 256;
}  // namespace settings_layout

// ProgramFolder + "Settings.zkc"; an empty program folder raises EProgramError.
std::string SettingsFilePath();

// The 316 bytes of the record from the current program state. A data folder
// whose Windows-1252 form is longer than 255 characters is not cut: the field
// then holds the program folder (or is empty if that is too long as well),
// and DataFolder keeps the full name in memory.
std::array<std::uint8_t, kSettingsFileSize> EncodeSettings();

// Writes the record into "Settings.zkc" in the program folder, replacing the
// file there. The bytes go to a temporary file in the same folder that
// replaces the settings file only when complete. The settings file is one of
// the program's own: a link, a pipe, a read-only file or another user's file
// in its place is not replaced. On failure the previous file stays as it was
// and EProgramError is raised:
// "THE SETTINGS FILE <path> COULD NOT BE WRITTEN: <the system's reason>".
void WriteSettingsFile();
// The same; a failure is not shown and gives false, with the error's text in
// `message` when given.
bool TryWriteSettingsFile(std::string* message = nullptr) noexcept;

// The reading of the start-up routine. Returns true when the file is usable:
// it exists, holds at least the 60 bytes up to the factor of safety and has
// the version SettingsVersion. Then StyleIndex (replaced by 14 unless it is
// 1..14 or 32), FootingMetricChoice (low byte), ShallowFoundationFS and
// DataFolder (the program folder when the file has no folder field) are
// taken from it; nothing else is kept. An unusable file changes nothing,
// except that a file whose version cannot be read is deleted.
bool ReadSettingsAtStart();
// The same rules applied to the bytes of a file read already (the first 316
// bytes at most): false, with nothing changed, for bytes that are unusable.
// A folder field that holds a NUL character gives the program folder.
bool ApplySettingsAtStart(std::span<const std::uint8_t> bytes);

// The first-run defaults, set in memory: all nine hint flags on, theme 14,
// US customary units, factor of safety 3.0, data folder = program folder.
// (FootingMetricChoice keeps its current value.)
void SetDefaultSettings();

// The reading by the main window (no version test). Returns false and changes
// nothing when the file cannot be read up to the factor of safety. Otherwise:
// each hint flag from its low byte; StyleIndex as stored; UnitSystem 0 or 1
// as stored, anything else 0, and FirstRunUnitChoice instead on a first run;
// FootingMetricChoice from its low byte; ShallowFoundationFS as stored unless
// it is 0.99999 or less or beyond the range of the factor of safety
// (model/InputRanges.h; or not a finite number), then 3.0; DataFolder from
// the folder field, or the program folder when the file has no folder field
// or that folder does not exist.
bool ReadSettingsFile();
// The same rules applied to the bytes of a file read already (the first 316
// bytes at most). A folder field that holds a NUL character counts as a folder
// that does not exist.
bool ApplySettingsFile(std::span<const std::uint8_t> bytes);

// Themes: StyleNames entries 0..13 and 31 (StyleIndex - 1 gives the entry).
void FillStyleNames();
inline constexpr std::int32_t kDefaultStyleIndex = 14;
bool IsValidStyleIndex(std::int32_t index);

// The show-hints flag of a page of the main page control, by its index there
// (Geotechnical Data 0, Strength Parameters 1, Shallow Bearing Capacity 2,
// Pile Bearing Capacity 3, Expansive Soil 4, Flexible Walls 5, Slope
// Stability 6, Helical Piles 7, Gravity Walls 8); nullptr for another index.
bool* ShowHintsFlagOfPage(int pageIndex);

// The settings part of the show-hints switch: stores the state of the check
// box as the flag of the page shown and rewrites the settings file. A failed
// write is not shown and leaves the previous file in place.
void StoreShowHintsAndWriteSettings(int pageIndex, bool checked);
