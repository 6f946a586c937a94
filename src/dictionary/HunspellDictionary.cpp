#include "dictionary/HunspellDictionary.h"

#include <hunspell/hunspell.hxx>

#include <fstream>

#include "util/TextCodec.h"

namespace dictionary {

namespace {

bool Readable(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

}  // namespace

std::unique_ptr<HunspellDictionary> HunspellDictionary::Open(const std::filesystem::path& affix,
                                                             const std::filesystem::path& words)
{
    // Hunspell opens the files itself and says nothing of failures.
    if (!Readable(affix) || !Readable(words)) return nullptr;
    auto hunspell = std::make_unique<Hunspell>(affix.string().c_str(), words.string().c_str());
    return std::unique_ptr<HunspellDictionary>(new HunspellDictionary(std::move(hunspell)));
}

HunspellDictionary::HunspellDictionary(std::unique_ptr<Hunspell> hunspell) : hunspell_(std::move(hunspell)) {}

HunspellDictionary::~HunspellDictionary() = default;

bool HunspellDictionary::Knows(std::u16string_view word) const
{
    return hunspell_->spell(codec::EncodeUtf8(word));
}

std::vector<std::u16string> HunspellDictionary::Suggestions(std::u16string_view word) const
{
    std::vector<std::u16string> found;
    for (const std::string& suggestion : hunspell_->suggest(codec::EncodeUtf8(word)))
        found.push_back(codec::DecodeUtf8Lenient(suggestion));
    return found;
}

void HunspellDictionary::Add(std::u16string_view word)
{
    hunspell_->add(codec::EncodeUtf8(word));
}

}  // namespace dictionary
