#pragma once

#include <filesystem>
#include <vector>

// A first start is one where none of the user's data files exists yet. Then
// each is created empty, so the start itself reports nothing missing; a file
// that disappears later still is. Returns whether this was a first start.
// Files that cannot be created are left to the usual reports.
bool CreateDataFilesOnFirstStart(const std::vector<std::filesystem::path>& dataFiles);
