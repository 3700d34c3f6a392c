#pragma once
// A point and a hit rectangle in client pixels of a frame window.

namespace questions {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A hit rectangle as the tables write it ("x 5-73, y 322-389"): both ends included.
struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(Point p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    // The square of points within `tolerance` pixels of `centre` in both axes.
    static HitRect Around(Point centre, int tolerance) {
        return {centre.x - tolerance, centre.y - tolerance, centre.x + tolerance,
                centre.y + tolerance};
    }
    bool operator==(const HitRect&) const = default;
};

// A rectangle handed to a control's Create: right and bottom excluded.
struct CreateRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CreateRect&) const = default;
};

}  // namespace questions
