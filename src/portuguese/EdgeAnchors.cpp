#include "portuguese/EdgeAnchors.h"

#include <QEvent>
#include <QWidget>

EdgeAnchors::EdgeAnchors(QWidget& parent) : QObject(&parent), parent_(parent), lastSize_(parent.size())
{
    parent_.installEventFilter(this);
}

void EdgeAnchors::Anchor(QWidget* child, bool stretchHeight)
{
    children_.push_back({child, stretchHeight, child->size(), child->size()});
}

bool EdgeAnchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &parent_ && event->type() == QEvent::Resize) {
        const QSize grown = parent_.size() - lastSize_;
        lastSize_ = parent_.size();
        for (Anchored& child : children_) {
            if (child.widget->size() != child.given) child.wanted = child.widget->size();  // placed anew
            child.wanted += QSize(grown.width(), child.stretchHeight ? grown.height() : 0);
            child.given = child.wanted.expandedTo(QSize(0, 0));
            child.widget->resize(child.given);
        }
    }
    return QObject::eventFilter(watched, event);
}
