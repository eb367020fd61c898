// The single-instance lock: refused while another live process holds it,
// free again as soon as that process is gone, however it ended.
#include "tests/platform/QtPrinters.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;

namespace {

// Starts a shell that takes the lock on `file` the way the flock utility does
// and then waits; it prints "locked" once it holds the lock.
bool StartHolder(QProcess& p, const QString& file) {
    ::mkdir(QFile::encodeName(QFileInfo(file).path()).constData(), 0700);
    // The script sees the file as $0; exec 9>> opens it for append on descriptor 9, creating it
    // without truncating; flock -x takes an exclusive lock on that descriptor, and exec sleep
    // replaces the shell so the sleeping process keeps descriptor 9, and the lock with it, until
    // it ends. If flock fails the shell exits before printing, so "locked" is never seen.
    p.start("/bin/sh", {"-c", "exec 9>>\"$0\"; flock -x 9 || exit 1; echo locked; exec sleep 600", file});
    if (!p.waitForStarted(10000)) return false;
    // waitForReadyRead returns on the first output of any kind, so the text is checked as well; a
    // failed start or lock returns false and the caller shows the standard error.
    if (!p.waitForReadyRead(10000)) return false;
    return p.readAllStandardOutput().contains("locked");
}

}  // namespace

// Both guards live in one process, yet the second is refused, so the test expects the refusal even
// within one process.
TEST(PlatformSingleInstance, SecondLockInTheSameProcessIsRefusedUntilReleased) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    const QString file = InstanceLockFile(folder);
    {
        TSingleInstance first(folder);
        // Problem is streamed into the failure message so that a lock that cannot be taken shows
        // its reason.
        EXPECT_TRUE(first.Holds()) << first.Problem().toStdString();
        EXPECT_FALSE(first.AnotherInstanceRuns());
        EXPECT_EQ(first.LockFile(), file);
        TSingleInstance second(folder);
        EXPECT_TRUE(second.AnotherInstanceRuns());
        EXPECT_FALSE(second.Holds());
        // Being refused because another instance holds the lock is not a problem: Problem stays
        // empty, which tells it apart from a lock that could not be tried.
        EXPECT_TRUE(second.Problem().isEmpty());
    }
    EXPECT_TRUE(QFile::exists(file)) << "the file stays; only the lock goes";
    // The first guard's scope has ended, so the lock it held is free again.
    TSingleInstance again(folder);
    EXPECT_TRUE(again.Holds());
}

