#include "tools/content/CommandButtons.h"

#include "tools/content/FramePlaces.h"
#include "tools/content/ToolbarIcons.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;

plat::Rect Box(const questions::HitRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The frame's command row: its context-menu command, else its menu item.
const TableAction* CommandRow(const questions::QuestionTable& table, int frame) {
    const TableAction* menu = nullptr;
    for (const TableAction& row : table.actions) {
        if (row.frame != frame || CommandLabel(row).empty()) {
            continue;
        }
        if (row.kind == ActionKind::RightPress) {
            return &row;
        }
        menu = menu == nullptr ? &row : menu;
    }
    return menu;
}

// Whether the toolbar the window draws has a button under the place.
bool OnToolbarButton(const plat::Rect& r) {
    return r.top >= kToolbarTop - 4 && r.bottom <= kToolbarBottom + 2 &&
           ToolButtonAt((r.left + r.right) / 2).has_value();
}

// Whether the place lies on the table toolbar's buttons, as the window draws it.
bool OnToolStripButton(const plat::Rect& r) {
    return r.top >= kToolStrip.top - 4 && r.bottom <= kToolStrip.bottom + 4 &&
           r.right <= kToolStrip.right + 2;
}

}  // namespace

std::optional<CommandButton> CommandButtonOf(const questions::QuestionTable& table,
                                             const TableAction& row) {
    if (row.kind != ActionKind::Press || row.method == 1 || row.modifiers != 0 ||
        !row.condition.any_of.empty() || DialogTitleOf(table, row.frame)) {
        return std::nullopt;
    }
    const TableAction* command = CommandRow(table, row.frame);
    if (command == nullptr || command->move.Target(command->frame) != row.move.Target(row.frame)) {
        return std::nullopt;
    }
    const plat::Rect at = Box(row.rect);
    // A press any place of the page answers, the menu bar and the title bar are no button.
    if (AnywhereOnPage(row) || at.bottom <= kToolbarTop || OnToolbarButton(at) ||
        OnToolStripButton(at)) {
        return std::nullopt;
    }
    return CommandButton{CommandLabel(*command), at};
}

std::vector<CommandButton> CommandButtonsOn(const questions::QuestionTable& table, int frame) {
    std::vector<CommandButton> buttons;
    for (const TableAction& row : table.actions) {
        if (row.frame == frame) {
            if (std::optional<CommandButton> button = CommandButtonOf(table, row)) {
                buttons.push_back(*button);
            }
        }
    }
    return buttons;
}

}  // namespace content
