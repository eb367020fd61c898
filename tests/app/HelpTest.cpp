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
#include "model/BinaryFile.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/common/FifoPartner.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEngineCore>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>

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

// A pipe in the place of a help file (the collection or its documentation),
// or a link: the help engine would wait on the pipe for ever, and the help
// files are the program's own, never reached through a link. Both are
// refused at once with the reason, and F1 shows the refusal.
TEST_F(HelpTest, APipeOrALinkInThePlaceOfAHelpFileIsRefusedWithoutWaiting) {
    TFRMMain& w = Open();
    InstallHelpViewer();
    struct TCase {
        const char* File;
        bool Pipe;
        const char* Reason;
    };
    for (const TCase c : {TCase{kHelpCollectionFile, true, kNotRegularReason},
                          TCase{kHelpDocumentationFile, true, kNotRegularReason},
                          TCase{kHelpCollectionFile, false, kLinkRefusedReason}}) {
        SCOPED_TRACE(std::string(c.File) + (c.Pipe ? " pipe" : " link"));
        const fs::path file = Folder->Path() / c.File;
        const fs::path aside = Folder->Path() / "aside";
        fs::rename(file, aside);
        std::optional<TFifoWithPartner> pipe;
        if (c.Pipe)
            pipe.emplace(file.string());
        else
            fs::create_symlink(aside, file);
        const std::string expected = "THE HELP FILE " + file.string() + " CANNOT BE READ: " + c.Reason;
        try {
            THelpWindow window(Collection());
            ADD_FAILURE() << "the help window opened";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
        script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("CANNOT BE READ")));
        TypeKey(&w, Qt::Key_F1);
        QApplication::processEvents();
        ASSERT_FALSE(script->Shown().empty());
        EXPECT_EQ(script->Shown().back().Text.toStdString(), expected);
        EXPECT_EQ(script->Shown().back().TextFormat, Qt::PlainText);
        EXPECT_TRUE(ProgramHelpWindow() == nullptr || !ProgramHelpWindow()->isVisible());
        pipe.reset();
        fs::remove(file);
        fs::rename(aside, file);
    }
    // With the files back, the help opens.
    THelpWindow window(Collection());
    window.ShowContext(kHelpQuickStart);
    EXPECT_EQ(window.CurrentTitle(), QStringLiteral("Quick Start"));
    EXPECT_TRUE(w.isVisible());
}

// The collection names its documentation file itself: a collection that
// registers it under another name (in the folder or elsewhere) gets that
// file looked at, not the one of the usual name. A pipe or a link there is
// refused at once with the file's name and the reason, and F1 shows the
// refusal; a regular file of that name is read.
TEST_F(HelpTest, EveryDocumentationFileTheCollectionNamesIsLookedAtFirst) {
    TFRMMain& w = Open();
    InstallHelpViewer();
    const fs::path other = Folder->Path() / "other" / "Elsewhere.qch";
    fs::create_directory(other.parent_path());
    fs::copy_file(Folder->Path() / kHelpDocumentationFile, other);
    {
        QHelpEngineCore engine(Collection());
        ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
        ASSERT_TRUE(engine.unregisterDocumentation(QString::fromLatin1(kHelpNamespace)));
        ASSERT_TRUE(engine.registerDocumentation(QString::fromStdString(other.string())))
            << engine.error().toStdString();
    }
    // The file of the usual name is no longer read: a pipe there is harmless.
    fs::remove(Folder->Path() / kHelpDocumentationFile);
    TFifoWithPartner unused((Folder->Path() / kHelpDocumentationFile).string());
    {
        THelpWindow window(Collection());
        window.ShowContext(kHelpQuickStart);
        EXPECT_EQ(window.CurrentTitle(), QStringLiteral("Quick Start"));
    }
    const fs::path aside = Folder->Path() / "aside";
    for (const bool pipeThere : {true, false}) {
        SCOPED_TRACE(pipeThere ? "pipe" : "link");
        fs::rename(other, aside);
        std::optional<TFifoWithPartner> pipe;
        if (pipeThere)
            pipe.emplace(other.string());
        else
            fs::create_symlink(aside, other);
        const std::string expected = "THE HELP FILE " + other.string() + " CANNOT BE READ: " +
                                     (pipeThere ? kNotRegularReason : kLinkRefusedReason);
        try {
            THelpWindow window(Collection());
            window.ShowContext(kHelpQuickStart);
            ADD_FAILURE() << "the help window opened";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
        script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("CANNOT BE READ")));
        // F1 is pressed in the main window, which the user has in front (a
        // refusal shown before leaves no window active offscreen).
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &w);
        TypeKey(&w, Qt::Key_F1);
        QApplication::processEvents();
        EXPECT_EQ(script->Pending(), 0) << "F1 showed no refusal";
        ASSERT_FALSE(script->Shown().empty());
        EXPECT_EQ(script->Shown().back().Text.toStdString(), expected);
        EXPECT_TRUE(ProgramHelpWindow() == nullptr || !ProgramHelpWindow()->isVisible());
        CloseProgramHelpWindow();
        pipe.reset();
        fs::remove(other);
        fs::rename(aside, other);
    }
}

