// The delivery's window search over real top-level windows, this test's own,
// which take part in the search as the program's own windows do.
#include "directinput/TargetDelivery.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "TestWindow.h"
#include "platform/SystemWindowSystem.h"

namespace {

class TitleSearchWin32 : public ::testing::Test {
protected:
    // Searches titles only; FindTargetWindow, used in the last test, also considers class names.
    WindowHandle Find(const std::u16string& pattern) { return directinput::FindWindowByTitlePart(*windows_, pattern); }

    std::unique_ptr<WindowSystem> windows_ = MakeSystemWindowSystem();
};

TEST_F(TitleSearchWin32, TheWindowHighestInTheZOrderWins)
{
    // The window created later stands higher, so "upper" is on top although both titles match.
    TestWindow lower(u"Tavorin title probe: lower");
    TestWindow upper(u"TAVORIN TITLE PROBE: upper");
    EXPECT_EQ(Find(u"tavorin title probe"), upper.handle());

    // Raising the older window must flip the answer, which shows that the Z-order decides and not
    // the age. The longer pattern still finds "upper" beneath it.
    SetWindowPos(lower.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(Find(u"tavorin title probe"), lower.handle());
    EXPECT_EQ(Find(u"probe: upper"), upper.handle());
}

TEST_F(TitleSearchWin32, OnlyAToZAreFolded)
{
    TestWindow window(u"Caf\u00C9 probe q7z \uD55C\uAD6D\uC5B4");
    EXPECT_EQ(Find(u"caf\u00C9 PROBE Q7Z"), window.handle());
    EXPECT_EQ(Find(u"\uD55C\uAD6D\uC5B4"), window.handle());
    EXPECT_EQ(Find(u"caf\u00E9 probe q7z"), kNoWindow);
    EXPECT_EQ(Find(u""), kNoWindow);
}

TEST_F(TitleSearchWin32, OnlyTheFirst254UnitsOfATitleAreSearched)
{
    // With 248 filler units, "q7need" takes units 249 to 254 and just fits, while "le" falls
    // outside. In the third title "q7pin" starts at unit 252, so only "q7p" is left to search.
    const std::u16string filler(248, u'~');
    TestWindow inside(filler + u"q7need" + u"le");  // "q7need" ends at unit 254
    TestWindow edge(filler + u"~q7hay");            // "q7hay" ends at unit 254 too
    TestWindow cut(filler + u"~~~q7pin");           // "q7pin" ends at unit 256
    EXPECT_EQ(Find(u"Q7NEED"), inside.handle());
    EXPECT_EQ(Find(u"Q7NEEDLE"), kNoWindow);
    EXPECT_EQ(Find(u"q7hay"), edge.handle());
    EXPECT_EQ(Find(u"q7pin"), kNoWindow);
}

TEST_F(TitleSearchWin32, AClassNameComesBeforeATitle)
{
    // The window with the matching title is newer and so higher; a search by title alone would
    // return it. The second pattern is no window's class, so the title decides.
    TestWindow byClass(u"no name of note", L"TavorinClassFirstProbe");
    TestWindow byTitle(u"TavorinClassFirstProbe in a title, higher up");
    EXPECT_EQ(directinput::FindTargetWindow(*windows_, u"tavorinclassfirstprobe"), byClass.handle());
    EXPECT_EQ(directinput::FindTargetWindow(*windows_, u"in a title, higher"), byTitle.handle());
}

}  // namespace
