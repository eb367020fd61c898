#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString InstanceLockFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Stratavon.instance.lock"));
}

QString UserInstanceLockFile() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return InstanceLockFile(runtime);
    return QDir(QDir::tempPath()).filePath(QStringLiteral("Stratavon.instance.%1.lock").arg(::getuid()));
}

TSingleInstance::TSingleInstance(const QString& lockFile) : File_(lockFile) {
    const QByteArray path = QFile::encodeName(lockFile);
    // Close-on-exec: a child process must not inherit (and so keep) the lock.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;  // no lock available: the start goes on
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        Fd_ = fd;
        return;
    }
    const int error = errno;
    ::close(fd);
    Refused_ = (error == EWOULDBLOCK || error == EAGAIN);
}

TSingleInstance::~TSingleInstance() {
    if (Fd_ >= 0) {
        ::flock(Fd_, LOCK_UN);
        ::close(Fd_);
    }
}

}  // namespace platform
