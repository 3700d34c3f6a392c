#pragma once
// A minimal tree view: items under items, expanded or collapsed, one selected. Every change of
// the selection, by a press on a row, by the arrow keys or by SelectItem, goes to the parent as
// TVN_SELCHANGING (a non-zero answer keeps the old item) and then TVN_SELCHANGED.

#include <string>
#include <vector>

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Tree : public Window {
public:
    static constexpr int kIndent = 16;

    // Adds an item at the end of `parent`'s children (TVI_ROOT for the top); 0 when the parent
    // is not an item of this tree.
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT);
    bool DeleteAllItems();
    HTREEITEM GetSelectedItem() const { return selected_; }
    bool SelectItem(HTREEITEM item);
    bool Expand(HTREEITEM item, bool expand);
    std::string GetItemText(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // The rows shown now, top to bottom.
    std::vector<HTREEITEM> VisibleItems() const;
    int RowHeight() const;

    const char* ClassName() const override { return "SysTreeView32"; }
    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnLButtonDblClk(UINT flags, Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;

private:
    struct Item {
        HTREEITEM handle;
        HTREEITEM parent;
        std::string text;
        bool expanded = false;
    };
    const Item* Find(HTREEITEM h) const;
    bool Select(HTREEITEM item, UINT action);
    int Depth(HTREEITEM h) const;
    void AddVisible(HTREEITEM parent, std::vector<HTREEITEM>& out) const;

    std::vector<Item> items_;
    HTREEITEM next_ = 1;
    HTREEITEM selected_ = 0;
};

}  // namespace plat::ui
