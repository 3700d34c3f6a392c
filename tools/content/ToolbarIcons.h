#pragma once
// The simulated word processor's toolbar: where each button sits on the frame pictures, what it
// is called, and its 16 x 16 icon drawn with the canvas (a page with a folded corner, a folder,
// a disk, a printer, scissors and so on), so that each button reads at its real size.

#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Canvas.h"

namespace content {

enum class ToolIcon {
    New,
    Open,
    Save,
    Mail,
    Preview,
    Print,
    Spelling,
    Cut,
    Copy,
    Paste,
    Brush,
    Undo,
    Redo,
    Table,
    Link,
    Shapes,
    TextBox,
    Formula,
    Bold,
    Italic,
    Underline,
    Properties,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Justify,
    // The 绘图 bar's tools.
    Pointer,
    Line,
    Arrow,
    Rectangle,
    Ellipse,
    // The 表格和边框 bar's tools and table commands.
    Pencil,
    Eraser,
    Diagonal,
    InsertRow,
    InsertColumn,
    DeleteRow,
    DeleteColumn,
    SplitCell,
    SlashHead,
    // The 图片 bar's.
    Picture,
    Colour,
    Contrast,
    Brightness,
    Crop,
    RotateLeft,
    Greys,
    // Commands a floating bar gives from the menus.
    PageSetup,
    Toolbox,
    CloseAll,
    Lock,
    Pdf,
    Backup,
};

struct ToolButton {
    int left;  // frame pixels; a button is kToolButtonSize wide
    ToolIcon icon;
    const char* name;  // what the learner calls it ("剪切")
};

inline constexpr int kToolbarTop = 51;
inline constexpr int kToolbarBottom = 76;
inline constexpr int kToolButtonSize = 23;

// The buttons in order, left to right.
std::span<const ToolButton> ToolButtons();
// The button under x, when x lies on one.
std::optional<ToolButton> ToolButtonAt(int x);

// The icon of a command's button on a floating bar ("页面设置", "删除本列", "画任意斜线"): a
// command without one of its own shows the properties sheet.
ToolIcon CommandIcon(const std::string& command);

// The icon of a floating bar's button by its name ("裁剪", "向左旋转"), where it has one drawn.
std::optional<ToolIcon> BarButtonIcon(const std::string& name);

// Draws `icon` with its top-left corner at `at`.
void DrawToolIcon(plat::gfx::Canvas& canvas, ToolIcon icon, plat::Point at);

}  // namespace content
