// tavorin-text fails loudly: an input it cannot read or an output it cannot
// write gives a message and exit code 1, never a quiet 0 with nothing or
// half an answer.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace {

struct ProgramRun {
    int exitCode;
    std::string out;
    std::string err;
};

// `redirections` finish the shell command line that starts the program.
ProgramRun RunProgram(const TempDir& dir, const std::string& command, const std::string& redirections)
{
    const std::string line = std::string("'") + TAVORIN_TEXT_PROGRAM + "' " + command + " " + redirections + " 2>'"
                             + (dir / "err").string() + "'";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("out"), dir.Read("err")};
}

TEST(TextCliStreams, ReadAndWriteFailuresAreToldWithExitCodeOne)
{
    TempDir dir;
    dir.Write("in", "c,a~o\n");
    std::filesystem::create_directory(dir / "folder");
    const std::string in = "<'" + (dir / "in").string() + "'";
    const std::string out = ">'" + (dir / "out").string() + "'";
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "nao e voce\n";  // more than one buffer of output
    dir.Write("big", big);

    struct Case {
        const char* what;
        std::string redirections;
        int exitCode;
        const char* told;
        std::string out;
    };
    const Case cases[] = {
        {"a file in, a file out", in + " " + out, 0, nullptr, "ção\n"},
        {"a folder as input", "<'" + (dir / "folder").string() + "' " + out, 1, "cannot read standard input", ""},
        {"a full device as output", in + " >/dev/full", 1, "cannot write standard output", ""},
        {"a long output to a full device", "<'" + (dir / "big").string() + "' >/dev/full", 1,
         "cannot write standard output", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "out");
        const ProgramRun run = RunProgram(dir, "compose", c.redirections);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.told) {
            EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "");
        }
        EXPECT_EQ(run.out, c.out);
    }
}

}  // namespace
