// The settings file "Settings.zkc": both readings (at start and by the main
// window) over any bytes. A reading that refuses changes nothing; one that
// accepts leaves values the program can use, and what it read is written and
// read back to the same state.
#include "tests/fuzz/FuzzCheck.h"

#include "app/Settings.h"
#include "model/Globals.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <string>

namespace {

struct TSettingsState {
    std::array<bool, 9> Flags{};
    std::int32_t Style = 0;
    std::uint8_t Units = 0;
    std::uint8_t Series = 0;
    std::uint64_t FactorBits = 0;
    std::string DataFolderName;
    bool operator==(const TSettingsState&) const = default;
};

std::array<bool*, 9> Flags() {
    return {&ShowHintsGeotechnical, &ShowHintsStrength,      &ShowHintsShallow,
            &ShowHintsPiles,        &ShowHintsHelical,       &ShowHintsExpansive,
            &ShowHintsFlexibleWalls, &ShowHintsGravityWalls, &ShowHintsSlope};
}

TSettingsState Capture() {
    TSettingsState s;
    const auto flags = Flags();
    for (std::size_t i = 0; i < flags.size(); ++i) s.Flags[i] = *flags[i];
    s.Style = StyleIndex;
    s.Units = UnitSystem;
    s.Series = FootingMetricChoice;
    s.FactorBits = std::bit_cast<std::uint64_t>(ShallowFoundationFS);
    s.DataFolderName = DataFolder;
    return s;
}

// A state unlike anything the readers fall back to.
void SetKnownState() {
    const auto flags = Flags();
    for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = i % 2 == 0;
    StyleIndex = 7;
    UnitSystem = 1;
    FootingMetricChoice = 1;
    ShallowFoundationFS = 2.75;
    DataFolder = "/state before the reading/";
    FirstRun = false;
}

template <class Reading>
bool ReadOrKeep(Reading reading, std::span<const std::uint8_t> bytes) {
    SetKnownState();
    const TSettingsState before = Capture();
    bool accepted = false;
    try {
        accepted = reading(bytes);
    } catch (const EProgramError&) {
        accepted = false;
    }
    if (!accepted) FUZZ_CHECK(Capture() == before);
    return accepted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialized = [] {
        SetGlobalsToLoadValues();
        ProgramFolder = "/nonexistent program folder/";
        return true;
    }();
    (void)initialized;
    // The file readers take the first 316 bytes at most.
    const std::span<const std::uint8_t> bytes(data, std::min(size, kSettingsFileSize));

    if (ReadOrKeep(ApplySettingsAtStart, bytes)) {
        FUZZ_CHECK(IsValidStyleIndex(StyleIndex));
        FUZZ_CHECK(std::isfinite(ShallowFoundationFS));
        FUZZ_CHECK(DataFolder.find('\0') == std::string::npos);
    }
    if (ReadOrKeep(ApplySettingsFile, bytes)) {
        FUZZ_CHECK(UnitSystem <= 1);
        FUZZ_CHECK(std::isfinite(ShallowFoundationFS) && ShallowFoundationFS > 0.99999);
        FUZZ_CHECK(DataFolder.find('\0') == std::string::npos);
        // Written and read again, the state stays what it is.
        const TSettingsState read = Capture();
        const auto encoded = EncodeSettings();
        SetKnownState();
        FUZZ_CHECK(ApplySettingsFile(encoded));
        FUZZ_CHECK(Capture() == read);
    }
    return 0;
}
