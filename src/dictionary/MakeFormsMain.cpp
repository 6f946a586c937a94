// Builds a .forms file from the lists scripts/dictionary-forms.py writes:
//   tavorin-make-forms KNOWN.txt UNSUGGESTED.txt REPLACEMENTS.txt OUT.forms
// Made once per machine with the word counts, before the program's build.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/WordForms.h"
#include "util/TextCodec.h"

namespace {

std::optional<std::vector<std::u16string>> ReadWords(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::u16string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::optional<std::u16string> word = codec::DecodeUtf8Strict(line);
        if (!word) return std::nullopt;
        if (!word->empty()) words.push_back(std::move(*word));
    }
    if (in.bad()) return std::nullopt;
    return words;
}

std::optional<std::vector<dictionary::Replacement>> ReadReplacements(const char* path)
{
    const std::optional<std::vector<std::u16string>> lines = ReadWords(path);
    if (!lines) return std::nullopt;
    std::vector<dictionary::Replacement> replacements;
    for (const std::u16string& line : *lines) {
        const std::size_t tab = line.find(u'\t');
        if (tab == std::u16string::npos) return std::nullopt;
        replacements.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return replacements;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: tavorin-make-forms KNOWN.txt UNSUGGESTED.txt REPLACEMENTS.txt OUT.forms\n";
        return 2;
    }
    std::optional<std::vector<std::u16string>> known = ReadWords(argv[1]);
    std::optional<std::vector<std::u16string>> unsuggested = ReadWords(argv[2]);
    const std::optional<std::vector<dictionary::Replacement>> replacements = ReadReplacements(argv[3]);
    if (!known || !unsuggested || !replacements) {
        std::cerr << "tavorin-make-forms: cannot read the lists as UTF-8 (replacements: typed<TAB>meant)\n";
        return 1;
    }
    const std::size_t count = known->size();
    std::string error;
    const std::optional<std::string> bytes =
        dictionary::SerializeWordForms(std::move(*known), std::move(*unsuggested), *replacements, error);
    if (!bytes) {
        std::cerr << "tavorin-make-forms: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[4], std::ios::binary);
    out << *bytes;
    out.close();
    if (!out) {
        std::cerr << "tavorin-make-forms: cannot write " << argv[4] << "\n";
        return 1;
    }
    std::cerr << argv[4] << ": " << count << " forms in " << bytes->size() << " bytes\n";
    return 0;
}
