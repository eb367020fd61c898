// The help: the collection built into the program folder, the help window at
// every context the program uses, the Help menu's items, F1, and the two
// documents of the program folder.
#include "app/CPTUnit.h"
#include "app/HelpWindow.h"
#include "app/SPTUnit.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "platform/Desktop.h"
#include "platform/Help.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace mainwindow_test;
namespace fs = std::filesystem;

namespace {

class HelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each test reads its own copy of the collection.
        for (const char* name : {kHelpCollectionFile, kHelpDocumentationFile})
            fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name,
                          fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        CloseProgramHelpWindow();
        MainWindowTest::TearDown();
    }
    QString Collection() const { return QString::fromStdString(Folder->Folder()) + kHelpCollectionFile; }
};

TEST(ProgramFolderTest, TheBuildPutsTheHelpAndBothDocumentsInTheProgramFolder) {
    for (const char* name : {"StratavonHelp.qhc", "StratavonHelp.qch", "UsersManual.pdf", "Basis of Calculations.pdf"}) {
        SCOPED_TRACE(name);
        const fs::path p = fs::path(STRATAVON_PROGRAM_DIR) / name;
        ASSERT_TRUE(fs::exists(p));
        EXPECT_GT(fs::file_size(p), 1000u);
    }
    QFile pdf(QStringLiteral(STRATAVON_PROGRAM_DIR "/Basis of Calculations.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(HelpTest, EveryContextOpensItsOwnTopic) {
    THelpWindow window(Collection());
    for (const THelpTopic& t : HelpTopics()) {
        SCOPED_TRACE(t.Context);
        ASSERT_TRUE(window.HasTopic(t.Context));
        window.ShowContext(t.Context);
        EXPECT_TRUE(window.CurrentTopic().toString().endsWith(QString::fromLatin1(t.File)));
        EXPECT_EQ(window.CurrentTitle(), QString::fromLatin1(t.Title));
        EXPECT_TRUE(window.Browser->toPlainText().contains(QString::fromLatin1(t.Title)));
    }
    // A context without a topic shows the whole help file.
    window.ShowContext(999);
    EXPECT_EQ(window.CurrentTitle(), QStringLiteral("Stratavon Help"));
}

TEST_F(HelpTest, AMissingCollectionIsReportedWithItsName) {
    fs::remove(Folder->Path() / kHelpCollectionFile);
    try {
        THelpWindow window(Collection());
        FAIL();
    } catch (const EProgramError& e) {
        EXPECT_NE(std::string(e.what()).find("StratavonHelp.qhc IS MISSING"), std::string::npos) << e.what();
    }
}

TEST_F(HelpTest, HelpMenuOpensThePageContextTheWholeFileAndQuickStart) {
    TFRMMain& w = Open();
    EXPECT_EQ(w.HelpFile, Collection());
    w.GetHelponCurrentPage1->trigger();
    ASSERT_NE(ProgramHelpWindow(), nullptr);
    EXPECT_EQ(ProgramHelpWindow()->CurrentTitle(), QStringLiteral("Geotechnical Data"));
    EXPECT_TRUE(ProgramHelpWindow()->isVisible());

    w.OpenHelpFile1->trigger();
    EXPECT_EQ(ProgramHelpWindow()->CurrentTitle(), QStringLiteral("Stratavon Help"));
    EXPECT_EQ(w.HelpContext, 10);

    // Quick Start opens 400 and leaves the page's context for the next F1.
    w.QuickStart1->trigger();
    EXPECT_EQ(ProgramHelpWindow()->CurrentTitle(), QStringLiteral("Quick Start"));
    EXPECT_EQ(w.HelpContext, 110);
}

TEST_F(HelpTest, F1OpensTheContextOfThePageShown) {
    TFRMMain& w = Open();
    platform::THelpRecorder recorder;
    TypeKey(&w, Qt::Key_F1);
    w.HelpContext = 200;  // as the cantilever sub-page sets it
    TypeKey(&w, Qt::Key_F1);
    ASSERT_EQ(recorder.Requests().size(), 2u);
    EXPECT_EQ(recorder.Requests()[0].Context, 110);
    EXPECT_EQ(recorder.Requests()[1].Context, 200);
    EXPECT_EQ(recorder.Requests()[1].CollectionFile, Collection());
}

// The topic of every page, as the help window shows it for the page's
// context, says how to do the page's work step by step; the slope page's
// topic names every mouse gesture and key of its drawing.
TEST_F(HelpTest, EveryPageTopicGivesItsStepsAndTheSlopeTopicEveryGesture) {
    TFRMMain& w = Open();
    THelpWindow window(Collection());
    int pages = 0;
    for (int page = 0; page < w.PageControl1->count(); ++page) {
        const int context = w.PageHelpContext(page);
        if (context < 0) continue;
        SCOPED_TRACE(w.PageControl1->tabText(page).toStdString());
        ++pages;
        window.ShowContext(context);
        const QTextDocument& doc = *window.Browser->document();
        const QString text = doc.toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Step by step"))) << window.CurrentTitle().toStdString();
        int steps = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDecimal) ++steps;
        EXPECT_GE(steps, 3) << "numbered steps";
        if (page == pgSlopeStability) {
            for (const char* gesture : {"Left click", "Right click", "Ctrl + left button drag", "Shift + left button drag",
                                        "Mouse wheel", "Press, drag, release", "Shift + left click", "Enter", "Escape",
                                        "F2", "double click"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(gesture))) << gesture;
        }
    }
    EXPECT_GE(pages, 9);
}

TEST_F(HelpTest, TheDocumentsOpenFromTheProgramFolder) {
    TFRMMain& w = Open();
    for (const char* name : {"UsersManual.pdf", "Basis of Calculations.pdf"})
        fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name);
    platform::TDesktopRecorder desktop;
    w.BasisofCalculations1->trigger();
    w.UsersManual1->trigger();
    ASSERT_EQ(desktop.Documents().size(), 2);
    EXPECT_EQ(desktop.Documents()[0], QString::fromStdString(Folder->Folder()) + "Basis of Calculations.pdf");
    EXPECT_EQ(desktop.Documents()[1], QString::fromStdString(Folder->Folder()) + "UsersManual.pdf");
}

