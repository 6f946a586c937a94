#include "app/WindowGeometry.h"

#include <cstdlib>

namespace app {

namespace {

int VerticallyCentredTop(const Rect& screen, Size window)
{
    return screen.top + screen.height / 2 - window.height / 2;
}

// The new start of a span on one axis: snapped to the screen's near end first,
// then to its far end.
int Snapped(int start, int length, int screenStart, int screenLength, int distance)
{
    if (std::abs(start - screenStart) <= distance) return screenStart;
    const int screenEnd = screenStart + screenLength;
    if (std::abs(start + length - screenEnd) <= distance) return screenEnd - length;
    return start;
}

}  // namespace

Point RightDockPosition(const Rect& screen, Size window)
{
    return {screen.left + screen.width - 80, VerticallyCentredTop(screen, window)};
}

Point LeftDockPosition(const Rect& screen, Size window, bool accentBarOnly)
{
    const int left = accentBarOnly ? screen.left : screen.left + 150 - window.width;
    return {left, VerticallyCentredTop(screen, window)};
}

Point CentredPosition(const Rect& screen, Size window)
{
    return {screen.left + (screen.width - window.width) / 2, screen.top + (screen.height - window.height) / 2};
}

Point SnappedPosition(const Rect& window, const Rect& screen, int distance)
{
    return {Snapped(window.left, window.width, screen.left, screen.width, distance),
            Snapped(window.top, window.height, screen.top, screen.height, distance)};
}

}  // namespace app
