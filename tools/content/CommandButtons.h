#pragma once
// The buttons of the window that give a frame's command another way than its menu: a place that
// a later method of the frame presses, leading where the frame's menu or context-menu command
// leads, on no toolbar button the window already draws and on nothing of the document (the
// object bar's 对象属性 left of the page, the page-setup button beside the text, a button at the
// end of the table toolbar). The frame picture draws each with the command's label, and the hint
// line names it by that label, so the picture and the words agree.

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"

namespace content {

struct CommandButton {
    std::string label;  // the command's bare label ("对象属性", "页面设置")
    plat::Rect at;      // the place the row presses
};

// The button `row` presses, or nullopt where the row presses something else.
std::optional<CommandButton> CommandButtonOf(const questions::QuestionTable& table,
                                             const questions::TableAction& row);

// The command buttons frame `frame` presses, method by method.
std::vector<CommandButton> CommandButtonsOn(const questions::QuestionTable& table, int frame);

}  // namespace content
