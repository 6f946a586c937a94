#pragma once

#include <QMenu>

// pmListPronuncias, the popup menu of the pronunciation list.
class PronunciationListMenu : public QMenu {
    Q_OBJECT
public:
    explicit PronunciationListMenu(QWidget* parent = nullptr);

    // The item with the given component name (pmCopyHangle, N96, ...).
    QAction* Item(const char* name) const;
};
