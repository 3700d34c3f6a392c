#pragma once
// Where the practice pages beside the main window stand on the screen: the player page and its
// control panel, for every starter of these pages. (The banners around them are the banner
// service's, placed by the main window.)

#include "platform/gfx/Geometry.h"

namespace roadkit {

struct PlayerPlaces {
    plat::Point panel;  // the control panel, at its own size
    plat::Rect player;  // 1024 x 600, below the 42-pixel caption line
};

// The player and its control panel of size `panel` on a screen of `screen`.
PlayerPlaces PlacePlayer(plat::Size screen, plat::Size panel);

// `window` moved, at its size, as little as it takes to lie wholly on a screen of `screen` (its
// top left-hand corner on it when it is larger than the screen).
plat::Rect KeptOnScreen(const plat::Rect& window, plat::Size screen);

}  // namespace roadkit
