#include <gtest/gtest.h>

#include "cli/TextCli.h"

namespace {

cli::Outcome RunCli(std::vector<std::string> args, std::string input)
{
    return cli::Run(args, [&] { return input; });
}

TEST(HangulCommands, TranscribeGivesOneLineForEachInputLine)
{
    const std::string input = "안녕하세요\r\n한국어\n\n  \n가...";
    cli::Outcome o = RunCli({"transcribe"}, input);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "[aN.nióm.ra.shé.yô]\n[raN.guk.ó]\n\n\n[ga]\n");
    o = RunCli({"transcribe", "--no-mark", "--no-brackets", "--no-schwa"}, input);
    EXPECT_EQ(o.out, "aNniəmrashéyô\nraNgukə\n\n\nga\n");
    EXPECT_EQ(RunCli({"transcribe", "--no-brackets"}, "한국어\n").out, "raN.guk.ó\n");
    EXPECT_EQ(RunCli({"transcribe", "--no-schwa"}, "한국어").out, "[raN.guk.ə]\n");
    EXPECT_EQ(RunCli({"transcribe", "--no-mark"}, "하하").out, "[rarra]\n");
    EXPECT_EQ(RunCli({"transcribe"}, "").out, "");
    // A lone CR is no line break; it passes through like any control character.
    EXPECT_EQ(RunCli({"transcribe", "--no-brackets"}, "가\r나\n").out, "ga.\rna\n");
}

TEST(HangulCommands, DecomposeSplitsSyllablesLineByLine)
{
    const cli::Outcome o = RunCli({"decompose"}, "a 한\r\nㄱ\n닭");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.out, "a ㅎㅏㄴ\nㄱ\nㄷㅏㄺ\n");
}

TEST(HangulCommands, UnknownOptionsAreRefused)
{
    for (const auto& args :
         {std::vector<std::string>{"transcribe", "--mark"}, std::vector<std::string>{"decompose", "-x"}}) {
        const cli::Outcome o = RunCli(args, "가");
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find("unknown option"), std::string::npos) << o.err;
    }
    const cli::Outcome help = RunCli({"--help"}, "");
    EXPECT_NE(help.out.find("transcribe [--no-mark] [--no-brackets] [--no-schwa]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("decompose"), std::string::npos);
}

}  // namespace
