#pragma once

#include <memory>

#include "directinput/WindowSystem.h"

// This platform's window system (X11 on Linux, Win32 on Windows); nullptr when
// none can be reached (no X display, for example).
std::unique_ptr<WindowSystem> MakeSystemWindowSystem();
