// Odd, broken and very large data files. Each is either refused, with a
// message naming the file and the reason, and then left exactly as it is, or
// loaded whole and saved back without losing anything.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "directinput/DirectInputPage.h"
#include "hangul/PronunciationFile.h"
#include "hangul/PronunciationListView.h"
#include "reliability/StoredForms.h"
#include "snippets/StorageBox.h"
#include "support/WindowFixture.h"

namespace {

// This and kPng must stay above kRefused, which copies them during static initialization; within
// one source file that runs in order of definition.
const std::string kMark = "\xEF\xBB\xBF";
// The length is given because the bytes hold zeros, at which a plain literal conversion would
// stop.
const std::string kPng("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);

// One file that must be refused. what becomes part of the test's name, so it may hold only
// letters, digits and underscores; reason is UTF-8 text that the error message must contain.
struct RefusedCase {
    const char* what;
    const char* file;
    std::string bytes;
    const char* reason;
};

// The UTF-8 cases break the encoding in different ways: C0 AF is an overlong form, ED A0 80 spells
// a surrogate, and F5 80 80 80 lies beyond U+10FFFF. The odd UTF-16 cases append one byte, so the
// last code unit is incomplete.
const RefusedCase kRefused[] = {
    {"settings_binary", "tavorin.ini", kPng, "텍스트 파일이 아닙니다"},
    {"settings_bad_UTF8", "tavorin.ini", kMark + "<top>1</top>\xC0\xAF", "UTF-8"},
    {"list_binary", "tavorin_pronunciation.ini", kPng, "텍스트 파일이 아닙니다"},
    {"list_bad_UTF8", "tavorin_pronunciation.ini", kMark + "<1>\xED\xA0\x80</1>", "UTF-8"},
    {"list_odd_UTF16", "tavorin_pronunciation.ini", Utf16Le(u"<1>&#44032;</1>") + "x", "홀수"},
    {"list_lone_surrogate", "tavorin_pronunciation.ini", Utf16Le(u"<1>\xD800</1>"), "UTF-16"},
    {"box_binary", "tavorin_memo.ini", kPng, "텍스트 파일이 아닙니다"},
    {"box_bad_UTF8", "tavorin_memo.ini", kMark + "ok\r\n\xF5\x80\x80\x80\r\n", "UTF-8"},
    {"box_odd_UTF16", "tavorin_memo.ini", Utf16Le(u"a\r\nb") + "x", "홀수"},
    {"box_lone_surrogate", "tavorin_memo.ini", Utf16Le(u"a\r\n\xDC00"), "UTF-16"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

// WithParamInterface adds just the parameter; the testing::Test base comes from WindowFixture, and
// TestWithParam would bring in a second one.
class RefusedInput : public WindowFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInput, IsToldWithTheFileAndTheReasonAndLeftAsItIs)
{
    const RefusedCase& c = GetParam();
    // The file has to be in place before the window is created, because the message is expected as
    // soon as the window is shown.
    dir.Write(c.file, c.bytes);
    TfrmTavorin& w = CreateAndShow();
    EXPECT_TRUE(w.isVisible());
    // An assertion that ends the test, since the next line takes the first element.
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    const QString& told = fakes.messages.errors[0];
    EXPECT_TRUE(told.contains(QStringLiteral("파일을 읽지 못했습니다"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString((dir / c.file).string()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.reason))) << told.toStdString();
    // Closing is when the program saves, so the bytes are compared afterwards: a refused file must
    // not be overwritten by the defaults or the empty list that stand in for it. Closing must not
    // add a second error either.
    w.close();
    EXPECT_EQ(dir.Read(c.file), c.bytes);
    EXPECT_EQ(fakes.messages.errors.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedInput, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.what); });

// Loaded whole and saved back: the given checks on the running window, then
// the bytes the save must write.
struct LoadedCase {
    const char* what;
    const char* file;
    // A function rather than a string, so that inputs of many megabytes are built when their case
    // runs and not at program start.
    std::function<std::string()> bytes;
    std::function<void(TfrmTavorin&, const FakeMessages&)> check;
    // Gets the bytes that were stored, so a case can ask for them back unchanged, as SameBytes
    // does, or ignore them and give the rewritten form.
    std::function<std::string(const std::string& stored)> saved;
};

// The helpers here look widgets up by object name and use the result unchecked; findChild gives
// null for an unknown name, so renaming a widget in the window means changing it here too.
std::vector<hangul::PronunciationPair> Pairs(TfrmTavorin& w)
{
    return w.findChild<PronunciationListView*>(QStringLiteral("ListViewPronunciation"))->Pairs();
}
const QStringList& Snippets(TfrmTavorin& w)
{
    return w.findChild<StorageBox*>(QStringLiteral("PanelRight"))->Items();
}
int FontSize(TfrmTavorin& w)
{
    return w.findChild<QSpinBox*>(QStringLiteral("UpDown1"))->value();
}
// Errors are ruled out altogether, but of the informations only those naming tavorin.ini. Other
// notices pass, and a case that allows none, such as box_empty, checks that itself.
void NothingTold(const FakeMessages& m)
{
    EXPECT_TRUE(m.errors.isEmpty()) << m.errors.join(u'\n').toStdString();
    EXPECT_TRUE(m.informations.filter(QStringLiteral("tavorin.ini")).isEmpty());
}
std::string SameBytes(const std::string& stored)
{
    return stored;
}

std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// 10485760 bytes. It divides evenly by 8, 5 and 16, the byte lengths of the pieces repeated below,
// so the repeated text is exactly this long.
constexpr std::size_t k10MB = 10 * 1024 * 1024;

// A settings file read without a word, giving this font size.
std::function<void(TfrmTavorin&, const FakeMessages&)> QuietlyGivesFontSize(int size)
{
    return [size](TfrmTavorin& w, const FakeMessages& m) {
        NothingTold(m);
        EXPECT_EQ(FontSize(w), size);
    };
}

// What the save writes for the window at 0, 0 with the first font at `size`.
std::function<std::string(const std::string&)> SettingsSaved(int size, bool bold = false)
{
    // The stored bytes are ignored because the save writes the whole file anew in a fixed order.
    // Text that is no setting, such as the x run in settings_10MB_line, is therefore gone
    // afterwards.
    return [size, bold](const std::string&) {
        return "<fontname>0</fontname>\r\n<fontsize>" + std::to_string(size) + "</fontsize>\r\n<fontbold>"
               + (bold ? "B" : "") + "</fontbold>\r\n<top>0</top>\r\n<left>0</left>\r\n<accentbar></accentbar>\r\n";
    };
}

const LoadedCase kLoaded[] = {
    {"settings_empty", "tavorin.ini", [] { return std::string(); }, QuietlyGivesFontSize(7), SettingsSaved(7)},
    {"settings_UTF16", "tavorin.ini", [] { return Utf16Le(u"<fontsize>12</fontsize>\r\n<fontbold>B</fontbold>\r\n"); },
     QuietlyGivesFontSize(12), SettingsSaved(12, true)},
    {"settings_not_numbers_or_beyond_64_bits", "tavorin.ini",
     [] {
         // The refused values are a word, 2^64, one below the smallest signed 64-bit number, 2^32,
         // and a 5 after a space. The second fontsize is valid and must still be taken.
         return "<fontname>abc</fontname>\r\n<fontsize>18446744073709551616</fontsize>\r\n<top>-9223372036854775809</"
                "top>\r\n"
                "<left>4294967296</left>\r\n<top> 5</top>\r\n<fontsize>12</fontsize>\r\n";
     },
     [](TfrmTavorin& w, const FakeMessages& m) {
         EXPECT_TRUE(m.errors.isEmpty());
         // One message has to cover the five refused lines together, not one message per line.
         ASSERT_EQ(m.informations.filter(QStringLiteral("tavorin.ini")).size(), 1);
         const QString told = m.informations.filter(QStringLiteral("tavorin.ini"))[0];
         EXPECT_TRUE(told.contains(QStringLiteral("숫자가 아니거나 너무 큰 값은 쓰지 않았습니다")))
             << told.toStdString();
         for (const char* line : {"<fontname>abc</fontname>", "<fontsize>18446744073709551616</fontsize>",
                                  "<top>-9223372036854775809</top>", "<left>4294967296</left>", "<top> 5</top>"})
             EXPECT_TRUE(told.contains(QString::fromLatin1(line))) << line;
         EXPECT_EQ(FontSize(w), 12);
         // The refused top and left values leave the window at 0, 0, which SettingsSaved then
         // expects in the file.
         EXPECT_EQ(w.pos(), QPoint(0, 0));
     },
     SettingsSaved(12)},
    {"settings_10MB_line", "tavorin.ini", [] { return std::string(k10MB, 'x') + "<fontsize>20</fontsize>"; },
     QuietlyGivesFontSize(20), SettingsSaved(20)},
    {"list_empty", "tavorin_pronunciation.ini", [] { return std::string(); },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         EXPECT_TRUE(Pairs(w).empty());
     },
     SameBytes},
    {"list_UTF16", "tavorin_pronunciation.ini", [] { return Utf16Le(u"<1>&#44032;</1><2>가</2>\r\n"); },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         // 44032 is 0xAC00, the code of 가, so the reference and the plain letter load as the same
         // text. The save writes both as decimal references, no longer in UTF-16.
         EXPECT_EQ(Pairs(w), (std::vector<hangul::PronunciationPair>{{u"가", u"가"}}));
     },
     [](const std::string&) { return "<1>&#44032;</1><2>&#44032;</2>\r\n"; }},
    // Decoding stops at the first reference no code unit has; the rest stays text.
    {"list_huge_references", "tavorin_pronunciation.ini",
     [] { return "<1>&#99999999999999999999999;&#44032;</1><2>&#4294967296;</2>\r\n"; },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         // 4294967296 is 2^32 and would become 0 if cut to 32 bits; keeping the reference as text
         // avoids such a silent change.
         EXPECT_EQ(Pairs(w),
                   (std::vector<hangul::PronunciationPair>{{u"&#99999999999999999999999;&#44032;", u"&#4294967296;"}}));
     },
     [](const std::string&) {
         // Here the stored text itself holds & and #, so the expected bytes come from the
         // program's own writer instead of being spelled out.
         return hangul::PronunciationFileBytes({{u"&#99999999999999999999999;&#44032;", u"&#4294967296;"}});
     }},
    {"list_lone_surrogate_reference", "tavorin_pronunciation.ini", [] { return "<1>&#55296;</1><2>&#57343;a</2>\r\n"; },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         // 55296 is 0xD800 and 57343 is 0xDFFF, surrogate halves without a partner. Written as
         // references they load and survive the save, whereas a raw one in a UTF-16 file makes
         // kRefused's case. The literal is split so that the a is not read as part of the hex
         // escape.
         EXPECT_EQ(Pairs(w), (std::vector<hangul::PronunciationPair>{{u"\xD800",
                                                                      u"\xDFFF"
                                                                      u"a"}}));
     },
     [](const std::string&) { return "<1>&#55296;</1><2>&#57343;&#97;</2>\r\n"; }},
    {"list_10MB_line", "tavorin_pronunciation.ini",
     [] { return "<1>" + Repeat("&#44032;", k10MB / 8) + "</1><2>&#91;</2>\r\n"; },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         const auto pairs = Pairs(w);
         // Stops the test before pairs[0] is read if the line did not load as one pair.
         ASSERT_EQ(pairs.size(), 1u);
         EXPECT_EQ(pairs[0].korean, std::u16string(k10MB / 8, u'가'));
     },
     SameBytes},
    // The application list is only read, never written.
    {"apps_10MB_line", "tavorin_apps.ini", [] { return Repeat("kate ", k10MB / 5) + "\r\ngedit"; },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         auto* page = w.findChild<DirectInputPage*>(QStringLiteral("TabSheet4"));
         EXPECT_EQ(page->ListBoxApps()->count(), 2);
         // The first line is the target, and the space at its end must be kept.
         EXPECT_EQ(page->TargetAppTitle(), QString::fromStdString(Repeat("kate ", k10MB / 5)));
         auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
         // The page is made visible and current so that the grab in the test body really paints
         // the 10 MB line.
         tabs->setTabVisible(3, true);
         tabs->setCurrentIndex(3);
     },
     SameBytes},
    {"apps_1000000_lines", "tavorin_apps.ini",
     [] {
         std::string bytes;
         for (int i = 0; i < 1000000; ++i) bytes += "app " + std::to_string(i) + "\n";
         return bytes;
     },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         auto* page = w.findChild<DirectInputPage*>(QStringLiteral("TabSheet4"));
         EXPECT_EQ(page->ListBoxApps()->count(), 1000000);
         EXPECT_EQ(page->TargetAppTitle(), QStringLiteral("app 0"));
     },
     SameBytes},
    {"box_empty", "tavorin_memo.ini", [] { return std::string(); },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         EXPECT_TRUE(m.informations.isEmpty());
         EXPECT_TRUE(Snippets(w).isEmpty());
     },
     [](const std::string&) { return kMark; }},
    {"box_10MB_line", "tavorin_memo.ini", [] { return kMark + Repeat("한글 and text ", k10MB / 16) + "\r\n"; },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         ASSERT_EQ(Snippets(w).size(), 1);
         // Each 16-byte piece is 12 UTF-16 units, since the two syllables take three bytes each in
         // UTF-8 but one unit each here: 655360 * 12 = 7864320.
         EXPECT_EQ(Snippets(w)[0].size(), static_cast<qsizetype>(k10MB / 16 * 12));
     },
     SameBytes},
    {"box_1000000_lines", "tavorin_memo.ini",
     [] {
         std::string bytes = kMark;
         for (int i = 0; i < 1000000; ++i) bytes += "snippet " + std::to_string(i) + " 보관\r\n";
         return bytes;
     },
     [](TfrmTavorin& w, const FakeMessages& m) {
         NothingTold(m);
         ASSERT_EQ(Snippets(w).size(), 1000000);
         EXPECT_EQ(Snippets(w).back(), QStringLiteral("snippet 999999 보관"));
     },
     SameBytes},
};

