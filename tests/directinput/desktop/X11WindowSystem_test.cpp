// The X11 window system against real X servers: a private Xvfb without a
// window manager, and the shared display with its window manager.
#include "platform/x11/X11WindowSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "directinput/TargetDelivery.h"
#include "support/OwnXServer.h"
#include "util/Clipboard.h"

// Last: Xlib's macros clash with everything else.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// A client of an X server that makes windows the way programs do.
class Client {
public:
    explicit Client(const char* display) : display_(XOpenDisplay(display)) {}
    ~Client()
    {
        if (display_) XCloseDisplay(display_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Display* display() const { return display_; }
    Window Root() const { return DefaultRootWindow(display_); }

    Window Make(const char* instance, const char* className, Window parent = 0, bool map = true)
    {
        const Window window = XCreateSimpleWindow(display_, parent ? parent : Root(), 10, 10, 200, 100, 0, 0, 0);
        if (instance) {
            XClassHint hint{const_cast<char*>(instance), const_cast<char*>(className)};
            XSetClassHint(display_, window, &hint);
        }
        if (map) XMapWindow(display_, window);
        XSync(display_, False);
        return window;
    }
    void SetProperty(Window window, const char* name, const char* type, const std::string& value)
    {
        XChangeProperty(display_, window, XInternAtom(display_, name, False), XInternAtom(display_, type, False), 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(value.data()),
                        static_cast<int>(value.size()));
        XSync(display_, False);
    }

private:
    Display* display_;
};

std::vector<WindowHandle> AllWindows(WindowSystem& windows)
{
    std::vector<WindowHandle> all;
    for (WindowHandle w = windows.TopWindow(); w != kNoWindow; w = windows.NextWindow(w)) all.push_back(w);
    return all;
}

class WithoutWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (server.display().empty()) GTEST_SKIP() << "Xvfb is not available";
        ASSERT_NE(client.display(), nullptr);
        ASSERT_NE(windows, nullptr);
    }
    OwnXServer server{"800x600x24"};
    Client client{server.display().empty() ? ":none" : server.display().c_str()};
    std::unique_ptr<WindowSystem> windows = MakeX11WindowSystem(server.display().c_str());
};

TEST_F(WithoutWindowManager, ListsTheRootsChildrenTopFirstDownToTheirClients)
{
    const Window bottom = client.Make("bottom", "Bottom");
    const Window hidden = client.Make("hidden", "Hidden", 0, false);
    // A frame as a window manager would make it, its client marked with WM_STATE.
    const Window frame = client.Make(nullptr, nullptr);
    const Window framed = client.Make("framed", "Framed", frame);
    client.SetProperty(framed, "WM_STATE", "WM_STATE", std::string(8, '\0'));

    EXPECT_EQ(AllWindows(*windows), (std::vector<WindowHandle>{framed, hidden, bottom}));

    XRaiseWindow(client.display(), bottom);
    XSync(client.display(), False);
    EXPECT_EQ(AllWindows(*windows), (std::vector<WindowHandle>{bottom, framed, hidden}));
}

TEST_F(WithoutWindowManager, ClassesMatchEitherPartIgnoringAsciiCase)
{
    const Window lower = client.Make("gedit", "Gedit");
    const Window upper = client.Make("navigator", "Firefox-esr");
    EXPECT_EQ(windows->FindWindowByClass(u"GEDIT"), lower);
    EXPECT_EQ(windows->FindWindowByClass(u"firefox-ESR"), upper);
    EXPECT_EQ(windows->FindWindowByClass(u"Navigator"), upper);
    EXPECT_EQ(windows->FindWindowByClass(u"firefox"), kNoWindow) << "whole names only";
    EXPECT_EQ(windows->FindWindowByClass(u""), kNoWindow);
}

