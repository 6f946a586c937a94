// Composing only around an edit gives what composing the whole line gives;
// composing a text line by line gives what composing it whole gives; both
// stop.
#include <cstdlib>

#include "portuguese/AccentRules.h"
#include "portuguese/LineComposition.h"
#include "util/TextCodec.h"

namespace {

// Marks, stems and letters of the rules, so that matches are frequent.
const std::u16string_view kPieces[] = {
    u"a",  u"e",  u"o",    u"c",      u"s",    u"h",      u"n", u"i", u"u",   u"A",   u"E",   u"O",   u"C",
    u"U",  u"'",  u"~",    u"^",      u",",    u"\"",     u" ", u" ", u"nao", u"eh ", u"Eh ", u"oes", u"ca",
    u"co", u"sa", u"apos", u"proxim", u"voce", u"lingua", u"x", u"ç", u"ã",   u"\t",  u"한"};

// Each byte is a piece; 0xFF ends a part; 0xFE is a line break (whole texts only).
std::u16string Part(const std::uint8_t*& at, const std::uint8_t* end, bool breaks)
{
    std::u16string text;
    for (; at < end; ++at) {
        if (*at == 0xFF) {
            ++at;
            break;
        }
        if (*at == 0xFE) {
            if (breaks) text += u'\n';
            continue;
        }
        text += kPieces[*at % std::size(kPieces)];
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::size_t margin = data[0] % 80;
    const std::size_t removed = data[1] % 8;
    const unsigned where = data[2];
    const std::uint8_t* at = data + 3;
    const std::uint8_t* end = data + size;

    // A composed line, then an edit in it.
    std::u16string line = Part(at, end, false);
    portuguese::ComposeUntilStable(line);
    if (portuguese::ComposeOnce(line)) std::abort();
    const std::u16string inserted = Part(at, end, false);
    const std::size_t begin = where * (line.size() + 1) / 256;
    line.replace(begin, std::min(removed, line.size() - begin), inserted);

    std::u16string whole = line;
    portuguese::ComposeUntilStable(whole);
    const auto read = [&](std::size_t from, std::size_t to) {
        if (from > to || to > line.size()) std::abort();
        return line.substr(from, to - from);
    };
    const auto edit = portuguese::ComposeChangedLine(line.size(), begin, begin + inserted.size(), read, margin);
    std::u16string around = line;
    if (edit) around.replace(edit->begin, edit->removed, edit->inserted);
    if (around != whole || edit.has_value() != (whole != line)) std::abort();

    // No rule reaches across a line break.
    const std::u16string text = Part(at, end, true);
    std::u16string composedWhole = text;
    portuguese::ComposeUntilStable(composedWhole);
    std::u16string byLines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n') continue;
        std::u16string piece = text.substr(start, i - start);
        portuguese::ComposeUntilStable(piece);
        byLines += piece;
        if (i < text.size()) byLines += u'\n';
        start = i + 1;
    }
    if (byLines != composedWhole) std::abort();
    return 0;
}
