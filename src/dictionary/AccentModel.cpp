#include "dictionary/AccentModel.h"

#include <charconv>
#include <optional>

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

std::u16string PairKey(char16_t side, std::u16string_view first, std::u16string_view second)
{
    std::u16string key;
    key.reserve(first.size() + second.size() + 3);
    key += side;
    key += u'\t';
    key += first;
    key += u'\t';
    key += second;
    return key;
}

}  // namespace

bool AccentModel::Parse(std::string_view words, std::string_view context, std::string& error)
{
    groups_.clear();
    pairs_.clear();
    wordCount_ = 0;
    return ParseWords(words, error) && ParseContext(context, error);
}

bool AccentModel::ParseWords(std::string_view words, std::string& error)
{
    return ForEachLine(words, "word counts", error, [this](const std::vector<std::string_view>& fields) {
        if (fields.size() != 2) return false;
        const std::optional<std::u16string> word = Word(fields[0]);
        const std::optional<std::uint64_t> count = Number(fields[1]);
        if (!word || !count) return false;
        const std::u16string lower = Lowered(*word);
        FormGroup& group = groups_[Folded(lower)];
        for (Form& form : group.forms) {
            if (form.word == lower) {
                form.count += *count;
                return true;
            }
        }
        group.forms.push_back({lower, *count});
        ++wordCount_;
        return true;
    });
}

bool AccentModel::ParseContext(std::string_view context, std::string& error)
{
    return ForEachLine(context, "neighbour counts", error, [this](const std::vector<std::string_view>& fields) {
        // The corpus's size: for readers, not needed here.
        if (fields.size() == 2 && fields[0] == "N") return Number(fields[1]).has_value();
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
        pairs_[left ? PairKey(u'L', neighbour, form) : PairKey(u'R', form, neighbour)] += *count;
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

const FormGroup* AccentModel::Group(std::u16string_view key) const
{
    const auto found = groups_.find(key);
    return found == groups_.end() ? nullptr : &found->second;
}

std::uint64_t AccentModel::LeftCount(std::u16string_view previousKey, std::u16string_view form) const
{
    keyBuffer_.assign(u"L\t").append(previousKey).append(u"\t").append(form);
    const auto found = pairs_.find(keyBuffer_);
    return found == pairs_.end() ? 0 : found->second;
}

std::uint64_t AccentModel::RightCount(std::u16string_view form, std::u16string_view nextKey) const
{
    keyBuffer_.assign(u"R\t").append(form).append(u"\t").append(nextKey);
    const auto found = pairs_.find(keyBuffer_);
    return found == pairs_.end() ? 0 : found->second;
}

}  // namespace dictionary
