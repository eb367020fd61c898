// Test entry point of the user-interface suites: one offscreen QApplication.
// After every test the look (style, palette, style sheet, fonts) and the
// global state are put back as the program started, so that no test sees what
// an earlier one left (a theme applied by a program run, a unit system, a
// decimal separator), whatever order or selection the tests run in.
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/StyleManager.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class TResetAfterEachTest : public ::testing::EmptyTestEventListener {
public:
    TResetAfterEachTest()
        : style_(QApplication::style() ? QApplication::style()->name() : QString()),
          palette_(QApplication::palette()),
          font_(QApplication::font()),
          decimalSeparator_(DecimalSeparator) {
        // The look the program starts with, before any test applies a theme.
        platform::RememberStartupLook();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        const QString style = QApplication::style() ? QApplication::style()->name() : QString();
        // Only a changed look is applied again: every widget still open is
        // polished anew when it is.
        if (style.compare(style_, Qt::CaseInsensitive) != 0 || QApplication::palette() != palette_ ||
            (app && !app->styleSheet().isEmpty()))
            platform::RestoreStartupLook();
        if (QApplication::font() != font_) QApplication::setFont(font_);
        SetGlobalsToLoadValues();
        DecimalSeparator = decimalSeparator_;
        platform::ClearTerminate();
    }

private:
    const QString style_;
    const QPalette palette_;
    const QFont font_;
    const char decimalSeparator_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitializeGlobals();
    ::testing::InitGoogleTest(&argc, argv);
    // Owned by gtest's listener list from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TResetAfterEachTest);
    return RUN_ALL_TESTS();
}
