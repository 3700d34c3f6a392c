#pragma once
// A table on the page as the learner's commands change it: its grid lines, its cells' text, its
// totals worked out, its rows turned into columns.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "tools/content/FramePlaces.h"

namespace content {

// Removes grid line `i + 1` of `lines` (the cell from lines[i] to lines[i + 1] goes) and draws
// the rest closer; the removed width.
int TableDropCell(std::vector<int>& lines, std::size_t i);
// Adds a cell as wide as the one from lines[i] to lines[i + 1], before or after it; the added
// width.
int TableAddCell(std::vector<int>& lines, std::size_t i, bool after);
// The rows of `t` grown, where a cell's text wraps in its narrowed column, to hold its lines
// (the table's foot, and the cells and selections below a grown row, moving down with them).
void TableFitRows(FrameScene::Thing& t);
// The cell of `lines` that holds `v`.
std::optional<std::size_t> TableCellAt(const std::vector<int>& lines, int v);
// The cell of a table under `p`: its column and grid row (0 the head).
std::optional<std::pair<std::size_t, std::size_t>> TableCellUnder(const FrameScene::Thing& t,
                                                                  plat::Point p);
// The cell a block of cells pasted at `place` starts in: the first column and the first row of
// which the place covers at least half (a sliver of the column before is no part of it), else
// the cell under its middle.
std::optional<std::pair<std::size_t, std::size_t>> TableCellFrom(const FrameScene::Thing& t,
                                                                 const plat::Rect& place);
// The text of a cell (row 0 the head), or nullptr past the table's text.
std::string* TableCellText(FrameScene::Thing& t, std::size_t col, std::size_t row);
// The text of cell (`col`, `row`) selected: a box round its text, as the cell centres it.
plat::Rect TableTextBox(const FrameScene::Thing& t, std::size_t col, std::size_t row,
                        const std::string& text);
// Whether the table's command `command` works on the cells selected (表元计算, 创建图表,
// 自动填充数据, 合并表元): the frame that gives it shows the cells its place covers selected.
bool ActsOnCellsSelected(const std::string& command);
// Whether `command` works on the table as a whole, whatever cells its place covers: its look
// (表格外观), its layer (对象层次), how the text passes it, its rows turned into columns.
bool ActsOnWholeTable(const std::string& command);
// Whether the learner selects the whole table before right-pressing it for `command` (等宽, which
// evens the columns of the cells selected: all of them, as its result shows).
bool RightPressesTableSelected(const std::string& command);
// Every cell of `t`, its head row's too: the whole table selected.
std::vector<plat::Rect> TableCells(const FrameScene::Thing& t);
// 横向求和 and 横向求平均值: each row's figures added up (or averaged, to two decimals) in its
// total's cell; only the rows whose middle lies in `selected` where it holds any, else all.
void TableCompute(FrameScene::Thing& t, bool average, const plat::Rect& selected);
// 创建图表: the figures of the cells selected in `t` (else of its whole body) as `chart`'s series:
// with `by_rows` a series a row, named by the row's first cell, over the columns' heads; else a
// series a column, named by its head, over the rows' first cells. The chart keeps the names along
// its axis as its `heads` and each series, its name first, as one of its `rows`.
void TableChartData(const FrameScene::Thing& t, bool by_rows, FrameScene::Thing& chart);
// The cells 自动填充数据 completes: in each column whose middle `place` covers, the body rows
// under it after their first two figures stand empty, so that the fill shows its work.
void TableLeaveForFill(FrameScene::Thing& t, const plat::Rect& place);
// 自动填充数据: the empty body cells under `place` continue, column by column, the figures
// above them by the step between the last two (one after a lone figure).
void TableFillSeries(FrameScene::Thing& t, const plat::Rect& place);
// Cells a question cuts at `cut` and pastes at `paste`, in another column, hold figures typed
// in the wrong place: the cells the paste goes into (from the one `TableCellFrom` gives, as
// many as are cut) stand empty, and their figures stand in the cells cut, row for row.
void TableMisplaceFigures(FrameScene::Thing& t, const plat::Rect& cut, const plat::Rect& paste);
// A row's total typed a cell too early: where a figure is dragged from cell `from` along its
// row into the row's 合计 cell at `to`, the other rows show their totals there and the row's
// figures left after the drag add up to it, so that the table reads right once it is moved
// (1164's 90 dragged from 三季度 to 合计).
void TableTotalTypedAside(FrameScene::Thing& t, plat::Point from, plat::Point to);
// 合并表元: the cells selected in `t` become one cell, the block they make, selected still; its
// cells keep their text. Nothing where fewer than two cells are selected.
void TableMerge(FrameScene::Thing& t);
// Whether `command` works on the table's figures (横向求和, 横向求平均值, 创建图表): the learner
// selects them without the column of totals beside them, where the sums or averages go.
bool WorksOnFigures(const std::string& command);
// The cells selected for a command on the figures: not the column of totals (合计, 平均), where
// other cells are selected.
void TableLeaveTotals(FrameScene::Thing& t);
// 行列转置: the rows become the columns, the head row first still, the table no lower than
// `room_bottom`.
void TableTranspose(FrameScene::Thing& t, int room_bottom);

}  // namespace content
