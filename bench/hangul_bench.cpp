// Transcription cost per character against a plain arithmetic decomposition
// loop over the same mixed Korean text, at four sizes, in one run.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

#include "hangul/TranscribeHangul.h"
#include "hangul/hangle.h"

namespace {

// Sentences of Korean words with spaces and punctuation, now and then a
// number or a Latin word.
std::u16string MixedKoreanText(std::size_t length)
{
    static const std::u16string_view kWords[] = {
        u"안녕하세요", u"감사합니다", u"사랑해요", u"한국어", u"학교",       u"서울", u"친구",   u"괜찮아요",
        u"좋아해요",   u"우리",       u"오늘",     u"내일",   u"날씨가",     u"정말", u"많이",   u"먹었어요",
        u"가요",       u"있습니다",   u"없어요",   u"브라질", u"포르투갈어", u"공부", u"선생님", u"이것은",
        u"무엇입니까", u"왕",         u"상",       u"요리",   u"하하",
    };
    static const std::u16string_view kEnds[] = {u" ", u" ", u" ", u" ", u", ", u". ", u"? ", u"! "};
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::uniform_int_distribution<std::size_t> end(0, std::size(kEnds) - 1);
    std::uniform_int_distribution<int> syllable(hangle::kFirstSyllable, hangle::kLastSyllable);
    std::u16string text;
    while (text.size() < length) {
        const int k = kind(rng);
        if (k < 14) text += kWords[word(rng)];
        else if (k < 18)
            for (int i = 0; i < 3; ++i) text += static_cast<char16_t>(syllable(rng));
        else if (k == 18) text += u"2024";
        else text += u"Tavorin";
        text += kEnds[end(rng)];
    }
    text.resize(length);
    return text;
}

std::u16string DecompositionLoop(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() * 3);
    for (char16_t c : text) {
        if (c >= 0xAC00 && c <= 0xD7A3) {
            const int s = c - 0xAC00;
            out += hangle::InitialJamo[s / 588];
            out += hangle::VowelJamo[(s % 588) / 28];
            out += hangle::FinalJamo[s % 28];
        } else {
            out += c;
        }
    }
    return out;
}

volatile std::size_t sink = 0;

// The fastest of repeated samples, in nanoseconds per input character. A
// sample is the processor time of a batch of runs over about two million
// characters: processor time, since the machine may be shared and wall time
// would count the moments this process waits for it.
template <typename Work>
double NanosecondsPerChar(std::size_t length, Work work)
{
    const std::size_t batch = std::max<std::size_t>(1, 2'000'000 / length);
    double best = 1e300;
    const std::clock_t start = std::clock();
    for (int sample = 0; sample < 10 || std::clock() - start < CLOCKS_PER_SEC; ++sample) {
        const std::clock_t t0 = std::clock();
        for (std::size_t run = 0; run < batch; ++run) sink = sink + work().size();
        const std::clock_t t1 = std::clock();
        best = std::min(best, static_cast<double>(t1 - t0) * 1e9 / CLOCKS_PER_SEC / static_cast<double>(batch));
    }
    return best / static_cast<double>(length);
}

}  // namespace

int main()
{
    const std::size_t sizes[] = {1'000, 10'000, 100'000, 1'000'000};
    const hangul::TranscribeOptions startOptions;  // mark, brackets and schwa to ó on
    const hangul::TranscribeOptions allOff{false, false, false};
    sink = sink + hangul::TranscribeHangul(u"가", startOptions).size();  // builds the spelling table

    std::printf("%10s %16s %16s %16s %12s\n", "chars", "transcribe ns/ch", "all off ns/ch", "decompose ns/ch",
                "x decompose");
    double first = 0, last = 0, lastRatio = 0;
    for (std::size_t size : sizes) {
        const std::u16string text = MixedKoreanText(size);
        const double on = NanosecondsPerChar(size, [&] { return hangul::TranscribeHangul(text, startOptions); });
        const double off = NanosecondsPerChar(size, [&] { return hangul::TranscribeHangul(text, allOff); });
        const double loop = NanosecondsPerChar(size, [&] { return DecompositionLoop(text); });
        std::printf("%10zu %16.2f %16.2f %16.2f %12.2f\n", size, on, off, loop, on / loop);
        if (size == sizes[0]) first = on;
        last = on;
        lastRatio = on / loop;
    }
    const double growth = last / first;
    std::printf("cost per char at 1M / at 1K: %.2f (target <= 1.5)\n", growth);
    std::printf("cost per char at 1M / decomposition loop: %.2f (target <= 20)\n", lastRatio);
    std::printf("targets %s\n", growth <= 1.5 && lastRatio <= 20 ? "met" : "MISSED");
    return 0;
}
