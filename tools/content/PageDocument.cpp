#include "tools/content/PageDocument.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/content/CommandPlaces.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogSettings.h"
#include "tools/content/FieldCode.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/OpenFolder.h"
#include "tools/content/PageTable.h"
#include "tools/content/PageText.h"
#include "tools/content/PressBox.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WindowViews.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;
using Thing = FrameScene::Thing;

constexpr plat::Rect kTableRoom{44, kPageTop + 4, 756, 570};
constexpr int kDeleteKey = 0x2E;
constexpr int kEndKey = 0x23;
constexpr int kPageMenu = 273;  // the context menu of the page's text
// The narrowest column and the lowest row a cell pressed on its own is drawn with.
constexpr int kLeastColumn = 60;
constexpr int kLeastRow = 24;

plat::Rect Box(const questions::HitRect& r) {
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    plat::Rect common;
    return common.IntersectRect(a, b);
}

plat::Point Centre(const plat::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const TableAction* MethodOne(const questions::QuestionTable& table, int frame) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.method == 1) {
            return &action;
        }
    }
    return nullptr;
}

// The commands method 1 gives on the learner's way, in order.
std::vector<std::string> Commands(const questions::QuestionTable& table) {
    std::vector<std::string> commands;
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        if (const TableAction* row = MethodOne(table, f)) {
            commands.push_back(CommandLabel(*row));
        }
    }
    return commands;
}

bool Gives(const questions::QuestionTable& table, const std::string& command) {
    const std::vector<std::string> commands = Commands(table);
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Whether a row picks the question's document (文档1) from the 窗口 menu's list of the open
// windows ("1 文档1").
bool SwitchesToTheDocument(const TableAction& row) {
    return row.kind == ActionKind::MenuItem && CommandLabel(row) == "1 文档1";
}

// Whether a place the learner acts on lies on the page's text (a drag from it included), not in
// the selection bar left of it.
bool OnText(const questions::QuestionTable& table, const TableAction& action) {
    const plat::Rect r = Box(action.rect);
    if (r.right <= kPageTextLeft || r.left >= kPageTextRight) {
        return false;
    }
    if (action.kind == ActionKind::Drop) {
        const std::vector<Thing> placed = PlacedThings(table, action.frame);
        return r.top >= kPageTop && r.Width() < 600 &&
               std::none_of(placed.begin(), placed.end(),
                            [&r](const Thing& t) { return t.at == r; });
    }
    // A press on a button the window draws for a command is not on the text under it.
    return OnPageText(table, action) && !CommandButtonOf(table, action);
}

// Whether a place lies on a button of a floating bar (控件工具箱, 窗体, ...) standing over the
// page's text: its red box is the button's, not the words under the bar.
bool OnFloatingBar(const questions::QuestionTable& table, const TableAction& action) {
    return BarButtonAt(WindowViewOf(table, action.frame), Box(action.rect)).has_value();
}

// Each figure of a table stands in one cell: a text names a cell by its figure ("单击表格中的
// “83”"), so a figure met again becomes the next one the table does not hold yet.
void DistinctFigures(Thing& table) {
    std::set<int> held;
    for (std::vector<std::string>& row : table.rows) {
        for (std::string& cell : row) {
            if (cell.empty() || !std::all_of(cell.begin(), cell.end(),
                                             [](char c) { return c >= '0' && c <= '9'; })) {
                continue;
            }
            int figure = std::stoi(cell);
            // (Two figures a cell: fifty of them before one is met again.)
            for (int k = 0; k < 50 && held.count(figure) != 0; ++k) {
                figure = figure >= 99 ? 50 : figure + 1;
            }
            held.insert(figure);
            cell = std::to_string(figure);
        }
    }
}

// Whether the cell under the middle of a place from `lo` to `hi` has its own middle, where its
// text stands, inside the place, `margin` clear of its edges.
bool OnCellMiddle(const std::vector<int>& lines, int lo, int hi, int margin) {
    const int mid = (lo + hi) / 2;
    const auto cell = TableCellAt(lines, mid);
    // (A place lower or narrower than the text: its middle within a few pixels of the cell's.)
    return cell && std::abs((lines[*cell] + lines[*cell + 1]) / 2 - mid) <=
                       std::max((hi - lo) / 2 - margin, 3);
}

// Grid lines `lines` (the table's edges first and last) moved where a place from `lo` to `hi` is
// no cell's own: one of them runs through it, or (`text`: the place names the cell's text) it
// leaves out the middle of its cell, where the text stands (`margin` clear of the place's edges). A
// line through the place moves just clear of it where the cells beside stay at least two thirds of
// `least` wide; else the place gets a cell round its middle, `least` wide or more, and the lines
// that would leave a sliver beside that cell go.
void CellRound(std::vector<int>& lines, int lo, int hi, int least, int margin, bool text) {
    if (lines.size() < 2) {
        return;
    }
    const auto through = [lo, hi](int l) { return l >= lo + 2 && l <= hi - 3; };
    const bool crossed = std::any_of(lines.begin() + 1, lines.end() - 1, through);
    if (!crossed && (!text || OnCellMiddle(lines, lo, hi, margin))) {
        return;
    }
    const int mid = (lo + hi) / 2;
    if (crossed) {
        // The line moved just clear of the place, else dropped (the two cells one, where that
        // is no wider than two cells at least).
        std::vector<int> moved = lines;
        for (std::size_t k = 1; k + 1 < moved.size(); ++k) {
            if (through(moved[k])) {
                moved[k] = moved[k] < mid ? lo - 2 : hi + 1;
            }
        }
        std::vector<int> dropped = lines;
        dropped.erase(std::remove_if(dropped.begin() + 1, dropped.end() - 1, through),
                      dropped.end() - 1);
        for (const std::vector<int>& tried : {moved, dropped}) {
            bool roomy = std::is_sorted(tried.begin(), tried.end());
            for (std::size_t k = 0; roomy && k + 1 < tried.size(); ++k) {
                roomy = tried[k + 1] - tried[k] >= least * 2 / 3;
            }
            const auto cell = TableCellAt(tried, mid);
            roomy = roomy && cell && tried[*cell + 1] - tried[*cell] <= 2 * least;
            if (roomy && (!text || OnCellMiddle(tried, lo, hi, margin))) {
                lines = tried;
                return;
            }
        }
    }
    const int half = std::max((hi - lo) / 2 + 3, least / 2);
    const int front = lines.front();
    const int back = lines.back();
    std::vector<int> kept{front, back};
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        if (lines[k] <= mid - half - least * 2 / 3 || lines[k] >= mid + half + least * 2 / 3) {
            kept.push_back(lines[k]);
        }
    }
    if (mid - half > front + least / 2) {
        kept.push_back(mid - half);
    }
    if (mid + half < back - least / 2) {
        kept.push_back(mid + half);
    }
    std::sort(kept.begin(), kept.end());
    lines = kept;
}

// Whether `action` is a press on the page made with 擦线's eraser in hand: a step of a frame
// before its own took it up, from the 表格和边框 bar or the table's menu.
bool WithEraser(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::Press || !ActsOnPage(table, action) || AnywhereOnPage(action)) {
        return false;
    }
    const auto takes_eraser = [&table](const TableAction& a) {
        if (CommandLabel(a) == "擦线") {
            return true;
        }
        const std::optional<CommandButton> button =
            a.kind == ActionKind::Press ? CommandButtonOf(table, a) : std::nullopt;
        return button && button->command == "擦线";
    };
    return std::any_of(
               table.actions.begin(), table.actions.end(),
               [&](const TableAction& a) { return a.frame < action.frame && takes_eraser(a); }) &&
           !takes_eraser(action);
}

// The places of the frames up to `frames` that lie on the table standing at `at` but are no
// cell of it (`cells`): a cell's text pressed or dragged (`second`: true), a line pressed, where
// a drag goes.
std::vector<std::pair<plat::Rect, bool>> SmallPlacesOn(const questions::QuestionTable& table,
                                                       int frames, const plat::Rect& at,
                                                       const std::vector<plat::Rect>& cells) {
    std::vector<std::pair<plat::Rect, bool>> places;
    for (const TableAction& action : table.actions) {
        if (action.frame > frames ||
            !(action.IsMouseOnFrame() || action.kind == ActionKind::Drop) ||
            !ActsOnPage(table, action) || AnywhereOnPage(action) ||
            CommandButtonOf(table, action)) {
            continue;
        }
        std::vector<std::pair<plat::Rect, bool>> own{{Box(action.rect), true}};
        if (action.kind == ActionKind::Drop) {
            own.push_back({Box(action.target), false});
        }
        for (const auto& [r, text] : own) {
            if (at.PtInRect(Centre(r)) && std::find(cells.begin(), cells.end(), r) == cells.end()) {
                places.push_back({r, text});
            }
        }
    }
    return places;
}

// The question's one table: round the places every frame marks on it, with its grid lines
// running along their edges, clear of the text the learner acts on, its cells filled.
// Whether the steps type `title` into a title box of the slash header dialog.
bool SlashTitled(const questions::QuestionTable& table, const std::string& title) {
    if (!Gives(table, "建单/双斜线表元")) {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&title](const TableAction& a) {
        return std::any_of(
            a.condition.any_of.begin(), a.condition.any_of.end(), [&title](const auto& tests) {
                return std::any_of(tests.begin(), tests.end(), [&title](const auto& t) {
                    return t.what == questions::StateTest::What::Text &&
                           std::find(t.texts.begin(), t.texts.end(), title) != t.texts.end();
                });
            });
    });
}

// A head row for a table whose corner cell is left empty for its slash header, `names` heading
// the columns after it in turn.
template <std::size_t N>
std::vector<std::string> HeadsAfterCorner(std::size_t columns, const char* const (&names)[N]) {
    std::vector<std::string> row(columns);
    for (std::size_t i = 1; i < columns; ++i) {
        row[i] = names[(i - 1) % N];
    }
    return row;
}

// The head row of a table of classes placed by score in each grade: a grade a column.
std::vector<std::string> GradeHeads(std::size_t columns) {
    const char* const grades[] = {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级"};
    return HeadsAfterCorner(columns, grades);
}

// Row `row` of that table: the place (第一名 first), then the class at that place in each grade,
// by its grade and number ("二(3)班"): a text names a cell by its words, so no two cells alike.
std::vector<std::string> GradeRow(std::size_t row, std::size_t columns) {
    const char* places[] = {"第一名", "第二名", "第三名", "第四名", "第五名", "第六名"};
    const char* grades[] = {"一", "二", "三", "四", "五", "六"};
    constexpr std::size_t kClasses = 6;
    std::vector<std::string> cells(columns);
    cells[0] = places[row % std::size(places)];
    for (std::size_t i = 1; i < columns; ++i) {
        // Each grade its own order, every class once down its column.
        const std::size_t number = (row * (i % 2 == 1 ? 1 : kClasses - 1) + i * 2) % kClasses;
        cells[i] = std::string(grades[(i - 1) % std::size(grades)]) + "(" +
                   std::to_string(number + 1) + ")班";
    }
    return cells;
}

// The head row of a table of the students' marks: a student a column, so that the row's title
// 姓名 heads the names; `numbered`, each name after the student's number, which a data title
// 学号 heads beside 姓名 (1147).
std::vector<std::string> StudentHeads(std::size_t columns, bool numbered) {
    const char* const names[] = {"张明", "李华", "王芳", "赵强", "刘洋", "陈静"};
    const char* const numbered_names[] = {"01 张明", "02 李华", "03 王芳",
                                          "04 赵强", "05 刘洋", "06 陈静"};
    return numbered ? HeadsAfterCorner(columns, numbered_names) : HeadsAfterCorner(columns, names);
}

// Row `row` of that table: the subject's marks the column's title 成绩 heads (语文成绩), then each
// student's mark in it.
std::vector<std::string> MarksRow(std::size_t row, std::size_t columns) {
    const char* subjects[] = {"语文成绩", "数学成绩", "英语成绩",
                              "物理成绩", "化学成绩", "历史成绩"};
    std::vector<std::string> cells(columns);
    cells[0] = subjects[row % std::size(subjects)];
    for (std::size_t i = 1; i < columns; ++i) {
        cells[i] = std::to_string(60 + (row * 13 + i * 17) % 40);
    }
    return cells;
}

// Whether the steps centre the table from the 对齐方式 of its properties dialog (1160: 表框特征,
// titled 对象属性), which opens on 左对齐.
bool CentresTable(const questions::QuestionTable& table) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
        return a.kind == ActionKind::RadioClick &&
               ControlLabel(table, a.frame, a.trigger) == "居中" &&
               DialogTitleOf(table, a.frame) == "表框特征";
    });
}

std::optional<Thing> QuestionTable(const questions::QuestionTable& table, int frames) {
    std::optional<plat::Rect> whole;
    std::optional<plat::Rect> first;
    std::vector<plat::Rect> cells;
    for (int f = 1; f <= frames; ++f) {
        for (const Thing& thing : PlacedThings(table, f)) {
            if (thing.kind != DocThing::Table) {
                continue;
            }
            cells.push_back(thing.at);
            first = first.value_or(thing.at);
            const plat::Rect r = whole.value_or(plat::Rect{100, 290, 700, 420});
            whole = plat::Rect{
                std::min(r.left, thing.at.left - 30), std::min(r.top, thing.at.top - 24),
                std::max(r.right, thing.at.right + 30), std::max(r.bottom, thing.at.bottom + 24)};
        }
    }
    if (!whole) {
        return std::nullopt;
    }
    // A place as tall as a few rows and one column wide is a column: the table starts with its
    // head row at the place's top and ends at its foot, so that the column is the place whole.
    // The places a table is evened (等宽) on are its columns too.
    const auto column = [](const plat::Rect& c) {
        return c.Height() >= 66 && c.Width() <= 130 && c.Height() > c.Width();
    };
    if (std::all_of(cells.begin(), cells.end(), column) || Gives(table, "等宽")) {
        whole->top = first->top;
        whole->bottom = first->bottom;
        for (const plat::Rect& c : cells) {
            whole->top = std::min(whole->top, c.top);
            whole->bottom = std::max(whole->bottom, c.bottom);
        }
    }
    // A table every step acts on as a whole (a double click entering it, a command on its look,
    // its layer, how the text passes it, its rows turned, its title) stands in the place they mark,
    // its head row at the place's top, so that the red box round the cells covered is the table,
    // where the place holds the head and four rows (a lower one marks a part of the table).
    const auto acts_on_whole = [&table](const plat::Rect& c) {
        return std::any_of(
            table.actions.begin(), table.actions.end(), [&c](const TableAction& action) {
                return Box(action.rect) == c && (action.kind == ActionKind::DoubleClick ||
                                                 (action.kind == ActionKind::RightPress &&
                                                  (ActsOnWholeTable(CommandLabel(action)) ||
                                                   CommandLabel(action) == "插入表题")));
            });
    };
    if (!cells.empty() && std::all_of(cells.begin(), cells.end(), acts_on_whole)) {
        plat::Rect place = cells.front();
        for (const plat::Rect& c : cells) {
            place.UnionRect(place, c);
        }
        constexpr int kRows = 5;
        constexpr int kRowHeight = 24;
        if (place.Height() >= kRows * kRowHeight) {
            *whole = place;
        }
    }
    // A slash splits the corner cell: the cell the learner marks for it is the table's first.
    if (Gives(table, "建单/双斜线表元")) {
        whole->left = first->left;
        whole->top = first->top;
    }
    // The text the learner clicks stands above or below the table, not under it.
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        if (!OnText(table, action) || !Overlap(r, *whole) ||
            std::any_of(cells.begin(), cells.end(),
                        [&r](const plat::Rect& c) { return Overlap(c, r); })) {
            continue;
        }
        plat::Rect cut = *whole;
        if (Centre(r).y < Centre(*first).y) {
            cut.top = std::max(cut.top, r.bottom + 6);
        } else {
            cut.bottom = std::min(cut.bottom, r.top - 6);
        }
        if (cut.Height() >= 48 && cut.top <= first->top && cut.bottom >= first->bottom) {
            *whole = cut;
        }
    }
    Thing thing{
        DocThing::Table,
        {std::max(whole->left, kTableRoom.left), std::max(whole->top, kTableRoom.top),
         std::min(whole->right, kTableRoom.right), std::min(whole->bottom, kTableRoom.bottom)},
        {}};
    // A click on the table anywhere (a plain press on a place of cells) gives way to a cell's
    // text pressed or dragged: where one of its edges would cut the cell drawn round that text,
    // its edges draw no lines (its red box is the cells it covers whole).
    const std::vector<std::pair<plat::Rect, bool>> small =
        SmallPlacesOn(table, frames, thing.at, cells);
    const auto gives_way = [&table, &small](const plat::Rect& c) {
        const bool click = std::any_of(
            table.actions.begin(), table.actions.end(), [&c](const TableAction& action) {
                return action.kind == ActionKind::Press && Box(action.rect) == c;
            });
        const auto near = [](int edge, int lo, int hi, int least) {
            return hi - lo < least && std::abs(edge - (lo + hi) / 2) <= least / 2 + 2;
        };
        return click && std::any_of(small.begin(), small.end(), [&c, &near](const auto& place) {
                   const plat::Rect& r = place.first;
                   return place.second && (near(c.left, r.left, r.right, kLeastColumn) ||
                                           near(c.right, r.left, r.right, kLeastColumn) ||
                                           near(c.top, r.top, r.bottom, kLeastRow) ||
                                           near(c.bottom, r.top, r.bottom, kLeastRow));
               });
    };
    std::erase_if(cells, gives_way);
    thing.cells = cells;
    WriterPicture::TableLines grid = WriterPicture::TableGrid(thing.at, cells);
    thing.at = {grid.xs.front(), grid.ys.front(), grid.xs.back() + 1, grid.ys.back() + 1};
    // A sliver beside the marked cells at the table's left or right edge is no column: the table
    // ends at the cells' edge, and every column it has carries a head.
    while (grid.xs.size() > 3 && grid.xs[grid.xs.size() - 1] - grid.xs[grid.xs.size() - 2] < 36) {
        grid.xs.pop_back();
        thing.at.right = grid.xs.back() + 1;
    }
    while (grid.xs.size() > 3 && grid.xs[1] - grid.xs[0] < 36) {
        grid.xs.erase(grid.xs.begin());
        thing.at.left = grid.xs.front();
    }
    // A table the learner centres stands flush with the text's left edge, as the 左对齐 its dialog
    // opens on sets it, its first column taking the room where no marked cell starts there: 居中
    // then moves it clearly into the middle of the text column.
    if (CentresTable(table) && grid.xs.size() > 2 && grid.xs.front() > kPageTextLeft &&
        std::none_of(cells.begin(), cells.end(),
                     [&grid](const plat::Rect& c) { return c.left <= grid.xs.front() + 3; })) {
        grid.xs.front() = kPageTextLeft;
        thing.at.left = kPageTextLeft;
    }
    // A table the learner evens (等宽) starts with columns of different widths, so that
    // evening them shows: each line between columns that no marked place runs along moves by
    // a quarter of the column beside it, into the one after and the one before by turns.
    if (Gives(table, "等宽")) {
        const auto marked = [&cells](int x) {
            return std::any_of(cells.begin(), cells.end(), [x](const plat::Rect& c) {
                return std::abs(c.left - x) <= 3 || std::abs(c.right - x) <= 3;
            });
        };
        for (std::size_t k = 1; k + 1 < grid.xs.size(); ++k) {
            if (!marked(grid.xs[k])) {
                const int gap =
                    (k % 2 == 1 ? grid.xs[k + 1] - grid.xs[k] : grid.xs[k - 1] - grid.xs[k]) / 4;
                grid.xs[k] += gap;
            }
        }
    }
    // The eraser's press is a thin strip along the line it takes away: a line of the grid runs
    // through its middle, along its length.
    std::vector<plat::Rect> strips;
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        if (action.frame > frames || !WithEraser(table, action) || !thing.at.PtInRect(Centre(r))) {
            continue;
        }
        strips.push_back(r);
        const bool across = r.Width() >= r.Height();
        std::vector<int>& grid_lines = across ? grid.ys : grid.xs;
        const int lo = across ? r.top : r.left;
        const int hi = across ? r.bottom : r.right;
        if (std::none_of(grid_lines.begin(), grid_lines.end(),
                         [lo, hi](int l) { return l >= lo && l < hi; })) {
            grid_lines.insert(std::upper_bound(grid_lines.begin(), grid_lines.end(), (lo + hi) / 2),
                              (lo + hi) / 2);
        }
    }
    // A press on a cell's text or a drag's ends lie in one cell: where a line of the grid runs
    // through one, the cell is drawn round it.
    for (const auto& [r, text] : small) {
        if (std::find(strips.begin(), strips.end(), r) != strips.end()) {
            continue;
        }
        if (r.Width() < kLeastColumn) {
            CellRound(grid.xs, r.left, r.right, kLeastColumn, 4, text);
        }
        if (r.Height() < kLeastRow) {
            CellRound(grid.ys, r.top, r.bottom, kLeastRow, 7, text);
        }
    }
    // The room left below the lowest place marked is a row as high as the one above it, not a
    // squashed foot row, where no text the learner acts on stands in the way.
    if (const std::size_t n = grid.ys.size(); n >= 4) {
        const int above = grid.ys[n - 2] - grid.ys[n - 3];
        const int foot = grid.ys[n - 1] - grid.ys[n - 2];
        const int bottom = std::min(grid.ys[n - 2] + above, kTableRoom.bottom - 1);
        const bool marked = std::any_of(cells.begin(), cells.end(), [&grid](const plat::Rect& c) {
            return std::abs(c.bottom - grid.ys.back()) <= 3;
        });
        const bool in_way =
            std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& action) {
                const plat::Rect r = Box(action.rect);
                return OnText(table, action) && r.top < bottom + 30 && r.bottom > grid.ys.back();
            });
        if (!marked && !in_way && foot >= 16 && foot * 4 < above * 3) {
            grid.ys.back() = bottom;
            thing.at.bottom = bottom + 1;
        }
    }
    // A slash header's corner cell is the place the learner marks for it, whole: the head row
    // as high as that place, room for the titles between the slashes, no line across it (1261's
    // place had held the head cell and two names below it).
    if (Gives(table, "建单/双斜线表元") && grid.ys.size() >= 3) {
        const int top = first->top + 3;
        const int bottom = first->bottom - 3;
        std::erase_if(grid.ys, [top, bottom](int y) { return y > top && y < bottom; });
    }
    thing.xs = grid.xs;
    thing.ys = grid.ys;
    // The columns wide enough for a figure hold the table's text; a sliver beside a marked cell
    // stays empty.
    std::vector<std::size_t> wide;
    for (std::size_t c = 0; c + 1 < grid.xs.size(); ++c) {
        if (grid.xs[c + 1] - grid.xs[c] >= 36) {
            wide.push_back(c);
        }
    }
    const auto spread = [&wide, &grid](const std::vector<std::string>& cells) {
        std::vector<std::string> row(grid.xs.size() - 1);
        for (std::size_t k = 0; k < wide.size() && k < cells.size(); ++k) {
            row[wide[k]] = cells[k];
        }
        return row;
    };
    std::vector<std::string> heads = WriterPicture::TableHeads(wide.size());
    if (Gives(table, "横向求平均值") && heads.size() >= 2) {
        heads.back() = "平均";
    }
    // A slash header titled 年级, 班级 and 成绩 heads a table of those: the grades across its
    // head row, the places by score down its first column, the class in each.
    const bool ranking = SlashTitled(table, "年级");
    if (ranking) {
        heads = GradeHeads(wide.size());
    }
    // One titled 姓名 and 成绩 heads the students' marks: the names across its head row (each
    // after its student's number where 学号 is a title too), each subject's marks down its first
    // column (语文成绩), each student's mark in each (1147).
    const bool marks = !ranking && SlashTitled(table, "姓名") && SlashTitled(table, "成绩");
    if (marks) {
        heads = StudentHeads(wide.size(), SlashTitled(table, "学号"));
    }
    thing.heads = spread(heads);
    // Rows too low for a line of text (a sliver between two marked cells) stay empty.
    std::size_t filled = 0;
    for (std::size_t r = 0; r + 2 < grid.ys.size(); ++r) {
        if (grid.ys[r + 2] - grid.ys[r + 1] < 16) {
            thing.rows.emplace_back(grid.xs.size() - 1);
            continue;
        }
        const std::size_t n = filled++;
        thing.rows.push_back(spread(ranking ? GradeRow(n, wide.size())
                                    : marks ? MarksRow(n, wide.size())
                                            : WriterPicture::TableRow(n, wide.size())));
    }
    DistinctFigures(thing);
    // The column 自动填充数据 works on holds the figures its fill goes on from, empty below them.
    for (const TableAction& action : table.actions) {
        if (action.kind == ActionKind::RightPress && CommandLabel(action) == "自动填充数据") {
            TableLeaveForFill(thing, Box(action.rect));
        }
    }
    // Cells cut and pasted into another column hold figures typed in the wrong place (1263).
    const auto place_of = [&table](const char* command) {
        std::optional<plat::Rect> place;
        for (const TableAction& action : table.actions) {
            if (action.kind == ActionKind::RightPress && CommandLabel(action) == command) {
                place = place.value_or(Box(action.rect));
            }
        }
        return place;
    };
    if (const auto cut = place_of("剪切文字"), paste = place_of("粘贴文字"); cut && paste) {
        TableMisplaceFigures(thing, *cut, *paste);
    }
    for (const TableAction& action : table.actions) {
        if (action.method == 1 && action.kind == ActionKind::Drop) {
            TableTotalTypedAside(thing, Centre(Box(action.rect)), Centre(Box(action.target)));
        }
    }
    return thing;
}

// The red box of a place on a table as drawn, round the whole of what it marks: the cells the
// place covers whole (a row's cells across more than one column are the row, from its first
// cell to its last; two or more of one column below the head are a click in the table, the cell
// under the place's middle), else the cell under its middle, round the cell's text where the
// place is on that (a character of it is the whole text: the words a drag takes).
std::optional<plat::Rect> TableMark(const Thing& t, const plat::Rect& r) {
    if (t.xs.size() < 2 || t.ys.size() < 2) {
        return std::nullopt;
    }
    std::optional<plat::Rect> whole;
    std::set<std::size_t> columns;
    std::set<std::size_t> rows;
    for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
        for (std::size_t k = 0; k + 1 < t.ys.size(); ++k) {
            const plat::Rect cell{t.xs[c], t.ys[k], t.xs[c + 1] + 1, t.ys[k + 1] + 1};
            if (r.left <= cell.left + 3 && r.right >= cell.right - 3 && r.top <= cell.top + 3 &&
                r.bottom >= cell.bottom - 3) {
                columns.insert(c);
                rows.insert(k);
                whole = whole ? plat::Rect{std::min(whole->left, cell.left),
                                           std::min(whole->top, cell.top),
                                           std::max(whole->right, cell.right),
                                           std::max(whole->bottom, cell.bottom)}
                              : cell;
            }
        }
    }
    if (whole && rows.size() == 1 && columns.size() > 1) {
        return plat::Rect{t.xs.front(), whole->top, t.xs.back() + 1, whole->bottom};
    }
    if (whole && !(columns.size() == 1 && rows.size() > 1 && *rows.begin() > 0)) {
        return whole;
    }
    const auto under = TableCellUnder(t, Centre(r));
    if (!under) {
        return std::nullopt;
    }
    const auto [c, k] = *under;
    const plat::Rect in_cell{t.xs[c] + 3, t.ys[k] + 3, t.xs[c + 1] - 2, t.ys[k + 1] - 2};
    if (whole) {
        return in_cell;
    }
    const std::vector<std::string>* texts = k == 0                  ? &t.heads
                                            : k - 1 < t.rows.size() ? &t.rows[k - 1]
                                                                    : nullptr;
    // (A place a cell wide and high is the table's, not its text's.)
    const bool on_text = r.Width() < 40 || r.Height() < 30;
    if (!on_text || t.cleared || texts == nullptr || c >= texts->size() || (*texts)[c].empty()) {
        return in_cell;
    }
    const int half = WriterPicture::TableTextWidth((*texts)[c]) / 2 + 4;
    const plat::Point mid{(t.xs[c] + t.xs[c + 1]) / 2, (t.ys[k] + t.ys[k + 1]) / 2};
    const plat::Rect text{mid.x - half, mid.y - 10, mid.x + half, mid.y + 10};
    const plat::Rect round_text{std::max(in_cell.left, text.left), std::max(in_cell.top, text.top),
                                std::min(in_cell.right, text.right),
                                std::min(in_cell.bottom, text.bottom)};
    return round_text.Width() >= 8 && round_text.Height() >= 8 ? round_text : in_cell;
}

// The page as the learner has it on one frame, and the object the learner last pressed on.
struct State {
    std::vector<Thing> things;
    std::vector<plat::Rect> selection;
    std::vector<plat::Rect> links;  // text made a hyperlink
    std::vector<plat::Rect> pictures;  // text pasted as a picture (选择性粘贴's 图片), a box each
    std::optional<std::size_t> chosen;
    // The graphic whose text the caret stands in (`HandsCaretBackToText`).
    std::optional<std::size_t> typing_in;
    // A second graphic selected with `chosen`: the two parts of a group just taken apart.
    std::optional<std::size_t> chosen_too;
    bool backdrop = false;
    bool gradient = false;       // the backdrop is a gradient fill, not a picture
    bool picture_again = false;  // the backdrop is the picture chosen after another
    int picture_scale = 100;     // its size in percent of the page's (the 缩放 entry chosen)
    std::map<std::string, FrameScene::LineLook> looks;   // lines a style or the font changed
    std::map<std::string, FrameScene::LineLook> styles;  // styles made, by name, not yet applied
    bool table_gone = false;  // the operation removed the question's table
    bool closed = false;      // every document closed
    bool exited = false;      // the program closed: its window gone
    bool blank = false;       // a new document: no text, the caret at the top
    // The table whose title the learner is typing: the text a later step's condition asks for.
    std::optional<std::size_t> caption_for;
    std::vector<std::string> text;  // the page's lines
    PageShifts shifts;              // how they stand off the usual grid
    // The room (pixels) the line spacing the paragraph dialog opens on puts under each line of
    // the paragraph it works on (1105's 2.50 倍); 0: the text's single spacing.
    int spaced = 0;
    std::vector<std::string> clipboard;
    bool cells = false;  // the clipboard holds a table's cells, not a run of text
    std::vector<std::vector<std::string>> cell_rows;  // those cells, row by row
    std::vector<int> cell_widths;                     // their columns' widths, left to right
    int cell_height = 20;                             // the height of their rows
    std::optional<plat::Point> caret;                 // where the learner last clicked in the text
    std::optional<plat::Rect> pressed;                // the place that click was on
    // A command whose dialog does its work when it closes, and the texts typed in it.
    std::string pending;
    std::vector<std::string> typed;
    DialogSettings settings;  // what the steps in the dialog open set
    bool landscape = false;
    plat::Size paper{0, 0};
    plat::Rect margins{0, 0, 0, 0};
    int columns = 1;
    std::size_t columns_from = 0;  // the first line in the columns; 0: the whole text
    // The caret the document holds from the first frame where a dialog works at it and no step
    // puts it in the text: before line `line` (what is set 插入点之后 applies from there), or
    // after its end (`at_end`: the table 插入表格 makes goes in below the line).
    struct HeldCaret {
        std::size_t line;
        bool at_end;
    };
    std::optional<HeldCaret> held;
    std::vector<FrameScene::Note> notes;
    std::optional<FrameScene::PageTitle> page_title;
    int zoom = 100;
    std::string document;
    bool guarded = false;    // the document protected
    bool encrypted = false;  // the document encrypted
    std::string set_note;    // what a setting does that the page does not draw (SettingNote)
    // The graphics stand over the text, which runs on under them, until a command moves one into
    // its paragraph's line (排版位置 → 尾随文字段 on one clear of the words) or sets how the text
    // wraps round them (绕排方式, the 对象属性 dialog's 四周型): the text then flows past them as
    // `flow` says. 不影响排文 sets them over the text again.
    bool floating = false;
    enum class Flow {
        Round,  // on both sides of a graphic
        Clear,  // 两边不绕排: on neither side, the lines beside it moved below it
        Right,  // 右/下绕排: on its right only
    };
    Flow flow = Flow::Round;
    bool at_end = false;  // Ctrl+End put the caret at the end of the text
    // The caret a click put in the text, where the frame shows it (the start of a selection by
    // two clicks): its top left.
    std::optional<plat::Point> text_caret;
    // Pictures stand between the lines, the text above and below them (no step of the question
    // works on the text, whose lines the pictures move).
    bool pictures_between = false;
    // The object dialog opens with 嵌入型 on (1216): the graphics stand in the text on a line of
    // their own, the lines beside them moved below, until a wrap is set.
    bool graphics_inline = false;
    // A click anywhere on the page with nothing selected: the caret it put in the text, shown on
    // the frame after it.
    std::optional<plat::Point> clicked;
    // 分页符 put at the caret: the page's lines from this one on stand on a new page.
    std::optional<std::size_t> break_before;
    std::optional<std::pair<int, int>> indents;  // the paragraph's indents on the ruler
    // The tab stops set on the ruler, by their x, in the paragraph of each line that holds them.
    std::map<std::size_t, std::vector<int>> tab_stops;
    // The floating bar's 文本框 chosen: the next press on the text puts a text box there.
    bool text_box_tool = false;
    // 擦线 pressed: the eraser takes away the line a press on the table lands nearest.
    bool eraser = false;
    // The step before clicked the page clear of what was selected: the next frame shows nothing
    // selected, though its step right-presses a graphic.
    bool deselected = false;  // Where the learner last pressed or right-pressed on a table: the
                              // cell a dialog the press
    // opens works on (拆分表元).
    std::optional<plat::Point> table_press;
    bool rows_in_points = false;  // the 行列特征 dialog measures rows in points (1148)
};

std::optional<std::size_t> ThingUnder(const State& state, const plat::Rect& r) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < state.things.size(); ++i) {
        const Thing& t = state.things[i];
        if (t.kind != DocThing::Tabs && Overlap(t.at, r) &&
            (!found || t.at.Width() * t.at.Height() <
                           state.things[*found].at.Width() * state.things[*found].at.Height())) {
            found = i;
        }
    }
    return found;
}

void Remove(State& state, std::size_t i) {
    if (state.things[i].kind == DocThing::Table) {
        state.table_gone = true;
    }
    state.things.erase(state.things.begin() + static_cast<std::ptrdiff_t>(i));
    state.chosen.reset();
    state.caption_for.reset();
}

// The box of a line of text as a selection shows it, from `left` to `right`.
plat::Rect LineBox(const State& state, int line, int left, int right) {
    const int top = PageLineTop(line, state.shifts);
    return {std::max(left, kPageTextLeft - 2), top, std::min(right, kPageTextRight - 20), top + 23};
}

