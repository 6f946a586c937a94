#pragma once

#include "portuguese/MultiColumnMenu.h"

// PopupMenuEditor: the editor's context menu in three columns. Items that
// other parts of the window act on are here too, under their own names.
class EditorMenu : public MultiColumnMenu {
    Q_OBJECT
public:
    explicit EditorMenu(QWidget* parent = nullptr);

    // The 18 letter items, small letters first.
    QList<QAction*> LetterItems() const;
};
