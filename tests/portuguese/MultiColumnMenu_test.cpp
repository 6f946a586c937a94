/*
 * Drives a two-column menu with synthetic key and mouse events and checks which item is active,
 * which is chosen and when the menu closes. The Menu fixture builds the items and connects their
 * triggered signals to the chosen list, so a test sees a choice as an object name there. Press and
 * Mouse deliver events synchronously through sendEvent, so the effects can be checked on the next
 * line.
 */
#include "portuguese/MultiColumnMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

void Press(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

void Mouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    // A Qt release event names its button in button() but no longer lists it in buttons(), hence
    // the two different values.
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Two columns: a, [disabled b], separator, c | d, [hidden e], f (checkable).
class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = menu.AddItem("a", QStringLiteral("a && b"), MultiColumnMenu::Break::None,
                         QKeySequence(QStringLiteral("Ctrl+A")));
        b = menu.AddItem("b", QStringLiteral("b"));
        b->setEnabled(false);
        menu.AddSeparator("s");
        c = menu.AddItem("c", QStringLiteral("c"));
        d = menu.AddItem("d", QStringLiteral("d"), MultiColumnMenu::Break::ColumnWithBar);
        e = menu.AddItem("e", QStringLiteral("e"));
        e->setVisible(false);
        f = menu.AddItem("f", QStringLiteral("f"));
        f->setCheckable(true);
        // Hidden and disabled items are connected too, so choosing one by mistake would show up in
        // chosen.
        for (QAction* item : menu.Items()) {
            QObject::connect(item, &QAction::triggered, &menu, [this, item] { chosen << item->objectName(); });
        }
    }

    MultiColumnMenu menu;
    QAction *a, *b, *c, *d, *e, *f;
    QStringList chosen;
};

TEST_F(Menu, ArrowsWalkTheColumnsSkippingWhatCannotBeChosen)
{
    menu.Popup(QPoint(0, 0));
    EXPECT_EQ(menu.ColumnCount(), 2);
    EXPECT_TRUE(menu.ItemRect(e).isEmpty());
    EXPECT_EQ(menu.ActiveItem(), nullptr);
    // Down from a passes the disabled b and the separator to reach c, then wraps to a. Right from
    // c, low in its column, gives f rather than d, while Left from d at the top gives a; Left from
    // a wraps round to d.
    const struct {
        int key;
        QAction* active;
    } steps[] = {
        {Qt::Key_Down, a}, {Qt::Key_Down, c}, {Qt::Key_Down, a}, {Qt::Key_Up, c},  {Qt::Key_Right, f},
        {Qt::Key_Up, d},   {Qt::Key_Left, a}, {Qt::Key_Left, d}, {Qt::Key_End, f}, {Qt::Key_Home, a},
    };
    for (const auto& step : steps) {
        Press(&menu, step.key);
        EXPECT_EQ(menu.ActiveItem(), step.active) << "after key " << step.key;
    }
    EXPECT_TRUE(chosen.isEmpty());
    Press(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(Menu, EnterChoosesClosesAndTogglesACheckMark)
{
    menu.Popup(QPoint(0, 0));
    // End works with no item active yet and goes straight to f, the last item of the last column.
    Press(&menu, Qt::Key_End);
    Press(&menu, Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("f")});
    EXPECT_TRUE(f->isChecked());
    EXPECT_EQ(a->text(), QStringLiteral("a && b")) << "captions stay as they are";
}

TEST_F(Menu, AClickChoosesOnlyWhenPressedAndReleasedOnTheMenu)
{
    menu.Popup(QPoint(0, 0));
    const QPoint onC = menu.ItemRect(c).center();
    // No press came before this release, so it must neither choose c nor close the menu.
    Mouse(&menu, QEvent::MouseButtonRelease, onC);  // the release of the opening click
    EXPECT_TRUE(menu.isVisible());
    Mouse(&menu, QEvent::MouseMove, menu.ItemRect(b).center());
    EXPECT_EQ(menu.ActiveItem(), nullptr) << "a disabled item is not highlighted";
    Mouse(&menu, QEvent::MouseButtonPress, menu.ItemRect(b).center());
    Mouse(&menu, QEvent::MouseButtonRelease, menu.ItemRect(b).center());
    EXPECT_TRUE(chosen.isEmpty());
    Mouse(&menu, QEvent::MouseButtonPress, onC);
    Mouse(&menu, QEvent::MouseButtonRelease, onC);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("c")});
    EXPECT_FALSE(menu.isVisible());
}

// The menu is never popped up here, so shortcuts have to work while it is closed. The return value
// tells whether an item took the keys; once a is hidden, its own shortcut gives false and chosen
// keeps its single entry.
TEST_F(Menu, ShortcutsTriggerOnlyVisibleEnabledItems)
{
    EXPECT_TRUE(menu.TriggerShortcut(QKeySequence(QStringLiteral("Ctrl+A"))));
    EXPECT_FALSE(menu.TriggerShortcut(QKeySequence(QStringLiteral("Ctrl+B"))));
    a->setVisible(false);
    EXPECT_FALSE(menu.TriggerShortcut(QKeySequence(QStringLiteral("Ctrl+A"))));
    EXPECT_EQ(chosen, QStringList{QStringLiteral("a")});
}

}  // namespace
