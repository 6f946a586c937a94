#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "common/DataFile.h"
#include "common/PageContext.h"
#include "hangul/PronunciationFile.h"

class DataFile;
class PronunciationListMenu;
class PronunciationListView;
class QAction;
class QLineEdit;
class TranscriptionPanel;

// Page 1, "한글 발음": Hangul pronunciation and the saved list of pairs.
class PronunciationPage : public QWidget {
    Q_OBJECT
public:
    PronunciationPage(PageContext context, QWidget* parent = nullptr);
    ~PronunciationPage() override;

    QLineEdit* edCoreano() const;
    QLineEdit* edPronuncia() const;
    PronunciationListView* ListViewPronunciation() const { return list_; }
    std::optional<hangul::PronunciationPair> SelectedPair() const;
    // Direct input's command in the list menu; its action is connected by direct input.
    QAction* pmDirectInputPronunciation() const;

    void LoadPronunciationList();
    void SavePronunciationList(SaveTiming timing = SaveTiming::Now);
    void SetDirectInputControlsVisible(bool visible);

signals:
    // The list menu is about to open.
    void pmListPronunciasPopup();
    // The saved pairs changed.
    void Changed();
    // A double click on the list, with or without a selected item.
    void ListViewPronunciationDblClick();

public slots:
    void sbtnAddToListClick();
    void pmCopyHangleClick();
    void pmCopyPronunciationClick();
    void pmCopyHangleAndPronunciationClick();
    void N96Click();
    void N98Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter adds the pair; the key then goes on to the field as usual.
    void edCoreanoKeyDown(int key);
    void CopyText(const std::u16string& text);
    DataFile& File();

    PageContext context_;
    TranscriptionPanel* panel_ = nullptr;
    PronunciationListView* list_ = nullptr;
    PronunciationListMenu* pmListPronuncias_ = nullptr;
    std::unique_ptr<DataFile> file_;
};
