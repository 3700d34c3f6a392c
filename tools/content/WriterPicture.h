#pragma once
// Paints the simulated word processor as a question frame shows it: the window with its title,
// menu bar, toolbar of drawn icons, ruler, a page of text and the status bar; the table, graphic
// or picture a question works on; a dialog box with its title and controls. The picture marks no
// place to act on: the hint layer's figures do, while its hints blink.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/PageGrid.h"

namespace content {

inline constexpr const char* kWriterTitle = "文档1 - Orvix 文字处理";
// The JPEG quality of the frame pictures: text stays sharp enough, the packs stay small.
inline constexpr int kFrameJpegQuality = 75;
inline constexpr int kWriterWidth = 800;
inline constexpr int kWriterHeight = 600;
// The menu bar of the window, where the frames' simulated menu lies too.
inline constexpr plat::Rect kWriterMenuBar{27, 29, 787, 48};
inline constexpr plat::Rect kWriterTitleBar{0, 0, kWriterWidth, 26};

class WriterPicture {
public:
    // The window with its page; a finished one says so on its status bar. (Painted once, copied
    // onto each frame.)
    static void Window(plat::gfx::Canvas& canvas, bool finished = false);
    // A line of text in `at`, on what lies under it (`format`: DT_LEFT, DT_CENTER, ...).
    static void Label(plat::gfx::Canvas& canvas, const std::string& text, const plat::Rect& at,
                      unsigned format, int size = 12, bool bold = false,
                      plat::Color color = plat::RGB(0, 0, 0));
    // The grid lines of a table standing at `at`: they run along the edges of `cells` (the
    // places marked on it), so that each mark lies on the table's lines, and about a sixth of
    // the table apart elsewhere. Edges a few pixels apart make one line between them; the first
    // and last lines are the table's edges (a few pixels off `at` where an edge of `cells`
    // joined them).
    struct TableLines {
        std::vector<int> xs;
        std::vector<int> ys;
    };
    static TableLines TableGrid(const plat::Rect& at, const std::vector<plat::Rect>& cells);
    // The head row of a table of `columns` columns.
    static std::vector<std::string> TableHeads(std::size_t columns);
    // The cells of row `row` (0 the first below the head) of such a table: a name, a
    // department, figures, the total column left empty.
    static std::vector<std::string> TableRow(std::size_t row, std::size_t columns);
    // A table is drawn with its own grid lines, else with TableGrid's.
    static void Thing(plat::gfx::Canvas& canvas, const FrameScene::Thing& thing);
    // The handles of a graphic or picture selected (drawn again over what stands over it).
    static void Handles(plat::gfx::Canvas& canvas, const FrameScene::Thing& thing);
    // How far a picture's line reaches outside its edge: its whole width where it is too wide to
    // stand inside (it would leave less than half the picture showing) and frames the picture.
    static int PictureLineOutside(const FrameScene::Thing& thing);
    // 尺寸标注's marks round a graphic standing at `at`: its width along its foot, its height
    // up its right side, each a line between arrowheads with the size in centimetres.
    static void Dimensions(plat::gfx::Canvas& canvas, const plat::Rect& at);
    // The page's usual text, a line an entry, the heading first; a line's leading spaces are its
    // indent.
    static const std::vector<std::string>& Notice();
    // The width of a table cell's text as the table draws it.
    static int TableTextWidth(const std::string& text);
    // A table cell's text in the lines a cell `width` wide holds it in, broken between
    // characters (a single character wider than the cell stays on a line of its own).
    static std::vector<std::string> TableTextLines(const std::string& text, int width);
    // The height of a line of a table cell's text.
    static constexpr int kTableLineHeight = 14;
    // The room a cell keeps clear round its text, both sides together.
    static constexpr int kTableTextPad = 4;
    // The width of a line's text (or of a part of it) as the page draws it.
    static int TextWidth(const std::string& text, bool heading = false);
    // The lines a style or the font dialog changed, by their text, and how they are written.
    using Looks = std::map<std::string, FrameScene::LineLook>;
    // The width of a line's words (its leading spaces left out) written as `look` has them.
    static int LookWidth(const std::string& text, const FrameScene::LineLook& look);
    // The room a line written as `look` has the line above it give up (0 for characters the
    // usual line holds, up to 20 pixels): the line's characters stand on its usual foot, the
    // line and those after it moving down by as much.
    static int LookRise(const FrameScene::LineLook& look);
    // Where the page's `count` lines stand, each by its index and top, shifted from the usual
    // grid by `shifts`, with the lines a table standing at `table` would cover moved below it, as
    // far as the page goes. Every drawing of the page's text and every box on it stands its
    // lines here.
    static std::vector<std::pair<std::size_t, int>> LineTops(std::size_t count,
                                                             const std::optional<plat::Rect>& table,
                                                             const PageShifts& shifts);
    // The page written with `lines` (none: the usual text), flowed round a table standing at
    // `table`: the lines it would cover move below it.
    static void Page(plat::gfx::Canvas& canvas, const std::vector<std::string>& lines,
                     const std::optional<plat::Rect>& table, const PageShifts& shifts,
                     const Looks& looks = {});
    // Text selected on the page: each box highlighted behind its text, in grey where the
    // selection is idle (the caret in a graphic's text).
    static void Selection(plat::gfx::Canvas& canvas, const std::vector<plat::Rect>& boxes,
                          const std::vector<std::string>& lines,
                          const std::optional<plat::Rect>& table, const PageShifts& shifts,
                          const Looks& looks = {}, bool idle = false);
    // The page's text written again over what stands in `box` (a table put under the text).
    static void TextOver(plat::gfx::Canvas& canvas, const plat::Rect& box,
                         const std::vector<std::string>& lines,
                         const std::optional<plat::Rect>& table, const PageShifts& shifts,
                         const Looks& looks = {});
    // Text made a hyperlink: each box's text written again in the links' blue, underlined, on
    // the highlight where it stands in the text selected (`selected`).
    static void Links(plat::gfx::Canvas& canvas, const std::vector<plat::Rect>& boxes,
                      const std::vector<std::string>& lines, const std::optional<plat::Rect>& table,
                      const PageShifts& shifts, const std::vector<plat::Rect>& selected = {});
    // Menu title n of the bar pressed: the title under the pointer and its menu dropped down.
    static void OpenMenu(plat::gfx::Canvas& canvas, int title);
    // Where title n's menu stands dropped down on the window.
    static plat::Rect OpenMenuBox(int title);
    // A page turned to landscape: A4 on its side at the page's scale, wider than the window
    // (the scroll bar across its foot) and taller, its heading over the middle of its text
    // (`lines`, none the usual text).
    static void LandscapePage(plat::gfx::Canvas& canvas, const std::vector<std::string>& lines,
                              const PageShifts& shifts);
    // The page's text between the margins set: moved right by `margins.left` and down by
    // `margins.top`, its heading over the middle of the column left between the margins.
    static void Margins(plat::gfx::Canvas& canvas, const plat::Rect& margins,
                        const std::vector<std::string>& lines, const PageShifts& shifts);
    // The page's text (`lines`, none the usual text) set in `columns` columns side by side, two
    // characters apart: each line broken where its column ends, the lines flowing down the
    // first column to the window's foot, then down the next; the heading centred over its
    // column. From line `from` on where it is not 0 (applied 插入点之后): the lines above it
    // stay across the page, the columns starting where that line stood.
    static void Columns(plat::gfx::Canvas& canvas, int columns,
                        const std::vector<std::string>& lines, std::size_t from = 0,
                        const PageShifts& shifts = {});
    // The page on a paper of `paper` (millimetres) at the window's zoom: one narrower than A4
    // narrower, in the middle of the desk, its heading over the middle of its text (`lines`:
    // its lines, none the usual text); one wider reaching past the window, the scroll bar
    // across the page's foot.
    static void Paper(plat::gfx::Canvas& canvas, plat::Size paper,
                      const std::vector<std::string>& lines, const PageShifts& shifts);
    // The page shown at `percent` of its size, the desk round it; 0: the whole page.
    static void Zoom(plat::gfx::Canvas& canvas, int percent);
    // A page break before the line whose top is `top`, the caret moved after it to the next
    // page: the view scrolled to that page's top shows the blank rest of the page before down to
    // its foot (its lines above, out of view), the desk between the pages, and the lines from
    // the break on at the top of the next page, their first at `PageBreakLineTop(top)`: where it
    // stood, or lower where the view needs the room above it for the page's foot.
    static int PageBreakLineTop(int top);
    static void PageBreak(plat::gfx::Canvas& canvas, int top);
    // The page scrolled `dy` up: the scroll bar's thumb at its foot where that brought the
    // document's end into view (`to_end`), else moved down by the share of the window scrolled,
    // its length kept.
    static void Scrolled(plat::gfx::Canvas& canvas, int dy, bool to_end);
    // The scroll bar's thumb moved down to the bar's foot, above its buttons: the window shows
    // the page's foot.
    static void ThumbAtFoot(plat::gfx::Canvas& canvas);
    // The ruler's left tab stop marks (an L standing on its foot) at `xs`.
    static void TabStops(plat::gfx::Canvas& canvas, const std::vector<int>& xs);
    // The ruler's indent marks: where the paragraph's lines begin (`left`) and end (`right`).
    static void Indents(plat::gfx::Canvas& canvas, int left, int right);
    // The toolbar's font box showing `font` ("黑体  三号") in place of the text's own.
    static void FontBox(plat::gfx::Canvas& canvas, const std::string& font);
    // The text caret, its top at `at`.
    static void Caret(plat::gfx::Canvas& canvas, plat::Point at);
    // The title bar naming the document as it was saved.
    static void Title(plat::gfx::Canvas& canvas, const std::string& document);
    // The title bar naming the program alone: no document, or the documents in windows of their
    // own (窗口 → 重叠排列, 平铺), each naming itself on its own title bar.
    static void ProgramTitle(plat::gfx::Canvas& canvas);
    // The status bar's note that the document is protected ("文档已保护") or encrypted, or of
    // what a dialog set that the page does not draw ("自动保存时间间隔：5 分钟").
    static void Protected(plat::gfx::Canvas& canvas, const std::string& words);
    // The status bar's page count: the page at the window's top of the document's `pages`.
    static void PageCount(plat::gfx::Canvas& canvas, int page, int pages);
    // The document's next page at the window's top, its text from its top margin, the scroll
    // bar's thumb at its foot (the last page); the page ends at `bottom`.
    static void NextPage(plat::gfx::Canvas& canvas, int bottom);
    // A field, formula or comment a dialog put in the text.
    static void Note(plat::gfx::Canvas& canvas, const FrameScene::Note& note);
    // The layout wizard's title in its frame at the page's top, the page below moved down.
    static void PageTitle(plat::gfx::Canvas& canvas, const FrameScene::PageTitle& title);
    // The window with no document open: no ruler, no page, the title bar naming the program
    // alone, the toolbar's buttons dim but those that make or open a document.
    static void NoDocument(plat::gfx::Canvas& canvas);
    // A new document's empty page: no text, the caret at the start of its first line.
    static void BlankPage(plat::gfx::Canvas& canvas);
    // The desktop the program leaves when it closes: the whole frame, no window on it, the
    // taskbar at its foot.
    static void Desktop(plat::gfx::Canvas& canvas);
    // The page's backdrop under its text: a picture, or the gradient fill (`gradient`) the
    // background dialog's 渐变 tab sets. A picture `scale` percent of the page's size stands in
    // the page's middle, as the dialog's preview placed it.
    static void Backdrop(plat::gfx::Canvas& canvas, const std::vector<std::string>& lines,
                         const std::optional<plat::Rect>& table, const PageShifts& shifts,
                         bool gradient = false, const Looks& looks = {}, bool again = false,
                         int scale = 100);
    // The vertical scroll bar right of the page, its previous-page and next-page buttons at its
    // foot.
    static void ScrollBar(plat::gfx::Canvas& canvas);
    // The horizontal scroll bar at `bar` across the document's foot where the window shows less
    // than the page's width: its thumb at its left, as long against the bar as `shown` pixels of
    // the page's `whole` width.
    static void HorizontalScrollBar(plat::gfx::Canvas& canvas, const plat::Rect& bar, int shown,
                                    int whole);
    // The formatting bar at kFormatBar: style, font and size boxes, bold, italic, underline; the
    // font and size boxes read the face and size of `font` ("黑体  小一"; 宋体 五号 where empty),
    // under a box the frame makes there too; the style box reads `style` (正文 where empty).
    // `docked`: the bar stands below the toolbar, the ruler, the page and the scroll bar's top
    // moved down its height, the view losing as much at its foot (else it stands over them).
    static void FormatBar(plat::gfx::Canvas& canvas, const std::string& style,
                          const std::string& font, bool docked = false);
    // The "表格和边框" toolbar at kToolStrip, titled above its buttons; the buttons at the places
    // `own` names show those icons, the one at `pressed` pressed in.
    static void TableToolbar(plat::gfx::Canvas& canvas,
                             const std::vector<std::pair<int, ToolIcon>>& own = {},
                             std::optional<int> pressed = std::nullopt);
    // The 绘图 bar floating in the table bar's place, titled, its drawing tools as icons: the
    // pointer, the rectangle (where the table bar has its second button), line, arrow, ellipse,
    // text box and autoshapes.
    static void DrawingToolbar(plat::gfx::Canvas& canvas);
    static void Dialog(plat::gfx::Canvas& canvas, const plat::Rect& box, const std::string& title);
    // The controls of a dialog's layout, each with its label.
    static void DialogControls(plat::gfx::Canvas& canvas,
                               const std::vector<DialogControl>& controls);
    // What stands at a place the learner acts on: a dialog button with its caption; nothing
    // for a place the picture shows already (page, menu, toolbar).
    static void Place(plat::gfx::Canvas& canvas, const plat::Rect& at, const PlaceName& place);
    // A dialog button with its caption (without a mark).
    static void Button(plat::gfx::Canvas& canvas, const plat::Rect& at, const std::string& caption);
    // A piece of the line of kind `kind` (实线, 短划线, 圆点, ...) across `at`, as a line
    // button's panel and its bar show it.
    static void LineSample(plat::gfx::Canvas& canvas, const plat::Rect& at, const std::string& kind,
                           plat::Color ink);
};

}  // namespace content
