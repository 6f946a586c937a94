#pragma once

// The saved pronunciation list, tavorin_pronunciation.ini: one line per pair,
// the Korean text in field "1" and the pronunciation in field "2", both as
// character references, so every line is plain ASCII and any code page reads
// it back alike.

#include <string>
#include <string_view>
#include <vector>

namespace hangul {

struct PronunciationPair {
    std::u16string korean;
    std::u16string pronunciation;

    bool operator==(const PronunciationPair&) const = default;
};

// Without its line break.
std::u16string PronunciationLine(const PronunciationPair& pair);
// A missing field gives an empty text.
PronunciationPair ParsePronunciationLine(const std::u16string& line);

// Every line ends in CR LF; an empty list gives an empty file.
std::string PronunciationFileBytes(const std::vector<PronunciationPair>& pairs);
// Every line, an empty one too, is a pair; a break after the last line adds none.
std::vector<PronunciationPair> ParsePronunciationFile(std::u16string_view text);

}  // namespace hangul
