// Files without a byte-order mark are read in the system's ANSI code page.
// The suite runs with a Korean locale, as the program's users have it.
#include "platform/LegacyDecoders.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(LegacyDecoderWin32, ReadsTheAnsiCodePage)
{
    const auto decoder = MakeSystemLegacyDecoder();
    EXPECT_EQ(decoder->Decode(""), u"");
    EXPECT_EQ(decoder->Decode("nao e facil"), u"nao e facil");
    switch (GetACP()) {
    case 949:
        EXPECT_EQ(decoder->Decode("\xC7\xD1\xB1\xB9\xBE\xEE abc"), u"\uD55C\uAD6D\uC5B4 abc");
        // A lead byte cut off at the end still gives a character, not nothing.
        EXPECT_EQ(decoder->Decode("a\xC7").size(), 2u);
        break;
    case 1252:
        EXPECT_EQ(decoder->Decode("caf\xE9 \x80"), u"caf\u00E9 \u20AC");
        break;
    default:
        GTEST_SKIP() << "code page " << GetACP();
    }
}

}  // namespace
