#include "model/BinaryFile.h"

#include "model/Globals.h"
#include "model/ProgramError.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- reader ------------------------------------------------------------------------

TByteReader::TByteReader(std::span<const std::uint8_t> bytes, std::string endOfDataMessage)
    : Bytes_(bytes), EndOfDataMessage_(std::move(endOfDataMessage)) {}

void TByteReader::Need(std::size_t count, std::string_view what) const {
    if (Left() >= count) return;
    std::string message = EndOfDataMessage_;
    if (!what.empty()) {
        message += ": ";
        message += what;
        message += " IS MISSING";
    }
    RaiseProgramError(message);
}

void TByteReader::Seek(std::size_t position, std::string_view what) {
    if (position > Bytes_.size()) {
        // Reported as a read from the current position up to the one asked for.
        const TByteReader atEnd(Bytes_.subspan(Bytes_.size()), EndOfDataMessage_);
        atEnd.Need(position - Bytes_.size(), what);
    }
    At_ = position;
}

void TByteReader::Skip(std::size_t count, std::string_view what) {
    Need(count, what);
    At_ += count;
}

std::uint8_t TByteReader::Byte(std::string_view what) {
    Need(1, what);
    return Bytes_[At_++];
}

std::uint32_t TByteReader::UInt32(std::string_view what) {
    Need(4, what);
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= std::uint32_t(Bytes_[At_ + i]) << (8 * i);
    At_ += 4;
    return u;
}

std::int32_t TByteReader::Int32(std::string_view what) { return static_cast<std::int32_t>(UInt32(what)); }

double TByteReader::Double(std::string_view what) {
    Need(8, what);
    std::uint64_t u = 0;
    for (std::size_t i = 0; i < 8; ++i) u |= std::uint64_t(Bytes_[At_ + i]) << (8 * i);
    At_ += 8;
    return std::bit_cast<double>(u);
}

std::span<const std::uint8_t> TByteReader::Bytes(std::size_t count, std::string_view what) {
    Need(count, what);
    const auto part = Bytes_.subspan(At_, count);
    At_ += count;
    return part;
}

std::string TByteReader::Chars(std::size_t count, std::string_view what) {
    const auto part = Bytes(count, what);
    return std::string(reinterpret_cast<const char*>(part.data()), part.size());
}

// ---- writer ------------------------------------------------------------------------

void TByteWriter::UInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) Bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TByteWriter::Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }

void TByteWriter::Double(double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) Bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void TByteWriter::Bytes(std::span<const std::uint8_t> bytes) { Bytes_.insert(Bytes_.end(), bytes.begin(), bytes.end()); }

void TByteWriter::Chars(std::string_view text) {
    for (char c : text) Bytes_.push_back(static_cast<std::uint8_t>(c));
}

// ---- files -------------------------------------------------------------------------

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : Fd_(fd) {}
    ~TDescriptor() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return Fd_; }
    // Closes now; false when the close reports an error.
    bool Close() {
        const int fd = Fd_;
        Fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int Fd_;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a name stands for after following every symbolic link: the name
// itself when it is no link (or names nothing yet). A relative link is taken
// in the folder of the link. False with the error (ELOOP for too many links)
// when the chain cannot be followed.
bool FollowLinks(std::string& path, int& error) {
    for (int links = 0; links <= 40; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return true;  // a new file, or a dangling link's target
            error = errno;
            return false;
        }
        if (!S_ISLNK(info.st_mode)) return true;
        std::string target(std::size_t(info.st_size > 0 ? info.st_size : 0) + 256, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return false;
        }
        if (std::size_t(n) >= target.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        target.resize(std::size_t(n));
        if (target.empty()) {
            error = ENOENT;
            return false;
        }
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    error = ELOOP;
    return false;
}

// "<digits>-<digits>" with a process id that fits a pid_t: the process id.
bool ReplaceSuffixProcess(std::string_view suffix, pid_t& process) {
    const auto dash = suffix.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == suffix.size() || dash > 10) return false;
    long long pid = 0;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = suffix[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return false;
        if (i < dash) pid = pid * 10 + (c - '0');
    }
    if (pid <= 0 || pid > 0x7FFFFFFF) return false;
    process = pid_t(pid);
    return true;
}

// Why a file could not be opened: the system's error, or a refusal of this
// module with its own text.
struct TOpenFailure {
    int Error = 0;
    const char* Text = nullptr;
};

TFileReadOutcome ReportFailure(const TOpenFailure& failure, std::string* reason) noexcept {
    try {
        if (reason) *reason = failure.Text ? std::string(failure.Text) : SystemReason(failure.Error);
    } catch (...) {
    }
    if (failure.Text) return TFileReadOutcome::Failed;
    return (failure.Error == ENOENT || failure.Error == ENOTDIR) ? TFileReadOutcome::Missing
                                                                 : TFileReadOutcome::Failed;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Opens a regular file for reading: the descriptor, or -1 with the failure.
// The open does not wait (O_NONBLOCK: a pipe without a writer would keep it
// waiting for ever, and so may a device); a program file is not reached
// through a link (O_NOFOLLOW); what is opened must be a regular file, which
// is then read in the ordinary, blocking way.
int OpenForReading(const std::string& path, TFileOrigin origin, TOpenFailure& failure) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) {
        failure = {ENOENT, nullptr};
        return -1;
    }
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (origin == TFileOrigin::Program) flags |= O_NOFOLLOW;
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        failure = {error, nullptr};
        if (error == ELOOP && origin == TFileOrigin::Program && IsLink(path)) failure.Text = kLinkRefusedReason;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        failure = {errno, nullptr};
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        failure = {EINVAL, kNotRegularReason};
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        failure = {errno, nullptr};
        ::close(fd);
        return -1;
    }
    return fd;
}

