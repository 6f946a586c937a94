#pragma once

#include <QString>

#include "Version.h"

// What several parts of the main window must agree on, named once.
namespace common {

// The version as the window's captions show it: "V5.0".
inline QString ShortVersion()
{
    return QStringLiteral("V%1.%2").arg(TAVORIN_VERSION_MAJOR).arg(TAVORIN_VERSION_MINOR);
}

inline QString WindowTitle()
{
    return QStringLiteral("Tavorin %1 - 포르투갈어 입력 도우미").arg(ShortVersion());
}

// The title while direct input is on.
inline QString DirectInputWindowTitle()
{
    return QStringLiteral("Tavorin %1 [외부 프로그램으로 바로 넣기] 작동 중").arg(ShortVersion());
}

// Minimum widths of the whole window, and its width reduced to the accent bar.
constexpr int kFullWidth = 1000;
constexpr int kDirectInputWidth = 535;
constexpr int kAccentBarWidth = 90;

// The tabs, in order.
constexpr int kEditorPage = 0;
constexpr int kPronunciationPage = 1;
constexpr int kPalettePage = 2;
constexpr int kDirectInputPage = 3;
constexpr int kPageCount = 4;

}  // namespace common
