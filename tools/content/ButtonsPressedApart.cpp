#include "tools/content/ButtonsPressedApart.h"

#include <algorithm>

namespace content {

namespace {

bool Over(const plat::Rect& a, const plat::Rect& b) {
    plat::Rect common;
    return common.IntersectRect(a, b);
}

// Whether a red box round `place` would cut through the caption of a button drawn at `button`:
// it leaves more than a few pixels of its height out (a press a few pixels off another, 1188's
// 应用 or a wizard's 下一步, keeps the one button the layout made).
bool CutsThrough(const plat::Rect& place, const plat::Rect& button) {
    constexpr int kSlack = 6;
    return place.top - button.top > kSlack || button.bottom - place.bottom > kSlack;
}

}  // namespace

void StandButtonsWherePressed(std::vector<DialogControl>& controls,
                              const std::vector<plat::Rect>& pressed,
                              const std::optional<plat::Rect>& now,
                              const std::vector<plat::Rect>& later) {
    for (DialogControl& c : controls) {
        if (c.look != ControlLook::Button) {
            continue;
        }
        std::vector<plat::Rect> places;
        for (const auto* list : {&pressed, &later}) {
            std::copy_if(list->begin(), list->end(), std::back_inserter(places),
                         [&c](const plat::Rect& r) { return Over(c.at, r); });
        }
        if (now && Over(c.at, *now)) {
            places.push_back(*now);
        }
        const bool apart = std::any_of(places.begin(), places.end(),
                                       [&c](const plat::Rect& r) { return CutsThrough(r, c.at); });
        if (!apart) {
            continue;
        }
        // Places that share a part (1128's 选择图片, its second press 18 pixels above its first
        // and wider): the button stands still in that part, at the height of the lowest place,
        // each red box round its caption's middle.
        plat::Rect common = places.front();
        const bool shared = std::all_of(places.begin(), places.end(), [&common](const auto& r) {
            plat::Rect both;
            const bool over = both.IntersectRect(common, r);
            common = both;
            return over;
        });
        if (shared) {
            int height = places.front().Height();
            for (const plat::Rect& r : places) {
                height = std::min(height, r.Height());
            }
            const int middle = (common.top + common.bottom) / 2;
            c.at = {common.left, middle - height / 2, common.right, middle - height / 2 + height};
            continue;
        }
        const auto before = std::find_if(pressed.rbegin(), pressed.rend(),
                                         [&c](const plat::Rect& r) { return Over(c.at, r); });
        const auto after = std::find_if(later.begin(), later.end(),
                                        [&c](const plat::Rect& r) { return Over(c.at, r); });
        c.at = now && Over(c.at, *now) ? *now : before != pressed.rend() ? *before : *after;
    }
}

}  // namespace content
