// Where the practice player and its control panel stand on the screen.

#include <gtest/gtest.h>

#include "roadkit/DialogLayout.h"

TEST(DialogLayout, PlayerAndPanelOnLargeAndSmallScreens) {
    struct Case {
        plat::Size screen;
        plat::Point panel;
        plat::Point player;
    };
    const plat::Size panel{200, 100};
    for (const Case& c : {
             Case{{1920, 1080}, {1472, 840}, {448, 240 + 42}},  // centred, panel at the corner
             Case{{1280, 1024}, {1080, 812}, {128, 212 + 42}},
             Case{{1024, 600}, {824, 500}, {0, 42}},  // no room: at the edges
         }) {
        SCOPED_TRACE(c.screen.cx);
        const practice::PlayerPlaces p = practice::PlacePlayer(c.screen, panel);
        EXPECT_EQ(c.panel, p.panel);
        EXPECT_EQ(c.player, p.player.TopLeft());
        EXPECT_EQ((plat::Size{1024, 600}), p.player.Size());
    }
}
