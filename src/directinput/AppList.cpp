#include "directinput/AppList.h"

#include "util/TextCodec.h"

namespace directinput {

std::vector<std::u16string> ParseAppList(std::string_view bytes)
{
    // Only the UTF-8 mark is known: the file has no other encoding.
    if (codec::DetectBom(bytes) == codec::Bom::Utf8) bytes.remove_prefix(codec::BomLength(codec::Bom::Utf8));
    return codec::SplitLines(codec::DecodeUtf8Lenient(bytes));
}

}  // namespace directinput
