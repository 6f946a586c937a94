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

#include "support/OwnXServer.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(DisplayDies, ASnippetAddedASecondBeforeItDiesIsOnTheDisk)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh test)";
    OwnXServer x;
    ASSERT_FALSE(x.display().empty());
    TempDir folder;
    const std::string mark = "\xEF\xBB\xBF";
    folder.Write("tavorin_memo.ini", mark + "um\r\n");
    folder.Write("tavorin_pronunciation.ini", "");
    folder.Write("tavorin.ini", "");
    folder.Write("tavorin_apps.ini", "gedit\r\n");
    ProgramProcess program(TAVORIN_PROGRAM, folder.path(), "xcb", [&] { setenv("DISPLAY", x.display().c_str(), 1); });
    ASSERT_TRUE(program.WaitUntilCatching(SIGTERM));
    const std::string window = x.Xdotool("search --sync --onlyvisible --name '^Tavorin V5'");
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string width = x.Xdotool("getwindowgeometry --shell " + window + " | sed -n 's/^WIDTH=//p'");
    ASSERT_FALSE(width.empty());

    // Typed into the editor, which copies it; then the storage box's paste button.
    x.Xdotool("mousemove --window " + window + " 450 300 click 1");
    x.Xdotool("type --delay 40 ola");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.Xdotool("mousemove --window " + window + " " + std::to_string(std::stoi(width) - 70) + " 40 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    x.Kill();
    EXPECT_NE(program.Wait(), -1000) << "the program outlived its display";
    EXPECT_EQ(folder.Read("tavorin_memo.ini"), mark + "um\r\nola\r\n");
}

}  // namespace
