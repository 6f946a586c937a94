#pragma once

#include <functional>
#include <string>

// The system clipboard as plain Unicode text. Every write replaces the whole
// content; nothing restores an earlier one.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool HasText() const = 0;
    virtual std::u16string Text() const = 0;
    virtual void SetText(const std::u16string& text) = 0;
    // The same as SetText(render()), where the clipboard may call `render`
    // only when someone asks for the text; what it returns must not change.
    virtual void OfferText(std::function<std::u16string()> render) { SetText(render()); }
};
