#include "dictionary/WordForms.h"

namespace dictionary {

namespace {

constexpr std::string_view kMagic = "tavorin forms 1\n";

}  // namespace

std::optional<std::string> SerializeWordForms(std::vector<std::u16string> known,
                                              std::vector<std::u16string> unsuggested, std::string& error)
{
    std::optional<std::string> knownBytes = WordGraph::Serialize(std::move(known), error);
    if (!knownBytes) return std::nullopt;
    std::optional<std::string> unsuggestedBytes = WordGraph::Serialize(std::move(unsuggested), error);
    if (!unsuggestedBytes) return std::nullopt;
    return std::string(kMagic) + *knownBytes + *unsuggestedBytes;
}

std::optional<WordForms> ParseWordForms(std::string_view bytes, std::string& error)
{
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a word forms file of this version";
        return std::nullopt;
    }
    bytes.remove_prefix(kMagic.size());
    std::optional<WordGraph> known = WordGraph::Parse(bytes, error);
    if (!known) return std::nullopt;
    std::optional<WordGraph> unsuggested = WordGraph::Parse(bytes, error);
    if (!unsuggested) return std::nullopt;
    if (!bytes.empty()) {
        error = "the word forms file goes on past its end";
        return std::nullopt;
    }
    return WordForms{std::move(*known), std::move(*unsuggested)};
}

}  // namespace dictionary
