#pragma once

#include "portuguese/MultiColumnMenu.h"

// PopupMenuEditor: the editor's context menu in three columns. Items that
// other parts of the window act on are here too, under their own names.
class EditorMenu : public MultiColumnMenu {
    Q_OBJECT
public:
    // The items that other parts of the window act on, by component name.
    struct MenuParts {
        QAction* N118 = nullptr;  // the selection into the storage box
        QAction* N129 = nullptr;  // the whole text into the storage box
        QAction* N121 = nullptr;  // the system's text editor
        QAction* pmPasteToOtherAppEditor = nullptr;
        QAction* pmPasteToOtherAppEditorLine = nullptr;  // its separator
        QAction* pmMagfyTextarea = nullptr;              // checkable
        QAction* pmTransparently = nullptr;              // checkable
        QAction* pmMinimize = nullptr;
        QAction* pmRestoreAccents = nullptr;   // the whole text or the selection
        QAction* pmAddToDictionary = nullptr;  // "사전에 추가"
        QAction* pmSpellingLine = nullptr;     // its separator
        QList<QAction*> suggestions;           // five, at the top
    };

    explicit EditorMenu(QWidget* parent = nullptr);

    const MenuParts& Parts() const { return items_; }

    // Over an unknown word: its suggestions (five at most) and "사전에 추가";
    // otherwise all hidden.
    void SetSpellingItems(const QStringList& suggestions, bool unknownWord = false);

    // The 18 letter items, small letters first.
    QList<QAction*> LetterItems() const;

private:
    MenuParts items_;
};
