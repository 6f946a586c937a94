#pragma once

// The largest data file each kind is read from. A larger one is refused
// before it is read: it is not one the program wrote, and reading it whole
// would only take the memory and the time of the start.

#include <cstdint>

namespace datafile {

constexpr std::uintmax_t kMiB = 1024 * 1024;

// Six short lines, but a hand-edited file with a stray long line (megabytes
// of junk before a tag) is still read for the tags it holds.
constexpr std::uintmax_t kMaxSettingsBytes = 16 * kMiB;
// A million snippets of a couple of hundred bytes each.
constexpr std::uintmax_t kMaxStorageBoxBytes = 256 * kMiB;
// Every UTF-16 unit takes up to eight bytes as a character reference.
constexpr std::uintmax_t kMaxPronunciationBytes = 256 * kMiB;

}  // namespace datafile
