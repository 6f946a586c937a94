// A field made by MakeTag is read back by GetTagValue whenever its first
// closing mark is its own; any line is read without failing.
#include <cstdlib>

#include "FuzzInput.h"
#include "util/kestrune.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t tagLength = data[0] % 8;
    const std::u16string rest = Utf16From(data + 1, size - 1);
    const std::u16string tag = rest.substr(0, tagLength);
    const std::u16string value = rest.substr(std::min(tagLength, rest.size()));
    if (tag.find(u'>') != std::u16string::npos || tag.find(u'<') != std::u16string::npos) return 0;

    const std::u16string field = kestrune::MakeTag(value, tag);
    const std::u16string close = u"</" + tag + u">";
    const bool ownCloseFirst = field.find(close) == field.size() - close.size();
    if (ownCloseFirst && kestrune::GetTagValue(field, tag) != value) std::abort();
    (void)kestrune::GetTagValue(value, tag);
    return 0;
}
