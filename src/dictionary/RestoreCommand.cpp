#include "dictionary/RestoreCommand.h"

#include "dictionary/AccentRestorer.h"
#include "dictionary/LanguageData.h"

namespace dictionary {

int RunRestoreCommand(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
                      std::string& err)
{
    Language language = Language::Brazilian;
    for (const std::string& option : options) {
        if (option == "--european") {
            language = Language::European;
        } else {
            err = "tavorin-text restore: unknown option '" + option + "' (only --european is known)\n";
            return 2;
        }
    }
    LanguageData data = LoadLanguage(language, DictionaryFolders({}));
    if (!data.speller && data.model.WordCount() == 0) {
        err = "tavorin-text restore: no dictionary for " + std::string(LanguageCode(language)) + ":\n";
        for (const std::string& problem : data.problems) err += "  " + problem + "\n";
        err += "  (set TAVORIN_DICTIONARY_DIR to the folder that holds them)\n";
        return 1;
    }
    for (const std::string& problem : data.problems) err += "tavorin-text restore: note: " + problem + "\n";
    const AccentRestorer restorer(data.model, data.speller.get());
    return RunRestoreWith(restorer, input, out);
}

int RunRestoreWith(const AccentRestorer& restorer, const std::u16string& input, std::u16string& out)
{
    out = input;
    restorer.Restore(out);
    return 0;
}

}  // namespace dictionary