TEST(PlatformSingleInstance, TheLockFolderIsMadeForTheUserAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    const mode_t was = ::umask(0);  // even under a permissive umask
    {
        // The guard is built while the umask is 0 and the umask is restored at once, so the modes
        // checked below come from the guard itself and not from the mask.
        TSingleInstance lock(folder);
        ::umask(was);
        ASSERT_TRUE(lock.Holds()) << lock.Problem().toStdString();
    }
    struct stat info {};
    // lstat and not stat, so a link in place of the folder or file would be seen as a link and
    // fail the S_ISDIR or S_ISREG check.
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::lstat(QFile::encodeName(InstanceLockFile(folder)).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PlatformSingleInstance, APlantedOrForeignFolderOrLockFileGivesNoGuardAndSaysWhy) {
    // Each case plants something in the place of the lock folder or the lock
    // file; the guard is then not had, nothing is created through a link, and
    // the reason names the fault.
    const bool root = ::geteuid() == 0;
    const uid_t other = 65534;  // "nobody"
    // Plant makes the fault inside base before the guard is built; Expect is a text the reason
    // must contain; NeedsRoot marks cases that change an owner with chown.
    struct TCase {
        const char* What;
        std::function<void(const QString& base, const QString& folder)> Plant;
        const char* Expect;
        bool NeedsRoot;
    };
    auto mkdir700 = [](const QString& p) { ::mkdir(QFile::encodeName(p).constData(), 0700); };
    auto link = [](const QString& target, const QString& at) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
    };
    // O_EXCL makes a new file every time, and fchmod after open sets the exact mode, since the
    // mode given to open is narrowed by the umask; so the 0644 case really is 0644.
    auto file = [](const QString& p, mode_t mode) {
        const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_EXCL, mode);
        ASSERT_GE(fd, 0);
        ::fchmod(fd, mode);
        ::close(fd);
    };
    const std::vector<TCase> cases = {
        {"folder is a link to a folder",
         [&](const QString& base, const QString& folder) {
             mkdir700(base + "/elsewhere");
             // The folder path is a link to a real, private folder; the check at the end makes
             // sure no lock file was made inside that folder.
             link(base + "/elsewhere", folder);
         },
         "IS NOT A FOLDER OF ITS OWN", false},
        {"folder is a dangling link",
         [&](const QString& base, const QString& folder) { link(base + "/elsewhere", folder); },
         "IS NOT A FOLDER OF ITS OWN", false},
        {"folder is a file", [&](const QString&, const QString& folder) { file(folder, 0600); },
         "IS NOT A FOLDER OF ITS OWN", false},
        {"folder open to the group and others",
         [&](const QString&, const QString& folder) {
             // chmod after mkdir sets the mode exactly; the reason shows the mode as four octal
             // digits, 0755 here.
             mkdir700(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0755);
         },
         "IS OPEN TO OTHER USERS (MODE 0755)", false},
        {"folder writable by everyone",
         [&](const QString&, const QString& folder) {
             // 01777 adds the sticky bit, which shows as the leading 1 in "MODE 1777".
             mkdir700(folder);
             ::chmod(QFile::encodeName(folder).constData(), 01777);
         },
         "IS OPEN TO OTHER USERS (MODE 1777)", false},
        {"folder of another user",
         [&](const QString&, const QString& folder) {
             mkdir700(folder);
             ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), other, other), 0);
         },
         "BELONGS TO ANOTHER USER", true},
        {"lock file is a link to a file to be made",
         [&](const QString& base, const QString& folder) {
             mkdir700(folder);
             // base/victim does not exist, so the link dangles; a lock file opened with creation
             // through the link would make the victim, which the end of the loop checks for.
             link(base + "/victim", InstanceLockFile(folder));
         },
         "IS A SYMBOLIC LINK", false},
        {"lock file is a link to an existing file",
         [&](const QString& base, const QString& folder) {
             mkdir700(folder);
             // The victim exists and is empty; its size must stay 0 after the guard is built.
             file(base + "/victim", 0600);
             link(base + "/victim", InstanceLockFile(folder));
         },
         "IS A SYMBOLIC LINK", false},
        {"lock file is a folder",
         [&](const QString&, const QString& folder) {
             mkdir700(folder);
             // A folder at the lock file's path gets past the link check and fails when it is
             // opened.
             mkdir700(InstanceLockFile(folder));
         },
         "CANNOT BE OPENED", false},
        {"lock file is a FIFO",
         [&](const QString&, const QString& folder) {
             mkdir700(folder);
             // A FIFO is neither a link nor a folder; it is refused as not a regular file.
             ASSERT_EQ(::mkfifo(QFile::encodeName(InstanceLockFile(folder)).constData(), 0600), 0);
         },
         "IS NOT A REGULAR FILE", false},
        {"lock file of another user, 0600",
         [&](const QString&, const QString& folder) {
             mkdir700(folder);
             file(InstanceLockFile(folder), 0600);
             ASSERT_EQ(::chown(QFile::encodeName(InstanceLockFile(folder)).constData(), other, other), 0);
         },
         "BELONGS TO ANOTHER USER", true},
        {"lock file of another user, 0644",
         [&](const QString&, const QString& folder) {
             mkdir700(folder);
             // The second mode shows that a file of another user is refused even when it is
             // readable by others.
             file(InstanceLockFile(folder), 0644);
             ASSERT_EQ(::chown(QFile::encodeName(InstanceLockFile(folder)).constData(), other, other), 0);
         },
         "BELONGS TO ANOTHER USER", true},
        {"no parent folder", [&](const QString& base, const QString&) { ::rmdir(QFile::encodeName(base).constData()); },
         "CANNOT BE MADE", false},
    };
    // Each case gets a fresh temporary folder with base made 0700, so no case sees what an earlier
    // one planted.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.NeedsRoot && !root) continue;  // only root can plant another user's files
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString base = dir.filePath("base");
        mkdir700(base);
        const QString folder = base + "/lock";
        c.Plant(base, folder);
        TSingleInstance lock(folder);
        EXPECT_FALSE(lock.Holds());
        // In every case the guard is neither held nor reported as held by another instance; only
        // the reason tells what went wrong.
        EXPECT_FALSE(lock.AnotherInstanceRuns());
        EXPECT_TRUE(lock.Problem().contains(QString::fromLatin1(c.Expect))) << lock.Problem().toStdString();
        // Only the first case makes the folder elsewhere; for the others the check holds
        // trivially.
        EXPECT_FALSE(QFileInfo::exists(base + "/elsewhere/" + kInstanceLockFileName)) << "nothing made through a link";
        struct stat victim {};
        // The victim exists only in the case that made it, where its size must still be 0;
        // otherwise lstat must fail with ENOENT, showing the dangling link was not followed to
        // create it.
        if (::lstat(QFile::encodeName(base + "/victim").constData(), &victim) == 0) {
            EXPECT_EQ(victim.st_size, 0) << "the victim is untouched";
        } else {
            EXPECT_EQ(errno, ENOENT) << "no file made through a link";
        }
    }
}

