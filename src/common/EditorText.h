#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

// The editor's whole text as held, with LF line breaks: the one way every
// command reads it. toPlainText would turn U+00A0 into a space and U+2028
// into a line break, which copying and saving keep.
inline QString EditorText(const QPlainTextEdit& editor)
{
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
