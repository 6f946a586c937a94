#include "hangul/PronunciationPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "app/MainMenu.h"
#include "hangul/PronunciationListMenu.h"
#include "hangul/PronunciationListView.h"
#include "hangul/TranscriptionPanel.h"
#include "support/FileSizeLimit.h"
#include "support/WindowFixture.h"

namespace {

class PronunciationPageTest : public WindowFixture {
protected:
    PronunciationPage& Page() { return *Find<PronunciationPage>("TabSheet2"); }
    QLineEdit& Korean() { return *Find<QLineEdit>("edCoreano"); }
    QLineEdit& Pronunciation() { return *Find<QLineEdit>("edPronuncia"); }
    PronunciationListView& List() { return *Find<PronunciationListView>("ListViewPronunciation"); }
    PronunciationListMenu& Menu() { return *Find<PronunciationListMenu>("pmListPronuncias"); }
    QCheckBox& Box(const char* name) { return *Find<QCheckBox>(name); }

    // Typed one character at a time, as the field sees a user typing.
    void Type(const QString& text)
    {
        for (QChar c : text) Korean().insert(QString(c));
    }
    void PressEnter()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&Korean(), &press);
    }
    void Add(const QString& korean)
    {
        Korean().setText(korean);
        Page().sbtnAddToListClick();
    }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int i = 0; i < List().topLevelItemCount(); ++i) texts << List().topLevelItem(i)->text(column);
        return texts;
    }
    void Select(int row) { List().setCurrentItem(List().topLevelItem(row)); }
    void Trigger(const char* item) { Menu().Item(item)->trigger(); }
};

TEST_F(PronunciationPageTest, StartsWithItsControlsInTheDesignedStates)
{
    CreateAndShow();
    EXPECT_TRUE(Korean().text().isEmpty());
    EXPECT_TRUE(Korean().font().bold());
    EXPECT_EQ(Korean().toolTip(), QStringLiteral("Texto em coreano"));
    EXPECT_TRUE(Korean().testAttribute(Qt::WA_InputMethodEnabled)) << "the Korean input method must reach the field";
    EXPECT_TRUE(Pronunciation().isReadOnly());
    EXPECT_FALSE(Pronunciation().hasFrame());
    EXPECT_TRUE(Pronunciation().font().bold());
    EXPECT_EQ(Pronunciation().toolTip(), QStringLiteral("Transcrição fonética"));

    const struct {
        const char* name;
        QString caption;
        bool checked;
    } boxes[] = {
        {"ckbInserirSilableMark", QStringLiteral("음절 구분기호 (.) 넣기"), true},
        {"ckbInserirSlash", QStringLiteral("앞뒤에  [   ]  기호 넣기"), true},
        {"chkOTransform", QStringLiteral("ə -> ó"), true},
        {"ckbAutocopyPronuncia", QStringLiteral("발음을 클립보드로 자동 복사"), false},
    };
    for (const auto& box : boxes) {
        EXPECT_EQ(Box(box.name).text(), box.caption);
        EXPECT_EQ(Box(box.name).isChecked(), box.checked) << box.name;
    }
    EXPECT_EQ(Find<QToolButton>("SpeedButton22")->toolTip(), QStringLiteral("이 발음 복사"));
    EXPECT_EQ(Find<QToolButton>("sbtnAddToList")->text(), QStringLiteral("목록에 넣기"));

    ASSERT_EQ(List().columnCount(), 3);
    EXPECT_EQ(List().headerItem()->text(0), QString());
    EXPECT_EQ(List().headerItem()->text(1), QStringLiteral("한글"));
    EXPECT_EQ(List().headerItem()->text(2), QStringLiteral("브라질어 발음"));
    EXPECT_EQ(List().columnWidth(1), 340);
    EXPECT_EQ(List().columnWidth(2), 340);
    EXPECT_EQ(List().selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(List().editTriggers(), QAbstractItemView::NoEditTriggers);

    QStringList captions;
    for (QAction* action : Menu().actions()) captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("<한글> 복사"), QStringLiteral("<브라질어 발음> 복사"),
                                     QStringLiteral("<한글> <브라질어 발음> 복사"), QStringLiteral("-"),
                                     QStringLiteral("외부 프로그램으로 바로 넣기 (더블 클릭)"), QStringLiteral("-"),
                                     QStringLiteral("빼기"), QStringLiteral("-"), QStringLiteral("목록 비우기")}));
    EXPECT_EQ(Menu().actions()[3]->objectName(), QStringLiteral("N95"));
    EXPECT_EQ(Menu().actions()[7]->objectName(), QStringLiteral("N97"));
    EXPECT_EQ(Page().pmDirectInputPronunciation(), Menu().Item("pmDirectInputPronunciation"));
    EXPECT_FALSE(Menu().Item("pmDirectInputPronunciation")->isVisible());
    EXPECT_FALSE(Menu().Item("pmDirectInputPronunciationLine")->isVisible());
    Page().SetDirectInputControlsVisible(true);
    EXPECT_TRUE(Menu().Item("pmDirectInputPronunciation")->isVisible());
    EXPECT_TRUE(Menu().Item("pmDirectInputPronunciationLine")->isVisible());
}

