#pragma once
// The tinting overlay: a child window over an area of its parent that keeps the picture under
// it and, while the pointer is dragged from m_ptStart rightwards and downwards, shows the
// rectangle from the start to the pointer tinted grey. Near m_ptTarget the pointer becomes a
// cross (the rule of CTwoDraw). At the button-up it hides, calls m_pfnOnDone and deletes
// itself; it is destroyed (and deleted) with its parent as well.
//
// Ownership as CTwoDraw: the maker creates it with new and calls Create; from then on it owns
// itself. Until Create succeeds the object belongs to its maker.

#include <cstdint>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Window.h"

class CTransWnd : public plat::ui::Window {
public:
    using UINT = plat::ui::UINT;
    using DoneCallback = std::function<void(CTransWnd* self)>;

    explicit CTransWnd(plat::ui::Window* parent) : m_pParent(parent) {}
    ~CTransWnd() override = default;

    // Makes the overlay a visible child of the parent over `area` (the parent's client
    // coordinates), titled "Trans", after taking the picture under it. While the demonstration
    // runs, the left button counts as held in the demonstration's mouse word. False without a
    // live parent, or when the overlay already has a window.
    bool Create(const plat::Rect& area);

    // The pixel `c` (COLORREF) blended 20 % towards its grey level.
    static plat::Color Tint(plat::Color c);

    plat::ui::Window* m_pParent = nullptr;
    plat::gfx::Bitmap m_bmpSnapshot;  // the picture under the area; empty when it was off screen
    plat::gfx::Bitmap m_bmpTinted;    // what the window shows
    plat::Rect m_rcArea;              // parent client coordinates
    plat::Point m_ptStart;            // drag start, client coordinates; set by the maker
    plat::Point m_ptTarget{0, 0};
    std::int32_t m_bCrossCursor = 0;
    DoneCallback m_pfnOnDone;

    const char* ClassName() const override { return "Trans"; }
    std::uint32_t ClassStyle() const override;
    void PostNcDestroy() override { delete this; }

protected:
    bool OnEraseBkgnd(plat::gfx::Canvas&) override { return true; }
    void OnPaint(plat::gfx::Canvas& canvas) override;
    void OnMouseMove(UINT flags, plat::Point pt) override;
    void OnLButtonUp(UINT flags, plat::Point pt) override;
};
