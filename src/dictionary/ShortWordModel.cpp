#include "dictionary/ShortWordModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "dictionary/AccentModel.h"
#include "dictionary/WordLists.h"
#include "util/TextCodec.h"

namespace dictionary {

namespace {

constexpr int kLowestShare = -8;
// The farthest position from a sentence's start told apart.
constexpr std::size_t kFarthest = 6;
// The most features a word has.
constexpr std::size_t kFeatures = 40;

// What opens a noun phrase, and what opens a clause, as the trainer lists
// them.
constexpr std::array<std::u16string_view, 41> kDeterminers = {
    u"o",    u"a",     u"os",    u"as",    u"um",    u"uma",    u"uns",    u"umas",    u"este",    u"esta",   u"esse",
    u"essa", u"estes", u"estas", u"esses", u"essas", u"aquele", u"aquela", u"aqueles", u"aquelas", u"seu",    u"sua",
    u"seus", u"suas",  u"meu",   u"minha", u"meus",  u"minhas", u"nosso",  u"nossa",   u"nossos",  u"nossas", u"cada",
    u"todo", u"toda",  u"todos", u"todas", u"outro", u"outra",  u"outros", u"outras"};
constexpr std::array<std::u16string_view, 14> kClauseOpeners = {u"que",    u"se",       u"quando", u"como", u"onde",
                                                                u"porque", u"mas",      u"e",      u"ou",   u"pois",
                                                                u"embora", u"enquanto", u"cujo",   u"cuja"};

std::uint64_t HashOf(std::u16string_view text)
{
    return StringHash{}(text);
}

std::optional<std::u16string> Text(std::string_view field)
{
    std::optional<std::u16string> text = codec::DecodeUtf8Strict(field);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// "u", or a whole number from -8 to 0, as 0 or 1 to 9.
std::optional<std::uint32_t> ClassCode(std::string_view field)
{
    if (field == "u") return 0;
    int share = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), share);
    if (ec != std::errc() || end != field.data() + field.size() || share < kLowestShare || share > 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(share - kLowestShare + 1);
}

// FNV-1a over a feature's text, fed piece by piece as the text is made:
// scoring a word then builds no strings.
class FeatureHash {
public:
    void Add(char16_t c) { value_ = (value_ ^ c) * 1099511628211ull; }
    void Add(std::u16string_view text)
    {
        for (char16_t c : text) Add(c);
    }
    // A class as the file writes it: "u", or its share's power of two.
    void AddClass(std::uint32_t code)
    {
        if (code == 0) {
            Add(u'u');
            return;
        }
        const int share = static_cast<int>(code) - 1 + kLowestShare;
        if (share < 0) Add(u'-');
        Add(static_cast<char16_t>(u'0' + (share < 0 ? -share : share)));
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t FeatureHashOf(std::u16string_view text)
{
    FeatureHash hash;
    hash.Add(text);
    return hash.Value();
}

std::u16string_view Ending(std::u16string_view word, std::size_t letters)
{
    return word.substr(word.size() - std::min(word.size(), letters));
}

}  // namespace

void ShortWordModel::ShrinkToFit()
{
    words_.shrink_to_fit();
    classes_.ShrinkToFit();
    weights_.ShrinkToFit();
}

void ShortWordModel::Clear()
{
    words_.clear();
    classes_.Clear();
    weights_.Clear();
}

bool ShortWordModel::ParseLine(const std::vector<std::string_view>& fields)
{
    if (fields[0] == "M" && fields.size() == 3) {
        std::optional<std::u16string> plain = Text(fields[1]);
        std::optional<std::u16string> accented = Text(fields[2]);
        if (!plain || !accented) return false;
        words_.emplace_back(std::move(*plain), std::move(*accented));
        return true;
    }
    if (fields[0] == "K" && fields.size() == 2 + kClasses) {
        const std::optional<std::u16string> word = Text(fields[1]);
        if (!word) return false;
        std::uint32_t packed = 0;
        for (int i = 0; i < kClasses; ++i) {
            const std::optional<std::uint32_t> code = ClassCode(fields[2 + static_cast<std::size_t>(i)]);
            if (!code) return false;
            packed |= *code << (4 * i);
        }
        // A word listed twice keeps its first classes.
        if (packed != 0 && classes_.Find(HashOf(*word)) == 0) classes_.Add(HashOf(*word), packed);
        return true;
    }
    if (fields[0] == "W" && fields.size() == 3) {
        const std::optional<std::u16string> feature = Text(fields[1]);
        float weight = 0;
        const auto [end, ec] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), weight);
        if (!feature || ec != std::errc() || end != fields[2].data() + fields[2].size() || !std::isfinite(weight))
            return false;
        if (weight != 0 && weights_.Find(FeatureHashOf(*feature)) == 0)
            weights_.Add(FeatureHashOf(*feature), std::bit_cast<std::uint32_t>(weight));
        return true;
    }
    return false;
}

std::u16string_view ShortWordModel::AccentedOf(std::u16string_view key) const
{
    for (const auto& [plain, accented] : words_) {
        if (plain == key) return accented;
    }
    return {};
}

std::uint32_t ShortWordModel::ClassesOf(std::u16string_view word) const
{
    return static_cast<std::uint32_t>(classes_.Find(HashOf(word)));
}

bool ShortWordModel::FeminineShareAtLeast(std::u16string_view word, bool plural, int share) const
{
    // The feminine class is the second field, its plural the third; a code
    // is the share's power of two plus 9, 0 when unknown.
    const std::uint32_t code = (ClassesOf(word) >> (plural ? 8 : 4)) & 0xF;
    return code != 0 && static_cast<int>(code) - 9 >= share;
}

bool ShortWordModel::VerbShareAtLeast(std::u16string_view word, int share) const
{
    // The verb's class is the eighth field.
    const std::uint32_t code = (ClassesOf(word) >> 28) & 0xF;
    return code != 0 && static_cast<int>(code) - 9 >= share;
}

double ShortWordModel::Score(std::u16string_view key, const ShortWordContext& context) const
{
    // The sentence's edges as the model was trained to read them.
    const auto beforeWord = [&context](std::size_t i) -> std::u16string_view {
        return i < context.beforeCount ? std::u16string_view(context.before[i]) : u"<s>";
    };
    const std::u16string_view left = beforeWord(0);
    const std::u16string_view left2 = beforeWord(1);
    const std::u16string_view right = context.right.empty() ? u"</s>" : std::u16string_view(context.right);
    const std::u16string_view right2 = context.right2.empty() ? u"</s>" : std::u16string_view(context.right2);
    const std::uint32_t leftClasses = context.beforeCount > 0 ? ClassesOf(left) : 0;
    const std::uint32_t rightClasses = context.right.empty() ? 0 : ClassesOf(right);
    const auto classOf = [](std::uint32_t classes, int i) { return (classes >> (4 * i)) & 0xF; };
    const auto leftClass = [&](int i) { return classOf(leftClasses, i); };
    const auto rightClass = [&](int i) { return classOf(rightClasses, i); };
    enum {
        Governs,
        Feminine,
        FemininePlural,
        Copula,
        Predicate,
        OrAfter,
        OrBefore,
        Verb
    };
    // The likeliest verb among the words before, if any has a class; and the
    // shape of the words back to a verb or a clause's opener: how they end
    // there, whether a determiner opens them, how many they are.
    std::uint32_t verb = 0;
    char16_t phraseEnd = u's';
    std::size_t phraseLength = 0;
    bool phraseEnded = false;
    for (std::size_t i = 0; i < context.beforeCount; ++i) {
        const std::u16string_view word = context.before[i];
        const std::uint32_t wordVerb = classOf(ClassesOf(word), Verb);
        verb = std::max(verb, wordVerb);
        if (phraseEnded) continue;
        // A verb's class from a quarter of the word's times on.
        if (Among(kClauseOpeners, word)) phraseEnd = u'q';
        else if (wordVerb >= 9 - 2) phraseEnd = u'v';
        else ++phraseLength;
        phraseEnded = phraseEnd != u's';
    }
    const char16_t phraseOpener = phraseLength == 0                                       ? u'n'
                                  : Among(kDeterminers, context.before[phraseLength - 1]) ? u'd'
                                                                                          : u'x';
    const std::array<char16_t, 3> shapeLetters = {phraseEnd, phraseOpener,
                                                  static_cast<char16_t>(u'0' + std::min<std::size_t>(phraseLength, 4))};
    const std::u16string_view shape(shapeLetters.data(), shapeLetters.size());
    const char16_t digit = static_cast<char16_t>(u'0' + std::min(context.beforeCount, kFarthest));
    const std::u16string_view position(&digit, 1);
    // "n" when no word before has a class.
    const auto addVerb = [verb](FeatureHash& hash) {
        if (verb == 0) hash.Add(u'n');
        else hash.AddClass(verb);
    };

    // The features' hashes first, their weights' slots read meanwhile.
    std::array<std::uint64_t, kFeatures> hashes{};
    std::size_t count = 0;
    const auto keep = [&](const FeatureHash& hash) {
        if (count == kFeatures) return;
        hashes[count] = hash.Value();
        weights_.Prefetch(hashes[count++]);
    };
    FeatureHash start;
    start.Add(key);
    start.Add(u'|');
    // Each feature: the key, "|", a name, "=", then its values joined by "_".
    const auto add = [&](std::u16string_view name, auto... values) {
        FeatureHash hash = start;
        hash.Add(name);
        hash.Add(u'=');
        bool first = true;
        const auto append = [&](const auto& value) {
            if (!first) hash.Add(u'_');
            first = false;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::uint32_t>) hash.AddClass(value);
            else if constexpr (std::is_invocable_v<Value, FeatureHash&>) value(hash);
            else hash.Add(value);
        };
        (append(values), ...);
        keep(hash);
    };
    FeatureHash bias = start;
    bias.Add(u'b');
    keep(bias);
    add(u"L1", left);
    add(u"R1", right);
    add(u"L1s", Ending(left, 2));
    add(u"R1s", Ending(right, 2));
    add(u"R1s3", Ending(right, 3));
    add(u"L1s3", Ending(left, 3));
    add(u"L1sR1s", Ending(left, 2), Ending(right, 2));
    add(u"gov", leftClass(Governs));
    add(u"fem", rightClass(Feminine));
    add(u"fems", rightClass(FemininePlural));
    add(u"gf", leftClass(Governs), rightClass(Feminine));
    add(u"gfs", leftClass(Governs), rightClass(FemininePlural));
    add(u"cop", leftClass(Copula));
    add(u"pred", rightClass(Predicate));
    add(u"cp", leftClass(Copula), rightClass(Predicate));
    add(u"orL", leftClass(OrAfter));
    add(u"orR", rightClass(OrBefore));
    add(u"or", leftClass(OrAfter), rightClass(OrBefore));
    add(u"L2s", Ending(left2, 2));
    if (context.right2Known) add(u"R2s", Ending(right2, 2));
    add(u"L1s3R1s3", Ending(left, 3), Ending(right, 3));
    add(u"R1s1", Ending(right, 1));
    add(u"L1s1", Ending(left, 1));
    if (context.right2Known) add(u"R1sR2s", Ending(right, 2), Ending(right2, 2));
    add(u"L2sL1s", Ending(left2, 2), Ending(left, 2));
    add(u"vb", addVerb);
    add(u"vbR", rightClass(Verb));
    add(u"pos", position);
    add(u"vbpos", addVerb, position);
    add(u"L1R1", left, right);
    add(u"L2", left2);
    if (context.right2Known) add(u"R2", right2);
    add(u"L2L1", left2, left);
    if (context.right2Known) add(u"R1R2", right, right2);
    add(u"np", shape);
    add(u"npR1s", shape, Ending(right, 2));
    add(u"npR1", shape, right);
    double score = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::uint64_t bits = weights_.Find(hashes[i]))
            score += std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    }
    return score;
}

}  // namespace dictionary
