#include "app/WindowPlacement.h"

#include <QCheckBox>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "app/WindowGeometry.h"
#include "common/seams/ScreenService.h"

namespace {

app::Rect ToRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

app::Size FrameSize(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return {frame.width(), frame.height()};
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window, ScreenService& screen, const QCheckBox* ckbAlwaysOnTop,
                                 std::function<bool()> accentBarOnly)
    : QObject(window)
    , window_(window)
    , screen_(screen)
    , ckbAlwaysOnTop_(ckbAlwaysOnTop)
    , accentBarOnly_(std::move(accentBarOnly))
{
    setObjectName(QStringLiteral("WindowPlacement"));
    // While the user drags the window the window manager owns its position;
    // it snaps once the moves have come to rest.
    snapTimer_.setSingleShot(true);
    snapTimer_.setInterval(kSnapDelayMs);
    connect(&snapTimer_, &QTimer::timeout, this, &WindowPlacement::SnapToScreenEdges);
    window_->installEventFilter(this);
}

void WindowPlacement::MoveTo(int left, int top)
{
    ++placing_;
    window_->move(left, top);
    // Until the window manager has framed a new window, Qt takes the point for
    // the client area's; the native window is told that it is the frame's.
    if (QWindow* native = window_->windowHandle(); native && native->handle())
        native->setFramePosition(QPoint(left, top));
    --placing_;
    placed_ = QPoint(left, top);
}

void WindowPlacement::ChangeWindowFlags(Qt::WindowFlags flags)
{
    // Restyle the native window in place: setWindowFlags() would make a new
    // one, hidden, and place it by its client area before the frame is known.
    window_->overrideWindowFlags(flags);
    if (QWindow* native = window_->windowHandle()) native->setFlags(flags);
}

void WindowPlacement::pmPositionToRightClick()
{
    const auto to = app::RightDockPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_));
    MoveTo(to.left, window_->y());
    MoveTo(window_->x(), to.top);
}

void WindowPlacement::pmPositionToLeftClick()
{
    const auto to =
        app::LeftDockPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_), accentBarOnly_());
    MoveTo(to.left, window_->y());
    MoveTo(window_->x(), to.top);
}

void WindowPlacement::N69Click()
{
    const auto to = app::CentredPosition(ToRect(screen_.PrimaryScreenGeometry()), FrameSize(window_));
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
    const bool onTop = ckbAlwaysOnTop_->isChecked();
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    ChangeWindowFlags(flags);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Move && placing_ == 0) snapTimer_.start();
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::SnapToScreenEdges()
{
    if (!window_->isVisible()) return;
    if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect frame = window_->frameGeometry();
    if (placed_ && frame.topLeft() == *placed_) return;
    const auto to = app::SnappedPosition(ToRect(frame), ToRect(screen_.PrimaryScreenGeometry()));
    if (to.left != frame.left() || to.top != frame.top()) MoveTo(to.left, to.top);
}
