// Two real processes contend for the marker of a running copy.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

struct Child {
    pid_t pid = -1;
    int toChild = -1;    // its standard input
    int fromChild = -1;  // its standard output
};

Child Start(const char* program, const char* arg)
{
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        execl(program, program, arg, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    return {pid, in[1], out[0]};
}

std::string ReadLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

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
    const std::string notAFolder = runtime_.path() + "/a-file";
    std::fclose(std::fopen(notAFolder.c_str(), "w"));
    const std::string name = "tavorin-fallback-" + std::to_string(getpid());
    for (const std::string& runtime : {runtime_.path() + "/missing", notAFolder}) {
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

#ifdef TAVORIN_PROGRAM
TEST_F(SingleInstanceTest, TheProgramEndsAtOnceWhileACopyRuns)
{
    Child holder = Start(TAVORIN_LOCK_HOLDER, "mutextavorin");
    ASSERT_EQ(ReadLine(holder.fromChild), "held");

    // No display is needed: a second copy stops before it touches the window system.
    const std::string programDir = std::filesystem::path(TAVORIN_PROGRAM).parent_path();
    const auto before = std::filesystem::exists(programDir + "/tavorin.ini");
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(TAVORIN_PROGRAM, TAVORIN_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    EXPECT_EQ(Wait(pid), 0);
    EXPECT_EQ(std::filesystem::exists(programDir + "/tavorin.ini"), before);

    close(holder.toChild);
    Wait(holder.pid);
}
#endif

}  // namespace
