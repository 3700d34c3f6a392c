#pragma once
// The registry of live windows: handle -> window, the z-order of the top-level windows, and the
// searches by point. Guarded by one recursive mutex so that worker threads may read positions
// (the demonstration does) while the UI thread changes them.

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat::ui {

class Window;

class WindowTree {
public:
    std::recursive_mutex& Mutex() const { return mutex_; }

    Hwnd Add(Window* w);  // a new handle, never used before in this run
    void Remove(Hwnd h);
    Window* Find(Hwnd h) const;
    std::vector<Window*> All() const;
    void Clear();  // forgets every window (their objects are not touched)

    // Top-level windows, bottom to top. Topmost windows always stay above the others, and a
    // window stays above its owner.
    std::vector<Hwnd> TopLevels() const;
    void AddTopLevel(Hwnd h);  // on top of its band (WS_EX_TOPMOST says which)
    void RemoveTopLevel(Hwnd h);
    void RaiseTopLevel(Hwnd h);  // to the top of its band, with the windows it owns above it
    void LowerTopLevel(Hwnd h);  // to the bottom of its band

    // The window that gets the mouse at a screen point: the topmost visible window whose rect
    // (and region) holds it, then its topmost visible enabled child holding it, and so on down.
    // A disabled top-level window swallows the point (none is answered).
    Window* WindowFromPoint(Point screen) const;
    // The Win32 child-window search: the direct child of `parent` holding a point given in the
    // parent's client coordinates, hidden and disabled children included; `parent` itself when
    // no child holds it; null when the point lies outside `parent`.
    Window* ChildWindowFromPoint(const Window* parent, Point client) const;

private:
    Window* DescendFrom(Window* w, Point client) const;
    bool Holds(const Window* w, Point in_parent_coords) const;
    bool IsTopMost(Hwnd h) const;
    void Normalise();  // topmost band above the rest, owned windows above owners

    mutable std::recursive_mutex mutex_;
    std::unordered_map<Hwnd, Window*> windows_;
    std::vector<Hwnd> top_levels_;
    Hwnd next_handle_ = 0x10;
};

}  // namespace plat::ui
