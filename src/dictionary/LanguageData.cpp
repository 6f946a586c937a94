#include "dictionary/LanguageData.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "dictionary/AccentLetters.h"
#include "dictionary/GraphSpeller.h"
#include "dictionary/WordForms.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dictionary {

namespace {

std::optional<std::filesystem::path> FindFile(const std::vector<std::filesystem::path>& folders,
                                              const std::string& name)
{
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        const std::filesystem::path candidate = folder / name;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void LoadSpeller(LanguageData& data, const std::vector<std::filesystem::path>& folders)
{
    const std::string code = LanguageCode(data.language);
    const auto path = FindFile(folders, code + ".forms");
    if (!path) {
        data.problems.push_back("spelling dictionary " + code + ".forms not found: spelling is off");
        return;
    }
    const std::optional<std::string> bytes = ReadFile(*path);
    std::string error;
    std::optional<WordForms> forms;
    if (bytes) forms = ParseWordForms(*bytes, error);
    if (!forms) {
        data.problems.push_back("cannot read " + path->string() + (bytes ? ": " + error : std::string()));
        return;
    }
    std::shared_ptr<const AccentModel> model = data.model;
    data.speller = std::make_unique<GraphSpeller>(std::move(*forms),
                                                  [model](std::u16string_view word) { return model->Frequency(word); });
}

void LoadCounts(LanguageData& data, const std::vector<std::filesystem::path>& folders)
{
    const std::string code = LanguageCode(data.language);
    const auto wordsPath = FindFile(folders, code + ".words");
    const auto contextPath = FindFile(folders, code + ".context");
    if (!wordsPath || !contextPath) {
        data.problems.push_back("word counts " + code + ".words/.context not found: only the dictionary restores "
                                "accents");
        return;
    }
    const std::optional<std::string> words = ReadFile(*wordsPath);
    const std::optional<std::string> context = ReadFile(*contextPath);
    std::string error;
    if (!words || !context) {
        data.problems.push_back("cannot read " + wordsPath->string() + " or " + contextPath->string());
    } else if (!data.model->Parse(*words, *context, error)) {
        *data.model = AccentModel();
        data.problems.push_back(error);
    }
}

std::filesystem::path& GivenProgramFolder()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ProgramFolder()
{
    if (!GivenProgramFolder().empty()) return GivenProgramFolder();
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return unknown ? std::filesystem::path() : program.parent_path();
}

}  // namespace

const char* LanguageCode(Language language)
{
    return language == Language::European ? "pt_PT" : "pt_BR";
}

void SetProgramFolder(std::filesystem::path folder)
{
    GivenProgramFolder() = std::move(folder);
}

std::vector<std::filesystem::path> FoldersBesideProgram(const std::filesystem::path& programFolder)
{
    if (programFolder.empty()) return {};
    return {programFolder / "dictionary", programFolder.parent_path() / "share" / "tavorin" / "dictionary"};
}

std::vector<std::filesystem::path> DictionaryFolders(const std::vector<std::filesystem::path>& extraFolders)
{
    std::vector<std::filesystem::path> folders;
    if (const char* named = std::getenv("TAVORIN_DICTIONARY_DIR"); named && *named) folders.emplace_back(named);
    folders.insert(folders.end(), extraFolders.begin(), extraFolders.end());
    for (std::filesystem::path& folder : FoldersBesideProgram(ProgramFolder())) folders.push_back(std::move(folder));
#ifdef TAVORIN_DICTIONARY_DATA_DIR
    folders.emplace_back(TAVORIN_DICTIONARY_DATA_DIR);
#endif
    // The same folder can come from several of these (the caller's program
    // folder, the installed one): each is searched once, where it first came.
    std::vector<std::filesystem::path> unique;
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path normal = folder.lexically_normal();
        if (std::find(unique.begin(), unique.end(), normal) == unique.end()) unique.push_back(normal);
    }
    return unique;
}

LanguageData LoadLanguage(Language language, const std::vector<std::filesystem::path>& folders)
{
    LanguageData data;
    data.language = language;
    LoadCounts(data, folders);
    LoadSpeller(data, folders);
    // Keys that are words themselves, though the counts lack them, are not
    // restored without a good lead.
    if (data.speller) {
        for (auto& [key, group] : data.model->Groups()) {
            bool listed = false;
            bool accented = false;
            for (const Form& form : group.forms) {
                listed = listed || form.word == key;
                accented = accented || form.word != key;
            }
            if (!listed && accented) group.plainKnown = data.speller->Knows(key);
        }
    }
#ifdef __GLIBC__
    // Parsing leaves several megabytes freed but kept by the allocator, in
    // the gaps between what stays: give them back to the system.
    malloc_trim(0);
#endif
    return data;
}

}  // namespace dictionary
