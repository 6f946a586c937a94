#include "app/AccentBarOnlyMode.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

#include "app/WindowParts.h"
#include "app/WindowPlacement.h"

namespace {

// Hidden in this order and shown again in the reverse one. The bottom row of
// labels and font controls has no room in a 90-pixel window either.
const char* const kPartsBesideTheBar[] = {"PageControl1", "PanelRight", "PanelBottom"};

Qt::WindowFlags TitleBarButtons(Qt::WindowFlags flags, bool minimiseAndMaximise)
{
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimiseAndMaximise);
    flags.setFlag(Qt::WindowMaximizeButtonHint, minimiseAndMaximise);
    return flags;
}

}  // namespace

AccentBarOnlyMode::AccentBarOnlyMode(QWidget* window, WindowPlacement& placement, QAction* pmShowOnlyLeftAcentos,
                                     QAction* pmDirectInputMode)
    : QObject(window)
    , window_(window)
    , placement_(placement)
    , mark_(pmShowOnlyLeftAcentos)
    , directInputMark_(pmDirectInputMode)
{
    setObjectName(QStringLiteral("AccentBarOnlyMode"));
}

void AccentBarOnlyMode::pmShowOnlyLeftAcentosClick()
{
    // Our own flag, not the mark: a menu click has already flipped the mark.
    on_ = !on_;
    mark_->setChecked(on_);
    const QPoint at = window_->pos();
    if (on_) SwitchOn();
    else SwitchOff();
    // A new width can make Qt forget that the position is the frame's (at the
    // first activation the frame is not known yet), so the edges are set anew.
    placement_.MoveTo(std::max(at.x(), 0), at.y());
}

void AccentBarOnlyMode::SwitchOn()
{
    SetPartsVisible(false);
    placement_.ChangeWindowFlags(TitleBarButtons(window_->windowFlags(), false));
    window_->setMinimumWidth(kBarWidth);
    window_->setMaximumWidth(kBarWidth);
    window_->resize(kBarWidth, window_->height());
}

void AccentBarOnlyMode::SwitchOff()
{
    placement_.ChangeWindowFlags(TitleBarButtons(window_->windowFlags(), true));
    const int width = directInputMark_ && directInputMark_->isChecked() ? kDirectInputWidth : kFullWidth;
    window_->setMinimumWidth(width);
    window_->setMaximumWidth(QWIDGETSIZE_MAX);
    window_->resize(width, window_->height());
    SetPartsVisible(true);
}

void AccentBarOnlyMode::SetPartsVisible(bool visible)
{
    const int count = static_cast<int>(std::size(kPartsBesideTheBar));
    for (int i = 0; i < count; ++i) {
        const char* name = kPartsBesideTheBar[visible ? count - 1 - i : i];
        if (QWidget* part = FindWindowPart<QWidget>(window_, name)) part->setVisible(visible);
    }
}
