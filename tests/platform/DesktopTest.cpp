#include "tests/platform/QtPrinters.h"
#include "platform/Desktop.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(PlatformDesktop, RequestsAreRecordedWhileARecorderLives) {
    TDesktopRecorder recorder;
    EXPECT_TRUE(OpenDocument("UsersManual.pdf"));
    EXPECT_TRUE(OpenLink("mailto:someone@example.com?subject=Hello: &Body= "));
    EXPECT_EQ(recorder.Documents(), QStringList{QDir::current().absoluteFilePath("UsersManual.pdf")})
        << "a bare name is taken in the current folder";
    EXPECT_EQ(recorder.Links(), QStringList{"mailto:someone@example.com?subject=Hello: &Body= "});
}
