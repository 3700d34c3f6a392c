#pragma once
// What a frame builds when it is first shown.

#include <optional>
#include <vector>

#include "questions/ControlSetup.h"
#include "questions/MenuSetup.h"

namespace questions {

struct DragSetup {
    int cx = 0;  // size of one drag picture cell
    int cy = 0;

    bool operator==(const DragSetup&) const = default;
};

struct FrameSetup {
    std::vector<MenuSetup> menus;        // at most one per frame in practice
    std::vector<ControlSetup> controls;  // in creation order
    std::optional<DragSetup> drag;       // the press/move/release slots run a drag
    bool drawing = false;                // the press slot starts a rubber-band drawing
    Point draw_target;                   // drawing: where the overlay shows the cross cursor
    bool draw_cursor_guidance = false;   // drawing: a mouse-move slot shows the cross near the
                                         // start point, the done callback restores the arrow
    bool double_click_mode = false;      // single clicks wait to see if a double click follows
    int line = 0;                        // line of the setup row in its table file

    bool empty() const {
        return menus.empty() && controls.empty() && !drag && !drawing && !double_click_mode;
    }

    bool operator==(const FrameSetup&) const = default;
};

}  // namespace questions
