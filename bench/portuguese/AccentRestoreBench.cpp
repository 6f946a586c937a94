// Accent restoration measured on a real text: the held-out text (one sentence
// a line, never counted into the data) has its accents removed, is restored,
// and is compared word by word with the original. Prints the share of
// accented words restored exactly and the false changes per 1,000 words, for
// the whole text restored at once (the menu command, tavorin-text) and as the
// editor restores while one types, word by word; then the time per MB and the
// memory one loaded language takes.
//
//   tavorin_accent_bench [--text FILE] [--european] [--show] [--show-typed] [--margin X] [--keep-plain X]
//                        [--prior-weight X] [--ending-weight X] [--counts-weight X]
//                        [--enough-names N] [--slips-lead X] [--short-sure X] [--short-doubt X]
//                        [--rare-short N]
// The data is looked up as the program does (TAVORIN_DICTIONARY_DIR first);
// the text defaults to held-out.txt in that folder.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "dictionary/AccentLetters.h"
#include "dictionary/AccentRestorer.h"
#include "dictionary/LanguageData.h"
#include "dictionary/SpellingDictionary.h"
#include "dictionary/TypingRestorer.h"
#include "util/TextCodec.h"

namespace {

// Resident memory in kB, from the kernel; 0 where it is not told.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

std::u16string WithoutAccents(std::u16string text)
{
    for (char16_t& c : text) {
        if (dictionary::IsWordLetter(c)) c = dictionary::PlainLetter(c);
    }
    return text;
}

// The text typed line by line, each word restored as it ends: the editor sees
// the line up to the key after the word, and the line's end after its last.
std::u16string RestoredAsTyped(const dictionary::AccentRestorer& restorer, const std::u16string& plain)
{
    std::u16string text = plain;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find(u'\n', lineStart);
        if (lineEnd == std::u16string::npos) lineEnd = text.size();
        dictionary::TypingRestorer typing;
        const std::u16string_view whole(text);
        const auto apply = [&](const std::vector<dictionary::TypingRestorer::Change>& changes) {
            for (const dictionary::TypingRestorer::Change& change : changes)
                std::copy(change.text.begin(), change.text.end(),
                          text.begin() + static_cast<std::ptrdiff_t>(lineStart + change.word.begin));
        };
        const std::vector<dictionary::WordSpan> words =
            dictionary::FindWords(whole.substr(lineStart, lineEnd - lineStart));
        for (const dictionary::WordSpan& word : words) {
            const std::u16string_view line = whole.substr(lineStart, std::min(lineEnd - lineStart + 1, word.end + 1));
            apply(typing.WordEnded(restorer, line, lineStart, word));
        }
        // Enter after the line's last mark.
        if (!words.empty() && words.back().end < lineEnd - lineStart)
            apply(typing.LineEnded(restorer, whole.substr(lineStart, lineEnd - lineStart + 1), lineStart));
        lineStart = lineEnd + 1;
    }
    return text;
}

struct Figures {
    std::size_t words = 0;
    std::size_t accented = 0;
    std::size_t exact = 0;
    std::size_t falseChanges = 0;
    // The text has its own faults: words written without their accents, or
    // in European spelling. Changes to a word the dictionary rejects as the
    // text wrote it are counted apart.
    std::size_t changesOfFaultyWords = 0;

    double ExactShare() const
    {
        return accented ? 100.0 * static_cast<double>(exact) / static_cast<double>(accented) : 0.0;
    }
    double FalsePerThousand() const { return PerThousand(falseChanges); }
    double RealFalsePerThousand() const { return PerThousand(falseChanges - changesOfFaultyWords); }
    double PerThousand(std::size_t n) const
    {
        return words ? 1000.0 * static_cast<double>(n) / static_cast<double>(words) : 0.0;
    }
};