// The problem of replacing a file of this description.
TReplaceProblem ProblemOf(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) return TReplaceProblem::Link;
    if (!S_ISREG(info.st_mode)) return TReplaceProblem::NotRegular;
    if (info.st_uid != ::geteuid()) return TReplaceProblem::OtherOwner;
    if ((info.st_mode & S_IWUSR) == 0) return TReplaceProblem::ReadOnly;
    return TReplaceProblem::None;
}

// A number no other process can foresee, for the name of a temporary file.
std::uint64_t UnpredictableNumber() {
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == ssize_t(sizeof value)) return value;
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

TFileReadOutcome TryReadFileStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                  std::string* reason, TFileOrigin origin) noexcept {
    bytes.clear();
    TOpenFailure failure;
    const int fd = OpenForReading(path, origin, failure);
    if (fd < 0) return ReportFailure(failure, reason);
    TDescriptor file(fd);
    auto fail = [&](int error) {
        bytes.clear();
        return ReportFailure(TOpenFailure{error == ENOENT || error == ENOTDIR ? EIO : error, nullptr}, reason);
    };
    try {
        std::uint8_t buffer[16384];
        while (bytes.size() < maxBytes) {
            const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
            const ssize_t n = ::read(file.Get(), buffer, want);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errno);
            }
            if (n == 0) break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
    } catch (...) {
        return fail(ENOMEM);
    }
    return TFileReadOutcome::Read;
}

TFileReadOutcome ProbeFileForReading(const std::string& path, TFileOrigin origin, std::string* reason) noexcept {
    TOpenFailure failure;
    const int fd = OpenForReading(path, origin, failure);
    if (fd < 0) return ReportFailure(failure, reason);
    ::close(fd);
    return TFileReadOutcome::Read;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t limit, TFileOrigin origin) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // One byte beyond the limit shows whether the file holds more.
    const std::size_t probe = limit == SIZE_MAX ? limit : limit + 1;
    switch (TryReadFileStart(path, probe, bytes, &reason, origin)) {
        case TFileReadOutcome::Missing: RaiseProgramError("THE FILE " + path + " CANNOT BE OPENED: " + reason);
        case TFileReadOutcome::Failed: RaiseProgramError("THE FILE " + path + " CANNOT BE READ: " + reason);
        case TFileReadOutcome::Read: break;
    }
    if (bytes.size() > limit) RaiseProgramError("THE FILE " + path + " IS TOO LARGE");
    return bytes;
}

TReplaceProblem ReplaceProblemOf(const std::string& path, TFileOrigin origin) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) return TReplaceProblem::None;
    try {
        std::string target = path;
        int error = 0;
        if (origin == TFileOrigin::Chosen && !FollowLinks(target, error)) return TReplaceProblem::None;
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return TReplaceProblem::None;
        return ProblemOf(info);
    } catch (...) {
        return TReplaceProblem::None;
    }
}

const char* ReplaceProblemReason(TReplaceProblem problem) noexcept {
    switch (problem) {
        case TReplaceProblem::None: return "";
        case TReplaceProblem::ReadOnly: return kReadOnlyReason;
        case TReplaceProblem::OtherOwner: return kOtherOwnerReason;
        case TReplaceProblem::Link: return kLinkRefusedReason;
        case TReplaceProblem::NotRegular: return kNotRegularReason;
    }
    return "";
}

