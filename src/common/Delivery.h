#pragma once

#include <QString>

#include "common/PasteResult.h"

// Hands a text out: straight into the target program chosen on the direct
// input page, or to the clipboard. Callers pass the text itself: a caption is
// read where the click happens.
class Delivery {
public:
    virtual ~Delivery() = default;

    // Whether direct input is on.
    virtual bool DirectInputOn() const = 0;

    // Into the target program, pasted with Ctrl+V, in either mode.
    virtual PasteResult Deliver(const QString& text) = 0;
    // The Enter key alone, into the target program.
    virtual PasteResult DeliverEnter() = 0;
    virtual void Copy(const QString& text) = 0;

    // The choosing handlers' contract: deliver while direct input is on, copy
    // while it is off.
    void DeliverOrCopy(const QString& text)
    {
        if (DirectInputOn()) Deliver(text);
        else Copy(text);
    }
    // Enter goes out only while direct input is on.
    void DeliverEnterIfOn()
    {
        if (DirectInputOn()) DeliverEnter();
    }
};
