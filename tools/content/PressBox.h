#pragma once
// A press's red box kept within the place the player takes the press in: a learner who presses
// anywhere in the box is marked right.

#include <algorithm>

#include "platform/gfx/Geometry.h"

namespace content {

// How far a press's red box may reach past its place, in pixels: the box's frame round a small
// place (a check box's square, a menu title) stands just off it.
inline constexpr int kPlaceRoom = 3;

// `mark`, the box round what a press lands on (a graphic, a table's row, words, a check box with
// its label), within `place` (right and bottom excluded): each edge reaching further than
// kPlaceRoom past the place's stands on the place's, so that a box round a whole graphic keeps
// the part of it inside the place. A box wholly off the place (words named beside a place on the
// blank after them) becomes the place's part on the box's line, or the place itself.
inline plat::Rect WithinPlace(const plat::Rect& mark, const plat::Rect& place) {
    const auto edge = [](int at, int bound, bool before) {
        return (before ? at < bound - kPlaceRoom : at > bound + kPlaceRoom) ? bound : at;
    };
    const plat::Rect inside{edge(mark.left, place.left, true), edge(mark.top, place.top, true),
                            edge(mark.right, place.right, false),
                            edge(mark.bottom, place.bottom, false)};
    if (inside.left < inside.right && inside.top < inside.bottom) {
        return inside;
    }
    const plat::Rect line{place.left, std::max(mark.top, place.top), place.right,
                          std::min(mark.bottom, place.bottom)};
    return line.top < line.bottom ? line : place;
}

}  // namespace content
