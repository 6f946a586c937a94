#pragma once

// The command-line companion's Hangul commands (see cli/TextCommand.h).

#include <string>
#include <vector>

#include "cli/TextCommand.h"

namespace hangul {

// transcribe [--no-mark] [--no-brackets] [--no-schwa]: one pronunciation per input line.
int PrepareTranscribe(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err);
// decompose: every syllable as its three jamo, line by line.
int PrepareDecompose(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err);

}  // namespace hangul
