#include "hangul/TranscribeHangul.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "hangul/hangle.h"
#include "hangul/portugues.h"
#include "util/Text.h"

namespace hangul {

namespace {

// ---- One syllable -------------------------------------------------------

std::u16string_view Spelling(std::u16string_view (*lookup)(std::u16string_view), char16_t jamo)
{
    return lookup(std::u16string_view(&jamo, 1));
}

// The context rules, joined and fixed. `followsOpen`: the input character
// before is a syllable with a one-letter vowel and a silent or no final.
std::u16string SpellSyllable(char16_t syllable, bool followsOpen, bool syllableMark)
{
    char16_t initial = 0;
    char16_t vowel = 0;
    char16_t final = 0;
    hangle::DecomposeSyllable(syllable, initial, vowel, final);
    std::u16string ini(Spelling(hangle::InitialSpelling, initial));
    std::u16string vow(Spelling(hangle::VowelSpelling, vowel));
    std::u16string fin(Spelling(hangle::FinalSpelling, final));

    if (ini == u"n" || ini == u"l") {
        if (vow == u"ya") vow = u"ha";
        else if (vow == u"yu") vow = u"hu";
        else if (vow == u"yé") vow = u"hé";
    }
    if (ini.empty() && vow == u"oá") {
        vow = u"wa";
        if (fin == u"m") {
            vow = u"wã";
            fin.clear();
        }
    }
    if (ini == u"r" && followsOpen) ini = u"rr";
    if (!syllableMark && ini == u"l" && followsOpen) ini = u"r";
    return hangle::FixSpelling(ini + vow + fin);
}

bool OpensContext(char16_t syllable)
{
    char16_t initial = 0;
    char16_t vowel = 0;
    char16_t final = 0;
    hangle::DecomposeSyllable(syllable, initial, vowel, final);
    return Spelling(hangle::FinalSpelling, final).empty()
           && portugues::IsVowelLetter(Spelling(hangle::VowelSpelling, vowel));
}

// Every syllable's spelling in its three possible contexts, worked out once.
// Kept small so that it stays in the cache whatever the text: the spelling of
// initial and vowel, then the final's own spelling; the few syllables whose
// whole spelling is not that join are kept apart.
class SyllableSpellings {
public:
    enum Context {
        AfterOther,
        AfterOpenWithMark,
        AfterOpenWithoutMark,
        kContexts
    };

    static const SyllableSpellings& Get()
    {
        static const SyllableSpellings spellings;
        return spellings;
    }

    // `index` counts syllables from U+AC00.
    void Append(std::u16string& out, int index, Context context) const
    {
        if (irregular_[index]) {
            out += irregularSpellings_.find(index * kContexts + context)->second.View();
            return;
        }
        const int initial = index / kPerInitial;
        const int vowelAndFinal = index % kPerInitial;
        out +=
            heads_[(initial * hangle::kVowelCount + vowelAndFinal / hangle::kFinalCount) * kContexts + context].View();
        out += finals_[vowelAndFinal % hangle::kFinalCount].View();
    }

    bool Opens(int index) const { return opens_[index % kPerInitial]; }

private:
    static constexpr int kPerInitial = hangle::kVowelCount * hangle::kFinalCount;
    static constexpr int kSyllables = hangle::kLastSyllable - hangle::kFirstSyllable + 1;

    struct Spelled {
        std::array<char16_t, 7> units{};
        std::uint8_t length = 0;

        explicit Spelled(std::u16string_view text = {})
        {
            if (text.size() > units.size()) std::abort();  // the tables never spell this long
            std::copy(text.begin(), text.end(), units.begin());
            length = static_cast<std::uint8_t>(text.size());
        }
        std::u16string_view View() const { return {units.data(), length}; }
    };

    static std::u16string Spell(int index, Context context)
    {
        const auto syllable = static_cast<char16_t>(hangle::kFirstSyllable + index);
        return SpellSyllable(syllable, context != AfterOther, context != AfterOpenWithoutMark);
    }

