#include "portuguese/TextFlash.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

TextFlash::TextFlash(QWidget& target)
    : target_(target)
    , wait_([](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); })
{}

void TextFlash::SetBackground(const QColor& colour)
{
    QPalette colours = target_.palette();
    colours.setColor(QPalette::Base, colour);
    target_.setPalette(colours);
}

void TextFlash::Run(const QColor& tint)
{
    SetBackground(tint);
    QApplication::processEvents();
    wait_(kPauseMilliseconds);
    QApplication::processEvents();
    SetBackground(QApplication::palette(&target_).color(QPalette::Base));
    wait_(kPauseMilliseconds);
    QApplication::processEvents();
}
