#include "engine/CTwoDraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GetSimCursorPos.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

constexpr plat::Color kRed = plat::RGB(255, 0, 0);
constexpr plat::Point kStart{300, 250};  // frame client coordinates

// A drawing started as the drawing questions start one: a press within 5 pixels of the start
// point lays the overlay with a red rectangle outline from the start to the pointer.
class CTwoDrawTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        frame->on_press = [this] {
            plat::Point p;
            GetSimCursorPos(&p);
            frame->ScreenToClient(&p);
            if (std::abs(p.x - kStart.x) > 5 || std::abs(p.y - kStart.y) > 5) {
                return;
            }
            auto* draw = new CTwoDraw;
            draw->m_ptStart = kStart;
            draw->m_ptTarget = target;
            ASSERT_TRUE(draw->Create(frame));
            hwnd = draw->GetSafeHwnd();
            draw->m_pfnDraw = [this](plat::gfx::Canvas* dc) {
                ++paints;
                CTwoDraw* self = Overlay();
                plat::Point q;
                GetSimCursorPos(&q);
                self->ScreenToClient(&q);
                const plat::Point s = self->m_ptStart;
                dc->SelectPen(plat::gfx::Pen::Solid(kRed, 3));
                dc->MoveTo(s);
                dc->LineTo({s.x, q.y});
                dc->LineTo(q);
                dc->LineTo({q.x, s.y});
                dc->LineTo(s);
            };
            if (with_done) {
                draw->m_pfnOnDone = [this](CTwoDraw* self) {
                    plat::Point q;
                    GetSimCursorPos(&q);
                    self->ScreenToClient(&q);
                    ends.push_back(q);
                    hidden_at_end = !self->IsVisibleFlag();
                    if (end_hook) {
                        end_hook();
                    }
                };
            }
            draw->ShowWindow(plat::ui::SW_SHOW);
        };
    }

    CTwoDraw* Overlay() const { return CTwoDraw::FromHandle(hwnd); }
    plat::Color OverlayPixel(int x, int y) const {
        return Overlay()->Surface().GetPixelColor(x, y);
    }
    void StartDrawing() {
        desk.press(Screen(kStart.x + 5, kStart.y - 5));
        ASSERT_NE(Overlay(), nullptr);
    }

    plat::Point target{0, 0};
    bool with_done = true;
    std::function<void()> end_hook;
    plat::ui::Hwnd hwnd = plat::ui::kNoWindow;
    int paints = 0;
    std::vector<plat::Point> ends;
    bool hidden_at_end = false;
};

TEST_F(CTwoDrawTest, APressOutsideTheStartSquareLaysNoOverlay) {
    desk.press(Screen(kStart.x + 6, kStart.y));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(frame->GetChildren().empty());
}

TEST_F(CTwoDrawTest, TheOverlayCoversTheFrameAndFreezesItsPicture) {
    StartDrawing();
    CTwoDraw* draw = Overlay();
    EXPECT_EQ(draw->GetParent(), frame);
    EXPECT_EQ(draw->m_pParent, frame);
    EXPECT_EQ(draw->GetRect(), (plat::Rect{0, 0, 800, 600}));
    EXPECT_EQ(draw->GetWindowText(), "TwoDraw");
    EXPECT_TRUE(draw->IsWindowVisible());
    EXPECT_EQ(desk.window_at(Screen(400, 400)), hwnd);

    const plat::gfx::Bitmap& snap = draw->m_dcSnapshot;
    ASSERT_EQ(snap.GetSize(), (plat::Size{800, 600}));
    EXPECT_EQ(snap.GetPixelColor(150, 150), PictureFrame::kBlock);
    EXPECT_EQ(snap.GetPixelColor(50, 50), PictureFrame::kPaper);
    // Beyond the frame (760 x 560) there is nothing to freeze: those pixels stay clear.
    EXPECT_EQ(snap.GetPixel(780, 10).a, 0);
    EXPECT_EQ(snap.GetPixel(10, 580).a, 0);
    EXPECT_EQ(paints, 0);  // nothing is painted before the first move
}

TEST_F(CTwoDrawTest, TheOverlaySizeFollowsTheSubject) {
    Globals::s_nKmCode = 42;
    StartDrawing();
    EXPECT_EQ(Overlay()->GetRect(), (plat::Rect{0, 0, 1279, 697}));
}

TEST_F(CTwoDrawTest, TheRubberBandFollowsThePointerAndLeavesNoTrace) {
    StartDrawing();
    desk.move(Screen(500, 400));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(OverlayPixel(500, 300), kRed);  // right edge of the large rectangle
    EXPECT_EQ(OverlayPixel(400, 400), kRed);  // its bottom edge

    // Back towards the start, and to the other side of it: only the new rectangle shows.
    desk.move(Screen(350, 300));
    EXPECT_EQ(OverlayPixel(500, 300), PictureFrame::kPaper);
    EXPECT_EQ(OverlayPixel(400, 400), PictureFrame::kPaper);
    EXPECT_EQ(OverlayPixel(350, 280), kRed);
    desk.move(Screen(150, 150));
    EXPECT_EQ(OverlayPixel(350, 280), PictureFrame::kPaper);
    EXPECT_EQ(OverlayPixel(150, 200), kRed);  // left edge, over the blue block
    EXPECT_EQ(OverlayPixel(120, 120), PictureFrame::kBlock);
    EXPECT_EQ(paints, 3);
}

