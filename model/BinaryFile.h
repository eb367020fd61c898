#pragma once
// Every byte the program reads from or writes to disk passes through here:
// a bounds-checked little-endian reader and writer for the binary files, the
// reading of a whole file, and one atomic replace for every file the program
// writes (settings, layer snapshot, result files, reference files).
//
// Whose a file is decides how it is reached. A file the user chose (a project
// document, an imported sounding, the target of a save dialog) may be a
// symbolic link: it is followed. The program's own files (the settings, the
// layer snapshot, the temporary result files, the reference tables, the help,
// every name fixed in the program folder) never are: a link in their place is
// refused, so that whoever can write the program folder cannot make the
// program read or replace a file of the user's elsewhere.
//
// Every file is opened without waiting (a pipe without a writer, or a device,
// would keep a plain open waiting for ever) and only a regular file is read
// or replaced; anything else is refused with a reason.
//
// The atomic replace writes the new content into a temporary file in the
// target's folder, checks every write, flushes it to disk (fsync) and renames
// it over the target. On any failure the temporary file is removed and the
// target keeps its previous content (or stays absent). A chosen target that
// is a symbolic link is written through it: the file it names (after every
// link in a chain) is replaced and the link stays. A file that is read-only
// or belongs to another user is replaced only when the caller says that the
// user agreed. A file replaced keeps its permission bits and, where the
// system allows, its owner and group; a new file gets the permissions of the
// process's umask. The temporary file is created exclusively (never through
// a link) under the name "<target>.tmp<process id>-<random number>"; one left
// behind by a process that was killed during a save is removed at the next
// save of that target.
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

// Whose a file is (see above).
enum class TFileOrigin {
    Program,  // a file of the program's own: never reached through a link
    Chosen    // a file the user chose: links are followed
};

// The reasons of the refusals of this module, after "CANNOT BE READ: " or
// "COULD NOT BE WRITTEN: ".
inline constexpr const char* kLinkRefusedReason =
    "IT IS A SYMBOLIC LINK, THROUGH WHICH THE PROGRAM DOES NOT REACH ITS OWN FILES";
inline constexpr const char* kNotRegularReason = "IT IS NOT A REGULAR FILE (A PIPE, A DEVICE OR A FOLDER)";
inline constexpr const char* kReadOnlyReason = "IT IS READ-ONLY";
inline constexpr const char* kOtherOwnerReason = "IT BELONGS TO ANOTHER USER";

// Reads at most `maxBytes` bytes from the start of the file into `bytes`.
// Missing: there is no file of that name; Failed: it cannot be opened or read
// (a folder, a pipe or a device, a link in the place of a program file, no
// permission, an input error), with the reason in `reason` when given.
// `bytes` is empty unless the outcome is Read.
TFileReadOutcome TryReadFileStart(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                                  std::string* reason = nullptr, TFileOrigin origin = TFileOrigin::Program) noexcept;

// A whole file. Raises EProgramError "THE FILE <path> CANNOT BE OPENED" or
// "... CANNOT BE READ" (with the reason), or "... IS TOO LARGE" when it holds
// more than `limit` bytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path,
                                        std::size_t limit = std::size_t(256) * 1024 * 1024,
                                        TFileOrigin origin = TFileOrigin::Program);

// Whether a file could be read, by the rules of TryReadFileStart, without
// reading it: for files that another library opens by name.
TFileReadOutcome ProbeFileForReading(const std::string& path, TFileOrigin origin = TFileOrigin::Program,
                                     std::string* reason = nullptr) noexcept;

// What stands in the way of replacing a file, before it is written.
enum class TReplaceProblem {
    None,        // no file of that name yet, or a regular file of the user's that the user may write
    ReadOnly,    // the user's own file without its write permission
    OtherOwner,  // a file of another user
    Link,        // a link in the place of a program file
    NotRegular   // a folder, a pipe, a device
};
// The problem of replacing the file at `path` (after its links, for a chosen
// file). ReadOnly and OtherOwner are the ones the user may overrule.
TReplaceProblem ReplaceProblemOf(const std::string& path, TFileOrigin origin) noexcept;
// The reason for a problem, as above ("" for None).
const char* ReplaceProblemReason(TReplaceProblem problem) noexcept;

struct TReplaceOptions {
    TFileOrigin Origin = TFileOrigin::Program;
    // The user agreed to replace a file that is read-only or another user's.
    bool ReplaceProtected = false;
};

// Replaces the file at `path` by `size` bytes, atomically as described above.
// Returns false on failure, with the reason in `reason` when given.
bool TryWriteFileReplacing(const std::string& path, const void* data, std::size_t size,
                           std::string* reason = nullptr, const TReplaceOptions& options = {}) noexcept;
// The same; a failure raises EProgramError
// "THE FILE <path> COULD NOT BE WRITTEN: <reason>".
void WriteFileReplacing(const std::string& path, const void* data, std::size_t size,
                        const TReplaceOptions& options = {});
void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes,
                        const TReplaceOptions& options = {});
void WriteFileReplacing(const std::string& path, std::string_view bytes, const TReplaceOptions& options = {});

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
