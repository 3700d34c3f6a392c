// The pointer window's arrow drawing and the skinned dialog's transparent image list, by their
// pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/CBkDialog.h"
#include "engine/CTransMouseWnd.h"
#include "platform/gfx/Canvas.h"

namespace gfx = plat::gfx;

namespace {

constexpr plat::Color kWhite = plat::RGB(255, 255, 255);
constexpr plat::Color kRed = plat::RGB(255, 0, 0);

// An arrow from (10, 50) to (90, 50), head 20 wide at 45 degrees: its base at (70, 50), its
// corners at (70, 60) and (70, 40).
gfx::Bitmap Arrow(bool fill) {
    gfx::Bitmap bitmap(100, 100, kWhite);
    gfx::Canvas dc(bitmap);
    dc.SelectPen(gfx::Pen::Solid(plat::RGB(0, 0, 255), 3));
    dc.SelectBrush(gfx::Brush::Null());
    dc.MoveTo({10, 50});
    CTransMouseWnd::DrawArrow(dc, 90, 50, gfx::PenStyle::kSolid, 1, kRed, 20,
                              static_cast<float>(std::atan(1.0)), fill);
    EXPECT_EQ(dc.GetCurrentPosition(), plat::Point(90, 50));
    EXPECT_EQ(dc.GetPen().width, 3);  // the canvas's own pen and brush come back
    EXPECT_EQ(dc.GetBrush().style, gfx::BrushStyle::kNull);
    return bitmap;
}

}  // namespace

TEST(DrawArrow, FilledTheHeadIsASolidTriangleOnTheLine) {
    const gfx::Bitmap b = Arrow(true);
    EXPECT_EQ(b.GetPixelColor(40, 50), kRed);  // the line
    EXPECT_EQ(b.GetPixelColor(80, 50), kRed);  // inside the head
    EXPECT_EQ(b.GetPixelColor(72, 57), kRed);
    EXPECT_EQ(b.GetPixelColor(72, 43), kRed);
    EXPECT_EQ(b.GetPixelColor(85, 58), kWhite);  // beside the head
    EXPECT_EQ(b.GetPixelColor(65, 58), kWhite);  // behind its base
}

TEST(DrawArrow, OutlinedTheLineStopsAtTheBaseAndTheHeadIsHollow) {
    const gfx::Bitmap b = Arrow(false);
    EXPECT_EQ(b.GetPixelColor(40, 50), kRed);
    EXPECT_EQ(b.GetPixelColor(70, 55), kRed);    // the base, from the line to a corner
    EXPECT_EQ(b.GetPixelColor(80, 55), kRed);    // a side, from the corner to the tip
    EXPECT_EQ(b.GetPixelColor(80, 50), kWhite);  // the head's inside
    EXPECT_EQ(b.GetPixelColor(76, 50), kWhite);
}

TEST(DrawArrow, AZeroLengthLineDrawsNoHead) {
    gfx::Bitmap bitmap(20, 20, kWhite);
    gfx::Canvas dc(bitmap);
    dc.MoveTo({5, 5});
    CTransMouseWnd::DrawArrow(dc, 5, 5, gfx::PenStyle::kSolid, 1, kRed, 10, 0.5f, true);
    EXPECT_EQ(dc.GetCurrentPosition(), plat::Point(5, 5));
    EXPECT_EQ(bitmap.GetPixelColor(5, 5), kWhite);
    EXPECT_EQ(bitmap.GetPixelColor(8, 5), kWhite);
}

TEST(MaskedImageList, OneFullyTransparentImageOfTheRectanglesSize) {
    const auto list = CBkDialog::CreateMaskedImageList({10, 20, 40, 36});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), 1);
    EXPECT_EQ(list->GetIconSize(), plat::Size(30, 16));
    const gfx::Bitmap* image = list->GetImage(0);
    ASSERT_NE(image, nullptr);
    for (const plat::Point p : {plat::Point{0, 0}, plat::Point{15, 8}, plat::Point{29, 15}}) {
        EXPECT_EQ(image->GetPixel(p.x, p.y).a, 0) << p.x << "," << p.y;
    }
    // Drawn over a picture it leaves every pixel as it was.
    gfx::Bitmap under(30, 16, kRed);
    gfx::Canvas dc(under);
    ASSERT_TRUE(list->Draw(dc, 0, {0, 0}));
    EXPECT_EQ(under.GetPixelColor(15, 8), kRed);
    EXPECT_EQ(CBkDialog::CreateMaskedImageList({5, 5, 5, 9}), nullptr);  // no width
}
