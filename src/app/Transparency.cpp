#include "app/Transparency.h"

#include <QAction>
#include <QWidget>

Transparency::Transparency(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("Transparency"));
}

void Transparency::AddMark(QAction* mark)
{
    if (!mark || marks_.contains(mark)) return;
    mark->setCheckable(true);
    mark->setChecked(on_);
    marks_.append(mark);
}

void Transparency::pmTransparentlyClick()
{
    Toggle();
}

void Transparency::pmTransparentlyTwoClick()
{
    Toggle();
}

void Transparency::Toggle()
{
    // Our own flag, not a mark: a menu click has already flipped its own mark.
    on_ = !on_;
    for (const QPointer<QAction>& mark : marks_) {
        if (mark) mark->setChecked(on_);
    }
    window_->setWindowOpacity(on_ ? kOpacity / 255.0 : 1.0);
}
