#include "util/TextCodec.h"

#include "util/PlainRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(Utf8, StrictDecodingNamesTheFirstBadByte)
{
    EXPECT_EQ(codec::DecodeUtf8Strict("a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"), u"aç€\U0001F600");
    struct Bad {
        std::string bytes;
        std::size_t offset;
    };
    const Bad cases[] = {
        {"ab\xFF", 2},            // never valid
        {"\xC0\xAF", 0},          // overlong
        {"x\xED\xA0\x80", 1},     // encoded surrogate
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
        {"ok\xE2\x82", 2},        // cut short
    };
    for (const Bad& bad : cases) {
        std::size_t offset = 99;
        EXPECT_FALSE(codec::DecodeUtf8Strict(bad.bytes, &offset)) << bad.bytes;
        EXPECT_EQ(offset, bad.offset) << bad.bytes;
    }
}

TEST(Utf8, LenientDecodingReplacesAndGoesOn)
{
    EXPECT_EQ(codec::DecodeUtf8Lenient("a\xFF"
                                       "b\xE2\x82"
                                       "c"),
              u"a\xFFFD"
              u"b\xFFFD"
              u"c");
}

TEST(Utf8, EncodingWritesLoneSurrogatesAsReplacement)
{
    EXPECT_EQ(codec::EncodeUtf8(u"ç\U0001F600"), "\xC3\xA7\xF0\x9F\x98\x80");
    EXPECT_EQ(codec::EncodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

// Runs of ASCII are taken several units at a time: a character or a bad byte
// at any place in or after such a run must still be found.
TEST(Utf8, LongAsciiRunsAroundOtherCharacters)
{
    for (std::size_t at = 0; at < 20; ++at) {
        std::u16string text(20, u'a');
        text[at] = u'\u00E7';
        text += u"\U0001F600 tail";
        const std::string bytes = codec::EncodeUtf8(text);
        EXPECT_EQ(bytes, std::string(at, 'a') + "\xC3\xA7" + std::string(19 - at, 'a') + "\xF0\x9F\x98\x80 tail") << at;
        EXPECT_EQ(codec::DecodeUtf8Strict(bytes), text) << at;

        std::string bad(20, 'b');
        bad[at] = '\xFF';
        std::size_t offset = 99;
        EXPECT_FALSE(codec::DecodeUtf8Strict(bad, &offset));
        EXPECT_EQ(offset, at);
    }
    std::string out = "kept ";
    codec::AppendUtf8(out, u"ação");
    EXPECT_EQ(out, "kept a\xC3\xA7\xC3\xA3o");
}

TEST(Utf16, BothByteOrdersAndAnOddTail)
{
    EXPECT_EQ(codec::DecodeUtf16(std::string("a\0\x00\xAC", 4), false), u"a가");
    EXPECT_EQ(codec::DecodeUtf16(std::string("\0a\xAC\x00", 4), true), u"a가");
    EXPECT_EQ(codec::DecodeUtf16(std::string("a\0b", 3), false), u"a\xFFFD");
}

TEST(Bom, DetectedInOrder)
{
    EXPECT_EQ(codec::DetectBom("\xEF\xBB\xBFx"), codec::Bom::Utf8);
    EXPECT_EQ(codec::DetectBom("\xFF\xFEx"), codec::Bom::Utf16LE);
    EXPECT_EQ(codec::DetectBom("\xFE\xFFx"), codec::Bom::Utf16BE);
    EXPECT_EQ(codec::DetectBom("\xEF\xBB"), codec::Bom::None);
    EXPECT_EQ(codec::DetectBom(""), codec::Bom::None);
}

TEST(Windows1252, HighControlRangeMapsToItsLetters)
{
    EXPECT_EQ(codec::DecodeWindows1252("\x80\x93\x94\xE7\xE3"), u"€“”çã");
}

TEST(Lines, ThreeKindsOfBreak)
{
    using Lines = std::vector<std::u16string>;
    EXPECT_EQ(codec::SplitLines(u"a\r\nb\rc\nd"), (Lines{u"a", u"b", u"c", u"d"}));
    EXPECT_EQ(codec::SplitLines(u"a\r\n"), (Lines{u"a"}));
    EXPECT_EQ(codec::SplitLines(u"\r\n\r\n"), (Lines{u"", u""}));
    EXPECT_EQ(codec::SplitLines(u"\n\r"), (Lines{u"", u""}));  // LF then a lone CR
    EXPECT_EQ(codec::SplitLines(u""), Lines{});
    EXPECT_EQ(codec::NormalizeLineBreaks(u"a\rb\nc\r\nd", u"\r\n"), u"a\r\nb\r\nc\r\nd");
}

// A character at a time, the plain way: what the block and run loops must
// agree with.
std::string NaiveUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        } else if (cp < 0x10000) {
            out += {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            out += {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
        }
    }
    return out;
}

// The block copies agree with the plain loop they stand for, whatever stops
// them: a byte or unit above ASCII, CR, LF and the other low controls.
TEST(PlainRuns, BlocksStopWhereTheLoopStops)
{
    const char16_t stops[] = {0x0D, 0x0A, 0x00, 0x09, 0x0E, 0x7F, 0x80, 0xFF, 0x0100, 0x7FFF, 0x8000, 0xFFFF};
    for (std::size_t at = 0; at <= codec::detail::kByteBlock; ++at) {
        for (char16_t stop : stops) {
            unsigned char bytes[codec::detail::kByteBlock];
            char16_t units[codec::detail::kUnitBlock];
            for (std::size_t k = 0; k < codec::detail::kByteBlock; ++k) bytes[k] = static_cast<unsigned char>('a' + k);
            for (std::size_t k = 0; k < codec::detail::kUnitBlock; ++k) units[k] = static_cast<char16_t>('a' + k);
            if (at < codec::detail::kByteBlock && stop < 0x100) bytes[at] = static_cast<unsigned char>(stop);
            if (at < codec::detail::kUnitBlock) units[at] = stop;

            char16_t wide[codec::detail::kByteBlock], wideByLoop[codec::detail::kByteBlock];
            char narrow[codec::detail::kUnitBlock], narrowByLoop[codec::detail::kUnitBlock];
            const auto same = [](const auto* a, const auto* b, std::size_t n) { return std::equal(a, a + n, b); };

            std::size_t n = codec::detail::WidenPlainBytes<true>(bytes, wide);
            ASSERT_EQ(n, codec::detail::CopyPlain<true>(bytes, wideByLoop, codec::detail::kByteBlock))
                << at << " " << static_cast<int>(stop);
            EXPECT_TRUE(same(wide, wideByLoop, n));
            n = codec::detail::WidenPlainBytes<false>(bytes, wide);
            ASSERT_EQ(n, codec::detail::CopyPlain<false>(bytes, wideByLoop, codec::detail::kByteBlock))
                << at << " " << static_cast<int>(stop);
            EXPECT_TRUE(same(wide, wideByLoop, n));

            n = codec::detail::NarrowPlainUnits<true>(units, narrow);
            ASSERT_EQ(n, codec::detail::CopyPlain<true>(units, narrowByLoop, codec::detail::kUnitBlock))
                << at << " " << static_cast<int>(stop);
            EXPECT_TRUE(same(narrow, narrowByLoop, n));
            n = codec::detail::NarrowPlainUnits<false>(units, narrow);
            ASSERT_EQ(n, codec::detail::CopyPlain<false>(units, narrowByLoop, codec::detail::kUnitBlock))
                << at << " " << static_cast<int>(stop);
            EXPECT_TRUE(same(narrow, narrowByLoop, n));
        }
    }
}

// Where two long texts first differ (npos when equal): a short message for a
// failure in texts of many kilobytes.
template <typename Text>
std::size_t FirstDifference(const Text& a, const Text& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? Text::npos : common;
}

// Runs of every kind of character, short and long, so that blocks, runs and
// the pieces a long text is decoded in start and end at every sort of place.
std::u16string RandomText(std::mt19937& random, std::size_t runs, bool loneSurrogates)
{
    const std::u16string_view pieces[] = {
        u"a",  u"Olá, tudo bem? ",  u" ",  u"0123456789", u"\r\n",   u"\r",         u"\n",          u"\t", u"ção",
        u"한", u"보관함에 넣어 둔", u"＼", u"\u0800",     u"\uFFFF", u"\U0001F600", u"\u007F\u0080"};
    std::u16string text;
    for (std::size_t r = 0; r < runs; ++r) {
        const std::size_t kind = random() % (std::size(pieces) + (loneSurrogates ? 1 : 0));
        const std::size_t times = random() % 4 == 0 ? random() % 40 : 1 + random() % 3;
        for (std::size_t t = 0; t < times; ++t) {
            if (kind == std::size(pieces)) text += static_cast<char16_t>(0xD800 + random() % 0x800);
            else text += pieces[kind];
        }
    }
    return text;
}

TEST(Utf8, RandomTextsAgreeWithACharacterByCharacterCodec)
{
    std::mt19937 random(20261213);
    for (int round = 0; round < 300; ++round) {
        // A few long ones cross the pieces the decoder grows its text by.
        const std::size_t runs = round % 50 == 0 ? 20000 : 1 + random() % 60;
        const std::u16string text = RandomText(random, runs, round % 2 == 0);
        const std::string bytes = NaiveUtf8(text);
        ASSERT_EQ(FirstDifference(codec::EncodeUtf8(text), bytes), std::string::npos) << round;

        const std::u16string crLf = codec::NormalizeLineBreaks(text, u"\r\n");
        std::string written(text.size() * codec::kMaxUtf8BytesPerUnit, '\0');
        written.resize(static_cast<std::size_t>(codec::WriteUtf8WithCrLf(written.data(), text) - written.data()));
        ASSERT_EQ(FirstDifference(written, NaiveUtf8(crLf)), std::string::npos) << round;

        if (codec::FindLoneSurrogate(text) != std::u16string::npos) continue;
        ASSERT_EQ(FirstDifference(codec::DecodeUtf8Strict(bytes).value_or(u"-"), text), std::u16string::npos) << round;
        std::vector<codec::LineSpan> lines;
        const std::u16string decoded = codec::DecodeUtf8Strict(bytes, nullptr, lines).value_or(u"-");
        ASSERT_EQ(FirstDifference(decoded, text), std::u16string::npos) << round;
        const std::vector<std::u16string> split = codec::SplitLines(text);
        ASSERT_EQ(lines.size(), split.size()) << round;
        for (std::size_t k = 0; k < lines.size(); ++k)
            ASSERT_TRUE(std::u16string_view(text).substr(lines[k].offset, lines[k].length) == split[k])
                << round << ": line " << k;

        // A byte that is never UTF-8, put between two characters, is named.
        std::size_t at = random() % (bytes.size() + 1);
        while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) ++at;
        std::size_t offset = 0;
        lines.assign(3, {});
        ASSERT_FALSE(codec::DecodeUtf8Strict(bytes.substr(0, at) + "\xFF" + bytes.substr(at), &offset, lines)) << round;
        EXPECT_EQ(offset, at) << round;
        EXPECT_TRUE(lines.empty()) << round;
    }
}

}  // namespace

namespace {

// A folder named in Latin-1 on a UTF-8 system, and other names that are not
// UTF-8, survive the trip through UTF-16 byte for byte.
TEST(FileNameCodec, NamesThatAreNotUtf8ComeBackAsTheSameBytes)
{
    const struct {
        std::string bytes;
        std::u16string name;
    } cases[] = {
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"caf\xE9", u"caf\xDCE9"},
        {"\xFF\xFE/x", u"\xDCFF\xDCFE/x"},
        {"\xC3", u"\xDCC3"},                              // cut short
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                    // overlong
        {"\xED\xB3\xA9", u"\xDCED\xDCB3\xDCA9"},          // an encoded surrogate
        {"\xF0\x9F\x98\x80 \xE9", u"\U0001F600 \xDCE9"},  // a pair, then a stray byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codec::DecodeFileName(c.bytes), c.name);
        EXPECT_EQ(codec::EncodeFileName(c.name), c.bytes);
    }
}

}  // namespace
