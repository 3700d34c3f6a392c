#include "tools/content/CommandPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/PageDocument.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WindowLayout.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;

// The second toolbar row, where the table and picture bars stand.
constexpr int kStripTop = 94;
constexpr int kStripBottom = 128;
// A floating bar's title strip above its buttons.
constexpr int kBarTitle = 13;
// The buttons a floating bar of the second row shows left of the one pressed, and their icons
// (the 图片 bar's: insert, colour, contrast, brightness; the 表格和边框 bar's: draw, erase, draw
// a slant, insert a table).
constexpr int kBarNeighbours = 4;
constexpr ToolIcon kPictureBarButtons[kBarNeighbours] = {ToolIcon::Picture, ToolIcon::Colour,
                                                         ToolIcon::Contrast, ToolIcon::Brightness};
constexpr ToolIcon kTableBarButtons[kBarNeighbours] = {ToolIcon::Pencil, ToolIcon::Eraser,
                                                       ToolIcon::Diagonal, ToolIcon::Table};
// A tooltip's pale yellow and its line of text.
constexpr plat::Color kTipFace = plat::RGB(255, 255, 225);
constexpr int kTipHeight = 18;
constexpr int kTipFont = 11;
constexpr int kLabelFont = 12;

constexpr plat::Color kFace = plat::RGB(240, 238, 228);
constexpr plat::Color kEdge = plat::RGB(128, 128, 128);
constexpr plat::Color kInk = plat::RGB(0, 0, 0);
constexpr plat::Color kTitleBlue = plat::RGB(0, 84, 227);
// A button standing pressed in: the bars' chosen tool's pale blue, edged dark blue.
constexpr plat::Color kPressedFace = plat::RGB(200, 215, 250);
constexpr plat::Color kPressedEdge = plat::RGB(20, 60, 150);

plat::Rect Box(const questions::HitRect& r) {
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

// "对象(J)" -> "对象".
std::string TitleWithoutKey(const std::string& title) {
    const std::size_t at = title.find('(');
    return at == std::string::npos ? title : title.substr(0, at);
}

// The bar a command's button stands on: its menu's, or the bar of the object its context menu
// belongs to.
std::string BarOf(const TableAction& row, bool on_strip) {
    if (row.kind == ActionKind::MenuItem) {
        const std::vector<std::string> panels = row.item.PanelsOnTheWay();
        const int title = panels.empty() ? 0 : std::atoi(panels.front().c_str());
        return title >= 1 && title <= 10 ? TitleWithoutKey(OrvixMenuTitle(title)) : "常用";
    }
    const bool table = row.context_menu == 276 || row.context_menu == 277;
    if (on_strip) {
        return table ? "表格和边框" : "图片";
    }
    // (The document tabs' menu closes and arranges windows: the 窗口 menu's commands.)
    return table                     ? "表格"
           : row.context_menu == 279 ? "图片"
           : row.context_menu == 272 ? "窗口"
                                     : "对象";
}

// Whether a place lies on the table bar's own row of buttons.
bool InTableBar(const plat::Rect& r) {
    return r.top >= kStripTop && r.bottom <= kStripBottom && r.left >= kToolStrip.left &&
           r.right <= kToolStrip.right + 2;
}

// A floating bar's button: the part of the place on its bar.
plat::Rect FloatingButton(const CommandButton& button, const plat::Rect& bar) {
    return {button.at.left, button.at.top, std::min(button.at.right, bar.right - 3),
            button.at.bottom};
}

std::string TipOf(const CommandButton& button);

// Whether a floating bar's button is too small for the name it shows: it shows its icon.
bool ShowsIcon(const CommandButton& button) {
    plat::gfx::Font font;
    font.size = kLabelFont;
    const plat::Rect b = FloatingButton(button, CommandBarBox(button));
    return plat::gfx::Canvas::MeasureText(font, TipOf(button)).cx > b.Width() - 4;
}

// Draws `icon` in the middle of `at`, cut to it.
void IconIn(plat::gfx::Canvas& c, ToolIcon icon, const plat::Rect& at) {
    c.SelectClipRect(at);
    DrawToolIcon(c, icon, {(at.left + at.right) / 2 - 8, (at.top + at.bottom) / 2 - 8});
    c.ClearClip();
}

// What a button's tooltip, or its caption where it shows one, says: the command's name, where that
// alone would not say what the button does the work with it (the 图片 bar's 矩形 and 椭圆 cut the
// picture to that shape, as the picture's menu has them under 剪切: 矩形剪切).
std::string TipOf(const CommandButton& button) {
    if (button.toolbar == "图片" && (button.command == "矩形" || button.command == "椭圆")) {
        return button.command + "剪切";
    }
    return button.command;
}

// A tooltip naming `command` at `at`.
void DrawTip(plat::gfx::Canvas& c, const std::string& command, const plat::Rect& at) {
    c.FillRect(at, kTipFace);
    c.FrameRect(at, kInk);
    plat::gfx::Font font;
    font.size = kTipFont;
    c.SelectFont(font);
    c.SetTextColor(kInk);
    c.DrawText(command, at, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
}

// Whether the step after frame `frame` on the learner's way draws a rectangle on the page.
bool DrawsARectangleNext(const questions::QuestionTable& table, int frame) {
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto at = std::find(way.begin(), way.end(), frame);
    if (at == way.end() || at + 1 == way.end()) {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.frame == *(at + 1) && row.method == 1 && row.kind == ActionKind::Draw &&
               row.shape == questions::DrawnShape::Rectangle;
    });
}

}  // namespace

