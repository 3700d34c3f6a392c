/*
 * Checks the pictures that Screen makes from a simulated desktop: one window's own picture, the
 * list of top-level windows to show, and a snapshot of the whole screen with a dragged image over
 * it. The tests put up windows in flat, distinct colours and read single pixels, so a colour tells
 * which window was drawn there. They share a red main window whose corner is at 10,10 on the
 * screen. Window pictures count from that corner but snapshots count from the screen's, so the
 * same spot has different coordinates in the two.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);
constexpr Color kGreen = RGB(0, 255, 0);
constexpr Color kYellow = RGB(255, 255, 0);

// A window of one flat colour. With html set it reports itself as HTML content, which Screen
// leaves out of the pictures it draws.
struct Filled : Window {
    explicit Filled(Color c, bool html = false) : html_(html) { SetBackgroundColor(c); }
    bool IsHtml() const override { return html_; }
    bool html_;
};

class ScreenTest : public ::testing::Test {
protected:
    // Declared before main, so the desktop exists when the window is created and is still there
    // when the window is destroyed.
    testing::Desktop desk{Size{200, 150}};
    Filled main{kRed};
    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{10, 10, 110, 90}));
    }
};

TEST_F(ScreenTest, AWindowsPictureHoldsItsVisibleNonHtmlDescendantsCutToTheirShapes) {
    Filled child{kBlue}, hidden{kGreen}, page{kYellow, true}, grandchild{kGreen}, round{kBlue};
    ASSERT_TRUE(child.Create(&main, WS_CHILD | WS_VISIBLE, Rect{10, 10, 30, 30}));
    ASSERT_TRUE(hidden.Create(&main, WS_CHILD, Rect{40, 10, 60, 30}));
    ASSERT_TRUE(page.Create(&main, WS_CHILD | WS_VISIBLE, Rect{70, 10, 90, 30}));
    // Half of it lies outside its parent: that half is not drawn.
    ASSERT_TRUE(grandchild.Create(&child, WS_CHILD | WS_VISIBLE, Rect{10, 10, 30, 30}));
    ASSERT_TRUE(round.Create(&main, WS_CHILD | WS_VISIBLE, Rect{10, 40, 50, 80}));
    // The region is in the window's own coordinates: a circle of radius 20 about 20,20. The probe
    // at 11,41 is 1,1 in this window, about 27 from the centre, so the parent shows there.
    round.SetWindowRgn(gfx::Region::FromEllipse(Rect{0, 0, 40, 40}));
    const gfx::Bitmap pic = Screen::Render(main);
    ASSERT_EQ(pic.GetSize(), (Size{100, 80}));
    struct Probe {
        const char* what;
        Point at;
        Color expected;
    };
    // Points count from main's corner. The grandchild lies at 20,20 - 40,40 there but its parent
    // ends at 30,30, so 25,25 shows it and 35,35 does not.
    const Probe probes[] = {
        {"the main window", {5, 5}, kRed},
        {"a child", {12, 12}, kBlue},
        {"a hidden child leaves its parent", {45, 15}, kRed},
        {"an HTML child is left to the browser", {75, 15}, kRed},
        {"a grandchild inside its parent", {25, 25}, kGreen},
        {"a grandchild beyond its parent", {35, 35}, kRed},
        {"inside a round region", {30, 60}, kBlue},
        {"outside a round region", {11, 41}, kRed},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(pic.GetPixelColor(p.at.x, p.at.y), p.expected);
    }
}

TEST_F(ScreenTest, AButtonPictureDrawnWithTheColourKeyLetsTheParentShowThrough) {
    // A picture button's face: a key-coloured frame around a blue middle.
    struct PictureButton : Window {
        gfx::Bitmap picture{10, 10, kPackTransparentColor};
        PictureButton() { picture.FillRect(Rect{3, 3, 7, 7}, kBlue); }
        bool OnEraseBkgnd(gfx::Canvas& canvas) override {
            canvas.FillRect(GetClientRect(), kRed);  // what the parent shows under it
            return true;
        }
        void OnPaint(gfx::Canvas& canvas) override {
            canvas.TransparentBlt(Point{0, 0}, picture, picture.Bounds());
        }
    } button;
    // The button's corner is 20,20 in main, so the pixels checked below are 1,1 (frame) and 5,5
    // (middle) of its picture.
    ASSERT_TRUE(button.Create(&main, WS_CHILD | WS_VISIBLE, Rect{20, 20, 30, 30}));
    const gfx::Bitmap pic = Screen::Render(main);
    EXPECT_EQ(pic.GetPixelColor(21, 21), kRed);  // key pixels leave what was there
    EXPECT_EQ(pic.GetPixelColor(25, 25), kBlue);
}

TEST_F(ScreenTest, TheDisplayListFollowsZOrderAndCountsPictureChanges) {
    Filled page{kYellow, true};
    ASSERT_TRUE(page.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{50, 50, 150, 100}));
    Filled child{kBlue};
    ASSERT_TRUE(child.Create(&main, WS_CHILD | WS_VISIBLE, Rect{0, 0, 10, 10}));
    desk.pump();
    auto list = Screen::DisplayList();
    // Three windows are visible, but child is part of main's picture and has no entry, which is
    // why repainting it raises main's version below.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].hwnd, main.GetSafeHwnd());
    EXPECT_FALSE(list[0].html);
    EXPECT_TRUE(list[1].html);
    EXPECT_EQ(list[1].rect, (Rect{50, 50, 150, 100}));
    const auto before = list[0].version;
    child.Invalidate();
    desk.pump();
    EXPECT_GT(Screen::DisplayList()[0].version, before);
    main.ShowWindow(SW_HIDE);
    EXPECT_EQ(Screen::DisplayList().size(), 1u);
}

TEST_F(ScreenTest, MaskedImagesAreTransparentWhereTheMaskColourWasAndDragOverTheScreen) {
    // A strip of two 4x4 images: the first with a key-coloured left half.
    gfx::Bitmap strip(8, 4, kGreen);
    strip.FillRect(Rect{0, 0, 2, 4}, kPackTransparentColor);
    ImageList list;
    ASSERT_TRUE(list.Create(4, 4, true));
    EXPECT_EQ(list.Add(strip, kPackTransparentColor), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(list.GetImage(0)->GetPixel(0, 0).a, 0);
    EXPECT_EQ(list.GetImage(0)->GetPixelColor(3, 0), kGreen);
    EXPECT_FALSE(list.Add(gfx::Bitmap(2, 2, kGreen)) >= 0);  // smaller than one image

    ASSERT_TRUE(list.BeginDrag(0, Point{1, 1}));
    EXPECT_FALSE(list.BeginDrag(1, Point{0, 0}));  // one drag at a time
    // DragEnter and DragMove take points relative to the window: 30,30 in main is 40,40 on the
    // screen. With the hot spot at 1,1 the image's corner lands on 39,39, so 41,39 is its pixel
    // 2,0, in the first green column.
    ASSERT_TRUE(ImageList::DragEnter(main.GetSafeHwnd(), Point{20, 20}));
    ASSERT_TRUE(ImageList::DragMove(Point{30, 30}));
    EXPECT_EQ(ImageList::GetDragState().pos, (Point{40, 40}));
    const gfx::Bitmap screen = Screen::Snapshot(kBlue);
    EXPECT_EQ(screen.GetPixelColor(39, 39), kRed);    // transparent half: the window shows
    EXPECT_EQ(screen.GetPixelColor(41, 39), kGreen);  // the image
    EXPECT_EQ(screen.GetPixelColor(5, 5), kBlue);     // the background
    ImageList::DragLeave(main.GetSafeHwnd());
    EXPECT_EQ(Screen::Snapshot(kBlue).GetPixelColor(41, 39), kRed);
    ImageList::EndDrag();
    EXPECT_FALSE(ImageList::GetDragState().dragging);
    EXPECT_FALSE(ImageList::DragMove(Point{0, 0}));
}

}  // namespace
}  // namespace plat::ui
