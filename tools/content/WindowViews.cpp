#include "tools/content/WindowViews.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/TextFormat.h"
#include "questions/TableAction.h"
#include "tools/content/CommandPlaces.h"
#include "tools/content/DialogSettings.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/RecentFiles.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using plat::Rect;
using plat::gfx::Canvas;
using questions::ActionKind;
using questions::TableAction;

constexpr int kWidth = 800;
constexpr int kRulerTop = 77;
constexpr int kPageLeft = 40;
constexpr int kStatusTop = kPageBottom;
// The document tabs' strip above the status bar, its tabs where the tables press them.
constexpr int kTabStripTop = 518;
constexpr int kHelpKey = 0x70;  // F1

constexpr plat::Color kFace = plat::RGB(236, 233, 216);
constexpr plat::Color kBarFace = plat::RGB(240, 238, 228);
constexpr plat::Color kEdge = plat::RGB(128, 128, 128);
constexpr plat::Color kInk = plat::RGB(0, 0, 0);
constexpr plat::Color kWhite = plat::RGB(255, 255, 255);
constexpr plat::Color kTitleBlue = plat::RGB(0, 84, 227);
constexpr plat::Color kPaleTitle = plat::RGB(122, 150, 223);
constexpr plat::Color kDesk = plat::RGB(160, 160, 160);
constexpr plat::Color kChosenTopic = plat::RGB(49, 106, 197);  // the help's topic chosen

void Text(Canvas& c, const std::string& text, const Rect& r, unsigned format, int size = 12,
          plat::Color color = kInk, bool bold = false) {
    WriterPicture::Label(c, text, r, format, size, bold, color);
}

// The commands that change the window, by the label the menus and context menus give them.
std::string ArrangementOf(const std::string& command) {
    for (const auto& [label, arrangement] :
         std::initializer_list<std::pair<const char*, const char*>>{{"重叠排列", "重叠排列"},
                                                                    {"重叠排列文件", "重叠排列"},
                                                                    {"水平平铺", "水平平铺"},
                                                                    {"水平排列文件", "水平平铺"},
                                                                    {"垂直平铺", "垂直平铺"},
                                                                    {"垂直排列文件", "垂直平铺"}}) {
        if (command == label) {
            return arrangement;
        }
    }
    return {};
}

bool IsView(const std::string& command) {
    return command == "大纲" || command == "Web版式" || command == "文档结构图" ||
           command == "任务窗格";
}

// The buttons of a floating bar: their glyphs and names (the controls a form bar inserts, and so
// on).
struct Glyph {
    const char* glyph;
    const char* name;
};
std::vector<Glyph> GlyphsOf(const std::string& bar) {
    if (bar == "窗体" || bar == "控件工具箱") {
        return {{"ab|", "文本框"}, {"✓", "复选框"},   {"○", "选项按钮"},
                {"▼", "组合框"},   {"□", "命令按钮"}, {"▤", "列表框"}};
    }
    if (bar == "邮件合并") {
        return {{"«»", "插入合并域"}, {"▤", "收件人"},       {"◀", "上一记录"},
                {"▶", "下一记录"},    {"✉", "合并到新文档"}, {"▦", "合并到打印机"}};
    }
    if (bar == "自选图形") {
        return {{"╲", "直线"},   {"□", "矩形"}, {"○", "椭圆"},
                {"△", "三角形"}, {"⇨", "箭头"}, {"☆", "星形"}};
    }
    if (bar == "审阅") {
        return {{"修", "修订"},      {"✓", "接受修订"},   {"×", "拒绝修订"},
                {"◀", "上一处修订"}, {"▶", "下一处修订"}, {"批", "插入批注"}};
    }
    if (bar == "停止录制") {
        return {{"■", "停止录制"}, {"‖", "暂停录制"}};
    }
    if (bar == "图片") {
        return {{"▣", "插入图片"}, {"☀", "增加亮度"}, {"◐", "增加对比度"},
                {"✂", "裁剪"},     {"↺", "向左旋转"}, {"▭", "设置图片格式"}};
    }
    return {{"▪", "按钮"}, {"▪", "按钮"}, {"▪", "按钮"}, {"▪", "按钮"}};
}

constexpr int kBarWidth = 160;
constexpr int kBarHeight = 42;
constexpr int kBarButtonTop = 16;  // a button's top below the bar's
constexpr int kBarPitch = 25;

// Button k of the bar at `box`: its buttons in rows as wide as the box holds (one row, six
// buttons, at the bar's usual width).
plat::Rect BarButtonBox(const Rect& box, std::size_t k) {
    const std::size_t columns = std::max(1, (box.Width() - 4 + kBarPitch - 23) / kBarPitch);
    const int x = box.left + 4 + static_cast<int>(k % columns) * kBarPitch;
    const int y = box.top + kBarButtonTop + static_cast<int>(k / columns) * kBarPitch;
    return {x, y, x + 23, y + 22};
}

