#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "common/PageContext.h"
#include "dictionary/TypingRestorer.h"
#include "portuguese/TextFlash.h"
#include "util/PieceText.h"

class AccentDictionary;
class AccentPanel;
class CapitalMode;
class DottedFrame;
class EditorCommands;
class EditorMenu;
class IncrementalComposer;
class PortugueseEditor;
class QPlainTextEdit;
class SpellingHighlighter;
class UserWords;

// Page 0, "포르투갈어 쓰기": the Portuguese editor with its accent panel. While
// "악센트 자동 붙여주기" is ticked every change is composed; while "입력하는 내용을
// 메모리로 자동 복사" is ticked every change puts the text on the clipboard.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    EditorPage(PageContext context, QWidget* parent = nullptr);
    ~EditorPage() override;

    QPlainTextEdit* Memo1() const;
    PortugueseEditor* Editor() const { return memo_; }
    EditorMenu* PopupMenuEditor() const { return menu_; }
    CapitalMode& Capitals() { return *capitals_; }
    AccentDictionary& Dictionary() { return *dictionary_; }
    AccentPanel& Panel() { return *panel_; }
    void SetDirectInputControlsVisible(bool visible);
    // The editor with its dotted frame grows upwards over the accent panel, or
    // goes back; their bottoms stay put.
    void SetEnlarged(bool enlarged);
    void SetFlashWait(TextFlash::Wait wait);

    // No narrower than the accent panel's rows of buttons need: a narrow
    // window scrolls the page rather than squeeze their captions.
    QSize minimumSizeHint() const override;

signals:
    // The text for the status bar's file panel: the last file's path, or empty.
    void FilePanelTextChanged(const QString& text);
    // A choice kept in the settings changed: the restoring box or the language.
    void DictionarySettingsChanged();

public slots:
    void Memo1Change();
    void InsertAtCaret(const QString& s);
    void sbtnA1Click(QObject* sender);
    void ckbAutoAcentosClick();
    void ckbAutoCopyMemoClick();
    // "악센트 복원하기": the selection, or the whole text, as one undo step.
    void pmRestoreAccentsClick();

private:
    void UndoOrRedo(bool redo);
    void MirrorChange(int position, int removed, int added);
    void MirrorWholeText();
    // With "악센트 자동 복원" ticked: the word the last key ended, and the
    // word before it when that one was left for want of this one.
    void RestoreEndedWord();
    void RestoreSelectionOrAll();
    // Underlining follows "맞춤법 검사" and the loaded dictionary.
    void UpdateSpelling();
    void OnDictionaryReady();
    // Fills the spelling items of the menu for the word at `at` (viewport).
    void PrepareSpellingItems(const QPoint& at);
    void ReplaceSpellingWord(const QString& replacement);
    void AddSpellingWordToDictionary();
    UserWords& OwnWords();
    void PlaceAsDesigned();
    int PageControlHeight() const;

    PageContext context_;
    // The editor's text with LF breaks, kept current change by change: the
    // clipboard is offered a copy of it at every change and renders the text
    // only when someone pastes.
    PieceText mirror_;
    bool replaying_ = false;
    bool restoring_ = false;
    dictionary::TypingRestorer typing_;
    bool restoreWhenLoaded_ = false;
    AccentDictionary* dictionary_ = nullptr;
    SpellingHighlighter* highlighter_ = nullptr;
    std::unique_ptr<UserWords> ownWords_;
    // The unknown word the menu was opened over: its start and end.
    int spellingBegin_ = -1;
    int spellingEnd_ = -1;
    AccentPanel* panel_ = nullptr;
    DottedFrame* frame_ = nullptr;
    PortugueseEditor* memo_ = nullptr;
    EditorMenu* menu_ = nullptr;
    IncrementalComposer* composer_ = nullptr;
    CapitalMode* capitals_ = nullptr;
    EditorCommands* commands_ = nullptr;
};
