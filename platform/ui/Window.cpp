/*
 * Implements the base window: its life in the Desktop's window tree, its geometry and state, its
 * painting and its default answers to messages. WindowProc unpacks a message into a handler call,
 * and DefWindowProc answers what is left over. Invalidation gathers in one rectangle until
 * PaintNow draws that part into the window's own surface. A handler may destroy the window during
 * a send, so methods that go on afterwards check IsWindow again. Links, rectangles and style bits
 * change under the tree's mutex, which is released before messages go out.
 */
#include "platform/ui/Window.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DrawItem.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Utf8.h"

namespace plat::ui {

namespace {

// Methods that hold this tree's mutex call others that lock it again, as GetWindowRect does with
// ClientToScreen, so the mutex has to be one that a thread can take repeatedly.
WindowTree& Tree() {
    return Desktop::Get().Tree();
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    // Keeps DestroyWindow from calling PostNcDestroy, which may delete the object a second time.
    // The derived part is already gone here, so WM_DESTROY reaches the handlers of Window and not
    // their overrides; a class that needs its own OnDestroy has to be destroyed earlier.
    in_destructor_ = true;
    DestroyWindow();
}

// Links between windows are kept as handles and looked up here at each use, so a window that has
// gone shows up as null and not as a dangling pointer.
Window* Window::FromHandle(Hwnd hwnd) {
    return hwnd == kNoWindow ? nullptr : Tree().Find(hwnd);
}

bool Window::Create(Window* parent, std::uint32_t style, const Rect& rect, const std::string& text,
                    int id, std::uint32_t ex_style) {
    // One object stands for one live window at a time; after DestroyWindow it may be created
    // again.
    if (hwnd_ != kNoWindow) {
        return false;
    }
    const bool child = (style & WS_CHILD) != 0;
    // A child needs a live parent, while a top-level window may do without one.
    if (child && (parent == nullptr || !parent->IsWindow())) {
        return false;
    }
    {
        // The fields are filled and the window linked under one lock, so another thread that takes
        // the mutex does not meet a half-built window.
        std::lock_guard lock(Tree().Mutex());
        style_ = style;
        ex_style_ = ex_style;
        rect_ = rect;
        text_ = text;
        id_ = id;
        parent_ = kNoWindow;
        owner_ = kNoWindow;
        if (child) {
            parent_ = parent->hwnd_;
        } else if (parent != nullptr && parent->IsWindow()) {
            // An owner is a top-level window: when a dialog is created with a button as its parent
            // argument, the window at the top above that button becomes the owner.
            owner_ = parent->GetTopLevel()->hwnd_;
        }
        hwnd_ = Tree().Add(this);
        if (child) {
            // The end of children_ is the top of the z-order, so a new child lies above its
            // siblings.
            parent->children_.push_back(hwnd_);
        } else {
            Tree().AddTopLevel(hwnd_);
        }
    }
    // OnCreate can refuse by answering -1. DestroyWindow then undoes the linking and may end in
    // PostNcDestroy deleting the object, so no member is touched after it.
    if (SendMessage(WM_CREATE) == -1) {
        DestroyWindow();
        return false;
    }
    // The WM_CREATE handler may itself have destroyed the window.
    if (!IsWindow()) {
        return false;
    }
    Invalidate();
    Desktop::Get().OnWindowCreated(this);
    return true;
}

bool Window::DestroyWindow() {
    // destroying_ stops a second run when a handler of WM_DESTROY calls DestroyWindow again.
    if (hwnd_ == kNoWindow || destroying_) {
        return false;
    }
    destroying_ = true;
    // Copied because hwnd_ is cleared below, while the owned windows and the Desktop are still
    // matched by the old handle.
    const Hwnd self = hwnd_;
    // Sent while the children still exist, so a handler can read or save their contents.
    SendMessage(WM_DESTROY);
    // Children first (top to bottom), then the windows this one owns.
    std::vector<Hwnd> kids = children_;
    // Works on a copy, since each child erases itself from children_ as it goes. The list runs
    // from bottom to top, hence the reverse walk, and the lookup skips a child that a sibling's
    // handler has already destroyed.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Window* c = FromHandle(*it)) {
            c->DestroyWindow();
        }
    }
    // Create makes top-level windows the owners, so a child has no owned windows to look for.
    if (!IsChild()) {
        for (Hwnd h : Tree().TopLevels()) {
            Window* w = FromHandle(h);
            if (w != nullptr && w->owner_ == self) {
                w->DestroyWindow();
            }
        }
    }
    // Saved for OnWindowDestroyed, as owner_ is cleared before that call.
    const Hwnd owner = owner_;
    {
        // Unlinking from the parent and the tree and clearing the handles happen as one step for
        // other threads that take the mutex.
        std::lock_guard lock(Tree().Mutex());
        if (Window* p = FromHandle(parent_)) {
            std::erase(p->children_, self);
            p->BumpVersion();
        }
        Tree().Remove(self);
        hwnd_ = kNoWindow;
        parent_ = kNoWindow;
        owner_ = kNoWindow;
        children_.clear();
        invalid_ = {};
    }
    // Called with the handle already out of the tree and the mutex released.
    Desktop::Get().OnWindowDestroyed(self, owner);
    // Reset before PostNcDestroy, after which the object may no longer exist.
    destroying_ = false;
    if (!in_destructor_) {
        PostNcDestroy();  // may delete this: nothing may follow
    }
    return true;
}

