#include <QAction>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>

#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "directinput/DirectInputController.h"
#include "directinput/DirectInputFixture.h"
#include "directinput/DirectInputPage.h"
#include "support/WindowFixture.h"

namespace {

QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

using AppListPage = WindowFixture;

TEST_F(AppListPage, CreationReadsTheListAndSelectsItsFirstEntry)
{
    dir.Write("tavorin_apps.ini",
              "\xEF\xBB\xBF kate \r\n\r\nge\x80"
              "dit\rxterm");
    CreateAndShow();
    auto* list = Find<QListWidget>("ListBoxApps");
    EXPECT_EQ(Entries(list), (QStringList{QStringLiteral(" kate "), QString(), QStringLiteral("ge\uFFFDdit"),
                                          QStringLiteral("xterm")}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_EQ(Find<DirectInputPage>("TabSheet4")->TargetAppTitle(), QStringLiteral(" kate "));
    EXPECT_TRUE(fakes.messages.errors.isEmpty());

    EXPECT_EQ(list->geometry(), QRect(12, 9, 272, 304));
    EXPECT_EQ(Find<QToolButton>("sbtnReloadApplicationList")->text(), QStringLiteral("목록 다시 불러오기"));
    EXPECT_EQ(Find<QToolButton>("sbtnEditApplicationList")->text(), QStringLiteral("목록 수정하기"));
}

TEST_F(AppListPage, AMissingListIsReportedByNameAndStartUpGoesOn)
{
    std::filesystem::remove(dir / "tavorin_apps.ini");
    TfrmTavorin& w = Create();
    EXPECT_TRUE(fakes.messages.errors.isEmpty()) << "no message box holds the start back";
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(w.State().AppsPath)) << fakes.messages.errors[0].toStdString();
    EXPECT_EQ(Find<QListWidget>("ListBoxApps")->count(), 0);
    EXPECT_FALSE(Find<DirectInputPage>("TabSheet4")->TargetAppTitle());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(0, 0)) << "not left off the screen";

    // Deliveries then fail with a message and leave the clipboard alone.
    fakes.windowSystem.Add(u"kate", u"notes");
    w.findChild<MainMenu*>("pmMain")->Parts().pmDirectInputMode->trigger();
    Delivery& delivery = *w.findChild<TargetAppDelivery*>();
    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::NoWindow);
    EXPECT_EQ(fakes.messages.errors.size(), 2);
    EXPECT_EQ(fakes.clipboard.writes, 0);
    EXPECT_TRUE(fakes.windowSystem.log.empty());

    // Once the file is there, a reload brings the list back.
    dir.Write("tavorin_apps.ini", "kate\n");
    Find<QToolButton>("sbtnReloadApplicationList")->click();
    EXPECT_EQ(Entries(Find<QListWidget>("ListBoxApps")), QStringList{QStringLiteral("kate")});
    EXPECT_EQ(delivery.Deliver(QStringLiteral("ção")), PasteResult::KeysSent);
    EXPECT_EQ(fakes.clipboard.text, u"ção");
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front 1", "ctrl+v"}));
}

TEST_F(AppListPage, AnUnreadableListIsReportedAndLeavesTheListEmpty)
{
    std::filesystem::remove(dir / "tavorin_apps.ini");
    std::filesystem::create_directory(dir / "tavorin_apps.ini");
    CreateAndShow();
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("tavorin_apps.ini")));
    EXPECT_EQ(Find<QListWidget>("ListBoxApps")->count(), 0);
}

TEST_F(AppListPage, EditOpensTheFileInTheTextEditorAndDoesNotReload)
{
    TfrmTavorin& w = CreateAndShow();
    dir.Write("tavorin_apps.ini", "changed\n");
    Find<QToolButton>("sbtnEditApplicationList")->click();
    ASSERT_EQ(fakes.shell.calls.size(), 1u);
    EXPECT_EQ(fakes.shell.calls[0].target, QStringLiteral("notepad"));
    EXPECT_EQ(fakes.shell.calls[0].parameters, w.State().AppsPath);
    EXPECT_EQ(Entries(Find<QListWidget>("ListBoxApps")), QStringList{QStringLiteral("gedit")});
}

TEST_F(AppListPage, TheModeSwitchOfTheMainMenuIsWired)
{
    TfrmTavorin& w = CreateAndShow();
    auto* pages = Find<QTabWidget>("PageControl1");
    w.findChild<MainMenu*>("pmMain")->Parts().pmDirectInputMode->trigger();
    EXPECT_TRUE(w.State().DirectInputMode);
    EXPECT_EQ(pages->currentIndex(), 3);
    EXPECT_TRUE(pages->isTabVisible(3));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavorin V5.0 [외부 프로그램으로 바로 넣기] 작동 중"));
    EXPECT_EQ(w.minimumWidth(), 535);
    EXPECT_EQ(Find<StatusBar>("StatusBar1")->PanelText(1),
              QStringLiteral("문자, 텍스트, 발음, 보관함의 내용을 선택한 어플리케이션으로 바로 붙여 넣습니다."));
    w.findChild<MainMenu*>("pmMain")->Parts().pmDirectInputMode->trigger();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->isTabVisible(3));
    EXPECT_EQ(w.minimumWidth(), 1000);
}

using AppListSelection = DirectInputFixture;

TEST_F(AppListSelection, OnlyTheUsersChoiceRenamesTheStorageBoxItem)
{
    QListWidget* list = page.ListBoxApps();
    list->setCurrentRow(1);  // the arrow key down
    EXPECT_EQ(memoItem->text(), QStringLiteral("[gedit]로 바로 붙여넣기"));

    // A reload selects the first entry without running the click.
    dir.Write("tavorin_apps.ini", "xterm\nkonsole\n");
    page.sbtnReloadApplicationListClick();
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(page.TargetAppTitle(), QStringLiteral("xterm"));
    EXPECT_EQ(memoItem->text(), QStringLiteral("[gedit]로 바로 붙여넣기"));

    // A click on the entry already selected still counts.
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(memoItem->text(), QStringLiteral("[xterm]로 바로 붙여넣기"));
}

TEST_F(AppListSelection, ASelectionRetargetsTheNextDeliveryAtOnce)
{
    fakes.windowSystem.Add(u"kate", u"notes");
    const WindowHandle gedit = fakes.windowSystem.Add(u"gedit", u"untitled");
    state.DirectInputMode = true;
    page.ListBoxApps()->setCurrentRow(1);
    delivery.DeliverEnterIfOn();
    EXPECT_EQ(fakes.windowSystem.log, (std::vector<std::string>{"front " + std::to_string(gedit), "enter"}));
}

TEST_F(AppListSelection, AnEntryStaysSelectedWhenTheUserTriesToClearIt)
{
    QListWidget* list = page.ListBoxApps();
    list->item(0)->setSelected(false);  // what a Ctrl+click does
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_EQ(page.TargetAppTitle(), QStringLiteral("kate"));
}

}  // namespace