// The lines from the one under `from` to the one under `to` (the centres of two places), whole.
std::vector<plat::Rect> LinesBetween(const State& state, plat::Point from, plat::Point to) {
    std::vector<plat::Rect> boxes;
    const int first = PageLineAt(std::min(from.y, to.y), state.shifts);
    const int last = PageLineAt(std::max(from.y, to.y), state.shifts);
    for (int line = first; line <= last; ++line) {
        boxes.push_back(LineBox(state, line, kPageTextLeft - 2, kPageTextRight));
    }
    return boxes;
}

void KeepToRoom(Thing& t, bool columns);
void MoveBy(Thing& t, int dx, int dy);

// The row or column (of the grid `lines`) one inserted at the place `r` goes beside. A place
// across several (the selection): one inserted goes in after the last of them, or before the
// first. They are the rows the place holds whole, as its red box shows them, else those whose
// middle it holds.
std::optional<std::size_t> InsertedBeside(const std::vector<int>& lines, const plat::Rect& r,
                                          bool columns, bool after) {
    const int lo = columns ? r.left : r.top;
    const int hi = columns ? r.right : r.bottom;
    for (const bool whole : {true, false}) {
        std::optional<std::size_t> held;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            const int middle = (lines[k] + lines[k + 1]) / 2;
            const bool in =
                whole ? lo <= lines[k] + 3 && hi >= lines[k + 1] - 2 : middle >= lo && middle < hi;
            if (in && (after || !held || k < *held)) {
                held = k;
            }
        }
        if (held) {
            return held;
        }
    }
    return std::nullopt;
}

// A row or column of a table deleted or inserted at the place `r` (the cell the learner
// right-pressed). The marked places follow the lines they lay on.
void EditTable(State& state, std::size_t i, const plat::Rect& r, bool columns, bool insert,
               bool after, const std::vector<std::string>& pasted = {}) {
    Thing& t = state.things[i];
    std::vector<int>& lines = columns ? t.xs : t.ys;
    const plat::Point centre = Centre(r);
    std::optional<std::size_t> cell = TableCellAt(lines, columns ? centre.x : centre.y);
    if (insert) {
        if (const std::optional<std::size_t> held = InsertedBeside(lines, r, columns, after)) {
            cell = held;
        }
    }
    if (!cell) {
        return;
    }
    const int from = lines[*cell];
    const int to = lines[*cell + 1];
    if (!insert && lines.size() <= 2) {
        Remove(state, i);
        return;
    }
    const int width = insert ? TableAddCell(lines, *cell, after) : -TableDropCell(lines, *cell);
    // The cells' text goes with the row or column; one inserted holds what was pasted.
    const std::size_t at = insert && after ? *cell + 1 : *cell;
    const auto edit = [&](std::vector<std::string>& cells, const std::string& held) {
        if (!insert) {
            if (*cell < cells.size()) {
                cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(*cell));
            }
        } else if (at <= cells.size()) {
            cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), held);
        }
    };
    if (columns) {
        edit(t.heads, pasted.empty() ? std::string() : pasted.front());
        for (std::size_t k = 0; k < t.rows.size(); ++k) {
            edit(t.rows[k], k + 1 < pasted.size() ? pasted[k + 1] : "");
        }
    } else if (*cell >= 1) {
        // Row 0 is the head; rows[k] is grid row k + 1.
        const std::size_t row = (insert && after ? *cell + 1 : *cell) - 1;
        if (!insert && row < t.rows.size()) {
            t.rows.erase(t.rows.begin() + static_cast<std::ptrdiff_t>(row));
        } else if (insert && row <= t.rows.size()) {
            std::vector<std::string> cells = pasted;
            cells.resize(t.heads.size());
            t.rows.insert(t.rows.begin() + static_cast<std::ptrdiff_t>(row), cells);
        }
    }
    const int moved_from = insert && !after ? from : to;
    std::vector<plat::Rect> cells;
    for (plat::Rect c : t.cells) {
        const int lo = columns ? c.left : c.top;
        if (!insert && lo >= from && lo < to) {
            continue;  // the place lay in the row or column deleted
        }
        if (lo >= moved_from) {
            (columns ? c.left : c.top) += width;
            (columns ? c.right : c.bottom) += width;
        } else if ((columns ? c.right : c.bottom) >= (insert ? moved_from : to)) {
            (columns ? c.right : c.bottom) += width;  // a place across it narrows or grows
        }
        cells.push_back(c);
    }
    t.cells = cells;
    (columns ? t.at.right : t.at.bottom) += width;
    KeepToRoom(t, columns);
}

// A table grown past the page keeps to it, its cells narrowed (or lowered) alike.
void KeepToRoom(Thing& t, bool columns) {
    std::vector<int>& lines = columns ? t.xs : t.ys;
    const int lo = columns ? t.at.left : t.at.top;
    const int hi = columns ? t.at.right : t.at.bottom;
    const int room = columns ? kTableRoom.right : kTableRoom.bottom;
    if (hi > room) {
        const auto fit = [lo, hi, room](int& v) { v = lo + (v - lo) * (room - lo) / (hi - lo); };
        for (int& line : lines) {
            fit(line);
        }
        for (plat::Rect& c : t.cells) {
            fit(columns ? c.left : c.top);
            fit(columns ? c.right : c.bottom);
        }
        fit(columns ? t.at.right : t.at.bottom);
    }
}

// A picture between the lines (`between`), or a shape set in the text (`shapes`), makes room
// for a line standing outside its edge: it moves down clear of the line above, and the lines
// below it further (`TextObstacle`).
void StandBetweenLines(Thing& t, bool between, bool shapes) {
    t.between_lines =
        (between && t.kind == DocThing::Picture) || (shapes && t.kind == DocThing::Shape);
    if (t.between_lines) {
        t.at.OffsetRect(0, WriterPicture::PictureLineOutside(t));
    }
}

// Where the page's lines stand on a frame: round the table, if it shows.
std::vector<std::pair<std::size_t, int>> Tops(const State& state) {
    std::vector<Thing> things = state.things;
    for (Thing& t : things) {
        StandBetweenLines(t, state.pictures_between, state.graphics_inline);
    }
    return WriterPicture::LineTops(state.text.size(), TextObstacle(things), state.shifts);
}

// The line drawn at `y`, with its top.
std::optional<std::pair<std::size_t, int>> LineUnder(const State& state, int y) {
    for (const auto& [i, top] : Tops(state)) {
        if (y >= top - 2 && y < top + (i == 0 ? 34 : 26) - 2) {
            return std::make_pair(i, top);
        }
    }
    return std::nullopt;
}

// The line the caret stands on, where the learner put it in the text.
std::optional<std::size_t> CaretLine(const State& state) {
    const std::optional<plat::Point> at = state.clicked ? state.clicked : state.caret;
    const auto line = at ? LineUnder(state, at->y) : std::nullopt;
    return line ? std::optional(line->first) : std::nullopt;
}

// The text selected (the boxes' characters, line by line) and, with `take`, taken out of the
// page.
std::vector<std::string> SelectedText(State& state, bool take) {
    std::vector<std::string> words;
    for (const plat::Rect& box : state.selection) {
        const auto line = LineUnder(state, Centre(box).y);
        if (!line) {
            continue;
        }
        std::string& text = state.text[line->first];
        const PageGlyphs g = PageGlyphsOf(text, line->first == 0);
        const auto [from, to] = PageCharsBetween(text, line->first == 0, box.left, box.right);
        if (from < to) {
            words.push_back(PageJoin(g.chars, from, to));
            if (take) {
                text = PageJoin(g.chars, 0, from) + PageJoin(g.chars, to, g.chars.size());
            }
        }
    }
    // Cells selected in a table, kept as the block they make, row by row.
    std::map<std::size_t, std::map<std::size_t, std::string>> rows;
    std::map<std::size_t, int> widths;
    int height = 20;
    for (Thing& t : state.things) {
        for (const plat::Rect& cell : t.picked) {
            if (const auto at = TableCellUnder(t, Centre(cell))) {
                if (std::string* text = TableCellText(t, at->first, at->second)) {
                    rows[at->second][at->first] = *text;
                    widths[at->first] = t.xs[at->first + 1] - t.xs[at->first];
                    height = t.ys[at->second + 1] - t.ys[at->second];
                    if (take) {
                        text->clear();
                    }
                }
            }
        }
        if (take) {
            t.picked.clear();
        }
    }
    if (take) {
        state.selection.clear();
    }
    if (!rows.empty()) {
        state.cell_rows.clear();
        state.cell_widths.clear();
        for (const auto& [column, width] : widths) {
            state.cell_widths.push_back(width);
        }
        state.cell_height = height;
        for (const auto& [row, cells] : rows) {
            state.cell_rows.emplace_back();
            for (const auto& [column, text] : cells) {
                state.cell_rows.back().push_back(text);
                words.push_back(text);
            }
        }
    }
    return words;
}

// The words under `place` on the page's lines: the run (between stops) nearest the place's
// middle, whole where it is short, else the part of it the place covers.
struct Words {
    std::size_t line;
    std::size_t from;
    std::size_t to;
};

// The characters of a line a place covers whole, less the stops and spaces at either end:
// [from, to), empty where it covers none. A selection and a red box on the text lie on them.
std::pair<std::size_t, std::size_t> WholeCharsIn(const PageGlyphs& g, int left, int right,
                                                 bool trim = true) {
    std::size_t from = 0;
    while (from < g.chars.size() && g.lefts[from] < left - 1) {
        ++from;
    }
    std::size_t to = from;
    while (to < g.chars.size() && g.lefts[to + 1] <= right + 1) {
        ++to;
    }
    while (trim && from < to && PageStop(g.chars[from])) {
        ++from;
    }
    while (trim && to > from && PageStop(g.chars[to - 1])) {
        --to;
    }
    return {from, to};
}

// Whether a character is a figure of a date: a digit, or a Chinese numeral.
bool DateFigure(const std::string& ch) {
    static const std::vector<std::string> numerals = {"〇", "零", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九", "十"};
    return (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') ||
           std::find(numerals.begin(), numerals.end(), ch) != numerals.end();
}

// The word of a date run [from, to) that the characters [in_from, in_to) lie within: a date
// breaks after the unit that closes each figure (年, 月, 日, 号). The run itself where it is
// no date or the characters reach over a break.
std::pair<std::size_t, std::size_t> DateWordOf(const PageGlyphs& g, std::size_t from,
                                               std::size_t to, std::size_t in_from,
                                               std::size_t in_to) {
    const auto unit = [&](std::size_t k) {
        const std::string& ch = g.chars[k];
        return k > from && DateFigure(g.chars[k - 1]) &&
               (ch == "年" || ch == "月" || ch == "日" || ch == "号");
    };
    in_from = std::max(in_from, from);
    in_to = std::min(in_to, to);
    if (in_from >= in_to || !DateFigure(g.chars[from])) {
        return {from, to};
    }
    std::size_t start = from;
    for (std::size_t k = from; k < to; ++k) {
        if (!unit(k)) {
            continue;
        }
        if (in_from > k) {
            start = k + 1;  // the place lies past this word
            continue;
        }
        return in_to <= k + 1 ? std::pair{start, k + 1} : std::pair{from, to};
    }
    return {start, to};
}

std::optional<Words> WordsUnder(const State& state, const plat::Rect& place) {
    // A run this short is named whole (a date, a name, a sentence's clause).
    constexpr std::size_t kWhole = 10;
    const plat::Point c = Centre(place);
    const auto line = LineUnder(state, c.y);
    if (!line) {
        return std::nullopt;
    }
    const std::string& text = state.text[line->first];
    const bool heading = line->first == 0;
    const PageGlyphs g = PageGlyphsOf(text, heading);
    auto [from, to] = PageCharsBetween(text, heading, place.left, place.right);
    // A place on a stop names the words beside it.
    for (int widen = 0; from < to && widen < 2 &&
                        std::all_of(g.chars.begin() + static_cast<std::ptrdiff_t>(from),
                                    g.chars.begin() + static_cast<std::ptrdiff_t>(to),
                                    [](const std::string& ch) { return PageStop(ch); });
         ++widen) {
        from = from > 0 ? from - 1 : from;
        to = std::min(to + 1, g.chars.size());
    }
    // The run of words (between stops) under the place that lies nearest its middle: whole where
    // it is short, else the part of it the place covers.
    std::size_t best_from = to;
    std::size_t best_to = to;
    int best_gap = 1 << 30;
    for (std::size_t k = from; k < to;) {
        if (PageStop(g.chars[k])) {
            ++k;
            continue;
        }
        std::size_t start = k;
        while (start > 0 && !PageStop(g.chars[start - 1])) {
            --start;
        }
        std::size_t end = k;
        while (end < g.chars.size() && !PageStop(g.chars[end])) {
            ++end;
        }
        const int middle = (g.lefts[std::max(start, from)] + g.lefts[std::min(end, to)]) / 2;
        if (std::abs(middle - c.x) < best_gap) {
            best_gap = std::abs(middle - c.x);
            best_from = end - start <= kWhole ? start : std::max(start, from);
            best_to = end - start <= kWhole ? end : std::min(end, to);
        }
        k = std::max(end, k + 1);
    }
    if (best_from >= best_to) {
        return std::nullopt;
    }
    while (best_to - best_from > kWhole) {
        const int left_gap = std::abs(g.lefts[best_from] - c.x);
        const int right_gap = std::abs(g.lefts[best_to] - c.x);
        if (left_gap > right_gap) {
            ++best_from;
        } else {
            --best_to;
        }
    }
    // A place within one word of a date names that word, as the program's word breaks take it:
    // a double click on the year selects 二〇一五年, not the whole date (1056).
    const std::pair<std::size_t, std::size_t> word = DateWordOf(g, best_from, best_to, from, to);
    return Words{line->first, word.first, word.second};
}

// The red box of a press on the page's text, on line `line` (its index and top): round the words
// under the place `r` that a hint names, whole, as high as the line, so that it cuts no
// character and hides no half word; for a press (`press`, not a drag's source) only those of
// them inside the place.
plat::Rect TextMark(const State& state, std::pair<std::size_t, int> line, const plat::Rect& r,
                    bool press) {
    const bool heading = line.first == 0;
    const int top = line.second - 1;
    const int bottom = line.second + (heading ? 28 : 24);
    const std::optional<Words> words = WordsUnder(state, r);
    if (!words || words->line != line.first) {
        return {r.left, std::max(top, r.top), r.right, std::min(bottom, r.bottom)};
    }
    const PageGlyphs g = PageGlyphsOf(state.text[words->line], heading);
    // Where a press's place is narrower than the words, the box holds the characters inside it
    // whole (a press in the box is one the question takes, content::WithinPlace); a drag's box
    // holds the words it takes.
    std::size_t from = words->from;
    std::size_t to = words->to;
    while (press && from < to && g.lefts[from] - 2 < r.left - kPlaceRoom) {
        ++from;
    }
    while (press && to > from && g.lefts[to] + 2 > r.right + kPlaceRoom) {
        --to;
    }
    if (from == to) {
        from = words->from;
        to = words->to;
    }
    return {g.lefts[from] - 2, top, g.lefts[to] + 2, bottom};
}

// Every line of the page selected, its text from end to end.
std::vector<plat::Rect> WholeText(const State& state) {
    std::vector<plat::Rect> boxes;
    for (const auto& [i, top] : Tops(state)) {
        const PageGlyphs g = PageGlyphsOf(state.text[i], i == 0);
        std::size_t first = 0;
        while (first < g.chars.size() && PageBlank(g.chars[first])) {
            ++first;
        }
        if (first < g.chars.size()) {
            boxes.push_back(
                {g.lefts[first] - 1, top, g.lefts.back() + 1, top + (i == 0 ? 24 : 23)});
        }
    }
    return boxes;
}

// The lines (columns or rows) of a table from `first` on that hold text: a sliver between two
// places marked on the table is passed over. `least`: the narrowest line that holds text.
std::vector<std::size_t> LinesFrom(const std::vector<int>& lines, std::size_t first, int least) {
    std::vector<std::size_t> kept;
    for (std::size_t k = first; k + 1 < lines.size(); ++k) {
        if (lines[k + 1] - lines[k] >= least) {
            kept.push_back(k);
        }
    }
    return kept;
}

// A block of cells (`rows`) pasted into table `n` from the cell at column `column`, row `row` on:
// each cell takes the place of the one there, and the rows the table lacks are added at its foot,
// each as high as the table's lowest body row (a row of one line of text: the rows above keep
// their heights).
void PasteCells(State& state, std::size_t n, std::size_t column, std::size_t row,
                const std::vector<std::vector<std::string>>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Thing& t = state.things[n];
        std::vector<std::size_t> down = LinesFrom(t.ys, std::max<std::size_t>(row, 1), 16);
        if (k >= down.size() && t.ys.size() >= 3) {
            int plain = t.ys.back() - t.ys[t.ys.size() - 2];
            for (std::size_t i = 1; i + 1 < t.ys.size(); ++i) {
                plain = std::min(plain, std::max(t.ys[i + 1] - t.ys[i], 16));
            }
            t.ys.push_back(t.ys.back() + plain);
            t.rows.resize(std::max(t.rows.size(), t.ys.size() - 2));
            for (std::vector<std::string>& cells : t.rows) {
                cells.resize(std::max(cells.size(), t.heads.size()));
            }
            t.at.bottom += plain;
            KeepToRoom(t, false);
            down = LinesFrom(t.ys, std::max<std::size_t>(row, 1), 16);
        }
        if (k >= down.size()) {
            return;
        }
        Thing& now = state.things[n];
        const std::vector<std::size_t> across = LinesFrom(now.xs, column, 36);
        for (std::size_t c = 0; c < rows[k].size() && c < across.size(); ++c) {
            if (std::string* text = TableCellText(now, across[c], down[k])) {
                *text = rows[k][c];
            }
        }
    }
}

// Cells copied from a table pasted in the text go in as a table of their own below the line
// (`line`), their columns as wide and rows as high as they were, none of them a head row; the
// lines keep their places and what stands below the line moves down to make room for it.
void PasteCellsBelow(State& state, std::size_t line) {
    std::optional<int> top;
    for (const auto& [i, line_top] : Tops(state)) {
        top = i == line ? std::optional(line_top + kPageLineHeight) : top;
    }
    if (!top) {
        return;
    }
    Thing made{DocThing::Table, {kPageTextLeft + 20, *top, kPageTextLeft + 20, *top}};
    made.xs.push_back(made.at.left);
    for (std::size_t c = 0; c < state.cell_rows.front().size(); ++c) {
        made.xs.push_back(made.xs.back() +
                          (c < state.cell_widths.size() ? state.cell_widths[c] : 100));
    }
    for (std::size_t r = 0; r <= state.cell_rows.size(); ++r) {
        made.ys.push_back(*top + state.cell_height * static_cast<int>(r));
    }
    made.at = {made.xs.front(), made.ys.front(), made.xs.back() + 1, made.ys.back() + 1};
    made.heads = state.cell_rows.front();
    made.rows.assign(state.cell_rows.begin() + 1, state.cell_rows.end());
    made.headless = true;
    for (Thing& t : state.things) {
        if (t.at.top >= *top - 2) {
            MoveBy(t, 0, made.at.Height());
        }
    }
    state.things.insert(state.things.begin(), made);
}

// What is pasted goes in where the learner clicked (`place`, else the place of the last click):
// into the table's cells there, else into the line at the caret, after the words the click names
// (the end of the last line where the learner clicked nowhere).
std::optional<plat::Rect> Paste(State& state, std::optional<plat::Rect> place) {
    // A paste from the menu, a key or the toolbar goes in at the caret the last click left.
    const bool at_caret = !place && state.pressed && state.caret;
    place = place ? place : state.pressed;
    std::optional<plat::Point> at = place ? std::optional(Centre(*place)) : state.caret;
    const bool block = state.cells && !state.cell_rows.empty();
    std::vector<std::string> words = state.clipboard;
    if (words.empty()) {
        words = {"办公软件应用"};
    }
    std::string joined;
    for (const std::string& w : block ? std::vector<std::string>{} : words) {
        joined += (joined.empty() || !state.cells ? "" : " ") + w;
    }
    for (std::size_t n = 0; n < state.things.size(); ++n) {
        Thing& t = state.things[n];
        if (t.kind == DocThing::Table && at && t.at.PtInRect(*at)) {
            const std::vector<std::vector<std::string>> rows = state.cell_rows;
            if (block && rows.front().size() >= t.heads.size() && words.size() > 1) {
                // Whole rows copied from a table go in as rows below the one pressed.
                for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
                    EditTable(state, n, {at->x, at->y, at->x + 1, at->y + 1}, false, true, true,
                              *row);
                }
                return std::nullopt;
            }
            // Cells copied from a table take the place of those from the caret's cell, or the
            // cell pressed (the first the place covers), on, row by row; the table grows by the
            // rows it lacks.
            const auto first = at_caret && t.at.PtInRect(*state.caret)
                                   ? TableCellUnder(t, *state.caret)
                               : place ? TableCellFrom(t, *place)
                                       : TableCellUnder(t, *at);
            if (block && first) {
                PasteCells(state, n, first->first, first->second, rows);
                return std::nullopt;
            }
            if (const auto cell = TableCellUnder(t, *at)) {
                if (std::string* text = TableCellText(t, cell->first, cell->second)) {
                    *text = words.front();
                }
            }
            return std::nullopt;
        }
    }
    const auto line = at ? LineUnder(state, at->y) : std::nullopt;
    const std::size_t i = line ? line->first : state.text.size() - 1;
    if (block) {
        PasteCellsBelow(state, i);
        return std::nullopt;
    }
    std::string& text = state.text[i];
    const PageGlyphs g = PageGlyphsOf(text, i == 0);
    std::size_t k = g.chars.size();
    if (line && at) {
        k = PageCharsBetween(text, i == 0, g.lefts.front(), at->x).second;
        // Pasted at a place, after the words it names; after a click on words, at the caret
        // the click put after them (where a paste follows, as the frame before shows it).
        const std::optional<Words> named = place ? WordsUnder(state, *place) : std::nullopt;
        if (named && named->line == i && named->from < k && k < named->to) {
            k = named->to;
        }
    }
    const std::string before = PageJoin(g.chars, 0, k);
    text = before + joined + PageJoin(g.chars, k, g.chars.size());
    // A line set off to the right by blanks gives them up for what it took in, as far as it must
    // to stay inside the margin.
    while (!text.empty() && text.front() == ' ' &&
           PageTextSpan(text).second > kPageTextRight - 40) {
        text.erase(0, 1);
    }
    // The text pasted shows selected no more; the caret after it.
    state.selection.clear();
    state.text_caret.reset();
    // Where the pasted words stand on their line.
    const PageGlyphs now = PageGlyphsOf(text, i == 0);
    const std::size_t from = PageGlyphsOf(before, i == 0).chars.size();
    const std::size_t to = from + PageGlyphsOf(joined, false).chars.size();
    for (const auto& [n, top] : Tops(state)) {
        if (n == i && to < now.lefts.size() + 1 && from < now.lefts.size()) {
            const int right = to < now.lefts.size() ? now.lefts[to] : PageTextSpan(text).second;
            return plat::Rect{now.lefts[from], top, right, top + 23};
        }
    }
    return std::nullopt;
}

// The page's context menu's 页面底图 → 清除: the page loses its backdrop.
bool ClearsBackdrop(const TableAction& row) {
    return row.kind == ActionKind::RightPress && row.context_menu == kPageMenu &&
           CommandLabel(row) == "清除";
}

// The commands whose dialog makes the text selected a hyperlink.
bool IsLinkCommand(const std::string& command) {
    return command == "超链接" || command == "添加链接" || command == "链接";
}

int NamedSizeOnPage(const std::string& name);

// The look a style from the 样式 menu gives its paragraph: a heading's bigger and bold, the
// header's and footer's smaller; nullopt where `command` names no such style.
std::optional<FrameScene::LineLook> StyleLook(const std::string& command) {
    const std::string heading = "标题 ";
    if (command.size() == heading.size() + 1 && command.rfind(heading, 0) == 0 &&
        command.back() >= '1' && command.back() <= '9') {
        // The headings' fonts as the program's styles set them, level by level.
        static const char* const kFonts[] = {"宋体  二号", "黑体  三号", "宋体  三号",
                                             "黑体  四号", "宋体  四号", "黑体  小四",
                                             "宋体  小四", "黑体  小四", "黑体  五号"};
        const int level = command.back() - '0';
        const std::string font = kFonts[level - 1];
        return FrameScene::LineLook{
            .size = NamedSizeOnPage(font.substr(font.find("  ") + 2)), .bold = true, .font = font};
    }
    if (command == "页眉" || command == "页脚") {
        // (The toolbar's font box says the smaller size the text takes.)
        return FrameScene::LineLook{.size = NamedSizeOnPage("小五"), .font = "宋体  小五"};
    }
    if (command == "正文") {
        return FrameScene::LineLook{};
    }
    return std::nullopt;
}

// The look a style of the formatting bar's list gives its paragraph: the 样式 menu's styles as
// the menu gives them, 文本 the face and size the sample's 1097 makes it with (黑体, 小一).
std::optional<FrameScene::LineLook> ListedStyleLook(const std::string& style) {
    if (style == "文本") {
        return FrameScene::LineLook{.size = NamedSizeOnPage("小一"), .font = "黑体  小一"};
    }
    return StyleLook(style);
}

// Whether method 1's row `row` gives text a look: a style chosen from a menu, the font dialog.
bool GivesLook(const TableAction& row) {
    if (row.kind != ActionKind::MenuItem && row.kind != ActionKind::RightPress) {
        return false;
    }
    const std::string command = CommandLabel(row);
    return command == "字体" || command == "文字效果" || command == "样式和格式" ||
           command == "段落" || (row.kind == ActionKind::MenuItem && StyleLook(command));
}

std::vector<std::size_t> ParagraphLines(const State& state, bool several = false);

// The lines `lines` selected whole, each box as wide as its words are written.
void SelectLines(State& state, const std::vector<std::size_t>& lines) {
    state.selection.clear();
    for (const auto& [i, top] : Tops(state)) {
        if (std::find(lines.begin(), lines.end(), i) == lines.end()) {
            continue;
        }
        auto [left, right] = PageTextSpan(state.text[i]);
        int rise = 0;
        if (const auto look = state.looks.find(state.text[i]); look != state.looks.end()) {
            right = left + WriterPicture::LookWidth(state.text[i], look->second);
            rise = WriterPicture::LookRise(look->second);
        }
        state.selection.push_back({left, top - rise, right, top + 23});
    }
}

// Line `i` made `by` pixels taller above its characters: it and the lines after it move down.
void MakeRoomAbove(State& state, std::size_t i, int by) {
    if (by == 0) {
        return;
    }
    PageShifts shifts(std::max(state.text.size(), state.shifts.size()));
    for (std::size_t k = 0; k < shifts.size(); ++k) {
        shifts[k] = PageShift(state.shifts, k) + (k >= i ? by : 0);
    }
    state.shifts = std::move(shifts);
}

// The paragraph a look is given: its lines take it, and stay selected where they were; a line
// whose characters its usual height does not hold grows to hold them.
void GiveLook(State& state, const FrameScene::LineLook& look) {
    const std::vector<std::size_t> lines = ParagraphLines(state);
    for (const std::size_t i : lines) {
        const auto old = state.looks.find(state.text[i]);
        const int had = old == state.looks.end() ? 0 : WriterPicture::LookRise(old->second);
        state.looks[state.text[i]] = look;
        MakeRoomAbove(state, i, WriterPicture::LookRise(look) - had);
    }
    if (!state.selection.empty()) {
        SelectLines(state, lines);
    }
}

// Whether `command` is an entry of 窗口's list of open documents ("1 文档1").
bool WindowDocumentItem(const std::string& command) {
    return command.size() > 2 && command[0] >= '1' && command[0] <= '9' && command[1] == ' ';
}

// The document made the window in front shows its caret: where the last click put it, else
// before the text's first character.
void ShowCaretOnActivation(State& state) {
    if (!state.selection.empty() || state.chosen || state.text.empty()) {
        return;
    }
    if (state.caret) {
        state.clicked = state.caret;
        return;
    }
    const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
    const PageGlyphs g = PageGlyphsOf(state.text.front(), true);
    if (tops.empty() || tops.front().first != 0 || g.lefts.empty()) {
        return;
    }
    state.text_caret = plat::Point{g.lefts.front() - 1, tops.front().second};
}

// Commands on the page's text and on what the learner selected; whether `command` is one.
bool TextCommand(State& state, const TableAction& row, const std::string& command,
                 const std::string& raw) {
    const bool on_table = row.kind == ActionKind::RightPress && row.context_menu >= 275;
    if (command == "全选") {
        state.selection = WholeText(state);
        state.chosen.reset();
        return true;
    }
    if ((command == "复制" || command == "剪切") && !state.chosen) {
        const bool cells = std::any_of(state.things.begin(), state.things.end(),
                                       [](const Thing& t) { return !t.picked.empty(); });
        std::vector<std::string> words = SelectedText(state, command == "剪切");
        if (!words.empty()) {
            state.clipboard = words;
            state.cells = cells;
        }
        return !on_table || !words.empty();
    }
    if (command == "清除" && !state.chosen && !on_table) {
        SelectedText(state, true);
        return true;
    }
    if (command == "粘贴" && !on_table) {
        Paste(state,
              row.kind == ActionKind::RightPress ? std::optional(Box(row.rect)) : std::nullopt);
        return true;
    }
    if (const auto look = StyleLook(command); look && row.kind == ActionKind::MenuItem) {
        GiveLook(state, *look);
        return true;
    }
    // Commands whose dialog does the work when it closes.
    if (command == "选择性粘贴" || command == "条形码" || command == "替换" || command == "批注" ||
        command == "域" || command == "背景" || command == "显示比例" || command == "另存为" ||
        command == "保存" || command == "另存为模板" || command == "公式编辑器" ||
        command == "方程组" || command == "页码" || command == "保护文档" ||
        command == "文档保护" || command == "新建" || command == "打开" || command == "数字" ||
        command == "文件加密" || command == "查找" || command == "插入表格" ||
        command == "自定义表格" || IsLinkCommand(command)) {
        state.pending = command;
        state.typed.clear();
        return true;
    }
    return false;
}

// The largest part of `place` the page of `state` leaves clear of text, the table, graphics and
// pictures; nullopt where no roomy part is clear.
std::optional<plat::Rect> ClearPartOf(const State& state, const plat::Rect& place) {
    // What the box keeps clear of, a few pixels round: each line's text (the heading's whole
    // line, and a line in a look of its own, whose characters may stand wider or drop below),
    // the table, graphics and pictures.
    constexpr int kClear = 5;
    std::vector<plat::Rect> ink;
    for (const auto& [i, top] : Tops(state)) {
        if (i == 0 || state.looks.contains(state.text[i])) {
            ink.push_back({kPageLeft, top - 2, kScrollBarLeft, top + (i == 0 ? 34 : 26 * 3)});
        } else if (const auto [left, right] = PageTextSpan(state.text[i]); left < right) {
            ink.push_back({left, top - 1, right, top + 24});
        }
    }
    for (const Thing& t : state.things) {
        ink.push_back({t.at.left, t.at.top - (t.TitleLine() ? 30 : 0), t.at.right, t.at.bottom});
    }
    // The largest part of the place clear of them, on a grid of 4 pixels.
    constexpr int kStep = 4;
    const int columns = place.Width() / kStep;
    const int rows = place.Height() / kStep;
    if (columns <= 0 || rows <= 0) {
        return std::nullopt;
    }
    const auto clear = [&](int col, int row) {
        const plat::Rect cell{place.left + col * kStep, place.top + row * kStep,
                              place.left + (col + 1) * kStep, place.top + (row + 1) * kStep};
        return std::none_of(ink.begin(), ink.end(), [&cell](const plat::Rect& r) {
            return cell.left < r.right + kClear && r.left - kClear < cell.right &&
                   cell.top < r.bottom + kClear && r.top - kClear < cell.bottom;
        });
    };
    std::vector<int> height(static_cast<std::size_t>(columns), 0);
    plat::Rect best{0, 0, 0, 0};
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            height[static_cast<std::size_t>(col)] =
                clear(col, row) ? height[static_cast<std::size_t>(col)] + 1 : 0;
        }
        for (int col = 0; col < columns; ++col) {
            const int h = height[static_cast<std::size_t>(col)];
            if (h == 0) {
                continue;
            }
            int left = col;
            int right = col + 1;
            while (left > 0 && height[static_cast<std::size_t>(left - 1)] >= h) {
                --left;
            }
            while (right < columns && height[static_cast<std::size_t>(right)] >= h) {
                ++right;
            }
            const plat::Rect r{place.left + left * kStep, place.top + (row + 1 - h) * kStep,
                               place.left + right * kStep, place.top + (row + 1) * kStep};
            if (r.Width() * r.Height() > best.Width() * best.Height()) {
                best = r;
            }
        }
    }
    // Where the page leaves no roomy clear part, the place itself.
    if (best.Width() < 120 || best.Height() < 48) {
        return std::nullopt;
    }
    return best;
}

