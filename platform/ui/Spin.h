#pragma once
// A minimal up-down control: a position in a range, moved by presses on its two halves. Before
// a move the parent gets UDN_DELTAPOS and may refuse it by answering non-zero; after it, a
// WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION. With UDS_SETBUDDYINT the buddy
// window shows the position.

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Spin : public Window {
public:
    void SetRange(int low, int high);
    void SetPos(int pos);  // no notification
    int GetPos() const { return pos_; }
    void SetBuddy(Window* buddy) { buddy_ = buddy != nullptr ? buddy->GetSafeHwnd() : kNoWindow; }

    const char* ClassName() const override { return "msctls_updown32"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;

private:
    void Step(int delta);
    void ShowInBuddy();

    int low_ = 0;
    int high_ = 100;
    int pos_ = 0;
    Hwnd buddy_ = kNoWindow;
};

}  // namespace plat::ui
