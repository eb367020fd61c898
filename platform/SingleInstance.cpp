#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// An existing folder (not a symbolic link) owned by the user.
bool IsOwnFolder(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// The home folder of the user id the program runs under.
QString HomeOfUser() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

class TFd {
public:
    explicit TFd(int fd) : Fd_(fd) {}
    ~TFd() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return Fd_; }
    int Release() {
        const int fd = Fd_;
        Fd_ = -1;
        return fd;
    }

private:
    int Fd_;
};

}  // namespace

QString InstanceLockFile(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kInstanceLockFileName));
}

QString InstanceChannelFile(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kInstanceChannelName));
}

QString TSingleInstance::LockFolder() const { return QFileInfo(File_).absolutePath(); }

QString UserInstanceLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsOwnFolder(runtime)) return QDir(runtime).filePath(QStringLiteral("stratavon"));
    const QString home = HomeOfUser();
    if (IsOwnFolder(home)) {
        const QString cache = QDir(home).filePath(QStringLiteral(".cache"));
        // A missing cache folder is made by TSingleInstance when it takes the
        // lock; it checks the folder of the lock itself.
        if (!QFileInfo::exists(cache) || IsOwnFolder(cache)) return QDir(cache).filePath(QStringLiteral("stratavon"));
    }
    return QDir(QDir::tempPath()).filePath(QStringLiteral("stratavon-%1").arg(::geteuid()));
}

