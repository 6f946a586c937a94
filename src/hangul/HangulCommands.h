#pragma once

// The command-line companion's Hangul commands (see cli/TextCommand.h).

#include <string>
#include <vector>

namespace hangul {

// transcribe [--no-mark] [--no-brackets] [--no-schwa]: one pronunciation per input line.
int RunTranscribe(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
                  std::string& err);
// decompose: every syllable as its three jamo, line by line.
int RunDecompose(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
                 std::string& err);

}  // namespace hangul