void Button(Canvas& c, const Rect& r, const std::string& glyph, const std::string& name = {}) {
    c.FillRect(r, kBarFace);
    c.FrameRect(r, plat::RGB(190, 188, 178));
    // A button with an icon of its own shows it drawn; the others their glyph.
    if (const std::optional<ToolIcon> icon = BarButtonIcon(name)) {
        DrawToolIcon(c, *icon, {(r.left + r.right) / 2 - 8, (r.top + r.bottom) / 2 - 8});
        return;
    }
    // The glyph at the size that fits inside the button's edges; a caret at its end ("ab|", a
    // box to type in) drawn as a thin line after the letters, so that they keep a size to read.
    const bool caret = glyph.size() > 1 && glyph.back() == '|';
    const std::string letters = caret ? glyph.substr(0, glyph.size() - 1) : glyph;
    const int room = r.Width() - (caret ? 8 : 4);
    int size = 10;
    const auto width = [&letters](int points) {
        plat::gfx::Font font;
        font.size = points;
        return Canvas::MeasureText(font, letters).cx;
    };
    while (size > 7 && width(size) > room) {
        --size;
    }
    const plat::Color ink = plat::RGB(20, 60, 150);
    if (!caret) {
        Text(c, glyph, r, plat::DT_CENTER, size, ink);
        return;
    }
    const int left = (r.left + r.right) / 2 - (width(size) + 3) / 2;
    Text(c, letters, {left, r.top, left + width(size) + 1, r.bottom}, plat::DT_LEFT, size, ink);
    const int x = left + width(size) + 2;
    c.FillRect({x, r.top + 4, x + 1, r.bottom - 4}, ink);
}

void FloatingBar(Canvas& c, const Rect& box, const std::string& name,
                 const std::vector<Rect>& places, const std::string& tool) {
    c.FillRect(box, kBarFace);
    c.FrameRect(box, kEdge);
    const Rect title{box.left + 1, box.top + 1, box.right - 1, box.top + 14};
    c.FillRect(title, kTitleBlue);
    Text(c, name, {title.left + 4, title.top, title.right - 16, title.bottom}, plat::DT_LEFT, 10,
         kWhite);
    Text(c, "×", {title.right - 15, title.top, title.right, title.bottom}, plat::DT_CENTER, 10,
         kWhite);
    const std::vector<Glyph> glyphs = GlyphsOf(name);
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        Rect button = BarButtonBox(box, k);
        // The buttons of a bar a step presses on are as large as the place it presses, so that
        // the red box round the place goes round the whole button: that one at the place, the
        // others alike in the middle of their slots.
        for (const Rect& place : places) {
            if (Rect overlap; overlap.IntersectRect(
                    place, {box.left, box.top + kBarButtonTop, box.right, box.bottom})) {
                const plat::Point centre{(button.left + button.right) / 2,
                                         (button.top + button.bottom) / 2};
                const int row = button.top - (box.top + kBarButtonTop);
                const Rect fitted{centre.x - place.Width() / 2, place.top + row,
                                  centre.x - place.Width() / 2 + place.Width(), place.bottom + row};
                button = button.PtInRect(
                             {(place.left + place.right) / 2, (place.top + place.bottom) / 2})
                             ? place
                             : fitted;
            }
        }
        if (button.right <= box.right - 3 && button.bottom <= box.bottom - 3) {
            Button(c, button, glyphs[k].glyph, glyphs[k].name);
        }
        // The shape the learner draws next (the sample's questions draw a rectangle) stands
        // chosen on the 自选图形 bar: 矩形 pressed in.
        // So does a tool the step before chose, until a press puts it in (控件工具箱's 文本框).
        if ((name == "自选图形" && std::string(glyphs[k].name) == "矩形") ||
            (!tool.empty() && glyphs[k].name == tool)) {
            c.FillRect(button, plat::RGB(200, 215, 250));
            c.FrameRect(button, plat::RGB(20, 60, 150));
            Text(c, glyphs[k].glyph, button, plat::DT_CENTER, 10, plat::RGB(20, 60, 150));
        }
    }
}

// The small place a later step of the way (after step `from`) presses on the page: a bar shown
// at step `from` stands with one of its buttons there. nullopt where no step presses one.
std::optional<Rect> BarPlace(const questions::QuestionTable& table, const std::vector<int>& way,
                             std::size_t from) {
    for (std::size_t i = from + 1; i < way.size(); ++i) {
        for (const TableAction& row : table.actions) {
            const Rect r{row.rect.left, row.rect.top, row.rect.right + 1, row.rect.bottom + 1};
            if (row.frame != way[i] || row.kind != ActionKind::Press || r.Width() > 24 ||
                r.Height() > 24 || r.top < kPageTop + 20 || r.right > kScrollBarLeft ||
                DialogTitleOf(table, row.frame)) {
                continue;
            }
            return r;
        }
    }
    return std::nullopt;
}

// The room a control takes where the press after the one on the bar's button (at `place`, a
// later step of the way than `from`) puts it in right of the words it presses on the text: as
// wide as a control and a little more, down to a few pixels below the words' line for its
// handles. nullopt where no such press follows the button's.
std::optional<Rect> ControlAbove(const questions::QuestionTable& table, const std::vector<int>& way,
                                 std::size_t from, const Rect& place) {
    const auto step = [&table](int frame) -> const TableAction* {
        for (const TableAction& row : table.actions) {
            if (row.frame == frame && row.method == 1) {
                return &row;
            }
        }
        return nullptr;
    };
    for (std::size_t i = from + 1; i + 1 < way.size(); ++i) {
        const TableAction* on_bar = step(way[i]);
        if (on_bar == nullptr || on_bar->kind != ActionKind::Press ||
            !place.PtInRect({(on_bar->rect.left + on_bar->rect.right) / 2,
                             (on_bar->rect.top + on_bar->rect.bottom) / 2})) {
            continue;
        }
        const TableAction* next = step(way[i + 1]);
        if (next == nullptr || next->kind != ActionKind::Press || AnywhereOnPage(*next) ||
            !OnPageText(table, *next)) {
            return std::nullopt;
        }
        return Rect{next->rect.left, next->rect.top, next->rect.right + 100, next->rect.bottom + 8};
    }
    return std::nullopt;
}