// Compares the restored text with the original word by word; with `show`,
// prints each fault with the words around it, for tuning.
Figures Compare(const std::u16string& original, const std::u16string& plain, const std::u16string& restored,
                const dictionary::SpellingDictionary* speller, bool show)
{
    Figures f;
    for (const dictionary::WordSpan& span : dictionary::FindWords(original)) {
        const std::u16string_view want(original.data() + span.begin, span.end - span.begin);
        const std::u16string_view got(restored.data() + span.begin, span.end - span.begin);
        const std::u16string_view typed(plain.data() + span.begin, span.end - span.begin);
        ++f.words;
        const bool hadAccent = want != typed;
        const char* verdict = nullptr;
        if (hadAccent) {
            ++f.accented;
            if (got == want) ++f.exact;
            else if (got != typed) ++f.falseChanges, verdict = "wrong";
            else verdict = "missed";
        } else if (got != want) {
            ++f.falseChanges;
            verdict = "changed";
        }
        if (verdict && std::string_view(verdict) != "missed" && speller && !speller->Knows(want))
            ++f.changesOfFaultyWords;
        if (show && verdict) {
            const std::size_t from = span.begin > 20 ? span.begin - 20 : 0;
            std::printf("%s\t%s\t%s\t%s\n", verdict, codec::EncodeUtf8(want).c_str(), codec::EncodeUtf8(got).c_str(),
                        codec::EncodeUtf8(std::u16string_view(restored).substr(from, span.end + 20 - from)).c_str());
        }
    }
    return f;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string textPath;
    bool show = false;
    bool showTyped = false;
    dictionary::RestoreTuning tuning;
    dictionary::Language language = dictionary::Language::Brazilian;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--text" && hasValue) textPath = argv[++i];
        else if (arg == "--margin" && hasValue) tuning.margin = std::atof(argv[++i]);
        else if (arg == "--prior-weight" && hasValue) tuning.priorWeight = std::atof(argv[++i]);
        else if (arg == "--counts-weight" && hasValue) tuning.countsWeight = std::atof(argv[++i]);
        else if (arg == "--keep-plain" && hasValue) tuning.keepPlain = std::atof(argv[++i]);
        else if (arg == "--show") show = true;
        else if (arg == "--show-typed") showTyped = true;
        else if (arg == "--enough-names" && hasValue) tuning.enoughNames = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--ending-weight" && hasValue) tuning.endingWeight = std::atof(argv[++i]);
        else if (arg == "--slips-lead" && hasValue) tuning.slipsLead = std::atof(argv[++i]);
        else if (arg == "--short-sure" && hasValue) tuning.shortWordSure = std::atof(argv[++i]);
        else if (arg == "--short-doubt" && hasValue) tuning.shortWordDoubt = std::atof(argv[++i]);
        else if (arg == "--rare-short" && hasValue) tuning.rareShortForm = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--european") language = dictionary::Language::European;
        else {
            std::fprintf(stderr, "unknown argument '%s'\n", arg.c_str());
            return 2;
        }
    }

    const long before = ResidentKb();
    const auto loadStart = std::chrono::steady_clock::now();
    const std::vector<std::filesystem::path> folders = dictionary::DictionaryFolders({});
    dictionary::LanguageData data = dictionary::LoadLanguage(language, folders);
    const double loadSeconds = Seconds(std::chrono::steady_clock::now() - loadStart);
    const long after = ResidentKb();
    for (const std::string& problem : data.problems) std::printf("note: %s\n", problem.c_str());
    std::printf("%s loaded in %.2f s: resident memory %ld kB before, %ld kB after (+%.1f MB)\n",
                dictionary::LanguageCode(language), loadSeconds, before, after, (after - before) / 1024.0);

    if (textPath.empty()) {
        for (const std::filesystem::path& folder : folders) {
            std::error_code error;
            if (std::filesystem::is_regular_file(folder / "held-out.txt", error)) {
                textPath = (folder / "held-out.txt").string();
                break;
            }
        }
    }
    std::ifstream in(textPath, std::ios::binary);
    if (textPath.empty() || !in) {
        std::printf("no held-out text (held-out.txt beside the counts, or --text FILE): nothing measured\n");
        return 0;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string original = codec::DecodeUtf8Lenient(bytes);
    if (dictionary::FindWords(original).empty()) {
        std::printf("%s has no words: nothing measured\n", textPath.c_str());
        return 0;
    }

    const dictionary::AccentRestorer restorer(*data.model, data.speller.get(), tuning);
    const std::u16string plain = WithoutAccents(original);
    std::u16string restored = plain;
    restorer.Restore(restored);

    const Figures whole = Compare(original, plain, restored, data.speller.get(), show);
    std::printf("text: %s, %zu words, %zu with accents\n", textPath.c_str(), whole.words, whole.accented);
    std::printf("restored exactly: %.2f %% of accented words (target >= 90 %%)\n", whole.ExactShare());
    std::printf("false changes: %.2f per 1,000 words (%zu; target <= 1)\n", whole.FalsePerThousand(),
                whole.falseChanges);
    std::printf(
        "  of which %zu to words the dictionary rejects as the text wrote them; the others: %.2f per "
        "1,000 words\n",
        whole.changesOfFaultyWords, whole.RealFalsePerThousand());
    const Figures typed = Compare(original, plain, RestoredAsTyped(restorer, plain), data.speller.get(), showTyped);
    std::printf("as typed in the editor: restored exactly %.2f %%, false changes %.2f per 1,000 words (%zu)\n",
                typed.ExactShare(), typed.FalsePerThousand(), typed.falseChanges);

    // The time per MB: the accent-free text repeated to at least 1 MB of
    // UTF-8, restored by a fresh restorer.
    const std::u16string once = plain;
    std::u16string big;
    while (codec::EncodeUtf8(big).size() < (1u << 20)) big += once;
    const double megabytes = static_cast<double>(codec::EncodeUtf8(big).size()) / (1u << 20);
    const dictionary::AccentRestorer fresh(*data.model, data.speller.get(), tuning);
    // One pass varies by a tenth on a shared machine: the median of five,
    // each on its own copy, with the fastest and slowest beside it.
    constexpr std::size_t kPasses = 5;
    std::array<double, kPasses> seconds{};
    std::array<double, kPasses> processorSeconds{};
    for (std::size_t pass = 0; pass < kPasses; ++pass) {
        std::u16string text = big;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        fresh.Restore(text);
        seconds[pass] = Seconds(std::chrono::steady_clock::now() - start) / megabytes;
        // Processor time too: on a shared machine the wall clock also counts
        // the time other programs had the processor.
        processorSeconds[pass] = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / megabytes;
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(processorSeconds.begin(), processorSeconds.end());
    std::printf(
        "time: %.3f s per MB by the clock, %.3f s per MB of processor time (median of %zu passes over %.2f MB, "
        "%.3f-%.3f by the clock; target < 0.2 s)\n",
        seconds[kPasses / 2], processorSeconds[kPasses / 2], kPasses, megabytes, seconds.front(), seconds.back());
    return 0;
}
