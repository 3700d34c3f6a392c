#include "tools/content/WriterPicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DropPanel.h"
#include "tools/content/GradientTab.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PageText.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WatermarkGroups.h"
#include "tools/content/WindowLayout.h"

namespace content {

namespace {

using plat::Rect;
using plat::gfx::Brush;
using plat::gfx::Canvas;
using plat::gfx::Pen;

constexpr plat::Color kFace = plat::RGB(236, 233, 216);
constexpr plat::Color kTitleBlue = plat::RGB(0, 84, 227);
constexpr plat::Color kInk = plat::RGB(0, 0, 0);
constexpr plat::Color kWhite = plat::RGB(255, 255, 255);
// The light blue the sample's graphics are filled with until the learner gives them a fill.
constexpr plat::Color kGraphicFill = plat::RGB(150, 190, 240);
constexpr plat::Color kEdge = plat::RGB(128, 128, 128);
// A list's entry chosen: white on the system's highlight.
constexpr plat::Color kChosen = plat::RGB(49, 106, 197);
// A dialog's control not in use: grey words on the dialog's face.
constexpr plat::Color kGreyedInk = plat::RGB(172, 168, 153);
constexpr plat::Color kGreyedFace = kFace;
constexpr int kCellTextSize = 11;  // a table cell's text

const char* const kPageText[] = {
    "关于举办办公软件应用培训的通知",
    "各部门：",
    "    为提高员工使用办公软件的水平，公司定于下月举办文字处理培训。",
    "培训内容包括文档的新建与保存、文本的编辑与排版、表格的制作、",
    "图形与图片的插入以及页面设置与打印。请各部门组织员工按时参加。",
    "    培训时间：每周二、周四下午两点至四点。",
    "    培训地点：公司三楼第二会议室。",
    "                                                  人力资源部",
    "                                                  二〇一五年四月二日",
    "附：培训安排",
    "    第一周  文档的新建、打开与保存",
    "    第二周  文本的输入、修改、查找与替换",
    "    第三周  字体、段落与页面格式",
    "    第四周  表格的插入与编辑",
    "    第五周  图形、图片与文本框",
    "    第六周  页面设置、预览与打印",
    "    请参加培训的员工于本周五前向部门负责人报名。",
    "    联系电话：内线 8021。",
};

void Text(Canvas& c, const std::string& text, const Rect& r, unsigned format, int size = 12,
          bool bold = false, plat::Color color = kInk) {
    WriterPicture::Label(c, text, r, format, size, bold, color);
}

// A table cell's text centred in `cell`; text wider than the cell wraps onto lines stacked in
// its middle where the cell is tall enough to hold them (the rows of a table made narrower
// grow to), else it stays on one line.
void CellText(Canvas& c, const std::string& text, const Rect& cell, bool bold, plat::Color color) {
    const std::vector<std::string> lines =
        WriterPicture::TableTextLines(text, cell.Width() - WriterPicture::kTableTextPad);
    const int line = WriterPicture::kTableLineHeight;
    if (lines.size() == 1 || line * static_cast<int>(lines.size()) > cell.Height()) {
        Text(c, text, cell, plat::DT_CENTER, kCellTextSize, bold, color);
        return;
    }
    // A character wider than its column is cut off at the cell's borders.
    const plat::gfx::Region clip = c.GetClipRegion();
    c.IntersectClipRect({cell.left + 1, cell.top + 1, cell.right, cell.bottom});
    int top = (cell.top + cell.bottom - line * static_cast<int>(lines.size())) / 2;
    for (const std::string& words : lines) {
        Text(c, words, {cell.left, top, cell.right, top + line}, plat::DT_CENTER, kCellTextSize,
             bold, color);
        top += line;
    }
    c.SelectClipRegion(clip);
}

// The eight handles of a selected or cropped object: its corners and the middles of its sides.
std::array<plat::Point, 8> HandlePoints(const Rect& r) {
    const int mx = (r.left + r.right) / 2;
    const int my = (r.top + r.bottom) / 2;
    return {{{r.left, r.top},
             {mx, r.top},
             {r.right - 1, r.top},
             {r.left, my},
             {r.right - 1, my},
             {r.left, r.bottom - 1},
             {mx, r.bottom - 1},
             {r.right - 1, r.bottom - 1}}};
}

// A double border on the grid lines of `set` (the whole table or the block it was set for):
// each line a band `weight` wide, centred on the grid line, of two `line`-wide strokes with the
// gap between them. Where a band would stand past the table's edge it moves in, so the border
// lies on the cells' edges and never outside the table; where bands cross, their gaps run into
// one another as a double line's do.
void DoubleLines(Canvas& c, const Rect& table, const Rect& set, const std::vector<int>& cols,
                 const std::vector<int>& rows, int line, int weight) {
    std::vector<int> xs;
    std::vector<int> ys;
    const int half = weight / 2;
    for (const int x : cols) {
        if (x >= set.left && x <= set.right) {
            xs.push_back(std::clamp(x, table.left + half, table.right - weight + half));
        }
    }
    for (const int y : rows) {
        if (y >= set.top && y <= set.bottom) {
            ys.push_back(std::clamp(y, table.top + half, table.bottom - weight + half));
        }
    }
    if (xs.empty() || ys.empty()) {
        return;
    }
    // `inset` 0 gives the bands, `line` the gaps inside them.
    const auto draw = [&](int inset, plat::Color color) {
        for (const int x : xs) {
            c.FillRect({x - half + inset, ys.front() - half + inset, x - half + weight - inset,
                        ys.back() - half + weight - inset},
                       color);
        }
        for (const int y : ys) {
            c.FillRect({xs.front() - half + inset, y - half + inset,
                        xs.back() - half + weight - inset, y - half + weight - inset},
                       color);
        }
    };
    draw(0, kInk);
    draw(line, kWhite);
}

}  // namespace

void WriterPicture::Label(plat::gfx::Canvas& c, const std::string& text, const plat::Rect& r,
                          unsigned format, int size, bool bold, plat::Color color) {
    plat::gfx::Font font;
    font.size = size;
    font.bold = bold;
    c.SelectFont(font);
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    c.SetTextColor(color);
    c.DrawText(text, r, format | plat::DT_SINGLELINE | plat::DT_VCENTER);
}

namespace {

constexpr int kPageTextTop = 104;
constexpr plat::Color kLinkBlue = plat::RGB(0, 0, 238);  // a hyperlink's text

// The characters from `first` on, whose lefts (and the last one's end) are `lefts`, spread
// evenly so that the last ends at `right`.
void Stretch(std::vector<int>& lefts, std::size_t first, int right) {
    const int gaps = static_cast<int>(lefts.size()) - static_cast<int>(first) - 2;
    const int spare = right - lefts.back();
    if (gaps <= 0 || spare <= 0) {
        return;
    }
    for (std::size_t k = first; k < lefts.size(); ++k) {
        const int n = static_cast<int>(k - first);
        lefts[k] += spare * std::min(n, gaps) / gaps;
    }
}

// Where the characters of `line` stand written as `look` has them, and where the last ends: each
// as wide as its font draws it, `look.spacing` after it; the line's leading spaces keep their
// width.
// The size a line's characters are written in: two thirds of its own above or below the line
// (上标, 下标).
int WrittenSize(const FrameScene::LineLook& look) {
    return look.script != 0 ? std::max(9, look.size * 2 / 3) : look.size;
}

// How far a line's characters stand below their usual place: raised above the line (上标) to
// the top of its usual characters, sunk below it (下标) to their foot.
int ScriptDrop(const FrameScene::LineLook& look) {
    return look.script > 0 ? -4 : look.script < 0 ? 5 : 0;
}

// Whether character `ch` of a line is in a 中文字体 of the brush (仿宋, 楷体): written upright in
// the desk's brush face (AR PL UKai) where it is installed; without it, the desk has only its
// sans CJK face, and the slant of those faces' strokes stands for them, the text visibly set in
// another face than the page's own.
bool InBrushFace(const FrameScene::LineLook& look, const std::string& ch) {
    return ch.size() > 1 && (look.face.rfind("仿宋", 0) == 0 || look.face.rfind("楷体", 0) == 0);
}

// The font character `ch` of a line is written in as `look` has it: a Latin letter or digit in
// its 西文字体 (the desk's faces standing in for the program's: a heavy sans for Arial Black, a
// sans for Arial, a serif for the others), else in the text's own.
plat::gfx::Font CharFont(const FrameScene::LineLook& look, const std::string& ch, int size) {
    plat::gfx::Font font;
    font.size = size;
    font.bold = look.bold;
    if (InBrushFace(look, ch)) {
        plat::gfx::Font brush = font;
        brush.family = plat::gfx::kCjkBrushFontFamily;
        return Canvas::HasGlyphs(brush, ch) ? brush : font;
    }
    if (look.western.empty() || ch.size() != 1 ||
        std::isalnum(static_cast<unsigned char>(ch[0])) == 0) {
        return font;
    }
    const bool black = look.western.find("Black") != std::string::npos;
    const bool sans = black || look.western.rfind("Arial", 0) == 0 || look.western == "Verdana" ||
                      look.western == "Tahoma";
    font.family = sans ? "DejaVu Sans" : "DejaVu Serif";
    font.bold = font.bold || black;
    return font;
}

// Character `ch` written in `font` and `color` in `r`, leant right: each row of it moved by a
// fifth of its height above the box's foot.
void LeantText(Canvas& c, const std::string& ch, const Rect& r, const plat::gfx::Font& font,
               plat::Color color) {
    const int lean = r.Height() / 5;
    plat::gfx::Bitmap written;
    if (!written.Create(Canvas::MeasureText(font, ch).cx + 2, r.Height())) {
        return;
    }
    {
        Canvas w(written);
        w.SelectFont(font);
        w.SetBkMode(plat::gfx::BkMode::kTransparent);
        w.SetTextColor(color);
        w.DrawText(ch, written.Bounds(), plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_VCENTER);
    }
    for (int y = 0; y < written.Height(); ++y) {
        c.AlphaBlend({r.left + lean * (written.Height() - 1 - y) / written.Height(), r.top + y},
                     written, {0, y, written.Width(), y + 1});
    }
}

// Character `ch` of a line written as `look` has it, at `size`, in `r`.
void LookText(Canvas& c, const std::string& ch, const Rect& r, const FrameScene::LineLook& look,
              int size, plat::Color color = kInk) {
    const plat::gfx::Font font = CharFont(look, ch, size);
    if (InBrushFace(look, ch) && font.family != plat::gfx::kCjkBrushFontFamily) {
        LeantText(c, ch, r, font, color);
        return;
    }
    c.SelectFont(font);
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    c.SetTextColor(color);
    c.DrawText(ch, r, plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_VCENTER);
}

std::vector<int> LookLefts(const std::string& line, const FrameScene::LineLook& look,
                           std::vector<std::string>* chars = nullptr) {
    const PageGlyphs g = PageGlyphsOf(line, false);
    std::vector<int> lefts;
    int x = g.lefts.empty() ? kPageTextLeft : g.lefts.front();
    std::size_t k = 0;
    for (; k < g.chars.size() && g.chars[k] == " "; ++k) {
        lefts.push_back(x = g.lefts[k]);
    }
    x = k < g.lefts.size() ? g.lefts[k] : x;
    const std::size_t first = k;
    for (; k < g.chars.size(); ++k) {
        lefts.push_back(x);
        x += Canvas::MeasureText(CharFont(look, g.chars[k], WrittenSize(look)), g.chars[k]).cx +
             std::max(0, look.spacing);
    }
    lefts.push_back(x);
    if (look.stretched) {
        Stretch(lefts, first, kPageTextRight - 40);
    }
    if (chars != nullptr) {
        *chars = g.chars;
    }
    return lefts;
}

// The lines `struck` (one or two) drawn through the written characters `chars` of a line whose
// top is at `y`, from the first that is not a blank to the end of the last.
void StrikeThrough(Canvas& c, const std::vector<std::string>& chars, const std::vector<int>& lefts,
                   int y, int struck) {
    std::size_t first = 0;
    while (first < chars.size() && chars[first] == " ") {
        ++first;
    }
    if (struck <= 0 || first == chars.size()) {
        return;
    }
    const int middle = y + 11;
    for (const int dy : struck == 1 ? std::vector<int>{0} : std::vector<int>{-2, 2}) {
        c.FillRect({lefts[first], middle + dy, lefts.back(), middle + dy + 1}, kInk);
    }
}

// A drop cap's character, as tall as the three lines it drops over.
constexpr int kDropCapSize = 70;

// The first character of `line` that is not a blank; empty where it has none.
std::string DropCapOf(const std::string& line) {
    const PageGlyphs g = PageGlyphsOf(line, false);
    const auto first = std::find_if(g.chars.begin(), g.chars.end(),
                                    [](const std::string& ch) { return ch != " "; });
    return first == g.chars.end() ? std::string() : *first;
}

// How far right a drop cap pushes line `i` and the characters after it on its own line: the
// cap's width and a gap, where line `i` or one of the lines just before it drops its first
// character over it.
int DropCapShift(const std::vector<std::string>& lines, std::size_t i,
                 const WriterPicture::Looks& looks) {
    for (std::size_t k = 0; k < 10 && k < i; ++k) {
        const auto look = looks.find(lines[i - k]);
        if (look != looks.end() && look->second.drop > static_cast<int>(k)) {
            plat::gfx::Font font;
            font.size = kDropCapSize;
            return Canvas::MeasureText(font, DropCapOf(lines[i - k])).cx + 6;
        }
    }
    return 0;
}

// The tallest characters a line of the page's 26 pixels holds; taller ones (30 磅's 36 pixels)
// make their line taller (`WriterPicture::LookRise`).
constexpr int kTallestInLine = 20;

// Line `i` of the page's text with its top at `y` (the first is the heading).
void PageLine(Canvas& c, const std::vector<std::string>& lines, std::size_t i, int y,
              const WriterPicture::Looks& looks = {}) {
    const bool heading = i == 0;
    const auto look = heading ? looks.end() : looks.find(lines[i]);
    const int shift = heading ? 0 : DropCapShift(lines, i, looks);
    if (look != looks.end()) {
        // A line a style or the font changed: its size and weight, its characters spaced out.
        const FrameScene::LineLook& l = look->second;
        std::vector<std::string> chars;
        std::vector<int> lefts = LookLefts(lines[i], l, &chars);
        const int size = WrittenSize(l);
        // Smaller characters stand in the middle of their box: moved up to the line's usual
        // top (上标) or down to its foot (下标).
        const int top = y + ScriptDrop(l);
        // Characters taller than the line holds rise from its foot into the room made above it.
        const int rise = std::max(0, size - kTallestInLine);
        std::size_t from = 0;
        if (l.drop > 0) {
            // A drop cap: the first character large at the text's left edge, from the line's
            // top down over the lines it drops, the rest of the line after it.
            while (from < chars.size() && chars[from] == " ") {
                ++from;
            }
            if (from < chars.size()) {
                Text(c, chars[from], {kPageTextLeft, y - 12, kPageTextLeft + shift, y + 80},
                     plat::DT_LEFT, kDropCapSize, l.bold || l.heavy_drop);
                const int moved = kPageTextLeft + shift - lefts[from + 1];
                for (int& left : lefts) {
                    left += moved;
                }
                ++from;
            }
        } else {
            for (int& left : lefts) {
                left += shift;
            }
        }
        for (std::size_t k = from; k < chars.size(); ++k) {
            if (l.raised) {
                LookText(c, chars[k], {lefts[k] + 3, top, lefts[k] + 43, top + 26}, l, size,
                         plat::RGB(110, 110, 110));
            }
            if (l.hollow) {
                // Its outline: the character in bold ink a pixel off each way, the corners
                // too, the bold character in white over it (at the page's size a plain stroke
                // leaves no white inside the outline: the word read as bold type).
                FrameScene::LineLook thick = l;
                thick.bold = true;
                for (const plat::Point d :
                     {plat::Point{-1, 0}, plat::Point{1, 0}, plat::Point{0, -1}, plat::Point{0, 1},
                      plat::Point{-1, -1}, plat::Point{1, -1}, plat::Point{-1, 1},
                      plat::Point{1, 1}}) {
                    LookText(c, chars[k],
                             {lefts[k] + d.x, top - 2 + d.y, lefts[k] + 40 + d.x, top + 24 + d.y},
                             thick, size);
                }
                LookText(c, chars[k], {lefts[k], top - 2, lefts[k] + 40, top + 24}, thick, size,
                         kWhite);
                continue;
            }
            LookText(c, chars[k], {lefts[k], top - 2 - rise, lefts[k] + size + 40, top + 24}, l,
                     size);
        }
        StrikeThrough(c, chars, lefts, top, l.struck);
        return;
    }
    Text(c, lines[i], {80 + shift, y, kWriterWidth - 40, y + 22},
         heading ? plat::DT_CENTER : plat::DT_LEFT, heading ? 16 : 13, heading);
}

// The lines to write: the usual text where none are given.
const std::vector<std::string>& LinesOr(const std::vector<std::string>& lines) {
    return lines.empty() ? WriterPicture::Notice() : lines;
}

void CaptionButton(Canvas& c, const Rect& r, const char* glyph, plat::Color face) {
    c.FillRect(r, face);
    c.FrameRect(r, kWhite);
    Text(c, glyph, r, plat::DT_CENTER, 13, true, kWhite);
}

void MenuBar(Canvas& c) {
    c.FillRect({0, 27, kWriterWidth, 50}, plat::RGB(246, 248, 252));
    for (int y = 31; y < 47; y += 3) {
        c.FillRect({6, y, 8, y + 1}, kEdge);
    }
    c.BitBlt({kWriterMenuBar.left, kWriterMenuBar.top},
             MenuPainter::Bar(OrvixMenuPack::kBarWidth, OrvixMenuPack::kBarHeight));
    // Titles as the simulated menu lays them out.
    for (int n = 1; n <= 10; ++n) {
        c.BitBlt({kWriterMenuBar.left + OrvixMenuPack::TitleLeft(n), kWriterMenuBar.top + 1},
                 MenuPainter::Title(OrvixMenuPack::TitleWidth(n), OrvixMenuPack::kTitleHeight,
                                    OrvixMenuTitle(n), false));
    }
}

void Toolbar(Canvas& c) {
    c.FillRect({0, 50, kWriterWidth, 77}, plat::RGB(240, 238, 228));
    c.FillRect({0, 76, kWriterWidth, 77}, plat::RGB(200, 198, 188));
    int last_right = 0;
    for (const ToolButton& b : ToolButtons()) {
        if (last_right != 0 && b.left - last_right > 3) {
            const int x = (b.left + last_right) / 2;
            c.FillRect({x, 54, x + 1, 73}, plat::RGB(180, 178, 168));
        }
        DrawToolIcon(c, b.icon, {b.left + 4, 55});
        last_right = b.left + kToolButtonSize;
    }
    WriterPicture::FontBox(c, "宋体  五号");
}

// The window's picture with `status` on its status bar.
plat::gfx::Bitmap PaintWindow(const std::string& status) {
    plat::gfx::Bitmap bitmap(kWriterWidth, kWriterHeight);
    Canvas c(bitmap);
    c.FillRect({0, 0, kWriterWidth, kWriterHeight}, kFace);
    c.FillRect(kWriterTitleBar, kTitleBlue);
    Text(c, kWriterTitle, {28, 0, 700, 26}, plat::DT_LEFT, 13, true, kWhite);
    c.FillRect({6, 5, 22, 21}, kWhite);
    Text(c, "W", {6, 5, 22, 21}, plat::DT_CENTER, 12, true, kTitleBlue);
    CaptionButton(c, {728, 3, 749, 23}, "_", plat::RGB(40, 110, 240));
    CaptionButton(c, {752, 3, 773, 23}, "□", plat::RGB(40, 110, 240));
    CaptionButton(c, {776, 3, 797, 23}, "×", plat::RGB(220, 80, 50));
    MenuBar(c);
    Toolbar(c);
    // The ruler and the page.
    c.FillRect({0, 77, kWriterWidth, 86}, plat::RGB(250, 250, 246));
    for (int x = 60; x < 760; x += 10) {
        c.FillRect({x, x % 50 == 10 ? 79 : 82, x + 1, 85}, kEdge);
    }
    c.FillRect({0, 86, kWriterWidth, 574}, plat::RGB(160, 160, 160));
    c.FillRect({40, 90, kWriterWidth - 40, 574}, kWhite);
    const std::vector<std::string>& lines = WriterPicture::Notice();
    for (const auto& [i, top] : WriterPicture::LineTops(lines.size(), std::nullopt, {})) {
        PageLine(c, lines, i, top);
    }
    WriterPicture::ScrollBar(c);
    c.FillRect({0, 574, kWriterWidth, kWriterHeight}, plat::RGB(240, 238, 228));
    Text(c, status, {8, 576, 400, 598}, plat::DT_LEFT, 11);
    return bitmap;
}

}  // namespace

plat::Rect WriterPicture::OpenMenuBox(int title) {
    const plat::gfx::Bitmap menu = OrvixMenuPack::OpenMenu(title);
    const plat::Point at = OrvixMenuPack::OpenMenuAt(title);
    const plat::Point corner{kWriterMenuBar.left + at.x, kWriterMenuBar.top + at.y};
    return {corner.x, corner.y, corner.x + menu.Width(), corner.y + menu.Height()};
}

void WriterPicture::OpenMenu(plat::gfx::Canvas& canvas, int title) {
    const plat::gfx::Bitmap menu = OrvixMenuPack::OpenMenu(title);
    if (menu.Width() == 0) {
        return;
    }
    // The title under the pointer, its menu below it where the simulated menu opens it.
    canvas.BitBlt({kWriterMenuBar.left + OrvixMenuPack::TitleLeft(title), kWriterMenuBar.top + 1},
                  MenuPainter::Title(OrvixMenuPack::TitleWidth(title), OrvixMenuPack::kTitleHeight,
                                     OrvixMenuTitle(title), true));
    const plat::Rect box = OpenMenuBox(title);
    canvas.BitBlt({box.left, box.top}, menu);
}

void WriterPicture::Window(Canvas& c, bool finished) {
    static const plat::gfx::Bitmap working = PaintWindow("第1页  共1页");
    static const plat::gfx::Bitmap done = PaintWindow("操作完成");
    c.BitBlt({0, 0}, finished ? done : working);
}

const std::vector<std::string>& WriterPicture::Notice() {
    static const std::vector<std::string> lines(std::begin(kPageText), std::end(kPageText));
    return lines;
}

int WriterPicture::TextWidth(const std::string& text, bool heading) {
    plat::gfx::Font font;
    font.size = heading ? 16 : 13;
    font.bold = heading;
    return Canvas::MeasureText(font, text).cx;
}

int WriterPicture::LookWidth(const std::string& text, const FrameScene::LineLook& look) {
    const std::size_t indent = text.find_first_not_of(' ');
    const std::string words = indent == std::string::npos ? std::string() : text.substr(indent);
    const std::vector<int> lefts = LookLefts(words, look);
    return lefts.back() - lefts.front();
}

int WriterPicture::LookRise(const FrameScene::LineLook& look) {
    return std::max(0, WrittenSize(look) - kTallestInLine);
}

int WriterPicture::TableTextWidth(const std::string& text) {
    plat::gfx::Font font;
    font.size = kCellTextSize;
    return Canvas::MeasureText(font, text).cx;
}

std::vector<std::string> WriterPicture::TableTextLines(const std::string& text, int width) {
    if (TableTextWidth(text) <= width) {
        return {text};
    }
    std::vector<std::string> lines{std::string()};
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 character: its lead byte and the continuation bytes after it.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        const std::string ch = text.substr(i, n);
        if (!lines.back().empty() && TableTextWidth(lines.back() + ch) > width) {
            lines.emplace_back();
        }
        lines.back() += ch;
        i += n;
    }
    return lines;
}

