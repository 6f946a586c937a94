#include "directinput/TargetDelivery.h"

#include "directinput/PasteChords.h"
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

FoundWindow FindTarget(WindowSystem& windows, const std::u16string& entry)
{
    if (entry.empty()) return {};
    const WindowHandle byClass = windows.FindWindowByClass(entry);
    if (byClass != kNoWindow) return {byClass, false};
    const WindowHandle byTitle = FindWindowByTitlePart(windows, entry);
    return {byTitle, byTitle != kNoWindow};
}

WindowHandle FindTargetWindow(WindowSystem& windows, const std::u16string& entry)
{
    return FindTarget(windows, entry).window;
}

PasteResult PasteIntoTargetApp(WindowSystem& windows, Clipboard& clipboard, DeliveryWait& wait,
                               const std::u16string& entry, const std::optional<std::u16string>& text)
{
    return PasteIntoWindow(windows, clipboard, wait, FindTargetWindow(windows, entry), text);
}

PasteResult PasteIntoWindow(WindowSystem& windows, Clipboard& clipboard, DeliveryWait& wait, WindowHandle target,
                            const std::optional<std::u16string>& text)
{
    if (target == kNoWindow) return PasteResult::NoWindow;

    windows.BringToFront(target);
    if (text) clipboard.SetText(*text);

    if (windows.ActivatesAsynchronously()) {
        // The focus first: reading the clipboard back is only worth it once.
        const auto ready = [&] { return windows.HasFocus(target) && (!text || clipboard.Text() == *text); };
        if (!wait.Until(ready, kActivationLimit)) return PasteResult::NotActivated;
    }

    if (text) windows.SendPaste(PasteChordFor(windows.WindowClass(target)));
    else windows.SendEnter();
    return PasteResult::KeysSent;
}

}  // namespace directinput
