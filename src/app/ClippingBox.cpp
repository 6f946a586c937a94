#include "app/ClippingBox.h"

#include <QEvent>

#include <algorithm>

ClippingBox::ClippingBox(QWidget* content, QWidget* parent) : QWidget(parent), content_(content)
{
    content_->setParent(this);
    content_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ClippingBox::sizeHint() const
{
    return content_->sizeHint();
}

QSize ClippingBox::minimumSizeHint() const
{
    return {0, content_->sizeHint().height()};
}

void ClippingBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceContent();
}

bool ClippingBox::eventFilter(QObject* watched, QEvent* event)
{
    // The content's wishes changed: a caption or a font.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        PlaceContent();
    }
    return QWidget::eventFilter(watched, event);
}

void ClippingBox::PlaceContent()
{
    content_->setGeometry(0, 0, std::max(width(), content_->sizeHint().width()), height());
}
