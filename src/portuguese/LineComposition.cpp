#include "portuguese/LineComposition.h"

#include <algorithm>

#include "portuguese/AccentRules.h"

namespace portuguese {

std::optional<LineEdit> DifferingSpan(std::u16string_view before, std::u16string_view after, std::size_t base)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    if (prefix == before.size() && prefix == after.size()) return std::nullopt;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    LineEdit edit;
    edit.begin = base + prefix;
    edit.removed = before.size() - prefix - suffix;
    edit.inserted.assign(after.substr(prefix, after.size() - prefix - suffix));
    return edit;
}

std::size_t CaretAfter(const LineEdit& edit, std::size_t caret)
{
    if (caret <= edit.begin) return caret;
    if (caret >= edit.begin + edit.removed) return caret - edit.removed + edit.inserted.size();
    return edit.begin + edit.inserted.size();
}

std::optional<LineEdit> ComposeChangedLine(std::size_t lineLength, std::size_t changeBegin, std::size_t changeEnd,
                                           const LineReader& read, std::size_t margin)
{
    changeEnd = std::min(changeEnd, lineLength);
    changeBegin = std::min(changeBegin, changeEnd);
    // A match that stays this far from a cut edge saw only characters of the
    // window that were as they had been before the change.
    const std::size_t guard = LongestPattern() - 1;
    margin = std::max(margin, guard);
    for (;;) {
        const std::size_t from = changeBegin > margin ? changeBegin - margin : 0;
        const std::size_t to = lineLength - changeEnd > margin ? changeEnd + margin : lineLength;
        const std::u16string window = read(from, to);
        std::u16string composed = window;
        const EdgeGuard edges{from == 0 ? 0 : guard, to == lineLength ? 0 : guard};
        bool changed = false;
        if (ComposeUntilStableAwayFromEdges(composed, edges, changed)) {
            if (!changed) return std::nullopt;
            return DifferingSpan(window, composed, from);
        }
        margin *= 4;
    }
}

}  // namespace portuguese
