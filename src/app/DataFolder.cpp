#include "app/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "util/SystemErrorText.h"
#include "util/TextCodec.h"

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

// Empty when files can be created in `dir`, else why not.
std::string WhyFilesCannotBeCreatedIn(const fs::path& dir)
{
    const fs::path probe = dir / ".tavorin-write-probe";
    errno = 0;
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return fileio::SystemErrorText(std::error_code(errno != 0 ? errno : EACCES, std::generic_category()));
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return {};
}

// Empty when `folder` exists (made now if need be) and takes new files.
std::string WhyNotUsable(const fs::path& folder, bool& created)
{
    std::error_code ec;
    created = fs::create_directories(folder, ec);
    if (ec) return fileio::SystemErrorText(ec);
    return WhyFilesCannotBeCreatedIn(folder);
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
    // A relative $HOME would put the data wherever the program was started from.
    if (!inputs.home.empty() && fs::path(inputs.home).is_absolute())
        return fs::path(inputs.home) / ".local" / "share" / "tavorin";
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
    const std::string whyNotBeside = WhyFilesCannotBeCreatedIn(programDir);
    DataFolderInputs inputs{programDir, whyNotBeside.empty(), fs::is_directory(shared, ec),
                            Environment("XDG_DATA_HOME"), Environment("HOME")};
    prepared.folder = ChooseDataFolder(inputs);
    if (prepared.folder == programDir && !inputs.installedLayout && whyNotBeside.empty()) return prepared;

    // The chosen folder, else the next in line, until one takes files.
    while (prepared.folder != programDir) {
        const std::string why = WhyNotUsable(prepared.folder, prepared.folderCreated);
        if (why.empty()) break;
        prepared.refused.push_back(prepared.folder.string() + ": " + why);
        if (!inputs.xdgDataHome.empty() && prepared.folder == fs::path(inputs.xdgDataHome) / "tavorin")
            inputs.xdgDataHome.clear();
        else inputs.home.clear();
        prepared.folder = ChooseDataFolder(inputs);
    }
    if (prepared.folder == programDir) {
        // The files beside the program are still read; nothing is written.
        prepared.nowhereToSave = !whyNotBeside.empty();
        if (prepared.nowhereToSave) prepared.refused.push_back(programDir.string() + ": " + whyNotBeside);
        return prepared;
    }
    if (!inputs.installedLayout) {
        prepared.besideProgramNotWritable = true;
        prepared.whyNotBeside = whyNotBeside;
        for (const char* name : {"tavorin.ini", "tavorin_pronunciation.ini", "tavorin_memo.ini", "tavorin_apps.ini"}) {
            if (!fs::is_regular_file(programDir / name, ec) || fs::exists(prepared.folder / name, ec)) continue;
            std::error_code copyError;
            fs::copy_file(programDir / name, prepared.folder / name, copyError);
            if (copyError) prepared.notCarried.push_back(std::string(name) + ": " + fileio::SystemErrorText(copyError));
            else prepared.carried.emplace_back(name);
        }
    }
    const fs::path apps = prepared.folder / "tavorin_apps.ini";
    if (!fs::exists(apps, ec) && fs::exists(shipped, ec)) fs::copy_file(shipped, apps, ec);
#endif
    return prepared;
}

namespace {

// Folder names are bytes and need not be UTF-8; what is shown must be.
std::string Shown(const std::string& bytes)
{
    return codec::EncodeUtf8(codec::DecodeUtf8Lenient(bytes));
}

std::string Notice(const PreparedDataFolder& prepared)
{
    auto lines = [](const std::vector<std::string>& items) {
        std::string joined;
        for (const std::string& item : items) joined += "\r" + item;
        return joined;
    };
    if (prepared.nowhereToSave) {
        return "설정과 목록 파일을 저장할 수 있는 폴더가 없습니다. 프로그램 폴더의 파일을 읽어 쓰지만, 이번에 바꾼 "
               "내용은 저장하지 않습니다.\r쓸 수 없는 폴더:"
               + lines(prepared.refused);
    }
    if (!prepared.besideProgramNotWritable) {
        // An installed program always keeps its data in the user's folder;
        // the user hears of it only when the usual one had to be skipped.
        if (prepared.refused.empty()) return {};
        return "설정과 목록 파일을 다음 폴더에 두고 씁니다.\r" + prepared.folder.string()
               + "\r쓸 수 없어 건너뛴 폴더:" + lines(prepared.refused);
    }
    const bool told = prepared.folderCreated || !prepared.carried.empty() || !prepared.notCarried.empty();
    if (!told && prepared.refused.empty()) return {};
    std::string notice = "프로그램 폴더에 파일을 쓸 수 없어서(" + prepared.whyNotBeside
                         + "), 설정과 목록 파일을 다음 폴더에 두고 씁니다.\r" + prepared.folder.string();
    if (!prepared.refused.empty()) notice += "\r쓸 수 없어 건너뛴 폴더:" + lines(prepared.refused);
    if (!prepared.carried.empty()) {
        std::string names;
        for (const std::string& f : prepared.carried) names += (names.empty() ? "" : ", ") + f;
        notice += "\r프로그램 폴더에 있던 파일을 그곳으로 복사했습니다: " + names;
    }
    if (!prepared.notCarried.empty())
        notice += "\r다음 파일은 복사하지 못해 프로그램 폴더에 그대로 두었습니다:" + lines(prepared.notCarried);
    return notice;
}

}  // namespace

std::string DataFolderNotice(const PreparedDataFolder& prepared)
{
    return Shown(Notice(prepared));
}
