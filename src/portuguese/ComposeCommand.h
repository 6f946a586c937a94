#pragma once

#include <string>
#include <vector>

namespace portuguese {

// `tavorin-text compose [--once]`: the input composed until nothing changes,
// or by one pass with --once. Line breaks stay as they are.
int RunComposeCommand(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
                      std::string& err);

}  // namespace portuguese