std::vector<std::pair<std::size_t, int>> WriterPicture::LineTops(std::size_t count,
                                                                 const std::optional<Rect>& table,
                                                                 const PageShifts& shifts) {
    std::vector<std::pair<std::size_t, int>> places;
    int y = kPageTextTop;
    std::size_t i = 0;
    for (; i < count && (!table || y + PageShift(shifts, i) + 22 < table->top - 2); ++i) {
        places.push_back({i, y + PageShift(shifts, i)});
        y += i == 0 ? 34 : 26;
    }
    if (table) {
        // A line the window's foot cuts through stands clipped there, as the lines above do.
        for (y = table->bottom + 8; i < count && y < kPageBottom; ++i) {
            places.push_back({i, y});
            y += 26;
        }
    }
    return places;
}

void WriterPicture::Page(Canvas& c, const std::vector<std::string>& given,
                         const std::optional<Rect>& table, const PageShifts& shifts,
                         const Looks& looks) {
    const std::vector<std::string>& lines = LinesOr(given);
    c.FillRect({40, 90, kScrollBarLeft, kPageBottom}, kWhite);
    // Lines past the window's foot (a line a break split in two) stay out of the status bar.
    c.SelectClipRect({40, 90, kScrollBarLeft, kPageBottom});
    for (const auto& [i, top] : LineTops(lines.size(), table, shifts)) {
        PageLine(c, lines, i, top, looks);
    }
    c.ClearClip();
}

void WriterPicture::Selection(Canvas& c, const std::vector<Rect>& boxes,
                              const std::vector<std::string>& given,
                              const std::optional<Rect>& table, const PageShifts& shifts,
                              const Looks& looks, bool idle) {
    // The highlight behind the text: the lines it covers are written again over it.
    const std::vector<std::string>& lines = LinesOr(given);
    for (const Rect& selected : boxes) {
        // (A line selected past the window's foot stays out of the status bar, as its words do.)
        Rect box;
        if (!box.IntersectRect(selected, {40, 90, kScrollBarLeft, kPageBottom})) {
            continue;
        }
        c.FillRect(box, idle ? plat::RGB(212, 212, 212) : plat::RGB(173, 200, 240));
        c.SelectClipRect(box);
        for (const auto& [i, top] : LineTops(lines.size(), table, shifts)) {
            PageLine(c, lines, i, top, looks);
        }
        c.ClearClip();
    }
}

void WriterPicture::TextOver(Canvas& c, const Rect& box, const std::vector<std::string>& given,
                             const std::optional<Rect>& table, const PageShifts& shifts,
                             const Looks& looks) {
    const std::vector<std::string>& lines = LinesOr(given);
    c.SelectClipRect(box);
    for (const auto& [i, top] : LineTops(lines.size(), table, shifts)) {
        PageLine(c, lines, i, top, looks);
    }
    c.ClearClip();
}

int WriterPicture::PictureLineOutside(const FrameScene::Thing& thing) {
    const int width = std::max(1, thing.pen);
    const bool drawn = thing.kind == DocThing::Picture && thing.pen > 0 && !thing.dotted &&
                       !thing.no_border && thing.chart.empty() && !thing.cut_from;
    return drawn && 4 * width > std::min(thing.at.Width(), thing.at.Height()) ? width : 0;
}

void WriterPicture::Links(Canvas& c, const std::vector<Rect>& boxes,
                          const std::vector<std::string>& given, const std::optional<Rect>& table,
                          const PageShifts& shifts, const std::vector<Rect>& selected) {
    const std::vector<std::string>& lines = LinesOr(given);
    for (const Rect& box : boxes) {
        c.FillRect(box, kWhite);
        for (const Rect& s : selected) {
            if (Rect both; both.IntersectRect(box, s)) {
                c.FillRect(both, plat::RGB(173, 200, 240));
            }
        }
        c.SelectClipRect(box);
        for (const auto& [i, top] : LineTops(lines.size(), table, shifts)) {
            if (i != 0) {
                Text(c, lines[i], {80, top, kWriterWidth - 40, top + 22}, plat::DT_LEFT, 13, false,
                     kLinkBlue);
            }
        }
        c.ClearClip();
        c.FillRect({box.left, box.bottom - 4, box.right, box.bottom - 3}, kLinkBlue);
    }
}

void WriterPicture::LandscapePage(Canvas& c, const std::vector<std::string>& given,
                                  const PageShifts& shifts) {
    // A4 turned on its side at the page's scale: 297 millimetres across reach past the window,
    // the scroll bar across the page's foot, and its 210 millimetres run below the window's foot,
    // so the text stays on its one page. The heading stands over the middle of the wider column.
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    const int width = PagePixels(297);
    const std::vector<std::string>& lines = LinesOr(given);
    const int top = PageLineTop(1, shifts);
    c.FillRect({page.left, top, page.right, top + 22}, kWhite);
    c.SelectClipRect({page.left, top, page.right, top + 22});
    Text(c, lines.front(), {80, top, page.left + width - 40, top + 22}, plat::DT_CENTER, 16, true);
    c.ClearClip();
    HorizontalScrollBar(c, {0, kPageBottom - 17, kScrollBarLeft, kPageBottom}, page.Width(), width);
}

void WriterPicture::Margins(Canvas& c, const Rect& margins, const std::vector<std::string>& given,
                            const PageShifts& shifts) {
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    // The heading over the middle of the column between the margins (written before the page
    // moves with the left margin).
    const std::vector<std::string>& lines = LinesOr(given);
    const int top = PageLineTop(1, shifts);
    c.FillRect({page.left, top, page.right, top + 22}, kWhite);
    Text(c, lines.front(), {80, top, kWriterWidth - 40 - margins.right - margins.left, top + 22},
         plat::DT_CENTER, 16, true);
    const plat::gfx::Bitmap shown =
        c.Target().Crop({page.left, page.top, page.right - std::max(0, margins.left),
                         page.bottom - std::max(0, margins.top)});
    c.FillRect(page, kWhite);
    c.BitBlt({page.left + margins.left, page.top + margins.top}, shown);
}

void WriterPicture::Columns(Canvas& c, int columns, const std::vector<std::string>& given,
                            std::size_t from_line, const PageShifts& shifts) {
    const std::vector<std::string>& lines = LinesOr(given);
    if (columns < 2 || from_line >= lines.size()) {
        return;
    }
    // Where the columns start: the page's top, else where their first line stood.
    int start = kPageTextTop;
    if (from_line > 0) {
        for (const auto& [i, top] : LineTops(lines.size(), std::nullopt, shifts)) {
            start = i == from_line ? top : start;
        }
    }
    constexpr int kGap = 26;  // two characters between columns
    const int width = (kPageTextRight - kPageTextLeft - (columns - 1) * kGap) / columns;
    // Each line's pieces as its column holds them: a line set off far to the right (the
    // signature, the date) gives up blanks until it fits, as on a narrower paper.
    std::vector<std::pair<std::string, bool>> pieces;  // a piece and whether it is the heading
    for (std::size_t i = from_line; i < lines.size(); ++i) {
        const bool heading = i == 0;
        std::string line = lines[i];
        constexpr std::size_t kSetOff = 8;
        while (line.find_first_not_of(' ') >= kSetOff &&
               line.find_first_not_of(' ') != std::string::npos &&
               PageGlyphsOf(line, heading).lefts.back() - kPageTextLeft > width) {
            line.erase(0, 1);
        }
        const PageGlyphs g = PageGlyphsOf(line, heading);
        if (heading) {
            // The heading is centred: its pieces measured from its first character.
            std::size_t from = 0;
            while (from < g.chars.size()) {
                std::size_t to = from + 1;
                while (to < g.chars.size() && g.lefts[to + 1] - g.lefts[from] <= width) {
                    ++to;
                }
                pieces.push_back({PageJoin(g.chars, from, to), true});
                from = to;
            }
            continue;
        }
        std::size_t from = 0;
        int left = kPageTextLeft;  // the first piece keeps the line's indent
        do {
            std::size_t to = from;
            while (to < g.chars.size() && g.lefts[to + 1] - left <= width) {
                ++to;
            }
            to = std::max(to, std::min(from + 1, g.chars.size()));
            // A closing mark never begins a line: it stays at the end of the one before.
            while (to < g.chars.size() && PageClosing(g.chars[to])) {
                ++to;
            }
            pieces.push_back({PageJoin(g.chars, from, to), false});
            from = to;
            left = from < g.chars.size() ? g.lefts[from] : left;
        } while (from < g.chars.size());
    }
    // The columns balanced: each holds as many lines as the text shares out among them, as far
    // as the window goes.
    const std::size_t share = (pieces.size() + columns - 1) / columns;
    c.FillRect({40, from_line > 0 ? start - 2 : 90, kScrollBarLeft, kPageBottom}, kWhite);
    int column = 0;
    int y = start;
    std::size_t held = 0;  // lines in the column so far
    for (const auto& [piece, heading] : pieces) {
        const int height = heading ? 30 : 26;
        if (y + 22 > kPageBottom - 4 || held == share) {
            if (++column == columns) {
                break;  // the rest goes on to the next page
            }
            y = start;
            held = 0;
        }
        ++held;
        const int left = kPageTextLeft + column * (width + kGap);
        Text(c, piece, {left, y, left + width, y + 22}, heading ? plat::DT_CENTER : plat::DT_LEFT,
             heading ? 16 : 13, heading);
        y += height;
    }
}

