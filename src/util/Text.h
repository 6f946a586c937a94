#pragma once

// Small operations on UTF-16 texts that several subsystems share.

#include <string>
#include <string_view>

namespace text {

// Holds no character above U+0020.
bool IsBlank(std::u16string_view s);

// Removes characters at or below U+0020 from both ends only.
std::u16string Trim(std::u16string_view s);

// Replaces every occurrence left to right; after a match the scan resumes
// behind it, so the replacement is never matched again by the same call.
// Returns whether anything was replaced.
bool ReplaceAll(std::u16string& s, std::u16string_view find, std::u16string_view replacement);

// Folds only 'a'..'z' to 'A'..'Z'.
std::u16string AsciiUpper(std::u16string_view s);
std::u16string AsciiLower(std::u16string_view s);

std::u16string FromAscii(std::string_view s);

// Every line break (CR LF, CR, LF, U+2028, U+2029) becomes one space, for a
// one-line field. `caret`, an offset into `s`, moves with the text it stood
// behind. Returns whether anything changed.
bool LineBreaksToSpaces(std::u16string& s, std::size_t& caret);

}  // namespace text
