#pragma once
// A question (a bare CFrameMgr) that owns one frame window over an owner window on the headless
// desktop. The frame paints a known picture: white with a blue block; a press on it runs
// `on_press`, which stands for a question script's press callback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"

class PictureFrame : public plat::ui::Window {
public:
    static constexpr plat::Color kPaper = plat::RGB(255, 255, 255);
    static constexpr plat::Color kBlock = plat::RGB(0, 0, 255);
    static constexpr plat::Rect kBlockRect{100, 100, 200, 200};

    std::function<void()> on_press;

protected:
    bool OnEraseBkgnd(plat::gfx::Canvas&) override { return true; }
    void OnPaint(plat::gfx::Canvas& canvas) override {
        canvas.FillRect(GetClientRect(), kPaper);
        canvas.FillRect(kBlockRect, kBlock);
    }
    void OnLButtonDown(plat::ui::UINT, plat::Point) override {
        if (on_press) {
            on_press();
        }
    }
};

class DrawFixture : public ::testing::Test {
protected:
    // The frame's place in the owner, and its size (smaller than the overlay of 800 x 600).
    static constexpr plat::Point kFrameAt{0, 36};
    static constexpr plat::Size kFrameSize{760, 560};

    void SetUp() override {
        Globals::s_nKmCode = 7;
        Globals::s_bDemoRunning = 0;
        Globals::s_nDemoMouseKeys = 0;
        Globals::s_bDemoPostInput = 0;
        owner = std::make_unique<plat::ui::Window>();
        ASSERT_TRUE(
            owner->Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE, {0, 0, 1002, 682}));
        question = std::make_unique<CFrameMgr>();
        Globals::s_pFrameMgr = question.get();
        frame = question->NewWnd<PictureFrame>();
        ASSERT_TRUE(frame->Create(owner.get(), plat::ui::WS_CHILD | plat::ui::WS_VISIBLE,
                                  plat::Rect::FromPointSize(kFrameAt, kFrameSize)));
    }
    void TearDown() override {
        question.reset();
        owner.reset();
        Globals::s_pFrameMgr = nullptr;
        Globals::s_nKmCode = 7;
        Globals::s_bDemoRunning = 0;
        Globals::s_nDemoMouseKeys = 0;
        Globals::s_bDemoPostInput = 0;
    }

    // A frame client point on the screen.
    plat::Point Screen(int x, int y) const {
        plat::Point p{x, y};
        frame->ClientToScreen(&p);
        return p;
    }

    plat::ui::testing::Desktop desk;
    std::unique_ptr<plat::ui::Window> owner;
    std::unique_ptr<CFrameMgr> question;
    PictureFrame* frame = nullptr;
};
