#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "cli/OutputSpool.h"
#include "cli/TextCli.h"
#include "hangul/TranscribeHangul.h"
#include "hangul/hangle.h"
#include "portuguese/AccentRules.h"
#include "util/TextCodec.h"

namespace {

// What the commands gave when they read all of the input at once.
std::string WholeInputOutput(const std::vector<std::string>& args, const std::string& input)
{
    std::u16string text = *codec::DecodeUtf8Strict(input);
    if (args[0] == "compose") {
        if (args.size() > 1) portuguese::ComposeOnce(text);
        else portuguese::ComposeUntilStable(text);
        return codec::EncodeUtf8(text);
    }
    hangul::TranscribeOptions options;
    for (const std::string& option : args) {
        if (option == "--no-mark") options.syllableMark = false;
        if (option == "--no-brackets") options.brackets = false;
        if (option == "--no-schwa") options.schwaToO = false;
    }
    std::u16string out;
    std::u16string_view rest(text);
    while (!rest.empty()) {
        const std::size_t lf = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, lf);
        rest = lf == std::u16string_view::npos ? std::u16string_view() : rest.substr(lf + 1);
        if (lf != std::u16string_view::npos && !line.empty() && line.back() == u'\r') line.remove_suffix(1);
        out += args[0] == "decompose" ? hangle::DecomposeHangul(line) : hangul::TranscribeHangul(line, options);
        out += u'\n';
    }
    return codec::EncodeUtf8(out);
}

struct Streamed {
    int exitCode = 0;
    std::string out;
    std::string err;
    int writesBeforeEnd = 0;
};

Streamed Stream(const std::vector<std::string>& args, const std::string& input, std::size_t blockSize, bool canRewind)
{
    Streamed result;
    std::size_t at = 0;
    bool ended = false;
    cli::Input in;
    in.read = [&](char* buffer, std::size_t size) {
        // Never more than a few bytes at once, as a pipe may give them.
        const std::size_t n = std::min({size, input.size() - at, std::size_t{5}});
        std::memcpy(buffer, input.data() + at, n);
        at += n;
        if (n == 0) ended = true;
        return n;
    };
    if (canRewind)
        in.rewind = [&] {
            at = 0;
            ended = false;
            return true;
        };
    result.exitCode = cli::RunStreaming(
        args, in,
        [&](std::string_view bytes) {
            result.out.append(bytes);
            if (!ended) ++result.writesBeforeEnd;
        },
        result.err, blockSize);
    return result;
}

std::string VariedInput(std::mt19937& random)
{
    const char* const pieces[] = {"안녕하세요", "한국어", "닭", "ㄱ",   "가",   " ",     "  ",
                                  "\n",         "\r\n",   "\r", "\n\n", "nao ", "c,a~o", "ele eh eh bom",
                                  "informacao", "'a",     "😀",  "é",    "x",    "ñ",     "\t"};
    std::string input;
    const int count = static_cast<int>(random() % 200);
    for (int i = 0; i < count; ++i) input += pieces[random() % std::size(pieces)];
    return input;
}

TEST(TextStreaming, OutputIsWhatTheWholeInputGaveAtEveryBlockSizeFromAFileOrAPipe)
{
    const std::vector<std::vector<std::string>> commands = {{"transcribe"},
                                                            {"transcribe", "--no-mark", "--no-brackets", "--no-schwa"},
                                                            {"decompose"},
                                                            {"compose"},
                                                            {"compose", "--once"}};
    std::mt19937 random(190);
    std::vector<std::string> inputs = {"", "\n", "\r\n", "가", "가\r", "한국어\n", std::string(5000, 'a') + "\n가"};
    for (int i = 0; i < 60; ++i) inputs.push_back(VariedInput(random));
    for (const auto& args : commands) {
        for (const std::string& input : inputs) {
            const std::string expected = WholeInputOutput(args, input);
            for (const std::size_t blockSize : {1u, 3u, 16u, 4096u}) {
                for (const bool canRewind : {true, false}) {
                    const Streamed s = Stream(args, input, blockSize, canRewind);
                    ASSERT_EQ(s.exitCode, 0) << s.err;
                    ASSERT_EQ(s.out, expected) << args[0] << " block " << blockSize << " input '" << input << "'";
                    EXPECT_TRUE(s.err.empty());
                }
            }
        }
    }
}

TEST(TextStreaming, ABadByteAnywhereIsReportedAtItsOffsetAndNothingIsWritten)
{
    const std::string good = "한국어\nnao\r\n가나다라\n";
    for (std::size_t at = 0; at <= good.size(); ++at) {
        for (const char* bad : {"\xFF", "\xC3", "\xED\xA0\x80"}) {
            const std::string input = good.substr(0, at) + bad + good.substr(at);
            std::string expectedError;
            if (cli::DecodeInput(input, expectedError)) continue;  // a broken sequence can swallow no good byte
            for (const bool canRewind : {true, false}) {
                const Streamed s = Stream({"transcribe"}, input, 4, canRewind);
                EXPECT_EQ(s.exitCode, 1);
                EXPECT_TRUE(s.out.empty()) << "at " << at;
                EXPECT_EQ(s.err, expectedError);
            }
        }
    }
}

TEST(TextStreaming, AFileIsWrittenAsItIsReadAndAPipeOnceItHasBeenReadWhole)
{
    std::string input;
    for (int i = 0; i < 200; ++i) input += "가나다\n";
    EXPECT_EQ(Stream({"decompose"}, input, 64, true).writesBeforeEnd > 1, true);
    EXPECT_EQ(Stream({"decompose"}, input, 64, false).writesBeforeEnd, 0);
}

TEST(TextStreaming, TheSpoolGivesBackWhatItHeldInOrderPastItsMemory)
{
    for (const std::size_t limit : {1u, 7u, 1000u}) {
        cli::OutputSpool spool(limit);
        std::string expected;
        for (int i = 0; i < 50; ++i) {
            const std::string piece(static_cast<std::size_t>(i % 11), static_cast<char>('a' + i % 26));
            spool.Write(piece);
            expected += piece;
        }
        std::string got;
        spool.CopyTo([&](std::string_view bytes) { got.append(bytes); });
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
