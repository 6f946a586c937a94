#pragma once

#include <QLoggingCategory>

// The program's diagnostic trail. Every message is at info level, which these
// categories leave off: QT_LOGGING_RULES="tavorin.*=true" turns them all on.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)        // tavorin.files: data and text files that could not be read or written
Q_DECLARE_LOGGING_CATEGORY(lcDirectInput)  // tavorin.directinput: each delivery and copy, and its outcome
Q_DECLARE_LOGGING_CATEGORY(lcWindow)       // tavorin.window: the window system giving up

// Routes the platform layer's reports to the categories above.
void RoutePlatformDiagnostics();
