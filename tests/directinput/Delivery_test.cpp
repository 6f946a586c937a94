/*
 * Exercises the delivery of text and of the Enter key to another program's window, with a fake
 * window system and clipboard recording what happens. A delivery looks for the window, puts the
 * text on the clipboard, asks the window forward and sends keys once it has the focus. With the
 * synchronous fake the result is returned at once; with the asynchronous one the call returns
 * Pending and the result arrives through Finished. Tests of that second kind must therefore run
 * the event loop, which AwaitOutcomes does.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTimer>

#include "common/Logging.h"
#include "directinput/DirectInputFixture.h"
#include "util/TextCodec.h"

namespace {

class DeliveryInTheMode : public DirectInputFixture {
protected:
    DeliveryInTheMode()
    {
        // Finished is collected for immediate results as well as late ones, so the counts given to
        // AwaitOutcomes include deliveries that had already ended inside their call. Pending
        // itself is not reported this way.
        QObject::connect(&delivery, &TargetAppDelivery::Finished, [this](PasteResult r) { outcomes.push_back(r); });
    }

    // Runs the event loop until `count` outcomes have come, or three seconds pass.
    bool AwaitOutcomes(std::size_t count)
    {
        QElapsedTimer clock;
        clock.start();
        while (outcomes.size() < count && !clock.hasExpired(3000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The count is of all outcomes since the test began, not of new ones since the last wait.
        return outcomes.size() >= count;
    }

    std::vector<PasteResult> outcomes;
};

TEST_F(DeliveryInTheMode, TextsGoToTheTargetAndEnterSendsOnlyEnter)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    state.DirectInputMode = true;

    delivery.DeliverOrCopy(QStringLiteral("ç"));
    EXPECT_EQ(fakes.clipboard.text, u"ç");
    delivery.DeliverOrCopy(QStringLiteral("ÇÕES"));
    EXPECT_EQ(fakes.clipboard.text, u"ÇÕES");
    delivery.DeliverEnterIfOn();
    EXPECT_EQ(fakes.clipboard.text, u"ÇÕES") << "Enter sends only Enter";
    // The fake gives the focus at once by default, so all three deliveries are complete here
    // without running the event loop. Each has its own request to come forward.
    EXPECT_EQ(fakes.windowSystem.log,
              (std::vector<std::string>{"front 1", "ctrl+v", "front 1", "ctrl+v", "front 1", "enter"}));
}

TEST_F(DeliveryInTheMode, OutsideTheModeTextsAreCopiedAndEnterDoesNothing)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    delivery.DeliverOrCopy(QStringLiteral("ã"));
    delivery.DeliverEnterIfOn();
    EXPECT_EQ(fakes.clipboard.text, u"ã");
    // One write for the text and none for Enter.
    EXPECT_EQ(fakes.clipboard.writes, 1);
    EXPECT_TRUE(fakes.windowSystem.log.empty());
}

TEST_F(DeliveryInTheMode, TheOutcomeSaysHowFarTheDeliveryGot)
{
    // The mode is off in this test: Deliver and DeliverEnter do not depend on it, unlike
    // DeliverOrCopy and DeliverEnterIfOn.
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::NoWindow) << "no window of that name";
    EXPECT_TRUE(fakes.messages.errors.isEmpty());

    fakes.windowSystem.Add(u"kate", u"notes");
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::KeysSent);
    EXPECT_EQ(delivery.DeliverEnter(), PasteResult::KeysSent);

    page.ListBoxApps()->clear();
    // The result is the same as for a missing window, so the message box is what tells the two
    // causes apart.
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::NoWindow) << "no entry selected";
    EXPECT_EQ(fakes.messages.errors.size(), 1) << "the user is told to choose a program";
}

TEST_F(DeliveryInTheMode, WithoutAWindowSystemNothingIsFoundAndNothingHappens)
{
    NoWindowSystem none;
    TargetAppDelivery nowhere(state, fakes.clipboard, none, fakes.messages, page);
    state.DirectInputMode = true;
    EXPECT_EQ(nowhere.Deliver(QStringLiteral("ção")), PasteResult::NoWindow);
    nowhere.DeliverEnterIfOn();
    // The mode is on and a text was given, yet nothing is written: without a window the user's
    // clipboard is left as it was.
    EXPECT_EQ(fakes.clipboard.writes, 0);
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(DeliveryInTheMode, WaitingForTheTargetLeavesTheEventLoopToTheWindow)
{
    // The target takes the focus only after an event of ours has been handled,
    // as a real target fetches the clipboard from us while we wait.
    fakes.windowSystem.Add(u"kate", u"notes");
    fakes.windowSystem.asynchronous = true;
    bool served = false;
    // The timer fires only if the event loop runs. A delivery that blocked inside its call would
    // keep served false and so never see the focus granted.
    QTimer::singleShot(20, [&] { served = true; });
    fakes.windowSystem.focusGranted = [&] { return served; };

    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::Pending) << "no wait inside the click";
    EXPECT_TRUE(delivery.Busy());
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1"}));
    ASSERT_TRUE(AwaitOutcomes(1));
    EXPECT_EQ(outcomes, (std::vector<PasteResult>{PasteResult::KeysSent}));
    EXPECT_TRUE(served);
    EXPECT_FALSE(delivery.Busy());
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryInTheMode, ATargetThatNeverTakesTheFocusIsGivenUpAfterHalfASecond)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    fakes.windowSystem.asynchronous = true;
    // A value of -1 makes the fake withhold the focus however often it is polled.
    fakes.windowSystem.focusAfterPolls = -1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::Pending);
    EXPECT_LT(clock.elapsed(), 100) << "the click returns at once";
    ASSERT_TRUE(AwaitOutcomes(1));
    EXPECT_EQ(outcomes, (std::vector<PasteResult>{PasteResult::NotActivated}));
    const qint64 waited = clock.elapsed();
    // The clock started before the call, so it covers the full half second of waiting. The upper
    // bound equals the limit in AwaitOutcomes and leaves room for a slow machine.
    EXPECT_GE(waited, 500);
    EXPECT_LT(waited, 3000);
    // No ctrl+v is logged: keys sent now would land in whichever window does have the focus.
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1"}));
    EXPECT_EQ(fakes.clipboard.text, u"ção") << "the text is left on the clipboard for the user";
}

TEST_F(DeliveryInTheMode, ClicksDuringTheWaitFollowInOrderEachWithItsOwnText)
{
    FakeWindowSystem& desktop = fakes.windowSystem;
    desktop.Add(u"kate", u"notes");
    desktop.asynchronous = true;
    desktop.focusAfterPolls = 3;
    // The fake appends this to its ctrl+v entry, so the log shows what the clipboard held at the
    // moment of pasting. A text replaced too early would appear under the wrong paste.
    desktop.pasted = [this] { return codec::EncodeUtf8(fakes.clipboard.text); };

    EXPECT_EQ(delivery.Deliver(QStringLiteral("à")), PasteResult::Pending);
    EXPECT_EQ(delivery.Deliver(QStringLiteral("é")), PasteResult::Pending);
    EXPECT_EQ(delivery.DeliverEnter(), PasteResult::Pending);
    EXPECT_EQ(fakes.clipboard.text, u"à") << "the first text stays until its keys have gone";
    ASSERT_TRUE(AwaitOutcomes(3));
    EXPECT_EQ(outcomes, std::vector<PasteResult>(3, PasteResult::KeysSent));
    // Each click asks the target forward again: the click itself may have taken the focus.
    EXPECT_EQ(desktop.log, (std::vector<std::string>{"front 1", "front 1", "front 1", "ctrl+v à", "front 1", "ctrl+v é",
                                                     "front 1", "enter"}));
}

TEST_F(DeliveryInTheMode, TheStatusBarSaysWhereTheTextWentAndWhyNothingHappened)
{
    std::vector<QString> said;
    QObject::connect(&delivery, &TargetAppDelivery::StatusText, [&](const QString& text) { said.push_back(text); });
    FakeWindowSystem& desktop = fakes.windowSystem;
    const QString missing = QStringLiteral("대상 프로그램을 찾을 수 없습니다");

    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::NoWindow);
    EXPECT_EQ(delivery.DeliverEnter(), PasteResult::NoWindow);
    EXPECT_EQ(said, (std::vector<QString>{missing, missing}));

    // Found only by its title: named before the first delivery, and again
    // only when another window is found.
    desktop.Add(u"Other", u"Skate - first");
    // The entry kate matches inside Skate, so the window is found by its title although its class
    // is Other.
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QStringLiteral("바로 넣을 창: Skate - first"));
    EXPECT_EQ(delivery.Deliver(QStringLiteral("b")), PasteResult::KeysSent);
    EXPECT_EQ(said.size(), 3u) << "the same window is not named again";
    // Put at the head of the list so that the title search meets it before the first window, which
    // stays open.
    desktop.windows.insert(desktop.windows.begin(), {100, u"Other", u"Skate - second"});
    EXPECT_EQ(delivery.Deliver(QStringLiteral("c")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QStringLiteral("바로 넣을 창: Skate - second"));
    EXPECT_EQ(said.size(), 4u);

    // Found by class, another window than before: named too.
    desktop.Add(u"kate", u"notes");
    // Both Skate windows are still there, so this also shows that a match by class is preferred to
    // one by title.
    EXPECT_EQ(delivery.Deliver(QStringLiteral("d")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QStringLiteral("바로 넣을 창: notes"));

    // Never taking the focus: the window's title and what became of the text.
    desktop.asynchronous = true;
    desktop.focusAfterPolls = -1;
    EXPECT_EQ(delivery.Deliver(QStringLiteral("e")), PasteResult::Pending);
    // Six deliveries have already ended in this test, two without a window and four with keys
    // sent, so this failure is the seventh outcome.
    ASSERT_TRUE(AwaitOutcomes(7));
    EXPECT_EQ(said.back(), QStringLiteral("notes 창이 입력을 받지 않아 메모리에만 복사했습니다"));
    EXPECT_EQ(delivery.DeliverEnter(), PasteResult::Pending);
    ASSERT_TRUE(AwaitOutcomes(8));
    // Enter puts nothing on the clipboard, so its message leaves out the part about copying.
    EXPECT_EQ(said.back(), QStringLiteral("notes 창이 입력을 받지 않았습니다"));

    // Taking it again: the failure no longer stands and the page's hint returns.
    desktop.focusAfterPolls = 0;
    // Even with the focus given at the first poll, the asynchronous fake makes the call return
    // Pending.
    EXPECT_EQ(delivery.Deliver(QStringLiteral("f")), PasteResult::Pending);
    ASSERT_TRUE(AwaitOutcomes(9));
    EXPECT_EQ(outcomes.back(), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QString());
    // The total is two for the missing window, three for newly named windows, two for failures and
    // one for the return to the hint.
    EXPECT_EQ(said.size(), 8u);
}

// Collects what the program logs while it lives.
class LogCapture {
public:
    // Takes over the process-wide message handler and filter rules, so two captures must not
    // overlap: the second would redirect the lines of the first.
    explicit LogCapture(const char* rules)
    {
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules));
        lines_ = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            *lines_ << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
        });
    }
    ~LogCapture()
    {
        // The old handler goes back before the pointer is cleared, since a message logged in
        // between would otherwise be written through null. The filter rules are reset, not put
        // back to what they were.
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        lines_ = nullptr;
    }
    QStringList lines;

private:
    // Static because Qt takes the handler as a plain function pointer, and a lambda that captures
    // cannot be converted to one.
    static inline QStringList* lines_ = nullptr;
    QtMessageHandler previous_;
};

TEST_F(DeliveryInTheMode, EachOutcomeIsLoggedUnderItsCategoryWhichIsOffByDefault)
{
    EXPECT_FALSE(lcDirectInput().isInfoEnabled());
    {
        LogCapture quiet("");
        delivery.Deliver(QStringLiteral("a"));
        EXPECT_TRUE(quiet.lines.isEmpty()) << quiet.lines.join(u'\n').toStdString();
    }

    LogCapture log("tavorin.directinput=true");
    FakeWindowSystem& desktop = fakes.windowSystem;
    delivery.Deliver(QStringLiteral("a"));
    desktop.Add(u"kate", u"notes");
    delivery.Deliver(QStringLiteral("ab"));
    desktop.asynchronous = true;
    desktop.focusAfterPolls = -1;
    delivery.DeliverEnter();
    // Enter is still waiting for the focus at this point, which is what puts this text in the
    // queue.
    delivery.Deliver(QStringLiteral("abc"));
    // Five outcomes: one from the quiet capture above and four since.
    ASSERT_TRUE(AwaitOutcomes(5));

    const QString all = log.lines.join(u'\n');
    for (const QString& line : log.lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("tavorin.directinput: "))) << line.toStdString();
    // The texts have lengths 1, 2 and 3, so the unit count in a phrase ties it to one delivery.
    for (const char* expected : {"delivery of 1 UTF-16 units to kate - no window found",
                                 "delivery of 2 UTF-16 units to kate - window 1 found by class \"notes\"",
                                 "delivery to kate - keys sent after",
                                 "delivery of 3 UTF-16 units to kate - queued behind one still waiting for its window",
                                 "delivery to kate - the window never took the focus in"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\nin:\n" << all.toStdString();
    }
    EXPECT_EQ(all.count(QStringLiteral("never took the focus")), 2) << "Enter, then the queued text";
}

}  // namespace
