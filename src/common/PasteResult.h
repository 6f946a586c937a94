#pragma once

// How far a delivery into the target program got.
enum class PasteResult {
    NoWindow,      // nothing happened at all: no entry chosen, or no window found for it
    KeysSent,      // the target was in front; the paste chord or Enter went to it
    NotActivated,  // the target never took the focus: the text is on the clipboard, no key was sent
    Pending,       // the target is still coming to the front, or an earlier delivery is: the outcome follows
};
