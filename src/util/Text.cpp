/*
 * Trims, searches, folds and flattens UTF-16 texts one code unit at a time, without regard to the
 * locale. The functions share no state and do not call one another. Those that change a text in
 * place build the result in a second string and hand it over at the end, only when something was
 * found to change.
 */
#include "util/Text.h"

namespace text {

bool IsBlank(std::u16string_view s)
{
    for (char16_t c : s) {
        if (c > u' ') return false;
    }
    return true;
}

std::u16string Trim(std::u16string_view s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && s[begin] <= u' ') ++begin;
    while (end > begin && s[end - 1] <= u' ') --end;
    return std::u16string(s.substr(begin, end - begin));
}

bool ReplaceAll(std::u16string& s, std::u16string_view find, std::u16string_view replacement)
{
    // An empty search text matches everywhere without moving the scan on, so the loop below would
    // never end.
    if (find.empty()) return false;
    std::size_t at = s.find(find);
    if (at == std::u16string::npos) return false;
    std::u16string out;
    out.reserve(s.size() + replacement.size());
    std::size_t from = 0;
    while (at != std::u16string::npos) {
        out.append(s, from, at - from);
        out.append(replacement);
        from = at + find.size();
        at = s.find(find, from);
    }
    out.append(s, from, std::u16string::npos);
    s.swap(out);
    return true;
}

std::u16string AsciiUpper(std::u16string_view s)
{
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
    }
    return out;
}

std::u16string AsciiLower(std::u16string_view s)
{
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
    }
    return out;
}

std::u16string FromAscii(std::string_view s)
{
    // Each char is widened, not decoded, so the input has to be plain ASCII.
    return std::u16string(s.begin(), s.end());
}

bool LineBreaksToSpaces(std::u16string& s, std::size_t& caret)
{
    const auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029'; };
    bool changed = false;
    std::u16string out;
    out.reserve(s.size());
    std::size_t newCaret = caret;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // For "a\r\nb" with the caret at 3, before the b: CR gives the space and skips LF, then at
        // i = 3 the output holds two units, so the caret becomes 2.
        if (i == caret) newCaret = out.size();
        if (!isBreak(s[i])) {
            out += s[i];
            continue;
        }
        changed = true;
        out += u' ';
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            ++i;
            if (i == caret) newCaret = out.size();  // between CR and LF: behind the space
        }
    }
    // The loop never meets a caret at or past the end; it goes behind the last unit.
    if (caret >= s.size()) newCaret = out.size();
    if (!changed) return false;
    s = std::move(out);
    caret = newCaret;
    return true;
}

}  // namespace text
