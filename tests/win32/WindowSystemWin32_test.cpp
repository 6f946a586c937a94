// The Win32 window system over real top-level windows: some of this test's
// own, and a small editor in another process that receives the keystrokes.
#include "platform/SystemWindowSystem.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "ChildProcess.h"
#include "Desktop.h"
#include "TestWindow.h"

namespace {

// Where each window stands in the walk from the top, or -1.
std::vector<int> ZOrderOf(WindowSystem& windows, const std::vector<WindowHandle>& wanted)
{
    std::vector<int> positions(wanted.size(), -1);
    int position = 0;
    for (WindowHandle w = windows.TopWindow(); w != kNoWindow && position < 100000; w = windows.NextWindow(w)) {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i] == w) positions[i] = position;
        }
        ++position;
    }
    return positions;
}

class WindowSystemWin32 : public ::testing::Test {
protected:
    std::unique_ptr<WindowSystem> windows_ = MakeSystemWindowSystem();
};

TEST_F(WindowSystemWin32, FindsATopLevelWindowByItsClassWithoutRegardToCase)
{
    TestWindow window(u"An unrelated title", L"TavorinFindByClassProbe");
    EXPECT_EQ(windows_->FindWindowByClass(u"TavorinFindByClassProbe"), window.handle());
    EXPECT_EQ(windows_->FindWindowByClass(u"tavorinfindbyclassprobe"), window.handle());
    EXPECT_EQ(windows_->FindWindowByClass(u"TAVORINFINDBYCLASSPROBE"), window.handle());
    // A class is not a title.
    EXPECT_EQ(windows_->FindWindowByClass(u"An unrelated title"), kNoWindow);
    EXPECT_EQ(windows_->FindWindowByClass(u"TavorinNoSuchClass"), kNoWindow);
    EXPECT_EQ(windows_->FindWindowByClass(u""), kNoWindow);
}

TEST_F(WindowSystemWin32, WalksEveryTopLevelWindowFromTheTopOfTheZOrder)
{
    TestWindow lower(u"Tavorin z-order probe");
    TestWindow upper(u"Tavorin z-order probe");
    std::vector<int> at = ZOrderOf(*windows_, {upper.handle(), lower.handle()});
    ASSERT_GE(at[0], 0);
    ASSERT_GE(at[1], 0);
    EXPECT_LT(at[0], at[1]);

    SetWindowPos(lower.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    at = ZOrderOf(*windows_, {upper.handle(), lower.handle()});
    EXPECT_GT(at[0], at[1]);
    EXPECT_EQ(windows_->NextWindow(kNoWindow), kNoWindow);
}

TEST_F(WindowSystemWin32, TitlesComeUnchangedUpToTheLimit)
{
    const std::u16string unicode = u"Caf\u00E9 \u00C9 \uD55C\uAD6D\uC5B4 \U0001F600 notepad";
    TestWindow plain(unicode);
    EXPECT_EQ(windows_->WindowTitle(plain.handle(), 254), unicode);

    std::u16string longTitle;
    for (int i = 0; i < 300; ++i) longTitle += static_cast<char16_t>(u'a' + i % 26);
    TestWindow longOne(longTitle);
    EXPECT_EQ(windows_->WindowTitle(longOne.handle(), 254), longTitle.substr(0, 254));
    TestWindow exact(longTitle.substr(0, 254));
    EXPECT_EQ(windows_->WindowTitle(exact.handle(), 254), longTitle.substr(0, 254));

    // The cut counts code units: half a surrogate pair may remain.
    const std::u16string straddling = std::u16string(253, u'x') + u"\U0001F600y";
    TestWindow cut(straddling);
    EXPECT_EQ(windows_->WindowTitle(cut.handle(), 254), straddling.substr(0, 254));

    TestWindow untitled(u"");
    EXPECT_EQ(windows_->WindowTitle(untitled.handle(), 254), u"");
}

bool WaitForFocus(WindowSystem& windows, WindowHandle window)
{
    return WaitUntil([&] { return windows.HasFocus(window); }, std::chrono::seconds(5));
}

// Under Wine the X server confirms an activation later, when the thread next
// reads its messages; a confirmation read after the focus has moved on takes
// it back. Reading them for a while first lets the activation settle.
void LetActivationSettle()
{
    WaitUntil([] { return false; }, std::chrono::milliseconds(500));
}

TEST_F(WindowSystemWin32, DeliversCtrlVAndEnterIntoTheEditorOfAnotherProgram)
{
    ChildProcess editor(SiblingProgram(L"tavorin_paste_target.exe"), L"TavorinPasteTarget \"Tavorin paste target\"");
    ASSERT_TRUE(editor.Started());
    ASSERT_EQ(editor.ReadLine(), "ready");
    const WindowHandle target = windows_->FindWindowByClass(u"tavorinpastetarget");
    ASSERT_NE(target, kNoWindow);

    // The user works in another window, ours, when delivery starts.
    TestWindow own(u"Tavorin V5.0 test window");
    ShowWindow(own.hwnd, SW_SHOWNORMAL);
    SetForegroundWindow(own.hwnd);
    PumpMessages();
    if (windows_->ActivatesAsynchronously()) LetActivationSettle();
    ASSERT_TRUE(windows_->HasFocus(own.handle()));
    ASSERT_FALSE(windows_->HasFocus(target));

    const std::u16string text = u"Ol\u00E1, n\u00E3o \u2014 \uD55C\uAD6D\uC5B4 \U0001F600";
    ASSERT_TRUE(SetClipboardText(text));
    // Windows routes keystrokes made after the call to the new foreground
    // window at once; under Wine delivery waits for the focus to move.
    windows_->BringToFront(target);
    if (windows_->ActivatesAsynchronously()) { EXPECT_TRUE(WaitForFocus(*windows_, target)); }
    windows_->SendPaste(PasteChord::CtrlV);
    EXPECT_EQ(WaitForEditorText(reinterpret_cast<HWND>(target), text), text);
    EXPECT_TRUE(windows_->HasFocus(target));
    EXPECT_FALSE(windows_->HasFocus(own.handle()));

    windows_->SendEnter();
    windows_->SendPaste(PasteChord::CtrlV);
    const std::u16string twice = text + u"\r\n" + text;
    EXPECT_EQ(WaitForEditorText(reinterpret_cast<HWND>(target), twice), twice);

    PostMessageW(reinterpret_cast<HWND>(target), WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.Wait(), 0);
}

TEST_F(WindowSystemWin32, NoWindowHasNoFocus)
{
    EXPECT_FALSE(windows_->HasFocus(kNoWindow));
}

}  // namespace