bool TryWriteFileReplacing(const std::string& path, const void* data, std::size_t size, std::string* reason,
                           const TReplaceOptions& options) noexcept {
    auto fail = [&](int error) {
        if (reason) *reason = SystemReason(error);
        return false;
    };
    auto refuse = [&](const char* text) {
        try {
            if (reason) *reason = text;
        } catch (...) {
        }
        return false;
    };
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) return fail(EINVAL);
    static std::atomic<unsigned> counter{0};
    std::string target;
    std::string temp;
    int fd = -1;
    // The file replaced: its mode, owner and group go to the new one.
    bool replacing = false;
    struct stat old {};
    try {
        // A chosen file is the file its links name; a program file is the
        // name itself, and a link there is refused. The rename below never
        // follows a link in the target's place, so a link put there after
        // this check is replaced as a name, not written through.
        target = path;
        int error = 0;
        if (options.Origin == TFileOrigin::Chosen && !FollowLinks(target, error)) return fail(error);
        if (::lstat(target.c_str(), &old) == 0) {
            replacing = true;
            const TReplaceProblem problem = ProblemOf(old);
            const bool mayOverrule = problem == TReplaceProblem::ReadOnly || problem == TReplaceProblem::OtherOwner;
            if (problem != TReplaceProblem::None && !(mayOverrule && options.ReplaceProtected))
                return refuse(ReplaceProblemReason(problem));
        } else if (errno != ENOENT) {
            return fail(errno);
        }
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = target + ".tmp" + std::to_string(::getpid()) + "-" +
                   std::to_string(UnpredictableNumber() + counter.fetch_add(1));
            // Made here and now (never an existing file or a link); while the
            // new content is written, only this user can read it.
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing ? 0600 : 0666);
            if (fd < 0 && errno != EEXIST && errno != EINTR) return fail(errno);
        }
    } catch (...) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
        }
        return fail(ENOMEM);
    }
    if (fd < 0) return fail(EEXIST);
    TDescriptor file(fd);
    auto failRemoving = [&](int error) {
        file.Close();
        ::unlink(temp.c_str());
        return fail(error);
    };

    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(file.Get(), bytes + done, size - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A write of nothing means the disk takes no more.
            return failRemoving(n < 0 ? errno : ENOSPC);
        }
    }
    if (replacing) {
        // The owner and group where the system allows (only the group, or
        // neither, for a user who may not give the file away), then the
        // permission bits, which must come across.
        if (::fchown(file.Get(), old.st_uid, old.st_gid) != 0) (void)!::fchown(file.Get(), uid_t(-1), old.st_gid);
        if (::fchmod(file.Get(), old.st_mode & 0777) != 0) return failRemoving(errno);
    }
    if (::fsync(file.Get()) != 0) return failRemoving(errno);
    if (!file.Close()) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail(error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail(error);
    }
    // The rename itself reaches the disk with the folder's entry.
    try {
        const std::string folder = FolderOf(target);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        RemoveStaleReplaceFiles(folder, NameOf(target));
    } catch (...) {
        // The file is written; only the tidying up is left undone.
    }
    return true;
}

int RemoveStaleReplaceFiles(const std::string& folder, const std::string& targetName) noexcept {
    if (folder.empty() || folder.find('\0') != std::string::npos) return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const pid_t self = ::getpid();
    const uid_t user = ::geteuid();
    try {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            const auto at = name.rfind(".tmp");
            if (at == std::string_view::npos || at == 0) continue;
            if (!targetName.empty() && name.substr(0, at) != targetName) continue;
            pid_t process = 0;
            if (!ReplaceSuffixProcess(name.substr(at + 4), process)) continue;
            // A save of this process may be under way; one of a process that
            // runs (of this user or another: EPERM) is not stale either.
            if (process == self || ::kill(process, 0) == 0 || errno != ESRCH) continue;
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!S_ISREG(info.st_mode) || info.st_uid != user) continue;
            if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
        }
    } catch (...) {
    }
    ::closedir(dir);
    return removed;
}

void WriteFileReplacing(const std::string& path, const void* data, std::size_t size, const TReplaceOptions& options) {
    std::string reason;
    if (!TryWriteFileReplacing(path, data, size, &reason, options))
        RaiseProgramError("THE FILE " + path + " COULD NOT BE WRITTEN: " + reason);
}

void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, const TReplaceOptions& options) {
    WriteFileReplacing(path, bytes.data(), bytes.size(), options);
}

void WriteFileReplacing(const std::string& path, std::string_view bytes, const TReplaceOptions& options) {
    WriteFileReplacing(path, bytes.data(), bytes.size(), options);
}

bool RemoveFile(const std::string& path) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    return ::unlink(path.c_str()) == 0;
}

bool RemoveFileIfPresent(const std::string& path, std::string* reason) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) {
        if (reason) *reason = "invalid file name";
        return false;
    }
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (reason) *reason = std::strerror(errno);
    return false;
}

bool IsExistingFolder(const std::string& path) noexcept {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ProgramFilePath(std::string_view fileName) {
    if (ProgramFolder.empty())
        RaiseProgramError("THE PROGRAM FOLDER IS NOT SET: THE FILE " + std::string(fileName) + " HAS NO PLACE");
    return ProgramFolder + std::string(fileName);
}
