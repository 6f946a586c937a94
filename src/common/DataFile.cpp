#include "common/DataFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "common/Logging.h"
#include "common/seams/MessageService.h"
#include "util/FileIo.h"

DataFile::DataFile(MessageService& messages, QString path, QString description, std::uintmax_t maxBytes)
    : messages_(messages), path_(std::move(path)), description_(std::move(description)), maxBytes_(maxBytes)
{
}

DataFile::Load DataFile::Read(std::string& bytes)
{
    const std::filesystem::path path = fileio::PathFromUtf16(path_.toStdU16String());
    // A save that a kill or power loss cut short left its half-written copy.
    fileio::RemoveLeftoverTemporaries(path);
    fileio::ReadResult result = fileio::ReadWholeFile(path, maxBytes_);
    switch (result.status) {
    case fileio::ReadStatus::Ok:
        bytes = std::move(result.bytes);
        loadFailed_ = false;
        return Load::Read;
    case fileio::ReadStatus::Missing:
        return Load::Missing;
    case fileio::ReadStatus::TooLarge:
        ReportUnreadable(QStringLiteral("파일이 %1바이트보다 큽니다.").arg(QLocale::system().toString(static_cast<qulonglong>(maxBytes_))));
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
    messages_.Error(QStringLiteral("%1 파일을 읽지 못했습니다. 이 파일은 그대로 두고, 프로그램을 끝낼 때에도 덮어쓰지 않습니다.\r%2\r%3")
                        .arg(description_, path_, reason));
}

bool DataFile::Write(std::string_view bytes)
{
    const fileio::WriteResult result = fileio::WriteFileAtomically(fileio::PathFromUtf16(path_.toStdU16String()), bytes);
    if (result.ok) return true;
    qCInfo(lcFiles).noquote() << "write failed:" << path_ << "-" << QString::fromStdString(result.error);
    messages_.Error(QStringLiteral("%1 파일을 저장하지 못했습니다. 이전 파일은 그대로 남아 있습니다.\r%2\r%3")
                        .arg(description_, path_, QString::fromStdString(result.error)));
    return false;
}

bool DataFile::WriteBeside(std::string_view bytes)
{
    const QFileInfo stored(path_);
    QString path;
    for (int n = 1;; ++n) {
        path = stored.dir().filePath(QStringLiteral("%1 (%2).%3").arg(stored.completeBaseName()).arg(n).arg(stored.suffix()));
        if (!QFileInfo::exists(path)) break;
    }
    DataFile beside(messages_, path, description_, maxBytes_);
    if (!beside.Write(bytes)) return false;
    messages_.Information(QStringLiteral("%1 파일을 읽지 못해 그대로 두었습니다. 지금 %1에 있는 항목은 다음 파일에 저장했습니다.\r%2")
                              .arg(description_, QDir::toNativeSeparators(path)));
    return true;
}
