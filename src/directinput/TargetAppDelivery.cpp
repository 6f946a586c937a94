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
        messages_.Error(QStringLiteral("바로 넣을 프로그램이 선택되어 있지 않습니다.\n"
                                       "[외부 프로그램으로 바로 넣기] 탭의 목록에서 프로그램을 고르세요. 목록이 비어 "
                                       "있으면 tavorin_apps.ini 파일을 확인하고 [목록 다시 불러오기]를 누르세요."));
        return PasteResult::NoWindow;
    }
    std::optional<std::u16string> units;
    if (text) units = text->toStdU16String();
    const QString what = text ? QStringLiteral("%1 UTF-16 units").arg(text->size()) : QStringLiteral("Enter");

    const directinput::FoundWindow found = directinput::FindTarget(windows_, target->toStdU16String());
    if (found.window == kNoWindow) {
        qCInfo(lcDirectInput).noquote() << "delivery of" << what << "to" << *target << "- no window found";
        Report(QStringLiteral("대상 프로그램을 찾을 수 없습니다"), true);
        return PasteResult::NoWindow;
    }
    // A title search may find a window the user did not mean: name it before the keys go.
    const bool changed = found.window != lastWindow_;
    lastWindow_ = found.window;
    const QString title =
        QString::fromStdU16String(windows_.WindowTitle(found.window, directinput::kTitleUnits));
    if (found.byTitle && changed) Report(QStringLiteral("바로 넣을 창: %1").arg(title), false);

    EventLoopWait wait;
    const PasteResult result = directinput::PasteIntoWindow(windows_, clipboard_, wait, found.window, units);
    qCInfo(lcDirectInput).noquote() << "delivery of" << what << "to" << *target << "(window" << found.window
                                    << (found.byTitle ? "found by title" : "found by class") << "\"" + title + "\")"
                                    << "-" << OutcomeName(result);
    if (result == PasteResult::NotActivated) {
        Report(text ? QStringLiteral("%1 창이 입력을 받지 않아 메모리에만 복사했습니다").arg(*target)
                    : QStringLiteral("%1 창이 입력을 받지 않았습니다").arg(*target),
               true);
    } else if (failureShown_) {
        Report(found.byTitle ? QStringLiteral("바로 넣을 창: %1").arg(title) : QString(), false);
    }
    return result;
}

void TargetAppDelivery::Report(const QString& status, bool failure)
{
    failureShown_ = failure;
    emit StatusText(status);
}
