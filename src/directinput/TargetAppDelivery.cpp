/*
 * Delivers text or Enter to the selected program without blocking the event loop, one attempt at a
 * time. Paste reads the selected entry and either queues the request behind a running attempt or
 * hands it to Begin, which finds the window and starts a PasteAttempt. If that is not settled at
 * once, poll_ runs Poll until the keys are sent or kActivationLimit has passed; Finish then
 * reports the outcome and RunQueued starts what waits. A value in attempt_ marks a delivery as
 * running. Finished can be emitted before Deliver returns; after Pending it comes later, from the
 * timer.
 */
#include "directinput/TargetAppDelivery.h"

#include "common/Logging.h"
#include "common/TavorinState.h"
#include "common/seams/MessageService.h"
#include "directinput/DirectInputPage.h"
#include "directinput/TargetDelivery.h"
#include "util/Clipboard.h"

namespace {

QString What(const std::optional<QString>& text)
{
    return text ? QStringLiteral("%1 UTF-16 units").arg(text->size()) : QStringLiteral("Enter");
}

QString TargetNamed(const QString& title)
{
    return QStringLiteral("바로 넣을 창: %1").arg(title);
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
    // The target usually takes the focus within a few milliseconds.
    poll_.setTimerType(Qt::PreciseTimer);
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &TargetAppDelivery::Poll);
}

TargetAppDelivery::~TargetAppDelivery()
{
    // Only logged: no Finished is emitted for the running delivery or the queued ones.
    if (!attempt_) return;
    qCInfo(lcDirectInput).noquote() << "delivery of" << What(current_.text) << "to" << current_.entry
                                    << "- abandoned: the program ends;" << queued_.size() << "more queued";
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
    // No value is what makes the attempt send Enter; an empty QString would go through the
    // clipboard like any other text.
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
        emit Finished(PasteResult::NoWindow);
        return PasteResult::NoWindow;
    }
    // The entry is queued together with the text, so selecting another program meanwhile does not
    // redirect a waiting request.
    if (attempt_) {
        // Its clipboard text must stay until its keys have gone.
        queued_.push_back({text, *target});
        attempt_->AskAgain();
        qCInfo(lcDirectInput).noquote() << "delivery of" << What(text) << "to" << *target
                                        << "- queued behind one still waiting for its window";
        return PasteResult::Pending;
    }
    return Begin({text, *target});
}

PasteResult TargetAppDelivery::Begin(const Request& request)
{
    current_ = request;
    const directinput::FoundWindow found = directinput::FindTarget(windows_, request.entry.toStdU16String());
    if (found.window == kNoWindow) {
        qCInfo(lcDirectInput).noquote() << "delivery of" << What(request.text) << "to" << request.entry
                                        << "- no window found";
        Report(QStringLiteral("대상 프로그램을 찾을 수 없습니다"), true);
        emit Finished(PasteResult::NoWindow);
        return PasteResult::NoWindow;
    }
    currentTitle_ = QString::fromStdU16String(windows_.WindowTitle(found.window, directinput::kTitleUnits));
    currentByTitle_ = found.byTitle;
    // A title search may find a window the user did not mean, and a class may
    // find another window of the program than before: name it before the keys go.
    if (found.window != lastWindow_ && (found.byTitle || lastWindow_ != kNoWindow))
        Report(TargetNamed(currentTitle_), false);
    // Remembered for the test above. A window found by class while lastWindow_ is kNoWindow is not
    // named; a later delivery that finds another window is, and a repeat to the same one stays
    // quiet.
    lastWindow_ = found.window;
    qCInfo(lcDirectInput).noquote() << "delivery of" << What(request.text) << "to" << request.entry << "- window"
                                    << found.window << (found.byTitle ? "found by title" : "found by class")
                                    << "\"" + currentTitle_ + "\"";

    std::optional<std::u16string> units;
    if (request.text) units = request.text->toStdU16String();
    attempt_.emplace(windows_, clipboard_, found.window, std::move(units));
    // Started before Start, so the logged time and the limit include the activation call itself.
    waited_.start();
    if (const std::optional<PasteResult> outcome = attempt_->Start()) return Finish(*outcome);
    poll_.start();
    return PasteResult::Pending;
}

void TargetAppDelivery::Poll()
{
    if (!attempt_) return;
    if (attempt_->TrySend()) Finish(PasteResult::KeysSent);
    else if (waited_.hasExpired(directinput::kActivationLimit.count())) Finish(PasteResult::NotActivated);
    // Does nothing while the attempt still waits. Called here and not from Finish, so deliveries
    // that end at once are worked off in a loop instead of nesting Begin inside Finish.
    RunQueued();
}

PasteResult TargetAppDelivery::Finish(PasteResult outcome)
{
    // Timer and attempt are cleared before any signal goes out: a slot that delivers again then
    // begins a new attempt instead of queueing behind a finished one, and its timer is not stopped
    // afterwards.
    poll_.stop();
    attempt_.reset();
    const qint64 waited = waited_.elapsed();
    if (outcome == PasteResult::KeysSent) {
        qCInfo(lcDirectInput).noquote() << "delivery to" << current_.entry << "- keys sent after" << waited << "ms";
        // The failure no longer stands; a window found by its title stays named.
        if (failureShown_) Report(currentByTitle_ ? TargetNamed(currentTitle_) : QString(), false);
    } else {
        qCInfo(lcDirectInput).noquote() << "delivery to" << current_.entry << "- the window never took the focus in"
                                        << waited << "ms; no key was sent"
                                        << (current_.text ? "and the text is on the clipboard" : "");
        // A window without a title is named by its list entry.
        const QString name = currentTitle_.isEmpty() ? current_.entry : currentTitle_;
        Report(current_.text ? QStringLiteral("%1 창이 입력을 받지 않아 메모리에만 복사했습니다").arg(name)
                             : QStringLiteral("%1 창이 입력을 받지 않았습니다").arg(name),
               true);
    }
    emit Finished(outcome);
    return outcome;
}

void TargetAppDelivery::RunQueued()
{
    while (!attempt_ && !queued_.empty()) {
        // A copy, because pop_front destroys the element. Begin may leave attempt_ empty, when no
        // window is found or the keys go at once, and the loop then takes the next request.
        const Request next = queued_.front();
        queued_.pop_front();
        Begin(next);
    }
}

void TargetAppDelivery::Report(const QString& status, bool failure)
{
    // Lets the next successful Finish know that a failure is on show and has to be replaced.
    failureShown_ = failure;
    emit StatusText(status);
}