std::optional<CommandButton> CommandButtonOf(const questions::QuestionTable& table,
                                             const TableAction& action) {
    if ((action.kind != ActionKind::Press && action.kind != ActionKind::DoubleClick) ||
        DialogTitleOf(table, action.frame) || AnywhereOnPage(action)) {
        return std::nullopt;
    }
    const plat::Rect r = Box(action.rect);
    // A button's place: small, below the toolbar, left of the scroll bar. One of the table bar's
    // own buttons is the command the frame's other method gives, or the tool of the drawing the
    // next step makes; else it keeps the bar's own name.
    const bool on_strip = r.top >= kStripTop && r.bottom <= kStripBottom;
    if (r.top < kPageTop + 8 - (on_strip ? 20 : 0) || r.right > kScrollBarLeft || r.Height() > 30 ||
        r.Width() > 170) {
        return std::nullopt;
    }
    const bool on_table_bar = on_strip && InTableBar(r);
    // The command another step of the frame gives to the same frame: a context menu's names it
    // best, else the menu item's.
    const int target = action.move.Target(action.frame);
    const TableAction* command = nullptr;
    for (const TableAction& row : table.actions) {
        if (row.frame != action.frame || row.move.Target(row.frame) != target ||
            CommandLabel(row).empty()) {
            continue;
        }
        if (command == nullptr ||
            (row.kind == ActionKind::RightPress && command->kind != ActionKind::RightPress)) {
            command = &row;
        }
    }
    if (command == nullptr) {
        if (on_table_bar && DrawsARectangleNext(table, action.frame)) {
            return CommandButton{r, "矩形", "绘图", true};
        }
        return std::nullopt;
    }
    return CommandButton{r, CommandLabel(*command), BarOf(*command, on_strip), on_strip};
}

std::vector<CommandButton> CommandButtonsOn(const questions::QuestionTable& table, int frame) {
    std::vector<CommandButton> buttons;
    for (const TableAction& action : table.actions) {
        if (action.frame == frame) {
            if (std::optional<CommandButton> button = CommandButtonOf(table, action)) {
                buttons.push_back(std::move(*button));
            }
        }
    }
    // A graphic a step before drew stands selected, and the program shows its object's bar
    // with it: the 对象 bar a later frame presses stands there from the drawing on, open as a
    // floating bar stays (1259's rectangle showed it only once clicked again).
    const bool drew = std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& a) {
        return a.frame < frame && a.method == 1 && a.kind == ActionKind::Draw;
    });
    for (const TableAction& action : table.actions) {
        std::optional<CommandButton> button =
            drew && action.frame > frame ? CommandButtonOf(table, action) : std::nullopt;
        if (button && CommandFloats(*button) && button->toolbar == "对象" &&
            std::none_of(buttons.begin(), buttons.end(),
                         [](const CommandButton& b) { return b.toolbar == "对象"; })) {
            button->kept = true;
            buttons.push_back(std::move(*button));
        }
    }
    // The floating bars of the frames before, nearest first, where the frame shows no bar of
    // that name or at that place of its own.
    for (int before = frame - 1; before >= 1; --before) {
        for (const TableAction& action : table.actions) {
            std::optional<CommandButton> button =
                action.frame == before ? CommandButtonOf(table, action) : std::nullopt;
            if (!button || !CommandFloats(*button)) {
                continue;
            }
            const plat::Rect bar = CommandBarBox(*button);
            const bool shown =
                std::any_of(buttons.begin(), buttons.end(), [&](const CommandButton& b) {
                    plat::Rect overlap;
                    return b.toolbar == button->toolbar ||
                           overlap.IntersectRect(CommandBarBox(b), bar);
                });
            // A step from that frame on that gives the bar's own name closes it.
            const bool closed =
                std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& a) {
                    return a.frame >= before && a.frame < frame &&
                           CommandLabel(a) == button->toolbar;
                });
            if (!shown && !closed) {
                button->kept = true;
                buttons.push_back(std::move(*button));
            }
        }
    }
    return buttons;
}

