#include "app/WindowGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace app;

const Rect kScreen{0, 0, 1920, 1080};
const Size kWindow{1000, 480};

TEST(WindowGeometry, DocksAndCentresAsOnAFullHdScreen)
{
    EXPECT_EQ(RightDockPosition(kScreen, kWindow), (Point{1840, 300}));
    EXPECT_EQ(LeftDockPosition(kScreen, kWindow, false), (Point{-850, 300}));
    EXPECT_EQ(LeftDockPosition(kScreen, kWindow, true), (Point{0, 300}));
    EXPECT_EQ(CentredPosition(kScreen, kWindow), (Point{460, 300}));
}

TEST(WindowGeometry, HalvesDropTheirFractionAndThePrimaryScreenMayLieElsewhere)
{
    // 1079 div 2 - 481 div 2 = 539 - 240; the centre's difference is halved once.
    const Rect odd{0, 0, 1365, 1079};
    EXPECT_EQ(RightDockPosition(odd, {1001, 481}).top, 299);
    EXPECT_EQ(CentredPosition(odd, {1001, 481}), (Point{182, 299}));
    // A window larger than the screen goes above and left of it, by the same rule.
    EXPECT_EQ(CentredPosition({0, 0, 800, 600}, {1001, 601}), (Point{-100, 0}));

    const Rect shifted{-1920, 100, 1920, 1080};
    EXPECT_EQ(RightDockPosition(shifted, kWindow), (Point{-80, 400}));
    EXPECT_EQ(LeftDockPosition(shifted, kWindow, true), (Point{-1920, 400}));
    EXPECT_EQ(CentredPosition(shifted, kWindow), (Point{-1460, 400}));
}

TEST(WindowGeometry, SnapsOnlyWithinTwentyPixelsOfAnEdge)
{
    struct Case {
        Point at;
        Point expected;
    };
    const Case cases[] = {
        {{20, 20}, {0, 0}},                                      // exactly at the distance
        {{-20, -7}, {0, 0}},                                     // partly off the screen
        {{21, 21}, {21, 21}},                                    // just outside it
        {{900, 585}, {920, 600}},                                // right and bottom edges: 1920 - 1000, 1080 - 480
        {{940, 620}, {920, 600}},                                // beyond them
        {{941, 621}, {941, 621}},   {{-850, 300}, {-850, 300}},  // docked at the left edge: far from every edge
        {{1840, 300}, {1840, 300}},                              // docked at the right edge
        {{460, 300}, {460, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.left << "," << c.at.top);
        EXPECT_EQ(SnappedPosition({c.at.left, c.at.top, kWindow.width, kWindow.height}, kScreen), c.expected);
    }
    // A window as wide as the screen: the left edge wins.
    EXPECT_EQ(SnappedPosition({5, 300, 1925, 480}, kScreen), (Point{0, 300}));
}

}  // namespace