TEST_F(PronunciationPageTest, EveryChangeAndEveryOptionClickTranscribesAgain)
{
    CreateAndShow();
    Type(QStringLiteral("한국어"));
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[raN.guk.ó]"));
    Box("chkOTransform").click();
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[raN.guk.ə]"));
    Box("ckbInserirSilableMark").click();
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[raNgukə]"));
    Box("ckbInserirSlash").click();
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("raNgukə"));
    Korean().backspace();
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("raNguk"));
    Korean().setText(QStringLiteral("   "));
    EXPECT_TRUE(Pronunciation().text().isEmpty());
    EXPECT_EQ(fakes.clipboard.writes, 0) << "nothing is copied while auto-copy is off";
}

TEST_F(PronunciationPageTest, AKoreanTextPastTheLimitIsCutThereWithAMessage)
{
    CreateAndShow();
    fakes.messages.informations.clear();  // what a first start tells
    const int limit = TranscriptionPanel::kMaxKoreanLength;
    Korean().insert(QString(limit - 1, QChar(0xAC00)));
    EXPECT_TRUE(fakes.messages.informations.isEmpty());
    Korean().insert(QString(5, QChar(0xB098)));  // a paste that does not fit
    EXPECT_EQ(Korean().text().size(), limit);
    EXPECT_EQ(Korean().text().back(), QChar(0xB098));
    ASSERT_EQ(fakes.messages.informations.size(), 1);
    EXPECT_TRUE(fakes.messages.informations[0].contains(QStringLiteral("10000자")));
    EXPECT_TRUE(Pronunciation().text().endsWith(QStringLiteral("na]"))) << "the cut text is transcribed";
}

TEST_F(PronunciationPageTest, AutoCopyLeavesTheShownTextOnTheClipboard)
{
    CreateAndShow();
    Box("ckbAutocopyPronuncia").click();
    EXPECT_EQ(fakes.clipboard.writes, 0) << "ticking it copies nothing yet";
    Korean().setText(QStringLiteral("가"));
    EXPECT_EQ(fakes.clipboard.text, u"[ga]");
    EXPECT_EQ(fakes.clipboard.writes, 2) << "first without brackets, then with them";

    Box("ckbInserirSlash").click();
    EXPECT_EQ(fakes.clipboard.text, u"ga");
    Korean().setText(QStringLiteral("  가 "));
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("  ga "));
    EXPECT_EQ(fakes.clipboard.text, u"ga") << "copied trimmed";
    const int writes = fakes.clipboard.writes;
    Korean().setText(QStringLiteral(" "));
    EXPECT_EQ(fakes.clipboard.writes, writes) << "an empty result copies nothing";
}

