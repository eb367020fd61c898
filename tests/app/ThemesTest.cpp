// The visual themes: every theme applied and read back from the palette, the
// menu items and StyleIndex, the start-up look for "Windows" and after a
// failure, and the saved theme at start.
#include "app/Settings.h"
#include "app/Themes.h"
#include "model/ProgramError.h"
#include "platform/StyleManager.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <set>

using namespace mainwindow_test;

namespace {

class ThemesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::RememberStartupLook();
        FillStyleNames();
    }
    void TearDown() override {
        platform::RestoreStartupLook();
        MainWindowTest::TearDown();
    }
    static QColor AppColour(QPalette::ColorRole role) { return QApplication::palette().color(QPalette::Active, role); }
};

TEST_F(ThemesTest, EveryNamedThemeAppliesFusionWithItsOwnPalette) {
    std::set<QRgb> windowColours;
    int named = 0;
    for (const TThemeEntry& t : ThemeTable()) {
        if (!t.Resource) continue;
        SCOPED_TRACE(t.Caption);
        ++named;
        const TThemeLook look = ReadThemeLook(t);
        ApplyThemeByName(QString::fromUtf8(t.StyleName));
        EXPECT_EQ(platform::CurrentStyleName().toLower(), QStringLiteral("fusion"));
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText})
            EXPECT_EQ(AppColour(role), look.Palette.color(QPalette::Active, role)) << int(role);
        EXPECT_FALSE(qApp->styleSheet().isEmpty());
        // Text stays readable: text and its background differ clearly in lightness.
        EXPECT_GT(std::abs(AppColour(QPalette::Text).lightness() - AppColour(QPalette::Base).lightness()), 100);
        windowColours.insert(AppColour(QPalette::Window).rgb());
    }
    EXPECT_EQ(named, 14);
    EXPECT_EQ(windowColours.size(), 14u) << "two themes share a window colour";
    // Spot checks against the names: Obsidian is near black, Iceberg Classico ice blue.
    ApplyThemeByName(QStringLiteral("Obsidian"));
    EXPECT_LT(AppColour(QPalette::Window).lightness(), 40);
    ApplyThemeByName(QStringLiteral("Iceberg Classico"));
    EXPECT_GT(AppColour(QPalette::Window).blue(), AppColour(QPalette::Window).red());
}

// The profile status line stays readable in every theme: its colour is chosen
// anew for the theme's window colour, dark or light.
TEST_F(ThemesTest, TheProfileStatusReadsOnEveryThemesWindow) {
    TFRMMain& w = Open();
    auto* status = w.findChild<QLabel*>(QStringLiteral("LBLProfileStatus"));
    ASSERT_NE(status, nullptr);
    ASSERT_FALSE(status->text().isEmpty());
    auto contrast = [&] {
        status->ensurePolished();
        return std::abs(status->palette().color(QPalette::WindowText).lightness() -
                        AppColour(QPalette::Window).lightness());
    };
    for (const char* name : {"Obsidian", "Cyan Night", "Iceberg Classico", "Windows"}) {
        SCOPED_TRACE(name);
        ApplyThemeByName(QString::fromLatin1(name));
        QApplication::processEvents();
        EXPECT_GT(contrast(), 90) << status->styleSheet().toStdString();
    }
}

