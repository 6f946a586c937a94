// The Windows program as a user meets it: the unpacked zip in a fresh folder,
// driven with real mouse and key input through the system's input queue, seen
// through its windows, the clipboard and the files it leaves.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "Desktop.h"

namespace fs = std::filesystem;

namespace {

const std::wstring kCaption = L"Tavorin V5.0 - \uD3EC\uB974\uD22C\uAC08\uC5B4 \uC785\uB825 \uB3C4\uC6B0\uBBF8";
const std::string kMark = "\xEF\xBB\xBF";
const std::string kSnippet = "ol\xC3\xA1 Tavorin";  // olá Tavorin

// Where the unpacked program lies: a Windows path, or a Unix one as the test
// command gives it (Wine maps drive Z: to the root).
fs::path UnpackedProgram()
{
    const wchar_t* given = _wgetenv(L"TAVORIN_WINDOWS_PROGRAM");
    if (!given || !*given) return {};
    std::wstring path = given;
    if (path.front() == L'/') {
        for (wchar_t& c : path) {
            if (c == L'/') c = L'\\';
        }
        path = L"Z:" + path;
    }
    return fs::path(path);
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the unpacked program in a folder of its own, removed afterwards.
class ProgramFolder {
public:
    ProgramFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        dir_ =
            fs::path(temp)
            / (L"tavorin-program-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()));
        fs::copy(UnpackedProgram(), dir_, fs::copy_options::recursive);
    }
    ~ProgramFolder()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const fs::path& dir() const { return dir_; }
    std::wstring Program() const { return (dir_ / L"tavorin.exe").wstring(); }

private:
    fs::path dir_;
};

struct WindowSearch {
    DWORD process;
    HWND found;
};

// The visible main window of a process, once it is up.
HWND WaitForMainWindow(DWORD process)
{
    WindowSearch search{process, nullptr};
    WaitUntil(
        [&] {
            EnumWindows(
                [](HWND window, LPARAM param) -> BOOL {
                    auto* s = reinterpret_cast<WindowSearch*>(param);
                    DWORD owner = 0;
                    GetWindowThreadProcessId(window, &owner);
                    wchar_t title[256] = {};
                    GetWindowTextW(window, title, 256);
                    if (owner != s->process || !IsWindowVisible(window) || kCaption != title) return TRUE;
                    s->found = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        std::chrono::seconds(30));
    return search.found;
}

std::wstring TitleOf(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

bool BringToFront(HWND window)
{
    SetForegroundWindow(window);
    return WaitUntil([&] { return GetForegroundWindow() == window; }, std::chrono::seconds(5));
}

// A point of a window's client area, on the screen.
POINT OnScreen(HWND window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

int ClientWidth(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
}

void Send(INPUT input)
{
    SendInput(1, &input, sizeof(INPUT));
}

// `times` presses of one mouse button at a point, as fast as a double-click.
void Click(POINT at, bool right = false, int times = 1)
{
    SetCursorPos(at.x, at.y);
    Sleep(50);
    INPUT input{};
    input.type = INPUT_MOUSE;
    for (int i = 0; i < times; ++i) {
        input.mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
        Send(input);
        input.mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
        Send(input);
    }
    Sleep(300);
}

void DoubleClick(POINT at)
{
    Click(at, false, 2);
}

// The clipboard's text once it is `expected`, or whatever it holds at the end of the wait.
std::u16string WaitForClipboard(const std::u16string& expected)
{
    std::u16string text;
    WaitUntil([&] { return (text = ClipboardText()) == expected; });
    return text;
}

void Key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    Send(input);
}

void Press(WORD virtualKey, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        Key(virtualKey, false);
        Key(virtualKey, true);
        Sleep(30);
    }
}

void PressWithControl(WORD virtualKey)
{
    Key(VK_CONTROL, false);
    Press(virtualKey);
    Key(VK_CONTROL, true);
    Sleep(100);
}

// Plain lower-case letters and spaces, as typed on a US layout.
void Type(const char* text)
{
    for (const char* c = text; *c; ++c) Press(*c == ' ' ? VK_SPACE : static_cast<WORD>(*c - 'a' + 'A'));
}

// Where the window's parts are, in client pixels: the accent bar's buttons are
// 26 pixels square, 1 apart, 3 from its edges; the storage box is 137 wide
// along the right edge with its list 59 from the top.
POINT AccentBarLetter(HWND window, int row)
{
    return OnScreen(window, 16, 3 + 27 * row + 13);
}
POINT AccentBarBlank(HWND window)
{
    return OnScreen(window, 35, 3 + 27 * 13 + 8);
}
POINT FirstStorageBoxItem(HWND window)
{
    return OnScreen(window, ClientWidth(window) - 137 + 40, 59 + 9);
}
POINT Editor(HWND window)
{
    return OnScreen(window, 450, 300);
}

constexpr int kRowOfAAcute = 1;  // á, below à
// The main menu's items before "외부 프로그램으로 바로 넣기", separators left out.
constexpr int kItemsToDirectInputMode = 10;
// The storage box menu's items before its delivery item.
constexpr int kItemsToStorageBoxDelivery = 4;

class TavorinProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (UnpackedProgram().empty()) GTEST_SKIP() << "TAVORIN_WINDOWS_PROGRAM names no unpacked program";
        ASSERT_TRUE(fs::exists(UnpackedProgram() / L"tavorin.exe")) << UnpackedProgram();
    }

    // Starts the program and waits for its window; ended by closing it.
    HWND Start(ChildProcess& program)
    {
        if (!program.Started()) return nullptr;
        HWND window = WaitForMainWindow(GetProcessId(program.handle()));
        if (window) BringToFront(window);
        return window;
    }

    static int Close(HWND window, ChildProcess& program)
    {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return program.Wait(30000);
    }

    // One run of the program, moved to (left, top) and closed; `placed` is where it stood.
    void RunPlacedAt(const ProgramFolder& folder, int left, int top, RECT& placed)
    {
        ChildProcess program(folder.Program(), L"");
        HWND window = Start(program);
        ASSERT_NE(window, nullptr);
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Sleep(500);
        GetWindowRect(window, &placed);
        ASSERT_EQ(Close(window, program), 0);
    }
};

TEST_F(TavorinProgram, StartsWithItsCaptionAndASecondCopyEndsAtOnce)
{
    ProgramFolder folder;
    ChildProcess first(folder.Program(), L"");
    HWND window = Start(first);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TitleOf(window), kCaption);

    ChildProcess second(folder.Program(), L"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.Wait(15000), 0);
    EXPECT_EQ(WaitForMainWindow(GetProcessId(second.handle())), nullptr);
    EXPECT_TRUE(IsWindow(window));

    EXPECT_EQ(Close(window, first), 0);
}

// Wherever the zip was unpacked, the text tool finds the dictionary beside it.
TEST_F(TavorinProgram, TheTextToolRestoresAccentsWithTheDictionaryBesideIt)
{
    ProgramFolder folder;
    SetEnvironmentVariableW(L"TAVORIN_DICTIONARY_DIR", nullptr);
    ChildProcess tool((folder.dir() / L"tavorin-text.exe").wstring(), L"restore");
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.Write("informacao voce nao\n"));
    tool.CloseInput();
    // Its notes share the pipe: a dictionary not found would show here.
    EXPECT_EQ(tool.ReadLine(), "informa\xC3\xA7\xC3\xA3o voc\xC3\xAA n\xC3\xA3o");
    EXPECT_EQ(tool.ReadLine(), "");
    EXPECT_EQ(tool.Wait(), 0);
}

TEST_F(TavorinProgram, TypedMarksBecomeAccentsInTheEditorAndOnTheClipboard)
{
    ProgramFolder folder;
    ChildProcess program(folder.Program(), L"");
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);

    Click(Editor(window));
    ASSERT_TRUE(SetClipboardText(u"before"));
    Type("nao ");
    // Every change goes to the clipboard at once.
    EXPECT_EQ(WaitForClipboard(u"n\u00E3o "), u"n\u00E3o ");

    // And the editor holds it: select all and copy.
    ASSERT_TRUE(SetClipboardText(u"before"));
    PressWithControl('A');
    PressWithControl('C');
    EXPECT_EQ(WaitForClipboard(u"n\u00E3o "), u"n\u00E3o ");

    EXPECT_EQ(Close(window, program), 0);
}

TEST_F(TavorinProgram, DirectInputPastesClickedTextsIntoTheTargetAndNothingWhenItIsGone)
{
    ProgramFolder folder;
    WriteBytes(folder.dir() / L"tavorin_apps.ini", kMark + "TavorinWineTarget\r\n");
    WriteBytes(folder.dir() / L"tavorin_memo.ini", kMark + kSnippet + "\r\n");
    ChildProcess editor(SiblingProgram(L"tavorin_paste_target.exe"), L"TavorinWineTarget \"Wine target\"");
    ASSERT_EQ(editor.ReadLine(), "ready");
    HWND target = FindWindowW(L"TavorinWineTarget", nullptr);
    ASSERT_NE(target, nullptr);

    ChildProcess program(folder.Program(), L"");
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);

