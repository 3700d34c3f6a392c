#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {
namespace {

bool IsGrey(Color c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

TEST(GreyedBlt, DrawsTheDisabledLookInGreyOnly) {
    // A coloured picture: dark red, dark blue and light yellow pixels, and the key colour.
    Bitmap src(6, 4, RGB(255, 255, 160));
    src.FillRect({1, 1, 3, 3}, RGB(150, 0, 0));
    src.SetPixelColor(4, 1, RGB(0, 0, 120));
    src.SetPixelColor(5, 3, kPackTransparentColor);
    const Color background = RGB(0, 140, 255);
    Bitmap target(10, 8, background);
    Canvas(target).GreyedBlt({2, 2}, src, src.Bounds(), kPackTransparentColor);

    int changed = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            const Color c = target.GetPixelColor(x, y);
            if (c != background) {
                ++changed;
                EXPECT_TRUE(IsGrey(c)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(changed, 0);
    // Dark pixels become the shadow; the pixel right and below a dark one gets the highlight.
    const Color shadow = target.GetPixelColor(3, 3);
    EXPECT_LT(GetRValue(shadow), 200);
    EXPECT_EQ(target.GetPixelColor(6, 3), shadow);  // the dark blue pixel
    EXPECT_EQ(target.GetPixelColor(7, 4), RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixelColor(2, 2), background);  // light: left alone
    EXPECT_EQ(target.GetPixelColor(7, 5), background);  // the key
}

}  // namespace
}  // namespace plat::gfx
