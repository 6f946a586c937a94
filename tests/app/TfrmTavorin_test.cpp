#include "app/TfrmTavorin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>

#include <map>
#include <set>

#include "app/MainMenu.h"
#include "app/PageScrollArea.h"
#include "app/StatusBar.h"
#include "app/TfrmSobreTavorin.h"
#include "portuguese/MultiColumnMenu.h"
#include "support/FileSizeLimit.h"
#include "support/WindowFixture.h"

namespace {

using MainWindow = WindowFixture;

TEST_F(MainWindow, HasItsCaptionPartsAndPages)
{
    TfrmTavorin& w = CreateAndShow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavorin V5.0 - 포르투갈어 입력 도우미"));
    EXPECT_EQ(w.minimumSize(), QSize(1000, 480));
    EXPECT_EQ(w.font().pixelSize(), 12);

    EXPECT_EQ(Find<QWidget>("PanelLeft")->width(), 70);
    EXPECT_EQ(Find<QWidget>("PanelRight")->width(), 137);
    auto* pages = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    const char* names[] = {"TabSheet1", "TabSheet2", "이모티콘", "TabSheet4"};
    const QString captions[] = {QStringLiteral("포르투갈어 쓰기"), QStringLiteral("한글 발음"),
                                QStringLiteral("특수문자"), QStringLiteral("외부 프로그램으로 바로 넣기")};
    for (int i = 0; i < 4; ++i) {
        // Each page lies in a scroll area of its own, for a narrow window.
        auto* area = qobject_cast<PageScrollArea*>(pages->widget(i));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->Page()->objectName(), QString::fromUtf8(names[i]));
        EXPECT_EQ(pages->tabText(i), captions[i]);
    }
    // A page goes into its area when first shown, not at start-up.
    auto* second = qobject_cast<PageScrollArea*>(pages->widget(1));
    EXPECT_EQ(second->widget(), nullptr);
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(second->widget(), second->Page());
    EXPECT_TRUE(second->Page()->isVisible());
    pages->setCurrentIndex(0);
    for (const char* name : {"Label1", "lbKestrune"}) Find<QLabel>(name);
    Find<QComboBox>("cbFonts");
    Find<QSpinBox>("UpDown1");
    Find<QCheckBox>("ckbFontBold");

    const int widths[] = {70, 600, 700};
    for (int i = 0; i < 3; ++i) {
        auto* panel = Find<QLabel>(QStringLiteral("StatusBar1Panel%1").arg(i).toUtf8().constData());
        EXPECT_EQ(panel->width() + 2, widths[i]);
    }
    ASSERT_NE(w.frmSobreTavorin(), nullptr);
    EXPECT_FALSE(w.frmSobreTavorin()->isVisible());
}

TEST_F(MainWindow, CreationLoadsWhileHiddenAndTheFirstShowingAppliesTheStoredChoices)
{
    dir.Write("tavorin.ini",
              "<fontname>2</fontname>\r\n<fontsize>3</fontsize>\r\n<fontbold>B</fontbold>\r\n"
              "<top>40</top>\r\n<left>-850</left>\r\n");
    TfrmTavorin& w = Create();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(-850, 40));  // the stored edges, even far off the screen
    auto* status = Find<StatusBar>("StatusBar1");
    EXPECT_TRUE(status->PanelText(1).isEmpty()) << "nothing of the first activation yet";

    w.show();
    QApplication::processEvents();
    auto* pages = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->isTabVisible(3));
    EXPECT_FALSE(w.State().DirectInputMode);
    EXPECT_EQ(Find<QComboBox>("cbFonts")->currentIndex(), 2);
    EXPECT_EQ(Find<QSpinBox>("UpDown1")->value(), 7);  // brought into 7..100
    EXPECT_TRUE(Find<QCheckBox>("ckbFontBold")->isChecked());
    EXPECT_EQ(
        status->PanelText(1),
        QStringLiteral(
            "모음 (앞)뒤에 악센트 기호를 쓰면, 자동으로 악센트 모음으로 바뀝니다.  보기) c,a~o ☞ ção  /  'a  ☞ à"));
    EXPECT_TRUE(status->PanelText(2).isEmpty());
}

