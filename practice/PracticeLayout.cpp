#include "practice/PracticeLayout.h"

#include <algorithm>

namespace practice {

plat::Size SimulatedScreenSize(int km_code) {
    switch (km_code) {
        case 31:
        case 32:
        case 33:
        case 41:
        case 50:  // the side panel's place; its questions use 800 x 600
            return {1024, 600};
        case 36:
            return {1024, 663};
        case 42:
            return {1279, 697};
        case 43:
            return {1280, 720};
        default:
            return {800, 600};
    }
}

plat::Point ExerPanelPlace(plat::Size screen, plat::Size sim) {
    const int x = sim.cx + 202 <= screen.cx ? (screen.cx - sim.cx - 204) / 2 + sim.cx + 2
                                            : (screen.cx - sim.cx - 2) / 2 + sim.cx - 200;
    const int y =
        sim.cy + 78 <= screen.cy ? (screen.cy - sim.cy - 38) / 2 : (screen.cy - sim.cy - 2) / 2;
    return {x, y};
}

int ExamFrameX(const plat::Rect& window, plat::Size screen, int sim_width) {
    constexpr int kExamPanelWidth = 320;
    constexpr int kGap = 2;
    const int centred = (window.Width() - sim_width - 100) / 2;
    const int panel_left = std::min(screen.cx / 2 + 410, screen.cx - kExamPanelWidth);
    const int beside_panel = panel_left - kGap - sim_width - window.left;
    return std::max(0, std::min(centred, beside_panel));
}

}  // namespace practice