TEST_F(WithoutWindowManager, TitlesComeFromTheUtf8NameElseTheLegacyName)
{
    const Window both = client.Make("a", "A");
    client.SetProperty(both, "_NET_WM_NAME", "UTF8_STRING", "Olá 한글 😀");
    client.SetProperty(both, "WM_NAME", "STRING", "fallback");
    const Window latin1 = client.Make("b", "B");
    client.SetProperty(latin1, "WM_NAME", "STRING", "Ol\xE1 mundo");
    const Window none = client.Make("c", "C");

    EXPECT_EQ(windows->WindowTitle(both, 254), u"Olá 한글 😀");
    EXPECT_EQ(windows->WindowTitle(latin1, 254), u"Olá mundo");
    EXPECT_EQ(windows->WindowTitle(none, 254), u"");
    EXPECT_EQ(windows->WindowTitle(both, 4), u"Olá ");
    EXPECT_EQ(directinput::FindWindowByTitlePart(*windows, u"OL\u00E1 MUNDO"), latin1);
}

TEST_F(WithoutWindowManager, BringsToFrontAndFocusesDirectly)
{
    const Window first = client.Make("first", "First");
    client.Make("second", "Second");
    EXPECT_TRUE(windows->ActivatesAsynchronously());
    windows->BringToFront(first);
    EXPECT_TRUE(windows->HasFocus(first));
    EXPECT_EQ(windows->TopWindow(), first);

    // The focus on a child of the client counts as the client's.
    const Window child = client.Make(nullptr, nullptr, first);
    XSetInputFocus(client.display(), child, RevertToParent, CurrentTime);
    XSync(client.display(), False);
    EXPECT_TRUE(windows->HasFocus(first));

    // A window that cannot take the focus is reported as such, not as an error.
    const Window unmapped = client.Make("unmapped", "Unmapped", 0, false);
    windows->BringToFront(unmapped);
    EXPECT_FALSE(windows->HasFocus(unmapped));
}

TEST_F(WithoutWindowManager, ReportsTheClassPartOfWmClass)
{
    const Window terminal = client.Make("xterm", "XTerm");
    const Window bare = client.Make(nullptr, nullptr);
    EXPECT_EQ(windows->WindowClass(terminal), u"XTerm");
    EXPECT_EQ(windows->WindowClass(bare), u"");
}

TEST_F(WithoutWindowManager, EachPasteChordAndEnterReachTheFocusedWindowInOrder)
{
    struct Case {
        PasteChord chord;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {PasteChord::CtrlV, {"press Control_L", "press v +C", "release v +C", "release Control_L +C"}},
        {PasteChord::CtrlShiftV,
         {"press Control_L", "press Shift_L +C", "press v +C+S", "release v +C+S", "release Shift_L +C+S",
          "release Control_L +C"}},
        {PasteChord::ShiftInsert, {"press Shift_L", "press Insert +S", "release Insert +S", "release Shift_L +S"}},
    };
    for (const Case& c : cases) {
        const Window window = client.Make("keys", "Keys");
        XSelectInput(client.display(), window, KeyPressMask | KeyReleaseMask);
        XSync(client.display(), False);
        windows->BringToFront(window);
        ASSERT_TRUE(windows->HasFocus(window));

        windows->SendPaste(c.chord);
        windows->SendEnter();
        XSync(client.display(), False);

        std::vector<std::string> events;
        while (XPending(client.display()) > 0) {
            XEvent event;
            XNextEvent(client.display(), &event);
            if (event.type != KeyPress && event.type != KeyRelease) continue;
            const KeySym sym = XkbKeycodeToKeysym(client.display(), static_cast<KeyCode>(event.xkey.keycode), 0, 0);
            std::string what = (event.type == KeyPress ? "press " : "release ") + std::string(XKeysymToString(sym));
            // The modifiers held when the key went down or up.
            std::string held;
            if (event.xkey.state & ControlMask) held += "+C";
            if (event.xkey.state & ShiftMask) held += "+S";
            if (!held.empty()) what += " " + held;
            events.push_back(what);
        }
        std::vector<std::string> expected = c.events;
        expected.insert(expected.end(), {"press Return", "release Return"});
        EXPECT_EQ(events, expected) << "chord " << static_cast<int>(c.chord);
        XDestroyWindow(client.display(), window);
        XSync(client.display(), False);
    }
}

TEST(X11WindowSystem, NoDisplayMeansNoWindowSystem)
{
    EXPECT_EQ(MakeX11WindowSystem(":65000"), nullptr);
}

