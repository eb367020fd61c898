#include "app/InputText.h"

#include "model/NumberText.h"

#include <cstdint>
#include <limits>
#include <string>

bool ParseTypedReal(const QString& text, double& value) { return TryTextToFloat(text.toStdString(), value); }

bool ParseTypedInteger(const QString& text, int& value) {
    const std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        if (v > std::numeric_limits<int32_t>::max()) return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}
