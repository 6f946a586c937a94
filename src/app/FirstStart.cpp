#include "app/FirstStart.h"

#include "util/FileIo.h"

bool CreateDataFilesOnFirstStart(const std::vector<std::filesystem::path>& dataFiles)
{
    std::error_code ec;
    for (const std::filesystem::path& file : dataFiles) {
        // Anything at the path, even what cannot be read, is a user's file.
        if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) return false;
    }
    for (const std::filesystem::path& file : dataFiles) fileio::WriteFileAtomically(file, {});
    return true;
}
