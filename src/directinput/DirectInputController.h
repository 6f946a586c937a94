#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/PageContext.h"

class DirectInputPage;
class QAction;
class QTabWidget;
class QWidget;

// The direct-input mode and the three delivery commands (editor text,
// storage-box item, pronunciation pair), with the captions of their menu
// items that name the selected target. The pages it reaches come in through
// the small hook structs below, so each page stays unaware of this class.
class DirectInputController : public QObject {
    Q_OBJECT
public:
    // The main window's parts that the mode switch shows, hides, paints and pages through.
    struct WindowParts {
        QWidget* window = nullptr;
        QWidget* panelLeft = nullptr;
        QWidget* panelRight = nullptr;
        QTabWidget* pageControl = nullptr;
        QAction* pmDirectInputMode = nullptr;      // checkable; chosen, it runs pmDirectInputModeClick
        QAction* pmShowOnlyLeftAcentos = nullptr;  // the accent-bar-only mode
        std::function<void()> pageControl1Change;
        // sbtnEnterSide of the accent bar.
        std::function<void(bool visible)> showEnterSide;
        // The delivery items and their separators: storage box, editor, pronunciation list.
        std::vector<std::function<void(bool visible)>> showDeliveryItems;
    };
    struct EditorHooks {
        std::function<QString()> text;  // Memo1's whole text
        QAction* pmPasteToOtherAppEditor = nullptr;
    };
    struct StorageBoxHooks {
        std::function<int()> itemCount;  // of ListBoxMemo
        std::function<std::optional<QString>()> selectedItem;
        QAction* pmPasteDirectToOtherAppMemo = nullptr;
    };
    struct PronunciationHooks {
        // The selected entry of ListViewPronunciation: its Hangul text and its pronunciation.
        std::function<std::optional<std::pair<QString, QString>>()> selectedPair;
        QAction* pmDirectInputPronunciation = nullptr;
    };

    DirectInputController(PageContext context, DirectInputPage& appList, WindowParts window, QObject* parent = nullptr);

    void SetEditor(EditorHooks editor) { editor_ = std::move(editor); }
    void SetStorageBox(StorageBoxHooks storageBox) { storageBox_ = std::move(storageBox); }
    void SetPronunciationList(PronunciationHooks pronunciation) { pronunciation_ = std::move(pronunciation); }

public slots:
    // Runs when pmDirectInputMode is chosen, after the menu has toggled its check mark.
    void pmDirectInputModeClick();

    void pmPasteToOtherAppEditorClick();
    void pmPasteDirectToOtherAppMemoClick();
    // Delivers in either mode: the double-click on the list comes here too.
    void pmDirectInputPronunciationClick();
    void ListViewPronunciationDblClick();

    // Caption rewrites: a click in the application list and the opening of the three menus.
    void ListBoxAppsClick();
    void PopupMenuEditorPopup();
    void pmMemoPopup();
    void pmListPronunciasPopup();

private:
    void PaintMode(bool on);
    void Deliver(const QString& text);

    PageContext context_;
    DirectInputPage& appList_;
    WindowParts window_;
    EditorHooks editor_;
    StorageBoxHooks storageBox_;
    PronunciationHooks pronunciation_;
};
