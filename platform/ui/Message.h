#pragma once
// One window message as the loop hands it to a window.

#include <cstdint>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

struct Message {
    Hwnd hwnd = kNoWindow;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::int64_t time = 0;  // clock milliseconds when the message was made
    int pt_x = 0;           // cursor position in screen coordinates when the message was made
    int pt_y = 0;
};

}  // namespace plat::ui
