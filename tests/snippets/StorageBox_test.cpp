#include "snippets/StorageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include "app/MainMenu.h"
#include "snippets/PageContextFixture.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/WindowFixture.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";
const QString kEmptyBox = QStringLiteral("보관함이 비어있습니다!");

// A storage box on its own, its file in a temporary folder.
class StorageBoxTest : public ::testing::Test, protected PageContextFixture {
protected:
    StorageBoxTest()
    {
        state.MemoPath = QString::fromStdString((dir / "tavorin_memo.ini").string());
        box.resize(137, 500);
        box.show();
    }

    QListView* List() const { return box.findChild<QListView*>(QStringLiteral("ListBoxMemo")); }
    QModelIndex Row(int row) const { return List()->model()->index(row, 0); }
    void Add(std::initializer_list<const char16_t*> items)
    {
        for (const char16_t* item : items) {
            fakes.clipboard.SetText(item);
            box.pmPasteToMyListClick();
        }
        fakes.clipboard.writes = 0;
    }
    void Select(int row) { List()->setCurrentIndex(Row(row)); }
    QStringList Messages() const { return fakes.messages.informations; }
    std::string Stored() const { return dir.Read("tavorin_memo.ini"); }

    TempDir dir;
    StorageBox box{context};
};

TEST_F(StorageBoxTest, PanelHasItsButtonListAndMenu)
{
    EXPECT_EQ(box.objectName(), QStringLiteral("PanelRight"));
    EXPECT_EQ(box.width(), 137);
    auto* button = box.findChild<QToolButton*>(QStringLiteral("SpeedButton24"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("붙여넣기"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("클립보드의 내용을 보관함으로 붙여넣기"));
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->geometry(), QRect(10, 29, 114, 22));
    EXPECT_EQ(List()->geometry(), QRect(6, 59, 122, 500 - 59 - 6));  // stretched downwards
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);

    struct Item {
        const char* name;
        const char* caption;  // "-": separator
        bool picture;
    };
    const Item expected[] = {
        {"pmCopyItemToClipboard", "복사하기 (더블클릭)", true},
        {"pmPasteToMyList", "붙여넣기", true},
        {"N71", "-", false},
        {"pmNewItemMemo", "새 항목 추가하기", true},
        {"N114", "-", false},
        {"pmPasteDirectToOtherAppMemo", "외부 프로그램에 바로 붙여넣기", true},
        {"pmDirectInputModeLineMemo", "-", false},
        {"pmDeleteItemFromMyList", "빼기", true},
        {"N116", "-", false},
        {"pmEmptyMyList", "보관함 비우기", true},
        {"N119", "-", false},
        {"pmReopenMemo", "보관함 다시 불러오기", true},
        {"N63", "-", false},
        {"N68", "보관함을 윈도 메모장으로 열기", true},
        {"N120", "윈도 메모장 열기 (새 메모 작성)", true},
    };
    QMenu* menu = box.pmMemo();
    EXPECT_EQ(menu->objectName(), QStringLiteral("pmMemo"));
    EXPECT_FALSE(menu->separatorsCollapsible());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 15);
    for (int i = 0; i < 15; ++i) {
        const Item& item = expected[i];
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(item.name));
        if (std::string_view(item.caption) == "-") {
            EXPECT_TRUE(actions[i]->isSeparator()) << item.name;
        } else {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(item.caption)) << item.name;
        }
        EXPECT_EQ(!actions[i]->icon().isNull(), item.picture) << item.name;
        if (item.picture) { EXPECT_FALSE(actions[i]->icon().pixmap(16, 16).isNull()) << item.name; }
    }
}

TEST_F(StorageBoxTest, DirectInputItemsShowOnlyWhenAskedAndOpeningTheMenuIsSignalled)
{
    QAction* deliver = box.Item("pmPasteDirectToOtherAppMemo");
    QAction* line = box.Item("pmDirectInputModeLineMemo");
    EXPECT_FALSE(deliver->isVisible());
    EXPECT_FALSE(line->isVisible());
    box.SetDirectInputControlsVisible(true);
    EXPECT_TRUE(deliver->isVisible());
    EXPECT_TRUE(line->isVisible());
    box.SetDirectInputControlsVisible(false);
    EXPECT_FALSE(deliver->isVisible());

    int opened = 0;
    QObject::connect(&box, &StorageBox::pmMemoPopup, [&] { ++opened; });
    emit box.pmMemo()->aboutToShow();
    EXPECT_EQ(opened, 1);

    Add({u"a", u"b\nc"});
    EXPECT_FALSE(box.HasSelectedItem());
    EXPECT_TRUE(box.SelectedItemText().isEmpty());
    Select(1);
    EXPECT_TRUE(box.HasSelectedItem());
    EXPECT_EQ(box.SelectedItemText(), QStringLiteral("b\nc"));
}

