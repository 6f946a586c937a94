#pragma once

#include <cstdlib>

// Where the real program runs in tests: on the test session's X display when
// there is one, else offscreen.
inline const char* ProgramPlatform()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display ? "xcb" : "offscreen";
}
