// Two copies of the real program on one set of files, as when the lock cannot
// be made or two people run one portable copy: the copy that saves second
// keeps the other's file and puts its own state beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "reliability/SnippetOnOwnDisplay.h"
#include "support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(TwoCopies, TheSecondToSaveKeepsTheOthersFileAndSavesBesideIt)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh test)";
    OwnXServer x;
    ASSERT_FALSE(x.display().empty());
    TempDir folder;
    WriteDataFilesWithOneSnippet(folder);
    const auto onDisplay = [&] { setenv("DISPLAY", x.display().c_str(), 1); };
    // Each copy has a lock folder of its own, so neither sees the other.
    const fs::path otherRuntime = folder.path() / "runtime-b";
    fs::create_directories(otherRuntime);
    fs::permissions(otherRuntime, fs::perms::owner_all);

    ProgramProcess first(TAVORIN_PROGRAM, folder.path(), "xcb", onDisplay);
    ASSERT_TRUE(first.WaitUntilCatching(SIGTERM));
    const std::string firstWindow =
        x.Xdotool("search --sync --onlyvisible --all --pid " + std::to_string(first.pid()) + " --name '^Tavorin V5'");
    ASSERT_FALSE(firstWindow.empty());
    ProgramProcess second(TAVORIN_PROGRAM, folder.path(), "xcb", [&] {
        onDisplay();
        setenv("XDG_RUNTIME_DIR", otherRuntime.c_str(), 1);
    });
    ASSERT_TRUE(second.WaitUntilCatching(SIGTERM));
    const std::string secondWindow =
        x.Xdotool("search --sync --onlyvisible --all --pid " + std::to_string(second.pid()) + " --name '^Tavorin V5'");
    ASSERT_FALSE(secondWindow.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The second copy's window lies on top; it saves first.
    AddSnippet(x, secondWindow, "ola");
    ASSERT_TRUE(Eventually([&] { return folder.Read("tavorin_memo.ini") == kUtf8Mark + "um\r\nola\r\n"; }))
        << folder.Read("tavorin_memo.ini");

    // The first copy read the file before that save: it must not replace it.
    AddSnippet(x, firstWindow, "tchau");
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(folder.Read("tavorin_memo.ini"), kUtf8Mark + "um\r\nola\r\n");
    // Its settings, saved first, went beside too; the user is told of each
    // file in turn.
    EXPECT_TRUE(Eventually([&] { return fs::exists(folder.path() / "tavorin (1).ini"); }));
    const std::string told =
        x.Xdotool("search --sync --onlyvisible --all --pid " + std::to_string(first.pid()) + " --name '^Tavorin$'");
    ASSERT_FALSE(told.empty());
    x.Xdotool("windowfocus --sync " + told + " key Return");
    ASSERT_TRUE(Eventually([&] { return folder.Read("tavorin_memo (1).ini") == kUtf8Mark + "um\r\ntchau\r\n"; }))
        << folder.Read("tavorin_memo (1).ini");
}

}  // namespace
