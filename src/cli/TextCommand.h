#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Converts a piece of the decoded input, appending to `out`. Every piece but
// the last ends right behind a line feed, so a piece holds whole lines.
using PieceConverter = std::function<void(std::u16string_view piece, std::u16string& out)>;

// One subcommand. `prepare` reads the options after the command name: 0 with
// `convert` set, or the exit code with `err` filled.
struct TextCommand {
    const char* name;
    const char* synopsis;  // options, shown in the usage
    const char* summary;
    int (*prepare)(const std::vector<std::string>& options, PieceConverter& convert, std::string& err);
};

// Every command the program knows, in the order the usage lists them.
const std::vector<TextCommand>& Commands();

}  // namespace cli