void WriterPicture::Paper(Canvas& c, plat::Size paper, const std::vector<std::string>& given,
                          const PageShifts& shifts) {
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    const int width = PagePixels(paper.cx);
    if (width > page.Width()) {
        // Wider than the window: the scroll bar across the page's foot, its thumb the part shown.
        HorizontalScrollBar(c, {0, kPageBottom - 17, kScrollBarLeft, kPageBottom}, page.Width(),
                            width);
        return;
    }
    // The heading over the middle of the narrower text column.
    const std::vector<std::string>& lines = LinesOr(given);
    const int top = PageLineTop(1, shifts);
    c.FillRect({page.left, top, page.right, top + 22}, kWhite);
    Text(c, lines.front(), {80, top, page.left + width - 40, top + 22}, plat::DT_CENTER, 16, true);
    const plat::gfx::Bitmap shown =
        c.Target().Crop({page.left, page.top, page.left + width, page.bottom});
    c.FillRect({0, 86, kScrollBarLeft, kPageBottom}, plat::RGB(160, 160, 160));
    const int left = (page.left + page.right - width) / 2;
    c.FillRect({left + 4, page.top + 4, left + width + 4, page.bottom}, plat::RGB(90, 90, 90));
    c.BitBlt({left, page.top}, shown);
}

void WriterPicture::Zoom(Canvas& c, int percent) {
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    const plat::gfx::Bitmap shown = c.Target().Crop(page);
    // The ruler measures the page: it shrinks and moves with it.
    const Rect ruler{page.left, 77, page.right, 86};
    const plat::gfx::Bitmap measured = c.Target().Crop(ruler);
    c.FillRect({0, 86, kScrollBarLeft, kPageBottom}, plat::RGB(160, 160, 160));
    // The whole page stands in the window, as tall as it is, its A4 width in proportion; any
    // other zoom shows the page `percent` of its width, from its top.
    const bool whole = percent <= 0;
    const int top = whole ? 96 : page.top;
    const int bottom = whole ? kPageBottom - 6 : kPageBottom;
    const int width = whole ? (bottom - top) * 210 / 297 : page.Width() * percent / 100;
    const int left = (page.left + page.right - width) / 2;
    if (whole) {
        c.FillRect({left + 4, top + 4, left + width + 4, bottom + 4}, plat::RGB(90, 90, 90));
    }
    c.FillRect({left, top, left + width, bottom}, kWhite);
    c.StretchBlt({left, top, left + width, top + page.Height() * width / page.Width()}, shown,
                 shown.Bounds(), plat::gfx::StretchMode::kSmooth);
    c.FillRect({0, ruler.top, kScrollBarLeft, ruler.bottom}, plat::RGB(200, 200, 196));
    c.StretchBlt({left, ruler.top, left + width, ruler.bottom}, measured, measured.Bounds(),
                 plat::gfx::StretchMode::kNearest);
}

namespace {

// The page break's view: at least this much of the page before's blank foot, the desk between
// the pages, and the next page's top margin above its first line.
constexpr int kPageFootShown = 60;
constexpr int kDeskBetweenPages = 16;
constexpr int kNewPageMargin = 34;

}  // namespace

int WriterPicture::PageBreakLineTop(int top) {
    return std::max(top, kPageTop + kPageFootShown + kDeskBetweenPages + kNewPageMargin);
}

void WriterPicture::PageBreak(Canvas& c, int top) {
    const int moved = PageBreakLineTop(top);
    const int edge = top - 4;  // below the last line of the page before
    const plat::gfx::Bitmap after =
        c.Target().Crop({40, edge, kScrollBarLeft, kPageBottom - (moved - top)});
    const int next = moved - kNewPageMargin;  // the next page's top edge
    const int foot = next - kDeskBetweenPages;
    // The page before's blank rest to its foot, the desk and the next page's top margin.
    c.FillRect({40, kPageTop, kScrollBarLeft, foot}, kWhite);
    c.FillRect({40, foot, kScrollBarLeft, next}, plat::RGB(160, 160, 160));
    c.FillRect({44, foot, kScrollBarLeft, foot + 3}, plat::RGB(90, 90, 90));
    c.FillRect({40, next, kScrollBarLeft, moved - 4}, kWhite);
    c.BitBlt({40, moved - 4}, after);
    // The scroll bar's thumb half way down: the view stands where the two pages meet.
    const Rect bar{kScrollBarLeft, kPageTop, kWriterWidth - 2, kPageBottom};
    c.FillRect({bar.left + 2, bar.top + 22, bar.right - 2, bar.top + 90}, plat::RGB(238, 237, 229));
    const int middle = (bar.top + 22 + kPageBottom - 57) / 2;
    const Rect thumb{bar.left + 2, middle - 34, bar.right - 2, middle + 34};
    c.FillRect(thumb, plat::RGB(200, 215, 250));
    c.FrameRect(thumb, plat::RGB(150, 170, 210));
}

namespace {

// The vertical scroll bar's thumb: where it stands at the track's top, at its foot (above the
// bar's buttons), and its length.
constexpr int kThumbTop = kPageTop + 22;
constexpr int kThumbFoot = kPageBottom - 130;
constexpr int kThumbLength = 68;

// The thumb moved from the track's top to `top`, the track cleared where it stood.
void ThumbAt(Canvas& c, int top) {
    const int left = kScrollBarLeft + 2;
    const int right = kWriterWidth - 4;
    c.FillRect({left, kThumbTop, right, kThumbTop + kThumbLength}, plat::RGB(238, 237, 229));
    const Rect thumb{left, top, right, top + kThumbLength};
    c.FillRect(thumb, plat::RGB(200, 215, 250));
    c.FrameRect(thumb, plat::RGB(150, 170, 210));
}

}  // namespace

void WriterPicture::Scrolled(Canvas& c, int dy, bool to_end) {
    if (dy <= 0) {
        return;
    }
    const plat::gfx::Bitmap shown =
        c.Target().Crop({0, kPageTop + dy, kScrollBarLeft, kPageBottom});
    c.BitBlt({0, kPageTop}, shown);
    c.FillRect({0, kPageBottom - dy, kScrollBarLeft, kPageBottom}, plat::RGB(160, 160, 160));
    c.FillRect({40, kPageBottom - dy, kScrollBarLeft, kPageBottom}, kWhite);
    if (to_end) {
        ThumbAtFoot(c);
        return;
    }
    // The thumb keeps its length, the share of the document the window shows, and moves down
    // the track by the share of the window the page scrolled, never past the foot.
    ThumbAt(c, std::min(kThumbTop + dy * kThumbLength / (kPageBottom - kPageTop), kThumbFoot));
}

void WriterPicture::ThumbAtFoot(Canvas& c) {
    ThumbAt(c, kThumbFoot);
}

void WriterPicture::Indents(Canvas& c, int left, int right) {
    // The ruler's white stretch between the marks, grey outside them, a triangle at each.
    c.FillRect({40, 77, kScrollBarLeft, 86}, plat::RGB(200, 200, 196));
    c.FillRect({left, 77, right, 86}, plat::RGB(250, 250, 246));
    for (int x = 60; x < 760; x += 10) {
        c.FillRect({x, x % 50 == 10 ? 79 : 82, x + 1, 85}, kEdge);
    }
    for (const int x : {left, right}) {
        for (int k = 0; k < 6; ++k) {
            c.FillRect({x - k, 80 + k, x + k + 1, 81 + k}, plat::RGB(70, 90, 140));
        }
    }
}

void WriterPicture::TabStops(Canvas& c, const std::vector<int>& xs) {
    for (const int x : xs) {
        c.FillRect({x, 79, x + 2, 87}, kInk);
        c.FillRect({x, 85, x + 7, 87}, kInk);
    }
}

void WriterPicture::FontBox(Canvas& c, const std::string& font) {
    const Rect box{700, 54, 796, 73};
    c.FillRect(box, kWhite);
    c.FrameRect(box, plat::RGB(127, 157, 185));
    Text(c, font, {704, 54, 796, 73}, plat::DT_LEFT, 11);
}

void WriterPicture::Caret(Canvas& c, plat::Point at) {
    c.FillRect({at.x, at.y + 2, at.x + 2, at.y + 21}, kInk);
}

void WriterPicture::Protected(Canvas& c, const std::string& words) {
    // (As wide as its words, the 13-pixel text's measure being wide enough for the 11-pixel.)
    const Rect note{200, 577, std::max(300, 200 + TextWidth(words) + 8), 596};
    c.FillRect(note, plat::RGB(240, 238, 228));
    c.FrameRect(note, kEdge);
    Text(c, words, note, plat::DT_CENTER, 11);
}

void WriterPicture::PageCount(Canvas& c, int page, int pages) {
    c.FillRect({4, 576, 160, 598}, plat::RGB(240, 238, 228));
    Text(c, "第" + std::to_string(page) + "页  共" + std::to_string(pages) + "页",
         {8, 576, 160, 598}, plat::DT_LEFT, 11);
}

void WriterPicture::NextPage(Canvas& c, int bottom) {
    // The notice's second page: the form its readers hand in to sign up.
    static const char* const kSecondPage[] = {
        "附件：培训报名回执",
        "部门：__________________    姓名：__________________",
        "职务：__________________    联系电话：______________",
        "参加周次：第______周 至 第______周",
        "备注：",
        "    （请于本周五前交部门负责人，由部门汇总后报人力资源部。）",
    };
    c.FillRect({0, kPageTop, kScrollBarLeft, bottom}, plat::RGB(160, 160, 160));
    c.FillRect({40, 90, kScrollBarLeft, bottom}, kWhite);
    int top = kPageTextTop;
    for (std::size_t i = 0; i < std::size(kSecondPage); ++i) {
        const bool heading = i == 0;
        if (top + 22 > bottom) {
            break;
        }
        Text(c, kSecondPage[i], {80, top, kWriterWidth - 40, top + 22},
             heading ? plat::DT_CENTER : plat::DT_LEFT, heading ? 16 : 13, heading);
        top += heading ? 34 : 26;
    }
    ThumbAtFoot(c);
}

void WriterPicture::Title(Canvas& c, const std::string& document) {
    c.FillRect({28, 0, 700, 26}, kTitleBlue);
    Text(c, document + " - Orvix 文字处理", {28, 0, 700, 26}, plat::DT_LEFT, 13, true, kWhite);
}

namespace {

// A system of equations as the equation editor writes it: the equations one under the other
// in the line's height, a brace before them, in their frame.
void SystemOfEquations(Canvas& c, plat::Point at, const std::string& first,
                       const std::string& second) {
    plat::gfx::Font font;
    font.size = 10;
    const int width =
        std::max(Canvas::MeasureText(font, first).cx, Canvas::MeasureText(font, second).cx);
    const Rect r{at.x + 4, at.y - 2, at.x + width + 28, at.y + 25};
    c.FillRect(r, kWhite);
    c.SelectPen({plat::gfx::PenStyle::kSolid, 1, kEdge});
    c.SelectBrush(Brush::Null());
    c.Rectangle(r);
    const int mid = (r.top + r.bottom) / 2;
    Text(c, first, {r.left + 17, r.top + 1, r.right, mid}, plat::DT_LEFT, 10);
    Text(c, second, {r.left + 17, mid, r.right, r.bottom - 1}, plat::DT_LEFT, 10);
    // The brace: two arcs of lines meeting in a point at the middle.
    const int x = r.left + 10;
    const int top = r.top + 3;
    const int bottom = r.bottom - 4;
    c.SelectPen({plat::gfx::PenStyle::kSolid, 1, kInk});
    c.Line({x + 3, top}, {x + 1, top + 2});
    c.Line({x + 1, top + 2}, {x + 1, mid - 2});
    c.Line({x + 1, mid - 2}, {x - 2, mid});
    c.Line({x - 2, mid}, {x + 1, mid + 2});
    c.Line({x + 1, mid + 2}, {x + 1, bottom - 2});
    c.Line({x + 1, bottom - 2}, {x + 3, bottom});
}

// A slide object in the text, on a line of its own from `top` down: the lines below move down to
// make room for it. The slide stands framed, selected as the program leaves an object it has
// just put in, its title and subtitle placeholders dotted on it.
void Slide(Canvas& c, int top, const std::string& title) {
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    const int room = kSlideHeight + 8;
    if (top + room < page.bottom) {
        const plat::gfx::Bitmap below =
            c.Target().Crop({page.left, top, page.right, page.bottom - room});
        c.BitBlt({page.left, top + room}, below);
    }
    c.FillRect({page.left, top, page.right, std::min(top + room, page.bottom)}, kWhite);
    const Rect slide{kPageTextLeft, top + 4, kPageTextLeft + kSlideWidth, top + 4 + kSlideHeight};
    c.FillRect({slide.left + 3, slide.top + 3, slide.right + 3, slide.bottom + 3},
               plat::RGB(170, 170, 170));
    c.FillRect(slide, kWhite);
    c.SelectPen({plat::gfx::PenStyle::kSolid, 1, kInk});
    c.SelectBrush(Brush::Null());
    c.Rectangle(slide);
    c.SelectPen({plat::gfx::PenStyle::kDot, 1, plat::RGB(120, 120, 120)});
    const Rect heading{slide.left + 12, slide.top + 22, slide.right - 12, slide.top + 58};
    const Rect subtitle{slide.left + 24, slide.top + 70, slide.right - 24, slide.bottom - 22};
    c.Rectangle(heading);
    c.Rectangle(subtitle);
    Text(c, title, heading, plat::DT_CENTER, 12);
    Text(c, "单击此处添加副标题", subtitle, plat::DT_CENTER, 10, false, plat::RGB(90, 90, 90));
    for (const plat::Point& p : HandlePoints(slide)) {
        c.FillRect({p.x - 3, p.y - 3, p.x + 4, p.y + 4}, kWhite);
        c.FrameRect({p.x - 3, p.y - 3, p.x + 4, p.y + 4}, kInk);
    }
}

// The border a dialog set round a graphic's box, along the inside of the sides it names (the
// box stays where the page's text flows round it), as wide as its pen: solid, or in dashes three
// times as long as it is wide.
void BoxBorder(Canvas& c, const FrameScene::Thing& thing) {
    using T = FrameScene::Thing;
    const int w = thing.frame_pen;
    if (thing.frame_sides == 0 || w <= 0) {
        return;
    }
    const Rect& at = thing.at;
    const Rect sides[] = {{at.left, at.top, at.left + w, at.bottom},
                          {at.left, at.top, at.right, at.top + w},
                          {at.right - w, at.top, at.right, at.bottom},
                          {at.left, at.bottom - w, at.right, at.bottom}};
    const unsigned bits[] = {T::kLeftSide, T::kTopSide, T::kRightSide, T::kBottomSide};
    for (std::size_t k = 0; k < 4; ++k) {
        if ((thing.frame_sides & bits[k]) == 0) {
            continue;
        }
        const Rect& side = sides[k];
        if (!thing.frame_dashed) {
            c.FillRect(side, kInk);
            continue;
        }
        const bool across = side.Width() > side.Height();
        const int length = across ? side.Width() : side.Height();
        for (int from = 0; from < length; from += 5 * w) {
            const int to = std::min(length, from + 3 * w);
            c.FillRect(across ? Rect{side.left + from, side.top, side.left + to, side.bottom}
                              : Rect{side.left, side.top + from, side.right, side.top + to},
                       kInk);
        }
    }
}

// The landscape the background dialog's preview shows (sky, two hills, the sun): the evening one
// where the picture was chosen after another (`again`), its sky orange, its hills dark. Washed
// out (冲蚀), it is the page's pale backdrop, in the preview as the page shows it once the dialog
// closes, yet the picture stands clearly off the preview's white and the evening one off the
// first.
struct Landscape {
    plat::Color sky;
    plat::Color hills;
    plat::Color sun;
};

Landscape LandscapeOf(bool again, bool washed) {
    if (washed) {
        return again ? Landscape{plat::RGB(252, 230, 214), plat::RGB(214, 218, 212),
                                 plat::RGB(252, 240, 205)}
                     : Landscape{plat::RGB(232, 241, 252), plat::RGB(220, 238, 222),
                                 plat::RGB(252, 240, 205)};
    }
    return again
               ? Landscape{plat::RGB(240, 150, 90), plat::RGB(50, 85, 60), plat::RGB(250, 215, 90)}
               : Landscape{plat::RGB(110, 170, 235), plat::RGB(60, 150, 70),
                           plat::RGB(250, 210, 60)};
}

// The background's gradient at band `k` of `bands` from the band of its colour: light blue
// fading to white, as pale as the dialog's transparency leaves it.
plat::Color GradientShade(int k, int bands) {
    const int fade = 255 - (bands - k) * 40 / bands;
    return plat::RGB(fade - 20 + k * 20 / bands, fade, 255);
}

// A tile of the gradient tab's 变形 (its value the variant: 1 the colour at the top, 2 at the
// foot, 3 at both edges, 4 in the middle) or its 示例, a pixel row a band.
void GradientTile(Canvas& c, const Rect& at, int variant) {
    const Rect r{at.left + 2, at.top + 2, at.right - 2, at.bottom - 2};
    const int h = std::max(1, r.Height());
    for (int y = 0; y < h; ++y) {
        const int half = std::abs(2 * y - h);  // 0 in the middle, h at the edges
        const int k = variant == 2 ? h - 1 - y : variant == 3 ? h - half : variant == 4 ? half : y;
        c.FillRect({r.left, r.top + y, r.right, r.top + y + 1}, GradientShade(k, h));
    }
}

// The landscape drawn to fill `r`: its sky, the two hills across its lower third, the sun high
// on its right.
void LandscapeIn(Canvas& c, const Rect& r, const Landscape& look) {
    c.FillRect(r, look.sky);
    c.SelectPen(Pen::Null());
    c.SelectBrush(Brush::Solid(look.hills));
    const auto x = [&r](int percent) { return r.left + r.Width() * percent / 100; };
    const auto y = [&r](int percent) { return r.top + r.Height() * percent / 100; };
    const plat::Point hills[] = {{r.left, r.bottom}, {r.left, y(70)}, {x(30), y(55)},
                                 {x(55), y(75)},     {x(80), y(58)},  {r.right, y(66)},
                                 {r.right, r.bottom}};
    c.Polygon(hills);
    c.SelectBrush(Brush::Solid(look.sun));
    const int sun = std::max(4, r.Width() / 6);
    c.Ellipse({x(72), y(12), x(72) + sun, y(12) + sun});
}

// The picture the background dialog's 选择图片 chose, as its preview shows it: the landscape the
// page's backdrop shows, in its full colours or washed out, as large as its 缩放 makes it (100:
// the size that fits the preview), in the middle of the preview and cut to it.
// The landscape at `scale` percent of `room`'s size, centred in it and cut to it: the preview's
// picture and the page's background scaled alike.
void ScaledLandscapeIn(Canvas& c, const Rect& room, int scale, const Landscape& look) {
    const int w = room.Width() * std::clamp(scale, 10, 500) / 100;
    const int h = room.Height() * std::clamp(scale, 10, 500) / 100;
    const plat::Point mid{(room.left + room.right) / 2, (room.top + room.bottom) / 2};
    const plat::gfx::Region clip = c.GetClipRegion();
    c.IntersectClipRect(room);
    LandscapeIn(c, {mid.x - w / 2, mid.y - h / 2, mid.x - w / 2 + w, mid.y - h / 2 + h}, look);
    c.SelectClipRegion(clip);
}

void PreviewPicture(Canvas& c, const Rect& at, const PreviewShown& shown) {
    ScaledLandscapeIn(c, {at.left + 4, at.top + 4, at.right - 4, at.bottom - 4}, shown.scale,
                      LandscapeOf(shown.chosen > 1, shown.washed));
}

}  // namespace

