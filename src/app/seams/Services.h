#pragma once

#include "app/seams/FileDialogService.h"
#include "app/seams/InputBoxService.h"
#include "app/seams/MessageService.h"
#include "app/seams/ScreenService.h"
#include "app/seams/ShellService.h"
#include "util/Clipboard.h"
#include "util/LegacyTextDecoder.h"

class WindowSystem;

// Everything the window reaches outside itself. The program passes the real
// implementations; tests pass scripted fakes, so nothing blocks on a modal window.
struct Services {
    MessageService& messages;
    InputBoxService& inputBox;
    FileDialogService& fileDialogs;
    Clipboard& clipboard;
    ScreenService& screen;
    ShellService& shell;
    const LegacyTextDecoder& legacyDecoder;
    // Other programs' windows and the keyboard; null when no window system can be reached.
    WindowSystem* windowSystem;
};
