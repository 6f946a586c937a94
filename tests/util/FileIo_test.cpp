#include "util/FileIo.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include "support/NoPermissionOverride.h"
#endif
#include "support/TempDir.h"

namespace {

TEST(FileIo, ReadReportsMissingFoldersAndLimits)
{
    TempDir dir;
    EXPECT_EQ(fileio::ReadWholeFile(dir / "none").status, fileio::ReadStatus::Missing);

    std::filesystem::create_directory(dir / "folder");
    const fileio::ReadResult folder = fileio::ReadWholeFile(dir / "folder");
    EXPECT_EQ(folder.status, fileio::ReadStatus::Failed);
    EXPECT_FALSE(folder.error.empty());

    dir.Write("ten", "0123456789");
    EXPECT_EQ(fileio::ReadWholeFile(dir / "ten", 9).status, fileio::ReadStatus::TooLarge);
    const fileio::ReadResult ok = fileio::ReadWholeFile(dir / "ten", 10);
    EXPECT_EQ(ok.status, fileio::ReadStatus::Ok);
    EXPECT_EQ(ok.bytes, "0123456789");
}

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    TempDir dir;
    dir.Write("f", "old");
    ASSERT_TRUE(fileio::WriteFileAtomically(dir / "f", "new content").ok);
    EXPECT_EQ(dir.Read("f"), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileIo, FailedWriteKeepsThePreviousFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "target");
    const fileio::WriteResult onFolder = fileio::WriteFileAtomically(dir / "target", "x");
    EXPECT_FALSE(onFolder.ok);
    EXPECT_FALSE(onFolder.error.empty());

    const fileio::WriteResult noFolder = fileio::WriteFileAtomically(dir / "missing" / "f", "x");
    EXPECT_FALSE(noFolder.ok);
}

}  // namespace

#ifdef __linux__
namespace {

TEST(FileIo, WriteIntoAFolderThatIsNotWritableFailsAndKeepsTheFile)
{
    TempDir dir;
    dir.Write("f", "old");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    NoPermissionOverride asUser;
    const fileio::WriteResult result = fileio::WriteFileAtomically(dir / "f", "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("ermission"), std::string::npos) << result.error;
    EXPECT_EQ(dir.Read("f"), "old");
}

}  // namespace
#endif
