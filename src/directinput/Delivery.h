#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "directinput/DeliverySource.h"

struct TavorinState;
class Clipboard;
class MessageService;
class WindowSystem;

// Hands a caption or a text out: straight into the target program while
// direct input is on, to the clipboard while it is off.
class Delivery : public QObject {
    Q_OBJECT
public:
    Delivery(TavorinState& state, Clipboard& clipboard, QObject* parent = nullptr);

    // Where deliveries go: the application-list entry `targetAppTitle` gives at
    // the moment of delivery (none while nothing is selected), looked for among
    // `windows` (null: nothing is ever found). `messages` tells the user that
    // no entry is selected. Until this is called nothing is delivered.
    void SetTarget(WindowSystem* windows, MessageService* messages,
                   std::function<std::optional<QString>()> targetAppTitle);

    void PasteIntoTargetApp(QObject* sender, DeliverySource source);
    void CopyToClipboard(QObject* sender, DeliverySource source);

    // The choosing handlers' contract: deliver while the mode is on, copy while
    // it is off; the Enter key does nothing while it is off.
    void DeliverOrCopy(QObject* sender, DeliverySource source);

    // The text `source` stands for, taken from `sender` or the pending text.
    QString TextOf(QObject* sender, DeliverySource source) const;

private:
    TavorinState& state_;
    Clipboard& clipboard_;
    WindowSystem* windows_ = nullptr;
    MessageService* messages_ = nullptr;
    std::function<std::optional<QString>()> targetAppTitle_;
};