TEST_F(StorageBoxTest, PasteTakesTheClipboardTextAsOneItemEvenWhenBlank)
{
    fakes.clipboard.SetText(u"  first\r\nsecond  ");
    box.pmPasteToMyListClick();
    fakes.clipboard.SetText(u" \r\n ");
    box.findChild<QToolButton*>(QStringLiteral("SpeedButton24"))->click();
    EXPECT_EQ(box.Items(), (QStringList{QStringLiteral("  first\r\nsecond  "), QStringLiteral(" \r\n ")}));
    EXPECT_EQ(Row(0).data().toString(), QStringLiteral("  first↵second  "));  // one line on screen
    EXPECT_TRUE(Messages().isEmpty());

    fakes.clipboard.hasText = false;  // an image, say
    box.SpeedButton24Click();
    box.pmPasteToMyListClick();
    EXPECT_EQ(box.Items().size(), 2);
    EXPECT_EQ(Messages(), QStringList(2, QStringLiteral("메모리에 있는 내용이 텍스트가 아닙니다!")));
}

TEST_F(StorageBoxTest, CopyAndRemoveNeedItemsAndASelection)
{
    box.pmCopyItemToClipboardClick();
    box.ListBoxMemoDblClick();
    box.pmDeleteItemFromMyListClick();
    EXPECT_EQ(Messages(), (QStringList{kEmptyBox, kEmptyBox, kEmptyBox}));

    Add({u"one", u" two\nlines ", u"three"});
    fakes.messages.informations.clear();
    box.pmCopyItemToClipboardClick();
    box.pmDeleteItemFromMyListClick();
    EXPECT_EQ(Messages(),
              (QStringList{QStringLiteral("복사할 메모를 선택하세요!"), QStringLiteral("삭제할 메모를 선택하세요!")}));
    EXPECT_EQ(fakes.clipboard.writes, 0);

    Select(1);
    box.ListBoxMemoDblClick();
    EXPECT_EQ(fakes.clipboard.text, u" two\nlines ");
    state.DirectInputMode = true;  // a copy is a copy in either mode
    Select(2);
    box.pmCopyItemToClipboardClick();
    EXPECT_EQ(fakes.clipboard.text, u"three");

    Select(0);
    box.pmDeleteItemFromMyListClick();
    EXPECT_EQ(box.Items(), (QStringList{QStringLiteral(" two\nlines "), QStringLiteral("three")}));
    EXPECT_FALSE(box.HasSelectedItem());
    EXPECT_EQ(Messages().size(), 2);
}

TEST_F(StorageBoxTest, DoubleClickOnTheListCopiesAndOnAnEmptyBoxTells)
{
    box.show();
    QWidget* viewport = List()->viewport();
    const auto doubleClick = [&](QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &twice);
    };
    doubleClick(QPoint(20, 20));
    EXPECT_EQ(Messages(), QStringList{kEmptyBox});

    Add({u"alpha", u"beta"});
    doubleClick(List()->visualRect(Row(1)).center());
    EXPECT_EQ(fakes.clipboard.text, u"beta");
}

TEST_F(StorageBoxTest, EmptyingAsksFirst)
{
    Add({u"a", u"b"});
    fakes.messages.answers = {false, true};
    box.pmEmptyMyListClick();
    EXPECT_EQ(box.Items().size(), 2);
    box.pmEmptyMyListClick();
    EXPECT_TRUE(box.Items().isEmpty());
    EXPECT_EQ(fakes.messages.questions, QStringList(2, QStringLiteral("보관함을 지금 비우시겠어요?")));
}

