// The locale-free number parser over any text, under either decimal
// separator (the first byte chooses it). A refused text leaves the value
// untouched; an accepted one gives a finite number; the three ways of asking
// agree, and the separator is never changed.
#include "tests/fuzz/FuzzCheck.h"

#include "model/NumberText.h"
#include "model/ProgramError.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    DecimalSeparator = separator;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    constexpr double kUntouched = 12345.678;
    double value = kUntouched;
    const bool accepted = TryTextToFloat(text, value);
    if (accepted) {
        FUZZ_CHECK(std::isfinite(value));
    } else {
        FUZZ_CHECK(value == kUntouched);
    }
    FUZZ_CHECK(IsFloatText(text) == accepted);
    bool raised = false;
    try {
        const double direct = TextToFloat(text);
        FUZZ_CHECK(accepted && (direct == value || (std::isnan(direct) && std::isnan(value))));
    } catch (const EProgramError&) {
        raised = true;
    }
    FUZZ_CHECK(raised == !accepted);
    try {
        const double either = StrToFloatEitherSeparator(text);
        FUZZ_CHECK(std::isfinite(either));
    } catch (const EProgramError&) {
    }
    if (accepted) {
        // Formatting what was read never fails.
        (void)FloatToTextGeneral(value, 15, 0);
        (void)FloatToTextFixed(value, 15, 2);
    }
    FUZZ_CHECK(DecimalSeparator == separator);
    return 0;
}
