#include "hangul/KoreanLineEdit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include "hangul/OneLineValidator.h"

namespace {

// How long a dropped composition may take to come back from the input method.
constexpr qint64 kDroppedCommitWindowMs = 300;

}  // namespace

KoreanLineEdit::KoreanLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OneLineValidator(this));
}

QString KoreanLineEdit::ShownText() const
{
    if (composition_.isEmpty()) return text();
    QString shown = text();
    shown.insert(cursorPosition(), composition_);
    return shown;
}

void KoreanLineEdit::DropComposition()
{
    if (composition_.isEmpty()) return;
    // Some input methods (IBus Hangul among them) answer a reset by handing
    // their syllable in a moment later; it must not land in the field then.
    dropped_ = composition_;
    droppedAt_.start();
    QGuiApplication::inputMethod()->reset();
    QInputMethodEvent noComposition;
    QLineEdit::inputMethodEvent(&noComposition);
    composition_.clear();
    emit CompositionChanged();
}

void KoreanLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!dropped_.isEmpty() && !event->commitString().isEmpty()) {
        const bool late = event->commitString() == dropped_ && droppedAt_.elapsed() <= kDroppedCommitWindowMs;
        dropped_.clear();
        if (late) {
            QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
            inputMethodEvent(&withoutCommit);
            return;
        }
    }
    const QString before = composition_;
    // Set first: the text's change notification, sent from inside the base
    // handler, already reads the new composition.
    composition_ = event->preeditString();
    QLineEdit::inputMethodEvent(event);
    if (composition_ != before) emit CompositionChanged();
}
