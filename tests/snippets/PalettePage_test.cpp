#include "snippets/PalettePage.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

#include "snippets/PageContextFixture.h"
#include "snippets/TrickyPaletteEntries.h"

namespace {

class PalettePageTest : public ::testing::Test, protected PageContextFixture {
protected:
    PalettePageTest()
    {
        page.resize(760, 380);
        page.show();
        fakes.clipboard.SetText(u"before");
        fakes.clipboard.writes = 0;
    }

    QList<QToolButton*> Buttons() const { return page.findChildren<QToolButton*>(); }
    QListWidget* List(const char* name) const { return page.findChild<QListWidget*>(QString::fromLatin1(name)); }

    // Mouse clicks on an entry, as the user makes them.
    void Click(const char* list, int number, bool twice = false)
    {
        QListWidget* view = List(list);
        QListWidgetItem* item = view->item(number - 1);
        view->scrollToItem(item);
        const QPoint at = view->visualItemRect(item).center();
        QWidget* viewport = view->viewport();
        std::vector<QEvent::Type> types = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        if (twice) types.insert(types.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
        for (QEvent::Type type : types) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    PalettePage page{context};
};

TEST_F(PalettePageTest, ButtonsStandInFourRowsWithTheirHints)
{
    EXPECT_EQ(page.objectName(), QStringLiteral("이모티콘"));
    const QList<QToolButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 84);
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("sbtnSpecialChar"));
    const int tops[] = {8, 44, 80, 116};
    int hints = 0;
    for (int i = 0; i < 84; ++i) {
        const QToolButton* button = buttons[i];
        EXPECT_EQ(button->size(), QSize(28, 28));
        EXPECT_EQ(button->y(), tops[i / 21]) << i;
        EXPECT_EQ(button->font().pixelSize(), 16);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->text().size(), 1);
        if (!button->toolTip().isEmpty()) ++hints;
    }
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(buttons[row * 21]->x(), 11);
        EXPECT_EQ(buttons[row * 21 + 20]->x(), 719);
    }
    EXPECT_EQ(hints, 14);
    EXPECT_EQ(buttons[69]->toolTip(), QStringLiteral("옌 (Yen)"));
}

TEST_F(PalettePageTest, ListsHaveTheirLabelsSizesAndFonts)
{
    struct Case {
        const char* name;
        const char* label;
        int left, width, font, itemHeight, count;
    };
    const Case cases[] = {
        {"ListBoxEmoticonsOne", "이모티콘 1", 14, 131, 12, 14, 27},
        {"ListBoxEmoticonsTwo", "이모티콘 2", 158, 223, 12, 14, 41},
        {"ListBoxNumbers", "숫자", 394, 58, 16, 19, 38},
        {"ListBoxMath", "수학", 467, 58, 16, 19, 44},
        {"ListBoxArrows", "화살표", 541, 58, 16, 19, 12},
        {"ListBoxLines", "선", 614, 58, 16, 19, 33},
        {"ListBoxShapes", "도형", 687, 58, 16, 19, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QListWidget* list = List(c.name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->geometry(), QRect(c.left, 177, c.width, 380 - 177 - 8));  // stretched downwards
        EXPECT_EQ(list->font().pixelSize(), c.font);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        ASSERT_EQ(list->count(), c.count);
        EXPECT_EQ(list->visualItemRect(list->item(0)).height(), c.itemHeight);

        auto* label = page.findChild<QLabel*>(QString::fromLatin1(c.name) + QStringLiteral("Label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(label->y(), 156);
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(91, 141, 234));
    }
}

TEST_F(PalettePageTest, ButtonCopiesExactlyItsCharacter)
{
    for (const TrickyPaletteButton& c : kTrickyPaletteButtons) {
        Buttons()[c.index]->click();
        EXPECT_EQ(fakes.clipboard.text, std::u16string(1, c.character)) << c.index;
    }
    EXPECT_EQ(fakes.clipboard.writes, static_cast<int>(std::size(kTrickyPaletteButtons)));
}

TEST_F(PalettePageTest, DoubleClickCopiesTheWholeEntry)
{
    for (const TrickyPaletteEntry& c : kTrickyPaletteEntries) {
        Click(c.list, c.number, true);
        EXPECT_EQ(fakes.clipboard.text, c.entry) << c.list << " " << c.number;
    }
    EXPECT_EQ(fakes.clipboard.writes, static_cast<int>(std::size(kTrickyPaletteEntries)));
}

TEST_F(PalettePageTest, SingleClickOnlySelects)
{
    Click("ListBoxMath", 4);
    EXPECT_EQ(List("ListBoxMath")->currentRow(), 3);
    EXPECT_EQ(fakes.clipboard.writes, 0);
}

TEST_F(PalettePageTest, DirectInputModeLeavesTheClipboardWhenNoTargetIsFound)
{
    state.DirectInputMode = true;
    appList.ListBoxApps()->addItem(QStringLiteral("kate"));
    appList.ListBoxApps()->setCurrentRow(0);
    Click("ListBoxEmoticonsTwo", 38, true);
    Buttons()[5]->click();
    EXPECT_EQ(fakes.clipboard.text, u"before");
    EXPECT_EQ(fakes.clipboard.writes, 0);
}

TEST_F(PalettePageTest, DirectInputModeDeliversTheEntryAndTheCaption)
{
    state.DirectInputMode = true;
    fakes.windowSystem.Add(u"kate", u"notes");
    appList.ListBoxApps()->addItem(QStringLiteral("kate"));
    appList.ListBoxApps()->setCurrentRow(0);
    Click("ListBoxEmoticonsTwo", 38, true);
    EXPECT_EQ(fakes.clipboard.text, u"(^_−)−☆  윙크~ (*'-⌒*)~♡ ");
    Buttons()[5]->click();
    EXPECT_EQ(fakes.clipboard.text, Buttons()[5]->text().toStdU16String());
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1", "ctrl+v", "front 1", "ctrl+v"}));
}

}  // namespace
