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
//
// The instance that holds the lock also listens on a local socket in the same
// folder; a second start that is refused asks it there to bring its window
// forward.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The text shown to a second instance.
inline constexpr const char* kOnlyOneInstanceMessage =
    "STRATAVON IS ALREADY RUNNING: ONLY ONE INSTANCE OF THIS PROGRAM IS ALLOWED AT A TIME";
// Added to it (after ". ") when the running instance answers on its channel.
inline constexpr const char* kAskForwardMessage = "OK ASKS IT TO BRING ITS WINDOW FORWARD";
// The start of the warning shown when no guard can be had (the reason follows).
inline constexpr const char* kNoInstanceGuardMessage = "THE PROGRAM CANNOT MAKE SURE THAT IT RUNS ONLY ONCE";

// The lock file's name in its folder.
inline constexpr const char* kInstanceLockFileName = "Stratavon.instance.lock";

// The name of the local socket the running instance listens on.
inline constexpr const char* kInstanceChannelName = "Stratavon.instance.socket";
// What a second start sends on it, one line.
inline constexpr const char* kForwardRequest = "FORWARD\n";

// The lock file of the program in `folder`.
QString InstanceLockFile(const QString& folder);
// The local socket of the program in `folder`.
QString InstanceChannelFile(const QString& folder);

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
    // The folder of the lock file (checked as the user's own when the lock
    // is held or refused).
    QString LockFolder() const;

private:
    QString File_;
    QString Problem_;
    int Fd_ = -1;
    bool Refused_ = false;
};

// The running instance's side of the channel: listens while the lock is held
// and says when a second start asks for the window. The socket is the user's
// alone (mode 0600, in the user's own folder); one left behind by a killed
// run is replaced, as the lock shows that no live instance uses it.
class TInstanceChannel : public QObject {
    Q_OBJECT
public:
    // Listens when `lock` holds the lock; otherwise Problem() says why not.
    explicit TInstanceChannel(const TSingleInstance& lock, QObject* parent = nullptr);
    ~TInstanceChannel() override;

    bool Listening() const;
    const QString& Problem() const { return Problem_; }

signals:
    // A second start asked the running instance to come forward.
    void ForwardRequested();

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QLocalServer* Server_ = nullptr;
    QString Problem_;
};

// A refused start's side: connects to the running instance (the wait is
// bounded, so a running instance that does not answer cannot hold the start
// up) and asks it to bring its window forward.
class TRunningInstanceLink {
public:
    // Connects when `refused` found another instance running.
    explicit TRunningInstanceLink(const TSingleInstance& refused);
    ~TRunningInstanceLink();
    TRunningInstanceLink(const TRunningInstanceLink&) = delete;
    TRunningInstanceLink& operator=(const TRunningInstanceLink&) = delete;

    // The running instance listens.
    bool Connected() const;
    // Sends the request; true when it was handed over.
    bool AskForward();

private:
    QLocalSocket* Socket_ = nullptr;
};

}  // namespace platform
