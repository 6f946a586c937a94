#include "common/DataFile.h"

#include <QDir>
#include <QLocale>

#include "common/Logging.h"
#include "common/seams/MessageService.h"
#include "util/FileIo.h"

DataFile::DataFile(MessageService& messages, QString path, QString description, std::uintmax_t maxBytes)
    : messages_(messages)
    , path_(std::move(path))
    , target_(path_)
    , description_(std::move(description))
    , maxBytes_(maxBytes)
{}

DataFile::Load DataFile::Read(std::string& bytes)
{
    FinishBackgroundWrite();
    waiting_.reset();
    const std::filesystem::path path = fileio::PathFromUtf16(path_.toStdU16String());
    // A save that a kill or power loss cut short left its half-written copy.
    fileio::RemoveLeftoverTemporaries(path);
    // Whatever this run wrote beside it, a new read starts from the file itself.
    target_ = path_;
    known_.reset();
    fileio::ReadResult result = fileio::ReadWholeFile(path, maxBytes_);
    switch (result.status) {
    case fileio::ReadStatus::Ok:
        bytes = std::move(result.bytes);
        loadFailed_ = false;
        Remember(bytes);
        return Load::Read;
    case fileio::ReadStatus::Missing:
        known_ = Known{};
        return Load::Missing;
    case fileio::ReadStatus::TooLarge:
        ReportUnreadable(QStringLiteral("파일이 %1바이트보다 큽니다.")
                             .arg(QLocale::system().toString(static_cast<qulonglong>(maxBytes_))));
        return Load::Failed;
    case fileio::ReadStatus::Failed:
        break;
    }
    ReportUnreadable(QString::fromStdString(result.error));
    return Load::Failed;
}

void DataFile::ReportUnreadable(const QString& reason)
{
    loadFailed_ = true;
    qCInfo(lcFiles).noquote() << "read failed:" << path_ << "-" << reason;
    messages_.Error(
        QStringLiteral(
            "%1 파일을 읽지 못했습니다. 이 파일은 그대로 두고, 프로그램을 끝낼 때에도 덮어쓰지 않습니다.\r%2\r%3")
            .arg(description_, path_, reason));
}

DataFile::~DataFile()
{
    // Its outcome has no one left to tell; the end of the run saved already.
    if (worker_.joinable()) worker_.join();
}

bool DataFile::Write(std::string_view bytes)
{
    FinishBackgroundWrite();
    // These bytes are newer than any that waited.
    waiting_.reset();
    return Apply(Save(path_, target_, known_, maxBytes_, bytes));
}

void DataFile::WriteInBackground(std::string bytes)
{
    if (bytes.size() < kBackgroundBytes) {
        Write(bytes);
        return;
    }
    if (worker_.joinable()) {
        waiting_ = std::move(bytes);
        return;
    }
    StartBackgroundWrite(std::move(bytes));
}

void DataFile::StartBackgroundWrite(std::string bytes)
{
    worker_ = std::thread(
        [this, stored = path_, target = target_, known = known_, maxBytes = maxBytes_, bytes = std::move(bytes)] {
            Outcome outcome = Save(stored, target, known, maxBytes, bytes);
            {
                const std::lock_guard lock(workerMutex_);
                workerOutcome_ = std::move(outcome);
            }
            QMetaObject::invokeMethod(
                workerDone_.get(), [this] { CollectBackgroundWrite(); }, Qt::QueuedConnection);
        });
}

void DataFile::CollectBackgroundWrite()
{
    if (!worker_.joinable()) return;  // finished and told already
    worker_.join();
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(workerMutex_);
        outcome.swap(workerOutcome_);
    }
    if (outcome) Apply(*outcome);
    if (waiting_) {
        std::string next = std::move(*waiting_);
        waiting_.reset();
        StartBackgroundWrite(std::move(next));
    }
}

void DataFile::FinishBackgroundWrite()
{
    while (worker_.joinable()) CollectBackgroundWrite();
}

