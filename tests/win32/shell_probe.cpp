// Started by the tests through the shell: writes, as UTF-8 lines, its own
// folder, its version text and each argument it received, into the file
// named by TAVORIN_PROBE_OUTPUT.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platform/Shell.h"
#include "util/TextCodec.h"

int main()
{
    wchar_t output[MAX_PATH];
    if (!GetEnvironmentVariableW(L"TAVORIN_PROBE_OUTPUT", output, MAX_PATH)) return 2;

    std::u16string lines = platform::GetAppDir() + u"\n" + platform::GetVersionText() + u"\n";
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; i < argc; ++i) lines += reinterpret_cast<const char16_t*>(argv[i]) + std::u16string(u"\n");
    LocalFree(argv);

    // Written aside and renamed, so the test never reads half a file.
    const std::wstring part = std::wstring(output) + L".part";
    HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    const std::string bytes = codec::EncodeUtf8(lines);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(part.c_str(), output, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
