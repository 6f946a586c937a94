// Start-up of the program against a bare Qt window, under an X server (Xvfb):
// the time from starting the process to its window being mapped, and the peak
// memory once it stands idle, the programs started in turn; prints the
// medians and their ratios. The target is against the bare window; the same
// window with a Korean label shows how much of the gap the Korean faces make.
//   tavorin_startup_bench [ROUNDS [PROGRAM]]   PROGRAM: another build to measure

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

bool OwnedBy(Display* display, Window window, pid_t pid)
{
    static const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data)
            != Success
        || !data) {
        return false;
    }
    const bool owned = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    return owned;
}

// A window manager maps its frame, with the program's window inside.
bool MappedFor(Display* display, Window window, pid_t pid)
{
    if (OwnedBy(display, window, pid)) return true;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool owned = false;
    for (unsigned int i = 0; i < count && !owned; ++i) owned = OwnedBy(display, children[i], pid);
    if (children) XFree(children);
    return owned;
}

long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

Run StartAndMeasure(Display* display, const char* program, const char* argument = nullptr)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    for (bool mapped = false; !mapped;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) mapped = MappedFor(display, event.xmap.window, pid);
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // What it holds once it has settled after showing its window.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    run.peakKilobytes = PeakKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    return run;
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const char* program = argc > 2 ? argv[2] : TAVORIN_PROGRAM;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server: run under Xvfb (DISPLAY)\n");
        return 2;
    }
    // The bare window, the same with a Korean label, and ours, in turn, each
    // first in its turn, so none always follows another.
    struct Series {
        const char* program;
        const char* argument;
        std::vector<double> times, memory;
    };
    Series series[] = {
        {TAVORIN_BARE_WINDOW, nullptr, {}, {}}, {TAVORIN_BARE_WINDOW, "--korean", {}, {}}, {program, nullptr, {}, {}}};
    for (const Series& s : series) StartAndMeasure(display, s.program, s.argument);  // fills the caches
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 3; ++k) {
            Series& s = series[(i + k) % 3];
            const Run run = StartAndMeasure(display, s.program, s.argument);
            s.times.push_back(run.milliseconds);
            s.memory.push_back(static_cast<double>(run.peakKilobytes));
        }
    }
    const double bareTime = Median(series[0].times);
    const double koreanTime = Median(series[1].times);
    const double oursTime = Median(series[2].times);
    const double bareKb = Median(series[0].memory);
    const double koreanKb = Median(series[1].memory);
    const double oursKb = Median(series[2].memory);
    std::printf("%-28s %12s %14s %10s %8s\n", "", "bare window", "Korean label", "tavorin", "ratio");
    std::printf("%-28s %12.1f %14.1f %10.1f %8.2f\n", "to the mapped window (ms)", bareTime, koreanTime, oursTime,
                oursTime / bareTime);
    std::printf("%-28s %12.0f %14.0f %10.0f %8.2f\n", "peak memory (KB)", bareKb, koreanKb, oursKb, oursKb / bareKb);
    std::printf("\nagainst the bare window with a Korean label: start-up %.2f, peak memory %.2f\n",
                oursTime / koreanTime, oursKb / koreanKb);
    std::printf("start-up / bare window: %.2f; peak memory / bare window: %.2f (%d rounds; targets: at most 1.20)\n",
                oursTime / bareTime, oursKb / bareKb, rounds);
    XCloseDisplay(display);
    return oursTime / bareTime <= 1.2 && oursKb / bareKb <= 1.2 ? 0 : 1;
}
