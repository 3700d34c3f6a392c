/*
 * Builds regions from rectangles, ellipses and polygons and asks pixel by pixel what they hold.
 * Contains is the yardstick: combined and moved regions are compared with the answers of the
 * regions they came from. Bounds and Rects are then checked against the same pixels, with right
 * and bottom edges exclusive throughout.
 */
#include "platform/gfx/Region.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace plat::gfx {
namespace {

TEST(Region, RectangleTakesTheWin32Pixels) {
    const Region r(Rect{2, 3, 6, 5});
    EXPECT_TRUE(r.Contains(2, 3));
    EXPECT_TRUE(r.Contains(5, 4));
    EXPECT_FALSE(r.Contains(6, 4));
    EXPECT_FALSE(r.Contains(5, 5));
    EXPECT_EQ(r.Bounds(), (Rect{2, 3, 6, 5}));
    // No width means no pixels, whatever the height.
    EXPECT_TRUE(Region(Rect{5, 5, 5, 9}).IsEmpty());
    EXPECT_EQ(Region(Rect{6, 5, 2, 3}), r);  // reversed corners are put in order
}

TEST(Region, EllipseHoldsItsCentreButNotTheCornersOfItsBox) {
    const Region e = Region::FromEllipse({0, 0, 40, 20});
    EXPECT_TRUE(e.Contains(20, 10));
    // The ellipse touches each side of its box at the middle, so the outermost pixels 0 and 39
    // across and 0 and 19 down belong to it.
    EXPECT_TRUE(e.Contains(0, 10));
    EXPECT_TRUE(e.Contains(39, 10));
    EXPECT_TRUE(e.Contains(20, 0));
    EXPECT_TRUE(e.Contains(20, 19));
    // The last point, (4, 2), lies well inside the box but beyond the curve: from the centre it is
    // about 0.78 of the half width and 0.75 of the half height, and the squares add up to more
    // than 1.
    for (Point corner : {Point{0, 0}, Point{39, 0}, Point{0, 19}, Point{39, 19}, Point{4, 2}}) {
        EXPECT_FALSE(e.Contains(corner)) << corner.x << "," << corner.y;
    }
    EXPECT_EQ(e.Bounds(), (Rect{0, 0, 40, 20}));
}

TEST(Region, PointerOutlinePolygonShapesTheFakePointer) {
    // The arrow of the demonstration's pointer window, tip at (1, 1).
    const std::vector<Point> arrow = {{1, 1},   {1, 18},  {2, 18},  {3, 17}, {4, 16},  {5, 15},
                                      {6, 16},  {6, 17},  {7, 18},  {7, 19}, {8, 20},  {9, 20},
                                      {10, 20}, {10, 18}, {10, 17}, {9, 15}, {12, 15}, {12, 13}};
    // The last point is joined to the first, which makes the slanted edge from (12, 13) up to the
    // tip.
    const Region r = Region::FromPolygon(arrow);
    EXPECT_TRUE(r.Contains(1, 2));
    EXPECT_TRUE(r.Contains(2, 10));
    EXPECT_TRUE(r.Contains(8, 18));
    EXPECT_FALSE(r.Contains(0, 5));
    EXPECT_FALSE(r.Contains(10, 5));  // right of the slanted edge
    EXPECT_FALSE(r.Contains(2, 19));
    const Rect b = r.Bounds();
    // The bounds may be tighter than the outline but not wider; column 12 and row 20 themselves
    // stay outside, as with a rectangle.
    EXPECT_GE(b.left, 1);
    EXPECT_GE(b.top, 1);
    EXPECT_LE(b.right, 12);
    EXPECT_LE(b.bottom, 20);
}

TEST(Region, PolygonOfARectanglesCornersIsThatRectangle) {
    const std::vector<Point> corners = {{3, 4}, {9, 4}, {9, 7}, {3, 7}};
    EXPECT_EQ(Region::FromPolygon(corners), Region(Rect{3, 4, 9, 7}));
}

TEST(Region, FillModeDecidesTheCentreOfAStar) {
    const std::vector<Point> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // The outline winds twice round the centre. Counting crossings gives an even number, so the
    // alternate mode leaves a hole, while the winding mode fills whatever is wound round at all.
    // The arm at (50, 20) is wound round once and is filled in the alternate mode too.
    EXPECT_FALSE(Region::FromPolygon(star, Region::FillMode::kAlternate).Contains(50, 50));
    EXPECT_TRUE(Region::FromPolygon(star, Region::FillMode::kWinding).Contains(50, 50));
    EXPECT_TRUE(Region::FromPolygon(star, Region::FillMode::kAlternate).Contains(50, 20));
    EXPECT_TRUE(Region::FromPolygon({}).IsEmpty());
}

TEST(Region, CombinationsAgreeWithTheirOperandsAtEveryPoint) {
    const Region a = Region::FromEllipse({0, 0, 30, 24}).Union(Region(Rect{25, 20, 40, 40}));
    // The added rectangle is detached from the triangle and reaches negative x, so the
    // combinations also meet separate parts and coordinates below zero.
    const Region b = Region::FromPolygon(std::vector<Point>{{10, 5}, {38, 12}, {12, 36}})
                         .Union(Region(Rect{-3, 30, 8, 33}));
    struct Case {
        const char* name;
        Region result;
        // Says whether a pixel belongs to the result, given its membership in a and in b.
        std::function<bool(bool, bool)> rule;
    };
    const std::vector<Case> cases = {
        {"union", a.Union(b), [](bool x, bool y) { return x || y; }},
        {"intersect", a.Intersect(b), [](bool x, bool y) { return x && y; }},
        {"subtract", a.Subtract(b), [](bool x, bool y) { return x && !y; }},
        {"xor", a.Xor(b), [](bool x, bool y) { return x != y; }},
    };
    for (const Case& c : cases) {
        int inside = 0;
        // The operands lie between -3 and 40, so this grid holds all their pixels with a margin.
        // The count would fall short of the area below if it did not.
        for (int y = -5; y < 45; ++y) {
            for (int x = -5; x < 45; ++x) {
                const bool want = c.rule(a.Contains(x, y), b.Contains(x, y));
                ASSERT_EQ(c.result.Contains(x, y), want) << c.name << " " << x << "," << y;
                inside += want;
            }
        }
        // The rectangles cover the region once each: their areas add up to its pixel count.
        int area = 0;
        for (const Rect& r : c.result.Rects())
            area += r.Width() * r.Height();
        EXPECT_EQ(area, inside) << c.name;
    }
    EXPECT_TRUE(a.Subtract(a).IsEmpty());
    EXPECT_EQ(a.Union(a), a);
}

TEST(Region, OffsetMovesEveryPixel) {
    Region r = Region::FromEllipse({0, 0, 10, 10});
    // Offset changes the region in place, so the copy is needed for comparison and must not move
    // along.
    const Region before = r;
    r.Offset(100, -50);
    EXPECT_EQ(r.Bounds(), (Rect{100, -50, 110, -40}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(r.Contains(x + 100, y - 50), before.Contains(x, y));
}

}  // namespace
}  // namespace plat::gfx