// Commands on the table's rows, columns and cells; whether `command` is one.
bool TableCommand(State& state, std::size_t i, const plat::Rect& r, const std::string& command,
                  const std::string& raw) {
    Thing& t = state.things[i];
    const plat::Point centre = Centre(r);
    const bool after = raw.find("后") != std::string::npos;
    const auto line_of = [&t](bool columns, plat::Point p) {
        std::vector<std::string> cells;
        const std::optional<std::size_t> at =
            TableCellAt(columns ? t.xs : t.ys, columns ? p.x : p.y);
        if (!at) {
            return cells;
        }
        if (columns) {
            for (std::size_t row = 0; row <= t.rows.size(); ++row) {
                const std::string* text = TableCellText(t, *at, row);
                cells.push_back(text != nullptr ? *text : "");
            }
        } else if (*at == 0) {
            cells = t.heads;
        } else if (*at - 1 < t.rows.size()) {
            cells = t.rows[*at - 1];
        }
        return cells;
    };
    if (command == "横向求和" || command == "横向求平均值") {
        TableCompute(t, command == "横向求平均值", r);
    } else if (command == "合并表元") {
        TableMerge(t);
    } else if (command == "自动填充数据") {
        TableFillSeries(t, r);
    } else if (command == "行列转置") {
        TableTranspose(t, kTableRoom.bottom);
    } else if (command == "等宽") {
        const int width = t.at.Width() - 1;
        const std::size_t n = t.xs.size() - 1;
        for (std::size_t k = 0; k < t.xs.size(); ++k) {
            t.xs[k] = t.at.left + width * static_cast<int>(k) / static_cast<int>(n);
        }
        t.cells.clear();  // the lines no longer run along the places marked before
        if (!t.picked.empty()) {
            t.picked = TableCells(t);  // the table stays selected, its cells evened
        }
    } else if (command == "复制行" || command == "复制列" || command == "剪取行" ||
               command == "剪取列") {
        const bool columns = command.find("列") != std::string::npos;
        state.clipboard = line_of(columns, centre);
        if (command.find("剪取") != std::string::npos) {
            EditTable(state, i, r, columns, false, false);
        }
    } else if (command == "粘贴行" || command == "粘贴列") {
        const bool columns = command == "粘贴列";
        std::vector<std::string> pasted = state.clipboard;
        if (pasted.empty()) {
            pasted = line_of(columns, centre);
        }
        EditTable(state, i, r, columns, true, after, pasted);
    } else if ((command == "粘贴文字" || command == "粘贴") && state.cells &&
               !state.cell_rows.empty()) {
        Paste(state, r);  // a block of cells, as the menu's paste puts it in
    } else if (command == "剪切文字" || command == "粘贴文字" || command == "粘贴") {
        if (const auto cell = TableCellUnder(t, centre)) {
            if (std::string* text = TableCellText(t, cell->first, cell->second)) {
                if (command == "剪切文字") {
                    state.clipboard = {*text};
                    text->clear();
                } else {
                    *text = state.clipboard.empty() ? "办公" : state.clipboard.front();
                }
            }
        }
    } else if (command == "复制" || command == "剪切") {
        state.clipboard = SelectedText(state, command == "剪切");
    } else if (command == "建单/双斜线表元" || command == "创建图表") {
        state.pending = command;
        state.typed.clear();
    } else {
        return false;
    }
    return true;
}

// A row or column the frame's step puts in at a place across several (粘贴行(后), 插入一行(后))
// goes beside the one the learner is in: the frame shows the caret there, in the column (or
// row) under the press's middle, so the press names the row it is for (1150, 1166).
void ShowCaretWhereInserted(State& state, const TableAction& row) {
    const std::string command = CommandLabel(row);
    if (row.kind != ActionKind::RightPress || (command != "插入一行" && command != "插入一列" &&
                                               command != "粘贴行" && command != "粘贴列")) {
        return;
    }
    const plat::Rect r = Box(row.rect);
    const std::optional<std::size_t> under = ThingUnder(state, r);
    if (!under || state.things[*under].kind != DocThing::Table) {
        return;
    }
    Thing& t = state.things[*under];
    const bool columns = command.find("列") != std::string::npos;
    const std::vector<int>& lines = columns ? t.xs : t.ys;
    const int lo = columns ? r.left : r.top;
    const int hi = columns ? r.right : r.bottom;
    int middles = 0;  // the rows (columns) whose middle the place holds
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        const int middle = (lines[k] + lines[k + 1]) / 2;
        middles += middle >= lo && middle < hi ? 1 : 0;
    }
    if (middles < 2) {
        return;  // a place on one row names it itself
    }
    if (t.caret) {
        // A caret the learner put in the place names the row already (1138's).
        const std::size_t k = columns ? t.caret->first : t.caret->second;
        if (k + 1 < lines.size() && lines[k + 1] > lo && lines[k] < hi) {
            return;
        }
    }
    const std::string raw = row.command_label.empty()
                                ? ContextCommandText(row.context_menu, row.command)
                                : row.command_label;
    const std::optional<std::size_t> beside =
        InsertedBeside(lines, r, columns, raw.find("后") != std::string::npos);
    const plat::Point centre = Centre(r);
    const std::optional<std::size_t> across =
        TableCellAt(columns ? t.ys : t.xs, columns ? centre.y : centre.x);
    if (beside && across) {
        t.caret = columns ? std::make_pair(*beside, *across) : std::make_pair(*across, *beside);
    }
}

// The line of a table's grid the eraser's press at `at` takes away: the side of the cell under it
// nearest the press, a side inside the table before the table's own edge; `block` the cell and
// its neighbour across that side, which become one.
struct SideErased {
    std::pair<plat::Point, plat::Point> side;
    std::optional<plat::Rect> block;  // nullopt: the table's own edge
};

std::optional<SideErased> SideUnder(const Thing& t, plat::Point at) {
    const auto cell =
        t.kind == DocThing::Table && t.at.PtInRect(at) ? TableCellUnder(t, at) : std::nullopt;
    if (!cell || cell->first + 1 >= t.xs.size() || cell->second + 1 >= t.ys.size()) {
        return std::nullopt;
    }
    const auto [c, k] = *cell;
    const int left = t.xs[c], right = t.xs[c + 1];
    const int top = t.ys[k], bottom = t.ys[k + 1];
    const std::pair<plat::Point, plat::Point> sides[] = {{{left, top}, {left, bottom}},
                                                         {{right, top}, {right, bottom}},
                                                         {{left, top}, {right, top}},
                                                         {{left, bottom}, {right, bottom}}};
    const int away[] = {at.x - left, right - at.x, at.y - top, bottom - at.y};
    const bool inner[] = {c > 0, c + 2 < t.xs.size(), k > 0, k + 2 < t.ys.size()};
    int nearest = -1;
    for (int n = 0; n < 4; ++n) {
        if (nearest < 0 || (inner[n] && !inner[nearest]) ||
            (inner[n] == inner[nearest] && away[n] < away[nearest])) {
            nearest = n;
        }
    }
    SideErased erased{sides[nearest], std::nullopt};
    if (inner[nearest]) {
        const plat::Rect blocks[] = {{t.xs[c - (c > 0)], top, right, bottom},
                                     {left, top, t.xs[std::min(c + 2, t.xs.size() - 1)], bottom},
                                     {left, t.ys[k - (k > 0)], right, bottom},
                                     {left, top, right, t.ys[std::min(k + 2, t.ys.size() - 1)]}};
        erased.block = blocks[nearest];
    }
    return erased;
}

// The eraser's press at `at` on a table takes away the line SideUnder names: the two cells either
// side of it one cell, their text in it together. False where no table lies under it.
bool EraseLine(State& state, plat::Point at) {
    for (Thing& t : state.things) {
        const std::optional<SideErased> erased = SideUnder(t, at);
        if (!erased) {
            continue;
        }
        t.erased.push_back(erased->side);
        if (const std::optional<plat::Rect> block = erased->block) {
            // (A block that takes in one merged before stands for both.)
            std::erase_if(t.merged, [&block](const plat::Rect& m) {
                return m.left >= block->left && m.right <= block->right && m.top >= block->top &&
                       m.bottom <= block->bottom;
            });
            t.merged.push_back(*block);
        }
        t.caret.reset();
        return true;
    }
    return false;
}

// The caret a click at `at` puts in the text: between the two characters of its line nearest
// the click, its top the line's top; nullopt off the text.
std::optional<plat::Point> CaretAt(const State& state, plat::Point at) {
    const auto line = LineUnder(state, at.y);
    if (!line || line->first >= state.text.size()) {
        return std::nullopt;
    }
    const PageGlyphs g = PageGlyphsOf(state.text[line->first], line->first == 0);
    if (g.lefts.empty()) {
        return std::nullopt;
    }
    int x = g.lefts.front();
    for (const int left : g.lefts) {
        x = std::abs(left - at.x) < std::abs(x - at.x) ? left : x;
    }
    return plat::Point{x, line->second};
}

// The text from a click at `from` to a Shift+click on `to` (either first), character by
// character: a box on each line, from the caret's place on the first line and to it on the last.
// The Shift+click takes in the words it names whole (the hint's "第二会议室", not the part after
// the character nearest the click).
std::vector<plat::Rect> TextBetween(const State& state, plat::Point from, const plat::Rect& to) {
    std::optional<plat::Point> a = CaretAt(state, from);
    std::optional<plat::Point> b = CaretAt(state, Centre(to));
    if (!a || !b) {
        return {};
    }
    const bool back = b->y < a->y || (b->y == a->y && b->x < a->x);
    if (const std::optional<Words> words = WordsUnder(state, to)) {
        const PageGlyphs g = PageGlyphsOf(state.text[words->line], words->line == 0);
        b->x = g.lefts[back ? words->from : words->to];
    }
    if (b->y < a->y || (b->y == a->y && b->x < a->x)) {
        std::swap(a, b);
    }
    std::vector<plat::Rect> boxes;
    for (const auto& [i, top] : Tops(state)) {
        if (top < a->y || top > b->y) {
            continue;
        }
        const auto [left, right] = PageTextSpan(state.text[i]);
        const int from_x = top == a->y ? a->x : left;
        const int to_x = top == b->y ? b->x : right;
        if (to_x > from_x) {
            boxes.push_back({from_x, top, to_x, top + 23});
        }
    }
    return boxes;
}

// Where what a dialog inserts goes in: after the words of the caret's line, else after the
// last line the page shows whole above its table (the end of the text as far as it shows).
plat::Point InsertPlace(const State& state, std::optional<plat::Point> caret) {
    std::optional<std::pair<std::size_t, int>> line =
        caret ? LineUnder(state, caret->y) : std::nullopt;
    const int below =
        !state.things.empty() && state.things.front().kind == DocThing::Table
            ? state.things.front().at.top - (state.things.front().TitleLine() ? 26 : 0)
            : kPageBottom - 4;
    for (const auto& [i, top] : Tops(state)) {
        if (!caret && top + 23 <= below) {
            line = std::pair{i, top};
        }
    }
    if (!line) {
        return {kPageTextLeft, PageLineTop(2, state.shifts)};
    }
    const PageGlyphs g = PageGlyphsOf(state.text[line->first], line->first == 0);
    return {g.lefts.empty() ? kPageTextLeft : g.lefts.back() + 4, line->second};
}

// The entries a dialog's steps chose from its lists (“列表中的“≥””), in order.
std::vector<std::string> ChosenEntries(const DialogSettings& set) {
    std::vector<std::string> entries;
    const std::string mark = "列表中的“";
    for (std::size_t at = set.said.find(mark); at != std::string::npos;
         at = set.said.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        const std::size_t to = set.said.find("”", from);
        if (to != std::string::npos) {
            entries.push_back(set.said.substr(from, to - from));
        }
    }
    return entries;
}

// The size the background dialog's 缩放 list gave its picture, in percent of the page's: the
// last percentage the steps chose from it (“缩放”列表中的“50%”), else 100 (自动 fits the page),
// as the dialog's preview sizes it.
int PictureScale(const std::string& said) {
    const std::string mark = "“缩放”列表中的“";
    const std::size_t at = said.rfind(mark);
    const int percent = at == std::string::npos ? 0 : std::atoi(said.c_str() + at + mark.size());
    return percent >= 10 && percent <= 500 ? percent : 100;
}

// The zoom a 显示比例 dialog chose: 整页 (0), an entry such as “75%”, else the percentage typed.
int ChosenZoom(const DialogSettings& set, const std::vector<std::string>& typed) {
    if (set.Chose("整页")) {
        return 0;
    }
    for (const int percent : {500, 200, 150, 100, 75, 50, 25, 10}) {
        if (set.Chose(std::to_string(percent) + "%")) {
            return percent;
        }
    }
    const int typed_percent = typed.empty() ? 0 : std::atoi(typed.front().c_str());
    return typed_percent >= 10 && typed_percent <= 500 ? typed_percent : 100;
}

// What a link made of the text selected covers: on each line, the phrase (between stops) the
// selection lies in, whole.
std::vector<plat::Rect> Phrases(const State& state) {
    std::vector<plat::Rect> phrases;
    for (const plat::Rect& box : state.selection) {
        const auto line = LineUnder(state, Centre(box).y);
        if (!line || line->first == 0) {
            phrases.push_back(box);
            continue;
        }
        const PageGlyphs g = PageGlyphsOf(state.text[line->first], false);
        auto [from, to] = WholeCharsIn(g, box.left, box.right);
        while (from > 0 && !PageStop(g.chars[from - 1])) {
            --from;
        }
        while (to < g.chars.size() && !PageStop(g.chars[to])) {
            ++to;
        }
        phrases.push_back(from < to ? plat::Rect{g.lefts[from], box.top, g.lefts[to], box.bottom}
                                    : box);
    }
    return phrases;
}

// A dialog's work done as it closes: the text pasted, the barcode inserted, the words
// replaced, the corner cell split, a comment, field or formula put in, the page's background,
// its zoom, the document's name saved as.
// The name the save dialog gives the document: the name typed, else the one its 文件名 box shows.
std::string SavedName(const State& state) {
    if (!state.typed.empty()) {
        return state.typed.front();
    }
    const auto shown = state.settings.shown.find("文件名");
    if (shown != state.settings.shown.end()) {
        return shown->second;
    }
    return ShownValue("另存为", "文件名");
}

// The document 新建 makes, in front of the one the learner had: the next blank document
// (文档2), or, where the dialog's 模板 option was chosen, a new template on the letter the
// 信函和传真 tab offers first (模板1), its text the letter's placeholders.
void NewDocument(State& state) {
    const bool template_made = state.settings.said.find("“模板”单选按钮") != std::string::npos;
    state = State{};
    if (template_made) {
        state.document = "模板1";
        state.text = {"现代型信函",
                      "[单击此处键入收信人姓名]",
                      "[单击此处键入收信人地址]",
                      "尊敬的[收信人姓名]：",
                      "    [单击此处键入信函正文]",
                      "                                                  此致",
                      "                                                  [单击此处键入您的姓名]"};
        return;
    }
    state.document = "文档2";
    state.blank = true;
}

// The line of the text that leaves a blank for the number 数字 puts in, and the line.
constexpr std::size_t kNumberBlankLine = 7;
constexpr const char* kNumberBlank = "    培训次数：";

// The number the 数字 dialog puts in, at the end of the line the caret is in (or waits in),
// else of the text: the number its 数字 box holds, written in the kind the steps chose (the
// 数字格式 list's entry, else the 数字类型 list's).
void PutNumber(State& state) {
    static const std::pair<const char*, const char*> kWritten[] = {
        {"I,II,III", "XII"},      {"I, II, III", "XII"},  {"i,ii,iii", "xii"},
        {"一,二,三", "十二"},     {"一, 二, 三", "十二"}, {"壹,贰,叁", "壹拾贰"},
        {"壹, 贰, 叁", "壹拾贰"}, {"a,b,c", "l"},         {"A,B,C", "L"},
        {"st,nd,rd", "12th"},     {"中文数字", "十二"}};
    std::string number = ShownValue("数字", "数字");
    const auto typed = state.settings.typed.find("数字");
    if (typed != state.settings.typed.end()) {
        number = typed->second;
    }
    std::size_t chosen = std::string::npos;
    for (const auto& [kind, written] : kWritten) {
        const std::size_t at = state.settings.said.rfind(std::string("“") + kind);
        if (at != std::string::npos && (chosen == std::string::npos || at > chosen) &&
            typed == state.settings.typed.end()) {
            chosen = at;
            number = written;
        }
    }
    if (state.text.empty()) {
        state.text = WriterPicture::Notice();
    }
    const int line = state.caret  ? PageLineAt(state.caret->y, state.shifts) - 1
                     : state.held ? static_cast<int>(state.held->line)
                                  : -1;
    std::string& in = line >= 1 && line < static_cast<int>(state.text.size())
                          ? state.text[static_cast<std::size_t>(line)]
                          : state.text.back();
    in += number;
}

// The formula the parts chosen or typed in a formula editor make: side by side, a system's
// equations one under the other.
std::string FormulaOf(const std::vector<std::string>& parts, const std::string& command) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : command == "方程组" ? "\n" : "   ") + part;
    }
    return text;
}

// The formula the formula editor opens on where its steps compose none (pick no symbol, type
// nothing): one of its lists' symbols, which its 插入 puts in as it stands (1202; an empty
// frame put in said nothing of what was inserted).
constexpr const char* kFormulaOpenedOn = "a + b ≥ c";

std::vector<std::size_t> FirstParagraph(const std::vector<std::string>& text);

// The style a table dialog's steps chose in its 表格样式 list; empty where they chose none.
std::string TableStyleOf(const DialogSettings& set) {
    const std::size_t at = set.said.find("“表格样式”");
    const std::size_t from = at == std::string::npos ? at : set.said.find("选择“", at);
    const std::size_t to =
        from == std::string::npos ? from : set.said.find("”", from + std::string("选择“").size());
    if (to == std::string::npos) {
        return {};
    }
    const std::size_t begin = from + std::string("选择“").size();
    return set.said.substr(begin, to - begin);
}

// The table 插入表格 (or 自定义表格) puts in, as many columns and rows as typed in its 列数 and
// 行数 (the dialog's 2 by 2 where none is), its cells empty, across the text column: below the
// text's first paragraph where the learner put the caret nowhere, else below the caret's line. The
// lines after it stand below it.
void InsertTable(State& state) {
    const int columns =
        std::clamp(state.settings.Number("列数") > 0 ? state.settings.Number("列数") : 2, 1, 12);
    const int rows =
        std::clamp(state.settings.Number("行数") > 0 ? state.settings.Number("行数") : 2, 1, 12);
    const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
    const std::vector<std::size_t> first = FirstParagraph(state.text);
    std::optional<int> top;
    for (const auto& [i, line_top] : tops) {
        const bool caret_line =
            state.caret && state.caret->y >= line_top - 2 && state.caret->y < line_top + 24;
        const bool after_first = !state.caret && !first.empty() && i == first.back() + 1;
        if (caret_line) {
            top = line_top + kPageLineHeight;
        } else if (after_first && !top) {
            top = line_top;
        }
    }
    const int row_height = 28;
    const int at_top =
        std::min(top.value_or(PageLineTop(2, state.shifts)), kPageBottom - 8 - row_height * rows);
    Thing made{DocThing::Table,
               {kPageTextLeft, at_top, kPageTextRight - 40 + 1, at_top + row_height * rows + 1}};
    // A 列宽 typed makes every column that wide (up to 9 in centimetres, the page's 34 pixels a
    // centimetre), as far as the text column goes; none: the columns share the text column.
    const int typed = state.settings.Number("列宽");
    // (Its left edge on the text's, its right short of the window's edge.)
    const int across = kPageTextRight - kPageTextLeft - 40;
    const int wide = typed <= 0 ? 0 : typed <= 9 ? typed * 34 : SettingPixels(typed);
    const int width = wide > 0 ? std::min(across, wide * columns) : across;
    for (int c = 0; c <= columns; ++c) {
        made.xs.push_back(kPageTextLeft + width * c / columns);
    }
    made.at.right = made.xs.back() + 1;
    made.style = TableStyleOf(state.settings);
    for (int r = 0; r <= rows; ++r) {
        made.ys.push_back(at_top + row_height * r);
    }
    made.cleared = true;
    state.things.insert(state.things.begin(), made);
    state.held.reset();  // the caret goes into the table
}

void Finish(State& state) {
    const std::string command = std::exchange(state.pending, std::string());
    const bool formula = command == "公式编辑器" || command == "方程组";
    if (command == "批注" || command == "域" || formula) {
        using Kind = FrameScene::Note::Kind;
        std::string text;
        text = formula && state.typed.empty() ? FormulaOf(ChosenEntries(state.settings), command)
                                              : FormulaOf(state.typed, command);
        if (command == "公式编辑器" && text.empty()) {
            text = kFormulaOpenedOn;
        }
        if (command == "域") {
            // A document property's field shows the property's value, cased as its format says;
            // the caret held for it goes on after it.
            text = PropertyFieldResult(state.settings.Chose("首字母大写"));
            state.held.reset();
        }
        const Kind kind = command == "批注" ? Kind::Comment
                          : command == "域" ? Kind::Field
                                            : Kind::Formula;
        // Where it stands is found on the page as the frame shows it (a table may come later).
        state.notes.push_back({kind, state.caret.value_or(plat::Point{-1, -1}), text});
        if (command != "批注") {
            state.held.reset();  // the caret the formula or field went in at
        }
    } else if (IsLinkCommand(command)) {
        // The words selected become the link, blue and underlined; they stay selected, as the
        // program leaves them, until a click elsewhere leaves the selection.
        const std::vector<plat::Rect> phrases = Phrases(state);
        state.links.insert(state.links.end(), phrases.begin(), phrases.end());
    } else if (command == "背景") {
        // The 渐变 tab the dialog opens on fills the page; a picture only where one was chosen,
        // the last one 选择图片 chose (as the dialog's preview showed it); 无水印 chosen after
        // the pictures leaves the page without one.
        const std::string& said = state.settings.said;
        const std::size_t none = said.rfind("“无水印”");
        const std::size_t picture = said.rfind("“选择图片”");
        state.backdrop =
            none == std::string::npos || (picture != std::string::npos && picture > none);
        state.gradient = said.find("图片") == std::string::npos &&
                         said.find("纹理") == std::string::npos &&
                         said.find("水印") == std::string::npos;
        int chosen = 0;
        for (std::size_t at = said.find("“选择图片”"); at != std::string::npos;
             at = said.find("“选择图片”", at + 1)) {
            ++chosen;
        }
        state.picture_again = chosen > 1;
        state.picture_scale = PictureScale(said);
    } else if (command == "显示比例") {
        state.zoom = ChosenZoom(state.settings, state.typed);
    } else if ((command == "另存为" || command == "保存" || command == "另存为模板") &&
               (!state.typed.empty() || !state.settings.dialog.empty())) {
        // A template saved names the window as a document saved does: the name typed.
        const std::string name = SavedName(state);
        const std::size_t dot = name.rfind('.');
        state.document = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    } else if (command == "新建") {
        NewDocument(state);
    } else if (command == "打开") {
        // The document opened stands in front, as it was saved: the usual text under its name.
        const auto typed = state.settings.typed.find("文件名");
        std::string name = typed != state.settings.typed.end() ? typed->second : OpenedDocument();
        name = name.substr(0, name.rfind('.'));
        state = State{};
        state.document = name;
    } else if (command == "数字") {
        PutNumber(state);
    } else if ((command == "保护文档" || command == "文档保护") && !state.settings.dialog.empty()) {
        state.guarded = true;
    } else if (command == "文件加密" && !state.settings.dialog.empty()) {
        state.encrypted = true;
    } else if (command == "选择性粘贴") {
        // Pasted as a picture (图片, 图片(Windows 元文件)) the words stand in a picture's box.
        const std::optional<plat::Rect> at = Paste(state, std::nullopt);
        if (at && state.settings.said.find("“图片") != std::string::npos) {
            state.pictures.push_back(*at);
        }
    } else if (command == "条形码") {
        // As wide as the dialog's 宽度 says at the page's scale: where the caret the document
        // holds stands, under its line from the caret on, else against the right margin.
        const double cm = std::atof(ShownValue("条形码", "宽度").c_str());
        const int width = GraphicPixels(cm * 10);
        Thing code{DocThing::Picture, {kPageRightMargin - width, 300, kPageRightMargin, 372}};
        for (const auto& [i, top] : Tops(state)) {
            if (state.held && i == state.held->line) {
                const int left =
                    std::min(PageTextSpan(state.text[i]).second + 1, kPageRightMargin - width);
                code.at = {left, top + 30, left + width, top + 102};
            }
        }
        state.held.reset();  // the caret stands after the barcode
        code.barcode = true;
        // It reads the code the learner typed (the first text typed in the dialog), else the
        // code the dialog offers, drawn as its caption below the bars where 显示数字 was ticked.
        if (state.settings.Chose("显示数字")) {
            code.caption = state.typed.empty() ? std::string("1234567") : state.typed.front();
        }
        state.things.push_back(code);
    } else if ((command == "插入表格" || command == "自定义表格") && !state.settings.empty() &&
               (state.things.empty() || state.things.front().kind != DocThing::Table)) {
        InsertTable(state);
    } else if (command == "创建图表") {
        // The chart stands beside the text below the table it is made from, where the short
        // lines there leave the page's right half free.
        const auto source = std::find_if(state.things.begin(), state.things.end(),
                                         [](const Thing& t) { return t.kind == DocThing::Table; });
        const int top = source != state.things.end() ? source->at.bottom + 10 : 300;
        Thing chart{DocThing::Picture, {410, top, 740, std::min(top + 160, kPageBottom - 4)}};
        chart.chart = "柱形图";
        for (const char* kind : {"雷达图", "柱形图", "条形图", "折线图", "饼图", "面积图"}) {
            chart.chart = state.settings.Chose(kind) ? kind : chart.chart;
        }
        const auto title = state.settings.typed.find("图表标题");
        chart.caption = title != state.settings.typed.end() ? title->second : std::string();
        // Its series are the rows where the dialog's 系列产生在 is 按行, the group's first, on as
        // the dialog opens until 按列 is chosen; else the columns.
        const bool by_rows = state.settings.Chose("按行") ||
                             !(state.settings.Chose("按列") || state.settings.on.contains("按列"));
        if (source != state.things.end()) {
            TableChartData(*source, by_rows, chart);
        }
        state.things.push_back(chart);
    } else if (command == "替换" && state.typed.size() >= 2) {
        for (std::string& line : state.text) {
            for (std::size_t at = line.find(state.typed[0]); at != std::string::npos;
                 at = line.find(state.typed[0], at + state.typed[1].size())) {
                line.replace(at, state.typed[0].size(), state.typed[1]);
            }
        }
    } else if (command == "查找" && !state.typed.empty()) {
        // The words found are selected where they first stand in the text.
        for (const auto& [i, top] : Tops(state)) {
            const std::optional<std::pair<int, int>> span =
                i == 0 ? std::nullopt : PageWordSpan(state.text[i], state.typed.front());
            if (span) {
                state.selection = {{span->first, top, span->second, top + 23}};
                break;
            }
        }
    } else if (command == "建单/双斜线表元") {
        for (Thing& t : state.things) {
            if (t.kind == DocThing::Table) {
                // No title typed: the corner cell keeps its own words, under the slash.
                const std::string own =
                    t.heads.empty() ? WriterPicture::TableHeads(2).front() : t.heads.front();
                t.slash = state.typed.empty() ? std::vector<std::string>{"", own} : state.typed;
                t.single_slash = state.settings.Chose("单斜线");
                // Three titles: the head row grows to two lines (the rows below move down with
                // it). Over one slash the row's and the data's titles stand one under the other
                // above it, the column's below it; two slashes give each title a part of its
                // own, none crossed by a slash.
                constexpr int kTwoLines = 40;
                if (t.slash.size() >= 3 && t.ys.size() >= 2 && t.ys[1] - t.ys[0] < kTwoLines) {
                    const int delta = t.ys[0] + kTwoLines - t.ys[1];
                    const int below = t.ys[1] - 3;
                    for (std::size_t k = 1; k < t.ys.size(); ++k) {
                        t.ys[k] += delta;
                    }
                    t.at.bottom += delta;
                    // The places marked on the table follow the lines they lay on.
                    for (std::vector<plat::Rect>* boxes : {&t.cells, &t.picked}) {
                        for (plat::Rect& r : *boxes) {
                            r.top += r.top >= below ? delta : 0;
                            r.bottom += r.bottom >= below ? delta : 0;
                        }
                    }
                }
            }
        }
    }
    state.typed.clear();
}

// The page's number as the 页码 dialog on frame `frame` leaves it as it closes (`set`: what its
// steps chose): in the header or footer its 位置 chose or shows, at the side its 对齐方式 chose
// or shows; none where the first page shows no number (首页显示页码 cleared).
std::optional<FrameScene::Note> PageNumberOf(const questions::QuestionTable& table, int frame,
                                             const DialogSettings& set) {
    const std::vector<DialogControl> controls = DialogSceneOf(table, frame).controls;
    // What the drop-down list labelled `label` shows: the list beside its label on its row.
    const auto shown = [&controls](const std::string& label) {
        for (const DialogControl& name : controls) {
            if (name.look != ControlLook::Label || name.label != label + ":") {
                continue;
            }
            const DialogControl* beside = nullptr;
            for (const DialogControl& c : controls) {
                if (c.look == ControlLook::Combo && std::abs(c.at.top - name.at.top) <= 6 &&
                    c.at.left >= name.at.left &&
                    (beside == nullptr || c.at.left < beside->at.left)) {
                    beside = &c;
                }
            }
            if (beside != nullptr) {
                return beside->value;
            }
        }
        return std::string();
    };
    const bool first_page = std::none_of(controls.begin(), controls.end(), [](const auto& c) {
        return c.look == ControlLook::Check && c.label == "首页显示页码" && !c.checked;
    });
    if (!first_page) {
        return std::nullopt;
    }
    // An entry the steps chose from a list, else what the list shows.
    const auto chosen = [&set, &shown](const std::string& label,
                                       std::initializer_list<const char*> entries) {
        for (const char* entry : entries) {
            if (set.Chose(entry)) {
                return std::string(entry);
            }
        }
        return shown(label);
    };
    const std::string side = chosen("对齐方式", {"左侧", "居中", "右侧", "内侧", "外侧"});
    const int y = chosen("位置", {"页面顶端", "页面底端"}).find("顶端") != std::string::npos
                      ? kPageNumberHeader
                      : kPageNumberFooter;
    const int x = side.find("左") != std::string::npos || side == "内侧" ? kPageTextLeft
                  : side.find("右") != std::string::npos || side == "外侧"
                      ? kPageTextRight - kPageNumberWidth
                      : (kPageTextLeft + kPageTextRight - kPageNumberWidth) / 2;
    return FrameScene::Note{FrameScene::Note::Kind::PageNumber, {x, y}, "1"};
}

// The first paragraph of the text that runs over more than one line: a line standing in by its
// first-line indent and the lines after it that go on from its left edge. Else the first line
// under the heading.
std::vector<std::size_t> FirstParagraph(const std::vector<std::string>& text) {
    const auto indented = [](const std::string& line) { return line.rfind("  ", 0) == 0; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        std::vector<std::size_t> lines{i};
        for (std::size_t k = i + 1; indented(text[i]) && k < text.size(); ++k) {
            if (text[k].empty() || text[k].front() == ' ') {
                break;
            }
            lines.push_back(k);
        }
        if (lines.size() > 1) {
            return lines;
        }
    }
    return text.size() > 1 ? std::vector<std::size_t>{1} : std::vector<std::size_t>{};
}

// The lines of the paragraph a dialog formats: those selected, else the one at the caret, else
// the first under the heading (`several`: the first paragraph of several lines, whose indent and
// spacing show on its lines).
std::vector<std::size_t> ParagraphLines(const State& state, bool several) {
    std::vector<std::size_t> lines;
    for (const auto& [i, top] : Tops(state)) {
        const bool selected =
            std::any_of(state.selection.begin(), state.selection.end(),
                        [top = top](const plat::Rect& box) { return box.top == top; });
        const bool caret = state.selection.empty() && state.caret && state.caret->y >= top &&
                           state.caret->y < top + kPageLineHeight;
        if (i != 0 && (selected || caret)) {
            lines.push_back(i);
        }
    }
    if (lines.empty() && several) {
        lines = FirstParagraph(state.text);
    } else if (lines.empty() && state.text.size() > 1) {
        lines.push_back(1);
    }
    return lines;
}

// A paragraph spacing of `points` (段前, 段后: in 磅, a point 25.4/72 millimetres) at the
// page's scale, in pixels: 1107's 段后 5 opens a third of the room its 段前 15 does.
int SpacingPixels(int points) {
    return points > 0 ? std::min(PagePixels(points * 25.4 / 72.0), 7 * kPageLineHeight) : 0;
}

// The lines' room a line spacing adds under a paragraph's line: a spacing of n lines (行距 8; the
// unit beside the box is 倍, or the list chose 1.5 倍 or 2 倍) leaves n - 1 lines, a spacing in
// percent of the line (度量单位 行高(%)) as many lines as it is over 100; a tighter spacing (行距
// 50 percent) draws the lines closer than the page can, and leaves them.
int LineSpacingLines(const DialogSettings& set) {
    const int n = set.Number("行距");
    if (set.Chose("行高(%)")) {
        return std::clamp((n - 50) / 100, 0, 7);
    }
    if (set.typed.count("行距") != 0) {
        return std::clamp(n - 1, 0, 7);
    }
    return set.Chose("1.5 倍行距") || set.Chose("2 倍行距") || set.Chose("多倍行距") ? 1 : 0;
}

// How much closer a line spacing below a line's height (行距 50 in 行高(%)) draws each line of
// its paragraph to the next, in pixels; 0 for any other spacing.
int TighterBy(const DialogSettings& set) {
    const int n = set.Number("行距");
    if (!set.Chose("行高(%)") || n <= 0 || n >= 100) {
        return 0;
    }
    return kPageLineHeight * (100 - std::max(n, 50)) / 100;
}

// The entry the paragraph dialog's 对齐方式 list chose ("居中", "右对齐"); empty where its steps
// chose none (文本对齐方式 aligns the characters within the line, not the paragraph).
std::string ParagraphAlignment(const DialogSettings& set) {
    return set.dialog == "段落" ? ListChoice(set.said, "对齐方式") : std::string();
}

// Line `line` written centred in the text column, or against its right edge.
std::string AlignedLine(const std::string& line, bool centred) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return line;
    }
    const std::string body = line.substr(first);
    const int width = WriterPicture::TextWidth(body);
    const int room = kPageTextRight - kPageTextLeft - width;
    const int left = std::max(0, centred ? room / 2 : room);
    const int space = std::max(1, WriterPicture::TextWidth(" "));
    return std::string(static_cast<std::size_t>(left / space), ' ') + body;
}

// An indent typed in the paragraph dialog as the page draws it, in the unit its box shows: the
// margins' in millimetres at the page's scale, the first line's in the page's characters.
int IndentPixels(const DialogSettings& set, const std::string& label) {
    const int value = set.Number(label);
    if (value <= 0) {
        return 0;
    }
    const std::string unit = ShownValue("段落", label);
    const auto in = [&unit](const std::string& name) {
        return unit.size() >= name.size() &&
               unit.compare(unit.size() - name.size(), name.size(), name) == 0;
    };
    if (in("字符")) {
        return value * WriterPicture::TextWidth("字");
    }
    if (in("毫米")) {
        return PagePixels(value);
    }
    return SettingPixels(value);
}

// Each of `lines` (a paragraph's) with `by` pixels more room under it, its last too: the lines
// after each move down by as much (up, `by` below 0).
void SpreadLines(State& state, const std::vector<std::size_t>& lines, int by) {
    if (lines.empty() || by == 0) {
        return;
    }
    PageShifts shifts(std::max(lines.back() + 2, state.shifts.size()));
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const auto above = static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [i](std::size_t l) { return l < i; }));
        shifts[i] = PageShift(state.shifts, i) + by * above;
    }
    state.shifts = std::move(shifts);
}

