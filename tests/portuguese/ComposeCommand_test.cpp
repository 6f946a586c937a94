#include "cli/TextCli.h"

#include <gtest/gtest.h>

namespace {

cli::Outcome RunCli(std::vector<std::string> args, std::string input)
{
    return cli::Run(args, [&] { return input; });
}

TEST(ComposeCommand, ComposesUntilStableOrOncePerOption)
{
    const cli::Outcome stable = RunCli({"compose"}, "ele eh eh bom\r\nc,a~o\ninformacao\r");
    EXPECT_EQ(stable.exitCode, 0);
    EXPECT_EQ(stable.out, "ele é é bom\r\nção\ninformação\r");
    EXPECT_TRUE(stable.err.empty());

    const cli::Outcome once = RunCli({"compose", "--once"}, "ele eh eh bom");
    EXPECT_EQ(once.exitCode, 0);
    EXPECT_EQ(once.out, "ele é eh bom");
}

TEST(ComposeCommand, AnUnknownOptionIsRefused)
{
    const cli::Outcome outcome = RunCli({"compose", "--twice"}, "nao");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find("--twice"), std::string::npos);
    EXPECT_NE(cli::Usage().find("compose [--once]"), std::string::npos);
}

}  // namespace
