// The file module: the little-endian reader and writer, the reading of whole
// files, the atomic replace and the program-file path.
#include "model/BinaryFile.h"
#include "model/CPTSounding.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "model/StandardShapesU.h"
#include "tests/common/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <csignal>
#include <functional>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EProgramError& e) {
        return e.what();
    }
    return "(no error)";
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The id of a process that has ended (a child that exited at once).
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

mode_t ModeOf(const fs::path& p) {
    struct stat info {};
    ::lstat(p.c_str(), &info);
    return info.st_mode & 07777;
}

int EntriesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(ByteReader, ReadsLittleEndianFieldsOfAHandMadeFixture) {
    // -2 as Int32 is FE FF FF FF; 1.0 is 0x3FF0000000000000, low byte first;
    // then a byte and two characters.
    const Bytes b = {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x07, 'o', 'k'};
    TByteReader r(b);
    EXPECT_EQ(r.Int32(), -2);
    EXPECT_EQ(r.Double(), 1.0);
    EXPECT_EQ(r.Byte(), 7);
    EXPECT_EQ(r.Chars(2), "ok");
    EXPECT_TRUE(r.AtEnd());
    r.Seek(0);
    EXPECT_EQ(r.UInt32(), 0xFFFFFFFEu);
    EXPECT_EQ(r.Left(), 11u);
}

TEST(ByteReader, ReadingPastTheEndRaisesAndKeepsThePosition) {
    const Bytes b = {1, 2, 3, 4, 5, 6};
    TByteReader r(b, "THE TEST FILE ENDS TOO EARLY");
    r.Skip(3);
    EXPECT_EQ(MessageOf([&] { r.Int32("THE COUNT"); }), "THE TEST FILE ENDS TOO EARLY: THE COUNT IS MISSING");
    EXPECT_EQ(r.Position(), 3u);
    EXPECT_EQ(MessageOf([&] { r.Double(); }), "THE TEST FILE ENDS TOO EARLY");
    EXPECT_EQ(MessageOf([&] { r.Bytes(4); }), "THE TEST FILE ENDS TOO EARLY");
    EXPECT_EQ(MessageOf([&] { r.Seek(7); }), "THE TEST FILE ENDS TOO EARLY");
    EXPECT_EQ(MessageOf([&] { r.Skip(SIZE_MAX); }), "THE TEST FILE ENDS TOO EARLY");
    EXPECT_EQ(r.Position(), 3u);
    EXPECT_EQ(r.Chars(3), std::string("\x04\x05\x06"));
    EXPECT_THROW(r.Byte(), EProgramError);

    TByteReader empty{std::span<const std::uint8_t>()};
    EXPECT_THROW(empty.Byte(), EProgramError);
    empty.Seek(0);
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
    TByteWriter w;
    w.Int32(-2);
    w.Double(1.0);
    w.Byte(7);
    w.Chars("ok");
    w.Zeros(2);
    EXPECT_EQ(w.Data(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x07, 'o', 'k', 0, 0}));
    // Values at the ends of their ranges come back bit for bit.
    TByteWriter edges;
    edges.Int32(INT32_MIN);
    edges.Int32(INT32_MAX);
    edges.Double(-0.0);
    edges.Double(5e-324);
    const Bytes data = edges.Take();
    TByteReader r(data);
    EXPECT_EQ(r.Int32(), INT32_MIN);
    EXPECT_EQ(r.Int32(), INT32_MAX);
    const double negativeZero = r.Double();
    EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
    EXPECT_EQ(r.Double(), 5e-324);
}

class FileModule : public ::testing::Test {
protected:
    TestProgramFolder Folder;
    fs::path PathOf(const std::string& name) const { return Folder.Path() / name; }
};

TEST_F(FileModule, ReplaceWritesANewFileAndReplacesAnOldOne) {
    const fs::path target = PathOf("result");
    WriteFileReplacing(target.string(), std::string_view("first"));
    EXPECT_EQ(Get(target), "first");
    WriteFileReplacing(target.string(), Bytes{'2', 'n', 'd'});
    EXPECT_EQ(Get(target), "2nd");
    WriteFileReplacing(target.string(), std::string_view());
    EXPECT_EQ(Get(target), "");
    EXPECT_EQ(EntriesIn(Folder.Path()), 1) << "no temporary file stays behind";
}

