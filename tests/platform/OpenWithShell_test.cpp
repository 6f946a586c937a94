// OpenWithShell starts programs with an argument list, never through a shell.
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/TempDir.h"

namespace {

// Stand-ins for the desktop's programs, found first on PATH, that write the
// arguments they receive, one per line.
class OpenWithShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* oldPath = std::getenv("PATH");
        previousPath_ = oldPath ? oldPath : "";
        for (const char* program : {"xdg-open", "gnome-text-editor"}) {
            const std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                       + (dir / program).string() + ".args'\n";
            dir.Write(program, script);
            std::filesystem::permissions(dir / program, std::filesystem::perms::owner_all);
        }
        setenv("PATH", (dir.path().string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", previousPath_.c_str(), 1); }

    // Only the stand-ins can be found, and of them no text editor.
    void WithoutAnEditor()
    {
        std::filesystem::remove(dir / "gnome-text-editor");
        setenv("PATH", dir.path().c_str(), 1);
    }

    std::string ArgsOf(const char* program)
    {
        const std::string file = std::string(program) + ".args";
        for (int i = 0; i < 200 && !dir.Exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return dir.Read(file);
    }

    TempDir dir;
    std::string previousPath_;
};

TEST_F(OpenWithShellTest, WebAddressGoesToTheDefaultHandler)
{
    platform::OpenWithShell(u"https://example.org/a?b=c&d=$(touch x)");
    EXPECT_EQ(ArgsOf("xdg-open"), "https://example.org/a?b=c&d=$(touch x)\n");
    EXPECT_FALSE(dir.Exists("x"));
}

TEST_F(OpenWithShellTest, NotepadMeansTheDesktopsTextEditorWithTheFileAsOneArgument)
{
    platform::OpenWithShell(u"notepad.exe", u"/tmp/my notes; rm -rf ~/tavorin_memo.ini");
    EXPECT_EQ(ArgsOf("gnome-text-editor"), "/tmp/my notes; rm -rf ~/tavorin_memo.ini\n");
}

TEST_F(OpenWithShellTest, NotepadWithoutAFileOpensAnEmptyEditor)
{
    platform::OpenWithShell(u"NOTEPAD");
    EXPECT_EQ(ArgsOf("gnome-text-editor"), "");
}

TEST_F(OpenWithShellTest, WithoutAKnownEditorNotepadFallsBackToTheDefaultHandlerForTextFiles)
{
    WithoutAnEditor();
    EXPECT_TRUE(platform::OpenWithShell(u"notepad.exe", u"/tmp/my notes.ini"));
    EXPECT_EQ(ArgsOf("xdg-open"), "/tmp/my notes.ini\n");
}

TEST_F(OpenWithShellTest, WithoutAKnownEditorANewMemoIsANewEmptyTextFile)
{
    WithoutAnEditor();
    TempDir temp;
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string previousTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", temp.path().c_str(), 1);
    EXPECT_TRUE(platform::OpenWithShell(u"notepad"));
    oldTmp ? setenv("TMPDIR", previousTmp.c_str(), 1) : unsetenv("TMPDIR");
    std::string file = ArgsOf("xdg-open");
    ASSERT_FALSE(file.empty());
    file.pop_back();
    EXPECT_EQ(std::filesystem::path(file).parent_path(), temp.path());
    EXPECT_EQ(std::filesystem::path(file).extension(), ".txt");
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(OpenWithShellTest, NothingToOpenWithIsReported)
{
    WithoutAnEditor();
    std::filesystem::remove(dir / "xdg-open");
    EXPECT_FALSE(platform::OpenWithShell(u"notepad.exe", u"/tmp/notes.ini"));
    EXPECT_FALSE(platform::OpenWithShell(u"notepad.exe"));
    EXPECT_FALSE(platform::OpenWithShell(u"https://example.org"));
}

}  // namespace
