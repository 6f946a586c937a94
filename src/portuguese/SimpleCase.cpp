#include "portuguese/SimpleCase.h"

namespace portuguese {

namespace {

template <typename Map>
QString MapEach(const QString& text, Map map)
{
    QString out = text;
    const qsizetype size = out.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < size && out.at(i + 1).isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, out.at(i + 1)));
            if (QChar::requiresSurrogates(mapped)) {
                out[i] = QChar(QChar::highSurrogate(mapped));
                out[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else if (!c.isSurrogate()) {
            const char32_t mapped = map(c.unicode());
            if (!QChar::requiresSurrogates(mapped)) out[i] = QChar(static_cast<char16_t>(mapped));
        }
    }
    return out;
}

}  // namespace

QString Upper(const QString& text)
{
    return MapEach(text, [](char32_t c) { return QChar::toUpper(c); });
}

QString Lower(const QString& text)
{
    return MapEach(text, [](char32_t c) { return QChar::toLower(c); });
}

}  // namespace portuguese
