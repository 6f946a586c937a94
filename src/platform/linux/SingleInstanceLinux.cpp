#include "platform/SingleInstance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

class FlockInstance final : public SingleInstance {
public:
    explicit FlockInstance(int fd) : fd_(fd) {}
    ~FlockInstance() override { ::close(fd_); }

private:
    int fd_;
};

// The per-user runtime folder is private to the user and emptied at logout;
// when it is unset, missing or not writable, the shared temporary folder with
// the user's id in the name.
std::vector<std::string> MarkerPaths(const std::string& name)
{
    std::vector<std::string> paths;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        paths.push_back(std::string(runtime) + "/" + name + ".lock");
    paths.push_back("/tmp/" + name + "-" + std::to_string(::getuid()) + ".lock");
    return paths;
}

std::unique_ptr<SingleInstance> Unmarked()
{
    return std::make_unique<FlockInstance>(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::Acquire(const std::string& name)
{
    for (const std::string& path : MarkerPaths(name)) {
        // O_CLOEXEC: programs we start (browser, editor) must not inherit the lock.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid()) {
            // Someone else's file in a shared folder: not a marker of ours.
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<FlockInstance>(fd);
    }
    // No marker can be made anywhere: run rather than refuse to start.
    return Unmarked();
}
