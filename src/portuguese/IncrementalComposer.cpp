#include "portuguese/IncrementalComposer.h"

#include <QTextBlock>
#include <QTextDocument>

#include "portuguese/AccentRules.h"
#include "portuguese/DocumentLines.h"
#include "portuguese/PortugueseEditor.h"

IncrementalComposer::IncrementalComposer(PortugueseEditor& editor) : QObject(&editor), editor_(editor)
{
    connect(editor_.document(), &QTextDocument::contentsChange, this, &IncrementalComposer::OnContentsChange);
}

void IncrementalComposer::OnContentsChange(int position, int removed, int added)
{
    if (applying_) return;
    const int end = position + added;
    if (dirtyBegin_ < 0) {
        dirtyBegin_ = position;
        dirtyEnd_ = end;
        return;
    }
    // Carry the stretch already noted through this change, generously.
    const auto carry = [&](int at) {
        if (at <= position) return at;
        if (at >= position + removed) return at - removed + added;
        return end;
    };
    dirtyBegin_ = std::min(carry(dirtyBegin_), position);
    dirtyEnd_ = std::max(carry(dirtyEnd_), end);
}

void IncrementalComposer::ForgetChanges()
{
    knownComposed_ = false;
    dirtyBegin_ = dirtyEnd_ = -1;
}

void IncrementalComposer::ComposeChanges()
{
    const LineCaret caret = editor_.CaretLine();
    QTextDocument& document = *editor_.document();
    const int lastPosition = document.characterCount() - 1;
    int first = 0;
    int last = -1;
    if (!knownComposed_) {
        last = document.blockCount() - 1;
    } else if (dirtyBegin_ >= 0) {
        dirtyBegin_ = std::min(dirtyBegin_, lastPosition);
        dirtyEnd_ = std::clamp(dirtyEnd_, dirtyBegin_, lastPosition);
        first = document.findBlock(dirtyBegin_).blockNumber();
        last = document.findBlock(dirtyEnd_).blockNumber();
    }
    const bool everything = !knownComposed_;
    const int dirtyBegin = dirtyBegin_;
    const int dirtyEnd = dirtyEnd_;
    applying_ = true;
    EditLines(document, first, last, true, [&](const QTextBlock& line) {
        const int length = line.length() - 1;
        const int begin = everything ? 0 : std::clamp(dirtyBegin - line.position(), 0, length);
        const int end = everything ? length : std::clamp(dirtyEnd - line.position(), begin, length);
        return accents::ComposeChangedLine(
            static_cast<std::size_t>(length), static_cast<std::size_t>(begin), static_cast<std::size_t>(end),
            [&](std::size_t from, std::size_t to) { return LineText(line, static_cast<int>(from), static_cast<int>(to)); });
    });
    applying_ = false;
    knownComposed_ = true;
    dirtyBegin_ = dirtyEnd_ = -1;
    editor_.PlaceCaret(caret);
}

void IncrementalComposer::ComposeOnce()
{
    const LineCaret caret = editor_.CaretLine();
    QTextDocument& document = *editor_.document();
    EditLines(document, 0, document.blockCount() - 1, false, [](const QTextBlock& line) {
        const std::u16string before = LineText(line);
        std::u16string after = before;
        if (!accents::ComposeOnce(after)) return std::optional<accents::LineEdit>();
        return accents::DifferingSpan(before, after);
    });
    editor_.PlaceCaret(caret);
}
