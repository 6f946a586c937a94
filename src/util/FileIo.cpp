#include "util/FileIo.h"

#include "util/TextCodec.h"

#include <random>
#include <system_error>

namespace fileio {

namespace fs = std::filesystem;

namespace {

const std::string kTemporaryMark = ".tmp-";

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

fs::path TemporaryBeside(const fs::path& target)
{
    static std::mt19937_64 rng{std::random_device{}()};
    const std::string suffix = kTemporaryMark + std::to_string(rng() % 1000000000ULL);
    fs::path tmp = target;
    tmp += suffix;
    return tmp;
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
#ifdef _WIN32
    return fs::path(path);
#else
    return fs::path(codec::EncodeFileName(path));
#endif
}

std::u16string Utf16FromPath(const fs::path& path)
{
#ifdef _WIN32
    return path.u16string();
#else
    return codec::DecodeFileName(path.native());
#endif
}

FileStamp StampOf(const fs::path& path)
{
    std::error_code ec;
    FileStamp stamp;
    stamp.size = fs::file_size(path, ec);
    if (ec) return {};
    stamp.time = fs::last_write_time(path, ec);
    if (ec) return {};
    stamp.exists = true;
    return stamp;
}

}  // namespace fileio
