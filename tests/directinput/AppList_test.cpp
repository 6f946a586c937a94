#include "directinput/AppList.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::u16string>;

struct Case {
    const char* what;
    std::string bytes;
    Entries entries;
};

TEST(AppList, ReadsEveryLineExactlyAsWritten)
{
    const Case cases[] = {
        {"empty file", "", {}},
        {"only the mark", "\xEF\xBB\xBF", {}},
        {"mark skipped", "\xEF\xBB\xBFgedit\r\nkate\r\n", {u"gedit", u"kate"}},
        {"last line without a break", "gedit\nkate", {u"gedit", u"kate"}},
        {"three kinds of line end", "a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
        {"CR LF is one break, LF CR two", "a\n\rb", {u"a", u"", u"b"}},
        {"empty line in the middle", "a\r\n\r\nb\r\n", {u"a", u"", u"b"}},
        {"only a break", "\r\n", {u""}},
        {"edge spaces kept", "  Notepad \r\n\tkate\t", {u"  Notepad ", u"\tkate\t"}},
        {"no comments or sections", "[apps]\n; note\nkey=value", {u"[apps]", u"; note", u"key=value"}},
        {"Hangul and accents", "메모장\nção", {u"메모장", u"ção"}},
        {"a mark that is not at the start stays",
         "a\n\xEF\xBB\xBF"
         "b",
         {u"a", u"\uFEFFb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(directinput::ParseAppList(c.bytes), c.entries) << c.what;
}

TEST(AppList, BytesThatAreNotUtf8BecomeReplacementsAndTheRestIsRead)
{
    const Case cases[] = {
        {"lone continuation byte",
         "ge\x80"
         "dit\nkate",
         {u"ge\uFFFDdit", u"kate"}},
        {"Windows-1252 text", "Bloco de notas \xE9\r\nkate", {u"Bloco de notas \uFFFD", u"kate"}},
        {"cut sequence at the end", "kate\n\xE2\x82", {u"kate", u"\uFFFD"}},
        // Only UTF-8 is known: a UTF-16 file is read as bytes, never refused.
        {"UTF-16 mark",
         "\xFF\xFE"
         "a",
         {u"\uFFFD\uFFFDa"}},
    };
    for (const Case& c : cases) EXPECT_EQ(directinput::ParseAppList(c.bytes), c.entries) << c.what;
}

}  // namespace
