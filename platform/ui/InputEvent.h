#pragma once
// One piece of raw input, real or injected, waiting to be turned into window messages.

#include <string>

#include "platform/gfx/Geometry.h"

namespace plat::ui {

struct InputEvent {
    enum class Kind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::MouseMove;
    Point pt;                      // screen coordinates (mouse events)
    Button button = Button::Left;  // ButtonDown / ButtonUp
    int vk = 0;                    // KeyDown / KeyUp
    int scan = 0;
    std::string text;  // Text: UTF-8, one character or an input-method commit
};

}  // namespace plat::ui