TEST_F(ThemesTest, WindowsIsTheStartUpLookAndNamesIgnoreLetterCase) {
    const platform::TLook start = platform::StartupLook();
    ApplyThemeByName(QStringLiteral("amethyst kamri.hue.000000aa"));
    EXPECT_EQ(AppColour(QPalette::Window), ReadThemeLook(*ThemeOfStyleIndex(14)).Palette.color(QPalette::Window));
    ApplyThemeByName(QStringLiteral("Windows"));
    EXPECT_EQ(platform::CurrentStyleName(), start.StyleName);
    EXPECT_EQ(AppColour(QPalette::Window), start.Palette.color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(qApp->styleSheet(), start.StyleSheet);
}

TEST_F(ThemesTest, MenuItemsStoreTheirIndexAndAFailedThemeKeepsIt) {
    TFRMMain& w = Open();
    w.AmethystKamriBrown1->trigger();
    EXPECT_EQ(StyleIndex, 14);
    w.Obsidian1->trigger();
    EXPECT_EQ(StyleIndex, 9);
    w.Windows1->trigger();
    EXPECT_EQ(StyleIndex, 32);
    EXPECT_EQ(platform::CurrentStyleName(), platform::StartupLook().StyleName);

    // A theme whose resource is missing: the message, the start-up look, the index kept.
    w.Auric1->trigger();
    ASSERT_EQ(StyleIndex, 3);
    const TThemeEntry broken{5, "Cyan Dusk", "Cyan Dusky", "cyan-dusk.theme"};
    script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("THE THEME \"Cyan Dusky\"")));
    EXPECT_FALSE(SelectTheme(broken));
    EXPECT_EQ(StyleIndex, 3);
    EXPECT_EQ(platform::CurrentStyleName(), platform::StartupLook().StyleName);
    EXPECT_EQ(AppColour(QPalette::Window), platform::StartupLook().Palette.color(QPalette::Active, QPalette::Window));
}

TEST_F(ThemesTest, AnUnknownNameIsRefusedWithAMessage) {
    try {
        ApplyThemeByName(QStringLiteral("Amethyst"));
        FAIL();
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "THE THEME \"Amethyst\" CANNOT BE APPLIED: NO THEME HAS THIS NAME");
    }
}

TEST_F(ThemesTest, TheSavedThemeIsAppliedAtStartAndAnIndexOutsideTheTableIsNot) {
    // After a restart the theme chosen before is active.
    StyleIndex = 12;
    WriteSettingsFile();
    StyleIndex = 1;
    ASSERT_TRUE(ReadSettingsAtStart());
    ApplySavedTheme();
    EXPECT_EQ(AppColour(QPalette::Window), ReadThemeLook(*ThemeOfStyleIndex(12)).Palette.color(QPalette::Window));

    platform::RestoreStartupLook();
    for (std::int32_t outside : {0, -1, 15, 31, 33, 255, 100000}) {
        SCOPED_TRACE(outside);
        StyleIndex = outside;
        ApplySavedTheme();  // no message, nothing indexed
        EXPECT_EQ(platform::CurrentStyleName(), platform::StartupLook().StyleName);
        EXPECT_EQ(ThemeOfStyleIndex(outside), nullptr);
    }
}

// Screenshots of three themes (written when STRATAVON_SCREENSHOT_DIR is set).
TEST_F(ThemesTest, ScreenshotsOfThreeThemes) {
    TFRMMain& w = Open();
    w.resize(1280, 800);
    for (const char* name : {"Obsidian", "Metropolis UI Blue", "Amethyst Kamri.Hue.000000AA"}) {
        ApplyThemeByName(QString::fromLatin1(name));
        QApplication::processEvents();
        const QPixmap pm = w.grab();
        ASSERT_FALSE(pm.isNull());
        // The picture is drawn in the theme: the margin of the window's frame
        // shows the theme's window colour.
        const QImage image = pm.toImage();
        const QPoint margin = w.Panel1->mapTo(&w, QPoint(2, 2)) * pm.devicePixelRatio();
        EXPECT_EQ(QColor(image.pixel(margin)).name(),
                  ReadThemeLook(*ThemeOfStyleName(QString::fromLatin1(name))).Palette.color(QPalette::Window).name())
            << name;
        const QStringList clipped = user_driver::ClippedControls(w);
        EXPECT_TRUE(clipped.isEmpty()) << name << ":\n" << clipped.join(QStringLiteral("\n")).toStdString();
        if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR"))
            pm.save(QString::fromLocal8Bit(dir) + "/theme-" + QString::fromLatin1(name).left(14).replace(' ', '-') + ".png");
    }
}

}  // namespace
