// The CPT sounding reader and the automatic layering behind it, over any
// text. The first four bytes choose the layering's settings (simulation
// power, unit system, minimum points per layer, allowed error, the three
// pressure units); the rest is the sounding file's text.
//
// A sounding the reader accepts is one the layering can take: 3 to
// MaxCPTRecords records of finite readings within MaxCPTValue, depths
// strictly increasing from 0 or below, no zero or negative tip. A layering
// that goes ahead gives a profile of layers that follow one another from the
// ground surface without gap or overlap, each of positive thickness down to
// the sounding's last record, that the document's check of stored layers
// takes (the run itself never has to refuse its layers by that check), with
// finite readings and, where it is
// classified, a positive unit weight; the conversion of the sounding between
// unit systems gives finite readings in increasing depth.
#include "tests/fuzz/FuzzCheck.h"

#include "model/CPTLayering.h"
#include "model/CPTSounding.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace {

bool Finite(double v) { return std::isfinite(v); }

void CheckAcceptedSounding(const TCPTSounding& s) {
    FUZZ_CHECK(s.Records.size() >= 3);
    FUZZ_CHECK(s.Records.size() <= std::size_t(MaxCPTRecords));
    FUZZ_CHECK(s.RecordsRead >= int(s.Records.size()));
    for (std::size_t i = 0; i < s.Records.size(); ++i) {
        const TCPTRecord& r = s.Records[i];
        for (const double v : {r.Depth, r.Tip, r.TipWater, r.Side}) {
            FUZZ_CHECK(Finite(v));
            FUZZ_CHECK(std::fabs(v) <= MaxCPTValue);
        }
        FUZZ_CHECK(r.Tip > 0.0);
        FUZZ_CHECK(r.Depth >= 0.0);
        if (i > 0) FUZZ_CHECK(r.Depth > s.Records[i - 1].Depth);
    }
}

void CheckLayering(const TCPTLayeringInput& in, const TCPTLayeringResult& out) {
    const auto& records = in.Sounding.Records;
    FUZZ_CHECK(out.RecordCount == int(records.size()));
    FUZZ_CHECK(out.LayerCount >= 1);
    FUZZ_CHECK(out.Layers.size() == std::size_t(out.LayerCount) + 1);
    FUZZ_CHECK(out.CPTLayers.size() == std::size_t(out.LayerCount) + 1);
    const double top = records.front().Depth;
    const double bottom = records.back().Depth;
    for (int k = 1; k <= out.LayerCount; ++k) {
        const TLayer& L = out.Layers[std::size_t(k)];
        const TCPTLayer& C = out.CPTLayers[std::size_t(k)];
        FUZZ_CHECK(L.bLayerDefined);
        for (const double v : {L.StartDepth, L.EndDepth, L.Length, L.AverageDepth, L.CPTTip, L.CPTTipWater,
                               L.CPTSide, L.TotalUnitWeight, C.Qc, C.Qs, C.U, C.Rf, C.QcPa})
            FUZZ_CHECK(Finite(v));
        // Layers in order, each of positive thickness, within the sounding.
        FUZZ_CHECK(L.EndDepth > L.StartDepth);
        FUZZ_CHECK(L.Length > 0.0);
        FUZZ_CHECK(L.StartDepth >= 0.0 && L.EndDepth <= bottom);
        if (k > 1) FUZZ_CHECK(L.StartDepth >= top);
        if (k == 1)
            FUZZ_CHECK(L.StartDepth == 0.0);
        else
            FUZZ_CHECK(L.StartDepth == out.Layers[std::size_t(k) - 1].EndDepth);
        FUZZ_CHECK(L.CPTTipAvailable && L.CPTTipWaterAvailable && L.CPTSideAvailable);
        FUZZ_CHECK(C.Rf > 0.0);
        if (C.CPTMaterialType != 0) {
            FUZZ_CHECK(C.CPTMaterialType <= 9);
            FUZZ_CHECK(L.TotalUnitWeight > 0.0);
        }
    }
    FUZZ_CHECK(out.Layers[std::size_t(out.LayerCount)].EndDepth == bottom);
    // What the layering puts into the layer grid the document saves and reads back.
    const std::vector<TLayer> blocks(out.Layers.begin() + 1, out.Layers.end());
    FUZZ_CHECK(StoredLayersProblem(blocks, {}, false, 0.0, in.UnitSystem).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    TCPTLayeringInput input;
    input.SimulationPower = data[0] & 1;
    input.UnitSystem = std::uint8_t((data[0] >> 1) & 1);
    input.MinPointsPerLayer = data[0] >> 2;                       // 0 .. 63
    input.AllowedErrorPercent = double(std::int8_t(data[1])) / 2;  // -64 .. 63.5
    input.Units.TipUnit = data[2] % 5;
    input.Units.TipWaterUnit = (data[2] / 5) % 5;
    input.Units.SideUnit = data[3] % 5;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    TCPTSounding sounding;
    try {
        sounding = ReadCPTSoundingText(text);
    } catch (const EProgramError&) {
        return 0;
    }
    CheckAcceptedSounding(sounding);
    // The reader's check agrees with what it accepted.
    CheckCPTSounding(sounding);

    // The sounding after a switch of unit system, as the layering window converts it.
    const std::uint8_t other = std::uint8_t(1 - input.UnitSystem);
    const TCPTSoundingUnits otherUnits = DefaultCPTSoundingUnits(other);
    const TCPTSounding converted = ConvertCPTSounding(sounding, input.UnitSystem, input.Units, other, otherUnits);
    FUZZ_CHECK(!converted.Records.empty());
    for (std::size_t i = 0; i < converted.Records.size(); ++i) {
        const TCPTRecord& r = converted.Records[i];
        for (const double v : {r.Depth, r.Tip, r.TipWater, r.Side}) FUZZ_CHECK(Finite(v));
        if (i > 0) FUZZ_CHECK(r.Depth > converted.Records[i - 1].Depth);
    }

    // A sounding whose readings its layers could not keep in the units chosen
    // is refused by the layering.
    const bool inRange = CPTSoundingRangeProblem(sounding, input.UnitSystem, input.Units).empty();
    input.Sounding = std::move(sounding);
    TCPTLayeringResult result;
    try {
        result = RunCPTLayering(input);
    } catch (const EProgramError& e) {
        // The run's last guard, the check of the document's save over its
        // layers, refuses nothing the layering built soundly.
        FUZZ_CHECK(std::string_view(e.what()).rfind(CPTUnstorableLayersPrefix, 0) != 0);
        return 0;
    }
    FUZZ_CHECK(inRange);
    CheckLayering(input, result);
    return 0;
}
