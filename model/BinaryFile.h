#pragma once
// Every byte the program reads from or writes to disk passes through here:
// a bounds-checked little-endian reader and writer for the binary files, the
// reading of a whole file, and one atomic replace for every file the program
// writes (settings, layer snapshot, result files, reference files).
//
// The atomic replace writes the new content into a temporary file in the
// target's folder, checks every write, flushes it to disk (fsync) and renames
// it over the target. On any failure the temporary file is removed and the
// target keeps its previous content (or stays absent). A target that is a
// symbolic link is written through it: the file it names (after every link
// in a chain) is replaced and the link stays. A file replaced keeps its
// permission bits and, where the system allows, its owner and group; a new
// file gets the permissions of the process's umask. The temporary file is
// named "<target>.tmp<process id>-<count>"; one left behind by a process that
// was killed during a save is removed at the next save of that target.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads little-endian fields one after the other. A read that would pass the
// end of the bytes raises EProgramError and leaves the position where it was:
// never garbage. The message is the reader's prefix, followed by
// ": <what> IS MISSING" when the read names its datum.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> bytes,
                         std::string endOfDataMessage = "THE FILE ENDS TOO EARLY");

    std::size_t Size() const { return Bytes_.size(); }
    std::size_t Position() const { return At_; }
    std::size_t Left() const { return Bytes_.size() - At_; }
    bool AtEnd() const { return At_ >= Bytes_.size(); }
    // Moves to an absolute position (at most Size()).
    void Seek(std::size_t position, std::string_view what = {});
    void Skip(std::size_t count, std::string_view what = {});
    void SkipToEnd() { At_ = Bytes_.size(); }

    std::uint8_t Byte(std::string_view what = {});
    std::int32_t Int32(std::string_view what = {});
    std::uint32_t UInt32(std::string_view what = {});
    // The stored IEEE double as it is, also when it is not a finite number:
    // the caller decides what a NaN or an infinity means for its file.
    double Double(std::string_view what = {});
    // The next `count` bytes.
    std::span<const std::uint8_t> Bytes(std::size_t count, std::string_view what = {});
    std::string Chars(std::size_t count, std::string_view what = {});

private:
    void Need(std::size_t count, std::string_view what) const;

    std::span<const std::uint8_t> Bytes_;
    std::size_t At_ = 0;
    std::string EndOfDataMessage_;
};

// Appends little-endian fields.
class TByteWriter {
public:
    void Byte(std::uint8_t value) { Bytes_.push_back(value); }
    void Int32(std::int32_t value);
    void UInt32(std::uint32_t value);
    void Double(double value);
    void Bytes(std::span<const std::uint8_t> bytes);
    void Chars(std::string_view text);
    void Zeros(std::size_t count) { Bytes_.insert(Bytes_.end(), count, 0); }

    std::size_t Size() const { return Bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return Bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(Bytes_); }

private:
    std::vector<std::uint8_t> Bytes_;
};

enum class TFileReadOutcome { Read, Missing, Failed };

// Reads at most `maxBytes` bytes from the start of the file into `bytes`.
// Missing: there is no file of that name; Failed: it cannot be opened or read
// (a folder, no permission, an input error), with the system's reason in
// `reason` when given. `bytes` is empty unless the outcome is Read.
TFileReadOutcome TryReadFileStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                  std::string* reason = nullptr) noexcept;

// A whole file. Raises EProgramError "THE FILE <path> CANNOT BE OPENED" or
// "... CANNOT BE READ" (with the system's reason), or "... IS TOO LARGE" when
// it holds more than `limit` bytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path,
                                        std::size_t limit = std::size_t(256) * 1024 * 1024);

// Replaces the file at `path` by `size` bytes, atomically as described above.
// Returns false on failure, with the system's reason in `reason` when given.
bool TryWriteFileReplacing(const std::string& path, const void* data, std::size_t size,
                           std::string* reason = nullptr) noexcept;
// The same; a failure raises EProgramError
// "THE FILE <path> COULD NOT BE WRITTEN: <reason>".
void WriteFileReplacing(const std::string& path, const void* data, std::size_t size);
void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// Removes, in `folder`, the temporary files that an atomic replace cut off
// by the end of its process left behind: regular files owned by the user,
// named "<target>.tmp<process id>-<count>" (of `targetName` only when one is
// given) whose process no longer runs. Nothing else is touched (no link, no
// file of another user, no file of a running process). Returns the count
// removed.
int RemoveStaleReplaceFiles(const std::string& folder, const std::string& targetName = {}) noexcept;

// Removes a file; false when there was none or it could not be removed.
bool RemoveFile(const std::string& path) noexcept;
// Makes sure no file of that name is left: true when it was removed or there
// was none, false (with the system's reason in `reason` when given) when it
// is still there.
bool RemoveFileIfPresent(const std::string& path, std::string* reason = nullptr) noexcept;
// Whether the name is that of an existing folder (a name with a NUL character
// never is).
bool IsExistingFolder(const std::string& path) noexcept;

// The full name of a file of the program folder: ProgramFolder followed by
// `fileName`. An empty program folder would mean the working folder of the
// process, so it raises EProgramError instead.
std::string ProgramFilePath(std::string_view fileName);