// A paragraph's indent, spacing and alignment as the page shows them: its lines moved right or
// centred or set against the right margin, room before or after it, its lines drawn closer.
void FormatParagraph(State& state, const DialogSettings& set) {
    // The paragraph's first line stands in by its left indent and its first line's own.
    const int left = IndentPixels(set, "左缩进");
    const int first = IndentPixels(set, "首行缩进");
    const int right = IndentPixels(set, "右缩进");
    // The ruler shows where the paragraph's lines begin and end (a right indent moves only
    // their end: a short line shows it on the ruler alone).
    if (left > 0 || right > 0) {
        state.indents = std::pair{kPageTextLeft + left, kPageTextRight - right};
    }
    const int before = SpacingPixels(set.Number("段前"));
    const int after = SpacingPixels(set.Number("段后"));
    const int spread = LineSpacingLines(set);
    const int tighter = TighterBy(set);
    // A line spacing set takes the place of the one the paragraph had (its lines where they
    // stood before it, what was selected with them).
    if (state.spaced > 0 && (spread > 0 || tighter > 0 || set.typed.count("行距") != 0)) {
        const std::vector<std::size_t> lines = ParagraphLines(state, true);
        SpreadLines(state, lines, -state.spaced);
        state.spaced = 0;
        if (!state.selection.empty()) {
            SelectLines(state, lines);
        }
    }
    const std::string alignment = ParagraphAlignment(set);
    const bool aligned = alignment == "居中" || alignment == "右对齐";
    if (left == 0 && first == 0 && before == 0 && after == 0 && spread == 0 && tighter == 0 &&
        !aligned) {
        return;
    }
    std::vector<std::size_t> lines = ParagraphLines(state, true);
    if (lines.empty()) {
        return;
    }
    const bool selected = !state.selection.empty();
    if (aligned) {
        for (const std::size_t i : lines) {
            state.text[i] = AlignedLine(state.text[i], alignment == "居中");
        }
    }
    const int space = std::max(1, WriterPicture::TextWidth(" "));
    const auto pad = [space](int pixels) {
        return std::string(static_cast<std::size_t>(pixels / space), ' ');
    };
    // The left indent moves each line of the paragraph; a first-line indent takes the place of the
    // one its first line had.
    for (const std::size_t i : lines) {
        std::string& line = state.text[i];
        // (The line keeps the look its style gave it: looks go by the line's text.)
        const auto look = state.looks.find(line);
        if (i == lines.front() && first > 0) {
            line = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
            line = pad(left + first) + line;
        } else if (left > 0) {
            line = pad(left) + line;
        }
        if (look != state.looks.end() && look->first != line) {
            state.looks[line] = look->second;
        }
    }
    // A tighter line spacing draws the paragraph's lines closer to each other, the lines after
    // it moving up with its last (which keeps the usual room below it, so that the paragraph
    // shows as one block).
    if (tighter > 0) {
        const std::size_t end = lines.back() + 1;
        PageShifts shifts(std::max(end, state.shifts.size()));
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const auto above = static_cast<int>(std::count_if(
                lines.begin(), lines.end() - 1, [i](std::size_t l) { return l < i; }));
            shifts[i] = PageShift(state.shifts, i) - tighter * above;
        }
        state.shifts = std::move(shifts);
    }
    // A wider line spacing puts room under each of the paragraph's lines, the last one's too
    // (the lines after it move down with it), as much as the spacing says: the lines it takes
    // past the window's foot stand below it, as the program keeps the view where it was. An
    // empty line put in pushes the page's last line on to the next page, never the paragraph's
    // own lines and their room.
    if (spread > 0) {
        const std::size_t gap = static_cast<std::size_t>(spread);
        const std::size_t size = state.text.size();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(*it + 1), gap, "");
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            lines[k] += k * gap;
        }
        state.text.resize(std::max(size, lines.back() + 1 + gap));
    }
    // Room before the paragraph lowers it and the lines after it; room after it, those after.
    if (before > 0 || after > 0) {
        PageShifts shifts(std::max(lines.back() + 2, state.shifts.size()));
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            shifts[i] = PageShift(state.shifts, i) + (i >= lines.front() ? before : 0) +
                        (i > lines.back() ? after : 0);
        }
        state.shifts = std::move(shifts);
    }
    // What was selected stays selected where its lines now stand.
    state.selection.clear();
    for (const auto& [i, top] : Tops(state)) {
        if (selected && std::find(lines.begin(), lines.end(), i) != lines.end()) {
            auto [left, right] = PageTextSpan(state.text[i]);
            if (const auto look = state.looks.find(state.text[i]); look != state.looks.end()) {
                right = left + WriterPicture::LookWidth(state.text[i], look->second);
            }
            // (Lines drawn closer: each box as high as its line's pitch, round its ink.)
            state.selection.push_back(
                tighter > 0 ? plat::Rect{left, top + 4, right, top + 4 + kPageLineHeight - tighter}
                            : plat::Rect{left, top, right, top + 23});
        }
    }
}

// The colour a dialog's list chose, by its name.
std::optional<plat::Color> ChosenColor(const DialogSettings& set) {
    const std::pair<const char*, plat::Color> colors[] = {
        {"红色", plat::RGB(220, 20, 20)},  {"蓝色", plat::RGB(20, 60, 220)},
        {"绿色", plat::RGB(20, 150, 40)},  {"黄色", plat::RGB(230, 200, 0)},
        {"黑色", plat::RGB(0, 0, 0)},      {"橙色", plat::RGB(240, 130, 20)},
        {"紫色", plat::RGB(130, 40, 170)}, {"灰色", plat::RGB(128, 128, 128)}};
    for (const auto& [name, color] : colors) {
        if (set.Chose(name)) {
            return color;
        }
    }
    return std::nullopt;
}

// The sides of a graphic's box the border list's entry `entry` (边框位置) names; 0 for 无 or an
// entry it does not have.
unsigned BorderSides(const std::string& entry) {
    using T = FrameScene::Thing;
    const std::pair<const char*, unsigned> sides[] = {
        {"各边", T::kLeftSide | T::kTopSide | T::kRightSide | T::kBottomSide},
        {"左右", T::kLeftSide | T::kRightSide},
        {"上下", T::kTopSide | T::kBottomSide},
        {"左边", T::kLeftSide},
        {"右边", T::kRightSide},
        {"上边", T::kTopSide},
        {"下边", T::kBottomSide}};
    for (const auto& [name, bits] : sides) {
        if (entry == name) {
            return bits;
        }
    }
    return 0;
}

// A border's or line's weight in points on the page: 1.2 pixels a point, rounded up.
int PointPixels(double points) {
    return static_cast<int>(points * 6 / 5 + 0.99);
}

// A graphic's or picture's size, line and shadow as a dialog set them.
void FormatGraphic(Thing& t, const DialogSettings& set) {
    const int height = set.Number("高度");
    const int width = set.Number("宽度");
    if (height > 0) {
        t.at.bottom = t.at.top + std::max(GraphicPixels(height), 24);
    }
    if (width > 0) {
        t.at.right = t.at.left + std::max(GraphicPixels(width), 24);
        // Made wider than the room right of it, it moves left to stay inside the right margin.
        const int over = std::min(t.at.right - kPageRightMargin, t.at.left - kPageTextLeft);
        if (over > 0) {
            t.at.OffsetRect(-over, 0);
        }
    }
    // A line's weight in points at the page's scale (1.2 pixels a point, rounded up), however
    // much of what it frames it covers; only a line that would reach past the page's edges (the
    // line stands on the graphic's outline, 2 pixels inside its place) is as wide as the room
    // round the graphic lets it be.
    if (const int points = set.Number("粗细"); points > 0) {
        const int room = 2 + std::min({t.at.left - kPageLeft, kPageTextRight - t.at.right,
                                       t.at.top - kPageTop, kPageBottom - t.at.bottom});
        t.pen = std::clamp((points * 6 + 4) / 5, 2, std::max(2, 2 * room));
    }
    if (const std::optional<plat::Color> color = ChosenColor(set)) {
        t.pen_color = color;
        t.pen = std::max(t.pen, 2);
    }
    // The border round the box: the sides 边框位置 chose (无 takes it away), as wide as
    // 边框宽度 says (in points), its 实线 and 虚线 options the border's, not the outline's.
    const bool border =
        set.said.find("“边框位置”") != std::string::npos || set.typed.count("边框宽度") != 0;
    if (border) {
        if (const std::string sides = ListChoice(set.said, "边框位置"); !sides.empty()) {
            t.frame_sides = BorderSides(sides);
        }
        if (const auto typed = set.typed.find("边框宽度"); typed != set.typed.end()) {
            t.frame_pen = std::clamp(PointPixels(std::atof(typed->second.c_str())), 1, 12);
        }
        t.frame_dashed = set.Chose("虚线") ? true : set.Chose("实线") ? false : t.frame_dashed;
        t.frame_pen = t.frame_sides != 0 ? std::max(t.frame_pen, 1) : t.frame_pen;
    }
    for (const char* style : {"方点", "圆点", "虚线", "短划线", "长划线", "点划线"}) {
        t.dotted = t.dotted || (set.Chose(style) && !(border && std::string(style) == "虚线"));
    }
    if (set.Chose("无线条")) {
        t.no_border = true;
    }
    if (set.Chose("实线") && !border) {
        t.dotted = false;
        t.pen = std::max(t.pen, 2);
    }
    // A shadow falls where the 阴影位置 list chose (右下方 where it chose none); choosing a
    // place for it gives the graphic one, as the dialog's 有阴影 turns on with it.
    const std::pair<const char*, plat::Point> places[] = {
        {"右下方", {7, 7}}, {"左上方", {-7, -7}}, {"左下方", {-7, 7}}, {"右上方", {7, -7}},
        {"右方", {7, 0}},   {"左方", {-7, 0}},    {"上方", {0, -7}},   {"下方", {0, 7}}};
    std::optional<plat::Point> place;
    for (const auto& [name, offset] : places) {
        place = !place && set.Chose(name) ? std::optional(offset) : place;
    }
    if (set.Chose("有阴影") || set.Chose("阴影") || (place && set.Chose("阴影位置"))) {
        t.shadow = place.value_or(plat::Point{7, 7});
    }
    if (set.Chose("无阴影")) {
        t.shadow = {0, 0};
    }
    if (set.Chose("填充颜色")) {
        t.fill = kPickedFill;
    }
}

// A table or graphic moved by `dx`, `dy` on the page, its grid, cells and the lines drawn on it
// too.
void MoveBy(Thing& t, int dx, int dy) {
    t.at.OffsetRect(dx, dy);
    for (int& x : t.xs) {
        x += dx;
    }
    for (int& y : t.ys) {
        y += dy;
    }
    for (std::vector<plat::Rect>* boxes : {&t.cells, &t.picked}) {
        for (plat::Rect& box : *boxes) {
            box.OffsetRect(dx, dy);
        }
    }
    for (auto& [from, to] : t.strokes) {
        from.x += dx;
        from.y += dy;
        to.x += dx;
        to.y += dy;
    }
}

// A table stretched or narrowed across the page to stand from `left`, `width` wide: its grid,
// cells and the lines drawn on it keep their places within it.
void ScaleAcross(Thing& t, int left, int width) {
    const int from = t.at.left;
    const int was = std::max(1, t.at.Width());
    const auto x = [&](int v) { return left + (v - from) * width / was; };
    for (int& v : t.xs) {
        v = x(v);
    }
    for (std::vector<plat::Rect>* boxes : {&t.cells, &t.picked}) {
        for (plat::Rect& box : *boxes) {
            box = {x(box.left), box.top, x(box.right), box.bottom};
        }
    }
    for (auto& [a, b] : t.strokes) {
        a.x = x(a.x);
        b.x = x(b.x);
    }
    t.at = t.xs.empty() ? plat::Rect{left, t.at.top, left + width, t.at.bottom}
                        : plat::Rect{t.xs.front(), t.at.top, t.xs.back() + 1, t.at.bottom};
}

// A table's borders and place as a dialog set them.
void FormatTable(Thing& t, const DialogSettings& set) {
    t.double_border = (t.double_border || set.Chose("双线")) && !set.Chose("单线");
    if (const int points = set.Number("线宽"); points > 0) {
        // A line is as wide as the weight typed, at 1.2 pixels a point (rounded up); a double
        // line's two lines each a third of it, the gap between them the third left.
        t.pen = std::max(2, PointPixels(points));
        if (t.double_border) {
            t.double_weight = std::max(3 * std::clamp(points / 6, 2, 3), PointPixels(points));
            t.pen = t.double_weight / 3;
        }
    }
    // 边框 无, or 显示外框线 and 显示内框线 both unticked: the table prints no lines, and the grid
    // shows faint on the screen.
    if ((set.Chose("无") && set.said.find("边框") != std::string::npos) ||
        (set.said.find("取消选中“显示外框线”") != std::string::npos &&
         set.said.find("取消选中“显示内框线”") != std::string::npos)) {
        t.no_border = true;
        t.double_border = false;
    }
    if (set.Chose("居中")) {
        // The table stands in the middle of the text column.
        MoveBy(t, (kPageTextLeft + kPageTextRight - t.at.left - t.at.right) / 2, 0);
    }
    // The table tab's 左缩进 (in millimetres) moves the table as a whole in from the text's left
    // edge; its 指定宽度 gives it its width, the columns keeping their shares of it.
    if (set.typed.count("左缩进") != 0 && set.dialog != "段落") {
        const int width =
            set.Number("指定宽度") >= 20 ? PagePixels(set.Number("指定宽度")) : t.at.Width();
        const int left =
            std::min(kPageTextLeft + PagePixels(set.Number("左缩进")), kPageTextRight - 8 - width);
        ScaleAcross(t, left, width);
        TableFitRows(t);
    }
    // The 单元格 tab sets the lines of the cells selected, not the table's.
    if (set.said.find("“单元格”选项卡") != std::string::npos && !t.picked.empty()) {
        plat::Rect block = t.picked.front();
        for (const plat::Rect& cell : t.picked) {
            block.UnionRect(block, cell);
        }
        t.lined = block;
    }
}

// The page's lines on a paper narrower than A4: a line longer than the column goes on on the
// next line, broken after the last character that fits; a line set off to the right (the
// signature, the date) moves left until it ends inside the column.
void FitToPaper(State& state) {
    // The page stands from 40 as wide as the paper at the page's scale; its margin is 40 on
    // either side.
    const int right = 40 + PagePixels(state.paper.cx) - 40;
    // (A line set off to the right by its blanks, the signature or the date, gives them up as
    // far as it must; a paragraph's first line keeps its indent and wraps.)
    constexpr std::size_t kSetOff = 8;
    for (std::size_t i = 1; i < state.text.size(); ++i) {
        std::string& line = state.text[i];
        while (line.find_first_not_of(' ') >= kSetOff &&
               PageGlyphsOf(line, false).lefts.back() > right) {
            line.erase(0, 1);
        }
        const PageGlyphs g = PageGlyphsOf(line, false);
        if (g.lefts.back() <= right) {
            continue;
        }
        std::size_t fit = 0;
        while (fit < g.chars.size() && g.lefts[fit + 1] <= right) {
            ++fit;
        }
        std::string rest = PageJoin(g.chars, fit, g.chars.size());
        line = PageJoin(g.chars, 0, fit);
        state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(i + 1), rest);
        state.text.pop_back();  // the page's last line goes on to the next page
    }
}

// A row's height set in the 行列特征 dialog as the page draws it: a number up to 9 in
// centimetres (the unit the dialog's 度量单位 shows for it), a larger one in millimetres, or in
// points where the dialog measures in points, at the page's scale (A4's 210 millimetres across
// its 720 pixels).
int RowPixels(double height, bool points = false) {
    const double millimetres = points ? height * 25.4 / 72.0 : height <= 9 ? height * 10 : height;
    return std::clamp(PagePixels(millimetres), 12, 680);
}

// Whether the question's 行列特征 dialog measures rows in points (its 度量单位 opens on 磅).
bool RowsInPoints(const questions::QuestionTable& table) {
    return ShownEntry(DialogDesignOf("行列特征", table.id), "度量单位") == "磅";
}

// A row's height and a column's width as the 行列特征 dialog set them: the row numbered 行号 (the
// head row the first) as high as 行高, the column numbered 列号 as wide as 列宽; the rows and
// columns after it move with its edge. `points`: the dialog measures rows in points.
void SizeTable(Thing& t, const DialogSettings& set, bool points) {
    const std::vector<int> xs = t.xs;
    const std::vector<int> ys = t.ys;
    const auto resize = [](std::vector<int>& lines, int n, int size) {
        if (n < 1 || n + 1 > static_cast<int>(lines.size()) || size <= 0) {
            return 0;
        }
        const int delta = lines[n - 1] + size - lines[n];
        for (std::size_t k = static_cast<std::size_t>(n); k < lines.size(); ++k) {
            lines[k] += delta;
        }
        return delta;
    };
    // A row's height stays with the row it was typed for when the steps then step to another
    // (上一行, 下一行): the dialog keeps each row's own, and 自动 chosen after the step is the
    // other row's. Given back to the program (自动) before any step it is not drawn; as a least
    // height (最小值) the row keeps a greater height it has.
    const std::size_t row_typed = set.said.find("“行高”框");
    const auto after_row_typed = [&set, row_typed](const char* words) {
        return set.said.find(words, row_typed == std::string::npos ? 0 : row_typed);
    };
    const std::size_t stepped = std::min(after_row_typed("“上一行”"), after_row_typed("“下一行”"));
    const bool rows =
        after_row_typed("“自动”") == std::string::npos || after_row_typed("“自动”") > stepped;
    const bool least = after_row_typed("“最小值”") < stepped;
    // A size set for a column the steps then leave (上一列, 下一列) is not drawn. 上一列 and 下一列
    // pressed before the width is typed step the column it is typed for.
    const std::size_t typed_at = set.said.find("“列宽”框");
    const auto presses = [&set, typed_at](const std::string& button, bool before) {
        int n = 0;
        for (std::size_t at = set.said.find("“" + button + "”"); at != std::string::npos;
             at = set.said.find("“" + button + "”", at + 1)) {
            n += (typed_at != std::string::npos && at < typed_at) == before ? 1 : 0;
        }
        return n;
    };
    const bool columns = presses("上一列", false) == 0 && presses("下一列", false) == 0;
    const int column = set.Number("列号") - presses("上一列", true) + presses("下一列", true);
    // A height as `RowPixels` draws it, a width up to 9 in centimetres and a larger one in
    // millimetres, each at the page's scale (A4's 210 across its 720 pixels), whatever the box
    // opened with.
    const auto millimetres = [](int mm) { return std::clamp(PagePixels(mm), 12, 680); };
    const int height = set.Number("行高");
    const int row = set.Number("行号");
    int high = height > 0 ? RowPixels(height, points) : 0;
    if (least && row >= 1 && row + 1 <= static_cast<int>(t.ys.size())) {
        high = std::max(high, t.ys[row] - t.ys[row - 1]);
    }
    int down = rows && high > 0 ? resize(t.ys, row, high) : 0;
    // 自动 chosen for the row the steps went on to gives it back to the program, which draws it
    // one line of text high, as the table's lowest row (1271's head row after 上一行).
    const std::size_t automatic = after_row_typed("“自动”");
    if (rows && stepped != std::string::npos && automatic != std::string::npos) {
        int other = row;
        for (const auto& [button, step] : {std::pair{"“上一行”", -1}, std::pair{"“下一行”", 1}}) {
            for (std::size_t at = set.said.find(button, stepped); at < automatic;
                 at = set.said.find(button, at + 1)) {
                other += step;
            }
        }
        int lowest = 0;
        for (std::size_t k = 1; k < ys.size(); ++k) {
            lowest = lowest == 0 ? ys[k] - ys[k - 1] : std::min(lowest, ys[k] - ys[k - 1]);
        }
        if (other != row) {
            down += resize(t.ys, other, lowest);
        }
    }
    const int width = set.Number("列宽");
    // A share (百分比) is of the table's width, as typed, the column no narrower than a
    // character of its text and the cell's margins: its text wraps there, a character or two a
    // line, and its rows grow to hold the lines (1158's 2 % of a 616-pixel table, 12 pixels).
    int share = 0;
    const auto column_text = [&t, column](std::size_t row) {
        return TableCellText(t, static_cast<std::size_t>(column - 1), row);
    };
    if (set.Chose("百分比") && column >= 1 && column + 1 <= static_cast<int>(t.xs.size())) {
        share = std::max(1, t.at.Width() * width / 100);
        for (std::size_t row = 0; row <= t.rows.size(); ++row) {
            const std::string* text = column_text(row);
            for (const std::string& ch :
                 text == nullptr ? std::vector<std::string>() : PageGlyphsOf(*text, false).chars) {
                share = std::max(
                    share, WriterPicture::TableTextWidth(ch) + WriterPicture::kTableTextPad + 2);
            }
        }
    }
    const int across = columns && width > 0 ? resize(t.xs, column,
                                                     share > 0    ? share
                                                     : width <= 9 ? width * 34
                                                                  : millimetres(width))
                                            : 0;
    for (std::size_t row = 0; share > 0 && across != 0 && row + 2 <= t.ys.size(); ++row) {
        const std::string* text = column_text(row);
        const int lines = text == nullptr
                              ? 1
                              : static_cast<int>(WriterPicture::TableTextLines(
                                                     *text, share - WriterPicture::kTableTextPad)
                                                     .size());
        const int high = lines * WriterPicture::kTableLineHeight + 6;
        const int n = static_cast<int>(row) + 1;
        if (high > t.ys[row + 1] - t.ys[row]) {
            down += resize(t.ys, n, high);
        }
    }
    t.at.bottom += down;
    t.at.right += across;
    // A table grown past the text column's right margin (A4's 40 pixels inside the page's
    // edge) keeps to it, or to where it stood where that was further: the columns after the one
    // widened narrowed alike, those before it as they were (1149's 姓名 beside 部门 widened),
    // or all the others where the columns after it cannot give the room.
    const int margin = std::max(xs.back() + 1, 40 + PagePixels(210) - 40);
    if (columns && t.at.right > margin && column >= 1 &&
        column + 1 <= static_cast<int>(t.xs.size())) {
        const int fixed = t.xs[column] - t.xs[column - 1];
        const int before = t.xs[column - 1] - t.at.left;
        const int after = t.at.right - t.xs[column];
        const bool after_only = after > 0 && margin - t.xs[column] >= after / 2;
        const int others = after_only ? after : t.at.right - t.at.left - fixed;
        const int room = margin - t.at.left - fixed - (after_only ? before : 0);
        std::vector<int> fitted = {t.xs.front()};
        for (std::size_t k = 1; k < t.xs.size(); ++k) {
            const int wide = t.xs[k] - t.xs[k - 1];
            const bool kept = static_cast<int>(k) == column || others <= 0 ||
                              (after_only && static_cast<int>(k) < column);
            fitted.push_back(fitted.back() + (kept ? wide : wide * room / others));
        }
        t.xs = fitted;
        t.at.right = t.xs.back() + 1;
    }
    // The places marked on the table follow the lines they lay on.
    const auto follow = [](int& edge, const std::vector<int>& from, const std::vector<int>& to) {
        for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
            if (std::abs(edge - from[k]) <= 3) {
                edge += to[k] - from[k];
                return;
            }
        }
    };
    for (std::vector<plat::Rect>* boxes : {&t.cells, &t.picked}) {
        for (plat::Rect& r : *boxes) {
            follow(r.left, xs, t.xs);
            follow(r.right, xs, t.xs);
            follow(r.top, ys, t.ys);
            follow(r.bottom, ys, t.ys);
        }
    }
}

// The text effect a font dialog's 效果 list opens on (the entry the frame makes it with), where it
// is one the page draws: the text the dialog works on has it from the first frame (1121's 空心),
// until the learner's choice gives the text its new look.
void ShowEffectOpenedOn(const questions::QuestionTable& table, State& state) {
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        const questions::FrameSetup* setup = table.SetupOf(f);
        const std::optional<std::string> title = DialogTitleOf(table, f);
        if (setup == nullptr || (title != "文字效果" && title != "字体")) {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            const bool hollow =
                c.control.kind == questions::ControlKind::Combo && c.selection >= 0 &&
                static_cast<std::size_t>(c.selection) < c.items.size() &&
                c.items[c.selection] == "空心" && ControlLabel(table, f, c.control) == "效果";
            if (!hollow) {
                continue;
            }
            for (const std::size_t i : ParagraphLines(state)) {
                state.looks[state.text[i]].hollow = true;
            }
            return;
        }
    }
}

// The text the 段落 dialog's box labelled `label` opens with, from the first frame of method
// one's way that makes the box with a text `opens` accepts; none where no frame does.
template <typename Accept>
std::optional<std::string> ParagraphBoxOpening(const questions::QuestionTable& table,
                                               const std::string& label, Accept opens) {
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (setup == nullptr) {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            // (The figure first: the dialog and the label are asked of a box over a line.)
            if (c.control.kind == questions::ControlKind::Edit && c.text && opens(*c.text) &&
                DialogTitleOf(table, f) == "段落" && ControlLabel(table, f, c.control) == label) {
                return *c.text;
            }
        }
    }
    return std::nullopt;
}

// The line spacing the paragraph dialog's 行距 box opens on, in lines (倍), where the table makes
// it wider than a single line (1105's 2.50): the paragraph the dialog works on stands that far
// apart from the first frame, so that the dialog opens on what the page shows.
void ShowLineSpacingOpenedOn(const questions::QuestionTable& table, State& state) {
    const std::optional<std::string> opening = ParagraphBoxOpening(
        table, "行距", [](const std::string& text) { return std::atof(text.c_str()) > 1; });
    if (!opening) {
        return;
    }
    const double lines = std::atof(opening->c_str());
    if (lines > 8) {
        return;
    }
    const bool selected = !state.selection.empty();
    const std::vector<std::size_t> paragraph = ParagraphLines(state, true);
    state.spaced = static_cast<int>(std::lround((lines - 1) * kPageLineHeight));
    SpreadLines(state, paragraph, state.spaced);
    if (selected) {
        SelectLines(state, paragraph);
    }
}

// The paragraph whose 首行缩进 the 段落 dialog's box opens at 0 starts its first line at the
// margin from the first frame, as the box says (1101): the indent typed is then the whole of
// the first line's, not one more than the character the plain text's first line has.
void ShowFirstIndentOpenedOn(const questions::QuestionTable& table, State& state) {
    const bool opens_at_zero = ParagraphBoxOpening(table, "首行缩进", [](const std::string& text) {
                                   return text.find_first_not_of("0. ") == std::string::npos;
                               }).has_value();
    if (!opens_at_zero) {
        return;
    }
    const std::vector<std::size_t> paragraph = ParagraphLines(state, true);
    if (paragraph.empty()) {
        return;
    }
    std::string& line = state.text[paragraph.front()];
    const std::size_t words = line.find_first_not_of(' ');
    if (words == std::string::npos || words == 0) {
        return;
    }
    const std::string flush = line.substr(words);
    if (const auto look = state.looks.find(line); look != state.looks.end()) {
        state.looks[flush] = look->second;
    }
    line = flush;
    if (!state.selection.empty()) {
        SelectLines(state, paragraph);
    }
}

// The row the 行列特征 dialog opens on, its 行号 box counting the head row as the first, and
// the height its 行高 box opens with, from the first frame that makes both, with the column its
// 列号 box opens on in any of its frames: nullopt where none makes the row.
struct RowOpened {
    int row = 0;
    double height = 0;
    int column = 0;    // its 列号 where the dialog shows a column too (0: none)
    double width = 0;  // that column's 列宽 as the dialog opens (0: none)
};
std::optional<RowOpened> RowOpenedOn(const questions::QuestionTable& table) {
    std::optional<RowOpened> found;
    int column = 0;
    double width = 0;
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (setup == nullptr || DialogTitleOf(table, f) != "行列特征") {
            continue;
        }
        RowOpened opened;
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control.kind != questions::ControlKind::Edit || !c.text) {
                continue;
            }
            const std::string label = ControlLabel(table, f, c.control);
            opened.row = label == "行号" ? std::atoi(c.text->c_str()) : opened.row;
            opened.height = label == "行高" ? std::atof(c.text->c_str()) : opened.height;
            column = label == "列号" && column == 0 ? std::atoi(c.text->c_str()) : column;
            width = label == "列宽" && width == 0 ? std::atof(c.text->c_str()) : width;
        }
        if (!found && opened.row >= 1 && opened.height > 0) {
            found = opened;
        }
    }
    if (found) {
        found->column = column;
        found->width = width;
    }
    return found;
}

// The column the 行列特征 dialog opens on (its 列号 box) as wide as its 列宽 box says (in
// millimetres, up to 9 in centimetres), from the first frame: the line after it moves, the
// column after it taking up the difference, where no place marked on the table runs along
// that line and that column keeps the least width a column has (1149's 姓名 at 27.40).
void ShowColumnWidthOpenedOn(const RowOpened& opened, Thing& t) {
    const int c = opened.column;
    if (c < 1 || opened.width <= 0 || c + 2 > static_cast<int>(t.xs.size())) {
        return;
    }
    const std::size_t line = static_cast<std::size_t>(c);
    const int wide =
        std::clamp(PagePixels(opened.width <= 9 ? opened.width * 10 : opened.width), 12, 680);
    const int moved = t.xs[line - 1] + wide;
    const auto along = [&t, &line](const plat::Rect& r) {
        return std::abs(r.left - t.xs[line]) <= 3 || std::abs(r.right - t.xs[line]) <= 3;
    };
    constexpr int kNarrowest = 36;
    if (std::any_of(t.cells.begin(), t.cells.end(), along) ||
        std::any_of(t.picked.begin(), t.picked.end(), along) ||
        t.xs[line + 1] - moved < kNarrowest) {
        return;
    }
    t.xs[line] = moved;
}

// The row the 行列特征 dialog opens on (its 行号 box) as high as its 行高 box says, from the
// first frame (1149's head row at 15.90 millimetres, 1271's at 1 centimetre), so that the
// dialog opens on what the page shows and a height typed reads against it; the column it
// opens on as wide as its 列宽 says.
void ShowRowHeightOpenedOn(const questions::QuestionTable& table, State& state) {
    if (state.things.empty() || state.things.front().kind != DocThing::Table) {
        return;
    }
    if (const std::optional<RowOpened> opened = RowOpenedOn(table)) {
        ShowColumnWidthOpenedOn(*opened, state.things.front());
        const int row = opened->row;
        const double height = opened->height;
        // The row grows upwards, the places marked on the rows below keeping their lines: the
        // text above the table moves up as far as it must to stay clear of it, a line above it
        // standing its usual 24 pixels over the table (the heading a little under the page's
        // top at most); where that is too far the row stays as it was.
        Thing& t = state.things.front();
        if (row + 1 > static_cast<int>(t.ys.size())) {
            return;
        }
        const int delta = RowPixels(height, RowsInPoints(table)) - (t.ys[row] - t.ys[row - 1]);
        const int top = t.at.top - delta;
        int lift = 0;
        std::size_t over = 0;  // the lines above the table
        for (const auto& [i, line_top] : Tops(state)) {
            // (A blank line between them gives way: it goes on below the table.)
            if (line_top < t.at.top && state.text[i].find_first_not_of(' ') != std::string::npos) {
                over = std::max(over, i + 1);
                lift = std::max(lift, line_top + 25 - top);
            }
        }
        constexpr int kMostLift = 12;
        if (delta <= 0 || lift > kMostLift || (lift > 0 && !state.shifts.empty())) {
            return;
        }
        for (std::size_t k = 0; k < static_cast<std::size_t>(row); ++k) {
            t.ys[k] -= delta;
        }
        t.at.top = top;
        if (lift > 0) {
            state.shifts.assign(over, -lift);
            state.shifts.push_back(0);
        }
        return;
    }
}

// A table stands after a paragraph, never in the middle of one: where the lines above it end
// inside a paragraph whose rest would go on below the table, and the rest's lines fit above it
// with the text moved up a little (12 pixels at most, a line standing its usual 24 pixels over
// the table), they move up and the paragraph ends above it (1164's 图形与图片的插入… stood
// under the table, the sentence before it broken off).
void KeepParagraphAboveTable(State& state) {
    // (A caret held in the text waits on its line as the page first lays it: 1272's formula.)
    if (state.things.empty() || state.things.front().kind != DocThing::Table ||
        !state.shifts.empty() || state.held) {
        return;
    }
    const int top = state.things.front().at.top;
    std::size_t over = 0;  // the lines above the table
    for (const auto& [i, line_top] : Tops(state)) {
        over = line_top < top ? std::max(over, i + 1) : over;
    }
    const auto goes_on = [&state](std::size_t i) {
        return i < state.text.size() && !state.text[i].empty() && state.text[i].front() != ' ';
    };
    if (over < 2 || !goes_on(over)) {
        return;
    }
    std::size_t end = over;  // the paragraph's lines past the table's top
    while (goes_on(end)) {
        ++end;
    }
    const int last_top = WriterPicture::LineTops(end, std::nullopt, {}).back().second;
    const int lift = last_top + 25 - top;
    constexpr int kMostLift = 12;
    if (lift <= 0 || lift > kMostLift) {
        return;
    }
    state.shifts.assign(end, -lift);
    state.shifts.push_back(0);
}

