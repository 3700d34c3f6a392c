#include "practice/PracticeLayout.h"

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

}  // namespace practice
