#pragma once

// Runs a copy of the real program from a folder of its own, so its data files
// land there, with the offscreen platform and a private runtime folder.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class ProgramProcess {
public:
    // Copies `program` into `folder` and starts it there; `inChild` runs in
    // the new process just before the program replaces it.
    ProgramProcess(const std::filesystem::path& program, const std::filesystem::path& folder,
                   const char* platform = "offscreen", const std::function<void()>& inChild = {})
    {
        const std::filesystem::path copy = folder / program.filename();
        // A copy left by an earlier start is kept while it is current.
        std::filesystem::copy_file(program, copy, std::filesystem::copy_options::update_existing);
        const std::string runtime = (folder / "runtime").string();
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        pid_ = fork();
        if (pid_ == 0) {
            setenv("QT_QPA_PLATFORM", platform, 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            if (inChild) inChild();
            execl(copy.c_str(), copy.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ProgramProcess()
    {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t pid() const { return pid_; }

    // True once the program handles `sig` itself (it is past its start-up).
    bool WaitUntilCatching(int sig, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            std::string line;
            while (std::getline(status, line)) {
                if (line.rfind("SigCgt:", 0) == 0) {
                    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                    if (mask & (1ULL << (sig - 1))) return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The exit code, or minus the signal that ended it; -1000 on time-out.
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (true) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) break;
            if (std::chrono::steady_clock::now() > deadline) return -1000;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};