    SyllableSpellings()
        : heads_(hangle::kInitialCount * hangle::kVowelCount * kContexts)
        , finals_(hangle::kFinalCount)
        , opens_(kPerInitial)
        , irregular_(kSyllables)
    {
        for (int vowelAndFinal = 0; vowelAndFinal < kPerInitial; ++vowelAndFinal)
            opens_[vowelAndFinal] = OpensContext(static_cast<char16_t>(hangle::kFirstSyllable + vowelAndFinal));
        for (int final = 0; final < hangle::kFinalCount; ++final)
            finals_[final] = Spelled(Spelling(hangle::FinalSpelling, hangle::FinalJamo[final]));
        for (int head = 0; head < hangle::kInitialCount * hangle::kVowelCount; ++head) {
            for (int context = 0; context < kContexts; ++context)
                heads_[head * kContexts + context] = Spelled(Spell(head * hangle::kFinalCount, Context(context)));
        }
        // Checked for every syllable, so the join can never give a different text.
        for (int index = 0; index < kSyllables; ++index) {
            bool joinable = true;
            for (int context = 0; context < kContexts; ++context) {
                std::u16string joined;
                Append(joined, index, Context(context));
                joinable = joinable && joined == Spell(index, Context(context));
            }
            if (joinable) continue;
            for (int context = 0; context < kContexts; ++context)
                irregularSpellings_[index * kContexts + context] = Spelled(Spell(index, Context(context)));
            irregular_[index] = true;
        }
    }