TEST_F(FileModule, AWriteCutOffByTheFileSizeLimitKeepsTheOldFile) {
    const fs::path target = PathOf("Settings.zkc");
    Put(target, "the old content");
    // In a child process: a file-size limit of 100 bytes stops the write of
    // 1000 bytes half-way (SIGXFSZ ignored, so the write reports EFBIG).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string bytes(1000, 'x');
        std::string reason;
        const bool written = TryWriteFileReplacing(target.string(), bytes.data(), bytes.size(), &reason);
        bool raised = false;
        try {
            WriteFileReplacing(target.string(), std::string_view(bytes));
        } catch (const EProgramError& e) {
            raised = std::string(e.what()).find("COULD NOT BE WRITTEN") != std::string::npos;
        }
        _exit(!written && !reason.empty() && raised ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail as it should";
    EXPECT_EQ(Get(target), "the old content");
    EXPECT_EQ(EntriesIn(Folder.Path()), 1) << "the temporary file is removed";
}

TEST_F(FileModule, ATargetThatCannotBeReplacedOrReachedStaysAsItWas) {
    // A folder with a file in it in the place of the target.
    const fs::path taken = PathOf("taken");
    fs::create_directory(taken);
    Put(taken / "inside", "kept");
    const std::string message = MessageOf([&] { WriteFileReplacing(taken.string(), std::string_view("new")); });
    EXPECT_EQ(message.rfind("THE FILE " + taken.string() + " COULD NOT BE WRITTEN: ", 0), 0u) << message;
    EXPECT_EQ(Get(taken / "inside"), "kept");
    EXPECT_EQ(EntriesIn(Folder.Path()), 1);
    // A folder that does not exist, and names that are no file names.
    std::string reason;
    EXPECT_FALSE(TryWriteFileReplacing((Folder.Path() / "missing" / "file").string(), "x", 1, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(TryWriteFileReplacing("", "x", 1));
    EXPECT_FALSE(TryWriteFileReplacing(Folder.Folder(), "x", 1));
    EXPECT_FALSE(TryWriteFileReplacing(Folder.File(std::string("a\0b", 3)), "x", 1));
    EXPECT_EQ(EntriesIn(Folder.Path()), 1);
}

TEST_F(FileModule, ReadingWholeFilesAndTheirStart) {
    const fs::path file = PathOf("data");
    Put(file, "0123456789");
    EXPECT_EQ(ReadWholeFile(file.string()), (Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_EQ(ReadWholeFile(file.string(), 10).size(), 10u);
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(file.string(), 9); }), "THE FILE " + file.string() + " IS TOO LARGE");

    Bytes start;
    EXPECT_EQ(TryReadFileStart(file.string(), 4, start), TFileReadOutcome::Read);
    EXPECT_EQ(start, (Bytes{'0', '1', '2', '3'}));

    EXPECT_EQ(TryReadFileStart(PathOf("none").string(), 4, start), TFileReadOutcome::Missing);
    EXPECT_TRUE(start.empty());
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(PathOf("none").string()); })
                  .rfind("THE FILE " + PathOf("none").string() + " CANNOT BE OPENED", 0),
              0u);
    // A folder exists but is no file.
    EXPECT_EQ(TryReadFileStart(Folder.Path().string(), 4, start), TFileReadOutcome::Failed);
    EXPECT_NE(MessageOf([&] { ReadWholeFile(Folder.Path().string()); }).find("CANNOT BE READ"), std::string::npos);
}

TEST_F(FileModule, TheProgramFilePathRefusesAnEmptyProgramFolder) {
    EXPECT_EQ(ProgramFilePath("Settings.zkc"), Folder.Folder() + "Settings.zkc");
    ProgramFolder.clear();
    EXPECT_EQ(MessageOf([] { ProgramFilePath("tempsave"); }),
              "THE PROGRAM FOLDER IS NOT SET: THE FILE tempsave HAS NO PLACE");
    ProgramFolder = Folder.Folder();
}

