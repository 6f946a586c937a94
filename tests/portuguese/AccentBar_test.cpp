#include "portuguese/AccentBar.h"

#include <QToolButton>

#include "portuguese/EditorFixture.h"
#include "portuguese/InstantMenu.h"

namespace {

using AccentBarTest = EditorFixture;

TEST_F(AccentBarTest, LettersGoToTheClipboardAndNeverIntoTheEditor)
{
    SetText(QStringLiteral("abc"));
    Click("sbtnC1Side");
    EXPECT_EQ(Clipboard(), QStringLiteral("ç"));
    EXPECT_EQ(Text(), QStringLiteral("abc"));
    Click("sbtnUSegSide");
    EXPECT_EQ(Clipboard(), QStringLiteral("ǔ")) << "the designed caption until capital mode is switched";

    Click("sbtnCapSide");
    Click("sbtnA1Side");
    EXPECT_EQ(Clipboard(), QStringLiteral("À"));

    auto* enter = Find<QToolButton>("sbtnEnterSide");
    EXPECT_FALSE(enter->isVisible()) << "shown only in direct-input mode";
    const int writes = fakes.clipboard.writes;
    enter->click();
    EXPECT_EQ(fakes.clipboard.writes, writes);
    EXPECT_EQ(Text(), QStringLiteral("abc"));
}

TEST_F(AccentBarTest, TheInstantMenuHandsOutItsFixedCaptions)
{
    auto* menu = Find<InstantMenu>("PopupMenuInstant");
    ASSERT_EQ(menu->Items().size(), 41);
    Click("sbtnCap");  // capital mode changes nothing here
    menu->Item("ES2")->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("ÇÕES"));
    menu->Item("pmPopupMenuItemToClipboard")->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("à"));

    // Where the platform puts a popup asked for at a point, to allow for it.
    for (int i = 0; i < 2; ++i) {
        menu->Popup(QPoint(100, 100));
        menu->hide();
    }
    const QPoint platformShift = menu->pos() - QPoint(100, 100);

    auto* button = Find<QToolButton>("sbtnInstantCopy");
    button->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->ColumnCount(), 4);
    const QRect frame = window->frameGeometry();
    const QPoint wanted(frame.left() + button->x(), frame.top() + button->y() + button->height());
    if (QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(wanted, menu->size()))) {
        EXPECT_EQ(menu->pos(), wanted + platformShift);
    }
    for (const char* name : {"N35", "N47", "N50"}) {
        EXPECT_EQ(menu->ItemRect(menu->Item(name)).top(),
                  menu->ItemRect(menu->Item("pmPopupMenuItemToClipboard")).top())
            << name << " begins a column";
    }
    SendKey(menu, Qt::Key_End);
    SendKey(menu, Qt::Key_Space);
    EXPECT_EQ(Clipboard(), QStringLiteral("†"));
}

}  // namespace
