#pragma once
// Soil profiles for the pile tests, written straight into the global layer
// table, so that every stress of a hand calculation is a plain sum of
// thickness times unit weight and every strength is the one stated.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/Globals.h"
#include "model/NumberText.h"
#include "tests/common/TestProfile.h"

struct TPileTestLayer {
    TMaterial Material;
    double StartDepth;
    double EndDepth;
    double UnitWeight;     // effective unit weight, pcf or kN/m^3
    double FrictionAngle;  // degrees
    double Cohesion;       // psf or kPa; the undrained shear strength of an undrained layer
    bool Drained;
    double OCR = 1.0;
};

// Resets the program state, selects the unit system and fills Layers 1..n.
inline void SetPileProfile(uint8_t unitSystem, std::initializer_list<TPileTestLayer> layers) {
    SetTestLayers(unitSystem, layers, [](TLayer& l, const TPileTestLayer& p) {
        l.FrictionAngle = p.FrictionAngle;
        l.cohesion = p.Cohesion;
        l.Drained = p.Drained;
        l.OCR = p.OCR;
    });
    DecimalSeparator = '.';
    DepthStep = unitSystem == 1 ? 0.3 : 1.0;
}

// The test layers state their unit weights and strengths without the data
// they come from (no dry unit weight, blow count or cone reading), so a
// result file on them ends with notes of the values assumed. The number of
// those "NOTE: " lines at the end of a file's bytes (lines end in CR LF).
inline std::size_t TrailingNoteLines(const std::string& bytes) {
    std::size_t notes = 0;
    std::size_t end = bytes.size();
    while (end >= 2) {
        const std::size_t start = bytes.rfind("\r\n", end - 3);
        const std::size_t from = start == std::string::npos ? 0 : start + 2;
        if (bytes.compare(from, 6, "NOTE: ") != 0) break;
        ++notes;
        if (start == std::string::npos) break;
        end = from;
    }
    return notes;
}

// HP12X53 of the AISC shapes database, the only entry of the H-pile table:
// A 15.5 in^2, d 11.8 in, bf 12.0 in, tw 0.435 in.
inline void SetHP12X53() {
    THPPile h;
    h.USAName = "HP12X53";
    h.MetricName = "HP310X79";
    h.Area = 15.5;
    h.Depth = 11.8;
    h.FlangeWidth = 12.0;
    h.WebThickness = 0.435;
    HPPiles.assign(1, h);
    HPPileCount = 1;
}

// A deep sand of friction angle 30 degrees: 100 pcf or 16 kN/m^3.
inline void SetSandProfile(uint8_t unitSystem) {
    SetPileProfile(unitSystem, {{TMaterial::Sand, 0.0, unitSystem == 1 ? 60.0 : 200.0,
                                 unitSystem == 1 ? 16.0 : 100.0, 30.0, 0.0, true}});
}