TEST_F(CTwoDrawTest, UnderTheDemonstrationTheBandFollowsTheSimulatedPointer) {
    StartDrawing();
    Globals::s_bDemoRunning = 1;
    Globals::s_ptDemoCursor = Screen(450, 350);
    // The demonstration posts its moves; the position in the message is not what counts.
    plat::ui::PostMessage(hwnd, plat::ui::WM_MOUSEMOVE, plat::ui::MK_LBUTTON,
                          plat::ui::MAKELPARAM(10, 10));
    desk.pump();
    EXPECT_EQ(OverlayPixel(450, 300), kRed);
    EXPECT_EQ(OverlayPixel(10, 10), PictureFrame::kPaper);

    // The release is judged where it was delivered, though the simulated pointer has already
    // moved on by the time it is handled.
    Globals::s_ptDemoCursor = Screen(700, 550);
    plat::ui::PostMessage(hwnd, plat::ui::WM_LBUTTONUP, 0, plat::ui::MAKELPARAM(600, 500));
    desk.pump();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (plat::Point{600, 500}));
}

TEST_F(CTwoDrawTest, ThePointerIsACrossOnlyNearTheTarget) {
    struct Step {
        plat::Point at;  // frame client coordinates
        bool cross;
    };
    const struct {
        plat::Point target;
        std::vector<Step> steps;
    } cases[] = {
        {{500, 300},
         {{{400, 300}, false},
          {{480, 320}, true},
          {{520, 280}, true},
          {{500, 300}, true},
          {{521, 300}, false},
          {{500, 279}, false}}},
        // The target left at (0, 0): only the overlay's top-left corner.
        {{0, 0}, {{{30, 5}, false}, {{15, 20}, true}, {{5, 5}, true}, {{5, 21}, false}}},
    };
    for (const auto& c : cases) {
        target = c.target;
        StartDrawing();
        for (const Step& s : c.steps) {
            desk.move(Screen(s.at.x, s.at.y));
            const auto expected =
                s.cross ? plat::ui::CursorShape::Cross : plat::ui::CursorShape::Arrow;
            EXPECT_EQ(Overlay()->m_bCrossCursor, s.cross ? 1 : 0)
                << s.at.x << "," << s.at.y << " target " << c.target.x << "," << c.target.y;
            EXPECT_EQ(plat::ui::Desktop::Get().GetCursor(), expected) << s.at.x << "," << s.at.y;
        }
        desk.release(Screen(600, 400));
        ASSERT_EQ(Overlay(), nullptr);
    }
}

TEST_F(CTwoDrawTest, TheReleaseHidesTheOverlayCallsTheQuestionOnceAndEndsIt) {
    StartDrawing();
    desk.move(Screen(500, 400));
    desk.release(Screen(510, 420));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (plat::Point{510, 420}));
    EXPECT_TRUE(hidden_at_end);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(frame->GetChildren().empty());
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 0);

    // A new press at the start begins a new drawing with a new overlay.
    const plat::ui::Hwnd first = hwnd;
    StartDrawing();
    EXPECT_NE(hwnd, first);
}

TEST_F(CTwoDrawTest, AReleaseOutsideLeavesTheDrawingOpenUntilTheNextClickOnIt) {
    StartDrawing();
    desk.release(plat::Point{900, 700});  // outside the main window: the overlay never hears it
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(ends.empty());

    desk.move(Screen(400, 350));
    EXPECT_EQ(OverlayPixel(400, 300), kRed);
    desk.press(Screen(400, 350));
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 1);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 1);
    desk.advance(600);             // no double click: a plain second press
    desk.press(Screen(400, 350));  // a second press does not turn the word into another button
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load() & ~1, 0);
    desk.release(Screen(400, 350));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], (plat::Point{400, 350}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 0);
}

TEST_F(CTwoDrawTest, WithoutCallbacksTheOverlayShowsTheFrozenPictureAndGoesAtTheRelease) {
    with_done = false;
    StartDrawing();
    Overlay()->m_pfnDraw = nullptr;
    desk.move(Screen(500, 400));
    EXPECT_EQ(OverlayPixel(150, 150), PictureFrame::kBlock);
    EXPECT_EQ(OverlayPixel(500, 300), PictureFrame::kPaper);
    desk.release(Screen(500, 400));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(CTwoDrawTest, EscEndsTheDrawingWithoutJudgingIt) {
    StartDrawing();
    desk.move(Screen(500, 400));
    desk.press(Screen(500, 400));  // the overlay's own press sets the demonstration's word
    plat::ui::SetFocus(hwnd);
    desk.key(plat::ui::VK_RETURN);  // other keys leave it alone
    ASSERT_NE(Overlay(), nullptr);
    desk.key(plat::ui::VK_ESCAPE);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
    EXPECT_EQ(Globals::s_bDemoPostInput.load(), 0);
    EXPECT_TRUE(frame->GetChildren().empty());
}

TEST_F(CTwoDrawTest, AnOpenDrawingGoesWithItsQuestion) {
    StartDrawing();
    const plat::Point end = Screen(500, 400);
    desk.move(end);
    question.reset();  // the overlay is deleted with the frame: the leak check would tell
    EXPECT_EQ(Overlay(), nullptr);
    desk.release(end);
    EXPECT_TRUE(ends.empty());
}

TEST_F(CTwoDrawTest, ACompletionThatEndsTheQuestionEndsTheOverlayOnce) {
    StartDrawing();
    end_hook = [this] { question.reset(); };
    desk.release(Screen(500, 400));
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Globals::s_nDemoMouseKeys.load(), 0);
}

TEST_F(CTwoDrawTest, CreateRefusesAMissingParentAndASecondWindow) {
    CTwoDraw draw;  // never created: it stays its maker's
    EXPECT_FALSE(draw.Create(nullptr));
    plat::ui::Window gone;
    EXPECT_FALSE(draw.Create(&gone));
    draw.Cancel();  // harmless without a window

    StartDrawing();
    EXPECT_FALSE(Overlay()->Create(frame));
    EXPECT_EQ(frame->GetChildren().size(), 1u);
}

}  // namespace