// The document as the question's dialogs open on it, from its first frame: the zoom the
// first 显示比例's 百分比 box shows, the page turned to landscape where a page setup opens with
// 横向 on. The trainer makes those controls in that state, so the page agrees with them.
void OpenOn(const questions::QuestionTable& table, State& state) {
    bool zoomed = false;
    bool turned = false;
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        // A question that opens a saved document begins as the program starts: the blank 文档1
        // in front, which the document opened then takes the place of.
        if (DialogTitleOf(table, f) == "打开") {
            state.blank = true;
        }
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (setup == nullptr) {
            continue;
        }
        const std::optional<std::string> title = DialogTitleOf(table, f);
        const bool saving = title == "另存为" || title == "保存";
        if (title != "显示比例" && title != "页面设置" && !saving) {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            const bool box = c.control.kind == questions::ControlKind::Edit && c.text;
            const bool option = c.control.kind == questions::ControlKind::Radio && c.checked;
            if (!box && !option) {
                continue;
            }
            const std::string label = ControlLabel(table, f, c.control);
            if (box && label == "百分比" && !zoomed) {
                zoomed = true;
                const int percent = std::atoi(c.text->c_str());
                state.zoom = percent >= 10 && percent <= 500 ? percent : state.zoom;
            }
            // The save dialog offers the name the document has: the title bar names it so.
            if (box && saving && label == "文件名" && state.document.empty()) {
                const std::size_t dot = c.text->rfind('.');
                state.document =
                    dot == std::string::npos || dot == 0 ? *c.text : c.text->substr(0, dot);
            }
            if (option && !turned && (label == "横向" || label == "纵向")) {
                turned = true;
                state.landscape = label == "横向";
            }
        }
    }
    // The object dialog that opens with a border round the graphic (边框位置, 边框宽度 and its
    // 虚线 on, as the table makes them) or a line's 粗细 finds the graphic with that border or
    // outline from the first frame.
    const auto graphic = std::find_if(state.things.begin(), state.things.end(), [](const Thing& t) {
        return t.kind == DocThing::Shape || t.kind == DocThing::Picture;
    });
    const auto lined = std::find_if(state.things.begin(), state.things.end(),
                                    [](const Thing& t) { return t.kind == DocThing::Table; });
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        // A line the 线型 chooser's step makes solid is not solid yet: the graphic's line opens
        // dashed, as the chooser and the 虚实 beside its button show it (1262).
        const TableAction* row = MethodOne(table, f);
        // A table whose borders the 边框和底纹 dialog's step makes single lines opens with
        // double ones, as that dialog opens on 双线 (1270).
        if (lined != state.things.end() && row != nullptr &&
            DialogTitleOf(table, f) == "边框和底纹" &&
            HintWords(table, *row).find("“单线”") != std::string::npos) {
            lined->double_border = true;
        }
        if (graphic != state.things.end() && row != nullptr && DialogTitleOf(table, f) == "线型" &&
            HintWords(table, *row).find("“实线”") != std::string::npos) {
            graphic->dotted = true;
        }
        // The same where the object dialog's 线型 list picks 实线 (1219).
        if (graphic != state.things.end() && row != nullptr &&
            DialogTitleOf(table, f) == "对象属性" &&
            HintWords(table, *row).find("“线型”列表中的“实线”") != std::string::npos) {
            graphic->dotted = true;
        }
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (graphic == state.things.end() || setup == nullptr ||
            DialogTitleOf(table, f) != "对象属性") {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            const std::string label = ControlLabel(table, f, c.control);
            if (label == "边框位置" && c.selection >= 0 &&
                static_cast<std::size_t>(c.selection) < c.items.size()) {
                graphic->frame_sides = BorderSides(c.items[static_cast<std::size_t>(c.selection)]);
            } else if (label == "边框宽度" && c.text) {
                graphic->frame_pen = std::clamp(PointPixels(std::atof(c.text->c_str())), 1, 12);
            } else if (label == "虚线" && c.checked) {
                graphic->frame_dashed = true;
            } else if (label == "嵌入型" && c.checked) {
                state.graphics_inline = true;  // in the text, not over it
                state.floating = false;
            } else if (label == "粗细" && c.text && std::atof(c.text->c_str()) > 0) {
                // The outline as wide as the 粗细 the dialog opens with (1.2 pixels a point):
                // the usual line's 0.75 磅 two pixels, a thinner one (1221's 0.20) a hairline.
                const double points = std::atof(c.text->c_str());
                graphic->pen =
                    points < 0.75 ? 1 : std::max(2, static_cast<int>((points * 6 + 4) / 5));
            }
        }
    }
}

// The font sizes the program names, largest first, in points.
constexpr std::pair<const char*, double> kNamedSizes[] = {
    {"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24}, {"二号", 22},   {"小二", 18},
    {"三号", 16}, {"小三", 15}, {"四号", 14}, {"小四", 12}, {"五号", 10.5}, {"小五", 9}};

// The pixels a font of `points` is written in on the page: at its scale, A4's 210 millimetres
// across 720 pixels (五号's 10.5 磅 the text's 13 pixels, 30 磅 36), at least 9.
int PointsOnPage(double points) {
    return std::max(9, PagePixels(points * 25.4 / 72.0));
}

// The pixels a font of the size named `name` (五号) is written in on the page; 0 for no name.
int NamedSizeOnPage(const std::string& name) {
    for (const auto& [size, points] : kNamedSizes) {
        if (name == size) {
            return PointsOnPage(points);
        }
    }
    return 0;
}

// The size in points the font's 字号 was set to: a number typed, or a size chosen by its name;
// 0 where the steps set none.
double FontPoints(const DialogSettings& set) {
    if (set.Number("字号") > 0) {
        return set.Number("字号");
    }
    const std::size_t list = set.said.find("“字号”");
    if (list == std::string::npos) {
        return 0;
    }
    for (const auto& [name, points] : kNamedSizes) {
        if (set.said.find(std::string("“") + name + "”", list) != std::string::npos) {
            return points;
        }
    }
    return 0;
}

// What the toolbar's font box shows for text the font dialog formats: the 中文字体 and the 字号
// chosen (the text's own 宋体 and 五号 for the one not chosen); empty where neither was.
std::string FontBoxOf(const DialogSettings& set) {
    const std::string face = ListChoice(set.said, "中文字体");
    std::string size = set.Number("字号") > 0 ? std::to_string(set.Number("字号")) : std::string();
    if (const std::size_t sizes = set.said.find("“字号”");
        size.empty() && sizes != std::string::npos) {
        for (const char* name : {"初号", "小初", "一号", "小一", "二号", "小二", "三号", "小三",
                                 "四号", "小四", "五号", "小五"}) {
            if (set.said.find(std::string("“") + name + "”", sizes) != std::string::npos) {
                size = name;
                break;
            }
        }
    }
    if (face.empty() && size.empty()) {
        return {};
    }
    return (face.empty() ? std::string("宋体") : face) + "  " +
           (size.empty() ? std::string("五号") : size);
}

// The look the font dialog (alone, in a style's dialog, or the text effects') gives the text:
// the characters spaced out by the points set, a pixel and a half a point; a size as large as
// the page's line lets it be; bold, struck through, raised, set above or below the line as
// chosen. nullopt where it sets none the page shows.
std::optional<FrameScene::LineLook> FontLook(const DialogSettings& set) {
    if (set.dialog != "字体" && set.dialog != "文字效果" && set.dialog != "样式和格式") {
        return std::nullopt;
    }
    FrameScene::LineLook look;
    if (set.Number("间距") > 0) {
        look.spacing = std::clamp(set.Number("间距") * 3 / 2, 2, 12);
    }
    if (const double points = FontPoints(set); points > 0) {
        look.size = PointsOnPage(points);
    }
    look.bold = set.Chose("加粗");
    look.struck = set.Chose("双删除线") ? 2 : set.Chose("删除线") ? 1 : 0;
    look.raised = set.Chose("立体");
    look.script = set.Chose("上标") ? 1 : set.Chose("下标") ? -1 : 0;
    look.western = ListChoice(set.said, "西文字体");
    look.face = ListChoice(set.said, "中文字体");
    if (look.spacing == 0 && look.size == FrameScene::LineLook{}.size && !look.bold &&
        look.struck == 0 && !look.raised && look.script == 0 && look.western.empty() &&
        look.face.empty()) {
        return std::nullopt;
    }
    look.font = FontBoxOf(set);
    return look;
}

// The characters a line holds on the document grid the page setup's 文档网格 tab sets: the
// 网格 list's "<characters> x <lines>", where 指定行和字符网格 lays the text on it; 0 where
// the steps set none.
int GridCharacters(const DialogSettings& set) {
    const std::string grid = ListChoice(set.said, "网格");
    if (set.dialog != "页面设置" || !set.Chose("指定行和字符网格") || grid.empty()) {
        return 0;
    }
    const int chars = std::atoi(grid.c_str());
    return chars >= 5 && chars <= 60 ? chars : 0;
}

// The lines a page holds on that grid: the 网格 list's "<characters> x <lines>"; 0 where the
// steps set no grid of characters.
int GridLines(const DialogSettings& set) {
    if (GridCharacters(set) == 0) {
        return 0;
    }
    const std::string grid = ListChoice(set.said, "网格");
    const std::size_t by = grid.find(" x ");
    const int lines = by == std::string::npos ? 0 : std::atoi(grid.c_str() + by + 3);
    return lines >= 5 && lines <= 60 ? lines : 0;
}

// The columns a page setup's 文档网格 tab or the 分栏 dialog sets the text in: the number typed
// in its 栏数 box; 0 where the steps typed none there.
int ColumnsOf(const DialogSettings& set) {
    if (set.dialog != "页面设置" && set.dialog != "分栏") {
        return 0;
    }
    const int columns = set.Number("栏数");
    return columns >= 1 && columns <= 6 ? columns : 0;
}

// The text laid on a grid of `chars` characters a line and `rows` lines a page: each character
// in a cell of the column's width shared out among them (the line's indent kept), a line that
// no longer fits going on below; each line in a row of the page's height shared out among the
// rows, the page's usual 44 lines standing kPageLineHeight apart (no rows: the lines' pitch
// kept).
void SetOnGrid(State& state, int chars, int rows) {
    const int pitch = (kPageTextRight - kPageTextLeft) / chars;
    const std::size_t count = state.text.size();
    std::vector<std::string> lines{state.text.front()};
    for (std::size_t i = 1; i < count; ++i) {
        const std::string& line = state.text[i];
        const std::size_t body = std::min(line.find_first_not_of(' '), line.size());
        const PageGlyphs g = PageGlyphsOf(line.substr(body), false);
        const int indent = WriterPicture::TextWidth(line.substr(0, body));
        std::size_t from = 0;
        std::string prefix = line.substr(0, body);
        int room = std::max(1, (kPageTextRight - kPageTextLeft - indent) / pitch);
        // (A stop never begins a line: the character before it goes on with it.)
        const auto closing = [&g](std::size_t k) {
            static const std::set<std::string> stops = {"，", "。", "、", "：", "；", "）",
                                                        "”",  ",",  ".",  ":",  ";",  ")"};
            return k < g.chars.size() && stops.count(g.chars[k]) != 0;
        };
        do {
            std::size_t to = std::min(g.chars.size(), from + static_cast<std::size_t>(room));
            if (closing(to) && to > from + 1) {
                --to;
            }
            lines.push_back(prefix + PageJoin(g.chars, from, to));
            from = to;
            prefix.clear();
            room = chars;
        } while (from < g.chars.size());
    }
    lines.resize(count);  // the lines pushed past the page's foot go on to the next page
    state.text = lines;
    for (std::size_t i = 1; i < state.text.size(); ++i) {
        if (state.text[i].find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        FrameScene::LineLook& look = state.looks[state.text[i]];
        look.spacing = std::max(0, pitch - look.size);
    }
    if (rows > 0) {
        constexpr int kUsualRows = 44;
        std::vector<std::size_t> body(state.text.size() - 1);
        std::iota(body.begin(), body.end(), std::size_t{1});
        SpreadLines(state, body, kPageLineHeight * kUsualRows / rows - kPageLineHeight);
    }
    state.selection.clear();
}

// The drop cap the 首字下沉 dialog's position sets: 无 takes it away (a line it alone changed
// goes back to the text's own look), 下沉 or 悬挂 drops the first character of the first
// paragraph over the lines 下沉行数 says (three where none is typed), in the 黑体 its 字体 list
// chose where it chose that.
void SetDropCap(State& state, const DialogSettings& set) {
    if (set.Chose("无")) {
        for (auto it = state.looks.begin(); it != state.looks.end();) {
            it->second.drop = 0;
            it->second.heavy_drop = false;
            const FrameScene::LineLook& l = it->second;
            const bool own = l.size == 13 && !l.bold && l.spacing == 0 && l.struck == 0 &&
                             l.script == 0 && !l.raised && !l.hollow && !l.stretched &&
                             l.font.empty() && l.western.empty() && l.face.empty();
            it = own ? state.looks.erase(it) : std::next(it);
        }
        return;
    }
    if (set.Chose("下沉") || set.Chose("悬挂")) {
        if (const std::vector<std::size_t> lines = FirstParagraph(state.text); !lines.empty()) {
            const int drop = set.Number("下沉行数");
            FrameScene::LineLook& look = state.looks[state.text[lines.front()]];
            look.drop = drop > 0 ? std::min(drop, 10) : 3;
            look.heavy_drop = set.Chose("黑体");
        }
    }
}

// Whether the steps' font dialog sets the 西文字体 and not the 中文字体: a face the text's
// Chinese characters do not take (1114's Arial Black).
bool SetsWesternFontAlone(const questions::QuestionTable& table) {
    std::string said;
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        if (const TableAction* row = MethodOne(table, f); row != nullptr) {
            said += HintWords(table, *row);
        }
    }
    return !ListChoice(said, "西文字体").empty() && said.find("“中文字体”") == std::string::npos;
}

// The text's first line with Latin letters or digits (its telephone number), the lines a western
// face shows on; the first line after the heading where none has them.
std::vector<std::size_t> LatinParagraph(const std::vector<std::string>& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (std::any_of(text[i].begin(), text[i].end(), [](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) != 0;
            })) {
            return {i};
        }
    }
    return {1};
}

// The style the steps change in the 样式和格式 dialog: the entry its 样式 list gives just before
// its 修改 (1257's 标题 3); empty where the steps change none.
std::string StyleChanged(const questions::QuestionTable& table) {
    const std::string list = "“样式”列表中的“";
    std::string style;
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr || !row->IsMouseOnFrame() ||
            DialogTitleOf(table, f).value_or(std::string()) != "样式和格式") {
            continue;
        }
        const std::string said = HintWords(table, *row);
        if (said.find("“修改”") != std::string::npos && !style.empty()) {
            return style;
        }
        const std::size_t at = said.find(list);
        const std::size_t end = at == std::string::npos ? at : said.find("”", at + list.size());
        style = end == std::string::npos ? std::string()
                                         : said.substr(at + list.size(), end - at - list.size());
    }
    return {};
}

// The style the text the steps work on opens in: the one they change, else, where they give it
// 正文 from the 样式 menu, the heading the sample's 各部门： has in 1257 (标题 3), so that 正文
// shows its work (1122); empty where it opens plain.
std::string StyleOpenedIn(const questions::QuestionTable& table) {
    if (std::string changed = StyleChanged(table); !changed.empty()) {
        return changed;
    }
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* row = MethodOne(table, f);
        if (row != nullptr && row->kind == ActionKind::MenuItem && CommandLabel(*row) == "正文") {
            return "标题 3";
        }
    }
    return {};
}

// The look a changed style gives its text: the style's own (its weight, its font), with the size
// and the effects the font dialog set in it.
FrameScene::LineLook Restyled(FrameScene::LineLook style, const FrameScene::LineLook& set,
                              const DialogSettings& settings) {
    if (set.size != FrameScene::LineLook{}.size) {
        style.size = set.size;
    }
    style.bold = style.bold || set.bold;
    style.spacing = set.spacing != 0 ? set.spacing : style.spacing;
    style.struck = std::max(style.struck, set.struck);
    style.script = set.script != 0 ? set.script : style.script;
    style.raised = style.raised || set.raised;
    // The font box: the face chosen, else the style's own, and the size set, else the style's.
    const std::size_t gap = style.font.find("  ");
    const std::size_t set_gap = set.font.find("  ");
    if (gap != std::string::npos && set_gap != std::string::npos) {
        const bool face = settings.said.find("“中文字体”") != std::string::npos;
        const bool size = FontPoints(settings) > 0;
        style.font = (face ? set.font.substr(0, set_gap) : style.font.substr(0, gap)) + "  " +
                     (size ? set.font.substr(set_gap + 2) : style.font.substr(gap + 2));
    }
    return style;
}

// Whether the document has a drop cap the question's steps work on: they press 无 in the
// 首字下沉 dialog to take it away, or 下沉 to keep it dropped in the font they pick.
bool HasDropCap(const questions::QuestionTable& table) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
        if (a.method != 1 || !a.IsMouseOnFrame() ||
            DialogTitleOf(table, a.frame).value_or(std::string()) != "首字下沉") {
            return false;
        }
        const std::string words = HintWords(table, a);
        return words.find("“无”") != std::string::npos || words.find("“下沉”") != std::string::npos;
    });
}

// 拆分表元 parts the cell under `p` into `columns` by `rows` equal cells, its lines drawn from
// border to border of the cell (the cell's text stays in the first part).
void SplitCell(Thing& t, plat::Point p, int columns, int rows) {
    const auto cell = TableCellUnder(t, p);
    if (!cell || cell->first + 1 >= t.xs.size() || cell->second + 1 >= t.ys.size()) {
        return;
    }
    const int left = t.xs[cell->first];
    const int right = t.xs[cell->first + 1];
    const int top = t.ys[cell->second];
    const int bottom = t.ys[cell->second + 1];
    for (int k = 1; k < columns; ++k) {
        const int x = left + (right - left) * k / columns;
        t.strokes.push_back({{x, top}, {x, bottom}});
    }
    for (int k = 1; k < rows; ++k) {
        const int y = top + (bottom - top) * k / rows;
        t.strokes.push_back({{left, y}, {right, y}});
    }
}

// The title the layout wizard's steps made: the words typed in its 标题 box, framed as its
// 标题格式 set them (the 15 × 1.5 厘米 and 匀齐 that dialog opens with where the steps set
// none), numbered as the first page unless a step cleared 显示页码; nullopt where no title was
// typed.
std::optional<FrameScene::PageTitle> PageTitleOf(const DialogSettings& set,
                                                 const PageShifts& shifts) {
    const auto typed = set.typed.find("标题");
    if (typed == set.typed.end() || typed->second.empty()) {
        return std::nullopt;
    }
    const int width = set.Number("宽度") > 0 ? set.Number("宽度") : 150;
    const int height = set.Number("高度") > 0 ? set.Number("高度") : 15;
    std::string align = "匀齐";
    for (const char* way : {"居左", "居中", "居右", "全匀齐"}) {
        if (set.Chose(way)) {
            align = way;
        }
    }
    return FrameScene::PageTitle{
        typed->second,
        {std::min(GraphicPixels(width), kPageTextRight - kPageTextLeft), GraphicPixels(height)},
        align,
        PageLineTop(1, shifts) - 6,
        // (显示页码 opens ticked: a step that presses it clears it.)
        set.Chose("显示页码") ? std::string() : std::string("第 1 页")};
}

// What the steps in a dialog set shows on the page as it closes.
void Settle(State& state) {
    const DialogSettings set = std::exchange(state.settings, DialogSettings{});
    if (set.dialog == "拆分表元" && state.table_press && !state.things.empty() &&
        state.things.front().kind == DocThing::Table) {
        SplitCell(state.things.front(), *state.table_press, set.Number("列数"), set.Number("行数"));
        return;
    }
    // A setting the page does not draw: the status bar says it.
    if (std::string note = SettingNote(set); !note.empty()) {
        state.set_note = std::move(note);
        return;
    }
    if (set.dialog == "版面向导") {
        state.page_title = PageTitleOf(set, state.shifts);
        return;
    }
    if (const std::optional<FrameScene::LineLook> look = FontLook(set)) {
        // A style the dialog makes anew waits for the learner to apply it.
        if (set.dialog == "样式和格式" && set.said.find("“新建”") != std::string::npos) {
            const auto typed = set.typed.find("名称");
            state.styles[typed != set.typed.end() ? typed->second : std::string()] = *look;
            return;
        }
        // A style changed keeps its own look, as big or struck as its font is set now.
        if (set.dialog == "样式和格式") {
            const std::vector<std::size_t> lines = ParagraphLines(state);
            const auto own =
                lines.empty() ? state.looks.end() : state.looks.find(state.text[lines.front()]);
            if (own != state.looks.end()) {
                GiveLook(state, Restyled(own->second, *look, set));
                return;
            }
        }
        GiveLook(state, *look);
        return;
    }
    if (set.dialog == "首字下沉") {
        SetDropCap(state, set);
        return;
    }
    if (set.dialog == "段落" && set.Chose("全匀齐")) {
        FrameScene::LineLook look;
        look.stretched = true;
        GiveLook(state, look);
        return;
    }
    if (const plat::Rect moved = MarginsOf(set); moved != plat::Rect{0, 0, 0, 0}) {
        state.margins = {state.margins.left + moved.left, state.margins.top + moved.top,
                         state.margins.right + moved.right, state.margins.bottom + moved.bottom};
    }
    if (const plat::Size paper = PaperOf(set); paper.cx > 0) {
        state.paper = paper;
        if (paper.cx < 210) {
            FitToPaper(state);
        }
        // A paper wider than A4 reaches past the window's right edge, which shows it only by
        // the scroll bar: the status bar names its size.
        const auto centimetres = [](int mm) {
            return std::to_string(mm / 10) + (mm % 10 == 0 ? "" : "." + std::to_string(mm % 10));
        };
        if (paper.cx > 210) {
            state.set_note =
                "纸张：" + centimetres(paper.cx) + " x " + centimetres(paper.cy) + " 厘米";
        }
    }
    if (const int columns = ColumnsOf(set); columns > 0) {
        state.columns = columns;
        // 插入点之后: the text from the caret on goes into the columns, the lines above stay.
        state.columns_from =
            set.Chose("插入点之后") && state.held && !state.held->at_end ? state.held->line : 0;
    }
    if (const int chars = GridCharacters(set); chars > 0) {
        SetOnGrid(state, chars, GridLines(set));
        return;
    }
    if (set.Chose("四周型")) {
        state.floating = false;
        state.graphics_inline = false;
        state.flow = State::Flow::Round;
    }
    if (set.Chose("横向")) {
        state.landscape = true;
    } else if (set.Chose("纵向")) {
        state.landscape = false;
    }
    std::optional<std::size_t> graphic;
    if (state.chosen && state.things[*state.chosen].kind != DocThing::Table) {
        graphic = state.chosen;
    }
    for (std::size_t i = 0; i < state.things.size() && !graphic; ++i) {
        const DocThing kind = state.things[state.things.size() - 1 - i].kind;
        if (kind == DocThing::Shape || kind == DocThing::Picture) {
            graphic = state.things.size() - 1 - i;
        }
    }
    const bool table = !state.things.empty() && state.things.front().kind == DocThing::Table;
    // The style chosen in the 表格样式 list: the table takes its look.
    if (std::string style = TableStyleOf(set); table && !style.empty()) {
        state.things.front().style = std::move(style);
    }
    if (table && (set.Number("行高") > 0 || set.Number("列宽") > 0)) {
        SizeTable(state.things.front(), set, state.rows_in_points);
    }
    if (set.Chose("双线") || set.typed.count("线宽") != 0 ||
        (table && !graphic && set.dialog != "段落" && set.typed.count("左缩进") != 0) ||
        (table && set.said.find("“表格”选项卡") != std::string::npos) ||
        (table && !graphic && set.said.find("边框") != std::string::npos) ||
        (table && set.said.find("框线”") != std::string::npos)) {
        if (table) {
            FormatTable(state.things.front(), set);
        }
        return;
    }
    if (graphic) {
        FormatGraphic(state.things[*graphic], set);
        if (set.typed.count("高度") != 0 || set.typed.count("宽度") != 0 ||
            set.said.find("阴影") != std::string::npos ||
            set.said.find("线") != std::string::npos) {
            return;
        }
    }
    FormatParagraph(state, set);
}

// The part of a picture at `at` a cut to a rectangle keeps: the place inside it a later step
// double-clicks, else its middle two thirds.
plat::Rect CropOf(const questions::QuestionTable& table, const plat::Rect& at) {
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        if (action.kind == ActionKind::DoubleClick && r.left >= at.left && r.right <= at.right &&
            r.top >= at.top && r.bottom <= at.bottom && r != at) {
            return r;
        }
    }
    return {at.left + at.Width() / 6, at.top + at.Height() / 6, at.right - at.Width() / 6,
            at.bottom - at.Height() / 6};
}

void MoveDown(Thing& t, int dy) {
    MoveBy(t, 0, dy);
}

// A graphic tied in at a paragraph's start stands in its line (the line under its middle, else
// the nearest): its foot on the line's and its size kept; the line grows above its characters to
// hold one taller than it, so that it covers no line above or below. The line and the room it
// grows by; nullopt where the page has no line for it.
std::optional<std::pair<std::size_t, int>> SitInLine(
    Thing& t, const std::vector<std::pair<std::size_t, int>>& tops) {
    constexpr int kLine = 24;  // a line's height, from its top to the foot of its characters
    const int middle = (t.at.top + t.at.bottom) / 2;
    std::optional<std::pair<std::size_t, int>> line;
    for (const auto& [i, y] : tops) {
        if (i != 0 && (!line || std::abs(y + kLine / 2 - middle) <
                                    std::abs(line->second + kLine / 2 - middle))) {
            line = std::make_pair(i, y);
        }
    }
    if (!line || t.at.Height() <= 0) {
        return std::nullopt;
    }
    const int room = std::max(t.at.Height() - kLine, 0);
    const int foot = line->second + room + kLine;
    t.at = {t.at.left, foot - t.at.Height(), t.at.right, foot};
    return std::make_pair(line->first, room);
}

// 排版位置 → 尾随文字段 ties a graphic (the one worked on, else every one) to the paragraph beside
// it: where it stands, not how the text passes it. One standing clear of the text, right of its
// paragraph's words, moves in at the paragraph's start, and the paragraph's words flow round it.
// One beside the words stays where it is, the text as it was, and the status bar names the
// position set. A table tied in moves in to the paragraph's start too, its left edge on the
// text's.
void TieIntoText(State& state, std::optional<std::size_t> target) {
    const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
    for (std::size_t i = 0; i < state.things.size(); ++i) {
        Thing& t = state.things[i];
        if (target && *target != i) {
            continue;
        }
        if (t.kind == DocThing::Table && target) {
            MoveBy(t, kPageTextLeft - t.at.left, 0);
            continue;
        }
        if (t.kind != DocThing::Shape && t.kind != DocThing::Picture) {
            continue;
        }
        const bool beside_words = std::any_of(tops.begin(), tops.end(), [&](const auto& line) {
            const auto [left, right] = PageTextSpan(state.text[line.first]);
            return line.first != 0 && line.second + 20 > t.at.top &&
                   line.second + 4 < t.at.bottom && left < t.at.right && right > t.at.left;
        });
        if (!beside_words) {
            t.at.OffsetRect(kPageTextLeft - t.at.left, 0);
            if (const auto line = SitInLine(t, tops)) {
                MakeRoomAbove(state, line->first, line->second);
            }
            state.floating = false;
        } else {
            state.set_note = "排版位置：尾随文字段";
        }
    }
}

// How the text flows past the graphics after a 绕排方式 command; nullopt for any other command.
std::optional<State::Flow> FlowOf(const std::string& command) {
    if (command == "两边绕排" || command == "不影响排文") {
        return State::Flow::Round;
    }
    if (command == "两边不绕排") {
        return State::Flow::Clear;
    }
    if (command == "右/下绕排") {
        return State::Flow::Right;
    }
    return std::nullopt;
}

// Whether the question sets how the text wraps round its graphics: a 绕排方式 command, or the
// 对象属性 dialog's 四周型.
bool SetsWrap(const questions::QuestionTable& table) {
    const std::vector<std::string> commands = Commands(table);
    const auto gives = [&commands](const char* command) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    };
    if (gives("两边绕排") || gives("不影响排文") || gives("两边不绕排") || gives("右/下绕排")) {
        return true;
    }
    if (!gives("对象属性")) {
        return false;  // (the dialog that sets 四周型)
    }
    DialogSettings set;
    for (const TableAction& action : table.actions) {
        if (action.method == 1 && DialogTitleOf(table, action.frame)) {
            AddSetting(table, action, set);
        }
    }
    return set.Chose("四周型");
}

// Where the question sets the wrap, the lines a graphic stands beside go on past it, so that the
// text meets the graphic and the wrap set shows: under it while it stands over the text, moved
// off it once the text wraps. Lines set off to the right (the signature, the date) stay.
void ReachUnderGraphics(State& state) {
    for (const Thing& t : state.things) {
        if (t.kind != DocThing::Shape && t.kind != DocThing::Picture) {
            continue;
        }
        for (const auto& [i, top] : Tops(state)) {
            std::string& line = state.text[i];
            const std::size_t indent = line.find_first_not_of(' ');
            if (i != 0 && top + 20 > t.at.top && top + 4 < t.at.bottom && indent < 8) {
                CoverPlace(line, i, t.at.right);
                line.erase(0, line.find_first_not_of(' ') - indent);  // its own indent kept
            }
        }
    }
}

// 分页符 at the caret: the words from the one the learner clicked on stand at the top of a new
// page (the caret before them); the blanks before them stay on the page before.
void BreakPage(State& state) {
    const std::optional<std::pair<std::size_t, int>> line =
        state.caret ? LineUnder(state, state.caret->y) : std::nullopt;
    state.text_caret.reset();  // it stands at the new page's start
    if (!line || line->first == 0) {
        // No click in the text: the caret stands at the text's start, the whole text moves on.
        state.break_before = 1;
        return;
    }
    std::string& text = state.text[line->first];
    const std::optional<Words> words =
        state.pressed ? WordsUnder(state, *state.pressed) : std::nullopt;
    const PageGlyphs g = PageGlyphsOf(text, false);
    std::size_t from = 0;
    if (words && words->line == line->first) {
        from = words->from;
    } else {
        while (from < g.chars.size() && PageBlank(g.chars[from])) {
            ++from;
        }
    }
    std::string before = PageJoin(g.chars, 0, from);
    const std::string after = PageJoin(g.chars, from, g.chars.size());
    state.selection.clear();
    if (before.find_first_not_of(' ') == std::string::npos) {
        // The whole line goes on to the new page, its indent with it: a line set off to the
        // right (the date) stays so at the new page's top.
        state.break_before = line->first;
        return;
    }
    text = before;
    state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(line->first) + 1, after);
    state.break_before = line->first + 1;
}

// A text box control put in with the 文本框 tool by a press at `place`: it stands in its line
// after the words the press names (`replace`: in place of the words selected there, as what is
// put in takes the selection's place), the words after it moving right to make room for it, as
// high as the line's characters; chosen, as a control just put in is.
void PutTextBox(State& state, const plat::Rect& place, bool replace) {
    constexpr int kWidth = 72;
    constexpr int kGap = 8;  // clear of the words on either side
    const std::optional<Words> words = WordsUnder(state, place);
    if (!words || words->line == 0) {
        return;
    }
    const auto tops = Tops(state);
    const auto line = std::find_if(tops.begin(), tops.end(),
                                   [&](const auto& t) { return t.first == words->line; });
    if (line == tops.end()) {
        return;
    }
    std::string& text = state.text[words->line];
    const PageGlyphs g = PageGlyphsOf(text, false);
    const int space = std::max(1, WriterPicture::TextWidth(" "));
    const std::size_t at = replace ? words->from : words->to;
    text = PageJoin(g.chars, 0, at) +
           std::string(static_cast<std::size_t>((kWidth + 2 * kGap + space - 1) / space), ' ') +
           PageJoin(g.chars, words->to, g.chars.size());
    const int left = g.lefts[at] + kGap;
    Thing box{
        DocThing::Shape,
        {left, line->second + kPageInkTop - 3, left + kWidth, line->second + kPageInkBottom + 2}};
    box.control = true;
    state.things.push_back(std::move(box));
    state.chosen = state.things.size() - 1;
    state.selection.clear();
}

// What the learner's method-1 row on a frame does to the page on the way to the next frame.
// A style made in a dialog before, chosen by `row` (from the 样式 list): its paragraph takes the
// style's look.
void ApplyMadeStyle(const TableAction& row, State& state) {
    if (state.styles.empty() || row.condition.any_of.empty()) {
        return;
    }
    for (const questions::StateTest& test : row.condition.any_of.front()) {
        std::vector<std::string> named = test.texts;
        named.push_back(test.label);
        for (const std::string& name : named) {
            if (const auto style = state.styles.find(name); style != state.styles.end()) {
                GiveLook(state, style->second);
                return;
            }
        }
    }
}

bool PastesAt(const TableAction& row);
bool PastesCellsAt(const questions::QuestionTable& table, const TableAction& row,
                   const State& state, const Thing& t);

// Whether an 对象层次 command sends a graphic down (下移一层, 置于底层) or brings it up (上移一层,
// 置于顶层); nullopt for another command.
std::optional<bool> LayerDown(const std::string& command) {
    if (command == "下移一层" || command == "置于底层") {
        return true;
    }
    if (command == "上移一层" || command == "置于顶层") {
        return false;
    }
    return std::nullopt;
}

// Graphic `i` goes below (or above) the graphics it overlaps: the page draws it before (or
// after) them.
void Restack(State& state, std::size_t i, bool down) {
    const std::size_t n = state.things.size();
    std::size_t to = i;
    for (std::size_t k = 0; k < n; ++k) {
        const Thing& t = state.things[k];
        if (k == i || (t.kind != DocThing::Shape && t.kind != DocThing::Picture) ||
            !Overlap(t.at, state.things[i].at)) {
            continue;
        }
        to = down ? std::min(to, k) : std::max(to, k);
    }
    if (to == i) {
        return;
    }
    const Thing moved = state.things[i];
    state.things.erase(state.things.begin() + static_cast<std::ptrdiff_t>(i));
    state.things.insert(state.things.begin() + static_cast<std::ptrdiff_t>(to), moved);
    if (state.chosen) {
        std::size_t& c = *state.chosen;
        c = c == i ? to : down && c >= to && c < i ? c + 1 : !down && c > i && c <= to ? c - 1 : c;
    }
}

// A layer command on the only graphic of the page would change nothing the learner sees: the
// document holds a second graphic it overlaps, a rectangle over its right side, under it where
// the command sends it down (it then goes under the rectangle), over it where the command
// brings it up. (A little larger than the graphic and clear of its middle, so that a press on the
// graphic is on it; its edge only a strip into the graphic's box, so that the red box round the
// press on the graphic holds the graphic alone, 1229's circle.)
void HoldOverlapped(const questions::QuestionTable& table, State& state) {
    std::optional<bool> down;
    for (const std::string& command : Commands(table)) {
        down = down ? down : LayerDown(command);
    }
    std::vector<std::size_t> graphics;
    for (std::size_t k = 0; k < state.things.size(); ++k) {
        if (state.things[k].kind == DocThing::Shape || state.things[k].kind == DocThing::Picture) {
            graphics.push_back(k);
        }
    }
    if (!down || graphics.size() != 1) {
        return;
    }
    const plat::Rect at = state.things[graphics.front()].at;
    const int left = at.right - 12;
    const int top = at.top + at.Height() / 3;
    Thing other{DocThing::Shape, {left, top, left + at.Width() * 6 / 5, top + at.Height() * 6 / 5}};
    other.drawn = questions::DrawnShape::Rectangle;
    other.fill = plat::RGB(250, 215, 150);
    state.things.insert(
        state.things.begin() + static_cast<std::ptrdiff_t>(graphics.front() + (*down ? 0 : 1)),
        other);
}

