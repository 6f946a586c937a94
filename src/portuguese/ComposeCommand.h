#pragma once

#include <string>
#include <vector>

#include "cli/TextCommand.h"

namespace portuguese {

// `tavorin-text compose [--once]`: the input composed until nothing changes,
// or by one pass with --once. Line breaks stay as they are; no rule reaches
// across one, so the input composes a piece of whole lines at a time.
int PrepareComposeCommand(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err);

}  // namespace portuguese
