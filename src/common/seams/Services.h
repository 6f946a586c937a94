#pragma once

#include "common/seams/FileDialogService.h"
#include "common/seams/InputBoxService.h"
#include "common/seams/MessageService.h"
#include "common/seams/ScreenService.h"
#include "common/seams/ShellService.h"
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
    // Other programs' windows and the keyboard; one that finds nothing when no
    // window system can be reached.
    WindowSystem& windowSystem;
};
