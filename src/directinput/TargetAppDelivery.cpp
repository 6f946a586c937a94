#include "directinput/TargetAppDelivery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "common/Logging.h"
#include "common/TavorinState.h"
#include "common/seams/MessageService.h"
#include "directinput/DirectInputPage.h"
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
            if (ready()) return true;
            if (clock.hasExpired(limit.count())) return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
    }
};

const char* OutcomeName(PasteResult result)
{
    switch (result) {
    case PasteResult::NoWindow:
        return "no window found";
    case PasteResult::KeysSent:
        return "keys sent";
    case PasteResult::NotActivated:
        return "the target never took the focus";
    }
    return "";
}

}  // namespace

TargetAppDelivery::TargetAppDelivery(const TavorinState& state, Clipboard& clipboard, WindowSystem& windows,
                                     MessageService& messages, const DirectInputPage& appList, QObject* parent)
    : QObject(parent)
    , state_(state)
    , clipboard_(clipboard)
    , windows_(windows)
    , messages_(messages)
    , appList_(appList)
{
    setObjectName(QStringLiteral("Delivery"));
}

bool TargetAppDelivery::DirectInputOn() const
{
    return state_.DirectInputMode;
}

PasteResult TargetAppDelivery::Deliver(const QString& text)
{
    return Paste(text);
}

PasteResult TargetAppDelivery::DeliverEnter()
{
    return Paste(std::nullopt);
}

void TargetAppDelivery::Copy(const QString& text)
{
    qCInfo(lcDirectInput) << "copy:" << text.size() << "UTF-16 units to the clipboard";
    clipboard_.SetText(text.toStdU16String());
}

PasteResult TargetAppDelivery::Paste(const std::optional<QString>& text)
{
    const std::optional<QString> target = appList_.TargetAppTitle();
    if (!target) {
        qCInfo(lcDirectInput) << "delivery: no application list entry is selected";
        messages_.Error(
            QStringLiteral("바로 넣을 프로그램이 선택되어 있지 않습니다.\n"
                           "[외부 프로그램으로 바로 넣기] 탭의 목록에서 프로그램을 고르세요. 목록이 비어 "
                           "있으면 tavorin_apps.ini 파일을 확인하고 [목록 다시 불러오기]를 누르세요."));
        return PasteResult::NoWindow;
    }
    std::optional<std::u16string> units;
    if (text) units = text->toStdU16String();
    EventLoopWait wait;
    const PasteResult result =
        directinput::PasteIntoTargetApp(windows_, clipboard_, wait, target->toStdU16String(), units);
    qCInfo(lcDirectInput).noquote() << "delivery of"
                                    << (text ? QStringLiteral("%1 UTF-16 units").arg(text->size())
                                             : QStringLiteral("Enter"))
                                    << "to" << *target << "-" << OutcomeName(result);
    return result;
}
