// A portable copy in a folder it cannot write to still starts: its data files
// go to the user's data folder, those beside the program are carried over
// once, and the user is told where they now are.
#include <gtest/gtest.h>

#include <linux/securebits.h>
#include <sys/prctl.h>

#include "app/DataFolder.h"
#include "reliability/ProgramPlatform.h"
#include "reliability/StoredForms.h"
#include "support/NoPermissionOverride.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::vector<StoredFile> kStored = StoredForms();

// Sets an environment variable for the object's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

void MakeReadOnly(const fs::path& folder)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

TEST(ReadOnlyProgramFolder, DataFilesAreCarriedToTheUsersFolderOnceAndTheUserIsTold)
{
    TempDir program;
    TempDir home;
    for (const StoredFile& f : kStored) program.Write(f.name, f.bytes);
    MakeReadOnly(program.path());
    const ScopedEnvironment xdg("XDG_DATA_HOME", home.path().string());
    NoPermissionOverride asUser;

    const PreparedDataFolder first = PrepareDataFolder(program.path());
    EXPECT_EQ(first.folder, home / "tavorin");
    for (const StoredFile& f : kStored) {
        EXPECT_EQ(program.Read(f.name), f.bytes);
        EXPECT_EQ(home.Read(std::string("tavorin/") + f.name), f.bytes);
    }
    const std::string told = DataFolderNotice(first);
    EXPECT_NE(told.find("프로그램 폴더에 파일을 쓸 수 없어서"), std::string::npos) << told;
    EXPECT_NE(told.find((home / "tavorin").string()), std::string::npos) << told;
    for (const StoredFile& f : kStored) EXPECT_NE(told.find(f.name), std::string::npos) << told;

    // The next start finds its files there: nothing to carry, nothing to tell,
    // and what the user changed there is never replaced by the old copies.
    home.Write("tavorin/tavorin_memo.ini", "changed");
    const PreparedDataFolder second = PrepareDataFolder(program.path());
    EXPECT_EQ(second.folder, home / "tavorin");
    EXPECT_TRUE(DataFolderNotice(second).empty());
    EXPECT_EQ(home.Read("tavorin/tavorin_memo.ini"), "changed");
}

// Told at the start, with the reason, never by failed saves at the end.
TEST(ReadOnlyProgramFolder, WithNowhereToSaveTheFilesBesideAreReadAndTheUserIsToldWhyAtTheStart)
{
    TempDir program;
    for (const StoredFile& f : kStored) program.Write(f.name, f.bytes);
    MakeReadOnly(program.path());
    const ScopedEnvironment noXdg("XDG_DATA_HOME", "");
    const ScopedEnvironment noHome("HOME", "");
    NoPermissionOverride asUser;

    const PreparedDataFolder prepared = PrepareDataFolder(program.path());
    EXPECT_EQ(prepared.folder, program.path());
    EXPECT_TRUE(prepared.nowhereToSave);
    const std::string told = DataFolderNotice(prepared);
    EXPECT_EQ(told.rfind("설정과 목록 파일을 저장할 수 있는 폴더가 없습니다.", 0), 0u) << told;
    EXPECT_NE(told.find(program.path().string() + ": 접근 권한이 없습니다."), std::string::npos) << told;
}

// A data folder that cannot be made gives way to the next one, and the user
// learns which and why; the files beside the program are carried there.
TEST(ReadOnlyProgramFolder, AnUnusableXdgDataHomeGivesWayToTheHomeFolderWithItsReason)
{
    TempDir program;
    TempDir home;
    for (const StoredFile& f : kStored) program.Write(f.name, f.bytes);
    MakeReadOnly(program.path());
    home.Write("not-a-folder", "");
    const ScopedEnvironment xdg("XDG_DATA_HOME", (home / "not-a-folder").string());
    const ScopedEnvironment homeDir("HOME", home.path().string());
    NoPermissionOverride asUser;

    const PreparedDataFolder prepared = PrepareDataFolder(program.path());
    const fs::path used = home / ".local" / "share" / "tavorin";
    EXPECT_EQ(prepared.folder, used);
    EXPECT_FALSE(prepared.nowhereToSave);
    for (const StoredFile& f : kStored) EXPECT_TRUE(fs::exists(used / f.name)) << f.name;
    const std::string told = DataFolderNotice(prepared);
    EXPECT_NE(told.find("프로그램 폴더에 파일을 쓸 수 없어서(접근 권한이 없습니다.)"), std::string::npos) << told;
    EXPECT_NE(told.find((home / "not-a-folder" / "tavorin").string() + ": "), std::string::npos) << told;
    EXPECT_NE(told.find(used.string()), std::string::npos) << told;
}

TEST(ReadOnlyProgramFolder, AWritableFolderKeepsTheFilesBesideTheProgramWithoutAWord)
{
    TempDir program;
    const PreparedDataFolder prepared = PrepareDataFolder(program.path());
    EXPECT_EQ(prepared.folder, program.path());
    EXPECT_TRUE(DataFolderNotice(prepared).empty());
}

}  // namespace

namespace {

// The real program, in a read-only folder, starts and, ended, saves into the
// user's folder; the files beside it stay as they were.
TEST(ReadOnlyProgramFolder, TheProgramStartsAndSavesIntoTheUsersFolder)
{
    TempDir program;
    TempDir home;
    for (const StoredFile& f : kStored) program.Write(f.name, f.bytes);
    constexpr int kCannotGiveUpOverride = 77;
    ProgramProcess process(TAVORIN_PROGRAM, program.path(), ProgramPlatform(), [&] {
        MakeReadOnly(program.path());
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        if (!StartProgramsWithoutPermissionOverride()) _exit(kCannotGiveUpOverride);
    });
    if (!process.WaitUntilCatching(SIGTERM)) {
        const int early = process.Wait();
        if (early == kCannotGiveUpOverride) GTEST_SKIP() << "root's permission override cannot be given up here";
        FAIL() << "the program ended as it started: " << early;
    }
    kill(process.pid(), SIGTERM);
    EXPECT_EQ(process.Wait(), 0);
    for (const StoredFile& f : kStored) {
        EXPECT_EQ(program.Read(f.name), f.bytes) << f.name;
        EXPECT_TRUE(home.Exists(std::string("tavorin/") + f.name)) << f.name;
    }
    EXPECT_EQ(home.Read("tavorin/tavorin.ini").rfind("<fontname>", 0), 0u);
    EXPECT_EQ(home.Read("tavorin/tavorin_memo.ini"),
              "\xEF\xBB\xBF"
              "first snippet\r\nsecond snippet\r\n");
}

}  // namespace
