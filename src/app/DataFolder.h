#pragma once

#include <filesystem>
#include <string>

// Where the four data files live: beside the program when it is a portable
// copy in a writable folder, else in the user's data folder. An installed
// program (bin/ beside share/tavorin/) always uses the user's folder, even
// for root, who could write into /usr/bin.
struct DataFolderInputs {
    std::filesystem::path programDir;
    bool programDirWritable = true;
    bool installedLayout = false;
    std::string xdgDataHome;  // $XDG_DATA_HOME, may be empty
    std::string home;         // $HOME
};

std::filesystem::path ChooseDataFolder(const DataFolderInputs& inputs);

// The program's folder, or the user's data folder made ready: created, and
// given the default application list on the first start.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& programDir);
