/*
 * Sends a button caption, a menu caption, the pending text or Enter to the program the user
 * selected, or copies the text instead. DeliverOrCopy picks the way from state_.DirectInputMode,
 * and TextOf turns the source into text for both. PasteIntoTargetApp asks targetAppTitle_ for the
 * entry afresh each time and passes an EventLoopWait down, so that events are still handled while
 * the paste waits. SetTarget must come first, or a paste returns without sending anything.
 */
#include "directinput/Delivery.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "app/TavorinState.h"
#include "app/seams/MessageService.h"
#include "directinput/TargetDelivery.h"
#include "util/Clipboard.h"

namespace {

// Polls while the event loop keeps running: the target fetches the clipboard
// from us while we wait for it. The user's own input waits until we are done,
// so no second delivery starts in the middle of this one.
class EventLoopWait final : public directinput::DeliveryWait {
public:
    bool Until(const std::function<bool()>& ready, std::chrono::milliseconds limit) override
    {
        QElapsedTimer clock;
        clock.start();
        QTimer tick;  // wakes the wait below at least every millisecond
        tick.setTimerType(Qt::PreciseTimer);
        tick.start(1);
        for (;;) {
            // Tested before the clock, so a condition that came true during the last wait still
            // counts even if the limit has passed by then.
            if (ready()) return true;
            if (clock.hasExpired(limit.count())) return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
    }
};

}  // namespace

Delivery::Delivery(TavorinState& state, Clipboard& clipboard, QObject* parent)
    : QObject(parent), state_(state), clipboard_(clipboard)
{
}

void Delivery::SetTarget(WindowSystem* windows, MessageService* messages,
                         std::function<std::optional<QString>()> targetAppTitle)
{
    // Kept but not owned: both objects must live as long as deliveries may use them.
    windows_ = windows;
    messages_ = messages;
    targetAppTitle_ = std::move(targetAppTitle);
}

QString Delivery::TextOf(QObject* sender, DeliverySource source) const
{
    switch (source) {
    case DeliverySource::ButtonCaption:
        // A null sender, or one of another class, gives an empty string.
        if (auto* button = qobject_cast<QAbstractButton*>(sender)) return button->text();
        return {};
    case DeliverySource::MenuItemCaption:
        if (auto* action = qobject_cast<QAction*>(sender)) return action->text();
        return {};
    case DeliverySource::PendingText:
        return state_.TextToDeliver;
    case DeliverySource::EnterKey:
        break;
    }
    return {};
}

void Delivery::PasteIntoTargetApp(QObject* sender, DeliverySource source)
{
    const std::optional<QString> target = targetAppTitle_ ? targetAppTitle_() : std::nullopt;
    if (!target) {
        if (messages_) {
            messages_->Error(QStringLiteral("바로 넣을 프로그램이 선택되어 있지 않습니다.\n"
                                            "[외부 프로그램으로 바로 넣기] 탭의 목록에서 프로그램을 고르세요. 목록이 비어 "
                                            "있으면 tavorin_apps.ini 파일을 확인하고 [목록 다시 불러오기]를 누르세요."));
        }
        return;
    }
    if (!windows_) return;

    std::optional<std::u16string> text;
    // No value stands for Enter; an empty caption still gives a value, the empty string.
    if (source != DeliverySource::EnterKey) text = TextOf(sender, source).toStdU16String();
    EventLoopWait wait;
    directinput::PasteIntoTargetApp(*windows_, clipboard_, wait, target->toStdU16String(), text);
}

void Delivery::CopyToClipboard(QObject* sender, DeliverySource source)
{
    clipboard_.SetText(TextOf(sender, source).toStdU16String());
}

void Delivery::DeliverOrCopy(QObject* sender, DeliverySource source)
{
    // Without the EnterKey test, TextOf's empty string would replace what the clipboard holds.
    if (state_.DirectInputMode) PasteIntoTargetApp(sender, source);
    else if (source != DeliverySource::EnterKey) CopyToClipboard(sender, source);
}
