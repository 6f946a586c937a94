#include "app/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

bool CanCreateFilesIn(const fs::path& dir)
{
    const fs::path probe = dir / ".tavorin-write-probe";
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace
#endif

fs::path ChooseDataFolder(const DataFolderInputs& inputs)
{
    if (inputs.programDirWritable && !inputs.installedLayout) return inputs.programDir;
    // The XDG base-directory rule: a relative $XDG_DATA_HOME is ignored.
    if (!inputs.xdgDataHome.empty() && fs::path(inputs.xdgDataHome).is_absolute())
        return fs::path(inputs.xdgDataHome) / "tavorin";
    if (!inputs.home.empty()) return fs::path(inputs.home) / ".local" / "share" / "tavorin";
    return inputs.programDir;
}

fs::path PrepareDataFolder(const fs::path& programDir)
{
#ifdef _WIN32
    return programDir;
#else
    std::error_code ec;
    const fs::path shared = programDir.parent_path() / "share" / "tavorin";
    const fs::path shipped = shared / "tavorin_apps.ini";
    const DataFolderInputs inputs{programDir, CanCreateFilesIn(programDir), fs::is_directory(shared, ec),
                                  Environment("XDG_DATA_HOME"), Environment("HOME")};
    const fs::path folder = ChooseDataFolder(inputs);
    if (folder == programDir) return folder;
    fs::create_directories(folder, ec);
    const fs::path apps = folder / "tavorin_apps.ini";
    if (!fs::exists(apps, ec) && fs::exists(shipped, ec)) fs::copy_file(shipped, apps, ec);
    return folder;
#endif
}