// ---- Tree ----

Window* Window::GetParent() const {
    return FromHandle(parent_);
}

Window* Window::GetOwner() const {
    return FromHandle(owner_);
}

Window* Window::GetTopLevel() {
    std::lock_guard lock(Tree().Mutex());
    Window* w = this;
    // Climbs parents, not owners, so an owned dialog is its own top level. A child whose parent
    // cannot be found counts as the top.
    while (w->IsChild()) {
        Window* p = w->GetParent();
        if (p == nullptr) {
            break;
        }
        w = p;
    }
    return w;
}

bool Window::IsDescendantOf(const Window* ancestor) const {
    std::lock_guard lock(Tree().Mutex());
    // The walk begins at the parent, so a window is not its own descendant, and an owned window is
    // not a descendant of its owner.
    for (const Window* w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<Window*> Window::GetChildren() const {
    std::lock_guard lock(Tree().Mutex());
    std::vector<Window*> out;
    out.reserve(children_.size());
    // The result keeps the z-order of children_, bottom first.
    for (Hwnd h : children_) {
        if (Window* w = FromHandle(h)) {
            out.push_back(w);
        }
    }
    return out;
}

Window* Window::GetDlgItem(int id) const {
    // Looks at direct children, not deeper ones; if two share an id, the one lower in the z-order
    // is found.
    for (Window* c : GetChildren()) {
        if (c->id_ == id) {
            return c;
        }
    }
    return nullptr;
}

void Window::ModifyStyle(std::uint32_t remove, std::uint32_t add) {
    {
        std::lock_guard lock(Tree().Mutex());
        const std::uint32_t child = style_ & WS_CHILD;
        // Removal comes first, so a bit named in both arguments ends up set.
        style_ = (style_ & ~remove) | add;
        if (IsWindow()) {
            // A window cannot change between child and top-level: the tree depends on it.
            style_ = (style_ & ~WS_CHILD) | child;
        }
    }
    Invalidate();
}

// ---- Geometry ----

Rect Window::GetRect() const {
    std::lock_guard lock(Tree().Mutex());
    return rect_;
}

Rect Window::GetWindowRect() const {
    std::lock_guard lock(Tree().Mutex());
    // There is no frame around the client area: window and client rectangles have the same size,
    // and this one is merely moved to screen coordinates.
    Rect r{0, 0, rect_.Width(), rect_.Height()};
    ClientToScreen(&r);
    return r;
}

void Window::GetWindowRect(Rect* out) const {
    *out = GetWindowRect();
}

Rect Window::GetClientRect() const {
    std::lock_guard lock(Tree().Mutex());
    return Rect{0, 0, rect_.Width(), rect_.Height()};
}

void Window::GetClientRect(Rect* out) const {
    *out = GetClientRect();
}

void Window::ClientToScreen(Point* p) const {
    std::lock_guard lock(Tree().Mutex());
    // A child's rect_ is relative to its parent and a top-level one is in screen coordinates, so
    // the sum stops there. Point (1, 1) in a child at (10, 20) of a window at (100, 100) becomes
    // (111, 121).
    for (const Window* w = this; w != nullptr; w = w->IsChild() ? w->GetParent() : nullptr) {
        *p += w->rect_.TopLeft();
    }
}

void Window::ScreenToClient(Point* p) const {
    // The zero point, converted, is the window's screen origin; subtracting it reverses the
    // conversion.
    Point origin;
    ClientToScreen(&origin);
    *p -= origin;
}

void Window::ClientToScreen(Rect* r) const {
    Point origin;
    ClientToScreen(&origin);
    r->OffsetRect(origin);
}

void Window::ScreenToClient(Rect* r) const {
    Point origin;
    ClientToScreen(&origin);
    r->OffsetRect(-origin.x, -origin.y);
}

void Window::MoveWindow(const Rect& r, bool repaint) {
    // SWP_NOZORDER makes the ZOrder::Top argument have no effect, so moving does not raise the
    // window.
    SetWindowPos(ZOrder::Top, r.left, r.top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void Window::MoveWindow(int x, int y, int cx, int cy, bool repaint) {
    MoveWindow(Rect{x, y, x + cx, y + cy}, repaint);
}

bool Window::SetWindowPos(ZOrder after, int x, int y, int cx, int cy, UINT flags) {
    if (!IsWindow()) {
        return false;
    }
    const Rect old = GetRect();
    Rect r = old;
    if (!(flags & SWP_NOMOVE)) {
        r = Rect{x, y, x + old.Width(), y + old.Height()};
    }
    if (!(flags & SWP_NOSIZE)) {
        // A negative width or height becomes zero, so the rectangle does not turn inside out.
        r.right = r.left + std::max(cx, 0);
        r.bottom = r.top + std::max(cy, 0);
    }
    {
        // Covers the rectangle and the z-order, and ends before WM_MOVE and WM_SIZE so that
        // handlers do not run with the mutex held.
        std::lock_guard lock(Tree().Mutex());
        rect_ = r;
        if (!(flags & SWP_NOZORDER)) {
            if (IsChild()) {
                if (Window* p = GetParent()) {
                    // Taken out and put back: the front of the list is the bottom, the back is the
                    // top. For a child, TopMost and NoTopMost act like Top.
                    std::erase(p->children_, hwnd_);
                    if (after == ZOrder::Bottom) {
                        p->children_.insert(p->children_.begin(), hwnd_);
                    } else {
                        p->children_.push_back(hwnd_);
                    }
                }
            } else {
                if (after == ZOrder::TopMost) {
                    ex_style_ |= WS_EX_TOPMOST;
                } else if (after == ZOrder::NoTopMost) {
                    ex_style_ &= ~WS_EX_TOPMOST;
                }
                if (after == ZOrder::Bottom) {
                    Tree().LowerTopLevel(hwnd_);
                } else {
                    Tree().RaiseTopLevel(hwnd_);
                }
            }
        }
    }
    // Handlers hear of a real change of position or size, not of each call; moving to the same
    // place sends neither message.
    if (r.TopLeft() != old.TopLeft()) {
        SendMessage(WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    }
    // The WM_MOVE handler may have destroyed the window.
    if (IsWindow() && r.Size() != old.Size()) {
        SendMessage(WM_SIZE, 0, MAKELPARAM(r.Width(), r.Height()));
        Invalidate();
    }
    // The new position had been applied before a handler destroyed the window, so the call still
    // counts as done.
    if (!IsWindow()) {
        return true;
    }
    if (flags & SWP_SHOWWINDOW) {
        ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    } else if (flags & SWP_HIDEWINDOW) {
        ShowWindow(SW_HIDE);
    } else if (!IsChild() && !(flags & SWP_NOACTIVATE) && IsVisibleFlag()) {
        Desktop::Get().SetActiveWindow(hwnd_);
    }
    if (IsWindow() && r != old && !(flags & SWP_NOREDRAW)) {
        // The parent has to repaint the ground the child uncovered when it moved or shrank.
        if (Window* p = GetParent()) {
            p->Invalidate();
        }
    }
    BumpVersion();
    Desktop::Get().MarkDisplayChanged();
    return true;
}

bool Window::SetWindowPos(const Window* after, int x, int y, int cx, int cy, UINT flags) {
    // Anything but another child of the same parent cannot serve as a place in the list, so the
    // window goes to the top instead.
    if (after == nullptr || !IsChild() || after->parent_ != parent_ || after == this) {
        return SetWindowPos(ZOrder::Top, x, y, cx, cy, flags);
    }
    // Just below `after` among the siblings.
    bool ok = SetWindowPos(ZOrder::Top, x, y, cx, cy, flags | SWP_NOZORDER);
    // Placed by hand because the other overload knows just top and bottom. With children a, b, c,
    // moving a below c first leaves b, c and then inserts before c, giving b, a, c.
    if (!(flags & SWP_NOZORDER)) {
        std::lock_guard lock(Tree().Mutex());
        if (Window* p = GetParent()) {
            std::erase(p->children_, hwnd_);
            auto it = std::find(p->children_.begin(), p->children_.end(), after->hwnd_);
            p->children_.insert(it, hwnd_);
        }
    }
    return ok;
}

void Window::BringWindowToTop() {
    if (!IsWindow()) {
        return;
    }
    if (IsChild()) {
        SetWindowPos(ZOrder::Top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        // A hidden top-level window is raised too, but it is activated just when it is visible.
        Tree().RaiseTopLevel(hwnd_);
        if (IsVisibleFlag()) {
            Desktop::Get().SetActiveWindow(hwnd_);
        }
        Desktop::Get().MarkDisplayChanged();
    }
}

// ---- Visibility and state ----

bool Window::ShowWindow(int cmd) {
    if (!IsWindow()) {
        return false;
    }
    // The answer is the visibility before the call, as in Win32, and not a sign of success.
    const bool was = IsVisibleFlag();
    const bool minimise = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED;
    // Minimising also clears WS_VISIBLE. A child cannot be minimised, so for it these commands
    // come down to hiding.
    const bool show = cmd != SW_HIDE && !minimise;
    // A top-level window is minimised until it is shown or hidden again; the windows it owns
    // leave the screen with it and come back with it.
    const bool was_minimised = IsIconic();
    const bool minimised = minimise && !IsChild();
    // A call made for this window itself cancels the mark that it was hidden along with its owner;
    // ShowOwnedWindows sets the mark again after its own call.
    hidden_with_owner_ = false;
    if (minimised != was_minimised) {
        {
            std::lock_guard lock(Tree().Mutex());
            style_ = minimised ? (style_ | WS_MINIMIZE) : (style_ & ~WS_MINIMIZE);
        }
        Desktop::Get().MarkDisplayChanged();
    }
    if (minimised && !was_minimised) {
        ShowOwnedWindows(false);
    }
    if (show != was) {
        {
            std::lock_guard lock(Tree().Mutex());
            style_ = show ? (style_ | WS_VISIBLE) : (style_ & ~WS_VISIBLE);
        }
        // The style bit is already changed, so a handler that asks sees the new state.
        SendMessage(WM_SHOWWINDOW, show ? 1 : 0);
        if (!IsWindow()) {
            return was;
        }
        if (show) {
            Invalidate();
        } else {
            if (Window* p = GetParent()) {
                p->Invalidate();
            }
            // The Desktop is told after the parent has been marked for repainting, and with the
            // window already flagged as hidden.
            Desktop::Get().OnWindowHidden(this);
        }
        BumpVersion();
        Desktop::Get().MarkDisplayChanged();
    }
    // Owned windows return once this one is visible again, so they do not appear before their
    // owner.
    if (was_minimised && show && IsWindow()) {
        ShowOwnedWindows(true);
    }
    if (show && !IsChild() && IsWindow()) {
        const bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE;
        if (activate) {
            Tree().RaiseTopLevel(hwnd_);
            // A disabled window, such as one behind a modal dialog, is raised but does not become
            // active.
            if (IsWindowEnabled()) {
                Desktop::Get().SetActiveWindow(hwnd_);
            }
        }
    }
    return was;
}

void Window::ShowOwnedWindows(bool show) {
    for (Hwnd h : Tree().TopLevels()) {
        Window* w = Tree().Find(h);
        if (w == nullptr || w->owner_ != hwnd_ || w == this) {
            continue;
        }
        if (!show && w->IsVisibleFlag()) {
            w->ShowWindow(SW_HIDE);
            // Set after ShowWindow, which clears the mark. It separates windows hidden here from
            // those that were hidden before, which stay hidden when the owner returns.
            w->hidden_with_owner_ = true;
        } else if (show && w->hidden_with_owner_) {
            // SW_SHOWNA brings the window back without taking activation from the one being
            // restored.
            w->ShowWindow(SW_SHOWNA);
        }
    }
}

bool Window::IsWindowVisible() const {
    std::lock_guard lock(Tree().Mutex());
    if (!IsWindow()) {
        return false;
    }
    // Each parent up to the top-level window has to be visible too: a visible button in a hidden
    // panel answers false.
    for (const Window* w = this; w != nullptr; w = w->IsChild() ? w->GetParent() : nullptr) {
        if (!w->IsVisibleFlag()) {
            return false;
        }
    }
    return true;
}

bool Window::EnableWindow(bool enable) {
    const bool was_disabled = !IsWindowEnabled();
    // When the state would not change, no message goes out: enabling an enabled window compares
    // false with false and returns.
    if (!IsWindow() || was_disabled == !enable) {
        return was_disabled;
    }
    {
        std::lock_guard lock(Tree().Mutex());
        style_ = enable ? (style_ & ~WS_DISABLED) : (style_ | WS_DISABLED);
    }
    if (!enable) {
        Desktop& d = Desktop::Get();
        Window* focus = FromHandle(d.GetFocus());
        // Keyboard focus must not stay inside a disabled window, so it is dropped when this window
        // or one below it has it.
        if (focus != nullptr && (focus == this || focus->IsDescendantOf(this))) {
            d.SetFocus(kNoWindow);
        }
        // Releasing the capture keeps a drag begun in this window from going on after it is
        // disabled.
        if (d.GetCapture() == hwnd_) {
            d.ReleaseCapture();
        }
    }
    SendMessage(WM_ENABLE, enable ? 1 : 0);
    Invalidate();
    return was_disabled;
}

// ---- Text and font ----

void Window::SetWindowText(const std::string& text) {
    if (!IsWindow()) {
        text_ = text;
        return;
    }
    // Sent as a message so that a control can handle WM_SETTEXT its own way. The pointer is good
    // during the send, so a handler has to copy the text.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Window::SetFont(const gfx::Font& font, bool redraw) {
    if (!IsWindow()) {
        // Create does not touch font_, so a font set beforehand is used from the first paint.
        font_ = font;
        return;
    }
    // Passes the caller's font by address; DefWindowProc copies it into font_.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(&font), redraw ? 1 : 0);
}

void Window::SetWindowRgn(std::optional<gfx::Region> region, bool redraw) {
    {
        std::lock_guard lock(Tree().Mutex());
        region_ = std::move(region);
    }
    if (redraw) {
        Invalidate();
    }
    BumpVersion();
    Desktop::Get().MarkDisplayChanged();
}

// ---- Painting ----

void Window::Invalidate(bool erase) {
    InvalidateRect(nullptr, erase);
}

void Window::InvalidateRect(const Rect* r, bool erase) {
    if (!IsWindow()) {
        return;
    }
    Rect area = GetClientRect();
    if (r != nullptr) {
        area.IntersectRect(area, *r);
    }
    // An area outside the window, or a window of zero size, asks for no paint.
    if (area.IsRectEmpty()) {
        return;
    }
    // One bounding rectangle is kept, not a list: (0, 0, 10, 10) and (90, 90, 100, 100) together
    // repaint the whole 100 by 100 square.
    invalid_.UnionRect(invalid_, area);
    // Once erasing has been asked for it stays pending, even if a later call passes false.
    erase_pending_ = erase_pending_ || erase;
    Desktop::Get().SetNeedsPaint(hwnd_, true);
}

void Window::ValidateRect(const Rect* r) {
    // Part of the invalid area cannot be dropped, so a rectangle that does not cover all of it
    // changes nothing.
    if (r == nullptr || (r->left <= invalid_.left && r->top <= invalid_.top &&
                         r->right >= invalid_.right && r->bottom >= invalid_.bottom)) {
        invalid_ = {};
        erase_pending_ = false;
        if (IsWindow()) {
            Desktop::Get().SetNeedsPaint(hwnd_, false);
        }
    }
}

void Window::UpdateWindow() {
    // A hidden window keeps its invalid area and is painted later.
    if (IsWindow() && NeedsPaint() && IsWindowVisible()) {
        SendMessage(WM_PAINT);
    }
}

void Window::BumpVersion() {
    ++version_;
    if (IsChild()) {
        // The top-level window counts changes of the windows inside it, so one number tells
        // whether anything below has changed. The comparison avoids counting twice when a child
        // has no parent left and is its own top.
        if (Window* top = GetTopLevel(); top != this) {
            ++top->version_;
        }
    }
}

void Window::PaintNow() {
    if (IsHtml() && Desktop::Get().GetBackend().ShowsPages()) {
        // The browser shows the page: the picture under it would only be cleared (a millisecond
        // and more for a main window, at every page it shows). The repaint is news all the same.
        ValidateRect(nullptr);
        BumpVersion();
        Desktop::Get().MarkDisplayChanged();
        return;
    }
    const Rect client = GetClientRect();
    // A new surface has none of the old picture, so the whole client area is erased and painted
    // whatever was invalid before.
    if (surface_.GetSize() != client.Size()) {
        if (!gfx::Bitmap::IsValidSize(client.Width(), client.Height())) {
            // Marked as painted, or the window would keep asking for a paint that cannot be made.
            ValidateRect(nullptr);
            return;
        }
        surface_ = gfx::Bitmap(client.Width(), client.Height());
        invalid_ = client;
        erase_pending_ = true;
    }
    if (surface_.IsEmpty()) {
        ValidateRect(nullptr);
        return;
    }
    // A WM_PAINT sent with nothing invalid repaints the whole client area.
    const Rect area = invalid_.IsRectEmpty() ? client : invalid_;
    const bool erase = erase_pending_;
    // Cleared before drawing, with area and erase already copied, so that an Invalidate made while
    // painting survives and leads to another paint.
    ValidateRect(nullptr);
    gfx::Canvas canvas(surface_);
    // Handlers may draw their whole client area; the clip limits what reaches the surface to the
    // invalid part.
    canvas.SelectClipRect(area);
    canvas.SelectFont(font_);
    if (erase) {
        SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
    }
    // The erase handler may have destroyed the window.
    if (IsWindow()) {
        OnPaint(canvas);
    }
    BumpVersion();
    Desktop::Get().MarkDisplayChanged();  // a repaint alone (a blink, a hover) is news too
}

void Window::SetSurfaceSource(std::shared_ptr<const gfx::Bitmap> pixels,
                              std::shared_ptr<const std::string> jpeg) {
    // Both or neither are kept, so SurfaceChangesFromSource may use source_pixels_ whenever
    // SourceJpeg answers something.
    source_pixels_ = pixels && jpeg ? std::move(pixels) : nullptr;
    source_jpeg_ = source_pixels_ ? std::move(jpeg) : nullptr;
}

std::shared_ptr<const std::string> Window::SourceJpeg() const {
    return source_jpeg_ && !source_jpeg_->empty() ? source_jpeg_ : nullptr;
}

std::optional<Rect> Window::SurfaceChangesFromSource() const {
    // No value means that no comparison is possible; an empty rectangle means that the surface
    // still equals the source.
    if (!SourceJpeg() || surface_.GetSize() != source_pixels_->GetSize()) {
        return std::nullopt;
    }
    Rect changed;
    const std::size_t row_bytes = static_cast<std::size_t>(surface_.Width()) * 4;
    for (int y = 0; y < surface_.Height(); ++y) {
        const std::uint32_t* a = surface_.Row(y);
        const std::uint32_t* b = source_pixels_->Row(y);
        if (std::memcmp(a, b, row_bytes) == 0) {
            continue;
        }
        int first = 0;
        // Needs no bound: memcmp has shown that the row differs, so this loop and the one from the
        // right stop at a differing pixel.
        while (a[first] == b[first]) {
            ++first;
        }
        int last = surface_.Width() - 1;
        while (a[last] == b[last]) {
            --last;
        }
        // Right and bottom are exclusive: pixels 5 and 9 differing in row 3 give (5, 3, 10, 4),
        // joined with the rows before.
        changed.UnionRect(changed, Rect{first, y, last + 1, y + 1});
    }
    return changed;
}

bool Window::OnEraseBkgnd(gfx::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), background_);
    return true;
}

// ---- Messages and timers ----

LRESULT Window::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Desktop::Get().SendMessage(hwnd_, message, wParam, lParam);
}

bool Window::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Desktop::Get().PostMessage(hwnd_, message, wParam, lParam);
}

UINT Window::SetTimer(UINT id, UINT elapse_ms) {
    if (!IsWindow()) {
        return 0;
    }
    Desktop& d = Desktop::Get();
    d.Timers().Set(hwnd_, id, elapse_ms, d.GetClock().NowMs());
    return id;
}

bool Window::KillTimer(UINT id) {
    return IsWindow() && Desktop::Get().Timers().Kill(hwnd_, id);
}

LRESULT Window::NotifyParent(UINT code) {
    Window* p = GetParent();
    // A top-level window has no parent, so its WM_COMMAND goes to the owner.
    if (p == nullptr) {
        p = GetOwner();
    }
    if (p == nullptr || !IsWindow()) {
        return 0;
    }
    return p->SendMessage(WM_COMMAND, MAKEWPARAM(id_, static_cast<int>(code)),
                          static_cast<LPARAM>(hwnd_));
}

LRESULT Window::NotifyParent(NMHDR& header) {
    Window* p = GetParent();
    if (p == nullptr || !IsWindow()) {
        return 0;
    }
    // The receiver's ReflectToChild finds the sender by hwndFrom, so it has to be filled in before
    // the send.
    header.hwndFrom = hwnd_;
    header.idFrom = static_cast<UINT>(id_);
    return p->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id_), reinterpret_cast<LPARAM>(&header));
}

