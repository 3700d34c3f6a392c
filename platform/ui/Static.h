#pragma once
// The static text control. With SS_NOTIFY a click sends STN_CLICKED to the parent. Its colours
// come from WM_CTLCOLORSTATIC: a null-style brush leaves the parent's picture showing.

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Static : public Window {
public:
    const char* ClassName() const override { return "Static"; }

protected:
    bool OnEraseBkgnd(gfx::Canvas& canvas) override { return true; }
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
};

}  // namespace plat::ui