bool CommandFloats(const CommandButton& button) {
    return !button.on_strip || CommandOnOwnBar(button);
}

bool CommandOnOwnBar(const CommandButton& button) {
    return button.on_strip && !InTableBar(button.at) && button.at.left > kToolStrip.right + 30;
}

std::optional<plat::Rect> CommandTipBox(const CommandButton& button) {
    // A bar of its own shows its buttons' icons alone: the one pressed is named by its tooltip.
    const bool own_bar = CommandOnOwnBar(button);
    if ((button.on_strip && !own_bar) || button.kept || (!own_bar && !ShowsIcon(button))) {
        return std::nullopt;
    }
    plat::gfx::Font font;
    font.size = kTipFont;
    const plat::Rect bar = CommandBarBox(button);
    const int width = plat::gfx::Canvas::MeasureText(font, TipOf(button)).cx + 10;
    const int left = std::max(2, bar.right - width);
    return plat::Rect{left, bar.bottom + 2, left + width, bar.bottom + 2 + kTipHeight};
}

std::string CommandButtonWords(const CommandButton& button) {
    return "“" + button.toolbar + "”工具栏上的“" + TipOf(button) + "”按钮";
}

plat::Rect CommandBarBox(const CommandButton& button) {
    const plat::Rect& b = button.at;
    if (CommandOnOwnBar(button)) {
        return {b.left - 3 - kBarNeighbours * b.Width(), b.top - 3 - kBarTitle, b.right + 3,
                b.bottom + 3};
    }
    if (button.on_strip) {
        return {b.left - 4, std::min(kToolStrip.top, b.top - 2), b.right + 4,
                std::max(kToolStrip.bottom, b.bottom + 2)};
    }
    const bool narrow = b.Width() < 40;
    plat::Rect bar{b.left - 3, b.top - 3 - kBarTitle,
                   std::max(b.right + 3, narrow ? b.left + 45 : 0), b.bottom + 3};
    // A bar floating over the page's left margin stays in it, clear of the text: its button
    // takes the part of the place that lies there.
    if (bar.left < kPageTextLeft - 24 && bar.right > kPageTextLeft - 2) {
        bar.right = kPageTextLeft - 2;
    }
    return bar;
}

