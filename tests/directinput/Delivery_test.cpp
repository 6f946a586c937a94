#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

#include "directinput/DirectInputFixture.h"

namespace {

using DeliveryInTheMode = DirectInputFixture;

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
    EXPECT_EQ(fakes.windowSystem.log,
              (std::vector<std::string>{"front 1", "ctrl+v", "front 1", "ctrl+v", "front 1", "enter"}));
}

TEST_F(DeliveryInTheMode, OutsideTheModeTextsAreCopiedAndEnterDoesNothing)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    delivery.DeliverOrCopy(QStringLiteral("ã"));
    delivery.DeliverEnterIfOn();
    EXPECT_EQ(fakes.clipboard.text, u"ã");
    EXPECT_EQ(fakes.clipboard.writes, 1);
    EXPECT_TRUE(fakes.windowSystem.log.empty());
}

TEST_F(DeliveryInTheMode, TheOutcomeSaysHowFarTheDeliveryGot)
{
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::NoWindow) << "no window of that name";
    EXPECT_TRUE(fakes.messages.errors.isEmpty());

    fakes.windowSystem.Add(u"kate", u"notes");
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::KeysSent);
    EXPECT_EQ(delivery.DeliverEnter(), PasteResult::KeysSent);

    page.ListBoxApps()->clear();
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
    EXPECT_EQ(fakes.clipboard.writes, 0);
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(DeliveryInTheMode, WaitingForTheTargetKeepsTheEventLoopRunning)
{
    // The target takes the focus only after an event of ours has been handled,
    // as a real target fetches the clipboard from us while we wait.
    fakes.windowSystem.Add(u"kate", u"notes");
    fakes.windowSystem.asynchronous = true;
    bool served = false;
    QTimer::singleShot(20, [&] { served = true; });
    fakes.windowSystem.focusGranted = [&] { return served; };
    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::KeysSent);
    EXPECT_TRUE(served);
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryInTheMode, ATargetThatNeverTakesTheFocusIsGivenUpAfterHalfASecond)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    fakes.windowSystem.asynchronous = true;
    fakes.windowSystem.focusAfterPolls = -1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::NotActivated);
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 500);
    EXPECT_LT(waited, 3000);
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1"}));
    EXPECT_EQ(fakes.clipboard.text, u"ção") << "the text is left on the clipboard for the user";
}

TEST_F(DeliveryInTheMode, TheStatusBarSaysWhereTheTextWentAndWhyNothingHappened)
{
    std::vector<QString> said;
    QObject::connect(&delivery, &TargetAppDelivery::StatusText, [&](const QString& text) { said.push_back(text); });
    FakeWindowSystem& desktop = fakes.windowSystem;

    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::NoWindow);
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("대상 프로그램을 찾을 수 없습니다")}));

    // Found only by its title: named before the first delivery and when another one is found.
    desktop.Add(u"Other", u"Skate - first");
    EXPECT_EQ(delivery.Deliver(QStringLiteral("a")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QStringLiteral("바로 넣을 창: Skate - first"));
    EXPECT_EQ(delivery.Deliver(QStringLiteral("b")), PasteResult::KeysSent);
    EXPECT_EQ(said.size(), 2u) << "the same window is not named again";
    desktop.windows.insert(desktop.windows.begin(), {100, u"Other", u"Skate - second"});
    EXPECT_EQ(delivery.Deliver(QStringLiteral("c")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QStringLiteral("바로 넣을 창: Skate - second"));
    EXPECT_EQ(said.size(), 3u);

    // Found by class but never taking the focus; then taking it again.
    desktop.Add(u"kate", u"notes");
    desktop.asynchronous = true;
    desktop.focusAfterPolls = -1;
    EXPECT_EQ(delivery.Deliver(QStringLiteral("d")), PasteResult::NotActivated);
    EXPECT_EQ(said.back(), QStringLiteral("kate 창이 입력을 받지 않아 메모리에만 복사했습니다"));
    desktop.focusAfterPolls = 0;
    EXPECT_EQ(delivery.Deliver(QStringLiteral("e")), PasteResult::KeysSent);
    EXPECT_EQ(said.back(), QString()) << "the failure no longer stands";
    EXPECT_EQ(said.size(), 5u);
}

}  // namespace