void Apply(const questions::QuestionTable& table, const TableAction& row, State& state) {
    const plat::Rect r = Box(row.rect);
    ApplyMadeStyle(row, state);
    // A style the list offers (not one made in a dialog before) picked in the formatting bar.
    if (const std::optional<std::string> style = StyleBoxChoice(table, row);
        style && state.styles.count(*style) == 0) {
        if (const std::optional<FrameScene::LineLook> look = ListedStyleLook(*style)) {
            GiveLook(state, *look);
        }
    }
    // A size picked in the formatting bar's 字号 box: the text selected takes it, and the font
    // box reads it with the selection there (1115's 三号).
    if (const std::optional<std::string> size = SizeBoxChoice(table, row)) {
        const std::vector<std::size_t> lines = ParagraphLines(state);
        if (const int pixels = NamedSizeOnPage(*size);
            pixels > 0 && !state.selection.empty() && !lines.empty()) {
            // (The rest of the look the text had stays: only its size changes.)
            const auto had = state.looks.find(state.text[lines.front()]);
            FrameScene::LineLook look =
                had == state.looks.end() ? FrameScene::LineLook{} : had->second;
            const std::string font = look.font.empty() ? "宋体  五号" : look.font;
            look.size = pixels;
            look.font = font.substr(0, font.find("  ")) + "  " + *size;
            GiveLook(state, look);
        }
    }
    if (state.caption_for && !row.condition.any_of.empty()) {
        for (const questions::StateTest& test : row.condition.any_of.front()) {
            if (test.what == questions::StateTest::What::Text && !test.texts.empty()) {
                // The title goes in the line its place took above the table (`插入表题`).
                Thing& titled = state.things[*state.caption_for];
                titled.caption = test.texts.front();
                titled.caption_place = false;
                state.caption_for.reset();
                break;
            }
        }
    }
    if (!state.pending.empty() && !row.condition.any_of.empty()) {
        for (const questions::StateTest& test : row.condition.any_of.front()) {
            if (test.what == questions::StateTest::What::Text && !test.texts.empty()) {
                state.typed.push_back(test.texts.front());
            }
        }
    }
    // The caret shows in a table's cell on the frame after the click that put it there.
    for (Thing& t : state.things) {
        t.caret.reset();
    }
    state.clicked.reset();
    state.deselected = false;
    state.text_caret.reset();
    switch (row.kind) {
        case ActionKind::Draw: {
            const plat::Point a{row.start.x, row.start.y};
            const plat::Point b{row.end.x, row.end.y};
            const plat::Rect at{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                                std::max(a.y, b.y) + 1};
            if (row.shape == questions::DrawnShape::Line && !state.things.empty() &&
                state.things.front().kind == DocThing::Table &&
                state.things.front().at.PtInRect(a) && state.things.front().at.PtInRect(b)) {
                // A slant drawn across most of a cell splits it from corner to corner, as the
                // program draws it whatever the hand's small miss; other lines stay as drawn.
                Thing& t = state.things.front();
                const auto cell = TableCellUnder(t, {(a.x + b.x) / 2, (a.y + b.y) / 2});
                const auto across = [](int from, int to, int left, int right) {
                    return 2 * std::abs(to - from) >= right - left;
                };
                if (cell && cell->first + 1 < t.xs.size() && cell->second + 1 < t.ys.size() &&
                    across(a.x, b.x, t.xs[cell->first], t.xs[cell->first + 1]) &&
                    across(a.y, b.y, t.ys[cell->second], t.ys[cell->second + 1])) {
                    const int left = t.xs[cell->first];
                    const int right = t.xs[cell->first + 1];
                    const int top = t.ys[cell->second];
                    const int bottom = t.ys[cell->second + 1];
                    const bool falling = (a.x < b.x) == (a.y < b.y);
                    t.strokes.push_back(
                        {{left, falling ? top : bottom}, {right, falling ? bottom : top}});
                    return;
                }
                // A line drawn flat across most of a cell's width splits the cell in two, from
                // border to border where the hand drew it: the program draws it straight.
                if (cell && cell->first + 1 < t.xs.size() && cell->second + 1 < t.ys.size() &&
                    across(a.x, b.x, t.xs[cell->first], t.xs[cell->first + 1]) &&
                    4 * std::abs(b.y - a.y) < t.ys[cell->second + 1] - t.ys[cell->second]) {
                    const int y = (a.y + b.y + 1) / 2;
                    if (y > t.ys[cell->second] + 4 && y < t.ys[cell->second + 1] - 4) {
                        t.strokes.push_back({{t.xs[cell->first], y}, {t.xs[cell->first + 1], y}});
                        return;
                    }
                }
                t.strokes.push_back({a, b});
                return;
            }
            Thing drawn{DocThing::Shape, at};
            drawn.drawn = row.shape;
            drawn.rising = (a.x < b.x) != (a.y < b.y);
            // A rectangle drawn with 绘制表格's pencil is a table's outer border, not a graphic:
            // no fill, no handles, the pencil still in hand for the table's inner lines.
            drawn.table_frame =
                row.shape == questions::DrawnShape::Rectangle && Gives(table, "绘制表格");
            // A rectangle drawn with the 文本框 tool is a text box, the caret in it.
            drawn.text_box = row.shape == questions::DrawnShape::Rectangle && !drawn.table_frame &&
                             Gives(table, "文本框");
            // The rectangle stands where the drag made it, corner to corner, unless its
            // 对象属性 dialog opens with figures of another size: those are the rectangle's, as
            // the dialog shows them, and it stands that size from the corner the drag started
            // at, towards where it went (1259's 25.60 wide and 33.60 high from its start).
            if (!drawn.table_frame && !drawn.text_box) {
                const plat::Rect sized = ProportionedAsSized(table, DocThing::Shape, drawn.at);
                if (sized != drawn.at) {
                    const int left = b.x < a.x ? a.x + 1 - sized.Width() : a.x;
                    const int top = b.y < a.y ? a.y + 1 - sized.Height() : a.y;
                    drawn.at = {left, top, left + sized.Width(), top + sized.Height()};
                }
            }
            state.things.push_back(drawn);
            if (!drawn.table_frame) {
                state.chosen = state.things.size() - 1;
            }
            return;
        }
        case ActionKind::Press:
        case ActionKind::DoubleClick: {
            // A click on the ruler sets a left tab stop there, which the ruler shows.
            if (row.kind == ActionKind::Press && OnRuler(r) && !DialogTitleOf(table, row.frame)) {
                // (In the caret's paragraph, which it leaves standing; the text's start where
                // the learner has not put it anywhere.)
                state.tab_stops[CaretLine(state).value_or(0)].push_back(Centre(r).x);
                state.clicked = state.caret;
                return;
            }
            // (A press on a dialog's closing button that any place answers closes the dialog:
            // the page keeps what is selected for the dialog's work.)
            if (!ActsOnPage(table, row) || DialogCloserPressed(table, row)) {
                return;
            }
            if (const std::optional<CommandButton> button = CommandButtonOf(table, row);
                button && button->command == "擦线") {
                state.eraser = true;
                return;
            }
            if (state.eraser && row.kind == ActionKind::Press && EraseLine(state, Centre(r))) {
                return;
            }
            if (row.kind == ActionKind::Press && OnFloatingBar(table, row)) {
                const std::optional<BarButton> button =
                    BarButtonAt(WindowViewOf(table, row.frame), r);
                if (button && button->name == "文本框") {
                    // With words selected the control goes in where they stand at once; else
                    // the next press on the text puts it there.
                    const std::size_t had = state.things.size();
                    if (!state.selection.empty()) {
                        PutTextBox(state, state.selection.front(), true);
                    }
                    state.text_box_tool = state.things.size() == had;
                    return;
                }
            }
            if (state.text_box_tool && row.kind == ActionKind::Press && !AnywhereOnPage(row) &&
                OnPageText(table, row)) {
                state.text_box_tool = false;
                state.text_caret.reset();
                PutTextBox(state, r, false);
                return;
            }
            state.text_caret.reset();
            if (AnywhereOnPage(row)) {
                // (Under a docked formatting bar the page stands the bar's height lower.)
                plat::Rect place = r;
                if (FormatBarDocks(table, row.frame)) {
                    place.OffsetRect(0, -kFormatBar.Height());
                }
                // The click clears what is selected, as it does in the program (1126's font shows
                // on the words themselves; 1208's and 1238's selection goes), and its work shows
                // as the caret where it landed: leaving a graphic, its handles go and the caret
                // stands in the text (1209); a table the learner was working in (a double click
                // entered it) shows no handles to clear, so the caret leaving it for the text is
                // what the click does.
                if (!state.chosen && LineUnder(state, Centre(place).y)) {
                    state.clicked = Centre(place);
                } else if (!state.chosen || state.selection.empty()) {
                    // The click lands where its red box is: in the part of the place clear of
                    // the text, the table and the graphics (the place's middle on no line).
                    const std::optional<plat::Rect> clear = ClearPartOf(state, place);
                    state.clicked = Centre(clear.value_or(place));
                }
                state.selection.clear();
                state.chosen.reset();
                for (Thing& t : state.things) {
                    t.picked.clear();
                }
                state.deselected = true;
                return;
            }
            // (A click where cells are pasted puts the caret in the cell the block starts in.)
            std::optional<plat::Point> in_cell;
            for (Thing& t : state.things) {
                if (t.kind == DocThing::Table && t.at.PtInRect(Centre(r))) {
                    state.table_press = Centre(r);
                    const bool pasted = PastesCellsAt(table, row, state, t);
                    t.caret = pasted ? TableCellFrom(t, r) : TableCellUnder(t, Centre(r));
                    // The caret stands in the corner cell a slash is built in where the press
                    // takes it in (1147's press across 姓名 and 张明).
                    if (!pasted && t.xs.size() >= 2 && t.ys.size() >= 2 && r.left < t.xs[1] &&
                        r.top < t.ys[1] && Gives(table, "建单/双斜线表元")) {
                        t.caret = std::make_pair(std::size_t{0}, std::size_t{0});
                    }
                    if (pasted && t.caret) {
                        const auto [c, k] = *t.caret;
                        in_cell =
                            plat::Point{(t.xs[c] + t.xs[c + 1]) / 2, (t.ys[k] + t.ys[k + 1]) / 2};
                    }
                }
            }
            if (OnPageText(table, row)) {
                const std::optional<plat::Point> anchor = state.caret;
                state.chosen.reset();
                state.at_end = false;
                state.caret = in_cell.value_or(Centre(r));
                state.pressed = r;
                for (Thing& t : state.things) {
                    t.picked.clear();
                }
                // A place left of the text is the selection bar: its lines whole. A double click
                // on the text selects what it covers; a click there only puts the caret, unless
                // Shift carries the selection on to it.
                const bool bar = Centre(r).x < kPageTextLeft;
                const bool shift = CarriesSelection(table, row);
                if (shift && !state.selection.empty()) {
                    state.selection =
                        LinesBetween(state, Centre(state.selection.front()), Centre(r));
                } else if (shift && anchor && !bar) {
                    // From the caret the click before put in the text to this one, character
                    // by character.
                    state.selection = TextBetween(state, *anchor, r);
                } else if (bar) {
                    state.selection = LinesBetween(state, Centre(r), Centre(r));
                } else if (row.kind == ActionKind::DoubleClick) {
                    // A double click selects the words under it, those its red box lies round.
                    const int line = PageLineAt(Centre(r).y, state.shifts);
                    if (const std::optional<Words> words = WordsUnder(state, r)) {
                        const PageGlyphs g = PageGlyphsOf(state.text[words->line], false);
                        state.selection = {
                            LineBox(state, line, g.lefts[words->from], g.lefts[words->to])};
                    } else {
                        state.selection = {LineBox(state, line, r.left, r.right)};
                    }
                } else {
                    // A click on the words puts the caret there, between the characters nearest
                    // it (the one a selection by two clicks starts from too); the frame after
                    // shows it.
                    state.selection.clear();
                    // The caret a selection by two clicks starts from shows where the first put
                    // it; a click on words puts it where the command after it works: before
                    // them (a break goes in there), after them where a paste follows.
                    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
                    const std::optional<Words> words = WordsUnder(state, r);
                    const auto line = LineUnder(state, Centre(r).y);
                    if (SelectsByTwoClicks(table) && row.frame == way.front()) {
                        // The words the first click names are taken whole, as the Shift+click
                        // takes its own: the caret stands before them (after them where the
                        // second click lies on a line above).
                        state.text_caret = CaretAt(state, Centre(r));
                        const TableAction* next = MethodOne(table, way[1]);
                        if (words && line && words->line == line->first && next != nullptr) {
                            const bool back = Centre(Box(next->rect)).y < line->second;
                            const PageGlyphs g =
                                PageGlyphsOf(state.text[words->line], words->line == 0);
                            const int x = g.lefts[back ? words->to : words->from];
                            state.text_caret = plat::Point{x, line->second};
                            state.caret = plat::Point{x, Centre(r).y};
                        }
                    } else if (words && line && words->line == line->first) {
                        const bool pasted = std::any_of(
                            table.actions.begin(), table.actions.end(),
                            [&row](const TableAction& a) {
                                return a.method == 1 && a.frame > row.frame && PastesAt(a);
                            });
                        const PageGlyphs g =
                            PageGlyphsOf(state.text[words->line], words->line == 0);
                        state.text_caret =
                            plat::Point{g.lefts[pasted ? words->to : words->from], line->second};
                    } else {
                        state.text_caret = CaretAt(state, Centre(r));
                    }
                }
                return;
            }
            if (std::optional<std::size_t> under = ThingUnder(state, r)) {
                if (state.typing_in == under) {
                    // The click ends the typing in the graphic and selects it, its handles
                    // round it: the words the next step drags stand selected in the text still,
                    // highlighted again (1266).
                    state.typing_in.reset();
                    state.chosen = under;
                    return;
                }
                Thing& t = state.things[*under];
                if (row.kind == ActionKind::DoubleClick && t.crop && t.crop->PtInRect(Centre(r))) {
                    // A double click inside the frame of a cut cuts the picture there.
                    if (t.crop_ellipse) {
                        t.ellipse = true;
                    } else {
                        // The part kept stays where the picture stood: its top on the
                        // picture's, in the middle of the picture's width, so the text
                        // round it keeps its order.
                        const int dx = (t.at.left + t.at.right - t.crop->left - t.crop->right) / 2;
                        const int dy = t.at.top - t.crop->top;
                        t.cut_from = t.at;
                        t.cut_from->OffsetRect(dx, dy);
                        t.at = *t.crop;
                        t.at.OffsetRect(dx, dy);
                    }
                    t.crop.reset();
                    t.crop_ellipse = false;
                }
                // Shift+click adds the graphic to the one selected: both show selected, for the
                // command after that works on them together (组合).
                const bool adds =
                    (row.modifiers & static_cast<unsigned>(questions::Modifier::Shift)) != 0 &&
                    state.chosen && *state.chosen != *under && t.kind == DocThing::Shape &&
                    state.things[*state.chosen].kind == DocThing::Shape;
                state.chosen_too = adds ? state.chosen : std::nullopt;
                state.chosen = under;
                state.selection.clear();
                state.caret = in_cell.value_or(Centre(r));
                state.pressed = r;
                for (Thing& t : state.things) {
                    t.picked.clear();
                }
            }
            return;
        }
        case ActionKind::RightPress:
        case ActionKind::MenuItem: {
            std::optional<std::size_t> target = state.chosen;
            if (row.kind == ActionKind::RightPress) {
                target = ThingUnder(state, r);
            }
            const std::string raw =
                row.kind == ActionKind::RightPress
                    ? (row.command_label.empty() ? ContextCommandText(row.context_menu, row.command)
                                                 : row.command_label)
                    : std::string();
            const std::string command = CommandLabel(row);
            if (ClearsBackdrop(row)) {
                state.backdrop = false;
                return;
            }
            if (command == "擦线") {
                state.eraser = true;
                return;
            }
            if (command == "尾随文字段") {
                TieIntoText(state, target);
                return;
            }
            if (const std::optional<State::Flow> flow = FlowOf(command)) {
                state.floating = command == "不影响排文";
                state.flow = *flow;
                // A table set to 右/下绕排 lets the text by on its right.
                if (target && state.things[*target].kind == DocThing::Table) {
                    Thing& t = state.things[*target];
                    // The lines after the table run on beside it, from its top: the room left
                    // above it stays blank, the lines before it where they were.
                    std::optional<std::size_t> after;
                    for (const auto& [i, top] : Tops(state)) {
                        after = !after && top >= t.at.bottom ? std::optional(i) : after;
                    }
                    t.text_beside = *flow == State::Flow::Right;
                    for (int pass = 0; after && t.text_beside && pass < 8; ++pass) {
                        const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
                        const auto line = std::find_if(tops.begin(), tops.end(),
                                                       [&](auto& l) { return l.first == *after; });
                        if (line == tops.end() || line->second + 4 >= t.at.top) {
                            break;
                        }
                        state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(*after),
                                          "");
                        ++*after;
                    }
                }
                return;
            }
            // 对象层次 → 在文字下: the table or graphic goes under the text, which runs over it.
            if (command == "在文字下" && target) {
                state.things[*target].behind_text = true;
                // The status bar names the layer, so that the lines over the table read as its
                // work, not as a page laid out wrong (1272).
                state.set_note = "对象层次：在文字下";
                return;
            }
            // On a page of one column a column break starts the next column on the next page.
            if (command == "分页符" || command == "分栏符") {
                BreakPage(state);
                return;
            }
            // 插入 → 对象 → 演示文稿对象 → 幻灯片 puts a slide object in where the caret is (it
            // stands where the page is laid out, as a formula does): a slide with its title
            // placeholder.
            if (command == "幻灯片" && row.kind == ActionKind::MenuItem) {
                state.notes.push_back({FrameScene::Note::Kind::Slide,
                                       state.caret.value_or(plat::Point{-1, -1}),
                                       std::string(kSlideTitlePlaceholder)});
                return;
            }
            // Closing the document in front leaves the other one (文档2, a blank document, its
            // name in the title bar); closing the only one, or them all, no page.
            if (command == "关闭" || command == "关闭当前文件") {
                const auto tabs =
                    std::find_if(state.things.begin(), state.things.end(),
                                 [](const Thing& t) { return t.kind == DocThing::Tabs; });
                if (tabs == state.things.end()) {
                    state = State{};
                    state.closed = true;
                    return;
                }
                Thing other = *tabs;
                other.cleared = true;
                state = State{};
                state.things.push_back(other);
                state.document = "文档2";
                state.blank = true;
                return;
            }
            if (command == "全部关闭" || command == "关闭所有文件") {
                state = State{};
                state.closed = true;
                return;
            }
            if (command == "退出") {
                state = State{};
                state.exited = true;
                return;
            }
            if (TextCommand(state, row, command, raw)) {
                return;
            }
            if (WindowDocumentItem(command)) {
                // 窗口's list of documents: the one chosen is the window in front, its caret
                // showing where it stood (at the text's start where no click put it elsewhere).
                ShowCaretOnActivation(state);
                return;
            }
            if (command == "肘形连接符") {
                // The connector drawn with the tool: three lines at right angles, in the open
                // right of the signature, selected as a shape just drawn is, its handles round
                // the whole connector.
                const plat::Rect whole{420, 300, 640, 340};
                for (const plat::Rect& at :
                     {plat::Rect{420, 300, 530, 301}, plat::Rect{529, 300, 530, 340},
                      plat::Rect{529, 339, 640, 340}}) {
                    Thing part{DocThing::Shape, at};
                    part.drawn = questions::DrawnShape::Line;
                    part.grouped_in = whole;
                    state.things.push_back(part);
                }
                state.chosen = state.things.size() - 2;
                return;
            }
            if (!target) {
                return;
            }
            const questions::QuestionTable& question = table;
            const bool table = state.things[*target].kind == DocThing::Table;
            if (table) {
                state.table_press = Centre(r);
            }
            if (table && TableCommand(state, *target, r, command, raw)) {
                return;
            }
            if (command == "矩形" && state.things[*target].kind == DocThing::Picture) {
                // 剪切 → 矩形 frames the part of the picture to keep: the place inside it the
                // learner double-clicks to cut it there.
                Thing& picture = state.things[*target];
                picture.crop = CropOf(question, picture.at);
                state.chosen = target;
                return;
            }
            if (command == "椭圆" && state.things[*target].kind == DocThing::Picture) {
                // 剪切 → 椭圆 cuts the picture to the ellipse inside its box; where a later step
                // double-clicks the picture, the cut waits for that click, the ellipse framed
                // with the cropping marks until then.
                Thing& picture = state.things[*target];
                const bool confirmed = std::any_of(
                    question.actions.begin(), question.actions.end(),
                    [&picture, &row](const TableAction& action) {
                        return action.kind == ActionKind::DoubleClick && action.frame > row.frame &&
                               Overlap(Box(action.rect), picture.at);
                    });
                if (confirmed) {
                    picture.crop = picture.at;
                    picture.crop_ellipse = true;
                } else {
                    picture.ellipse = true;
                }
                state.chosen = target;
                return;
            }
            if (command == "组合" && state.chosen && state.chosen_too) {
                // The graphics selected become one group: each keeps its place and look, the
                // group's handles round them both.
                Thing& first = state.things[*state.chosen];
                Thing& second = state.things[*state.chosen_too];
                const plat::Rect round{std::min(first.at.left, second.at.left),
                                       std::min(first.at.top, second.at.top),
                                       std::max(first.at.right, second.at.right),
                                       std::max(first.at.bottom, second.at.bottom)};
                first.grouped_in = round;
                second.grouped_in = round;
                return;
            }
            if (command == "分解" && state.things[*target].group) {
                // The group comes apart: its ellipse and its rectangle, each a graphic where
                // and as the group drew it (an ellipse is drawn 2 pixels inside its box), both
                // selected, each with its own handles.
                Thing& group = state.things[*target];
                const plat::Rect at = group.at;
                group.group = false;
                group.room = at;
                group.at = {at.left, at.top, at.left + at.Width() * 2 / 3 + 2,
                            at.top + at.Height() * 2 / 3 + 2};
                Thing box{DocThing::Shape,
                          {at.left + at.Width() / 2, at.top + at.Height() / 2, at.right - 2,
                           at.bottom - 2}};
                box.drawn = questions::DrawnShape::Rectangle;
                box.fill = kGroupRectangleFill;
                box.pen = group.pen;
                box.pen_color = group.pen_color;
                box.dotted = group.dotted;
                box.shadow = group.shadow;
                box.room = at;
                state.things.push_back(box);
                state.chosen = target;
                state.chosen_too = state.things.size() - 1;
                return;
            }
            if (table && (command == "删除本行" || command == "删除本列")) {
                EditTable(state, *target, r, command == "删除本列", false, false);
            } else if (table && (command == "插入一行" || command == "插入一列")) {
                // The row or column goes in beside the cell the learner is in, where the press
                // covers it (a press across several rows names no one of them).
                const bool columns = command == "插入一列";
                plat::Rect at = r;
                if (state.caret && state.things[*target].at.PtInRect(*state.caret) &&
                    (columns ? state.caret->x >= r.left && state.caret->x < r.right
                             : state.caret->y >= r.top && state.caret->y < r.bottom)) {
                    at = {state.caret->x, state.caret->y, state.caret->x + 1, state.caret->y + 1};
                }
                EditTable(state, *target, at, columns, true, raw.find("后") != std::string::npos);
            } else if (table && command == "插入表题") {
                // The title's place takes a line above the table: the table moves down by it
                // once, the text above staying where it stood, and the title typed later goes
                // in that line.
                state.caption_for = target;
                Thing& titled = state.things[*target];
                if (!titled.TitleLine()) {
                    MoveDown(titled, 26);
                }
                titled.caption_place = true;
            } else if (table && command == "清除") {
                // The cells selected lose their text, the table and its other cells staying;
                // with none selected the whole table's cells.
                Thing& t = state.things[*target];
                for (const plat::Rect& cell : t.picked) {
                    const auto at = TableCellUnder(t, Centre(cell));
                    if (std::string* text =
                            at ? TableCellText(t, at->first, at->second) : nullptr) {
                        text->clear();
                    }
                }
                t.cleared = t.picked.empty();
            } else if (command == "灰度" && state.things[*target].kind == DocThing::Picture) {
                state.things[*target].grey = true;
            } else if (command == "水平镜像" || command == "垂直镜像") {
                Thing& t = state.things[*target];
                (command == "水平镜像" ? t.mirrored : t.flipped) ^= true;
                t.rising = t.drawn == questions::DrawnShape::Line ? !t.rising : t.rising;
            } else if (command == "删除" || command == "剪切") {
                Remove(state, *target);
            } else if (const std::optional<bool> down = LayerDown(command);
                       down && state.things[*target].kind != DocThing::Table) {
                Restack(state, *target, *down);
            } else if (command == "尺寸标注" && state.things[*target].kind != DocThing::Table) {
                state.things[*target].dimensioned = true;
                state.chosen = target;
            }
            return;
        }
        case ActionKind::Key: {
            if (row.vk == kDeleteKey && state.chosen) {
                Remove(state, *state.chosen);
                return;
            }
            // The editing keys: Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V; Ctrl+End.
            const bool ctrl =
                (row.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
            if (ctrl && row.vk == kEndKey) {
                state.at_end = true;
                state.selection.clear();
                state.chosen.reset();
                return;
            }
            const std::map<int, std::string> keys = {
                {'A', "全选"}, {'C', "复制"}, {'X', "剪切"}, {'V', "粘贴"}};
            const auto key = keys.find(row.vk);
            if (ctrl && key != keys.end()) {
                TextCommand(state, row, key->second, key->second);
            }
            return;
        }
        case ActionKind::Drop: {
            // A graphic or picture dragged goes where it is dropped.
            const std::optional<std::size_t> under = ThingUnder(state, r);
            if (under && state.things[*under].kind != DocThing::Table) {
                const plat::Point from = Centre(r);
                const plat::Point to = Centre(Box(row.target));
                state.things[*under].at.OffsetRect(to.x - from.x, to.y - from.y);
                state.things[*under].room.reset();
                state.chosen = under;
                return;
            }
            // A cell's text dragged goes into the cell it is dropped on, selected there.
            if (under && state.things[*under].kind == DocThing::Table) {
                Thing& t = state.things[*under];
                const auto from = TableCellUnder(t, Centre(r));
                const auto to = TableCellUnder(t, Centre(Box(row.target)));
                std::string* source = from ? TableCellText(t, from->first, from->second) : nullptr;
                std::string* target = to ? TableCellText(t, to->first, to->second) : nullptr;
                if (source != nullptr && target != nullptr && source != target) {
                    *target = *source;
                    source->clear();
                    t.picked = {TableTextBox(t, to->first, to->second, *target)};
                    state.selection.clear();
                    state.chosen = under;
                }
                return;
            }
            // Words dragged go where they are dropped, selected there.
            const std::optional<Words> words =
                OnText(table, row) ? WordsUnder(state, r) : std::nullopt;
            const plat::Rect drop = Box(row.target);
            const plat::Point to = Centre(drop);
            const auto target = LineUnder(state, to.y);
            if (!words || !target) {
                return;
            }
            std::string& source = state.text[words->line];
            const PageGlyphs g = PageGlyphsOf(source, words->line == 0);
            const std::string moved = PageJoin(g.chars, words->from, words->to);
            source =
                PageJoin(g.chars, 0, words->from) + PageJoin(g.chars, words->to, g.chars.size());
            std::string& line = state.text[target->first];
            // Dropped past the end of a line with text: the words follow its text, the caret's
            // place nearest the drop. Past a line of blanks alone: they start in the place they
            // are dropped on, at its left (the place may be narrower than they are).
            const int end_x = PageGlyphsOf(line, target->first == 0).lefts.back();
            const int space = std::max(1, WriterPicture::TextWidth(" "));
            const bool has_text = line.find_first_not_of(' ') != std::string::npos;
            const int start = std::max(drop.left + 1, to.x - WriterPicture::TextWidth(moved) / 2);
            if (start > end_x && !has_text) {
                line +=
                    std::string(static_cast<std::size_t>((start - end_x + space - 1) / space), ' ');
            }
            const PageGlyphs h = PageGlyphsOf(line, target->first == 0);
            const std::size_t at =
                start > end_x
                    ? h.chars.size()
                    : PageCharsBetween(line, target->first == 0, h.lefts.front(), to.x).second;
            line = PageJoin(h.chars, 0, at) + moved + PageJoin(h.chars, at, h.chars.size());
            const PageGlyphs now = PageGlyphsOf(line, target->first == 0);
            const std::size_t end = std::min(at + (words->to - words->from), now.chars.size());
            state.selection = {
                {now.lefts[at], target->second, now.lefts[end], target->second + 23}};
            state.chosen.reset();  // the selection is in the text now
            state.chosen_too.reset();
            return;
        }
        default:
            return;
    }
}

// A graphic or picture as the document holds it at the place `at` a frame marks on it: clear of
// the text the learner acts on (a line the learner drags from or presses on stands above or
// below it, its words in the open), where what is left of it is still a graphic.
plat::Rect ClearOfText(const questions::QuestionTable& table, plat::Rect at) {
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        // (A place inside the graphic is on it, not on text beside it.)
        if (!OnText(table, action) || !Overlap(r, at) ||
            (r.top >= at.top && r.bottom <= at.bottom) ||
            r.Width() * r.Height() >= at.Width() * at.Height()) {
            continue;
        }
        plat::Rect cut = at;
        if (Centre(r).y > Centre(at).y) {
            cut.bottom = std::min(cut.bottom, r.top - 6);
        } else {
            cut.top = std::max(cut.top, r.bottom + 6);
        }
        if (cut.Height() >= 30) {
            at = cut;
        }
    }
    return at;
}

// What the frame's steps act on looks selected: a graphic or picture a step of the frame
// right-presses, or presses where another of its steps gives a command (from a menu or a key)
// that works on it, where nothing is selected yet and the step before did not click the page
// clear. A graphic the frame only presses or
// double-clicks is selected by that press: it shows selected from the frame after.
void ChooseWhatTheFrameActsOn(const questions::QuestionTable& table, int frame, State& state) {
    if (state.chosen || !state.selection.empty() || state.deselected) {
        return;
    }
    const bool command = std::any_of(
        table.actions.begin(), table.actions.end(), [&table, frame](const TableAction& action) {
            return action.frame == frame &&
                   (action.kind == ActionKind::MenuItem || action.kind == ActionKind::Key ||
                    action.kind == ActionKind::RightPress || CommandButtonOf(table, action));
        });
    for (const TableAction& action : table.actions) {
        const bool pressed =
            action.kind == ActionKind::Press || action.kind == ActionKind::DoubleClick;
        if (action.frame != frame || (action.kind != ActionKind::RightPress && !pressed) ||
            (pressed && !command) || AnywhereOnPage(action) || CommandButtonOf(table, action)) {
            continue;
        }
        const std::optional<std::size_t> under = ThingUnder(state, Box(action.rect));
        if (under && (state.things[*under].kind == DocThing::Shape ||
                      state.things[*under].kind == DocThing::Picture)) {
            state.chosen = under;
            return;
        }
    }
}

// Whether the step `row` pastes (the place it marks takes what is pasted).
bool PastesAt(const TableAction& row) {
    const bool ctrl = (row.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
    const std::string command = CommandLabel(row);
    return (row.kind == ActionKind::Key && ctrl && row.vk == 'V') || command == "粘贴" ||
           command == "粘贴文字" || command == "选择性粘贴";
}

// Whether the press `row` on table `t` is where a block of cells copied from a table (not whole
// rows) goes in: a paste from the table's context menu, or the click that puts the caret where
// a paste of method 1 after it goes in, no press on the page between. The block starts in the
// cell `TableCellFrom` gives: the press's red box marks it and the click's caret stands in it.
bool PastesCellsAt(const questions::QuestionTable& table, const TableAction& row,
                   const State& state, const Thing& t) {
    const bool block =
        state.cells && !state.cell_rows.empty() && state.cell_rows.front().size() < t.heads.size();
    if (!block || t.kind != DocThing::Table || !row.IsMouseOnFrame()) {
        return false;
    }
    if (PastesAt(row)) {
        return true;
    }
    if (row.kind != ActionKind::Press) {
        return false;
    }
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* next = f > row.frame ? MethodOne(table, f) : nullptr;
        if (next != nullptr && PastesAt(*next)) {
            return true;
        }
        if (next != nullptr && next->IsMouseOnFrame() && OnPageText(table, *next)) {
            return false;
        }
    }
    return false;
}

// The cells selected for copying or cutting hold something to take: an empty one gets its row's
// total (the figures of its row added up), as a column of totals does.
void FillPicked(Thing& t) {
    const auto total_of = [&t](std::size_t row) {
        int total = 0;
        for (const std::string& figure : t.rows[row]) {
            if (!figure.empty() && figure.size() <= 6 &&
                std::all_of(figure.begin(), figure.end(),
                            [](char c) { return c >= '0' && c <= '9'; })) {
                total += std::stoi(figure);
            }
        }
        return total > 0 ? std::to_string(total) : t.rows[row].front();
    };
    for (const plat::Rect& cell : t.picked) {
        const auto at = TableCellUnder(t, Centre(cell));
        std::string* text = at ? TableCellText(t, at->first, at->second) : nullptr;
        if (text == nullptr || !text->empty() || at->second == 0 || at->second > t.rows.size()) {
            continue;
        }
        // (The column of totals is filled whole, its other rows as well.)
        const bool totals = at->first < t.heads.size() && t.heads[at->first] == "合计";
        for (std::size_t row = 0; row < t.rows.size(); ++row) {
            if ((totals || row + 1 == at->second) && at->first < t.rows[row].size() &&
                t.rows[row][at->first].empty()) {
                t.rows[row][at->first] = total_of(row);
            }
        }
    }
}

// Whether the question's 表框特征 sets the lines of cells: its steps press the dialog's 单元格
// tab, which works on the cells selected (the cells the right press that opens it lies on).
bool SetsCellLines(const questions::QuestionTable& table) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
        return a.kind == ActionKind::Press && DialogTitleOf(table, a.frame) &&
               PlaceOf(table, a).label == "单元格";
    });
}

