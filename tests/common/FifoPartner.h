#pragma once
// A named pipe (FIFO) in a test's folder, with a writer that keeps a reader
// from waiting for ever: a thread opens the pipe's write end, which waits
// until some reader opens the pipe, and closes it at once. A reader that
// opens the pipe in the ordinary, blocking way thus meets the writer and then
// reads an empty file instead of waiting without end; a reader that opens it
// without waiting also releases the writer. When the pipe was never opened,
// the destructor opens it itself (without waiting), so the thread always ends.
// No timing is involved.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

class TFifoWithPartner {
public:
    explicit TFifoWithPartner(std::string path) : Path_(std::move(path)) {
        if (::mkfifo(Path_.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed for " + Path_);
        Writer_ = std::thread([this] {
            const int fd = ::open(Path_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            Met_ = true;
        });
    }
    ~TFifoWithPartner() {
        // Releases a writer still waiting for a reader.
        while (!Met_) {
            const int fd = ::open(Path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) break;
            ::close(fd);
            if (Met_) break;
            std::this_thread::yield();
        }
        if (Writer_.joinable()) Writer_.join();
    }
    TFifoWithPartner(const TFifoWithPartner&) = delete;
    TFifoWithPartner& operator=(const TFifoWithPartner&) = delete;

    const std::string& Path() const { return Path_; }

private:
    std::string Path_;
    std::atomic<bool> Met_{false};
    std::thread Writer_;
};
