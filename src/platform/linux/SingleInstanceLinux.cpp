#include "platform/SingleInstance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FlockInstance final : public SingleInstance {
public:
    explicit FlockInstance(int fd) : fd_(fd) {}
    ~FlockInstance() override { ::close(fd_); }

private:
    int fd_;
};

std::string LockDirectory()
{
    // The per-user runtime folder is private to the user and emptied at logout.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    return "/tmp";
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::Acquire(const std::string& name)
{
    const std::string dir = LockDirectory();
    std::string path = dir + "/" + name;
    if (dir == "/tmp") path += "-" + std::to_string(::getuid());
    path += ".lock";

    // O_CLOEXEC: programs we start (browser, editor) must not inherit the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // No marker can be made: run rather than refuse to start.
        return std::make_unique<FlockInstance>(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid()) {
        // Someone else's file in a shared folder: not a marker of ours.
        ::close(fd);
        return std::make_unique<FlockInstance>(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FlockInstance>(fd);
}
