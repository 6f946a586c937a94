#include "app/PageScrollArea.h"

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent), page_(page)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The tab's own face shows through, as it did behind the bare page.
    viewport()->setAutoFillBackground(false);
    page_->setParent(this);
    page_->hide();
}

void PageScrollArea::showEvent(QShowEvent* event)
{
    if (!widget()) {
        setWidget(page_);
        page_->setAutoFillBackground(false);
    }
    QScrollArea::showEvent(event);
}
