/*
 * Reads and writes small text records: values between tags, numeric character references and
 * dotted version numbers. Encoding turns each code unit into a reference, and decoding walks the
 * references from the front until one does not fit. The position functions count from 1 and return
 * 0 for no match, and the version text is cut out with their results. The functions work only on
 * their arguments and a constant prefix.
 */
#include "util/kestrune.h"

#include <cstdint>

namespace kestrune {

namespace {

const std::u16string kRefOpen = u"&#";

bool IsControlOrSpace(char16_t c)
{
    return c <= u' ';
}

}  // namespace

// True for an empty text too, so DecodeCharRefs tests for an empty number first.
bool IsAllDigits(const std::u16string& text)
{
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// Works on code units, not characters: "A" becomes "&#65;" and a surrogate pair two references.
// The longest, "&#65535;", has 8 units, so the reserve is enough for any text.
std::u16string EncodeCharRefs(const std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size() * 8);
    for (char16_t unit : text) {
        out += kRefOpen;
        const std::string digits = std::to_string(static_cast<unsigned>(unit));
        out.append(digits.begin(), digits.end());
        out += u';';
    }
    return out;
}

std::u16string DecodeCharRefs(const std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t rest = 0;  // start of the undecoded rest within text
    while (true) {
        const std::size_t b = text.find(kRefOpen, rest);
        const std::size_t a = text.find(u';', rest);
        if (b == std::u16string::npos || a == std::u16string::npos) break;
        // A semicolon ahead of the next opening ends the decoding: "a;&#65;" comes back unchanged.
        if (a < b) break;
        const std::size_t numStart = b + kRefOpen.size();
        const std::u16string number = text.substr(numStart, a - numStart);
        if (number.empty() || !IsAllDigits(number)) break;
        // Leading zeros are allowed; anything above one code unit is malformed,
        // which also keeps the accumulation far from overflow.
        std::uint32_t value = 0;
        bool tooBig = false;
        for (char16_t d : number) {
            value = value * 10 + static_cast<std::uint32_t>(d - u'0');
            if (value > 0xFFFF) {
                tooBig = true;
                break;
            }
        }
        if (tooBig) break;
        // Plain text before a reference is kept: "x&#65;y" gives "xAy". A reference to 0 is
        // removed and adds nothing.
        out.append(text, rest, b - rest);
        if (value >= 1) out += static_cast<char16_t>(value);
        rest = a + 1;
    }
    out.append(text, rest, std::u16string::npos);
    return out;
}

std::u16string GetTagValue(const std::u16string& line, const std::u16string& tag)
{
    const std::u16string open = u"<" + tag + u">";
    const std::u16string close = u"</" + tag + u">";
    const std::size_t o = line.find(open);
    const std::size_t c = line.find(close);
    if (o == std::u16string::npos || c == std::u16string::npos) return {};
    const std::size_t valueStart = o + open.size();
    // The first closing tag in the line counts. If it stands before the value, the result is
    // empty, just as for a missing tag.
    if (c < valueStart) return {};
    return line.substr(valueStart, c - valueStart);
}

std::u16string MakeTag(const std::u16string& value, const std::u16string& tag)
{
    return u"<" + tag + u">" + value + u"</" + tag + u">";
}

int LastPos(const std::u16string& text, const std::u16string& search)
{
    // The shortest suffix holding the search text starts at its last occurrence.
    if (text.size() < 2 || search.empty()) return 0;
    const std::size_t at = text.rfind(search);
    return at == std::u16string::npos ? 0 : static_cast<int>(at) + 1;
}

int SecondPos(const std::u16string& text, const std::u16string& search)
{
    bool blank = true;
    for (char16_t c : text) {
        if (!IsControlOrSpace(c)) {
            blank = false;
            break;
        }
    }
    if (blank || search.size() != 1) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == search[0] && ++seen == 2) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::u16string VersionTextOf(const std::u16string& v)
{
    const int second = SecondPos(v, u".");
    const std::u16string head = second > 0 ? v.substr(0, static_cast<std::size_t>(second - 1)) : std::u16string();
    const int last = LastPos(v, u".");
    const std::u16string tail = last > 0 ? v.substr(static_cast<std::size_t>(last)) : v;
    return head + u" build " + tail;
}

}  // namespace kestrune
