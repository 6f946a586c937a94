#include "portuguese/DocumentLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

bool EditLines(QTextDocument& document, int first, int last, bool joinPrevious, const LineEditFor& editFor)
{
    QTextCursor cursor(&document);
    bool editing = false;
    for (QTextBlock line = document.findBlockByNumber(last); line.isValid() && line.blockNumber() >= first;
         line = line.previous()) {
        const std::optional<portuguese::LineEdit> edit = editFor(line);
        if (!edit) continue;
        if (!editing) {
            if (joinPrevious) cursor.joinPreviousEditBlock();
            else cursor.beginEditBlock();
            editing = true;
        }
        const int begin = line.position() + static_cast<int>(edit->begin);
        cursor.setPosition(begin);
        cursor.setPosition(begin + static_cast<int>(edit->removed), QTextCursor::KeepAnchor);
        cursor.insertText(QString::fromStdU16String(edit->inserted));
    }
    if (editing) cursor.endEditBlock();
    return editing;
}

std::u16string LineText(const QTextBlock& line, int from, int to)
{
    if (from == 0 && to == line.length() - 1) return LineText(line);
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + from);
    cursor.setPosition(line.position() + to, QTextCursor::KeepAnchor);
    return cursor.selectedText().toStdU16String();
}

std::u16string LineText(const QTextBlock& line)
{
    return line.text().toStdU16String();
}
