#include <cstdio>
#include <string>
#include <vector>

#include "cli/StandardStreams.h"
#include "cli/TextCli.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[])
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string readError;
    cli::Outcome outcome = cli::Run(args, [&readError] {
        std::string input;
        if (!cli::ReadAll(stdin, input, readError)) input.clear();
        return input;
    });
    if (!readError.empty()) {
        // Whatever came of a part of the input is not the answer.
        outcome = {1, {}, "tavorin-text: cannot read standard input: " + readError + "\n"};
    }
    std::string writeError;
    if (!cli::WriteAll(stdout, outcome.out, writeError)) {
        outcome.err += "tavorin-text: cannot write standard output: " + writeError + "\n";
        outcome.exitCode = 1;
    }
    std::string ignored;
    cli::WriteAll(stderr, outcome.err, ignored);
    return outcome.exitCode;
}