TEST_F(FileModule, FoldersAndRemovedFiles) {
    const fs::path file = PathOf("file");
    Put(file, "x");
    EXPECT_TRUE(IsExistingFolder(Folder.Folder()));
    EXPECT_FALSE(IsExistingFolder(file.string()));
    EXPECT_FALSE(IsExistingFolder(PathOf("none").string()));
    EXPECT_FALSE(IsExistingFolder(""));
    // The part before the NUL exists; the whole name is no folder.
    EXPECT_FALSE(IsExistingFolder(Folder.Folder() + std::string("\0x", 2)));
    EXPECT_TRUE(RemoveFile(file.string()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(RemoveFile(file.string()));
}

TEST_F(FileModule, AReplacedFileKeepsItsModeAndOwner) {
    // Under a permissive umask a new file would be 0666: the old file's bits stay.
    const mode_t was = ::umask(0);
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0444), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        const fs::path p = Folder.Path() / "doc.zkc";
        Put(p, "old");
        ASSERT_EQ(::chmod(p.c_str(), mode), 0);
        // A read-only file is replaced only when the user agreed.
        WriteFileReplacing(p.string(), std::string_view("new"), TReplaceOptions{TFileOrigin::Chosen, true});
        EXPECT_EQ(Get(p), "new");
        EXPECT_EQ(ModeOf(p), mode);
        fs::remove(p);
    }
    ::umask(was);
    if (::geteuid() == 0) {
        // Only root may give a file to another user: owner and group stay.
        const fs::path p = Folder.Path() / "owned.zkc";
        Put(p, "old");
        ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
        WriteFileReplacing(p.string(), std::string_view("new"), TReplaceOptions{TFileOrigin::Chosen, true});
        struct stat info {};
        ASSERT_EQ(::stat(p.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
        EXPECT_EQ(Get(p), "new");
    }
    // A new file gets the umask's permissions.
    const mode_t before = ::umask(027);
    WriteFileReplacing((Folder.Path() / "fresh.zkc").string(), std::string_view("x"));
    ::umask(before);
    EXPECT_EQ(ModeOf(Folder.Path() / "fresh.zkc"), 0640u);
}

TEST_F(FileModule, ASaveOfAChosenFileThroughASymbolicLinkReplacesTheFileItNames) {
    const TReplaceOptions chosen{TFileOrigin::Chosen, false};
    const fs::path docs = Folder.Path() / "docs";
    fs::create_directory(docs);
    Put(docs / "real.zkc", "old");
    ::chmod((docs / "real.zkc").c_str(), 0600);
    fs::create_symlink("docs/real.zkc", Folder.Path() / "relative.zkc");        // relative to the link's folder
    fs::create_symlink(docs / "real.zkc", Folder.Path() / "absolute.zkc");
    fs::create_symlink("relative.zkc", Folder.Path() / "chain.zkc");             // a link to a link
    struct TCase {
        const char* Link;
        const char* Text;
    };
    for (const TCase& c : {TCase{"relative.zkc", "one"}, TCase{"absolute.zkc", "two"}, TCase{"chain.zkc", "three"}}) {
        SCOPED_TRACE(c.Link);
        WriteFileReplacing((Folder.Path() / c.Link).string(), std::string_view(c.Text), chosen);
        EXPECT_TRUE(fs::is_symlink(Folder.Path() / c.Link)) << "the link stays a link";
        EXPECT_EQ(Get(docs / "real.zkc"), c.Text);
        EXPECT_EQ(ModeOf(docs / "real.zkc"), 0600u);
    }
    EXPECT_EQ(EntriesIn(docs), 1) << "no temporary file left";
    // A dangling link: the file it names is made.
    fs::create_symlink("docs/new.zkc", Folder.Path() / "dangling.zkc");
    WriteFileReplacing((Folder.Path() / "dangling.zkc").string(), std::string_view("made"), chosen);
    EXPECT_TRUE(fs::is_symlink(Folder.Path() / "dangling.zkc"));
    EXPECT_EQ(Get(docs / "new.zkc"), "made");
    // A link that names itself cannot be followed: an error, nothing written.
    fs::create_symlink("loop.zkc", Folder.Path() / "loop.zkc");
    EXPECT_NE(MessageOf([&] { WriteFileReplacing((Folder.Path() / "loop.zkc").string(), std::string_view("x"), chosen); })
                  .find(std::string("COULD NOT BE WRITTEN: ") + std::strerror(ELOOP)),
              std::string::npos);
    EXPECT_TRUE(fs::is_symlink(Folder.Path() / "loop.zkc"));
}

TEST_F(FileModule, StaleTemporaryFilesOfASaveCutOffGoAtTheNextSave) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const fs::path f = Folder.Path();
    struct TCase {
        std::string Name;
        bool Removed;
    };
    const std::vector<TCase> cases = {
        {"doc.zkc.tmp" + ended + "-0", true},
        {"doc.zkc.tmp" + ended + "-17", true},
        {"doc.zkc.tmp" + running + "-2", false},              // a save of a running process
        {"doc.zkc.tmp" + std::to_string(::getpid()) + "-9", false},  // this process's own
        {"other.zkc.tmp" + ended + "-1", false},               // another target's
        {"doc.zkc.tmp" + ended + "-", false},                  // not the program's naming
        {"doc.zkc.tmp" + ended, false},
        {"doc.zkc.tmp-" + ended + "-1", false},
        {"doc.zkc.tmpx" + ended + "-1", false},
        {"doc.zkc.tmp" + ended + "-1a", false},
        {"doc.zkc", false},
    };
    for (const TCase& c : cases) Put(f / c.Name, "partial");
    // A link of the program's naming is no file the program wrote.
    const std::string link = "doc.zkc.tmp" + ended + "-5";
    fs::create_symlink("other.zkc.tmp" + ended + "-1", f / link);
    if (::geteuid() == 0) {
        Put(f / ("doc.zkc.tmp" + ended + "-6"), "of another user");
        ASSERT_EQ(::chown((f / ("doc.zkc.tmp" + ended + "-6")).c_str(), 65534, 65534), 0);
    }
    WriteFileReplacing((f / "doc.zkc").string(), std::string_view("saved"));
    EXPECT_EQ(Get(f / "doc.zkc"), "saved");
    for (const TCase& c : cases) EXPECT_EQ(fs::exists(f / c.Name), !c.Removed) << c.Name;
    EXPECT_TRUE(fs::is_symlink(f / link));
    if (::geteuid() == 0) {
        EXPECT_TRUE(fs::exists(f / ("doc.zkc.tmp" + ended + "-6")));
    }
    // Without a target name, every target's stale files in the folder go.
    EXPECT_EQ(RemoveStaleReplaceFiles(f.string()), 1);
    EXPECT_FALSE(fs::exists(f / ("other.zkc.tmp" + ended + "-1")));
    EXPECT_TRUE(fs::exists(f / ("doc.zkc.tmp" + running + "-2")));
}

namespace {

// Runs `check` in a child process and gives its exit status, or -1 when the
// child did not end by itself: an alarm ends a child that waits, so that a
// read that would wait for ever fails the test instead of stopping the suite.
int StatusOfChild(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return -2;
    if (child == 0) {
        ::alarm(60);
        ::_exit(check());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(FileModule, AProgramFileInThePlaceOfALinkIsNeitherReadNorReplaced) {
    // Someone who may write the program folder plants links under the
    // program's fixed names, to a file of the user's elsewhere.
    const fs::path home = PathOf("home");
    fs::create_directory(home);
    const fs::path work = home / "work.txt";
    Put(work, "the user's work");
    fs::create_symlink(work, PathOf("Settings.zkc"));                      // absolute
    fs::create_symlink("home/work.txt", PathOf("tempsave"));               // relative
    fs::create_symlink("Settings.zkc", PathOf("temppile"));                // a chain of links
    fs::create_symlink(home / "planted.txt", PathOf("tempFootingBC"));     // dangling: a new file elsewhere
    const std::string refusedRead = std::string(" CANNOT BE READ: ") + kLinkRefusedReason;
    const std::string refusedWrite = std::string(" COULD NOT BE WRITTEN: ") + kLinkRefusedReason;
    for (const char* name : {"Settings.zkc", "tempsave", "temppile", "tempFootingBC"}) {
        SCOPED_TRACE(name);
        const std::string path = ProgramFilePath(name);
        EXPECT_EQ(ReplaceProblemOf(path, TFileOrigin::Program), TReplaceProblem::Link);
        std::string reason;
        EXPECT_FALSE(TryWriteFileReplacing(path, "planted", 7, &reason));
        EXPECT_EQ(reason, kLinkRefusedReason);
        EXPECT_EQ(MessageOf([&] { WriteFileReplacing(path, std::string_view("planted")); }),
                  "THE FILE " + path + refusedWrite);
        // Agreeing to replace a protected file does not open a link either.
        EXPECT_FALSE(TryWriteFileReplacing(path, "planted", 7, &reason, TReplaceOptions{TFileOrigin::Program, true}));
        EXPECT_TRUE(fs::is_symlink(path));
        Bytes bytes;
        EXPECT_EQ(TryReadFileStart(path, 100, bytes, &reason), TFileReadOutcome::Failed);
        EXPECT_EQ(reason, kLinkRefusedReason);
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(MessageOf([&] { ReadWholeFile(path); }), "THE FILE " + path + refusedRead);
        EXPECT_EQ(ProbeFileForReading(path, TFileOrigin::Program, &reason), TFileReadOutcome::Failed);
    }
    EXPECT_EQ(Get(work), "the user's work");
    EXPECT_FALSE(fs::exists(home / "planted.txt"));
    EXPECT_EQ(EntriesIn(home), 1);
    EXPECT_EQ(EntriesIn(Folder.Path()), 5) << "no temporary file stays behind";
    // A file the user chose is reached through its link.
    EXPECT_EQ(ReadWholeFile(ProgramFilePath("temppile"), 100, TFileOrigin::Chosen),
              (Bytes{'t', 'h', 'e', ' ', 'u', 's', 'e', 'r', '\'', 's', ' ', 'w', 'o', 'r', 'k'}));
    EXPECT_EQ(ReplaceProblemOf(ProgramFilePath("temppile"), TFileOrigin::Chosen), TReplaceProblem::None);
}

TEST_F(FileModule, AReadOnlyFileOrAnotherUsersIsReplacedOnlyWhenTheUserAgreed) {
    struct TCase {
        const char* Name;
        mode_t Mode;
        uid_t Owner;
        TReplaceProblem Problem;
        const char* Reason;
    };
    std::vector<TCase> cases = {
        {"read-only.zkd", 0444, ::geteuid(), TReplaceProblem::ReadOnly, kReadOnlyReason},
        {"owner-reads.zkd", 0466, ::geteuid(), TReplaceProblem::ReadOnly, kReadOnlyReason},
        {"writable.zkd", 0644, ::geteuid(), TReplaceProblem::None, ""},
    };
    // Only root can give a file to another user.
    if (::geteuid() == 0) cases.push_back({"others.zkd", 0666, 65534, TReplaceProblem::OtherOwner, kOtherOwnerReason});
    for (const TCase& c : cases) {
        for (const TFileOrigin origin : {TFileOrigin::Program, TFileOrigin::Chosen}) {
            SCOPED_TRACE(std::string(c.Name) + (origin == TFileOrigin::Program ? " of the program" : " chosen"));
            const fs::path p = PathOf(c.Name);
            Put(p, "old");
            ASSERT_EQ(::chmod(p.c_str(), c.Mode), 0);
            if (c.Owner != ::geteuid()) {
                ASSERT_EQ(::chown(p.c_str(), c.Owner, c.Owner), 0);
            }
            EXPECT_EQ(ReplaceProblemOf(p.string(), origin), c.Problem);
            EXPECT_EQ(std::string(ReplaceProblemReason(c.Problem)), c.Reason);
            std::string reason;
            const bool silent = TryWriteFileReplacing(p.string(), "new", 3, &reason, TReplaceOptions{origin, false});
            EXPECT_EQ(silent, c.Problem == TReplaceProblem::None);
            if (!silent) {
                EXPECT_EQ(reason, c.Reason);
                EXPECT_EQ(Get(p), "old");
                EXPECT_EQ(MessageOf([&] { WriteFileReplacing(p.string(), std::string_view("new"), {origin, false}); }),
                          "THE FILE " + p.string() + " COULD NOT BE WRITTEN: " + c.Reason);
                // The user's word lets the file be replaced; its mode stays.
                EXPECT_TRUE(TryWriteFileReplacing(p.string(), "new", 3, &reason, TReplaceOptions{origin, true}));
            }
            EXPECT_EQ(Get(p), "new");
            EXPECT_EQ(ModeOf(p), c.Mode);
            fs::remove(p);
            EXPECT_EQ(EntriesIn(Folder.Path()), 0);
        }
    }
    // Through a chosen link, the file it names decides.
    Put(PathOf("kept.zkd"), "old");
    ASSERT_EQ(::chmod(PathOf("kept.zkd").c_str(), 0444), 0);
    fs::create_symlink("kept.zkd", PathOf("link.zkd"));
    EXPECT_EQ(ReplaceProblemOf(PathOf("link.zkd").string(), TFileOrigin::Chosen), TReplaceProblem::ReadOnly);
    EXPECT_FALSE(TryWriteFileReplacing(PathOf("link.zkd").string(), "new", 3, nullptr, {TFileOrigin::Chosen, false}));
    EXPECT_EQ(Get(PathOf("kept.zkd")), "old");
    // A name with nothing behind it is no problem.
    EXPECT_EQ(ReplaceProblemOf(PathOf("none.zkd").string(), TFileOrigin::Program), TReplaceProblem::None);
}

TEST_F(FileModule, PipesAndDevicesAreRefusedWithoutWaiting) {
    // A pipe that nobody writes: a plain open of it for reading waits for ever.
    const fs::path pipe = PathOf("document.zkd");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("document.zkd", PathOf("link.zkd"));
    struct TCase {
        std::string Path;
        TFileOrigin Origin;
    };
    const std::vector<TCase> cases = {
        {pipe.string(), TFileOrigin::Program},
        {pipe.string(), TFileOrigin::Chosen},
        {PathOf("link.zkd").string(), TFileOrigin::Chosen},  // a chosen link to a pipe
        {"/dev/null", TFileOrigin::Chosen},                    // a device
        {"/dev/zero", TFileOrigin::Program},
        {Folder.Path().string(), TFileOrigin::Chosen},         // a folder
    };
    const std::string notRegular = std::string(" CANNOT BE READ: ") + kNotRegularReason;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Path);
        // 0: refused as it should be; 1..3: read or refused otherwise.
        const int status = StatusOfChild([&] {
            Bytes bytes;
            std::string reason;
            if (TryReadFileStart(c.Path, 100, bytes, &reason, c.Origin) != TFileReadOutcome::Failed ||
                reason != kNotRegularReason || !bytes.empty())
                return 1;
            if (MessageOf([&] { ReadWholeFile(c.Path, 100, c.Origin); }) != "THE FILE " + c.Path + notRegular) return 2;
            if (ProbeFileForReading(c.Path, c.Origin, &reason) != TFileReadOutcome::Failed ||
                reason != kNotRegularReason)
                return 3;
            return 0;
        });
        EXPECT_EQ(status, 0) << (status == -1 ? "the read waited" : "the file was not refused as it should be");
    }
    // Nor is a pipe replaced by a file.
    for (const TFileOrigin origin : {TFileOrigin::Program, TFileOrigin::Chosen}) {
        std::string reason;
        EXPECT_EQ(ReplaceProblemOf(pipe.string(), origin), TReplaceProblem::NotRegular);
        EXPECT_FALSE(TryWriteFileReplacing(pipe.string(), "x", 1, &reason, {origin, true}));
        EXPECT_EQ(reason, kNotRegularReason);
        struct stat info {};
        ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
    EXPECT_EQ(EntriesIn(Folder.Path()), 2);
}

TEST_F(FileModule, TheTemporaryFileOfASaveHasANameNoOneCanForesee) {
    // Names planted in advance, as someone who may write the folder would
    // plant them from the process id and a count, do not stop the save, and
    // no planted file or link is written through.
    const fs::path target = PathOf("Settings.zkc");
    const fs::path elsewhere = PathOf("elsewhere");
    Put(elsewhere, "kept");
    const std::string prefix = "Settings.zkc.tmp" + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 1000; ++n) fs::create_symlink(elsewhere, PathOf(prefix + std::to_string(n)));
    WriteFileReplacing(target.string(), std::string_view("saved"));
    EXPECT_EQ(Get(target), "saved");
    EXPECT_EQ(Get(elsewhere), "kept");
    EXPECT_EQ(EntriesIn(Folder.Path()), 1002);
}

// Every reader of a file from outside meets a pipe in the place of its file:
// an imported sounding the user chose (also through a link) and the
// reference tables of the program folder. Each refuses it at once with the
// reason; none waits for a writer that never comes.
TEST_F(FileModule, EveryReaderOfOutsideFilesRefusesAPipeWithoutWaiting) {
    const fs::path pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("pipe", PathOf("sounding-link.txt"));
    const std::string p = pipe.string();
    struct TCase {
        const char* Reader;
        std::function<void()> Read;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {"sounding", [&] { ReadCPTSoundingFile(p); },
         "CANNOT READ THE CPT DATA FILE " + p + ": " + kNotRegularReason},
        {"sounding through a link", [&] { ReadCPTSoundingFile(PathOf("sounding-link.txt").string()); },
         "CANNOT READ THE CPT DATA FILE " + PathOf("sounding-link.txt").string() + ": " + kNotRegularReason},
        {"HP piles", [&] { section_tables::ReadHPPileTable(p); },
         "CANNOT READ THE H-PILE TABLE FILE " + p + ": " + kNotRegularReason},
        {"sheet piles", [&] { section_tables::ReadSheetPileTable(p); },
         "CANNOT READ THE SHEET-PILE TABLE FILE " + p + ": " + kNotRegularReason},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reader);
        const std::string expected = c.Message;
        const int status = StatusOfChild([&] { return MessageOf(c.Read) == expected ? 0 : 1; });
        EXPECT_EQ(status, 0) << (status == -1 ? "the reader waited" : "another message than: " + expected);
    }
}
