#include <QAction>
#include <QStatusBar>
#include <QTabWidget>

#include "app/MainMenu.h"
#include "app/PageCommands.h"
#include "app/StatusBar.h"
#include "support/WindowFixture.h"

namespace {

class AccentBarOnly : public WindowFixture {
protected:
    QAction* Item(const char* name) const { return window->findChild<MainMenu*>("pmMain")->Item(name); }
    void ExpectBarOnly(bool on)
    {
        TfrmTavorin& w = *window;
        EXPECT_EQ(Item("pmShowOnlyLeftAcentos")->isChecked(), on);
        EXPECT_EQ(Find<QWidget>("PageControl1")->isHidden(), on);
        EXPECT_EQ(Find<QWidget>("PanelRight")->isHidden(), on);
        EXPECT_TRUE(Find<QWidget>("PanelLeft")->isVisible());
        EXPECT_TRUE(Find<QStatusBar>("StatusBar1")->isVisible());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowMinimizeButtonHint), !on);
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowMaximizeButtonHint), !on);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_EQ(w.minimumHeight(), 480);
    }
};

TEST_F(AccentBarOnly, ShrinksToTheBarAndBackToFullWidth)
{
    TfrmTavorin& w = CreateAndShow();
    w.move(300, 120);
    const int height = w.height();
    Item("pmShowOnlyLeftAcentos")->trigger();
    ExpectBarOnly(true);
    EXPECT_EQ(w.width(), 90);
    EXPECT_EQ(w.minimumWidth(), 90);
    EXPECT_EQ(w.maximumWidth(), 90);
    EXPECT_EQ(w.height(), height);
    EXPECT_EQ(w.pos(), QPoint(300, 120));

    w.resize(400, height);  // the user cannot widen it
    EXPECT_EQ(w.width(), 90);

    Item("pmShowOnlyLeftAcentos")->trigger();
    ExpectBarOnly(false);
    EXPECT_EQ(w.width(), 1000);
    EXPECT_EQ(w.minimumWidth(), 1000);
    EXPECT_EQ(w.maximumWidth(), QWIDGETSIZE_MAX);
}

TEST_F(AccentBarOnly, ReturnsToTheDirectInputWidthWhileThatModeIsOn)
{
    TfrmTavorin& w = CreateAndShow();
    Item("pmShowOnlyLeftAcentos")->trigger();
    Item("pmDirectInputMode")->setChecked(true);
    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_EQ(w.width(), 535);
    EXPECT_EQ(w.minimumWidth(), 535);
    EXPECT_EQ(w.maximumWidth(), QWIDGETSIZE_MAX);

    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_EQ(w.width(), 90);
    Item("pmDirectInputMode")->setChecked(false);
    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_EQ(w.width(), 1000);
    EXPECT_EQ(w.minimumWidth(), 1000);
}

TEST_F(AccentBarOnly, BringsAWindowDockedAtTheLeftEdgeBackOnTheScreen)
{
    TfrmTavorin& w = CreateAndShow();
    Item("pmPositionToLeft")->trigger();
    ASSERT_LT(w.x(), 0);
    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_EQ(w.x(), 0);

    // Docking left with only the bar shown keeps all of it on the screen.
    w.move(500, 200);
    Item("pmPositionToLeft")->trigger();
    EXPECT_EQ(w.x(), 0);

    Item("pmShowOnlyLeftAcentos")->trigger();
    Item("pmPositionToLeft")->trigger();
    ASSERT_LT(w.x(), 0);
    Item("pmShowOnlyLeftAcentos")->trigger();
    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_EQ(w.x(), 0) << "switching the mode off moves the left edge back too";
}

TEST_F(AccentBarOnly, APageCommandOnlyChangesThePageUntilTheModeEnds)
{
    CreateAndShow();
    auto* pages = Find<QTabWidget>("PageControl1");
    auto* status = Find<StatusBar>("StatusBar1");
    const QString editingHint = status->PanelText(1);
    Item("pmShowOnlyLeftAcentos")->trigger();

    Item("N103")->trigger();
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_TRUE(pages->isHidden());
    EXPECT_EQ(status->PanelText(1), editingHint) << "no page-change steps while the pages are hidden";

    Item("pmShowOnlyLeftAcentos")->trigger();
    EXPECT_TRUE(pages->isVisible());
    EXPECT_TRUE(pages->currentWidget()->findChild<QWidget*>(QStringLiteral("TabSheet2")));
}

TEST_F(AccentBarOnly, IsRememberedAndRestoredAtTheFirstActivation)
{
    TfrmTavorin& first = CreateAndShow();
    Item("pmShowOnlyLeftAcentos")->trigger();
    first.move(40, 60);
    first.close();
    EXPECT_NE(dir.Read("tavorin.ini").find("<accentbar>Y</accentbar>"), std::string::npos);

    window.reset();
    TfrmTavorin& second = Create();
    EXPECT_TRUE(second.State().AccentBarAtStart);
    EXPECT_FALSE(Item("pmShowOnlyLeftAcentos")->isChecked()) << "not before the first activation";
    second.show();
    QApplication::processEvents();
    ExpectBarOnly(true);
    EXPECT_EQ(second.width(), 90);
    EXPECT_EQ(second.pos(), QPoint(40, 60));

    Item("pmShowOnlyLeftAcentos")->trigger();
    second.close();
    EXPECT_NE(dir.Read("tavorin.ini").find("<accentbar></accentbar>"), std::string::npos);
}

}  // namespace
