#pragma once

#include <string>
#include <system_error>

namespace fileio {

// The operating system's reason for a failed file operation, in Korean like
// every other message of the program, whatever the user's locale: the words
// for the reasons a user meets with files, the system's own words (and the
// code) for the rest.
std::string SystemErrorText(std::errc error);
std::string SystemErrorText(const std::error_code& error);

}  // namespace fileio
