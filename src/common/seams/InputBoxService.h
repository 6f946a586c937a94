#pragma once

#include <QString>

class InputBoxService {
public:
    virtual ~InputBoxService() = default;
    // A modal one-line input with OK and Cancel; Cancel gives `defaultText`.
    virtual QString Ask(const QString& title, const QString& prompt, const QString& defaultText) = 0;
};