const gfx::Brush* Window::AskParentForColors(UINT message, gfx::Canvas& canvas) {
    Window* p = GetParent();
    if (p == nullptr) {
        return nullptr;
    }
    // The message result is the address of a brush, and null when the parent made no choice. The
    // parent keeps ownership, so the brush has to outlive the painting that uses it.
    return reinterpret_cast<const gfx::Brush*>(
        p->SendMessage(message, reinterpret_cast<WPARAM>(&canvas), static_cast<LPARAM>(hwnd_)));
}

LRESULT Window::ReflectToChild(Message& msg, bool* consumed) {
    Hwnd from = kNoWindow;
    switch (msg.message) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
            from = static_cast<Hwnd>(msg.lParam);
            break;
        case WM_NOTIFY:
            if (msg.lParam != 0) {
                from = reinterpret_cast<const NMHDR*>(msg.lParam)->hwndFrom;
            }
            break;
        case WM_DRAWITEM:
            if (msg.lParam != 0) {
                from = reinterpret_cast<const DRAWITEMSTRUCT*>(msg.lParam)->hwndItem;
            }
            break;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            from = static_cast<Hwnd>(msg.lParam);
            break;
        default:
            break;
    }
    // Offers a message back to the control it came from before the parent handles it. When no
    // sender was found, from is still kNoWindow, the lookup gives null and consumed becomes false.
    // The comparison with this stops a window from reflecting to itself.
    Window* child = FromHandle(from);
    LRESULT result = 0;
    *consumed = child != nullptr && child != this && child->OnChildNotify(msg, &result);
    return result;
}