void DrawCommandButtons(plat::gfx::Canvas& c, const std::vector<CommandButton>& buttons,
                        bool strip_shown, const std::vector<std::string>& on) {
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    for (const CommandButton& button : buttons) {
        plat::gfx::Font font;
        if (button.on_strip && InTableBar(button.at)) {
            // One of the table bar's own buttons: the bar draws its icon, the same on every
            // frame; the 绘图 bar's rectangle tool its icon.
            if (button.toolbar == "绘图") {
                // (At its place on the bar, as the frames without the press draw it.)
                const plat::Rect& b = button.at;
                const int k = std::max(0, (b.left - kToolStrip.left) / kToolStripButton);
                DrawToolIcon(c, ToolIcon::Rectangle,
                             {kToolStrip.left + 8 + k * kToolStripButton, kToolStrip.top + 5});
            }
            continue;
        }
        if (CommandOnOwnBar(button)) {
            const plat::Rect& b = button.at;
            const plat::Rect bar = CommandBarBox(button);
            c.FillRect(bar, kFace);
            c.FrameRect(bar, kEdge);
            c.FillRect({bar.left + 1, bar.top + 1, bar.right - 1, bar.top + kBarTitle}, kTitleBlue);
            font.size = 10;
            c.SelectFont(font);
            c.SetTextColor(plat::RGB(255, 255, 255));
            c.DrawText(button.toolbar, {bar.left + 3, bar.top + 1, bar.right, bar.top + kBarTitle},
                       plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
            // The bar's other buttons left of the one pressed, each with its icon (a bar of
            // another kind: property sheets).
            for (int k = 0; k <= kBarNeighbours; ++k) {
                const plat::Rect at{b.left - (kBarNeighbours - k) * b.Width(), b.top,
                                    b.right - (kBarNeighbours - k) * b.Width(), b.bottom};
                // (The button the steps left on stands pressed in: a crop waiting for its cut.)
                if (k == kBarNeighbours &&
                    std::find(on.begin(), on.end(), button.command) != on.end()) {
                    c.FillRect(at, kPressedFace);
                    c.FrameRect(at, kPressedEdge);
                } else {
                    c.FrameRect(at, plat::RGB(190, 188, 178));
                }
                const ToolIcon icon = k == kBarNeighbours              ? CommandIcon(button.command)
                                      : button.toolbar == "图片"       ? kPictureBarButtons[k]
                                      : button.toolbar == "表格和边框" ? kTableBarButtons[k]
                                                                       : ToolIcon::Properties;
                IconIn(c, icon, {at.left + 1, at.top + 1, at.right - 1, at.bottom - 1});
            }
            if (const std::optional<plat::Rect> tip = CommandTipBox(button)) {
                DrawTip(c, TipOf(button), *tip);
            }
            continue;
        }
        if (button.on_strip) {
            const plat::Rect& b = button.at;
            // The second row's bar reaches the button (the table bar lengthened past its end);
            // the button shows the command's icon.
            // (Within the table bar's reach the bar itself is drawn lengthened to it, the
            // button's icon on it.)
            if (strip_shown && b.left < kStripReach && button.toolbar == "表格和边框") {
                continue;
            }
            plat::Rect bar = CommandBarBox(button);
            if (strip_shown && bar.left >= kToolStrip.right - 2 &&
                bar.left <= kToolStrip.right + 30) {
                bar.left = kToolStrip.right - 1;
            }
            c.FillRect(bar, kFace);
            c.FrameRect(bar, kEdge);
            c.FrameRect(b, plat::RGB(190, 188, 178));
            IconIn(c, CommandIcon(button.command),
                   {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1});
            continue;
        }
        // A floating bar round the button, its title strip above it. The button shows the
        // command's name where it fits, else its icon with the tooltip naming it below the bar.
        const plat::Rect bar = CommandBarBox(button);
        const plat::Rect b = FloatingButton(button, bar);
        c.FillRect(bar, kFace);
        c.FrameRect(bar, kEdge);
        c.FillRect({bar.left + 1, bar.top + 1, bar.right - 1, bar.top + 1 + kBarTitle - 1},
                   kTitleBlue);
        // (A title too long for a narrow bar, 特色功能, is set a size smaller, whole.)
        font.size = 10;
        const bool whole =
            plat::gfx::Canvas::MeasureText(font, button.toolbar).cx <= bar.Width() - 4;
        font.size = whole ? 10 : 9;
        c.SelectFont(font);
        c.SetTextColor(plat::RGB(255, 255, 255));
        c.DrawText(button.toolbar,
                   {bar.left + (whole ? 3 : 1), bar.top + 1, bar.right, bar.top + kBarTitle},
                   plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
        // A toggle whose bar or view stands shown: pressed in, as the window's own bars draw
        // a tool chosen.
        const bool pressed_in = std::find(on.begin(), on.end(), button.command) != on.end();
        c.FillRect(b, pressed_in ? kPressedFace : plat::RGB(212, 208, 200));
        c.FrameRect(b, pressed_in ? kPressedEdge : kEdge);
        if (pressed_in) {  // (edged twice, to show round an icon that fills the button)
            c.FrameRect({b.left - 1, b.top - 1, b.right + 1, b.bottom + 1}, kPressedEdge);
        }
        const std::optional<plat::Rect> tip = CommandTipBox(button);
        if (!ShowsIcon(button)) {
            font.size = kLabelFont;
            c.SelectFont(font);
            c.SetTextColor(kInk);
            c.DrawText(TipOf(button), b, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
            continue;
        }
        IconIn(c, CommandIcon(button.command), {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1});
        if (tip) {  // (none on a bar kept open: the pointer is elsewhere)
            DrawTip(c, TipOf(button), *tip);
        }
    }
}

}  // namespace content
