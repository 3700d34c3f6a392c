#pragma once
// The demonstration's fake pointer: a small topmost popup in the shape of an arrow, painted with
// the pointer picture images/mouse.bmp of the resource folder. It stands for the pointer while
// the real one stays where the learner left it, and it hears Esc, which stops the demonstration.
// The main window creates, moves and closes it (DemoOverlayHandlers); closing deletes it.

#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Dialog.h"

class CTransMouseWnd : public plat::ui::Dialog {
public:
    static constexpr int kWidth = 14;
    static constexpr int kHeight = 21;

    CTransMouseWnd();

    // The arrow outline in window coordinates, the tip at (1, 1).
    static plat::gfx::Region PointerRegion();

    // Draws a line from the canvas's current position to (x, y) with an arrow head at (x, y),
    // in a pen of the given style, width and colour (and a solid brush of the colour). The head
    // is `head_width` pixels wide at its base, its sides at `head_angle` (radians) to the line.
    // Filled: the line, then the head as a filled triangle. Not filled: the head's outline
    // drawn as one path with the line, the current position left at the tip. The canvas's pen
    // and brush are given back. A zero-length line or an angle whose tangent is 0 draws the
    // line alone. Nothing calls it.
    static void DrawArrow(plat::gfx::Canvas& dc, int x, int y, plat::gfx::PenStyle style,
                          int pen_width, plat::Color color, int head_width, float head_angle,
                          bool fill);

    // Makes the window owned by `parent` at m_ptPos, shows it and puts it above every window.
    virtual bool Create(plat::ui::Window* parent);

    plat::ui::LRESULT OnMoveFakeCursor(plat::ui::WPARAM, plat::ui::LPARAM) { return 0; }
    // Hides and destroys the window; the object deletes itself.
    plat::ui::LRESULT OnCloseFakeCursor(plat::ui::WPARAM, plat::ui::LPARAM);

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override { delete this; }
    // The display draws a top-level window of this class as its pointer layer.
    const char* ClassName() const override { return "FakePointer"; }

    plat::Point m_ptPos{300, 400};
    std::shared_ptr<plat::gfx::Bitmap> m_bmpPointer;  // null when the picture is missing
    plat::ui::Window* m_pParent = nullptr;
    // Esc stopped the demonstration: the main window writes its practice page again (it does
    // nothing during an exam). May be empty.
    std::function<void()> m_pfnOnEscape;

protected:
    bool OnInitDialog() override;
    bool OnEraseBkgnd(plat::gfx::Canvas& canvas) override;
};
