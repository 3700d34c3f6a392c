#include "tools/content/PageDocument.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/content/LearnerWords.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;
using Thing = FrameScene::Thing;

constexpr int kPageTop = 86;
constexpr plat::Rect kTableRoom{44, kPageTop + 4, 756, 570};
constexpr int kDeleteKey = 0x2E;
constexpr int kPageMenu = 273;  // the context menu of the page's text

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

// The question's one table: round the places every frame marks on it, with its grid lines
// running along their edges.
std::optional<Thing> QuestionTable(const questions::QuestionTable& table, int frames) {
    std::optional<plat::Rect> whole;
    std::vector<plat::Rect> cells;
    for (int f = 1; f <= frames; ++f) {
        for (const Thing& thing : PlacedThings(table, f)) {
            if (thing.kind != DocThing::Table) {
                continue;
            }
            cells.push_back(thing.at);
            const plat::Rect r = whole.value_or(plat::Rect{100, 290, 700, 420});
            whole = plat::Rect{
                std::min(r.left, thing.at.left - 30), std::min(r.top, thing.at.top - 24),
                std::max(r.right, thing.at.right + 30), std::max(r.bottom, thing.at.bottom + 24)};
        }
    }
    if (!whole) {
        return std::nullopt;
    }
    Thing thing{
        DocThing::Table,
        {std::max(whole->left, kTableRoom.left), std::max(whole->top, kTableRoom.top),
         std::min(whole->right, kTableRoom.right), std::min(whole->bottom, kTableRoom.bottom)},
        cells};
    const WriterPicture::TableLines grid = WriterPicture::TableGrid(thing.at, cells);
    thing.xs = grid.xs;
    thing.ys = grid.ys;
    thing.heads = WriterPicture::TableHeads(grid.xs.size() - 1);
    return thing;
}

// The page as the learner has it on one frame, and the object the learner last pressed on.
struct State {
    std::vector<Thing> things;
    std::vector<plat::Rect> selection;
    std::optional<std::size_t> chosen;
    bool backdrop = false;
    bool table_gone = false;  // the operation removed the question's table
    bool closed = false;      // every document closed
    // The table whose title the learner is typing: the text a later step's condition asks for.
    std::optional<std::size_t> caption_for;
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
plat::Rect LineBox(int line, int left, int right) {
    const int top = PageLineTop(line);
    return {std::max(left, kPageTextLeft - 2), top, std::min(right, kPageTextRight - 20), top + 23};
}

// The lines from the one under `from` to the one under `to` (the centres of two places), whole.
std::vector<plat::Rect> LinesBetween(plat::Point from, plat::Point to) {
    std::vector<plat::Rect> boxes;
    const int first = PageLineAt(std::min(from.y, to.y));
    const int last = PageLineAt(std::max(from.y, to.y));
    for (int line = first; line <= last; ++line) {
        boxes.push_back(LineBox(line, kPageTextLeft - 2, kPageTextRight));
    }
    return boxes;
}

// Removes grid line `i + 1` of `lines` (the cell from lines[i] to lines[i + 1] goes) and draws
// the rest closer; the removed width.
int DropCell(std::vector<int>& lines, std::size_t i) {
    const int width = lines[i + 1] - lines[i];
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
        lines[k] -= width;
    }
    return width;
}

// Adds a cell as wide as the one from lines[i] to lines[i + 1], before or after it; the added
// width.
int AddCell(std::vector<int>& lines, std::size_t i, bool after) {
    const int width = lines[i + 1] - lines[i];
    const std::size_t at = after ? i + 1 : i;
    for (std::size_t k = at; k < lines.size(); ++k) {
        lines[k] += width;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at] - width);
    return width;
}

// The cell of `lines` that holds `v`.
std::optional<std::size_t> CellAt(const std::vector<int>& lines, int v) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] <= v && v < lines[i + 1]) {
            return i;
        }
    }
    return std::nullopt;
}

