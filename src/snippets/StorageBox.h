#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "common/DataFile.h"
#include "common/PageContext.h"

class DataFile;
class QAction;
class QListView;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class StorageBoxModel;

// The storage box of snippets along the window's right edge, kept between runs
// in the memo file.
class StorageBox : public QFrame {
    Q_OBJECT
public:
    StorageBox(PageContext context, QWidget* parent = nullptr);
    ~StorageBox() override;

    void SaveStorageBox(SaveTiming timing = SaveTiming::Now);
    void SetDirectInputControlsVisible(bool visible);

    // The editor the N118/N129 commands take their text from.
    void SetEditor(QPlainTextEdit* editor) { editor_ = editor; }

    QMenu* pmMemo() const { return pmMemo_; }
    QListView* ListBoxMemo() const { return listBoxMemo_; }
    // Direct input's command in the menu; its action is connected by direct input.
    QAction* pmPasteDirectToOtherAppMemo() const { return pasteDirect_; }
    // The menu item with the given component name (pmCopyItemToClipboard, N71, ...).
    QAction* Item(const char* name) const;

    // The items in list order, exactly as added (line breaks included).
    const QStringList& Items() const;
    bool HasSelectedItem() const;
    // Empty when no item is selected.
    QString SelectedItemText() const;

signals:
    // The menu is about to open.
    void pmMemoPopup();
    // The items changed.
    void Changed();

public slots:
    void LoadStorageBox();

    void SpeedButton24Click();
    void ListBoxMemoDblClick();
    void pmCopyItemToClipboardClick();
    void pmPasteToMyListClick();
    void pmNewItemMemoClick();
    void pmDeleteItemFromMyListClick();
    void pmEmptyMyListClick();
    void pmReopenMemoClick();
    void N68Click();
    void N120Click();

    // Commands of the editor's menu.
    void N118Click();
    void N129Click();
    void N121Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    DataFile& MemoFile();
    int SelectedRow() const;
    void OpenNewMemo();

    PageContext context_;
    QToolButton* speedButton24_ = nullptr;
    QListView* listBoxMemo_ = nullptr;
    StorageBoxModel* model_ = nullptr;
    QMenu* pmMemo_ = nullptr;
    QAction* pasteDirect_ = nullptr;
    QAction* pasteDirectLine_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    std::unique_ptr<DataFile> memoFile_;
};
