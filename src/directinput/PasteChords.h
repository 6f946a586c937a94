#pragma once

#include <string>

#include "platform/WindowSystem.h"

namespace directinput {

// The chord that pastes into a window of class `windowClass` (ASCII case
// ignored): terminals take Ctrl+V as a key of its own, so they paste with
// Ctrl+Shift+V, xterm and urxvt with Shift+Insert; every other window with Ctrl+V.
PasteChord PasteChordFor(const std::u16string& windowClass);

}  // namespace directinput
