#pragma once

#include <QString>

// Opens a web address, a file or a program the way the desktop does.
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void Open(const QString& target, const QString& parameters = {}) = 0;
};
