/*
 * Builds pictures from the windows' own surfaces. Render paints a window tree, gathers its
 * descendants into a flat list and has the compositor merge them; Snapshot does this for each
 * visible top-level window and lays a dragged image over them. DisplayList walks the same windows
 * in the same order but carries no pixels.
 */
#include "platform/ui/Screen.h"

#include <memory>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Compositor.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

// Paints a parent before its children; a hidden child ends the descent, so its subtree stays
// unpainted.
void PaintTree(Window& w) {
    w.UpdateWindow();
    for (Window* c : w.GetChildren()) {
        if (c->IsVisibleFlag()) {
            PaintTree(*c);
        }
    }
}

// Collects the visible non-HTML descendants of `w` in drawing order, with their rectangles in
// the root's coordinates and clipped to what their ancestors leave visible.
void Collect(const Window& w, Point origin, const Rect& visible,
             std::vector<std::unique_ptr<gfx::Surface>>& out) {
    for (Window* c : w.GetChildren()) {
        // Skipping a child here also drops its whole subtree, even visible non-HTML windows inside
        // it.
        if (!c->IsVisibleFlag() || c->IsHtml()) {
            continue;
        }
        Rect r = c->GetRect();
        r.OffsetRect(origin);
        auto s = std::make_unique<gfx::Surface>();
        s->bitmap = c->Surface();
        s->rect = r;
        // A child is appended before its own children, so the list size numbers them 1, 2, 3 with
        // descendants above their parent.
        s->z = static_cast<int>(out.size()) + 1;
        s->region = c->GetWindowRgn();
        // The rectangle keeps its full size and the clip does the cutting: a child spanning 80 to
        // 120 in an area visible up to 100 stays 40 wide but shows 20.
        s->clip = gfx::Region(visible);
        Rect inner;
        inner.IntersectRect(visible, r);
        out.push_back(std::move(s));
        if (!inner.IsRectEmpty()) {
            Collect(*c, r.TopLeft(), inner, out);
        }
    }
}

}  // namespace

std::vector<Screen::Entry> Screen::DisplayList() {
    std::vector<Entry> out;
    int z = 0;
    for (Window* w : Desktop::Get().VisibleTopLevels()) {
        out.push_back(
            Entry{w->GetSafeHwnd(), w->GetWindowRect(), z++, w->IsHtml(), w->GetVersion()});
    }
    return out;
}

gfx::Bitmap Screen::Render(Window& window) {
    if (!window.IsWindow()) {
        return {};
    }
    PaintTree(window);
    gfx::Surface root;
    root.bitmap = window.Surface();
    root.rect = window.GetClientRect();
    root.region = window.GetWindowRgn();
    // A bitmap that does not match the client size is replaced, so the root's picture and
    // rectangle agree.
    if (root.bitmap.GetSize() != root.rect.Size()) {
        root.bitmap = gfx::Bitmap(root.rect.Width(), root.rect.Height());
    }
    std::vector<std::unique_ptr<gfx::Surface>> owned;
    Collect(window, Point{0, 0}, root.rect, owned);
    // These pointers borrow from `owned`, which must outlive the Compose call.
    std::vector<const gfx::Surface*> descendants;
    descendants.reserve(owned.size());
    for (const auto& s : owned) {
        descendants.push_back(s.get());
    }
    return gfx::Compose(root, descendants);
}

gfx::Bitmap Screen::Snapshot(Color background) {
    std::vector<std::unique_ptr<gfx::Surface>> owned;
    int z = 0;
    for (Window* w : Desktop::Get().VisibleTopLevels()) {
        auto s = std::make_unique<gfx::Surface>();
        s->bitmap = Render(*w);
        s->rect = w->GetWindowRect();
        s->z = z++;
        owned.push_back(std::move(s));
    }
    const DragImage& drag = Desktop::Get().Drag();
    if (drag.dragging && drag.shown && !drag.image.IsEmpty()) {
        auto s = std::make_unique<gfx::Surface>();
        s->bitmap = drag.image;
        s->rect = Rect::FromPointSize(drag.ImageOrigin(), drag.image.GetSize());
        // Continues the windows' numbering, which puts the dragged image above them.
        s->z = z++;
        owned.push_back(std::move(s));
    }
    std::vector<const gfx::Surface*> tops;
    for (const auto& s : owned) {
        tops.push_back(s.get());
    }
    return gfx::Snapshot(Desktop::Get().GetScreenSize(), tops, background);
}

}  // namespace plat::ui
