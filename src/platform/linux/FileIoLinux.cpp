#include "util/FileIo.h"
#include "util/SystemErrorText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace fileio {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error)
{
    return SystemErrorText(std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

// The reason a file that is not a regular one is not read, naming what it is.
std::string NotRegularFile(mode_t mode)
{
    if (S_ISDIR(mode)) return SystemError(EISDIR);
    if (S_ISFIFO(mode)) return "일반 파일이 아니라 파이프(FIFO)입니다.";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "일반 파일이 아니라 장치 파일입니다.";
    if (S_ISSOCK(mode)) return "일반 파일이 아니라 소켓입니다.";
    return "일반 파일이 아닙니다.";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, for the close's own error (which can be a late write error).
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a chain of symbolic links at `path` ends in (which need not exist).
bool FollowLinks(fs::path& path, std::string& error)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return true;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            error = SystemErrorText(ec);
            return false;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = SystemError(ELOOP);
    return false;
}

// Makes the rename itself durable; some file systems cannot sync a folder,
// and the new file is in place by then, so that is not a failed save.
void SyncFolder(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes)
{
    ReadResult result;
    // The type first, so that not even the opening of a device or a pipe
    // happens; the descriptor's type again below, against a swap in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) result.status = ReadStatus::Missing;
        else result.error = SystemError(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = NotRegularFile(st.st_mode);
        return result;
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) result.status = ReadStatus::Missing;
        else result.error = SystemError(errno);
        return result;
    }
    if (::fstat(file.get(), &st) != 0) {
        result.error = SystemError(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = NotRegularFile(st.st_mode);
        return result;
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.bytes.clear();
            result.error = SystemError(errno);
            return result;
        }
        // A file that grows while it is read is held to the same limit.
        if (static_cast<std::uintmax_t>(n) > maxBytes - result.bytes.size()) {
            result.bytes.clear();
            result.status = ReadStatus::TooLarge;
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = ReadStatus::Ok;
    return result;
}

WriteResult WriteFileAtomically(const fs::path& requested, std::string_view bytes)
{
    WriteResult result;
    fs::path path = requested;
    if (!FollowLinks(path, result.error)) return result;

    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        result.error = SystemError(errno);
        return result;
    }
    if (exists && S_ISDIR(old.st_mode)) {
        result.error = SystemError(EISDIR);
        return result;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        result.error = NotRegularFile(old.st_mode);
        return result;
    }
    if (exists) {
        // Opened, not written: whether this user may change the file at all.
        Descriptor probe(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (probe.get() < 0) {
            result.error = errno == EACCES || errno == EPERM || errno == EROFS
                               ? "읽기 전용 파일이어서 바꾸지 않았습니다."
                               : SystemError(errno);
            return result;
        }
    }

    const fs::path tmp = TemporaryBeside(path);
    Descriptor out(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        result.error = SystemError(errno);
        return result;
    }
    const auto fail = [&](int error) {
        result.error = SystemError(error);
        out.Close();
        ::unlink(tmp.c_str());
        return result;
    };
    if (exists) {
        // As the old file was; an owner other than ours is kept where we may.
        // The owner first: a change of owner may clear mode bits.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(out.get(), old.st_uid, old.st_gid) != 0) {
                [[maybe_unused]] const int ignored = ::fchown(out.get(), static_cast<uid_t>(-1), old.st_gid);
            }
        }
        if (::fchmod(out.get(), old.st_mode & 0777) != 0) return fail(errno);
    }
    if (!WriteAll(out.get(), bytes)) return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (out.Close() != 0) {
        result.error = SystemError(errno);
        ::unlink(tmp.c_str());
        return result;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        result.error = SystemError(errno);
        ::unlink(tmp.c_str());
        return result;
    }
    SyncFolder(path);
    result.ok = true;
    return result;
}

}  // namespace fileio