TEST(PlatformSingleInstance, UserLockFolderIsTheUsersOwnWhateverTheEnvironmentSays) {
    // The folder does not depend on where the program was started from: the
    // runtime folder when it is the user's own folder, else the user's home.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // qgetenv gives an empty value both when the variable is unset and when it is empty, so
    // whether it was set is kept apart for the restore at the end.
    const QByteArray was = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    // A fresh temporary folder is the user's own, is absolute and is not a link, so it is taken as
    // the runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(UserInstanceLockFolder(), runtime.filePath("stratavon"));
    {
        TSingleInstance first(UserInstanceLockFolder());
        EXPECT_TRUE(first.Holds()) << first.Problem().toStdString();
        TSingleInstance second(UserInstanceLockFolder());
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    const struct passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // The expected fallback comes from the password entry of the effective user, so the
    // expectation does not depend on HOME.
    const QString inHome = QDir(QFile::decodeName(user->pw_dir)).filePath(".cache/stratavon");
    // A runtime folder that is missing, relative, a link, or (for root) another user's is not taken.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path() + "/missing"));
    EXPECT_EQ(UserInstanceLockFolder(), inHome);
    qputenv("XDG_RUNTIME_DIR", "relative/folder");
    EXPECT_EQ(UserInstanceLockFolder(), inHome);
    // The link named link, inside the runtime folder, points to that same folder; a link is
    // refused even when its target would be accepted.
    ASSERT_TRUE(QFile::link(runtime.path(), runtime.filePath("link")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.filePath("link")));
    EXPECT_EQ(UserInstanceLockFolder(), inHome);
    // Only root can give a folder to another user, so this case runs only as root.
    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir(runtime.path()).mkdir("foreign"));
        ASSERT_EQ(::chown(QFile::encodeName(runtime.filePath("foreign")).constData(), 65534, 65534), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.filePath("foreign")));
        EXPECT_EQ(UserInstanceLockFolder(), inHome);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(UserInstanceLockFolder(), inHome);
    // The variable is restored as it was before the test: set to its old value, or unset.
    if (had)
        qputenv("XDG_RUNTIME_DIR", was);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

TEST(PlatformSingleInstance, LockOfAnotherProcessRefusesUntilThatProcessIsKilled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    const QString file = InstanceLockFile(folder);
    QProcess holder;
    // StartHolder makes the lock folder with mode 0700, the only mode the guard accepts for its
    // folder, so the refusal below comes from the lock and not from the folder.
    ASSERT_TRUE(StartHolder(holder, file)) << holder.readAllStandardError().toStdString();
    {
        TSingleInstance refused(folder);
        EXPECT_TRUE(refused.AnotherInstanceRuns());
        EXPECT_FALSE(refused.Holds());
    }
    holder.kill();  // SIGKILL: no clean-up of its own
    ASSERT_TRUE(holder.waitForFinished(10000));
    // The lock is dropped by the system when the killed process's descriptor closes; the file
    // itself stays.
    EXPECT_TRUE(QFile::exists(file));
    TSingleInstance next(folder);
    EXPECT_TRUE(next.Holds());
    EXPECT_FALSE(next.AnotherInstanceRuns());
}

