#include "dictionary/RestoreCommand.h"

#include <memory>

#include "dictionary/AccentRestorer.h"
#include "dictionary/LanguageData.h"

namespace dictionary {

int PrepareRestoreCommand(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err)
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
    auto data = std::make_shared<LanguageData>(LoadLanguage(language, DictionaryFolders({})));
    if (!data->speller && data->model->WordCount() == 0) {
        err = "tavorin-text restore: no dictionary for " + std::string(LanguageCode(language)) + ":\n";
        for (const std::string& problem : data->problems) err += "  " + problem + "\n";
        err += "  (set TAVORIN_DICTIONARY_DIR to the folder that holds them)\n";
        return 1;
    }
    for (const std::string& problem : data->problems) err += "tavorin-text restore: note: " + problem + "\n";
    // The input comes a block of whole lines at a time.
    auto restorer = std::make_shared<const AccentRestorer>(*data->model, data->speller.get());
    convert = [data, restorer](std::u16string_view piece, std::u16string& out) {
        std::u16string text(piece);
        restorer->Restore(text);
        out += text;
    };
    return 0;
}

int RunRestoreWith(const AccentRestorer& restorer, const std::u16string& input, std::u16string& out)
{
    out = input;
    restorer.Restore(out);
    return 0;
}

}  // namespace dictionary