// Where a bar shown at step `from` of the way stands: over the small place a later step presses
// on the page, that place on one of its buttons (the program's bar stood there), else at the
// page's right, below the bars shown before.
Rect PlaceBar(const questions::QuestionTable& table, const std::vector<int>& way, std::size_t from,
              std::size_t shown) {
    if (const std::optional<Rect> r = BarPlace(table, way, from)) {
        // The button centred across the place; it is drawn to the place's size.
        const int left = (r->left + r->right) / 2 - 11 - 4;
        const int top = r->top - kBarButtonTop;
        Rect box{left, top, left + kBarWidth, top + kBarHeight};
        while (box.right > kScrollBarLeft - 2) {
            box.left -= kBarPitch;
            box.right -= kBarPitch;
        }
        // Where the press after the button puts a control in right of words just above the
        // bar's row (1037's 文本框 after 查找与替换), the bar stands in two rows of three, clear
        // of the control and its handles.
        if (const std::optional<Rect> control = ControlAbove(table, way, from, *r);
            control && Rect().IntersectRect(box, *control)) {
            box.right = box.left + 4 + 3 * kBarPitch + 3;
            box.bottom = box.top + kBarHeight + kBarPitch;
        }
        return box;
    }
    const int top = 128 + static_cast<int>(shown) * 56;
    return {560, top, 560 + kBarWidth, top + kBarHeight};
}

// A document window of an arrangement: its title bar with its name and buttons, then the part of
// `page` it has room for, at the page's own size (the second document is a new, empty one).
void ChildWindow(Canvas& c, const Rect& box, const plat::gfx::Bitmap& page, bool front,
                 const std::string& name) {
    c.FillRect(box, kFace);
    c.FrameRect(box, kEdge);
    const Rect title{box.left + 1, box.top + 1, box.right - 1, box.top + 19};
    c.FillRect(title, front ? kTitleBlue : kPaleTitle);
    Text(c, name, {title.left + 6, title.top, title.right, title.bottom}, plat::DT_LEFT, 11, kWhite,
         true);
    // A window of its own has its own minimise, maximise and close buttons.
    int left = title.right - 3 * 18;
    for (const char* glyph : {"_", "□", "×"}) {
        const Rect button{left, title.top + 2, left + 16, title.bottom - 2};
        c.FillRect(button, kFace);
        c.FrameRect(button, kEdge);
        Text(c, glyph, button, plat::DT_CENTER, 10, kInk, true);
        left += 18;
    }
    const Rect body{box.left + 2, title.bottom + 1, box.right - 2, box.bottom - 2};
    // The page keeps its size: the window shows its top left part, clipped at the window's
    // scroll bar, which runs down the window's right edge at its own width.
    const int bar_width = page.Width() - kScrollBarLeft;
    const int shown = std::min(body.Width() - bar_width, kScrollBarLeft);
    c.BitBlt({body.left, body.top}, page, {0, 0, shown, std::min(body.Height(), page.Height())});
    c.StretchBlt({body.right - bar_width, body.top, body.right, body.bottom}, page,
                 {kScrollBarLeft, 0, page.Width(), page.Height()}, plat::gfx::StretchMode::kSmooth);
    if (!front) {
        // Its page, empty, where the page stands.
        const Rect sheet{body.left + kPageLeft + 1, body.top + 2, body.left + shown, body.bottom};
        c.FillRect(sheet, kWhite);
    }
}

void Arrange(Canvas& c, const std::string& arrangement, int bottom) {
    const plat::gfx::Bitmap page = c.Target().Crop({0, kPageTop, kWidth, bottom});
    c.FillRect({0, kRulerTop, kWidth, bottom}, plat::RGB(128, 128, 128));
    const int mid_y = (kRulerTop + bottom) / 2;
    const int mid_x = kWidth / 2;
    Rect front{0, kRulerTop, kWidth, mid_y};
    Rect back{0, mid_y, kWidth, bottom};
    if (arrangement == "垂直平铺") {
        front = {0, kRulerTop, mid_x, bottom};
        back = {mid_x, kRulerTop, kWidth, bottom};
    } else if (arrangement == "重叠排列") {
        // Cascaded: each window a title bar lower and to the right, the one in front last.
        back = {2, kRulerTop + 2, kWidth - 40, bottom - 24};
        front = {26, kRulerTop + 24, kWidth - 2, bottom - 2};
    }
    ChildWindow(c, back, page, false, "文档2");
    ChildWindow(c, front, page, true, "文档1");
    // The documents no longer fill the window: its title bar names the program alone.
    WriterPicture::ProgramTitle(c);
}

// 大纲: the text from the window's left, each paragraph with its outline mark, the outline bar
// over it in place of the ruler.
void Outline(Canvas& c, int bottom) {
    const plat::gfx::Bitmap text = c.Target().Crop({70, 96, kScrollBarLeft, bottom - 24});
    c.FillRect({0, kRulerTop, kScrollBarLeft, bottom}, kWhite);
    const Rect bar{0, kRulerTop, kScrollBarLeft, kRulerTop + 26};
    c.FillRect(bar, kBarFace);
    c.FrameRect(bar, kEdge);
    int x = 6;
    for (const char* glyph : {"←", "→", "↑", "↓", "+", "−"}) {
        Button(c, {x, bar.top + 2, x + 23, bar.bottom - 2}, glyph);
        x += 25;
    }
    Text(c, "显示级别：所有级别", {x + 10, bar.top, x + 200, bar.bottom}, plat::DT_LEFT, 11);
    c.BitBlt({34, bar.bottom + 8}, text);
    // A mark left of each paragraph: the heading, then the lines 26 pixels apart.
    const int shift = bar.bottom + 8 - 96;
    for (int y = 104 + shift; y + 10 < bottom; y = (y == 104 + shift ? 138 + shift : y + 26)) {
        const Rect mark{16, y + 7, 24, y + 15};
        c.FillRect(mark, y == 104 + shift ? kInk : plat::RGB(110, 110, 110));
    }
}

