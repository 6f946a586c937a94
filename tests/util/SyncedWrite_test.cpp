// A save reaches the disk before it counts: the new file's bytes are synced
// before it replaces the old one, and the folder after, so that a power cut
// right after a save leaves the new file or the old one. The system's fsync
// and rename are watched here through definitions of our own that pass each
// call on.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"
#include "util/FileIo.h"

namespace {

bool watching = false;
std::vector<std::string> calls;

std::string PathOf(int fd)
{
    char target[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (watching) calls.push_back("fsync " + PathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (watching) calls.push_back(std::string("rename ") + from + " " + to);
    return real(from, to);
}

namespace {

TEST(SyncedWrite, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt)
{
    TempDir dir;
    dir.Write("f", "old");
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    calls.clear();
    watching = true;
    const fileio::WriteResult result = fileio::WriteFileAtomically(dir / "f", "new");
    watching = false;
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(dir.Read("f"), "new");

    ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0].rfind("fsync " + folder + "/f.tmp-", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("rename ", 0), 0u) << calls[1];
    EXPECT_EQ(calls[2], "fsync " + folder);
}

}  // namespace
