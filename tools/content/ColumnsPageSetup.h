#pragma once
// The 页面设置 dialog the 设置分栏 demonstration (1276) sets its columns in: the program's page
// setup with its four tabs, opening on 页边距 as the table questions show it (1179, 1191). Each
// step is one click that does what it says: 文档网格's tab comes to the front, the 栏数 box's up
// arrow steps the count from 1 to 2, an option button of 网格 turns on, the press on 应用于's
// arrow drops its list under its box at the tab's foot, and the entry is picked from it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"
#include "tools/content/DialogLayout.h"

namespace content {

class ColumnsPageSetup {
public:
    // The dialog's frame; its 确定 stands where the demonstrations' dialogs have it.
    static constexpr plat::Rect kBox{180, 112, 600, 360};
    // The clicks in the dialog before its 确定.
    static constexpr std::size_t kSteps = 5;

    // The walk's three settings: 栏数, 网格 and 应用于, as the dialog opens and as the steps set
    // them.
    struct Settings {
        std::string count;
        std::string grid;
        std::string applies;
    };

    // The dialog after `set` steps (0: as it opens on the document): the values set so far, the
    // list of the next step dropped where that step picks from it.
    static std::vector<DialogControl> Controls(const Settings& opening, const Settings& values,
                                               std::size_t set);
    static void Draw(plat::gfx::Canvas& canvas, const Settings& opening, const Settings& values,
                     std::size_t set);
    // Where step `step` presses (0: 文档网格's tab; 1: the 栏数 box's up arrow; 2: the grid's
    // option; 3: 应用于's arrow; 4: the entry of its list), and the point of it the
    // demonstration clicks.
    static plat::Rect PressOf(const Settings& values, std::size_t step);
    static plat::Point PointOf(const Settings& values, std::size_t step);
    // Where what step `step` does shows: the tab's page, the 栏数 box the arrow steps, the
    // option, the list dropped, the 应用于 box.
    static plat::Rect ShownAt(const Settings& values, std::size_t step);
    // The step's hint, saying what its click does.
    static std::string Hint(const Settings& opening, const Settings& values, std::size_t step);
};

}  // namespace content