void WriterPicture::PageTitle(Canvas& c, const FrameScene::PageTitle& title) {
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    const int room = title.size.cy + 12;
    if (title.top + room < page.bottom) {
        const plat::gfx::Bitmap below =
            c.Target().Crop({page.left, title.top, page.right, page.bottom - room});
        c.BitBlt({page.left, title.top + room}, below);
    }
    c.FillRect({page.left, title.top, page.right, std::min(title.top + room, page.bottom)}, kWhite);
    const Rect frame{kPageTextLeft, title.top + 6, kPageTextLeft + title.size.cx,
                     title.top + 6 + title.size.cy};
    c.SelectPen({plat::gfx::PenStyle::kSolid, 1, kInk});
    c.SelectBrush(Brush::Null());
    c.Rectangle(frame);
    const Rect line{frame.left + 4, frame.top + 3, frame.right - 4,
                    std::min(frame.top + 25, frame.bottom - 1)};
    if (!title.page_number.empty()) {
        Text(c, title.page_number,
             {frame.left + 4, frame.bottom - 22, frame.right - 4, frame.bottom - 2}, plat::DT_RIGHT,
             13);
    }
    if (title.align == "居中" || title.align == "居右") {
        Text(c, title.text, line, title.align == "居中" ? plat::DT_CENTER : plat::DT_RIGHT, 13);
        return;
    }
    if (title.align != "全匀齐") {
        Text(c, title.text, line, plat::DT_LEFT, 13);
        return;
    }
    // 全匀齐 spreads the characters evenly from the line's left edge to its right.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < title.text.size();) {
        const unsigned char lead = static_cast<unsigned char>(title.text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(title.text.substr(i, n));
        i += n;
    }
    const int cell = line.Width() / static_cast<int>(std::max<std::size_t>(characters.size(), 1));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int left = line.left + static_cast<int>(i) * cell;
        const unsigned format = i == 0                       ? plat::DT_LEFT
                                : i + 1 == characters.size() ? plat::DT_RIGHT
                                                             : plat::DT_CENTER;
        Text(c, characters[i], {left, line.top, left + cell, line.bottom}, format, 13);
    }
}

void WriterPicture::Note(Canvas& c, const FrameScene::Note& note) {
    const int width = TextWidth(note.text);
    const plat::Point at = note.at;
    switch (note.kind) {
        case FrameScene::Note::Kind::Field: {
            // A field's result, on the grey fields show on.
            const Rect r{at.x, at.y + 1, at.x + width + 4, at.y + 22};
            c.FillRect(r, plat::RGB(210, 210, 210));
            Text(c, note.text, {r.left + 2, r.top, r.right, r.bottom}, plat::DT_LEFT, 13);
            break;
        }
        case FrameScene::Note::Kind::Formula: {
            if (const std::size_t parted = note.text.find('\n'); parted != std::string::npos) {
                SystemOfEquations(c, at, note.text.substr(0, parted), note.text.substr(parted + 1));
                break;
            }
            // The formula in its frame; a formula with nothing written is its empty frame.
            const Rect r{at.x + 4, at.y, at.x + (note.text.empty() ? 44 : width) + 14, at.y + 23};
            c.FillRect(r, kWhite);
            c.SelectPen(
                {note.text.empty() ? plat::gfx::PenStyle::kDot : plat::gfx::PenStyle::kSolid, 1,
                 kEdge});
            c.SelectBrush(Brush::Null());
            c.Rectangle(r);
            Text(c, note.text, {r.left + 5, r.top, r.right, r.bottom}, plat::DT_LEFT, 13);
            break;
        }
        case FrameScene::Note::Kind::PageNumber: {
            const Rect page{40, 90, kScrollBarLeft, kPageBottom};
            Rect band{page.left, at.y - 2, page.right, at.y + 24};
            if (at.y < kPageTextTop) {
                // The header opens at the page's top: what the page shows moves down below it.
                const plat::gfx::Bitmap shown =
                    c.Target().Crop({page.left, page.top, page.right, page.bottom - 24});
                c.FillRect(page, kWhite);
                c.BitBlt({page.left, page.top + 24}, shown);
                band = {page.left, page.top, page.right, page.top + 24};
            } else {
                // The footer stands below the page's text: the window shows the page scrolled on
                // to its foot, its last line above the footer's edge, the heading scrolled away.
                const int lift = 2 * kPageLineHeight - 4;
                const plat::gfx::Bitmap shown =
                    c.Target().Crop({page.left, page.top + lift, page.right, page.bottom});
                c.FillRect(page, kWhite);
                c.BitBlt({page.left, page.top}, shown);
                c.FillRect({page.left, band.top, page.right, page.bottom}, kWhite);
                ThumbAtFoot(c);
            }
            // The header's or footer's edge, dotted as the program shows it round the number.
            const int edge = at.y < kPageTextTop ? band.bottom - 1 : band.top;
            c.SelectPen({plat::gfx::PenStyle::kDot, 1, plat::RGB(150, 150, 150)});
            c.Line({kPageTextLeft, edge}, {kPageTextRight, edge});
            Text(c, note.text, {at.x, at.y, at.x + kPageNumberWidth, at.y + 20}, plat::DT_CENTER,
                 13);
            break;
        }
        case FrameScene::Note::Kind::Slide:
            Slide(c, at.y, note.text);
            break;
        case FrameScene::Note::Kind::Comment: {
            // The commented place marked, a balloon in the right margin, a dotted line between.
            const plat::Color red = plat::RGB(200, 40, 40);
            c.FillRect({at.x, at.y + 2, at.x + 3, at.y + 22}, red);
            Rect balloon{560, at.y - 8, kScrollBarLeft - 10, at.y + 30};
            if (balloon.bottom > kPageBottom - 4) {
                balloon.OffsetRect(0, kPageBottom - 4 - balloon.bottom);
            }
            c.SelectPen({plat::gfx::PenStyle::kDot, 1, red});
            c.Line({at.x + 3, at.y + 20}, {balloon.left, (balloon.top + balloon.bottom) / 2});
            c.FillRect(balloon, plat::RGB(255, 250, 215));
            c.FrameRect(balloon, red);
            Text(c, "批注：" + note.text,
                 {balloon.left + 6, balloon.top, balloon.right - 4, balloon.bottom}, plat::DT_LEFT,
                 12);
            break;
        }
    }
}

void WriterPicture::ProgramTitle(Canvas& c) {
    c.FillRect({28, 0, 700, 26}, kTitleBlue);
    Text(c, "Orvix 文字处理", {28, 0, 700, 26}, plat::DT_LEFT, 13, true, kWhite);
}

void WriterPicture::NoDocument(Canvas& c) {
    c.FillRect({0, 77, kWriterWidth, kPageBottom}, plat::RGB(160, 160, 160));
    ProgramTitle(c);
    // With no document, only 新建 and 打开 have anything to work on: the other buttons' icons
    // and the font box fade towards the bar's face.
    plat::gfx::Bitmap& target = c.Target();
    const plat::Rgba face = plat::Rgba::Opaque(plat::RGB(240, 238, 228));
    for (const ToolButton& b : ToolButtons()) {
        if (b.name == std::string("新建") || b.name == std::string("打开")) {
            continue;
        }
        for (int y = 52; y < 75; ++y) {
            for (int x = b.left; x < b.left + kToolButtonSize; ++x) {
                const plat::Rgba p = target.GetPixel(x, y);
                // Grey, a third of the way to the face: the icon's lines still read.
                const int grey = (p.r * 3 + p.g * 6 + p.b) / 10;
                const auto fade = [grey](std::uint8_t to) {
                    return static_cast<std::uint8_t>(grey + (to - grey) / 3);
                };
                target.SetPixel(x, y, {fade(face.r), fade(face.g), fade(face.b), 255});
            }
        }
    }
    const Rect font_box{700, 54, 796, 73};
    c.FillRect(font_box, plat::RGB(240, 238, 228));
    c.FrameRect(font_box, plat::RGB(190, 190, 190));
}

void WriterPicture::BlankPage(Canvas& c) {
    c.FillRect({40, 90, kScrollBarLeft, kPageBottom}, kWhite);
    c.FillRect({kPageTextLeft, kPageTextTop + 2, kPageTextLeft + 1, kPageTextTop + 20}, kInk);
}

void WriterPicture::Desktop(Canvas& c) {
    c.FillRect({0, 0, kWriterWidth, kWriterHeight}, plat::RGB(58, 110, 165));
    // The desktop's icons down its left, each a tile with its name under it.
    const char* const icons[] = {"我的电脑", "我的文档", "回收站", "Orvix 文字处理"};
    int top = 16;
    for (const char* name : icons) {
        c.FillRect({26, top, 58, top + 32}, plat::RGB(236, 233, 216));
        c.FrameRect({26, top, 58, top + 32}, plat::RGB(30, 60, 110));
        Text(c, name, {0, top + 34, 84, top + 52}, plat::DT_CENTER, 11, false, kWhite);
        top += 72;
    }
    // The taskbar: the start button, no window's button beside it, the clock.
    const Rect bar{0, kWriterHeight - 28, kWriterWidth, kWriterHeight};
    c.FillRect(bar, plat::RGB(36, 94, 220));
    c.FillRect({0, bar.top, 90, bar.bottom}, plat::RGB(60, 150, 60));
    Text(c, "开始", {0, bar.top, 90, bar.bottom}, plat::DT_CENTER, 13, true, kWhite);
    Text(c, "10:30", {kWriterWidth - 70, bar.top, kWriterWidth - 10, bar.bottom}, plat::DT_CENTER,
         11, false, kWhite);
}

void WriterPicture::Backdrop(Canvas& c, const std::vector<std::string>& given,
                             const std::optional<Rect>& table, const PageShifts& shifts,
                             bool gradient, const Looks& looks, bool again, int scale) {
    const std::vector<std::string>& lines = LinesOr(given);
    const Rect page{40, 90, kScrollBarLeft, kPageBottom};
    if (gradient) {
        // A gradient fill, pale as the dialog's transparency leaves it: light blue at the top
        // fading to white at the foot, in bands.
        const int bands = 24;
        for (int k = 0; k < bands; ++k) {
            const int top = page.top + page.Height() * k / bands;
            const int bottom = page.top + page.Height() * (k + 1) / bands;
            c.FillRect({page.left, top, page.right, bottom}, GradientShade(k, bands));
        }
    } else if (scale != 100) {
        // Scaled by the dialog's 缩放, the picture stands in the page's middle on its white,
        // drawn as the preview draws it at that scale (cut to the page where it is larger).
        c.FillRect(page, kWhite);
        ScaledLandscapeIn(c, page, scale, LandscapeOf(again, true));
    } else {
        // A pale landscape under the text: sky, two hills, the sun; the evening one where the
        // picture was chosen after another (`again`), as the dialog's preview showed it.
        const Landscape look = LandscapeOf(again, true);
        c.FillRect(page, look.sky);
        c.SelectPen(Pen::Null());
        c.SelectBrush(Brush::Solid(look.hills));
        const plat::Point hills[] = {
            {page.left, page.bottom}, {page.left, 430},         {220, 360}, {430, 450}, {620, 380},
            {page.right, 420},        {page.right, page.bottom}};
        c.Polygon(hills);
        c.SelectBrush(Brush::Solid(look.sun));
        c.Ellipse({600, 130, 680, 210});
    }
    for (const auto& [i, top] : LineTops(lines.size(), table, shifts)) {
        PageLine(c, lines, i, top, looks);
    }
}

namespace {

// A scroll bar's track, and a button on it with its arrow.
void ScrollTrack(Canvas& c, const Rect& bar) {
    c.FillRect(bar, plat::RGB(238, 237, 229));
    c.FrameRect(bar, plat::RGB(200, 198, 188));
}

void ScrollButton(Canvas& c, const Rect& r, const char* glyph) {
    c.FillRect(r, plat::RGB(225, 234, 254));
    c.FrameRect(r, plat::RGB(150, 170, 210));
    Text(c, glyph, r, plat::DT_CENTER, 8, false, plat::RGB(77, 97, 133));
}

// A list's scroll bar at `bar`: its buttons at its ends, its thumb standing for the `shown`
// entries from `first` among the `whole` the list holds.
void ListScrollBar(Canvas& c, const Rect& bar, int shown, int first, int whole) {
    ScrollTrack(c, bar);
    ScrollButton(c, {bar.left, bar.top, bar.right, bar.top + kListScrollWidth}, "▲");
    ScrollButton(c, {bar.left, bar.bottom - kListScrollWidth, bar.right, bar.bottom}, "▼");
    const int top = bar.top + kListScrollWidth + 1;
    const int room = bar.bottom - kListScrollWidth - 1 - top;
    if (room < 8 || whole <= 0) {
        return;
    }
    const int length = std::clamp(room * shown / whole, 8, room);
    const int start = top + std::min(room - length, room * first / whole);
    const Rect thumb{bar.left + 1, start, bar.right - 1, start + length};
    c.FillRect(thumb, plat::RGB(200, 215, 250));
    c.FrameRect(thumb, plat::RGB(150, 170, 210));
}

}  // namespace

void WriterPicture::HorizontalScrollBar(Canvas& c, const Rect& bar, int shown, int whole) {
    ScrollTrack(c, bar);
    const auto button = [&c](const Rect& r, const char* glyph) { ScrollButton(c, r, glyph); };
    button({bar.left + 1, bar.top + 1, bar.left + 18, bar.bottom - 1}, "◀");
    button({bar.right - 18, bar.top + 1, bar.right - 1, bar.bottom - 1}, "▶");
    const int room = bar.Width() - 40;
    const int length = whole > 0 ? std::clamp(room * shown / whole, 16, room) : room;
    const Rect thumb{bar.left + 20, bar.top + 2, bar.left + 20 + length, bar.bottom - 2};
    c.FillRect(thumb, plat::RGB(200, 215, 250));
    c.FrameRect(thumb, plat::RGB(150, 170, 210));
}

