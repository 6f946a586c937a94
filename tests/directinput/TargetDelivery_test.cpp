#include "directinput/TargetDelivery.h"

#include <gtest/gtest.h>

#include "directinput/PasteChords.h"
#include "support/FakeWindowSystem.h"
#include "util/Clipboard.h"

namespace {

using directinput::FindTargetWindow;
using directinput::FindWindowByTitlePart;
using directinput::PasteResult;

TEST(FindWindowByTitlePart, FirstMatchFromTheTopOfTheZOrderWins)
{
    FakeWindowSystem desktop;
    const WindowHandle upper = desktop.Add(u"A", u"notes.txt - gedit");
    desktop.Add(u"B", u"other.txt - gedit");
    EXPECT_EQ(FindWindowByTitlePart(desktop, u"gedit"), upper);

    std::swap(desktop.windows[0], desktop.windows[1]);  // the other one raised
    EXPECT_EQ(FindWindowByTitlePart(desktop, u"gedit"), desktop.windows[0].handle);
}

TEST(FindWindowByTitlePart, FoldsOnlyTheLettersAToZ)
{
    FakeWindowSystem desktop;
    const WindowHandle notepad = desktop.Add(u"", u"Untitled - Notepad");
    const WindowHandle accented = desktop.Add(u"", u"ÉCOLE");
    const WindowHandle korean = desktop.Add(u"", u"메모장 - 제목 없음");
    const WindowHandle sharp = desktop.Add(u"", u"STRASSE");

    struct Case {
        std::u16string pattern;
        WindowHandle found;
    };
    const Case cases[] = {
        {u"notepad", notepad},      {u"NOTEPAD", notepad},    {u"nOtEpAd", notepad},
        {u"untitled - n", notepad}, {u"é", kNoWindow},  // é is not folded to É
        {u"École", accented},       {u"ÉCOLE", accented},     {u"école", kNoWindow},
        {u"메모장", korean},        {u"straße", kNoWindow},    // no folding beyond a..z
        {u"strasse", sharp},        {u"Notepad ", kNoWindow},  // edge spaces of an entry are searched too
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(FindWindowByTitlePart(desktop, cases[i].pattern), cases[i].found) << "case " << i;
    }
}

TEST(FindWindowByTitlePart, SearchesOnlyTheFirst254UnitsOfATitle)
{
    FakeWindowSystem desktop;
    const std::u16string head(250, u'x');
    desktop.Add(u"", head + u"abcdefgh");  // units 251..254 are "abcd"
    EXPECT_NE(FindWindowByTitlePart(desktop, u"xabcd"), kNoWindow);
    EXPECT_EQ(FindWindowByTitlePart(desktop, u"abcde"), kNoWindow);
    EXPECT_EQ(FindWindowByTitlePart(desktop, u"efgh"), kNoWindow);
    for (std::size_t limit : desktop.titleLimits) EXPECT_EQ(limit, 254u);
}

TEST(FindWindowByTitlePart, AnEmptyPatternMatchesNothing)
{
    FakeWindowSystem desktop;
    desktop.Add(u"", u"");
    desktop.Add(u"", u"gedit");
    EXPECT_EQ(FindWindowByTitlePart(desktop, u""), kNoWindow);
}

TEST(FindWindowByTitlePart, HiddenAndOwnWindowsTakePartLikeAnyOther)
{
    // The walk goes over every window the system lists, this program's own
    // main window included: "V5.0" names it.
    FakeWindowSystem desktop;
    desktop.Add(u"gedit", u"notes.txt - gedit");
    const WindowHandle own = desktop.Add(u"tavorin", u"Tavorin V5.0 - 포르투갈어 입력 도우미");
    EXPECT_EQ(FindWindowByTitlePart(desktop, u"V5.0"), own);
}

TEST(FindTargetWindow, TriesTheClassFirstThenTheTitleThenGivesUp)
{
    FakeWindowSystem desktop;
    const WindowHandle titled = desktop.Add(u"Other", u"kate - session");  // higher, but only by title
    const WindowHandle classed = desktop.Add(u"kate", u"notes.txt");
    EXPECT_EQ(FindTargetWindow(desktop, u"KATE"), classed);
    EXPECT_EQ(FindTargetWindow(desktop, u"session"), titled);
    EXPECT_EQ(FindTargetWindow(desktop, u"nothing like it"), kNoWindow);
    EXPECT_EQ(FindTargetWindow(desktop, u""), kNoWindow);

    // Only a window found by its title is marked so, for the user to see it.
    EXPECT_FALSE(directinput::FindTarget(desktop, u"kate").byTitle);
    EXPECT_TRUE(directinput::FindTarget(desktop, u"session").byTitle);
    EXPECT_FALSE(directinput::FindTarget(desktop, u"nothing like it").byTitle);
}

class LoggingClipboard final : public Clipboard {
public:
    explicit LoggingClipboard(std::vector<std::string>& log) : log_(log) {}
    std::u16string text = u"earlier";
    bool HasText() const override { return true; }
    std::u16string Text() const override { return text; }
    void SetText(const std::u16string& value) override
    {
        text = value;
        log_.push_back("clipboard");
    }

private:
    std::vector<std::string>& log_;
};

// Runs the condition as an event loop would, a bounded number of times.
class CountingWait final : public directinput::DeliveryWait {
public:
    int rounds = 0;
    std::chrono::milliseconds limit{};
    bool Until(const std::function<bool()>& ready, std::chrono::milliseconds wanted) override
    {
        limit = wanted;
        for (; rounds < 100; ++rounds) {
            if (ready()) return true;
        }
        return false;
    }
};

class Paste : public ::testing::Test {
protected:
    PasteResult Run(const std::u16string& entry, std::optional<std::u16string> text)
    {
        return directinput::PasteIntoTargetApp(desktop, clipboard, wait, entry, text);
    }
    FakeWindowSystem desktop;
    LoggingClipboard clipboard{desktop.log};
    CountingWait wait;
};

TEST_F(Paste, BringsTheTargetForwardThenPutsTheTextOnTheClipboardThenPressesCtrlV)
{
    desktop.Add(u"decoy", u"decoy");
    const WindowHandle target = desktop.Add(u"kate", u"notes");
    EXPECT_EQ(Run(u"kate", u"ção"), PasteResult::KeysSent);
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front " + std::to_string(target), "clipboard", "ctrl+v"}));
    EXPECT_EQ(clipboard.text, u"ção");
    EXPECT_EQ(wait.rounds, 0) << "synchronous activation never waits";
}

TEST(PasteChordFor, TerminalsGetTheirOwnChordAndEverythingElseCtrlV)
{
    struct Case {
        std::u16string windowClass;
        PasteChord chord;
    };
    const Case cases[] = {
        {u"XTerm", PasteChord::ShiftInsert},
        {u"URxvt", PasteChord::ShiftInsert},
        {u"Gnome-terminal", PasteChord::CtrlShiftV},
        {u"konsole", PasteChord::CtrlShiftV},
        {u"Xfce4-terminal", PasteChord::CtrlShiftV},
        {u"Mate-terminal", PasteChord::CtrlShiftV},
        {u"Lxterminal", PasteChord::CtrlShiftV},
        {u"Terminator", PasteChord::CtrlShiftV},
        {u"Gedit", PasteChord::CtrlV},
        {u"firefox", PasteChord::CtrlV},
        {u"ConsoleWindowClass", PasteChord::CtrlV},  // Windows consoles take Ctrl+V
        {u"", PasteChord::CtrlV},
        {u"XTermX", PasteChord::CtrlV},  // whole names only
        {u"term", PasteChord::CtrlV},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directinput::PasteChordFor(c.windowClass), c.chord)
            << std::string(c.windowClass.begin(), c.windowClass.end());
    }
}