// The cells of table `t` below its head row whose middles `r` holds, or (`whole`) that `r`
// holds whole, to the few pixels a red box drawn along the grid lines misses them by.
std::vector<plat::Rect> CellsWithin(const Thing& t, const plat::Rect& r, bool whole = false) {
    plat::Rect edge = r;
    edge.InflateRect(2, 2);
    std::vector<plat::Rect> cells;
    for (const plat::Rect& cell : TableCells(t)) {
        if (cell.top == t.ys.front()) {
            continue;  // the head row's
        }
        if (whole ? cell.left >= edge.left && cell.top >= edge.top && cell.right <= edge.right &&
                        cell.bottom <= edge.bottom
                  : r.PtInRect(Centre(cell))) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Whether a right press of frame `frame` that opens the table's properties (表框特征, 行列特征)
// lies on a block of the table's cells, not on the whole table: the learner right-presses cells
// selected, and the frame shows them selected.
bool RightPressesBlock(const questions::QuestionTable& table, int frame, const State& state) {
    if (state.things.empty() || state.things.front().kind != DocThing::Table) {
        return false;
    }
    const Thing& t = state.things.front();
    if (t.xs.size() < 2 || t.ys.size() < 3) {
        return false;
    }
    const std::size_t all = (t.xs.size() - 1) * (t.ys.size() - 2);
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& a) {
        if (a.frame != frame || a.kind != ActionKind::RightPress) {
            return false;
        }
        const std::string command = CommandLabel(a);
        if (command != "表框特征" && command != "行列特征") {
            return false;
        }
        const std::size_t n = CellsWithin(t, MarkOf(a), true).size();
        return n > 0 && n < all;
    });
}

// The block of cells right-pressed for 行列特征 reaches up to the row the dialog opens on where
// that stands above it (1271's 行号 1, the head row over the figures pressed): the dialog opens
// on the first row selected, so the learner sees which row it names. A dialog that opens on a
// column left of the block too (1149's 列号 1 beside its 行号 1) opens on the table's first
// cell, not on the block: the block stays as its red box holds it.
void PickUpToRowOpened(const questions::QuestionTable& table, Thing& t) {
    const std::optional<RowOpened> opened = RowOpenedOn(table);
    if (!opened || t.picked.empty() || opened->row >= static_cast<int>(t.ys.size())) {
        return;
    }
    const int top = t.ys[static_cast<std::size_t>(opened->row - 1)];
    int first = t.picked.front().top;
    int leftmost = t.picked.front().left;
    for (const plat::Rect& cell : t.picked) {
        first = std::min(first, cell.top);
        leftmost = std::min(leftmost, cell.left);
    }
    const bool column_left = opened->column >= 1 &&
                             opened->column < static_cast<int>(t.xs.size()) &&
                             t.xs[static_cast<std::size_t>(opened->column)] <= leftmost;
    if (top >= first || column_left) {
        return;
    }
    std::vector<plat::Rect> above;
    for (const plat::Rect& cell : t.picked) {
        if (cell.top != first) {
            continue;
        }
        for (std::size_t k = static_cast<std::size_t>(opened->row - 1);
             k + 1 < t.ys.size() && t.ys[k] < first; ++k) {
            above.push_back({cell.left, t.ys[k], cell.right, t.ys[k + 1]});
        }
    }
    t.picked.insert(t.picked.begin(), above.begin(), above.end());
}

// The block of cells right-pressed for 行列特征 reaches left to the column the dialog opens on
// where that stands left of it and the dialog opens on no row (1158's 列号 1 beside the
// figures pressed): the dialog opens on the first column selected, so the learner sees which
// column it names; its rows stay the block's.
void PickFromColumnOpened(const questions::QuestionTable& table, Thing& t) {
    if (t.picked.empty() || RowOpenedOn(table)) {
        return;
    }
    int column = 0;
    for (int f : TableQuestionPack::MethodOneWay(table)) {
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (setup == nullptr || column != 0 || DialogTitleOf(table, f) != "行列特征") {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control.kind == questions::ControlKind::Edit && c.text &&
                ControlLabel(table, f, c.control) == "列号") {
                column = std::atoi(c.text->c_str());
            }
        }
    }
    if (column < 1 || column >= static_cast<int>(t.xs.size())) {
        return;
    }
    const int left = t.xs[static_cast<std::size_t>(column - 1)];
    int leftmost = t.picked.front().left;
    for (const plat::Rect& cell : t.picked) {
        leftmost = std::min(leftmost, cell.left);
    }
    std::vector<plat::Rect> before;
    for (const plat::Rect& cell : t.picked) {
        if (cell.left != leftmost) {
            continue;
        }
        for (std::size_t k = static_cast<std::size_t>(column - 1);
             k + 1 < t.xs.size() && t.xs[k] < leftmost; ++k) {
            before.push_back({t.xs[k], cell.top, t.xs[k + 1], cell.bottom});
        }
    }
    if (left < leftmost) {
        t.picked.insert(t.picked.begin(), before.begin(), before.end());
    }
}

// The block of cells the click on the frame before `frame` covered (1137's two rows of figures,
// before 清除 from the menu): the learner dragged across them, and they stand selected, without
// the caret. A click in one cell leaves the caret there.
void PickBlockClicked(const questions::QuestionTable& table, int frame, Thing& t, State& state) {
    const TableAction* click = MethodOne(table, frame - 1);
    if (click == nullptr || click->kind != ActionKind::Press || !click->IsMouseOnFrame()) {
        return;
    }
    const plat::Rect r = Box(click->rect);
    std::vector<plat::Rect> cells;
    for (const plat::Rect& cell : TableCells(t)) {
        if (r.PtInRect(Centre(cell))) {
            cells.push_back(cell);
        }
    }
    if (cells.size() > 1) {
        t.picked = std::move(cells);
        t.caret.reset();
        state.caret.reset();
    }
}

// What frame `frame` marks on the page joins the page: the question's table where it marks a
// cell, a graphic or picture where it marks one not there yet, text right-pressed as selected.
// A command that works on what is selected (`next`, the row that leads on) finds something
// selected: the table's cells it is given on, else a sentence. `found` collects the graphics and
// pictures it adds.
void Show(const questions::QuestionTable& table, int frame, const std::optional<Thing>& whole,
          const TableAction* next, State& state, std::vector<Thing>* found = nullptr) {
    for (const Thing& placed : PlacedThings(table, frame)) {
        switch (placed.kind) {
            case DocThing::Table:
                if (whole && !state.table_gone &&
                    (state.things.empty() || state.things.front().kind != DocThing::Table)) {
                    state.things.insert(state.things.begin(), *whole);
                }
                break;
            case DocThing::Text:
                // (A place the learner pastes at is where the caret goes, not text selected.)
                if (state.selection.empty() && !(next != nullptr && PastesAt(*next))) {
                    // The text of the lines the place covers, as far as it goes, where that is
                    // one run: each line's part but the last reaching its line's end, each but
                    // the first starting at its line's start.
                    bool run = true;
                    std::optional<std::size_t> last_line;
                    int end_of_last = 0;
                    for (const auto& [i, top] : Tops(state)) {
                        const int common =
                            std::min(placed.at.bottom, top + 23) - std::max(placed.at.top, top);
                        if (i == 0 || common < 10) {
                            continue;
                        }
                        const PageGlyphs g = PageGlyphsOf(state.text[i], false);
                        // (Where the place covers less than two whole characters, the
                        // characters whose middles it covers: the run there is theirs.)
                        auto [from, to] = WholeCharsIn(g, placed.at.left, placed.at.right);
                        if (to < from + 2) {
                            std::tie(from, to) = PageCharsBetween(state.text[i], false,
                                                                  placed.at.left, placed.at.right);
                        }
                        if (from < to) {
                            const auto [first, end] = PageTextSpan(state.text[i]);
                            const bool starts_line = g.lefts[from] <= first + 1;
                            run = run && (!last_line || (*last_line + 1 == i && starts_line));
                            if (!state.selection.empty() &&
                                state.selection.back().right < end_of_last - 1) {
                                run = false;
                            }
                            end_of_last = end;
                            last_line = i;
                            state.selection.push_back({g.lefts[from], top, g.lefts[to], top + 23});
                        }
                    }
                    // Parts of two lines that are not one run (the end of one line and the
                    // middle of the next): the words under the place's middle, as its red box
                    // marks them.
                    if (!run) {
                        state.selection.clear();
                        const std::optional<Words> words = WordsUnder(state, placed.at);
                        const auto line = LineUnder(state, Centre(placed.at).y);
                        if (words && line && line->first == words->line && words->line != 0) {
                            const PageGlyphs g = PageGlyphsOf(state.text[words->line], false);
                            state.selection = {{g.lefts[words->from], line->second,
                                                g.lefts[words->to], line->second + 23}};
                        }
                    }
                    // The text a link is made of is a phrase whole.
                    if (next != nullptr && IsLinkCommand(CommandLabel(*next))) {
                        state.selection = Phrases(state);
                    }
                }
                break;
            default: {
                const bool there = std::any_of(
                    state.things.begin(), state.things.end(), [&placed](const Thing& t) {
                        return t.kind != DocThing::Table && Overlap(t.at, placed.at);
                    });
                if (!there) {
                    state.things.push_back(placed);
                    state.things.back().at = ClearOfText(table, placed.at);
                    // A graphic the question takes apart is a group.
                    state.things.back().group =
                        placed.kind == DocThing::Shape && Gives(table, "分解");
                    // The tabs name the document in front as its title bar does.
                    if (placed.kind == DocThing::Tabs) {
                        state.things.back().caption = state.document;
                    }
                    if (found != nullptr) {
                        found->push_back(state.things.back());
                    }
                }
                break;
            }
        }
    }
    ChooseWhatTheFrameActsOn(table, frame, state);
    if (next == nullptr) {
        return;
    }
    std::string command = CommandLabel(*next);
    const bool ctrl = (next->modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
    if (next->kind == ActionKind::Key && ctrl) {
        command = next->vk == 'C' ? "复制" : next->vk == 'X' ? "剪切" : command;
    }
    if (WorksOnFigures(command)) {
        // The learner selects the figures, without the totals beside them.
        for (Thing& t : state.things) {
            TableLeaveTotals(t);
        }
    }
    const bool picked = std::any_of(state.things.begin(), state.things.end(),
                                    [](const Thing& t) { return !t.picked.empty(); });
    if (command == "清除" && state.chosen && state.things[*state.chosen].kind == DocThing::Table &&
        state.selection.empty() && !picked) {
        PickBlockClicked(table, frame, state.things[*state.chosen], state);
        return;
    }
    // The click before 清除 on a block of cells finds the block selected already, as the learner
    // left it: the click's red box lies round the cells the page shows selected (1137).
    const TableAction* after = MethodOne(table, next->move.Target(frame));
    if (next->kind == ActionKind::Press && after != nullptr && after->frame == frame + 1 &&
        CommandLabel(*after) == "清除" && !state.things.empty() &&
        state.things.front().kind == DocThing::Table && state.selection.empty() && !picked) {
        PickBlockClicked(table, frame + 1, state.things.front(), state);
        return;
    }
    // The table the learner right-presses to even its columns shows selected whole, as 等宽
    // evens every column of the cells selected.
    if (next->kind == ActionKind::RightPress && RightPressesTableSelected(command) &&
        !state.things.empty() && state.things.front().kind == DocThing::Table &&
        state.selection.empty() && !picked && !state.chosen) {
        state.things.front().picked = TableCells(state.things.front());
        return;
    }
    const bool copying = command == "复制" || command == "剪切" || command == "清除";
    const bool on_cells =
        ActsOnCellsSelected(command) || (command == "表框特征" && SetsCellLines(table));
    const bool block = !copying && !on_cells && RightPressesBlock(table, frame, state);
    if ((!copying && !on_cells && !block) || ClearsBackdrop(*next) || !state.selection.empty() ||
        state.chosen || picked) {
        return;
    }
    // The cells of the table a place of the frame lies on, else the first sentence.
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        if (action.frame != frame || !action.IsMouseOnFrame() || state.things.empty() ||
            state.things.front().kind != DocThing::Table || !Overlap(state.things.front().at, r)) {
            continue;
        }
        Thing& t = state.things.front();
        t.picked = block ? CellsWithin(t, MarkOf(action), true) : CellsWithin(t, r);
        if (block && command == "行列特征") {
            PickUpToRowOpened(table, t);
            PickFromColumnOpened(table, t);
        }
        if (WorksOnFigures(command)) {
            TableLeaveTotals(t);
        }
        if (!t.picked.empty()) {
            if (copying) {
                FillPicked(t);
            }
            return;
        }
    }
    if (!copying && !on_cells) {
        return;
    }
    if (on_cells) {
        return;
    }
    for (const auto& [i, top] : Tops(state)) {
        if (i == 2) {
            const auto [left, right] = PageTextSpan(state.text[i]);
            state.selection.push_back({left, top, right, top + 23});
        }
    }
}

// A paragraph the question's table would cut in two (a line of it above the table, the words it
// goes on with below) starts below the table, empty lines taking its place, where no step acts
// on the text: the table stands between paragraphs. A paragraph goes on in a line that starts
// without an indent, after a line neither set off to the right nor ending on a colon.
void SentenceClearOfTable(const questions::QuestionTable& table, const std::optional<Thing>& whole,
                          const PageShifts& shifts, std::vector<std::string>& lines) {
    if (!whole ||
        std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
            return OnText(table, a) && !AnywhereOnPage(a);
        })) {
        return;
    }
    const auto goes_on = [&lines](std::size_t i) {
        return i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1].front() != ' ' &&
               !lines[i].empty() && !lines[i].starts_with("        ") &&
               !lines[i].ends_with("：") && !lines[i].ends_with(":");
    };
    // Each pass moves the paragraph down a line, until it stands whole below the table.
    for (std::size_t pass = 0; pass < lines.size(); ++pass) {
        const auto tops = WriterPicture::LineTops(lines.size(), whole->at, shifts);
        std::optional<std::size_t> cut;
        for (std::size_t k = 1; k + 1 < tops.size() && !cut; ++k) {
            const auto [i, top] = tops[k];
            const auto [next, next_top] = tops[k + 1];
            if (top < whole->at.top && next_top > whole->at.bottom && next == i + 1 && goes_on(i)) {
                cut = i;
            }
        }
        if (!cut) {
            return;
        }
        std::size_t first = *cut;
        while (first > 1 && goes_on(first - 1)) {
            --first;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first), "");
    }
}

// The page's lines for a question: the usual text, each line a place of the frames names going
// on (or moved along) so that its text stands under the place, and the word a search looks for
// in the week that teaches it. The heading stays centred on the text column: a floating bar
// whose buttons the steps press where the question puts them may stand over it.
std::vector<std::string> PageTextOf(const questions::QuestionTable& table,
                                    const std::optional<Thing>& whole) {
    std::vector<std::string> lines = WriterPicture::Notice();
    if (Gives(table, "替换") || Gives(table, "查找")) {
        for (const TableAction& action : table.actions) {
            if (action.method == 1 && !action.condition.any_of.empty()) {
                const auto& tests = action.condition.any_of.front();
                const auto typed = std::find_if(tests.begin(), tests.end(), [](const auto& test) {
                    return test.what == questions::StateTest::What::Text && !test.texts.empty();
                });
                if (typed != tests.end()) {
                    lines[11] += "（练习词：" + typed->texts.front() + "）";
                    break;
                }
            }
        }
    }
    // The number 数字 puts in has its blank in the text: the count of the training's sessions
    // (two a week for six weeks), after its time and place.
    if (Gives(table, "数字")) {
        lines.insert(lines.begin() + kNumberBlankLine, kNumberBlank);
    }
    std::vector<std::pair<std::size_t, int>> places;  // each line's places, by their middles
    for (const TableAction& action : table.actions) {
        // (A press on a floating bar's button is no press on the words under the bar.)
        if (!OnText(table, action) || OnFloatingBar(table, action)) {
            continue;
        }
        // A click that puts the caret where a paste follows.
        const bool pasted =
            action.method == 1 && action.kind == ActionKind::Press &&
            std::any_of(table.actions.begin(), table.actions.end(), [&action](const auto& a) {
                return a.method == 1 && a.frame > action.frame && PastesAt(a);
            });
        const plat::Point c = Centre(Box(action.rect));
        if (whole && whole->at.PtInRect(c)) {
            continue;  // a cell of the table
        }
        const std::vector<std::pair<std::size_t, int>> tops = WriterPicture::LineTops(
            lines.size(), whole ? std::optional(whole->at) : std::nullopt, {});
        // Words dragged to a line set off to the right (the signature).
        const bool to_signature =
            action.kind == ActionKind::Drop &&
            std::any_of(tops.begin(), tops.end(), [&](const std::pair<std::size_t, int>& t) {
                const int y = Centre(Box(action.target)).y;
                const std::size_t indent = lines[t.first].find_first_not_of(' ');
                return t.first != 0 && y >= t.second - 2 && y < t.second + 24 &&
                       indent != std::string::npos && indent >= 8;
            });
        // (On the usual grid: the page's shifts keep each line under the places that name it.)
        for (const auto& [i, top] : tops) {
            if (i != 0 && c.y >= top - 2 && c.y < top + 24) {
                CoverPlace(lines[i], i, c.x, pasted, to_signature);
                places.emplace_back(i, c.x);
            }
        }
    }
    KeepEdgesAlike(lines, WriterPicture::Notice(), places);
    for (const TableAction& action : table.actions) {
        // Words dragged past the end of the signature are dropped after its text.
        if (action.kind != ActionKind::Drop || !OnText(table, action)) {
            continue;
        }
        const plat::Rect drop = Box(action.target);
        const int from_y = Centre(Box(action.rect)).y;
        const std::vector<std::pair<std::size_t, int>> tops = WriterPicture::LineTops(
            lines.size(), whole ? std::optional(whole->at) : std::nullopt, {});
        // (The signature dragged: the words it is dragged from are the department's name.)
        const bool signature =
            std::any_of(tops.begin(), tops.end(), [&](const std::pair<std::size_t, int>& t) {
                const std::string& from = lines[t.first];
                const std::size_t first = from.find_first_not_of(' ');
                return from_y >= t.second - 2 && from_y < t.second + 24 &&
                       first != std::string::npos && from.substr(first) == "人力资源部";
            });
        for (const auto& [i, top] : tops) {
            if (i == 0 || Centre(drop).y < top - 2 || Centre(drop).y >= top + 24) {
                continue;
            }
            // (Dragged along its own line: the line goes on to the drop, not along to it.)
            const bool own_line = from_y >= top - 2 && from_y < top + 24;
            if (!own_line && signature &&
                OrganiserBeforeDrop(lines[i], drop.left, Centre(drop).x)) {
                continue;
            }
            if (!own_line || !LeadBeforeDrop(lines[i], drop.left, Centre(drop).x)) {
                EndAtDrop(lines, WriterPicture::Notice(), i, drop.left);
            }
        }
    }
    return lines;
}

// How the page's lines stand off the usual grid for a question: so that the words each place on
// the text names (the line under its middle) stand under that place, not half a line off it.
PageShifts PageShiftsOf(const questions::QuestionTable& table, const std::optional<Thing>& whole,
                        std::size_t count) {
    std::vector<NamedLine> named;
    for (const TableAction& action : table.actions) {
        const plat::Rect r = Box(action.rect);
        const plat::Point c = Centre(r);
        if (!OnText(table, action) || AnywhereOnPage(action) || c.x < kPageTextLeft ||
            OnFloatingBar(table, action) || (whole && whole->at.PtInRect(c))) {
            continue;
        }
        for (const auto& [i, top] :
             WriterPicture::LineTops(count, whole ? std::optional(whole->at) : std::nullopt, {})) {
            if (i != 0 && c.y >= top - 2 && c.y < top + 24 && (!whole || top < whole->at.top)) {
                named.push_back({i, top, r});
            }
        }
    }
    return PageShiftsFor(named);
}

// A line pushed past the column's right edge (by a graphic it flows round) goes on in a line
// below: broken after a stop where one stands in the part that fits, else where it is full.
// Whether it broke the line.
bool BreakOverflow(State& state, std::size_t i) {
    constexpr int kRight = kPageTextRight - 24;
    const PageGlyphs g = PageGlyphsOf(state.text[i], false);
    if (g.lefts.back() <= kRight + 4) {
        return false;
    }
    std::size_t first = 0;  // the first character after the line's indent
    while (first < g.chars.size() && PageBlank(g.chars[first])) {
        ++first;
    }
    std::size_t fits = first;
    while (fits < g.chars.size() && g.lefts[fits + 1] <= kRight) {
        ++fits;
    }
    std::size_t stop = fits;
    while (stop > first + 1 && !PageStop(g.chars[stop - 1]) && g.lefts[stop] > kRight - 160) {
        --stop;
    }
    if (PageStop(g.chars[stop - 1]) && !PageBlank(g.chars[stop - 1])) {
        fits = stop;
    }
    if (fits <= first) {
        return false;
    }
    std::string rest = PageJoin(g.chars, fits, g.chars.size());
    rest.erase(0, std::min(rest.find_first_not_of(' '), rest.size()));
    state.text[i] = PageJoin(g.chars, 0, fits);
    if (!rest.empty()) {
        state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    }
    return true;
}

// The text flows round the graphics and pictures on the page: the part of a line a graphic
// would cover goes on right of it, broken between words where the line still ends inside the
// column (a line set off to the right, a date, keeps its indent: its words go on whole right of
// the graphic, else below it). Graphics side by side on a line are one obstacle; one as wide as
// most of the column is left alone.
void WrapRoundGraphics(State& state, bool wrap_set) {
    constexpr int kGap = 6;
    // A graphic standing below a line's characters leaves the line whole (1266's ellipse under
    // line 5); where the question sets the wrap, one a few pixels under them already pushes the
    // words aside, so that the wrap it changes shows (1199's, before 不影响排文).
    const int foot = wrap_set ? 20 : kPageInkBottom;
    // (Where the lines stand changes only where a line broke in two.)
    std::vector<std::pair<std::size_t, int>> tops = Tops(state);
    for (std::size_t i = 1; i < state.text.size() && i < 200; ++i) {
        const auto at = std::find_if(tops.begin(), tops.end(),
                                     [i](const auto& line) { return line.first == i; });
        if (at == tops.end()) {
            break;  // past the window's foot
        }
        const int top = at->second;
        std::vector<std::pair<int, int>> spans;
        for (const Thing& t : state.things) {
            const plat::Rect room = t.room.value_or(t.at);
            if ((t.kind == DocThing::Shape || t.kind == DocThing::Picture) && !t.table_frame &&
                room.Width() <= 300 && top + foot > room.top && top + 4 < room.bottom) {
                spans.emplace_back(room.left, room.right);
            }
        }
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& span : spans) {
            if (!merged.empty() && span.first <= merged.back().second + kGap) {
                merged.back().second = std::max(merged.back().second, span.second);
            } else {
                merged.push_back(span);
            }
        }
        std::string& line = state.text[i];
        bool moved_down = false;
        for (const auto& [left, right] : merged) {
            const PageGlyphs g = PageGlyphsOf(line, false);
            std::size_t k = 0;
            while (k < g.chars.size() && (g.lefts[k + 1] <= left - 2 || PageBlank(g.chars[k]))) {
                ++k;
            }
            if (k == g.chars.size() || g.lefts[k] >= right + kGap) {
                continue;
            }
            std::size_t word = k;
            while (word > 0 && !PageStop(g.chars[word - 1])) {
                --word;
            }
            const auto wrapped = [&, right = right](std::size_t at) {
                std::string head = PageJoin(g.chars, 0, at);
                while (kPageTextLeft + WriterPicture::TextWidth(head, false) < right + kGap) {
                    head += " ";
                }
                return head + PageJoin(g.chars, at, g.chars.size());
            };
            const std::string whole_words = wrapped(word);
            const bool fits = PageTextSpan(whole_words).second <= kPageTextRight - 24;
            const bool set_off = line.find_first_not_of(' ') >= 8;
            if (!fits && set_off) {
                // A line set off to the right (a date) that cannot go on whole right of the
                // graphic goes on below it, at its indent.
                state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(i), "");
                moved_down = true;
                break;
            }
            // (A word moved whole leaves at most two characters' room empty before the
            // graphic; a longer one breaks at the graphic, as Chinese text may anywhere, so the
            // line fills up to it whatever the graphic's width: 1259's rectangle before and
            // after its new size.)
            line = fits && (set_off || g.lefts[k] - g.lefts[word] <= 24) ? whole_words : wrapped(k);
        }
        if (moved_down) {
            tops = Tops(state);
            continue;
        }
        if (!merged.empty() && BreakOverflow(state, i)) {
            tops = Tops(state);
        }
    }
}

// The graphics and pictures a line at `top` stands beside.
std::vector<plat::Rect> GraphicsBeside(const State& state, int top) {
    std::vector<plat::Rect> beside;
    for (const Thing& t : state.things) {
        const plat::Rect room = t.room.value_or(t.at);
        if ((t.kind == DocThing::Shape || t.kind == DocThing::Picture || t.text_beside) &&
            top + 20 > room.top && top + 4 < room.bottom) {
            beside.push_back(room);
        }
    }
    return beside;
}

// How far a line at `top` that stands beside no graphic moves down to keep the gap a table leaves
// above the text under it (8 pixels) from the foot of a graphic the text runs by just above it.
int RoomUnderGraphics(const State& state, int top) {
    constexpr int kFootGap = 8;
    int room = 0;
    for (const Thing& t : state.things) {
        const plat::Rect at = t.room.value_or(t.at);
        if ((t.kind == DocThing::Shape || t.kind == DocThing::Picture || t.text_beside) &&
            top + 20 > at.top && top < at.bottom + kFootGap) {
            room = std::max(room, at.bottom + kFootGap - top);
        }
    }
    return room;
}

// 两边不绕排: no text beside a graphic: each line it stands beside moves down below it, a blank
// line's room at a time.
void ClearGraphics(State& state) {
    for (int pass = 0; pass < 64; ++pass) {
        bool moved = false;
        for (const auto& [i, top] : Tops(state)) {
            if (i != 0 && state.text[i].find_first_not_of(' ') != std::string::npos &&
                !GraphicsBeside(state, top).empty()) {
                state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(i), "");
                moved = true;
                break;
            }
        }
        if (!moved) {
            return;
        }
    }
}

// 右/下绕排: the text runs on right of a graphic only: a line it stands beside starts clear of its
// right edge, and what no longer fits in the column goes on in a line below.
void WrapRightOfGraphics(State& state) {
    constexpr int kGap = 6;
    constexpr int kRight = kPageTextRight - 24;
    for (std::size_t i = 1; i < state.text.size() && i < 200; ++i) {
        const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
        const auto at = std::find_if(tops.begin(), tops.end(),
                                     [i](const auto& line) { return line.first == i; });
        if (at == tops.end()) {
            break;  // past the window's foot
        }
        const std::vector<plat::Rect> beside = GraphicsBeside(state, at->second);
        // The first line under a graphic the text runs by stands clear of its foot by the gap a
        // table leaves above the text under it (1162's date had touched the table's border).
        if (beside.empty()) {
            MakeRoomAbove(state, i, RoomUnderGraphics(state, at->second));
            continue;
        }
        int clear = 0;
        for (const plat::Rect& g : beside) {
            clear = std::max(clear, g.right + kGap);
        }
        std::string& line = state.text[i];
        const std::size_t indent = line.find_first_not_of(' ');
        if (clear == 0 || indent == std::string::npos || PageTextSpan(line).first >= clear ||
            clear + 40 > kRight) {
            continue;
        }
        // The line starts clear of the graphic, a paragraph's first line keeping its indent
        // there (a line set off far right, the signature, starts at the graphic's edge).
        std::string head;
        while (kPageTextLeft + WriterPicture::TextWidth(head) < clear) {
            head += " ";
        }
        constexpr std::size_t kParagraphIndent = 4;
        head += indent <= kParagraphIndent ? line.substr(0, indent) : std::string();
        const PageGlyphs g = PageGlyphsOf(line.substr(indent), false);
        std::size_t fits = 0;
        while (fits < g.chars.size() &&
               kPageTextLeft + WriterPicture::TextWidth(head + PageJoin(g.chars, 0, fits + 1)) <=
                   kRight) {
            ++fits;
        }
        // Broken after a stop where one stands in the line's second half, else where it is full.
        std::size_t stop = fits;
        while (fits < g.chars.size() && stop > fits / 2 && !PageStop(g.chars[stop - 1])) {
            --stop;
        }
        fits = stop > fits / 2 ? stop : fits;
        // A closing mark never begins the next line: it stays at the end of this one.
        while (fits > 0 && fits < g.chars.size() && PageClosing(g.chars[fits])) {
            ++fits;
        }
        const std::string rest = PageJoin(g.chars, fits, g.chars.size());
        line = head + PageJoin(g.chars, 0, fits);
        if (!rest.empty()) {
            state.text.insert(state.text.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        }
    }
}

// Whether a step of the question's way puts the caret in the text: a press or double click on
// it.
bool PutsCaretInText(const questions::QuestionTable& table) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
        return a.method == 1 &&
               (a.kind == ActionKind::Press || a.kind == ActionKind::DoubleClick) &&
               OnPageText(table, a);
    });
}

// Whether the question's page setup (or 分栏) applies what it sets 插入点之后: from the caret
// on.
bool AppliesPastTheCaret(const questions::QuestionTable& table) {
    if (!Gives(table, "页面设置") && !Gives(table, "分栏")) {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&table](const TableAction& a) {
        return a.method == 1 && a.kind == ActionKind::Press && DialogTitleOf(table, a.frame) &&
               PlaceOf(table, a).label == "插入点之后";
    });
}

// Where the caret stands for a setting applied from it where no step puts it in the text: before
// the first paragraph of the text's second half that starts at the text's left edge (the
// notice's 附：培训安排), else before its middle line.
// The body's last line: the one before the signature (the first line set far right), where a
// barcode inserted with no click in the text goes in after the words.
std::size_t BodyEnd(const std::vector<std::string>& text) {
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i].rfind(std::string(20, ' '), 0) == 0) {
            return i - 1;
        }
    }
    return text.empty() ? 0 : text.size() - 1;
}

std::size_t SplitLine(const std::vector<std::string>& text) {
    for (std::size_t i = text.size() / 2; i < text.size(); ++i) {
        if (!text[i].empty() && text[i].front() != ' ') {
            return i;
        }
    }
    return text.size() / 2;
}

// Whether a step makes a table: inserts one, draws one, or turns text into one.
bool MakesTable(const TableAction& row) {
    static const std::set<std::string> making = {"插入表格", "自定义表格", "绘制表格",
                                                 "文本转换成表格", "文字转换成表格"};
    return row.kind != ActionKind::RightPress && making.count(CommandLabel(row)) != 0;
}

// Whether a step makes a graphic or picture: draws one, or gives a command that inserts one.
bool MakesGraphic(const TableAction& row) {
    static const std::set<std::string> inserting = {"自选图形", "图片",   "来自文件",   "剪贴画",
                                                    "文本框",   "艺术字", "肘形连接符", "幻灯片",
                                                    "条形码",   "矩形",   "椭圆",       "直线"};
    return row.kind == ActionKind::Draw ||
           (row.kind != ActionKind::RightPress && inserting.count(CommandLabel(row)) != 0);
}

State Walk(const questions::QuestionTable& table, int frame,
           std::vector<std::pair<std::size_t, Thing>>* found);

// The graphics and pictures the document holds before the learner does anything: those the
// frames mark on the way that no step before made. They stand on the page from the first frame.
std::vector<Thing> HeldGraphics(const questions::QuestionTable& table) {
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto graphic = [](const Thing& t) {
        return t.kind == DocThing::Shape || t.kind == DocThing::Picture;
    };
    const bool marked = std::any_of(way.begin(), way.end(), [&](int f) {
        const std::vector<Thing> placed = PlacedThings(table, f);
        return std::any_of(placed.begin(), placed.end(), graphic);
    });
    if (!marked) {
        return {};
    }
    std::vector<std::pair<std::size_t, Thing>> found;
    Walk(table, way.back(), &found);
    std::size_t made = way.size();
    for (std::size_t i = 0; i < way.size() && made == way.size(); ++i) {
        const TableAction* row = MethodOne(table, way[i]);
        made = row != nullptr && MakesGraphic(*row) ? i : made;
    }
    std::vector<Thing> held;
    for (const auto& [at, thing] : found) {
        if (at <= made) {
            held.push_back(thing);
        }
    }
    return held;
}