TEST_F(StorageBoxTest, TypedItemIsAddedUnlessBlank)
{
    fakes.inputBox.answers = {QStringLiteral("   "), QStringLiteral("  olá  ")};
    box.pmNewItemMemoClick();  // blank
    box.pmNewItemMemoClick();
    box.pmNewItemMemoClick();  // Cancel
    EXPECT_EQ(box.Items(), QStringList{QStringLiteral("  olá  ")});
    EXPECT_EQ(fakes.inputBox.titles, QStringList(3, QStringLiteral("보관함에 새 항목 넣기")));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(StorageBoxTest, EditorSelectionAndWholeTextAreAddedAsTheyAre)
{
    QPlainTextEdit editor;
    box.SetEditor(&editor);
    editor.setPlainText(QStringLiteral("Olá,\n  bom dia  \nfim"));

    box.N118Click();  // nothing selected
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(3);
    cursor.setPosition(15, QTextCursor::KeepAnchor);  // ",\n  bom dia "
    editor.setTextCursor(cursor);
    box.N118Click();
    cursor.setPosition(5);
    cursor.setPosition(7, QTextCursor::KeepAnchor);  // two spaces
    editor.setTextCursor(cursor);
    box.N118Click();
    EXPECT_EQ(Messages(), QStringList(2, QStringLiteral("선택한 내용이 없습니다!")));

    box.N129Click();
    EXPECT_TRUE(editor.textCursor().hasSelection());
    EXPECT_EQ(editor.textCursor().selectedText().size(), editor.toPlainText().size());
    EXPECT_EQ(box.Items(), (QStringList{QStringLiteral(",\n  bom dia "), QStringLiteral("Olá,\n  bom dia  \nfim")}));

    editor.setPlainText(QStringLiteral(" \n\t"));
    box.N129Click();
    EXPECT_EQ(Messages().last(), QStringLiteral("내용이 없습니다!"));
    EXPECT_EQ(box.Items().size(), 2);
}

TEST_F(StorageBoxTest, NotepadCommandsGoThroughTheShell)
{
    QPlainTextEdit editor;
    box.SetEditor(&editor);
    box.Item("N68")->trigger();
    box.Item("N120")->trigger();
    box.N121Click();
    ASSERT_EQ(fakes.shell.calls.size(), 3u);
    EXPECT_EQ(fakes.shell.calls[0].target, QStringLiteral("notepad.exe"));
    EXPECT_EQ(fakes.shell.calls[0].parameters, state.MemoPath);
    for (int i : {1, 2}) {
        EXPECT_EQ(fakes.shell.calls[i].target, QStringLiteral("notepad.exe"));
        EXPECT_TRUE(fakes.shell.calls[i].parameters.isEmpty());
    }
}

TEST_F(StorageBoxTest, NotepadCommandsSaySoWhenNothingCanOpenTheFile)
{
    fakes.shell.opens = false;
    const qsizetype before = Messages().size();
    box.Item("N68")->trigger();
    box.Item("N120")->trigger();
    ASSERT_EQ(Messages().size(), before + 2);
    EXPECT_TRUE(Messages()[before].startsWith(QStringLiteral("보관함 파일을 열 텍스트 편집기를 찾지 못했습니다.")));
    EXPECT_TRUE(Messages()[before].endsWith(QDir::toNativeSeparators(state.MemoPath)));
    EXPECT_EQ(Messages()[before + 1], QStringLiteral("새 메모를 쓸 텍스트 편집기를 찾지 못했습니다."));
}

TEST_F(StorageBoxTest, MissingFileIsToldWithItsPathAndTheBoxKeepsItsItems)
{
    Add({u"kept"});
    box.Item("pmReopenMemo")->trigger();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("보관함 파일을 찾을 수 없습니다!\r") + state.MemoPath});
    EXPECT_EQ(box.Items(), QStringList{QStringLiteral("kept")});
    box.SaveStorageBox();  // the first save creates the file
    EXPECT_EQ(Stored(), kMark + "kept\r\n");
}

TEST_F(StorageBoxTest, ReloadReplacesTheItemsWithTheFile)
{
    dir.Write("tavorin_memo.ini", kMark + "x\r\n\r\ny");
    Add({u"gone"});
    box.pmReopenMemoClick();
    EXPECT_EQ(box.Items(), (QStringList{QStringLiteral("x"), QString(), QStringLiteral("y")}));
}

TEST_F(StorageBoxTest, MultiLineItemRoundTripsAsSeveralItems)
{
    Add({u"Olá\nmundo", u"", u" ção "});
    box.SaveStorageBox();
    EXPECT_EQ(Stored(), kMark + "Ol\xC3\xA1\r\nmundo\r\n\r\n \xC3\xA7\xC3\xA3o \r\n");
    box.LoadStorageBox();
    EXPECT_EQ(box.Items(),
              (QStringList{QStringLiteral("Olá"), QStringLiteral("mundo"), QString(), QStringLiteral(" ção ")}));
}

