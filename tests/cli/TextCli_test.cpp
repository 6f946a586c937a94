#include "cli/TextCli.h"

#include <gtest/gtest.h>

namespace {

cli::Outcome RunCli(std::vector<std::string> args, std::string input = {})
{
    return cli::Run(args, [&] { return input; });
}

TEST(TextCli, HelpGoesToStandardOutput)
{
    const cli::Outcome outcome = RunCli({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.out.find("Usage: tavorin-text"), std::string::npos);
    EXPECT_TRUE(outcome.err.empty());
}

TEST(TextCli, UnknownOrMissingCommandPrintsUsageOnStandardErrorAndExitsTwo)
{
    for (const auto& args : {std::vector<std::string>{"frobnicate"}, std::vector<std::string>{}}) {
        bool readInput = false;
        const cli::Outcome outcome = cli::Run(args, [&] {
            readInput = true;
            return std::string();
        });
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find("Usage: tavorin-text"), std::string::npos);
        EXPECT_FALSE(readInput) << "an unknown command must not wait for input";
    }
}

TEST(TextCli, InputThatIsNotUtf8IsRefusedWithItsByteOffset)
{
    std::string error;
    EXPECT_FALSE(cli::DecodeInput("ok\xC3\xA7\xFFrest", error));
    EXPECT_NE(error.find("byte offset 4"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(cli::DecodeInput("ção", error), u"ção");
    EXPECT_TRUE(error.empty());
}

}  // namespace