// The page's width, its left edge and the desk beside it included, as the page view shows it.
constexpr int kPageWidth = kScrollBarLeft - kPageLeft;

void DocumentMap(Canvas& c, int bottom) {
    const Rect pane{0, kPageTop, 190, bottom};
    // The pane pushes the page right: the page's left part (its margin and the text column's
    // start) shows beside it, the rest runs under the scroll bar, which the horizontal scroll
    // bar at the document's foot says. The ruler moves with the page.
    const int shift = pane.right - 20;
    const plat::gfx::Bitmap ruler =
        c.Target().Crop({0, kRulerTop, kScrollBarLeft - shift, kPageTop});
    c.BitBlt({shift, kRulerTop}, ruler);
    c.FillRect({0, kRulerTop, shift, kPageTop}, kBarFace);
    const plat::gfx::Bitmap page = c.Target().Crop({20, kPageTop, kScrollBarLeft - shift, bottom});
    c.BitBlt({pane.right, kPageTop}, page);
    WriterPicture::HorizontalScrollBar(c, {pane.right, bottom - 17, kScrollBarLeft, bottom},
                                       kScrollBarLeft - pane.right - 20, kPageWidth);
    c.FillRect(pane, kWhite);
    c.FrameRect(pane, kEdge);
    c.FillRect({pane.left + 1, pane.top + 1, pane.right - 1, pane.top + 20}, kBarFace);
    Text(c, "文档结构图", {pane.left + 6, pane.top + 1, pane.right, pane.top + 20}, plat::DT_LEFT,
         11);
    Text(c, "关于举办办公软件应用培训的通知",
         {pane.left + 8, pane.top + 26, pane.right - 2, pane.top + 44}, plat::DT_LEFT, 10,
         kTitleBlue);
    Text(c, "附：培训安排", {pane.left + 8, pane.top + 46, pane.right, pane.top + 64},
         plat::DT_LEFT, 10);
}

void TaskPane(Canvas& c, int bottom) {
    // The pane stands at the window's right, beside the ruler and the page: the document area
    // shrinks beside it, its scroll bar moving to the pane's left and the page showing its left
    // part (the rest is scrolled to).
    const Rect pane{600, kRulerTop, kWidth, bottom};
    const int scroll_left = pane.left - (kWidth - kScrollBarLeft);
    const plat::gfx::Bitmap bar = c.Target().Crop({kScrollBarLeft, kPageTop, kWidth, bottom});
    c.BitBlt({scroll_left, kPageTop}, bar);
    c.FillRect({scroll_left, kRulerTop, pane.left, kPageTop}, kBarFace);
    // The page's right side is cut off: the horizontal scroll bar at the document's foot.
    WriterPicture::HorizontalScrollBar(c, {0, bottom - 17, scroll_left, bottom},
                                       scroll_left - kPageLeft, kPageWidth);
    c.FillRect(pane, kBarFace);
    c.FrameRect(pane, kEdge);
    c.FillRect({pane.left + 1, pane.top + 1, pane.right - 1, pane.top + 22}, kTitleBlue);
    Text(c, "任务窗格", {pane.left + 8, pane.top + 1, pane.right, pane.top + 22}, plat::DT_LEFT, 11,
         kWhite, true);
    int y = pane.top + 32;
    for (const char* link : {"新建空白文档", "打开文档...", "根据模板新建..."}) {
        Text(c, link, {pane.left + 16, y, pane.right - 4, y + 20}, plat::DT_LEFT, 11, kTitleBlue);
        y += 26;
    }
}

void Tabs(Canvas& c, bool one_tab, const std::string& front) {
    const Rect strip{0, kTabStripTop, kWidth, kStatusTop};
    c.FillRect(strip, kFace);
    c.FrameRect({strip.left, strip.top, strip.right, strip.top + 1}, kEdge);
    const Rect tab{4, strip.top + 3, 84, strip.top + 30};
    c.FillRect(tab, kWhite);
    c.FrameRect(tab, kEdge);
    Text(c, one_tab ? "文档2" : front.empty() ? "文档1" : front, tab, plat::DT_CENTER);
    if (!one_tab) {
        const Rect other{tab.right + 2, tab.top + 2, tab.right + 82, tab.bottom};
        c.FrameRect(other, kEdge);
        Text(c, "文档2", other, plat::DT_CENTER);
    }
    // The scroll bar ends above the strip, its page buttons at its new foot.
    const auto button = [&c](int top, const char* glyph) {
        const Rect r{kScrollBarLeft + 1, top, kWidth - 3, top + 18};
        c.FillRect(r, plat::RGB(225, 234, 254));
        c.FrameRect(r, plat::RGB(150, 170, 210));
        Text(c, glyph, r, plat::DT_CENTER, 8, plat::RGB(77, 97, 133));
    };
    button(kTabStripTop - 57, "▼");
    button(kTabStripTop - 38, "▲▲");
    button(kTabStripTop - 19, "▼▼");
}

