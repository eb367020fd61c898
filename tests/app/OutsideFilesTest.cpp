// Files from outside the program through the real main window: a document
// that is a pipe, a document the user may not simply replace, a file name
// that looks like markup, and links planted in the place of the program's own
// files. Every dialog is answered by script.
#include "app/MaterialsFile.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "tests/app/SiteDataPageFixture.h"
#include "tests/common/FifoPartner.h"

#include <QAction>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sitedata_test;
using platform::AnswerFile;
using platform::AnswerMessage;
using platform::TModalResult;
namespace fs = std::filesystem;

const QString kSaveTitle = QStringLiteral("SAVE DATA");
const QString kOpenTitle = QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT");
const QString kSelect = QStringLiteral("NOW SELECT DATA FILE TO OPEN");
const QString kOverwrite = QStringLiteral("File already exists!  Overwrite?");
const QString kReadQuestion = QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?");

std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QString Q(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }

class OutsideFilesTest : public SiteDataPageTest {
protected:
    std::string Path(const std::string& name) { return Folder->File(name); }

    void Save(const std::string& path) {
        script->Then(AnswerFile(Q(path), kSaveTitle));
        Window->SaveData1->trigger();
    }

    // Every message box shown so far showed its text as plain text.
    void ExpectPlainTexts() {
        for (const platform::TDialogRecord& r : script->Shown())
            if (r.Kind == platform::TDialogKind::Message) {
                EXPECT_EQ(r.TextFormat, Qt::PlainText) << r.Text.toStdString();
            }
    }
};

}  // namespace

// A document saved before is now read-only, or another user's: saving over
// it asks first, names the file and why, and No leaves it as it was (and the
// data unsaved); Yes replaces it with its mode kept.
TEST_F(OutsideFilesTest, AReadOnlyOrAnotherUsersDocumentIsReplacedOnlyAfterTheUserAgreed) {
    SandOverClay();
    TFRMMain& w = *Window;
    struct TCase {
        const char* Name;
        mode_t Mode;
        uid_t Owner;
        const char* Question;
    };
    std::vector<TCase> cases = {{"read-only.zkd", 0444, ::geteuid(), " IS READ-ONLY. REPLACE IT ANYWAY?"}};
    if (::geteuid() == 0) cases.push_back({"others.zkd", 0644, 65534, " BELONGS TO ANOTHER USER. REPLACE IT ANYWAY?"});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path(c.Name);
        Save(path);
        ASSERT_FALSE(DataModified);
        ASSERT_EQ(::chmod(path.c_str(), c.Mode), 0);
        if (c.Owner != ::geteuid()) {
                ASSERT_EQ(::chown(path.c_str(), c.Owner, c.Owner), 0);
            }
        const std::string saved = Content(path);
        ApplyLayers(3);
        w.CBCPT->click();
        w.CBCPT->click();
        ASSERT_TRUE(DataModified);
        const QString question = "THE FILE " + Q(path) + QString::fromLatin1(c.Question);
        // No: nothing is written, the data stay unsaved.
        script->Then(AnswerFile(Q(path), kSaveTitle))
            .Then(AnswerMessage(TModalResult::Yes, kOverwrite))
            .Then(AnswerMessage(TModalResult::No, question));
        w.SaveData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_EQ(script->Shown().back().Text, question);
        EXPECT_EQ(Content(path), saved);
        EXPECT_TRUE(DataModified);
        // Yes: the document of three layers replaces it; the mode stays.
        script->Then(AnswerFile(Q(path), kSaveTitle))
            .Then(AnswerMessage(TModalResult::Yes, kOverwrite))
            .Then(AnswerMessage(TModalResult::Yes, question));
        w.SaveData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_NE(Content(path), saved);
        EXPECT_FALSE(DataModified);
        EXPECT_EQ(CurrentDataFile, path);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.Mode);
        ApplyLayers(2);
    }
    ExpectPlainTexts();
}

// A document the user chose may be a link: the save replaces the file it names.
TEST_F(OutsideFilesTest, ADocumentChosenThroughALinkIsSavedIntoTheFileItNames) {
    SandOverClay();
    const fs::path real = Folder->Path() / "projects" / "site.zkd";
    fs::create_directory(real.parent_path());
    std::ofstream(real, std::ios::binary) << "old";
    const std::string link = Path("site-link.zkd");
    fs::create_symlink(real, link);
    script->Then(AnswerFile(Q(link), kSaveTitle)).Then(AnswerMessage(TModalResult::Yes, kOverwrite));
    Window->SaveData1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(Content(real), "old");
    EXPECT_EQ(ReadWholeFile(real.string()), ReadWholeFile(link, 1 << 20, TFileOrigin::Chosen));
}

// A document that is a pipe: the read is refused at once with the reason,
// and nothing changes (before, the program waited in the open for ever).
TEST_F(OutsideFilesTest, ADocumentThatIsAPipeIsRefusedWithoutWaitingAndChangesNothing) {
    SandOverClay();
    TFRMMain& w = *Window;
    const std::string good = Path("good.zkd");
    Save(good);
    const std::vector<TLayer> before = Layers;
    const TFifoWithPartner pipe(Path("pipe.zkd"));
    const QString refusal = "THE FILE " + Q(pipe.Path()) + " CANNOT BE READ: " + QString::fromLatin1(kNotRegularReason);
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(pipe.Path()), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, refusal));
    w.ReadData1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_FALSE(script->Shown().empty());
    EXPECT_EQ(script->Shown().back().Text, refusal);
    EXPECT_EQ(Layers, before);
    EXPECT_EQ(CurrentDataFile, good);
    EXPECT_FALSE(DataModified);
    ExpectPlainTexts();
}

