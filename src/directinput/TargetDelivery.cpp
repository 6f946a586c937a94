#include "directinput/TargetDelivery.h"

#include "util/Clipboard.h"
#include "util/Text.h"

namespace directinput {

WindowHandle FindWindowByTitlePart(WindowSystem& windows, const std::u16string& pattern)
{
    const std::u16string wanted = text::AsciiUpper(pattern);
    if (wanted.empty()) return kNoWindow;
    for (WindowHandle window = windows.TopWindow(); window != kNoWindow; window = windows.NextWindow(window)) {
        std::u16string title = windows.WindowTitle(window, kTitleUnits);
        if (title.size() > kTitleUnits) title.resize(kTitleUnits);
        if (text::AsciiUpper(title).find(wanted) != std::u16string::npos) return window;
    }
    return kNoWindow;
}

WindowHandle FindTargetWindow(WindowSystem& windows, const std::u16string& entry)
{
    if (entry.empty()) return kNoWindow;
    const WindowHandle byClass = windows.FindWindowByClass(entry);
    if (byClass != kNoWindow) return byClass;
    return FindWindowByTitlePart(windows, entry);
}

PasteResult PasteIntoTargetApp(WindowSystem& windows, Clipboard& clipboard, DeliveryWait& wait,
                               const std::u16string& entry, const std::optional<std::u16string>& text)
{
    const WindowHandle target = FindTargetWindow(windows, entry);
    if (target == kNoWindow) return PasteResult::NoWindow;

    windows.BringToFront(target);
    if (text) clipboard.SetText(*text);

    if (windows.ActivatesAsynchronously()) {
        // The focus first: reading the clipboard back is only worth it once.
        const auto ready = [&] { return windows.HasFocus(target) && (!text || clipboard.Text() == *text); };
        if (!wait.Until(ready, kActivationLimit)) return PasteResult::NotActivated;
    }

    if (text) windows.SendCtrlV();
    else windows.SendEnter();
    return PasteResult::KeysSent;
}

}  // namespace directinput