TEST_F(StorageBoxTest, AnsiAndUtf16FilesLoadAndAreSavedBackAsUtf8)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"ANSI Windows-1252", "Ol\xE1\r\nA\xE7\xE3o\n"},
        {"UTF-16 LE", std::string("\xFF\xFEO\0l\0\xE1\0\r\0\n\0A\0\xE7\0\xE3\0o\0", 20)},
        {"UTF-16 BE", std::string("\xFE\xFF\0O\0l\0\xE1\0\r\0A\0\xE7\0\xE3\0o", 18)},
    };
    for (const Case& c : cases) {
        dir.Write("tavorin_memo.ini", c.bytes);
        box.LoadStorageBox();
        EXPECT_EQ(box.Items(), (QStringList{QStringLiteral("Olá"), QStringLiteral("Ação")})) << c.what;
        box.SaveStorageBox();
        EXPECT_EQ(Stored(), kMark + "Ol\xC3\xA1\r\nA\xC3\xA7\xC3\xA3o\r\n") << c.what;
    }
    dir.Write("tavorin_memo.ini", "\xC7\xD1\xB1\xDB\r\n");  // CP949
    box.LoadStorageBox();
    EXPECT_EQ(box.Items(), QStringList{QStringLiteral("한글")});
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(StorageBoxTest, EmptyBoxSavesJustTheMark)
{
    dir.Write("tavorin_memo.ini", kMark + "a\r\n");
    box.LoadStorageBox();
    fakes.messages.answers = {true};
    box.pmEmptyMyListClick();
    box.SaveStorageBox();
    EXPECT_EQ(Stored(), kMark);
}

TEST_F(StorageBoxTest, SaveThatFailsHalfwayLeavesThePreviousFileAndTells)
{
    const std::string previous = kMark + "old one\r\nold two\r\n";
    dir.Write("tavorin_memo.ini", previous);
    box.LoadStorageBox();
    std::u16string big(4000, u'x');
    fakes.clipboard.SetText(big);
    box.pmPasteToMyListClick();
    {
        FileSizeLimit full(1024);  // the new file stops part way through
        box.SaveStorageBox();
    }
    EXPECT_EQ(Stored(), previous);
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("보관함 파일을 저장하지 못했습니다")));
    EXPECT_TRUE(fakes.messages.errors[0].contains(state.MemoPath));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// The stored snippets survive a read that fails: the box starts empty, the
// file stays as it is, and what the user adds goes into a new file beside it.
TEST_F(StorageBoxTest, UnreadableFileIsToldAndNeverOverwritten)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
    };
    const std::string badUtf8 = kMark + "good\r\nbad \xC3(\r\n";
    const Case cases[] = {
        {"bad UTF-8", [&] { dir.Write("tavorin_memo.ini", badUtf8); }, "UTF-8"},
        {"a folder", [&] { std::filesystem::create_directory(dir / "tavorin_memo.ini"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        fakes.messages.errors.clear();
        fakes.messages.informations.clear();
        c.make();
        Add({u"in memory"});

        box.LoadStorageBox();
        EXPECT_TRUE(box.Items().isEmpty());
        ASSERT_EQ(fakes.messages.errors.size(), 1);
        EXPECT_TRUE(fakes.messages.errors[0].startsWith(QStringLiteral("보관함 파일을 읽지 못했습니다.")));
        EXPECT_TRUE(fakes.messages.errors[0].contains(state.MemoPath));
        EXPECT_TRUE(fakes.messages.errors[0].contains(QString::fromStdString(c.reason)));

        box.SaveStorageBox();  // nothing to keep: nothing written anywhere
        EXPECT_FALSE(dir.Exists("tavorin_memo (1).ini"));

        Add({u"new\nitem"});
        box.SaveStorageBox();
        // Later saves of the run, such as those shortly after each change, go on
        // into the same file beside it, told once.
        Add({u"more"});
        box.SaveStorageBox();
        EXPECT_EQ(dir.Read("tavorin_memo (1).ini"), kMark + "new\r\nitem\r\nmore\r\n");
        EXPECT_FALSE(dir.Exists("tavorin_memo (2).ini"));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].endsWith(QString::fromStdString((dir / "tavorin_memo (1).ini").string())));
        if (std::filesystem::is_regular_file(dir / "tavorin_memo.ini")) EXPECT_EQ(Stored(), badUtf8);
        else EXPECT_TRUE(std::filesystem::is_directory(dir / "tavorin_memo.ini"));
        EXPECT_EQ(fakes.messages.errors.size(), 1);
    }
}