void WriterPicture::ScrollBar(Canvas& c) {
    const Rect bar{kScrollBarLeft, 86, kWriterWidth - 2, kPageBottom};
    ScrollTrack(c, bar);
    const auto button = [&c](const Rect& r, const char* glyph) { ScrollButton(c, r, glyph); };
    button({bar.left + 1, bar.top + 1, bar.right - 1, bar.top + 18}, "▲");
    c.FillRect({bar.left + 2, bar.top + 22, bar.right - 2, bar.top + 90}, plat::RGB(200, 215, 250));
    c.FrameRect({bar.left + 2, bar.top + 22, bar.right - 2, bar.top + 90},
                plat::RGB(150, 170, 210));
    // At its foot: a line down, then the previous-page and next-page buttons.
    button({bar.left + 1, kPageBottom - 57, bar.right - 1, kPageBottom - 39}, "▼");
    button({bar.left + 1, kPageBottom - 38, bar.right - 1, kPageBottom - 20}, "▲▲");
    button({bar.left + 1, kPageBottom - 19, bar.right - 1, kPageBottom - 1}, "▼▼");
}

namespace {

constexpr int kSameLine = 3;
// The narrowest column and the lowest row a table's text fits in: a figure, a line of text.
constexpr int kNarrowestColumn = 36;
constexpr int kLowestRow = 16;

// How wide the line round a graphic or picture is drawn: as wide as the weight a dialog set, else
// the usual line's.
int OutlineWidth(const FrameScene::Thing& thing) {
    return thing.pen > 0 ? thing.pen : 2;
}

// The line round a graphic or picture: as a dialog set it (width, colour, dotted), else `usual`.
Pen OutlinePen(const FrameScene::Thing& thing, plat::Color usual) {
    if (thing.no_border) {
        return Pen::Null();  // 线型 → 无线条
    }
    // A dotted line is drawn dot by dot (`DotAlong`): the pen draws none of it.
    if (thing.dotted) {
        return Pen::Null();
    }
    return {plat::gfx::PenStyle::kSolid, OutlineWidth(thing), thing.pen_color.value_or(usual)};
}

// The points round the ellipse inside `r`, closed, a few pixels apart.
std::vector<plat::Point> EllipsePath(const Rect& r) {
    const double cx = (r.left + r.right - 1) / 2.0;
    const double cy = (r.top + r.bottom - 1) / 2.0;
    const double rx = (r.Width() - 1) / 2.0;
    const double ry = (r.Height() - 1) / 2.0;
    std::vector<plat::Point> path;
    constexpr int kSteps = 240;
    for (int k = 0; k <= kSteps; ++k) {
        const double a = 2 * std::numbers::pi * k / kSteps;
        path.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))),
                        static_cast<int>(std::lround(cy + ry * std::sin(a)))});
    }
    return path;
}

// The corners of `r`'s edge, closed.
std::vector<plat::Point> RectanglePath(const Rect& r) {
    return {{r.left, r.top},
            {r.right - 1, r.top},
            {r.right - 1, r.bottom - 1},
            {r.left, r.bottom - 1},
            {r.left, r.top}};
}

// A dotted line along `path` in the thing's weight and colour: square dots as wide as the line,
// the gaps between them as wide again (方点, the dotted styles drawn alike).
void DotAlong(Canvas& c, const std::vector<plat::Point>& path, const FrameScene::Thing& thing,
              plat::Color usual) {
    const int width = OutlineWidth(thing);
    const plat::Color color = thing.pen_color.value_or(usual);
    const double pitch = 2.0 * width;
    double next = 0;  // how far along the path the next dot stands
    double walked = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const double dx = path[k + 1].x - path[k].x;
        const double dy = path[k + 1].y - path[k].y;
        const double length = std::hypot(dx, dy);
        while (length > 0 && next <= walked + length) {
            const double t = (next - walked) / length;
            const int x = static_cast<int>(std::lround(path[k].x + dx * t));
            const int y = static_cast<int>(std::lround(path[k].y + dy * t));
            c.FillRect({x - width / 2, y - width / 2, x - width / 2 + width, y - width / 2 + width},
                       color);
            next += pitch;
        }
        walked += length;
    }
}

// An edge of a place marked on a table, and how much of the table that place covers (its area).
struct MarkedEdge {
    int at;
    long weight;
};

// The grid lines of a table from `lo` to `hi`: both ends, every edge of the marked places
// between them, and lines about `step` apart in the room left between those. No cell is
// narrower than `least` (a row or column too narrow for its text).
std::vector<int> GridLines(int lo, int hi, std::vector<MarkedEdge> marked, int step, int least) {
    marked.push_back({lo, 0});
    marked.push_back({hi, 0});
    std::erase_if(marked, [&](const MarkedEdge& e) { return e.at < lo || e.at > hi; });
    std::sort(marked.begin(), marked.end(),
              [](const MarkedEdge& a, const MarkedEdge& b) { return a.at < b.at; });
    // Edges a few pixels apart (one cell marked on two frames) are one line, midway between
    // them: no sliver of a row or column between them (1167's head row was a sliver 4 pixels
    // high). The table's edges move with them.
    std::vector<MarkedEdge> merged;
    for (std::size_t i = 0; i < marked.size();) {
        std::size_t j = i;
        long weight = marked[i].weight;
        while (j + 1 < marked.size() && marked[j + 1].at - marked[i].at <= 2 * kSameLine) {
            ++j;
            weight = std::max(weight, marked[j].weight);
        }
        merged.push_back({(marked[i].at + marked[j].at) / 2, weight});
        i = j + 1;
    }
    // Edges of different places closer than a cell can be (1168: a column 21 pixels wide and
    // two rows 9 pixels high between a selection's cells and the cells clicked below and beside
    // them) are one line too, at the edge of the place that covers the most of the table: its
    // cells stay whole, and the smaller places reach a little over the line (a press there is
    // one the question takes; the red box of one a row high is the cell under its middle). The
    // table's ends stay: a sliver at an end is the table's to drop.
    std::vector<int> edges{merged.front().at};
    for (std::size_t i = 1; i + 1 < merged.size();) {
        std::size_t j = i;
        std::size_t heaviest = i;
        while (j + 2 < merged.size() && merged[j + 1].at - merged[j].at < least) {
            ++j;
            heaviest = merged[j].weight > merged[heaviest].weight ? j : heaviest;
        }
        // (Edges near an end: the table ends at the innermost of them, below.)
        const bool at_end =
            merged[i].at - merged[i - 1].at < least || merged[j + 1].at - merged[j].at < least;
        for (std::size_t k = i; k <= j; ++k) {
            if (k == heaviest || at_end) {
                edges.push_back(merged[k].at);
            }
        }
        i = j + 1;
    }
    if (merged.size() > 1) {
        edges.push_back(merged.back().at);
    }
    std::vector<int> lines;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int gap = edges[i + 1] - edges[i];
        const int parts = std::max(1, (gap + step / 2) / step);
        for (int k = 0; k < parts; ++k) {
            lines.push_back(edges[i] + gap * k / parts);
        }
    }
    lines.push_back(edges.back());
    return lines;
}

}  // namespace

WriterPicture::TableLines WriterPicture::TableGrid(const Rect& at, const std::vector<Rect>& cells) {
    std::vector<MarkedEdge> xs;
    std::vector<MarkedEdge> ys;
    for (const Rect& cell : cells) {
        const long area = static_cast<long>(cell.Width()) * cell.Height();
        xs.insert(xs.end(), {{cell.left, area}, {cell.right, area}});
        ys.insert(ys.end(), {{cell.top, area}, {cell.bottom, area}});
    }
    return {GridLines(at.left, at.right - 1, xs, std::max(60, at.Width() / 6), kNarrowestColumn),
            GridLines(at.top, at.bottom - 1, ys, std::max(22, at.Height() / 6), kLowestRow)};
}

std::vector<std::string> WriterPicture::TableHeads(std::size_t columns) {
    // Who, where, a figure a quarter, and their total last.
    const char* quarters[] = {"一季度", "二季度", "三季度", "四季度"};
    std::vector<std::string> row;
    for (std::size_t i = 0; i < columns; ++i) {
        if (i == 0) {
            row.push_back("姓名");
        } else if (i + 1 == columns) {
            row.push_back("合计");
        } else if (i == 1 && columns > 3) {
            row.push_back("部门");
        } else {
            const std::size_t q = i - (columns > 3 ? 2 : 1);
            row.push_back(q < std::size(quarters) ? quarters[q] : "");
        }
    }
    return row;
}

std::vector<std::string> WriterPicture::TableRow(std::size_t row, std::size_t columns) {
    const char* names[] = {"张明", "李华", "王芳", "赵强", "刘洋", "陈静", "杨帆", "周磊"};
    // (A department a row of its own: a text names a cell by its text.)
    const char* parts[] = {"销售部", "财务部", "技术部", "行政部",
                           "人事部", "市场部", "采购部", "后勤部"};
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < columns; ++i) {
        if (i == 0) {
            cells.push_back(names[row % std::size(names)]);
        } else if (i + 1 == columns) {
            cells.emplace_back();  // the total: the table's to work out
        } else if (i == 1 && columns > 3) {
            cells.push_back(parts[row % std::size(parts)]);
        } else {
            cells.push_back(std::to_string(60 + static_cast<int>((row * 17 + i * 23) % 40)));
        }
    }
    return cells;
}