TEST_F(MainWindow, FirstStartWithoutSettingsShowsTheDesignedChoices)
{
    TfrmTavorin& w = CreateAndShow();
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(Find<QComboBox>("cbFonts")->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Find<QSpinBox>("UpDown1")->value(), 7);
    EXPECT_FALSE(Find<QCheckBox>("ckbFontBold")->isChecked());
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(MainWindow, PathsAreJoinedToTheProgramFolder)
{
    TfrmTavorin& w = Create();
    const QString d = QString::fromStdString(dir.path().string());
    EXPECT_EQ(w.State().SettingsPath, d + QStringLiteral("/tavorin.ini"));
    EXPECT_EQ(w.State().PronunciationPath, d + QStringLiteral("/tavorin_pronunciation.ini"));
    EXPECT_EQ(w.State().AppsPath, d + QStringLiteral("/tavorin_apps.ini"));
    EXPECT_EQ(w.State().MemoPath, d + QStringLiteral("/tavorin_memo.ini"));
    ASSERT_EQ(w.State().AccentLetters.size(), 15);
    EXPECT_EQ(w.State().AccentLetters.join(QString()), QStringLiteral("àáâãéêíóôõúüçəŭ"));
}

TEST_F(MainWindow, ClosingSavesTheSettings)
{
    TfrmTavorin& w = CreateAndShow();
    Find<QComboBox>("cbFonts")->setCurrentIndex(5);
    Find<QSpinBox>("UpDown1")->setValue(14);
    w.move(33, 44);
    w.close();
    const std::string saved = dir.Read("tavorin.ini");
    EXPECT_NE(saved.find("<fontname>5</fontname>\r\n<fontsize>14</fontsize>\r\n<fontbold></fontbold>\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<top>44</top>\r\n<left>33</left>\r\n<accentbar></accentbar>\r\n"), std::string::npos)
        << saved;
}

TEST_F(MainWindow, SettingsRoundTripThroughTheWindow)
{
    TfrmTavorin& first = CreateAndShow();
    Find<QComboBox>("cbFonts")->setCurrentIndex(7);
    Find<QSpinBox>("UpDown1")->setValue(100);
    Find<QCheckBox>("ckbFontBold")->click();
    first.findChild<MainMenu*>("pmMain")->Item("pmPositionToLeft")->trigger();
    const QPoint docked = first.pos();
    ASSERT_LT(docked.x(), 0);
    first.close();
    // The saves replaced the files whole: no temporary file is left beside them.
    const std::set<std::string> dataFiles = {"tavorin.ini", "tavorin_pronunciation.ini", "tavorin_memo.ini",
                                             "tavorin_apps.ini"};
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(dataFiles.contains(entry.path().filename().string())) << entry.path();
    EXPECT_TRUE(dir.Exists("tavorin.ini"));

    window.reset();
    TfrmTavorin& second = CreateAndShow();
    EXPECT_EQ(second.pos(), docked);
    EXPECT_EQ(Find<QComboBox>("cbFonts")->currentText(), QStringLiteral("맑은 고딕"));
    EXPECT_EQ(Find<QSpinBox>("UpDown1")->value(), 100);
    EXPECT_TRUE(Find<QCheckBox>("ckbFontBold")->isChecked());
    EXPECT_FALSE(second.findChild<MainMenu*>("pmMain")->Item("pmShowOnlyLeftAcentos")->isChecked());
    second.close();
    EXPECT_EQ(dir.Read("tavorin.ini"), QStringLiteral("<fontname>7</fontname>\r\n<fontsize>100</fontsize>\r\n"
                                                      "<fontbold>B</fontbold>\r\n<top>%1</top>\r\n<left>%2</left>\r\n"
                                                      "<accentbar></accentbar>\r\n")
                                           .arg(docked.y())
                                           .arg(docked.x())
                                           .toStdString());
}

TEST_F(MainWindow, SettingsThatAreNotNumbersAreSkippedAndStartUpGoesOn)
{
    dir.Write("tavorin.ini",
              "<fontname>abc</fontname>\r\n<fontsize>12</fontsize>\r\n<top>1e3</top>\r\n"
              "<left>99999999999</left>\r\n");
    TfrmTavorin& w = CreateAndShow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(Find<QComboBox>("cbFonts")->currentIndex(), 0);
    EXPECT_EQ(Find<QSpinBox>("UpDown1")->value(), 12);
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(MainWindow, ExitCommandSavesOnceAndEnds)
{
    TfrmTavorin& w = CreateAndShow();
    Find<QSpinBox>("UpDown1")->setValue(20);
    w.findChild<MainMenu*>("pmMain")->Item("N100")->trigger();
    EXPECT_NE(dir.Read("tavorin.ini").find("<fontsize>20</fontsize>"), std::string::npos);
    // A close that follows the exit must not write again.
    Find<QSpinBox>("UpDown1")->setValue(30);
    w.close();
    EXPECT_NE(dir.Read("tavorin.ini").find("<fontsize>20</fontsize>"), std::string::npos);
}

TEST_F(MainWindow, UnreadableSettingsAreReportedAndNeverOverwritten)
{
    std::filesystem::create_directory(dir / "tavorin.ini");
    TfrmTavorin& w = CreateAndShow();
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("tavorin.ini")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    w.close();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tavorin.ini"));
    EXPECT_EQ(fakes.messages.errors.size(), 1);
}

TEST_F(MainWindow, FailedSaveAtTheEndIsReportedAndTheWindowStillCloses)
{
    dir.Write("tavorin.ini", "<fontsize>12</fontsize>\r\n");
    TfrmTavorin& w = CreateAndShow();
    {
        FileSizeLimit full(16);  // a full disk, as far as this process can tell
        w.close();
    }
    EXPECT_EQ(dir.Read("tavorin.ini"), "<fontsize>12</fontsize>\r\n");
    EXPECT_FALSE(w.isVisible());
    ASSERT_FALSE(fakes.messages.errors.isEmpty());
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("저장하지 못했습니다")));
}

}  // namespace

