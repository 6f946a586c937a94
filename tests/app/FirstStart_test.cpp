#include "app/FirstStart.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

const char* const kNames[] = {"tavorin.ini", "tavorin_pronunciation.ini", "tavorin_memo.ini"};

std::vector<std::filesystem::path> Files(const TempDir& dir)
{
    std::vector<std::filesystem::path> files;
    for (const char* name : kNames) files.push_back(dir / name);
    return files;
}

TEST(FirstStart, WithNoDataFileEachIsCreatedEmpty)
{
    TempDir dir;
    EXPECT_TRUE(CreateDataFilesOnFirstStart(Files(dir)));
    for (const char* name : kNames) {
        EXPECT_TRUE(dir.Exists(name)) << name;
        EXPECT_EQ(dir.Read(name), "") << name;
    }
}

TEST(FirstStart, AnyFileAlreadyThereMeansALaterStartAndNothingIsCreated)
{
    for (const char* present : kNames) {
        TempDir dir;
        std::filesystem::create_symlink(dir / "gone", dir / present);  // even a dangling link counts
        EXPECT_FALSE(CreateDataFilesOnFirstStart(Files(dir))) << present;
        for (const char* name : kNames) {
            if (std::string_view(name) != present) { EXPECT_FALSE(dir.Exists(name)) << present << ": " << name; }
        }
        EXPECT_TRUE(std::filesystem::is_symlink(dir / present));
    }
}

}  // namespace
