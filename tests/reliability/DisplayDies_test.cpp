// The real program on an X server of its own, which is then killed, as when
// a session crashes: what changed a second before is already on the disk.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "reliability/SnippetOnOwnDisplay.h"
#include "support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(DisplayDies, ASnippetAddedASecondBeforeItDiesIsOnTheDisk)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh test)";
    OwnXServer x;
    ASSERT_FALSE(x.display().empty());
    TempDir folder;
    WriteDataFilesWithOneSnippet(folder);
    ProgramProcess program(TAVORIN_PROGRAM, folder.path(), "xcb", [&] { setenv("DISPLAY", x.display().c_str(), 1); });
    ASSERT_TRUE(program.WaitUntilCatching(SIGTERM));
    const std::string window = x.Xdotool("search --sync --onlyvisible --name '^Tavorin V5'");
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    AddSnippet(x, window, "ola");
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    x.Kill();
    EXPECT_NE(program.Wait(), -1000) << "the program outlived its display";
    EXPECT_EQ(folder.Read("tavorin_memo.ini"), kUtf8Mark + "um\r\nola\r\n");
}

}  // namespace
