#pragma once
// A button the frames of its dialog press at places apart: each frame draws it where it presses.

#include <optional>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "tools/content/DialogLayout.h"

namespace content {

// Stands each button of `controls` that frames press at places apart, the button the layout made
// round them taller than a red box round one of them holds (`pressed`: the
// places pressed on the frames before, in order; `now`: this frame's, if it presses one;
// `later`: those of the frames after it), where a red box holds it: the layout made it as large
// as all of them, which no one red box holds. Where the places share a part (1128's 选择图片,
// pressed again once its first picture is chosen) it stands still there on every frame, as
// high as the lowest place; else it moves to the place this frame presses it, else the last
// place pressed before, else the first pressed after. Leaves a button pressed at one place as
// the layout made it.
void StandButtonsWherePressed(std::vector<DialogControl>& controls,
                              const std::vector<plat::Rect>& pressed,
                              const std::optional<plat::Rect>& now,
                              const std::vector<plat::Rect>& later);

}  // namespace content
