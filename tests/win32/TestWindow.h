#pragma once

#include <windows.h>

#include <string>

#include "platform/WindowSystem.h"

// A hidden top-level window of this thread; a newer one stands above the
// older ones in the Z-order.
class TestWindow {
public:
    explicit TestWindow(const std::u16string& title, const wchar_t* className = L"TavorinTestWindow")
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);  // fails harmlessly when already registered
        hwnd = CreateWindowExW(0, className, reinterpret_cast<const wchar_t*>(title.c_str()), WS_OVERLAPPEDWINDOW, 10,
                               10, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~TestWindow() { DestroyWindow(hwnd); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    WindowHandle handle() const { return reinterpret_cast<WindowHandle>(hwnd); }

    HWND hwnd = nullptr;
};