namespace {

// A chart made from the table: framed, its title over it, its series (`rows`, each its name
// first) over the names along its axis (`heads`), a series a colour, and their key below. A
// chart without its figures shows the quarters of the table's first five people. A radar chart
// draws a spoke a name round its middle; any other kind bars.
void Chart(Canvas& c, const FrameScene::Thing& thing) {
    const Rect& at = thing.at;
    c.FillRect(at, kWhite);
    c.FrameRect(at, kEdge);
    Text(c, thing.caption, {at.left, at.top + 2, at.right, at.top + 20}, plat::DT_CENTER, 12, true);
    const plat::Color colours[] = {plat::RGB(60, 100, 190), plat::RGB(200, 70, 60),
                                   plat::RGB(70, 160, 80),  plat::RGB(150, 90, 170),
                                   plat::RGB(230, 150, 40), plat::RGB(60, 160, 170)};
    std::vector<std::string> names = thing.heads;
    std::vector<std::vector<std::string>> series = thing.rows;
    if (names.empty() || series.empty()) {
        names.clear();
        series.clear();
        const std::vector<std::string> heads = WriterPicture::TableHeads(6);
        for (std::size_t q = 0; q < 3; ++q) {
            series.push_back({heads[2 + q]});
        }
        for (std::size_t person = 0; person < 5; ++person) {
            const std::vector<std::string> row = WriterPicture::TableRow(person, 6);
            names.push_back(row.front());
            for (std::size_t q = 0; q < 3; ++q) {
                series[q].push_back(row[2 + q]);
            }
        }
    }
    series.resize(std::min(series.size(), std::size(colours)));
    const std::size_t spokes = names.size();
    // The figures scaled to the largest, rounded up to a tens.
    double most = 10;
    for (const auto& line : series) {
        for (std::size_t k = 1; k < line.size(); ++k) {
            most = std::max(most, std::atof(line[k].c_str()));
        }
    }
    most = std::ceil(most / 10) * 10;
    const auto figure = [&series, most](std::size_t s, std::size_t k, int length) {
        const double v = k + 1 < series[s].size() ? std::atof(series[s][k + 1].c_str()) : 0;
        return static_cast<int>(std::lround(length * v / most));
    };
    const Rect plot{at.left + 10, at.top + 22, at.right - 10, at.bottom - 22};
    if (thing.chart == "雷达图" && spokes >= 3) {
        const plat::Point middle{(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2};
        const int radius = std::min(plot.Width(), plot.Height()) / 2 - 4;
        const auto spoke = [&](std::size_t k, int length) {
            const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi *
                                                             static_cast<double>(k) /
                                                             static_cast<double>(spokes);
            return plat::Point{middle.x + static_cast<int>(std::lround(length * std::cos(angle))),
                               middle.y + static_cast<int>(std::lround(length * std::sin(angle)))};
        };
        c.SelectPen(Pen::Solid(plat::RGB(190, 190, 190)));
        for (const int ring : {radius / 2, radius}) {
            for (std::size_t k = 0; k < spokes; ++k) {
                c.Line(spoke(k, ring), spoke((k + 1) % spokes, ring));
            }
        }
        for (std::size_t k = 0; k < spokes; ++k) {
            c.Line(middle, spoke(k, radius));
        }
        for (std::size_t s = 0; s < series.size(); ++s) {
            c.SelectPen(Pen::Solid(colours[s], 2));
            for (std::size_t k = 0; k < spokes; ++k) {
                const std::size_t next = (k + 1) % spokes;
                c.Line(spoke(k, figure(s, k, radius)), spoke(next, figure(s, next, radius)));
            }
        }
    } else if (spokes > 0) {
        const int slot = plot.Width() / static_cast<int>(spokes);
        const int bar = std::max(2, std::min(7, (slot - 8) / static_cast<int>(series.size()) - 1));
        for (std::size_t k = 0; k < spokes; ++k) {
            for (std::size_t s = 0; s < series.size(); ++s) {
                const int left =
                    plot.left + slot * static_cast<int>(k) + 4 + (bar + 1) * static_cast<int>(s);
                const int top = plot.bottom - figure(s, k, plot.Height());
                c.FillRect({left, top, left + bar, plot.bottom}, colours[s]);
            }
        }
        c.SelectPen(Pen::Solid(kEdge));
        c.Line({plot.left, plot.bottom}, {plot.right, plot.bottom});
    }
    c.SelectPen(Pen::Solid(kInk));
    // The key: a series' colour and name.
    const int step =
        std::min(90, (at.Width() - 40) / static_cast<int>(std::max<std::size_t>(1, series.size())));
    const int first = at.left + (at.Width() - step * static_cast<int>(series.size())) / 2;
    for (std::size_t s = 0; s < series.size(); ++s) {
        const int left = first + step * static_cast<int>(s);
        c.FillRect({left, at.bottom - 14, left + 12, at.bottom - 6}, colours[s]);
        Text(c, series[s].front(), {left + 15, at.bottom - 19, left + step - 2, at.bottom - 2},
             plat::DT_LEFT, 10);
    }
}

}  // namespace

void WriterPicture::Thing(Canvas& c, const FrameScene::Thing& thing) {
    const Rect& at = thing.at;
    switch (thing.kind) {
        case DocThing::Text:
            c.FillRect(at, plat::RGB(190, 210, 240));
            break;
        case DocThing::Tabs: {
            c.FillRect(at, plat::RGB(236, 233, 216));
            const Rect tab{at.left + 4, at.top + 2, at.left + 84, at.bottom};
            c.FillRect(tab, kWhite);
            c.FrameRect(tab, kEdge);
            // With the first document closed, the second stands alone, in front. The first
            // reads the name it was saved as, else 文档1.
            const std::string first = thing.caption.empty() ? "文档1" : thing.caption;
            Text(c, thing.cleared ? "文档2" : first, tab, plat::DT_CENTER, 12);
            if (!thing.cleared) {
                const Rect other{tab.right + 2, at.top + 4, tab.right + 82, at.bottom};
                c.FrameRect(other, kEdge);
                Text(c, "文档2", other, plat::DT_CENTER, 12);
            }
            break;
        }
        case DocThing::Table: {
            // (A table put under the text, 在文字下, keeps its look: the text is written over it.)
            const plat::Color ink = kInk;
            const plat::Color head_fill = !thing.style.empty() && thing.style != "无"
                                              ? plat::RGB(47, 84, 150)
                                              : plat::RGB(220, 230, 245);
            c.FillRect(at, kWhite);
            const TableLines grid = thing.xs.size() >= 2 && thing.ys.size() >= 2
                                        ? TableLines{thing.xs, thing.ys}
                                        : TableGrid(at, thing.cells);
            const std::vector<int>& cols = grid.xs;
            const std::vector<int>& rows = grid.ys;
            // A style chosen: its head row dark, its text white; columns or rows in bands.
            const bool styled = !thing.style.empty() && thing.style != "无";
            const auto styled_as = [&thing](const char* mark) {
                return thing.style.find(mark) != std::string::npos;
            };
            // (A table put in empty, or emptied, keeps its style: the fills show without text.)
            if (styled) {
                const plat::Color band = plat::RGB(214, 227, 247);
                for (std::size_t i = 1;
                     i + 1 < cols.size() &&
                     (styled_as("全列") || styled_as("列色块") || styled_as("列式"));
                     i += 2) {
                    c.FillRect({cols[i], rows[1], cols[i + 1], at.bottom}, band);
                }
                for (std::size_t r = 2;
                     r + 1 < rows.size() &&
                     (styled_as("全行") || styled_as("行色块") || styled_as("行式"));
                     r += 2) {
                    c.FillRect({at.left, rows[r], at.right, rows[r + 1]}, band);
                }
                if (styled_as("首列") && cols.size() >= 2) {
                    c.FillRect({cols[0], rows[1], cols[1], at.bottom}, plat::RGB(184, 204, 236));
                }
            }
            // A cleared table keeps its lines, its cells empty.
            for (const Rect& cell : thing.picked) {
                c.FillRect(cell, plat::RGB(173, 200, 240));
            }
            if (thing.cleared && styled) {
                c.FillRect({at.left, at.top, at.right, rows[1]}, head_fill);
            }
            if (!thing.cleared) {
                if (thing.turned) {
                    c.FillRect({at.left, at.top, cols[1], at.bottom}, head_fill);
                } else if (!thing.headless) {
                    c.FillRect({at.left, at.top, at.right, rows[1]}, head_fill);
                }
                // Head cells selected show the selection over the head's fill.
                for (const Rect& cell : thing.picked) {
                    c.FillRect(cell, plat::RGB(173, 200, 240));
                }
                const std::vector<std::string> heads =
                    thing.heads.empty() ? TableHeads(cols.size() - 1) : thing.heads;
                for (std::size_t i = 0; i + 1 < cols.size() && i < heads.size(); ++i) {
                    if (i == 0 && !thing.slash.empty()) {
                        continue;  // the corner cell shows the slash's titles
                    }
                    CellText(c, heads[i], {cols[i], at.top, cols[i + 1], rows[1]}, styled,
                             styled ? kWhite : ink);
                }
                for (std::size_t r = 0; r < thing.rows.size() && r + 2 < rows.size(); ++r) {
                    for (std::size_t i = 0; i < thing.rows[r].size() && i + 1 < cols.size(); ++i) {
                        CellText(c, thing.rows[r][i],
                                 {cols[i], rows[r + 1], cols[i + 1], rows[r + 2]}, false, ink);
                    }
                }
                // The caret in the cell clicked, after its text.
                if (thing.caret && thing.caret->first + 1 < cols.size() &&
                    thing.caret->second + 1 < rows.size()) {
                    const auto [col, row] = *thing.caret;
                    const std::vector<std::string>* texts = row == 0 ? &heads
                                                            : row - 1 < thing.rows.size()
                                                                ? &thing.rows[row - 1]
                                                                : nullptr;
                    const int width =
                        texts != nullptr && col < texts->size() ? TableTextWidth((*texts)[col]) : 0;
                    const int x = (cols[col] + cols[col + 1]) / 2 + (width + 1) / 2 + 1;
                    const int y = (rows[row] + rows[row + 1]) / 2;
                    c.SelectPen(Pen::Solid(kInk));
                    c.Line({x, y - 8}, {x, y + 8});
                }
            }
            c.SelectPen(Pen::Solid(ink));
            if (!thing.slash.empty() && cols.size() >= 2 && rows.size() >= 2) {
                // The corner cell: its slash from the top left corner, a title in each part.
                const Rect corner{cols[0], rows[0], cols[1], rows[1]};
                const std::vector<std::string>& titles = thing.slash;
                const int half_w = corner.Width() / 2;
                const int half_h = corner.Height() / 2;
                // One slash parts the cell in two: the row's title above it, the column's
                // below; a data title typed stands under the row's, above the slash too (1147's
                // 学号 under 姓名).
                const bool single = thing.single_slash;
                // Two slashes in a corner of two lines: the upper one ends halfway down the
                // cell's right side, the row's title above it, the data's under it at the right.
                const bool parted =
                    !thing.single_slash && titles.size() >= 3 && corner.Height() >= 30;
                c.Line({corner.left, corner.top},
                       {corner.right, parted ? corner.top + half_h : corner.bottom});
                const bool stacked = single && titles.size() >= 3 && corner.Height() >= 30;
                Text(c, titles.front(),
                     {corner.left + half_w, corner.top, corner.right - 2,
                      parted || stacked ? corner.top + 13 : corner.top + half_h},
                     plat::DT_RIGHT, 10);
                if (stacked) {
                    Text(c, titles[1],
                         {corner.left + half_w, corner.top + 14, corner.right - 2, corner.top + 27},
                         plat::DT_RIGHT, 10);
                }
                if (titles.size() >= 2) {
                    Text(
                        c, titles.back(),
                        {corner.left + 2, corner.top + half_h, corner.left + half_w, corner.bottom},
                        plat::DT_LEFT, 10);
                }
                if (parted) {
                    c.Line({corner.left, corner.top}, {corner.left + half_w, corner.bottom});
                    Text(c, titles[1],
                         {corner.left + half_w, corner.top + half_h, corner.right - 2,
                          corner.bottom},
                         plat::DT_RIGHT, 10);
                } else if (!single && titles.size() >= 3) {
                    c.Line({corner.left, corner.top}, {corner.left + half_w, corner.bottom});
                    Text(c, titles[1],
                         {corner.left + half_w - 10, corner.top + half_h, corner.right,
                          corner.bottom},
                         plat::DT_LEFT, 10);
                }
            }
            // The borders a dialog set: none (the grid shows faint), wide, or double; on the
            // whole table, or round and between the cells of the block it set them for.
            if (thing.no_border) {
                c.SelectPen({plat::gfx::PenStyle::kDot, 1, plat::RGB(200, 200, 200)});
            } else if (thing.pen > 0 && !thing.lined) {
                c.SelectPen(Pen::Solid(kInk, thing.pen));
            }
            for (const int x : cols) {
                c.Line({x, at.top}, {x, at.bottom});
            }
            for (const int y : rows) {
                c.Line({at.left, y}, {at.right, y});
            }
            const Rect set = thing.lined.value_or(at);
            const auto lined_col = [&set](int x) { return x >= set.left && x <= set.right; };
            const auto lined_row = [&set](int y) { return y >= set.top && y <= set.bottom; };
            const bool doubled = thing.double_border && !thing.no_border;
            if (thing.lined && thing.pen > 0 && !thing.no_border && !doubled) {
                c.SelectPen(Pen::Solid(kInk, thing.pen));
                for (const int x : cols) {
                    if (lined_col(x)) {
                        c.Line({x, set.top}, {x, set.bottom});
                    }
                }
                for (const int y : rows) {
                    if (lined_row(y)) {
                        c.Line({set.left, y}, {set.right, y});
                    }
                }
            }
            if (doubled) {
                const int line = std::max(thing.pen, 1);
                DoubleLines(c, at, set, cols, rows, line,
                            thing.double_weight > 0 ? thing.double_weight : 3 * line + 2);
            }
            // A line the eraser took away: the cells either side of it run into one another.
            const int half = std::max(thing.pen, 1) / 2 + 1;
            for (const auto& [from, to] : thing.erased) {
                c.FillRect(
                    from.x == to.x
                        ? Rect{from.x - half, from.y + half, from.x + half + 1, to.y - half + 1}
                        : Rect{from.x + half, from.y - half, to.x - half + 1, from.y + half + 1},
                    kWhite);
            }
            // Cells merged into one: the lines inside the block gone, the text of its cells
            // kept in it, a line for each of the rows it took in.
            for (const Rect& block : thing.merged) {
                const bool picked = std::find(thing.picked.begin(), thing.picked.end(), block) !=
                                    thing.picked.end();
                c.FillRect({block.left + 1, block.top + 1, block.right, block.bottom},
                           picked ? plat::RGB(173, 200, 240) : kWhite);
                std::vector<std::string> lines;
                for (std::size_t r = 0; r < thing.rows.size() && r + 2 < rows.size(); ++r) {
                    if (rows[r + 1] < block.top || rows[r + 2] > block.bottom) {
                        continue;
                    }
                    std::string line;
                    for (std::size_t i = 0; i < thing.rows[r].size() && i + 1 < cols.size(); ++i) {
                        if (cols[i] >= block.left && cols[i + 1] <= block.right &&
                            !thing.rows[r][i].empty()) {
                            line += (line.empty() ? "" : "  ") + thing.rows[r][i];
                        }
                    }
                    if (!line.empty()) {
                        lines.push_back(line);
                    }
                }
                constexpr int kLine = 18;
                int top =
                    (block.top + block.bottom) / 2 - static_cast<int>(lines.size()) * kLine / 2;
                for (const std::string& line : lines) {
                    Text(c, line, {block.left, top, block.right, top + kLine}, plat::DT_CENTER,
                         kCellTextSize, false, ink);
                    top += kLine;
                }
            }
            // Cell `cell` (row `r` of the table, its head row 0, column `i`) drawn afresh, its text
            // kept to `room`: a line that splits the cell leaves the text in its first part.
            const auto refill = [&](const Rect& cell, std::size_t r, std::size_t i,
                                    const Rect& room) {
                c.FillRect(cell, r == 0 ? plat::RGB(220, 230, 245) : kWhite);
                if (r > 0 && r - 1 < thing.rows.size() && i < thing.rows[r - 1].size()) {
                    Text(c, thing.rows[r - 1][i], room, plat::DT_CENTER, kCellTextSize);
                }
            };
            c.SelectPen(Pen::Solid(kInk));
            for (const auto& [from, to] : thing.strokes) {
                // A flat line from border to border of a cell splits it: the cell's text stands
                // in its upper part, the lower part is a new, empty cell.
                const auto left = std::find(cols.begin(), cols.end(), from.x);
                const auto row = std::upper_bound(rows.begin(), rows.end(), from.y);
                if (from.y == to.y && left != cols.end() && left + 1 != cols.end() &&
                    *(left + 1) == to.x && row != rows.begin() && row != rows.end() &&
                    *(row - 1) != from.y && !thing.cleared) {
                    const Rect cell{*left + 1, *(row - 1) + 1, *(left + 1), *row};
                    refill(cell, static_cast<std::size_t>(row - rows.begin()) - 1,
                           static_cast<std::size_t>(left - cols.begin()),
                           {cell.left, cell.top, cell.right, from.y});
                }
                // An upright line from border to border of a cell parts it across: the cell's
                // text stands in the part left of its first such line (drawn first), the parts
                // right of it are new, empty cells.
                const auto column = std::upper_bound(cols.begin(), cols.end(), from.x);
                const auto top = std::find(rows.begin(), rows.end(), from.y);
                const auto first_in = [&](const std::pair<plat::Point, plat::Point>& other) {
                    return other.first.x == other.second.x && other.first.y == from.y &&
                           other.second.y == to.y && other.first.x > *(column - 1) &&
                           other.first.x < *column;
                };
                if (from.x == to.x && column != cols.begin() && column != cols.end() &&
                    *(column - 1) != from.x && top != rows.end() && top + 1 != rows.end() &&
                    *(top + 1) == to.y && !thing.cleared &&
                    &std::find_if(thing.strokes.begin(), thing.strokes.end(), first_in)->first ==
                        &from) {
                    const Rect cell{*(column - 1) + 1, *top + 1, *column, *(top + 1)};
                    refill(cell, static_cast<std::size_t>(top - rows.begin()),
                           static_cast<std::size_t>(column - cols.begin()) - 1,
                           {cell.left, cell.top, from.x, cell.bottom});
                }
                c.Line(from, to);
            }
            if (!thing.caption.empty()) {
                Text(c, thing.caption, {at.left, at.top - 24, at.right, at.top - 2},
                     plat::DT_CENTER, 14, true);
            } else if (thing.caption_place) {
                // A dotted frame over the table's middle, the words in it grey telling the
                // learner how its title goes in (a double click on the table opens 表题).
                const int middle = (at.left + at.right) / 2;
                const Rect place{middle - 80, at.top - 23, middle + 80, at.top - 3};
                for (int x = place.left; x < place.right; x += 4) {
                    c.FillRect({x, place.top, x + 2, place.top + 1}, kInk);
                    c.FillRect({x, place.bottom - 1, x + 2, place.bottom}, kInk);
                }
                for (int y = place.top; y < place.bottom; y += 4) {
                    c.FillRect({place.left, y, place.left + 1, y + 2}, kInk);
                    c.FillRect({place.right - 1, y, place.right, y + 2}, kInk);
                }
                Text(c, "双击表格，输入表题", place, plat::DT_CENTER, 12, false,
                     plat::RGB(128, 128, 128));
            }
            break;
        }
        case DocThing::Shape:
            if (thing.control) {
                // A text box control: white, its frame sunken (dark above and left).
                c.FillRect(at, kWhite);
                c.FillRect({at.left, at.top, at.right, at.top + 1}, kEdge);
                c.FillRect({at.left, at.top, at.left + 1, at.bottom}, kEdge);
                c.FillRect({at.left + 1, at.top + 1, at.right - 1, at.top + 2},
                           plat::RGB(64, 64, 64));
                c.FillRect({at.left + 1, at.top + 1, at.left + 2, at.bottom - 1},
                           plat::RGB(64, 64, 64));
                c.FillRect({at.left, at.bottom - 1, at.right, at.bottom}, kFace);
                c.FillRect({at.right - 1, at.top, at.right, at.bottom}, kFace);
                break;
            }
            if (thing.text_box) {
                c.SelectPen(Pen::Solid(kInk));
                c.SelectBrush(Brush::Solid(kWhite));
                c.Rectangle(at);
                Caret(c, {at.left + 5, at.top + 4});
                break;
            }
            if (thing.shadow.x != 0 || thing.shadow.y != 0) {
                // The shadow a dialog set: the graphic's outline, grey, offset behind it.
                Rect behind = at;
                behind.OffsetRect(thing.shadow.x, thing.shadow.y);
                c.SelectPen(Pen::Null());
                c.SelectBrush(Brush::Solid(plat::RGB(150, 150, 150)));
                if (thing.drawn == questions::DrawnShape::Rectangle || thing.group) {
                    c.Rectangle(behind);
                } else if (thing.drawn != questions::DrawnShape::Line) {
                    c.Ellipse(
                        {behind.left + 2, behind.top + 2, behind.right - 2, behind.bottom - 2});
                }
            }
            c.SelectPen(OutlinePen(thing, plat::RGB(30, 80, 160)));
            c.SelectBrush(Brush::Solid(thing.fill.value_or(kGraphicFill)));
            if (thing.group) {
                // Two graphics grouped: an ellipse with a rectangle over its lower right.
                c.Ellipse({at.left + 2, at.top + 2, at.left + at.Width() * 2 / 3,
                           at.top + at.Height() * 2 / 3});
                c.SelectBrush(Brush::Solid(kGroupRectangleFill));
                c.Rectangle({at.left + at.Width() / 2, at.top + at.Height() / 2, at.right - 2,
                             at.bottom - 2});
            } else if (thing.table_frame) {
                c.SelectPen(Pen::Solid(kInk));
                c.SelectBrush(Brush::Null());
                c.Rectangle(at);
            } else if (thing.drawn == questions::DrawnShape::Rectangle) {
                c.Rectangle(at);
                if (thing.dotted && !thing.no_border) {
                    DotAlong(c, RectanglePath(at), thing, plat::RGB(30, 80, 160));
                }
            } else if (thing.drawn == questions::DrawnShape::Line) {
                const plat::Point from = thing.rising ? plat::Point{at.left, at.bottom - 1}
                                                      : plat::Point{at.left, at.top};
                const plat::Point to = thing.rising ? plat::Point{at.right - 1, at.top}
                                                    : plat::Point{at.right - 1, at.bottom - 1};
                c.Line(from, to);
                if (thing.dotted && !thing.no_border) {
                    DotAlong(c, {from, to}, thing, plat::RGB(30, 80, 160));
                }
            } else {
                const Rect oval{at.left + 2, at.top + 2, at.right - 2, at.bottom - 2};
                c.Ellipse(oval);
                if (thing.dotted && !thing.no_border) {
                    DotAlong(c, EllipsePath(oval), thing, plat::RGB(30, 80, 160));
                }
            }
            break;
        case DocThing::Picture: {
            if (!thing.chart.empty()) {
                Chart(c, thing);
                break;
            }
            if (thing.cut_from) {
                // A picture cut to a rectangle shows the part of the whole picture it kept.
                FrameScene::Thing whole = thing;
                whole.at = *thing.cut_from;
                whole.cut_from.reset();
                whole.chosen = false;
                c.SelectClipRect(at);
                Thing(c, whole);
                c.ClearClip();
                c.FrameRect(at, kEdge);
                break;
            }
            if (thing.shadow.x != 0 || thing.shadow.y != 0) {
                Rect behind = at;
                behind.OffsetRect(thing.shadow.x, thing.shadow.y);
                c.FillRect(behind, plat::RGB(150, 150, 150));
            }
            // A fill colour set (填充颜色) shows as a band round the picture inside its box, the
            // picture standing in from the edge a tenth of its shorter side (at least 4 pixels)
            // on its fill; without one it covers its box whole, its sky too.
            Rect art = at;
            if (thing.fill) {
                const int band = std::max(4, std::min(at.Width(), at.Height()) / 10);
                art.DeflateRect(band, band);
            }
            // A picture turned over draws its hills and sun the other way round.
            const auto turn = [&thing, &art](plat::Point p) {
                return plat::Point{thing.mirrored ? art.left + art.right - 1 - p.x : p.x,
                                   thing.flipped ? art.top + art.bottom - 1 - p.y : p.y};
            };
            // A picture in greys (灰度) draws each colour as its brightness.
            const auto tone = [&thing](int r, int g, int b) {
                const int y = (r * 299 + g * 587 + b * 114) / 1000;
                return thing.grey ? plat::RGB(y, y, y) : plat::RGB(r, g, b);
            };
            // A picture cut to an ellipse: what stood under its corners shows there again.
            const plat::gfx::Bitmap under = c.Target().Crop(at);
            if (thing.fill) {
                const plat::Color fill = *thing.fill;
                c.FillRect(
                    at, tone(plat::GetRValue(fill), plat::GetGValue(fill), plat::GetBValue(fill)));
            }
            c.FillRect(art, tone(170, 210, 250));
            c.SelectPen(Pen::Solid(tone(40, 130, 60)));
            c.SelectBrush(Brush::Solid(tone(60, 160, 80)));
            const plat::Point hill[] = {
                turn({art.left, art.bottom - 1}),
                turn({art.left + art.Width() / 3, art.top + art.Height() / 2}),
                turn({art.left + art.Width() * 2 / 3, art.bottom - art.Height() / 4}),
                turn({art.right - 1, art.top + art.Height() / 3}),
                turn({art.right - 1, art.bottom - 1})};
            c.Polygon(hill);
            c.SelectPen(Pen::Solid(tone(240, 200, 60)));
            c.SelectBrush(Brush::Solid(tone(250, 210, 70)));
            const int d = std::max(6, std::min(art.Width(), art.Height()) / 5);
            const plat::Point a = turn({art.right - 2 * d, art.top + d / 2});
            const plat::Point b = turn({art.right - d, art.top + d / 2 + d});
            c.Ellipse(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
            if (thing.ellipse) {
                c.SelectClipRegion(
                    plat::gfx::Region(at).Subtract(plat::gfx::Region::FromEllipse(at)));
                c.BitBlt({at.left, at.top}, under);
                c.ClearClip();
                c.SelectPen(Pen::Solid(kEdge));
                c.SelectBrush(Brush::Null());
                c.Ellipse(at);
            } else if (!thing.no_border) {
                c.FrameRect(at, kEdge);  // its line; 线型 → 无线条 takes it away
            }
            if (thing.pen > 0 || thing.pen_color || thing.dotted) {
                // The border a dialog set, inside the picture's edge; one so wide that it
                // would leave less than half the picture showing stands outside the edge, a
                // square-cornered frame round the whole picture.
                const int width = std::max(1, thing.pen);
                const int inset = PictureLineOutside(thing) > 0 ? width / 2 - width : width / 2;
                const Rect edge{at.left + inset, at.top + inset, at.right - inset,
                                at.bottom - inset};
                if (thing.dotted) {
                    DotAlong(c, RectanglePath(edge), thing, kInk);
                } else if (!thing.no_border) {
                    const plat::Color ink = thing.pen_color.value_or(kInk);
                    const int out = width / 2;
                    const int in = width - out;
                    const Rect outer{edge.left - out, edge.top - out, edge.right + out,
                                     edge.bottom + out};
                    const Rect inner{edge.left + in, edge.top + in, edge.right - in,
                                     edge.bottom - in};
                    c.FillRect({outer.left, outer.top, outer.right, inner.top}, ink);
                    c.FillRect({outer.left, inner.bottom, outer.right, outer.bottom}, ink);
                    c.FillRect({outer.left, inner.top, inner.left, inner.bottom}, ink);
                    c.FillRect({inner.right, inner.top, outer.right, inner.bottom}, ink);
                }
            }
            if (thing.barcode) {
                // A barcode: black bars of two widths on white, its digits below where it
                // shows them.
                c.FillRect(at, kWhite);
                c.FrameRect(at, kEdge);
                const int foot = thing.caption.empty() ? at.bottom - 6 : at.bottom - 18;
                int x = at.left + 8;
                for (int k = 0; x < at.right - 8; ++k) {
                    const int w = k % 3 == 0 ? 3 : 1;
                    c.FillRect({x, at.top + 6, x + w, foot}, kInk);
                    x += w + (k % 2 == 0 ? 2 : 3);
                }
                if (!thing.caption.empty()) {
                    Text(c, thing.caption, {at.left, at.bottom - 18, at.right, at.bottom - 2},
                         plat::DT_CENTER, 11);
                }
            }
            break;
        }
    }
    BoxBorder(c, thing);
    if (thing.crop) {
        // The part a cut keeps, framed, with black marks at its corners and the middles of its
        // sides, as the cropping tool shows them.
        const Rect& k = *thing.crop;
        c.SelectPen(Pen::Solid(kInk));
        c.SelectBrush(Brush::Null());
        if (thing.crop_ellipse) {
            c.Ellipse({k.left + 2, k.top + 2, k.right - 2, k.bottom - 2});
        } else {
            c.Rectangle(k);
        }
        for (const plat::Point& p : HandlePoints(k)) {
            c.FillRect({p.x - 4, p.y - 4, p.x + 5, p.y + 5}, kInk);
        }
        return;
    }
    if (thing.dimensioned) {
        Dimensions(c, at);
    }
    Handles(c, thing);
}

void WriterPicture::Handles(Canvas& c, const FrameScene::Thing& thing) {
    if (thing.typing) {
        // The caret in the graphic's text: a hatched frame round its box, the caret in its
        // middle.
        Rect frame = thing.at;
        frame.InflateRect(4, 4);
        c.SelectPen(Pen::Solid(plat::RGB(110, 110, 110)));
        for (const Rect& band : {Rect{frame.left, frame.top, frame.right, frame.top + 4},
                                 Rect{frame.left, frame.bottom - 4, frame.right, frame.bottom},
                                 Rect{frame.left, frame.top, frame.left + 4, frame.bottom},
                                 Rect{frame.right - 4, frame.top, frame.right, frame.bottom}}) {
            c.SelectClipRect(band);
            for (int d = 0; d < frame.Width() + frame.Height(); d += 4) {
                c.MoveTo({frame.left + d, frame.top});
                c.LineTo({frame.left + d - frame.Height(), frame.bottom});
            }
            c.ClearClip();
        }
        const plat::Point middle{(thing.at.left + thing.at.right) / 2,
                                 (thing.at.top + thing.at.bottom) / 2};
        c.FillRect({middle.x, middle.y - 8, middle.x + 1, middle.y + 8}, kInk);
        return;
    }
    if (thing.chosen && thing.kind != DocThing::Table && !thing.crop) {
        // The object selected: a small square at each handle (on the outer edge of a line
        // standing outside a picture).
        Rect around = thing.grouped_in.value_or(thing.at);
        around.InflateRect(PictureLineOutside(thing), PictureLineOutside(thing));
        for (const plat::Point& p : HandlePoints(around)) {
            c.FillRect({p.x - 3, p.y - 3, p.x + 4, p.y + 4}, kWhite);
            c.FrameRect({p.x - 3, p.y - 3, p.x + 4, p.y + 4}, kInk);
        }
    }
}

void WriterPicture::Dimensions(Canvas& c, const Rect& at) {
    // The sizes in centimetres, at the page's scale.
    const auto centimetres = [](int pixels) {
        const int hundredths = static_cast<int>(std::lround(MillimetresOnPage(pixels) * 10));
        const std::string whole = std::to_string(hundredths / 100);
        const std::string part = std::to_string(100 + hundredths % 100).substr(1);
        return whole + "." + part + "厘米";
    };
    const plat::Color ink = plat::RGB(200, 30, 30);
    // Along the foot: extension lines down from its corners, the dimension line between them
    // with arrowheads, the width under its middle.
    const int y = at.bottom + 10;
    c.FillRect({at.left, at.bottom + 3, at.left + 1, y + 5}, ink);
    c.FillRect({at.right - 1, at.bottom + 3, at.right, y + 5}, ink);
    c.FillRect({at.left, y, at.right, y + 1}, ink);
    for (int k = 1; k <= 4; ++k) {
        c.FillRect({at.left + k, y - k / 2 - 1, at.left + k + 1, y + k / 2 + 2}, ink);
        c.FillRect({at.right - 1 - k, y - k / 2 - 1, at.right - k, y + k / 2 + 2}, ink);
    }
    // The width stands past the line's right end, beside the graphic as the height does: the
    // line below the graphic keeps its words readable under the thin dimension line. (Each size
    // on white, where the marks cross the text round the graphic.)
    plat::gfx::Font font;
    font.size = 10;
    const std::string width = centimetres(at.Width());
    c.FillRect({at.right + 3, y - 7, at.right + 7 + Canvas::MeasureText(font, width).cx, y + 7},
               kWhite);
    Text(c, width, {at.right + 5, y - 8, at.right + 85, y + 8}, plat::DT_LEFT, 10, false, ink);
    // Up its right side the same, the height beside it.
    const int x = at.right + 10;
    c.FillRect({at.right + 3, at.top, x + 5, at.top + 1}, ink);
    c.FillRect({at.right + 3, at.bottom - 1, x + 5, at.bottom}, ink);
    c.FillRect({x, at.top, x + 1, at.bottom}, ink);
    for (int k = 1; k <= 4; ++k) {
        c.FillRect({x - k / 2 - 1, at.top + k, x + k / 2 + 2, at.top + k + 1}, ink);
        c.FillRect({x - k / 2 - 1, at.bottom - 1 - k, x + k / 2 + 2, at.bottom - k}, ink);
    }
    const int centre = (at.top + at.bottom) / 2;
    const std::string height = centimetres(at.Height());
    c.FillRect({x + 3, centre - 7, x + 7 + Canvas::MeasureText(font, height).cx, centre + 7},
               kWhite);
    Text(c, height, {x + 5, centre - 8, x + 85, centre + 8}, plat::DT_LEFT, 10, false, ink);
}

void WriterPicture::FormatBar(Canvas& c, const std::string& style, const std::string& font,
                              bool docked) {
    // (The scroll bar's foot keeps its buttons: its top moves down as far as its line-down
    // button.)
    if (docked) {
        const int high = kFormatBar.Height();
        const int foot = kPageBottom - 57;  // the scroll bar's line-down button
        const plat::gfx::Bitmap view =
            c.Target().Crop({0, kFormatBar.top, kScrollBarLeft, kPageBottom - high});
        const plat::gfx::Bitmap bar =
            c.Target().Crop({kScrollBarLeft, kFormatBar.top, kWriterWidth, foot - high});
        c.BitBlt({0, kFormatBar.bottom}, view);
        c.BitBlt({kScrollBarLeft, kFormatBar.bottom}, bar);
    }
    c.FillRect(kFormatBar, plat::RGB(240, 238, 228));
    c.FillRect({kFormatBar.left, kFormatBar.bottom - 1, kFormatBar.right, kFormatBar.bottom},
               plat::RGB(200, 198, 188));
    // The boxes, each showing the text's own format, under the frame's own box too (its list
    // opens on it, 1115's size box on the 五号 the toolbar reads); the style box the style of the
    // paragraph.
    const std::size_t gap = font.find("  ");
    const bool own = gap != std::string::npos;
    const struct {
        Rect at;
        std::string text;
    } boxes[] = {{{10, 79, 87, 99}, style.empty() ? "正文" : style},
                 {{91, 79, 206, 99}, own ? font.substr(0, gap) : "宋体"},
                 {{210, 79, 254, 99}, own ? font.substr(gap + 2) : "五号"}};
    for (const auto& box : boxes) {
        c.FillRect(box.at, kWhite);
        c.FrameRect(box.at, plat::RGB(127, 157, 185));
        Text(c, box.text, {box.at.left + 3, box.at.top, box.at.right - 17, box.at.bottom},
             plat::DT_LEFT, 12);
        Text(c, "▼", {box.at.right - 17, box.at.top + 1, box.at.right - 1, box.at.bottom - 1},
             plat::DT_CENTER, 8, false, plat::RGB(77, 97, 133));
    }
    const struct {
        const char* glyph;
        bool italic;
    } styles[] = {{"B", false}, {"I", true}, {"U", false}};
    int x = 264;
    for (const auto& style : styles) {
        Text(c, style.glyph, {x, 79, x + 22, 99}, plat::DT_CENTER, 13, !style.italic);
        x += 24;
    }
}

void WriterPicture::TableToolbar(Canvas& c, const std::vector<std::pair<int, ToolIcon>>& own,
                                 std::optional<int> pressed) {
    // The icons follow the buttons' names (TableToolbarNames). A button pressed past the last
    // one lengthens the bar to hold it, title and all, on every frame that shows the bar.
    std::vector<ToolIcon> icons = {ToolIcon::Pencil,    ToolIcon::Eraser,      ToolIcon::Diagonal,
                                   ToolIcon::AlignLeft, ToolIcon::AlignCentre, ToolIcon::AlignRight,
                                   ToolIcon::Justify,   ToolIcon::Formula,     ToolIcon::Cut,
                                   ToolIcon::Copy};
    const std::size_t usual = icons.size();
    for (const auto& [slot, icon] : own) {
        if (slot >= 0) {
            const auto k = static_cast<std::size_t>(slot);
            icons.resize(std::max(icons.size(), k + 1), ToolIcon::Properties);
            icons[k] = icon;
        }
    }
    Rect bar = kToolStripBar;
    bar.right +=
        static_cast<int>(icons.size() - usual) * kToolStripButton + (icons.size() > usual ? 2 : 0);
    c.FillRect(bar, plat::RGB(240, 238, 228));
    c.FrameRect(bar, kEdge);
    c.FillRect({bar.left + 1, bar.top + 1, bar.right - 1, kToolStrip.top}, kTitleBlue);
    Text(c, "表格和边框", {bar.left + 4, bar.top + 1, bar.right, kToolStrip.top}, plat::DT_LEFT, 10,
         false, kWhite);
    int x = kToolStrip.left + 4;
    for (int k = 0; k < static_cast<int>(icons.size()); ++k) {
        if (pressed == k) {
            const Rect in{x + 1, kToolStrip.top + 2, x + kToolStripButton - 1,
                          kToolStrip.bottom - 2};
            c.FillRect(in, plat::RGB(200, 215, 250));
            c.FrameRect(in, plat::RGB(20, 60, 150));
        }
        DrawToolIcon(c, icons[k], {x + 4, kToolStrip.top + 5});
        x += kToolStripButton;
    }
}

void WriterPicture::DrawingToolbar(Canvas& c) {
    const ToolIcon icons[] = {ToolIcon::Pointer, ToolIcon::Rectangle, ToolIcon::Line,
                              ToolIcon::Arrow,   ToolIcon::Ellipse,   ToolIcon::TextBox,
                              ToolIcon::Shapes};
    const Rect bar{kToolStrip.left, kToolStrip.top - 12,
                   kToolStrip.left + 8 + static_cast<int>(std::size(icons)) * kToolStripButton,
                   kToolStrip.bottom};
    c.FillRect(bar, plat::RGB(240, 238, 228));
    c.FrameRect(bar, kEdge);
    c.FillRect({bar.left + 1, bar.top + 1, bar.right - 1, kToolStrip.top}, kTitleBlue);
    Text(c, "绘图", {bar.left + 4, bar.top + 1, bar.right, kToolStrip.top}, plat::DT_LEFT, 10,
         false, kWhite);
    int x = kToolStrip.left + 4;
    for (ToolIcon icon : icons) {
        DrawToolIcon(c, icon, {x + 4, kToolStrip.top + 5});
        x += kToolStripButton;
    }
}

void WriterPicture::Dialog(Canvas& c, const Rect& box, const std::string& title) {
    c.FillRect({box.left + 4, box.top + 4, box.right + 4, box.bottom + 4}, plat::RGB(90, 90, 90));
    c.FillRect(box, kFace);
    if (title.empty()) {
        c.FrameRect(box, kEdge);
        return;
    }
    c.FrameRect(box, plat::RGB(0, 60, 160));
    c.FillRect({box.left + 1, box.top + 1, box.right - 1, box.top + kDialogTitleHeight},
               plat::RGB(0, 84, 227));
    Text(c, title, {box.left + 8, box.top, box.right - 30, box.top + kDialogTitleHeight},
         plat::DT_LEFT, 12, true, kWhite);
    CaptionButton(c, {box.right - 21, box.top + 3, box.right - 4, box.top + 19}, "×",
                  plat::RGB(220, 80, 50));
}

void WriterPicture::DialogControls(Canvas& c, const std::vector<DialogControl>& controls) {
    const plat::Color edge = plat::RGB(127, 157, 185);
    // The panel under the tabs first, then the lists' boxes, then what stands on them.
    std::vector<const DialogControl*> order;
    for (const ControlLook first : {ControlLook::Panel, ControlLook::List}) {
        for (const DialogControl& control : controls) {
            if (control.look == first) {
                order.push_back(&control);
            }
        }
    }
    for (const DialogControl& control : controls) {
        if (control.look != ControlLook::Panel && control.look != ControlLook::List) {
            order.push_back(&control);
        }
    }
    for (const DialogControl* drawn : order) {
        const DialogControl& control = *drawn;
        const Rect& at = control.at;
        switch (control.look) {
            case ControlLook::Panel:
                if (control.label == kPictureWatermark || control.label == kTextWatermark) {
                    // A group's box: its edge, its title in its top edge on the page's ground.
                    c.FrameRect(at, plat::RGB(190, 196, 200));
                    const int width = TextWidth(control.label) + 8;
                    const Rect title{at.left + 8, at.top - 8, at.left + 8 + width, at.top + 8};
                    c.FillRect(title, plat::RGB(248, 247, 242));
                    Text(c, control.label, {title.left + 4, title.top, title.right, title.bottom},
                         plat::DT_LEFT, 12);
                    break;
                }
                if (control.label.starts_with(kGradientVariant) ||
                    control.label == kGradientSample) {
                    // A gradient tile, the one chosen in a dark frame.
                    c.FillRect(at, kWhite);
                    GradientTile(c, at, std::atoi(control.value.c_str()));
                    c.FrameRect(at,
                                control.checked ? plat::RGB(0, 0, 0) : plat::RGB(145, 155, 156));
                    break;
                }
                c.FillRect(at,
                           control.label == kPicturePreview ? kWhite : plat::RGB(248, 247, 242));
                if (control.label == kPicturePreview && control.checked) {
                    PreviewPicture(c, at, PreviewShownOf(control.value));
                }
                c.FrameRect(at, plat::RGB(145, 155, 156));
                break;
            case ControlLook::Tab: {
                // A tab: its top corners cut, open at its foot onto the page. The tab in front
                // stands taller and wider, open onto its page; those behind are lower and darker
                // and stand on the page's edge, as a strip of tabs.
                const plat::Color line = plat::RGB(145, 155, 156);
                const Rect tab = control.checked
                                     ? Rect{at.left - 1, at.top - 2, at.right + 1, at.bottom + 1}
                                     : Rect{at.left, at.top + 1, at.right, at.bottom};
                c.FillRect({tab.left + 1, tab.top + 1, tab.right - 1, tab.bottom},
                           control.checked ? plat::RGB(248, 247, 242) : plat::RGB(228, 226, 216));
                c.FillRect({tab.left + 2, tab.top, tab.right - 2, tab.top + 1}, line);
                c.FillRect({tab.left, tab.top + 2, tab.left + 1, tab.bottom}, line);
                c.FillRect({tab.right - 1, tab.top + 2, tab.right, tab.bottom}, line);
                c.FillRect({tab.left + 1, tab.top + 1, tab.left + 2, tab.top + 2}, line);
                c.FillRect({tab.right - 2, tab.top + 1, tab.right - 1, tab.top + 2}, line);
                if (!control.checked) {
                    c.FillRect({tab.left, tab.bottom - 1, tab.right, tab.bottom}, line);
                }
                Text(c, control.label, {at.left, tab.top + 1, at.right, tab.bottom},
                     plat::DT_CENTER, 12, false, control.greyed ? kGreyedInk : kInk);
                break;
            }
            case ControlLook::Option:
            case ControlLook::Check: {
                // A mark wider than a square is the option's label: its square at the left.
                const bool on_label = control.mark.Width() > 26;
                const Rect& box = control.mark;
                const int side = std::min({box.Width(), box.Height(), 13});
                const int left = on_label ? box.left + 2 : (box.left + box.right - side) / 2;
                const Rect square{left, (box.top + box.bottom - side) / 2, left + side,
                                  (box.top + box.bottom + side) / 2};
                // (An option not in use as the dialog stands: greyed, its dot too.)
                const plat::Color mark_ink = control.greyed ? kGreyedInk : kInk;
                if (control.look == ControlLook::Option) {
                    c.SelectPen(Pen::Solid(control.greyed ? kGreyedInk : plat::RGB(28, 81, 128)));
                    c.SelectBrush(Brush::Solid(control.greyed ? kGreyedFace : kWhite));
                    c.Ellipse(square);
                    if (control.checked) {
                        // The dot of an option button on, large enough to read in a small one.
                        const int inset = std::max(2, side / 4);
                        c.SelectPen(Pen::Solid(mark_ink));
                        c.SelectBrush(Brush::Solid(mark_ink));
                        c.Ellipse({square.left + inset, square.top + inset, square.right - inset,
                                   square.bottom - inset});
                    }
                } else {
                    c.FillRect(square, kWhite);
                    c.FrameRect(square, plat::RGB(28, 81, 128));
                    if (control.checked) {
                        // A tick, as the program draws a check box that is on (a filled square
                        // reads as a third state).
                        c.SelectPen(Pen::Solid(kInk, 2));
                        const int s = square.Width();
                        c.MoveTo({square.left + s / 5, square.top + s / 2});
                        c.LineTo({square.left + s * 2 / 5, square.bottom - s / 4});
                        c.LineTo({square.right - s / 5, square.top + s / 5});
                    }
                }
                // The label beside the square (in two lines where the layout made it taller
                // than a line), or above or below it where the layout put it so (in two lines
                // below it where that is taller than a line).
                const bool two_beside = at.top < box.top - 4 && at.bottom > box.bottom + 4;
                const bool two_below = at.top >= box.top - 4 && at.bottom > box.bottom + 24;
                if (!on_label && (two_beside || two_below)) {
                    plat::gfx::Font font;
                    font.size = 12;
                    c.SelectFont(font);
                    c.SetBkMode(plat::gfx::BkMode::kTransparent);
                    c.SetTextColor(kInk);
                    c.DrawText(control.label,
                               two_beside ? Rect{box.right + 4, at.top, at.right, at.bottom}
                                          : Rect{at.left, box.bottom + 2, at.right, at.bottom},
                               plat::DT_LEFT | plat::DT_WORDBREAK);
                    break;
                }
                const Rect label =
                    on_label               ? Rect{square.right + 4, at.top, at.right, at.bottom}
                    : at.top < box.top - 4 ? Rect{at.left, at.top, at.right, box.top - 2}
                    : at.bottom > box.bottom + 4
                        ? Rect{at.left, box.bottom + 2, at.right, at.bottom}
                    : at.left < box.left ? Rect{at.left, at.top, box.left - 4, at.bottom}
                                         : Rect{box.right + 4, at.top, at.right, at.bottom};
                Text(c, control.label, label, at.left < box.left ? plat::DT_RIGHT : plat::DT_LEFT,
                     OptionLabelFontSize(control, label.Width()), false, mark_ink);
                break;
            }
            case ControlLook::List:
                c.FillRect(at, control.greyed ? kGreyedFace : kWhite);
                c.FrameRect(at, edge);
                break;
            case ControlLook::Item: {
                // The entry chosen stands highlighted; the one the dialog opened on in grey,
                // the list not yet in use.
                const bool opened_on = control.checked && control.value == kEntryOpenedOn;
                const bool grey = opened_on || control.greyed;
                if (control.checked) {
                    c.FillRect(at, grey ? plat::RGB(212, 208, 200) : kChosen);
                }
                // A palette's colour: its swatch before its name.
                int name_left = at.left + 3;
                if (control.ticks) {
                    // A rule of a check list: its own box before its name, ticked once chosen.
                    const int side = std::min(13, at.Height() - 4);
                    const Rect box{at.left + 3, (at.top + at.bottom - side) / 2, at.left + 3 + side,
                                   (at.top + at.bottom + side) / 2};
                    c.FillRect(box, kWhite);
                    c.FrameRect(box, plat::RGB(28, 81, 128));
                    if (control.checked && !opened_on) {
                        c.SelectPen(Pen::Solid(kInk, 2));
                        const int s = box.Width();
                        c.MoveTo({box.left + s / 5, box.top + s / 2});
                        c.LineTo({box.left + s * 2 / 5, box.bottom - s / 4});
                        c.LineTo({box.right - s / 5, box.top + s / 5});
                    }
                    name_left = box.right + 4;
                }
                if (const auto colour = PaletteColour(control.label);
                    colour && control.value == kPaletteSwatch) {
                    const Rect swatch{at.left + 3, at.top + 3, at.left + 15, at.bottom - 3};
                    c.FillRect(swatch, *colour);
                    c.FrameRect(swatch, plat::RGB(128, 128, 128));
                    name_left = swatch.right + 4;
                }
                Text(c, control.label, {name_left, at.top, at.right, at.bottom}, plat::DT_LEFT, 12,
                     false,
                     control.greyed                  ? kGreyedInk
                     : control.checked && !opened_on ? kWhite
                                                     : kInk);
                break;
            }
            case ControlLook::Button:
                if (control.value == kUnavailable) {
                    c.FillRect(at, plat::RGB(244, 243, 238));
                    c.FrameRect(at, plat::RGB(172, 168, 153));
                    Text(c, control.label, at, plat::DT_CENTER, 12, false,
                         plat::RGB(172, 168, 153));
                } else if (!control.label.empty()) {
                    Button(c, at, control.label);
                }
                // A picture button that is on (a drop cap's position) stands pressed in.
                if (control.checked) {
                    c.FillRect({at.left + 1, at.top + 1, at.right - 1, at.bottom - 1},
                               plat::RGB(214, 224, 240));
                    c.FrameRect({at.left + 1, at.top + 1, at.right - 1, at.bottom - 1},
                                plat::RGB(0, 60, 116));
                    Text(c, control.label, at, plat::DT_CENTER, 12);
                }
                // A colour button shows the graphic's own fill in a swatch before its caption
                // (an empty one crossed through for a graphic with none) and, as a split colour
                // button does, the colour a press applies in a bar under the caption; once
                // pressed it stands pressed in, its swatch that colour too, its caption naming
                // it after the swatch where the button is wide enough.
                if (control.label == "填充颜色") {
                    const bool picked = control.value == kPickedColour;
                    const std::optional<plat::Color> fill =
                        picked ? std::optional(kPickedFill)
                        : control.value == kNoFill
                            ? std::nullopt
                            : std::optional(PaletteColour(control.value).value_or(kGraphicFill));
                    const int side = std::max(6, at.Height() - 12);
                    const Rect swatch{at.left + 6, at.top + 4, at.left + 6 + side,
                                      at.top + 4 + side};
                    if (picked) {
                        c.FillRect({at.left + 1, at.top + 1, at.right - 1, at.bottom - 1},
                                   plat::RGB(214, 224, 240));
                        c.FrameRect({at.left + 1, at.top + 1, at.right - 1, at.bottom - 1},
                                    plat::RGB(0, 60, 116));
                        const std::string named = control.label + " " + kPickedColour;
                        const Rect room{swatch.right + 2, at.top, at.right - 2, at.bottom - 3};
                        if (TextWidth(named) <= room.Width()) {
                            Text(c, named, room, plat::DT_CENTER, 12);
                        } else {
                            Text(c, control.label, {at.left, at.top, at.right, at.bottom - 3},
                                 plat::DT_CENTER, 12);
                        }
                    }
                    c.FillRect({at.left + 8, at.bottom - 5, at.right - 8, at.bottom - 2},
                               kPickedFill);
                    c.FillRect(swatch, fill.value_or(kWhite));
                    if (!fill) {
                        c.SelectPen(Pen::Solid(kGreyedInk));
                        c.Line({swatch.left, swatch.bottom - 1}, {swatch.right - 1, swatch.top});
                    }
                    c.FrameRect(swatch, kInk);
                }
                // A button that drops a panel of colours or of line kinds shows the one picked
                // (as the dialog opened, the line's own) in that bar: its colour, its line.
                if (!control.value.empty() && control.value != kUnavailable &&
                    control.label != "填充颜色") {
                    if (const auto colour = PaletteColour(control.value)) {
                        c.FillRect({at.left + 8, at.bottom - 5, at.right - 8, at.bottom - 2},
                                   *colour);
                    } else if (control.label == "线型") {
                        LineSample(c, {at.left + 8, at.bottom - 6, at.right - 8, at.bottom - 1},
                                   control.value, kInk);
                    }
                }
                break;
            case ControlLook::Edit:
                c.FillRect(at, control.greyed ? kGreyedFace : kWhite);
                c.FrameRect(at, edge);
                Text(c, control.value, {at.left + 3, at.top, at.right - 2, at.bottom},
                     plat::DT_LEFT, ValueFontSize(control), false,
                     control.greyed ? kGreyedInk : kInk);
                break;
            case ControlLook::Combo: {
                c.FillRect(at, control.greyed ? kGreyedFace : kWhite);
                c.FrameRect(at, edge);
                const int arrow = ArrowWidth(control);
                Text(c, control.value, {at.left + 3, at.top, at.right - arrow - 1, at.bottom},
                     plat::DT_LEFT, ValueFontSize(control), false,
                     control.greyed ? kGreyedInk : kInk);
                c.FillRect({at.right - arrow, at.top + 1, at.right - 1, at.bottom - 1},
                           plat::RGB(193, 211, 251));
                Text(c, "▼", {at.right - arrow, at.top + 1, at.right - 1, at.bottom - 1},
                     plat::DT_CENTER, 8, false, plat::RGB(77, 97, 133));
                break;
            }
            case ControlLook::Label:
                // A piece of a line kind before its option.
                if (control.owner == kLineSample) {
                    LineSample(c, at, control.value, kInk);
                    break;
                }
                // A line whose words change with the dialog's state (a wizard's step) holds them
                // as its value.
                // (The preview's file line stays empty until a picture is chosen.)
                Text(c,
                     control.value.empty() && control.label != kPictureFile ? control.label
                                                                            : control.value,
                     at, plat::DT_LEFT, control.value.empty() ? LabelFontSize(control) : 12, false,
                     control.greyed ? kGreyedInk : kInk);
                break;
        }
    }
    // A list's scroll bar stands over its entries' right ends: its thumb where the entries shown
    // stand among all it holds.
    for (const DialogControl& list : controls) {
        if (list.look != ControlLook::List || list.entries <= 0) {
            continue;
        }
        const auto shown = std::count_if(controls.begin(), controls.end(), [&list](auto& item) {
            return item.look == ControlLook::Item && item.owner == list.owner &&
                   item.at.top >= list.at.top && item.at.bottom <= list.at.bottom;
        });
        ListScrollBar(c,
                      {list.at.right - kListScrollWidth - 1, list.at.top + 1, list.at.right - 1,
                       list.at.bottom - 1},
                      static_cast<int>(shown), list.first_shown, list.entries);
    }
}

void WriterPicture::LineSample(Canvas& c, const Rect& at, const std::string& kind,
                               plat::Color ink) {
    // Across the middle of `at`: solid, or in dashes (dots for 圆点 and 方点).
    const int y = (at.top + at.bottom) / 2;
    if (!BrokenLine(kind)) {
        c.FillRect({at.left, y - 1, at.right, y + 1}, ink);
        return;
    }
    const int dash = kind == "圆点" || kind == "方点" ? 2 : kind == "长划线" ? 9 : 5;
    for (int x = at.left; x < at.right; x += dash + 3) {
        c.FillRect({x, y - 1, std::min(at.right, x + dash), y + 1}, ink);
    }
}

void WriterPicture::Button(Canvas& c, const Rect& at, const std::string& caption) {
    c.FillRect(at, plat::RGB(244, 243, 238));
    c.FrameRect(at, plat::RGB(0, 60, 116));
    Text(c, caption, at, plat::DT_CENTER, 12);
}

void WriterPicture::Place(Canvas& c, const Rect& at, const PlaceName& place) {
    // Where to act is the hint layer's to show (its figures blink over the frame): the picture
    // shows only what stands there, a dialog button with its caption.
    if (place.button) {
        Button(c, at, place.label);
    }
}

}  // namespace content
