// The program in direct-input mode delivers into real windows of another
// process on the X display, with a window manager deciding the focus.
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "app/TfrmTavorin.h"
#include "common/seams/QtServices.h"
#include "directinput/DirectInputController.h"
#include "directinput/TargetAppDelivery.h"
#include "directinput/desktop/TargetProcess.h"
#include "hangul/PronunciationListView.h"
#include "platform/NoWindowSystem.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

// Last: Xlib's macros clash with everything else.
#include <X11/Xlib.h>

namespace {

// What a window manager sends when the user clicks a window's close button.
void RequestClose(WId window)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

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

    // The palette's buttons and lists exist once its page has been shown.
    auto* pages = window->findChild<QTabWidget*>("PageControl1");
    const QWidget* palette = window->findChild<QWidget*>("이모티콘");
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(palette)) pages->setCurrentIndex(i);
    }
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

// A terminal pastes with a chord of its own: Ctrl+V would reach the program
// in it as a control character. The terminal's line runs raw into `cat -v`,
// which writes every byte it gets, ^V included, visibly into a file.
TEST_F(EndToEnd, ATerminalReceivesTheLettersNotAControlKey)
{
    const QString xterm = QStandardPaths::findExecutable(QStringLiteral("xterm"));
    if (xterm.isEmpty()) GTEST_SKIP() << "xterm is not installed; scripts/deps.sh test installs it";
    const QString output = QString::fromStdString((dir / "typed.txt").string());
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    terminal.setProcessEnvironment(environment);
    terminal.start(xterm, {QStringLiteral("-u8"), QStringLiteral("-title"), QStringLiteral("Tavorin terminal test"),
                           QStringLiteral("-e"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                           QStringLiteral("stty raw -echo && exec cat -v > '%1'").arg(output)});
    const auto stop = qScopeGuard([&] {
        terminal.kill();
        terminal.waitForFinished(2000);
    });
    // The file appears once the terminal's line is raw and cat reads it.
    ASSERT_TRUE(
        SpinUntil([&] { return QFile::exists(output) && windows().FindWindowByClass(u"XTerm") != kNoWindow; }, 10000))
        << "xterm did not start";

    Start("xterm\n");
    const auto Typed = [&] {
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const auto Arrived = [&](const QString& expected) { return SpinUntil([&] { return Typed() == expected; }, 5000); };

    Deliver(QStringLiteral("a"));
    EXPECT_TRUE(Arrived(QStringLiteral("a"))) << Typed().toStdString();
    FocusElsewhere();
    window->findChild<QToolButton*>("sbtnC1Side")->click();  // ç, two bytes that cat -v shows as M-C and M-'
    EXPECT_TRUE(Arrived(QStringLiteral("aM-CM-'"))) << Typed().toStdString();
    EXPECT_FALSE(Typed().contains(QStringLiteral("^V"))) << Typed().toStdString();
    EXPECT_TRUE(decoy.Text().isEmpty()) << decoy.Text().toStdString();
}

// A window that never takes the focus: the user is told, and in the half
// second the delivery waits for it our window goes on repainting and closes
// when asked to.
TEST_F(EndToEnd, WhileTheTargetDoesNotComeForwardTheWindowStaysResponsive)
{
    TargetProcess refusing{
        QStringLiteral("TavorinRefusing"), QStringLiteral("Refusing window"), {QStringLiteral("--refuse-focus")}};
    ASSERT_TRUE(refusing.Start(windows()));
    TfrmTavorin& w = Start("TavorinRefusing\n");
    auto* status = w.findChild<StatusBar*>("StatusBar1");
    auto* delivery = w.findChild<TargetAppDelivery*>();

    FocusElsewhere();
    QElapsedTimer clock;
    clock.start();
    w.findChild<QToolButton*>("sbtnA1Side")->click();
    EXPECT_LT(clock.elapsed(), 100) << "the click returns before the target is in front";
    EXPECT_TRUE(delivery->Busy());
    ASSERT_TRUE(SpinUntil([&] { return !delivery->Busy(); }, 3000));
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(status->PanelText(1), QStringLiteral("Refusing window 창이 입력을 받지 않아 메모리에만 복사했습니다"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("à"));
    EXPECT_EQ(refusing.Reports(), 0);
    EXPECT_EQ(decoy.Reports(), 0) << "no key went to the window that kept the focus";

    // A close request 50 ms after the click, as the window manager sends it
    // when the user clicks the close button, closes the window at once.
    const QString settings = QString::fromStdString((dir / "tavorin.ini").string());
    QFile::remove(settings);
    FocusElsewhere();
    QElapsedTimer sinceRequest;
    QTimer::singleShot(50, [&] {
        RequestClose(w.winId());
        sinceRequest.start();
    });
    w.findChild<QToolButton*>("sbtnE1Side")->click();
    bool busyAtClose = false;
    ASSERT_TRUE(SpinUntil(
        [&] {
            busyAtClose = delivery->Busy();
            return !w.isVisible();
        },
        3000));
    EXPECT_LT(sinceRequest.elapsed(), 250) << "the close request waited";
    EXPECT_TRUE(busyAtClose) << "the window closed while the delivery was still waiting";
    EXPECT_TRUE(QFile::exists(settings)) << "closing saved the settings";
}

}  // namespace
