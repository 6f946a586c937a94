// The program in direct-input mode delivers into real windows of another
// process on the X display, with a window manager deciding the focus.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "app/MainMenu.h"
#include "app/TfrmTavorin.h"
#include "common/seams/QtServices.h"
#include "directinput/DirectInputController.h"
#include "directinput/TargetAppDelivery.h"
#include "directinput/desktop/TargetProcess.h"
#include "hangul/PronunciationListView.h"
#include "platform/NoWindowSystem.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace {

const QString kTargetClass = QStringLiteral("TavorinTestTarget");

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_EQ(dynamic_cast<NoWindowSystem*>(&windows()), nullptr) << "the X display cannot be opened";
        ASSERT_TRUE(target.Start(windows()));
        ASSERT_TRUE(decoy.Start(windows()));  // above the target, with the focus
    }
    void TearDown() override { window.reset(); }

    WindowSystem& windows() { return real.services().windowSystem; }

    // The program over the real clipboard and desktop, with the given list.
    TfrmTavorin& Start(const char* appList)
    {
        dir.Write("tavorin_apps.ini", appList);
        dir.Write("tavorin_memo.ini",
                  "\xEF\xBB\xBF"
                  "Bom dia!\r\nAté logo (안녕)\r\n");
        dir.Write("tavorin_pronunciation.ini", "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n");
        window = std::make_unique<TfrmTavorin>(services, QString::fromStdString(dir.path().string()));
        window->show();
        QCoreApplication::processEvents();
        window->findChild<MainMenu*>("pmMain")->Parts().pmDirectInputMode->trigger();
        EXPECT_TRUE(window->State().DirectInputMode);
        return *window;
    }

    Delivery& delivery() { return *window->findChild<TargetAppDelivery*>(); }

    // As when the user clicks in our own window: the target loses the focus.
    void FocusElsewhere()
    {
        windows().BringToFront(decoy.Window());
        ASSERT_TRUE(SpinUntil([&] { return windows().HasFocus(decoy.Window()); }, 2000));
    }

    // As a letter of the accent bar does.
    void Deliver(const QString& letter)
    {
        FocusElsewhere();
        delivery().DeliverOrCopy(letter);
    }

    void DeliverEnter()
    {
        FocusElsewhere();
        delivery().DeliverEnterIfOn();
    }

    QtServices real;
    FakeServices fakes;
    Services services{fakes.messages,         fakes.inputBox, fakes.fileDialogs,    real.services().clipboard,
                      real.services().screen, fakes.shell,    *fakes.legacyDecoder, real.services().windowSystem};
    TempDir dir;
    TargetProcess target{kTargetClass, QStringLiteral("Tavorin test target one")};
    TargetProcess decoy{QStringLiteral("TavorinDecoy"), QStringLiteral("Decoy window")};
    std::unique_ptr<TfrmTavorin> window;
};

