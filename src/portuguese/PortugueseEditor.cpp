#include "portuguese/PortugueseEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include "common/EditorText.h"
#include "common/seams/MessageService.h"
#include "portuguese/MultiColumnMenu.h"
#include "util/Clipboard.h"

namespace {

QString WithLfBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

PortugueseEditor::PortugueseEditor(Clipboard& clipboard, MessageService& messages, QWidget* parent)
    : QPlainTextEdit(parent)
    , clipboard_(clipboard)
    , messages_(messages)
{
    setObjectName(QStringLiteral("Memo1"));
    setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

int PortugueseEditor::TextLength() const
{
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int PortugueseEditor::LimitLength(const QString& text)
{
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

bool PortugueseEditor::Fits(int addedLength) const
{
    if (maxLength_ <= 0) return true;
    const QTextCursor cursor = textCursor();
    int selected = 0;
    if (cursor.hasSelection()) {
        const QTextDocument* doc = document();
        selected = cursor.selectionEnd() - cursor.selectionStart() + doc->findBlock(cursor.selectionEnd()).blockNumber()
                   - doc->findBlock(cursor.selectionStart()).blockNumber();
    }
    return TextLength() - selected + addedLength <= maxLength_;
}

std::u16string PortugueseEditor::WholeText() const
{
    std::u16string text;
    WholeTextInto(text);
    return text;
}

void PortugueseEditor::WholeTextInto(std::u16string& text) const
{
    // Copying runs after every keystroke, so it stays near a bare copy: one
    // block copy, then Qt's vectorised search for the few paragraph breaks.
    const QString raw = document()->toRawText();
    const auto* from = reinterpret_cast<const char16_t*>(raw.utf16());
    text.assign(from, from + raw.size());
    const QStringView view(raw);
    for (qsizetype at = view.indexOf(QChar::ParagraphSeparator); at >= 0;
         at = view.indexOf(QChar::ParagraphSeparator, at + 1)) {
        text[static_cast<std::size_t>(at)] = u'\n';
    }
}

QString PortugueseEditor::WholeQText() const
{
    return EditorText(*this);
}

bool PortugueseEditor::LoadText(const QString& text)
{
    if (text == WholeQText()) return false;
    if (loadFilter_) {
        std::u16string filtered = text.toStdU16String();
        loadFilter_(filtered);
        setPlainText(QString::fromStdU16String(filtered));
    } else {
        setPlainText(text);
    }
    // A new text with its composition: nothing before it to go back to.
    document()->clearUndoRedoStacks();
    return true;
}

bool PortugueseEditor::InsertAtCaret(const QString& s)
{
    const QString text = WithLfBreaks(s);
    // Nothing to insert (a clipboard without text) fits whatever the length.
    if (!text.isEmpty() && maxLength_ > 0 && TextLength() + LimitLength(text) > maxLength_) {
        RefuseTooLong();
        return false;
    }
    // The caret, collapsed at the selection's start, moves behind the text as
    // it goes in; a composition the change handler runs here keeps it behind
    // the composed text.
    QTextCursor at(document());
    at.setPosition(textCursor().selectionStart());
    setTextCursor(at);
    at.insertText(text);
    QTextCursor behind = textCursor();
    behind.clearSelection();
    setTextCursor(behind);
    setFocus();
    return true;
}

LineCaret PortugueseEditor::CaretLine() const
{
    const int position = textCursor().selectionStart();
    const QTextBlock block = document()->findBlock(position);
    return {block.blockNumber(), position - block.position()};
}

void PortugueseEditor::PlaceCaret(LineCaret caret)
{
    QTextBlock block = document()->findBlockByNumber(caret.line);
    if (!block.isValid()) block = document()->lastBlock();
    const int position = block.position() + std::min(caret.column, block.length() - 1);
    const QTextCursor current = textCursor();
    if (!current.hasSelection() && current.position() == position) return;
    QTextCursor placed(document());
    placed.setPosition(position);
    setTextCursor(placed);
}

void PortugueseEditor::keyPressEvent(QKeyEvent* event)
{
    if (shortcutMenu_ && shortcutMenu_->TriggerShortcut(QKeySequence(event->keyCombination()))) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)) {
        CopySelection(event->matches(QKeySequence::Cut));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        emit UndoRequested(event->matches(QKeySequence::Redo));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteReplacingSelection(QString::fromStdU16String(clipboard_.Text()));
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool enter = IsEnter(event);
    const bool inserts = enter || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && !isReadOnly()) {
        if (!Fits(enter ? 2 : static_cast<int>(typed.size()))) {
            RefuseTyping();
            event->accept();
            return;
        }
        toldRefusal_ = false;
    }
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // A line break is always a paragraph break, never a soft line separator.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PortugueseEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !Fits(LimitLength(event->commitString()))) {
        RefuseTyping();
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void PortugueseEditor::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) PasteReplacingSelection(source->text());
}

void PortugueseEditor::CopySelection(bool cut)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return;
    clipboard_.SetText(WithLfBreaks(cursor.selectedText()).toStdU16String());
    if (cut && !isReadOnly()) {
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
}

void PortugueseEditor::PasteReplacingSelection(const QString& text)
{
    if (isReadOnly()) return;
    const QString lines = WithLfBreaks(text);
    if (lines.isEmpty()) return;
    if (!Fits(LimitLength(lines))) {
        RefuseTooLong();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(lines);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PortugueseEditor::RefuseTooLong()
{
    messages_.Information(
        QStringLiteral("편집창에는 %1자까지만 넣을 수 있습니다. 넣으려던 내용은 넣지 않았습니다.").arg(maxLength_));
}

void PortugueseEditor::RefuseTyping()
{
    QApplication::beep();
    if (toldRefusal_) return;
    toldRefusal_ = true;
    emit TypingRefused(
        QStringLiteral("편집창에는 %1자까지만 넣을 수 있어 입력하지 않았습니다. 내용을 줄이면 다시 입력할 수 있습니다.")
            .arg(maxLength_));
}
