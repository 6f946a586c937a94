#pragma once

#include <functional>
#include <optional>
#include <string>

#include "portuguese/LineComposition.h"

class QTextBlock;
class QTextDocument;

// Line-by-line edits of the editor's document; a line is a paragraph.

using LineEditFor = std::function<std::optional<portuguese::LineEdit>(const QTextBlock& line)>;

// Applies the edit `editFor` gives each line from `first` to `last` (line
// numbers) as one undo step, joined to the step before when `joinPrevious`.
// Later lines go first, so the positions of earlier ones hold. Returns whether
// anything changed; only then does the document notify a change, once.
bool EditLines(QTextDocument& document, int first, int last, bool joinPrevious, const LineEditFor& editFor);

// The characters [from, to) of `line`, without its break.
std::u16string LineText(const QTextBlock& line, int from, int to);
std::u16string LineText(const QTextBlock& line);
