#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/TextCli.h"
#include "dictionary/LanguageData.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/Shell.h"
#endif

namespace {

// Only a plain file can be read twice: once to check it, once to convert it.
bool InputIsPlainFile()
{
#ifdef _WIN32
    struct _stat64 status {};
    return _fstat64(_fileno(stdin), &status) == 0 && (status.st_mode & _S_IFREG) != 0;
#else
    struct stat status {};
    return fstat(fileno(stdin), &status) == 0 && S_ISREG(status.st_mode);
#endif
}

std::string Reason(int error)
{
    return error != 0 ? std::strerror(error) : "input/output error";
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // The dictionary that ships beside this program in the zip is found from here.
    dictionary::SetProgramFolder(std::filesystem::path(platform::GetAppDir()));
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Large blocks both ways: the C streams' own buffers would only add a copy.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    cli::Input input;
    std::string readError;
    input.read = [&readError](char* buffer, std::size_t size) {
        errno = 0;
        const std::size_t n = std::fread(buffer, 1, size, stdin);
        if (n == 0 && std::ferror(stdin)) readError = Reason(errno);
        return n;
    };
    input.failure = [&readError] { return readError; };
    std::fpos_t start{};
    if (InputIsPlainFile() && std::fgetpos(stdin, &start) == 0)
        input.rewind = [&start] {
            std::clearerr(stdin);
            return std::fsetpos(stdin, &start) == 0;
        };

    // After the first failed write nothing more is tried: a full disk is not
    // given the rest of the answer.
    std::string writeError;
    const auto write = [&writeError](std::string_view bytes) {
        if (!writeError.empty() || bytes.empty()) return;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) writeError = Reason(errno);
    };
    std::string err;
    int exitCode = cli::RunStreaming(args, input, write, err);
    errno = 0;
    if (writeError.empty() && (std::fflush(stdout) != 0 || std::ferror(stdout))) writeError = Reason(errno);
    if (!writeError.empty()) {
        err += "tavorin-text: cannot write standard output: " + writeError + "\n";
        exitCode = 1;
    }
    std::fwrite(err.data(), 1, err.size(), stderr);
    return exitCode;
}
