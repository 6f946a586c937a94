#include <QAction>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include "directinput/DirectInputFixture.h"

namespace {

using DeliveryInTheMode = DirectInputFixture;

TEST_F(DeliveryInTheMode, CaptionsOfButtonsAndMenuItemsGoToTheTargetAndLeaveThePendingText)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    state.DirectInputMode = true;
    state.TextToDeliver = QStringLiteral("pending");
    QToolButton button;
    button.setText(QStringLiteral("ç"));
    QAction item(QStringLiteral("ÇÕES"));

    delivery.DeliverOrCopy(&button, DeliverySource::ButtonCaption);
    EXPECT_EQ(fakes.clipboard.text, u"ç");
    delivery.DeliverOrCopy(&item, DeliverySource::MenuItemCaption);
    EXPECT_EQ(fakes.clipboard.text, u"ÇÕES");
    delivery.DeliverOrCopy(&button, DeliverySource::EnterKey);
    EXPECT_EQ(fakes.clipboard.text, u"ÇÕES") << "Enter sends only Enter";
    EXPECT_EQ(fakes.windowSystem.log,
              (std::vector<std::string>{"front 1", "ctrl+v", "front 1", "ctrl+v", "front 1", "enter"}));
    EXPECT_EQ(state.TextToDeliver, QStringLiteral("pending"));
}

TEST_F(DeliveryInTheMode, OutsideTheModeTextsAreCopiedAndEnterDoesNothing)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    QToolButton button;
    button.setText(QStringLiteral("ã"));
    delivery.DeliverOrCopy(&button, DeliverySource::ButtonCaption);
    delivery.DeliverOrCopy(&button, DeliverySource::EnterKey);
    EXPECT_EQ(fakes.clipboard.text, u"ã");
    EXPECT_EQ(fakes.clipboard.writes, 1);
    EXPECT_TRUE(fakes.windowSystem.log.empty());
}

TEST_F(DeliveryInTheMode, WithoutAWindowSystemNothingIsFoundAndNothingHappens)
{
    delivery.SetTarget(nullptr, &fakes.messages, [this] { return page.TargetAppTitle(); });
    state.DirectInputMode = true;
    delivery.DeliverOrCopy(nullptr, DeliverySource::PendingText);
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
    state.DirectInputMode = true;
    state.TextToDeliver = QStringLiteral("ção");
    delivery.DeliverOrCopy(nullptr, DeliverySource::PendingText);
    EXPECT_TRUE(served);
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryInTheMode, ATargetThatNeverTakesTheFocusIsGivenUpAfterHalfASecond)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    fakes.windowSystem.asynchronous = true;
    fakes.windowSystem.focusAfterPolls = -1;
    state.DirectInputMode = true;
    state.TextToDeliver = QStringLiteral("ção");
    QElapsedTimer clock;
    clock.start();
    delivery.DeliverOrCopy(nullptr, DeliverySource::PendingText);
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 500);
    EXPECT_LT(waited, 3000);
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1"}));
    EXPECT_EQ(fakes.clipboard.text, u"ção") << "the text is left on the clipboard for the user";
}

}  // namespace
