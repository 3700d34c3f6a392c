#pragma once
// A hidden window that runs the demonstration worker's calls on the UI thread, which owns every
// window: the worker sends it a call and waits for it. A call runs only while the run token it
// carries is still the current one, so a worker whose run was stopped or replaced can no longer
// touch a window, and the check cannot race with the stop (both happen on the UI thread).

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Window.h"

class DemoBridge : public plat::ui::Window {
public:
    // Makes the bridge (a hidden popup that deletes itself when destroyed); its handle, or
    // kNoWindow.
    static plat::ui::Hwnd Make(plat::ui::Hwnd demo_wnd);
    // The bridge behind a handle (UI thread), or null.
    static DemoBridge* From(plat::ui::Hwnd bridge);
    // From the worker: runs `fn` on the UI thread when `token` is current. False when it did
    // not run (the run is over, or the bridge is gone).
    static bool Call(plat::ui::Hwnd bridge, std::uint64_t token, const std::function<void()>& fn);

    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override { delete this; }
    const char* ClassName() const override { return "DemoBridge"; }

    // Puts back what a run that was ended at once may have left behind: the real pointer it
    // hid and moved for a click, the fake pointer and the ripple of the demonstration window,
    // and the Ctrl, Shift and Alt keys it held down.
    void Tidy();

    plat::ui::Hwnd m_hDemoWnd = plat::ui::kNoWindow;  // the demonstration window
    // Set while a synthesised click has the real pointer hidden: where it goes back to.
    std::optional<plat::Point> m_ptPointerBack;
};
