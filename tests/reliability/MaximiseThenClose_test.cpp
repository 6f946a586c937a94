// The real program under the test session's window manager, maximised and
// then ended, again and again: each run comes back to the same normal place.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

#include "reliability/ProgramPlatform.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// One CARDINAL or ATOM list property of a window.
std::vector<unsigned long> Longs(Display* d, Window w, const char* name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actual, &format, &count, &after,
                           &data)
            == Success
        && data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

// The managed top-level window of process `pid`, once the window manager lists it.
Window WindowOf(Display* d, pid_t pid)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        for (unsigned long w : Longs(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const auto owner = Longs(d, w, "_NET_WM_PID", XA_CARDINAL);
            if (!owner.empty() && owner[0] == static_cast<unsigned long>(pid)) return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return None;
}

bool Maximised(Display* d, Window w)
{
    const Atom horizontal = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    for (unsigned long atom : Longs(d, w, "_NET_WM_STATE", XA_ATOM))
        if (atom == horizontal) return true;
    return false;
}

// Asks the window manager to maximise, as its title-bar button does.
void Maximise(Display* d, Window w)
{
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // an ordinary application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

TEST(MaximiseThenClose, EveryRunSavesTheSameNormalPlace)
{
    if (std::strcmp(ProgramPlatform(), "xcb") != 0) GTEST_SKIP() << "needs the test session's display";
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    if (Longs(display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty())
        GTEST_SKIP() << "needs a window manager";

    TempDir folder;
    const std::string place = "<top>200</top>\r\n<left>300</left>\r\n";
    folder.Write("tavorin.ini", "<fontname>0</fontname>\r\n<fontsize>9</fontsize>\r\n<fontbold></fontbold>\r\n" + place
                                    + "<accentbar></accentbar>\r\n");
    folder.Write("tavorin_memo.ini", "");
    folder.Write("tavorin_pronunciation.ini", "");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ProgramProcess program(TAVORIN_PROGRAM, folder.path(), "xcb");
        ASSERT_TRUE(program.WaitUntilCatching(SIGTERM));
        const Window window = WindowOf(display.get(), program.pid());
        ASSERT_NE(window, None);
        // Framed and placed before it is maximised.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Maximise(display.get(), window);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!Maximised(display.get(), window) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(Maximised(display.get(), window));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(program.pid(), SIGTERM);
        ASSERT_EQ(program.Wait(), 0);
        const std::string saved = folder.Read("tavorin.ini");
        EXPECT_NE(saved.find(place), std::string::npos) << saved;
    }
}

}  // namespace
