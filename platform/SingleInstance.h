#pragma once
// The guard against a second running instance of the program: an exclusive
// lock on a lock file, held by the running process for as long as it lives.
// The kernel drops the lock when the process ends in any way (also when it is
// killed), so a lock file left behind never blocks the next start; a lock
// taken by a live process refuses every other start, however long it has run.
#include <QString>

namespace platform {

// The text shown to a second instance.
inline constexpr const char* kOnlyOneInstanceMessage = "ONLY ONE INSTANCE OF THIS PROGRAM IS ALLOWED AT A TIME";

// The lock file of the program in `folder`.
QString InstanceLockFile(const QString& folder);

// The lock file of the user running the program: one for every copy of the
// program this user starts, wherever it was started from. It lies in the
// user's runtime folder (XDG_RUNTIME_DIR) when there is one, else in the
// system's temporary folder under a name that carries the user's id.
QString UserInstanceLockFile();

class TSingleInstance {
public:
    // Tries to take the lock on lockFile (created when missing). When the file
    // can be neither created nor opened, the guard is not available and the
    // start goes on (AnotherInstanceRuns is false).
    explicit TSingleInstance(const QString& lockFile);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Another live process holds the lock.
    bool AnotherInstanceRuns() const { return Refused_; }
    // This object holds the lock.
    bool Holds() const { return Fd_ >= 0; }
    const QString& LockFile() const { return File_; }

private:
    QString File_;
    int Fd_ = -1;
    bool Refused_ = false;
};

}  // namespace platform
