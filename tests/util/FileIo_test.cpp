#include "util/FileIo.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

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
    EXPECT_EQ(result.error, "접근 권한이 없습니다.");
    EXPECT_EQ(dir.Read("f"), "old");
}

TEST(FileIo, ASaveWritesThroughLinksAndKeepsTheModeOfTheFile)
{
    TempDir dir;
    namespace fs = std::filesystem;
    dir.Write("notes.txt", "old");
    fs::permissions(dir / "notes.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(dir / "real");
    dir.Write("real/target.txt", "old");
    fs::permissions(dir / "real/target.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/target.txt", dir / "link.txt");
    fs::create_symlink("link.txt", dir / "link-to-link.txt");
    fs::create_symlink("real/new.txt", dir / "dangling.txt");

    struct Case {
        const char* saved;
        const char* written;
        fs::perms mode;
    } const cases[] = {
        {"notes.txt", "notes.txt", fs::perms::owner_read | fs::perms::owner_write},
        {"link.txt", "real/target.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"link-to-link.txt", "real/target.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"dangling.txt", "real/new.txt", fs::perms::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        const std::string bytes = std::string("new for ") + c.saved;
        ASSERT_TRUE(fileio::WriteFileAtomically(dir / c.saved, bytes).ok);
        EXPECT_EQ(dir.Read(c.written), bytes);
        if (c.mode != fs::perms::none) { EXPECT_EQ(fs::status(dir / c.written).permissions(), c.mode); }
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));

    // Another user's file keeps its owner when root saves it.
    if (geteuid() == 0) {
        ASSERT_EQ(chown((dir / "notes.txt").c_str(), 65534, 65534), 0);
        ASSERT_TRUE(fileio::WriteFileAtomically(dir / "notes.txt", "by root").ok);
        struct stat st {};
        ASSERT_EQ(stat((dir / "notes.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(FileIo, AFileThatMayNotBeWrittenIsRefusedAndKept)
{
    TempDir dir;
    dir.Write("f", "old");
    std::filesystem::permissions(dir / "f", std::filesystem::perms::owner_read);
    NoPermissionOverride asUser;
    const fileio::WriteResult result = fileio::WriteFileAtomically(dir / "f", "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("읽기 전용"), std::string::npos) << result.error;
    EXPECT_EQ(dir.Read("f"), "old");
    EXPECT_EQ(std::filesystem::status(dir / "f").permissions(), std::filesystem::perms::owner_read);
}

TEST(FileIo, OnlyRegularFilesAreReadAndNeverWaitedFor)
{
    TempDir dir;
    namespace fs = std::filesystem;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink("fifo", dir / "link-to-fifo");
    dir.Write("sparse", "nao");
    fs::resize_file(dir / "sparse", std::uintmax_t{10} << 30);  // 10 GB without the disk for it

    struct Case {
        const char* name;
        fileio::ReadStatus status;
        const char* told;
    } const cases[] = {
        {"fifo", fileio::ReadStatus::Failed, "파이프"},
        {"link-to-fifo", fileio::ReadStatus::Failed, "파이프"},
        {"zero", fileio::ReadStatus::Failed, "장치"},
        {"sparse", fileio::ReadStatus::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const fileio::ReadResult read = fileio::ReadWholeFile(dir / c.name, 256 << 20);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "refused without reading";
        EXPECT_EQ(read.status, c.status);
        EXPECT_NE(read.error.find(c.told), std::string::npos) << read.error;
        EXPECT_TRUE(read.bytes.empty());
    }

    // Nor is anything else put in its place by a save.
    EXPECT_FALSE(fileio::WriteFileAtomically(dir / "fifo", "x").ok);
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
}

}  // namespace
#endif

namespace {

TEST(FileIo, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse)
{
    TempDir dir;
    const char* kept[] = {"f", "f.tmp-", "f.tmp-12x", "g.tmp-123", "f.bak", "xf.tmp-1"};
    for (const char* name : kept) dir.Write(name, "keep");
    dir.Write("f.tmp-123", "half");
    dir.Write("f.tmp-9", "");
    std::filesystem::create_directory(dir / "f.tmp-77");  // not a file of ours
    fileio::RemoveLeftoverTemporaries(dir / "f");
    for (const char* name : kept) EXPECT_TRUE(dir.Exists(name)) << name;
    EXPECT_FALSE(dir.Exists("f.tmp-123"));
    EXPECT_FALSE(dir.Exists("f.tmp-9"));
    EXPECT_TRUE(dir.Exists("f.tmp-77"));
    fileio::RemoveLeftoverTemporaries(dir / "missing-folder" / "f");  // no folder: nothing to do
}

}  // namespace
