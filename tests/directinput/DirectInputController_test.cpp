/*
 * Drives the direct input controller through its menu actions and handlers and checks the window,
 * the captions and the fakes behind it. Turning the mode on or off changes page, width, colour and
 * title, and the fixture's calls list records the steps that the controller asks of the rest of
 * the program. Delivery commands take their text from the editor, the storage box or the
 * pronunciation list and end in the same fake clipboard and window system. The three suites are
 * aliases of one fixture, so they share its setup but are reported under their own names.
 */
#include <QGuiApplication>
#include <QListWidget>
#include <QPalette>

#include "directinput/DirectInputFixture.h"

namespace {

const QColor kPaleYellow(254, 237, 137);
const QString kModeOnCaption = QStringLiteral("Tavorin V5.0 [외부 프로그램으로 바로 넣기] 작동 중");
const QString kDesignCaption = QStringLiteral("Tavorin V5.0 - 포르투갈어 입력 도우미");

QColor Background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}
// Read from the application palette at the time of the call, because the normal colour depends on
// the style and platform and cannot be a constant.
QColor ButtonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

using ModeSwitch = DirectInputFixture;

TEST_F(ModeSwitch, OnShowsThePageTheControlsTheCaptionAndTheColour)
{
    // Starts wider than the mode's own 535, so the check below shows that switching on lowers the
    // minimum and does not merely keep it.
    window.setMinimumWidth(1000);
    mode->trigger();
    EXPECT_TRUE(mode->isChecked());
    EXPECT_TRUE(state.DirectInputMode);
    EXPECT_EQ(window.minimumWidth(), 535);
    EXPECT_TRUE(pages->isTabVisible(3));
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_EQ(window.windowTitle(), kModeOnCaption);
    for (const QWidget* w : {&window, left, right}) EXPECT_EQ(Background(w), kPaleYellow);
    // The list is compared in order: the items are shown first and the page-change steps come
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter side shown", "memo items shown", "editor items shown",
                                               "pronunciation items shown", "page change 3"}));
}

TEST_F(ModeSwitch, OffReturnsToPageZeroFromWhicheverPageWasActive)
{
    // Page 1 is active before the mode is switched on, so a return to the previous page would give
    // 1 and fail the check for 0.
    pages->setCurrentIndex(1);
    mode->trigger();
    // Drops the steps of switching on, leaving those of switching off to compare.
    calls.clear();
    mode->trigger();
    EXPECT_FALSE(mode->isChecked());
    EXPECT_FALSE(state.DirectInputMode);
    EXPECT_EQ(window.minimumWidth(), 1000);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->isTabVisible(3));
    EXPECT_EQ(window.windowTitle(), kDesignCaption);
    for (const QWidget* w : {&window, left, right}) EXPECT_EQ(Background(w), ButtonFace());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter side hidden", "memo items hidden", "editor items hidden",
                                               "pronunciation items hidden", "page change 0"}));
}

TEST_F(ModeSwitch, ChangesThePageWithoutRunningThePageChangeStepsTwice)
{
    int changes = 0;
    // The tab widget emits this signal when its page changes. The page moves to 3 and back to 0
    // here, so a count of zero means the signals are held back during the move. Otherwise a
    // page-change handler tied to the signal could run in addition to the explicit call.
    QObject::connect(pages, &QTabWidget::currentChanged, [&] { ++changes; });
    mode->trigger();
    mode->trigger();
    EXPECT_EQ(changes, 0) << "only the explicit page-change steps run";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "page change 3"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "page change 0"), 1);
}

TEST_F(ModeSwitch, InTheAccentBarOnlyModeTheWidthAndThePageChangeStepsAreLeftAlone)
{
    barOnly->setChecked(true);
    // 90 is neither 535 nor 1000, so a width written on the way in or out would show.
    window.setMinimumWidth(90);
    mode->trigger();
    EXPECT_EQ(window.minimumWidth(), 90);
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_EQ(window.windowTitle(), kModeOnCaption);
    EXPECT_EQ(Background(left), kPaleYellow);
    mode->trigger();
    EXPECT_EQ(window.minimumWidth(), 90);
    EXPECT_EQ(pages->currentIndex(), 0);
    // The page itself still moves to 3 and back to 0; just the steps that normally follow are left
    // out. The search from position 0 tests for the prefix, whatever page number comes after it.
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("page change", 0) == 0; }),
        0);
}

