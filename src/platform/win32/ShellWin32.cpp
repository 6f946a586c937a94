/*
 * Finds the program's folder and version and opens targets through the Windows shell. The version
 * text starts from the FileVersion string in the executable's own resource, which GetVersionText
 * passes on to kestrune::VersionTextOf. Opening a target quotes the parameter text first, so that
 * it arrives as a single argument. A folder or version that cannot be found comes back as an empty
 * string.
 */
#include "platform/Shell.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "util/kestrune.h"

namespace platform {

namespace {

// wchar_t has 16 bits on Windows, so the units match; the pointer lasts only as long as the string
// it came from.
const wchar_t* W(const std::u16string& s)
{
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

// One argument as the C runtime and CommandLineToArgvW split a command line:
// a file path with spaces must reach the program whole.
std::u16string QuotedArgument(const std::u16string& argument)
{
    if (!argument.empty() && argument.find_first_of(u" \t\n\v\"") == std::u16string::npos) return argument;
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        // Held back until the next character shows whether they need doubling: one backslash
        // before a quote becomes three, while one before a letter stays single.
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count double only in front of a quote.
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    // The closing quote follows, so trailing backslashes are doubled or they would escape it.
    quoted.append(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

}  // namespace

std::u16string GetAppDir()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD n = 0;
    // A result equal to the buffer size means the path was cut off, so the buffer doubles and the
    // call is repeated.
    while ((n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()))) == buffer.size()) {
        buffer.resize(buffer.size() * 2);
    }
    std::u16string path(reinterpret_cast<const char16_t*>(buffer.data()), n);
    const std::size_t sep = path.find_last_of(u"\\/");
    path = sep == std::u16string::npos ? std::u16string() : path.substr(0, sep + 1);
    // C:\App\x.exe gives C:\App, without the final backslash.
    if (!path.empty() && path.back() == u'\\') path.pop_back();
    return path;
}

std::u16string GetFileVersionText()
{
    std::vector<wchar_t> self(MAX_PATH);
    DWORD n = 0;
    while ((n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) == self.size()) {
        self.resize(self.size() * 2);
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(self.data(), &handle);
    if (size == 0) return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(self.data(), 0, size, block.data())) return {};

    struct Translation {
        WORD language;
        WORD codePage;
    };
    // VerQueryValueW points this into block, so it is not freed and block must outlive it.
    Translation* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < sizeof(Translation)) {
        return {};
    }
    wchar_t query[64];
    // Language 0x0412 and code page 0x04B0 give the key 041204B0.
    wsprintfW(query, L"\\StringFileInfo\\%04X%04X\\FileVersion", translation->language, translation->codePage);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) || !value) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(value));
}

std::u16string GetVersionText()
{
    return kestrune::VersionTextOf(GetFileVersionText());
}

// The parameter text is one argument, the file a program such as Notepad is to open.
bool OpenWithShell(const std::u16string& target, const std::u16string& parameters)
{
    if (target.empty()) return false;
    const std::u16string arguments = parameters.empty() ? std::u16string() : QuotedArgument(parameters);
    // Values above 32 mean the program or the file's handler was started.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", W(target),
                                                   arguments.empty() ? nullptr : W(arguments), nullptr, SW_SHOWNORMAL))
           > 32;
}

}  // namespace platform
