#pragma once
// What the learner's presses on the earlier frames of a dialog's run leave shown on a later one:
// the entry chosen in a list stays highlighted (the list's other entries not), an option button
// pressed stays on (the others of its row or column off), a check box pressed is ticked or
// cleared.

#include <vector>

#include "platform/gfx/Geometry.h"
#include "tools/content/DialogLayout.h"

namespace content {

// `pressed`: the places the learner pressed in the dialog on the frames before, first first.
void ShowChoicesAt(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed);

}  // namespace content
