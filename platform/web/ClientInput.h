#pragma once
// Input the browser client posts back: mouse and keys on the display (with the modifier state at
// that moment), typed text, the reports of a page's video element, and the task bar's restores.

#include <string>

#include "platform/html/VideoElement.h"

namespace plat::web {

struct ClientInput {
    // Restore: the task bar's tab of the minimised window `surface` was chosen.
    enum class Kind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text, Video, Restore };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::MouseMove;
    int x = 0, y = 0;  // screen pixels
    Button button = Button::Left;
    int vk = 0;  // Windows virtual-key code
    std::string text;
    bool shift = false, ctrl = false, alt = false;
    int surface = 0;  // input made inside a page: its surface; 0 otherwise
    // When the browser made it: milliseconds since 1970 on this machine's clock, which the
    // browser and the program share (0: not told).
    double time = 0;
    // Video: the report, and the generation of the page whose element made it.
    plat::html::VideoReport video;
    long generation = 0;
};

}  // namespace plat::web
