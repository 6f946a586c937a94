#include "directinput/Delivery.h"

#include <QAbstractButton>
#include <QAction>

#include "app/TavorinState.h"
#include "util/Clipboard.h"

Delivery::Delivery(TavorinState& state, Clipboard& clipboard, QObject* parent)
    : QObject(parent), state_(state), clipboard_(clipboard)
{
}

QString Delivery::TextOf(QObject* sender, DeliverySource source) const
{
    switch (source) {
    case DeliverySource::ButtonCaption:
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

void Delivery::PasteIntoTargetApp(QObject* /*sender*/, DeliverySource /*source*/)
{
    // Delivery into another program arrives with the window-system backend.
}

void Delivery::CopyToClipboard(QObject* sender, DeliverySource source)
{
    clipboard_.SetText(TextOf(sender, source).toStdU16String());
}

void Delivery::DeliverOrCopy(QObject* sender, DeliverySource source)
{
    if (state_.DirectInputMode) PasteIntoTargetApp(sender, source);
    else if (source != DeliverySource::EnterKey) CopyToClipboard(sender, source);
}
