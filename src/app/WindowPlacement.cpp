#include "app/WindowPlacement.h"

#include <QCheckBox>
#include <QEvent>
#include <QWidget>

#include "app/WindowGeometry.h"
#include "app/WindowParts.h"
#include "app/seams/ScreenService.h"

namespace {

placement::Rect ToRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

placement::Size FrameSize(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return {frame.width(), frame.height()};
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, ScreenService& screen, std::function<bool()> accentBarOnly)
    : QObject(window), window_(window), screen_(screen), accentBarOnly_(std::move(accentBarOnly))
{
    setObjectName(QStringLiteral("WindowPlacement"));
    window_->installEventFilter(this);
}

void WindowPlacement::MoveTo(int left, int top)
{
    ++placing_;
    window_->move(left, top);
    --placing_;
    placed_ = QPoint(left, top);
}

void WindowPlacement::ChangeWindowFlags(Qt::WindowFlags flags)
{
    if (window_->windowFlags() == flags) return;
    // A new set of flags makes a new native window, hidden; bring it back
    // where it was.
    const bool visible = window_->isVisible();
    const QPoint at = window_->pos();
    ++placing_;
    window_->setWindowFlags(flags);
    window_->move(at);
    if (visible) window_->show();
    --placing_;
    placed_ = at;
}

void WindowPlacement::pmPositionToRightClick()
{
    const auto to = placement::RightDockPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_));
    MoveTo(to.left, window_->y());
    MoveTo(window_->x(), to.top);
}

void WindowPlacement::pmPositionToLeftClick()
{
    const auto to =
        placement::LeftDockPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_), accentBarOnly_());
    MoveTo(to.left, window_->y());
    MoveTo(window_->x(), to.top);
}

void WindowPlacement::N69Click()
{
    const auto to = placement::CentredPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_));
    MoveTo(to.left, window_->y());
    MoveTo(window_->x(), to.top);
}

void WindowPlacement::N56Click()
{
    window_->showMinimized();
}

void WindowPlacement::pmMinimizeClick()
{
    N56Click();
}

void WindowPlacement::ckbAlwaysOnTopClick()
{
    ApplyAlwaysOnTop();
}

void WindowPlacement::ApplyAlwaysOnTop()
{
    const auto* box = FindWindowPart<QCheckBox>(window_, "ckbAlwaysOnTop");
    const bool onTop = box && box->isChecked();
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    ChangeWindowFlags(flags);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Move) SnapToScreenEdges();
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::SnapToScreenEdges()
{
    if (placing_ > 0 || !window_->isVisible()) return;
    if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect frame = window_->frameGeometry();
    if (placed_ && frame.topLeft() == *placed_) return;
    const auto to = placement::SnappedPosition(ToRect(frame), ToRect(screen_.PrimaryScreenGeometry()));
    if (to.left != frame.left() || to.top != frame.top()) MoveTo(to.left, to.top);
}
