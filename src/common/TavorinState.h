#pragma once

#include <QString>
#include <QStringList>

#include "common/SettingsRecord.h"

// The window's global state, shared by the pages for the whole run.
struct TavorinState {
    QString AppDir;
    QString SettingsPath;
    QString PronunciationPath;
    QString AppsPath;
    QString MemoPath;

    // The fifteen accent letters whose case capital mode toggles.
    QStringList AccentLetters;

    // Read from the settings file at creation and not updated afterwards.
    StoredSettings Stored;
    bool AccentBarAtStart = false;

    bool DirectInputMode = false;
    // No folder takes the data files this run: they are read, never written.
    bool DataFilesReadOnly = false;
};
