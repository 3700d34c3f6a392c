#pragma once
// What the learner's presses on the earlier frames of a dialog's run leave shown on a later one:
// the entry chosen in a list stays highlighted (the list's other entries not), an option button
// pressed stays on (the others of its row or column off), a check box pressed is ticked or
// cleared.

#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/ControlSetup.h"
#include "tools/content/DialogLayout.h"

namespace content {

// `pressed`: the places the learner pressed in the dialog on the frames before, first first.
void ShowChoicesAt(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed);

// The label of box `i` of `controls`: its own, else the label drawn beside it (a box drawn to
// fill the dialog has its label drawn just before it, a box at the program's own place just
// after it).
std::string BoxLabel(const std::vector<DialogControl>& controls, std::size_t i);

// The dialog titled `title` as it opens on the document: a box the program fills shows its value
// (`ShownValue`; the paper's width and height as its size names them), and of a group of option
// buttons the one a box names is on (显示比例's 75% beside a 百分比 of 75). The controls the
// frames make (`setups`) keep the state the trainer gives them.
void ShowOpeningState(std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<questions::ControlSetup>& setups);

}  // namespace content
