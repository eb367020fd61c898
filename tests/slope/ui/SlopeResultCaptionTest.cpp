// The caption of the circle shown (its centre and factor of safety) belongs
// to the data in force: a document read or Clear Data leaves no caption of the
// project before; and the section read is shown whole.
#include "tests/slope/ui/SlopePageFixture.h"

#include "tests/common/TestFolder.h"

using namespace slope_test;
using platform::AnswerFile;
using platform::AnswerMessage;

TEST_F(SlopePageTest, NoFactorOfSafetyCaptionOfTheProjectBeforeStaysAfterAReadOrClear) {
    TFRMMain& w = EnterSlopePage();
    const std::string path = (Folder->Path() / "other project.zkd").string();
    // The project read later: this profile, saved before any search.
    script->Then(AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
    w.SaveData1->trigger();
    ASSERT_FALSE(DataModified);

    for (const char* command : {"read", "clear"}) {
        SCOPED_TRACE(command);
        ClickPage(pgSlopeStability);
        CutSlope();
        RunSearch();
        ASSERT_GE(SelectedFailureSurface, 0);
        ASSERT_TRUE(w.LblFailureCircleXYR->text().contains(QStringLiteral("FS="))) << "the circle shown";
        if (std::string(command) == "read") {
            if (DataModified)
                script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
            script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
                .Then(AnswerFile(QString::fromStdString(path),
                                 QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
            w.ReadData1->trigger();
        } else {
            if (DataModified)
                script->Then(AnswerMessage(TModalResult::No,
                                           QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
            w.BBTNClearData->click();
        }
        QApplication::processEvents();
        EXPECT_EQ(FailureSurfaceCount, 0);
        EXPECT_TRUE(w.LblFailureCircleXYR->text().isEmpty()) << w.LblFailureCircleXYR->text().toStdString();
        if (std::string(command) == "read") {
            // The page entered again shows the project read, with no circle.
            ClickPage(pgSlopeStability);
            EXPECT_TRUE(w.LblFailureCircleXYR->text().isEmpty()) << w.LblFailureCircleXYR->text().toStdString();
        }
    }
}

// A document read shows its whole section: a cut whose toe flat reaches
// x = -95 ft is in the window when the page is entered after the read (the
// window for the profile alone starts near -25 ft).
TEST_F(SlopePageTest, AReadDocumentShowsItsWholeSection) {
    TFRMMain& w = EnterSlopePage();
    for (int i = 0; i < 30; ++i) Wheel(-120);
    ASSERT_LT(SlopeXMin, -97);
    ASSERT_GT(SlopeXMax, 42);
    for (tD2Point p : {tD2Point{-95, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}}) ClickWorld(p.X, p.Y);
    ClickWorld(40, 0, Qt::RightButton);
    ASSERT_EQ(SlopeLineCount, 1);
    const std::string path = (Folder->Path() / "long toe.zkd").string();
    script->Then(AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
    w.SaveData1->trigger();
    ASSERT_FALSE(DataModified);
    script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
        .Then(AnswerFile(QString::fromStdString(path), QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
    w.ReadData1->trigger();
    QApplication::processEvents();
    ClickPage(pgSlopeStability);
    ASSERT_EQ(SlopeLineCount, 1);
    EXPECT_LT(SlopeXMin, -95);
    EXPECT_GT(SlopeXMax, 40);
    EXPECT_LT(SlopeYMin, -10);
    EXPECT_GT(SlopeYMax, 0);
}
