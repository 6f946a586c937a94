#pragma once

#include <QWidget>

// A part of `window` found by its component name; null when no helper created
// it. Parts of other windows (the About window has a Memo1 too) never count.
template <typename T>
T* FindWindowPart(QWidget* window, const char* name)
{
    const QString wanted = QString::fromUtf8(name);
    for (T* part : window->findChildren<T*>(wanted)) {
        if (auto* widget = qobject_cast<QWidget*>(part); !widget || widget->window() == window) return part;
    }
    return nullptr;
}
