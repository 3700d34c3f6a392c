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
        const roadkit::PlayerPlaces p = roadkit::PlacePlayer(c.screen, panel);
        EXPECT_EQ(c.panel, p.panel);
        EXPECT_EQ(c.player, p.player.TopLeft());
        EXPECT_EQ((plat::Size{1024, 600}), p.player.Size());
    }
}

TEST(DialogLayout, AWindowIsKeptOnTheScreenAtItsSize) {
    struct Case {
        plat::Rect window;
        plat::Point kept;
    };
    const plat::Size screen{1280, 1024};
    for (const Case& c : {
             Case{{100, 100, 400, 267}, {100, 100}},     // on the screen: stays
             Case{{1091, 907, 1391, 1074}, {980, 857}},  // past the right and the bottom
             Case{{595, 481, 1612, 1219}, {263, 286}},   // the login page
             Case{{-20, -5, 280, 162}, {0, 0}},          // past the left and the top
             Case{{500, 500, 2000, 1300}, {0, 224}},     // wider than the screen: at its left
         }) {
        SCOPED_TRACE(c.window.left);
        const plat::Rect kept = roadkit::KeptOnScreen(c.window, screen);
        EXPECT_EQ(c.kept, kept.TopLeft());
        EXPECT_EQ(c.window.Size(), kept.Size());
    }
}
