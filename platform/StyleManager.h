#pragma once
// The style manager: applies a look (a Qt style, a palette and a style sheet)
// to the whole application, and puts back the look the program started with.
#include <QPalette>
#include <QString>

namespace platform {

struct TLook {
    QString StyleName;   // a Qt style ("Fusion")
    QPalette Palette;
    QString StyleSheet;
};

// Keeps the application's present style, palette and style sheet as the
// start-up look. Only the first call keeps anything.
void RememberStartupLook();
// The start-up look (the present look when none was kept yet).
TLook StartupLook();
// Applies the look; false (and nothing changed) when its style does not exist.
bool ApplyLook(const TLook& look);
// The name of the Qt style in force (a style sheet does not hide it).
QString CurrentStyleName();
// Applies the start-up look again.
void RestoreStartupLook();

}  // namespace platform
