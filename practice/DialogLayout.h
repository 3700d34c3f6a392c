#pragma once
// Where the practice pages beside the main window stand on the screen: the player page, its
// control panel and the banners around the 1024 x 686 area they frame. One place for every
// starter of these pages.

#include <optional>

#include "platform/gfx/Geometry.h"

namespace practice {

// Where the banner windows go; a banner without a place is not shown.
struct BannerPlaces {
    struct Banner {
        plat::Rect rect;
        int kind = 0;  // 1 left, 2 right, 0 bottom
    };
    std::optional<Banner> left;
    std::optional<Banner> right;
    std::optional<Banner> bottom;
};

// The banners on a screen of `screen` when the banner service offers `side_count` side and
// `bottom_count` bottom banners (none offered: none placed).
BannerPlaces PlaceBanners(plat::Size screen, int side_count, int bottom_count);

struct PlayerPlaces {
    plat::Point panel;  // the control panel, at its own size
    plat::Rect player;  // 1024 x 600, below the 42-pixel caption line
};

// The player and its control panel of size `panel` on a screen of `screen`.
PlayerPlaces PlacePlayer(plat::Size screen, plat::Size panel);

}  // namespace practice
