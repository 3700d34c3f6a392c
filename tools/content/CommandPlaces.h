#pragma once
// Buttons the window shows for a command beside the menu: where a frame's step presses a place
// off the question's object that gives the same command as the frame's menu item or context
// menu, the program has a button there (the object bar's "对象属性" at the page's left edge, the
// table bar's "插入一行(前)" on the second toolbar row). The frame draws it with the command's
// name where that fits, else its icon (a floating bar's button with the tooltip naming the
// command), and the texts name it as it is drawn.

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"
#include "questions/TableAction.h"

namespace content {

struct CommandButton {
    plat::Rect at;          // the button: the place the step presses
    std::string command;    // the command it gives ("对象属性")
    std::string toolbar;    // the bar it stands on ("对象", "表格和边框")
    bool on_strip = false;  // an icon button on the second toolbar row, else a labelled button
                            // on a floating bar
    bool kept = false;      // a bar an earlier frame showed, left open: no pointer over it
};

// The button under a press of the frame, when the press is one.
std::optional<CommandButton> CommandButtonOf(const questions::QuestionTable& table,
                                             const questions::TableAction& action);

// Every such button frame `frame` shows: those its steps press, and the floating bars the
// frames before showed (kept), which stay open until a step gives the command that names the bar
// (视图 → 工具栏 → its name closes it again).
std::vector<CommandButton> CommandButtonsOn(const questions::QuestionTable& table, int frame);

// Whether the button stands on a bar that floats over the window (not on the second toolbar row).
bool CommandFloats(const CommandButton& button);

// How a text names the button: "“对象”工具栏上的“对象属性”按钮".
std::string CommandButtonWords(const CommandButton& button);

// The bar a button stands on, its title strip included (a button on the second toolbar row: the
// piece of the row round it).
plat::Rect CommandBarBox(const CommandButton& button);

// A button on the second toolbar row away from the table bar: its own bar floats round it.
bool CommandOnOwnBar(const CommandButton& button);

// The tooltip a floating bar's button shows under the pointer, naming the command in full, where
// the button is too small for its name (it shows its icon): below the bar, ending at the bar's
// right.
std::optional<plat::Rect> CommandTipBox(const CommandButton& button);

// Draws the buttons with their bars; `strip_shown` when the table bar stands on the second row
// already (a button past its end lengthens it). A floating bar's button whose command names one
// of `on` (a bar or view the window shows) stands pressed in, as a toggle the steps pressed does.
void DrawCommandButtons(plat::gfx::Canvas& canvas, const std::vector<CommandButton>& buttons,
                        bool strip_shown, const std::vector<std::string>& on = {});

}  // namespace content
