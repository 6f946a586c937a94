#include <QComboBox>
#include <QElapsedTimer>
#include <QTextLayout>
#include <QThread>

#include "EditorFixture.h"
#include "dictionary/WordListSpeller.h"
#include "portuguese/AccentDictionary.h"
#include "portuguese/AccentPanel.h"

namespace {

// A dictionary of a few words, loaded as the real one is: off the GUI thread.
dictionary::LanguageData SmallDictionary(dictionary::Language language)
{
    dictionary::LanguageData data;
    data.language = language;
    std::string error;
    // Words the composition rules leave alone ("voce", "nao" are theirs).
    const char* words = language == dictionary::Language::European
                            ? "facto\t10\n"
                            : "página\t10\nmúsica\t5\nestá\t40000\nesta\t30000\ne\t100000\né\t100000\ntrês\t900\n";
    // "esta em" is "está em": the word after decides. "isso e" is "isso é",
    // but "e" is one of the short words that wait for the word after.
    const char* context =
        language == dictionary::Language::European ? "" : "N\t1000\nR\testá\tem\t30\nL\tisso\té\t40\nM\te\té\n";
    data.model->Parse(words, context, error);
    auto speller = std::make_unique<WordListSpeller>(std::set<std::u16string>{u"árvore", u"música", u"sabe"});
    speller->suggestions = {u"museu", u"músicas", u"música", u"mística", u"musical", u"muscular", u"mosca"};
    data.speller = std::move(speller);
    return data;
}

class EditorDictionary : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        page->Dictionary().SetLoader(&SmallDictionary);
    }

    // Lets the loading thread hand its dictionary over.
    bool Loaded()
    {
        QElapsedTimer waited;
        waited.start();
        while (!page->Dictionary().Loaded() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return page->Dictionary().Loaded();
    }

    // The stretches of the first line drawn with the spelling underline.
    QStringList Underlined() const
    {
        QStringList words;
        const QTextBlock line = memo->document()->firstBlock();
        for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
            if (range.format.underlineStyle() != QTextCharFormat::NoUnderline)
                words << line.text().mid(range.start, range.length);
        }
        return words;
    }

    void WaitForDictionary()
    {
        page->Dictionary().Restorer();
        ASSERT_TRUE(Loaded());
    }
};

TEST_F(EditorDictionary, BoxesStartOffWithBrazilianPortuguese)
{
    EXPECT_FALSE(Box("ckbAutoRestore")->isChecked());
    EXPECT_FALSE(Box("ckbSpelling")->isChecked());
    EXPECT_EQ(Box("ckbSpelling")->text(), QStringLiteral("맞춤법 검사"));
    EXPECT_EQ(Box("ckbAutoRestore")->text(), QStringLiteral("악센트 자동 복원"));
    EXPECT_EQ(Find<QComboBox>("cmbDictionaryLanguage")->currentIndex(), 0);
    Type("pagina ");
    EXPECT_EQ(Text(), QStringLiteral("pagina "));
}

TEST_F(EditorDictionary, WordIsRestoredAsItEndsInTheSameUndoStep)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("Pagina, musica\narvore");
    EXPECT_EQ(Text(), QStringLiteral("Página, música\narvore"));  // the last word has not ended
    Type(" ");
    EXPECT_EQ(Text(), QStringLiteral("Página, música\nárvore "));
    EXPECT_EQ(Caret(), Text().size());
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Text().contains(QStringLiteral("árvore")));
}

TEST_F(EditorDictionary, WordLeftForWantOfTheNextIsRestoredWhenTheNextEnds)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("a casa esta ");
    EXPECT_EQ(Text(), QStringLiteral("a casa esta "));
    Type("em ");
    EXPECT_EQ(Text(), QStringLiteral("a casa está em "));
    EXPECT_EQ(Caret(), Text().size());
    // One undo takes the change back, and it is not made again.
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("a casa esta em "));
    Place(static_cast<int>(Text().size()));
    Type("casa ");
    EXPECT_EQ(Text(), QStringLiteral("a casa esta em casa "));
}

TEST_F(EditorDictionary, WordLeftIsLookedAtAgainPastAWordRestoredAfterIt)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("Nos tres ");
    EXPECT_EQ(Text(), QStringLiteral("Nos três "));
    Type("fomos ");
    EXPECT_EQ(Text(), QStringLiteral("Nós três fomos "));
}

TEST_F(EditorDictionary, ShortWordWaitsForTheNextUnlessTheLineEnds)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("isso e ");
    EXPECT_EQ(Text(), QStringLiteral("isso e "));
    Type("bom ");
    EXPECT_EQ(Text(), QStringLiteral("isso é bom "));
    Type("isso e\n");
    EXPECT_EQ(Text(), QStringLiteral("isso é bom isso é\n"));
    // Enter after a space or a mark ends the wait too.
    Type("isso e \n");
    EXPECT_EQ(Text(), QStringLiteral("isso é bom isso é\nisso é \n"));
}

