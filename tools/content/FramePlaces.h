#pragma once
// What a frame of a scripted question shows and what its marked places are, read from the
// question's table: the dialog a command opened (its box from the places and controls the frame
// carries, its title from the command's label), the table, graphic or picture the question works
// on (under the places its context menus and double clicks name), and a name for every place the
// learner acts on ("标题栏", "确定", "表格", "工具栏上的“剪切”按钮").

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"
#include "questions/TableAction.h"
#include "tools/content/CommandPlaces.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/PageGrid.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WindowViews.h"

namespace content {

enum class DocThing { Text, Table, Shape, Picture, Tabs };

struct FrameScene {
    std::optional<plat::Rect> dialog;  // the dialog's outer box, title bar included
    std::string dialog_title;
    // The dialog is the drop-down panel of a button of the dialog beneath (`DialogOver`'s
    // `drops_from`): no title bar, no closing buttons; `dialog_title` names its chooser still.
    bool dialog_panel = false;
    struct Thing {
        DocThing kind;
        plat::Rect at;
        std::vector<plat::Rect> cells = {};  // a table's places: its grid lines run along them
        // A table's grid lines (left to right, top to bottom), as the operation left them.
        std::vector<int> xs = {};
        std::vector<int> ys = {};
        std::vector<std::string> heads = {};              // a table's head row, column by column
        std::vector<std::vector<std::string>> rows = {};  // a table's rows below its head
        // A table's cells selected, highlighted; or the text selected in one cell, round it.
        std::vector<plat::Rect> picked = {};
        // Blocks of a table's cells merged into one (合并表元): each drawn as a single cell, the
        // lines inside it gone, the text of its cells kept in it, row by row.
        std::vector<plat::Rect> merged = {};
        // The cell of a table the learner clicked in last (its column, grid row): the caret
        // stands after its text.
        std::optional<std::pair<std::size_t, std::size_t>> caret = std::nullopt;
        // A table's corner cell split by a slash, with the titles typed for its parts.
        std::vector<std::string> slash = {};
        // 单斜线 chosen: one slash, whatever titles were typed.
        bool single_slash = false;
        std::string caption = {};  // a table's title, above it
        bool cleared = false;      // a table whose cells the operation emptied
        bool headless = false;     // a table of cells pasted from another's body: no head row
        // A table turned (行列转置): its head's shading runs down the first column, the cells it
        // was on.
        bool turned = false;
        // 插入表题 chosen: the title's place above the table, framed, grey words in it saying
        // how the title goes in, until the title is typed.
        bool caption_place = false;
        // Whether a line above the table holds its title or the title's place: the table stands
        // that line lower.
        bool TitleLine() const { return !caption.empty() || caption_place; }
        // A graphic the learner drew: a rectangle, or a line from the top left to the bottom
        // right corner of `at` (`rising`: from the bottom left). Else an autoshape.
        std::optional<questions::DrawnShape> drawn = std::nullopt;
        bool rising = false;
        // A rectangle drawn with 绘制表格: the new table's outer border, a thin line with
        // nothing inside it.
        bool table_frame = false;
        // A picture set in the text: the lines make room for it, standing above and below it.
        bool between_lines = false;
        bool mirrored = false;  // turned over left to right (水平镜像)
        bool flipped = false;   // turned over top to bottom (垂直镜像)
        bool chosen = false;    // the graphic the learner clicked last: its handles show
        // The caret in the graphic's own text, the learner typing there: its frame hatched, no
        // handles, the text's selection behind it idle.
        bool typing = false;
        bool barcode = false;  // a picture that is a barcode inserted
        // A chart made from the table (创建图表): its kind (雷达图, 柱形图, ...), its title the
        // caption.
        std::string chart = {};
        bool group = false;  // a graphic made of two, grouped
        // A graphic the learner grouped with another (组合): the box round the group, where
        // the handles show while it is selected.
        std::optional<plat::Rect> grouped_in = std::nullopt;
        // A part of a group taken apart (分解): the room the group had, which the text keeps
        // leaving it (taking a group apart moves none of the text round it).
        std::optional<plat::Rect> room = std::nullopt;
        // A graphic's own fill, where it is not the usual blue (the rectangle of a group taken
        // apart keeps the group's orange; a graphic the document holds beside the one worked on).
        std::optional<plat::Color> fill = std::nullopt;
        // A graphic standing over the text, which runs on under it, until a command sets how
        // the text wraps round it or moves it into its paragraph's line (排版位置 → 尾随文字段
        // on one clear of the words): the text flows round it from then on.
        bool over_text = false;
        // A table or graphic put under the text (对象层次 → 在文字下): the lines run on over it,
        // written on it.
        bool behind_text = false;
        // A table the text flows past (绕排方式 → 右/下绕排): no longer in the lines' way, they
        // stand beside it as they do beside a graphic.
        bool text_beside = false;
        // A text box control (控件工具箱 → 文本框) put in a line: white in its sunken frame.
        bool control = false;
        // A text box drawn with the 文本框 tool: white inside a thin frame, the caret at its
        // top left waiting for its text.
        bool text_box = false;
        // Lines the learner drew on a table, each from `first` to `second`.
        std::vector<std::pair<plat::Point, plat::Point>> strokes = {};
        // Lines of a table's grid the learner took away with 擦线's eraser, each a cell's side.
        std::vector<std::pair<plat::Point, plat::Point>> erased = {};
        // What a dialog set: a graphic's or picture's line (its width, colour, dotted) and
        // shadow (where it falls), a table's borders (double, their width, none).
        int pen = 0;  // 0: the usual line
        std::optional<plat::Color> pen_color = std::nullopt;
        bool dotted = false;
        // The border round a graphic's box (对象属性's 边框位置, 边框宽度, 实线 and 虚线): the
        // sides it runs along (kLeftSide | ...), its width in pixels, dashed or solid.
        static constexpr unsigned kLeftSide = 1, kTopSide = 2, kRightSide = 4, kBottomSide = 8;
        unsigned frame_sides = 0;
        int frame_pen = 0;
        bool frame_dashed = false;
        plat::Point shadow = {0, 0};
        bool double_border = false;
        // A double border's whole width in pixels, its two lines and the gap between them (the
        // 线宽 typed at the page's scale); 0: the usual double line.
        int double_weight = 0;
        bool no_border = false;
        // The block of cells whose lines a dialog set (表框特征's 单元格 tab sets the cells
        // selected): its double and wider lines run round it and between its cells alone;
        // nullopt: the whole table's lines.
        std::optional<plat::Rect> lined = std::nullopt;
        // A table's style chosen in 表格外观 (首行全列式): its head row dark, its columns or rows
        // in bands as the style's name says. Empty or 无: the table's usual look.
        std::string style = {};
        bool ellipse = false;  // a picture cut to the ellipse inside its box (剪切 → 椭圆)
        bool grey = false;     // a picture shown in greys (颜色 → 灰度)
        // 选择外形 → 尺寸标注: its width and height marked along its foot and right side.
        bool dimensioned = false;
        // A picture being cut to a rectangle (剪切 → 矩形): the part kept, framed, with the
        // cropping marks at its corners and sides.
        std::optional<plat::Rect> crop = std::nullopt;
        // ... to the ellipse inside `crop` (剪切 → 椭圆 before the double click that cuts).
        bool crop_ellipse = false;
        // A picture cut to a rectangle: where the whole picture stood; `at` is the part kept.
        std::optional<plat::Rect> cut_from = std::nullopt;
    };
    // What a dialog put in the text or beside it: a field's result (on grey, as fields show), a
    // formula in its frame (its box empty where none was written), a comment's balloon in the
    // margin with a dotted line to its place, the page's number in its header or footer. `at` is
    // the top left of its place in the text (a page number's: of the header's or footer's band,
    // its left the number's place across the page, its top kPageNumberHeader or
    // kPageNumberFooter); a slide object (插入 → 对象 → 演示文稿对象 → 幻灯片) on a line of its own
    // whose top left is `at`, the text from there moved down below it, `text` its title
    // placeholder's words.
    struct Note {
        enum class Kind { Field, Formula, Comment, PageNumber, Slide };
        Kind kind;
        plat::Point at;
        std::string text;
    };
    std::vector<Note> notes;
    // The title the layout wizard (版面向导) put at the page's top: its words on the top line of a
    // frame of the size its 标题格式 set (in pixels), placed across it as its 对齐方式 says (居左,
    // 居中, 居右, 匀齐 or 全匀齐); the text moved down below the frame, whose top is `top`. The
    // page's number stands at the frame's foot on its right where the wizard numbers the pages
    // (its 显示页码 left ticked); empty where it does not.
    struct PageTitle {
        std::string text;
        plat::Size size;
        std::string align;
        int top;
        std::string page_number{};
    };
    std::optional<PageTitle> page_title;
    int zoom = 100;          // the percentage the page is shown at; 0: the whole page
    std::string document;    // the name the document was saved as; empty: the new document's
    bool guarded = false;    // the document protected: the status bar says so
    bool encrypted = false;  // the document encrypted (文件加密): the status bar says so
    std::string set_note;    // what a dialog set that the page does not draw: the status bar says
    // The document on the page: what the question works on, drawn under the frame's places. It
    // stays from the frame that first shows it until the operation changes it.
    std::vector<Thing> things;
    std::vector<plat::Rect> selection;  // text selected on the page, highlighted behind it
    // The selection idle, grey: the caret stands in a graphic's text (`Thing::typing`).
    bool selection_idle = false;
    std::vector<plat::Rect> links;     // text made a hyperlink: blue, underlined
    std::vector<plat::Rect> pictures;  // text pasted as a picture: framed as the picture's box
    std::vector<std::string> text;     // the page's lines, the heading first (none: the usual)
    PageShifts shifts;  // how they stand off the usual grid (WriterPicture::LineTops)
    // The caret where a command left it (Ctrl+End, 分页符), as the window shows it, the page
    // scrolled up by `scrolled` to show it; `page_break`: the top of the first line a page break
    // moved to a new page (0: none).
    std::optional<plat::Point> caret;
    int scrolled = 0;
    // Whether the scroll brought the document's end into view (Ctrl+End), the scroll bar's thumb
    // then at its foot; otherwise the thumb moved down as far as the page scrolled (the words 查找
    // found brought above its dialog).
    bool scrolled_to_end = true;
    // Where the ruler marks the paragraph's lines to begin and end (its left and right indents).
    std::optional<std::pair<int, int>> indents;
    std::vector<int> tab_stops;  // the left tab stops the learner set on the ruler, by their x
    int page_break = 0;
    bool backdrop = false;       // the page shows a picture under its text
    bool gradient = false;       // ... a gradient fill in place of the picture
    bool picture_again = false;  // ... the picture 选择图片 chose after another (an evening one)
    int picture_scale = 100;     // ... its size in percent of the page's (the 缩放 entry chosen)
    // How a line of the text is written where a style or the font dialog changed it.
    struct LineLook {
        int size = 13;
        bool bold = false;
        int spacing = 0;  // pixels put between its characters
        int struck = 0;   // lines drawn through it: 1 删除线, 2 双删除线
        // 上标 (1) or 下标 (-1): its characters smaller, raised above the line or sunk below.
        int script = 0;
        bool raised = false;     // 立体: each character stands on a grey shade
        bool hollow = false;     // 空心: each character drawn as its outline, white inside
        bool stretched = false;  // 全匀齐: its characters spread to the text's right edge
        // 首字下沉: the lines its first character drops over (the lines after it, up to that
        // many, start right of the character); 0: none.
        int drop = 0;
        bool heavy_drop = false;  // the drop cap in 黑体: drawn heavy, as the page draws 黑体
        // The font and size the toolbar's font box shows with the caret in the line ("黑体  三号"
        // for 标题 2); empty: the text's own, 宋体 五号.
        std::string font = {};
        // The 西文字体 its Latin letters and digits are written in ("Arial Black"); empty: the
        // text's own.
        std::string western = {};
        // The 中文字体 its Chinese characters are written in ("仿宋_GB2312"); empty: the text's
        // own 宋体.
        std::string face = {};
    };
    std::map<std::string, LineLook> looks;  // by the line's text
    // The toolbar's font box where the caret stands in (or the selection begins on) a line a
    // style gave its own font; empty: the text's own.
    std::string font_box;
    bool closed = false;     // every document closed: no page in the window
    bool exited = false;     // the program closed: its window gone, the desktop shows
    bool blank = false;      // a new document in front: an empty page, the caret at its top
    bool landscape = false;  // the page turned to landscape: its foot shows
    plat::Size paper{0, 0};  // the paper chosen, in millimetres; {0, 0}: A4
    // How far the margins set moved the text column's edges inwards (left, top, right, bottom).
    plat::Rect margins{0, 0, 0, 0};
    int columns = 1;  // the columns the text is set in (栏数): it flows down one, then the next
    // The first line set in them, the lines above it across the page (栏数 applied 插入点之后:
    // the caret's line); 0: the whole text.
    std::size_t columns_from = 0;
    bool tool_strip = false;   // the table toolbar shows below the ruler
    bool drawing_bar = false;  // ... as the 绘图 bar, whose 矩形 the steps press
    // The table bar's buttons the question presses for a command, by their place on the bar
    // (0 the first), each with the command's icon on every frame the bar shows; and the one
    // pressed in (a drawing tool the step before chose, the step of the frame drawing with it).
    std::vector<std::pair<int, ToolIcon>> strip_icons;
    std::optional<int> strip_pressed;
    std::vector<plat::Rect> format_bar;  // the boxes the frame makes on the formatting bar
    // The style the formatting bar's style box reads where the bar shows: the entry the frame's
    // own box opens on, and on the frames after a pick there the style picked (the bar stays).
    std::string format_style;
    std::vector<CommandButton> buttons;   // buttons the frame's steps press for a command
    WindowView window;                    // the bars, view and windows the steps before showed
    std::vector<DialogControl> controls;  // the dialog's controls, its marked places among them
    // The dialogs still open beneath the frame's dialog, the first opened first, each as the
    // learner left it: a dialog opened from another is drawn over it.
    struct Under {
        plat::Rect box;
        std::string title;
        std::vector<DialogControl> controls;
    };
    std::vector<Under> under;
};

// Where a page's number stands: in the header, at the page's top (the text below it moves
// down), or in the footer, at the foot of the page as the window shows it.
inline constexpr int kPageNumberHeader = 92;
inline constexpr int kPageNumberFooter = 552;
inline constexpr int kPageNumberWidth = 40;

// The rectangle of the two graphics grouped (over the ellipse's lower right), and as it stands
// on its own once the group is taken apart.
inline constexpr plat::Color kGroupRectangleFill = plat::RGB(250, 215, 150);

// What a slide object inserted into the text shows: its title placeholder, and its size.
inline constexpr std::string_view kSlideTitlePlaceholder = "单击此处添加标题";
inline constexpr int kSlideWidth = 176;
inline constexpr int kSlideHeight = 132;

// The formatting bar some frames show below the toolbar, over the ruler: the style, font and size
// boxes the frame makes stand on it.
inline constexpr plat::Rect kFormatBar{0, 77, 800, 101};

// The table toolbar some frames show at the top left of the page, and its buttons' pitch.
inline constexpr plat::Rect kToolStrip{4, 98, 236, 125};
inline constexpr int kToolStripButton = 23;
// A button pressed on the strip's row left of this is the table bar's (past the strip's end, on
// the bar lengthened to it).
inline constexpr int kStripReach = 260;
// The bar round it, its title strip ("表格和边框", "绘图") above the buttons.
inline constexpr plat::Rect kToolStripBar{kToolStrip.left, kToolStrip.top - 12, kToolStrip.right,
                                          kToolStrip.bottom};

struct PlaceName {
    std::string label;  // drawn beside or on the place ("确定", "剪切")
    std::string words;  // how a requirement names it ("“确定”", "工具栏上的“剪切”按钮")
    bool toolbar = false;
    bool button = false;     // a dialog button: drawn as a button with the label as its caption
    bool own_label = false;  // the place shows its name itself (a menu title): outlined only
};

// The dialog's title bar height.
inline constexpr int kDialogTitleHeight = 22;

// The highest a dialog's top stands: just below the menu bar, where a question's places reach
// over the toolbars. Other dialogs stand below the toolbars.
inline constexpr int kDialogHighest = 50;

FrameScene SceneOf(const questions::QuestionTable& table, int frame);

// The style method 1's `row` picks in the formatting bar's style box (1193's 文本); nullopt where
// it picks nothing there.
std::optional<std::string> StyleBoxChoice(const questions::QuestionTable& table,
                                          const questions::TableAction& row);

// The size method 1's `row` picks in the formatting bar's 字号 box (1115's 三号); nullopt where it
// picks nothing there.
std::optional<std::string> SizeBoxChoice(const questions::QuestionTable& table,
                                         const questions::TableAction& row);

// The boxes the first frame of method 1's way that makes any on the formatting bar makes there;
// empty where no frame does.
std::vector<plat::Rect> FormatBarBoxes(const questions::QuestionTable& table);

// Whether the formatting bar stands docked below the toolbar on frame `frame`, the ruler and page
// moved down its height: on every frame of a question whose frames make a box on it, as the
// program shows it from the start (1097's 正文, 1113's font box, 1115's size box).
bool FormatBarDocks(const questions::QuestionTable& table, int frame);

// The things under the places frame `frame` acts on (a table's cells one by one, text right-
// pressed as its own), without what earlier frames left on the page.
std::vector<FrameScene::Thing> PlacedThings(const questions::QuestionTable& table, int frame);

// The width and height (in the units its boxes show) the question's 对象属性 dialog opens with
// for the graphic, from the 宽度 and 高度 boxes its frames make; nullopt where they make none.
std::optional<std::pair<double, double>> SizeDialogOpensWith(const questions::QuestionTable& table);

// A graphic's or picture's `place` as the size its 对象属性 dialog opens with makes it (the
// dialog's figures are the graphic's); `place` itself where the frames make no such figures.
plat::Rect ProportionedAsSized(const questions::QuestionTable& table, DocThing kind,
                               const plat::Rect& place);

// Whether a row presses the find dialog's 查找下一处 (its picture btn_find): the dialog stays
// open, the words it found selected behind it.
bool FindsNext(const questions::QuestionTable& table, const questions::TableAction& row);

// Whether a row's press is one that any place of the page answers (most of the page).
bool AnywhereOnPage(const questions::TableAction& action);
// Whether a press's place `r` lies on the ruler, below the toolbar and above the page.
bool OnRuler(const plat::Rect& r);

// The red box of a row's place: the place the learner presses (`questions::PressPlace`: a menu
// title pressed is the title as the bar draws it), held to the page when any place of the page
// answers the press (it does not reach over the scroll bar or the status bar).
plat::Rect MarkOf(const questions::TableAction& action);

// Whether a row's press lands on the page's text or the selection bar left of it (not on the
// question's object, the ruler, a toolbar or the scroll bar).
bool OnPageText(const questions::QuestionTable& table, const questions::TableAction& action);

// Whether the row acts on the page rather than on a dialog of its frame.
bool ActsOnPage(const questions::QuestionTable& table, const questions::TableAction& action);

// The place of a row that acts on a place of the frame (press, release, double click, right
// press, the source of a drag, the start of a drawing).
PlaceName PlaceOf(const questions::QuestionTable& table, const questions::TableAction& action);

// The menu title (1 .. 10) a place on the menu bar lies on, by its centre; 0 off the bar.
int MenuTitleAt(const plat::Rect& place);
// The title whose press on the frame before leads to `frame`: its menu shows dropped down there.
// 0 for none.
int MenuOpenedOn(const questions::QuestionTable& table, int frame);

// The bare label of the command a menu-item or context-menu row gives ("页面设置", "插入表题");
// empty for another row.
std::string CommandLabel(const questions::TableAction& action);

// The title of the dialog frame `frame` shows, if it shows one.
std::optional<std::string> DialogTitleOf(const questions::QuestionTable& table, int frame);

// The title of the dialog beneath the one `action` presses in, as its frames show it, where the
// press closes both: a press in a dialog that a button of another opened and whose closing
// confirms both (`DialogOver::confirms`), leading to a frame with no dialog (1270's 确定 in
// 边框和底纹 closes 对象属性 too); nullopt for any other (the password asked again after the
// first dialog's own 确定).
std::optional<std::string> DialogClosedAlong(const questions::QuestionTable& table,
                                             const questions::TableAction& action);

// Frame `frame`'s dialogs alone (`dialog`, `dialog_title`, `controls`, `under`), without walking
// its page: what naming or marking a dialog's controls needs.
FrameScene DialogSceneOf(const questions::QuestionTable& table, int frame);

// The closing button of the dialog a row's frame shows, where the row is a press any place of the
// page answers (`AnywhereOnPage`) and the button lies in its place: with a dialog open the press
// that ends its work is on that button, not on the page behind it.
std::optional<plat::Rect> DialogCloserPressed(const questions::QuestionTable& table,
                                              const questions::TableAction& action);

// Whether the row acts on a place of the dialog its frame shows.
bool InDialog(const questions::QuestionTable& table, const questions::TableAction& action);

// The label of a box, check box, option button or list the frame makes, from its dialog's design.
std::string ControlLabel(const questions::QuestionTable& table, int frame,
                         const questions::ControlRef& ref);

}  // namespace content
