#pragma once

// A scripted desktop: a list of top-level windows, top of the Z-order first,
// and a log of what was done to them. No Qt, so the core tests can use it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/WindowSystem.h"
#include "util/Text.h"

class FakeWindowSystem final : public WindowSystem {
public:
    struct Window {
        WindowHandle handle;
        std::u16string className;
        std::u16string title;
    };
    std::vector<Window> windows;  // top first

    bool asynchronous = false;
    // HasFocus answers false this many times after each BringToFront; negative: never true.
    int focusAfterPolls = 0;
    // When set, the focus arrives only once this says so.
    std::function<bool()> focusGranted;

    std::vector<std::string> log;  // "front 7", "ctrl+v", "ctrl+shift+v", "shift+insert", "enter"
    // When set, its answer follows each chord in the log: what the paste would bring.
    std::function<std::string()> pasted;
    std::vector<std::size_t> titleLimits;
    int focusPolls = 0;

    WindowHandle Add(std::u16string className, std::u16string title)
    {
        const WindowHandle handle = nextHandle_++;
        windows.push_back({handle, std::move(className), std::move(title)});
        return handle;
    }

    WindowHandle FindWindowByClass(const std::u16string& className) override
    {
        for (const Window& w : windows) {
            if (!className.empty() && text::AsciiUpper(w.className) == text::AsciiUpper(className)) return w.handle;
        }
        return kNoWindow;
    }
    WindowHandle TopWindow() override { return windows.empty() ? kNoWindow : windows.front().handle; }
    WindowHandle NextWindow(WindowHandle window) override
    {
        auto it = std::find_if(windows.begin(), windows.end(), [&](const Window& w) { return w.handle == window; });
        if (it == windows.end() || ++it == windows.end()) return kNoWindow;
        return it->handle;
    }
    std::u16string WindowClass(WindowHandle window) override
    {
        for (const Window& w : windows) {
            if (w.handle == window) return w.className;
        }
        return {};
    }
    std::u16string WindowTitle(WindowHandle window, std::size_t maxUnits) override
    {
        titleLimits.push_back(maxUnits);
        for (const Window& w : windows) {
            if (w.handle == window) return w.title;  // whole: the caller must cut
        }
        return {};
    }
    void BringToFront(WindowHandle window) override
    {
        log.push_back("front " + std::to_string(window));
        focused_ = window;
        pollsLeft_ = focusAfterPolls;
    }
    bool ActivatesAsynchronously() const override { return asynchronous; }
    bool HasFocus(WindowHandle window) override
    {
        ++focusPolls;
        if (focusGranted && !focusGranted()) return false;
        if (pollsLeft_ < 0) return false;
        if (pollsLeft_ > 0) {
            --pollsLeft_;
            return false;
        }
        return window == focused_;
    }
    void SendPaste(PasteChord chord) override
    {
        switch (chord) {
        case PasteChord::CtrlV:
            log.push_back("ctrl+v");
            break;
        case PasteChord::CtrlShiftV:
            log.push_back("ctrl+shift+v");
            break;
        case PasteChord::ShiftInsert:
            log.push_back("shift+insert");
            break;
        }
        if (pasted) log.back() += " " + pasted();
    }
    void SendEnter() override { log.push_back("enter"); }

private:
    WindowHandle nextHandle_ = 1;
    WindowHandle focused_ = kNoWindow;
    int pollsLeft_ = 0;
};