    // Direct input on, through the main menu of the accent bar.
    Click(AccentBarBlank(window), true);
    Sleep(1500);
    Press(VK_DOWN, kItemsToDirectInputMode);
    Press(VK_RETURN);
    Sleep(1500);

    Click(AccentBarLetter(window, kRowOfAAcute));
    EXPECT_EQ(WaitForEditorText(target, u"\u00E1"), u"\u00E1");

    // A storage box item: chosen, then delivered from its menu.
    BringToFront(window);
    Click(FirstStorageBoxItem(window));
    Click(FirstStorageBoxItem(window), true);
    Sleep(1500);
    Press(VK_DOWN, kItemsToStorageBoxDelivery);
    Press(VK_RETURN);
    const std::u16string both = u"\u00E1ol\u00E1 Tavorin";
    EXPECT_EQ(WaitForEditorText(target, both), both);

    // Without its target, a click sends nothing and leaves the clipboard be.
    PostMessageW(target, WM_CLOSE, 0, 0);
    ASSERT_EQ(editor.Wait(), 0);
    ChildProcess bystander(SiblingProgram(L"tavorin_paste_target.exe"), L"TavorinWineBystander \"Bystander\"");
    ASSERT_EQ(bystander.ReadLine(), "ready");
    HWND other = FindWindowW(L"TavorinWineBystander", nullptr);
    ASSERT_TRUE(SetClipboardText(u"kept"));
    BringToFront(window);
    Click(AccentBarLetter(window, kRowOfAAcute));
    Sleep(1500);
    EXPECT_EQ(ClipboardText(), u"kept");
    EXPECT_EQ(EditorText(other), u"");
    PostMessageW(other, WM_CLOSE, 0, 0);

