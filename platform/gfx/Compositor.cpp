#include "platform/gfx/Compositor.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {

void DrawSurfaces(Bitmap& target, Point origin, std::span<const Surface* const> surfaces) {
    std::vector<const Surface*> order;
    for (const Surface* s : surfaces) {
        if (s != nullptr && s->visible && !s->Pixels().IsEmpty() && !s->rect.IsRectEmpty()) {
            order.push_back(s);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Surface* a, const Surface* b) { return a->z < b->z; });

    Canvas canvas(target);
    for (const Surface* s : order) {
        // Everything in target coordinates.
        Rect area = Rect::FromPointSize(s->rect.TopLeft() - origin,
                                        {std::min(s->rect.Width(), s->Pixels().Width()),
                                         std::min(s->rect.Height(), s->Pixels().Height())});
        const bool shaped = s->region.has_value() || s->clip.has_value();
        if (shaped) {
            Region visible(area);
            if (s->region) {
                Region shape = *s->region;
                shape.Offset(area.TopLeft());
                visible = visible.Intersect(shape);
            }
            if (s->clip) {
                Region clip = *s->clip;
                clip.Offset(Point{} - origin);
                visible = visible.Intersect(clip);
            }
            canvas.SelectClipRegion(visible);
        } else {
            canvas.ClearClip();
        }
        canvas.AlphaBlend(area.TopLeft(), s->Pixels(), {0, 0, area.Width(), area.Height()});
    }
}

Bitmap Compose(const Surface& root, std::span<const Surface* const> descendants) {
    const Rect& r = root.rect;
    Bitmap out;
    if (root.Pixels().GetSize() == r.Size()) {
        out = root.Pixels();  // the common case: one copy, no clearing first
    } else if (Bitmap::IsValidSize(std::max(0, r.Width()), std::max(0, r.Height()))) {
        out = Bitmap(std::max(0, r.Width()), std::max(0, r.Height()));
        Canvas(out).BitBlt({0, 0}, root.Pixels(), {0, 0, r.Width(), r.Height()});
    }
    if (out.IsEmpty()) {
        return out;
    }
    std::vector<const Surface*> layers(descendants.begin(), descendants.end());
    DrawSurfaces(out, r.TopLeft(), layers);
    if (root.region) {
        for (const Rect& hole : Region(out.Bounds()).Subtract(*root.region).Rects()) {
            for (int y = hole.top; y < hole.bottom; ++y) {
                std::fill(out.Row(y) + hole.left, out.Row(y) + hole.right, 0u);
            }
        }
    }
    return out;
}

Bitmap Snapshot(const Rect& area, std::span<const Surface* const> topLevels, Color background) {
    Bitmap out;
    if (!out.Create(std::max(0, area.Width()), std::max(0, area.Height()), background)) {
        return out;
    }
    DrawSurfaces(out, area.TopLeft(), topLevels);
    return out;
}

}  // namespace plat::gfx
