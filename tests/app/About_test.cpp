#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include "app/AboutCommand.h"
#include "app/MainMenu.h"
#include "app/TfrmSobreTavorin.h"
#include "support/WindowFixture.h"

namespace {

class About : public WindowFixture {
protected:
    // Opens the About window through the main menu and records what it shows
    // before its button closes it.
    void OpenAndClose()
    {
        window->findChild<AboutCommand*>()->SetModalRunner([this](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("lbVersion"));
            shownVersions << label->text();
            shownAt = dialog.pos();
            dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
        window->findChild<MainMenu*>("pmMain")->Item("Tavorin1")->trigger();
    }

    QStringList shownVersions;
    QPoint shownAt;
};

TEST_F(About, ShowsTheVersionEachTimeItOpens)
{
    TfrmTavorin& w = CreateAndShow();
    TfrmSobreTavorin* about = w.frmSobreTavorin();
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lbVersion"))->text(), QStringLiteral("Version"));

    OpenAndClose();
    EXPECT_FALSE(about->isVisible());
    OpenAndClose();
    EXPECT_EQ(shownVersions, QStringList({QStringLiteral("V5.0 build 70"), QStringLiteral("V5.0 build 70")}));
    EXPECT_EQ(shownAt,
              QPoint((1920 - about->frameGeometry().width()) / 2, (1080 - about->frameGeometry().height()) / 2));
}

TEST_F(About, ClosingItLeavesTheWindowAsItWas)
{
    dir.Write("tavorin.ini", "<fontname>3</fontname>\r\n<fontsize>11</fontsize>\r\n<fontbold>B</fontbold>\r\n");
    TfrmTavorin& w = CreateAndShow();
    window->findChild<MainMenu*>("pmMain")->Item("N62")->trigger();
    OpenAndClose();
    QApplication::processEvents();
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 2);
    EXPECT_EQ(Find<QComboBox>("cbFonts")->currentIndex(), 3);
    EXPECT_EQ(Find<QSpinBox>("UpDown1")->value(), 11);
    EXPECT_TRUE(Find<QCheckBox>("ckbFontBold")->isChecked());
    EXPECT_FALSE(w.State().DirectInputMode);
    EXPECT_FALSE(window->findChild<MainMenu*>("pmMain")->Item("pmShowOnlyLeftAcentos")->isChecked());
}

TEST_F(About, HasAFixedBorderNoButtonsAndItsTexts)
{
    TfrmTavorin& w = CreateAndShow();
    TfrmSobreTavorin* about = w.frmSobreTavorin();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Tavorin [타보린]에 대하여"));
    EXPECT_EQ(about->size(), QSize(394, 368));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags
                 & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                    | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Tavorin"));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              QStringLiteral("이 프로그램은 <Ambro 프로젝트>의 구성 요소입니다."));
    EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("확인"));
}

TEST_F(About, ReleaseHistoryRunsFromVersionFiveDownToTwo)
{
    TfrmTavorin& w = CreateAndShow();
    auto* memo = w.frmSobreTavorin()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_TRUE(memo->isReadOnly());
    const QStringList blocks = memo->toPlainText().trimmed().split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const int version = 5 - i;
        SCOPED_TRACE(version);
        const QStringList lines = blocks[i].split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tavorin %1.0").arg(version)));
        EXPECT_EQ(lines[0].contains(QStringLiteral(" - ")), version >= 3) << "a name for versions 5 to 3";
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^=+$")).match(lines[1]).hasMatch());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}년 \\d{1,2}월 \\d{1,2}일$")).match(lines[2]).hasMatch());
        EXPECT_EQ(lines.size() > 3, version >= 4) << "changes listed for versions 5 and 4";
        for (int j = 3; j < lines.size(); ++j) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[+*-] \\S")).match(lines[j]).hasMatch())
                << lines[j].toStdString();
        }
    }
}

}  // namespace
