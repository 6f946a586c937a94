#pragma once

#include <string>
#include <vector>

namespace cli {

// One subcommand. `run` gets the options after the command name and the
// decoded input; it returns the exit code and fills `out` (UTF-16) or `err`.
struct TextCommand {
    const char* name;
    const char* synopsis;  // options, shown in the usage
    const char* summary;
    int (*run)(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
               std::string& err);
};

// Every command the program knows, in the order the usage lists them.
const std::vector<TextCommand>& Commands();

}  // namespace cli
