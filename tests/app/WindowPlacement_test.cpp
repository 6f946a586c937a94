#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

#include "app/EnlargedEditor.h"
#include "app/MainMenu.h"
#include "app/Transparency.h"
#include "app/WindowPlacement.h"
#include "support/WindowFixture.h"

namespace {

class Placement : public WindowFixture {
protected:
    void Trigger(const char* item) { window->findChild<MainMenu*>("pmMain")->Item(item)->trigger(); }
    QPoint Frame() const { return window->frameGeometry().topLeft(); }
    // Lets the window come to rest after a move, long enough for it to snap.
    static void Settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WindowPlacement::kSnapDelayMs * 2)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The client size that gives the window an outer frame of `frame`.
    void ResizeFrameTo(QSize frame)
    {
        const QSize client = frame - (window->frameGeometry().size() - window->size());
        window->setMinimumSize(client);
        window->resize(client);
    }
};

TEST_F(Placement, DocksAndCentresOnTheScreenItIsGiven)
{
    TfrmTavorin& w = CreateAndShow();
    ResizeFrameTo(QSize(1000, 480));
    ASSERT_EQ(w.frameGeometry().size(), QSize(1000, 480));

    Trigger("pmPositionToRight");
    EXPECT_EQ(Frame(), QPoint(1840, 300));
    Trigger("pmPositionToLeft");
    EXPECT_EQ(Frame(), QPoint(-850, 300));
    Trigger("N69");
    EXPECT_EQ(Frame(), QPoint(460, 300));

    fakes.screen.geometry = QRect(0, 0, 1280, 1024);
    ResizeFrameTo(QSize(1100, 500));
    Trigger("N69");
    EXPECT_EQ(Frame(), QPoint(90, 262));
    EXPECT_EQ(w.frameGeometry().size(), QSize(1100, 500)) << "placing never resizes";
}

TEST_F(Placement, SnapsToTheScreenEdgesOnceMovedNearThem)
{
    TfrmTavorin& w = CreateAndShow();
    ResizeFrameTo(QSize(1000, 480));
    w.move(300, 200);
    Settle();
    ASSERT_EQ(Frame(), QPoint(300, 200));

    w.move(14, 19);
    Settle();
    EXPECT_EQ(Frame(), QPoint(0, 0));

    w.move(905, 590);  // 15 and 10 pixels short of the right and bottom edges
    Settle();
    EXPECT_EQ(Frame(), QPoint(920, 600));

    w.move(21, 300);
    Settle();
    EXPECT_EQ(Frame(), QPoint(21, 300));

    // Moves in quick succession, as in a drag: only where it comes to rest counts.
    w.move(10, 300);
    w.move(200, 300);
    Settle();
    EXPECT_EQ(Frame(), QPoint(200, 300));
}

TEST_F(Placement, OwnPlacementsAreNotSnapped)
{
    fakes.screen.geometry = QRect(0, 0, 1030, 500);  // centring leaves 15 and 10 pixels
    CreateAndShow();
    ResizeFrameTo(QSize(1000, 480));
    Trigger("N69");
    Settle();
    EXPECT_EQ(Frame(), QPoint(15, 10));
}

TEST_F(Placement, AStoredPositionNearAnEdgeIsRestoredAsSaved)
{
    dir.Write("tavorin.ini", "<top>7</top>\r\n<left>12</left>\r\n");
    CreateAndShow();
    Settle();
    EXPECT_EQ(Frame(), QPoint(12, 7));
}

TEST_F(Placement, MinimisingKeepsTheEdgesThatAreSaved)
{
    TfrmTavorin& w = CreateAndShow();
    w.move(300, 120);
    Trigger("N56");
    QApplication::processEvents();
    EXPECT_TRUE(w.isMinimized());
    w.close();
    EXPECT_NE(dir.Read("tavorin.ini").find("<top>120</top>\r\n<left>300</left>"), std::string::npos);
}

TEST_F(Placement, AlwaysOnTopFollowsItsBoxAndKeepsTheWindowInPlace)
{
    TfrmTavorin& w = CreateAndShow();
    w.move(300, 120);
    auto* box = Find<QCheckBox>("ckbAlwaysOnTop");
    box->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Frame(), QPoint(300, 120));
    box->click();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Placement, TransparencyTwiceReturnsToFullOpacity)
{
    TfrmTavorin& w = CreateAndShow();
    QAction* mark = window->findChild<MainMenu*>("pmMain")->Item("pmTransparentlyTwo");
    Trigger("pmTransparentlyTwo");
    EXPECT_TRUE(mark->isChecked());
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 190 / 255.0);
    Trigger("pmTransparentlyTwo");
    EXPECT_FALSE(mark->isChecked());
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
}

TEST(TransparencyMarks, EitherItemLeavesBothShowingTheSameMark)
{
    QWidget window;
    QMenu mainMenu(&window);
    QMenu editorMenu(&window);
    QAction* two = mainMenu.addAction(QStringLiteral("반투명하게"));
    QAction* one = editorMenu.addAction(QStringLiteral("반투명하게"));
    Transparency transparency(&window);
    transparency.AddMark(one);
    transparency.AddMark(two);
    QObject::connect(one, &QAction::triggered, &transparency, &Transparency::pmTransparentlyClick);
    QObject::connect(two, &QAction::triggered, &transparency, &Transparency::pmTransparentlyTwoClick);

    one->trigger();
    EXPECT_TRUE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 190 / 255.0);
    two->trigger();
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST_F(Placement, EnlargedEditorMovesTheFrameAndTheEditorAndBack)
{
    TfrmTavorin& w = Create();
    w.show();
    QApplication::processEvents();
    auto* memo = Find<QWidget>("Memo1");
    auto* panelAccent = Find<QWidget>("panelAccent");
    auto* shpText = Find<QWidget>("shpText");
    auto* mark = w.findChild<QAction*>(QStringLiteral("pmMagfyTextarea"));
    ASSERT_NE(mark, nullptr);
    const int left = shpText->x();
    const int width = shpText->width();

    auto* editor = w.findChild<EnlargedEditor*>();
    const int pages = Find<QTabWidget>("PageControl1")->height();
    editor->pmMagfyTextareaClick();
    EXPECT_TRUE(mark->isChecked());
    EXPECT_TRUE(panelAccent->isHidden());
    EXPECT_EQ(shpText->geometry(), QRect(left, 10, width, pages - 48));
    EXPECT_EQ(memo->y(), 26);
    EXPECT_EQ(memo->height(), pages - 48 - 30);

    editor->pmMagfyTextareaClick();
    EXPECT_FALSE(mark->isChecked());
    EXPECT_FALSE(panelAccent->isHidden());
    EXPECT_EQ(shpText->geometry(), QRect(left, 162, width, pages - 162 - 38));
    EXPECT_EQ(memo->y(), 178);
    EXPECT_EQ(memo->height(), pages - 162 - 38 - 30);
}

}  // namespace
