#pragma once

#include <QString>

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen full path, or an empty text when the user cancels.
    virtual QString OpenFileName(const QString& filter) = 0;
    // Asks before overwriting an existing file.
    virtual QString SaveFileName(const QString& filter) = 0;
};
