#include "cli/TextCommand.h"

namespace cli {

const std::vector<TextCommand>& Commands()
{
    static const std::vector<TextCommand> commands = {};
    return commands;
}

}  // namespace cli
