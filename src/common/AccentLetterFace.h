#pragma once

#include <QFontDatabase>
#include <QString>

// The face of the accent letter buttons. Where Verdana is not installed, its
// stand-in draws ã and õ almost as ā and ō at their 16 pixels, so a face with
// a clearly wavy tilde takes its place.
inline const QString& AccentLetterFace()
{
    // Asked once: each question goes through all of fontconfig's substitutions,
    // and dozens of buttons ask at start-up.
    static const QString face = QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                    : QStringLiteral("Liberation Sans");
    return face;
}
