#include "util/FileIo.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace fileio {

namespace fs = std::filesystem;

namespace {

std::string LastSystemError()
{
    return errno != 0 ? std::string(std::strerror(errno)) : std::string("input/output error");
}

const std::string kTemporaryMark = ".tmp-";

fs::path TemporaryBeside(const fs::path& target)
{
    static std::mt19937_64 rng{std::random_device{}()};
    const std::string suffix = kTemporaryMark + std::to_string(rng() % 1000000000ULL);
    fs::path tmp = target;
    tmp += suffix;
    return tmp;
}

bool IsTemporaryOf(const fs::path& candidate, const fs::path& target)
{
    const fs::path::string_type name = candidate.filename().native();
    fs::path prefix = target.filename();
    prefix += kTemporaryMark;
    const fs::path::string_type& start = prefix.native();
    if (name.size() <= start.size() || name.compare(0, start.size(), start) != 0) return false;
    for (std::size_t i = start.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes)
{
    ReadResult result;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        if (ec && ec != std::errc::no_such_file_or_directory) {
            result.error = ec.message();
            return result;
        }
        result.status = ReadStatus::Missing;
        return result;
    }
    if (fs::is_directory(st)) {
        result.error = std::make_error_code(std::errc::is_a_directory).message();
        return result;
    }
    const std::uintmax_t size = fs::is_regular_file(st) ? fs::file_size(path, ec) : 0;
    if (!ec && size > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = LastSystemError();
        return result;
    }
    if (!ec && size > 0) result.bytes.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        result.bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (result.bytes.size() > maxBytes) {
            result.bytes.clear();
            result.status = ReadStatus::TooLarge;
            return result;
        }
    }
    if (in.bad()) {
        result.bytes.clear();
        result.error = LastSystemError();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

WriteResult WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    WriteResult result;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = std::make_error_code(std::errc::is_a_directory).message();
        return result;
    }
    const fs::path tmp = TemporaryBeside(path);
    errno = 0;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            result.error = LastSystemError();
            return result;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            result.error = LastSystemError();
            out.close();
            fs::remove(tmp, ec);
            return result;
        }
        out.close();
        if (!out) {
            result.error = LastSystemError();
            fs::remove(tmp, ec);
            return result;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        result.error = ec.message();
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return result;
    }
    result.ok = true;
    return result;
}

void RemoveLeftoverTemporaries(const fs::path& path)
{
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        if (IsTemporaryOf(it->path(), path) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

fs::path PathFromUtf16(const std::u16string& path)
{
    return fs::path(path);
}

}  // namespace fileio
