#pragma once
// The bytes of a document as the encoding lays them out, without the check
// that a save makes: the tests that write damaged or foreign documents for
// the reader to refuse build them with it.
#include "app/LayerSnapshot.h"
#include "app/ProjectDocument.h"

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> UncheckedDocumentBytes(const TProjectDocument& d) {
    std::vector<std::uint8_t> bytes = EncodeMainSection(d.Main, d.Main.StrengthsPresent);
    if (d.HasSlopeSection) {
        const std::vector<std::uint8_t> slope = EncodeSlopeSection(d.Slope);
        bytes.insert(bytes.end(), slope.begin(), slope.end());
    }
    return bytes;
}