// The shared display, where openbox manages the windows.
class WithWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_NE(client.display(), nullptr);
        ASSERT_NE(windows, nullptr);
    }
    // The window manager has taken `window` on once it marks it with WM_STATE.
    bool Managed(Window window)
    {
        const Atom wmState = XInternAtom(client.display(), "WM_STATE", False);
        for (int i = 0; i < 200; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(client.display(), window, wmState, 0, 2, False, AnyPropertyType, &type, &format, &count,
                               &after, &data);
            if (data) XFree(data);
            if (type != 0) return true;
            usleep(10000);
        }
        return false;
    }
    bool FocusArrives(WindowHandle window)
    {
        for (int i = 0; i < 200; ++i) {
            if (windows->HasFocus(window)) return true;
            usleep(5000);
        }
        return false;
    }
    Client client{nullptr};
    std::unique_ptr<WindowSystem> windows = MakeX11WindowSystem(nullptr);
};

TEST_F(WithWindowManager, ActivationGoesThroughTheWindowManagerAndTheStackingOrderFollows)
{
    const Window first = client.Make("tavorinfirst", "TavorinFirst");
    ASSERT_TRUE(Managed(first));
    const Window second = client.Make("tavorinsecond", "TavorinSecond");
    ASSERT_TRUE(Managed(second));

    // Only the client windows are listed, not the frames around them.
    const auto Position = [&](Window w) {
        const std::vector<WindowHandle> all = AllWindows(*windows);
        return std::find(all.begin(), all.end(), w) - all.begin();
    };
    windows->BringToFront(second);
    ASSERT_TRUE(FocusArrives(second));
    EXPECT_LT(Position(second), Position(first));

    windows->BringToFront(first);
    EXPECT_TRUE(FocusArrives(first));
    EXPECT_EQ(windows->TopWindow(), first);
    EXPECT_LT(Position(first), Position(second));
    EXPECT_EQ(windows->FindWindowByClass(u"TAVORINSECOND"), second);
}

class PlainClipboard final : public Clipboard {
public:
    std::u16string text;
    bool HasText() const override { return true; }
    std::u16string Text() const override { return text; }
    void SetText(const std::u16string& value) override { text = value; }
};

class SleepingWait final : public directinput::DeliveryWait {
public:
    bool Until(const std::function<bool()>& ready, std::chrono::milliseconds limit) override
    {
        for (auto waited = std::chrono::milliseconds(0); waited < limit; waited += std::chrono::milliseconds(5)) {
            if (ready()) return true;
            usleep(5000);
        }
        return ready();
    }
};

TEST_F(WithWindowManager, KeysAreNeverSentWhileTheTargetCannotTakeTheFocus)
{
    const Window focused = client.Make("tavorinfocused", "TavorinFocused");
    ASSERT_TRUE(Managed(focused));
    windows->BringToFront(focused);
    ASSERT_TRUE(FocusArrives(focused));
    XSelectInput(client.display(), focused, KeyPressMask | KeyReleaseMask);

    // A window in the "no input" model: the window manager never focuses it.
    const Window refusing = client.Make("tavorinrefusing", "TavorinRefusing", 0, false);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = False;
    XSetWMHints(client.display(), refusing, &hints);
    XMapWindow(client.display(), refusing);
    XSync(client.display(), False);
    ASSERT_TRUE(Managed(refusing));

    PlainClipboard clipboard;
    SleepingWait wait;
    EXPECT_EQ(directinput::PasteIntoTargetApp(*windows, clipboard, wait, u"TavorinRefusing", u"x"),
              directinput::PasteResult::NotActivated);
    EXPECT_EQ(clipboard.text, u"x");
    ASSERT_TRUE(windows->HasFocus(focused)) << "keys sent now would land here";
    XSync(client.display(), False);
    int keys = 0;
    while (XPending(client.display()) > 0) {
        XEvent event;
        XNextEvent(client.display(), &event);
        if (event.type == KeyPress || event.type == KeyRelease) ++keys;
    }
    EXPECT_EQ(keys, 0) << "no key may land in the window that still has the focus";
}

}  // namespace
