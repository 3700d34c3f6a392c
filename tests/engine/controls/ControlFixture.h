#pragma once
// A headless desktop with a popup window standing in for a frame window, and a current
// question (Globals::s_pFrameMgr) that the controls made for it belong to. The parent records
// the notifications it hears itself, after its controls had their reflected turn.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"

class NotifiedParent : public plat::ui::Window {
public:
    struct Heard {
        plat::ui::UINT message;
        int code;
    };
    std::vector<Heard> heard;

    bool Hears(plat::ui::UINT message, int code) const {
        for (const auto& h : heard) {
            if (h.message == message && h.code == code) {
                return true;
            }
        }
        return false;
    }

protected:
    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override {
        heard.push_back({plat::ui::WM_COMMAND, plat::ui::HIWORD(wParam)});
        return true;
    }
    bool OnNotify(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam,
                  plat::ui::LRESULT* result) override {
        heard.push_back(
            {plat::ui::WM_NOTIFY, reinterpret_cast<const plat::ui::NMHDR*>(lParam)->code});
        return true;
    }
    void OnHScroll(int code, int pos, plat::ui::Window* bar) override {
        heard.push_back({plat::ui::WM_HSCROLL, code});
    }
    void OnVScroll(int code, int pos, plat::ui::Window* bar) override {
        heard.push_back({plat::ui::WM_VSCROLL, code});
    }
};

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        question = std::make_unique<CFrameMgr>();
        Globals::s_pFrameMgr = question.get();
        ASSERT_TRUE(parent.Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE,
                                  plat::Rect{0, 0, 300, 200}));
        desk.pump();
    }
    void TearDown() override {
        Globals::s_pFrameMgr = nullptr;
        question.reset();
    }

    plat::ui::testing::Desktop desk;
    NotifiedParent parent;
    std::unique_ptr<CFrameMgr> question;
};
