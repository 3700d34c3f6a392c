#pragma once
// The click ripple of the demonstration: a small child window laid over the current frame at
// the point of a click, drawing red rings over a copy of the picture that was under it. The
// main window creates it and closes it (DemoOverlayHandlers); closing deletes it.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Window.h"

class CTransCycleWnd : public plat::ui::Window {
public:
    CTransCycleWnd() = default;

    // Takes the picture under the square of half side m_nHalfSize around m_ptCenter (the
    // parent's client coordinates) and makes the window there, visible, above its siblings.
    virtual bool Create(plat::ui::Window* parent);

    // lParam: the radius of the ring. Every show starts from the saved picture: the ring of
    // radius 5 (pen width 2), and with another radius a thin ring of that radius as well.
    plat::ui::LRESULT OnShowClickCircle(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    // Hides and destroys the window; the object deletes itself.
    plat::ui::LRESULT OnCloseClickCircle(plat::ui::WPARAM, plat::ui::LPARAM);

    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override { delete this; }
    std::uint32_t ClassStyle() const override;
    const char* ClassName() const override { return "TransCycleWnd"; }

    int Radius() const { return m_nRadius; }  // of the last show; 0 before the first

    plat::Point m_ptCenter{300, 400};
    std::int32_t m_nHalfSize = 12;
    plat::gfx::Bitmap m_dcSnapshot;  // the picture under the window, taken at creation
    plat::ui::Window* m_pParent = nullptr;

protected:
    bool OnEraseBkgnd(plat::gfx::Canvas&) override { return true; }
    void OnPaint(plat::gfx::Canvas& canvas) override;

private:
    int m_nRadius = 0;
};
