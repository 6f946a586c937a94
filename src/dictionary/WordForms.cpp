/*
 * Packs a language's two word lists and its replacements into one string of bytes, and reads them
 * back. The order is the magic line, the known graph, the unsuggested graph, then a count and the
 * replacement pairs. ParseWordForms takes each part off the front of the same view, so both
 * functions must keep that order and the same limits.
 */
#include "dictionary/WordForms.h"

#include <cstdint>

#include "dictionary/LittleEndian.h"

namespace dictionary {

namespace {

constexpr std::string_view kMagic = "tavorin forms 1\n";
// Far more than any dictionary's list, and short enough to check cheaply.
constexpr std::uint32_t kMostReplacements = 100000;
// In UTF-16 units. It must stay below 256, since PutText writes the length as one byte.
constexpr std::uint32_t kLongestReplacement = 64;

// A length byte, then two bytes a unit, low byte first: "ç" (U+00E7) becomes 01 E7 00. The caller
// checks the length first.
void PutText(std::string& out, std::u16string_view text)
{
    out.push_back(static_cast<char>(text.size()));
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xff));
        out.push_back(static_cast<char>(unit >> 8));
    }
}

// On false neither `bytes` nor `text` has changed.
bool TakeText(std::string_view& bytes, std::u16string& text)
{
    if (bytes.empty()) return false;
    const auto length = static_cast<unsigned char>(bytes[0]);
    // Tested before any letter is read: a length of 3 needs 7 bytes in all.
    if (length > kLongestReplacement || bytes.size() < 1 + 2 * std::size_t{length}) return false;
    text.clear();
    for (std::size_t i = 0; i < length; ++i) {
        // Without the casts to unsigned, a byte such as E7 could be sign-extended and fill the
        // high half of the unit.
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[1 + 2 * i])
                                             | (static_cast<unsigned char>(bytes[2 + 2 * i]) << 8)));
    }
    bytes.remove_prefix(1 + 2 * std::size_t{length});
    return true;
}

}  // namespace

std::optional<std::string> SerializeWordForms(std::vector<std::u16string> known,
                                              std::vector<std::u16string> unsuggested,
                                              const std::vector<Replacement>& replacements, std::string& error)
{
    if (replacements.size() > kMostReplacements) {
        error = "more than " + std::to_string(kMostReplacements) + " replacements";
        return std::nullopt;
    }
    std::string replacementBytes;
    PutU32(replacementBytes, static_cast<std::uint32_t>(replacements.size()));
    for (const Replacement& replacement : replacements) {
        // An empty `meant` is let through, here and when reading; an empty `typed` is refused in
        // both.
        if (replacement.typed.empty() || replacement.typed.size() > kLongestReplacement
            || replacement.meant.size() > kLongestReplacement) {
            error = "a replacement is empty or longer than " + std::to_string(kLongestReplacement) + " letters";
            return std::nullopt;
        }
        PutText(replacementBytes, replacement.typed);
        PutText(replacementBytes, replacement.meant);
    }
    std::optional<std::string> knownBytes = WordGraph::Serialize(std::move(known), error);
    if (!knownBytes) return std::nullopt;
    std::optional<std::string> unsuggestedBytes = WordGraph::Serialize(std::move(unsuggested), error);
    if (!unsuggestedBytes) return std::nullopt;
    return std::string(kMagic) + *knownBytes + *unsuggestedBytes + replacementBytes;
}

std::optional<WordForms> ParseWordForms(std::string_view bytes, std::string& error)
{
    // `substr` stops at the end, so a file shorter than the mark just compares unequal.
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a word forms file of this version";
        return std::nullopt;
    }
    bytes.remove_prefix(kMagic.size());
    // Parse moves `bytes` past the graph it read, which is where the next one starts.
    std::optional<WordGraph> known = WordGraph::Parse(bytes, error);
    if (!known) return std::nullopt;
    std::optional<WordGraph> unsuggested = WordGraph::Parse(bytes, error);
    if (!unsuggested) return std::nullopt;
    std::uint32_t count = 0;
    // Checked before the vector is sized, so a damaged count cannot ask for billions of entries.
    if (!TakeU32(bytes, count) || count > kMostReplacements) {
        error = "the word forms file's replacements are cut short or too many";
        return std::nullopt;
    }
    std::vector<Replacement> replacements(count);
    for (Replacement& replacement : replacements) {
        if (!TakeText(bytes, replacement.typed) || !TakeText(bytes, replacement.meant) || replacement.typed.empty()) {
            error = "the word forms file has a replacement cut short or out of shape";
            return std::nullopt;
        }
    }
    if (!bytes.empty()) {
        error = "the word forms file goes on past its end";
        return std::nullopt;
    }
    return WordForms{std::move(*known), std::move(*unsuggested), std::move(replacements)};
}

}  // namespace dictionary
