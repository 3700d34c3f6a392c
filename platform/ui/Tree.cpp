/*
 * Keeps the items in one flat vector, each with its parent's handle, and derives rows and depth by
 * searching it. VisibleItems is the shared view of the rows: painting, presses and arrow keys use
 * its order, so row n is the same item for each of them. An item becomes selected through Select,
 * which asks the parent, stores the item, opens its ancestors and then reports the change.
 */
#include "platform/ui/Tree.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

const Tree::Item* Tree::Find(HTREEITEM h) const {
    for (const Item& item : items_) {
        if (item.handle == h) {
            return &item;
        }
    }
    return nullptr;
}

HTREEITEM Tree::InsertItem(const std::string& text, HTREEITEM parent) {
    if (parent != TVI_ROOT && Find(parent) == nullptr) {
        return 0;
    }
    // Siblings show in the order of the vector, so appending puts the item last under its parent.
    items_.push_back(Item{next_, parent, text});
    Invalidate();
    return next_++;
}

bool Tree::DeleteAllItems() {
    // next_ keeps counting, so a handle from before the clearing does not match an item added
    // later.
    items_.clear();
    selected_ = 0;
    Invalidate();
    return true;
}

bool Tree::Select(HTREEITEM item, UINT action) {
    // Selecting the current item again succeeds without notifying the parent.
    if (item == selected_) {
        return true;
    }
    // Zero passes this check and clears the selection.
    if (item != 0 && Find(item) == nullptr) {
        return false;
    }
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld = selected_;
    nm.itemNew = item;
    nm.hdr.code = TVN_SELCHANGING;
    if (NotifyParent(nm.hdr) != 0) {
        return false;
    }
    // Stored between the two notifications: a handler of TVN_SELCHANGING still sees the old item,
    // one of TVN_SELCHANGED the new.
    selected_ = item;
    // The selected item is shown: its ancestors open.
    for (HTREEITEM p = GetParentItem(item); p != 0; p = GetParentItem(p)) {
        Expand(p, true);
    }
    Invalidate();
    nm.hdr.code = TVN_SELCHANGED;
    NotifyParent(nm.hdr);
    return true;
}

bool Tree::SelectItem(HTREEITEM item) {
    return Select(item, TVC_UNKNOWN);
}

bool Tree::Expand(HTREEITEM item, bool expand) {
    for (Item& i : items_) {
        if (i.handle == item) {
            i.expanded = expand;
            Invalidate();
            return true;
        }
    }
    return false;
}

std::string Tree::GetItemText(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr ? i->text : "";
}

HTREEITEM Tree::GetParentItem(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr ? i->parent : 0;
}

int Tree::Depth(HTREEITEM h) const {
    int depth = 0;
    for (HTREEITEM p = GetParentItem(h); p != 0; p = GetParentItem(p)) {
        ++depth;
    }
    return depth;
}

void Tree::AddVisible(HTREEITEM parent, std::vector<HTREEITEM>& out) const {
    for (const Item& item : items_) {
        if (item.parent == parent) {
            out.push_back(item.handle);
            // A collapsed item cuts off its whole subtree, but the expanded flags below it are
            // kept and take effect again when it opens.
            if (item.expanded) {
                AddVisible(item.handle, out);
            }
        }
    }
}

std::vector<HTREEITEM> Tree::VisibleItems() const {
    std::vector<HTREEITEM> out;
    AddVisible(TVI_ROOT, out);
    return out;
}

int Tree::RowHeight() const {
    return gfx::Canvas::LineHeight(GetFont()) + 4;
}

void Tree::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(GetSafeHwnd());
    const auto rows = VisibleItems();
    // Rows have equal height and start at the top: with a height of 20, y = 45 gives row 2, the
    // third item.
    const int row = pt.y / RowHeight();
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        Select(rows[static_cast<std::size_t>(row)], TVC_BYMOUSE);
    }
}

void Tree::OnLButtonDblClk(UINT flags, Point pt) {
    // The press goes first because the toggle below acts on the selected item.
    OnLButtonDown(flags, pt);
    if (const Item* item = Find(selected_)) {
        Expand(selected_, !item->expanded);
    }
}

void Tree::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    const auto rows = VisibleItems();
    auto it = std::find(rows.begin(), rows.end(), selected_);
    switch (static_cast<int>(vk)) {
        case VK_DOWN:
            // No visible row is selected, so Down starts at the first one.
            if (it == rows.end() && !rows.empty()) {
                Select(rows.front(), TVC_BYKEYBOARD);
            } else if (it != rows.end() && it + 1 != rows.end()) {
                Select(*(it + 1), TVC_BYKEYBOARD);
            }
            break;
        case VK_UP:
            if (it != rows.end() && it != rows.begin()) {
                Select(*(it - 1), TVC_BYKEYBOARD);
            }
            break;
        case VK_RIGHT:
            Expand(selected_, true);
            break;
        case VK_LEFT:
            Expand(selected_, false);
            break;
        default:
            break;
    }
}

void Tree::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(255, 255, 255));
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    const int h = RowHeight();
    int y = 0;
    for (HTREEITEM item : VisibleItems()) {
        // Depth shifts the left edge of the row, highlight included: depth 2 starts at 2 * 16 + 2
        // = 34.
        const Rect row{Depth(item) * kIndent + 2, y, r.right, y + h};
        if (item == selected_) {
            canvas.FillRect(row, RGB(0, 120, 215));
        }
        canvas.SetTextColor(item == selected_ ? RGB(255, 255, 255) : RGB(0, 0, 0));
        // DT_NOPREFIX keeps an & in the text as a plain character.
        canvas.DrawText(GetItemText(item), row, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        y += h;
    }
}

}  // namespace plat::ui
