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
    // Relative folders would depend on where the program was started from.
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "", "relative-home"}), "/usr/bin");
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", false, true, "relative/dir", "relative-home"}), "/usr/bin");
}

TEST(DataFolder, AnInstalledProgramUsesTheUsersFolderEvenWhereItCouldWrite)
{
    EXPECT_EQ(ChooseDataFolder({"/usr/bin", true, true, "", "/root"}), "/root/.local/share/tavorin");
    EXPECT_EQ(ChooseDataFolder({"/home/u/apps/tavorin", false, false, "", "/home/u"}), "/home/u/.local/share/tavorin");
}

// Where the data goes when the usual folder cannot take it is said at the
// start, also for an installed program, and in UTF-8 whatever the folders'
// names are made of.
TEST(DataFolder, TheNoticeNamesTheFolderInUseAndThoseSkipped)
{
    PreparedDataFolder installed;
    installed.folder = "/home/u/.local/share/tavorin";
    EXPECT_EQ(DataFolderNotice(installed), "");
    installed.refused = {"/xdg/tavorin: 디렉터리가 아닙니다."};
    EXPECT_EQ(DataFolderNotice(installed),
              "설정과 목록 파일을 다음 폴더에 두고 씁니다.\r/home/u/.local/share/tavorin"
              "\r쓸 수 없어 건너뛴 폴더:\r/xdg/tavorin: 디렉터리가 아닙니다.");

    PreparedDataFolder portable;
    portable.folder = "/home/u/.local/share/tavorin";
    portable.besideProgramNotWritable = true;
    portable.whyNotBeside = "읽기 전용 파일 시스템입니다.";
    portable.carried = {"tavorin_memo.ini"};
    portable.refused = {"/data/caf\xe9/tavorin: 접근 권한이 없습니다."};
    EXPECT_NE(DataFolderNotice(portable).find("/data/caf\uFFFD/tavorin"), std::string::npos)
        << DataFolderNotice(portable);
}

}  // namespace
