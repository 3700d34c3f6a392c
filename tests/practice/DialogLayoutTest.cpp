// Where the practice player, its control panel and the banners stand on the screen.

#include <gtest/gtest.h>

#include "practice/DialogLayout.h"

namespace {

using plat::Rect;

}  // namespace

TEST(DialogLayout, BannersOnAWideScreenFrameTheArea) {
    const practice::BannerPlaces b = practice::PlaceBanners({1280, 1024}, 2, 1);
    ASSERT_TRUE(b.left && b.right && b.bottom);
    EXPECT_EQ((Rect{0, 0, 118, 610}), b.left->rect);
    EXPECT_EQ(1, b.left->kind);
    EXPECT_EQ(1162, b.right->rect.left);
    EXPECT_EQ(2, b.right->kind);
    EXPECT_EQ((Rect{0, 875, 1280, 875 + 139}), b.bottom->rect);
    EXPECT_EQ(0, b.bottom->kind);
}

TEST(DialogLayout, BannersNeedRoomAndAnOffer) {
    // Nothing offered: nothing placed, however large the screen.
    const practice::BannerPlaces none = practice::PlaceBanners({1920, 1080}, 0, 0);
    EXPECT_FALSE(none.left || none.right || none.bottom);
    // 120 to 240 spare columns: the right banner only.
    const practice::BannerPlaces narrow = practice::PlaceBanners({1200, 600}, 1, 1);
    EXPECT_FALSE(narrow.left);
    ASSERT_TRUE(narrow.right);
    EXPECT_EQ((Rect{1034, 0, 1034 + 156, 600}), narrow.right->rect);  // no padding on 600 lines
    EXPECT_FALSE(narrow.bottom);                                      // too low
    EXPECT_FALSE(practice::PlaceBanners({1100, 768}, 1, 0).right);    // under 120 spare
}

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