TSingleInstance::TSingleInstance(const QString& lockFolder, bool makeParent) : File_(InstanceLockFile(lockFolder)) {
    const QByteArray folder = QFile::encodeName(lockFolder);
    const QString folderName = QDir::toNativeSeparators(lockFolder);
    // The folder above the lock's (the user's cache folder) is made when
    // missing, where the caller asks for it.
    const QByteArray parent = QFile::encodeName(QFileInfo(lockFolder).absolutePath());
    if (makeParent && ::mkdir(parent.constData(), 0700) != 0 && errno != EEXIST) {
        Problem_ = QStringLiteral("THE FOLDER %1 CANNOT BE MADE: %2")
                       .arg(QDir::toNativeSeparators(QFile::decodeName(parent)), Reason(errno));
        return;
    }
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        Problem_ = QStringLiteral("THE FOLDER %1 CANNOT BE MADE: %2").arg(folderName, Reason(errno));
        return;
    }
    // The folder as it is now, not followed through a link: every later step
    // works on this descriptor, so the folder cannot be swapped under it.
    TFd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.Get() < 0) {
        const int error = errno;
        Problem_ = error == ELOOP || error == ENOTDIR
                       ? QStringLiteral("%1 IS NOT A FOLDER OF ITS OWN").arg(folderName)
                       : QStringLiteral("THE FOLDER %1 CANNOT BE OPENED: %2").arg(folderName, Reason(error));
        return;
    }
    struct stat info {};
    if (::fstat(dir.Get(), &info) != 0) {
        Problem_ = QStringLiteral("THE FOLDER %1 CANNOT BE EXAMINED: %2").arg(folderName, Reason(errno));
        return;
    }
    if (info.st_uid != ::geteuid()) {
        Problem_ = QStringLiteral("THE FOLDER %1 BELONGS TO ANOTHER USER").arg(folderName);
        return;
    }
    if ((info.st_mode & 077) != 0) {
        Problem_ = QStringLiteral("THE FOLDER %1 IS OPEN TO OTHER USERS (MODE %2)")
                       .arg(folderName)
                       .arg(QString::number(info.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')));
        return;
    }

    const QString fileName = QDir::toNativeSeparators(File_);
    // Close-on-exec: a child process must not inherit (and so keep) the lock.
    // Non-blocking: a planted FIFO must not hang the start.
    TFd file(::openat(dir.Get(), kInstanceLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (file.Get() < 0) {
        const int error = errno;
        Problem_ = error == ELOOP ? QStringLiteral("THE LOCK FILE %1 IS A SYMBOLIC LINK").arg(fileName)
                                  : QStringLiteral("THE LOCK FILE %1 CANNOT BE OPENED: %2").arg(fileName, Reason(error));
        return;
    }
    if (::fstat(file.Get(), &info) != 0) {
        Problem_ = QStringLiteral("THE LOCK FILE %1 CANNOT BE EXAMINED: %2").arg(fileName, Reason(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Problem_ = QStringLiteral("THE LOCK FILE %1 IS NOT A REGULAR FILE").arg(fileName);
        return;
    }
    if (info.st_uid != ::geteuid()) {
        Problem_ = QStringLiteral("THE LOCK FILE %1 BELONGS TO ANOTHER USER").arg(fileName);
        return;
    }
    int rc;
    do {
        rc = ::flock(file.Get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        Fd_ = file.Release();
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK || error == EAGAIN)
        Refused_ = true;
    else
        Problem_ = QStringLiteral("THE LOCK FILE %1 CANNOT BE LOCKED: %2").arg(fileName, Reason(error));
}

TSingleInstance::~TSingleInstance() {
    if (Fd_ >= 0) {
        ::flock(Fd_, LOCK_UN);
        ::close(Fd_);
    }
}

// ---------------------------------------------------------------------------
// The channel between a second start and the running instance
// ---------------------------------------------------------------------------

namespace {
// The bound on each wait of a refused start on the running instance.
constexpr int kChannelWaitMs = 3000;
// A request is one short line; a peer that sends more is cut off.
constexpr qint64 kLongestRequest = 64;
}  // namespace

TInstanceChannel::TInstanceChannel(const TSingleInstance& lock, QObject* parent) : QObject(parent) {
    if (!lock.Holds()) {
        Problem_ = QStringLiteral("THE INSTANCE LOCK IS NOT HELD");
        return;
    }
    const QString name = InstanceChannelFile(lock.LockFolder());
    Server_ = new QLocalServer(this);
    Server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is held: a socket of this name is one a killed run left.
    QLocalServer::removeServer(name);
    if (!Server_->listen(name)) {
        Problem_ = QStringLiteral("THE CHANNEL %1 CANNOT BE OPENED: %2")
                       .arg(QDir::toNativeSeparators(name), Server_->errorString());
        delete Server_;
        Server_ = nullptr;
        return;
    }
    connect(Server_, &QLocalServer::newConnection, this, &TInstanceChannel::Accept);
}

TInstanceChannel::~TInstanceChannel() {
    // The socket goes before the lock does.
    if (Server_) Server_->close();
}

bool TInstanceChannel::Listening() const { return Server_ && Server_->isListening(); }

void TInstanceChannel::Accept() {
    while (QLocalSocket* socket = Server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came with the connection are read at once.
        if (socket->bytesAvailable() > 0) Read(socket);
    }
}

void TInstanceChannel::Read(QLocalSocket* socket) {
    const QByteArray request(kForwardRequest);
    if (socket->bytesAvailable() < request.size() && socket->bytesAvailable() < kLongestRequest) return;
    const QByteArray got = socket->read(kLongestRequest);
    socket->disconnectFromServer();
    if (got.startsWith(request)) emit ForwardRequested();
}

TRunningInstanceLink::TRunningInstanceLink(const TSingleInstance& refused) {
    if (!refused.AnotherInstanceRuns()) return;
    Socket_ = new QLocalSocket;
    Socket_->connectToServer(InstanceChannelFile(refused.LockFolder()));
    if (!Socket_->waitForConnected(kChannelWaitMs)) {
        delete Socket_;
        Socket_ = nullptr;
    }
}

TRunningInstanceLink::~TRunningInstanceLink() {
    if (!Socket_) return;
    Socket_->abort();
    delete Socket_;
}

bool TRunningInstanceLink::Connected() const { return Socket_ && Socket_->state() == QLocalSocket::ConnectedState; }

bool TRunningInstanceLink::AskForward() {
    if (!Connected()) return false;
    const QByteArray request(kForwardRequest);
    if (Socket_->write(request) != request.size()) return false;
    // Written to the socket is handed over: the running instance reads it
    // even after this process has gone.
    while (Socket_->bytesToWrite() > 0)
        if (!Socket_->waitForBytesWritten(kChannelWaitMs)) return false;
    Socket_->disconnectFromServer();
    return true;
}

}  // namespace platform
