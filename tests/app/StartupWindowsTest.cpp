// The windows of the start-up: splash, first-run unit window and the three
// missing-file windows.
#include "app/HPPilesMissingU.h"
#include "app/MaterialsMissingU.h"
#include "app/SelectUnitsU.h"
#include "app/SheetPilesMissingU.h"
#include "app/SplashU.h"
#include "model/Globals.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "tests/common/UserDriver.h"
#include "tests/platform/QtPrinters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// Shows the window modally through the dialog layer, runs `inspect` while it
// is open, then presses its button of kind `close`.
template <class W>
TModalResult ShowAndInspect(W& window, const std::function<void(W&)>& inspect,
                            TModalResult close = TModalResult::OK) {
    // The script waits for a dialog with this window's name and, once it is open, runs inspect and
    // then clicks the first visible button whose modal result equals close; if none matches,
    // nothing is clicked and inspect must close the window itself.
    TDialogScript script;
    script.Then(AnswerWindow(WindowName(window), [&](QDialog& d) {
        // The cast from QDialog& holds only because every window type used with this helper
        // derives from QDialog.
        inspect(static_cast<W&>(d));
        for (auto* b : d.findChildren<QAbstractButton*>())
            if (ButtonModalResult(*b) == close && b->isVisible()) {
                b->click();
                return;
            }
    }));
    // ExecModal blocks until the scripted answer has closed the window, so result is the modal
    // result of whichever button or key ended it.
    const TModalResult result = ExecModal(window);
    // An empty problem text means the scripted answer found and handled its dialog; on failure the
    // transcript is printed to show what the script saw.
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    return result;
}

// Compares red, green and blue each within tolerance and ignores alpha; with the default 8, a red
// of 230 against 222 passes, but 231 fails.
bool NearColor(QRgb a, QColor b, int tolerance = 8) {
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

class StartupWindows : public ::testing::Test {
protected:
    // Globals are reset to their load values and the terminate flag cleared before every test, so
    // a Cancel in one test cannot leave the program marked as ending for the next.
    void SetUp() override {
        SetGlobalsToLoadValues();
        ClearTerminate();
    }
    void TearDown() override { ClearTerminate(); }
};

}  // namespace

TEST_F(StartupWindows, SplashPlacesItsButtonsWhenItBecomesActive) {
    TFRMSplash splash;
    // The size is checked before showing and again while open, so placing the buttons on
    // activation must not resize the window.
    EXPECT_EQ(splash.size(), QSize(595, 540));
    int okLeft = -1, cancelRight = -1, cancelLeft = -1, thirdLeft = -1, top = -1;
    ShowAndInspect<TFRMSplash>(splash, [&](TFRMSplash& s) {
        EXPECT_EQ(s.size(), QSize(595, 540)) << "the client size is kept";
        EXPECT_EQ(s.bbtnOK->size(), QSize(161, 57));
        okLeft = s.bbtnOK->x();
        cancelLeft = s.bbtnCancel->x();
        // Distance from the window's right edge to Cancel's right side, so it can be compared with
        // OK's distance from the left edge.
        cancelRight = s.width() - (s.bbtnCancel->x() + s.bbtnCancel->width());
        thirdLeft = s.BitBtn3->x();
        top = s.bbtnOK->y();
        EXPECT_EQ(s.bbtnCancel->y(), top);
        EXPECT_EQ(s.BitBtn3->y(), top) << "all three on one row";
        EXPECT_FALSE(s.BitBtn3->isVisible());
    });
    // Two thirds of the button width, 2 x 161 div 3 = 107, from either edge;
    // the third button centred: (595 - 161) div 2 = 217.
    EXPECT_EQ(okLeft, 107);
    EXPECT_EQ(cancelRight, 107);
    // Cancel's left edge follows from the right margin: 595 - 161 - 107 = 327.
    EXPECT_EQ(cancelLeft, 595 - 161 - 107);
    EXPECT_EQ(thirdLeft, 217);
    // The OK button was clicked by the helper, so the flag must stay clear.
    EXPECT_FALSE(Terminated()) << "OK lets the start go on";
}

