#include "app/Themes.h"

#include "model/Globals.h"
#include "model/ProgramError.h"
#include "platform/Dialogs.h"
#include "platform/StyleManager.h"

#include <QFile>
#include <QHash>
#include <QStringList>

static void InitThemeResources() { Q_INIT_RESOURCE(Themes); }

namespace {

inline constexpr const char* kThemeStyle = "Fusion";
inline constexpr const char* kStyleSheetSeparator = "---";

const QHash<QString, QPalette::ColorRole>& PaletteRoles() {
    static const QHash<QString, QPalette::ColorRole> roles = {
        {QStringLiteral("Window"), QPalette::Window},
        {QStringLiteral("WindowText"), QPalette::WindowText},
        {QStringLiteral("Base"), QPalette::Base},
        {QStringLiteral("AlternateBase"), QPalette::AlternateBase},
        {QStringLiteral("Text"), QPalette::Text},
        {QStringLiteral("Button"), QPalette::Button},
        {QStringLiteral("ButtonText"), QPalette::ButtonText},
        {QStringLiteral("Highlight"), QPalette::Highlight},
        {QStringLiteral("HighlightedText"), QPalette::HighlightedText},
        {QStringLiteral("ToolTipBase"), QPalette::ToolTipBase},
        {QStringLiteral("ToolTipText"), QPalette::ToolTipText},
        {QStringLiteral("Link"), QPalette::Link},
        {QStringLiteral("PlaceholderText"), QPalette::PlaceholderText},
    };
    return roles;
}

[[noreturn]] void ThemeError(const TThemeEntry& theme, const QString& why) {
    RaiseProgramError(QStringLiteral("THE THEME \"%1\" CANNOT BE APPLIED: %2")
                          .arg(QString::fromUtf8(theme.Caption), why)
                          .toStdString());
}

}  // namespace

const std::array<TThemeEntry, kThemeCount>& ThemeTable() {
    static const std::array<TThemeEntry, kThemeCount> table = {{
        {1, "Amethyst Kamri", "Amethyst Kamri", "amethyst-kamri.theme"},
        {2, "Aqua Graphite", "Aqua Graphite", "aqua-graphite.theme"},
        {3, "Auric", "Auric", "auric.theme"},
        {4, "Cyan Dusk", "Cyan Dusk", "cyan-dusk.theme"},
        {5, "Cyan Night", "Cyan Night", "cyan-night.theme"},
        {6, "Glossy", "Glossy", "glossy.theme"},
        {7, "Golden Graphite", "Golden Graphite", "golden-graphite.theme"},
        {8, "Iceberg Classico", "Iceberg Classico", "iceberg-classico.theme"},
        {9, "Obsidian", "Obsidian", "obsidian.theme"},
        {10, "Ruby Graphite", "Ruby Graphite", "ruby-graphite.theme"},
        {11, "Smokey Quartz Kamri", "Smokey Quartz Kamri", "smokey-quartz-kamri.theme"},
        {12, "Metropolis UI Blue", "Metropolis UI Blue", "metropolis-ui-blue.theme"},
        {13, "Metropolis UI Green", "Metropolis UI Green", "metropolis-ui-green.theme"},
        {14, "Amethyst Kamri - Brown", "Amethyst Kamri.Hue.000000AA", "amethyst-kamri-brown.theme"},
        {kWindowsStyleIndex, "Windows", "Windows", nullptr},
    }};
    return table;
}

const TThemeEntry* ThemeOfStyleIndex(std::int32_t styleIndex) {
    for (const auto& t : ThemeTable())
        if (t.StyleIndex == styleIndex) return &t;
    return nullptr;
}

const TThemeEntry* ThemeOfStyleName(const QString& name) {
    for (const auto& t : ThemeTable())
        if (name.compare(QString::fromUtf8(t.StyleName), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

TThemeLook ReadThemeLook(const TThemeEntry& theme) {
    if (!theme.Resource) return {platform::StartupLook().Palette, platform::StartupLook().StyleSheet};
    InitThemeResources();
    QFile file(QStringLiteral(":/themes/") + QString::fromLatin1(theme.Resource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) ThemeError(theme, QStringLiteral("ITS RESOURCE IS MISSING"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    TThemeLook look;
    // Roles a theme does not name come from Fusion's own palette.
    look.Palette = QPalette(QColor(QStringLiteral("#efefef")));
    int i = 0;
    int rolesRead = 0;
    for (; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line == QLatin1String(kStyleSheetSeparator)) break;
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int eq = line.indexOf('=');
        const auto role = PaletteRoles().find(line.left(eq).trimmed());
        const QColor colour(eq > 0 ? line.mid(eq + 1).trimmed() : QString());
        if (eq <= 0 || role == PaletteRoles().end() || !colour.isValid())
            ThemeError(theme, QStringLiteral("LINE %1 OF ITS RESOURCE CANNOT BE READ").arg(i + 1));
        look.Palette.setColor(QPalette::All, *role, colour);
        ++rolesRead;
    }
    if (rolesRead == 0) ThemeError(theme, QStringLiteral("ITS RESOURCE HOLDS NO COLOURS"));
    // Disabled texts are drawn half-way between the text and the window colour.
    const auto mix = [](const QColor& a, const QColor& b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    };
    const QColor window = look.Palette.color(QPalette::Active, QPalette::Window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        look.Palette.setColor(QPalette::Disabled, role, mix(look.Palette.color(QPalette::Active, role), window));
    if (i < lines.size()) look.StyleSheet = lines.mid(i + 1).join('\n');
    return look;
}

void ApplyThemeByName(const QString& styleName) {
    platform::RememberStartupLook();
    const TThemeEntry* theme = ThemeOfStyleName(styleName);
    if (!theme)
        RaiseProgramError(QStringLiteral("THE THEME \"%1\" CANNOT BE APPLIED: NO THEME HAS THIS NAME")
                              .arg(styleName)
                              .toStdString());
    if (!theme->Resource) {
        platform::RestoreStartupLook();
        return;
    }
    TThemeLook look;
    try {
        look = ReadThemeLook(*theme);
    } catch (...) {
        platform::RestoreStartupLook();
        throw;
    }
    if (!platform::ApplyLook({QString::fromLatin1(kThemeStyle), look.Palette, look.StyleSheet})) {
        platform::RestoreStartupLook();
        ThemeError(*theme, QStringLiteral("THE STYLE %1 IS NOT AVAILABLE").arg(QString::fromLatin1(kThemeStyle)));
    }
}

bool SelectTheme(const TThemeEntry& theme) {
    try {
        ApplyThemeByName(QString::fromUtf8(theme.StyleName));
    } catch (const EProgramError& e) {
        platform::ShowErrorMessage(QString::fromStdString(e.what()));
        platform::RestoreStartupLook();
        return false;
    }
    StyleIndex = theme.StyleIndex;
    return true;
}

void ApplySavedTheme() {
    platform::RememberStartupLook();
    if (!ThemeOfStyleIndex(StyleIndex)) return;
    // The name stands at StyleIndex - 1 of StyleNames.
    const std::string& name = StyleNames[std::size_t(StyleIndex - 1)];
    try {
        ApplyThemeByName(QString::fromStdString(name));
    } catch (const EProgramError& e) {
        platform::ShowErrorMessage(QString::fromStdString(e.what()));
        platform::RestoreStartupLook();
    }
}
