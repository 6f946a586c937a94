// The real program killed at random moments (while it starts, while it runs,
// and while it saves at its end) never leaves a data file truncated or mixed:
// each is always either its old version or its new, complete one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>

#include "reliability/ProgramPlatform.h"
#include "reliability/StoredForms.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

namespace {

using Versions = std::map<std::string, std::string>;  // file name -> bytes

constexpr int kKills = 52;
// A box this large makes the end-of-run saves last long enough to be hit.
constexpr int kSnippets = 20000;

// Tells what happens to the files of a folder, so kills can aim at the saves.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderWatch() { close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits for an event that `wanted(mask, file name)` accepts.
    template <typename Wanted>
    bool WaitFor(Wanted wanted, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                pollfd p{fd_, POLLIN, 0};
                poll(&p, 1, 10);
                continue;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && wanted(event->mask, std::string_view(event->name))) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int fd_;
};

// The first write of the end-of-run saves: to a data file or to a temporary
// file beside one (whose name holds the data file's).
bool SavesBegin(std::uint32_t, std::string_view name)
{
    return name.find(".ini") != std::string_view::npos;
}

// The storage box, saved last, is complete.
bool SavesEnd(std::uint32_t mask, std::string_view name)
{
    return name == "tavorin_memo.ini" && (mask & (IN_MOVED_TO | IN_CLOSE_WRITE));
}

void Store(const TempDir& dir, const std::vector<StoredFile>& files)
{
    for (const StoredFile& f : files) dir.Write(f.name, f.bytes);
}

// What an undisturbed run, ended by SIGTERM, writes; how long it takes from
// its start to its end, and how long its end-of-run saves last.
struct UndisturbedRun {
    Versions written;
    Micros wholeRun{};
    Micros saves{};
};

UndisturbedRun RunUndisturbed(const std::vector<StoredFile>& stored)
{
    TempDir dir;
    Store(dir, stored);
    UndisturbedRun run;
    FolderWatch watch(dir.path());
    const auto start = Clock::now();
    ProgramProcess program(TAVORIN_PROGRAM, dir.path(), ProgramPlatform());
    EXPECT_TRUE(program.WaitUntilCatching(SIGTERM));
    kill(program.pid(), SIGTERM);
    EXPECT_TRUE(watch.WaitFor(SavesBegin));
    const auto savesBegin = Clock::now();
    EXPECT_TRUE(watch.WaitFor(SavesEnd));
    const auto savesEnd = Clock::now();
    EXPECT_EQ(program.Wait(), 0);
    run.wholeRun = std::chrono::duration_cast<Micros>(Clock::now() - start);
    run.saves = std::chrono::duration_cast<Micros>(savesEnd - savesBegin);
    for (const StoredFile& f : stored) run.written[f.name] = dir.Read(f.name);
    return run;
}

// Besides the data files the folder may hold the program's copy, its runtime
// folder and what an interrupted save or start leaves: a temporary file that
// carries its target's name and a suffix, which nothing ever reads as data.
bool IsAllowedLeftover(const std::string& name)
{
    static const std::regex temporary(R"(tavorin(_pronunciation|_memo)?\.ini\.tmp-[0-9]+)");
    return name == "tavorin" || name == "runtime" || name == ".tavorin-write-probe"
           || std::regex_match(name, temporary);
}

TEST(CrashSafety, EveryDataFileIsAlwaysItsOldOrItsNewVersion)
{
    const std::vector<StoredFile> stored = StoredForms(kSnippets);
    const UndisturbedRun undisturbed = RunUndisturbed(stored);
    for (const StoredFile& f : stored) ASSERT_NE(undisturbed.written.at(f.name), f.bytes) << f.name << " must change";

    const unsigned seed = std::random_device{}();
    std::printf("seed %u; undisturbed run %lld us, its saves %lld us\n", seed,
                static_cast<long long>(undisturbed.wholeRun.count()),
                static_cast<long long>(undisturbed.saves.count()));
    std::mt19937 rng(seed);
    TempDir dir;
    std::map<std::string, std::map<std::string, int>> outcomes;  // file -> old/new -> count
    int mixedRuns = 0;
    int leftovers = 0;
    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k) + ", seed " + std::to_string(seed));
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename() != "tavorin") fs::remove_all(entry.path());
        }
        Store(dir, stored);
        FolderWatch watch(dir.path());
        ProgramProcess program(TAVORIN_PROGRAM, dir.path(), ProgramPlatform());
        // One kill in four lands anywhere in a run; the others while the
        // program saves at its end, from its first write on.
        if (k % 4 == 0) {
            std::this_thread::sleep_for(
                Micros(std::uniform_int_distribution<long long>(0, undisturbed.wholeRun.count())(rng)));
        } else {
            ASSERT_TRUE(program.WaitUntilCatching(SIGTERM));
            kill(program.pid(), SIGTERM);
            ASSERT_TRUE(watch.WaitFor(SavesBegin));
            std::this_thread::sleep_for(
                Micros(std::uniform_int_distribution<long long>(0, undisturbed.saves.count())(rng)));
        }
        kill(program.pid(), SIGKILL);
        program.Wait();

        int olds = 0;
        int news = 0;
        for (const StoredFile& f : stored) {
            const std::string now = dir.Read(f.name);
            const bool isOld = now == f.bytes;
            const bool isNew = now == undisturbed.written.at(f.name);
            EXPECT_TRUE(isOld || isNew) << f.name << " is neither version: " << now.size() << " bytes";
            ++outcomes[f.name][isOld ? "old" : isNew ? "new" : "broken"];
            olds += isOld;
            news += isNew;
        }
        if (olds > 0 && news > 0) ++mixedRuns;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            const bool data =
                std::any_of(stored.begin(), stored.end(), [&](const StoredFile& f) { return name == f.name; });
            EXPECT_TRUE(data || IsAllowedLeftover(name)) << name;
            leftovers += name.find(".tmp-") != std::string::npos;
        }
    }
    for (const auto& [file, counts] : outcomes) {
        std::printf("%s:", file.c_str());
        for (const auto& [what, n] : counts) std::printf(" %s %d", what.c_str(), n);
        std::printf("\n");
    }
    std::printf("runs killed between two saves: %d; temporary files left by a kill: %d\n", mixedRuns, leftovers);
}

}  // namespace
