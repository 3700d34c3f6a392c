/*
 * Checks that drawing respects the canvas's clip. One test runs a list of drawing calls, each on
 * new paper with an ellipse selected as clip, and then looks for changed pixels outside it. The
 * other intersects two clip rectangles, fills through them, and clears the clip to show that the
 * whole bitmap can be drawn on again.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Region.h"

namespace plat::gfx {
namespace {

constexpr Color kPaper = RGB(255, 255, 255);
constexpr Color kInk = RGB(200, 0, 0);

// Every pixel outside the clip keeps the paper colour, whatever was drawn.
void ExpectUntouchedOutside(const Bitmap& b, const Region& clip) {
    // Guards against an empty clip or one that lies off the bitmap.
    int inside = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (clip.Contains(x, y)) {
                ++inside;
            } else {
                // An ASSERT leaves this helper at the first stray pixel, so one failure does not
                // print hundreds of lines; the caller's loop goes on.
                ASSERT_EQ(b.GetPixelColor(x, y), kPaper) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inside, 0);
}

TEST(CanvasClip, EveryKindOfDrawingStaysInsideAnEllipseRegion) {
    // The ellipse leaves a margin of 10 pixels at the sides and 5 above and below, so drawings
    // over the full 60 by 40 area have to be cut on every side.
    const Region ellipse = Region::FromEllipse({10, 5, 50, 35});
    const Bitmap picture(60, 40, kInk);
    const std::vector<std::function<void(Canvas&)>> draws = {
        [](Canvas& c) {
            c.FillRect({0, 0, 60, 40}, kInk);
        },
        [&](Canvas& c) {
            c.BitBlt({0, 0}, picture);
        },
        [&](Canvas& c) {
            c.TransparentBlt({0, 0}, picture, picture.Bounds());
        },
        [&](Canvas& c) {
            // A 6 by 4 part of the picture is enlarged ten times each way to cover the target.
            c.StretchBlt({0, 0, 60, 40}, picture, {0, 0, 6, 4});
        },
        [&](Canvas& c) {
            c.GreyedBlt({0, 0}, Bitmap(60, 40, RGB(0, 0, 0)), {0, 0, 60, 40});
        },
        [](Canvas& c) {
            // The pen is 5 wide, so outlines spread beyond their geometric edge as well.
            c.SelectPen(Pen::Solid(kInk, 5));
            c.SelectBrush(Brush::Solid(kInk));
            c.Rectangle({2, 2, 58, 38});
            c.Ellipse({0, 0, 60, 40});
            c.Line({0, 0}, {59, 39});
        },
        [](Canvas& c) {
            c.SelectPen(Pen{PenStyle::kDot, 1, kInk});
            for (int y = 0; y < 40; ++y)
                c.Line({0, y}, {60, y});
        },
        [](Canvas& c) {
            // The background colour is ink too, so a fill behind the letters would also be noticed
            // outside the clip.
            c.SetBkColor(kInk);
            c.SelectFont(Font{.size = 30});
            c.DrawText("WWWW 中文", {0, 0, 60, 40}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        },
        [](Canvas& c) {
            // This frame runs along the bitmap's edge, wholly outside the ellipse.
            c.DrawFocusRect({0, 0, 60, 40});
        },
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        // A new bitmap and canvas for each entry keep pixels, pens and brushes from carrying over
        // to the next.
        Bitmap b(60, 40, kPaper);
        Canvas c(b);
        c.SelectClipRegion(ellipse);
        draws[i](c);
        ExpectUntouchedOutside(b, ellipse);
    }
}

TEST(CanvasClip, ClearingTheClipDrawsEverywhereAgain) {
    Bitmap b(8, 8, kPaper);
    Canvas c(b);
    c.SelectClipRect({0, 0, 2, 2});
    // The two rectangles share only pixel (1, 1), as right and bottom edges are exclusive: (0, 0)
    // fails the second and (2, 2) the first.
    c.IntersectClipRect({1, 1, 8, 8});
    c.FillRect({0, 0, 8, 8}, kInk);
    EXPECT_EQ(b.GetPixelColor(1, 1), kInk);
    EXPECT_EQ(b.GetPixelColor(0, 0), kPaper);
    EXPECT_EQ(b.GetPixelColor(2, 2), kPaper);
    // Drops the combined clip as a whole, not just the last intersection, so both far corners take
    // ink.
    c.ClearClip();
    c.FillRect({0, 0, 8, 8}, kInk);
    EXPECT_EQ(b.GetPixelColor(0, 0), kInk);
    EXPECT_EQ(b.GetPixelColor(7, 7), kInk);
}

}  // namespace
}  // namespace plat::gfx
