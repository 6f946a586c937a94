#include "app/AccentBarOnlyMode.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

#include "app/WindowPlacement.h"
#include "common/MainWindowFacts.h"

namespace {

Qt::WindowFlags TitleBarButtons(Qt::WindowFlags flags, bool minimiseAndMaximise)
{
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimiseAndMaximise);
    flags.setFlag(Qt::WindowMaximizeButtonHint, minimiseAndMaximise);
    return flags;
}

}  // namespace

AccentBarOnlyMode::AccentBarOnlyMode(QWidget* window, WindowPlacement& placement, QAction* pmShowOnlyLeftAcentos,
                                     QAction* pmDirectInputMode, std::vector<QWidget*> besideTheBar)
    : QObject(window)
    , window_(window)
    , placement_(placement)
    , mark_(pmShowOnlyLeftAcentos)
    , directInputMark_(pmDirectInputMode)
    , besideTheBar_(std::move(besideTheBar))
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
    window_->setMinimumWidth(common::kAccentBarWidth);
    window_->setMaximumWidth(common::kAccentBarWidth);
    window_->resize(common::kAccentBarWidth, window_->height());
}

void AccentBarOnlyMode::SwitchOff()
{
    placement_.ChangeWindowFlags(TitleBarButtons(window_->windowFlags(), true));
    const int width =
        directInputMark_ && directInputMark_->isChecked() ? common::kDirectInputWidth : common::kFullWidth;
    window_->setMinimumWidth(width);
    window_->setMaximumWidth(QWIDGETSIZE_MAX);
    window_->resize(width, window_->height());
    SetPartsVisible(true);
}

void AccentBarOnlyMode::SetPartsVisible(bool visible)
{
    if (visible) {
        for (auto part = besideTheBar_.rbegin(); part != besideTheBar_.rend(); ++part) (*part)->setVisible(true);
    } else {
        for (QWidget* part : besideTheBar_) part->setVisible(false);
    }
}
