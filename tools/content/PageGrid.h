#pragma once
// How a question's page stands its lines: the usual grid (the heading, then a line every
// kPageLineHeight pixels), each line lowered or raised a few pixels so that the words a place of
// the question names stand under that place. The places never move; the lines do, evenly where
// they can: a run of lines shifts together, and where a lower line must stand further down than
// the one above it the spacing between them widens evenly. The heading keeps at least a line's
// pitch above the first line.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/gfx/Geometry.h"

namespace content {

// Each line's shift from the usual grid, by its index (0 the heading); a line past the end
// shifts as the last. Empty: the usual grid.
using PageShifts = std::vector<int>;

inline int PageShift(const PageShifts& shifts, std::size_t i) {
    return shifts.empty() ? 0 : shifts[std::min(i, shifts.size() - 1)];
}

// A place on the page's text and the line it names: its index (1 the first under the heading)
// and that line's top on the usual grid.
struct NamedLine {
    std::size_t line;
    int top;
    plat::Rect place;
};

// Where a line's words show ink, from its top: the characters of the page's 13-pixel text.
inline constexpr int kPageInkTop = 5;
inline constexpr int kPageInkBottom = 16;

// The shifts that stand each named line's words (their ink) inside its place, the line still the
// one under the place's middle: none where the usual grid does; else the least that stand them a
// pixel clear of the places' edges (where a place is high enough), the lines only ever spaced
// wider, never closer. A line whose place allows no such shift is left where the lines round it
// put it.
PageShifts PageShiftsFor(const std::vector<NamedLine>& named);

}  // namespace content
