#pragma once

// The command-line companion's logic: a table of commands over UTF-8 text.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Outcome {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// `args` are the words after the program name; `readInput` gives all of
// standard input and is called only for a known command. Nothing reaches `out`
// unless the whole input is valid UTF-8.
Outcome Run(const std::vector<std::string>& args, const std::function<std::string()>& readInput);

// Standard input, read in blocks.
struct Input {
    // Fills `buffer` with up to `size` bytes; returns how many, 0 at the end.
    std::function<std::size_t(char* buffer, std::size_t size)> read;
    // Goes back to the start; false where the input cannot (a pipe).
    std::function<bool()> rewind;
    // Why the last read gave 0 when that was not the end: the system's
    // reason, else empty.
    std::function<std::string()> failure;
};

// The same as Run over an input read in blocks, the output written in blocks
// to `write` and the error text to `err`; returns the exit code. The input is
// converted a few lines at a time, so memory stays flat however long it is.
// Nothing reaches `write` unless the whole input is valid UTF-8: an input that
// can go back is checked first, any other is converted into a spool.
int RunStreaming(const std::vector<std::string>& args, const Input& input,
                 const std::function<void(std::string_view)>& write, std::string& err,
                 std::size_t blockSize = 1024 * 1024);

std::string Usage();

// The input as UTF-16, or nullopt with `error` naming the first bad byte.
std::optional<std::u16string> DecodeInput(const std::string& input, std::string& error);

}  // namespace cli