// A window standing over the document: its shadow, face, edge and blue title bar with its title
// (leaving `buttons` pixels at the bar's right for its buttons). Returns the title bar.
Rect RaisedWindow(Canvas& c, const Rect& box, const char* caption, int buttons) {
    c.FillRect({box.left + 4, box.top + 4, box.right + 4, box.bottom + 4}, plat::RGB(90, 90, 90));
    c.FillRect(box, kFace);
    c.FrameRect(box, kEdge);
    const Rect title{box.left + 1, box.top + 1, box.right - 1, box.top + 23};
    c.FillRect(title, kTitleBlue);
    Text(c, caption, {title.left + 8, title.top, title.right - buttons, title.bottom},
         plat::DT_LEFT, 12, kWhite, true);
    return title;
}

// The help window 帮助主题 opens over the document: its title bar, its bar of buttons, the contents
// in a pane at its left (the first book open, its first topic chosen) and that topic at its right.
void HelpWindow(Canvas& c) {
    const Rect box{120, 96, 744, 566};
    const Rect title = RaisedWindow(c, box, "Orvix 文字处理 帮助", 30);
    const Rect closer{title.right - 22, title.top + 2, title.right - 3, title.bottom - 2};
    c.FillRect(closer, plat::RGB(220, 80, 50));
    c.FrameRect(closer, kWhite);
    Text(c, "×", closer, plat::DT_CENTER, 11, kWhite, true);
    int x = box.left + 6;
    for (const char* button : {"隐藏", "后退", "前进", "打印", "选项"}) {
        const Rect r{x, title.bottom + 4, x + 46, title.bottom + 26};
        c.FillRect(r, kBarFace);
        c.FrameRect(r, plat::RGB(190, 188, 178));
        Text(c, button, r, plat::DT_CENTER, 11);
        x += 50;
    }
    const int top = title.bottom + 32;
    const Rect pane{box.left + 6, top + 22, box.left + 216, box.bottom - 6};
    x = pane.left;
    for (const char* tab : {"目录", "索引", "搜索"}) {
        const Rect r{x, top, x + 52, top + 22};
        c.FillRect(r, x == pane.left ? kWhite : kFace);
        c.FrameRect(r, kEdge);
        Text(c, tab, r, plat::DT_CENTER, 11);
        x += 54;
    }
    c.FillRect(pane, kWhite);
    c.FrameRect(pane, kEdge);
    int y = pane.top + 8;
    const std::pair<const char*, int> topics[] = {
        {"▣ 入门", 0},           {"□ 新建与保存文档", 1}, {"□ 输入与编辑文本", 1},
        {"□ 设置字体与段落", 1}, {"▣ 表格", 0},           {"▣ 图形与对象", 0},
        {"▣ 页面设置与打印", 0}, {"▣ 窗口与视图", 0},     {"▣ 常见问题", 0}};
    for (const auto& [topic, level] : topics) {
        const Rect line{pane.left + 8 + level * 16, y, pane.right - 4, y + 20};
        if (y == pane.top + 8 + 22) {
            c.FillRect({line.left - 2, line.top, line.right, line.bottom}, kChosenTopic);
            Text(c, topic, line, plat::DT_LEFT, 11, kWhite);
        } else {
            Text(c, topic, line, plat::DT_LEFT, 11);
        }
        y += 22;
    }
    const Rect page{pane.right + 6, top, box.right - 6, box.bottom - 6};
    c.FillRect(page, kWhite);
    c.FrameRect(page, kEdge);
    Text(c, "新建与保存文档", {page.left + 14, page.top + 10, page.right - 8, page.top + 36},
         plat::DT_LEFT, 15, kTitleBlue, true);
    y = page.top + 46;
    for (const char* said :
         {"单击“文件”菜单中的“新建”，或单击工具栏上的", "“新建”按钮，可以新建一个空白文档。",
          "单击“文件”菜单中的“保存”，或按Ctrl+S键，", "可以保存正在编辑的文档。第一次保存时，",
          "程序会打开“另存为”对话框，请输入文件名，", "选择保存位置，然后单击“保存”。", "",
          "相关主题：", "    打开文档", "    另存为其他格式"}) {
        Text(c, said, {page.left + 14, y, page.right - 8, y + 20}, plat::DT_LEFT, 12,
             std::string(said).rfind("    ", 0) == 0 ? kTitleBlue : kInk);
        y += 24;
    }
}

// The proofreading done: the program's message over the page saying so, with its 确定.
void Proofread(Canvas& c) {
    const Rect box{270, 260, 530, 370};
    RaisedWindow(c, box, "Orvix 文字处理", 0);
    const Rect sign{box.left + 20, box.top + 38, box.left + 48, box.top + 66};
    c.FillRect(sign, kTitleBlue);
    Text(c, "i", sign, plat::DT_CENTER, 16, kWhite, true);
    Text(c, "拼写和语法检查已完成。", {sign.right + 12, sign.top, box.right - 10, sign.bottom},
         plat::DT_LEFT, 12);
    const Rect ok{(box.left + box.right) / 2 - 36, box.bottom - 34, (box.left + box.right) / 2 + 36,
                  box.bottom - 10};
    c.FillRect(ok, kFace);
    c.FrameRect(ok, plat::RGB(0, 60, 116));
    Text(c, "确定", ok, plat::DT_CENTER, 12);
}

// What the print dialog's steps chose beyond one copy of every page: the copies typed (份数),
// the current page alone or the page range's page, the odd or even pages picked from its 打印
// list.
std::string PrintedOf(const DialogSettings& print) {
    std::string printed;
    if (const int copies = print.Number("份数"); copies > 1) {
        printed = "共 " + std::to_string(copies) + " 份";
    }
    for (const char* pages : {"当前页", "奇数页", "偶数页"}) {
        if (print.Chose(pages)) {
            printed += (printed.empty() ? "" : "，") + std::string(pages);
        }
    }
    // 页码范围's box holds the page the insertion point was on, the document's one page.
    if (print.Chose("页码范围")) {
        printed += (printed.empty() ? "" : "，") + std::string("第 1 页");
    }
    return printed;
}