TEST_F(StartupWindows, SplashShowsVersionTermsAndABlackHeading) {
    TFRMSplash splash;
    // The memo is scrolled to its bottom before showing, so the check inside the window proves
    // that showing it scrolls the terms back to the top.
    splash.Memo1->verticalScrollBar()->setValue(splash.Memo1->verticalScrollBar()->maximum());
    ShowAndInspect<TFRMSplash>(splash, [](TFRMSplash& s) {
        EXPECT_EQ(s.LblVersion->text(), QString::fromUtf8("STRATAVON\u2122  Version 1.0.9.4"));
        EXPECT_EQ(s.LblVersion->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(s.LblVersion->font().pixelSize(), 27);
        EXPECT_TRUE(s.LblVersion->font().bold());
        EXPECT_EQ(s.Memo1->verticalScrollBar()->value(), 0) << "the terms are shown from their top";
        EXPECT_TRUE(s.Memo1->isReadOnly());
        EXPECT_TRUE(s.Memo1->toPlainText().endsWith(
            "Please press the CANCEL BUTTON TO TERMINATE THIS SOFTWARE IF YOU DO \n"
            "NOT AGREE WITH THE ABOVE AGREEMENT FOR THE USE OF THIS SOFTWARE."));
        EXPECT_EQ(s.Label5->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_TRUE(s.Label5->font().underline());
    });
}

TEST_F(StartupWindows, SplashVersionLineIsLimitedTo45Characters) {
    // The 45-character cap applies to the whole label, prefix included, so this longer text is cut
    // partway through its description.
    VersionText = "1.0.9.4 with a much longer build description";
    TFRMSplash splash;
    ShowAndInspect<TFRMSplash>(splash, [](TFRMSplash& s) {
        EXPECT_EQ(s.LblVersion->text().size(), 45);
        EXPECT_TRUE(s.LblVersion->text().startsWith(QString::fromUtf8("STRATAVON\u2122  Version 1.0.9.4 with")));
    });
}

TEST_F(StartupWindows, SplashCancelAsksTheProgramToEnd) {
    TFRMSplash splash;
    // Cancel both returns Cancel as the modal result and sets the terminate flag checked next.
    EXPECT_EQ(ShowAndInspect<TFRMSplash>(splash, [](TFRMSplash&) {}, TModalResult::Cancel), TModalResult::Cancel);
    EXPECT_TRUE(Terminated());
}

// The keyboard answers the splash as the mouse does: Enter presses the
// focused button (else OK, or the about box's only button) and Escape cancels.
TEST_F(StartupWindows, SplashEnterPressesTheFocusedButtonAndEscapeCancels) {
    // Each case says whether the splash acts as the about box, whether Cancel has focus first,
    // which key is typed, and the modal result and terminate state that must follow.
    const struct {
        const char* how;
        bool aboutBox;
        bool focusCancel;
        int key;
        TModalResult result;
        bool terminated;
    } cases[] = {
        {"Enter as it opens", false, false, Qt::Key_Return, TModalResult::OK, false},
        {"keypad Enter", false, false, Qt::Key_Enter, TModalResult::OK, false},
        {"Enter on Cancel", false, true, Qt::Key_Return, TModalResult::Cancel, true},
        {"Escape", false, false, Qt::Key_Escape, TModalResult::Cancel, true},
        {"Enter on the about box", true, false, Qt::Key_Return, TModalResult::OK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Cases that cancel set the flag, so it is cleared before each case rather than only in
        // SetUp.
        ClearTerminate();
        TFRMSplash splash;
        if (c.aboutBox) {
            // Hiding OK and Cancel and showing the third button sets up the about-box layout,
            // where Enter must reach that only button.
            splash.bbtnOK->hide();
            splash.bbtnCancel->hide();
            splash.BitBtn3->show();
        }
        bool closedByKey = false;
        const TModalResult result = ShowAndInspect<TFRMSplash>(
            splash,
            [&](TFRMSplash& s) {
                if (c.focusCancel) s.bbtnCancel->setFocus(Qt::TabFocusReason);
                // Events are processed so the focus change has taken effect before the key
                // arrives.
                QApplication::processEvents();
                user_driver::TypeKey(&s, c.key);
                // Visibility is read right after the key and before the helper's button search, so
                // false here shows that the key alone closed the window.
                closedByKey = !s.isVisible();
            },
            TModalResult::None);
        EXPECT_TRUE(closedByKey);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Terminated(), c.terminated);
    }
    ClearTerminate();
}

TEST_F(StartupWindows, SplashAsAboutBoxShowsOnlyTheCentredThirdButton) {
    TFRMSplash splash;
    splash.bbtnOK->hide();
    splash.bbtnCancel->hide();
    splash.BitBtn3->show();
    int left = -1;
    // The third button ends the about box with OK, and its left edge is (595 - 161) div 2 = 217,
    // the same as in the full layout.
    EXPECT_EQ(ShowAndInspect<TFRMSplash>(splash, [&](TFRMSplash& s) { left = s.BitBtn3->x(); }), TModalResult::OK);
    EXPECT_EQ(left, 217);
    EXPECT_FALSE(Terminated());
}

TEST_F(StartupWindows, SplashSupportLabelOpensAMailAndShowsTheHandPointer) {
    // The recorder collects the links the desktop layer is asked to open, so the mail link can be
    // checked without launching anything.
    TDesktopRecorder desktop;
    TFRMSplash splash;
    // Enter and Leave are sent straight to the label, with no real pointer, and the cursor is read
    // from the splash window itself.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(splash.Label5, &enter);
    EXPECT_EQ(splash.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(splash.Label5, &leave);
    EXPECT_EQ(splash.cursor().shape(), Qt::ArrowCursor) << "the default pointer again";

    // A click inside the label must leave its text as the support address and ask the desktop
    // layer for exactly one mailto link with a subject and an empty body.
    user_driver::ClickAt(splash.Label5, QPoint(5, 5));
    EXPECT_EQ(splash.Label5->text(), kSupportEmail);
    EXPECT_EQ(desktop.Links(),
              QStringList{QString("mailto:") + kSupportEmail + "?subject=Support Request: &Body= "});
}

TEST_F(StartupWindows, SplashIsARoundedBorderlessWindowInItsColour) {
    TFRMSplash splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    const QRegion region = splash.mask();
    // Points (0, 0) and (2, 2) fall inside the rounded top-left corner, so the mask excludes them.
    EXPECT_FALSE(region.contains(QPoint(0, 0))) << "corners cut by 32 x 32 ellipses";
    EXPECT_FALSE(region.contains(QPoint(2, 2)));
    // (16, 3) lies on the top edge just past the corner curve, (297, 270) near the centre, and
    // (594, 270) on the last column at mid-height; all are inside the mask.
    EXPECT_TRUE(region.contains(QPoint(16, 3)));
    EXPECT_TRUE(region.contains(QPoint(297, 270)));
    EXPECT_TRUE(region.contains(QPoint(594, 270)));

    // The widget is rendered off screen into an image, so pixel colours can be checked without a
    // visible desktop.
    const QImage picture = splash.grab().toImage();
    // Between the heading labels and the memo only the background shows.
    EXPECT_TRUE(NearColor(picture.pixel(300, 144), QColor(222, 184, 135)));
    // The 4-pixel black frame along the left edge.
    EXPECT_TRUE(NearColor(picture.pixel(0, 270), Qt::black, 40));
}

TEST_F(StartupWindows, UnitWindowCentresItsControlsAndSetsMetricDefaults) {
    TfrmSelectUnits units;
    EXPECT_EQ(units.size(), QSize(381, 231));
    EXPECT_EQ(units.windowTitle(), "SELECT UNITS");
    // The radio group offers two items, and index 0 is the one selected before the window is
    // shown.
    EXPECT_EQ(units.RGUnits->Items(), (QStringList{"Traditional USA", "Metric"}));
    EXPECT_EQ(units.RGUnits->ItemIndex(), 0);
    ShowAndInspect<TfrmSelectUnits>(units, [](TfrmSelectUnits& u) {
        // The radio group and OK button are centred by integer halves of the 381-pixel width.
        EXPECT_EQ(u.RGUnits->x(), 381 / 2 - u.RGUnits->width() / 2);
        EXPECT_EQ(u.BBTNOK->x(), 381 / 2 - u.BBTNOK->width() / 2);
        EXPECT_EQ(u.Label1->text(), "PLEASE SELECT YOUR PREFERRED UNITS");
        EXPECT_EQ(u.Label1->width(), 381);
        // Each label's text must fit the window width in its own font, so no line is cut off.
        for (QLabel* l : {u.Label1, u.Label2, u.Label3})
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), 381) << l->text() << " is cut";
        // Choosing Metric while the window is open must record choice 1 and switch the global
        // loads and material strengths to their metric defaults.
        u.RGUnits->Button(1)->click();
    });
    EXPECT_EQ(FirstRunUnitChoice, 1);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(GroupVerticalLoad, 900);
    EXPECT_EQ(GroupHorizontalLoad, 90);
    EXPECT_EQ(FootingConcreteStrength, 30);
    EXPECT_EQ(FootingRebarYield, 450);
}

TEST_F(StartupWindows, UnitWindowConfirmedUntouchedKeepsUsUnits) {
    // 123 is not a US or metric default, so finding it unchanged shows that confirming without a
    // click writes none of the defaults.
    GroupVerticalLoad = 123;  // marks that nothing is set
    TfrmSelectUnits units;
    EXPECT_EQ(ShowAndInspect<TfrmSelectUnits>(units, [](TfrmSelectUnits&) {}), TModalResult::OK);
    EXPECT_EQ(FirstRunUnitChoice, 0);
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_EQ(GroupVerticalLoad, 123);

    // Back to US after Metric restores the US values.
    TfrmSelectUnits again;
    // Clicking Metric then US in one session must write the US defaults back, so the last click
    // decides the values.
    ShowAndInspect<TfrmSelectUnits>(again, [](TfrmSelectUnits& u) {
        u.RGUnits->Button(1)->click();
        u.RGUnits->Button(0)->click();
    });
    EXPECT_EQ(UnitSystem, 0);
    EXPECT_EQ(GroupHorizontalLoad, 20000);
    EXPECT_EQ(GroupVerticalLoad, 200000);
    EXPECT_EQ(FootingConcreteStrength, 4000);
    EXPECT_EQ(FootingRebarYield, 60000);
}

TEST_F(StartupWindows, MissingFileWindows) {
    // Each case builds its window through a factory, so all three types can be checked through the
    // shared TMissingFileWindow interface.
    struct TCase {
        std::function<std::unique_ptr<TMissingFileWindow>()> Make;
        const char* Name;
        const char* Caption;
        const char* FileLine;
    };
    const TCase cases[] = {
        {[] { return std::make_unique<TFRMMaterialsMissing>(); }, "FRMMaterialsMissing",
         "MATERIALS CLASSIFICATION.ZKC IS MISSIGN", "MATERIALS CLASSIFICATION.ZKC "},
        {[] { return std::make_unique<TFRMHPPilesMissing>(); }, "FRMHPPilesMissing",
         "MISSING DATA FILE: AISC Shapes Database v14.1-HP.zkc ", "AISC Shapes Database v14.1-HP.zkc"},
        {[] { return std::make_unique<TFRMSheetPilesMissing>(); }, "FRMSheetPilesMissing",
         "MISSING DATA FILE: Stanndard Sheet Piles.zkc ", "Standard Sheet Piles.zkc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto w = c.Make();
        EXPECT_EQ(WindowName(*w), c.Name);
        EXPECT_EQ(w->windowTitle(), c.Caption);
        EXPECT_EQ(w->size(), QSize(984, 183));
        EXPECT_EQ(w->LblRequired->text(), "REQUIRED DOCUMENT ");
        EXPECT_EQ(w->LblFile->text(), c.FileLine);
        EXPECT_TRUE(w->LblFile->font().italic());
        EXPECT_EQ(w->LblFile->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(w->LblNotInFolder->text(), "IS NOT IN THE APPLICATION FOLDER");
        EXPECT_EQ(w->LblCorrupted->text(), "OR IT HAS BEEN CORRUPTED!");
        EXPECT_EQ(w->LblRunSetup->text(), "PLEASE RUN THE STRATAVON INSTALLATION PROGRAM AGAIN");
        EXPECT_EQ(w->LblContact->text(), "OR CONTACT ZELKOR ENGINEERING LLC");
        EXPECT_EQ(w->LblRequired->font().pixelSize(), 15);
        EXPECT_TRUE(w->LblRequired->font().bold());
        // The file line stands between the two texts of its row.
        EXPECT_GT(w->LblFile->x(), w->LblRequired->x());
        EXPECT_GT(w->LblNotInFolder->x(), w->LblFile->x());
        // Each window must close through its Close-kind button and report Close as its modal
        // result.
        EXPECT_EQ(ShowAndInspect<TMissingFileWindow>(*w, [](TMissingFileWindow&) {}, TModalResult::Close),
                  TModalResult::Close);
    }
    TFRMMaterialsMissing materials;
    // The Close button must be horizontally centred, (984 - width) div 2, without the window being
    // shown; this is checked on the materials window only.
    EXPECT_EQ(materials.BBTNClose->x(), (984 - materials.BBTNClose->width()) / 2);
}
