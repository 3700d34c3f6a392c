/*
 * Measures and lays out text with one 16-pixel font, and mostly compares results with each other,
 * such as a box height with a multiple of LineHeight, so few expectations depend on the glyphs
 * themselves. MeasureText and LineHeight need no canvas, while GetTextExtent and CalcTextRect work
 * with the font selected before. The last test draws, and detects its output by comparing bitmaps.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {
namespace {

const Font kFont{
    .family = kCjkFontFamily, .size = 16, .bold = false, .italic = false, .underline = false};

TEST(CanvasText, MeasuresLatinAndChineseText) {
    const Size one = Canvas::MeasureText(kFont, "W");
    const Size three = Canvas::MeasureText(kFont, "WWW");
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(three.cy, one.cy);
    EXPECT_NEAR(three.cx, 3 * one.cx, 2);
    const Size chinese = Canvas::MeasureText(kFont, "重要提示");
    EXPECT_NEAR(chinese.cx, 4 * 16, 4);  // CJK characters are one em wide
    EXPECT_GE(chinese.cy, 16);
    EXPECT_EQ(Canvas::MeasureText(kFont, "").cx, 0);
    EXPECT_EQ(Canvas::LineHeight(kFont), one.cy);
}

TEST(CanvasText, CalcRectFitsOneLineOrWrapsAtSpacesAndBetweenChineseCharacters) {
    Bitmap b(10, 10);
    Canvas c(b);
    c.SelectFont(kFont);
    const int line = Canvas::LineHeight(kFont);
    const Size words = c.GetTextExtent("alpha beta");

    Rect r = c.CalcTextRect("alpha beta", {5, 7, 500, 100}, DT_SINGLELINE);
    // The box keeps its top left corner and shrinks to the text on the right and at the bottom.
    EXPECT_EQ(r, (Rect{5, 7, 5 + words.cx, 7 + line}));

    // Holds the first word with 2 pixels to spare but not both words, so the break falls at the
    // space.
    const int narrow = c.GetTextExtent("alpha").cx + 2;
    r = c.CalcTextRect("alpha beta", {0, 0, narrow, 100}, DT_WORDBREAK);
    EXPECT_EQ(r.Height(), 2 * line);
    EXPECT_EQ(r.Width(), narrow);

    // 50 pixels hold three characters of about 16 each, so six of them need two lines although
    // there is no space to break at.
    r = c.CalcTextRect("文件菜单命令", {0, 0, 16 * 3 + 2, 100}, DT_WORDBREAK | DT_CENTER);
    EXPECT_EQ(r.Height(), 2 * line);

    // A carriage return with its line feed counts as one break; counted singly they would give
    // four lines.
    r = c.CalcTextRect("one\r\ntwo\nthree", {0, 0, 500, 100}, 0);
    EXPECT_EQ(r.Height(), 3 * line);
    r = c.CalcTextRect("one\r\ntwo", {0, 0, 500, 100}, DT_SINGLELINE);
    EXPECT_EQ(r.Height(), line);
}

TEST(CanvasText, AmpersandsMarkMnemonicsUnlessNoPrefixIsAsked) {
    Bitmap b(10, 10);
    Canvas c(b);
    c.SelectFont(kFont);
    const Rect box{0, 0, 500, 100};
    EXPECT_EQ(c.CalcTextRect("&File", box, DT_SINGLELINE),
              c.CalcTextRect("File", box, DT_SINGLELINE));
    EXPECT_EQ(c.CalcTextRect("A&&B", box, DT_SINGLELINE), c.CalcTextRect("A&B", box, DT_NOPREFIX));
    EXPECT_GT(c.CalcTextRect("&File", box, DT_NOPREFIX).Width(),
              c.CalcTextRect("File", box, DT_NOPREFIX).Width());
}

TEST(CanvasText, InvalidUtf8IsDrawnAsReplacementAndLaterTextStillDraws) {
    Bitmap b(200, 40, RGB(255, 255, 255));
    Canvas c(b);
    c.SelectFont(kFont);
    c.SetBkMode(BkMode::kTransparent);
    // The length 13 carries the string past its embedded zero: 4 bytes, 2 invalid ones, 5 for the
    // tail, the zero and the x. Without it the string would end after 11 bytes.
    c.TextOut({0, 0}, std::string("bad \xFF\xFE tail\0x", 13));
    EXPECT_GT(c.GetTextExtent("\xC3").cx, 0);  // a cut sequence measures as one replacement
    // Taken after the invalid text, so a difference later can only come from the second drawing.
    const Bitmap before = b;
    const int height = c.DrawText("still here", {0, 20, 200, 40}, DT_SINGLELINE);
    EXPECT_EQ(height, Canvas::LineHeight(kFont));
    EXPECT_NE(b, before);
}

}  // namespace
}  // namespace plat::gfx
