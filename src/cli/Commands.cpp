#include "cli/TextCommand.h"

#include "hangul/HangulCommands.h"

namespace cli {

const std::vector<TextCommand>& Commands()
{
    static const std::vector<TextCommand> commands = {
        {"transcribe", "[--no-mark] [--no-brackets] [--no-schwa]",
         "Korean text to its Brazilian pronunciation, line by line.", RunTranscribe},
        {"decompose", "", "Hangul syllables split into their jamo, line by line.", RunDecompose},
    };
    return commands;
}

}  // namespace cli