// Damaged copies of the collection: bytes flipped at random places, or the
// file cut short. Reading any of them ends either with the pages shown or with
// the "cannot be read" message; never with a crash.
class DamagedHelpTest : public HelpTest {
protected:
    static std::vector<char> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, const std::vector<char>& b) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(b.data(), std::streamsize(b.size()));
    }
    // Opens the collection and shows every topic: "" when all were shown,
    // else the message raised.
    std::string ReadEveryTopic() {
        try {
            THelpWindow window(Collection());
            for (const THelpTopic& t : HelpTopics()) window.ShowContext(t.Context);
            return "";
        } catch (const EProgramError& e) {
            return e.what();
        }
    }
};

TEST_F(DamagedHelpTest, FlippedBytesOrACutFileGiveTheCannotBeReadMessageAndNoCrash) {
    std::mt19937 random(35);
    for (const char* name : {kHelpCollectionFile, kHelpDocumentationFile}) {
        const fs::path file = Folder->Path() / name;
        const std::vector<char> good = Bytes(file);
        ASSERT_GT(good.size(), 4096u);
        std::vector<std::pair<std::string, std::vector<char>>> damaged;
        for (const double part : {0.0, 0.01, 0.25, 0.5, 0.75, 0.99}) {
            const auto size = std::size_t(part * double(good.size()));
            damaged.emplace_back("cut to " + std::to_string(size) + " bytes",
                                 std::vector<char>(good.begin(), good.begin() + std::ptrdiff_t(size)));
        }
        for (int variant = 0; variant < 40; ++variant) {
            std::vector<char> b = good;
            std::uniform_int_distribution<std::size_t> at(0, b.size() - 1);
            for (int flip = 0; flip < 13; ++flip) b[at(random)] ^= char(1 << (flip % 8));
            damaged.emplace_back("13 bytes flipped, variant " + std::to_string(variant), std::move(b));
        }
        for (const auto& [what, bytes] : damaged) {
            SCOPED_TRACE(std::string(name) + ", " + what);
            Put(file, bytes);
            const std::string message = ReadEveryTopic();
            if (!message.empty()) {
                EXPECT_NE(message.find("THE HELP FILE " + Collection().toStdString() + " CANNOT BE READ"),
                          std::string::npos)
                    << message;
            }
        }
        // A file cut to half holds none of the pages (or no collection at all).
        Put(file, std::vector<char>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)));
        EXPECT_NE(ReadEveryTopic(), "") << name;
        Put(file, good);
    }
    EXPECT_EQ(ReadEveryTopic(), "");
}

