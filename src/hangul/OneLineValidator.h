#pragma once

#include <QValidator>

// Keeps a line edit on one line: a line break that arrives (a paste, a drop)
// becomes a space the user sees, so no hidden break reaches what is built
// from the field.
class OneLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
