#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "common/PasteResult.h"
#include "platform/WindowSystem.h"

class Clipboard;

namespace directinput {

// The title search walks at most this many UTF-16 units of each title.
constexpr std::size_t kTitleUnits = 254;

// How long an asynchronous activation may take before the delivery gives up.
constexpr std::chrono::milliseconds kActivationLimit{500};

// The first top-level window from the top of the Z-order whose title contains
// `pattern`, only 'a'..'z' folded to capitals; none for an empty pattern.
WindowHandle FindWindowByTitlePart(WindowSystem& windows, const std::u16string& pattern);

// The window an application-list entry names: first as a class name, then as
// part of a title. An empty entry names no window.
WindowHandle FindTargetWindow(WindowSystem& windows, const std::u16string& entry);

struct FoundWindow {
    WindowHandle window = kNoWindow;
    bool byTitle = false;  // a title search is a guess the user should see
};
FoundWindow FindTarget(WindowSystem& windows, const std::u16string& entry);

// Lets the caller's event loop run while a delivery waits for the target.
class DeliveryWait {
public:
    virtual ~DeliveryWait() = default;
    // True as soon as `ready` holds; false once `limit` has passed without it.
    virtual bool Until(const std::function<bool()>& ready, std::chrono::milliseconds limit) = 0;
};

using ::PasteResult;

// Brings the window named by `entry` to the front, puts `text` on the
// clipboard and synthesises the paste chord of the window's class; without a text, synthesises Enter alone.
// Where activation is asynchronous the keys wait, bounded, until the target
// holds the focus and the clipboard holds the text, so they never land in
// whatever window happened to have the focus.
PasteResult PasteIntoTargetApp(WindowSystem& windows, Clipboard& clipboard, DeliveryWait& wait,
                               const std::u16string& entry, const std::optional<std::u16string>& text);

// The same into a window already found; kNoWindow gives NoWindow.
PasteResult PasteIntoWindow(WindowSystem& windows, Clipboard& clipboard, DeliveryWait& wait, WindowHandle target,
                            const std::optional<std::u16string>& text);

}  // namespace directinput
