#pragma once

#include <QRect>

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The primary display, its full width and height in pixels.
    virtual QRect PrimaryScreenGeometry() const = 0;
};