void PrintTo(const LoadedCase& c, std::ostream* out)
{
    *out << c.what;
}

class LoadedInput : public WindowFixture, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(LoadedInput, LoadsWholeAndIsSavedBackWithoutLoss)
{
    const LoadedCase& c = GetParam();
    // Kept for the comparison at the end, because some cases expect these very bytes back.
    const std::string stored = c.bytes();
    dir.Write(c.file, stored);
    TfrmTavorin& w = CreateAndShow();
    EXPECT_TRUE(w.isVisible());
    c.check(w, fakes.messages);
    w.grab();  // a long text is painted without freezing the test
    w.close();
    // EXPECT_TRUE on a comparison instead of EXPECT_EQ, so that a failure does not print two
    // strings of 10 MB or more.
    EXPECT_TRUE(dir.Read(c.file) == c.saved(stored)) << "the saved file differs";
}

INSTANTIATE_TEST_SUITE_P(Files, LoadedInput, ::testing::ValuesIn(kLoaded),
                         [](const auto& info) { return std::string(info.param.what); });

// The editor opens at most 1 MB: larger files, and files that are not text,
// are refused and the editor keeps its text; bytes that break the file's mark
// show as U+FFFD, and the user is told so before a save makes that permanent.
struct EditorOpenCase {
    const char* what;
    // Creates the thing to open at the given path. It is a function because some cases need a
    // pipe, a link or a resized file rather than plain bytes.
    std::function<void(const std::filesystem::path&)> make;
    // Null means that opening must say nothing at all.
    const char* told;  // part of the message
    // Also settles the kind of message: an error when the file is refused, an information when it
    // opens with replaced characters.
    bool opens;
    QString text;  // shown when it opens
};

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps line breaks as given. The temporary stream is destroyed at the end of the
    // statement, which closes the file before the caller goes on.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const EditorOpenCase kEditorOpens[] = {
    {"100MB",
     [](const std::filesystem::path& p) {
         // The rest of the file will read as zeros, yet the message expected is the one about
         // size, so size has to be judged before content.
         WriteBytes(p, "nao ");
         std::filesystem::resize_file(p, 100 * 1024 * 1024);  // sparse: no 100 MB of disk for a test
     },
     "너무 커서",
     false,
     {}},
    {"10MB_single_line",
     [](const std::filesystem::path& p) { WriteBytes(p, std::string(k10MB, 'a')); },
     "너무 커서",
     false,
     {}},
    {"binary", [](const std::filesystem::path& p) { WriteBytes(p, kPng); }, "텍스트 파일이 아니어서", false, {}},
    // Opening neither waits for a writer nor reads for ever.
    {"FIFO", [](const std::filesystem::path& p) { mkfifo(p.c_str(), 0600); }, "파이프", false, {}},
    {"link_to_dev_zero",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "장치 파일",
     false,
     {}},
    {"empty", [](const std::filesystem::path& p) { WriteBytes(p, ""); }, nullptr, true, QString()},
    {"bad_UTF8", [](const std::filesystem::path& p) { WriteBytes(p, kMark + "a\xC3"); }, "� 문자로", true,
     QStringLiteral("a\uFFFD")},
    {"odd_UTF16", [](const std::filesystem::path& p) { WriteBytes(p, Utf16Le(u"a") + "b"); }, "� 문자로", true,
     QStringLiteral("a\uFFFD")},
    {"lone_surrogate", [](const std::filesystem::path& p) { WriteBytes(p, Utf16Le(u"a\xD800")); }, "� 문자로", true,
     QStringLiteral("a\uFFFD")},
};

