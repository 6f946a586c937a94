#pragma once

#include <memory>

#include "platform/WindowSystem.h"

// The window system of the X display `displayName` (the DISPLAY variable when
// null); nullptr when the display cannot be opened.
std::unique_ptr<WindowSystem> MakeX11WindowSystem(const char* displayName);
