#pragma once

// An Xvfb of a test's own, without a window manager, that the test can kill
// as a crashing session would; and xdotool aimed at it.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class OwnXServer {
public:
    // Xvfb chooses a free display itself (-displayfd) and takes over lock
    // files that a killed server left behind, which a check of our own would
    // count as taken.
    explicit OwnXServer(const char* screen = "1280x800x24")
    {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        char c;
        while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~OwnXServer() { Stop(SIGTERM); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when no server could start.
    const std::string& display() const { return display_; }

    // As a crashing session would.
    void Kill() { Stop(SIGKILL); }

    // xdotool on this display; its standard output without the last line break.
    std::string Xdotool(const std::string& arguments) const
    {
        std::string out;
        if (FILE* pipe = popen(("DISPLAY=" + display_ + " xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        return out;
    }

private:
    void Stop(int signal)
    {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        // A killed server leaves its lock and socket behind.
        if (!display_.empty()) {
            std::error_code ignored;
            std::filesystem::remove("/tmp/.X" + display_.substr(1) + "-lock", ignored);
            std::filesystem::remove("/tmp/.X11-unix/X" + display_.substr(1), ignored);
        }
    }

    std::string display_;
    pid_t pid_ = -1;
};
