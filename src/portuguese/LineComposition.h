#pragma once

// Composition of one changed line without reading all of it. A line in which
// no pattern occurs stays so wherever it is not touched, and no pattern
// crosses a line break; after an edit only the neighbourhood of the change
// can compose, so a window around it is enough as long as no match reaches
// the window's cut edges.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace portuguese {

// `removed` characters at `begin` give way to `inserted`.
struct LineEdit {
    std::size_t begin = 0;
    std::size_t removed = 0;
    std::u16string inserted;
};

// The line's characters [from, to).
using LineReader = std::function<std::u16string(std::size_t from, std::size_t to)>;

// The edit that composes the line until stable, exactly as ComposeUntilStable
// on the whole line would; nullopt when nothing changes. Before its
// characters [changeBegin, changeEnd) changed, the line held no pattern (for
// a line of unknown state pass the whole line as changed). Reads a window of
// `margin` characters either side of the change, widening it when needed.
std::optional<LineEdit> ComposeChangedLine(std::size_t lineLength, std::size_t changeBegin, std::size_t changeEnd,
                                           const LineReader& read, std::size_t margin = 64);

// Where a caret at `caret` in a line stands after `edit`: behind the composed
// text when the edit took characters before the caret or around it, where it
// was when the edit lies behind it.
std::size_t CaretAfter(const LineEdit& edit, std::size_t caret);

// The smallest edit that turns `before` into `after`, offset by `base`.
std::optional<LineEdit> DifferingSpan(std::u16string_view before, std::u16string_view after, std::size_t base = 0);

}  // namespace portuguese