TEST_F(Paste, TheChordFollowsTheClassOfTheWindowFoundEvenByTitle)
{
    struct Case {
        std::u16string className;
        std::u16string entry;  // by class or by a part of the title
        std::string chord;
    };
    const Case cases[] = {
        {u"XTerm", u"xterm", "shift+insert"},
        {u"Gnome-terminal", u"~/work", "ctrl+shift+v"},
        {u"konsole", u"konsole", "ctrl+shift+v"},
        {u"Gedit", u"gedit", "ctrl+v"},
    };
    for (const Case& c : cases) {
        FakeWindowSystem one;
        LoggingClipboard board{one.log};
        const WindowHandle target = one.Add(c.className, u"user@host: ~/work");
        EXPECT_EQ(directinput::PasteIntoTargetApp(one, board, wait, c.entry, u"ç"), PasteResult::KeysSent);
        EXPECT_EQ(one.log, (std::vector<std::string>{"front " + std::to_string(target), "clipboard", c.chord}))
            << c.chord;
    }
}

TEST_F(Paste, EnterSendsOnlyEnterAndLeavesTheClipboard)
{
    desktop.Add(u"kate", u"notes");
    EXPECT_EQ(Run(u"kate", std::nullopt), PasteResult::KeysSent);
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "enter"}));
    EXPECT_EQ(clipboard.text, u"earlier");
}

