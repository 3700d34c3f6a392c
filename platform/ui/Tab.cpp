/*
 * Keeps a row of labels and one selected index, and draws each label as a box whose width follows
 * its text. GetItemRect supplies the geometry for both painting and hit testing, so a press lands
 * on the tab drawn there. The selection is -1 until the first item is inserted; after that
 * InsertItem, SetCurSel and presses move it, and of these a press alone notifies the parent.
 */
#include "platform/ui/Tab.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace plat::ui {

int Tab::InsertItem(int index, const std::string& text) {
    index = std::clamp(index, 0, GetItemCount());
    items_.insert(items_.begin() + index, text);
    if (cur_sel_ < 0) {
        cur_sel_ = 0;
    } else if (cur_sel_ >= index && GetItemCount() > 1) {
        // The selected tab moved one place to the right, so its index follows: with tab 1
        // selected, inserting at 0 makes it 2.
        ++cur_sel_;
    }
    Invalidate();
    return index;
}

int Tab::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) {
        return -1;
    }
    const int old = cur_sel_;
    cur_sel_ = index;
    Invalidate();
    return old;
}

int Tab::RowHeight() const {
    return gfx::Canvas::LineHeight(GetFont()) + 8;
}

Rect Tab::GetItemRect(int index) const {
    int x = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        const int w = gfx::Canvas::MeasureText(GetFont(), items_[static_cast<std::size_t>(i)]).cx +
                      2 * kPadding;
        if (i == index) {
            return Rect{x, 0, x + w, RowHeight()};
        }
        x += w;
    }
    return Rect{};
}

LRESULT Tab::WindowProc(Message& msg) {
    switch (msg.message) {
        case TCM_GETITEMCOUNT:
            return GetItemCount();
        case TCM_GETCURSEL:
            return cur_sel_;
        case TCM_SETCURSEL:
            return SetCurSel(static_cast<int>(msg.wParam));
        default:
            return Window::WindowProc(msg);
    }
}

void Tab::OnLButtonDown(UINT flags, Point pt) {
    for (int i = 0; i < GetItemCount(); ++i) {
        // The selected tab is passed over, so pressing it sends nothing.
        if (!GetItemRect(i).PtInRect(pt) || i == cur_sel_) {
            continue;
        }
        NMHDR changing;
        changing.code = TCN_SELCHANGING;
        if (NotifyParent(changing) != 0) {
            return;
        }
        // The selection moves before TCN_SELCHANGE goes out, so a handler that asks for the
        // current tab gets the new one.
        SetCurSel(i);
        NMHDR changed;
        changed.code = TCN_SELCHANGE;
        NotifyParent(changed);
        return;
    }
}

void Tab::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, GetBackgroundColor());
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    canvas.SetTextColor(RGB(0, 0, 0));
    for (int i = 0; i < GetItemCount(); ++i) {
        const Rect tab = GetItemRect(i);
        canvas.FillRect(tab, i == cur_sel_ ? RGB(255, 255, 255) : RGB(225, 225, 225));
        canvas.FrameRect(tab, RGB(172, 172, 172));
        canvas.DrawText(items_[static_cast<std::size_t>(i)], tab,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace plat::ui
