#pragma once
// The button control: push and default push buttons, check boxes and radio buttons (the
// automatic kinds change their own state before they notify), and owner-draw buttons, which
// ask their parent (or themselves, by reflection) to paint through WM_DRAWITEM. The automatic
// radio buttons of one parent form one group: checking one unchecks the others.

#include "platform/ui/DrawItem.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Button : public Window {
public:
    std::uint32_t Kind() const { return GetStyle() & BS_TYPEMASK; }
    bool IsPushed() const { return pushed_; }

    int GetCheck() const { return check_; }
    void SetCheck(int check);
    // Presses the button as a click would (BM_CLICK).
    void Click();

    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }
    const char* ClassName() const override { return "Button"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    // Paints an owner-draw button; reached through WM_DRAWITEM reflected from the parent.
    virtual void DrawItem(DRAWITEMSTRUCT& item) {}
    bool OnChildNotify(Message& msg, LRESULT* result) override;

    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override { Press(); }
    void OnLButtonDblClk(UINT flags, Point pt) override { Press(); }
    void OnLButtonUp(UINT flags, Point pt) override;
    void OnMouseMove(UINT flags, Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT vk, UINT repeat, UINT flags) override;
    void OnSetFocus(Hwnd old) override;
    void OnKillFocus(Hwnd next) override;
    void OnCaptureChanged(Hwnd next) override;

private:
    void Press();
    void SetPushed(bool pushed);
    void Activate();  // the click: own state first, then BN_CLICKED
    void UncheckOtherRadios();

    int check_ = 0;
    bool pushed_ = false;
    bool tracking_press_ = false;
};

}  // namespace plat::ui
