#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "common/Delivery.h"
#include "platform/WindowSystem.h"

struct TavorinState;
class Clipboard;
class DirectInputPage;
class MessageService;

// The delivery the window uses: into the window the application list's
// selected entry names, looked for among `windows` at the moment of delivery.
class TargetAppDelivery final : public QObject, public Delivery {
    Q_OBJECT
public:
    // `messages` tells the user that no entry is selected.
    TargetAppDelivery(const TavorinState& state, Clipboard& clipboard, WindowSystem& windows, MessageService& messages,
                      const DirectInputPage& appList, QObject* parent = nullptr);

    bool DirectInputOn() const override;
    PasteResult Deliver(const QString& text) override;
    PasteResult DeliverEnter() override;
    void Copy(const QString& text) override;

signals:
    // What the user should know about a delivery: the title of a window found
    // by a title search, or why nothing was typed; empty once a delivery works.
    void StatusText(const QString& text);

private:
    PasteResult Paste(const std::optional<QString>& text);
    void Report(const QString& status, bool failure);

    const TavorinState& state_;
    Clipboard& clipboard_;
    WindowSystem& windows_;
    MessageService& messages_;
    const DirectInputPage& appList_;
    WindowHandle lastWindow_ = kNoWindow;
    bool failureShown_ = false;
};