    EXPECT_EQ(Close(window, program), 0);
}

TEST_F(TavorinProgram, ClosingSavesTheFourFilesBesideItAndTheNextRunReadsThemBack)
{
    ProgramFolder folder;
    WriteBytes(folder.dir() / L"tavorin_memo.ini", kMark + kSnippet + "\r\n");
    fs::remove(folder.dir() / L"tavorin.ini");

    RECT placed{};
    ASSERT_NO_FATAL_FAILURE(RunPlacedAt(folder, 17, 23, placed));

    const std::string settings = ReadBytes(folder.dir() / L"tavorin.ini");
    const auto stored = [&](const std::string& tag) {
        const std::size_t at = settings.find("<" + tag + ">");
        return at == std::string::npos ? -99999 : std::atoi(settings.c_str() + at + tag.size() + 2);
    };
    EXPECT_EQ(stored("top"), placed.top) << settings;
    int lines = 0;
    for (std::size_t at = settings.find("\r\n"); at != std::string::npos; at = settings.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 6) << settings;
    EXPECT_EQ(ReadBytes(folder.dir() / L"tavorin_memo.ini"), kMark + kSnippet + "\r\n");
    EXPECT_TRUE(fs::is_regular_file(folder.dir() / L"tavorin_pronunciation.ini"));
    EXPECT_TRUE(fs::is_regular_file(folder.dir() / L"tavorin_apps.ini"));

    // The next run has the snippet.
    ChildProcess program(folder.Program(), L"");
    HWND window = Start(program);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SetClipboardText(u"before"));
    Click(FirstStorageBoxItem(window));
    DoubleClick(FirstStorageBoxItem(window));
    EXPECT_EQ(WaitForClipboard(u"ol\u00E1 Tavorin"), u"ol\u00E1 Tavorin");

    EXPECT_EQ(Close(window, program), 0);
}

// Away from the screen's edges, where the window would snap to them.
TEST_F(TavorinProgram, EveryNextRunStandsWhereTheLastOneWasLeft)
{
    ProgramFolder folder;
    RECT placed{};
    ASSERT_NO_FATAL_FAILURE(RunPlacedAt(folder, 217, 123, placed));
    ASSERT_EQ(placed.left, 217);
    for (int run = 1; run <= 2; ++run) {
        ChildProcess program(folder.Program(), L"");
        HWND window = Start(program);
        ASSERT_NE(window, nullptr);
        RECT again{};
        GetWindowRect(window, &again);
        EXPECT_EQ(again.left, placed.left) << "run " << run;
        EXPECT_EQ(again.top, placed.top) << "run " << run;
        ASSERT_EQ(Close(window, program), 0);
    }
}

}  // namespace