TEST_F(Paste, NoWindowMeansNothingAtAll)
{
    desktop.Add(u"kate", u"notes");
    for (const std::u16string entry : {u"gedit", u""}) {
        EXPECT_EQ(Run(entry, u"ção"), PasteResult::NoWindow);
        EXPECT_EQ(Run(entry, std::nullopt), PasteResult::NoWindow);
    }
    EXPECT_TRUE(desktop.log.empty());
    EXPECT_EQ(clipboard.text, u"earlier");
}

TEST_F(Paste, AsynchronousActivationWaitsForTheFocusBeforeAnyKey)
{
    desktop.asynchronous = true;
    desktop.focusAfterPolls = 5;
    desktop.Add(u"kate", u"notes");
    EXPECT_EQ(Run(u"kate", u"ç"), PasteResult::KeysSent);
    EXPECT_EQ(wait.rounds, 5);
    EXPECT_EQ(wait.limit, std::chrono::milliseconds(500));
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "clipboard", "ctrl+v"}));

    wait.rounds = 0;
    desktop.log.clear();
    EXPECT_EQ(Run(u"kate", std::nullopt), PasteResult::KeysSent);
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "enter"}));
}

TEST_F(Paste, ATargetThatNeverTakesTheFocusGetsNoKeyAndTheTextStaysOnTheClipboard)
{
    desktop.asynchronous = true;
    desktop.focusAfterPolls = -1;
    desktop.Add(u"kate", u"notes");
    EXPECT_EQ(Run(u"kate", u"ção"), PasteResult::NotActivated);
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "clipboard"}));
    EXPECT_EQ(clipboard.text, u"ção");
    EXPECT_EQ(Run(u"kate", std::nullopt), PasteResult::NotActivated);
    EXPECT_EQ(desktop.log.back(), "front 1");
}

TEST_F(Paste, KeysWaitUntilTheClipboardHoldsTheText)
{
    // Another program took the clipboard over before the target asked for it.
    class StolenClipboard final : public Clipboard {
    public:
        bool HasText() const override { return true; }
        std::u16string Text() const override { return u"someone else's"; }
        void SetText(const std::u16string&) override {}
    } stolen;
    desktop.asynchronous = true;
    desktop.Add(u"kate", u"notes");
    EXPECT_EQ(directinput::PasteIntoTargetApp(desktop, stolen, wait, u"kate", u"ç"), PasteResult::NotActivated);
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1"}));
}

}  // namespace
