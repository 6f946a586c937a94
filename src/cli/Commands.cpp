#include "cli/TextCommand.h"

#include "portuguese/ComposeCommand.h"

namespace cli {

const std::vector<TextCommand>& Commands()
{
    static const std::vector<TextCommand> commands = {
        {"compose", "[--once]", "Composes accents (\"c,a~o\" -> \"ção\") until nothing changes; --once: one pass.",
         &accents::RunComposeCommand},
    };
    return commands;
}

}  // namespace cli
