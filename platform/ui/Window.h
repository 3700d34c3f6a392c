#pragma once
// The base of every window: handle, parent and owner, styles, rectangle, visibility, enabled
// state, text, font, control id, ordered children (last = top), optional region and cursor, and
// the message handling that the subclasses refine.
//
// Windows are borderless: the window rectangle is the client rectangle. A child's rectangle is
// kept in its parent's client coordinates, a top-level window's in screen coordinates. The C++
// object and the window are separate: destroying the window (or its parent) leaves the object,
// and deleting the object destroys its window.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Message.h"
#include "platform/ui/Styles.h"

namespace plat::gfx {
class Canvas;
}

namespace plat::ui {

struct NMHDR;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes the window. With WS_CHILD, `parent` is the parent and `rect` is in its client
    // coordinates; otherwise `parent` (if any) becomes the owner and `rect` is in screen
    // coordinates. Sends WM_CREATE; a handler answering -1 fails the creation. False when the
    // object already has a window, or a child is asked for without a live parent.
    bool Create(Window* parent, std::uint32_t style, const Rect& rect, const std::string& text = {},
                int id = 0, std::uint32_t ex_style = 0);
    // Destroys the window and its children (and windows it owns). Harmless without a window.
    bool DestroyWindow();

    Hwnd GetSafeHwnd() const { return hwnd_; }
    bool IsWindow() const { return hwnd_ != kNoWindow; }
    static Window* FromHandle(Hwnd hwnd);

    // ---- Tree ----
    Window* GetParent() const;  // the parent of a child window, else null
    Window* GetOwner() const;   // the owner of a top-level window, else null
    Window* GetTopLevel();      // this window or its top-level ancestor
    bool IsChild() const { return (style_ & WS_CHILD) != 0; }
    bool IsDescendantOf(const Window* ancestor) const;
    std::vector<Window*> GetChildren() const;  // bottom to top
    Window* GetDlgItem(int id) const;          // a direct child with this control id

    // ---- Styles and identity ----
    std::uint32_t GetStyle() const { return style_; }
    std::uint32_t GetExStyle() const { return ex_style_; }
    void ModifyStyle(std::uint32_t remove, std::uint32_t add);
    int GetDlgCtrlID() const { return id_; }
    void SetDlgCtrlID(int id) { id_ = id; }
    // Class styles (CS_DBLCLKS lets the window receive double clicks).
    virtual std::uint32_t ClassStyle() const { return 0; }
    virtual const char* ClassName() const { return "Window"; }
    // True for windows whose content is a web page (drawn by the browser, not by the compositor).
    virtual bool IsHtml() const { return false; }

    // ---- Geometry ----
    Rect GetRect() const;                 // as stored: parent client or screen coordinates
    void GetWindowRect(Rect* out) const;  // screen coordinates
    Rect GetWindowRect() const;
    void GetClientRect(Rect* out) const;  // (0, 0, width, height)
    Rect GetClientRect() const;
    void ScreenToClient(Point* p) const;
    void ScreenToClient(Rect* r) const;
    void ClientToScreen(Point* p) const;
    void ClientToScreen(Rect* r) const;
    void MoveWindow(const Rect& r, bool repaint = true);
    void MoveWindow(int x, int y, int cx, int cy, bool repaint = true);
    bool SetWindowPos(ZOrder after, int x, int y, int cx, int cy, UINT flags);
    bool SetWindowPos(const Window* after, int x, int y, int cx, int cy, UINT flags);
    void BringWindowToTop();

    // ---- Visibility and state ----
    // Answers whether the window was visible before. SW_MINIMIZE hides a top-level window and
    // the visible windows it owns, and leaves it minimised (IsIconic) until it is shown or hidden
    // again; showing it again shows the windows its minimising hid.
    bool ShowWindow(int cmd);
    bool IsIconic() const { return (style_ & WS_MINIMIZE) != 0; }
    bool IsVisibleFlag() const { return (style_ & WS_VISIBLE) != 0; }
    bool IsWindowVisible() const;    // visible itself and every ancestor
    bool EnableWindow(bool enable);  // answers whether the window was disabled before
    bool IsWindowEnabled() const { return (style_ & WS_DISABLED) == 0; }

