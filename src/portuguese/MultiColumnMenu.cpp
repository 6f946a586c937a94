#include "portuguese/MultiColumnMenu.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kColumnGap = 6;

}  // namespace

MultiColumnMenu::MultiColumnMenu(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QAction* MultiColumnMenu::AddItem(const char* name, const QString& caption, Break columnBreak,
                                  const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    // Shortcuts act through TriggerShortcut only, where the owner asks.
    action->setShortcutContext(Qt::WidgetShortcut);
    entries_.push_back({action, columnBreak});
    connect(action, &QAction::changed, this, [this] {
        if (isVisible()) Relayout();
    });
    return action;
}

QAction* MultiColumnMenu::AddSeparator(const char* name, Break columnBreak)
{
    QAction* action = AddItem(name, QString(), columnBreak);
    action->setSeparator(true);
    return action;
}

QAction* MultiColumnMenu::Item(const char* name) const
{
    for (const Entry& entry : entries_) {
        if (entry.action->objectName() == QString::fromUtf8(name)) return entry.action;
    }
    return nullptr;
}

QList<QAction*> MultiColumnMenu::Items() const
{
    QList<QAction*> items;
    for (const Entry& entry : entries_) items << entry.action;
    return items;
}

int MultiColumnMenu::ColumnCount() const
{
    return cells_.empty() ? 0 : cells_.back().column + 1;
}

QAction* MultiColumnMenu::ActiveItem() const
{
    return active_ >= 0 ? cells_[active_].action : nullptr;
}

QRect MultiColumnMenu::ItemRect(const QAction* action) const
{
    for (const Cell& cell : cells_) {
        if (cell.action == action) return cell.rect;
    }
    return {};
}

void MultiColumnMenu::InitStyleOption(QStyleOptionMenuItem* option, const QAction* action, int shortcutWidth) const
{
    option->initFrom(this);
    option->palette = palette();
    option->state = QStyle::State_None;
    if (window()->isActiveWindow()) option->state |= QStyle::State_Active;
    if (action->isEnabled()) option->state |= QStyle::State_Enabled;
    else option->palette.setCurrentColorGroup(QPalette::Disabled);
    option->font = font();
    option->fontMetrics = fontMetrics();
    option->maxIconWidth = 0;
    option->reservedShortcutWidth = shortcutWidth;
    option->menuHasCheckableItems = false;
    for (const Entry& entry : entries_) option->menuHasCheckableItems |= entry.action->isCheckable();
    if (action->isSeparator()) {
        option->menuItemType = QStyleOptionMenuItem::Separator;
        return;
    }
    option->menuItemType = QStyleOptionMenuItem::Normal;
    option->checkType = action->isCheckable() ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    option->checked = action->isChecked();
    QString text = action->text();
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (!action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    option->text = text;
}

void MultiColumnMenu::Relayout()
{
    cells_.clear();
    columnShortcutWidth_.clear();
    barsBefore_.clear();
    QStyle* st = style();
    const int frame = st->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int hMargin = st->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const int vMargin = st->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
    const QFontMetrics metrics = fontMetrics();

    struct Sized {
        QAction* action;
        QSize size;
        int column;
    };
    std::vector<Sized> sized;
    std::vector<bool> barBefore;
    int column = -1;
    bool pendingBreak = false;
    bool pendingBar = false;
    for (const Entry& entry : entries_) {
        pendingBreak |= entry.columnBreak != Break::None;
        pendingBar |= entry.columnBreak == Break::ColumnWithBar;
        if (!entry.action->isVisible()) continue;
        if (column < 0 || pendingBreak) {
            ++column;
            barBefore.push_back(column > 0 && pendingBar);
            columnShortcutWidth_.push_back(0);
        }
        pendingBreak = pendingBar = false;
        QStyleOptionMenuItem option;
        InitStyleOption(&option, entry.action, 0);
        QString text = option.text;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            columnShortcutWidth_[column] =
                std::max(columnShortcutWidth_[column], metrics.horizontalAdvance(text.mid(tab + 1)));
            text.truncate(tab);
        }
        const QSize contents(metrics.horizontalAdvance(text), metrics.height());
        sized.push_back({entry.action, st->sizeFromContents(QStyle::CT_MenuItem, &option, contents, this), column});
    }

    const int columns = column + 1;
    std::vector<int> widths(columns, 0);
    std::vector<int> heights(columns, 0);
    for (const Sized& item : sized) {
        widths[item.column] = std::max(widths[item.column], item.size.width() + columnShortcutWidth_[item.column]);
        heights[item.column] += item.size.height();
    }
    std::vector<int> lefts(columns, 0);
    int x = frame + hMargin;
    for (int c = 0; c < columns; ++c) {
        if (c > 0) {
            if (barBefore[c]) barsBefore_.push_back(x + kColumnGap / 2);
            x += kColumnGap;
        }
        lefts[c] = x;
        x += widths[c];
    }
    std::vector<int> tops(columns, frame + vMargin);
    for (const Sized& item : sized) {
        cells_.push_back({item.action,
                          QRect(lefts[item.column], tops[item.column], widths[item.column], item.size.height()),
                          item.column});
        tops[item.column] += item.size.height();
    }
    const int tallest = columns > 0 ? *std::max_element(heights.begin(), heights.end()) : 0;
    size_ = QSize(x + hMargin + frame, tallest + 2 * (frame + vMargin));
    if (active_ >= static_cast<int>(cells_.size())) active_ = -1;
    resize(size_);
    update();
}

QSize MultiColumnMenu::sizeHint() const
{
    return size_;
}

void MultiColumnMenu::Popup(const QPoint& globalPos)
{
    emit aboutToShow();
    active_ = -1;
    pressedInside_ = false;
    Relayout();
    QPoint at = globalPos;
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size_.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size_.height())));
    }
    move(at);
    show();
    setFocus(Qt::PopupFocusReason);
}

