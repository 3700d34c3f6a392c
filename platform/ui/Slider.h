#pragma once
// A minimal track bar: a range and a position moved by arrow keys, by presses beside the thumb
// (a page) or by dragging the thumb. Each move tells the parent with WM_HSCROLL (WM_VSCROLL
// when vertical) and the move's code, then TB_ENDTRACK; a drag ends with NM_RELEASEDCAPTURE.

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Slider : public Window {
public:
    static constexpr int kThumbWidth = 10;

    void SetRange(int low, int high);
    void SetPos(int pos);  // no notification
    int GetPos() const { return pos_; }
    int GetRangeMin() const { return low_; }
    int GetRangeMax() const { return high_; }
    void SetPageSize(int page) { page_ = page > 0 ? page : 1; }
    Rect ThumbRect() const;

    const char* ClassName() const override { return "msctls_trackbar32"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnMouseMove(UINT flags, Point pt) override;
    void OnLButtonUp(UINT flags, Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;

private:
    bool Vertical() const { return (GetStyle() & TBS_VERT) != 0; }
    int PosAt(Point pt) const;
    void Move(int pos, int code);  // sets and notifies
    void Notify(int code);

    int low_ = 0;
    int high_ = 100;
    int pos_ = 0;
    int page_ = 10;
    bool dragging_ = false;
};

}  // namespace plat::ui
