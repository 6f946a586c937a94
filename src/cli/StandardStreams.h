#pragma once

// Standard input and output whose failures are told, not lost: a folder as
// input or a full disk behind the output must not look like a run that
// worked.

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// All of `in` into `bytes`; false, with the system's reason in `error`, when
// reading fails part way.
bool ReadAll(std::FILE* in, std::string& bytes, std::string& error);

// All of `bytes` to `out`, flushed; false, with the reason, when any of it
// could not be written.
bool WriteAll(std::FILE* out, std::string_view bytes, std::string& error);

}  // namespace cli