TEST_F(EndToEnd, ByClassTheTargetReceivesExactlyTheTexts)
{
    Start("tavorintesttarget\n");  // the class, in other letter case
    QString expected;
    const auto Arrived = [&](const QString& more) {
        expected += more;
        return target.WaitForText(expected);
    };
    const auto Click = [&](const char* name) {
        auto* button = window->findChild<QToolButton*>(name);
        FocusElsewhere();
        button->click();
        return button->text();
    };

    EXPECT_EQ(Click("sbtnA1Side"), QStringLiteral("à"));
    EXPECT_TRUE(Arrived(QStringLiteral("à"))) << target.Text().toStdString();

    window->findChild<QToolButton*>("sbtnCapSide")->click();  // capital mode
    EXPECT_EQ(Click("sbtnC1Side"), QStringLiteral("Ç"));
    EXPECT_TRUE(Arrived(QStringLiteral("Ç"))) << target.Text().toStdString();

    FocusElsewhere();
    window->findChild<QWidget*>("PopupMenuInstant")->findChild<QAction*>("ES2")->trigger();
    EXPECT_TRUE(Arrived(QStringLiteral("ÇÕES"))) << target.Text().toStdString();

    Click("sbtnEnterSide");
    EXPECT_TRUE(Arrived(QStringLiteral("\n"))) << target.Text().toStdString();

    const QString editorText = QStringLiteral(" Olá,\nnão sei. ");
    window->findChild<QPlainTextEdit*>("Memo1")->setPlainText(editorText);
    FocusElsewhere();
    window->findChild<QWidget*>("PopupMenuEditor")->findChild<QAction*>("pmPasteToOtherAppEditor")->trigger();
    EXPECT_TRUE(Arrived(editorText)) << target.Text().toStdString();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), editorText) << "the last text stays on the clipboard";
    EXPECT_TRUE(decoy.Text().isEmpty()) << decoy.Text().toStdString();
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(EndToEnd, ThePagesDeliverTheirTexts)
{
    Start("TavorinTestTarget\n");
    QString expected;
    const auto Arrived = [&](const QString& more) {
        expected += more;
        return target.WaitForText(expected);
    };

    auto* specialChar = window->findChild<QToolButton*>("sbtnSpecialChar");
    FocusElsewhere();
    specialChar->click();
    EXPECT_TRUE(Arrived(specialChar->text())) << target.Text().toStdString();

    auto* emoticons = window->findChild<QListWidget*>("ListBoxEmoticonsOne");
    QListWidgetItem* emoticon = emoticons->item(3);
    emoticons->setCurrentItem(emoticon);
    FocusElsewhere();
    emit emoticons->itemDoubleClicked(emoticon);
    EXPECT_TRUE(Arrived(emoticon->text())) << target.Text().toStdString();

    auto* memo = window->findChild<QListView*>("ListBoxMemo");
    memo->setCurrentIndex(memo->model()->index(1, 0));
    FocusElsewhere();
    window->findChild<QMenu*>("pmMemo")->findChild<QAction*>("pmPasteDirectToOtherAppMemo")->trigger();
    EXPECT_TRUE(Arrived(QStringLiteral("Até logo (안녕)"))) << target.Text().toStdString();

    auto* pairs = window->findChild<PronunciationListView*>("ListViewPronunciation");
    pairs->setCurrentItem(pairs->topLevelItem(0));
    FocusElsewhere();
    emit pairs->DoubleClicked();
    EXPECT_TRUE(Arrived(QStringLiteral("가 [ga]"))) << target.Text().toStdString();

    EXPECT_TRUE(decoy.Text().isEmpty()) << decoy.Text().toStdString();
}

TEST_F(EndToEnd, ByPartOfTheTitle)
{
    Start("no such class\ntest TARGET one\n");
    window->findChild<QListWidget*>("ListBoxApps")->setCurrentRow(1);
    const QString letter = QStringLiteral("à");
    Deliver(letter);
    EXPECT_TRUE(target.WaitForText(QStringLiteral("à"))) << target.Text().toStdString();
    EXPECT_TRUE(decoy.Text().isEmpty());
}

TEST_F(EndToEnd, TheTopmostOfTwoMatchingWindowsWins)
{
    TargetProcess second{kTargetClass, QStringLiteral("Tavorin test target two")};
    ASSERT_TRUE(second.Start(windows()));  // now above the first
    Start("TavorinTestTarget\n");
    const QString letter = QStringLiteral("é");

    Deliver(letter);
    EXPECT_TRUE(second.WaitForText(QStringLiteral("é")));
    EXPECT_TRUE(target.Text().isEmpty());

    // Raised, the first one is the topmost.
    windows().BringToFront(target.Window());
    ASSERT_TRUE(SpinUntil([&] { return windows().TopWindow() == target.Window(); }, 2000));
    Deliver(letter);
    EXPECT_TRUE(target.WaitForText(QStringLiteral("é")));
    EXPECT_EQ(second.Text(), QStringLiteral("é"));
}

TEST_F(EndToEnd, WithNoMatchingWindowNothingIsSentAndTheClipboardIsUntouched)
{
    Start("NoSuchProgramAnywhere\n");
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const QString letter = QStringLiteral("ü");
    Deliver(letter);
    DeliverEnter();
    SpinUntil([] { return false; }, 300);  // time for anything that was sent to arrive
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(target.Reports(), 0);
    EXPECT_EQ(decoy.Reports(), 0);
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

}  // namespace
