#pragma once
// A minimal scroll bar control: presses on its arrows and its track send WM_HSCROLL (or
// WM_VSCROLL with SBS_VERT) to the parent with SB_LINE* / SB_PAGE* and then SB_ENDSCROLL. As
// on the system's platform the bar does not move itself: the parent answers with SetScrollPos.

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class ScrollBar : public Window {
public:
    void SetScrollRange(int low, int high, bool redraw = true);
    int SetScrollPos(int pos, bool redraw = true);  // answers the previous position
    int GetScrollPos() const { return pos_; }
    void GetScrollRange(int* low, int* high) const;
    int ArrowSize() const;

    const char* ClassName() const override { return "ScrollBar"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;

private:
    bool Vertical() const { return (GetStyle() & SBS_VERT) != 0; }
    void Notify(int code);

    int low_ = 0;
    int high_ = 100;
    int pos_ = 0;
};

}  // namespace plat::ui
