#pragma once

#include <QString>

// Opens a web address, a file or a program the way the desktop does.
class ShellService {
public:
    virtual ~ShellService() = default;
    // False when nothing could be started to open it.
    virtual bool Open(const QString& target, const QString& parameters = {}) = 0;
};
