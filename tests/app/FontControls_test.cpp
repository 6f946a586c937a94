#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "app/TfrmSobreTavorin.h"
#include "support/WindowFixture.h"

namespace {

// The text areas of the other pages, whose fonts the controls set.
class Fonts : public WindowFixture {
protected:
    TfrmTavorin& CreateWithTextAreas()
    {
        TfrmTavorin& w = Create();
        list = Find<QWidget>("ListBoxMemo");
        pronunciation = Find<QLineEdit>("edPronuncia");
        w.show();
        QApplication::processEvents();
        memo = Find<QPlainTextEdit>("Memo1");
        return w;
    }

    QWidget* list = nullptr;
    QLineEdit* pronunciation = nullptr;
    QPlainTextEdit* memo = nullptr;
};

TEST_F(Fonts, TheStoredChoicesReachTheThreeTextAreas)
{
    dir.Write("tavorin.ini", "<fontname>6</fontname>\r\n<fontsize>15</fontsize>\r\n<fontbold>B</fontbold>\r\n");
    CreateWithTextAreas();
    for (QWidget* area : std::initializer_list<QWidget*>{memo, list, pronunciation}) {
        SCOPED_TRACE(area->objectName().toStdString());
        EXPECT_EQ(area->font().family(), QStringLiteral("굴림"));
        EXPECT_EQ(area->font().pointSize(), 15);
    }
    EXPECT_TRUE(memo->font().bold());
    EXPECT_FALSE(list->font().bold());
    EXPECT_TRUE(pronunciation->font().bold()) << "its own bold stays";
}

TEST_F(Fonts, BoldChangesTheEditorOnly)
{
    CreateWithTextAreas();
    Find<QCheckBox>("ckbFontBold")->click();
    EXPECT_TRUE(memo->font().bold());
    EXPECT_FALSE(list->font().bold());
    EXPECT_TRUE(pronunciation->font().bold());
    Find<QCheckBox>("ckbFontBold")->click();
    EXPECT_FALSE(memo->font().bold());
    EXPECT_TRUE(pronunciation->font().bold());
}

TEST_F(Fonts, TheSpinnerStaysWithinItsRangeAndShowsTheSizeApplied)
{
    CreateWithTextAreas();
    auto* spinner = Find<QSpinBox>("UpDown1");
    auto* display = Find<QLineEdit>("edFontSize");
    ASSERT_EQ(spinner->value(), 7);
    spinner->stepDown();
    EXPECT_EQ(spinner->value(), 7);
    spinner->stepBy(5);
    EXPECT_EQ(display->text(), QStringLiteral("12"));
    EXPECT_EQ(memo->font().pointSize(), 12);
    EXPECT_EQ(list->font().pointSize(), 12);
    spinner->setValue(500);
    EXPECT_EQ(display->text(), QStringLiteral("100"));
    EXPECT_EQ(pronunciation->font().pointSize(), 100);
    EXPECT_TRUE(display->isReadOnly());
}

TEST_F(Fonts, AFontIndexOutsideTheListFallsBackToTheFirstEntry)
{
    for (const char* stored : {"8", "-1", "2147483647"}) {
        SCOPED_TRACE(stored);
        dir.Write("tavorin.ini", std::string("<fontname>") + stored + "</fontname>\r\n");
        CreateWithTextAreas();
        EXPECT_EQ(Find<QComboBox>("cbFonts")->currentIndex(), 0);
        EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
        window->close();
        EXPECT_NE(dir.Read("tavorin.ini").find("<fontname>0</fontname>"), std::string::npos);
        window.reset();
    }
}

TEST_F(Fonts, NoSelectedFontMeansTheFirstEntry)
{
    CreateWithTextAreas();
    auto* fonts = Find<QComboBox>("cbFonts");
    fonts->setCurrentIndex(3);
    fonts->setCurrentIndex(-1);
    EXPECT_EQ(fonts->currentIndex(), 0);
    EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
}

TEST_F(Fonts, TheAboutWindowsHistoryIsNotATextArea)
{
    TfrmTavorin& w = CreateAndShow();
    auto* history = w.frmSobreTavorin()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const QFont before = history->font();
    Find<QComboBox>("cbFonts")->setCurrentIndex(5);
    Find<QSpinBox>("UpDown1")->setValue(40);
    Find<QCheckBox>("ckbFontBold")->click();
    EXPECT_EQ(history->font(), before);
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->font().family(), QStringLiteral("Courier New"));
}

}  // namespace
