#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

#include "common/Delivery.h"
#include "directinput/PasteAttempt.h"
#include "platform/WindowSystem.h"

struct TavorinState;
class Clipboard;
class DirectInputPage;
class MessageService;

// The delivery the window uses: into the window the application list's
// selected entry names, looked for among `windows` at the moment of delivery.
// Where the target comes to the front only later (X11), the keys wait for it
// while the event loop goes on, so the window stays responsive; deliveries
// asked for meanwhile follow in order.
class TargetAppDelivery final : public QObject, public Delivery {
    Q_OBJECT
public:
    // `messages` tells the user that no entry is selected.
    TargetAppDelivery(const TavorinState& state, Clipboard& clipboard, WindowSystem& windows, MessageService& messages,
                      const DirectInputPage& appList, QObject* parent = nullptr);
    ~TargetAppDelivery() override;

    bool DirectInputOn() const override;
    PasteResult Deliver(const QString& text) override;
    PasteResult DeliverEnter() override;
    void Copy(const QString& text) override;

    // Whether a delivery is still waiting for its target.
    bool Busy() const { return attempt_.has_value(); }

signals:
    // What the user should know about a delivery: the title of a window found
    // by a title search or a window other than the last one, or why nothing
    // was typed; empty once a delivery works again.
    void StatusText(const QString& text);
    // Every delivery's outcome, also of those that returned Pending.
    void Finished(PasteResult outcome);

private:
    struct Request {
        std::optional<QString> text;  // none: Enter
        QString entry;
    };

    PasteResult Paste(const std::optional<QString>& text);
    PasteResult Begin(const Request& request);
    void Poll();
    PasteResult Finish(PasteResult outcome);
    void RunQueued();
    void Report(const QString& status, bool failure);

    const TavorinState& state_;
    Clipboard& clipboard_;
    WindowSystem& windows_;
    MessageService& messages_;
    const DirectInputPage& appList_;

    std::optional<directinput::PasteAttempt> attempt_;
    Request current_;
    QString currentTitle_;
    bool currentByTitle_ = false;
    std::deque<Request> queued_;
    QTimer poll_;
    QElapsedTimer waited_;

    WindowHandle lastWindow_ = kNoWindow;
    bool failureShown_ = false;
};
