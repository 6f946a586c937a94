#pragma once

#include <QString>

// The start of a text, for a row of a list: no row shows more than this, and
// laying out megabytes of text at every paint would freeze the window.
inline QString ShownStart(const QString& text)
{
    constexpr qsizetype kShownUnits = 1000;
    if (text.size() <= kShownUnits) return text;
    QString start = text.left(kShownUnits);
    if (start.back().isHighSurrogate()) start.chop(1);
    return start + QStringLiteral("…");
}
