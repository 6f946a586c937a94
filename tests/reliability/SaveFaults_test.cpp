// A save that fails part way, whatever the cause, leaves the file it replaces
// as it was, byte for byte, and tells the user which file; at the end of a
// run the window still closes.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

#include "app/TfrmTavorin.h"
#include "reliability/StoredForms.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/NoPermissionOverride.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::vector<StoredFile> kStored = StoredForms();

// Beyond the largest any data file is read from; sparse, so no disk is taken.
constexpr std::uintmax_t kHuge = std::uintmax_t{300} << 20;

struct Fault {
    const char* what;
    // Set up before the window is created, for the files named.
    std::function<void(const TempDir&, const std::vector<std::string>&)> prepare;
    // Held while the files are saved.
    std::function<std::shared_ptr<void>(const TempDir&)> during;
    const char* dataFileTold;     // what the message of a data file says
    bool editorSaveFails = true;  // whether a save of the editor's text over such a file fails
};

const Fault kFaults[] = {
    {"full disk", [](const TempDir&, const std::vector<std::string>&) {},
     [](const TempDir&) { return std::make_shared<FileSizeLimit>(16); }, "저장하지 못했습니다"},
    {"folder not writable", [](const TempDir&, const std::vector<std::string>&) {},
     [](const TempDir& dir) {
         fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
         return std::make_shared<NoPermissionOverride>();
     },
     "저장하지 못했습니다"},
    // A data file in that state cannot even be read, so it is never written.
    {"a folder where the file should be",
     [](const TempDir& dir, const std::vector<std::string>& names) {
         for (const std::string& name : names) {
             fs::remove(dir / name);
             fs::create_directory(dir / name);
         }
     },
     [](const TempDir&) { return std::shared_ptr<void>(); }, "읽지 못했습니다"},
    // Nor is one that is a pipe (reading it would wait for ever) or a device.
    {"a FIFO where the file should be",
     [](const TempDir& dir, const std::vector<std::string>& names) {
         for (const std::string& name : names) {
             fs::remove(dir / name);
             mkfifo((dir / name).c_str(), 0600);
         }
     },
     [](const TempDir&) { return std::shared_ptr<void>(); }, "파이프"},
    {"a link to /dev/zero where the file should be",
     [](const TempDir& dir, const std::vector<std::string>& names) {
         for (const std::string& name : names) {
             fs::remove(dir / name);
             fs::create_symlink("/dev/zero", dir / name);
         }
     },
     [](const TempDir&) { return std::shared_ptr<void>(); }, "장치 파일"},
    // Refused by its size, before it is read.
    {"a file larger than its limit",
     [](const TempDir& dir, const std::vector<std::string>& names) {
         for (const std::string& name : names) fs::resize_file(dir / name, kHuge);
     },
     [](const TempDir&) { return std::shared_ptr<void>(); }, "바이트보다 큽니다", false},
};

// What a fault left at `name` is still what it was: `bytes`, or the folder,
// pipe, link or large file put there (none of which is read through).
void ExpectKept(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    const fs::path file = dir / name;
    if (fs::is_directory(file)) {
        EXPECT_TRUE(fs::is_empty(file));
    } else if (fs::is_symlink(file)) {
        EXPECT_EQ(fs::read_symlink(file), "/dev/zero");
    } else if (fs::is_regular_file(file) && fs::file_size(file) == kHuge) {
        std::string start(bytes.size(), '\0');
        std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, bytes);
    } else if (!fs::is_fifo(file)) {
        EXPECT_EQ(dir.Read(name), bytes);
    }
}

std::vector<std::string> Names(const std::vector<StoredFile>& files)
{
    std::vector<std::string> names;
    for (const StoredFile& f : files) names.emplace_back(f.name);
    return names;
}

std::set<std::string> FolderEntries(const TempDir& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    return names;
}

void PrintTo(const Fault& f, std::ostream* out)
{
    *out << f.what;
}

class SaveFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFaults, EveryDataFileKeepsItsBytesAndTheUserIsToldWhich)
{
    const Fault& fault = GetParam();
    TempDir dir;
    for (const StoredFile& f : kStored) dir.Write(f.name, f.bytes);
    fault.prepare(dir, Names(kStored));
    FakeServices fakes;
    auto window = std::make_unique<TfrmTavorin>(fakes.services, QString::fromStdString(dir.path().string()));
    window->show();
    QApplication::processEvents();
    {
        const std::shared_ptr<void> held = fault.during(dir);
        window->close();
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(window->isVisible());

    EXPECT_EQ(FolderEntries(dir).size(), kStored.size()) << "no temporary or other file is left behind";
    for (const StoredFile& f : kStored) {
        SCOPED_TRACE(f.name);
        ExpectKept(dir, f.name, f.bytes);
        const QString path = QString::fromStdString((dir / f.name).string());
        const qsizetype told = fakes.messages.errors.filter(path).filter(QString::fromUtf8(fault.dataFileTold)).size();
        EXPECT_EQ(told, 1) << fakes.messages.errors.join(QStringLiteral("\n")).toStdString();
    }
}

TEST_P(SaveFaults, TheEditorsTextFileKeepsItsBytesAndTheUserIsTold)
{
    const Fault& fault = GetParam();
    if (!fault.editorSaveFails) GTEST_SKIP() << "a large text file is replaced like any other";
    TempDir dir;
    const std::string old =
        "\xEF\xBB\xBF"
        "old text\r\n";
    dir.Write("notes.txt", old);
    fault.prepare(dir, {"notes.txt"});
    FakeServices fakes;
    TfrmTavorin window(fakes.services, QString::fromStdString(dir.path().string()));
    window.show();
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    const QString text(3000, QLatin1Char('x'));
    memo->setPlainText(text);
    const QString path = QString::fromStdString((dir / "notes.txt").string());
    fakes.fileDialogs.saveAnswers.push_back(path);
    {
        const std::shared_ptr<void> held = fault.during(dir);
        window.findChild<QAbstractButton*>(QStringLiteral("sbtnSaveTo"))->click();
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    ExpectKept(dir, "notes.txt", old);
    EXPECT_EQ(memo->toPlainText(), text);
    EXPECT_EQ(fakes.messages.errors.filter(path).filter(QStringLiteral("저장하지 못했습니다")).size(), 1)
        << fakes.messages.errors.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(FolderEntries(dir).count("notes.txt"), 1u);
    for (const std::string& name : FolderEntries(dir)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaults, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

}  // namespace

namespace {

TEST(LeftoverTemporaries, HalfWrittenCopiesLeftByAKillGoAtTheNextStart)
{
    TempDir dir;
    for (const StoredFile& f : kStored) {
        dir.Write(f.name, f.bytes);
        dir.Write(std::string(f.name) + ".tmp-4711", f.bytes.substr(0, 5));
    }
    FakeServices fakes;
    TfrmTavorin window(fakes.services, QString::fromStdString(dir.path().string()));
    for (const StoredFile& f : kStored) {
        EXPECT_FALSE(dir.Exists(std::string(f.name) + ".tmp-4711")) << f.name;
        EXPECT_EQ(dir.Read(f.name), f.bytes);
    }
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

}  // namespace
