#pragma once

#include <optional>
#include <string>

#include "common/PasteResult.h"
#include "platform/WindowSystem.h"

class Clipboard;

namespace directinput {

// One delivery into a window already found, in steps, so that the caller's
// event loop runs between them while the target comes to the front: the
// target fetches the clipboard from us, and our window repaints and closes.
class PasteAttempt {
public:
    // Without a text the attempt sends Enter alone.
    PasteAttempt(WindowSystem& windows, Clipboard& clipboard, WindowHandle target, std::optional<std::u16string> text);

    // Brings the target to the front and puts the text on the clipboard. The
    // outcome when it is known at once (activation takes effect before the
    // call returns); none while the target is still on its way to the front.
    std::optional<PasteResult> Start();

    // Sends the keys as soon as the target holds the focus and the clipboard
    // holds the text, never before, and never twice. True once they are sent.
    bool TrySend();

    // Asks once more for the target to come to the front: a click in our own
    // window may have taken the focus back before the target got it.
    void AskAgain();

    WindowHandle Target() const { return target_; }

private:
    void SendKeys();

    WindowSystem& windows_;
    Clipboard& clipboard_;
    const WindowHandle target_;
    const std::optional<std::u16string> text_;
    bool sent_ = false;
};

}  // namespace directinput
