#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace directinput {

// The entries of tavorin_apps.ini, in file order and exactly as written: a
// UTF-8 mark is skipped, lines end at CR LF, CR or LF, empty lines and edge
// spaces stay, and bytes that are not UTF-8 become U+FFFD.
std::vector<std::u16string> ParseAppList(std::string_view bytes);

}  // namespace directinput
