#pragma once

#include <string>
#include <vector>

#include "cli/TextCommand.h"

namespace dictionary {

class AccentRestorer;

// `tavorin-text restore [--european]`: the input with accents given back to
// words typed without them; everything else stays as it was.
int PrepareRestoreCommand(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err);

// The same with a restorer of the caller's (tests give one over a word list).
int RunRestoreWith(const AccentRestorer& restorer, const std::u16string& input, std::u16string& out);

}  // namespace dictionary
