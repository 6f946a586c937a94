#pragma once

#include <string>

// What the program asks the operating system about itself, and the shell's
// "open" verb. Each platform folder defines these.
namespace platform {

// The running program's file version, such as "5.0.1.70".
std::u16string GetFileVersionText();
// The file version as the About box shows it: "5.0 build 70".
std::u16string GetVersionText();
// The running program's folder, without a trailing separator.
std::u16string GetAppDir();
// Opens a file, a program or a web address as the desktop would. False when
// nothing could be started to open it; what the started program then does is
// not waited for.
bool OpenWithShell(const std::u16string& target, const std::u16string& parameters = {});

}  // namespace platform