TEST_F(HelpTest, TheAboutBoxOffersOneCentredOkButton) {
    TFRMMain& w = Open();
    script->Then(platform::AnswerWindow(QStringLiteral("FRMSplash"), [](QDialog& d) {
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("bbtnCancel"))->isVisible());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("bbtnOK"))->isVisible());
        EXPECT_NEAR(ok->geometry().center().x(), d.width() / 2, 2);
        ok->click();
    }));
    w.AboutStratavon1->trigger();
    EXPECT_TRUE(w.isVisible());
}

}  // namespace

namespace {

TEST_F(HelpTest, F1InTheSPTAndCPTWindowsOpensTheirOwnContexts) {
    TSPTForm spt;
    TFRMCPTData cpt;
    platform::THelpRecorder recorder;
    for (QDialog* d : {static_cast<QDialog*>(&spt), static_cast<QDialog*>(&cpt)}) {
        d->show();
        d->activateWindow();
        QApplication::processEvents();
        TypeKey(d, Qt::Key_F1);
        d->hide();
    }
    ASSERT_EQ(recorder.Requests().size(), 2u);
    EXPECT_EQ(recorder.Requests()[0].Context, 105);
    EXPECT_EQ(recorder.Requests()[1].Context, 107);
    EXPECT_EQ(recorder.Requests()[0].CollectionFile, Collection());
    THelpWindow window(Collection());
    EXPECT_TRUE(window.HasTopic(105));
    EXPECT_TRUE(window.HasTopic(107));
}

}  // namespace