namespace {

TEST_F(MainWindow, EditorMenuPutsTheEditorsTextIntoTheStorageBox)
{
    CreateAndShow();
    auto* memo = Find<QPlainTextEdit>("Memo1");
    auto* box = Find<QAbstractItemView>("ListBoxMemo");
    const int before = box->model()->rowCount();
    memo->setPlainText(QStringLiteral("olá mundo"));
    Find<QAction>("N129")->trigger();
    ASSERT_EQ(box->model()->rowCount(), before + 1);
    EXPECT_EQ(box->model()->index(before, 0).data(Qt::DisplayRole).toString(), QStringLiteral("olá mundo"));

    Find<QAction>("N121")->trigger();
    ASSERT_FALSE(fakes.shell.calls.empty());
    EXPECT_EQ(fakes.shell.calls.back().target, QStringLiteral("notepad.exe"));
}

}  // namespace

namespace {

TEST_F(MainWindow, EditorMenuDeliversInDirectInputModeAndNamesTheTarget)
{
    dir.Write("tavorin_apps.ini", "gedit\r\nfirefox\r\n");
    CreateAndShow();
    QAction* item = Find<QAction>("pmPasteToOtherAppEditor");
    EXPECT_FALSE(item->isVisible());

    window->findChild<MainMenu*>("pmMain")->Item("pmDirectInputMode")->trigger();
    EXPECT_TRUE(item->isVisible());
    emit Find<MultiColumnMenu>("PopupMenuEditor")->aboutToShow();
    EXPECT_EQ(item->text(), QStringLiteral("편집 창의 내용을 [ gedit ]로 바로 넣기"));

    Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral(" \r\n "));
    item->trigger();
    ASSERT_FALSE(fakes.messages.informations.isEmpty());
    EXPECT_EQ(fakes.messages.informations.back(), QStringLiteral("편집 창이 비어있습니다!"));
}

}  // namespace

namespace {

// At the direct-input width the pages scroll and the bottom row is cut off at
// the right: every button, box and caption keeps the width it has in the
// full-width window, and the ones named in the report keep what they need.
TEST_F(MainWindow, AtTheDirectInputWidthControlsKeepTheirSize)
{
    TfrmTavorin& w = CreateAndShow();
    auto* pages = Find<QTabWidget>("PageControl1");
    window->findChild<MainMenu*>("pmMain")->Item("pmDirectInputMode")->trigger();

    // Widths of the controls of each page and of the bottom row.
    const auto Widths = [&] {
        std::map<QString, int> widths;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* control : w.findChildren<QWidget*>()) {
                if (!control->isVisible() || control->objectName().isEmpty()) continue;
                if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
                    || qobject_cast<QLabel*>(control) || qobject_cast<QSpinBox*>(control))
                    widths[control->objectName()] = control->width();
            }
        }
        return widths;
    };
    ASSERT_EQ(w.width(), 1000);
    const std::map<QString, int> full = Widths();
    w.resize(535, w.height());
    QApplication::processEvents();
    ASSERT_EQ(w.width(), 535);
    const std::map<QString, int> narrow = Widths();

    for (const char* name : {"sbtnCap", "ckbAutoCopyMemo", "sbtnCorrigirAcentos", "sbtnA1", "cbFonts", "UpDown1",
                             "ckbFontBold", "Label1", "sbtnReloadApplicationList"})
        EXPECT_TRUE(full.count(QString::fromLatin1(name))) << name << " was not measured";
    for (const auto& [name, width] : full) {
        if (name.startsWith(QLatin1String("StatusBar1Panel"))) continue;  // cut off at the right by design
        ASSERT_TRUE(narrow.count(name)) << name.toStdString();
        EXPECT_EQ(narrow.at(name), width) << name.toStdString();
    }
    for (const char* name : {"sbtnCap", "ckbAutoCopyMemo", "sbtnCorrigirAcentos", "cbFonts", "ckbFontBold"}) {
        pages->setCurrentIndex(0);
        QApplication::processEvents();
        auto* control = Find<QWidget>(name);
        EXPECT_GE(control->width(), control->sizeHint().width()) << name;
    }

    // The application list page, the one this width is for, is whole in view.
    pages->setCurrentIndex(3);
    QApplication::processEvents();
    const QRect pageArea(pages->mapTo(&w, QPoint(0, 0)), pages->size());
    for (const char* name : {"ListBoxApps", "sbtnReloadApplicationList", "sbtnEditApplicationList"}) {
        auto* control = Find<QWidget>(name);
        EXPECT_TRUE(pageArea.contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size()))) << name;
    }
}

}  // namespace
