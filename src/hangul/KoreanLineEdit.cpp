#include "hangul/KoreanLineEdit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

KoreanLineEdit::KoreanLineEdit(QWidget* parent) : QLineEdit(parent)
{
}

QString KoreanLineEdit::ShownText() const
{
    if (composition_.isEmpty()) return text();
    QString shown = text();
    shown.insert(cursorPosition(), composition_);
    return shown;
}

void KoreanLineEdit::FinishComposition()
{
    if (composition_.isEmpty()) return;
    if (hasFocus()) QGuiApplication::inputMethod()->commit();
    if (composition_.isEmpty()) return;
    QGuiApplication::inputMethod()->reset();
    composition_.clear();
    emit CompositionChanged();
}

void KoreanLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString before = composition_;
    // Set first: the text's change notification, sent from inside the base
    // handler, already reads the new composition.
    composition_ = event->preeditString();
    QLineEdit::inputMethodEvent(event);
    if (composition_ != before) emit CompositionChanged();
}
