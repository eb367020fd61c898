#pragma once
// Reading numbers typed into grid cells and edits, as typed: the decimal
// separator of the system, no normalisation.
#include <QString>

// A real: optional blanks, sign, digits with the system's decimal separator,
// optional exponent. False for anything else (the empty text among it).
bool ParseTypedReal(const QString& text, double& value);
// A real typed with either decimal separator, as the pages read their
// inputs: "2.5" and "2,5" both give 2.5 (see StrToFloatEitherSeparator).
// False for a text that is no number. Every judgement of a typed number
// outside the pages' own reading (the results watch among them) uses it.
bool ReadTypedNumber(const QString& text, double& value);
// An integer: optional leading blanks, an optional sign and digits, within
// the 32-bit range.
bool ParseTypedInteger(const QString& text, int& value);

// Whether a control's text is the very text the program writes for a stored
// value (FloatToTextFixed with this precision and these decimals): a reading
// of such a text gives the stored value itself, never its rounded display, so
// that selecting, leaving or running over a value nobody typed changes nothing.
bool ShowsStoredValue(const QString& text, double stored, int precision, int digits);
// The text a reading of a control takes: the stored value in full (shortest
// digits that read back bit for bit, fixed notation, the system's separator)
// while the control shows the program's text for it, else the text as typed.
QString StoredOrTyped(const QString& text, double stored, int precision, int digits);
