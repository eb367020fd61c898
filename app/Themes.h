#pragma once
// The visual themes of the "Select a theme" menu. Each named theme is Qt's
// Fusion style with a palette and a small style sheet, kept as a resource
// (":/themes/<file>.theme": palette roles "Role=#rrggbb", then a line "---",
// then the style sheet). "Windows" is the style and palette the program
// started with.
#include <QPalette>
#include <QString>
#include <array>
#include <cstdint>

struct TThemeEntry {
    std::int32_t StyleIndex;  // stored in the settings file
    const char* Caption;      // menu caption
    const char* StyleName;    // the name the theme is applied by
    const char* Resource;     // resource file; nullptr for the start-up look
};

inline constexpr std::int32_t kWindowsStyleIndex = 32;
inline constexpr int kThemeCount = 15;

// The fifteen themes in menu order.
const std::array<TThemeEntry, kThemeCount>& ThemeTable();
// The entry of a stored theme index; nullptr for an index outside the table.
const TThemeEntry* ThemeOfStyleIndex(std::int32_t styleIndex);
// The entry whose style name is `name`, letter case ignored; nullptr when none.
const TThemeEntry* ThemeOfStyleName(const QString& name);

// The palette and style sheet of a named theme read from its resource.
// Raises the program's error when the resource is missing or damaged.
struct TThemeLook {
    QPalette Palette;
    QString StyleSheet;
};
TThemeLook ReadThemeLook(const TThemeEntry& theme);

// Applies the theme of this style name (letter case ignored). Raises the
// program's error naming the theme when it cannot be applied; the look is
// then that of the start-up style.
void ApplyThemeByName(const QString& styleName);

// A theme menu item: applies the theme and stores its index in StyleIndex.
// When it cannot be applied the error is shown, the start-up style is applied
// again and StyleIndex is left as it was. Returns whether it was applied.
bool SelectTheme(const TThemeEntry& theme);

// The start-up routine: applies the theme of StyleIndex. An index outside the
// table applies nothing; a theme that cannot be applied shows the error and
// the start goes on in the start-up style.
void ApplySavedTheme();
