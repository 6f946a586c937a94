#pragma once

#include <QFontDatabase>
#include <QString>

// The face of the accent letter buttons. Where Verdana is not installed, its
// stand-in draws ã and õ almost as ā and ō at their 16 pixels, so a face with
// a clearly wavy tilde takes its place.
inline QString AccentLetterFace()
{
    const QString verdana = QStringLiteral("Verdana");
    return QFontDatabase::hasFamily(verdana) ? verdana : QStringLiteral("Liberation Sans");
}
