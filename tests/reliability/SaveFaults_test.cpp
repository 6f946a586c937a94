// A save that fails part way, whatever the cause, leaves every data file as it
// was, byte for byte, tells the user which file, and the window still closes.
#include <QApplication>

#include <gtest/gtest.h>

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

struct Fault {
    const char* what;
    // Set up before the window is created.
    std::function<void(const TempDir&)> prepare;
    // Held while the window closes.
    std::function<std::shared_ptr<void>(const TempDir&)> during;
    const char* told;  // what every file's message says
};

const Fault kFaults[] = {
    {"full disk", [](const TempDir&) {},
     [](const TempDir&) { return std::make_shared<FileSizeLimit>(16); }, "저장하지 못했습니다"},
    {"folder not writable", [](const TempDir&) {},
     [](const TempDir& dir) {
         fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
         return std::make_shared<NoPermissionOverride>();
     },
     "저장하지 못했습니다"},
    {"a folder where the file should be",
     [](const TempDir& dir) {
         for (const StoredFile& f : kStored) {
             fs::remove(dir / f.name);
             fs::create_directory(dir / f.name);
         }
     },
     [](const TempDir&) { return std::shared_ptr<void>(); }, "읽지 못했습니다"},
};

void PrintTo(const Fault& f, std::ostream* out) { *out << f.what; }

class SaveFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFaults, EveryDataFileKeepsItsBytesAndTheUserIsToldWhich)
{
    const Fault& fault = GetParam();
    TempDir dir;
    for (const StoredFile& f : kStored) dir.Write(f.name, f.bytes);
    fault.prepare(dir);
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

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names.size(), kStored.size()) << "no temporary or other file is left behind";
    for (const StoredFile& f : kStored) {
        SCOPED_TRACE(f.name);
        if (fs::is_directory(dir / f.name)) EXPECT_TRUE(fs::is_empty(dir / f.name));
        else EXPECT_EQ(dir.Read(f.name), f.bytes);
        const QString path = QString::fromStdString((dir / f.name).string());
        const qsizetype told = fakes.messages.errors.filter(path).filter(QString::fromUtf8(fault.told)).size();
        EXPECT_EQ(told, 1) << fakes.messages.errors.join(QStringLiteral("\n")).toStdString();
    }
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