    // ---- Text and font ----
    void SetWindowText(const std::string& text);  // sends WM_SETTEXT
    std::string GetWindowText() const { return text_; }
    void SetFont(const gfx::Font& font, bool redraw = true);
    const gfx::Font& GetFont() const { return font_; }

    // ---- Region and cursor ----
    // Restricts the window to `region` (window coordinates); nullopt removes the restriction.
    void SetWindowRgn(std::optional<gfx::Region> region, bool redraw = true);
    const std::optional<gfx::Region>& GetWindowRgn() const { return region_; }
    void SetClassCursor(CursorShape shape) { cursor_ = shape; }
    CursorShape GetClassCursor() const { return cursor_; }

    // ---- Painting ----
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect* r, bool erase = true);  // null = the whole client area
    void ValidateRect(const Rect* r);
    void UpdateWindow();  // paints now when something is invalid
    bool NeedsPaint() const { return !invalid_.IsRectEmpty(); }
    Rect GetInvalidRect() const { return invalid_; }
    // The window's own picture (client size), as last painted.
    const gfx::Bitmap& Surface() const { return surface_; }
    // Pixels the window shows as they are, with the JPEG they were decoded from (a picture of a
    // question's pack): while the surface holds exactly these pixels, the display sends the
    // JPEG instead of encoding the surface (not while the JPEG is empty). Null clears it.
    void SetSurfaceSource(std::shared_ptr<const gfx::Bitmap> pixels,
                          std::shared_ptr<const std::string> jpeg);
    // The smallest rectangle (client coordinates) holding every pixel where the surface differs
    // from the source's, empty when it holds them exactly; nullopt without a source to send (none,
    // an emptied JPEG, or pixels of another size than the surface).
    std::optional<Rect> SurfaceChangesFromSource() const;
    // The source's JPEG and pixels (null without a source to send).
    std::shared_ptr<const std::string> SourceJpeg() const;
    const gfx::Bitmap* SourcePixels() const {
        return SourceJpeg() ? source_pixels_.get() : nullptr;
    }
    // The background the default erase fills with.
    void SetBackgroundColor(Color c) { background_ = c; }
    Color GetBackgroundColor() const { return background_; }
    // Counts changes of this window's picture; a top-level window's count also moves when any
    // descendant repaints, moves, shows or hides (the display fetches pictures by it).
    std::uint64_t GetVersion() const { return version_; }
    void BumpVersion();

    // ---- Messages and timers ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT SetTimer(UINT id, UINT elapse_ms);
    bool KillTimer(UINT id);

    // Handles one message. The default calls the typed handlers below, and DefWindowProc for
    // anything they do not cover.
    virtual LRESULT WindowProc(Message& msg);
    // What a window does with a message nobody handled.
    LRESULT DefWindowProc(Message& msg);
    // Sees every queued message bound for this window or a descendant before it is dispatched;
    // true = handled, the message goes no further.
    virtual bool PreTranslateMessage(Message& msg) { return false; }
    // A notification of this control, reflected from its parent (WM_COMMAND, WM_NOTIFY,
    // WM_DRAWITEM, scrolls). True = consumed: the parent does not see it.
    virtual bool OnChildNotify(Message& msg, LRESULT* result) { return false; }
    // Called after the window is gone; a window that owns itself may delete itself here.
    virtual void PostNcDestroy() {}
    // A button was pressed on the browser page that covers the client area: the page has the
    // press, the window only hears that it happened.
    virtual void OnPageButtonDown() {}

