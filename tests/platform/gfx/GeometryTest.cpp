/*
 * Pins the rectangle arithmetic that clipping and layout build on: right and bottom edges are
 * exclusive, and a rectangle without positive width and height counts as empty.
 */
#include "platform/gfx/Geometry.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Rect, PointsOnTheRightAndBottomEdgesAreOutside) {
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(PtInRect(r, {10, 20}));
    EXPECT_TRUE(PtInRect(r, {29, 39}));
    EXPECT_FALSE(PtInRect(r, {30, 25}));
    EXPECT_FALSE(PtInRect(r, {15, 40}));
    EXPECT_FALSE(PtInRect(r, {9, 25}));
}

TEST(Rect, IntersectionOfDisjointRectanglesIsEmptyAndFalse) {
    Rect out{1, 2, 3, 4};
    EXPECT_FALSE(IntersectRect(out, {0, 0, 10, 10}, {10, 0, 20, 10}));  // touching edges only
    // The old values 1 to 4 must be gone: a failed intersection clears its output.
    EXPECT_EQ(out, (Rect{0, 0, 0, 0}));
    EXPECT_TRUE(IntersectRect(out, {0, 0, 10, 10}, {5, -5, 20, 7}));
    EXPECT_EQ(out, (Rect{5, 0, 10, 7}));
}

TEST(Rect, UnionIgnoresEmptyRectangles) {
    Rect out;
    // A height of 5 does not help a rectangle whose width is 0; it adds nothing to the union.
    EXPECT_TRUE(UnionRect(out, {0, 0, 0, 5}, {2, 3, 4, 6}));
    EXPECT_EQ(out, (Rect{2, 3, 4, 6}));
    EXPECT_TRUE(UnionRect(out, {0, 0, 1, 1}, {5, 5, 6, 6}));
    EXPECT_EQ(out, (Rect{0, 0, 6, 6}));
    // The second operand has right 4 before left 5, and this reversed form counts as empty too.
    EXPECT_FALSE(UnionRect(out, {3, 3, 3, 3}, {5, 5, 4, 9}));
    EXPECT_EQ(out, (Rect{}));
}

TEST(Rect, OffsetAndInflateMoveEveryEdge) {
    Rect r{0, 0, 10, 5};
    OffsetRect(r, 3, -2);
    EXPECT_EQ(r, (Rect{3, -2, 13, 3}));
    InflateRect(r, 1, 2);
    EXPECT_EQ(r, (Rect{2, -4, 14, 5}));
    EXPECT_EQ(r.Width(), 12);
    EXPECT_EQ(r.Height(), 9);
    // Left becomes 2 + 7 = 9 and right 14 - 7 = 7, so the edges cross.
    InflateRect(r, -7, 0);  // shrinking past itself leaves an empty rectangle
    EXPECT_TRUE(r.IsRectEmpty());
}

}  // namespace
}  // namespace plat
