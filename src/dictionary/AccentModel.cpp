#include "dictionary/AccentModel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "dictionary/AccentLetters.h"
#include "util/TextCodec.h"

namespace dictionary {

namespace {

// The tab-separated fields of each line, in turn; blank lines are skipped.
template <typename OnLine>
bool ForEachLine(std::string_view text, const char* fileName, std::string& error, OnLine onLine)
{
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string_view> fields;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab - at));
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        if (!onLine(fields)) {
            error = std::string(fileName) + ", line " + std::to_string(number) + ": '" + std::string(line.substr(0, 60))
                    + "' is not of the expected form";
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> Number(std::string_view field)
{
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return n;
}

std::optional<std::u16string> Word(std::string_view field)
{
    std::optional<std::u16string> word = codec::DecodeUtf8Strict(field);
    if (!word || word->empty()) return std::nullopt;
    for (char16_t c : *word) {
        if (!IsWordLetter(c)) return std::nullopt;
    }
    return word;
}

std::uint64_t PairKey(std::uint32_t neighbour, std::uint32_t form, bool left)
{
    return (static_cast<std::uint64_t>(neighbour) << 32) | (static_cast<std::uint64_t>(form) << 1) | (left ? 1 : 0);
}

std::u16string_view EndingOf(std::u16string_view key)
{
    return key.substr(key.size() - std::min<std::size_t>(key.size(), 3));
}

}  // namespace

bool AccentModel::Parse(std::string_view words, std::string_view context, std::string& error)
{
    groups_.clear();
    pairs_.Clear();
    endings_.Clear();
    neighbourIds_.Clear();
    shortWords_.Clear();
    plainWords_.Clear();
    groupIndex_.Clear();
    groupEntries_.clear();
    formCount_ = 0;
    wordCount_ = 0;
    if (!ParseWords(words, error) || !ParseContext(context, error)) return false;
    IndexGroups();
    pairs_.ShrinkToFit();
    endings_.ShrinkToFit();
    neighbourIds_.ShrinkToFit();
    shortWords_.ShrinkToFit();
    return true;
}

bool AccentModel::IsPlainWord(std::u16string_view key) const
{
    return plainWords_.Find(StringHash{}(key)) != 0;
}

std::uint64_t AccentModel::Frequency(std::u16string_view word) const
{
    if (const FormGroup* group = Group(Folded(word))) {
        for (const Form& form : group->forms) {
            if (form.word == word) return form.count;
        }
        return 0;
    }
    const std::uint32_t stored = plainWords_.Find(StringHash{}(word));
    return stored == 0 ? 0 : stored - 1;
}

bool AccentModel::ParseWords(std::string_view words, std::string& error)
{
    // Most listed words have no accented form at all ("casa", "de"): all that
    // restoring needs of them is that they are words, so they are kept as
    // hashes, not as groups, which would take most of the model's memory.
    std::unordered_set<std::size_t> accentedKeys;
    const bool wellFormed =
        ForEachLine(words, "word counts", error, [&accentedKeys](const std::vector<std::string_view>& fields) {
            if (fields.size() != 2 || !Number(fields[1])) return false;
            const std::optional<std::u16string> word = Word(fields[0]);
            if (!word) return false;
            const std::u16string lower = Lowered(*word);
            const std::u16string key = Folded(lower);
            if (key != lower) accentedKeys.insert(StringHash{}(key));
            return true;
        });
    if (!wellFormed) return false;
    ForEachLine(words, "word counts", error, [this, &accentedKeys](const std::vector<std::string_view>& fields) {
        const std::u16string lower = Lowered(*Word(fields[0]));
        const std::uint64_t count = *Number(fields[1]);
        const std::u16string key = Folded(lower);
        if (key == lower && !accentedKeys.count(StringHash{}(key))) {
            // Stored plus one, so that a word counted 0 is still known; a
            // word listed twice counts once with both counts.
            const std::uint64_t known = plainWords_.Find(StringHash{}(key));
            plainWords_.Add(StringHash{}(key), known == 0 ? count + 1 : count);
            ++wordCount_;
            return true;
        }
        FormGroup& group = groups_[key];
        for (Form& form : group.forms) {
            if (form.word == lower) {
                form.count += count;
                return true;
            }
        }
        group.forms.push_back({lower, count, formCount_++});
        ++wordCount_;
        return true;
    });
    plainWords_.ShrinkToFit();
    return true;
}

bool AccentModel::ParseContext(std::string_view context, std::string& error)
{
    return ForEachLine(context, "neighbour counts", error, [this](const std::vector<std::string_view>& fields) {
        // The corpus's size: for readers, not needed here.
        if (fields.size() == 2 && fields[0] == "N") return Number(fields[1]).has_value();
        if (fields[0] == "M" || fields[0] == "K" || fields[0] == "W") return shortWords_.ParseLine(fields);
        if (fields.size() == 3 && fields[0] == "C") {
            const std::optional<std::u16string> word = Word(fields[1]);
            const std::optional<std::uint64_t> count = Number(fields[2]);
            if (!word || !count) return false;
            const std::u16string lower = Lowered(*word);
            const auto group = groups_.find(Folded(lower));
            if (group == groups_.end()) return true;
            if (group->first == lower) group->second.plainAsName += *count;
            else if (Form* form = FindForm(lower)) form->asName += *count;
            return true;
        }
        if (fields.size() != 4 || (fields[0] != "L" && fields[0] != "R")) return false;
        const std::optional<std::u16string> first = Word(fields[1]);
        const std::optional<std::u16string> second = Word(fields[2]);
        const std::optional<std::uint64_t> count = Number(fields[3]);
        if (!first || !second || !count) return false;
        const bool left = fields[0] == "L";
        const std::u16string neighbour = Folded(left ? *first : *second);
        const std::u16string form = Lowered(left ? *second : *first);
        // Counts around a form the word counts lack are of no use.
        Form* known = FindForm(form);
        if (!known) return true;
        (left ? known->withLeft : known->withRight) += *count;
        pairs_.Add(PairKey(Intern(neighbour), known->id, left), *count);
        endings_.Add(PairKey(Intern(EndingOf(neighbour)), known->id, left), *count);
        return true;
    });
}

Form* AccentModel::FindForm(std::u16string_view form)
{
    const auto group = groups_.find(Folded(form));
    if (group == groups_.end()) return nullptr;
    for (Form& candidate : group->second.forms) {
        if (candidate.word == form) return &candidate;
    }
    return nullptr;
}

void AccentModel::IndexGroups()
{
    groupIndex_.Clear();
    groupEntries_.clear();
    groupEntries_.reserve(groups_.size());
    for (auto& entry : groups_) {
        groupEntries_.push_back(&entry);
        groupIndex_.Add(StringHash{}(entry.first), groupEntries_.size());
    }
    groupIndex_.ShrinkToFit();
}

const FormGroup* AccentModel::Group(std::u16string_view key) const
{
    // Most words have no group: one probe of a flat table tells, where the
    // map would divide for a bucket and walk its nodes.
    const std::uint32_t at = groupIndex_.Find(StringHash{}(key));
    // Two keys sharing a hash would have summed their entries: neither is found.
    if (at == 0 || at > groupEntries_.size()) return nullptr;
    const auto* entry = groupEntries_[at - 1];
    return entry->first == key ? &entry->second : nullptr;
}

std::uint32_t AccentModel::Intern(std::u16string_view key)
{
    const std::uint64_t hash = StringHash{}(key);
    if (const std::uint64_t known = neighbourIds_.Find(hash)) return static_cast<std::uint32_t>(known - 1);
    const auto id = static_cast<std::uint32_t>(neighbourIds_.Size());
    neighbourIds_.Add(hash, std::uint64_t{id} + 1);
    return id;
}

std::uint32_t AccentModel::NeighbourId(std::u16string_view key) const
{
    const std::uint64_t known = neighbourIds_.Find(StringHash{}(key));
    return known == 0 ? kUnseen : static_cast<std::uint32_t>(known - 1);
}

std::uint64_t AccentModel::PairCount(std::uint32_t neighbour, const Form& form, bool left) const
{
    if (neighbour == kUnseen || form.id == kUnseen) return 0;
    return pairs_.Find(PairKey(neighbour, form.id, left));
}

void AccentModel::PrefetchCounts(std::uint32_t neighbour, std::uint32_t ending, const Form& form, bool left) const
{
    if (form.id == kUnseen) return;
    if (neighbour != kUnseen) pairs_.Prefetch(PairKey(neighbour, form.id, left));
    if (ending != kUnseen) endings_.Prefetch(PairKey(ending, form.id, left));
}

std::uint64_t AccentModel::EndingCount(std::uint32_t ending, const Form& form, bool left) const
{
    if (ending == kUnseen || form.id == kUnseen) return 0;
    return endings_.Find(PairKey(ending, form.id, left));
}

}  // namespace dictionary
