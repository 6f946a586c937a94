#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The other programs' top-level windows and the keyboard, as direct input
// needs them. X11 and Win32 implement it; tests use a scripted list.
using WindowHandle = std::uintptr_t;
constexpr WindowHandle kNoWindow = 0;

// The key combinations that paste the clipboard, one kind of window or another.
enum class PasteChord {
    CtrlV,
    CtrlShiftV,
    ShiftInsert
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A top-level window whose class name is `className`, compared without
    // regard to ASCII case; kNoWindow when there is none.
    virtual WindowHandle FindWindowByClass(const std::u16string& className) = 0;

    // The top-level windows, from the top of the Z-order down, this program's
    // own included; kNoWindow after the last.
    virtual WindowHandle TopWindow() = 0;
    virtual WindowHandle NextWindow(WindowHandle window) = 0;

    // The window's class: X11 the class part of WM_CLASS, Win32 the window class name.
    virtual std::u16string WindowClass(WindowHandle window) = 0;

    // At most `maxUnits` UTF-16 units of the window's title.
    virtual std::u16string WindowTitle(WindowHandle window, std::size_t maxUnits) = 0;

    // Asks for the window to come to the front and take the keyboard focus.
    virtual void BringToFront(WindowHandle window) = 0;

    // Whether BringToFront takes effect later (X11: the window manager acts on
    // a request) rather than before it returns (Win32).
    virtual bool ActivatesAsynchronously() const = 0;

    // True when `window` holds the keyboard focus now.
    virtual bool HasFocus(WindowHandle window) = 0;

    // Synthesised keystrokes, delivered to the window with the focus.
    virtual void SendPaste(PasteChord chord) = 0;
    virtual void SendEnter() = 0;
};
