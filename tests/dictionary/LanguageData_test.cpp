/*
 * Fills a temporary folder with small data files, loads it through LoadLanguage and checks what
 * the returned LanguageData holds. Word forms feed the speller and counts feed the model, and the
 * tests pin down that the two meet in the ranking of suggestions, yet a failure of the forms
 * leaves the counts usable. Files have to be written before the load.
 */
#include "dictionary/LanguageData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/WordForms.h"

namespace {

namespace fs = std::filesystem;

class LanguageDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests do not see one another's files. It
        // is cleared first because a run that was killed never reached TearDown.
        folder_ =
            fs::temp_directory_path()
            / ("tavorin-language-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(LanguageDataTest, TheSpellerRanksItsSuggestionsByTheCounts)
{
    std::string error;
    Write("pt_BR.forms", *dictionary::SerializeWordForms({u"casa", u"caso", u"cesta"}, {}, {}, error));
    Write("pt_BR.words", "caso\t900\ncasa\t100\n");
    Write("pt_BR.context", "N\t10\n");
    const dictionary::LanguageData data = dictionary::LoadLanguage(dictionary::Language::Brazilian, {folder_});
    EXPECT_TRUE(data.problems.empty());
    ASSERT_TRUE(data.speller);
    EXPECT_TRUE(data.speller->Knows(u"Casa"));
    // Both casa and caso are one letter away from casx, so the counts decide: 900 puts caso before
    // casa with 100. The more distant cesta is not offered.
    EXPECT_EQ(data.speller->Suggestions(u"casx"), (std::vector<std::u16string>{u"caso", u"casa"}));
}

TEST_F(LanguageDataTest, AMissingOrDamagedFormsFileIsSaidAndTheCountsStillLoad)
{
    Write("pt_BR.words", "casa\t100\n");
    Write("pt_BR.context", "N\t10\n");
    for (const char* forms : {"", "tavorin forms 1\n\x05"}) {
        // Nothing removes the file between passes, so the pass that writes none has to come first
        // to meet a missing file.
        if (*forms) Write("pt_BR.forms", forms);
        const dictionary::LanguageData data = dictionary::LoadLanguage(dictionary::Language::Brazilian, {folder_});
        EXPECT_FALSE(data.speller);
        ASSERT_EQ(data.problems.size(), 1u);
        EXPECT_NE(data.problems[0].find("pt_BR.forms"), std::string::npos) << data.problems[0];
        EXPECT_EQ(data.model->WordCount(), 1u);
    }
}

}  // namespace
