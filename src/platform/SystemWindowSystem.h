#pragma once

#include <memory>

#include "platform/WindowSystem.h"

// This platform's window system (X11 on Linux, Win32 on Windows); one that finds
// nothing when none can be reached (no X display, for example).
std::unique_ptr<WindowSystem> MakeSystemWindowSystem();
