#pragma once

#include <QString>

// The program's message boxes, behind an interface so tests can answer them.
class MessageService {
public:
    virtual ~MessageService() = default;
    // Caption "Tavorin", one OK button.
    virtual void Information(const QString& text) = 0;
    // Caption "확인", a warning icon, Yes and No; true for Yes.
    virtual bool Question(const QString& text) = 0;
    // A failure the user must know about (a file that could not be read or written).
    virtual void Error(const QString& text) = 0;
};
