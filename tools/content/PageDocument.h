#pragma once
// The document on the page of a question's frames, frame after frame, as the learner works on
// it: the table, graphic or picture the question works on stays on the page from the frame that
// first shows it, the text selected stays selected, and what the learner does on a frame (draws a
// line, deletes a column, clears a table, deletes or moves a graphic, selects a line) shows on the
// frame it leads to. The last frame shows the document as the operation left it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"
#include "tools/content/FramePlaces.h"

namespace content {

struct PageDocument {
    std::vector<FrameScene::Thing> things;  // a table first, then graphics and pictures
    std::vector<plat::Rect> selection;      // text selected, a box a line
    bool selection_idle = false;            // ... idle: the caret in a graphic's text
    std::vector<plat::Rect> links;          // text made a hyperlink, a box a line
    std::vector<plat::Rect> pictures;       // text pasted as a picture, a box each
    bool backdrop = false;                  // a picture under the page's text
    bool gradient = false;                  // ... a gradient fill the background dialog chose
    bool picture_again = false;             // ... the picture chosen after another
    int picture_scale = 100;                // ... its size in percent of the page's
    std::map<std::string, FrameScene::LineLook> looks;  // lines a style or the font changed
    std::string font_box;            // the toolbar's font box at the caret; empty: the text's own
    bool closed = false;             // every document closed: no page
    bool exited = false;             // the program closed: no window, the desktop
    bool blank = false;              // a new document: an empty page, the caret at its top
    bool landscape = false;          // the page turned to landscape
    plat::Size paper{0, 0};          // the paper chosen, in millimetres; {0, 0}: A4
    plat::Rect margins{0, 0, 0, 0};  // the text column's edges moved in by the margins
    int columns = 1;                 // the columns the text is set in (栏数)
    std::size_t columns_from = 0;    // ... from this line on (the caret's); 0: the whole text
    // The layout wizard's title at the page's top.
    std::optional<FrameScene::PageTitle> page_title;
    std::vector<FrameScene::Note> notes;  // a field, formula or comment a dialog put in
    int zoom = 100;                       // the page's zoom; 0: the whole page
    std::string document;                 // the name the document was saved as
    bool guarded = false;                 // the document protected
    bool encrypted = false;               // the document encrypted
    std::string set_note;                 // what a dialog set that the page does not draw
    std::vector<std::string> text;        // the page's lines, the heading first
    PageShifts shifts;                    // how its lines stand off the usual grid
    // The caret where a command left it in the text (Ctrl+End, 分页符), as the window shows it.
    std::optional<plat::Point> caret;
    int scrolled = 0;    // how far the window scrolled the page up to show the caret
    int page_break = 0;  // the top of the first line a page break moved to a new page; 0: none
    // What the open formula editor's 公式 box holds: the symbols chosen in its lists so far.
    std::string formula_box;
    // Where the ruler marks the paragraph's lines to begin and end, set by its indents.
    std::optional<std::pair<int, int>> indents;
    std::vector<int> tab_stops;  // the left tab stops set on the ruler, by their x
};

PageDocument PageOf(const questions::QuestionTable& table, int frame);

// Whether the question selects text by two clicks (选定文字): its way is presses alone, the first
// two on the text; the second carries the selection on from the caret the first put there, as
// a Shift+click does, though the table takes the press without Shift.
bool SelectsByTwoClicks(const questions::QuestionTable& table);

// Whether `action` carries the selection on to its place: a press with Shift, or the second
// click of a selection by two clicks; the hints and the demonstration hold Shift down for it.
bool CarriesSelection(const questions::QuestionTable& table, const questions::TableAction& action);

// Whether `action` is a question's first step, a click on a graphic, and its next drags words of
// the text (1266): the question opens with the caret in the graphic's text and the words the drag
// moves selected, idle, in the text; the click hands the caret back to the text, where the
// selection then stands for the drag to move.
bool HandsCaretBackToText(const questions::QuestionTable& table,
                          const questions::TableAction& action);

// The text a hyperlink made of what is selected on frame `frame` shows (插入超链接's
// 要显示的文字): the phrases (between stops) the selection lies in, line after line.
std::string PageLinkText(const questions::QuestionTable& table, int frame);

// How many times the words the replace dialog looks for (the first text typed in it) stand in the
// text on frame `frame`: what its 全部替换 replaces.
int PageFoundCount(const questions::QuestionTable& table, int frame);

// How a hint names the text under `place` on frame `frame`: the words it covers on their line
// ("第8行的“人力资源部”") or in the table's cell ("表格中的“销售部”"); nullopt where the place
// covers no text.
std::optional<std::string> PageWordsAt(const questions::QuestionTable& table, int frame,
                                       const plat::Rect& place);

// How a hint names the column or row of the table a place on frame `frame` covers, where the
// question deletes that line (删除本列, 删除本行): a place over two or more cells of one column,
// that column by its head ("表格中的“二季度”列"); over two or more of one row, that row by its
// first cell ("表格中的“赵强”行"); nullopt for any other place.
std::optional<std::string> TableLineAt(const questions::QuestionTable& table, int frame,
                                       const plat::Rect& place);

// How a requirement names a block of cells the page shows selected: a click on it keeps it
// for the command after (1137's 清除).
inline constexpr const char* kCellsSelectedWords = "表格中选定的单元格";
// How a requirement names the table the page shows selected whole for the command its right
// press gives (等宽).
inline constexpr const char* kTableSelectedWords = "选定的表格";

// Whether `place` on frame `frame` lies round a block of two or more cells of the table that
// the frame shows selected.
bool OnCellsSelected(const questions::QuestionTable& table, int frame, const plat::Rect& place);

// Whether `action` is a press on the page with 擦线's eraser in hand (taken up on an earlier
// frame): it takes away a line of the table, not a place in its text.
bool ErasesTableLine(const questions::QuestionTable& table, const questions::TableAction& action);

// How a hint names the line of the table the eraser's press `action` takes away, by the text of
// the cell above it or left of it ("表格中“60”下方的表格线"); nullopt for any other press.
std::optional<std::string> TableLineWordsAt(const questions::QuestionTable& table,
                                            const questions::TableAction& action);

// The red box of a press on the page's text or on a graphic or picture, where it is not the
// place itself: on the text, round the whole characters of the words the place lies on in the
// line under its middle, as high as the line where the place allows; on a graphic, the part of the
// place that lies on it as drawn. Inside the place, so that every press in the box is one the
// question takes.
std::optional<plat::Rect> PageMarkOf(const questions::QuestionTable& table,
                                     const questions::TableAction& action);

// The red box of a press any place of the page answers (`AnywhereOnPage`) where no dialog is
// open: the largest part of its place the page leaves clear of text, the table, graphics and
// pictures, so that it cuts through none of them; nullopt where no roomy part is clear.
std::optional<plat::Rect> AnyPlaceMark(const questions::QuestionTable& table,
                                       const questions::TableAction& action);

// The red box of a place on the table frame `frame` shows, where the place's middle lies on it:
// round the cells the place covers whole, else inside the one cell under it (round its text where
// the place covers that); never across a border, but with the eraser in hand along the line its
// press takes away. nullopt off the table.
std::optional<plat::Rect> TableMarkAt(const questions::QuestionTable& table, int frame,
                                      const plat::Rect& place);

// Whether the red box of `place`, a press on the table frame `frame` shows, leaves some of that
// table out (the box round a block of its cells, not the table whole); false off the table.
bool MarksBlockOfTable(const questions::QuestionTable& table, int frame, const plat::Rect& place);

// What the page's lines make room for, standing below it: the table (its title included), else
// the outer border of a table drawn with 绘制表格, else a picture set in the text. nullopt: the
// lines run on from the top.
std::optional<plat::Rect> TextObstacle(const std::vector<FrameScene::Thing>& things);

// The text the page shows: where its lines stand, and the column they fill (the page's left
// edge, and between it and the text the selection bar).
inline constexpr int kPageLeft = 40;
inline constexpr int kPageTextLeft = 80;
inline constexpr int kPageTextRight = 760;
// The right margin the page keeps as wide as its left (what stands on the page ends there).
inline constexpr int kPageRightMargin = kPageTextRight - (kPageTextLeft - kPageLeft);
// The top of line `line` (1 the heading) on a page whose lines stand `shifts` off the usual
// grid, and a line's height.
int PageLineTop(int line, const PageShifts& shifts);
inline constexpr int kPageLineHeight = 26;
// The line under `y` on such a page.
int PageLineAt(int y, const PageShifts& shifts);

}  // namespace content
