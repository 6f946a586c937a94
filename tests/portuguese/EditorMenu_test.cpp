#include "portuguese/EditorMenu.h"

#include "portuguese/EditorFixture.h"

namespace {

using EditorMenuTest = EditorFixture;

TEST_F(EditorMenuTest, HoldsItsItemsInThreeColumns)
{
    const QStringList names = {"pmSuggestion1",
                               "pmSuggestion2",
                               "pmSuggestion3",
                               "pmSuggestion4",
                               "pmSuggestion5",
                               "pmAddToDictionary",
                               "pmSpellingLine",
                               "N128",
                               "N4",
                               "N7",
                               "N8",
                               "N9",
                               "N10",
                               "N11",
                               "N12",
                               "N13",
                               "N60",
                               "N61",
                               "N6",
                               "N14",
                               "N15",
                               "N16",
                               "N17",
                               "N18",
                               "N19",
                               "N20",
                               "pmCopyNow",
                               "N2",
                               "pmPaste",
                               "N5",
                               "N118",
                               "N129",
                               "N03",
                               "pmPasteToOtherAppEditor",
                               "pmPasteToOtherAppEditorLine",
                               "pmEmptyMemo",
                               "N1",
                               "N3",
                               "pmRestoreAccents",
                               "N124",
                               "N125",
                               "N21",
                               "pmMagfyTextarea",
                               "pmTransparently",
                               "N121",
                               "N91",
                               "pmMinimize"};
    EditorMenu* menu = page->PopupMenuEditor();
    QStringList actual;
    QString captions;
    for (QAction* item : menu->Items()) {
        actual << item->objectName();
        if (!item->isSeparator()) captions += item->text() + QLatin1Char('|');
    }
    EXPECT_EQ(actual, names);
    EXPECT_EQ(captions,
              QStringLiteral("|||||사전에 추가|한 줄 띄기|à|á|â|ê|í|ó|ô|ç|ə|ŭ|À|Á|Â|Ê|Í|Ó|Ô|Ç|복사하기|붙여넣기|"
                             "선택한 부분을 보관함으로 붙여넣기|모든 내용을 보관함으로 붙여넣기|"
                             "편집창의 내용을 외부 프로그램에 바로 넣기|비우기|악센트 처리하기|악센트 복원하기|"
                             "편집창의 모든 내용을 대문자로 바꾸기|편집창의 모든 내용을 소문자로 바꾸기|"
                             "편집창 확대|반투명하게|윈도 메모장 열기|최소화|"));
    EXPECT_EQ(menu->Item("pmCopyNow")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(menu->Item("pmPaste")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_TRUE(menu->Item("pmMagfyTextarea")->isCheckable());
    EXPECT_TRUE(menu->Item("pmTransparently")->isCheckable());

    int shown = 0;
    QObject::connect(menu, &MultiColumnMenu::aboutToShow, menu, [&] { ++shown; });
    emit memo->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(menu->ColumnCount(), 3);
    EXPECT_GT(menu->ItemRect(menu->Item("N6")).left(), menu->ItemRect(menu->Item("N61")).right());
    EXPECT_GT(menu->ItemRect(menu->Item("pmCopyNow")).left(), menu->ItemRect(menu->Item("N20")).right());
    EXPECT_EQ(menu->ItemRect(menu->Item("N6")).top(), menu->ItemRect(menu->Item("N128")).top());
    EXPECT_TRUE(menu->ItemRect(menu->Item("pmPasteToOtherAppEditor")).isEmpty()) << "hidden outside direct input";
    SendKey(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());

    page->SetDirectInputControlsVisible(true);
    EXPECT_TRUE(menu->Item("pmPasteToOtherAppEditor")->isVisible());
    EXPECT_TRUE(menu->Item("pmPasteToOtherAppEditorLine")->isVisible());
    page->SetDirectInputControlsVisible(false);
    EXPECT_FALSE(menu->Item("pmPasteToOtherAppEditor")->isVisible());
}

TEST_F(EditorMenuTest, NewLineAndLetterItemsInsertAtTheCaret)
{
    SetText(QStringLiteral("abcd"), 2);
    EditorItem("N128")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(Caret(), 3) << "at the start of the new line";
    EditorItem("N14")->trigger();
    EditorItem("N60")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("ab\nÁəcd"));
}

TEST_F(EditorMenuTest, ChosenFromTheKeyboardItRunsTheItem)
{
    SetText(QStringLiteral("x"));
    EditorMenu* menu = page->PopupMenuEditor();
    menu->Popup(QPoint(10, 10));
    SendKey(menu, Qt::Key_Down);
    EXPECT_EQ(menu->ActiveItem(), EditorItem("N128"));
    SendKey(menu, Qt::Key_Right);
    EXPECT_EQ(menu->ActiveItem(), EditorItem("N6"));
    SendKey(menu, Qt::Key_Down);
    SendKey(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(Text(), QStringLiteral("xÁ"));
}

TEST_F(EditorMenuTest, ShortcutsActOnlyInTheEditor)
{
    SetText(QStringLiteral("abc"));
    fakes.clipboard.text = u"zz";
    EditorItem("pmPaste")->setEnabled(false);
    SendKey(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("abczz")) << "the edit's own paste, with the item disabled";
    EXPECT_TRUE(flashPauses.empty());
    EditorItem("pmPaste")->setEnabled(true);
    SendKey(Find<QWidget>("TabSheet1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("abczz"));
}

TEST(EditorMenuParts, EachPartIsTheItemOfItsName)
{
    EditorMenu menu;
    const EditorMenu::MenuParts& parts = menu.Parts();
    const std::pair<const char*, QAction*> cases[] = {
        {"N118", parts.N118},
        {"N129", parts.N129},
        {"N121", parts.N121},
        {"pmPasteToOtherAppEditor", parts.pmPasteToOtherAppEditor},
        {"pmPasteToOtherAppEditorLine", parts.pmPasteToOtherAppEditorLine},
        {"pmMagfyTextarea", parts.pmMagfyTextarea},
        {"pmTransparently", parts.pmTransparently},
        {"pmMinimize", parts.pmMinimize},
    };
    for (const auto& [name, part] : cases) {
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part, menu.Item(name)) << name;
    }
}

}  // namespace