DataFile::Outcome DataFile::Save(const QString& stored, const QString& target, const std::optional<Known>& known,
                                 std::uintmax_t maxBytes, std::string_view bytes)
{
    Outcome outcome;
    outcome.path = target;
    if (known && !ChangedElsewhere(target, *known, maxBytes)) {
        if (std::hash<std::string_view>{}(bytes) == known->hash) {
            outcome.kind = Outcome::Kind::Unchanged;
            return outcome;
        }
    } else if (known) {
        // Another copy of the program (or the user) wrote it: theirs stays.
        outcome.path = FreePathBeside(stored);
    }
    const fileio::WriteResult result =
        fileio::WriteFileAtomically(fileio::PathFromUtf16(outcome.path.toStdU16String()), bytes);
    if (!result.ok) {
        outcome.error = result.error;
        return outcome;
    }
    outcome.kind = outcome.path == target ? Outcome::Kind::Written : Outcome::Kind::WrittenBeside;
    outcome.known = KnownAfterWrite(outcome.path, bytes);
    return outcome;
}

bool DataFile::Apply(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Unchanged:
        return true;
    case Outcome::Kind::Failed:
        qCInfo(lcFiles).noquote() << "write failed:" << outcome.path << "-" << QString::fromStdString(outcome.error);
        messages_.Error(QStringLiteral("%1 파일을 저장하지 못했습니다. 이전 파일은 그대로 남아 있습니다.\r%2\r%3")
                            .arg(description_, outcome.path, QString::fromStdString(outcome.error)));
        return false;
    case Outcome::Kind::WrittenBeside:
        qCInfo(lcFiles).noquote() << "changed elsewhere:" << path_ << "- saved as" << outcome.path;
        messages_.Information(QStringLiteral("%1 파일이 이 프로그램 밖에서 바뀌어 그대로 두었습니다. 지금 %1에 있는 "
                                             "항목은 다음 파일에 저장했습니다.\r%2")
                                  .arg(description_, QDir::toNativeSeparators(outcome.path)));
        // Later saves of this run go on into that file.
        target_ = outcome.path;
        break;
    case Outcome::Kind::Written:
        break;
    }
    known_ = outcome.known;
    return true;
}

bool DataFile::WriteBeside(std::string_view bytes)
{
    FinishBackgroundWrite();
    waiting_.reset();
    const QString path = FreePathBeside(path_);
    if (!WriteAt(path, bytes)) return false;
    messages_.Information(
        QStringLiteral("%1 파일을 읽지 못해 그대로 두었습니다. 지금 %1에 있는 항목은 다음 파일에 저장했습니다.\r%2")
            .arg(description_, QDir::toNativeSeparators(path)));
    // Later saves of this run go on into that file.
    target_ = path;
    loadFailed_ = false;
    Remember(bytes);
    return true;
}

bool DataFile::ChangedElsewhere(const QString& target, const Known& known, std::uintmax_t maxBytes)
{
    const std::filesystem::path path = fileio::PathFromUtf16(target.toStdU16String());
    const fileio::FileStamp now = fileio::StampOf(path);
    if (now == known.stamp) return false;
    if (!now.exists) return known.stamp.exists;
    // Touched but holding the same bytes is no change.
    const fileio::ReadResult current = fileio::ReadWholeFile(path, maxBytes);
    return current.status != fileio::ReadStatus::Ok || std::hash<std::string_view>{}(current.bytes) != known.hash;
}

QString DataFile::FreePathBeside(const QString& storedPath)
{
    // Built from the system's path, whose bytes need not be UTF-8.
    const std::filesystem::path stored = fileio::PathFromUtf16(storedPath.toStdU16String());
    for (int n = 1;; ++n) {
        std::filesystem::path name = stored.stem();
        name += " (" + std::to_string(n) + ")";
        name += stored.extension();
        const std::filesystem::path candidate = stored.parent_path() / name;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)))
            return QString::fromStdU16String(fileio::Utf16FromPath(candidate));
    }
}

bool DataFile::WriteAt(const QString& path, std::string_view bytes)
{
    const fileio::WriteResult result = fileio::WriteFileAtomically(fileio::PathFromUtf16(path.toStdU16String()), bytes);
    if (result.ok) return true;
    qCInfo(lcFiles).noquote() << "write failed:" << path << "-" << QString::fromStdString(result.error);
    messages_.Error(QStringLiteral("%1 파일을 저장하지 못했습니다. 이전 파일은 그대로 남아 있습니다.\r%2\r%3")
                        .arg(description_, path, QString::fromStdString(result.error)));
    return false;
}

DataFile::Known DataFile::KnownAfterWrite(const QString& path, std::string_view bytes)
{
    return Known{fileio::StampOf(fileio::PathFromUtf16(path.toStdU16String())), std::hash<std::string_view>{}(bytes)};
}

void DataFile::Remember(std::string_view bytes)
{
    known_ = KnownAfterWrite(target_, bytes);
}
