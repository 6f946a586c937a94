#include "hangul/OneLineValidator.h"

#include <algorithm>

#include "util/Text.h"

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    std::u16string text = input.toStdU16String();
    std::size_t caret = static_cast<std::size_t>(std::max(pos, 0));
    if (text::LineBreaksToSpaces(text, caret)) {
        input = QString::fromStdU16String(text);
        pos = static_cast<int>(caret);
    }
    return Acceptable;
}
