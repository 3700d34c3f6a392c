/*
 * Shows a scrolled column of strings with at most one selected. Clicks and arrow keys go through
 * Select, which ignores rows that don't exist and notifies the parent; programs and LB_ messages
 * reach SetCurSel directly, which scrolls the row into view but stays silent. Drawing and hit
 * testing both count rows from top_ in steps of ItemHeight, so the two must change together.
 */
#include "platform/ui/ListBox.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

int ListBox::AddString(const std::string& text) {
    items_.push_back(text);
    Invalidate();
    return GetCount() - 1;
}

void ListBox::ResetContent() {
    items_.clear();
    cur_sel_ = -1;
    top_ = 0;
    Invalidate();
}

int ListBox::SetCurSel(int index) {
    if (index < 0 || index >= GetCount()) {
        cur_sel_ = -1;
        Invalidate();
        return static_cast<int>(LB_ERR);
    }
    cur_sel_ = index;
    // Only whole rows count, with at least one so that a very low box can still scroll. With 5
    // rows and top_ at 0, selecting item 7 sets top_ to 3, which makes it the last full row.
    const int rows = std::max(GetClientRect().Height() / ItemHeight(), 1);
    if (cur_sel_ < top_) {
        top_ = cur_sel_;
    } else if (cur_sel_ >= top_ + rows) {
        top_ = cur_sel_ - rows + 1;
    }
    Invalidate();
    return index;
}

std::string ListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)] : "";
}

int ListBox::ItemHeight() const {
    return gfx::Canvas::LineHeight(GetFont()) + 2;
}

void ListBox::Select(int index) {
    // Because bad indexes are dropped here, an arrow key at either end of the list, or a click
    // below the last item, keeps the current selection.
    if (index < 0 || index >= GetCount() || index == cur_sel_) {
        return;
    }
    SetCurSel(index);
    if (GetStyle() & LBS_NOTIFY) {
        NotifyParent(LBN_SELCHANGE);
    }
}

LRESULT ListBox::WindowProc(Message& msg) {
    switch (msg.message) {
        case LB_ADDSTRING:
            return AddString(msg.lParam != 0 ? reinterpret_cast<const char*>(msg.lParam) : "");
        case LB_RESETCONTENT:
            ResetContent();
            return 0;
        case LB_SETCURSEL:
            // Passing through the signed type keeps a wParam of -1 negative, so it clears the
            // selection.
            return SetCurSel(static_cast<int>(static_cast<std::intptr_t>(msg.wParam)));
        case LB_GETCURSEL:
            return cur_sel_ < 0 ? LB_ERR : cur_sel_;
        case LB_GETCOUNT:
            return GetCount();
        default:
            return Window::WindowProc(msg);
    }
}

void ListBox::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(GetSafeHwnd());
    Select(top_ + pt.y / ItemHeight());
}

void ListBox::OnLButtonDblClk(UINT flags, Point pt) {
    // The second press of a double click comes as this message in place of a button-down, so the
    // focus and selection work is done here first, and LBN_SELCHANGE can precede LBN_DBLCLK.
    OnLButtonDown(flags, pt);
    if ((GetStyle() & LBS_NOTIFY) && cur_sel_ >= 0) {
        NotifyParent(LBN_DBLCLK);
    }
}

void ListBox::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    if (vk == VK_DOWN) {
        Select(cur_sel_ < 0 ? 0 : cur_sel_ + 1);
    } else if (vk == VK_UP) {
        Select(cur_sel_ < 0 ? 0 : cur_sel_ - 1);
    }
}

void ListBox::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(255, 255, 255));
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    const int h = ItemHeight();
    // The loop also draws a last row that is only partly visible, though SetCurSel doesn't count
    // it as a full one.
    for (int i = top_; i < GetCount() && (i - top_) * h < r.bottom; ++i) {
        const Rect row{0, (i - top_) * h, r.right, (i - top_ + 1) * h};
        if (i == cur_sel_) {
            canvas.FillRect(row, RGB(0, 120, 215));
        }
        canvas.SetTextColor(i == cur_sel_ ? RGB(255, 255, 255) : RGB(0, 0, 0));
        Rect text = row;
        text.left += 2;
        canvas.DrawText(items_[static_cast<std::size_t>(i)], text,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The frame is drawn last, as the row fills reach the edges and would cover it.
    canvas.FrameRect(r, RGB(130, 135, 144));
}

}  // namespace plat::ui
