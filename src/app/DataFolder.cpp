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

PreparedDataFolder PrepareDataFolder(const fs::path& programDir)
{
    PreparedDataFolder prepared;
#ifdef _WIN32
    prepared.folder = programDir;
#else
    std::error_code ec;
    const fs::path shared = programDir.parent_path() / "share" / "tavorin";
    const fs::path shipped = shared / "tavorin_apps.ini";
    const DataFolderInputs inputs{programDir, CanCreateFilesIn(programDir), fs::is_directory(shared, ec),
                                  Environment("XDG_DATA_HOME"), Environment("HOME")};
    prepared.folder = ChooseDataFolder(inputs);
    if (prepared.folder == programDir) return prepared;
    prepared.folderCreated = fs::create_directories(prepared.folder, ec);
    if (!inputs.installedLayout) {
        prepared.besideProgramNotWritable = true;
        for (const char* name : {"tavorin.ini", "tavorin_pronunciation.ini", "tavorin_memo.ini", "tavorin_apps.ini"}) {
            if (!fs::is_regular_file(programDir / name, ec) || fs::exists(prepared.folder / name, ec)) continue;
            std::error_code copyError;
            fs::copy_file(programDir / name, prepared.folder / name, copyError);
            (copyError ? prepared.notCarried : prepared.carried).emplace_back(name);
        }
    }
    const fs::path apps = prepared.folder / "tavorin_apps.ini";
    if (!fs::exists(apps, ec) && fs::exists(shipped, ec)) fs::copy_file(shipped, apps, ec);
#endif
    return prepared;
}

std::string DataFolderNotice(const PreparedDataFolder& prepared)
{
    if (!prepared.besideProgramNotWritable) return {};
    if (!prepared.folderCreated && prepared.carried.empty() && prepared.notCarried.empty()) return {};
    auto names = [](const std::vector<std::string>& files) {
        std::string joined;
        for (const std::string& f : files) joined += (joined.empty() ? "" : ", ") + f;
        return joined;
    };
    std::string notice =
        "프로그램 폴더에 파일을 쓸 수 없어서, 설정과 목록 파일을 다음 폴더에 두고 씁니다.\r" + prepared.folder.string();
    if (!prepared.carried.empty())
        notice += "\r프로그램 폴더에 있던 파일을 그곳으로 복사했습니다: " + names(prepared.carried);
    if (!prepared.notCarried.empty())
        notice += "\r다음 파일은 복사하지 못해 프로그램 폴더에 그대로 두었습니다: " + names(prepared.notCarried);
    return notice;
}
