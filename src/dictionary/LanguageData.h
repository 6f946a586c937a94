#pragma once

// One language's dictionary as found on this machine: its expanded forms for
// spelling and the counts behind accent restoration. Either may be missing;
// what is missing is said, and what is there still works.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/AccentModel.h"
#include "dictionary/SpellingDictionary.h"

namespace dictionary {

enum class Language {
    Brazilian,  // pt_BR, the default
    European    // pt_PT
};

// "pt_BR" / "pt_PT".
const char* LanguageCode(Language language);

struct LanguageData {
    Language language = Language::Brazilian;
    std::unique_ptr<SpellingDictionary> speller;  // null without the forms file
    // Empty without counts; shared with the speller, which ranks by it.
    std::shared_ptr<AccentModel> model = std::make_shared<AccentModel>();
    // One line each, for the user: files not found or not readable.
    std::vector<std::string> problems;
};

// Folders searched, in order, for "<code>.forms" and for
// "<code>.words"/"<code>.context": those named by TAVORIN_DICTIONARY_DIR,
// then `extraFolders`, then those beside the running program,
// then where the build installs them.
std::vector<std::filesystem::path> DictionaryFolders(const std::vector<std::filesystem::path>& extraFolders);

// The running program's folder, where the system gives no portable way to
// find it (Windows): set once by the program's entry, before any loading.
// On Linux the kernel names it.
void SetProgramFolder(std::filesystem::path folder);

// "dictionary" beside the program (a portable copy) and
// "../share/tavorin/dictionary" (installed under any prefix).
std::vector<std::filesystem::path> FoldersBesideProgram(const std::filesystem::path& programFolder);

LanguageData LoadLanguage(Language language, const std::vector<std::filesystem::path>& folders);

}  // namespace dictionary