    std::vector<Spelled> heads_;
    std::vector<Spelled> finals_;
    std::vector<bool> opens_;
    std::vector<bool> irregular_;
    std::map<int, Spelled> irregularSpellings_;
};

// ---- The clean-up list --------------------------------------------------

struct CleanupStep {
    std::u16string_view find;
    std::u16string_view replacement;
};

constexpr std::array<CleanupStep, 12> kCleanup = {{
    {u". ", u" "},
    {u"..", u"."},
    {u".,", u","},
    {u".?", u"?"},
    {u".!", u"!"},
    {u".;", u";"},
    {u".:", u":"},
    {u".rr", u".r"},
    {u"sham", u"shão"},
    {u"iô", u"yô"},
    {u"bam", u"bã"},
    {u"ə", u"ó"},  // only with schwa to ó, hence last
}};

constexpr bool ReplacementsFitInPlace()
{
    for (const CleanupStep& step : kCleanup) {
        if (step.find.empty() || step.replacement.size() > step.find.size()) return false;
    }
    return true;
}

constexpr bool NoStepTouches(char16_t unit)
{
    for (const CleanupStep& step : kCleanup) {
        if (step.find.find(unit) != std::u16string_view::npos) return false;
    }
    return true;
}

static_assert(ReplacementsFitInPlace(), "steps are applied in place, shrinking or keeping the length");
static_assert(NoStepTouches(u'['), "the opening bracket stands in the output while the steps run");
static_assert(kCleanup.size() <= 16);

constexpr std::size_t LongestFind()
{
    std::size_t longest = 0;
    for (const CleanupStep& step : kCleanup) longest = std::max(longest, step.find.size());
    return longest;
}

constexpr std::size_t kLongestFind = LongestFind();

// For each code unit below U+0100, the steps whose text starts with it.
constexpr std::array<std::uint16_t, 256> StepsByLatinUnit()
{
    std::array<std::uint16_t, 256> steps{};
    for (std::size_t i = 0; i < kCleanup.size(); ++i) {
        if (kCleanup[i].find[0] < 256) steps[kCleanup[i].find[0]] |= static_cast<std::uint16_t>(1u << i);
    }
    return steps;
}

constexpr std::array<std::uint16_t, 256> kStepsByLatinUnit = StepsByLatinUnit();

// The units above U+00FF that start a step's text.
constexpr std::size_t CountAboveLatinFirstUnits()
{
    std::size_t count = 0;
    for (const CleanupStep& step : kCleanup) count += step.find[0] >= 256 ? 1 : 0;
    return count;
}

constexpr std::array<char16_t, CountAboveLatinFirstUnits()> AboveLatinFirstUnits()
{
    std::array<char16_t, CountAboveLatinFirstUnits()> units{};
    std::size_t count = 0;
    for (const CleanupStep& step : kCleanup) {
        if (step.find[0] >= 256) units[count++] = step.find[0];
    }
    return units;
}

constexpr auto kAboveLatinFirstUnits = AboveLatinFirstUnits();

// The active steps whose text starts with `unit`.
std::uint16_t StepsStartingWith(char16_t unit, std::uint16_t active)
{
    if (unit < 256) return kStepsByLatinUnit[unit] & active;
    // Most units up here start nothing: rule them out before looking at the steps.
    if (std::find(kAboveLatinFirstUnits.begin(), kAboveLatinFirstUnits.end(), unit) == kAboveLatinFirstUnits.end())
        return 0;
    std::uint16_t steps = 0;
    for (std::size_t i = 0; i < kCleanup.size(); ++i) {
        if (kCleanup[i].find[0] == unit) steps |= static_cast<std::uint16_t>(1u << i);
    }
    return steps & active;
}

std::size_t Back(std::size_t position, std::size_t distance)
{
    return position > distance ? position - distance : 0;
}

// Every occurrence from `from` on, left to right, resuming behind each match.
// Gives the position of the first match, or npos.
std::size_t ApplyStep(std::u16string& s, std::size_t from, const CleanupStep& step)
{
    const std::size_t first = s.find(step.find.data(), from, step.find.size());
    if (first == std::u16string::npos) return first;
    const std::size_t size = s.size();
    std::size_t read = first;
    std::size_t write = first;
    while (read < size) {
        if (s[read] == step.find[0] && std::u16string_view(s).substr(read).starts_with(step.find)) {
            std::copy(step.replacement.begin(), step.replacement.end(), s.begin() + static_cast<std::ptrdiff_t>(write));
            write += step.replacement.size();
            read += step.find.size();
        } else {
            s[write++] = s[read++];
        }
    }
    s.resize(write);
    return first;
}

// Where the earliest occurrence of any active step's text starts, at or after `from`.
std::size_t FirstCleanupMatch(std::u16string_view s, std::size_t from, std::uint16_t active)
{
    const std::size_t size = s.size();
    for (std::size_t p = from; p < size; ++p) {
        std::uint16_t steps = StepsStartingWith(s[p], active);
        for (std::size_t i = 0; steps != 0; ++i, steps >>= 1) {
            const std::u16string_view find = kCleanup[i].find;
            if ((steps & 1) != 0 && size - p >= find.size() && s.compare(p, find.size(), find) == 0) return p;
        }
    }
    return std::u16string_view::npos;
}

// The whole list over a text whose earliest occurrence of any step's text is
// at `earliest`. Before that the text is final; a step can only match from
// there on, or just left of what an earlier step changed. Gives the earliest
// occurrence left behind (the list is not idempotent: "..." becomes ".."), or npos.
std::size_t RunCleanup(std::u16string& s, std::size_t earliest, std::uint16_t active)
{
    std::size_t changedFrom = std::u16string::npos;
    for (std::size_t i = 0; i < kCleanup.size(); ++i) {
        if ((active & (1u << i)) == 0) continue;
        std::size_t from = earliest;
        if (changedFrom != std::u16string::npos) from = std::min(from, Back(changedFrom, kCleanup[i].find.size() - 1));
        const std::size_t changed = ApplyStep(s, from, kCleanup[i]);
        changedFrom = std::min(changedFrom, changed);
    }
    std::size_t from = earliest;
    if (changedFrom != std::u16string::npos) from = std::min(from, Back(changedFrom, kLongestFind - 1));
    return FirstCleanupMatch(s, from, active);
}

}  // namespace

// The list runs over the whole output after every input character. Done
// literally that costs the square of the length; but only the last few units
// and the appended ones can form a new occurrence of a step's text, and the
// list changes nothing before the earliest occurrence. So each round starts
// there, and the earliest occurrence a round leaves behind, if any, is
// carried to the next.
std::u16string TranscribeHangul(std::u16string_view korean, TranscribeOptions options)
{
    if (text::IsBlank(korean)) return {};
    const SyllableSpellings& spellings = SyllableSpellings::Get();
    std::uint16_t active = (1u << kCleanup.size()) - 1;
    if (!options.schwaToO) active &= ~(1u << (kCleanup.size() - 1));
    constexpr std::size_t npos = std::u16string::npos;

    // The brackets go in from the start: no step's text holds "[", so none
    // can match across it, and the whole output is not copied at the end.
    const std::size_t opening = options.brackets ? 1 : 0;
    std::u16string out;
    out.reserve(korean.size() * 4 + 2);
    if (options.brackets) out += u'[';
    std::size_t leftOver = npos;  // earliest occurrence the last round left in `out`
    int previous = -1;            // the input character before, when a syllable

    for (char16_t c : korean) {
        const std::size_t before = out.size();
        if (c >= hangle::kFirstSyllable && c <= hangle::kLastSyllable) {
            const int index = c - hangle::kFirstSyllable;
            auto context = SyllableSpellings::AfterOther;
            if (previous >= 0 && spellings.Opens(previous)) {
                context = options.syllableMark ? SyllableSpellings::AfterOpenWithMark
                                               : SyllableSpellings::AfterOpenWithoutMark;
            }
            spellings.Append(out, index, context);
            if (options.syllableMark) out += u'.';
            previous = index;
        } else {
            out += c;
            previous = -1;
        }

        const std::size_t junction = Back(before, kLongestFind - 1);
        std::size_t earliest = leftOver;
        if (earliest > junction) earliest = std::min(earliest, FirstCleanupMatch(out, junction, active));
        if (earliest != npos) leftOver = RunCleanup(out, earliest, active);
    }

    if (out.size() > opening && out.back() == u'.') out.pop_back();
    if (options.brackets) out += u']';
    return out;
}

}  // namespace hangul
