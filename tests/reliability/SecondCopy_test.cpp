// A second copy of the real program ends before it creates anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/PosixChild.h"
#include "support/TempDir.h"

namespace {

class SecondCopy : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1); }
    TempDir runtime_;
};

TEST_F(SecondCopy, TheProgramEndsAtOnceWhileACopyRuns)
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

}  // namespace
