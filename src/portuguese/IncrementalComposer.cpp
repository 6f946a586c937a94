#include "portuguese/IncrementalComposer.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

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
    changed_ = true;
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

bool IncrementalComposer::TakeChange()
{
    return std::exchange(changed_, false);
}

void IncrementalComposer::ForgetChanges()
{
    knownComposed_ = false;
    dirtyBegin_ = dirtyEnd_ = -1;
}

bool IncrementalComposer::ChangedLines(int& first, int& last)
{
    const QTextDocument& document = *editor_.document();
    if (!knownComposed_) {
        first = 0;
        last = document.blockCount() - 1;
        return true;
    }
    if (dirtyBegin_ < 0) return false;
    const int lastPosition = document.characterCount() - 1;
    dirtyBegin_ = std::min(dirtyBegin_, lastPosition);
    dirtyEnd_ = std::clamp(dirtyEnd_, dirtyBegin_, lastPosition);
    first = document.findBlock(dirtyBegin_).blockNumber();
    last = document.findBlock(dirtyEnd_).blockNumber();
    return true;
}

std::optional<portuguese::LineEdit> IncrementalComposer::EditFor(const QTextBlock& line) const
{
    // Lines are edited last to first, so the noted positions still hold for
    // the line at hand.
    const int length = line.length() - 1;
    const int begin = knownComposed_ ? std::clamp(dirtyBegin_ - line.position(), 0, length) : 0;
    const int end = knownComposed_ ? std::clamp(dirtyEnd_ - line.position(), begin, length) : length;
    return portuguese::ComposeChangedLine(static_cast<std::size_t>(length), static_cast<std::size_t>(begin),
                                          static_cast<std::size_t>(end), [&line](std::size_t from, std::size_t to) {
                                              return LineText(line, static_cast<int>(from), static_cast<int>(to));
                                          });
}

namespace {

// The edit of `line`, moving `caret` with it when it is on that line. Other
// lines' edits leave the caret's line and column alone.
std::optional<portuguese::LineEdit> FollowedByCaret(std::optional<portuguese::LineEdit> edit, const QTextBlock& line,
                                                    LineCaret& caret)
{
    if (edit && line.blockNumber() == caret.line)
        caret.column = static_cast<int>(portuguese::CaretAfter(*edit, static_cast<std::size_t>(caret.column)));
    return edit;
}

}  // namespace

void IncrementalComposer::ComposeChanges()
{
    LineCaret caret = editor_.CaretLine();
    int first = 0;
    int last = -1;
    if (ChangedLines(first, last)) {
        applying_ = true;
        EditLines(*editor_.document(), first, last, true,
                  [&](const QTextBlock& line) { return FollowedByCaret(EditFor(line), line, caret); });
        applying_ = false;
    }
    knownComposed_ = true;
    dirtyBegin_ = dirtyEnd_ = -1;
    editor_.PlaceCaret(caret);
}

bool IncrementalComposer::WouldCompose()
{
    int first = 0;
    int last = -1;
    if (!knownComposed_ || !ChangedLines(first, last)) return false;
    for (QTextBlock line = editor_.document()->findBlockByNumber(first); line.isValid() && line.blockNumber() <= last;
         line = line.next()) {
        if (EditFor(line)) return true;
    }
    return false;
}

void IncrementalComposer::ComposeOnce()
{
    LineCaret caret = editor_.CaretLine();
    QTextDocument& document = *editor_.document();
    EditLines(document, 0, document.blockCount() - 1, false, [&caret](const QTextBlock& line) {
        const std::u16string before = LineText(line);
        std::u16string after = before;
        if (!portuguese::ComposeOnce(after)) return std::optional<portuguese::LineEdit>();
        return FollowedByCaret(portuguese::DifferingSpan(before, after), line, caret);
    });
    editor_.PlaceCaret(caret);
}
