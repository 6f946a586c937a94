#pragma once

// What a test sees of the Windows desktop from outside a program: the
// clipboard, another process's edit control, and time to let things happen.

#include <windows.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

inline void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Keystrokes and clicks are handled later, by another process: wait for their effect.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        PumpMessages();
        Sleep(20);
    }
    return true;
}

inline bool OpenClipboardPatiently()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(20);
    }
    return false;
}

inline bool SetClipboardText(const std::u16string& text)
{
    if (!OpenClipboardPatiently()) return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return set;
}

// The clipboard's text, or "<none>" when it holds none.
inline std::u16string ClipboardText()
{
    if (!OpenClipboardPatiently()) return u"<busy>";
    std::u16string text = u"<none>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The text of a window's edit control, asked across the process boundary.
inline std::u16string EditorText(HWND window)
{
    HWND edit = FindWindowExW(window, nullptr, L"Edit", nullptr);
    DWORD_PTR length = 0;
    if (!edit || !SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return u"<none>";
    std::vector<wchar_t> buffer(length + 1);
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                        2000, &copied);
    return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), copied);
}

inline std::u16string WaitForEditorText(HWND window, const std::u16string& expected)
{
    std::u16string text;
    WaitUntil([&] { return (text = EditorText(window)) == expected; });
    return text;
}
