#include "model/DesignRange.h"

#include <algorithm>
#include <cmath>

namespace design_range {

namespace {

// A step this close to the far end (as a share of the step) is the end.
constexpr double kEndShare = 1e-6;
// Ranges of more values than this are estimated, not counted.
constexpr double kExactCountLimit = 1e7;

double Direction(const TDesignRange& R) { return R.Step >= 0.0 ? 1.0 : -1.0; }

// The value k whole steps from the start.
double Stepped(const TDesignRange& R, long long K) { return R.First + static_cast<double>(K) * R.Step; }

// Whether a stepped value lies short of the far end by more than the snap.
bool ShortOfEnd(const TDesignRange& R, double Value) {
    return (R.Last - Value) * Direction(R) > kEndShare * std::fabs(R.Step);
}

}  // namespace

double Count(const TDesignRange& R) {
    // An end or a step that is not a number gives no range to run.
    if (!std::isfinite(R.First) || !std::isfinite(R.Last) || !std::isfinite(R.Step)) return 1.0;
    const double step = std::fabs(R.Step);
    if (!(step > 0.0)) return 1.0;
    // The far end must lie ahead of the start, by more than the snap.
    const double span = (R.Last - R.First) * Direction(R);
    if (!(span > kEndShare * step)) return 1.0;
    // The values strictly between the ends, then the two ends.
    const double inner = std::max(0.0, std::ceil(span / step - kEndShare) - 1.0);
    if (!(inner < kExactCountLimit)) return inner + 2.0;
    auto n = static_cast<long long>(inner);
    while (n > 0 && !ShortOfEnd(R, Stepped(R, n))) --n;
    while (ShortOfEnd(R, Stepped(R, n + 1))) ++n;
    return static_cast<double>(n) + 2.0;
}

double At(const TDesignRange& R, long long Index) {
    if (Index <= 0) return R.First;
    const double count = Count(R);
    if (static_cast<double>(Index) >= count - 1.0) return count > 1.0 ? R.Last : R.First;
    return Stepped(R, Index);
}

std::vector<double> Values(const TDesignRange& R) {
    const double count = Count(R);
    if (!(count < kExactCountLimit)) return {R.First};
    const auto n = static_cast<long long>(count);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (long long k = 0; k + 1 < n; ++k) values.push_back(Stepped(R, k));
    values.push_back(n > 1 ? R.Last : R.First);
    return values;
}

double WidthStepOf(uint8_t Units) { return Units == 1 ? 0.15 : 0.5; }
double DepthStepOf(uint8_t Units) { return Units == 1 ? 0.3 : 1.0; }

}  // namespace design_range
