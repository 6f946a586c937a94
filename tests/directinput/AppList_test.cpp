/*
 * Tests how the bytes of a program list become entries, then tests the shipped list itself against
 * a table of window titles. The first part runs tables of bytes and expected entries through
 * ParseAppList, covering line ends, the byte order mark and malformed UTF-8. The second part reads
 * the real file, parses it the same way and searches for its entries in titles, so a parser fault
 * would surface there as well.
 */
#include "directinput/AppList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "util/Text.h"
#include "util/TextCodec.h"

namespace {

using Entries = std::vector<std::u16string>;

// The first field is printed when a case fails, since the loop alone would not tell which one it
// was.
struct Case {
    const char* what;
    std::string bytes;
    Entries entries;
};

TEST(AppList, ReadsEveryLineExactlyAsWritten)
{
    // Expected entries follow from reading left to right with CR LF taken as a single break. In
    // "a\n\rb" the LF ends a, then the CR ends an empty line, giving three entries. A final break
    // adds no empty entry after it, so "\r\n" alone gives one entry and not two. Some literals are
    // split in two because a hex escape would otherwise swallow a following letter such as b as
    // another digit.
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
    // The number of replacements depends on the bytes: the unfinished sequence E2 82 becomes a
    // single one, while FF and FE, which cannot begin a sequence, become one each. Line breaks
    // after a bad byte still count, so kate is read intact.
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

namespace {

// Titles of ordinary windows, each with the entries allowed to find it.
struct Titled {
    std::u16string title;
    std::vector<std::u16string> owners;
};

// A title with no owners must not be found by any entry of the list. Owners are merely permitted:
// the test does not demand that they occur in the list or that they match the title.
const Titled kRealTitles[] = {
    {u"Fixed bugs in release 2 - Mozilla Firefox", {u"firefox", u"firefox-esr", u"MozillaWindowClass"}},
    {u"Skate park opening hours — Chromium", {u"chromium", u"Chrome_WidgetWin_1"}},
    {u"Konsole, Pluma und Terminator im Vergleich - Google Chrome", {u"google-chrome", u"Chrome_WidgetWin_1"}},
    {u"The best mousepad for 2024 - Brave", {u"brave-browser", u"Chrome_WidgetWin_1"}},
    {u"Notepad tips and tricks — Mozilla Thunderbird", {u"thunderbird"}},
    {u"Boxed set: a fixed-price menu", {}},
    {u"notas.txt (~/Documentos) - gedit", {u"gedit"}},
    {u"Sem título 1 - LibreOffice Writer", {u"libreoffice-writer"}},
    {u"Planilha1.ods - LibreOffice Calc", {u"libreoffice-calc"}},
    {u"user@host: ~/projects/xedit", {u"gnome-terminal-server", u"xfce4-terminal", u"mate-terminal", u"lxterminal"}},
    {u"Kate Bush - Running Up That Hill - YouTube", {}},
    {u"carta.doc - AbiWord", {u"abiword"}},
    {u"카카오톡", {}},
    {u"제목 없음 - Windows 메모장", {}},
    {u"new 1 - Notepad++", {u"Notepad++"}},
    {u"Inbox - Outlook", {u"rctrl_renwnd32"}},
    {u"Administrator: Windows PowerShell", {u"ConsoleWindowClass", u"CASCADIA_HOSTING_WINDOW_CLASS"}},
    {u"Geography notes - featherweight draft", {}},
    {u"untitled.py - Geany", {u"geany"}},
    {u"A bird's-eye view of the opus app store", {}},
    // Words that once were entries, or that tempt as short names of programs.
    {u"Exterminate! Doctor Who clips - Mozilla Firefox", {u"firefox", u"firefox-esr", u"MozillaWindowClass"}},
    {u"Theory of evolution - Wikipedia — Chromium", {u"chromium", u"Chrome_WidgetWin_1"}},
    {u"Join our Discord server and Slack channel - Brave", {u"brave-browser", u"Chrome_WidgetWin_1"}},
    {u"Each element and its signal.odt - LibreOffice Writer", {u"libreoffice-writer"}},
    {u"Plumas e canetas: o teclado e o mousepad - Whale", {}},
    {u"Telegram", {}},
    {u"Caixa de entrada - Mozilla Thunderbird", {u"thunderbird"}},
    {u"#debian - HexChat", {u"hexchat"}},
    {u"Documento1.docx - ONLYOFFICE Desktop Editors", {}},
};

TEST(DefaultAppList, NoEntryFindsAnotherProgramsWindowByItsTitle)
{
    // Binary mode keeps the platform from translating line ends before the parser sees them.
    std::ifstream file(TAVORIN_DEFAULT_APP_LIST, std::ios::binary);
    ASSERT_TRUE(file) << TAVORIN_DEFAULT_APP_LIST;
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Entries entries = directinput::ParseAppList(bytes);
    // Without a lower bound, an empty or badly parsed list would pass the loops below with nothing
    // checked.
    ASSERT_GE(entries.size(), 20u);
    for (const std::u16string& entry : entries) {
        // An empty search string is found at position 0 of any title, so a blank entry has to stop
        // the test here.
        ASSERT_FALSE(text::IsBlank(entry)) << "no empty line";
        const std::u16string wanted = text::AsciiUpper(entry);
        for (const Titled& window : kRealTitles) {
            // Owners are compared exactly, letter case included, unlike the title search below.
            const bool owner = std::find(window.owners.begin(), window.owners.end(), entry) != window.owners.end();
            if (owner) continue;
            // A match anywhere inside the title counts, with ASCII case ignored. A plain entry
            // kate would fail on "Skate park opening hours", because KATE occurs in SKATE.
            EXPECT_EQ(text::AsciiUpper(window.title).find(wanted), std::u16string::npos)
                << codec::EncodeUtf8(entry) << " finds \"" << codec::EncodeUtf8(window.title) << '"';
        }
    }
}

}  // namespace
