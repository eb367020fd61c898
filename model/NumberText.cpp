#include "model/NumberText.h"

#include "model/ProgramError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

char DecimalSeparator = '.';

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RaiseNotANumber(const std::string& Text) {
    RaiseProgramError("'" + Text + "' IS NOT A VALID FLOATING POINT VALUE");
}

// Significant digits kept for the conversion. A double is rounded correctly
// from its first 768 significant digits and whether any later digit is
// non-zero, so the rest of a longer mantissa collapses into one sticky digit.
constexpr std::size_t KeptSignificantDigits = 800;
// Decimal exponents beyond these bounds lie far outside the range of a
// double (largest about 1.8E308, smallest above zero about 4.9E-324).
constexpr long long LargestDecimalExponent = 309;
constexpr long long SmallestDecimalExponent = -400;
// Typed exponent digits stop counting here; together with the digit count of
// the mantissa (at most the text's length) the sum cannot overflow.
constexpr long long ExponentCountLimit = 1000000000000LL;

// Checks the text against the accepted form and converts it. Returns false
// for a text of another form or a magnitude beyond the range of a double.
// The digits before the first significant one and the count of mantissa
// digits go into the decimal exponent, so a mantissa of any length converts
// by its value.
bool ConvertText(const std::string& Text, double& Value) {
    std::size_t b = 0, e = Text.size();
    while (b < e && IsBlank(Text[b])) ++b;
    while (e > b && IsBlank(Text[e - 1])) --e;
    if (b == e) return false;

    std::size_t i = b;
    bool negative = false;
    if (Text[i] == '+' || Text[i] == '-') {
        negative = Text[i] == '-';
        ++i;
    }
    long long mantissaDigits = 0;
    long long firstNonZero = -1;  // index among the mantissa digits
    long long integerDigits = 0;  // mantissa digits before the separator
    bool seenSeparator = false;
    bool droppedNonZero = false;  // a non-zero digit beyond the kept ones
    std::string significant;      // from the first non-zero digit on
    for (; i < e; ++i) {
        const char c = Text[i];
        if (IsDigit(c)) {
            if (c != '0' && firstNonZero < 0) firstNonZero = mantissaDigits;
            ++mantissaDigits;
            if (!seenSeparator) ++integerDigits;
            if (firstNonZero >= 0) {
                if (significant.size() < KeptSignificantDigits)
                    significant.push_back(c);
                else if (c != '0')
                    droppedNonZero = true;
            }
        } else if (c == DecimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    long long exponent = 0;
    if (i < e && (Text[i] == 'e' || Text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < e && (Text[i] == '+' || Text[i] == '-')) {
            expNegative = Text[i] == '-';
            ++i;
        }
        if (i == e || !IsDigit(Text[i])) return false;
        for (; i < e && IsDigit(Text[i]); ++i)
            if (exponent < ExponentCountLimit) exponent = exponent * 10 + (Text[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    if (i != e) return false;

    const double zero = negative ? -0.0 : 0.0;
    if (firstNonZero < 0) {
        Value = zero;
        return true;
    }
    // The text's value is d.ddd x 10^scientific, d its first significant digit.
    const long long scientific = integerDigits - firstNonZero - 1 + exponent;
    if (scientific > LargestDecimalExponent) return false;
    if (scientific < SmallestDecimalExponent) {
        Value = zero;
        return true;
    }
    if (droppedNonZero) significant.push_back('1');

    std::string canon;
    canon.reserve(significant.size() + 8);
    if (negative) canon.push_back('-');
    canon.push_back(significant[0]);
    if (significant.size() > 1) {
        canon.push_back('.');
        canon.append(significant, 1, std::string::npos);
    }
    canon.push_back('e');
    canon += std::to_string(scientific);

    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(canon.data(), canon.data() + canon.size(), v,
                                           std::chars_format::general);
    if (ptr != canon.data() + canon.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        if (scientific > 0) return false;  // too large for a double
        v = zero;                          // too small: underflows to zero
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    Value = v;
    return true;
}

// The exact decimal expansion of a finite non-negative double, as its digits
// and the number of them that stand before the decimal point.
struct ExactDecimal {
    std::string Digits;
    int IntegerLength = 0;
};

ExactDecimal ExpandExactly(double v) {
    // The number of fractional binary digits fixes the number of fractional
    // decimal digits of the exact value.
    int fractionalBits = 0;
    if (v != 0.0) {
        int exp2 = 0;
        const double f = std::frexp(v, &exp2);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(f, 53));
        int scale = 53 - exp2;  // v = mantissa * 2^-scale
        while (scale > 0 && (mantissa & 1u) == 0) {
            mantissa >>= 1;
            --scale;
        }
        fractionalBits = std::max(scale, 0);
    }
    char buffer[1500];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed,
                                   fractionalBits);
    ExactDecimal d;
    const std::string s(buffer, res.ptr);
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos) {
        d.Digits = s;
        d.IntegerLength = static_cast<int>(s.size());
    } else {
        d.Digits = s.substr(0, dot) + s.substr(dot + 1);
        d.IntegerLength = static_cast<int>(dot);
    }
    return d;
}

// Adds one unit in the last place of a digit string; true when a new leading
// digit appeared.
bool IncrementDigits(std::string& digits) {
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] == '9') {
            digits[k] = '0';
        } else {
            ++digits[k];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Keeps the first Count digits of the exact value, rounded half away from
// zero; pads with zeros when the value has fewer. Returns true on a carry into
// a new leading digit.
bool RoundDigits(std::string& digits, std::size_t count) {
    bool roundUp = false;
    if (digits.size() > count) {
        roundUp = digits[count] >= '5';
        digits.resize(count);
    } else {
        digits.append(count - digits.size(), '0');
    }
    return roundUp && IncrementDigits(digits);
}

// True when the significant digits with the decimal exponent (value =
// d.ddd x 10^Exponent) stand for a value above the largest double.
bool AboveLargestDouble(const std::string& digits, int exponent) {
    static const std::string largest = [] {
        const ExactDecimal d = ExpandExactly(std::numeric_limits<double>::max());
        return d.Digits;
    }();
    const int largestExponent = static_cast<int>(largest.size()) - 1;
    if (exponent != largestExponent) return exponent > largestExponent;
    std::string bound = largest.substr(0, std::min(largest.size(), digits.size()));
    bound.append(digits.size() - bound.size(), '0');
    return digits > bound;
}

// Significant digits and decimal exponent of |v| rounded to Precision digits.
struct Significant {
    std::string Digits;  // exactly Precision digits, first non-zero unless v == 0
    int Exponent = 0;    // v = 0.Digits... x 10^(Exponent + 1)
};

Significant RoundSignificant(double v, int precision) {
    Significant s;
    if (v == 0.0) {
        s.Digits.assign(static_cast<std::size_t>(precision), '0');
        return s;
    }
    ExactDecimal d = ExpandExactly(v);
    std::size_t first = d.Digits.find_first_not_of('0');
    s.Exponent = d.IntegerLength - static_cast<int>(first) - 1;
    const std::string exact = d.Digits.substr(first);
    std::string digits = exact;
    if (RoundDigits(digits, static_cast<std::size_t>(precision))) {
        digits.pop_back();
        ++s.Exponent;
    }
    if (AboveLargestDouble(digits, s.Exponent)) {
        // Rounding up went past the largest double, and such a text would not
        // read back: keep the digits cut off instead.
        s.Exponent = d.IntegerLength - static_cast<int>(first) - 1;
        digits = exact;
        digits.resize(static_cast<std::size_t>(precision), '0');
    }
    s.Digits = digits;
    return s;
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::string ExponentText(int exponent, bool plusSign, int minDigits) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    if (exponent < 0) return "-" + digits;
    return plusSign ? "+" + digits : digits;
}

}  // namespace

std::string NormalizeDecimalSeparator(const std::string& Text) {
    std::string result = Text;
    std::size_t pos = result.find('.');
    if (pos == std::string::npos) pos = result.find(',');
    if (pos != std::string::npos) result[pos] = DecimalSeparator;
    return result;
}

double TextToFloat(const std::string& Text) {
    double v = 0.0;
    if (!ConvertText(Text, v)) RaiseNotANumber(Text);
    return v;
}

bool TryTextToFloat(const std::string& Text, double& Value) { return ConvertText(Text, Value); }

double StrToFloatEitherSeparator(const std::string& Text) {
    const std::string normalized = NormalizeDecimalSeparator(Text);
    double v = 0.0;
    if (!ConvertText(normalized, v)) RaiseNotANumber(Text);
    return v;
}

std::string NotANumberMessage(const std::string& Text, const std::string& Field) {
    return "'" + Text + "' IS NOT A VALID FLOATING POINT VALUE FOR THE " + Field;
}

double StrToFloatEitherSeparator(const std::string& Text, const std::string& Field) {
    double v = 0.0;
    if (!ConvertText(NormalizeDecimalSeparator(Text), v)) RaiseProgramError(NotANumberMessage(Text, Field));
    return v;
}

bool IsFloatText(const std::string& Text) {
    double v = 0.0;
    return ConvertText(Text, v);
}

bool IsValidFloat(const std::string& Text) { return IsFloatText(Text); }

std::string FloatToTextFixed(double Value, int Precision, int Digits) {
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    const int precision = std::clamp(Precision, 1, 18);
    const int digitsAfter = std::clamp(Digits, 0, 18);
    const bool negative = std::signbit(Value);
    const double magnitude = std::fabs(Value);

    ExactDecimal d = ExpandExactly(magnitude);
    std::string digits = d.Digits;
    int integerLength = d.IntegerLength;
    if (RoundDigits(digits, static_cast<std::size_t>(integerLength + digitsAfter))) ++integerLength;
    // Leading zeros of the integer part, keeping one digit before the separator.
    while (integerLength > 1 && digits[0] == '0') {
        digits.erase(0, 1);
        --integerLength;
    }
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    const int significantIntegerDigits = (integerLength == 1 && digits[0] == '0') ? 0 : integerLength;

    std::string text;
    if (significantIntegerDigits > precision) {
        const Significant s = RoundSignificant(magnitude, precision);
        if (negative) text.push_back('-');
        text.push_back(s.Digits[0]);
        if (precision > 1) {
            text.push_back(DecimalSeparator);
            text.append(s.Digits, 1, std::string::npos);
        }
        text.push_back('E');
        text += ExponentText(s.Exponent, true, 2);
        return text;
    }
    if (negative && !isZero) text.push_back('-');
    text.append(digits, 0, static_cast<std::size_t>(integerLength));
    if (digitsAfter > 0) {
        text.push_back(DecimalSeparator);
        text.append(digits, static_cast<std::size_t>(integerLength), std::string::npos);
    }
    return text;
}

std::string FloatToTextGeneral(double Value, int Precision, int Digits) {
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    if (Value == 0.0) return "0";
    const int precision = std::clamp(Precision, 1, 18);
    const int exponentDigits = std::clamp(Digits, 0, 4);
    const bool negative = std::signbit(Value);
    const Significant s = RoundSignificant(std::fabs(Value), precision);
    std::string digits = s.Digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text;
    if (negative) text.push_back('-');
    if (s.Exponent >= -5 && s.Exponent + 1 <= precision) {
        if (s.Exponent >= 0) {
            const auto intLen = static_cast<std::size_t>(s.Exponent + 1);
            if (digits.size() <= intLen) {
                text += digits;
                text.append(intLen - digits.size(), '0');
            } else {
                text.append(digits, 0, intLen);
                text.push_back(DecimalSeparator);
                text.append(digits, intLen, std::string::npos);
            }
        } else {
            text.push_back('0');
            text.push_back(DecimalSeparator);
            text.append(static_cast<std::size_t>(-s.Exponent - 1), '0');
            text += digits;
        }
        return text;
    }
    text.push_back(digits[0]);
    if (digits.size() > 1) {
        text.push_back(DecimalSeparator);
        text.append(digits, 1, std::string::npos);
    }
    text.push_back('E');
    text += ExponentText(s.Exponent, false, exponentDigits);
    return text;
}
