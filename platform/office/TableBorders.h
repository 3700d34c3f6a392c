#pragma once
// The lines of a word-processor table as the word processor shows them. A line between two
// cells is one edge that both cells, and the table, may state: the left cell's right border and
// the right cell's left border (the upper cell's bottom and the lower cell's top), each taken
// from the table (tblBorders: insideH/insideV inside, top/left/bottom/right at the edges) where
// the cell states none. The word processor's rules for conflicting borders decide which one is
// shown: "none" gives way to the other side, "nil" hides the line, else the heavier line (width
// x style number) wins, then the style listed first, then the darker colour. Every cell then
// reports the shown line on each of its sides, and the table reports, for each kind of edge,
// the line all its edges agree on (wdUndefined where they differ).

#include <optional>
#include <string>
#include <vector>

#include "platform/office/Word.h"

namespace plat::office::tables {

// One side as stored: the line and the name of its style (w:val).
struct StoredLine {
    Word::Border border;
    std::string style;  // "single", "double", "nil", ...
};

// What a table states: the cells' own sides (tcBorders, absent where not stated) and the
// table's six (tblBorders).
struct StoredCell {
    std::optional<StoredLine> side[4];  // top, left, bottom, right (-wdBorderTop - 1 ...)
};
struct StoredTable {
    std::optional<StoredLine> side[6];  // top, left, bottom, right, insideH, insideV
    std::vector<StoredCell> cells;      // in the table's cell order
    // grid[r][g]: the 1-based cell that covers row r, grid column g (a vertically merged cell
    // covers several rows, a spanning cell several columns); 0 where a short row has no cell.
    std::vector<std::vector<int>> grid;
};

// Fills each cell's Borders with the lines shown on its sides and the table's Borders.
void ResolveBorders(const StoredTable& stored, Word::TableData& table);

// The shown line of one edge between two sides as they are stated (null: stated nowhere).
Word::Border ShownLine(const StoredLine* a, const StoredLine* b);

}  // namespace plat::office::tables