TEST(PlatformSingleInstance, LockHeldHereIsNotInheritedByChildren) {
    // A child started by the program must not keep the lock after the program ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    QProcess child;
    {
        TSingleInstance lock(folder);
        ASSERT_TRUE(lock.Holds());
        // The child is started while the lock is held; if the child kept the lock's descriptor,
        // its long sleep would keep the lock and next would be refused.
        child.start("/bin/sh", {"-c", "sleep 600"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }
    TSingleInstance next(folder);
    EXPECT_TRUE(next.Holds());
    // The sleep is for 600 s, so the child is killed rather than waited for.
    child.kill();
    child.waitForFinished(10000);
}

TEST(PlatformSingleInstance, NoLockAvailableGivesNoGuardWithItsReason) {
    TSingleInstance lock("/nonexistent-folder-for-stratavon-tests/lock");
    EXPECT_FALSE(lock.Holds());
    EXPECT_FALSE(lock.AnotherInstanceRuns());
    // The parent does not exist, so making the folder fails with ENOENT; the reason gives the path
    // and the system's text for the error.
    EXPECT_EQ(lock.Problem(),
              "THE FOLDER /nonexistent-folder-for-stratavon-tests/lock CANNOT BE MADE: No such file or directory");
}

// The channel between a second start and the running instance. The waits on
// signals are bounded only so that a fault ends the test instead of hanging it.
TEST(PlatformSingleInstance, ARefusedStartAsksTheRunningInstanceForward) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    TSingleInstance first(folder);
    ASSERT_TRUE(first.Holds());
    // The channel is built from the guard that holds the lock.
    TInstanceChannel channel(first);
    ASSERT_TRUE(channel.Listening()) << channel.Problem().toStdString();
    // The socket lies beside the lock and is the user's alone.
    const QString socketFile = InstanceChannelFile(folder);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(socketFile).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask 077 takes the group and other permission bits; none may be set.
    EXPECT_EQ(info.st_mode & 077, 0u);
    // The spy counts ForwardRequested over the whole test; it is cleared after each counted
    // request.
    QSignalSpy asked(&channel, &TInstanceChannel::ForwardRequested);

    // A peer that sends anything else is cut off without a request.
    {
        QLocalSocket stranger;
        stranger.connectToServer(socketFile);
        ASSERT_TRUE(stranger.waitForConnected(10000));
        QSignalSpy cut(&stranger, &QLocalSocket::disconnected);
        // 100 bytes of x are not a forward request; the running side closes the connection, which
        // the spy on disconnected sees.
        stranger.write(QByteArray(100, 'x'));
        ASSERT_TRUE(stranger.waitForBytesWritten(10000));
        ASSERT_TRUE(cut.wait(10000));
        EXPECT_EQ(asked.count(), 0);
    }

    // A second start is refused the lock, finds the running one and asks.
    for (int start = 1; start <= 2; ++start) {
        // Two rounds show the channel keeps serving after a first request has been handled.
        SCOPED_TRACE(start);
        TSingleInstance second(folder);
        ASSERT_TRUE(second.AnotherInstanceRuns());
        TRunningInstanceLink link(second);
        ASSERT_TRUE(link.Connected());
        // AskForward returns true once the request is sent; asked.wait returns at the first
        // signal, and the count must then be exactly one.
        EXPECT_TRUE(link.AskForward());
        ASSERT_TRUE(asked.wait(10000));
        EXPECT_EQ(asked.count(), 1);
        asked.clear();
    }
}

TEST(PlatformSingleInstance, OnlyTheLockHolderListensAndASilentOneIsNotWaitedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    TSingleInstance first(folder);
    ASSERT_TRUE(first.Holds());
    // A refused start opens no channel of its own.
    TSingleInstance second(folder);
    ASSERT_TRUE(second.AnotherInstanceRuns());
    TInstanceChannel refusedChannel(second);
    // Only the lock holder listens: a channel built from a refused guard does not listen and makes
    // no socket file.
    EXPECT_FALSE(refusedChannel.Listening());
    EXPECT_FALSE(QFileInfo::exists(InstanceChannelFile(folder)));
    // The running instance without a channel: the refused start is told at
    // once, nothing is sent.
    TRunningInstanceLink link(second);
    EXPECT_FALSE(link.Connected());
    // No one listens, so the link is not connected and AskForward returns false at once, without
    // waiting.
    EXPECT_FALSE(link.AskForward());
    // Neither is a start that has no guard at all.
    TSingleInstance none("/nonexistent-folder-for-stratavon-tests/lock");
    // A guard that failed to lock gives neither a channel nor a link.
    EXPECT_FALSE(TInstanceChannel(none).Listening());
    EXPECT_FALSE(TRunningInstanceLink(none).Connected());
}

TEST(PlatformSingleInstance, ASocketLeftByAKilledRunIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("lock");
    {
        // The first guard makes the folder and the lock file and then frees the lock.
        TSingleInstance lock(folder);
        ASSERT_TRUE(lock.Holds());
    }
    // A socket bound and never removed, as a killed run leaves it.
    const QByteArray name = QFile::encodeName(InstanceChannelFile(folder));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The address is zero-filled, so the path copied below stays terminated by a zero byte; the
    // length check leaves room for it.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    // Binding makes the socket file; closing without unlinking leaves the file with no listener
    // behind it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(InstanceChannelFile(folder)));
    {
        TSingleInstance lock(folder);
        ASSERT_TRUE(lock.Holds());
        TInstanceChannel channel(lock);
        // The channel must replace the stale socket file, or it could not listen at that path.
        ASSERT_TRUE(channel.Listening()) << channel.Problem().toStdString();
        QSignalSpy asked(&channel, &TInstanceChannel::ForwardRequested);
        TSingleInstance second(folder);
        TRunningInstanceLink link(second);
        // The refused second guard reaches the new channel through the replaced socket file, and
        // its request arrives.
        ASSERT_TRUE(link.Connected());
        ASSERT_TRUE(link.AskForward());
        EXPECT_TRUE(asked.wait(10000));
    }
    // A channel that closes takes its socket with it.
    EXPECT_FALSE(QFileInfo::exists(InstanceChannelFile(folder)));
}
