#pragma once
// The drawing overlay of the drawing questions: a child window laid over the frame window at
// its client origin when a press starts a drawing. It freezes the picture under it; on every
// mouse move it puts the frozen picture back and lets the question paint its shape (the rubber
// band) through m_pfnDraw; near m_ptTarget the pointer becomes a cross; at the button-up it
// hides, calls m_pfnOnDone, which judges where the drawing ended, and deletes itself.
//
// The pointer is read through GetSimCursorPos, so the overlay works the same under the
// learner's hand and under the demonstration.
//
// Ownership: the maker creates it with new and calls Create with the frame window. From then
// on the overlay owns itself: it deletes itself when its drawing ends, and it is destroyed
// (and deleted) with its frame window, so a question deleted while a drawing is open takes
// the overlay with it. A pointer kept to it goes stale at either moment; keep its handle
// (GetSafeHwnd) and ask FromHandle when it must be found again. Until Create succeeds the
// object belongs to its maker.

#include <cstdint>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Window.h"

namespace plat::gfx {
class Canvas;
}

class CTwoDraw : public plat::ui::Window {
public:
    using UINT = plat::ui::UINT;
    // Paints the shape on the overlay, over the picture just put back. Empty = nothing painted.
    using DrawCallback = std::function<void(plat::gfx::Canvas* dc)>;
    // Called once at the button-up with the overlay, which is hidden by then. Empty = none.
    using DoneCallback = std::function<void(CTwoDraw* self)>;

    // Within this many pixels of the target on both axes the pointer is a cross.
    static constexpr int kCrossReach = 20;

    CTwoDraw() = default;
    ~CTwoDraw() override = default;

    // The overlay's size for a subject code (Globals::s_nKmCode), from the stage table
    // (engine/StageSizes.h): 1024 x 600 for 31 to 33, 1279 x 697 for 42, 1280 x 720 for 43,
    // else 800 x 600.
    static plat::Size OverlaySize(int km_code);

    // Takes the picture of `parent` under the overlay's area, then makes the overlay a visible
    // child of `parent` at (0, 0) with the size of the current subject, titled "TwoDraw".
    // False (nothing made) without a live parent or when the overlay already has a window.
    virtual bool Create(plat::ui::Window* parent);

    // Ends the drawing without judging it: the overlay hides, m_pfnOnDone is not called, the
    // demonstration's mouse word is cleared and the overlay deletes itself. Esc reaching the
    // overlay does the same; a question's key callback calls it for Esc on the frame.
    void Cancel();

    // The overlay this handle names, or null when it is gone.
    static CTwoDraw* FromHandle(plat::ui::Hwnd hwnd);

    // The cross-pointer rule shared with CTransWnd: `pointer` and `target` in the window's
    // client coordinates; switches `cross` (and the window's cursor) when the pointer enters or
    // leaves the square of kCrossReach around the target.
    static void UpdateCrossCursor(plat::ui::Window& wnd, plat::Point pointer, plat::Point target,
                                  std::int32_t& cross);
    // The picture under `area` (client coordinates of `parent`): the parent window with what
    // lies on it, as it shows now. Pixels outside the parent stay clear.
    static plat::gfx::Bitmap PictureUnder(plat::ui::Window& parent, const plat::Rect& area);

    DrawCallback m_pfnDraw;
    DoneCallback m_pfnOnDone;
    plat::Point m_ptStart;            // start of the shape; set and read by the question
    plat::Point m_ptTarget{0, 0};     // the pointer is a cross near it
    std::int32_t m_bCrossCursor = 0;  // the cross is showing
    plat::gfx::Bitmap m_dcSnapshot;   // the frozen picture; freed at the button-up
    plat::ui::Window* m_pParent = nullptr;

    const char* ClassName() const override { return "TwoDraw"; }
    std::uint32_t ClassStyle() const override;
    void PostNcDestroy() override { delete this; }

protected:
    bool OnEraseBkgnd(plat::gfx::Canvas&) override { return true; }  // no background brush
    void OnPaint(plat::gfx::Canvas& canvas) override;
    void OnMouseMove(UINT flags, plat::Point pt) override;
    void OnLButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonUp(UINT flags, plat::Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;

private:
    // Hides the overlay and frees its picture: the frame shows through again.
    void Withdraw();

    bool m_bBand = false;  // a move came: paints show the shape
};
