#include "platform/gfx/Bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace plat::gfx {
namespace {

TEST(Bitmap, PixelsKeepTheirStraightColourThroughPremultipliedStorage) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.GetPixel(0, 0), (Rgba{0, 0, 0, 0}));  // new bitmaps are transparent
    const Rgba exact[] = {{255, 238, 255, 255}, {0, 0, 0, 0}, {9, 8, 7, 255}};
    for (const Rgba& p : exact) {
        b.SetPixel(1, 1, p);
        EXPECT_EQ(b.GetPixel(1, 1), p);
    }
    // Half transparent colours keep the precision their alpha leaves.
    b.SetPixel(1, 1, {200, 100, 50, 128});
    const Rgba half = b.GetPixel(1, 1);
    EXPECT_EQ(half.a, 128);
    EXPECT_NEAR(half.r, 200, 1);
    EXPECT_NEAR(half.g, 100, 1);
    EXPECT_NEAR(half.b, 50, 1);
    b.SetPixelColor(2, 0, RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixelColor(2, 0), RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(2, 0).a, 255);
}

TEST(Bitmap, OutsidePixelsReadTransparentAndIgnoreWrites) {
    Bitmap b(2, 2, RGB(5, 5, 5));
    const Bitmap before = b;
    for (Point p : {Point{-1, 0}, Point{2, 0}, Point{0, -1}, Point{0, 2}}) {
        b.SetPixelColor(p.x, p.y, RGB(9, 9, 9));
        EXPECT_EQ(b.GetPixel(p.x, p.y), Rgba{});
    }
    EXPECT_EQ(b, before);
}

TEST(Bitmap, SizesAreCheckedBeforeAnythingIsAllocated) {
    EXPECT_TRUE(Bitmap::IsValidSize(1002, 682));
    EXPECT_TRUE(Bitmap::IsValidSize(0, 0));
    EXPECT_FALSE(Bitmap::IsValidSize(-1, 5));
    EXPECT_FALSE(Bitmap::IsValidSize(40000, 1));
    EXPECT_FALSE(Bitmap::IsValidSize(30000, 30000));
    EXPECT_THROW(Bitmap(-1, 1), std::length_error);

    Bitmap b(2, 2, RGB(1, 1, 1));
    EXPECT_FALSE(b.Create(1 << 20, 1 << 20));
    EXPECT_EQ(b.GetSize(), (Size{2, 2}));  // left as it was
    EXPECT_TRUE(b.Create(4, 3, RGB(7, 7, 7)));
    EXPECT_EQ(b.GetSize(), (Size{4, 3}));
    EXPECT_EQ(b.GetPixelColor(3, 2), RGB(7, 7, 7));
}

TEST(Bitmap, CopiesAreIndependentAndCropKeepsTheInsidePart) {
    Bitmap a(4, 4, RGB(1, 1, 1));
    Bitmap copy = a;
    copy.SetPixelColor(0, 0, RGB(2, 2, 2));
    EXPECT_EQ(a.GetPixelColor(0, 0), RGB(1, 1, 1));

    a.SetPixelColor(3, 3, RGB(9, 9, 9));
    const Bitmap part = a.Crop({2, 2, 10, 10});
    EXPECT_EQ(part.GetSize(), (Size{2, 2}));
    EXPECT_EQ(part.GetPixelColor(1, 1), RGB(9, 9, 9));
    EXPECT_TRUE(a.Crop({5, 5, 9, 9}).IsEmpty());
}

// A bitmap on fresh pages is blank and behaves as any other; its pixels can take another
// bitmap's place and give theirs (each block freed as it was allocated: the sanitizers' runs
// catch a mismatch).
TEST(Bitmap, ABitmapOnFreshPagesIsBlankAndTradesPixelsWithOthers) {
    Bitmap fresh(300, 200, Bitmap::FreshPages{});
    EXPECT_EQ(fresh, Bitmap(300, 200));
    fresh.SetPixelColor(299, 199, RGB(4, 5, 6));
    Bitmap copy = fresh;
    copy.SetPixelColor(0, 0, RGB(1, 1, 1));
    EXPECT_EQ(fresh.GetPixel(0, 0), Rgba{});
    EXPECT_EQ(copy.GetPixelColor(299, 199), RGB(4, 5, 6));

    Bitmap decoded(300, 200, RGB(7, 7, 7));
    fresh = std::move(decoded);  // a picture decoded into its place
    EXPECT_EQ(fresh.GetPixelColor(10, 10), RGB(7, 7, 7));

    Bitmap other(2, 2, Bitmap::FreshPages{});
    std::swap(other, copy);
    EXPECT_EQ(other.GetPixelColor(299, 199), RGB(4, 5, 6));
    EXPECT_EQ(copy.GetSize(), (Size{2, 2}));
    EXPECT_TRUE(copy.Create(64, 64));  // made again on its own kind of pages
    copy = other;
    EXPECT_EQ(copy, other);
}

}  // namespace
}  // namespace plat::gfx
