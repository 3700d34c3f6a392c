#pragma once
// The overlay of a rubber-band drawing: a window over a drawing frame that keeps a snapshot of
// the frame picture, draws a red shape from the start point to the pointer at every move, and
// at the button-up hides itself, calls its done callback (which judges the end point) and goes
// away. It does not capture the mouse: a button-up elsewhere leaves the drawing open.
//
// Ownership: the overlay is a child of the frame window and deletes itself when its window is
// destroyed (after the drawing, or with the frame).

#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Window.h"

class RubberBandOverlay : public plat::ui::Window {
public:
    enum class Shape { Line, Rectangle };
    using UINT = plat::ui::UINT;
    using Done = std::function<void()>;

    // Lays a new overlay over (0, 0)-(800, 600) of `frame` and shows it; null when it cannot be
    // made.
    static RubberBandOverlay* Start(plat::ui::Window* frame, Shape shape, plat::Point start,
                                    Done done);
    // Ends the drawing without judging it: the window goes at once.
    void Cancel();

    plat::Point m_ptStart;
    plat::Point m_ptTarget;  // the cross cursor shows within 20 pixels of it
    bool m_bCross = false;
    plat::Point m_ptPointer;  // where the shape ends, client pixels
    Shape m_shape = Shape::Line;

    const char* ClassName() const override { return "TwoDraw"; }
    void PostNcDestroy() override { delete this; }

protected:
    void OnPaint(plat::gfx::Canvas& canvas) override;
    bool OnEraseBkgnd(plat::gfx::Canvas& canvas) override { return true; }
    void OnMouseMove(UINT flags, plat::Point pt) override;
    void OnLButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonUp(UINT flags, plat::Point pt) override;

private:
    RubberBandOverlay() = default;
    plat::Point Pointer() const;

    plat::gfx::Bitmap m_snapshot;
    Done m_done;
    bool m_bEnded = false;
};