// A button of the windows drawn here: its face, its dark edge and its caption.
void PlainButton(Canvas& c, const Rect& r, const std::string& caption) {
    c.FillRect(r, kFace);
    c.FrameRect(r, plat::RGB(0, 60, 116));
    Text(c, caption, r, plat::DT_CENTER, 12);
}

// Printing to a file, the program first asks for the file's name: its 打印到文件 dialog over the
// page, the 文件名 box empty for the learner to type in, nothing printed yet.
void PrintToFile(Canvas& c) {
    const Rect box = kPrintToFileBox;
    RaisedWindow(c, box, "打印到文件", 0);
    Text(c, "文件名:", {box.left + 20, box.top + 44, box.left + 80, box.top + 66}, plat::DT_LEFT,
         12);
    const Rect name{box.left + 80, box.top + 44, box.right - 20, box.top + 66};
    c.FillRect(name, kWhite);
    c.FrameRect(name, kEdge);
    c.FillRect({name.left + 4, name.top + 4, name.left + 5, name.bottom - 4}, kInk);
    PlainButton(c, {box.right - 180, box.bottom - 36, box.right - 105, box.bottom - 13}, "确定");
    PlainButton(c, {box.right - 95, box.bottom - 36, box.right - 20, box.bottom - 13}, "取消");
}

// The printing's box: the document and the printer it goes to, its progress on a bar.
void PrintingBox(Canvas& c, const Rect& box, const std::string& printed) {
    RaisedWindow(c, box, "正在打印", 0);
    Text(c, "正在打印“文档1”" + (printed.empty() ? std::string() : "，" + printed),
         {box.left + 20, box.top + 32, box.right - 10, box.top + 52}, plat::DT_LEFT, 12);
    Text(c, "打印机：默认打印机", {box.left + 20, box.top + 54, box.right - 10, box.top + 74},
         plat::DT_LEFT, 12);
    const Rect bar{box.left + 20, box.top + 80, box.right - 20, box.top + 96};
    c.FillRect(bar, kWhite);
    c.FrameRect(bar, kEdge);
    for (int x = bar.left + 2; x + 8 <= bar.left + bar.Width() * 3 / 5; x += 10) {
        c.FillRect({x, bar.top + 2, x + 8, bar.bottom - 2}, plat::RGB(60, 170, 60));
    }
    const Rect cancel{(box.left + box.right) / 2 - 36, box.bottom - 34,
                      (box.left + box.right) / 2 + 36, box.bottom - 10};
    PlainButton(c, cancel, "取消");
}

// The document printing: the program's message over the page, naming the document and the
// printer, its progress on a bar, and the printer's sign with "正在打印…" on the status bar.
// Printed to a file, the document goes to no printer: the program asks for the file's name.
void Printing(Canvas& c, bool to_file, const std::string& printed, bool shown) {
    const Rect box{260, 250, 540, 390};
    if (to_file) {
        PrintToFile(c);
        return;
    }
    if (shown) {
        PrintingBox(c, box, printed);
    }
    // The status bar: the printer's sign and what it does.
    const Rect sign{420, kStatusTop + 4, 440, kStatusTop + 22};
    c.FillRect({sign.left + 4, sign.top, sign.right - 4, sign.top + 6}, kWhite);
    c.FrameRect({sign.left + 4, sign.top, sign.right - 4, sign.top + 6}, kInk);
    c.FillRect({sign.left, sign.top + 6, sign.right, sign.top + 14}, plat::RGB(120, 120, 120));
    c.FrameRect({sign.left, sign.top + 6, sign.right, sign.top + 14}, kInk);
    c.FillRect({sign.left + 4, sign.top + 14, sign.right - 4, sign.bottom}, kWhite);
    c.FrameRect({sign.left + 4, sign.top + 12, sign.right - 4, sign.bottom}, kInk);
    Text(c, printed.empty() ? std::string("正在打印…") : "正在打印（" + printed + "）…",
         {sign.right + 6, kStatusTop + 2, sign.right + 200, kStatusTop + 24}, plat::DT_LEFT, 11);
}

}  // namespace

