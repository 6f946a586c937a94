/*
 * Reads whole files up to a size limit and replaces files by way of a temporary one. A read checks
 * the path's attributes, then the opened handle's type and size, and collects the bytes in blocks
 * of 64 KB. A save writes, flushes and closes the temporary file before that file takes the
 * target's name, so a failure up to then leaves the old content alone. Errors come back in the
 * result as text made from GetLastError, which is read before any cleanup call can change it.
 */
#include "util/FileIo.h"
#include "util/SystemErrorText.h"

#include <windows.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace fileio {

namespace fs = std::filesystem;

namespace {

std::string SystemError(DWORD error)
{
    return SystemErrorText(std::error_code(static_cast<int>(error), std::system_category()));
}

// Owns one handle and closes it once: Close leaves INVALID_HANDLE_VALUE behind, so the destructor
// has nothing more to do.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool Close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

// A missing folder on the way counts the same as a missing file.
bool IsMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes)
{
    ReadResult result;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (IsMissing(error)) result.status = ReadStatus::Missing;
        else result.error = SystemError(error);
        return result;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        result.error = SystemErrorText(std::errc::is_a_directory);
        return result;
    }
    // Full sharing lets other programs go on writing, renaming or deleting the file during the
    // read, so its size may still change.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (IsMissing(error)) result.status = ReadStatus::Missing;
        else result.error = SystemError(error);
        return result;
    }
    // Named pipes and devices (CON, NUL, COM1) are not data files.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        result.error = "일반 파일이 아닙니다.";
        return result;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        result.error = SystemError(GetLastError());
        return result;
    }
    if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[64 * 1024];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) {
            result.bytes.clear();
            result.error = SystemError(GetLastError());
            return result;
        }
        if (n == 0) break;
        // The bytes held never exceed maxBytes, so the subtraction cannot wrap. With a limit of
        // 100 and 90 held, a block of 20 is more than the 10 left and ends the read as TooLarge.
        if (n > maxBytes - result.bytes.size()) {
            result.bytes.clear();
            result.status = ReadStatus::TooLarge;
            return result;
        }
        result.bytes.append(buffer, n);
    }
    result.status = ReadStatus::Ok;
    return result;
}

WriteResult WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    WriteResult result;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            result.error = SystemErrorText(std::errc::is_a_directory);
            return result;
        }
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            result.error = "읽기 전용 파일이어서 바꾸지 않았습니다.";
            return result;
        }
    }
    const fs::path tmp = TemporaryBeside(path);
    // CREATE_NEW fails if the name is taken, so no existing file is overwritten; share mode 0
    // keeps other programs out while it is written.
    Handle out(CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (out.get() == INVALID_HANDLE_VALUE) {
        result.error = SystemError(GetLastError());
        return result;
    }
    // The handle is closed before the delete, because a file opened without delete sharing cannot
    // be deleted while it is open.
    const auto fail = [&](DWORD error) {
        result.error = SystemError(error);
        out.Close();
        DeleteFileW(tmp.c_str());
        return result;
    };
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit length, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes writes of 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(out.get(), bytes.data(), chunk, &written, nullptr)) return fail(GetLastError());
        bytes.remove_prefix(written);
    }
    // The data reaches the disk before the rename, so a crash cannot leave the target's name on
    // unwritten content.
    if (!FlushFileBuffers(out.get())) return fail(GetLastError());
    // Closed by hand, since the open, unshared handle would block the replacement below.
    if (!out.Close()) {
        result.error = SystemError(GetLastError());
        DeleteFileW(tmp.c_str());
        return result;
    }
    // ReplaceFileW keeps the old file's attributes and security; it needs an
    // existing target, so a first save is a plain move.
    const bool replaced =
        attributes != INVALID_FILE_ATTRIBUTES
            ? ReplaceFileW(path.c_str(), tmp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
            : MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        result.error = SystemError(GetLastError());
        DeleteFileW(tmp.c_str());
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace fileio
