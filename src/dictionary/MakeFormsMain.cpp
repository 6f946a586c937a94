// Builds a .forms file from the word lists scripts/dictionary-forms.py writes:
//   tavorin-make-forms KNOWN.txt UNSUGGESTED.txt OUT.forms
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tavorin-make-forms KNOWN.txt UNSUGGESTED.txt OUT.forms\n";
        return 2;
    }
    std::optional<std::vector<std::u16string>> known = ReadWords(argv[1]);
    std::optional<std::vector<std::u16string>> unsuggested = ReadWords(argv[2]);
    if (!known || !unsuggested) {
        std::cerr << "tavorin-make-forms: cannot read the word lists as UTF-8\n";
        return 1;
    }
    const std::size_t count = known->size();
    std::string error;
    const std::optional<std::string> bytes =
        dictionary::SerializeWordForms(std::move(*known), std::move(*unsuggested), error);
    if (!bytes) {
        std::cerr << "tavorin-make-forms: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << *bytes;
    out.close();
    if (!out) {
        std::cerr << "tavorin-make-forms: cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cerr << argv[3] << ": " << count << " forms in " << bytes->size() << " bytes\n";
    return 0;
}