TEST_F(PronunciationPageTest, SpeedButton22CopiesTheTrimmedPronunciation)
{
    CreateAndShow();
    auto* button = Find<QToolButton>("SpeedButton22");
    button->click();
    EXPECT_EQ(fakes.clipboard.writes, 0);
    Korean().setText(QStringLiteral(" 왕 "));
    button->click();
    EXPECT_EQ(fakes.clipboard.text, u"[ wã ]");
    Box("ckbInserirSlash").click();
    button->click();
    EXPECT_EQ(fakes.clipboard.text, u"wã");
}

TEST_F(PronunciationPageTest, AddingByButtonOrEnterStoresTheTrimmedTextAndTheShownPronunciation)
{
    CreateAndShow();
    Korean().setText(QStringLiteral("  가  "));
    Find<QToolButton>("sbtnAddToList")->click();
    EXPECT_TRUE(Korean().text().isEmpty());
    EXPECT_TRUE(Pronunciation().text().isEmpty());

    Type(QStringLiteral("사랑해요"));
    PressEnter();
    Korean().setText(QStringLiteral("   "));
    PressEnter();
    Page().sbtnAddToListClick();
    // The spaces stay in the field: the Korean text is stored trimmed, the
    // pronunciation as shown.
    Type(QStringLiteral("사랑해요"));
    PressEnter();

    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("가"), QStringLiteral("사랑해요"), QStringLiteral("사랑해요")}));
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("[  ga  ]"), QStringLiteral("[sha.lam.ré.yô]"),
                                      QStringLiteral("[   sha.lam.ré.yô]")}));
    EXPECT_TRUE(List().selectedItems().isEmpty()) << "a new item is not selected";
    EXPECT_EQ(QApplication::focusWidget(), &Korean());
}

TEST_F(PronunciationPageTest, TheSyllableBeingComposedCountsAsTyped)
{
    CreateAndShow();
    Korean().setFocus();
    Type(QStringLiteral("안녕"));
    const auto compose = [&](const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty()) event.setCommitString(commit);
        QApplication::sendEvent(&Korean(), &event);
    };
    compose(QStringLiteral("ㅎ"));
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[aN.nióm.ㅎ]"));
    compose(QStringLiteral("하"));
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[aN.nióm.ra]"));
    compose(QStringLiteral("세"), QStringLiteral("하"));
    EXPECT_EQ(Korean().text(), QStringLiteral("안녕하"));
    EXPECT_EQ(Pronunciation().text(), QStringLiteral("[aN.nióm.ra.shé]"));

    // Adding takes what the field shows; the composition ends with it.
    Find<QToolButton>("sbtnAddToList")->click();
    EXPECT_EQ(Column(1), QStringList{QStringLiteral("안녕하세")});
    EXPECT_EQ(Column(2), QStringList{QStringLiteral("[aN.nióm.ra.shé]")});
    EXPECT_TRUE(Korean().text().isEmpty());
    EXPECT_TRUE(Pronunciation().text().isEmpty());

    // An input method that hands the dropped syllable in afterwards is ignored
    // once; what follows is typed as usual.
    compose(QString(), QStringLiteral("세"));
    EXPECT_TRUE(Korean().text().isEmpty());
    compose(QString(), QStringLiteral("세"));
    EXPECT_EQ(Korean().text(), QStringLiteral("세"));
}

TEST_F(PronunciationPageTest, LineBreaksPastedIntoTheKoreanFieldBecomeSpaces)
{
    CreateAndShow();
    Korean().setText(QStringLiteral("가나"));
    Korean().setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("다\r\n라\n"));
    Korean().paste();
    EXPECT_EQ(Korean().text(), QStringLiteral("가다 라 나"));
    EXPECT_EQ(Korean().cursorPosition(), 5);
    Page().sbtnAddToListClick();
    EXPECT_EQ(Column(1), QStringList{QStringLiteral("가다 라 나")});
    EXPECT_FALSE(Column(2)[0].contains(QLatin1Char('\n')));
}

