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
// The buttons a floating bar of the second row shows left of the one pressed, and what they
// show (the 图片 bar's: insert, colour, contrast, brightness).
constexpr int kBarNeighbours = 4;
constexpr const char* kPictureBarButtons[kBarNeighbours] = {"插", "色", "对", "亮"};

constexpr plat::Color kFace = plat::RGB(240, 238, 228);
constexpr plat::Color kEdge = plat::RGB(128, 128, 128);
constexpr plat::Color kInk = plat::RGB(0, 0, 0);
constexpr plat::Color kTitleBlue = plat::RGB(0, 84, 227);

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
    return table ? "表格" : row.context_menu == 279 ? "图片" : "对象";
}

// Whether a place lies on the table bar's own row of buttons.
bool InTableBar(const plat::Rect& r) {
    return r.top >= kStripTop && r.bottom <= kStripBottom && r.left >= kToolStrip.left &&
           r.right <= kToolStrip.right + 2;
}

// A button on the second row away from the table bar: its own bar floats there, with its title
// and the bar's other buttons left of it.
bool OnOwnBar(const CommandButton& button) {
    return button.on_strip && !InTableBar(button.at) && button.at.left > kToolStrip.right + 30;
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
    return buttons;
}

std::string CommandButtonWords(const CommandButton& button) {
    return "“" + button.toolbar + "”工具栏上的“" + button.command + "”按钮";
}

plat::Rect CommandBarBox(const CommandButton& button) {
    const plat::Rect& b = button.at;
    if (OnOwnBar(button)) {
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
                        bool strip_shown) {
    c.SetBkMode(plat::gfx::BkMode::kTransparent);
    for (const CommandButton& button : buttons) {
        plat::gfx::Font font;
        if (button.on_strip && InTableBar(button.at)) {
            const plat::Rect& b = button.at;
            // One of the table bar's own buttons, showing the command's first character; the
            // 绘图 bar's rectangle tool its icon.
            c.FillRect(b, kFace);
            c.FrameRect(b, kEdge);
            if (button.toolbar == "绘图") {
                // (At its place on the bar, as the frames without the press draw it.)
                const int k = std::max(0, (b.left - kToolStrip.left) / kToolStripButton);
                DrawToolIcon(c, ToolIcon::Rectangle,
                             {kToolStrip.left + 8 + k * kToolStripButton, kToolStrip.top + 5});
                continue;
            }
            font.size = 12;
            font.bold = true;
            c.SelectFont(font);
            c.SetTextColor(plat::RGB(20, 60, 150));
            c.DrawText(button.command.substr(0, 3), b,
                       plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
            continue;
        }
        if (OnOwnBar(button)) {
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
            font.size = 12;
            font.bold = true;
            c.SelectFont(font);
            c.SetTextColor(plat::RGB(20, 60, 150));
            for (int k = 0; k <= kBarNeighbours; ++k) {
                const plat::Rect at{b.left - (kBarNeighbours - k) * b.Width(), b.top,
                                    b.right - (kBarNeighbours - k) * b.Width(), b.bottom};
                c.FrameRect(at, kEdge);
                const std::string label = k < kBarNeighbours && button.toolbar == "图片"
                                              ? std::string(kPictureBarButtons[k])
                                          : k < kBarNeighbours ? std::string("·")
                                                               : button.command.substr(0, 3);
                c.DrawText(label, at, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
            }
            continue;
        }
        if (button.on_strip) {
            const plat::Rect& b = button.at;
            // The second row's bar reaches the button (the table bar lengthened past its end);
            // the button shows the command as its icon where it fits, else its first character.
            plat::Rect bar = CommandBarBox(button);
            if (strip_shown && bar.left >= kToolStrip.right - 2 &&
                bar.left <= kToolStrip.right + 30) {
                bar.left = kToolStrip.right - 1;
            }
            c.FillRect(bar, kFace);
            c.FrameRect(bar, kEdge);
            c.FrameRect(b, kEdge);
            font.size = 12;
            font.bold = true;
            c.SelectFont(font);
            c.SetTextColor(plat::RGB(20, 60, 150));
            const std::size_t first = button.command.empty() ? 0 : 3;  // one UTF-8 CJK character
            const bool fits =
                plat::gfx::Canvas::MeasureText(font, button.command).cx <= b.Width() - 2;
            c.DrawText(fits ? button.command : button.command.substr(0, first), b,
                       plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
            continue;
        }
        // A floating bar round the button, its title strip above it; a narrow button shows the
        // command's first character, the bar wide enough for its title.
        const plat::Rect bar = CommandBarBox(button);
        const plat::Rect b{button.at.left, button.at.top, std::min(button.at.right, bar.right - 3),
                           button.at.bottom};
        const bool narrow = b.Width() < 40;
        c.FillRect(bar, kFace);
        c.FrameRect(bar, kEdge);
        c.FillRect({bar.left + 1, bar.top + 1, bar.right - 1, bar.top + 1 + kBarTitle - 1},
                   kTitleBlue);
        font.size = 10;
        c.SelectFont(font);
        c.SetTextColor(plat::RGB(255, 255, 255));
        c.DrawText(button.toolbar, {bar.left + 3, bar.top + 1, bar.right, bar.top + kBarTitle},
                   plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
        c.FillRect(b, plat::RGB(212, 208, 200));
        c.FrameRect(b, kEdge);
        font.size = 12;
        c.SelectFont(font);
        c.SetTextColor(kInk);
        c.DrawText(narrow ? button.command.substr(0, 3) : button.command, b,
                   plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    }
}

}  // namespace content
