#pragma once

#include <QMenu>

// pmMain, the popup menu of the main window and of the accent bar.
class MainMenu : public QMenu {
    Q_OBJECT
public:
    // The commands, by their component names.
    struct MenuParts {
        QAction* N56 = nullptr;  // minimise
        QAction* pmPositionToRight = nullptr;
        QAction* pmPositionToLeft = nullptr;
        QAction* N69 = nullptr;                    // centre the window
        QAction* pmShowOnlyLeftAcentos = nullptr;  // checkable
        QAction* pmTransparentlyTwo = nullptr;     // checkable
        QAction* N102 = nullptr;                   // the editor page
        QAction* N103 = nullptr;                   // the pronunciation page
        QAction* N62 = nullptr;                    // the palette page
        QAction* pmDirectInputMode = nullptr;      // checkable
        QAction* Tavorin1 = nullptr;               // the About window
        QAction* N111 = nullptr;
        QAction* pmProjectAmbro = nullptr;
        QAction* N127 = nullptr;
        QAction* N109 = nullptr;
        QAction* N100 = nullptr;  // exit
    };

    explicit MainMenu(QWidget* parent = nullptr);

    const MenuParts& Parts() const { return items_; }

    // The item with the given component name (N56, pmPositionToRight, ...).
    QAction* Item(const char* name) const;

private:
    MenuParts items_;
};