TEST_F(PronunciationPageTest, CopyCommandsUseTheSelectedItemOnly)
{
    CreateAndShow();
    Add(QStringLiteral("가"));
    Add(QStringLiteral("나"));
    for (const char* item : {"pmCopyHangle", "pmCopyPronunciation", "pmCopyHangleAndPronunciation", "N96"})
        Trigger(item);
    EXPECT_EQ(fakes.clipboard.writes, 0);
    EXPECT_EQ(List().topLevelItemCount(), 2);

    Select(0);
    EXPECT_EQ(Page().SelectedPair(), (hangul::PronunciationPair{u"가", u"[ga]"}));
    Trigger("pmCopyHangle");
    EXPECT_EQ(fakes.clipboard.text, u"가");
    Trigger("pmCopyPronunciation");
    EXPECT_EQ(fakes.clipboard.text, u"[ga]");
    Trigger("pmCopyHangleAndPronunciation");
    EXPECT_EQ(fakes.clipboard.text, u"가 [ga]");
}

TEST_F(PronunciationPageTest, RemovingKeepsNumbersUntilTheNextLoad)
{
    CreateAndShow();
    for (const char* korean : {"가", "나", "다"}) Add(QString::fromUtf8(korean));
    Select(1);
    Trigger("N96");
    Add(QStringLiteral("라"));
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("3")}));
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("가"), QStringLiteral("다"), QStringLiteral("라")}));

    window->close();
    window.reset();
    CreateAndShow();
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("[ga]"), QStringLiteral("[da]"), QStringLiteral("[la]")}));
}

TEST_F(PronunciationPageTest, AfterRemovingNoRowIsSelectedSoASecondRemovalNeedsANewChoice)
{
    CreateAndShow();
    for (const char* korean : {"가", "나", "다"}) Add(QString::fromUtf8(korean));
    Select(1);
    Trigger("N96");
    EXPECT_EQ(Page().SelectedPair(), std::nullopt);
    Trigger("N96");
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("가"), QStringLiteral("다")}));
}

TEST_F(PronunciationPageTest, EmptyingAsksFirstAndTheFileChangesOnlyAtTheEnd)
{
    dir.Write("tavorin_pronunciation.ini", "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n");
    CreateAndShow();
    ASSERT_EQ(List().topLevelItemCount(), 1);
    Trigger("N98");
    ASSERT_EQ(fakes.messages.questions,
              QStringList{QStringLiteral("[한국의 브라질어 발음] 목록을 지금 비우시겠습니까?")});
    EXPECT_EQ(List().topLevelItemCount(), 1) << "answered No";
    fakes.messages.answers = {true};
    Trigger("N98");
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_FALSE(dir.Read("tavorin_pronunciation.ini").empty());
    window->close();
    EXPECT_TRUE(dir.Exists("tavorin_pronunciation.ini"));
    EXPECT_EQ(dir.Read("tavorin_pronunciation.ini"), "");
}

TEST_F(PronunciationPageTest, TheListIsLoadedAtCreationAndSavedAtTheEnd)
{
    dir.Write("tavorin_pronunciation.ini", "<2>&#97;</2>\r\n\r\n<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>");
    CreateAndShow();
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Column(1), (QStringList{QString(), QString(), QStringLiteral("가")}));
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("[ga]")}));
    Korean().setText(QStringLiteral("<&> é"));
    Box("ckbInserirSlash").click();
    Page().sbtnAddToListClick();
    EXPECT_TRUE(fakes.messages.errors.isEmpty());

    window->findChild<MainMenu*>("pmMain")->Item("N100")->trigger();
    EXPECT_EQ(dir.Read("tavorin_pronunciation.ini"),
              "<1></1><2>&#97;</2>\r\n<1></1><2></2>\r\n<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n"
              "<1>&#60;&#38;&#62;&#32;&#233;</1><2>&#60;&#38;&#62;&#32;&#233;</2>\r\n");
}