void PrintTo(const EditorOpenCase& c, std::ostream* out)
{
    *out << c.what;
}

class EditorOpen : public WindowFixture, public ::testing::WithParamInterface<EditorOpenCase> {};

// Unlike the data files above, a damaged text file still opens here, with U+FFFD in the broken
// places. The text set beforehand shows whether a refusal left the editor alone.
TEST_P(EditorOpen, RefusesWhatItCannotShowAndSaysWhatItChanged)
{
    const EditorOpenCase& c = GetParam();
    const std::filesystem::path file = dir / "opened.txt";
    c.make(file);
    // An empty snippet file loads without a message, as box_empty checks, so what is counted below
    // comes from the opening.
    dir.Write("tavorin_memo.ini", "");
    CreateAndShow();
    auto* memo = Find<QPlainTextEdit>("Memo1");
    memo->setPlainText(QStringLiteral("mantido"));
    // The answer must be queued before the click, which runs the whole opening, file dialog
    // included, before it returns.
    fakes.fileDialogs.openAnswers.push_back(QString::fromStdString(file.string()));
    Find<QAbstractButton>("sbtnOpen")->click();

    // Both kinds are joined so that a stray message of either kind breaks the count of one.
    const QStringList told = fakes.messages.errors + fakes.messages.informations;
    if (c.told) {
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.told))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromStdString(file.string())));
        EXPECT_EQ(fakes.messages.errors.size(), c.opens ? 0 : 1);
    } else {
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    }
    EXPECT_EQ(memo->toPlainText(), c.opens ? c.text : QStringLiteral("mantido"));
}

INSTANTIATE_TEST_SUITE_P(Files, EditorOpen, ::testing::ValuesIn(kEditorOpens),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
