#pragma once
// The 页面设置 dialog the 设置分栏 demonstration (1276) sets its columns in: the program's page
// setup with its four tabs, 文档网格 in front, as the table questions show it (1179, 1191). Each
// step is one click that does what it says: the 栏数 box's up arrow steps the count from 1 to 2,
// an option button of 网格 turns on, and 应用于's list, dropped under its box at the tab's foot,
// has the entry picked.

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
    // Where step `step` presses (0: the 栏数 box's up arrow; 1: the grid's option;
    // 2: the entry of 应用于's list), and the point of it the demonstration clicks.
    static plat::Rect PressOf(const Settings& values, std::size_t step);
    static plat::Point PointOf(const Settings& values, std::size_t step);
    // Where the value step `step` sets shows: where it presses, but for the count its up arrow
    // steps, shown in the 栏数 box.
    static plat::Rect ShownAt(const Settings& values, std::size_t step);
    // The step's hint, saying what its click does.
    static std::string Hint(const Settings& opening, const Settings& values, std::size_t step);
};

}  // namespace content