TEST_F(DamagedHelpTest, F1OnADamagedCollectionShowsTheMessageAndTheProgramGoesOn) {
    TFRMMain& w = Open();
    const fs::path docs = Folder->Path() / kHelpDocumentationFile;
    const std::vector<char> good = Bytes(docs);
    Put(docs, std::vector<char>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)));
    script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("CANNOT BE READ")));
    TypeKey(&w, Qt::Key_F1);
    QApplication::processEvents();
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_EQ(script->Shown()[0].Text,
              QStringLiteral("THE HELP FILE %1 CANNOT BE READ: ITS PAGE geotechnical-data.html IS MISSING OR DAMAGED")
                  .arg(Collection()));
    EXPECT_TRUE(ProgramHelpWindow() == nullptr || !ProgramHelpWindow()->isVisible());
    EXPECT_TRUE(w.isVisible());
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

// Without a desktop viewer for PDF files (the offscreen desktop opens no
// document) each item says that no viewer opened its document and where the
// file is.
TEST_F(HelpTest, WithoutAPdfViewerEachDocumentSaysWhereItIs) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the offscreen desktop is known to open no document";
    TFRMMain& w = Open();
    for (const char* name : {"UsersManual.pdf", "Basis of Calculations.pdf"})
        fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, Folder->Path() / name);
    script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("NO PDF VIEWER")))
        .Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("NO PDF VIEWER")));
    w.UsersManual1->trigger();
    w.BasisofCalculations1->trigger();
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[0].Text.toStdString(),
              "NO PDF VIEWER OPENED THE USER'S MANUAL: IT IS THE FILE " + Folder->File("UsersManual.pdf"));
    EXPECT_EQ(script->Shown()[1].Text.toStdString(),
              "NO PDF VIEWER OPENED THE BASIS OF CALCULATIONS: IT IS THE FILE " +
                  Folder->File("Basis of Calculations.pdf"));
}

// The first run's offer to review the manual opens it as the menu does.
TEST_F(HelpTest, TheFirstRunsOfferOfTheManualSaysWhereItIsWithoutAViewer) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the offscreen desktop is known to open no document";
    fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / "UsersManual.pdf", Folder->Path() / "UsersManual.pdf");
    FirstRun = true;
    script->Then(platform::AnswerMessage(platform::TModalResult::Yes, QStringLiteral("REVIEW OR PRINT")))
        .Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("NO PDF VIEWER")));
    Open();
    EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[1].Text.toStdString(),
              "NO PDF VIEWER OPENED THE USER'S MANUAL: IT IS THE FILE " + Folder->File("UsersManual.pdf"));
}

TEST_F(HelpTest, TheDocumentsNeverOpenFromTheWorkingFolder) {
    // The working folder holds both documents; the program folder does not:
    // each item says its document is missing and opens nothing.
    TFRMMain& w = Open();
    const fs::path work = Folder->Path() / "work";
    fs::create_directory(work);
    for (const char* name : {"UsersManual.pdf", "Basis of Calculations.pdf"})
        fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / name, work / name);
    const fs::path was = fs::current_path();
    fs::current_path(work);
    platform::TDesktopRecorder desktop;
    script->Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("IS MISSING")))
        .Then(platform::AnswerMessage(platform::TModalResult::OK, QStringLiteral("IS MISSING")));
    w.BasisofCalculations1->trigger();
    w.UsersManual1->trigger();
    fs::current_path(was);
    EXPECT_TRUE(desktop.Documents().isEmpty()) << desktop.Documents().join(", ").toStdString();
    ASSERT_EQ(script->Shown().size(), 2u);
    EXPECT_EQ(script->Shown()[0].Text.toStdString(),
              "THE FILE " + Folder->File("Basis of Calculations.pdf") + " IS MISSING");
    EXPECT_EQ(script->Shown()[1].Text.toStdString(), "THE FILE " + Folder->File("UsersManual.pdf") + " IS MISSING");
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
