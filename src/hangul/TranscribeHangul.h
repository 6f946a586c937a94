#pragma once

// Korean text spelled with Portuguese letters as a Brazilian reader would say it.

#include <string>
#include <string_view>

namespace hangul {

// The three check boxes of the pronunciation page, at their start states.
struct TranscribeOptions {
    bool syllableMark = true;  // "." after every syllable
    bool brackets = true;      // the result between "[" and "]"
    bool schwaToO = true;      // every "ə" written "ó"
};

// Input that holds no character above U+0020 gives the empty text, without
// brackets. Takes time linear in the input.
std::u16string TranscribeHangul(std::u16string_view korean, TranscribeOptions options = {});

}  // namespace hangul
