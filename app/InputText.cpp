#include "app/InputText.h"

#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

bool ParseTypedReal(const QString& text, double& value) { return TryTextToFloat(text.toStdString(), value); }

bool ReadTypedNumber(const QString& text, double& value) {
    return TryTextToFloat(NormalizeDecimalSeparator(text.toStdString()), value);
}

bool ParseTypedInteger(const QString& text, int& value) {
    const std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size()) return false;
    // A negative value reaches one further than a positive one: -2147483648.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int32_t>::min())
                                     : std::numeric_limits<int32_t>::max();
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        if (v > limit) return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}

bool ShowsStoredValue(const QString& text, double stored, int precision, int digits) {
    if (!std::isfinite(stored)) return false;
    return text == QString::fromStdString(FloatToTextFixed(stored, precision, digits));
}

QString StoredOrTyped(const QString& text, double stored, int precision, int digits) {
    if (!ShowsStoredValue(text, stored, precision, digits)) return text;
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::fixed);
    if (result.ec != std::errc()) return text;
    std::string full(buffer, result.ptr);
    for (char& c : full)
        if (c == '.') c = DecimalSeparator;
    return QString::fromStdString(full);
}