// A row or column of a table deleted or inserted at the place `r` (the cell the learner
// right-pressed). The marked places follow the lines they lay on.
void EditTable(State& state, std::size_t i, const plat::Rect& r, bool columns, bool insert,
               bool after) {
    Thing& t = state.things[i];
    std::vector<int>& lines = columns ? t.xs : t.ys;
    const plat::Point centre = Centre(r);
    const std::optional<std::size_t> cell = CellAt(lines, columns ? centre.x : centre.y);
    if (!cell) {
        return;
    }
    const int from = lines[*cell];
    const int to = lines[*cell + 1];
    if (!insert && lines.size() <= 2) {
        Remove(state, i);
        return;
    }
    const int width = insert ? AddCell(lines, *cell, after) : -DropCell(lines, *cell);
    if (columns && *cell < t.heads.size()) {
        const auto at = t.heads.begin() + static_cast<std::ptrdiff_t>(*cell);
        if (!insert) {
            t.heads.erase(at);
        } else {
            t.heads.insert(after ? at + 1 : at, std::string());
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
        }
        cells.push_back(c);
    }
    t.cells = cells;
    (columns ? t.at.right : t.at.bottom) += width;
    // A table grown past the page keeps to it, its cells narrowed (or lowered) alike.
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

// The page's context menu's 页面底图 → 清除: the page loses its backdrop.
bool ClearsBackdrop(const TableAction& row) {
    return row.kind == ActionKind::RightPress && row.context_menu == kPageMenu &&
           CommandLabel(row) == "清除";
}

// What the learner's method-1 row on a frame does to the page on the way to the next frame.
void Apply(const questions::QuestionTable& table, const TableAction& row, State& state) {
    const plat::Rect r = Box(row.rect);
    if (state.caption_for && !row.condition.any_of.empty()) {
        for (const questions::StateTest& test : row.condition.any_of.front()) {
            if (test.what == questions::StateTest::What::Text && !test.texts.empty()) {
                state.things[*state.caption_for].caption = test.texts.front();
                state.caption_for.reset();
                break;
            }
        }
    }
    switch (row.kind) {
        case ActionKind::Draw: {
            const plat::Point a{row.start.x, row.start.y};
            const plat::Point b{row.end.x, row.end.y};
            const plat::Rect at{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                                std::max(a.y, b.y) + 1};
            if (row.shape == questions::DrawnShape::Line && !state.things.empty() &&
                state.things.front().kind == DocThing::Table &&
                state.things.front().at.PtInRect(a) && state.things.front().at.PtInRect(b)) {
                state.things.front().strokes.push_back({a, b});
                return;
            }
            Thing drawn{DocThing::Shape, at};
            drawn.drawn = row.shape;
            drawn.rising = (a.x < b.x) != (a.y < b.y);
            state.things.push_back(drawn);
            state.chosen = state.things.size() - 1;
            return;
        }
        case ActionKind::Press:
        case ActionKind::DoubleClick:
            if (!ActsOnPage(table, row)) {
                return;
            }
            if (AnywhereOnPage(row)) {
                state.selection.clear();
                state.chosen.reset();
                return;
            }
            if (OnPageText(table, row)) {
                state.chosen.reset();
                // A place left of the text is the selection bar: its lines whole. A double click
                // on the text selects what it covers; a click there only puts the caret, unless
                // Shift carries the selection on to it.
                const bool bar = r.right <= kPageTextLeft;
                const bool shift =
                    (row.modifiers & static_cast<unsigned>(questions::Modifier::Shift)) != 0;
                if (shift && !state.selection.empty()) {
                    state.selection = LinesBetween(Centre(state.selection.front()), Centre(r));
                } else if (bar) {
                    state.selection = LinesBetween(Centre(r), Centre(r));
                } else if (row.kind == ActionKind::DoubleClick) {
                    state.selection = {LineBox(PageLineAt(Centre(r).y), r.left, r.right)};
                } else {
                    state.selection.clear();
                }
                return;
            }
            if (std::optional<std::size_t> under = ThingUnder(state, r)) {
                state.chosen = under;
                state.selection.clear();
            }
            return;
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
            // Closing the document in front leaves the other one; closing them all, no page.
            if (command == "关闭" || command == "关闭当前文件") {
                for (Thing& t : state.things) {
                    t.cleared = t.cleared || t.kind == DocThing::Tabs;
                }
                return;
            }
            if (command == "全部关闭" || command == "关闭所有文件") {
                state = State{};
                state.closed = true;
                return;
            }
            if (!target) {
                return;
            }
            const bool table = state.things[*target].kind == DocThing::Table;
            if (table && (command == "删除本行" || command == "删除本列")) {
                EditTable(state, *target, r, command == "删除本列", false, false);
            } else if (table && (command == "插入一行" || command == "插入一列")) {
                EditTable(state, *target, r, command == "插入一列", true,
                          raw.find("后") != std::string::npos);
            } else if (table && command == "插入表题") {
                state.caption_for = target;
            } else if (table && command == "清除") {
                state.things[*target].cleared = true;
            } else if (command == "水平镜像" || command == "垂直镜像") {
                Thing& t = state.things[*target];
                (command == "水平镜像" ? t.mirrored : t.flipped) ^= true;
                t.rising = t.drawn == questions::DrawnShape::Line ? !t.rising : t.rising;
            } else if (command == "删除" || command == "剪切") {
                Remove(state, *target);
            }
            return;
        }
        case ActionKind::Key:
            if (row.vk == kDeleteKey && state.chosen) {
                Remove(state, *state.chosen);
            }
            return;
        case ActionKind::Drop: {
            // A graphic or picture dragged goes where it is dropped.
            const std::optional<std::size_t> under = ThingUnder(state, r);
            if (under && state.things[*under].kind != DocThing::Table) {
                const plat::Point from = Centre(r);
                const plat::Point to = Centre(Box(row.target));
                state.things[*under].at.OffsetRect(to.x - from.x, to.y - from.y);
                state.chosen = under;
            }
            return;
        }
        default:
            return;
    }
}

