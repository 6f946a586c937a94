#pragma once

#include <QKeySequence>
#include <QWidget>

#include <vector>

class QAction;
class QStyleOptionMenuItem;

// A popup menu whose items stand in columns. It behaves like a menu: the
// arrow keys move between items (up and down within a column, left and right
// across columns), Enter or Space or a click chooses, Escape or a click
// outside closes; it shows check marks and shortcuts, and captions exactly as
// they are (an "&" is no accelerator).
class MultiColumnMenu : public QWidget {
    Q_OBJECT
public:
    enum class Break {
        None,
        Column,
        ColumnWithBar
    };

    explicit MultiColumnMenu(QWidget* parent = nullptr);

    // Items are QActions named `name`, children of the menu.
    QAction* AddItem(const char* name, const QString& caption, Break columnBreak = Break::None,
                     const QKeySequence& shortcut = {});
    QAction* AddSeparator(const char* name, Break columnBreak = Break::None);
    QAction* Item(const char* name) const;
    QList<QAction*> Items() const;

    // Opens at `globalPos`, kept on its screen; returns at once.
    void Popup(const QPoint& globalPos);

    // Triggers the visible, enabled item whose shortcut is `keys`.
    bool TriggerShortcut(const QKeySequence& keys);

    QAction* ActiveItem() const;
    // Where a shown item stands, in the menu's coordinates; empty when hidden.
    QRect ItemRect(const QAction* action) const;
    int ColumnCount() const;

signals:
    void aboutToShow();
    void aboutToHide();
    void triggered(QAction* action);

protected:
    QSize sizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Entry {
        QAction* action;
        Break columnBreak;
    };
    struct Cell {
        QAction* action;
        QRect rect;
        int column;
    };

    void Relayout();
    void InitStyleOption(QStyleOptionMenuItem* option, const QAction* action, int shortcutWidth) const;
    bool Selectable(int cell) const;
    int CellAt(const QPoint& pos) const;
    void SetActive(int cell);
    void MoveVertically(int step);
    void MoveAcross(int step);
    void Choose(int cell);

    std::vector<Entry> entries_;
    std::vector<Cell> cells_;
    std::vector<int> columnShortcutWidth_;
    std::vector<int> barsBefore_;  // x of each bar drawn between columns
    QSize size_;
    int active_ = -1;
    bool pressedInside_ = false;
};
