// A small editor that direct input pastes into, as Notepad would be: a
// top-level window of the class given as the first argument, titled by the
// second, whose edit control takes the focus whenever the window gets it.
// Says "ready" on its standard output once the window is up.
#include <windows.h>

#include <cstdio>

namespace {

HWND editor = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        editor = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                                 0, 0, 400, 200, window, nullptr, GetModuleHandleW(nullptr), nullptr);
        return editor ? 0 : -1;
    case WM_SETFOCUS:
        SetFocus(editor);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 3) return 2;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = argv[1];
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (!RegisterClassW(&windowClass)) return 3;
    HWND window = CreateWindowExW(0, argv[1], argv[2], WS_OVERLAPPEDWINDOW, 50, 50, 420, 240, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window) return 4;
    ShowWindow(window, SW_SHOWNORMAL);
    std::puts("ready");
    std::fflush(stdout);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