LRESULT Window::WindowProc(Message& m) {
    // Unpacked for every message but meaningful for the matching kinds: the point for mouse
    // messages, the key values for keyboard ones.
    const Point pt{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    const UINT flags = static_cast<UINT>(m.wParam);
    const UINT key = static_cast<UINT>(m.wParam);
    const UINT repeat = static_cast<UINT>(m.lParam & 0xFFFF);
    const UINT key_flags = static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(m.lParam)));
    switch (m.message) {
        case WM_CREATE:
            // The result travels back to Create, where -1 cancels the window.
            return OnCreate();
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_PAINT:
            PaintNow();
            return 0;
        case WM_ERASEBKGND:
            // The canvas arrives as a pointer from PaintNow and is good during this message.
            return m.wParam != 0 && OnEraseBkgnd(*reinterpret_cast<gfx::Canvas*>(m.wParam)) ? 1 : 0;
        case WM_MOUSEMOVE:
            OnMouseMove(flags, pt);
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(flags, pt);
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(flags, pt);
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(flags, pt);
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(flags, pt);
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(flags, pt);
            return 0;
        case WM_RBUTTONDBLCLK:
            OnRButtonDblClk(flags, pt);
            return 0;
        case WM_MOUSEHOVER:
            OnMouseHover(flags, pt);
            return 0;
        case WM_MOUSELEAVE:
            OnMouseLeave();
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(key, repeat, key_flags);
            return 0;
        case WM_KEYUP:
            OnKeyUp(key, repeat, key_flags);
            return 0;
        case WM_SYSKEYDOWN:
            OnSysKeyDown(key, repeat, key_flags);
            return 0;
        case WM_CHAR:
            OnChar(key, repeat, key_flags);
            return 0;
        case WM_TIMER:
            OnTimer(static_cast<UINT>(m.wParam));
            return 0;
        case WM_COMMAND: {
            bool consumed = false;
            LRESULT r = ReflectToChild(m, &consumed);
            if (consumed) {
                return r;
            }
            // An unhandled command falls through to the default answer.
            return OnCommand(m.wParam, m.lParam) ? 0 : DefWindowProc(m);
        }
        case WM_NOTIFY: {
            bool consumed = false;
            LRESULT r = ReflectToChild(m, &consumed);
            if (consumed) {
                return r;
            }
            // What the handler writes to r goes back to the sender; this is how a parent refuses
            // the TCN_SELCHANGING of Tab or the TVN_SELCHANGING of Tree.
            OnNotify(m.wParam, m.lParam, &r);
            return r;
        }
        case WM_DRAWITEM:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: {
            bool consumed = false;
            LRESULT r = ReflectToChild(m, &consumed);
            // Zero reaches AskParentForColors as a null brush, and the control then uses its own
            // background, as Static does.
            return consumed ? r : 0;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            bool consumed = false;
            LRESULT r = ReflectToChild(m, &consumed);
            if (consumed) {
                return r;
            }
            Window* bar = FromHandle(static_cast<Hwnd>(m.lParam));
            const int code = LOWORD(m.wParam);
            // The position travels in the upper 16 bits of wParam, so larger values do not fit.
            const int pos = HIWORD(m.wParam);
            if (m.message == WM_HSCROLL) {
                OnHScroll(code, pos, bar);
            } else {
                OnVScroll(code, pos, bar);
            }
            return 0;
        }
        case WM_SETFOCUS:
            OnSetFocus(static_cast<Hwnd>(m.wParam));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(static_cast<Hwnd>(m.wParam));
            return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(m.wParam), static_cast<Hwnd>(m.lParam));
            return 0;
        case WM_CAPTURECHANGED:
            OnCaptureChanged(static_cast<Hwnd>(m.lParam));
            return 0;
        case WM_SIZE:
            OnSize(LOWORD(static_cast<std::uintptr_t>(m.lParam)),
                   HIWORD(static_cast<std::uintptr_t>(m.lParam)));
            return 0;
        case WM_MOVE:
            // Coordinates are read as signed, since a window may lie left of or above the origin;
            // WM_SIZE uses unsigned words.
            OnMove(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
            return 0;
        case WM_SHOWWINDOW:
            OnShowWindow(m.wParam != 0);
            return 0;
        case WM_ENABLE:
            OnEnable(m.wParam != 0);
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(Point{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
        case WM_HOTKEY:
            OnHotKey(static_cast<int>(m.wParam), LOWORD(static_cast<std::uintptr_t>(m.lParam)),
                     HIWORD(static_cast<std::uintptr_t>(m.lParam)));
            return 0;
        default:
            return DefWindowProc(m);
    }
}

LRESULT Window::DefWindowProc(Message& m) {
    switch (m.message) {
        case WM_SETTEXT:
            text_ = m.lParam != 0 ? reinterpret_cast<const char*>(m.lParam) : "";
            Invalidate();
            return 1;
        case WM_GETTEXTLENGTH:
            // Counts bytes of UTF-8, not characters.
            return static_cast<LRESULT>(text_.size());
        case WM_GETTEXT: {
            // Copies what fits of the text into a buffer of wParam bytes, never half a character.
            if (m.wParam == 0 || m.lParam == 0) {
                return 0;
            }
            // One byte is kept for the terminator. A buffer of 3 leaves room for 2, and of the
            // bytes 6E C3 A9 just the first is copied, since the next character would be split.
            std::size_t n = utf8::FitPrefix(text_, m.wParam - 1);
            char* out = reinterpret_cast<char*>(m.lParam);
            std::memcpy(out, text_.data(), n);
            out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_SETFONT:
            if (m.wParam != 0) {
                font_ = *reinterpret_cast<const gfx::Font*>(m.wParam);
            }
            if (m.lParam != 0) {
                Invalidate();
            }
            return 0;
        case WM_GETFONT:
            // Points at the window's own font, so it is good no longer than the window object and
            // shows later changes.
            return reinterpret_cast<LRESULT>(&font_);
        case WM_SETCURSOR:
            Desktop::Get().SetCursor(cursor_);
            return 1;
        case WM_IME_COMPOSITION:
            if (m.lParam & GCS_RESULTSTR) {
                // The composed text is split into code points, each sent as its own WM_IME_CHAR,
                // which the next case turns into WM_CHAR. A control that handles WM_CHAR thus gets
                // composed and typed text the same way.
                for (char32_t c : utf8::Decode(Desktop::Get().ImeResultString())) {
                    SendMessage(WM_IME_CHAR, c, 1);
                }
            }
            return 0;
        case WM_IME_CHAR:
            return SendMessage(WM_CHAR, m.wParam, m.lParam);
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(Point{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
        case WM_SYSCOMMAND:
            // Minimised to the display's task bar, and back from it. A window owned by a
            // minimised window comes back with its owner.
            if ((m.wParam & 0xFFF0) == SC_MINIMIZE && !IsChild()) {
                ShowWindow(SW_MINIMIZE);
            } else if ((m.wParam & 0xFFF0) == SC_RESTORE) {
                Window* owner = GetOwner();
                if (owner != nullptr && owner->IsIconic()) {
                    owner->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
                }
                // Checked afresh: restoring the owner runs handlers and may already have brought
                // this window back.
                if (IsWindow() && IsIconic()) {
                    ShowWindow(SW_RESTORE);
                }
            }
            return 0;
        case WM_NCLBUTTONDOWN:
            // A press on the caption moves the window with the pointer until the button is up.
            if (static_cast<LRESULT>(m.wParam) == HTCAPTION) {
                Desktop::Get().BeginWindowMove(hwnd_);
            }
            return 0;
        default:
            return 0;
    }
}

LRESULT Window::OnNcHitTest(Point screen) {
    // The whole rectangle counts as client area here, so the base hit test does not report a
    // caption.
    return GetWindowRect().PtInRect(screen) ? HTCLIENT : HTNOWHERE;
}

}  // namespace plat::ui
