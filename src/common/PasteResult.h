#pragma once

// How far a delivery into the target program got.
enum class PasteResult {
    NoWindow,      // nothing happened at all: no entry chosen, or no window found for it
    KeysSent,      // the target was in front; Ctrl+V or Enter went to it
    NotActivated,  // the target never took the focus: the text is on the clipboard, no key was sent
};
