#include "portuguese/EditorFiles.h"

#include <QLocale>

#include "common/Logging.h"
#include "common/seams/Services.h"
#include "portuguese/PortugueseEditor.h"
#include "portuguese/TextFileCodec.h"
#include "util/FileIo.h"

const QString EditorFiles::kFilter = QStringLiteral("Text files (*.txt)");

EditorFiles::EditorFiles(Services& services, PortugueseEditor& editor, QObject* parent)
    : QObject(parent)
    , services_(services)
    , editor_(editor)
{}

void EditorFiles::Open()
{
    const QString path = services_.fileDialogs.OpenFileName(kFilter);
    if (path.isEmpty()) return;
    const fileio::ReadResult read =
        fileio::ReadWholeFile(fileio::PathFromUtf16(path.toStdU16String()), portuguese::kMaxFileBytes);
    if (read.status != fileio::ReadStatus::Ok)
        qCInfo(lcFiles).noquote() << "open failed:" << path << "-" << QString::fromStdString(read.error);
    switch (read.status) {
    case fileio::ReadStatus::Ok:
        break;
    case fileio::ReadStatus::TooLarge:
        services_.messages.Error(
            QStringLiteral("파일이 너무 커서 열지 않았습니다. 편집창에는 %1바이트(1 MB)까지의 텍스트 "
                           "파일만 열 수 있습니다.\n%2")
                .arg(QLocale::system().toString(static_cast<qulonglong>(portuguese::kMaxFileBytes)), path));
        return;
    case fileio::ReadStatus::Missing:
    case fileio::ReadStatus::Failed:
        services_.messages.Error(QStringLiteral("파일을 열지 못했습니다. 편집창의 내용은 그대로입니다.\n%1\n%2")
                                     .arg(path, read.status == fileio::ReadStatus::Missing
                                                    ? QStringLiteral("파일이 없습니다.")
                                                    : QString::fromStdString(read.error)));
        return;
    }
    const portuguese::Decoded decoded = portuguese::Decode(read.bytes, services_.legacyDecoder);
    if (decoded.notText) {
        qCInfo(lcFiles).noquote() << "open refused, not text:" << path;
        services_.messages.Error(
            QStringLiteral("텍스트 파일이 아니어서 열지 않았습니다. 편집창의 내용은 그대로입니다.\n%1").arg(path));
        return;
    }
    editor_.LoadText(QString::fromStdU16String(decoded.text));
    emit FileShown(path);
    if (decoded.hadInvalidBytes) {
        services_.messages.Information(
            QStringLiteral("파일의 일부 바이트가 표시된 인코딩에 맞지 않아 � 문자로 바꾸어 "
                           "보여 줍니다. 저장하면 원래 바이트 대신 이 문자가 저장됩니다.\n%1")
                .arg(path));
    }
}

void EditorFiles::Save()
{
    const QString chosen = services_.fileDialogs.SaveFileName(kFilter);
    if (chosen.isEmpty()) return;
    const QString path = QString::fromStdU16String(portuguese::WithTxtExtension(chosen.toStdU16String()));
    const fileio::WriteResult written = fileio::WriteFileAtomically(fileio::PathFromUtf16(path.toStdU16String()),
                                                                    portuguese::Encode(editor_.WholeText()));
    if (!written.ok) {
        qCInfo(lcFiles).noquote() << "save failed:" << path << "-" << QString::fromStdString(written.error);
        services_.messages.Error(QStringLiteral("파일을 저장하지 못했습니다. 같은 이름의 이전 파일이 있었다면 그대로 "
                                                "남아 있고, 편집창의 내용도 그대로입니다.\n%1\n%2")
                                     .arg(path, QString::fromStdString(written.error)));
        return;
    }
    emit FileShown(path);
}
