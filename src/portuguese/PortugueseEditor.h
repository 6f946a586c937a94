#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <string>

class Clipboard;
class MessageService;
class MultiColumnMenu;

// A caret as a logical line (a paragraph, not a wrapped display line) and a
// column within it.
struct LineCaret {
    int line = 0;
    int column = 0;
};

// Memo1: a plain-text area with word wrap and a limit on typed text. Its own
// clipboard commands go through the program's clipboard, and the shortcuts of
// its context menu come before its own keys.
class PortugueseEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxTypedLength = 4096;

    PortugueseEditor(Clipboard& clipboard, MessageService& messages, QWidget* parent = nullptr);

    void SetShortcutMenu(MultiColumnMenu* menu) { shortcutMenu_ = menu; }

    // Typing and inserting stop at this length; 0 lifts the limit. Text set
    // as a whole (a file, case conversion) may go beyond it.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }
    // The length as the limit counts it: a line break is CR LF, two characters.
    int TextLength() const;

    // The whole text with LF line breaks, exactly as held.
    std::u16string WholeText() const;
    // The same into `text`, whose storage is reused from call to call.
    void WholeTextInto(std::u16string& text) const;
    QString WholeQText() const;

    // Makes `text` (LF line breaks) the whole text as a new document; false,
    // and no change notification, when it equals the current text.
    bool LoadText(const QString& text);
    // Changes a text that LoadText is about to show: work done on the text
    // before the document holds it spares a long line a layout of its own.
    void SetLoadFilter(std::function<void(std::u16string&)> filter) { loadFilter_ = std::move(filter); }

    // `s` goes in at the start of the selection, which it does not replace;
    // the caret ends behind it and the editor takes the focus. Refused, with
    // a message, when the text would grow beyond the limit.
    bool InsertAtCaret(const QString& s);

    LineCaret CaretLine() const;
    // Collapses the selection at `caret`, the column kept within its line.
    void PlaceCaret(LineCaret caret);

signals:
    // Ctrl+Z (or the platform's redo keys, with `redo`): the owner decides
    // how far to go back, since a composition follows the change it composes.
    void UndoRequested(bool redo);
    // Typing was refused for the length limit: the first refusal after text
    // was last accepted says why, for the status bar; later ones only beep.
    void TypingRefused(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool Fits(int addedLength) const;
    static int LimitLength(const QString& text);
    void CopySelection(bool cut);
    void PasteReplacingSelection(const QString& text);
    void RefuseTooLong();
    void RefuseTyping();

    Clipboard& clipboard_;
    MessageService& messages_;
    MultiColumnMenu* shortcutMenu_ = nullptr;
    std::function<void(std::u16string&)> loadFilter_;
    int maxLength_ = kMaxTypedLength;
    bool toldRefusal_ = false;
};