using DeliveryCommands = DirectInputFixture;

TEST_F(DeliveryCommands, EditorTextIsDeliveredWholeWithItsEdgeBlanks)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    editorText = QStringLiteral("  Olá,\nnão  \n");
    controller->pmPasteToOtherAppEditorClick();
    // The text arrives unaltered, with its leading and trailing blanks and its final line feed.
    // The mode was not switched on, so this command does not need it.
    EXPECT_EQ(fakes.clipboard.text, editorText.toStdU16String());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));
    EXPECT_TRUE(fakes.messages.informations.isEmpty());
}

TEST_F(DeliveryCommands, EditorOfOnlyBlanksIsReportedAndNothingChanges)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    // Text made of nothing but spaces, tabs and line breaks is treated like no text at all,
    // although the edge blanks of real text are kept.
    for (const QString& blank : {QString(), QStringLiteral(" \r\n\t \n")}) {
        editorText = blank;
        controller->pmPasteToOtherAppEditorClick();
    }
    EXPECT_EQ(fakes.messages.informations, QStringList(2, QStringLiteral("편집 창이 비어있습니다!")));
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(fakes.clipboard.writes, 0);
}

TEST_F(DeliveryCommands, StorageBoxItem)
{
    fakes.windowSystem.Add(u"kate", u"notes");

    // An empty box is reported, whereas a filled box with nothing selected is passed over in
    // silence, so the count of messages stays at 1 below.
    controller->pmPasteDirectToOtherAppMemoClick();
    EXPECT_EQ(fakes.messages.informations, QStringList{QStringLiteral("보관함이 비어있습니다!")});

    memoItems = {QStringLiteral("Bom dia"), QStringLiteral("Obrigado (고맙습니다)")};
    controller->pmPasteDirectToOtherAppMemoClick();  // nothing selected: silent
    EXPECT_EQ(fakes.messages.informations.size(), 1);
    EXPECT_TRUE(Keys().empty());

    // The index counts from zero, so 1 picks the second item.
    memoSelected = 1;
    controller->pmPasteDirectToOtherAppMemoClick();
    EXPECT_EQ(fakes.clipboard.text, memoItems[1].toStdU16String());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryCommands, PronunciationPairInEitherMode)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    controller->pmDirectInputPronunciationClick();
    EXPECT_EQ(fakes.messages.informations, QStringList{QStringLiteral("[한글의 브라질어 발음] 항목을 선택하세요!")});
    EXPECT_TRUE(Keys().empty());

    // Guards the premise of this half: the double click has to deliver even though the mode is
    // off.
    ASSERT_FALSE(state.DirectInputMode);
    pronunciationSelected = std::make_pair(QStringLiteral("감사합니다"), QStringLiteral("gam-sa-ham-ni-da"));
    controller->ListViewPronunciationDblClick();
    // The two halves of the pair are joined by a single space.
    EXPECT_EQ(fakes.clipboard.text, u"감사합니다 gam-sa-ham-ni-da");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(DeliveryCommands, NoTargetWindowLeavesTheClipboardAlone)
{
    fakes.windowSystem.Add(u"other", u"other");
    editorText = QStringLiteral("texto");
    controller->pmPasteToOtherAppEditorClick();
    // The window is looked for before the clipboard is touched, so a failed search costs the user
    // nothing that was copied earlier.
    EXPECT_EQ(fakes.clipboard.writes, 0);
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

using Captions = DirectInputFixture;

TEST_F(Captions, EachMomentWritesItsOwnFormat)
{
    mode->trigger();
    memoItems = {QStringLiteral("Bom dia")};
    memoSelected = 0;
    pronunciationSelected = std::make_pair(QStringLiteral("안녕"), QStringLiteral("an-nyeong"));

    // All three conditions are met here: the mode is on, a storage-box item is selected and so is
    // a pronunciation pair. Each menu then names the selected program in its own wording.
    controller->PopupMenuEditorPopup();
    EXPECT_EQ(editorItem->text(), QStringLiteral("편집 창의 내용을 [ kate ]로 바로 넣기"));
    controller->pmMemoPopup();
    EXPECT_EQ(memoItem->text(), QStringLiteral("[ kate ]로 바로 넣기"));
    controller->pmListPronunciasPopup();
    EXPECT_EQ(pronunciationItem->text(), QStringLiteral("[ kate ]로 바로 넣기 (더블 클릭)"));

    page.ListBoxApps()->setCurrentRow(1);  // the arrow key down
    // Moving through the list rewrites the caption at once, in a format without blanks inside the
    // brackets. Opening the menu afterwards replaces it with the other format, so the text depends
    // on which happened last.
    EXPECT_EQ(memoItem->text(), QStringLiteral("[gedit]로 바로 붙여넣기"));
    controller->pmMemoPopup();
    EXPECT_EQ(memoItem->text(), QStringLiteral("[ gedit ]로 바로 넣기"));
}

TEST_F(Captions, MenusOpeningOutsideTheirConditionsKeepTheLastCaption)
{
    // The mode is off: the editor and storage-box items keep their captions.
    memoItems = {QStringLiteral("Bom dia")};
    memoSelected = 0;
    controller->PopupMenuEditorPopup();
    controller->pmMemoPopup();
    EXPECT_EQ(editorItem->text(), QStringLiteral("편집창의 내용을 외부 프로그램에 바로 넣기"));
    EXPECT_EQ(memoItem->text(), QStringLiteral("외부 프로그램에 바로 붙여넣기"));
    // The pronunciation item does not look at the mode, only at its selection.
    controller->pmListPronunciasPopup();
    EXPECT_EQ(pronunciationItem->text(), QStringLiteral("외부 프로그램으로 바로 넣기 (더블 클릭)"));
    pronunciationSelected = std::make_pair(QStringLiteral("안녕"), QStringLiteral("an-nyeong"));
    controller->pmListPronunciasPopup();
    EXPECT_EQ(pronunciationItem->text(), QStringLiteral("[ kate ]로 바로 넣기 (더블 클릭)"));

    mode->trigger();
    // The mode is now on, which leaves the missing selection as the one reason for the caption to
    // stay.
    memoSelected = -1;
    controller->pmMemoPopup();
    EXPECT_EQ(memoItem->text(), QStringLiteral("외부 프로그램에 바로 붙여넣기"));

    // With an empty list nothing is named, and switching the mode renames nothing.
    dir.Write("tavorin_apps.ini", "");
    // The list has to be reloaded for the emptied file to take effect. The mode is still on and an
    // item is selected again below, so the lack of a program name is all that holds the captions
    // back.
    page.ReloadAppList();
    memoSelected = 0;
    controller->PopupMenuEditorPopup();
    controller->pmMemoPopup();
    mode->trigger();
    EXPECT_EQ(editorItem->text(), QStringLiteral("편집창의 내용을 외부 프로그램에 바로 넣기"));
    EXPECT_EQ(memoItem->text(), QStringLiteral("외부 프로그램에 바로 붙여넣기"));
}

TEST_F(Captions, AnAmpersandInAnEntryIsShownAsItIs)
{
    dir.Write("tavorin_apps.ini", "AT&T Editor\r\n");
    page.ReloadAppList();
    // Emitted by hand in place of a mouse click. A click on an entry refreshes the caption in the
    // same format as a move by arrow key.
    emit page.ListBoxApps()->itemClicked(page.ListBoxApps()->item(0));
    // Qt reads a single ampersand in an action's text as the mark of a shortcut letter, so it has
    // to be doubled to be displayed. The icon text, which Qt derives from the text with such marks
    // removed, shows what the user sees: AT&&T becomes AT&T.
    EXPECT_EQ(memoItem->text(), QStringLiteral("[AT&&T Editor]로 바로 붙여넣기"));
    EXPECT_EQ(memoItem->iconText(), QStringLiteral("[AT&T Editor]로 바로 붙여넣기"));
}

}  // namespace
