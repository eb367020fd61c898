#pragma once
// Reading numbers typed into grid cells and edits, as typed: the decimal
// separator of the system, no normalisation.
#include <QString>

// A real: optional blanks, sign, digits with the system's decimal separator,
// optional exponent. False for anything else (the empty text among it).
bool ParseTypedReal(const QString& text, double& value);
// An integer: optional leading blanks, an optional sign and digits, within
// the 32-bit range.
bool ParseTypedInteger(const QString& text, int& value);
