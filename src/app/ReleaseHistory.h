#pragma once

#include <QString>

// The release history the About window shows, newest first.
QString ReleaseHistory();