// A file name that looks like markup is shown in the message as it is typed.
TEST_F(OutsideFilesTest, AFileNameThatLooksLikeMarkupIsShownAsItIs) {
    TFRMMain& w = Open();
    const std::string name = Path("<h1>Big</h1><img src=x>&amp;.zkd");
    const QString message = "THE FILE " + Q(name) + " CANNOT BE OPENED: No such file or directory";
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(name), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, message));
    w.ReadData1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(script->Shown().size(), 3u);
    EXPECT_EQ(script->Shown()[2].Text, message);
    EXPECT_EQ(script->Shown()[2].TextFormat, Qt::PlainText);
    ExpectPlainTexts();
}

// The layer snapshot "tempsave" is the program's own: a link planted in its
// place is not written through when the number of layers changes; the
// refusal is shown and the layers stay in memory.
TEST_F(OutsideFilesTest, ALinkInThePlaceOfTheLayerSnapshotIsNotWrittenThrough) {
    SandOverClay();
    const fs::path work = Folder->Path() / "work.txt";
    std::ofstream(work, std::ios::binary) << "the user's work";
    fs::create_symlink(work, Folder->Path() / "tempsave");
    script->Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(kLinkRefusedReason)));
    ApplyLayers(3);
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_FALSE(script->Shown().empty());
    EXPECT_EQ(script->Shown().back().Text.toStdString(),
              "THE FILE " + Path("tempsave") + " COULD NOT BE WRITTEN: " + kLinkRefusedReason);
    EXPECT_EQ(Content(work), "the user's work");
    // The link is someone else's: the failed snapshot leaves it where it was.
    EXPECT_TRUE(fs::is_symlink(Folder->Path() / "tempsave"));
    EXPECT_EQ(fs::read_symlink(Folder->Path() / "tempsave"), work);
    EXPECT_EQ(LayerCount, 3);
    EXPECT_EQ(Layers[2].EndDepth, 20.0);
    ExpectPlainTexts();
}

// A snapshot the program could not write removes nothing it did not write
// itself: a read-only file, a dangling link and a link to a read-only file of
// that name stay as they were, each time the count changes, and a snapshot
// that is written goes once the layers are read back.
TEST_F(OutsideFilesTest, ASnapshotThatCannotBeWrittenRemovesNoFileItDidNotWrite) {
    SandOverClay();
    const fs::path snapshot = Folder->Path() / "tempsave";
    const fs::path work = Folder->Path() / "work.txt";
    std::ofstream(work, std::ios::binary) << "the user's work";
    fs::permissions(work, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct TCase {
        const char* Name;
        std::function<void()> Plant;
        std::function<void()> ExpectKept;
        const char* Reason;
    };
    const std::vector<TCase> cases = {
        {"a read-only file",
         [&] {
             std::ofstream(snapshot, std::ios::binary) << "not the program's";
             fs::permissions(snapshot, fs::perms::owner_read);
         },
         [&] {
             EXPECT_FALSE(fs::is_symlink(snapshot));
             EXPECT_EQ(Content(snapshot), "not the program's");
         },
         kReadOnlyReason},
        {"a dangling link", [&] { fs::create_symlink(Folder->Path() / "nowhere", snapshot); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(snapshot));
             EXPECT_EQ(fs::read_symlink(snapshot), Folder->Path() / "nowhere");
         },
         kLinkRefusedReason},
        {"a link to a read-only file", [&] { fs::create_symlink(work, snapshot); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(snapshot));
             EXPECT_EQ(fs::read_symlink(snapshot), work);
         },
         kLinkRefusedReason},
    };
    int count = 2;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Plant();
        script->Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Reason)));
        ApplyLayers(++count);
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_EQ(LayerCount, count);
        c.ExpectKept();
        EXPECT_EQ(Content(work), "the user's work");
        std::error_code ec;
        fs::permissions(snapshot, fs::perms::owner_all, ec);
        fs::remove(snapshot);
    }
    // With nothing in its way the snapshot is written, read back and gone.
    const std::size_t shown = script->Shown().size();
    ApplyLayers(++count);
    EXPECT_EQ(script->Shown().size(), shown);
    EXPECT_EQ(LayerCount, count);
    EXPECT_FALSE(fs::exists(fs::symlink_status(snapshot)));
    EXPECT_EQ(Layers[2].EndDepth, 20.0);
    ExpectPlainTexts();
}

// The materials table of the program folder: a pipe or a link in its place
// is refused at once with the reason (the start then shows its missing-file
// window).
TEST(OutsideReferenceFiles, AMaterialsTableThatIsAPipeOrALinkIsRefused) {
    TestProgramFolder folder;
    const std::string path = folder.File(MaterialsFileName);
    fs::copy_file(fs::path(STRATAVON_PROGRAM_DIR) / MaterialsFileName, folder.Path() / "real.zkc");
    struct TCase {
        const char* Name;
        bool Pipe;
        const char* Reason;
    };
    for (const TCase c : {TCase{"pipe", true, kNotRegularReason}, TCase{"link", false, kLinkRefusedReason}}) {
        SCOPED_TRACE(c.Name);
        std::optional<TFifoWithPartner> pipe;
        if (c.Pipe)
            pipe.emplace(path);
        else
            fs::create_symlink(folder.Path() / "real.zkc", path);
        std::string message;
        try {
            ReadMaterialsFile(path);
        } catch (const EProgramError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "THE MATERIALS FILE CANNOT BE READ: " + path + ": " + c.Reason);
        pipe.reset();
        fs::remove(path);
    }
}
