/*
 * Carries one paste or Enter from raising the window to sending the keys. Start either sends at
 * once or, where activation is asynchronous, returns no value and leaves the caller to repeat
 * TrySend until it gives true. Once sent_ is set, TrySend sends nothing more and AskAgain leaves
 * the windows alone.
 */
#include "directinput/PasteAttempt.h"

#include <utility>

#include "directinput/PasteChords.h"
#include "util/Clipboard.h"

namespace directinput {

PasteAttempt::PasteAttempt(WindowSystem& windows, Clipboard& clipboard, WindowHandle target,
                           std::optional<std::u16string> text)
    : windows_(windows)
    , clipboard_(clipboard)
    , target_(target)
    , text_(std::move(text))
{}

std::optional<PasteResult> PasteAttempt::Start()
{
    if (target_ == kNoWindow) return PasteResult::NoWindow;
    windows_.BringToFront(target_);
    if (text_) clipboard_.SetText(*text_);
    if (windows_.ActivatesAsynchronously()) return std::nullopt;
    SendKeys();
    return PasteResult::KeysSent;
}

bool PasteAttempt::TrySend()
{
    if (sent_) return true;
    // The focus first: reading the clipboard back is only worth it once.
    if (!windows_.HasFocus(target_)) return false;
    // Sent earlier, the keys would paste whatever the clipboard held before.
    if (text_ && clipboard_.Text() != *text_) return false;
    SendKeys();
    return true;
}

void PasteAttempt::AskAgain()
{
    if (!sent_ && target_ != kNoWindow) windows_.BringToFront(target_);
}

void PasteAttempt::SendKeys()
{
    sent_ = true;
    if (text_) windows_.SendPaste(PasteChordFor(windows_.WindowClass(target_)));
    else windows_.SendEnter();
}

}  // namespace directinput
