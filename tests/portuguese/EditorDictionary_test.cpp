#include <QComboBox>
#include <QElapsedTimer>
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
    const char* words = language == dictionary::Language::European ? "facto\t10\n" : "você\t10\ninformação\t5\n";
    data.model.Parse(words, "", error);
    data.speller = std::make_unique<WordListSpeller>(std::set<std::u16string>{u"atenção"});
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

    void WaitForDictionary()
    {
        page->Dictionary().Restorer();
        ASSERT_TRUE(Loaded());
    }
};

TEST_F(EditorDictionary, BoxesStartOffWithBrazilianPortuguese)
{
    EXPECT_FALSE(Box("ckbAutoRestore")->isChecked());
    EXPECT_EQ(Box("ckbAutoRestore")->text(), QStringLiteral("악센트 자동 복원"));
    EXPECT_EQ(Find<QComboBox>("cmbDictionaryLanguage")->currentIndex(), 0);
    Type("voce ");
    EXPECT_EQ(Text(), QStringLiteral("voce "));
}

TEST_F(EditorDictionary, WordIsRestoredAsItEndsInTheSameUndoStep)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("voce, informacao\natencao");
    EXPECT_EQ(Text(), QStringLiteral("você, informação\natencao"));  // the last word has not ended
    Type(" ");
    EXPECT_EQ(Text(), QStringLiteral("você, informação\natenção "));
    EXPECT_EQ(Caret(), Text().size());
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Text().contains(QStringLiteral("atenção")));
}

TEST_F(EditorDictionary, CompositionStillComposesWithRestoringOn)
{
    Box("ckbAutoRestore")->click();
    WaitForDictionary();
    Type("c,a~o voce ");
    EXPECT_EQ(Text(), QStringLiteral("ção você "));
}

TEST_F(EditorDictionary, MenuRestoresTheSelectionOrTheWholeText)
{
    WaitForDictionary();
    SetText(QStringLiteral("voce informacao voce"));
    Place(15, 5);
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("voce informação voce"));
    Place(0);
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("você informação você"));
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("voce informação voce"));
}

TEST_F(EditorDictionary, MenuBeforeLoadingRestoresOnceLoaded)
{
    SetText(QStringLiteral("voce"));
    EditorItem("pmRestoreAccents")->trigger();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Text(), QStringLiteral("você"));
}

TEST_F(EditorDictionary, LanguageChoiceLoadsTheOtherDictionary)
{
    Find<QComboBox>("cmbDictionaryLanguage")->setCurrentIndex(1);
    EXPECT_EQ(page->Dictionary().Language(), dictionary::Language::European);
    WaitForDictionary();
    SetText(QStringLiteral("voce"));
    EditorItem("pmRestoreAccents")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("voce"));  // not a word of this list
}

}  // namespace
