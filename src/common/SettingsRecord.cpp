#include "common/SettingsRecord.h"

#include <charconv>
#include <optional>

#include "util/TextCodec.h"
#include "util/kestrune.h"

namespace {

using kestrune::GetTagValue;
using kestrune::MakeTag;

std::optional<std::int32_t> ParseInt32(const std::u16string& value)
{
    std::string ascii;
    for (char16_t c : value) {
        if (c > 0x7F) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    std::int32_t number = 0;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    const auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last) return std::nullopt;
    return number;
}

bool SetIfInteger(const std::u16string& value, std::int32_t& target)
{
    const auto n = ParseInt32(value);
    if (n) target = *n;
    return n.has_value();
}

std::u16string Decimal(std::int32_t n)
{
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

}  // namespace

std::vector<std::u16string> ApplySettingsText(const std::u16string& content, StoredSettings& stored)
{
    std::vector<std::u16string> ignored;
    for (const std::u16string& line : codec::SplitLines(content)) {
        const std::u16string fontName = GetTagValue(line, u"fontname");
        const std::u16string fontSize = GetTagValue(line, u"fontsize");
        const std::u16string fontBold = GetTagValue(line, u"fontbold");
        const std::u16string left = GetTagValue(line, u"left");
        const std::u16string top = GetTagValue(line, u"top");
        const std::u16string accentBar = GetTagValue(line, u"accentbar");
        const std::u16string autoRestore = GetTagValue(line, u"autorestore");
        const std::u16string dictionary = GetTagValue(line, u"dictionary");
        const std::u16string spelling = GetTagValue(line, u"spelling");
        // Exactly one field per line counts: the first test that holds.
        bool used = true;
        if (!fontName.empty()) used = SetIfInteger(fontName, stored.fontIndex);
        else if (!fontSize.empty()) used = SetIfInteger(fontSize, stored.fontSize);
        else if (fontBold == u"B") stored.fontBold = fontBold;
        else if (!top.empty()) used = SetIfInteger(top, stored.top);
        else if (!left.empty()) used = SetIfInteger(left, stored.left);
        else if (accentBar == u"Y") stored.accentBar = true;
        else if (autoRestore == u"Y") stored.autoRestore = true;
        else if (dictionary == u"pt_PT") stored.europeanDictionary = true;
        else if (spelling == u"Y") stored.spelling = true;
        if (!used) ignored.push_back(line);
    }
    return ignored;
}

std::u16string IgnoredSettingsLines(const std::vector<std::u16string>& ignored)
{
    constexpr std::size_t kShownLines = 5;
    constexpr std::size_t kShownUnits = 60;
    std::u16string shown;
    for (std::size_t i = 0; i < ignored.size() && i < kShownLines; ++i) {
        if (i > 0) shown += u'\r';
        shown += ignored[i].substr(0, kShownUnits);
        if (ignored[i].size() > kShownUnits) shown += u'…';
    }
    if (ignored.size() > kShownLines) shown += u"\r…";
    return shown;
}

std::u16string SettingsText(const StoredSettings& live)
{
    std::u16string out;
    out += MakeTag(Decimal(live.fontIndex), u"fontname") + u"\r\n";
    out += MakeTag(Decimal(live.fontSize), u"fontsize") + u"\r\n";
    out += MakeTag(live.fontBold, u"fontbold") + u"\r\n";
    out += MakeTag(Decimal(live.top), u"top") + u"\r\n";
    out += MakeTag(Decimal(live.left), u"left") + u"\r\n";
    out += MakeTag(live.accentBar ? u"Y" : u"", u"accentbar") + u"\r\n";
    if (live.autoRestore) out += MakeTag(u"Y", u"autorestore") + u"\r\n";
    if (live.europeanDictionary) out += MakeTag(u"pt_PT", u"dictionary") + u"\r\n";
    if (live.spelling) out += MakeTag(u"Y", u"spelling") + u"\r\n";
    return out;
}
