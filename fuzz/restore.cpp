// Any text is restored safely, whole, in part and as typed: every word keeps
// its length and everything that is not a letter stays as it was.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "dictionary/AccentLetters.h"
#include "dictionary/AccentModel.h"
#include "dictionary/AccentRestorer.h"
#include "dictionary/TypingRestorer.h"
#include "dictionary/WordListSpeller.h"

namespace {

// A little of every kind of line the real data has: sure words, ambiguous
// ones, names, the short words' model.
constexpr const char* kWords =
    "você\t900\nnão\t1200\nestá\t400\nesta\t300\ne\t1000\né\t1000\na\t3000\nà\t200\nas\t900\nàs\t90\n"
    "tem\t900\ntêm\t200\ncós\t150\njosé\t200\njose\t9\nnélson\t20\nsofrerá\t40\nsofrera\t20\nsofrer\t30\n"
    "prática\t90\npratica\t30\nlá\t90\nla\t50\nmanhã\t450\nmanha\t5\n";
constexpr const char* kContext =
    "N\t1000\nL\tele\testá\t40\nR\testá\tem\t30\nR\testa\tsemana\t25\nC\tjosé\t40\nC\tnelson\t50\n"
    "M\te\té\nM\ta\tà\nM\tas\tàs\nM\ttem\ttêm\n"
    "K\tdevido\t0\tu\tu\tu\tu\tu\tu\tu\nK\tpraia\tu\t-1\tu\tu\tu\tu\tu\t-8\n"
    "W\te|L1=<s>\t1.2\nW\te|R1s1=r\t1\nW\ta|gf=0_-1\t2.5\n";

const dictionary::AccentModel& Model()
{
    static const dictionary::AccentModel model = [] {
        dictionary::AccentModel parsed;
        std::string error;
        if (!parsed.Parse(kWords, kContext, error)) __builtin_trap();
        return parsed;
    }();
    return model;
}

// Restoring changes letters only, one for one.
void CheckKept(const std::u16string& before, const std::u16string& after)
{
    if (before.size() != after.size()) __builtin_trap();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i] && !dictionary::IsWordLetter(before[i])) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = Utf16From(data, size);
    WordListSpeller speller({u"atenção", u"Sebastião", u"ótimo"});
    const dictionary::AccentRestorer restorer(Model(), &speller);

    std::u16string whole = text;
    restorer.Restore(whole);
    CheckKept(text, whole);

    std::u16string part = text;
    restorer.Restore(part, part.size() / 3, part.size() - part.size() / 4);
    CheckKept(text, part);

    // As typed, one line: each word as it ends, with the line up to the key
    // after it.
    std::u16string typed = text;
    dictionary::TypingRestorer typing;
    for (const dictionary::WordSpan& word : dictionary::FindWords(typed)) {
        const std::u16string_view line(typed.data(), std::min(typed.size(), word.end + 1));
        for (const dictionary::TypingRestorer::Change& change : typing.WordEnded(restorer, line, 0, word)) {
            if (change.word.end > typed.size() || change.text.size() != change.word.end - change.word.begin)
                __builtin_trap();
            std::copy(change.text.begin(), change.text.end(),
                      typed.begin() + static_cast<std::ptrdiff_t>(change.word.begin));
        }
    }
    CheckKept(text, typed);
    return 0;
}
