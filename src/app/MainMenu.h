#pragma once

#include <QMenu>

// pmMain, the popup menu of the main window and of the accent bar.
class MainMenu : public QMenu {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The item with the given component name (N56, pmPositionToRight, ...).
    QAction* Item(const char* name) const;
};
