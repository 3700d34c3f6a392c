/*
 * Checks which pixels a blit changes and which it leaves alone. The transparent copies draw a
 * small picture containing the key colour onto a plain or transparent target and compare pixels
 * with the source, shifted by the drawing position. The last test copies a bitmap onto itself with
 * overlapping areas.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace plat::gfx {
namespace {

constexpr Color kKey = kPackTransparentColor;
// Its blue of 30 differs from the 200 or 255 in the keyed picture, so a copied pixel cannot pass
// for an untouched one.
constexpr Color kBackground = RGB(10, 20, 30);

// A 4 x 3 picture: key colour down the left column and in the middle, colours elsewhere,
// among them one that differs from the key by a single step.
Bitmap KeyedPicture() {
    Bitmap b(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            b.SetPixelColor(x, y, RGB(40 * x, 50 * y, 200));
        }
        // Runs after the row is filled, since it replaces the colour just set in column 0.
        b.SetPixelColor(0, y, kKey);
    }
    b.SetPixelColor(2, 1, kKey);
    // Only an exact match counts as the key, so this near miss must be copied.
    b.SetPixelColor(3, 2, RGB(255, 237, 255));
    return b;
}

TEST(TransparentBlt, KeyPixelsLeaveTheTargetAndOthersAreCopiedExactly) {
    const Bitmap src = KeyedPicture();
    Bitmap target(10, 10, kBackground);
    Canvas(target).TransparentBlt({5, 6}, src, src.Bounds());

    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            // For places outside the picture this reads beyond the source, but the value is used
            // only when inside is true.
            const Color s = src.GetPixelColor(x - 5, y - 6);
            const Color want = inside && s != kKey ? s : kBackground;
            EXPECT_EQ(target.GetPixelColor(x, y), want) << x << "," << y;
            EXPECT_EQ(target.GetPixel(x, y).a, 255);
        }
    }
}

TEST(TransparentBlt, KeyPixelsStayTransparentOnAnEmptyPictureAndAnyKeyMayBeGiven) {
    Bitmap src(3, 1);
    src.SetPixelColor(0, 0, RGB(0, 255, 0));
    src.SetPixelColor(1, 0, RGB(1, 2, 3));
    src.SetPixelColor(2, 0, RGB(0, 255, 0));
    Bitmap target(3, 1);  // transparent
    // The key given here replaces the default one, so the two green pixels are skipped and leave
    // alpha 0.
    Canvas(target).TransparentBlt({0, 0}, src, src.Bounds(), RGB(0, 255, 0));
    EXPECT_EQ(target.GetPixel(0, 0).a, 0);
    EXPECT_EQ(target.GetPixel(1, 0), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(target.GetPixel(2, 0).a, 0);
}

TEST(TransparentBlt, SourceRectangleAndTargetEdgesCutThePicture) {
    const Bitmap src = KeyedPicture();
    Bitmap target(3, 3, kBackground);
    // Columns 1..3 of the source, placed so that the last column falls off the target.
    Canvas(target).TransparentBlt({1, -1}, src, {1, 0, 4, 3});
    EXPECT_EQ(target.GetPixelColor(0, 0), kBackground);
    EXPECT_EQ(target.GetPixelColor(1, 0), src.GetPixelColor(1, 1));
    EXPECT_EQ(target.GetPixelColor(2, 0), kBackground);  // key at (2, 1)
    EXPECT_EQ(target.GetPixelColor(1, 1), src.GetPixelColor(1, 2));
    EXPECT_EQ(target.GetPixelColor(2, 1), src.GetPixelColor(2, 2));
    EXPECT_EQ(target.GetPixelColor(1, 2), kBackground);  // below the source
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsTheOriginalPixels) {
    Bitmap b(5, 1);
    for (int x = 0; x < 5; ++x)
        b.SetPixelColor(x, 0, RGB(x, 0, 0));
    // A plain left-to-right copy would overwrite x = 1 before reading it and spread the first
    // pixel over the row. The correct result is 0, 0, 1, 2, 3.
    Canvas(b).BitBlt({1, 0}, b, {0, 0, 4, 1});
    for (int x = 1; x < 5; ++x)
        EXPECT_EQ(b.GetPixelColor(x, 0), RGB(x - 1, 0, 0));
}

}  // namespace
}  // namespace plat::gfx
