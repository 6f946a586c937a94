#include "platform/SystemWindowSystem.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Diagnostics.h"

namespace {

HWND H(WindowHandle window)
{
    return reinterpret_cast<HWND>(window);
}

WindowHandle Handle(HWND window)
{
    return reinterpret_cast<WindowHandle>(window);
}

void Key(BYTE virtualKey, DWORD flags)
{
    keybd_event(virtualKey, 0, flags, 0);
}

constexpr BYTE kVirtualKeyV = 0x56;

// Wine hands the keyboard to another program's window only once that program
// has processed its activation; keystrokes made before then are lost.
bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// user32 on the desktop of the calling thread. The system compares class
// names without regard to case and keeps the Z-order of the top-level windows;
// keystrokes made after SetForegroundWindow go to the new foreground window.
class Win32WindowSystem final : public WindowSystem {
public:
    WindowHandle FindWindowByClass(const std::u16string& className) override
    {
        if (className.empty()) return kNoWindow;
        return Handle(FindWindowW(reinterpret_cast<const wchar_t*>(className.c_str()), nullptr));
    }

    WindowHandle TopWindow() override { return Handle(FindWindowW(nullptr, nullptr)); }

    WindowHandle NextWindow(WindowHandle window) override { return Handle(GetWindow(H(window), GW_HWNDNEXT)); }

    std::u16string WindowClass(WindowHandle window) override
    {
        wchar_t buffer[257] = {};  // class names are at most 256 characters
        const int n = GetClassNameW(H(window), buffer, static_cast<int>(std::size(buffer)));
        if (n <= 0) return {};
        return std::u16string(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(n));
    }

    std::u16string WindowTitle(WindowHandle window, std::size_t maxUnits) override
    {
        // The buffer holds the terminating zero too.
        const std::size_t units = std::min<std::size_t>(maxUnits, 0x7FFF);
        std::vector<wchar_t> buffer(units + 1, L'\0');
        const int n = GetWindowTextW(H(window), buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0) return {};
        return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), static_cast<std::size_t>(n));
    }

    void BringToFront(WindowHandle window) override
    {
        if (!SetForegroundWindow(H(window)))
            platform::Report(platform::DiagnosticTopic::Window, "SetForegroundWindow refused to bring the target up");
    }

    bool ActivatesAsynchronously() const override { return underWine_; }

    // The foreground window's thread owns the keyboard; within it the focus
    // may sit on a child control, which counts as the window itself.
    bool HasFocus(WindowHandle window) override
    {
        const HWND target = H(window);
        const HWND foreground = GetForegroundWindow();
        if (!target || !foreground) return false;
        if (foreground == target) return true;
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) || !info.hwndFocus) return false;
        return GetAncestor(info.hwndFocus, GA_ROOT) == target;
    }

    void SendPaste(PasteChord chord) override
    {
        std::vector<BYTE> modifiers;
        BYTE key = kVirtualKeyV;
        DWORD keyFlags = 0;
        switch (chord) {
        case PasteChord::CtrlV:
            modifiers = {VK_CONTROL};
            break;
        case PasteChord::CtrlShiftV:
            modifiers = {VK_CONTROL, VK_SHIFT};
            break;
        case PasteChord::ShiftInsert:
            modifiers = {VK_SHIFT};
            key = VK_INSERT;
            keyFlags = KEYEVENTF_EXTENDEDKEY;  // the Insert key of the editing block, not the keypad's
            break;
        }
        for (BYTE modifier : modifiers) Key(modifier, 0);
        Key(key, keyFlags);
        Key(key, keyFlags | KEYEVENTF_KEYUP);
        for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) Key(*it, KEYEVENTF_KEYUP);
    }

    void SendEnter() override
    {
        Key(VK_RETURN, 0);
        Key(VK_RETURN, KEYEVENTF_KEYUP);
    }

private:
    const bool underWine_ = RunningUnderWine();
};

}  // namespace

std::unique_ptr<WindowSystem> MakeSystemWindowSystem()
{
    return std::make_unique<Win32WindowSystem>();
}
