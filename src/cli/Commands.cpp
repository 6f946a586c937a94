#include "cli/TextCommand.h"

#include "dictionary/RestoreCommand.h"
#include "hangul/HangulCommands.h"
#include "portuguese/ComposeCommand.h"

namespace cli {

const std::vector<TextCommand>& Commands()
{
    static const std::vector<TextCommand> commands = {
        {"transcribe", "[--no-mark] [--no-brackets] [--no-schwa]",
         "Korean text to its Brazilian pronunciation, line by line.", &hangul::PrepareTranscribe},
        {"decompose", "", "Hangul syllables split into their jamo, line by line.", &hangul::PrepareDecompose},
        {"compose", "[--once]", "Composes accents (\"c,a~o\" -> \"ção\") until nothing changes; --once: one pass.",
         &portuguese::PrepareComposeCommand},
        {"restore", "[--european]",
         "Gives accents back to words typed without them (\"informacao\" -> \"informação\"), line by line; "
         "--european: European Portuguese.",
         &dictionary::PrepareRestoreCommand},
    };
    return commands;
}

}  // namespace cli
