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

bool DataFile::Write(std::string_view bytes)
{
    if (known_ && !ChangedElsewhere()) {
        if (std::hash<std::string_view>{}(bytes) == known_->hash) return true;
    } else if (known_) {
        // Another copy of the program (or the user) wrote it: theirs stays.
        const QString beside = FreePathBeside();
        if (!WriteAt(beside, bytes)) return false;
        qCInfo(lcFiles).noquote() << "changed elsewhere:" << path_ << "- saved as" << beside;
        messages_.Information(QStringLiteral("%1 파일이 이 프로그램 밖에서 바뀌어 그대로 두었습니다. 지금 %1에 있는 "
                                             "항목은 다음 파일에 저장했습니다.\r%2")
                                  .arg(description_, QDir::toNativeSeparators(beside)));
        target_ = beside;
        Remember(bytes);
        return true;
    }
    if (!WriteAt(target_, bytes)) return false;
    Remember(bytes);
    return true;
}

bool DataFile::WriteBeside(std::string_view bytes)
{
    const QString path = FreePathBeside();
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

bool DataFile::ChangedElsewhere() const
{
    const std::filesystem::path path = fileio::PathFromUtf16(target_.toStdU16String());
    const fileio::FileStamp now = fileio::StampOf(path);
    if (now == known_->stamp) return false;
    if (!now.exists) return known_->stamp.exists;
    // Touched but holding the same bytes is no change.
    const fileio::ReadResult current = fileio::ReadWholeFile(path, maxBytes_);
    return current.status != fileio::ReadStatus::Ok || std::hash<std::string_view>{}(current.bytes) != known_->hash;
}

QString DataFile::FreePathBeside() const
{
    // Built from the system's path, whose bytes need not be UTF-8.
    const std::filesystem::path stored = fileio::PathFromUtf16(path_.toStdU16String());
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

void DataFile::Remember(std::string_view bytes)
{
    known_ =
        Known{fileio::StampOf(fileio::PathFromUtf16(target_.toStdU16String())), std::hash<std::string_view>{}(bytes)};
}
