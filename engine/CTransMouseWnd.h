#pragma once
// The demonstration's fake pointer: a small topmost popup in the shape of an arrow, painted with
// the pointer picture images/mouse.bmp of the resource folder. It stands for the pointer while
// the real one stays where the learner left it, and it hears Esc, which stops the demonstration.
// The main window creates, moves and closes it (DemoOverlayHandlers); closing deletes it.

#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Dialog.h"

class CTransMouseWnd : public plat::ui::Dialog {
public:
    static constexpr int kWidth = 14;
    static constexpr int kHeight = 21;

    CTransMouseWnd();

    // The arrow outline in window coordinates, the tip at (1, 1).
    static plat::gfx::Region PointerRegion();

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