TEST_F(StorageBoxTest, SuccessfulReloadAfterAFailureSavesNormallyAgain)
{
    dir.Write("tavorin_memo.ini", kMark + "\xFF\r\n");
    box.LoadStorageBox();
    dir.Write("tavorin_memo.ini", kMark + "mended\r\n");
    box.pmReopenMemoClick();
    Add({u"more"});
    box.SaveStorageBox();
    EXPECT_EQ(Stored(), kMark + "mended\r\nmore\r\n");
    EXPECT_FALSE(dir.Exists("tavorin_memo (1).ini"));
}

// In the window: loaded while it is created, saved when it ends.
using StorageBoxInWindow = WindowFixture;

TEST_F(StorageBoxInWindow, FirstStartCreatesTheDataFilesEmptyWithoutAMessage)
{
    TfrmTavorin& w = CreateAndShow();
    EXPECT_TRUE(fakes.messages.informations.isEmpty()) << fakes.messages.informations.join('|').toStdString();
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
    for (const char* name : {"tavorin.ini", "tavorin_pronunciation.ini", "tavorin_memo.ini"})
        EXPECT_TRUE(dir.Exists(name)) << name;
    auto* box = w.findChild<StorageBox*>(QStringLiteral("PanelRight"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Item("pmPasteDirectToOtherAppMemo")->isVisible());
    w.close();
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark);
}

TEST_F(StorageBoxInWindow, AStorageBoxThatDisappearedLaterIsToldAndClosingCreatesIt)
{
    dir.Write("tavorin.ini", "");
    dir.Write("tavorin_pronunciation.ini", "");
    TfrmTavorin& w = CreateAndShow();
    EXPECT_EQ(fakes.messages.informations,
              QStringList{QStringLiteral("보관함 파일을 찾을 수 없습니다!\r") + w.State().MemoPath});
    EXPECT_FALSE(dir.Exists("tavorin_memo.ini"));
    w.close();
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark);
}

TEST_F(StorageBoxInWindow, StoredItemsComeBackAndTheExitCommandSavesThem)
{
    dir.Write("tavorin_memo.ini", kMark + "um\r\ndois\r\n");
    TfrmTavorin& w = CreateAndShow();
    auto* box = w.findChild<StorageBox*>(QStringLiteral("PanelRight"));
    EXPECT_EQ(box->Items(), (QStringList{QStringLiteral("um"), QStringLiteral("dois")}));
    fakes.clipboard.SetText(u"três");
    box->pmPasteToMyListClick();
    w.findChild<MainMenu*>(QStringLiteral("pmMain"))->Item("N100")->trigger();
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark + "um\r\ndois\r\ntr\xC3\xAAs\r\n");
}

// The user was told at the start that nothing can be saved: no failed saves later.
TEST_F(StorageBoxInWindow, WithNowhereToSaveNothingIsWrittenAndNoSaveFails)
{
    dir.Write("tavorin_memo.ini", kMark + "um\r\n");
    TfrmTavorin& w = CreateAndShow();
    w.State().DataFilesReadOnly = true;
    fakes.clipboard.SetText(u"dois");
    w.findChild<StorageBox*>(QStringLiteral("PanelRight"))->pmPasteToMyListClick();
    w.close();
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark + "um\r\n");
    EXPECT_FALSE(dir.Exists("tavorin.ini"));
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

// A crash or a dying display loses at most the last second.
TEST_F(StorageBoxInWindow, AChangeReachesTheFileWithinASecondWithoutClosing)
{
    dir.Write("tavorin_memo.ini", kMark + "um\r\n");
    TfrmTavorin& w = CreateAndShow();
    auto* box = w.findChild<StorageBox*>(QStringLiteral("PanelRight"));
    fakes.clipboard.SetText(u"dois");
    box->pmPasteToMyListClick();
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark + "um\r\n") << "saved at once, not after the changes settle";
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TfrmTavorin::kAutosaveDelayMs * 2) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(dir.Read("tavorin_memo.ini"), kMark + "um\r\ndois\r\n");
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
