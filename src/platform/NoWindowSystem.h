#pragma once

#include "platform/WindowSystem.h"

// Where no window system can be reached (no X display): no window is ever
// found, so a delivery ends before it touches the clipboard.
class NoWindowSystem final : public WindowSystem {
public:
    WindowHandle FindWindowByClass(const std::u16string&) override { return kNoWindow; }
    WindowHandle TopWindow() override { return kNoWindow; }
    WindowHandle NextWindow(WindowHandle) override { return kNoWindow; }
    std::u16string WindowClass(WindowHandle) override { return {}; }
    std::u16string WindowTitle(WindowHandle, std::size_t) override { return {}; }
    void BringToFront(WindowHandle) override {}
    bool ActivatesAsynchronously() const override { return false; }
    bool HasFocus(WindowHandle) override { return false; }
    void SendPaste(PasteChord) override {}
    void SendEnter() override {}
};
