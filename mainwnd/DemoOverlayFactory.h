#pragma once
// How the main window makes the demonstration's overlay windows. The demonstration's overlay
// classes (the click ripple and the fake mouse pointer) fill these in; while they are unset the
// overlay messages find no window to make and do nothing.

#include <functional>

#include "platform/gfx/Geometry.h"

namespace plat::ui {
class Window;
}

struct DemoOverlayFactory {
    // A click ripple centred at `center` (client coordinates of `frame`), 24x24, created over
    // the frame window and shown. It deletes itself when sent WM_CLOSE_CLICK_CIRCLE.
    std::function<plat::ui::Window*(plat::ui::Window* frame, plat::Point center)> make_click_circle;
    // The fake pointer at the screen point `pos`, created over the frame window and shown. It
    // deletes itself when sent WM_CLOSE_FAKE_CURSOR.
    std::function<plat::ui::Window*(plat::ui::Window* frame, plat::Point pos)> make_fake_cursor;
};
