#pragma once

// The command-line companion's logic: a table of commands over UTF-8 text.

#include <functional>
#include <optional>
#include <string>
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

std::string Usage();

// The input as UTF-16, or nullopt with `error` naming the first bad byte.
std::optional<std::u16string> DecodeInput(const std::string& input, std::string& error);

}  // namespace cli
