// Dragging from a source rectangle to a target and rubber-band drawing from a start square to
// an end square, on questions 1067 and 1131.

#include "platform/ui/ImageList.h"
#include "questions/text/RubberBandOverlay.h"
#include "tests/questions/scripts/ScriptFixture.h"

using DragAndDraw = ScriptFixture;

TEST_F(DragAndDraw, ADropCountsOnlyAfterAPressInTheSourceAndInsideTheTarget) {
    // 1067 frame 1: source x 430-618, y 176-201; target x 545-621, y 296-323.
    TableQuestion* q = Open(1067);
    ASSERT_NE(q->DragImage(), nullptr);
    EXPECT_EQ(q->DragImage()->GetImageCount(), 1);  // <program folder>/1067/bk_drag.jpg

    desk.press(Screen(429, 176));  // beside the source: no drag
    EXPECT_FALSE(q->IsDragging());
    desk.release(Screen(545, 296));
    EXPECT_EQ(CurFrame(), 1);

    desk.advance(1000);
    desk.press(Screen(430, 176));
    EXPECT_TRUE(q->IsDragging());
    EXPECT_EQ(desk.capture(), Frame(1)->GetSafeHwnd());
    desk.move(Screen(500, 250));
    EXPECT_TRUE(plat::ui::ImageList::GetDragState().shown);
    desk.release(Screen(544, 296));  // one pixel short of the target
    EXPECT_FALSE(q->IsDragging());
    EXPECT_EQ(desk.capture(), plat::ui::kNoWindow);
    EXPECT_FALSE(plat::ui::ImageList::GetDragState().dragging);
    EXPECT_EQ(CurFrame(), 1);

    desk.advance(1000);
    desk.press(Screen(618, 201));
    desk.move(Screen(600, 300));
    desk.release(Screen(621, 323));
    EXPECT_EQ(CurFrame(), 2);
}

TEST_F(DragAndDraw, ADrawingStartsNearItsStartPointAndEndsNearItsEndPoint) {
    // 1131 frame 2: start (293, 222) within 5 pixels, end (509, 279) within 25 pixels.
    Globals::s_bStrict = 0;
    TableQuestion* q = Open(1131);
    q->GotoFrame(2);
    for (plat::Point p : {plat::Point{299, 222}, plat::Point{293, 228}}) {
        desk.click(Screen(p));
        desk.advance(1000);
        EXPECT_EQ(q->Drawing(), nullptr) << p.x << "," << p.y;
    }
    desk.press(Screen(298, 227));
    ASSERT_NE(q->Drawing(), nullptr);
    desk.move(Screen(535, 279));
    EXPECT_EQ(q->Drawing()->m_ptPointer, plat::Point(535, 279));
    desk.release(Screen(535, 279));  // one pixel beyond the end square
    EXPECT_EQ(q->Drawing(), nullptr);
    EXPECT_EQ(CurFrame(), 2);

    desk.advance(1000);
    desk.press(Screen(288, 217));
    ASSERT_NE(q->Drawing(), nullptr);
    desk.move(Screen(534, 304));
    desk.release(Screen(534, 304));
    EXPECT_EQ(CurFrame(), 3);
}

TEST_F(DragAndDraw, WithTheStrictSettingOnAnyEndOfAStartedDrawingCounts) {
    Globals::s_bStrict = 1;
    TableQuestion* q = Open(1131);
    q->GotoFrame(2);
    desk.press(Screen(293, 222));
    desk.move(Screen(100, 500));
    desk.release(Screen(100, 500));
    EXPECT_EQ(CurFrame(), 3);
}
