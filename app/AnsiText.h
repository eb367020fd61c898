#pragma once
// The model keeps 8-bit texts in Windows-1252; the user interface shows Unicode.
#include <QString>
#include <string>

// Windows-1252 bytes to Unicode.
QString FromAnsi(const std::string& text);
// Unicode to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string ToAnsi(const QString& text);
