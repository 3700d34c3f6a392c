#include "tools/content/GradientTab.h"

#include <algorithm>
#include <string>

namespace content {

void ShowGradientVariants(std::vector<DialogControl>& controls) {
    const auto style = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Option && c.label == "水平";
    });
    const auto page = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Panel && c.label.empty();
    });
    if (style == controls.end() || page == controls.end()) {
        return;
    }
    // The styles' column: from 水平 down to the last of them.
    int column_right = style->at.right;
    int column_bottom = style->at.bottom;
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Option &&
            (c.label == "垂直" || c.label == "斜上" || c.label == "斜下")) {
            column_right = std::max(column_right, static_cast<int>(c.at.right));
            column_bottom = std::max(column_bottom, static_cast<int>(c.at.bottom));
        }
    }
    constexpr int kTile = 32;
    constexpr int kGap = 6;
    const int left = column_right + 24;
    const int top = style->at.top;
    const plat::Rect tiles{left, top, left + 2 * kTile + kGap, top + 2 * kTile + kGap};
    const plat::Rect sample{tiles.right + 24, top, tiles.right + 24 + 2 * kTile + kGap,
                            tiles.bottom};
    const auto free = [&controls, &page](const plat::Rect& r) {
        return std::none_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
            plat::Rect common;
            return &c != &*page && c.look != ControlLook::Tab && common.IntersectRect(c.at, r);
        });
    };
    const plat::Rect labels{tiles.left, top - 20, sample.right, top - 2};
    if (sample.right > page->at.right - 4 ||
        std::max(tiles.bottom, column_bottom) > page->at.bottom - 4 ||
        !free({tiles.left, labels.top, sample.right, tiles.bottom})) {
        return;
    }
    std::vector<DialogControl> added;
    added.push_back({ControlLook::Label,
                     {tiles.left, labels.top, tiles.right, labels.bottom},
                     std::string(kGradientVariant) + ":"});
    for (int n = 0; n < 4; ++n) {
        const int x = tiles.left + (n % 2) * (kTile + kGap);
        const int y = tiles.top + (n / 2) * (kTile + kGap);
        DialogControl tile{ControlLook::Panel,
                           {x, y, x + kTile, y + kTile},
                           std::string(kGradientVariant) + std::to_string(n + 1)};
        tile.value = std::to_string(n + 1);
        tile.checked = n == 0;
        added.push_back(tile);
    }
    added.push_back({ControlLook::Label,
                     {sample.left, labels.top, sample.right, labels.bottom},
                     std::string(kGradientSample) + ":"});
    DialogControl shown{ControlLook::Panel, sample, kGradientSample};
    shown.value = "1";
    added.push_back(shown);
    controls.insert(page + 1, added.begin(), added.end());
}

}  // namespace content
