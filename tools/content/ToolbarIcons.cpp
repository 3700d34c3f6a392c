#include "tools/content/ToolbarIcons.h"

#include <array>
#include <string>
#include <utility>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/TextFormat.h"

namespace content {

namespace {

using plat::Point;
using plat::Rect;
using plat::gfx::Brush;
using plat::gfx::Canvas;
using plat::gfx::Pen;

constexpr plat::Color kInk = plat::RGB(40, 40, 40);
constexpr plat::Color kPaper = plat::RGB(255, 255, 255);
constexpr plat::Color kBlue = plat::RGB(40, 90, 190);
constexpr plat::Color kYellow = plat::RGB(240, 200, 70);
constexpr plat::Color kGrey = plat::RGB(150, 150, 150);
constexpr plat::Color kGreen = plat::RGB(40, 150, 70);
constexpr plat::Color kRed = plat::RGB(200, 50, 40);

// The buttons' places follow the frames' pictures: the rectangles the questions accept for a
// button lie over these.
constexpr std::array<ToolButton, 26> kButtons = {{
    {7, ToolIcon::New, "新建"},
    {31, ToolIcon::Open, "打开"},
    {55, ToolIcon::Save, "保存"},
    {79, ToolIcon::Mail, "发送邮件"},
    {107, ToolIcon::Preview, "打印预览"},
    {131, ToolIcon::Print, "打印"},
    {155, ToolIcon::Spelling, "拼写检查"},
    {184, ToolIcon::Cut, "剪切"},
    {207, ToolIcon::Copy, "复制"},
    {231, ToolIcon::Paste, "粘贴"},
    {255, ToolIcon::Brush, "格式刷"},
    {283, ToolIcon::Undo, "撤销"},
    {307, ToolIcon::Redo, "恢复"},
    {336, ToolIcon::Table, "插入表格"},
    {366, ToolIcon::Link, "超链接"},
    {390, ToolIcon::Shapes, "自选图形"},
    {412, ToolIcon::TextBox, "文本框"},
    {460, ToolIcon::Formula, "公式编辑器"},
    {490, ToolIcon::Bold, "加粗"},
    {514, ToolIcon::Italic, "倾斜"},
    {538, ToolIcon::Underline, "下划线"},
    {571, ToolIcon::Properties, "对象属性"},
    {600, ToolIcon::AlignLeft, "左对齐"},
    {624, ToolIcon::AlignCentre, "居中"},
    {648, ToolIcon::AlignRight, "右对齐"},
    {672, ToolIcon::Justify, "两端对齐"},
}};

void Box(Canvas& c, const Rect& r, plat::Color fill, plat::Color edge) {
    c.FillRect(r, fill);
    c.FrameRect(r, edge);
}

void Line(Canvas& c, Point a, Point b, plat::Color color, int width = 1) {
    c.SelectPen(Pen::Solid(color, width));
    c.Line(a, b);
}

void Page(Canvas& c, Point o) {
    // A sheet with its top right corner folded down.
    const Point sheet[] = {{o.x + 3, o.y + 1},
                           {o.x + 10, o.y + 1},
                           {o.x + 13, o.y + 4},
                           {o.x + 13, o.y + 15},
                           {o.x + 3, o.y + 15}};
    c.SelectPen(Pen::Solid(kGrey));
    c.SelectBrush(Brush::Solid(kPaper));
    c.Polygon(sheet);
    Line(c, {o.x + 10, o.y + 1}, {o.x + 10, o.y + 4}, kGrey);
    Line(c, {o.x + 10, o.y + 4}, {o.x + 13, o.y + 4}, kGrey);
}

void TextLines(Canvas& c, Point o, int from, int to, const std::array<int, 4>& widths) {
    for (int i = 0; i < 4; ++i) {
        Line(c, {o.x + from, o.y + to + 3 * i}, {o.x + from + widths[i], o.y + to + 3 * i}, kInk);
    }
}

void Letter(Canvas& c, Point o, const char* text, bool bold, bool italic, bool underline) {
    plat::gfx::Font font;
    font.family = "DejaVu Serif";
    font.size = 15;
    font.bold = bold;
    font.italic = italic;
    c.SelectFont(font);
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    c.SetTextColor(kInk);
    c.DrawText(text, {o.x, o.y - 1, o.x + 16, o.y + 14},
               plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    if (underline) {
        Line(c, {o.x + 3, o.y + 15}, {o.x + 13, o.y + 15}, kBlue, 2);
    }
}

void Alignment(Canvas& c, Point o, int kind) {
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = kind == 3 ? 12 : widths[i];
        const int left = kind == 0 || kind == 3 ? 2 : kind == 1 ? 8 - w / 2 : 14 - w;
        Line(c, {o.x + left, o.y + 3 + 3 * i}, {o.x + left + w, o.y + 3 + 3 * i}, kInk);
    }
}

void CurvedArrow(Canvas& c, Point o, bool back) {
    c.SelectPen(Pen::Solid(kBlue, 2));
    c.SelectBrush(Brush::Null());
    c.Arc({o.x + 3, o.y + 4, o.x + 14, o.y + 15}, {o.x + (back ? 3 : 14), o.y + 9},
          {o.x + (back ? 14 : 3), o.y + 9});
    const int tip = back ? o.x + 3 : o.x + 14;
    const int dir = back ? 1 : -1;
    const Point head[] = {{tip - 3, o.y + 8}, {tip + 3, o.y + 8}, {tip, o.y + 12 + 0 * dir}};
    c.SelectPen(Pen::Solid(kBlue));
    c.SelectBrush(Brush::Solid(kBlue));
    c.Polygon(head);
}

// A small table grid, its head row shaded.
void Grid(Canvas& c, Point o) {
    Box(c, {o.x + 1, o.y + 2, o.x + 15, o.y + 14}, kPaper, kInk);
    c.FillRect({o.x + 2, o.y + 3, o.x + 14, o.y + 6}, plat::RGB(170, 200, 240));
    for (int x : {5, 10}) {
        Line(c, {o.x + x, o.y + 2}, {o.x + x, o.y + 14}, kInk);
    }
    for (int y : {6, 10}) {
        Line(c, {o.x + 1, o.y + y}, {o.x + 15, o.y + y}, kInk);
    }
}

// A table's row or column marked (filled blue), with a green plus to insert one or a red cross
// to delete it.
void RowOrColumn(Canvas& c, Point o, bool column, bool insert) {
    Box(c, {o.x + 1, o.y + 1, o.x + 12, o.y + 12}, kPaper, kInk);
    Line(c, {o.x + 5, o.y + 1}, {o.x + 5, o.y + 12}, kInk);
    Line(c, {o.x + 1, o.y + 5}, {o.x + 12, o.y + 5}, kInk);
    c.FillRect(column ? Rect{o.x + 6, o.y + 2, o.x + 11, o.y + 11}
                      : Rect{o.x + 2, o.y + 6, o.x + 11, o.y + 11},
               plat::RGB(120, 160, 230));
    if (insert) {
        Line(c, {o.x + 12, o.y + 9}, {o.x + 12, o.y + 16}, kGreen, 2);
        Line(c, {o.x + 9, o.y + 12}, {o.x + 16, o.y + 12}, kGreen, 2);
    } else {
        Line(c, {o.x + 9, o.y + 9}, {o.x + 15, o.y + 15}, kRed, 2);
        Line(c, {o.x + 15, o.y + 9}, {o.x + 9, o.y + 15}, kRed, 2);
    }
}

}  // namespace

ToolIcon CommandIcon(const std::string& command) {
    static const std::pair<const char*, ToolIcon> kIcons[] = {
        {"页面设置", ToolIcon::PageSetup},
        {"控件工具箱", ToolIcon::Toolbox},
        {"关闭所有文件", ToolIcon::CloseAll},
        {"全部关闭", ToolIcon::CloseAll},
        {"画任意斜线", ToolIcon::Diagonal},
        {"绘制斜线", ToolIcon::Diagonal},
        {"绘制斜线表头", ToolIcon::Diagonal},
        {"画线", ToolIcon::Pencil},
        {"绘制表格", ToolIcon::Pencil},
        {"擦线", ToolIcon::Eraser},
        {"擦除", ToolIcon::Eraser},
        {"删除本列", ToolIcon::DeleteColumn},
        {"删除本行", ToolIcon::DeleteRow},
        {"插入一行", ToolIcon::InsertRow},
        {"插入一行(前)", ToolIcon::InsertRow},
        {"插入一列", ToolIcon::InsertColumn},
        {"插入一列(前)", ToolIcon::InsertColumn},
        {"表框特征", ToolIcon::Table},
        {"表格属性", ToolIcon::Table},
        {"插入表格", ToolIcon::Table},
        {"矩形", ToolIcon::Rectangle},
        {"图片", ToolIcon::Picture},
        {"插入图片", ToolIcon::Picture},
        {"剪切", ToolIcon::Cut},
        {"复制", ToolIcon::Copy},
        {"粘贴", ToolIcon::Paste},
        {"关闭当前文件", ToolIcon::CloseAll},
        {"文件加密", ToolIcon::Lock},
        {"文档保护", ToolIcon::Lock},
        {"保护文档", ToolIcon::Lock},
        {"复制行", ToolIcon::Copy},
        {"复制列", ToolIcon::Copy},
        {"剪取行", ToolIcon::Cut},
        {"剪取列", ToolIcon::Cut},
        {"合并表元", ToolIcon::Table},
        {"拆分表元", ToolIcon::SplitCell},
        {"建单/双斜线表元", ToolIcon::SlashHead},
        {"等宽", ToolIcon::Table},
        {"椭圆", ToolIcon::Ellipse},
        {"灰度", ToolIcon::Greys},
        {"输出为图片", ToolIcon::Picture},
        {"稿纸设置", ToolIcon::PageSetup},
        {"备份管理", ToolIcon::Backup},
        {"输出为PDF格式", ToolIcon::Pdf},
    };
    for (const auto& [name, icon] : kIcons) {
        if (command == name) {
            return icon;
        }
    }
    return ToolIcon::Properties;
}

std::optional<ToolIcon> BarButtonIcon(const std::string& name) {
    static const std::pair<const char*, ToolIcon> kIcons[] = {
        {"插入图片", ToolIcon::Picture},    {"增加亮度", ToolIcon::Brightness},
        {"增加对比度", ToolIcon::Contrast}, {"裁剪", ToolIcon::Crop},
        {"向左旋转", ToolIcon::RotateLeft}, {"设置图片格式", ToolIcon::Properties},
        {"合并到新文档", ToolIcon::New},    {"合并到打印机", ToolIcon::Print},
    };
    for (const auto& [own, icon] : kIcons) {
        if (name == own) {
            return icon;
        }
    }
    return std::nullopt;
}

std::span<const ToolButton> ToolButtons() {
    return kButtons;
}

std::optional<ToolButton> ToolButtonAt(int x) {
    for (const ToolButton& b : kButtons) {
        if (x >= b.left - 1 && x <= b.left + kToolButtonSize) {
            return b;
        }
    }
    return std::nullopt;
}

void DrawToolIcon(Canvas& c, ToolIcon icon, Point o) {
    switch (icon) {
        case ToolIcon::New:
            Page(c, o);
            break;
        case ToolIcon::Open: {
            const Point back[] = {{o.x + 1, o.y + 3},  {o.x + 6, o.y + 3},   {o.x + 8, o.y + 5},
                                  {o.x + 13, o.y + 5}, {o.x + 13, o.y + 14}, {o.x + 1, o.y + 14}};
            c.SelectPen(Pen::Solid(plat::RGB(160, 120, 30)));
            c.SelectBrush(Brush::Solid(kYellow));
            c.Polygon(back);
            const Point front[] = {
                {o.x + 3, o.y + 8}, {o.x + 15, o.y + 8}, {o.x + 13, o.y + 14}, {o.x + 1, o.y + 14}};
            c.SelectBrush(Brush::Solid(plat::RGB(250, 225, 120)));
            c.Polygon(front);
            break;
        }
        case ToolIcon::Save:
            Box(c, {o.x + 1, o.y + 1, o.x + 15, o.y + 15}, kBlue, plat::RGB(20, 50, 120));
            Box(c, {o.x + 4, o.y + 2, o.x + 12, o.y + 7}, kPaper, kPaper);
            Box(c, {o.x + 4, o.y + 10, o.x + 12, o.y + 15}, plat::RGB(200, 200, 200), kGrey);
            break;
        case ToolIcon::Mail:
            Box(c, {o.x + 1, o.y + 3, o.x + 15, o.y + 13}, kPaper, kGrey);
            Line(c, {o.x + 1, o.y + 3}, {o.x + 8, o.y + 9}, kGrey);
            Line(c, {o.x + 8, o.y + 9}, {o.x + 15, o.y + 3}, kGrey);
            break;
        case ToolIcon::Preview:
            Page(c, o);
            c.SelectPen(Pen::Solid(kInk, 2));
            c.SelectBrush(Brush::Solid(plat::RGB(200, 225, 255)));
            c.Ellipse({o.x + 5, o.y + 5, o.x + 12, o.y + 12});
            Line(c, {o.x + 11, o.y + 11}, {o.x + 15, o.y + 15}, kInk, 2);
            break;
        case ToolIcon::Print:
            Box(c, {o.x + 4, o.y + 1, o.x + 12, o.y + 6}, kPaper, kGrey);
            Box(c, {o.x + 1, o.y + 6, o.x + 15, o.y + 12}, plat::RGB(190, 190, 190), kInk);
            Box(c, {o.x + 4, o.y + 10, o.x + 12, o.y + 15}, kPaper, kGrey);
            c.FillRect({o.x + 12, o.y + 7, o.x + 14, o.y + 9}, kGreen);
            break;
        case ToolIcon::Spelling:
            Letter(c, {o.x, o.y - 3}, "ABC", true, false, false);
            Line(c, {o.x + 3, o.y + 12}, {o.x + 6, o.y + 15}, kGreen, 2);
            Line(c, {o.x + 6, o.y + 15}, {o.x + 14, o.y + 8}, kGreen, 2);
            break;
        case ToolIcon::Cut:
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Null());
            c.Ellipse({o.x + 1, o.y + 10, o.x + 7, o.y + 16});
            c.Ellipse({o.x + 9, o.y + 10, o.x + 15, o.y + 16});
            Line(c, {o.x + 5, o.y + 10}, {o.x + 11, o.y + 1}, kInk);
            Line(c, {o.x + 11, o.y + 10}, {o.x + 5, o.y + 1}, kInk);
            break;
        case ToolIcon::Copy:
            Box(c, {o.x + 1, o.y + 1, o.x + 10, o.y + 11}, kPaper, kGrey);
            TextLines(c, o, 3, 3, {5, 5, 5, 0});
            Box(c, {o.x + 6, o.y + 5, o.x + 15, o.y + 15}, kPaper, kBlue);
            TextLines(c, o, 8, 8, {5, 5, 5, 0});
            break;
        case ToolIcon::Paste:
            Box(c, {o.x + 1, o.y + 2, o.x + 11, o.y + 15}, plat::RGB(190, 140, 70),
                plat::RGB(120, 80, 30));
            Box(c, {o.x + 4, o.y + 1, o.x + 8, o.y + 4}, kGrey, kInk);
            Box(c, {o.x + 7, o.y + 6, o.x + 15, o.y + 15}, kPaper, kBlue);
            TextLines(c, o, 9, 8, {4, 4, 4, 0});
            break;
        case ToolIcon::Brush:
            Box(c, {o.x + 2, o.y + 1, o.x + 14, o.y + 6}, kYellow, kInk);
            Line(c, {o.x + 8, o.y + 6}, {o.x + 8, o.y + 9}, kInk);
            Box(c, {o.x + 6, o.y + 9, o.x + 10, o.y + 15}, plat::RGB(120, 80, 30), kInk);
            break;
        case ToolIcon::Undo:
            CurvedArrow(c, o, true);
            break;
        case ToolIcon::Redo:
            CurvedArrow(c, o, false);
            break;
        case ToolIcon::Table:
            Grid(c, o);
            break;
        case ToolIcon::Link:
            c.SelectPen(Pen::Solid(kBlue, 2));
            c.SelectBrush(Brush::Null());
            c.Ellipse({o.x + 1, o.y + 1, o.x + 15, o.y + 15});
            Line(c, {o.x + 1, o.y + 8}, {o.x + 15, o.y + 8}, kBlue);
            Line(c, {o.x + 8, o.y + 1}, {o.x + 8, o.y + 15}, kBlue);
            c.SelectPen(Pen::Solid(kBlue));
            c.Ellipse({o.x + 5, o.y + 1, o.x + 11, o.y + 15});
            break;
        case ToolIcon::Shapes:
            // A square and a circle over it, as the autoshapes come.
            Box(c, {o.x + 1, o.y + 1, o.x + 10, o.y + 10}, plat::RGB(200, 230, 255), kBlue);
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Solid(kYellow));
            c.Ellipse({o.x + 6, o.y + 6, o.x + 15, o.y + 15});
            break;
        case ToolIcon::TextBox:
            Box(c, {o.x + 1, o.y + 1, o.x + 15, o.y + 15}, kPaper, kInk);
            Letter(c, {o.x + 1, o.y + 1}, "A", true, false, false);
            break;
        case ToolIcon::Formula:
            Letter(c, o, "∑", true, false, false);
            break;
        case ToolIcon::Bold:
            Letter(c, o, "B", true, false, false);
            break;
        case ToolIcon::Italic:
            Letter(c, o, "I", false, true, false);
            break;
        case ToolIcon::Underline:
            Letter(c, o, "U", false, false, true);
            break;
        case ToolIcon::Properties:
            Page(c, o);
            Box(c, {o.x + 5, o.y + 6, o.x + 8, o.y + 9}, kRed, kRed);
            Line(c, {o.x + 9, o.y + 7}, {o.x + 12, o.y + 7}, kInk);
            Box(c, {o.x + 5, o.y + 10, o.x + 8, o.y + 13}, kBlue, kBlue);
            Line(c, {o.x + 9, o.y + 11}, {o.x + 12, o.y + 11}, kInk);
            break;
        case ToolIcon::AlignLeft:
            Alignment(c, o, 0);
            break;
        case ToolIcon::AlignCentre:
            Alignment(c, o, 1);
            break;
        case ToolIcon::AlignRight:
            Alignment(c, o, 2);
            break;
        case ToolIcon::Justify:
            Alignment(c, o, 3);
            break;
        case ToolIcon::Pointer:
            // The arrow that picks graphics.
            c.SelectPen(Pen::Solid(kInk));
            c.Line({o.x + 4, o.y + 2}, {o.x + 4, o.y + 14});
            c.Line({o.x + 4, o.y + 2}, {o.x + 12, o.y + 10});
            c.Line({o.x + 4, o.y + 14}, {o.x + 7, o.y + 11});
            c.Line({o.x + 7, o.y + 11}, {o.x + 12, o.y + 10});
            c.Line({o.x + 7, o.y + 11}, {o.x + 10, o.y + 15});
            break;
        case ToolIcon::Line:
            c.SelectPen(Pen::Solid(kInk));
            c.Line({o.x + 2, o.y + 14}, {o.x + 14, o.y + 2});
            break;
        case ToolIcon::Arrow:
            c.SelectPen(Pen::Solid(kInk));
            c.Line({o.x + 2, o.y + 14}, {o.x + 14, o.y + 2});
            c.Line({o.x + 14, o.y + 2}, {o.x + 8, o.y + 3});
            c.Line({o.x + 14, o.y + 2}, {o.x + 13, o.y + 8});
            break;
        case ToolIcon::Rectangle:
            Box(c, {o.x + 1, o.y + 3, o.x + 15, o.y + 13}, kPaper, kInk);
            break;
        case ToolIcon::Ellipse:
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Solid(kPaper));
            c.Ellipse({o.x + 1, o.y + 3, o.x + 15, o.y + 13});
            break;
        case ToolIcon::Pencil: {
            // A yellow pencil drawing down to the left.
            const Point body[] = {
                {o.x + 12, o.y + 1}, {o.x + 15, o.y + 4}, {o.x + 6, o.y + 13}, {o.x + 3, o.y + 10}};
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Solid(kYellow));
            c.Polygon(body);
            const Point tip[] = {{o.x + 3, o.y + 10}, {o.x + 6, o.y + 13}, {o.x + 1, o.y + 15}};
            c.SelectBrush(Brush::Solid(plat::RGB(230, 200, 160)));
            c.Polygon(tip);
            break;
        }
        case ToolIcon::Eraser: {
            const Point block[] = {
                {o.x + 9, o.y + 2}, {o.x + 15, o.y + 8}, {o.x + 9, o.y + 14}, {o.x + 3, o.y + 8}};
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Solid(plat::RGB(240, 150, 160)));
            c.Polygon(block);
            const Point end[] = {
                {o.x + 3, o.y + 8}, {o.x + 6, o.y + 11}, {o.x + 3, o.y + 14}, {o.x + 1, o.y + 12}};
            c.SelectBrush(Brush::Solid(kPaper));
            c.Polygon(end);
            Line(c, {o.x + 1, o.y + 15}, {o.x + 15, o.y + 15}, kGrey);
            break;
        }
        case ToolIcon::Diagonal:
            // A cell split by a line from corner to corner.
            Box(c, {o.x + 1, o.y + 2, o.x + 15, o.y + 14}, kPaper, kInk);
            Line(c, {o.x + 1, o.y + 2}, {o.x + 14, o.y + 13}, kBlue);
            break;
        case ToolIcon::InsertRow:
            RowOrColumn(c, o, false, true);
            break;
        case ToolIcon::InsertColumn:
            RowOrColumn(c, o, true, true);
            break;
        case ToolIcon::DeleteRow:
            RowOrColumn(c, o, false, false);
            break;
        case ToolIcon::DeleteColumn:
            RowOrColumn(c, o, true, false);
            break;
        case ToolIcon::SlashHead:
            // A table whose head cell, top left and as large as two, is crossed by its slash.
            Grid(c, o);
            c.FillRect({o.x + 2, o.y + 3, o.x + 10, o.y + 10}, kPaper);
            Line(c, {o.x + 1, o.y + 2}, {o.x + 10, o.y + 10}, kRed);
            break;
        case ToolIcon::SplitCell:
            // A cell parted down its middle, arrows pushing its halves apart.
            Box(c, {o.x + 1, o.y + 2, o.x + 15, o.y + 14}, kPaper, kInk);
            Line(c, {o.x + 8, o.y + 2}, {o.x + 8, o.y + 14}, kRed);
            for (const int side : {-1, 1}) {
                const int tip = o.x + 8 + side * 5;
                Line(c, {o.x + 8 + side * 2, o.y + 8}, {tip, o.y + 8}, kBlue);
                Line(c, {tip, o.y + 8}, {tip - side * 2, o.y + 6}, kBlue);
                Line(c, {tip, o.y + 8}, {tip - side * 2, o.y + 10}, kBlue);
            }
            break;
        case ToolIcon::Picture: {
            // A framed landscape: a hill and the sun.
            Box(c, {o.x + 1, o.y + 2, o.x + 15, o.y + 14}, plat::RGB(200, 225, 255), kInk);
            const Point hill[] = {{o.x + 2, o.y + 13}, {o.x + 7, o.y + 6}, {o.x + 14, o.y + 13}};
            c.SelectPen(Pen::Solid(kGreen));
            c.SelectBrush(Brush::Solid(kGreen));
            c.Polygon(hill);
            c.FillRect({o.x + 10, o.y + 4, o.x + 13, o.y + 7}, kYellow);
            break;
        }
        case ToolIcon::Colour:
            c.FillRect({o.x + 1, o.y + 2, o.x + 8, o.y + 9}, kRed);
            c.FillRect({o.x + 8, o.y + 2, o.x + 15, o.y + 9}, kGreen);
            c.FillRect({o.x + 4, o.y + 8, o.x + 12, o.y + 15}, kBlue);
            break;
        case ToolIcon::Contrast:
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Solid(kPaper));
            c.Ellipse({o.x + 2, o.y + 2, o.x + 14, o.y + 14});
            c.FillRect({o.x + 8, o.y + 4, o.x + 12, o.y + 12}, kInk);
            break;
        case ToolIcon::Greys:
            // A picture in three greys, dark to light.
            for (int k = 0; k < 3; ++k) {
                const int grey = 70 + k * 70;
                c.FillRect({o.x + 2 + k * 4, o.y + 3, o.x + 6 + k * 4, o.y + 13},
                           plat::RGB(grey, grey, grey));
            }
            c.FrameRect({o.x + 1, o.y + 2, o.x + 15, o.y + 14}, kInk);
            break;
        case ToolIcon::Brightness:
            for (int k = 0; k < 4; ++k) {
                const int d = k < 2 ? 7 : 5;
                const int sx = k == 0 ? 0 : k == 1 ? d : k == 2 ? d : -d;
                const int sy = k == 0 ? d : k == 1 ? 0 : d;
                Line(c, {o.x + 8 - sx, o.y + 8 - sy}, {o.x + 8 + sx, o.y + 8 + sy}, kYellow);
            }
            c.SelectPen(Pen::Solid(plat::RGB(160, 120, 30)));
            c.SelectBrush(Brush::Solid(kYellow));
            c.Ellipse({o.x + 4, o.y + 4, o.x + 12, o.y + 12});
            break;
        case ToolIcon::Crop:
            // Two crop corners crossing.
            Line(c, {o.x + 4, o.y + 1}, {o.x + 4, o.y + 12}, kInk, 2);
            Line(c, {o.x + 4, o.y + 12}, {o.x + 15, o.y + 12}, kInk, 2);
            Line(c, {o.x + 1, o.y + 4}, {o.x + 12, o.y + 4}, kInk, 2);
            Line(c, {o.x + 12, o.y + 4}, {o.x + 12, o.y + 15}, kInk, 2);
            break;
        case ToolIcon::RotateLeft:
            Box(c, {o.x + 7, o.y + 7, o.x + 15, o.y + 15}, plat::RGB(200, 225, 255), kInk);
            CurvedArrow(c, {o.x - 1, o.y - 2}, true);
            break;
        case ToolIcon::PageSetup:
            // A sheet with its margins dotted and a ruler along its top.
            Page(c, o);
            c.SelectPen({plat::gfx::PenStyle::kDot, 1, kBlue});
            c.SelectBrush(Brush::Null());
            c.Rectangle({o.x + 5, o.y + 5, o.x + 12, o.y + 14});
            Line(c, {o.x + 1, o.y + 1}, {o.x + 1, o.y + 15}, kRed);
            break;
        case ToolIcon::Toolbox: {
            // A red toolbox, its handle on top and a hammer in it.
            Box(c, {o.x + 1, o.y + 7, o.x + 15, o.y + 15}, kRed, plat::RGB(120, 30, 20));
            c.SelectPen(Pen::Solid(kInk));
            c.SelectBrush(Brush::Null());
            c.Rectangle({o.x + 5, o.y + 4, o.x + 11, o.y + 8});
            Line(c, {o.x + 3, o.y + 10}, {o.x + 13, o.y + 10}, kYellow);
            Box(c, {o.x + 9, o.y + 1, o.x + 14, o.y + 4}, kGrey, kInk);
            Line(c, {o.x + 11, o.y + 4}, {o.x + 7, o.y + 8}, plat::RGB(120, 80, 30), 2);
            break;
        }
        case ToolIcon::CloseAll:
            // Two windows one behind the other, a red cross on the front one.
            Box(c, {o.x + 1, o.y + 1, o.x + 11, o.y + 10}, kPaper, kGrey);
            c.FillRect({o.x + 1, o.y + 1, o.x + 11, o.y + 3}, kBlue);
            Box(c, {o.x + 4, o.y + 5, o.x + 15, o.y + 15}, kPaper, kInk);
            c.FillRect({o.x + 4, o.y + 5, o.x + 15, o.y + 7}, kBlue);
            Line(c, {o.x + 7, o.y + 9}, {o.x + 12, o.y + 14}, kRed, 2);
            Line(c, {o.x + 12, o.y + 9}, {o.x + 7, o.y + 14}, kRed, 2);
            break;
        case ToolIcon::Lock:
            // A padlock: its shackle over a gold body with a keyhole.
            c.SelectPen(Pen::Solid(kGrey, 2));
            c.SelectBrush(Brush::Null());
            c.Arc({o.x + 4, o.y + 1, o.x + 12, o.y + 11}, {o.x + 12, o.y + 6}, {o.x + 4, o.y + 6});
            Box(c, {o.x + 2, o.y + 7, o.x + 14, o.y + 15}, kYellow, plat::RGB(160, 120, 30));
            c.FillRect({o.x + 7, o.y + 9, o.x + 9, o.y + 13}, kInk);
            break;
        case ToolIcon::Pdf: {
            // A sheet with a red band across its foot, PDF on it in white.
            Page(c, o);
            Box(c, {o.x + 1, o.y + 8, o.x + 16, o.y + 15}, kRed, plat::RGB(150, 20, 20));
            // The letters three pixels wide and five high, a row of bits each.
            static const char* const kLetters[3][5] = {{"111", "101", "111", "100", "100"},
                                                       {"110", "101", "101", "101", "110"},
                                                       {"111", "100", "110", "100", "100"}};
            for (int k = 0; k < 3; ++k) {
                for (int y = 0; y < 5; ++y) {
                    for (int x = 0; x < 3; ++x) {
                        if (kLetters[k][y][x] == '1') {
                            const int left = o.x + 3 + 4 * k + x;
                            c.FillRect({left, o.y + 9 + y, left + 1, o.y + 10 + y}, kPaper);
                        }
                    }
                }
            }
            break;
        }
        case ToolIcon::Backup:
            // The document's copies: a grey disk behind the blue one, a green arrowhead at the
            // copy's corner (保存's single disk has none).
            Box(c, {o.x + 1, o.y + 1, o.x + 11, o.y + 11}, plat::RGB(170, 170, 170), kGrey);
            Box(c, {o.x + 3, o.y + 2, o.x + 9, o.y + 5}, kPaper, kPaper);
            Box(c, {o.x + 5, o.y + 5, o.x + 15, o.y + 15}, kBlue, plat::RGB(20, 50, 120));
            Box(c, {o.x + 7, o.y + 6, o.x + 13, o.y + 9}, kPaper, kPaper);
            Line(c, {o.x + 13, o.y + 1}, {o.x + 15, o.y + 3}, kGreen, 2);
            Line(c, {o.x + 15, o.y + 3}, {o.x + 13, o.y + 5}, kGreen, 2);
            break;
    }
}

}  // namespace content