// What frame `frame` marks on the page joins the page: the question's table where it marks a
// cell, a graphic or picture where it marks one not there yet, text right-pressed as selected.
void Show(const questions::QuestionTable& table, int frame, const std::optional<Thing>& whole,
          State& state) {
    for (const Thing& placed : PlacedThings(table, frame)) {
        switch (placed.kind) {
            case DocThing::Table:
                if (whole && !state.table_gone &&
                    (state.things.empty() || state.things.front().kind != DocThing::Table)) {
                    state.things.insert(state.things.begin(), *whole);
                }
                break;
            case DocThing::Text:
                if (state.selection.empty()) {
                    const plat::Rect box{std::max(placed.at.left, kPageTextLeft - 2), placed.at.top,
                                         std::min(placed.at.right, kPageTextRight - 20),
                                         placed.at.bottom};
                    if (!box.IsRectEmpty()) {
                        state.selection.push_back(box);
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
                }
                break;
            }
        }
    }
}

}  // namespace

int PageLineTop(int line) {
    return line <= 1 ? 104 : 138 + (line - 2) * kPageLineHeight;
}

int PageLineAt(int y) {
    return y < 138 ? 1 : 2 + (y - 138) / kPageLineHeight;
}

PageDocument PageOf(const questions::QuestionTable& table, int frame) {
    if (table.empty_template) {
        return {};
    }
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
    // A page whose backdrop the operation clears shows it until then.
    for (const TableAction& action : table.actions) {
        state.backdrop = state.backdrop || (action.method == 1 && ClearsBackdrop(action));
    }
    for (std::size_t i = 0; i < passed.size(); ++i) {
        Show(table, passed[i], whole, state);
        if (i + 1 == passed.size()) {
            break;
        }
        // The row that leads on: method 1, or the first row that reaches the next frame.
        const TableAction* row = MethodOne(table, passed[i]);
        if (row == nullptr || row->move.Target(passed[i]) != passed[i + 1]) {
            for (const TableAction& action : table.actions) {
                if (action.frame == passed[i] && action.move.Target(passed[i]) == passed[i + 1]) {
                    row = &action;
                    break;
                }
            }
        }
        if (row != nullptr) {
            Apply(table, *row, state);
        }
    }
    return {std::move(state.things), std::move(state.selection), state.backdrop, state.closed};
}

}  // namespace content
