#include "platform/x11/X11WindowSystem.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/NoWindowSystem.h"
#include "platform/SystemWindowSystem.h"
#include "util/Text.h"
#include "util/TextCodec.h"

// Last: Xlib defines None, Bool, Status and friends as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Windows vanish between a listing and the next question about them: such
// errors on our own connection are expected and must not end the program.
std::vector<Display*> g_quietDisplays;
XErrorHandler g_previousHandler = nullptr;

int QuietErrors(Display* display, XErrorEvent* error)
{
    if (std::find(g_quietDisplays.begin(), g_quietDisplays.end(), display) != g_quietDisplays.end()) return 0;
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

std::u16string FromLatin1(const unsigned char* bytes, std::size_t size)
{
    return std::u16string(bytes, bytes + size);
}

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(Display* display) : display_(display), root_(DefaultRootWindow(display))
    {
        if (g_quietDisplays.empty()) {
            const XErrorHandler previous = XSetErrorHandler(QuietErrors);
            if (previous != QuietErrors) g_previousHandler = previous;
        }
        g_quietDisplays.push_back(display_);

        const char* names[] = {"_NET_CLIENT_LIST_STACKING",
                               "_NET_ACTIVE_WINDOW",
                               "_NET_SUPPORTING_WM_CHECK",
                               "_NET_SUPPORTED",
                               "_NET_WM_NAME",
                               "UTF8_STRING",
                               "WM_STATE"};
        Atom atoms[std::size(names)];
        XInternAtoms(display_, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
        clientListStacking_ = atoms[0];
        activeWindow_ = atoms[1];
        supportingWmCheck_ = atoms[2];
        supported_ = atoms[3];
        wmName_ = atoms[4];
        utf8String_ = atoms[5];
        wmState_ = atoms[6];

        int event = 0, error = 0, major = 0, minor = 0;
        hasXTest_ = XTestQueryExtension(display_, &event, &error, &major, &minor);
    }

    ~X11WindowSystem() override
    {
        g_quietDisplays.erase(std::find(g_quietDisplays.begin(), g_quietDisplays.end(), display_));
        XCloseDisplay(display_);
    }

    X11WindowSystem(const X11WindowSystem&) = delete;
    X11WindowSystem& operator=(const X11WindowSystem&) = delete;

    WindowHandle FindWindowByClass(const std::u16string& className) override
    {
        if (className.empty()) return kNoWindow;
        const std::u16string wanted = text::AsciiUpper(className);
        for (Window window : ClientWindows()) {
            XClassHint hint{};
            if (!XGetClassHint(display_, window, &hint)) continue;
            const bool match =
                (hint.res_name && text::AsciiUpper(codec::DecodeUtf8Lenient(hint.res_name)) == wanted)
                || (hint.res_class && text::AsciiUpper(codec::DecodeUtf8Lenient(hint.res_class)) == wanted);
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
            if (match) return window;
        }
        return kNoWindow;
    }

    WindowHandle TopWindow() override
    {
        snapshot_ = ClientWindows();
        cursor_ = 0;
        return snapshot_.empty() ? kNoWindow : snapshot_.front();
    }

    WindowHandle NextWindow(WindowHandle window) override
    {
        if (cursor_ >= snapshot_.size() || snapshot_[cursor_] != window) {
            const auto it = std::find(snapshot_.begin(), snapshot_.end(), static_cast<Window>(window));
            if (it == snapshot_.end()) return kNoWindow;
            cursor_ = static_cast<std::size_t>(it - snapshot_.begin());
        }
        ++cursor_;
        return cursor_ < snapshot_.size() ? snapshot_[cursor_] : kNoWindow;
    }

    std::u16string WindowClass(WindowHandle window) override
    {
        XClassHint hint{};
        if (!XGetClassHint(display_, window, &hint)) return {};
        std::u16string name;
        if (hint.res_class) name = codec::DecodeUtf8Lenient(hint.res_class);
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
        return name;
    }

    std::u16string WindowTitle(WindowHandle window, std::size_t maxUnits) override
    {
        std::u16string title;
        if (const std::optional<std::string> utf8 = Property(window, wmName_, utf8String_)) {
            title = codec::DecodeUtf8Lenient(*utf8);
        } else {
            title = LegacyName(window);
        }
        if (title.size() > maxUnits) title.resize(maxUnits);
        return title;
    }

    void BringToFront(WindowHandle window) override
    {
        if (WindowManagerActivates()) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = activeWindow_;
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;  // a pager's request: no focus-stealing prevention applies
            event.xclient.data.l[1] = CurrentTime;
            event.xclient.data.l[2] = static_cast<long>(ActiveWindow());
            XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        } else {
            // Nobody manages the windows: raise the top-level one and focus the client ourselves.
            XRaiseWindow(display_, TopLevelOf(window));
            XSetInputFocus(display_, window, RevertToParent, CurrentTime);
        }
        XFlush(display_);
    }

    bool ActivatesAsynchronously() const override { return true; }

    bool HasFocus(WindowHandle window) override
    {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // The focus may rest on a child of the client window (toolkits with focus proxies).
        for (int depth = 0; focus != None && focus != PointerRoot && focus != root_ && depth < 32; ++depth) {
            if (focus == window) return true;
            focus = ParentOf(focus);
        }
        return false;
    }

    void SendPaste(PasteChord chord) override
    {
        switch (chord) {
        case PasteChord::CtrlV:
            PressChord({XK_Control_L}, XK_v);
            break;
        case PasteChord::CtrlShiftV:
            PressChord({XK_Control_L, XK_Shift_L}, XK_v);
            break;
        case PasteChord::ShiftInsert:
            PressChord({XK_Shift_L}, XK_Insert);
            break;
        }
    }
    void SendEnter() override { PressChord({}, XK_Return); }

private:
    std::optional<std::string> Property(Window window, Atom property, Atom type) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display_, window, property, 0, 1 << 16, False, type, &actualType, &format,
                                              &count, &after, &data);
        std::optional<std::string> value;
        if (status == Success && actualType == type && format == 8 && data) {
            value = std::string(reinterpret_cast<const char*>(data), count);
        }
        if (data) XFree(data);
        return value;
    }

    std::vector<Window> WindowList(Window window, Atom property) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<Window> list;
        if (XGetWindowProperty(display_, window, property, 0, 1 << 16, False, XA_WINDOW, &actualType, &format, &count,
                               &after, &data)
                == Success
            && actualType == XA_WINDOW && format == 32 && data) {
            // Format 32 arrives as longs whatever the size of a long.
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            list.assign(ids, ids + count);
        }
        if (data) XFree(data);
        return list;
    }

    bool HasProperty(Window window, Atom property) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, property, 0, 0, False, AnyPropertyType, &actualType, &format, &count,
                           &after, &data);
        if (data) XFree(data);
        return actualType != None;
    }

    std::vector<Window> Children(Window window) const
    {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> list;
        if (XQueryTree(display_, window, &root, &parent, &children, &count) && children) {
            list.assign(children, children + count);  // bottom of the stack first
        }
        if (children) XFree(children);
        return list;
    }

    Window ParentOf(Window window) const
    {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count)) parent = None;
        if (children) XFree(children);
        return parent;
    }

    Window TopLevelOf(Window window) const
    {
        for (int depth = 0; depth < 32; ++depth) {
            const Window parent = ParentOf(window);
            if (parent == None || parent == root_) return window;
            window = parent;
        }
        return window;
    }

    // The window manager that runs now, found through its check window; None without one.
    Window WindowManager() const
    {
        const std::vector<Window> check = WindowList(root_, supportingWmCheck_);
        if (check.empty()) return None;
        const std::vector<Window> self = WindowList(check.front(), supportingWmCheck_);
        return !self.empty() && self.front() == check.front() ? check.front() : None;
    }

    bool WindowManagerActivates() const
    {
        if (WindowManager() == None) return false;
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool supported = false;
        if (XGetWindowProperty(display_, root_, supported_, 0, 1 << 16, False, XA_ATOM, &actualType, &format, &count,
                               &after, &data)
                == Success
            && actualType == XA_ATOM && format == 32 && data) {
            const auto* atoms = reinterpret_cast<const unsigned long*>(data);
            supported = std::find(atoms, atoms + count, activeWindow_) != atoms + count;
        }
        if (data) XFree(data);
        return supported;
    }

    Window ActiveWindow() const
    {
        const std::vector<Window> active = WindowList(root_, activeWindow_);
        return active.empty() ? None : active.front();
    }

    // Top-level client windows, top of the stack first.
    std::vector<Window> ClientWindows() const
    {
        std::vector<Window> clients;
        if (WindowManager() != None) clients = WindowList(root_, clientListStacking_);
        if (clients.empty()) {
            for (Window child : Children(root_)) clients.push_back(ClientOf(child));
        }
        std::reverse(clients.begin(), clients.end());
        return clients;
    }

    // A window manager wraps each client in frames; the client carries WM_STATE.
    // Without a manager nothing does, and the top-level window is the client.
    Window ClientOf(Window topLevel) const
    {
        std::vector<Window> level{topLevel};
        for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
            std::vector<Window> below;
            for (Window window : level) {
                if (HasProperty(window, wmState_)) return window;
                for (Window child : Children(window)) below.push_back(child);
            }
            level = std::move(below);
        }
        return topLevel;
    }

    // WM_NAME: Latin-1, UTF-8 or compound text.
    std::u16string LegacyName(Window window) const
    {
        XTextProperty property{};
        if (!XGetWMName(display_, window, &property) || !property.value) return {};
        std::u16string name;
        if (property.encoding == XA_STRING) {
            name = FromLatin1(property.value, property.nitems);
        } else if (property.encoding == utf8String_) {
            name =
                codec::DecodeUtf8Lenient(std::string(reinterpret_cast<const char*>(property.value), property.nitems));
        } else {
            char** list = nullptr;
            int count = 0;
            if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) >= Success && list) {
                for (int i = 0; i < count; ++i) name += codec::DecodeUtf8Lenient(list[i]);
                XFreeStringList(list);
            }
        }
        XFree(property.value);
        return name;
    }

    void PressChord(std::initializer_list<KeySym> modifiers, KeySym key)
    {
        if (!hasXTest_) {
            platform::Report(platform::DiagnosticTopic::Window, "no key sent: the display has no XTest extension");
            return;
        }
        RefreshKeyboardMapping();
        std::vector<KeyCode> modifierCodes;
        for (KeySym modifier : modifiers) modifierCodes.push_back(XKeysymToKeycode(display_, modifier));
        const KeyCode keyCode = XKeysymToKeycode(display_, key);
        if (keyCode == 0 || std::find(modifierCodes.begin(), modifierCodes.end(), 0) != modifierCodes.end()) {
            platform::Report(platform::DiagnosticTopic::Window, "no key sent: the keyboard map has no key for it");
            return;
        }
        for (KeyCode code : modifierCodes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, keyCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, keyCode, False, CurrentTime);
        for (auto it = modifierCodes.rbegin(); it != modifierCodes.rend(); ++it)
            XTestFakeKeyEvent(display_, *it, False, CurrentTime);
        XSync(display_, False);
    }

    // Nothing else reads this connection's events; keep its key map current.
    void RefreshKeyboardMapping()
    {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        }
    }

    Display* display_;
    Window root_;
    Atom clientListStacking_ = None;
    Atom activeWindow_ = None;
    Atom supportingWmCheck_ = None;
    Atom supported_ = None;
    Atom wmName_ = None;
    Atom utf8String_ = None;
    Atom wmState_ = None;
    bool hasXTest_ = false;

    std::vector<Window> snapshot_;
    std::size_t cursor_ = 0;
};

}  // namespace

std::unique_ptr<WindowSystem> MakeX11WindowSystem(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display) return nullptr;
    return std::make_unique<X11WindowSystem>(display);
}

std::unique_ptr<WindowSystem> MakeSystemWindowSystem()
{
    if (std::unique_ptr<WindowSystem> x11 = MakeX11WindowSystem(nullptr)) return x11;
    platform::Report(platform::DiagnosticTopic::Window, "no X display: direct input finds no window");
    return std::make_unique<NoWindowSystem>();
}
