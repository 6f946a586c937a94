#pragma once

// Whole-file reads and all-or-nothing writes. A write goes to a temporary file
// in the same folder, reaches the disk and only then replaces the target, so a
// failed or interrupted save (or a power cut right after it) leaves the
// previous file or the new one, never a part. The reads and writes themselves
// are the operating system's (tavorin_platform); the naming of temporaries is
// portable.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fileio {

enum class ReadStatus {
    Ok,
    Missing,
    TooLarge,
    Failed
};

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
    std::string error;  // why, when status is Failed
};

constexpr std::uintmax_t kNoLimit = UINTMAX_MAX;

// Only a regular file (a link to one included) is read, and opening never
// waits: a pipe, a device or a socket is refused with a reason naming it. A
// file larger than `maxBytes` is refused without being read.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kNoLimit);

struct WriteResult {
    bool ok = false;
    std::string error;
};

// Writes to the file a symbolic link at `path` leads to, keeping the link; the
// new file keeps the old one's permissions (and owner, where allowed). A file
// that exists but may not be written is refused and kept.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writes of `path` left behind when the
// process was killed part way; only the one process that writes `path` may.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

// A fresh name for a temporary file of `target`, in the same folder.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target);

// Paths as the rest of the program holds them, in UTF-16, and back; on POSIX
// systems bytes that are not UTF-8 survive the round trip (see DecodeFileName).
std::filesystem::path PathFromUtf16(const std::u16string& path);
std::u16string Utf16FromPath(const std::filesystem::path& path);

// What a file looks like from outside, to notice that someone else changed
// it: whether it exists, its size and its modification time.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};

    bool operator==(const FileStamp&) const = default;
};

// Follows links; a file that cannot be looked at counts as missing.
FileStamp StampOf(const std::filesystem::path& path);

}  // namespace fileio
