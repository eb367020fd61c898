#include "app/Settings.h"

#include "model/Globals.h"
#include "model/ProgramError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <bit>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

std::string Utf8ToAnsi(const std::string& utf8) {
    std::string out;
    for (char32_t c : QString::fromStdString(utf8).toUcs4()) {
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

std::string AnsiToUtf8(std::string_view ansi) {
    QString text;
    for (unsigned char b : ansi) {
        const char32_t c = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char32_t(b);
        text += QString::fromUcs4(&c, 1);
    }
    return text.toStdString();
}

// ---- little-endian fields -------------------------------------------------

void PutInt32(std::uint8_t* at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(u >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t* at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(at[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

void PutDouble(std::uint8_t* at, double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) at[i] = std::uint8_t(u >> (8 * i));
}

double GetDouble(const std::uint8_t* at) {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= std::uint64_t(at[i]) << (8 * i);
    return std::bit_cast<double>(u);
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
    QFile file(QString::fromStdString(SettingsFilePath()));
    if (!file.exists()) return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.Outcome = TReadOutcome::Unopenable;
        return result;
    }
    const QByteArray data = file.read(qint64(kSettingsFileSize));
    file.close();
    if (data.size() < 4) {
        result.Outcome = TReadOutcome::NoVersion;
        return result;
    }
    result.Outcome = TReadOutcome::Read;
    result.Bytes.assign(data.begin(), data.end());
    return result;
}

bool HasFolderField(const std::vector<std::uint8_t>& b) { return b.size() >= Folder + FolderFieldSize; }

std::string FolderField(const std::vector<std::uint8_t>& b) {
    const std::size_t length = b[Folder];
    return AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(b.data()) + Folder + 1, length));
}

bool FolderExists(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(folder), error);
}

// Writes the bytes into a new file beside `target` and renames it over the
// target once every byte is on disk. On failure the new file is removed and
// the target is left as it was. (Each write is checked: a short write counts
// as a failure.)
bool ReplaceFileWith(const std::string& target, const std::uint8_t* data, std::size_t size) {
    static unsigned counter = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

std::string SettingsFilePath() { return ProgramFolder + kSettingsFileName; }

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
    std::array<std::uint8_t, kSettingsFileSize> b{};
    PutInt32(&b[Version], SettingsVersion);
    const auto flags = HintFlagsInFileOrder();
    for (std::size_t i = 0; i < flags.size(); ++i) PutInt32(&b[HintFlags + 4 * i], *flags[i] ? 1 : 0);
    PutInt32(&b[Theme], StyleIndex);
    PutInt32(&b[Units], UnitSystem);
    PutInt32(&b[MetricSeries], FootingMetricChoice);
    PutDouble(&b[FactorOfSafety], ShallowFoundationFS);

    std::string folder = Utf8ToAnsi(DataFolder);
    if (folder.size() > 255) folder = Utf8ToAnsi(ProgramFolder);
    if (folder.size() > 255) folder.clear();
    b[Folder] = std::uint8_t(folder.size());
    for (std::size_t i = 0; i < folder.size(); ++i) b[Folder + 1 + i] = std::uint8_t(folder[i]);
    return b;
}

void WriteSettingsFile() {
    const auto bytes = EncodeSettings();
    if (!ReplaceFileWith(SettingsFilePath(), bytes.data(), bytes.size()))
        RaiseProgramError("THE SETTINGS FILE " + SettingsFilePath() + " CANNOT BE WRITTEN");
}

bool TryWriteSettingsFile() noexcept {
    try {
        WriteSettingsFile();
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadSettingsAtStart() {
    const TFileBytes file = ReadFileBytes();
    if (file.Outcome == TReadOutcome::NoVersion) {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(SettingsFilePath()), error);
        return false;
    }
    if (file.Outcome != TReadOutcome::Read) return false;
    const auto& b = file.Bytes;
    if (GetInt32(&b[Version]) != SettingsVersion) return false;
    // A file of the right version that ends before the folder field's place
    // is taken as a file of another version.
    if (b.size() < kSettingsSizeWithoutFolder) return false;

    const std::int32_t theme = GetInt32(&b[Theme]);
    StyleIndex = IsValidStyleIndex(theme) ? theme : kDefaultStyleIndex;
    FootingMetricChoice = std::uint8_t(GetInt32(&b[MetricSeries]) & 0xFF);
    const double fs = GetDouble(&b[FactorOfSafety]);
    // Tested by the main window's reading; only a value that is no number at
    // all is kept out of memory here.
    ShallowFoundationFS = std::isfinite(fs) ? fs : 3.0;
    DataFolder = HasFolderField(b) ? FolderField(b) : ProgramFolder;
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
    if (file.Outcome != TReadOutcome::Read || file.Bytes.size() < kSettingsSizeWithoutFolder) return false;
    const auto& b = file.Bytes;

    const auto flags = HintFlagsInFileOrder();
    for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = (GetInt32(&b[HintFlags + 4 * i]) & 0xFF) != 0;
    StyleIndex = GetInt32(&b[Theme]);
    const std::int32_t units = GetInt32(&b[Units]);
    UnitSystem = (units == 0 || units == 1) ? std::uint8_t(units) : std::uint8_t(0);
    if (FirstRun) UnitSystem = FirstRunUnitChoice;
    FootingMetricChoice = std::uint8_t(GetInt32(&b[MetricSeries]) & 0xFF);
    const double fs = GetDouble(&b[FactorOfSafety]);
    ShallowFoundationFS = (std::isfinite(fs) && fs > 0.99999) ? fs : 3.0;
    DataFolder = HasFolderField(b) ? FolderField(b) : ProgramFolder;
    if (!FolderExists(DataFolder)) DataFolder = ProgramFolder;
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
