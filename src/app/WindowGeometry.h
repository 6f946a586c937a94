#pragma once

// Where the main window goes: docking, centring, snapping to the screen's
// edges. Sizes are those of the outer
// frame, in screen pixels.

namespace app {

struct Point {
    int left = 0;
    int top = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Only the leftmost 80 pixels stay on the screen, at its right edge.
Point RightDockPosition(const Rect& screen, Size window);
// Only the rightmost 150 pixels (the storage box) stay on the screen, or the
// whole accent bar at the left edge when the window is reduced to it.
Point LeftDockPosition(const Rect& screen, Size window, bool accentBarOnly);
Point CentredPosition(const Rect& screen, Size window);

constexpr int kSnapDistance = 20;
// `window` with any edge that lies within `distance` of the same screen edge
// moved onto it; the left and top edges win over the right and bottom ones.
Point SnappedPosition(const Rect& window, const Rect& screen, int distance = kSnapDistance);

}  // namespace app
