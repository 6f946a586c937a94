// The linear-time transcription gives exactly what the literal, quadratic
// one gives, for every option set.
#include <cstdlib>

#include "hangul/TranscribeHangul.h"
#include "hangul/TranscribeOracle.h"

namespace {

// Letters and marks the clean-up rules look for, so they meet often.
constexpr std::u16string_view kSpecials = u" .,?!;:rlsnhambiyôəóãwé\t\r\n";

// Each pair of bytes is one unit: mostly syllables, often the specials
// above, sometimes any code unit at all.
std::u16string InputFrom(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kMaxUnits = 200;  // the literal way is quadratic
    std::u16string input;
    for (std::size_t i = 0; i + 1 < size && input.size() < kMaxUnits; i += 2) {
        const unsigned v = data[i] | (data[i + 1] << 8);
        switch (v % 4) {
        case 0:
        case 1:
            input += static_cast<char16_t>(0xAC00 + (v / 4) % 11172);
            break;
        case 2:
            input += kSpecials[(v / 4) % kSpecials.size()];
            break;
        default:
            input += static_cast<char16_t>(v);
            break;
        }
    }
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const hangul::TranscribeOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
    const std::u16string input = InputFrom(data + 1, size - 1);
    const std::u16string fast = hangul::TranscribeHangul(input, options);
    if (fast != oracle::Transcribe(input, options.syllableMark, options.brackets, options.schwaToO)) std::abort();
    return 0;
}
