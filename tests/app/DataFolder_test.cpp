#include "app/DataFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFolder, BesideTheProgramWhenItsFolderIsWritable)
{
    EXPECT_EQ(ChooseDataFolder({"/opt/tavorin", true, false, "/x", "/home/u"}), "/opt/tavorin");
}

TEST(DataFolder, OtherwiseTheUsersDataFolder)
{
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "/data", "/home/u"}), "/data/tavorin");
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "", "/home/u"}), "/home/u/.local/share/tavorin");
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "relative/dir", "/home/u"}), "/home/u/.local/share/tavorin");
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "", ""}), "/usr/bin");
}

TEST(DataFolder, AnInstalledProgramUsesTheUsersFolderEvenWhereItCouldWrite)
{
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", true, true, "", "/root"}), "/root/.local/share/tavorin");
    EXPECT_EQ(ChooseDataFolder({"/home/u/apps/tavorin", false, false, "", "/home/u"}), "/home/u/.local/share/tavorin");
}

}  // namespace