TEST_F(PronunciationPageTest, AMissingFileIsAnEmptyListWithoutAMessage)
{
    CreateAndShow();
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
    window->close();
    EXPECT_EQ(dir.Read("tavorin_pronunciation.ini"), "");
}

TEST_F(PronunciationPageTest, AnUnreadableFileIsReportedAndNeverOverwritten)
{
    std::filesystem::create_directory(dir / "tavorin_pronunciation.ini");
    CreateAndShow();
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("tavorin_pronunciation.ini")));
    Add(QStringLiteral("가"));
    window->close();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tavorin_pronunciation.ini"));
    EXPECT_EQ(fakes.messages.errors.size(), 1);
}

TEST_F(PronunciationPageTest, PairsAddedAfterAFailedReadAreSavedBesideAndTheUserIsTold)
{
    std::filesystem::create_directory(dir / "tavorin_pronunciation.ini");
    dir.Write("tavorin_memo.ini", "");
    dir.Write("tavorin_pronunciation (1).ini", "taken");
    CreateAndShow();
    Add(QStringLiteral("가"));
    window->close();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tavorin_pronunciation.ini"));
    EXPECT_EQ(dir.Read("tavorin_pronunciation (1).ini"), "taken");
    EXPECT_EQ(dir.Read("tavorin_pronunciation (2).ini"), "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n");
    ASSERT_EQ(fakes.messages.informations.size(), 1);
    EXPECT_TRUE(
        fakes.messages.informations[0].startsWith(QStringLiteral("발음 목록 파일을 읽지 못해 그대로 두었습니다.")));
    EXPECT_TRUE(fakes.messages.informations[0].endsWith(
        QString::fromStdString((dir / "tavorin_pronunciation (2).ini").string())));
}

TEST_F(PronunciationPageTest, AFailedReadWithNothingAddedWritesNothingBeside)
{
    std::filesystem::create_directory(dir / "tavorin_pronunciation.ini");
    dir.Write("tavorin_memo.ini", "");
    CreateAndShow();
    window->close();
    EXPECT_FALSE(dir.Exists("tavorin_pronunciation (1).ini"));
    EXPECT_TRUE(fakes.messages.informations.isEmpty());
}

TEST_F(PronunciationPageTest, AFailedSaveKeepsThePreviousFileWhole)
{
    const std::string stored = "<1>&#44032;</1><2>&#91;&#103;&#97;&#93;</2>\r\n";
    dir.Write("tavorin_pronunciation.ini", stored);
    CreateAndShow();
    for (int i = 0; i < 20; ++i) Add(QStringLiteral("감사합니다"));
    {
        FileSizeLimit full(stored.size() + 10);
        Page().SavePronunciationList();
    }
    EXPECT_EQ(dir.Read("tavorin_pronunciation.ini"), stored);
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("저장하지 못했습니다")));
}

TEST_F(PronunciationPageTest, PopupAndDoubleClickAreAnnouncedForDirectInput)
{
    CreateAndShow();
    Add(QStringLiteral("가"));
    int popups = 0;
    int doubleClicks = 0;
    QObject::connect(&Page(), &PronunciationPage::pmListPronunciasPopup, [&] { ++popups; });
    QObject::connect(&Page(), &PronunciationPage::ListViewPronunciationDblClick, [&] { ++doubleClicks; });
    Menu().popup(QPoint(0, 0));
    Menu().close();
    EXPECT_EQ(popups, 1);

    QWidget* viewport = List().viewport();
    for (const QPoint at :
         {List().visualItemRect(List().topLevelItem(0)).center(), QPoint(5, viewport->height() - 5)}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &dbl);
    }
    EXPECT_EQ(doubleClicks, 2) << "on an item and on the empty part of the list";
}

}  // namespace
