/*
 * Draws on small in-memory bitmaps through Canvas and reads the pixels back, so the drawing rules
 * are checked without a display. Each test builds a bitmap, puts a Canvas on it, selects what it
 * needs and draws; the result can be read from the bitmap while the canvas still exists. InkBounds
 * reduces a picture to the box of its non-paper pixels, which the line, rectangle, arc and text
 * tests compare with expected edges. Limits are exact where the pixels are fixed by rule and loose
 * where the pen pattern or the font decides them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {
namespace {

constexpr Color kPaper = RGB(255, 255, 255);
constexpr Color kInk = RGB(0, 0, 200);

// The smallest rectangle holding every pixel that is not paper.
Rect InkBounds(const Bitmap& b) {
    // Starts empty, and a union skips an empty rectangle, so the first inked pixel alone sets the
    // box instead of stretching it from (0, 0). A picture without ink gives back the empty
    // rectangle.
    Rect r;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixelColor(x, y) != kPaper)
                r.UnionRect(r, {x, y, x + 1, y + 1});
    return r;
}

TEST(CanvasShapes, JoinedLinesLeaveOutTheirLastPixelAndDotsLeaveGaps) {
    Bitmap b(30, 10, kPaper);
    Canvas c(b);
    c.SelectPen(Pen::Solid(kInk));
    c.MoveTo({2, 2});
    c.LineTo({12, 2});
    EXPECT_EQ(c.GetCurrentPosition(), (Point{12, 2}));
    // The end pixel (12, 2) is not drawn, so the right edge is 12 and not 13. The bottom is 3
    // because edges are exclusive and the line fills row 2 only.
    EXPECT_EQ(InkBounds(b), (Rect{2, 2, 12, 3}));

    c.SelectPen(Pen{PenStyle::kDot, 1, kInk});
    c.Line({0, 6}, {30, 6});
    int inked = 0;
    for (int x = 0; x < 30; ++x)
        inked += b.GetPixelColor(x, 6) == kInk;
    // A solid line would ink 30 pixels and a missing one 0; both fail, while the exact dot pattern
    // stays free.
    EXPECT_GT(inked, 5);
    EXPECT_LT(inked, 25);
}

TEST(CanvasShapes, LinesFromWildCoordinatesDrawOnlyTheirVisiblePartAtOnce) {
    // Figures come from course files; a damaged one must not stall the painting.
    Bitmap b(20, 10, kPaper);
    Canvas c(b);
    c.SelectPen(Pen::Solid(kInk));
    // The ends lie 4,000,000,000 apart, more than a 32-bit int holds, so a length taken in that
    // type would overflow.
    c.Line({-2'000'000'000, 5}, {2'000'000'000, 5});
    c.Line({7, -2'000'000'000}, {7, -1'000'000'000});  // wholly outside
    c.Line({-1'000'000'000, -1'000'000'000}, {1'000'000'000, 1'000'000'000});
    // The horizontal line gives columns 0 to 19 and the diagonal, where x equals y, gives rows 0
    // to 9; together they reach all four edges.
    EXPECT_EQ(InkBounds(b), (Rect{0, 0, 20, 10}));
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(b.GetPixelColor(x, 5), kInk);
    EXPECT_EQ(b.GetPixelColor(3, 3), kInk);  // on the diagonal
    // Ink here would mean that the vertical line at x 7, which ends far above the bitmap, had been
    // pulled into view.
    EXPECT_EQ(b.GetPixelColor(7, 1), kPaper);
}

TEST(CanvasShapes, RectangleOutlinesInsideAndTheBrushDecidesTheInterior) {
    Bitmap b(20, 20, kPaper);
    Canvas c(b);
    c.SelectPen(Pen::Solid(kInk));
    c.SelectBrush(Brush::Null());
    c.Rectangle({2, 3, 12, 9});
    EXPECT_EQ(InkBounds(b), (Rect{2, 3, 12, 9}));
    EXPECT_EQ(b.GetPixelColor(6, 6), kPaper);
    c.SelectBrush(Brush::Solid(RGB(0, 200, 0)));
    c.Rectangle({2, 3, 12, 9});
    // The second call paints over the first with the same box: the brush fills the interior, and
    // the corner must still show the pen.
    EXPECT_EQ(b.GetPixelColor(6, 6), RGB(0, 200, 0));
    EXPECT_EQ(b.GetPixelColor(2, 3), kInk);
}

TEST(CanvasShapes, ArcRunsCounterClockwiseFromStartToEnd) {
    Bitmap b(41, 41, kPaper);
    Canvas c(b);
    c.SelectPen(Pen::Solid(kInk, 2));
    // From the ray to the right to the ray upwards: the upper right quarter only.
    c.Arc({0, 0, 41, 41}, {40, 20}, {20, 0});
    const Rect ink = InkBounds(b);
    // The centre is near (20, 20), and the limits leave room for the pen's width of 2. An arc run
    // the other way would cover the other three quarters and break both the left and the bottom
    // limit.
    EXPECT_GE(ink.left, 18);
    EXPECT_LE(ink.bottom, 23);
    EXPECT_GT(ink.Width(), 15);
    EXPECT_GT(ink.Height(), 15);
}

TEST(CanvasShapes, FocusRectangleDrawnTwiceLeavesNoTrace) {
    Bitmap b(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            b.SetPixel(x, y, {static_cast<std::uint8_t>(x * 12), 90, 30, 200});
    const Bitmap before = b;
    Canvas c(b);
    c.DrawFocusRect({3, 3, 17, 15});
    // Without this check, a call that drew nothing would pass the final comparison.
    EXPECT_NE(b, before);
    EXPECT_EQ(b.GetPixel(8, 8), before.GetPixel(8, 8));  // inside untouched
    c.DrawFocusRect({3, 3, 17, 15});
    EXPECT_EQ(b, before);
}

TEST(CanvasShapes, StretchScalesAndANegativeWidthMirrors) {
    Bitmap src(2, 1);
    src.SetPixelColor(0, 0, RGB(255, 0, 0));
    src.SetPixelColor(1, 0, RGB(0, 255, 0));
    Bitmap b(8, 4, kPaper);
    Canvas c(b);
    // Two source pixels spread over four columns fill two each: 0 and 1 are red, 2 and 3 green,
    // and column 4 is outside.
    c.StretchBlt({0, 0, 4, 2}, src, src.Bounds());
    EXPECT_EQ(b.GetPixelColor(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(b.GetPixelColor(2, 0), RGB(0, 255, 0));
    EXPECT_EQ(b.GetPixelColor(4, 0), kPaper);
    // Left 8 and right 4 make the width -4. The picture covers columns 4 to 7 with its first pixel
    // on the right, so red lands at 7 and green at 4.
    c.StretchBlt({8, 2, 4, 4}, src, src.Bounds());  // right to left
    EXPECT_EQ(b.GetPixelColor(7, 3), RGB(255, 0, 0));
    EXPECT_EQ(b.GetPixelColor(4, 2), RGB(0, 255, 0));
}

TEST(CanvasShapes, TextIsPlacedAsTheAlignmentFlagsSay) {
    struct Case {
        unsigned format;
        bool left, centre, right;
    };
    const std::vector<Case> cases = {
        {DT_LEFT | DT_VCENTER | DT_SINGLELINE, true, false, false},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, true, false},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, false, true},
    };
    for (const Case& k : cases) {
        Bitmap b(300, 60, kPaper);
        Canvas c(b);
        c.SelectFont(Font{.size = 14});
        c.SetTextColor(kInk);
        c.SetBkMode(BkMode::kTransparent);
        c.DrawText("确定 OK", {0, 0, 300, 60}, k.format);
        const Rect ink = InkBounds(b);
        // An empty box has left 0 and would pass for left-aligned text below.
        ASSERT_FALSE(ink.IsRectEmpty()) << k.format;
        // Each range test is compared with its flag, so a format must show its own placement and
        // also fail the other two.
        EXPECT_EQ(ink.left < 20, k.left) << k.format;
        EXPECT_EQ(ink.left > 110 && ink.right < 190, k.centre) << k.format;
        EXPECT_EQ(ink.right > 280, k.right) << k.format;
        EXPECT_GT(ink.top, 15) << k.format;  // centred vertically
        EXPECT_LT(ink.bottom, 45) << k.format;
    }
}

}  // namespace
}  // namespace plat::gfx
