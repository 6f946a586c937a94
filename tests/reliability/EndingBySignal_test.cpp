// The real program, ended by the signals of a logout, shutdown or `kill`,
// saves its files as closing its window does.
#include <gtest/gtest.h>

#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace {

class EndingBySignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingBySignal, SavesTheDataFilesAndExitsNormally)
{
    TempDir dir;
    ProgramProcess program(TAVORIN_PROGRAM, dir.path());
    ASSERT_TRUE(program.WaitUntilCatching(GetParam()));
    kill(program.pid(), GetParam());
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(dir.Read("tavorin.ini").find("<fontname>0</fontname>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingBySignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& info) {
    return std::string(info.param == SIGTERM ? "SIGTERM" : info.param == SIGHUP ? "SIGHUP" : "SIGINT");
});

}  // namespace
