#include "cli/StandardStreams.h"

#include <cerrno>
#include <cstring>

namespace cli {

namespace {

std::string Reason()
{
    return errno != 0 ? std::strerror(errno) : "input/output error";
}

}  // namespace

bool ReadAll(std::FILE* in, std::string& bytes, std::string& error)
{
    char buffer[64 * 1024];
    errno = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(in)) {
        error = Reason();
        return false;
    }
    return true;
}

bool WriteAll(std::FILE* out, std::string_view bytes, std::string& error)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (!written || std::fflush(out) != 0 || std::ferror(out)) {
        error = Reason();
        return false;
    }
    return true;
}

}  // namespace cli
