#pragma once

#include <QColor>

#include <functional>

class QWidget;

// Tints a text area's background for a moment to acknowledge copy or paste:
// tint, a pause, the system colour again, a pause; pending window events run
// before and after each pause.
class TextFlash {
public:
    using Wait = std::function<void(int milliseconds)>;
    static constexpr int kPauseMilliseconds = 180;

    explicit TextFlash(QWidget& target);

    // Replaces the real pause (a sleep of the interface thread), for tests.
    void SetWait(Wait wait) { wait_ = std::move(wait); }

    void Run(const QColor& tint);

private:
    void SetBackground(const QColor& colour);

    QWidget& target_;
    Wait wait_;
};