bool MultiColumnMenu::TriggerShortcut(const QKeySequence& keys)
{
    for (const Entry& entry : entries_) {
        QAction* action = entry.action;
        if (!action->shortcut().isEmpty() && action->shortcut() == keys && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void MultiColumnMenu::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        QStyleOptionMenuItem option;
        InitStyleOption(&option, cell.action, columnShortcutWidth_[cell.column]);
        option.rect = cell.rect;
        if (static_cast<int>(i) == active_) option.state |= QStyle::State_Selected;
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
    const int frameWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    painter.setPen(palette().color(QPalette::Mid));
    for (int x : barsBefore_) painter.drawLine(x, frameWidth + 2, x, height() - frameWidth - 3);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = frameWidth;
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
}

bool MultiColumnMenu::Selectable(int cell) const
{
    const QAction* action = cells_[cell].action;
    return !action->isSeparator() && action->isEnabled();
}

int MultiColumnMenu::CellAt(const QPoint& pos) const
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].rect.contains(pos)) return static_cast<int>(i);
    }
    return -1;
}

void MultiColumnMenu::SetActive(int cell)
{
    if (cell == active_) return;
    active_ = cell;
    update();
}

void MultiColumnMenu::MoveVertically(int step)
{
    if (cells_.empty()) return;
    if (active_ < 0) {
        // Nothing chosen yet: start at the top, or at the bottom going up.
        const int count = static_cast<int>(cells_.size());
        for (int i = 0; i < count; ++i) {
            const int cell = step > 0 ? i : count - 1 - i;
            if (Selectable(cell)) return SetActive(cell);
        }
        return;
    }
    std::vector<int> column;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].column == cells_[active_].column) column.push_back(static_cast<int>(i));
    }
    const int size = static_cast<int>(column.size());
    int at = static_cast<int>(std::find(column.begin(), column.end(), active_) - column.begin());
    for (int tries = 0; tries < size; ++tries) {
        at = (at + step + size) % size;
        if (Selectable(column[at])) return SetActive(column[at]);
    }
}

void MultiColumnMenu::MoveAcross(int step)
{
    const int columns = ColumnCount();
    if (columns == 0) return;
    if (active_ < 0) return MoveVertically(1);
    const int y = cells_[active_].rect.center().y();
    int column = cells_[active_].column;
    for (int tries = 0; tries < columns; ++tries) {
        column = (column + step + columns) % columns;
        int best = -1;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i].column != column || !Selectable(static_cast<int>(i))) continue;
            if (best < 0 || std::abs(cells_[i].rect.center().y() - y) < std::abs(cells_[best].rect.center().y() - y))
                best = static_cast<int>(i);
        }
        if (best >= 0) return SetActive(best);
    }
}

void MultiColumnMenu::Choose(int cell)
{
    if (cell < 0 || !Selectable(cell)) return;
    QAction* action = cells_[cell].action;
    hide();
    emit triggered(action);
    action->trigger();
}

void MultiColumnMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        MoveVertically(1);
        break;
    case Qt::Key_Up:
        MoveVertically(-1);
        break;
    case Qt::Key_Right:
        MoveAcross(1);
        break;
    case Qt::Key_Left:
        MoveAcross(-1);
        break;
    case Qt::Key_Home:
        SetActive(-1);
        MoveVertically(1);
        break;
    case Qt::Key_End:
        SetActive(-1);
        MoveVertically(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Choose(active_);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void MultiColumnMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int cell = CellAt(event->position().toPoint());
    SetActive(cell >= 0 && Selectable(cell) ? cell : -1);
}

void MultiColumnMenu::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);  // a popup closes on a click outside
        return;
    }
    pressedInside_ = true;
    event->accept();
}

void MultiColumnMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the click that opened the menu chooses nothing.
    if (!pressedInside_) return;
    pressedInside_ = false;
    Choose(CellAt(event->position().toPoint()));
}

void MultiColumnMenu::leaveEvent(QEvent* /*event*/)
{
    SetActive(-1);
}

void MultiColumnMenu::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    pressedInside_ = false;
    emit aboutToHide();
}
