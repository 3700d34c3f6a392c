#pragma once
// Input the browser client posts back: mouse and keys on the display (with the modifier state at
// that moment), and typed text.

#include <string>

namespace plat::web {

struct ClientInput {
    enum class Kind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::MouseMove;
    int x = 0, y = 0;  // screen pixels
    Button button = Button::Left;
    int vk = 0;  // Windows virtual-key code
    std::string text;
    bool shift = false, ctrl = false, alt = false;
    int surface = 0;  // input made inside a page: its surface; 0 otherwise
};

}  // namespace plat::web
