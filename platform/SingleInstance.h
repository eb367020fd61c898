#pragma once
// The guard against a second running instance of the program: an exclusive
// lock on a lock file, held by the running process for as long as it lives.
// The kernel drops the lock when the process ends in any way (also when it is
// killed), so a lock file left behind never blocks the next start; a lock
// taken by a live process refuses every other start, however long it has run.
//
// The lock file lies in a folder of the user's own (created 0700), which no
// other user can write: the folder is opened without following a symbolic
// link and refused unless it is a folder owned by the user and closed to
// everyone else; the lock file in it is opened without following a symbolic
// link and refused unless it is a regular file owned by the user. So no other
// user can hold the lock, take it away, or have the program create or open a
// file of their choosing.
#include <QString>

namespace platform {

// The text shown to a second instance.
inline constexpr const char* kOnlyOneInstanceMessage = "ONLY ONE INSTANCE OF THIS PROGRAM IS ALLOWED AT A TIME";
// The start of the warning shown when no guard can be had (the reason follows).
inline constexpr const char* kNoInstanceGuardMessage = "THE PROGRAM CANNOT MAKE SURE THAT IT RUNS ONLY ONCE";

// The lock file's name in its folder.
inline constexpr const char* kInstanceLockFileName = "Stratavon.instance.lock";

// The lock file of the program in `folder`.
QString InstanceLockFile(const QString& folder);

// The lock folder of the user running the program: one for every copy of the
// program this user starts, wherever it was started from. It is "stratavon"
// in the user's runtime folder (XDG_RUNTIME_DIR) when that is a folder owned
// by the user; else ".cache/stratavon" in the user's home folder (the home of
// the user id the program runs under, whatever HOME says) when that is a
// folder owned by the user; else "stratavon-<user id>" in the system's
// temporary folder. The folder itself is made and checked by TSingleInstance.
QString UserInstanceLockFolder();

class TSingleInstance {
public:
    // Tries to take the lock in `lockFolder` (created 0700 when missing; its
    // parent must exist, or is made 0700 too when `makeParent`). When the folder or the lock file is refused or
    // cannot be had, the guard is not available: neither Holds() nor
    // AnotherInstanceRuns(), and Problem() says what failed and why.
    explicit TSingleInstance(const QString& lockFolder, bool makeParent = false);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Another live process holds the lock.
    bool AnotherInstanceRuns() const { return Refused_; }
    // This object holds the lock.
    bool Holds() const { return Fd_ >= 0; }
    // Why no guard could be had (empty when Holds() or AnotherInstanceRuns()).
    const QString& Problem() const { return Problem_; }
    const QString& LockFile() const { return File_; }

private:
    QString File_;
    QString Problem_;
    int Fd_ = -1;
    bool Refused_ = false;
};

}  // namespace platform
