/*
 * Finds the line that each edge of a table shows and hands it to the cells on both sides of it and
 * to the table. ResolveBorders walks the grid twice, first along each row for the vertical lines,
 * then along the boundaries between rows for the horizontal ones. For each edge it looks up what
 * the sides state and lets ShownLine choose by weight, then by place in kStyles, then by colour.
 * Cells get their lines during the walk; the table's six come last, since each depends on all the
 * edges gathered for its kind.
 */
#include "platform/office/TableBorders.h"

#include <algorithm>

namespace plat::office::tables {

using namespace Word;

namespace {

// The border styles in the word processor's order of precedence, each with its number in
// the weight of a line (width x number); dotted and dashed lines weigh 1 whatever their width.
struct StyleRank {
    const char* name;
    int number;
};
// The position in this array is the precedence, so reordering the rows changes which style wins a
// tie. The number is separate from it and feeds only the weight; 0 marks the styles whose weight
// is fixed at 1.
constexpr StyleRank kStyles[] = {
    {"single", 1},
    {"thick", 2},
    {"double", 3},
    {"dotted", 0},
    {"dashed", 0},
    {"dotDash", 8},
    {"dotDotDash", 9},
    {"triple", 10},
    {"thinThickSmallGap", 11},
    {"thickThinSmallGap", 12},
    {"thinThickThinSmallGap", 13},
    {"thinThickMediumGap", 14},
    {"thickThinMediumGap", 15},
    {"thinThickThinMediumGap", 16},
    {"thinThickLargeGap", 17},
    {"thickThinLargeGap", 18},
    {"thinThickThinLargeGap", 19},
    {"wave", 20},
    {"doubleWave", 21},
    {"dashSmallGap", 0},
    {"dashDotStroked", 23},
    {"threeDEmboss", 24},
    {"threeDEngrave", 25},
    {"outset", 26},
    {"inset", 27},
};
constexpr int kStyleCount = int(sizeof kStyles / sizeof kStyles[0]);

int Precedence(const std::string& style) {
    for (int i = 0; i < kStyleCount; ++i) {
        if (style == kStyles[i].name) {
            return i;
        }
    }
    return kStyleCount;  // art borders and unknown names come last
}

// A style not in the table counts with number 1, like single. A single line of width 12 and a
// double line of width 4 both weigh 12, so the choice between them falls to Precedence, where
// single comes first.
long Weight(const StoredLine& l) {
    int rank = Precedence(l.style);
    int number = rank < kStyleCount ? kStyles[rank].number : 1;
    return number == 0 ? 1 : long(l.border.LineWidth) * number;
}

// Null, a side stated nowhere, is neither hidden nor shown: it gives way to the other side, while
// nil suppresses the line whatever the other side states.
bool Hidden(const StoredLine* l) {
    return l && l->style == "nil";
}
bool Shows(const StoredLine* l) {
    return l && l->border.LineStyle != wdLineStyleNone && !Hidden(l);
}

// The colour rules of the word processor: the smaller brightness wins (R+B+2G, then B+2G,
// then G). Automatic is black.
bool Darker(int bgrA, int bgrB) {
    auto parts = [](int bgr, int& r, int& g, int& b) {
        // Negative values and wdUndefined carry no colour bytes, so they are replaced before the
        // bytes are taken apart.
        if (bgr < 0 || bgr == wdUndefined) {
            bgr = 0;
        }
        r = bgr & 0xFF;
        g = (bgr >> 8) & 0xFF;
        b = (bgr >> 16) & 0xFF;
    };
    int ra, ga, ba, rb, gb, bb;
    parts(bgrA, ra, ga, ba);
    parts(bgrB, rb, gb, bb);
    if (ra + ba + 2 * ga != rb + bb + 2 * gb) {
        return ra + ba + 2 * ga < rb + bb + 2 * gb;
    }
    if (ba + 2 * ga != bb + 2 * gb) {
        return ba + 2 * ga < bb + 2 * gb;
    }
    return ga < gb;
}

// A single differing edge makes all three fields undefined, even if the lines differ in one field
// only. With no edge of the kind at all, the caller's fallback is returned.
Border Agree(const std::vector<Border>& edges, const Border& otherwise) {
    if (edges.empty()) {
        return otherwise;
    }
    for (const Border& e : edges) {
        if (!(e == edges.front())) {
            return {wdUndefined, wdUndefined, wdUndefined};
        }
    }
    return edges.front();
}

}  // namespace

// The order of the arguments matters only in a full tie, where a is kept; ResolveBorders passes
// the left or upper cell's side as a. For an edge of the table b is null, so a is shown unless it
// is hidden or none.
Border ShownLine(const StoredLine* a, const StoredLine* b) {
    if (Hidden(a) || Hidden(b)) {
        return {};
    }
    if (!Shows(a)) {
        return Shows(b) ? b->border : Border{};
    }
    if (!Shows(b)) {
        return a->border;
    }
    long wa = Weight(*a), wb = Weight(*b);
    if (wa != wb) {
        return wa > wb ? a->border : b->border;
    }
    int pa = Precedence(a->style), pb = Precedence(b->style);
    if (pa != pb) {
        return pa < pb ? a->border : b->border;
    }
    return Darker(b->border.Color, a->border.Color) ? b->border : a->border;
}

void ResolveBorders(const StoredTable& stored, TableData& table) {
    constexpr int kTop = 0, kLeft = 1, kBottom = 2, kRight = 3, kInsideH = 4, kInsideV = 5;
    // A cell's side as it is stated: its own, else the table's for where the side lies.
    auto stated = [&](int cell, int side, bool outer) -> const StoredLine* {
        const auto& own = stored.cells[cell - 1].side[side];
        // A cell side stored with no line counts as not stated and falls through to the table's
        // line. Nil is the exception: it must reach ShownLine to hide the edge.
        if (own && (own->border.LineStyle != wdLineStyleNone || own->style == "nil")) {
            return &*own;
        }
        int tableSide = outer ? side : (side == kTop || side == kBottom) ? kInsideH : kInsideV;
        const auto& t = stored.side[tableSide];
        return t ? &*t : nullptr;
    };
    auto set = [&](int cell, int side, const Border& b) {
        // Sides 0 to 5 map to the border indexes -1 to -6, for cells and table alike. Where a cell
        // meets several neighbours on one side, each edge writes here and the last one walked
        // stays, while the edges lists keep them all.
        table.cells[cell - 1].Borders.Item(-(side + 1)) = b;
    };
    std::vector<Border> edges[6];
    const auto& grid = stored.grid;
    int rows = int(grid.size());
    for (int r = 0; r < rows; ++r) {
        int width = int(grid[r].size());
        int lastCell = 0;
        for (int g = 0; g < width; ++g) {
            int here = grid[r][g];
            if (here == 0) {
                continue;
            }
            // Cell numbers start at 1, so 0 can stand for both the space before the first column
            // and a position without a cell.
            int left = g > 0 ? grid[r][g - 1] : 0;
            if (left == here) {
                continue;  // inside a spanning cell
            }
            if (left == 0) {
                Border b = ShownLine(stated(here, kLeft, true), nullptr);
                set(here, kLeft, b);
                edges[kLeft].push_back(b);
            } else {
                Border b = ShownLine(stated(left, kRight, false), stated(here, kLeft, false));
                set(left, kRight, b);
                set(here, kLeft, b);
                edges[kInsideV].push_back(b);
            }
            lastCell = here;
        }
        // The right edge is known only once the row has been walked, because a short row can end
        // in zeros. A row without cells adds no edge.
        if (lastCell != 0) {
            Border b = ShownLine(stated(lastCell, kRight, true), nullptr);
            set(lastCell, kRight, b);
            edges[kRight].push_back(b);
        }
    }
    // Here r names the boundary above row r, so the loop runs one step past the last row to reach
    // the bottom of the table. Neighbouring rows may differ in length, hence the larger width and
    // the bounds checks on both.
    for (int r = 0; r <= rows; ++r) {
        int width =
            std::max(r > 0 ? int(grid[r - 1].size()) : 0, r < rows ? int(grid[r].size()) : 0);
        for (int g = 0; g < width; ++g) {
            int above = r > 0 && g < int(grid[r - 1].size()) ? grid[r - 1][g] : 0;
            int below = r < rows && g < int(grid[r].size()) ? grid[r][g] : 0;
            if (above == below) {
                continue;  // inside a vertically merged cell, or no cell at all
            }
            // One edge is recorded per pair of cells. With row 1 1 2 above row 3 4 4 the pairs are
            // 1-3, 1-4 and 2-4, all new; with 1 1 above 3 3 the second column repeats the first
            // and is skipped.
            bool spanned =
                g > 0 &&
                above == (r > 0 && g - 1 < int(grid[r - 1].size()) ? grid[r - 1][g - 1] : 0) &&
                below == (r < rows && g - 1 < int(grid[r].size()) ? grid[r][g - 1] : 0);
            if (spanned) {
                continue;  // the same pair of cells as the grid column before
            }
            if (above == 0) {
                Border b = ShownLine(stated(below, kTop, true), nullptr);
                set(below, kTop, b);
                // A cell below a shorter row also has nothing above it and takes the table's top
                // line, but only the first boundary counts for what the table reports as its top.
                if (r == 0) {
                    edges[kTop].push_back(b);
                }
            } else if (below == 0) {
                Border b = ShownLine(stated(above, kBottom, true), nullptr);
                set(above, kBottom, b);
                // Likewise, a cell above a shorter row gets the table's bottom line without
                // counting towards the table's own bottom.
                if (r == rows) {
                    edges[kBottom].push_back(b);
                }
            } else {
                Border b = ShownLine(stated(above, kBottom, false), stated(below, kTop, false));
                set(above, kBottom, b);
                set(below, kTop, b);
                edges[kInsideH].push_back(b);
            }
        }
    }
    for (int side = 0; side < 6; ++side) {
        // Matters for kinds without edges: a table of one row has no inner horizontal edge, so it
        // reports its stored insideH line, or an empty border if that is nil or absent.
        Border otherwise = stored.side[side] && stored.side[side]->style != "nil"
                               ? stored.side[side]->border
                               : Border{};
        table.borders.Item(-(side + 1)) = Agree(edges[side], otherwise);
    }
}

}  // namespace plat::office::tables
