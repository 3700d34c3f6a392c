#pragma once
// A control whose highlight follows the blink of its frame's hints: the window, and its
// highlight flag (the picture button's m_bHighlight).

#include <cstdint>

namespace plat::ui {
class Window;
}

struct BlinkCtrl {
    plat::ui::Window* m_pWnd = nullptr;
    std::int32_t* m_pHighlight = nullptr;
};