// The page on frame `frame`: the learner's way there, step by step. `found` collects, with the
// place on the way where each joins, the graphics and pictures frames mark and the page does not
// hold yet; without it, the page starts with those the document holds.
State Walk(const questions::QuestionTable& table, int frame,
           std::vector<std::pair<std::size_t, Thing>>* found = nullptr) {
    // The frames the learner passes on the way to `frame`: method 1's way, and for a frame off it
    // the frame before it.
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    std::map<int, int> before;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        before[way[i + 1]] = way[i];
    }
    std::vector<int> passed{frame};
    std::set<int> seen{frame};
    for (int f = frame; f > 1;) {
        const auto it = before.find(f);
        f = it != before.end() ? it->second : f - 1;
        if (!seen.insert(f).second) {
            break;
        }
        passed.insert(passed.begin(), f);
    }
    const std::optional<Thing> whole = QuestionTable(table, TableQuestionPack::FrameCount(table));
    State state;
    state.text = PageTextOf(table, whole);
    state.shifts = PageShiftsOf(table, whole, state.text.size());
    SentenceClearOfTable(table, whole, state.shifts, state.text);
    if (found == nullptr) {
        state.things = HeldGraphics(table);
        HoldOverlapped(table, state);
        // The table a later frame marks is in the document from the start, unless a step on
        // the way there makes it (1272: a formula put in first, the table right-pressed after).
        bool made = false;
        for (const int f : TableQuestionPack::MethodOneWay(table)) {
            const std::vector<Thing> placed = PlacedThings(table, f);
            if (std::any_of(placed.begin(), placed.end(),
                            [](const Thing& t) { return t.kind == DocThing::Table; })) {
                break;
            }
            const TableAction* row = MethodOne(table, f);
            made = made || (row != nullptr && MakesTable(*row));
        }
        if (whole && !made) {
            state.things.insert(state.things.begin(), *whole);
        }
    }
    const bool sets_wrap = SetsWrap(table);
    // 不影响排文 takes the text off the graphics' sides; every other setting puts it there.
    state.floating = Gives(table, "尾随文字段") || (sets_wrap && !Gives(table, "不影响排文"));
    if (sets_wrap && found == nullptr) {
        ReachUnderGraphics(state);
    }
    state.pictures_between =
        !state.floating && std::none_of(table.actions.begin(), table.actions.end(),
                                        [&table](const TableAction& action) {
                                            return OnText(table, action) && !AnywhereOnPage(action);
                                        });
    OpenOn(table, state);
    if (Gives(table, "全部关闭") || Gives(table, "关闭所有文件")) {
        // Closing them all asks nothing of documents already saved: the one in front is such a
        // document, its file name in the title bar and on its tab.
        state.document = "培训通知";
    }
    if (!PutsCaretInText(table)) {
        if (AppliesPastTheCaret(table)) {
            state.held = State::HeldCaret{SplitLine(state.text), false};
        } else if (const std::vector<std::size_t> first = FirstParagraph(state.text);
                   !first.empty() && (Gives(table, "插入表格") || Gives(table, "自定义表格"))) {
            state.held = State::HeldCaret{first.back(), true};
        } else if (Gives(table, "条形码")) {
            state.held = State::HeldCaret{BodyEnd(state.text), true};
        } else if (Gives(table, "数字") && state.text.size() > kNumberBlankLine) {
            // The number goes in at the caret (PutNumber): it waits in the text's blank for it.
            state.held = State::HeldCaret{kNumberBlankLine, true};
        } else if (Gives(table, "公式编辑器") || Gives(table, "方程组") || Gives(table, "域") ||
                   Gives(table, "批注")) {
            // A formula, field or comment goes in where the caret stands: after the last line
            // above the table (InsertPlace), which shows it until the dialog puts it there.
            if (const auto line = LineUnder(state, InsertPlace(state, std::nullopt).y)) {
                state.held = State::HeldCaret{line->first, true};
            }
        }
    }
    // A click on the ruler first sets its tab stop in the paragraph the caret stands in: the
    // caret waits at the start of the line the way's last click on the text goes back to, so
    // that the clicks before move it visibly out of that paragraph, the ruler without the stop,
    // and the last brings it back to the stop (1119: from 人力资源部 to line 6, line 12 and back).
    if (const std::vector<int> way = TableQuestionPack::MethodOneWay(table); !way.empty()) {
        const TableAction* first = MethodOne(table, way.front());
        if (first != nullptr && first->kind == ActionKind::Press && OnRuler(Box(first->rect)) &&
            !DialogTitleOf(table, first->frame)) {
            // (Its last click may be one anywhere on the page: the caret goes to the line
            // under the place's middle.)
            for (auto f = way.rbegin(); f != way.rend(); ++f) {
                const TableAction* row = MethodOne(table, *f);
                if (row == nullptr || row->kind != ActionKind::Press || !ActsOnPage(table, *row) ||
                    OnRuler(Box(row->rect))) {
                    continue;
                }
                if (const auto line = LineUnder(state, Centre(Box(row->rect)).y)) {
                    state.caret = plat::Point{PageTextSpan(state.text[line->first]).first,
                                              line->second + kPageLineHeight / 2};
                    state.clicked = state.caret;
                }
                break;
            }
        }
    }
    // Text a style or the font dialog works on, where no step before selects it: the paragraph
    // it acts on shows selected from the first frame.
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr || row->kind == ActionKind::Key ||
            (OnPageText(table, *row) && !AnywhereOnPage(*row))) {
            break;
        }
        if (GivesLook(*row) || StyleBoxChoice(table, *row) || SizeBoxChoice(table, *row)) {
            SelectLines(state, SetsWesternFontAlone(table)
                                   ? LatinParagraph(state.text)
                                   : ParagraphLines(state, CommandLabel(*row) == "段落"));
            break;
        }
    }
    // The text whose style the steps change carries that style from the first frame: its look,
    // and the font box's font with the caret in it.
    if (const std::optional<FrameScene::LineLook> look = StyleLook(StyleOpenedIn(table))) {
        for (const std::size_t i : ParagraphLines(state)) {
            state.looks[state.text[i]] = *look;
        }
        if (!state.selection.empty()) {
            SelectLines(state, ParagraphLines(state));
        }
    }
    ShowEffectOpenedOn(table, state);
    ShowLineSpacingOpenedOn(table, state);
    ShowFirstIndentOpenedOn(table, state);
    ShowRowHeightOpenedOn(table, state);
    KeepParagraphAboveTable(state);
    state.rows_in_points = RowsInPoints(table);
    // A document whose drop cap the operation works on shows it until then: the first
    // character of its first paragraph dropped three lines.
    if (HasDropCap(table)) {
        if (const std::vector<std::size_t> lines = FirstParagraph(state.text); !lines.empty()) {
            state.looks[state.text[lines.front()]].drop = 3;
        }
    }
    // A page whose backdrop the operation clears shows it until then.
    for (const TableAction& action : table.actions) {
        state.backdrop = state.backdrop || (action.method == 1 && ClearsBackdrop(action));
    }
    // A question that brings the document to the front by the 窗口 menu's list of windows opens
    // with another in front (文档2, blank, its name in the title bar): the document waits behind
    // it until the step switches to it.
    std::optional<State> behind;
    if (std::any_of(table.actions.begin(), table.actions.end(), [](const TableAction& a) {
            return a.method == 1 && SwitchesToTheDocument(a);
        })) {
        behind = std::move(state);
        state = State{};
        state.document = "文档2";
        state.blank = true;
    }
    for (std::size_t i = 0; i < passed.size(); ++i) {
        // The row that leads on: method 1, or the first row that reaches the next frame (on the
        // frame shown, method 1: what is selected for it shows).
        const TableAction* row = MethodOne(table, passed[i]);
        if (i + 1 < passed.size()) {
            row = MethodOne(table, passed[i]);
            if (row == nullptr || row->move.Target(passed[i]) != passed[i + 1]) {
                for (const TableAction& action : table.actions) {
                    if (action.frame == passed[i] &&
                        action.move.Target(passed[i]) == passed[i + 1]) {
                        row = &action;
                        break;
                    }
                }
            }
        }
        std::vector<Thing> shown;
        Show(table, passed[i], whole, row, state, &shown);
        // A question that opens typing in a graphic, the words its drag moves selected behind
        // it: the click on the graphic hands the caret back to them (1266).
        if (i == 0 && row != nullptr && HandsCaretBackToText(table, *row)) {
            const TableAction* next = MethodOne(table, TableQuestionPack::MethodOneWay(table)[1]);
            const plat::Rect from = Box(next->rect);
            if (const std::optional<Words> words = WordsUnder(state, from)) {
                const PageGlyphs g = PageGlyphsOf(state.text[words->line], false);
                state.selection = {LineBox(state, PageLineAt(Centre(from).y, state.shifts),
                                           g.lefts[words->from], g.lefts[words->to])};
            }
            state.typing_in = ThingUnder(state, Box(row->rect));
        }
        // Words the frame's step drags show selected: the learner drags the selection. A
        // graphic the steps selected before holds the selection instead: the page shows one.
        if (row != nullptr && row->kind == ActionKind::Drop && OnText(table, *row) &&
            !state.chosen) {
            const plat::Rect from = Box(row->rect);
            if (const std::optional<Words> words = WordsUnder(state, from)) {
                const PageGlyphs g = PageGlyphsOf(state.text[words->line], false);
                state.selection = {LineBox(state, PageLineAt(Centre(from).y, state.shifts),
                                           g.lefts[words->from], g.lefts[words->to])};
            }
        }
        // A cell's text the step drags shows selected, and the caret is gone: the learner
        // drags the selection, the text alone.
        if (row != nullptr && row->kind == ActionKind::Drop) {
            const plat::Point from = Centre(Box(row->rect));
            const std::optional<std::size_t> under = ThingUnder(state, Box(row->rect));
            if (under && state.things[*under].kind == DocThing::Table &&
                (!state.chosen || state.chosen == under)) {
                Thing& t = state.things[*under];
                const auto cell = TableCellUnder(t, from);
                const std::string* text =
                    cell ? TableCellText(t, cell->first, cell->second) : nullptr;
                if (text != nullptr && !text->empty()) {
                    t.picked = {TableTextBox(t, cell->first, cell->second, *text)};
                    t.caret.reset();
                    state.selection.clear();
                }
            }
        }
        if (row != nullptr) {
            ShowCaretWhereInserted(state, *row);
        }
        if (found != nullptr) {
            for (Thing& thing : shown) {
                found->emplace_back(i, std::move(thing));
            }
        }
        if (row == nullptr || i + 1 == passed.size()) {
            break;
        }
        if (DialogTitleOf(table, passed[i])) {
            AddSetting(table, *row, state.settings);
        }
        if (behind && SwitchesToTheDocument(*row)) {
            state = *std::exchange(behind, std::nullopt);
        }
        // (Only the step that takes a group apart leaves both its parts selected, and a
        // Shift+click both graphics for the 组合 after it.)
        if (CommandLabel(*row) != "组合") {
            state.chosen_too.reset();
        }
        Apply(table, *row, state);
        // The 数字 dialog puts a number in at each press of its 确定 and stays open for the
        // next, until 关闭: the page behind it shows the number at once.
        if (state.pending == "数字" && row->kind == ActionKind::ButtonClick &&
            DialogTitleOf(table, passed[i + 1])) {
            Finish(state);
        }
        // The formula editor's 插入 inserts its formula at once, the editor staying open for
        // its 关闭 (1202): the page behind it shows the formula from the next frame on.
        const bool inserts_now = state.pending == "公式编辑器" && DialogTitleOf(table, passed[i]) &&
                                 PlaceOf(table, *row).label == "插入";
        // The background dialog's 应用 puts its fill on the page at once, the dialog staying
        // open (1188): the page behind it shows the picture from the next frame on.
        const bool applies_now = state.pending == "背景" && DialogTitleOf(table, passed[i]) &&
                                 row->kind == ActionKind::Press &&
                                 PlaceOf(table, *row).label == "应用";
        // The find dialog's 查找下一处 selects the words found at once, the dialog staying open.
        const bool finds_now = state.pending == "查找" && FindsNext(table, *row);
        // (The comment typed in the 批注 box goes in at its 确定: while the dialog stands open,
        // 1082's last frame, the page shows only the caret at its place.)
        if (!state.pending.empty() &&
            (!DialogTitleOf(table, passed[i + 1]) || inserts_now || applies_now || finds_now)) {
            if (state.pending == "页码") {
                if (std::optional<FrameScene::Note> number =
                        PageNumberOf(table, passed[i], state.settings)) {
                    state.notes.push_back(*number);
                }
            }
            Finish(state);
        }
        if (!state.settings.empty() && !DialogTitleOf(table, passed[i + 1])) {
            Settle(state);
        }
    }
    if (!state.floating && !state.graphics_inline) {
        switch (state.flow) {
            case State::Flow::Round:
                WrapRoundGraphics(state, SetsWrap(table));
                break;
            case State::Flow::Clear:
                ClearGraphics(state);
                break;
            case State::Flow::Right:
                WrapRightOfGraphics(state);
                break;
        }
    }
    return state;
}

}  // namespace

std::optional<plat::Rect> TextObstacle(const std::vector<FrameScene::Thing>& things) {
    std::optional<plat::Rect> table;
    for (const Thing& t : things) {
        if (t.kind == DocThing::Table && !t.behind_text && !t.text_beside) {
            // Tables one above another (cells pasted as a table of their own) keep the lines
            // out of the whole stretch they take.
            plat::Rect at = t.at;
            at.top -= t.TitleLine() ? 26 : 0;
            table = table ? plat::Rect{std::min(table->left, at.left), std::min(table->top, at.top),
                                       std::max(table->right, at.right),
                                       std::max(table->bottom, at.bottom)}
                          : at;
        }
    }
    for (const Thing& t : things) {
        if (!table && t.table_frame) {
            table = t.at;
        }
    }
    for (const Thing& t : things) {
        if (!table && t.between_lines) {
            const int outside = WriterPicture::PictureLineOutside(t);
            table =
                plat::Rect{t.at.left, t.at.top - 4 - outside, t.at.right, t.at.bottom + outside};
        }
    }
    return table;
}

bool SelectsByTwoClicks(const questions::QuestionTable& table) {
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    if (table.empty_template || way.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const TableAction* row = MethodOne(table, way[i]);
        if (row == nullptr || row->kind != ActionKind::Press) {
            return false;
        }
        const bool on_text = OnPageText(table, *row) && !AnywhereOnPage(*row) &&
                             Centre(Box(row->rect)).x >= kPageTextLeft;
        if (i < 2 && !on_text) {
            return false;
        }
    }
    return true;
}

bool HandsCaretBackToText(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::Press || action.method != 1 || action.modifiers != 0) {
        return false;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    if (way.size() < 2 || action.frame != way.front()) {
        return false;
    }
    const TableAction* next = MethodOne(table, way[1]);
    if (next == nullptr || next->kind != ActionKind::Drop || !OnText(table, *next)) {
        return false;
    }
    // (The graphic as the frame places it: the words a place names come from the page itself.)
    const plat::Point middle = Centre(Box(action.rect));
    const std::vector<Thing> placed = PlacedThings(table, action.frame);
    return std::any_of(placed.begin(), placed.end(), [&middle](const Thing& t) {
        return t.kind == DocThing::Shape && t.at.PtInRect(middle);
    });
}

bool CarriesSelection(const questions::QuestionTable& table, const TableAction& action) {
    if ((action.modifiers & static_cast<unsigned>(questions::Modifier::Shift)) != 0) {
        return true;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    return action.kind == ActionKind::Press && action.method == 1 && way.size() >= 2 &&
           action.frame == way[1] && SelectsByTwoClicks(table);
}

int PageLineTop(int line, const PageShifts& shifts) {
    const int usual = line <= 1 ? 104 : 138 + (line - 2) * kPageLineHeight;
    return usual + PageShift(shifts, static_cast<std::size_t>(std::max(0, line - 1)));
}

int PageLineAt(int y, const PageShifts& shifts) {
    // The last line whose top is at or above `y` (the shifts keep the lines in order).
    int line = 1;
    while (PageLineTop(line + 1, shifts) <= y) {
        ++line;
    }
    return line;
}

PageDocument PageOf(const questions::QuestionTable& table, int frame) {
    if (table.empty_template) {
        return {};
    }
    State state = Walk(table, frame);
    if (state.chosen) {
        state.things[*state.chosen].chosen = true;
    }
    if (state.chosen && state.chosen_too) {
        state.things[*state.chosen_too].chosen = true;
    }
    if (state.typing_in) {
        state.things[*state.typing_in].typing = true;
    }
    for (FrameScene::Note& note : state.notes) {
        if (note.kind == FrameScene::Note::Kind::PageNumber) {
            continue;  // in the header or footer, not the text
        }
        if (note.kind == FrameScene::Note::Kind::Slide) {
            // A slide object stands on a line of its own below the caret's line; where the
            // learner clicked nowhere the caret stands at the text's start, before the heading.
            const auto line = note.at.y < 0 ? std::nullopt : LineUnder(state, note.at.y);
            note.at = {kPageTextLeft,
                       line ? line->second + kPageLineHeight : PageLineTop(1, state.shifts) - 6};
            continue;
        }
        note.at = InsertPlace(state, note.at.y < 0 ? std::nullopt : std::optional(note.at));
    }
    for (Thing& t : state.things) {
        t.over_text = state.floating && (t.kind == DocThing::Shape || t.kind == DocThing::Picture);
        StandBetweenLines(t, state.pictures_between, state.graphics_inline);
    }
    PageDocument page;
    const std::vector<std::pair<std::size_t, int>> tops = Tops(state);
    if (state.break_before && !tops.empty()) {
        // The new page starts where the line stood; the caret before its first word.
        for (const auto& [i, top] : tops) {
            if (i == *state.break_before) {
                page.page_break = top;
                page.caret = plat::Point{PageTextSpan(state.text[i]).first - 3,
                                         WriterPicture::PageBreakLineTop(top)};
            }
        }
    }
    if (state.text_caret) {
        page.caret = state.text_caret;
    }
    if (state.held && !page.caret) {
        for (const auto& [i, top] : tops) {
            if (i == state.held->line) {
                const auto [first, last] = PageTextSpan(state.text[i]);
                page.caret = plat::Point{state.held->at_end ? last + 1 : first - 3, top};
            }
        }
    }
    if (state.at_end && !tops.empty()) {
        // The end of the last line, the window scrolled on until it stands whole with a blank
        // line's room below it.
        const auto [last, shown_top] = tops.back();
        const int top =
            shown_top + static_cast<int>(state.text.size() - 1 - last) * kPageLineHeight;
        page.scrolled = std::max(0, top + 22 + 2 * kPageLineHeight - kPageBottom);
        page.caret = plat::Point{PageTextSpan(state.text.back()).second + 1, top - page.scrolled};
    }
    if (state.clicked && !page.caret) {
        // The caret at the text's place nearest the click: in the line under it, between the
        // characters nearest it, never past the line's ends.
        for (const auto& [i, top] : tops) {
            if (i == 0 || state.clicked->y < top - 2 || state.clicked->y >= top + 24) {
                continue;
            }
            const PageGlyphs g = PageGlyphsOf(state.text[i], false);
            const auto [first, last] = PageTextSpan(state.text[i]);
            int x = last;
            for (const int left : g.lefts) {
                if (left >= first &&
                    std::abs(left - state.clicked->x) < std::abs(x - state.clicked->x)) {
                    x = left;
                }
            }
            if (last > first) {
                page.caret = plat::Point{x, top};
            }
        }
        // Beside a picture standing between the lines (on a line of its own): after it, at its
        // foot (1262).
        for (const Thing& t : state.things) {
            if (!page.caret && t.between_lines && state.clicked->y >= t.at.top &&
                state.clicked->y < t.at.bottom) {
                page.caret = plat::Point{t.at.right + 2, t.at.bottom - 22};
            }
        }
    }
    // The toolbar's font box shows the font of the line the selection begins on, else of the
    // caret's.
    std::optional<int> at;
    if (!state.selection.empty()) {
        // (Near its foot: a line grown for tall characters is selected up into its room above.)
        at = state.selection.front().bottom - 8;
    } else if (page.caret) {
        at = page.caret->y + 4;
    }
    if (const auto line = at ? LineUnder(state, *at) : std::nullopt) {
        if (const auto look = state.looks.find(state.text[line->first]);
            look != state.looks.end()) {
            page.font_box = look->second.font;
        }
    }
    page.things = std::move(state.things);
    page.selection = std::move(state.selection);
    page.selection_idle = state.typing_in.has_value() && !page.selection.empty();
    page.links = std::move(state.links);
    page.pictures = std::move(state.pictures);
    page.backdrop = state.backdrop;
    page.gradient = state.gradient;
    page.picture_again = state.picture_again;
    page.picture_scale = state.picture_scale;
    page.looks = std::move(state.looks);
    page.closed = state.closed;
    page.exited = state.exited;
    page.blank = state.blank;
    page.landscape = state.landscape;
    page.paper = state.paper;
    page.margins = state.margins;
    page.columns = state.columns;
    page.columns_from = state.columns_from;
    page.indents = state.indents;
    // The ruler shows the tab stops of the paragraph the caret is in.
    if (const auto stops = state.tab_stops.find(CaretLine(state).value_or(0));
        stops != state.tab_stops.end()) {
        page.tab_stops = stops->second;
    }
    page.notes = std::move(state.notes);
    page.zoom = state.zoom;
    page.document = std::move(state.document);
    page.guarded = state.guarded;
    page.encrypted = state.encrypted;
    page.set_note = std::move(state.set_note);
    page.page_title = std::move(state.page_title);
    page.text = std::move(state.text);
    page.shifts = std::move(state.shifts);
    if (state.pending == "公式编辑器") {
        page.formula_box = FormulaOf(ChosenEntries(state.settings), state.pending);
        // (Before a step picks its symbols the box is empty; it holds the formula opened on
        // where no step will.)
        if (page.formula_box.empty()) {
            DialogSettings all;
            for (const int f : TableQuestionPack::MethodOneWay(table)) {
                if (const TableAction* row = MethodOne(table, f)) {
                    AddSetting(table, *row, all);
                }
            }
            page.formula_box =
                ChosenEntries(all).empty() && all.typed.empty() ? kFormulaOpenedOn : "";
        }
    }
    return page;
}

std::string PageLinkText(const questions::QuestionTable& table, int frame) {
    if (table.empty_template) {
        return {};
    }
    State state = Walk(table, frame);
    state.selection = Phrases(state);
    std::string words;
    for (const std::string& part : SelectedText(state, false)) {
        words += part;
    }
    return words;
}

int PageFoundCount(const questions::QuestionTable& table, int frame) {
    if (table.empty_template) {
        return 0;
    }
    const State state = Walk(table, frame);
    if (state.typed.empty() || state.typed.front().empty()) {
        return 0;
    }
    const std::string& words = state.typed.front();
    int found = 0;
    for (const std::string& line : state.text) {
        for (std::size_t at = line.find(words); at != std::string::npos;
             at = line.find(words, at + words.size())) {
            ++found;
        }
    }
    return found;
}

std::optional<std::string> PageWordsAt(const questions::QuestionTable& table, int frame,
                                       const plat::Rect& place) {
    if (table.empty_template) {
        return std::nullopt;
    }
    State state = Walk(table, frame);
    const plat::Point c = Centre(place);
    for (Thing& t : state.things) {
        if (t.kind == DocThing::Table && t.at.PtInRect(c)) {
            const auto cell = TableCellUnder(t, c);
            const std::string* text = cell ? TableCellText(t, cell->first, cell->second) : nullptr;
            if (text == nullptr || text->empty()) {
                return std::nullopt;
            }
            return "表格中的“" + *text + "”";
        }
    }
    const std::optional<Words> words = WordsUnder(state, place);
    if (!words) {
        return std::nullopt;
    }
    const PageGlyphs g = PageGlyphsOf(state.text[words->line], words->line == 0);
    return "第" + std::to_string(words->line + 1) + "行的“" +
           PageJoin(g.chars, words->from, words->to) + "”";
}

std::optional<std::string> TableLineAt(const questions::QuestionTable& table, int frame,
                                       const plat::Rect& place) {
    if (table.empty_template) {
        return std::nullopt;
    }
    State state = Walk(table, frame);
    for (Thing& t : state.things) {
        if (t.kind != DocThing::Table || !t.at.PtInRect(Centre(place)) || t.xs.size() < 2 ||
            t.ys.size() < 2) {
            continue;
        }
        // The cells whose middles the place covers, across and down.
        const auto covered = [](const std::vector<int>& edges, int from, int to) {
            std::vector<std::size_t> cells;
            for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
                const int middle = (edges[k] + edges[k + 1]) / 2;
                if (middle >= from && middle <= to) {
                    cells.push_back(k);
                }
            }
            return cells;
        };
        const std::vector<std::size_t> across = covered(t.xs, place.left, place.right);
        const std::vector<std::size_t> down = covered(t.ys, place.top, place.bottom);
        // (Named where the question's command works on that line as a whole: 删除本列, 删除本行.)
        const bool column = across.size() == 1 && down.size() >= 2 && Gives(table, "删除本列");
        const bool row = down.size() == 1 && across.size() >= 2 && Gives(table, "删除本行");
        if (!column && !row) {
            return std::nullopt;
        }
        const std::string* name =
            column ? TableCellText(t, across.front(), 0) : TableCellText(t, 0, down.front());
        if (name == nullptr || name->empty()) {
            return std::nullopt;
        }
        return "表格中的“" + *name + (column ? "”列" : "”行");
    }
    return std::nullopt;
}

bool OnCellsSelected(const questions::QuestionTable& table, int frame, const plat::Rect& place) {
    if (table.empty_template) {
        return false;
    }
    const State state = Walk(table, frame);
    return std::any_of(state.things.begin(), state.things.end(), [&place](const Thing& t) {
        return t.kind == DocThing::Table && t.picked.size() >= 2 &&
               std::all_of(t.picked.begin(), t.picked.end(), [&place](const plat::Rect& cell) {
                   return place.PtInRect(Centre(cell));
               });
    });
}

bool ErasesTableLine(const questions::QuestionTable& table, const TableAction& action) {
    return !table.empty_template && WithEraser(table, action);
}

std::optional<std::string> TableLineWordsAt(const questions::QuestionTable& table,
                                            const TableAction& action) {
    if (!ErasesTableLine(table, action)) {
        return std::nullopt;
    }
    State state = Walk(table, action.frame);
    const plat::Point c = Centre(Box(action.rect));
    for (Thing& t : state.things) {
        const std::optional<SideErased> erased = SideUnder(t, c);
        if (!erased) {
            continue;
        }
        // The line goes by the text of the cell above it, or left of it.
        const auto [from, to] = erased->side;
        const bool across = from.y == to.y;
        const auto cell = TableCellUnder(t, across ? plat::Point{(from.x + to.x) / 2, from.y - 2}
                                                   : plat::Point{from.x - 2, (from.y + to.y) / 2});
        const std::string* text = cell ? TableCellText(t, cell->first, cell->second) : nullptr;
        if (text == nullptr || text->empty()) {
            return std::string("表格线");
        }
        return "表格中“" + *text + "”" + (across ? "下方" : "右侧") + "的表格线";
    }
    return std::nullopt;
}

// The red box of a press any place of the page answers at `place` on the page `state` draws.
std::optional<plat::Rect> PageAnyPlaceMark(const State& state, const TableAction& action,
                                           const plat::Rect& place);

std::optional<plat::Rect> AnyPlaceMark(const questions::QuestionTable& table,
                                       const TableAction& action) {
    if (!AnywhereOnPage(action) || !action.IsMouseOnFrame() || table.empty_template ||
        DialogTitleOf(table, action.frame)) {
        return std::nullopt;
    }
    const State state = Walk(table, action.frame);
    if (state.closed || state.exited || state.zoom != 100 || state.landscape || state.at_end ||
        state.break_before || !state.notes.empty() || state.indents ||
        state.margins != plat::Rect{0, 0, 0, 0}) {
        return std::nullopt;  // a page drawn otherwise than the lines below tell
    }
    // (The page under a docked formatting bar stands the bar's height lower: the place is found
    // on the page as drawn.)
    const int docked = FormatBarDocks(table, action.frame) ? kFormatBar.Height() : 0;
    plat::Rect place = MarkOf(action);
    place.OffsetRect(0, -docked);
    std::optional<plat::Rect> mark = PageAnyPlaceMark(state, action, place);
    if (mark) {
        mark->OffsetRect(0, docked);
    }
    return mark;
}

std::optional<plat::Rect> PageAnyPlaceMark(const State& state, const TableAction& action,
                                           const plat::Rect& place) {
    // A click whose only work is where the caret lands (nothing selected to clear, no graphic to
    // leave) puts it on the line under the place's middle: its box is that line's room right of
    // its words, so that the box names the line the caret goes to (1119), where a box over many
    // lines would have the learner expect the caret on the line clicked.
    if (action.kind == ActionKind::Press && state.selection.empty() && !state.chosen) {
        if (const auto line = LineUnder(state, Centre(place).y); line && line->first != 0) {
            const plat::Rect band{
                std::max(place.left, PageTextSpan(state.text[line->first]).second + 8),
                line->second - 1, std::min(place.right, kScrollBarLeft - 2), line->second + 24};
            const bool clear =
                std::none_of(state.things.begin(), state.things.end(), [&band](const Thing& t) {
                    plat::Rect overlap;
                    return overlap.IntersectRect(t.at, band);
                });
            if (clear && band.Width() >= 60) {
                return band;
            }
        }
    }
    return ClearPartOf(state, place);
}

std::optional<plat::Rect> PageMarkOf(const questions::QuestionTable& table,
                                     const TableAction& action) {
    const plat::Rect r = Box(action.rect);
    // (A drag's source: words dragged, their box on their line.)
    const bool drag = action.kind == ActionKind::Drop;
    if (table.empty_template || (!action.IsMouseOnFrame() && !drag) || AnywhereOnPage(action) ||
        r.top < kPageTop || CommandButtonOf(table, action)) {
        return std::nullopt;
    }
    const plat::Point c = Centre(r);
    if (r.right > kScrollBarLeft && c.x < kScrollBarLeft - 40) {
        // A place that reaches on over the scroll bar: its part on the page.
        TableAction on_page = action;
        on_page.rect.right = kScrollBarLeft - 1;
        return PageMarkOf(table, on_page);
    }
    if (drag && !OnText(table, action)) {
        return std::nullopt;
    }
    if (ActsOnPage(table, action) && !drag) {
        // A press where cells are pasted: the cell the block starts in.
        const bool pastes =
            std::any_of(table.actions.begin(), table.actions.end(),
                        [](const TableAction& a) { return a.method == 1 && PastesAt(a); });
        const State state = pastes || PastesAt(action) ? Walk(table, action.frame) : State{};
        for (const Thing& t : state.things) {
            if (t.kind == DocThing::Table && t.at.PtInRect(c) &&
                PastesCellsAt(table, action, state, t)) {
                if (const auto cell = TableCellFrom(t, r)) {
                    const auto [col, row] = *cell;
                    return plat::Rect{t.xs[col] + 3, t.ys[row] + 3, t.xs[col + 1] - 2,
                                      t.ys[row + 1] - 2};
                }
            }
        }
        if (std::optional<plat::Rect> on_table = TableMarkAt(table, action.frame, r)) {
            return on_table;
        }
    }
    const bool bar = !drag && c.x < kPageTextLeft && OnPageText(table, action);
    if ((OnText(table, action) || bar) && !OnFloatingBar(table, action)) {
        const State state = Walk(table, action.frame);
        if (std::any_of(state.things.begin(), state.things.end(),
                        [&c](const Thing& t) { return t.at.PtInRect(c); })) {
            return std::nullopt;  // a table's cell, a graphic
        }
        const auto line = LineUnder(state, c.y);
        if (!line) {
            return std::nullopt;
        }
        if (bar) {
            // The selection bar beside one line: the page's margin, the line's height.
            return line->first == 0
                       ? std::nullopt
                       : std::optional(plat::Rect{kPageLeft + 2, line->second - 1,
                                                  kPageTextLeft - 2, line->second + 24});
        }
        plat::Rect mark = TextMark(state, *line, r, !drag);
        // A floating bar standing just under the words: the box ends above its title bar.
        for (const plat::Rect& over : BarsOverThePage(table)) {
            if (mark.left < over.right && mark.right > over.left && mark.top < over.top &&
                mark.bottom >= over.top) {
                mark.bottom = over.top - 1;
            }
        }
        return mark;
    }
    // A graphic or picture the place lies on: the whole of it as drawn (two a 组合 takes
    // together), so that the box goes round it rather than across it.
    const State state = Walk(table, action.frame);
    std::optional<plat::Rect> on;
    for (const Thing& t : state.things) {
        const plat::Rect common{std::max(r.left, t.at.left), std::max(r.top, t.at.top),
                                std::min(r.right, t.at.right), std::min(r.bottom, t.at.bottom)};
        if ((t.kind != DocThing::Shape && t.kind != DocThing::Picture) || common.Width() < 16 ||
            common.Height() < 12) {
            continue;
        }
        on = on ? plat::Rect{std::min(on->left, t.at.left), std::min(on->top, t.at.top),
                             std::max(on->right, t.at.right), std::max(on->bottom, t.at.bottom)}
                : t.at;
    }
    return on;
}

std::optional<plat::Rect> TableMarkAt(const questions::QuestionTable& table, int frame,
                                      const plat::Rect& place) {
    if (table.empty_template) {
        return std::nullopt;
    }
    const State state = Walk(table, frame);
    // A row or column put in (插入一行, 粘贴列 …) on a press across several cells goes in beside
    // the cell the caret is in, where the press covers it (Apply): the box marks that cell.
    const auto inserts =
        std::find_if(table.actions.begin(), table.actions.end(), [&](const TableAction& action) {
            const std::string command = CommandLabel(action);
            const plat::Point middle = Centre(Box(action.rect));
            return action.frame == frame &&
                   (command == "插入一行" || command == "插入一列" || command == "粘贴行" ||
                    command == "粘贴列") &&
                   std::abs(middle.x - Centre(place).x) <= 1 &&
                   std::abs(middle.y - Centre(place).y) <= 1;
        });
    for (const Thing& t : state.things) {
        if (t.kind != DocThing::Table || !t.at.PtInRect(Centre(place))) {
            continue;
        }
        // With the eraser in hand a press takes a line away: the box lies along that line, the
        // length of the cell's side, within the place.
        if (const std::optional<SideErased> erased =
                state.eraser ? SideUnder(t, Centre(place)) : std::nullopt) {
            const auto [from, to] = erased->side;
            const plat::Rect along = from.y == to.y
                                         ? plat::Rect{from.x + 3, from.y - 5, to.x - 2, from.y + 6}
                                         : plat::Rect{from.x - 5, from.y + 3, from.x + 6, to.y - 2};
            plat::Rect mark;
            return mark.IntersectRect(along, place) ? mark : along;
        }
        std::optional<std::pair<std::size_t, std::size_t>> caret = t.caret;
        if (!caret && state.caret && t.at.PtInRect(*state.caret)) {
            caret = TableCellUnder(t, *state.caret);
        }
        if (inserts != table.actions.end() && caret && caret->first + 1 < t.xs.size() &&
            caret->second + 1 < t.ys.size()) {
            const bool columns = CommandLabel(*inserts).find("列") != std::string::npos;
            const auto [cc, ck] = *caret;
            const bool covered = columns ? t.xs[cc] < place.right && t.xs[cc + 1] > place.left
                                         : t.ys[ck] < place.bottom && t.ys[ck + 1] > place.top;
            const std::optional<std::size_t> across =
                TableCellAt(columns ? t.ys : t.xs, columns ? Centre(place).y : Centre(place).x);
            if (covered && across) {
                const std::size_t c = columns ? cc : *across;
                const std::size_t k = columns ? *across : ck;
                return plat::Rect{t.xs[c] + 3, t.ys[k] + 3, t.xs[c + 1] - 2, t.ys[k + 1] - 2};
            }
        }
        // A right press that cuts or copies the block selected marks the block whole: what
        // the command takes (1263's two cells of 合计).
        const auto takes =
            std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& a) {
                const std::string command = CommandLabel(a);
                return a.frame == frame && a.kind == ActionKind::RightPress &&
                       Box(a.rect) == place && (command == "剪切文字" || command == "复制文字");
            });
        if (takes && t.picked.size() >= 2 &&
            std::all_of(t.picked.begin(), t.picked.end(), [&place](const plat::Rect& cell) {
                return place.PtInRect(Centre(cell));
            })) {
            plat::Rect block = t.picked.front();
            for (const plat::Rect& cell : t.picked) {
                block.UnionRect(block, cell);
            }
            return plat::Rect{block.left, block.top, block.right + 1, block.bottom + 1};
        }
        return TableMark(t, place);
    }
    return std::nullopt;
}

bool MarksBlockOfTable(const questions::QuestionTable& table, int frame, const plat::Rect& place) {
    if (table.empty_template) {
        return false;
    }
    const State state = Walk(table, frame);
    for (const Thing& t : state.things) {
        if (t.kind != DocThing::Table || !t.at.PtInRect(Centre(place))) {
            continue;
        }
        // (The red box is the mark's part inside the place.)
        std::optional<plat::Rect> mark = TableMark(t, place);
        if (mark) {
            mark = WithinPlace(*mark, place);
        }
        return mark && (mark->left > t.at.left + 3 || mark->top > t.at.top + 3 ||
                        mark->right < t.at.right - 3 || mark->bottom < t.at.bottom - 3);
    }
    return false;
}

}  // namespace content
