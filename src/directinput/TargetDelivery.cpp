#include "directinput/TargetDelivery.h"

#include "directinput/PasteAttempt.h"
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
    PasteAttempt attempt(windows, clipboard, target, text);
    if (const std::optional<PasteResult> outcome = attempt.Start()) return *outcome;
    return wait.Until([&] { return attempt.TrySend(); }, kActivationLimit) ? PasteResult::KeysSent
                                                                           : PasteResult::NotActivated;
}

}  // namespace directinput