protected:
    // ---- Typed handlers: the defaults are the system's default behaviour ----
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual bool OnEraseBkgnd(gfx::Canvas& canvas);
    virtual void OnPaint(gfx::Canvas& canvas) {}
    virtual void OnMouseMove(UINT flags, Point pt) {}
    virtual void OnLButtonDown(UINT flags, Point pt) {}
    virtual void OnLButtonUp(UINT flags, Point pt) {}
    virtual void OnLButtonDblClk(UINT flags, Point pt) {}
    virtual void OnRButtonDown(UINT flags, Point pt) {}
    virtual void OnRButtonUp(UINT flags, Point pt) {}
    virtual void OnRButtonDblClk(UINT flags, Point pt) {}
    virtual void OnMouseHover(UINT flags, Point pt) {}
    virtual void OnMouseLeave() {}
    virtual void OnKeyDown(UINT vk, UINT repeat, UINT flags) {}
    virtual void OnKeyUp(UINT vk, UINT repeat, UINT flags) {}
    virtual void OnSysKeyDown(UINT vk, UINT repeat, UINT flags) {}
    virtual void OnChar(UINT ch, UINT repeat, UINT flags) {}
    virtual void OnTimer(UINT id) {}
    // WM_COMMAND that its control did not consume. True = handled.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam) { return false; }
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) { return false; }
    virtual void OnHScroll(int code, int pos, Window* bar) {}
    virtual void OnVScroll(int code, int pos, Window* bar) {}
    virtual void OnSetFocus(Hwnd old_focus) {}
    virtual void OnKillFocus(Hwnd new_focus) {}
    virtual void OnActivate(int state, Hwnd other) {}
    virtual void OnCaptureChanged(Hwnd new_capture) {}
    virtual void OnSize(int cx, int cy) {}
    virtual void OnMove(int x, int y) {}
    virtual void OnShowWindow(bool show) {}
    virtual void OnEnable(bool enable) {}
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnHotKey(int id, UINT mods, UINT vk) {}
    // Which part of the window a screen point is on: HTCLIENT by default (borderless windows).
    // HTCAPTION makes a press move the window, as on a title bar.
    virtual LRESULT OnNcHitTest(Point screen);

    // A control's notification to its parent: WM_COMMAND (id, code) sent at once.
    LRESULT NotifyParent(UINT code);
    // WM_NOTIFY with the header filled in.
    LRESULT NotifyParent(NMHDR& header);
    // The colour request of a control (WM_CTLCOLOR*): the parent (or the control itself, by
    // reflection) may set the canvas's colours and answer a background brush; null = default.
    const gfx::Brush* AskParentForColors(UINT message, gfx::Canvas& canvas);

    std::string text_;

private:
    friend class Desktop;
    friend class WindowTree;

    LRESULT ReflectToChild(Message& msg, bool* consumed);
    // Hides the visible top-level windows this one owns (its minimising), or shows again those
    // that it hid so.
    void ShowOwnedWindows(bool show);
    void PaintNow();
    void DestroyTree();

    Hwnd hwnd_ = kNoWindow;
    Hwnd parent_ = kNoWindow;     // children only
    Hwnd owner_ = kNoWindow;      // top-level only
    std::vector<Hwnd> children_;  // bottom to top
    std::uint32_t style_ = 0;
    std::uint32_t ex_style_ = 0;
    int id_ = 0;
    Rect rect_;
    gfx::Font font_;
    std::optional<gfx::Region> region_;
    CursorShape cursor_ = CursorShape::Arrow;
    Rect invalid_;
    bool erase_pending_ = false;
    gfx::Bitmap surface_;
    std::shared_ptr<const gfx::Bitmap> source_pixels_;
    std::shared_ptr<const std::string> source_jpeg_;
    Color background_ = 0xF0F0F0;
    bool destroying_ = false;
    bool hidden_with_owner_ = false;  // hidden because its owner was minimised
    bool in_destructor_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace plat::ui
