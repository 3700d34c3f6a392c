#include "tools/content/DialogChoices.h"

#include <cstdlib>

namespace content {

namespace {

bool Overlaps(const plat::Rect& a, const plat::Rect& b) {
    plat::Rect overlap;
    return overlap.IntersectRect(a, b);
}

// Two option buttons of one group: in one column or on one row of the dialog.
bool OneGroup(const DialogControl& a, const DialogControl& b) {
    return std::abs(a.mark.left - b.mark.left) <= 4 || std::abs(a.mark.top - b.mark.top) <= 4;
}

}  // namespace

void ShowChoicesAt(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed) {
    for (const plat::Rect& r : pressed) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& chosen = controls[i];
            if (!chosen.marked || !Overlaps(chosen.mark, r)) {
                continue;
            }
            switch (chosen.look) {
                case ControlLook::Item:
                    for (DialogControl& c : controls) {
                        if (c.look == ControlLook::Item && c.owner == chosen.owner) {
                            c.checked = &c == &chosen;
                        }
                    }
                    break;
                case ControlLook::Option:
                    for (DialogControl& c : controls) {
                        if (c.look == ControlLook::Option && OneGroup(c, chosen)) {
                            c.checked = &c == &chosen;
                        }
                    }
                    break;
                case ControlLook::Check:
                    controls[i].checked = !chosen.checked;
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace content
