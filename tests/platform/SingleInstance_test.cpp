// Two real processes contend for the marker of a running copy.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/PosixChild.h"
#include "support/TempDir.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1); }
    TempDir runtime_;
};

TEST_F(SingleInstanceTest, SecondProcessIsRefusedUntilTheFirstDies)
{
    Child first = Start(TAVORIN_LOCK_HOLDER, "mutextavorin");
    ASSERT_EQ(ReadLine(first.fromChild), "held");

    Child second = Start(TAVORIN_LOCK_HOLDER, "mutextavorin");
    EXPECT_EQ(ReadLine(second.fromChild), "busy");
    EXPECT_EQ(Wait(second.pid), 3);

    // A crash must not block the next start: the system drops the lock.
    kill(first.pid, SIGKILL);
    Wait(first.pid);
    Child third = Start(TAVORIN_LOCK_HOLDER, "mutextavorin");
    EXPECT_EQ(ReadLine(third.fromChild), "held");
    close(third.toChild);
    EXPECT_EQ(Wait(third.pid), 0);
}

TEST_F(SingleInstanceTest, OtherNamesAreIndependent)
{
    Child first = Start(TAVORIN_LOCK_HOLDER, "mutextavorin");
    ASSERT_EQ(ReadLine(first.fromChild), "held");
    Child other = Start(TAVORIN_LOCK_HOLDER, "another");
    EXPECT_EQ(ReadLine(other.fromChild), "held");
    close(other.toChild);
    close(first.toChild);
    Wait(other.pid);
    Wait(first.pid);
}

// Without a usable runtime folder the marker moves to the temporary folder,
// where it still keeps a second copy out.
TEST_F(SingleInstanceTest, AnUnusableRuntimeFolderStillAllowsOneCopyOnly)
{
    const std::string notAFolder = runtime_.path().string() + "/a-file";
    std::fclose(std::fopen(notAFolder.c_str(), "w"));
    const std::string name = "tavorin-fallback-" + std::to_string(getpid());
    for (const std::string& runtime : {runtime_.path().string() + "/missing", notAFolder}) {
        SCOPED_TRACE(runtime);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        Child first = Start(TAVORIN_LOCK_HOLDER, name.c_str());
        ASSERT_EQ(ReadLine(first.fromChild), "held");
        Child second = Start(TAVORIN_LOCK_HOLDER, name.c_str());
        EXPECT_EQ(ReadLine(second.fromChild), "busy");
        EXPECT_EQ(Wait(second.pid), 3);
        close(first.toChild);
        EXPECT_EQ(Wait(first.pid), 0);
    }
    std::remove(("/tmp/" + name + "-" + std::to_string(getuid()) + ".lock").c_str());
}

}  // namespace
