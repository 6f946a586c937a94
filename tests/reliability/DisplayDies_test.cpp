// The real program on an X server of its own, which is then killed, as when
// a session crashes: what changed a second before is already on the disk.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb of the test's own, ended by SIGKILL.
class OwnXServer {
public:
    OwnXServer()
    {
        for (int n = 140; n < 180; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))
                || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            display_ = ":" + std::to_string(n);
            pid_ = fork();
            if (pid_ == 0) {
                execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return;
        }
    }
    ~OwnXServer() { Kill(); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    const std::string& display() const { return display_; }
    void Kill()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    std::string display_;
    pid_t pid_ = -1;
};

// xdotool on the test's own display; its standard output.
std::string Xdotool(const std::string& display, const std::string& arguments)
{
    std::string out;
    if (FILE* pipe = popen(("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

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
    const std::string window = Xdotool(x.display(), "search --sync --onlyvisible --name '^Tavorin V5'");
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string width = Xdotool(x.display(), "getwindowgeometry --shell " + window + " | sed -n 's/^WIDTH=//p'");
    ASSERT_FALSE(width.empty());

    // Typed into the editor, which copies it; then the storage box's paste button.
    Xdotool(x.display(), "mousemove --window " + window + " 450 300 click 1");
    Xdotool(x.display(), "type --delay 40 ola");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Xdotool(x.display(), "mousemove --window " + window + " " + std::to_string(std::stoi(width) - 70) + " 40 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    x.Kill();
    EXPECT_NE(program.Wait(), -1000) << "the program outlived its display";
    EXPECT_EQ(folder.Read("tavorin_memo.ini"), mark + "um\r\nola\r\n");
}

}  // namespace
