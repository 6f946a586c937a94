#include "common/DataFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <thread>

#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace {

class DataFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return QString::fromStdString((dir / name).string()); }
    DataFile Open(const char* name) { return DataFile(fakes.messages, Path(name), QStringLiteral("보관함"), 1 << 20); }
    std::filesystem::file_time_type TimeOf(const char* name) const
    {
        return std::filesystem::last_write_time(dir / name);
    }
    // Another writer, a moment later, so the file's time differs as well.
    void WriteElsewhere(const char* name, const std::string& bytes)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        dir.Write(name, bytes);
    }

    TempDir dir;
    FakeServices fakes;
};

TEST_F(DataFileTest, BytesTheFileAlreadyHoldsAreNotWrittenAgain)
{
    dir.Write("memo.ini", "one\r\n");
    DataFile file = Open("memo.ini");
    std::string bytes;
    ASSERT_EQ(file.Read(bytes), DataFile::Load::Read);
    const auto before = TimeOf("memo.ini");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(file.Write("one\r\n"));
    EXPECT_EQ(TimeOf("memo.ini"), before);
    EXPECT_TRUE(file.Write("two\r\n"));
    EXPECT_EQ(dir.Read("memo.ini"), "two\r\n");
    EXPECT_TRUE(fakes.messages.informations.isEmpty());
}

// Two copies of the program on one folder: the one that saves second keeps
// the other's file and saves beside it, once told, and goes on there.
TEST_F(DataFileTest, AFileChangedElsewhereIsKeptAndThisRunSavesBesideIt)
{
    struct Case {
        const char* folder;
        bool existedAtRead;
    };
    for (const Case c : {Case{"read", true}, Case{"missing", false}}) {
        SCOPED_TRACE(c.folder);
        std::filesystem::create_directory(dir / c.folder);
        const std::string stored = std::string(c.folder) + "/memo.ini";
        const std::string taken = std::string(c.folder) + "/memo (1).ini";
        const std::string beside = std::string(c.folder) + "/memo (2).ini";
        fakes.messages.informations.clear();
        if (c.existedAtRead) dir.Write(stored, "ours\r\n");
        DataFile file = Open(stored.c_str());
        std::string bytes;
        file.Read(bytes);
        WriteElsewhere(stored.c_str(), "theirs\r\n");
        dir.Write(taken, "taken");

        EXPECT_TRUE(file.Write("ours, more\r\n"));
        EXPECT_EQ(dir.Read(stored), "theirs\r\n");
        EXPECT_EQ(dir.Read(beside), "ours, more\r\n");
        ASSERT_EQ(fakes.messages.informations.size(), 1);
        EXPECT_TRUE(fakes.messages.informations[0].endsWith(QDir::toNativeSeparators(Path(beside.c_str()))));

        EXPECT_TRUE(file.Write("ours, later\r\n"));
        EXPECT_EQ(dir.Read(beside), "ours, later\r\n");
        EXPECT_EQ(dir.Read(stored), "theirs\r\n");
        EXPECT_EQ(fakes.messages.informations.size(), 1);
    }
}

TEST_F(DataFileTest, AFileRewrittenWithTheSameBytesIsNoChange)
{
    dir.Write("memo.ini", "ours\r\n");
    DataFile file = Open("memo.ini");
    std::string bytes;
    file.Read(bytes);
    WriteElsewhere("memo.ini", "ours\r\n");
    EXPECT_TRUE(file.Write("new\r\n"));
    EXPECT_EQ(dir.Read("memo.ini"), "new\r\n");
    EXPECT_FALSE(dir.Exists("memo (1).ini"));
}

// A large save runs beside the GUI: the call returns at once, only the newest
// bytes given meanwhile are saved, and a change made elsewhere is still kept.
TEST_F(DataFileTest, LargeSavesRunInTheBackgroundAndTheNewestBytesWin)
{
    dir.Write("memo.ini", "ours\r\n");
    DataFile file = Open("memo.ini");
    std::string bytes;
    file.Read(bytes);
    const std::string large(DataFile::kBackgroundBytes, 'a');
    for (const char* last : {"1", "2", "3"}) file.WriteInBackground(large + last);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dir.Read("memo.ini") != large + "3" && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(dir.Read("memo.ini"), large + "3");

    WriteElsewhere("memo.ini", "theirs\r\n");
    file.WriteInBackground(large + "4");
    file.FinishBackgroundWrite();
    EXPECT_EQ(dir.Read("memo.ini"), "theirs\r\n");
    EXPECT_EQ(dir.Read("memo (1).ini"), large + "4");
    EXPECT_EQ(fakes.messages.informations.size(), 1);

    // A save that must be done now waits for one under way.
    file.WriteInBackground(large + "5");
    EXPECT_TRUE(file.Write("six\r\n"));
    EXPECT_EQ(dir.Read("memo (1).ini"), "six\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(dir.Read("memo (1).ini"), "six\r\n");
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

}  // namespace

#ifndef _WIN32
namespace {

// A portable copy in a folder whose name is not UTF-8 (a Latin-1 "café").
TEST(DataFileInAFolderNamedInLatin1, ReadsWritesAndSavesBesideInThatFolder)
{
    TempDir dir;
    const std::filesystem::path folder = dir / std::string("caf\xE9");
    std::filesystem::create_directory(folder);
    const QString path = QString::fromStdU16String(fileio::Utf16FromPath(folder / "tavorin_memo.ini"));
    FakeServices fakes;
    DataFile file(fakes.messages, path, QStringLiteral("보관함"), 1 << 20);
    std::string bytes;
    EXPECT_EQ(file.Read(bytes), DataFile::Load::Missing);
    EXPECT_TRUE(file.Write("one\r\n"));
    EXPECT_EQ(dir.Read(std::string("caf\xE9/tavorin_memo.ini")), "one\r\n");
    EXPECT_TRUE(fakes.messages.errors.isEmpty());

    std::filesystem::remove(folder / "tavorin_memo.ini");
    std::filesystem::create_directory(folder / "tavorin_memo.ini");
    EXPECT_EQ(file.Read(bytes), DataFile::Load::Failed);
    EXPECT_TRUE(file.WriteBeside("two\r\n"));
    EXPECT_EQ(dir.Read(std::string("caf\xE9/tavorin_memo (1).ini")), "two\r\n");
}

}  // namespace
#endif
