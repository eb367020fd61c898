#include "app/Settings.h"

#include "model/InputRanges.h"

#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"

#include <cmath>
#include <vector>

namespace {

using namespace settings_layout;

// ---- Windows-1252 ---------------------------------------------------------

// Characters 0x80..0x9F of Windows-1252; the five unassigned bytes stand for
// the control characters of the same number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The characters of a UTF-8 text; each byte that does not begin a valid
// sequence stands for one replacement character.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    auto continuation = [&](std::size_t k) { return k < n && (byteAt(k) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char b0 = byteAt(i);
        if (b0 < 0x80) {
            out += char32_t(b0);
            ++i;
        } else if (b0 >= 0xC2 && b0 <= 0xDF && continuation(i + 1)) {
            out += (char32_t(b0 & 0x1F) << 6) | (byteAt(i + 1) & 0x3F);
            i += 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF && continuation(i + 1) && continuation(i + 2) &&
                   !(b0 == 0xE0 && byteAt(i + 1) < 0xA0) && !(b0 == 0xED && byteAt(i + 1) >= 0xA0)) {
            out += (char32_t(b0 & 0x0F) << 12) | (char32_t(byteAt(i + 1) & 0x3F) << 6) | (byteAt(i + 2) & 0x3F);
            i += 3;
        } else if (b0 >= 0xF0 && b0 <= 0xF4 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3) &&
                   !(b0 == 0xF0 && byteAt(i + 1) < 0x90) && !(b0 == 0xF4 && byteAt(i + 1) >= 0x90)) {
            out += (char32_t(b0 & 0x07) << 18) | (char32_t(byteAt(i + 1) & 0x3F) << 12) |
                   (char32_t(byteAt(i + 2) & 0x3F) << 6) | (byteAt(i + 3) & 0x3F);
            i += 4;
        } else {
            out += kReplacementCharacter;
            ++i;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string Utf8ToAnsi(const std::string& utf8) {
    std::string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = char(c);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kHighControls[i] == c) byte = char(0x80 + i);
        }
        out += byte;
    }
    return out;
}

// Every Windows-1252 character lies in the basic plane.
std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    for (unsigned char b : ansi) AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char32_t(b));
    return out;
}

// The hint flags in the order of the file.
std::array<bool*, 9> HintFlagsInFileOrder() {
    return {&ShowHintsGeotechnical, &ShowHintsStrength, &ShowHintsShallow,
            &ShowHintsPiles,        &ShowHintsHelical,  &ShowHintsExpansive,
            &ShowHintsFlexibleWalls, &ShowHintsGravityWalls, &ShowHintsSlope};
}

// ---- reading ----------------------------------------------------------------

enum class TReadOutcome { Missing, Unopenable, NoVersion, Read };

struct TFileBytes {
    TReadOutcome Outcome = TReadOutcome::Missing;
    std::vector<std::uint8_t> Bytes;
};

TFileBytes ReadFileBytes() {
    TFileBytes result;
    switch (TryReadFileStart(SettingsFilePath(), kSettingsFileSize, result.Bytes)) {
        case TFileReadOutcome::Missing: result.Outcome = TReadOutcome::Missing; break;
        case TFileReadOutcome::Failed: result.Outcome = TReadOutcome::Unopenable; break;
        case TFileReadOutcome::Read:
            result.Outcome = result.Bytes.size() < 4 ? TReadOutcome::NoVersion : TReadOutcome::Read;
            break;
    }
    return result;
}

// The data folder of the file: the folder field, or the program folder when
// the file has none or its name holds a NUL character (no file-system name
// can, and the rest of the program would see only the part before it).
std::string FolderOfFile(TByteReader& r) {
    if (r.Size() < Folder + FolderFieldSize) return ProgramFolder;
    r.Seek(Folder);
    const std::size_t length = r.Byte();
    const std::string folder = AnsiToUtf8(r.Chars(length));
    if (folder.find('\0') != std::string::npos) return ProgramFolder;
    return folder;
}

}  // namespace

std::string SettingsFilePath() { return ProgramFilePath(kSettingsFileName); }

bool IsValidStyleIndex(std::int32_t index) { return (index >= 1 && index <= 14) || index == 32; }

void FillStyleNames() {
    static const char* const names[14] = {
        "Amethyst Kamri",     "Aqua Graphite",       "Auric",
        "Cyan Dusk",          "Cyan Night",          "Glossy",
        "Golden Graphite",    "Iceberg Classico",    "Obsidian",
        "Ruby Graphite",      "Smokey Quartz Kamri", "Metropolis UI Blue",
        "Metropolis UI Green", "Amethyst Kamri.hue.000000AA",
    };
    for (int i = 0; i < 14; ++i) StyleNames[i] = names[i];
    StyleNames[31] = "Windows";
}