std::vector<plat::Rect> BarsOverThePage(const questions::QuestionTable& table) {
    std::vector<plat::Rect> boxes;
    if (table.empty_template) {
        return boxes;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    for (std::size_t i = 0; i < way.size(); ++i) {
        for (const TableAction& row : table.actions) {
            if (row.frame != way[i] || row.method != 1 || row.kind != ActionKind::MenuItem) {
                continue;
            }
            const std::string command = CommandLabel(row);
            const std::vector<std::string> panels = row.item.PanelsOnTheWay();
            if ((!panels.empty() && panels.back() == "03_05" && command != "常用" &&
                 command != "格式" && command != "自定义" && command != "表格和边框") ||
                command == "标记" || command == "自选图形") {
                boxes.push_back(PlaceBar(table, way, i, boxes.size()));
            }
            break;
        }
    }
    return boxes;
}

WindowView WindowViewOf(const questions::QuestionTable& table, int frame) {
    WindowView view;
    if (table.empty_template) {
        return view;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    // A press on the vertical scroll bar's 下一页 (the place's name tells it by the same rule).
    const auto next_page = [&table](const TableAction& row) {
        return row.kind == ActionKind::Press && row.rect.left >= kScrollBarLeft &&
               row.rect.top >= kScrollBarFoot && !DialogTitleOf(table, row.frame);
    };
    DialogSettings printed;  // what the print dialog's steps choose, on the way to its 确定
    for (const int f : way) {
        const bool in_print = DialogTitleOf(table, f) == "打印";
        for (const TableAction& row : table.actions) {
            if (row.frame == f && row.method == 1 && next_page(row)) {
                view.pages = 2;
            }
            if (row.frame == f && row.method == 1 && in_print) {
                AddSetting(table, row, printed);
            }
        }
    }
    // A document printed by its odd or even pages has pages of both: the notice and its second
    // page, the form its readers hand in.
    if (printed.Chose("奇数页") || printed.Chose("偶数页")) {
        view.pages = 2;
    }
    DialogSettings print;  // what the steps in the print dialog chose
    for (std::size_t i = 0; i < way.size(); ++i) {
        const int f = way[i];
        if (f == frame) {
            break;
        }
        const TableAction* step = nullptr;
        for (const TableAction& row : table.actions) {
            if (row.frame == f && row.method == 1) {
                step = &row;
                break;
            }
        }
        if (step == nullptr) {
            continue;
        }
        if (DialogTitleOf(table, f) == "打印") {
            AddSetting(table, *step, print);
        }
        const std::string command = CommandLabel(*step);
        view.recent_files = command == "最近使用的文件";
        // The control's tool stays chosen while the presses on the text put the control in and
        // leave it; a press anywhere on the page ends the putting in, the button popping up.
        if (step->kind != ActionKind::Press || AnywhereOnPage(*step) || !OnPageText(table, *step)) {
            view.tool.clear();
        }
        if (step->kind == ActionKind::Press) {
            const Rect r{step->rect.left, step->rect.top, step->rect.right + 1,
                         step->rect.bottom + 1};
            // (With words selected the control goes in at once: nothing stays chosen.)
            const TableAction* next = nullptr;
            for (const TableAction& row : table.actions) {
                if (i + 1 < way.size() && row.frame == way[i + 1] && row.method == 1) {
                    next = next == nullptr ? &row : next;
                }
            }
            const bool puts_in =
                next != nullptr && next->kind == ActionKind::Press && OnPageText(table, *next);
            if (const std::optional<BarButton> b = BarButtonAt(view, r);
                b && b->name == "文本框" && puts_in) {
                view.tool = b->name;
            }
        }
        const std::vector<std::string> panels = step->kind == ActionKind::MenuItem
                                                    ? step->item.PanelsOnTheWay()
                                                    : std::vector<std::string>{};
        if (!panels.empty() && panels.back() == "03_05" && command != "常用" && command != "格式" &&
            command != "自定义" && command != "表格和边框") {
            // A bar's item shows the bar, or hides it when it shows already.
            const auto shown = std::find(view.toolbars.begin(), view.toolbars.end(), command);
            if (shown == view.toolbars.end()) {
                view.bar_boxes.push_back(PlaceBar(table, way, i, view.toolbars.size()));
                if (const std::optional<Rect> place = BarPlace(table, way, i)) {
                    view.bar_places.push_back(*place);
                }
                view.toolbars.push_back(command);
            } else {
                view.bar_boxes.erase(view.bar_boxes.begin() + (shown - view.toolbars.begin()));
                view.toolbars.erase(shown);
            }
        } else if (IsView(command)) {
            view.view = view.view == command && command != "大纲" && command != "Web版式"
                            ? std::string()
                            : command;
        } else if (command == "标记") {
            // 标记 shows the revisions' marks and the 审阅 bar that works on them; again, hides
            // both.
            const auto shown = std::find(view.toolbars.begin(), view.toolbars.end(), "审阅");
            if (shown == view.toolbars.end()) {
                view.bar_boxes.push_back(PlaceBar(table, way, i, view.toolbars.size()));
                if (const std::optional<Rect> place = BarPlace(table, way, i)) {
                    view.bar_places.push_back(*place);
                }
                view.toolbars.push_back("审阅");
            } else {
                view.bar_boxes.erase(view.bar_boxes.begin() + (shown - view.toolbars.begin()));
                view.toolbars.erase(shown);
            }
        } else if (next_page(*step)) {
            view.page = std::min(view.page + 1, view.pages);
        } else if (command == "显示网格线") {
            view.grid = !view.grid;
        } else if (command == "页面") {
            view.view.clear();
        } else if (!ArrangementOf(command).empty()) {
            view.arrangement = ArrangementOf(command);
        } else if (command == "自选图形" && std::find(view.toolbars.begin(), view.toolbars.end(),
                                                      command) == view.toolbars.end()) {
            // 自选图形 shows its bar of shapes, the one to draw chosen.
            view.bar_boxes.push_back(PlaceBar(table, way, i, view.toolbars.size()));
            if (const std::optional<Rect> place = BarPlace(table, way, i)) {
                view.bar_places.push_back(*place);
            }
            view.toolbars.push_back(command);
        } else if (i + 1 < way.size() && DialogTitleOf(table, f) == "录制新宏" &&
                   !DialogTitleOf(table, way[i + 1]) && PlaceOf(table, *step).label == "确定") {
            // 录制新宏's 确定 starts the recording: the bar that stops it shows, and the sign.
            view.recording = true;
            view.bar_boxes.push_back(PlaceBar(table, way, i, view.toolbars.size()));
            if (const std::optional<Rect> place = BarPlace(table, way, i)) {
                view.bar_places.push_back(*place);
            }
            view.toolbars.push_back("停止录制");
        } else if (command == "帮助主题" || (step->kind == ActionKind::Key &&
                                             step->vk == kHelpKey && step->modifiers == 0)) {
            view.help = true;
        } else if (DialogTitleOf(table, f) == "打印" &&
                   (step->kind == ActionKind::ButtonClick
                        ? ControlLabel(table, f, step->trigger)
                        : PlaceOf(table, *step).label) == "确定") {
            // (A print dialog the 确定 leaves open for its 关闭 stands over the message.)
            view.printing = true;
            view.printed = PrintedOf(print);
        } else if (DialogTitleOf(table, f) == "正在打印") {
            view.printing_box = false;  // closed: the printing goes on behind the sign
        } else if (step->kind == ActionKind::CheckClick && DialogTitleOf(table, f) == "打印" &&
                   ControlLabel(table, f, step->trigger) == "打印到文件") {
            view.to_file = !view.to_file;
        } else if (step->kind == ActionKind::ButtonClick && DialogTitleOf(table, f) == "校对级别" &&
                   i + 1 < way.size() && !DialogTitleOf(table, way[i + 1])) {
            view.proofread = true;
        }
    }
    // (A frame that shows the printing's box as a dialog draws it there.)
    if (view.printing && DialogTitleOf(table, frame) == "正在打印") {
        view.printing_box = false;
    }
    return view;
}

std::vector<std::string> BarGlyphs() {
    std::vector<std::string> glyphs = {"←", "→", "↑", "↓", "+", "−"};  // the outline bar's
    for (const char* bar : {"窗体", "邮件合并", "自选图形", "审阅", "停止录制", "图片", ""}) {
        for (const Glyph& g : GlyphsOf(bar)) {
            if (!BarButtonIcon(g.name)) {
                glyphs.emplace_back(g.glyph);
            }
        }
    }
    return glyphs;
}

std::optional<BarButton> BarButtonAt(const WindowView& view, const plat::Rect& place) {
    const plat::Point centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    for (std::size_t n = view.toolbars.size(); n-- > 0;) {
        const std::vector<Glyph> glyphs = GlyphsOf(view.toolbars[n]);
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            if (BarButtonBox(view.bar_boxes[n], k).PtInRect(centre)) {
                return BarButton{glyphs[k].name, "“" + view.toolbars[n] + "”工具栏上的“" +
                                                     glyphs[k].name + "”按钮"};
            }
        }
    }
    return std::nullopt;
}

void DrawWindowView(Canvas& c, const WindowView& view, const std::optional<plat::Rect>& tabs,
                    bool one_tab, const std::string& front) {
    const int bottom = tabs ? kTabStripTop : kStatusTop;
    if (tabs) {
        Tabs(c, one_tab, front);
    }
    if (view.view == "大纲") {
        Outline(c, bottom);
    } else if (view.view == "Web版式") {
        // The page without its edges: the text runs over the whole width, white from the ruler
        // down (the page's top edge goes too).
        c.FillRect({0, kPageTop, kPageLeft, bottom}, kWhite);
        c.FillRect({kPageLeft, kPageTop, kScrollBarLeft, kPageTop + 4}, kWhite);
    } else if (view.view == "文档结构图") {
        DocumentMap(c, bottom);
    } else if (view.view == "任务窗格") {
        TaskPane(c, bottom);
    }
    if (view.grid && view.view.empty()) {
        // Dotted, faint, across the text's column: the text reads through them.
        constexpr int kHalfLine = 13;
        for (int y = kPageTop + 2 * kHalfLine; y < bottom - 4; y += kHalfLine) {
            for (int x = kPageLeft + 40; x < kScrollBarLeft - 40; x += 2) {
                c.FillRect({x, y, x + 1, y + 1}, plat::RGB(170, 170, 170));
            }
        }
    }
    if (view.page > 1) {
        WriterPicture::NextPage(c, bottom);
    }
    if (!view.arrangement.empty()) {
        Arrange(c, view.arrangement, bottom);
    }
    for (std::size_t n = 0; n < view.toolbars.size(); ++n) {
        FloatingBar(c, view.bar_boxes[n], view.toolbars[n], view.bar_places, view.tool);
    }
    if (view.recording) {
        // The status bar's 录制 sign, lit while a macro is recorded.
        const Rect sign{470, kStatusTop + 3, 510, kStatusTop + 23};
        c.FrameRect(sign, kEdge);
        Text(c, "录制", sign, plat::DT_CENTER, 11, kInk, true);
    }
    if (view.printing) {
        Printing(c, view.to_file, view.printed, view.printing_box);
    }
    if (view.proofread) {
        Proofread(c);
    }
    if (view.help) {
        HelpWindow(c);
    }
    if (view.recent_files) {
        DrawRecentFiles(c);
    }
}

void DrawWindowRound(Canvas& c, const FrameScene& scene) {
    // The bars and the view the steps turned on: their buttons stand pressed in.
    std::vector<std::string> on = scene.window.toolbars;
    if (!scene.window.view.empty()) {
        on.push_back(scene.window.view);
    }
    // A picture framed for cropping: the 图片 bar's crop button stays pressed in until the
    // double click cuts it.
    for (const FrameScene::Thing& thing : scene.things) {
        if (thing.crop) {
            on.push_back(thing.crop_ellipse ? "椭圆" : "矩形");
        }
    }
    DrawCommandButtons(c, scene.buttons, scene.tool_strip, on);
    std::optional<Rect> tabs;
    bool one_tab = false;
    std::string front;
    for (const FrameScene::Thing& thing : scene.things) {
        if (thing.kind == DocThing::Tabs) {
            tabs = thing.at;
            one_tab = thing.cleared;
            front = thing.caption;
        }
    }
    DrawWindowView(c, scene.window, tabs, one_tab, front);
}

}  // namespace content
