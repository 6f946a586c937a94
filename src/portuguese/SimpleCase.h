#pragma once

#include <QString>

// Unicode simple case mapping, one character to one, so a text keeps its
// length (ß stays ß rather than becoming SS).
namespace portuguese {

QString Upper(const QString& text);
QString Lower(const QString& text);

}  // namespace portuguese
