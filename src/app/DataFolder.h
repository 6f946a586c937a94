#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

struct PreparedDataFolder {
    std::filesystem::path folder;
    // A portable copy whose own folder cannot be written: its data files go to
    // the user's folder instead, and those it had beside it are copied there
    // the first time, so nothing stored is left behind.
    bool besideProgramNotWritable = false;
    std::string whyNotBeside;  // the system's reason, in Korean
    bool folderCreated = false;
    std::vector<std::string> carried;     // file names copied this start
    std::vector<std::string> notCarried;  // "name: reason" of those that could not be
    // Folders that were tried for the data and could not be written, each
    // "folder: reason", in the order tried.
    std::vector<std::string> refused;
    // No folder can take the data: `folder` is the program's, read as it
    // is, and nothing is saved this run.
    bool nowhereToSave = false;
};

// The program's folder, or the user's data folder made ready: created, and
// given the default application list on the first start.
PreparedDataFolder PrepareDataFolder(const std::filesystem::path& programDir);

// What the user is told (UTF-8) at the start: when the data files cannot live
// beside a portable copy, once, when the other folder is first used or files
// are carried over; when a folder meant for them could not be used, why; and
// at every start, when nothing can be saved anywhere. Empty when there is
// nothing to tell.
std::string DataFolderNotice(const PreparedDataFolder& prepared);
