#pragma once
// One piece of raw input, real or injected, waiting to be turned into window messages.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat::ui {

struct InputEvent {
    // Call: work that the input before it has made and that must not overtake it, such as the
    // clicks a browser makes out of the presses and releases on its page; it runs in its turn.
    enum class Kind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text, Call };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::MouseMove;
    Point pt;                      // screen coordinates (mouse events)
    Button button = Button::Left;  // ButtonDown / ButtonUp
    int vk = 0;                    // KeyDown / KeyUp
    int scan = 0;
    std::string text;            // Text: UTF-8, one character or an input-method commit
    std::function<void()> call;  // Call
    // Mouse input made on the browser page that covers this window's client area. The page
    // handles it: the window's own hit test and mouse handlers see it only while a window holds
    // the capture, as with a browser control laid over a dialog. kNoWindow: plain input.
    Hwnd page = kNoWindow;
    // When the input was made, on the desktop's clock (milliseconds): double clicks and the
    // messages' times are judged by it, however late the input is handled. -1: when injected.
    std::int64_t time = -1;
};

}  // namespace plat::ui
