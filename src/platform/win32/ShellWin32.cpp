#include "util/kestrune.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace kestrune {

namespace {

const wchar_t* W(const std::u16string& s)
{
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

}  // namespace

std::u16string GetAppDir()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD n = 0;
    while ((n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()))) == buffer.size()) {
        buffer.resize(buffer.size() * 2);
    }
    std::u16string path(reinterpret_cast<const char16_t*>(buffer.data()), n);
    const std::size_t sep = path.find_last_of(u"\\/");
    path = sep == std::u16string::npos ? std::u16string() : path.substr(0, sep + 1);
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
    Translation* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < sizeof(Translation)) {
        return {};
    }
    wchar_t query[64];
    wsprintfW(query, L"\\StringFileInfo\\%04X%04X\\FileVersion", translation->language, translation->codePage);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) || !value) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(value));
}

std::u16string GetVersionText()
{
    return VersionTextOf(GetFileVersionText());
}

void OpenWithShell(const std::u16string& target, const std::u16string& parameters)
{
    ShellExecuteW(nullptr, L"open", W(target), parameters.empty() ? nullptr : W(parameters), nullptr, SW_SHOWNORMAL);
}

}  // namespace kestrune
