#pragma once
// Reading the typed numbers of the Shallow Bearing Capacity page into the
// design input of a footing run: the value of each edit, the messages the
// page shows for unreadable or replaced values and the texts it writes back
// into its edits, in the order the page shows and writes them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FieldReading.h"
#include "shallow/FootingDesignRun.h"

// The edits of the page the reading reads.
enum class TShallowField {
    FactorOfSafety,
    MaxSettlement,
    AllowedPressure,  // a pressure, or a load with BearingLoad
    MinDepth,
    MaxDepth,
    Overburden,  // the overburden thickness
    MinWidth,
    MaxWidth,
    LBRatio,
    InclinationB,
    InclinationL,
    EccentricityB,
    EccentricityL,
    Count
};

// The values in use before the reading (the last run's inputs) and the page's
// switches that decide which edits are read.
struct TShallowInputsInUse {
    uint8_t Units = 0;  // the unit system
    double ProfileTop = 0.0;         // depth of the top of the profile: no footing above it
    double FactorOfSafety = 3.0;
    bool FactorOfSafetyOn = true;
    bool SettlementLimitOn = false;  // "Max Allowed Settlement" checked
    double MaxSettlement = 1.0;
    bool PressureMode = false;       // "Max Allowed Pressure" (or load) checked
    bool BearingLoad = false;
    double AllowedPressure = 1.0;
    double AllowedLoad = 100.0;      // lb or kN
    double MinDepth = 0.0;
    double MaxDepth = 0.0;
    bool OverburdenShown = false;    // the overburden thickness is read
    double Overburden = 0.0;
    double MinWidth = 0.0;
    double MaxWidth = 0.0;
    double LBRatio = 1.0;
    double InclinationB = 0.0;
    double InclinationL = 0.0;
    double EccentricityB = 0.0;
    double EccentricityL = 0.0;
};

// A message of the reading: an error or a note, shown after the first
// WritesBefore write-backs of the reading.
struct TShallowInputMessage {
    bool Error = true;
    std::string Text;
    std::size_t WritesBefore = 0;
    bool operator==(const TShallowInputMessage&) const = default;
};

struct TShallowInputReading {
    // The typed members of the design input (ranges, loads, limits); the
    // page adds the shape, the overburden switch, the steps and the profile.
    TFootingDesignInput Input;
    // False: a prescribed pressure or load is no number and no run goes ahead.
    bool GoesAhead = true;
    std::vector<TShallowInputMessage> Messages;
    std::vector<TFieldWrite<TShallowField>> Writes;
};

// Reads the page's texts. An empty entry is an edit that still shows its
// value in use as the program wrote it: that value is kept. Of the factor of
// safety, the L/B ratio, the inclinations and the prescribed pressure only
// typed texts are read (their entries are always given).
TShallowInputReading ReadShallowInputs(const TFieldTexts<TShallowField>& Texts, const TShallowInputsInUse& InUse);
