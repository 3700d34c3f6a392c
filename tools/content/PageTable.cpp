#include "tools/content/PageTable.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/PageDocument.h"
#include "tools/content/WriterPicture.h"

namespace content {

// Removes grid line `i + 1` of `lines` (the cell from lines[i] to lines[i + 1] goes) and draws
// the rest closer; the removed width.
int TableDropCell(std::vector<int>& lines, std::size_t i) {
    const int width = lines[i + 1] - lines[i];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
        lines[k] -= width;
    }
    return width;
}

// Adds a cell as wide as the one from lines[i] to lines[i + 1], before or after it; the added
// width.
int TableAddCell(std::vector<int>& lines, std::size_t i, bool after) {
    const int width = lines[i + 1] - lines[i];
    const std::size_t at = after ? i + 1 : i;
    for (std::size_t k = at; k < lines.size(); ++k) {
        lines[k] += width;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at] - width);
    return width;
}

void TableFitRows(FrameScene::Thing& t) {
    const std::vector<int> was = t.ys;
    int grown = 0;
    for (std::size_t row = 0; row + 1 < was.size(); ++row) {
        std::size_t lines = 1;
        for (std::size_t col = 0; col + 1 < t.xs.size(); ++col) {
            if (const std::string* text = TableCellText(t, col, row); text != nullptr) {
                const int room = t.xs[col + 1] - t.xs[col] - WriterPicture::kTableTextPad;
                lines = std::max(lines, WriterPicture::TableTextLines(*text, room).size());
            }
        }
        const int need = static_cast<int>(lines) * WriterPicture::kTableLineHeight + 4;
        grown += lines > 1 ? std::max(0, need - (was[row + 1] - was[row])) : 0;
        t.ys[row + 1] = was[row + 1] + grown;
    }
    if (grown == 0) {
        return;
    }
    // A place in the table moves down by what the rows above it grew.
    const auto y = [&](int v) {
        int by = 0;
        for (std::size_t k = 0; k < was.size() && was[k] <= v; ++k) {
            by = t.ys[k] - was[k];
        }
        return v + by;
    };
    for (std::vector<plat::Rect>* boxes : {&t.cells, &t.picked}) {
        for (plat::Rect& box : *boxes) {
            box = {box.left, y(box.top), box.right, y(box.bottom)};
        }
    }
    for (auto& [a, b] : t.strokes) {
        a.y = y(a.y);
        b.y = y(b.y);
    }
    t.at.bottom = y(t.at.bottom);
}

// The cell of `lines` that holds `v`.
std::optional<std::size_t> TableCellAt(const std::vector<int>& lines, int v) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] <= v && v < lines[i + 1]) {
            return i;
        }
    }
    return std::nullopt;
}

// The cell of a table under `p`: its column and grid row (0 the head).
std::optional<std::pair<std::size_t, std::size_t>> TableCellUnder(const FrameScene::Thing& t,
                                                                  plat::Point p) {
    const std::optional<std::size_t> col = TableCellAt(t.xs, p.x);
    const std::optional<std::size_t> row = TableCellAt(t.ys, p.y);
    if (!col || !row) {
        return std::nullopt;
    }
    return std::make_pair(*col, *row);
}

