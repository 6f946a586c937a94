#pragma once

// Whole-file reads and all-or-nothing writes. A write goes to a temporary file
// in the same folder and replaces the target only once it is complete, so a
// failed or interrupted save leaves the previous file as it was.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fileio {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
    std::string error;  // the system's reason when status is Failed
};

constexpr std::uintmax_t kNoLimit = UINTMAX_MAX;

ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kNoLimit);

struct WriteResult {
    bool ok = false;
    std::string error;
};

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writes of `path` left behind when the
// process was killed part way; only the one process that writes `path` may.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

std::filesystem::path PathFromUtf16(const std::u16string& path);

}  // namespace fileio
