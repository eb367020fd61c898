// Text helpers of the user interface: the conversions between the model's
// std::string and Qt's QString, and the model's number formats as QString.
#pragma once

#include "model/NumberText.h"

#include <QString>
#include <string>

namespace ui_text {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// A value with a fixed count of decimals, as the model formats it.
inline QString Fixed(double v, int precision, int digits) { return Q(FloatToTextFixed(v, precision, digits)); }
// A value written back into an edit where no format is prescribed: all its digits.
inline QString Plain(double v) { return Q(FloatToTextGeneral(v, 10, 2)); }
// A literal number with the decimal separator the program writes.
inline QString Normalized(const char* text) { return Q(NormalizeDecimalSeparator(text)); }

}  // namespace ui_text
