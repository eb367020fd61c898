#pragma once
// Number text: every number the user types and every number the program shows
// or writes passes through these helpers. They never use the C library's
// locale; the decimal separator is the one global below.
#include <string>

// The decimal separator of the system's number format ('.' or ','). The
// application sets it once at start-up; tests set it directly.
extern char DecimalSeparator;

// The text with its first "." replaced by DecimalSeparator; when it holds no
// ".", its first "," replaced instead; otherwise unchanged.
std::string NormalizeDecimalSeparator(const std::string& Text);

// Converts text written with DecimalSeparator: optional blanks before and
// after, an optional sign, digits with at most one separator (at least one
// digit), an optional exponent (E or e, optional sign, digits). Refuses
// everything else, among it the empty text, "nan", "inf" and hexadecimal.
// Throws EProgramError naming the text; a magnitude beyond the range of a
// double is refused too, one below it becomes 0. A mantissa of any length
// converts by its value: its digits count into the exponent.
double TextToFloat(const std::string& Text);

// TextToFloat without the error: false (and Value untouched) when refused.
bool TryTextToFloat(const std::string& Text, double& Value);

// TextToFloat after NormalizeDecimalSeparator: "2.5" and "2,5" both give 2.5.
double StrToFloatEitherSeparator(const std::string& Text);
// The same for the text of a named input: a text that is no number raises
// "'--' IS NOT A VALID FLOATING POINT VALUE FOR THE <Field>", so the message
// says where the text was typed.
double StrToFloatEitherSeparator(const std::string& Text, const std::string& Field);
std::string NotANumberMessage(const std::string& Text, const std::string& Field);

// True when the text, exactly as given, converts by TextToFloat.
bool IsFloatText(const std::string& Text);
// The same test as IsFloatText.
bool IsValidFloat(const std::string& Text);

// Fixed notation: an optional minus sign, at least one digit before the
// separator, DecimalSeparator and exactly Digits decimals (none and no
// separator when Digits is 0), no thousands separators. Rounded to Digits
// decimals, halves away from zero; a value that rounds to zero is written
// without a sign ("0.00").
// When the integer part of the rounded value has more digits than Precision
// the value is written in scientific notation instead: a mantissa of Precision
// significant digits (one before the separator, trailing zeros kept), "E", the
// exponent's sign and at least two exponent digits:
//   FloatToTextFixed(1234567, 5, 2) == "1.2346E+06",
//   FloatToTextFixed(-1234567, 1, 0) == "-1E+06".
// Infinite and not-a-number values give "INF", "-INF" and "NAN".
std::string FloatToTextFixed(double Value, int Precision, int Digits);

// Both notations write only texts that read back by TextToFloat: where
// rounding the last digit up would pass the largest double, it is cut instead.
//
// General notation: the shortest text with at most Precision significant
// digits, trailing zeros removed and no separator for whole numbers. Fixed
// notation when the rounded value is 0 or at least 0.00001 in magnitude and its
// integer part has at most Precision digits; otherwise scientific notation: the
// mantissa without trailing zeros, "E", a minus sign for negative exponents
// only, and at least Digits exponent digits (FloatToTextGeneral(1e-6, 15, 0)
// == "1E-6", FloatToTextGeneral(1e-6, 15, 2) == "1E-06").
std::string FloatToTextGeneral(double Value, int Precision, int Digits);
