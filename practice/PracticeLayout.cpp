/*
 * Places windows by plain integer arithmetic on sizes: every function works only from its
 * arguments and StageSizesOf, so nothing here has to be called in order.
 */
#include "practice/PracticeLayout.h"

#include <algorithm>

#include "engine/StageSizes.h"

namespace practice {

plat::Size SimulatedScreenSize(int km_code) {
    return StageSizesOf(km_code).screen;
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
    // The floor of 0 is applied last and wins over the panel: a window too narrow keeps its
    // frames' left edge visible.
    return std::max(0, std::min(centred, beside_panel));
}

}  // namespace practice