std::optional<std::pair<std::size_t, std::size_t>> TableCellFrom(const FrameScene::Thing& t,
                                                                 const plat::Rect& place) {
    const auto first = [](const std::vector<int>& lines, int from, int to) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const int covered = std::min(to, lines[i + 1]) - std::max(from, lines[i]);
            if (2 * covered >= lines[i + 1] - lines[i]) {
                return std::optional(i);
            }
        }
        return std::optional<std::size_t>();
    };
    const std::optional<std::size_t> col = first(t.xs, place.left, place.right);
    const std::optional<std::size_t> row = first(t.ys, place.top, place.bottom);
    if (!col || !row) {
        return TableCellUnder(t, {(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    }
    return std::make_pair(*col, *row);
}

std::string* TableCellText(FrameScene::Thing& t, std::size_t col, std::size_t row) {
    std::vector<std::string>* cells = row == 0                  ? &t.heads
                                      : row - 1 < t.rows.size() ? &t.rows[row - 1]
                                                                : nullptr;
    return cells != nullptr && col < cells->size() ? &(*cells)[col] : nullptr;
}

plat::Rect TableTextBox(const FrameScene::Thing& t, std::size_t col, std::size_t row,
                        const std::string& text) {
    const int half = WriterPicture::TableTextWidth(text) / 2 + 2;
    const plat::Point mid{(t.xs[col] + t.xs[col + 1]) / 2, (t.ys[row] + t.ys[row + 1]) / 2};
    return {mid.x - half, mid.y - 9, mid.x + half + 1, mid.y + 9};
}

bool ActsOnCellsSelected(const std::string& command) {
    return command == "横向求和" || command == "横向求平均值" || command == "创建图表" ||
           command == "自动填充数据" || command == "合并表元";
}

bool ActsOnWholeTable(const std::string& command) {
    return command == "表格外观" || command == "在文字下" || command == "浮于文字上方" ||
           command == "尾随文字段" || command == "右/下绕排" || command == "两边不绕排" ||
           command == "不影响排文" || command == "行列转置";
}

bool RightPressesTableSelected(const std::string& command) {
    return command == "等宽";
}

std::vector<plat::Rect> TableCells(const FrameScene::Thing& t) {
    std::vector<plat::Rect> cells;
    for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
        for (std::size_t k = 0; k + 1 < t.ys.size(); ++k) {
            cells.push_back({t.xs[c], t.ys[k], t.xs[c + 1], t.ys[k + 1]});
        }
    }
    return cells;
}

// 横向求和 and 横向求平均值: each row's figures added up (or averaged) in its last cell.
void TableCompute(FrameScene::Thing& t, bool average, const plat::Rect& selected) {
    // The total's column: the last with a head.
    std::size_t total = t.heads.size();
    while (total > 0 && t.heads[total - 1].empty()) {
        --total;
    }
    if (total == 0) {
        return;
    }
    --total;
    // The rows the selection covers (grid row k + 1 between t.ys[k + 1] and t.ys[k + 2]).
    std::vector<bool> chosen(t.rows.size(), false);
    for (std::size_t k = 0; k < t.rows.size() && k + 2 < t.ys.size(); ++k) {
        const int middle = (t.ys[k + 1] + t.ys[k + 2]) / 2;
        chosen[k] = middle >= selected.top && middle < selected.bottom;
    }
    if (std::none_of(chosen.begin(), chosen.end(), [](bool c) { return c; })) {
        chosen.assign(t.rows.size(), true);
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::vector<std::string>& row = t.rows[r];
        if (!chosen[r]) {
            continue;
        }
        int sum = 0;
        int count = 0;
        for (std::size_t k = 0; k < total && k < row.size(); ++k) {
            if (!row[k].empty() && std::all_of(row[k].begin(), row[k].end(),
                                               [](char c) { return c >= '0' && c <= '9'; })) {
                sum += std::stoi(row[k]);
                ++count;
            }
        }
        if (count > 0 && total < row.size()) {
            if (average) {
                // Rounded to hundredths: 227 / 3 is 75.67, not 75.66.
                const int hundredths = (sum * 100 + count / 2) / count;
                const int cents = hundredths % 100;
                row[total] = std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") +
                             std::to_string(cents);
            } else {
                row[total] = std::to_string(sum);
            }
        }
    }
}

void TableChartData(const FrameScene::Thing& t, bool by_rows, FrameScene::Thing& chart) {
    const auto figure = [](const std::string& text) {
        return !text.empty() && text.size() <= 8 &&
               std::all_of(text.begin(), text.end(),
                           [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    };
    std::set<std::size_t> rows;
    std::set<std::size_t> cols;
    for (const plat::Rect& cell : t.picked) {
        const plat::Point middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        if (const auto at = TableCellUnder(t, middle); at && at->second > 0) {
            cols.insert(at->first);
            rows.insert(at->second);
        }
    }
    if (rows.empty()) {
        for (std::size_t r = 1; r <= t.rows.size(); ++r) {
            rows.insert(r);
        }
        for (std::size_t c = 0; c < t.heads.size(); ++c) {
            cols.insert(c);
        }
    }
    FrameScene::Thing self = t;  // (read through TableCellText)
    // The columns of figures in every row taken, and the rows named in their first cell.
    std::erase_if(cols, [&](std::size_t c) {
        return std::any_of(rows.begin(), rows.end(), [&](std::size_t r) {
            const std::string* text = TableCellText(self, c, r);
            return text == nullptr || !figure(*text);
        });
    });
    std::erase_if(rows, [&](std::size_t r) {
        const std::string* name = TableCellText(self, 0, r);
        return name == nullptr || name->empty();
    });
    chart.heads.clear();
    chart.rows.clear();
    if (rows.empty() || cols.empty()) {
        return;
    }
    const std::vector<std::size_t> across =
        by_rows ? std::vector<std::size_t>(cols.begin(), cols.end())
                : std::vector<std::size_t>(rows.begin(), rows.end());
    const std::vector<std::size_t> series =
        by_rows ? std::vector<std::size_t>(rows.begin(), rows.end())
                : std::vector<std::size_t>(cols.begin(), cols.end());
    for (const std::size_t a : across) {
        chart.heads.push_back(*TableCellText(self, by_rows ? a : 0, by_rows ? 0 : a));
    }
    for (const std::size_t s : series) {
        std::vector<std::string> line{*TableCellText(self, by_rows ? 0 : s, by_rows ? s : 0)};
        for (const std::size_t a : across) {
            line.push_back(*TableCellText(self, by_rows ? a : s, by_rows ? s : a));
        }
        chart.rows.push_back(line);
    }
}

void TableMerge(FrameScene::Thing& t) {
    if (t.picked.size() < 2) {
        return;
    }
    plat::Rect block = t.picked.front();
    for (const plat::Rect& cell : t.picked) {
        block = {std::min(block.left, cell.left), std::min(block.top, cell.top),
                 std::max(block.right, cell.right), std::max(block.bottom, cell.bottom)};
    }
    // A block that takes in one merged before stands for both.
    std::erase_if(t.merged, [&block](const plat::Rect& m) {
        return m.left >= block.left && m.right <= block.right && m.top >= block.top &&
               m.bottom <= block.bottom;
    });
    t.merged.push_back(block);
    t.picked = {block};
}

namespace {

// The columns and body rows (indexes into `t.rows`) whose middles `place` covers.
std::pair<std::vector<std::size_t>, std::vector<std::size_t>> BodyUnder(const FrameScene::Thing& t,
                                                                        const plat::Rect& place) {
    std::vector<std::size_t> cols;
    std::vector<std::size_t> rows;
    for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
        const int middle = (t.xs[c] + t.xs[c + 1]) / 2;
        if (middle >= place.left && middle <= place.right) {
            cols.push_back(c);
        }
    }
    for (std::size_t k = 1; k + 1 < t.ys.size() && k - 1 < t.rows.size(); ++k) {
        const int middle = (t.ys[k] + t.ys[k + 1]) / 2;
        if (middle >= place.top && middle <= place.bottom) {
            rows.push_back(k - 1);
        }
    }
    return {cols, rows};
}

bool IsFigure(const std::string& text) {
    return !text.empty() && text.size() <= 8 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void TableLeaveForFill(FrameScene::Thing& t, const plat::Rect& place) {
    const auto [cols, rows] = BodyUnder(t, place);
    for (const std::size_t c : cols) {
        int figures = 0;
        for (const std::size_t r : rows) {
            if (c < t.rows[r].size() && IsFigure(t.rows[r][c]) && ++figures > 2) {
                t.rows[r][c].clear();
            }
        }
    }
}

void TableFillSeries(FrameScene::Thing& t, const plat::Rect& place) {
    const auto [cols, rows] = BodyUnder(t, place);
    for (const std::size_t c : cols) {
        std::vector<int> above;
        for (const std::size_t r : rows) {
            if (c >= t.rows[r].size()) {
                continue;
            }
            std::string& cell = t.rows[r][c];
            if (IsFigure(cell)) {
                above.push_back(std::stoi(cell));
            } else if (cell.empty() && !above.empty()) {
                const int step = above.size() >= 2 ? above.back() - above[above.size() - 2] : 1;
                above.push_back(above.back() + step);
                cell = std::to_string(above.back());
            }
        }
    }
}

void TableMisplaceFigures(FrameScene::Thing& t, const plat::Rect& cut, const plat::Rect& paste) {
    const auto [cols, rows] = BodyUnder(t, cut);
    const auto from = TableCellFrom(t, paste);
    if (cols.empty() || rows.empty() || !from || from->second == 0 ||
        std::find(cols.begin(), cols.end(), from->first) != cols.end()) {
        return;
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::size_t row = from->second - 1 + k;
            const std::size_t col = from->first + i;
            if (row >= t.rows.size() || col >= t.rows[row].size() ||
                cols[i] >= t.rows[rows[k]].size()) {
                continue;
            }
            t.rows[rows[k]][cols[i]] = std::exchange(t.rows[row][col], std::string());
        }
    }
}

void TableTotalTypedAside(FrameScene::Thing& t, plat::Point from, plat::Point to) {
    const auto source = TableCellUnder(t, from);
    const auto target = TableCellUnder(t, to);
    if (!source || !target || source->second != target->second || source->second == 0 ||
        source->first == target->first || target->first >= t.heads.size() ||
        t.heads[target->first] != "合计" || source->second - 1 >= t.rows.size()) {
        return;
    }
    const std::size_t total = target->first;
    const std::size_t moved = source->first;
    std::vector<std::string>& row = t.rows[source->second - 1];
    if (moved >= row.size() || !IsFigure(row[moved]) || total >= row.size() ||
        !row[total].empty()) {
        return;
    }
    // The figures of a row but its total's, those of the columns `but` leaves out too.
    const auto figures = [total](const std::vector<std::string>& cells, std::size_t but) {
        std::vector<std::size_t> at;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c != total && c != but && IsFigure(cells[c])) {
                at.push_back(c);
            }
        }
        return at;
    };
    const int sum = std::stoi(row[moved]);
    const std::vector<std::size_t> rest = figures(row, moved);
    int had = 0;
    for (const std::size_t c : rest) {
        had += std::stoi(row[c]);
    }
    if (rest.empty() || had <= 0 || sum < static_cast<int>(rest.size())) {
        return;
    }
    // The rest scaled to add up to the total, the last taking what rounding leaves.
    int given = 0;
    for (std::size_t k = 0; k < rest.size(); ++k) {
        const int figure =
            k + 1 == rest.size() ? sum - given : std::max(1, std::stoi(row[rest[k]]) * sum / had);
        row[rest[k]] = std::to_string(figure);
        given += figure;
    }
    for (std::vector<std::string>& other : t.rows) {
        if (&other == &row || total >= other.size() || !other[total].empty()) {
            continue;
        }
        int added = 0;
        const std::vector<std::size_t> at = figures(other, total);
        for (const std::size_t c : at) {
            added += std::stoi(other[c]);
        }
        if (!at.empty()) {
            other[total] = std::to_string(added);
        }
    }
}

bool WorksOnFigures(const std::string& command) {
    return command == "横向求和" || command == "横向求平均值" || command == "创建图表";
}

void TableLeaveTotals(FrameScene::Thing& t) {
    const auto totals = [&t](const plat::Rect& cell) {
        const auto at = TableCellUnder(t, {(cell.left + cell.right) / 2, cell.top + 1});
        return at && at->first < t.heads.size() &&
               (t.heads[at->first] == "合计" || t.heads[at->first] == "平均");
    };
    if (!std::all_of(t.picked.begin(), t.picked.end(), totals)) {
        std::erase_if(t.picked, totals);
    }
}

// 行列转置: the rows become the columns, in the table's room, the head row first still.
void TableTranspose(FrameScene::Thing& t, int room_bottom) {
    std::vector<std::vector<std::string>> grid{t.heads};
    grid.insert(grid.end(), t.rows.begin(), t.rows.end());
    const std::size_t rows = grid.size();
    std::size_t cols = 0;
    for (const auto& row : grid) {
        cols = std::max(cols, row.size());
    }
    std::vector<std::vector<std::string>> turned(cols, std::vector<std::string>(rows));
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            turned[c][r] = grid[r][c];
        }
    }
    const auto even = [](int lo, int hi, std::size_t n) {
        std::vector<int> lines;
        for (std::size_t k = 0; k <= n; ++k) {
            lines.push_back(
                lo + static_cast<int>((hi - lo) * static_cast<int>(k) / static_cast<int>(n)));
        }
        return lines;
    };
    const int height = std::max(t.at.Height(), static_cast<int>(cols) * 24);
    t.at.bottom = std::min(t.at.top + height, room_bottom);
    t.xs = even(t.at.left, t.at.right - 1, rows);
    t.ys = even(t.at.top, t.at.bottom - 1, cols);
    t.heads = turned.front();
    t.rows.assign(turned.begin() + 1, turned.end());
    t.cells.clear();
    t.picked.clear();
    t.turned = !t.turned;
}

}  // namespace content
