#include "tools/content/PageGrid.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <utility>

namespace content {

namespace {

// The red box round a place's words is drawn with a frame three pixels wide over its edges, a
// pixel outside them and two inside (its foot's edge lies below the place's last row): the words'
// ink, and the pale row above it, stand clear of it this far inside the place.
constexpr int kFrameTop = 3;
constexpr int kFrameBottom = 2;

// How far a line's ink stands inside its place's top and foot.
struct Room {
    int top;
    int bottom;
};

// Clear of the red box's frame where the place is high enough, else `spare` pixels from the
// place's edges where it is high enough for those, else touching them.
Room RoomIn(const plat::Rect& p, int spare) {
    if (p.Height() >= kPageInkBottom - kPageInkTop + kFrameTop + kFrameBottom) {
        return {kFrameTop, kFrameBottom};
    }
    const int room = p.Height() >= kPageInkBottom - kPageInkTop + 2 * spare ? spare : 0;
    return {room, room};
}

// The shifts each named line allows, by line: its ink inside every place that names it, as far
// from the place's edges as RoomIn gives with `spare`, and the place's middle still on it (a line
// answers from 2 pixels above its top to 24 below).
std::map<std::size_t, std::pair<int, int>> Allowed(const std::vector<NamedLine>& named, int spare) {
    std::map<std::size_t, std::pair<int, int>> allowed;
    for (const NamedLine& n : named) {
        if (n.line == 0) {
            continue;
        }
        const plat::Rect& p = n.place;
        const int middle = (p.top + p.bottom) / 2;
        const Room room = RoomIn(p, spare);
        const int lo = std::max(p.top - n.top - kPageInkTop + room.top, middle - n.top - 23);
        const int hi =
            std::min(p.bottom - n.top - kPageInkBottom - room.bottom, middle - n.top + 2);
        if (lo > hi) {
            continue;  // a place lower than the words: no shift stands them in it
        }
        auto [at, added] = allowed.emplace(n.line, std::pair{lo, hi});
        if (!added) {
            const std::pair<int, int> both{std::max(at->second.first, lo),
                                           std::min(at->second.second, hi)};
            if (both.first <= both.second) {
                at->second = both;
            }
        }
    }
    return allowed;
}

}  // namespace

PageShifts PageShiftsFor(const std::vector<NamedLine>& named) {
    // A page whose words already stand inside their places (clear of the red boxes' frames where
    // the places are high enough) keeps the usual grid; else the lines move until they stand a
    // pixel clear of the places' edges, or of the frames.
    const auto inside = Allowed(named, 0);
    if (std::all_of(inside.begin(), inside.end(), [](const auto& line) {
            return line.second.first <= 0 && line.second.second >= 0;
        })) {
        return {};
    }
    const std::map<std::size_t, std::pair<int, int>> allowed = Allowed(named, 1);
    if (allowed.empty()) {
        return {};
    }
    // A line stands no lower than the lines below it allow (the spacing only ever widens).
    std::map<std::size_t, int> highest;
    int below = INT_MAX;
    for (auto it = allowed.rbegin(); it != allowed.rend(); ++it) {
        below = std::min(below, it->second.second);
        highest[it->first] = below;
    }
    // Line by line, the shift nearest the one above that its place allows.
    std::map<std::size_t, int> chosen;
    int shift = 0;
    bool first = true;
    for (const auto& [line, range] : allowed) {
        const int lo = range.first;
        const int hi = std::min(range.second, highest[line]);
        if (lo > hi) {
            chosen[line] = shift;  // places at odds with the lines above: left as they fall
            continue;
        }
        shift = first ? std::clamp(0, lo, hi) : std::clamp(shift, lo, hi);
        first = false;
        chosen[line] = shift;
    }
    // The heading and the lines before the first named line move with it; the spacing between
    // two named lines widens evenly over the lines between them; the lines after the last move
    // with it.
    const std::size_t last = chosen.rbegin()->first;
    PageShifts shifts(last + 1, chosen.begin()->second);
    auto next = chosen.begin();
    for (auto it = chosen.begin(); it != chosen.end(); it = next) {
        next = std::next(it);
        if (next == chosen.end()) {
            break;
        }
        const int from = it->second;
        const int to = next->second;
        const int lines = static_cast<int>(next->first - it->first);
        for (std::size_t i = it->first; i <= next->first; ++i) {
            shifts[i] = from + (to - from) * static_cast<int>(i - it->first) / lines;
        }
    }
    // The heading stands at least a line's pitch (26) above the first line under it (34 on the
    // usual grid).
    shifts[0] = std::min(0, shifts[1] + 8);
    return shifts;
}

}  // namespace content
