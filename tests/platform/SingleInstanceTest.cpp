// The single-instance lock: refused while another live process holds it,
// free again as soon as that process is gone, however it ended.
#include "tests/platform/QtPrinters.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

// Starts a shell that takes the lock on `file` the way the flock utility does
// and then waits; it prints "locked" once it holds the lock.
bool StartHolder(QProcess& p, const QString& file) {
    p.start("/bin/sh", {"-c", "exec 9>>\"$0\"; flock -x 9 || exit 1; echo locked; exec sleep 600", file});
    if (!p.waitForStarted(10000)) return false;
    if (!p.waitForReadyRead(10000)) return false;
    return p.readAllStandardOutput().contains("locked");
}

}  // namespace

TEST(PlatformSingleInstance, SecondLockInTheSameProcessIsRefusedUntilReleased) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = InstanceLockFile(dir.path());
    {
        TSingleInstance first(file);
        EXPECT_TRUE(first.Holds());
        EXPECT_FALSE(first.AnotherInstanceRuns());
        TSingleInstance second(file);
        EXPECT_TRUE(second.AnotherInstanceRuns());
        EXPECT_FALSE(second.Holds());
    }
    EXPECT_TRUE(QFile::exists(file)) << "the file stays; only the lock goes";
    TSingleInstance again(file);
    EXPECT_TRUE(again.Holds());
}

TEST(PlatformSingleInstance, LockOfAnotherProcessRefusesUntilThatProcessIsKilled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = InstanceLockFile(dir.path());
    QProcess holder;
    ASSERT_TRUE(StartHolder(holder, file)) << holder.readAllStandardError().toStdString();
    {
        TSingleInstance refused(file);
        EXPECT_TRUE(refused.AnotherInstanceRuns());
        EXPECT_FALSE(refused.Holds());
    }
    holder.kill();  // SIGKILL: no clean-up of its own
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(file));
    TSingleInstance next(file);
    EXPECT_TRUE(next.Holds());
    EXPECT_FALSE(next.AnotherInstanceRuns());
}

TEST(PlatformSingleInstance, LockHeldHereIsNotInheritedByChildren) {
    // A child started by the program must not keep the lock after the program ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = InstanceLockFile(dir.path());
    QProcess child;
    {
        TSingleInstance lock(file);
        ASSERT_TRUE(lock.Holds());
        child.start("/bin/sh", {"-c", "sleep 600"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }
    TSingleInstance next(file);
    EXPECT_TRUE(next.Holds());
    child.kill();
    child.waitForFinished(10000);
}

TEST(PlatformSingleInstance, UserLockIsOneFileForEveryProgramFolder) {
    // The user's lock does not depend on where the program was started from:
    // it lies in the runtime folder when there is one, else in the temporary
    // folder under a name with the user's id.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray was = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(UserInstanceLockFile(), InstanceLockFile(runtime.path()));
    {
        TSingleInstance first(UserInstanceLockFile());
        EXPECT_TRUE(first.Holds());
        TSingleInstance second(UserInstanceLockFile());
        EXPECT_TRUE(second.AnotherInstanceRuns());
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path() + "/missing"));
    EXPECT_EQ(UserInstanceLockFile(),
              QDir(QDir::tempPath()).filePath(QStringLiteral("Stratavon.instance.%1.lock").arg(::getuid())));
    if (had)
        qputenv("XDG_RUNTIME_DIR", was);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

TEST(PlatformSingleInstance, NoLockAvailableLetsTheStartGoOn) {
    TSingleInstance lock("/nonexistent-folder-for-stratavon-tests/x.lock");
    EXPECT_FALSE(lock.Holds());
    EXPECT_FALSE(lock.AnotherInstanceRuns());
}
