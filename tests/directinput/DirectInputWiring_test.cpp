// The delivery commands and captions of the storage box and the pronunciation
// list, reached through the real pages of the window.
#include <QAction>
#include <QListView>
#include <QMenu>
#include <QTreeWidget>

#include <QPlainTextEdit>

#include "app/MainMenu.h"
#include "hangul/PronunciationListView.h"
#include "portuguese/EditorMenu.h"
#include "support/WindowFixture.h"

namespace {

class DeliveryFromThePages : public WindowFixture {
protected:
    void SetUp() override
    {
        dir.Write("tavorin_memo.ini",
                  "\xEF\xBB\xBF"
                  "Bom dia\r\nObrigado (고마워요)\r\n");
        dir.Write("tavorin_pronunciation.ini", "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n");
        fakes.windowSystem.Add(u"gedit", u"notes");
        CreateAndShow();
    }
    void ModeOn() { window->findChild<MainMenu*>("pmMain")->Item("pmDirectInputMode")->trigger(); }
    QAction* Item(const char* menu, const char* name)
    {
        return Find<QMenu>(menu)->findChild<QAction*>(QString::fromLatin1(name));
    }
    std::vector<std::string> Keys() const { return fakes.windowSystem.log; }
};

TEST_F(DeliveryFromThePages, EditorText)
{
    ModeOn();
    auto* menu = Find<EditorMenu>("PopupMenuEditor");
    emit menu->aboutToShow();
    QAction* item = menu->Item("pmPasteToOtherAppEditor");
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("편집 창의 내용을 [ gedit ]로 바로 넣기"));

    item->trigger();
    EXPECT_EQ(fakes.messages.informations, QStringList{QStringLiteral("편집 창이 비어있습니다!")});
    Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral(" não "));
    item->trigger();
    EXPECT_EQ(fakes.clipboard.text, u" não ");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));
}

// A no-break space and a line separator reach the other program and the
// storage box as they are, as copying and saving keep them.
TEST_F(DeliveryFromThePages, TheEditorTextIsReadAsHeldByEveryCommand)
{
    ModeOn();
    const QString held = QStringLiteral("a\u00A0b\u2028c\nd");
    Find<QPlainTextEdit>("Memo1")->setPlainText(held);
    auto* menu = Find<EditorMenu>("PopupMenuEditor");
    emit menu->aboutToShow();
    menu->Item("pmPasteToOtherAppEditor")->trigger();
    EXPECT_EQ(QString::fromStdU16String(fakes.clipboard.text), held);
    menu->Item("N129")->trigger();
    EXPECT_EQ(Find<QListView>("ListBoxMemo")->model()->index(2, 0).data(Qt::EditRole).toString(), held);
}

TEST_F(DeliveryFromThePages, StorageBoxItem)
{
    ModeOn();
    auto* list = Find<QListView>("ListBoxMemo");
    list->setCurrentIndex(list->model()->index(1, 0));
    emit Find<QMenu>("pmMemo")->aboutToShow();
    QAction* item = Item("pmMemo", "pmPasteDirectToOtherAppMemo");
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("[ gedit ]로 바로 넣기"));
    item->trigger();
    EXPECT_EQ(fakes.clipboard.text, u"Obrigado (고마워요)");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryFromThePages, PronunciationPairByDoubleClickInEitherModeAndByItsMenuItem)
{
    auto* list = Find<PronunciationListView>("ListViewPronunciation");
    list->setCurrentItem(list->topLevelItem(0));
    emit list->DoubleClicked();  // the mode is off
    EXPECT_EQ(fakes.clipboard.text, u"가 [ga]");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));

    ModeOn();
    emit Find<QMenu>("pmListPronuncias")->aboutToShow();
    QAction* item = Item("pmListPronuncias", "pmDirectInputPronunciation");
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("[ gedit ]로 바로 넣기 (더블 클릭)"));
    item->trigger();
    EXPECT_EQ(Keys().size(), 4u);

    list->clearSelection();
    list->setCurrentItem(nullptr);
    emit list->DoubleClicked();
    EXPECT_EQ(fakes.messages.informations, QStringList{QStringLiteral("[한글의 브라질어 발음] 항목을 선택하세요!")});
}

}  // namespace