TEST_F(EditorDictionary, CompositionStillComposesWithRestoringOn)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("c,a~o pagina ");
    EXPECT_EQ(Text(), QStringLiteral("ção página "));
}

TEST_F(EditorDictionary, MenuRestoresTheSelectionOrTheWholeText)
{
    WaitForDictionary();
    Box("ckbAutoAcentos")->click();  // the text as set, uncomposed
    SetText(QStringLiteral("pagina musica pagina"));
    Place(13, 7);
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("pagina música pagina"));
    Place(0);
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("página música página"));
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("pagina música pagina"));
}

TEST_F(EditorDictionary, MenuBeforeLoadingRestoresOnceLoaded)
{
    SetText(QStringLiteral("pagina"));
    EditorItem("pmRestoreAccents")->trigger();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Text(), QStringLiteral("página"));
}

TEST_F(EditorDictionary, LanguageChoiceLoadsTheOtherDictionary)
{
    Find<QComboBox>("cmbDictionaryLanguage")->setCurrentIndex(1);
    EXPECT_EQ(page->Dictionary().Language(), dictionary::Language::European);
    WaitForDictionary();
    SetText(QStringLiteral("pagina"));
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("pagina"));  // not a word of this list
}

class EditorSpelling : public EditorDictionary {
protected:
    void SetUp() override
    {
        EditorDictionary::SetUp();
        dir.Write("tavorin_words.txt", "saudade\n");
        Box("ckbSpelling")->click();
        ASSERT_TRUE(Loaded());
    }

    // A right click in the middle of the character at `position`.
    void RightClickAt(int position)
    {
        QTextCursor at(memo->document());
        at.setPosition(position);
        emit memo->customContextMenuRequested(memo->cursorRect(at).center() + QPoint(2, 0));
        page->PopupMenuEditor()->hide();
    }

    QStringList ShownSuggestions() const
    {
        QStringList shown;
        for (QAction* item : page->PopupMenuEditor()->Parts().suggestions) {
            if (item->isVisible()) shown << item->text();
        }
        return shown;
    }
};

TEST_F(EditorSpelling, UnknownWordsAreUnderlinedAsTyped)
{
    Type("musica sabe www.musica.pt");
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("musica")}) << "not the address";
    Box("ckbSpelling")->click();
    EXPECT_TRUE(Underlined().isEmpty());
}

TEST_F(EditorSpelling, TheUnderlineShowsInTheEditorsSmallFont)
{
    // A wavy underline falls outside a small font's line and is never seen.
    Type("musica");
    memo->resize(400, 200);
    const QImage drawn = memo->viewport()->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.red() - std::max(pixel.green(), pixel.blue()) > 60) ++red;
        }
    }
    EXPECT_GT(red, 5);
}

TEST_F(EditorSpelling, RightClickOffersFiveSuggestionsAccentsOnlyFirst)
{
    SetText(QStringLiteral("musica sabe"));
    RightClickAt(1);
    EXPECT_EQ(ShownSuggestions(),
              (QStringList{QStringLiteral("música"), QStringLiteral("museu"), QStringLiteral("músicas"),
                           QStringLiteral("mística"), QStringLiteral("musical")}));
    EXPECT_TRUE(EditorItem("pmAddToDictionary")->isVisible());
    EditorItem("pmSuggestion1")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("música sabe"));
}

TEST_F(EditorSpelling, KnownWordShowsNoSpellingItems)
{
    SetText(QStringLiteral("musica sabe"));
    RightClickAt(8);
    EXPECT_TRUE(ShownSuggestions().isEmpty());
    EXPECT_FALSE(EditorItem("pmAddToDictionary")->isVisible());
}

TEST_F(EditorSpelling, AddedWordIsKeptInTheUsersListAndKnownFromThenOn)
{
    SetText(QStringLiteral("xpto sabe"));
    RightClickAt(1);
    EditorItem("pmAddToDictionary")->trigger();
    EXPECT_TRUE(Underlined().isEmpty());
    EXPECT_EQ(dir.Read("tavorin_words.txt"), "saudade\nxpto\n");
}

TEST_F(EditorSpelling, UsersWordsAreKnownOnceTheDictionaryLoads)
{
    SetText(QStringLiteral("saudade musica"));
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("musica")});
    // Another language loads anew, with the same words of the user's.
    Find<QComboBox>("cmbDictionaryLanguage")->setCurrentIndex(1);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("musica")});
}

}  // namespace