std::array<std::uint8_t, kSettingsFileSize> EncodeSettings() {
    TByteWriter w;
    w.Int32(SettingsVersion);
    for (bool* flag : HintFlagsInFileOrder()) w.Int32(*flag ? 1 : 0);
    w.Int32(StyleIndex);
    w.Int32(UnitSystem);
    w.Int32(FootingMetricChoice);
    w.Double(ShallowFoundationFS);

    std::string folder = Utf8ToAnsi(DataFolder);
    if (folder.size() > 255) folder = Utf8ToAnsi(ProgramFolder);
    if (folder.size() > 255) folder.clear();
    w.Byte(std::uint8_t(folder.size()));
    w.Chars(folder);
    w.Zeros(kSettingsFileSize - w.Size());

    std::array<std::uint8_t, kSettingsFileSize> b{};
    std::copy(w.Data().begin(), w.Data().end(), b.begin());
    return b;
}

void WriteSettingsFile() {
    const std::string path = SettingsFilePath();
    const auto bytes = EncodeSettings();
    std::string reason;
    if (!TryWriteFileReplacing(path, bytes.data(), bytes.size(), &reason))
        RaiseProgramError("THE SETTINGS FILE " + path + " COULD NOT BE WRITTEN: " + reason);
}

bool TryWriteSettingsFile(std::string* message) noexcept {
    try {
        WriteSettingsFile();
        return true;
    } catch (const std::exception& e) {
        try {
            if (message) *message = e.what();
        } catch (...) {
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool ReadSettingsAtStart() {
    const TFileBytes file = ReadFileBytes();
    if (file.Outcome == TReadOutcome::NoVersion) {
        RemoveFile(SettingsFilePath());
        return false;
    }
    if (file.Outcome != TReadOutcome::Read) return false;
    return ApplySettingsAtStart(file.Bytes);
}

bool ApplySettingsAtStart(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSettingsSizeWithoutFolder) {
        // A file of the right version that ends before the folder field's
        // place is taken as a file of another version.
        return false;
    }
    TByteReader r(bytes);
    if (r.Int32() != SettingsVersion) return false;
    r.Seek(Theme);
    const std::int32_t theme = r.Int32();
    r.Seek(MetricSeries);
    const std::uint8_t series = std::uint8_t(r.Int32() & 0xFF);
    const double fs = r.Double();
    const std::string folder = FolderOfFile(r);

    StyleIndex = IsValidStyleIndex(theme) ? theme : kDefaultStyleIndex;
    FootingMetricChoice = series;
    // Tested by the main window's reading; only a value that is no number at
    // all is kept out of memory here.
    ShallowFoundationFS = std::isfinite(fs) ? fs : 3.0;
    DataFolder = folder;
    return true;
}

void SetDefaultSettings() {
    for (bool* flag : HintFlagsInFileOrder()) *flag = true;
    StyleIndex = kDefaultStyleIndex;
    UnitSystem = 0;
    ShallowFoundationFS = 3.0;
    DataFolder = ProgramFolder;
}

bool ReadSettingsFile() {
    const TFileBytes file = ReadFileBytes();
    if (file.Outcome != TReadOutcome::Read) return false;
    return ApplySettingsFile(file.Bytes);
}

bool ApplySettingsFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSettingsSizeWithoutFolder) return false;
    TByteReader r(bytes);
    r.Seek(HintFlags);
    std::array<bool, 9> flags{};
    for (bool& flag : flags) flag = (r.Int32() & 0xFF) != 0;
    const std::int32_t theme = r.Int32();
    const std::int32_t units = r.Int32();
    const std::uint8_t series = std::uint8_t(r.Int32() & 0xFF);
    const double fs = r.Double();
    std::string folder = FolderOfFile(r);
    if (!IsExistingFolder(folder)) folder = ProgramFolder;

    const auto targets = HintFlagsInFileOrder();
    for (std::size_t i = 0; i < targets.size(); ++i) *targets[i] = flags[i];
    StyleIndex = theme;
    UnitSystem = (units == 0 || units == 1) ? std::uint8_t(units) : std::uint8_t(0);
    if (FirstRun) UnitSystem = FirstRunUnitChoice;
    FootingMetricChoice = series;
    // Above 0.99999 and within the range the footing page and the document
    // take, so that a project is never refused its save for a factor that
    // came from this file.
    ShallowFoundationFS = (fs > 0.99999 && InRange(input_range::FactorOfSafety, fs, 0)) ? fs : 3.0;
    DataFolder = folder;
    return true;
}

bool* ShowHintsFlagOfPage(int pageIndex) {
    switch (pageIndex) {
        case 0: return &ShowHintsGeotechnical;
        case 1: return &ShowHintsStrength;
        case 2: return &ShowHintsShallow;
        case 3: return &ShowHintsPiles;
        case 4: return &ShowHintsExpansive;
        case 5: return &ShowHintsFlexibleWalls;
        case 6: return &ShowHintsSlope;
        case 7: return &ShowHintsHelical;
        case 8: return &ShowHintsGravityWalls;
        default: return nullptr;
    }
}

void StoreShowHintsAndWriteSettings(int pageIndex, bool checked) {
    if (bool* flag = ShowHintsFlagOfPage(pageIndex)) *flag = checked;
    TryWriteSettingsFile();
}
