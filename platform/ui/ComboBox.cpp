/*
 * Joins an edit field, a drop-down list and a button strip into one control that owns the items
 * and the selection. The field and the list pass their keys and clicks back here, and the combo
 * box changes the selection, rewrites the field and notifies the parent. Text written by the
 * program is bracketed by setting_text_, which keeps it from being taken for typing, while real
 * typing clears the selection. The list window is made at the first drop, holds the mouse capture
 * while open and is only hidden on closing. A parent's handler may destroy the control, so code
 * that goes on after a notification checks IsWindow again.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

// Only the objects exist from here on. The field gets its window in OnCreate and the list at its
// first drop, which is why other methods ask IsWindow before using them.
ComboBox::ComboBox()
    : edit_(std::make_unique<ComboEdit>(*this)), list_(std::make_unique<ComboList>(*this)) {}

ComboBox::~ComboBox() {
    // The children go before the members that hold them.
    list_->DestroyWindow();
    // Done here and not left to the base destructor: OnDestroy still resolves to this class, and
    // the list it uses is still there.
    DestroyWindow();
}

int ComboBox::ButtonWidth() const {
    // Capped by the control's width, so the field's width can't go negative: a control 10 wide is
    // all button, with a field of width 0.
    return std::min(17, GetClientRect().Width());
}

int ComboBox::OnCreate() {
    // A drop-down combo box is created with the height of its field and its list together; it
    // shows the field alone, the list only while it is dropped.
    const std::uint32_t kind = GetStyle() & 0x3;
    if ((kind == CBS_DROPDOWN || kind == CBS_DROPDOWNLIST) &&
        GetClientRect().Height() > kFieldHeight) {
        SetWindowPos(ZOrder::Top, 0, 0, GetClientRect().Width(), kFieldHeight,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    // Read again, since the height may just have changed.
    const Rect r = GetClientRect();
    std::uint32_t style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    // The field stops short of the button strip, so clicks on the strip reach the combo box
    // itself.
    if (!edit_->Create(this, style, Rect{0, 0, r.Width() - ButtonWidth(), r.Height()}, {},
                       kEditId)) {
        return -1;
    }
    edit_->SetFont(GetFont(), false);
    return 0;
}

void ComboBox::OnDestroy() {
    // Reset directly and not through ShowDropDown, so no CBN_CLOSEUP goes out while the window is
    // being destroyed.
    dropped_ = false;
    list_->DestroyWindow();
}

void ComboBox::OnSize(int cx, int cy) {
    // The resize in OnCreate comes before the field has a window.
    if (edit_->IsWindow()) {
        edit_->MoveWindow(0, 0, cx - ButtonWidth(), cy);
    }
}

void ComboBox::OnSetFocus(Hwnd old) {
    if (edit_->IsWindow()) {
        Desktop::Get().SetFocus(edit_->GetSafeHwnd());
    }
}

LRESULT ComboBox::WindowProc(Message& msg) {
    switch (msg.message) {
        case CB_ADDSTRING:
            return AddString(msg.lParam != 0 ? reinterpret_cast<const char*>(msg.lParam) : "");
        case CB_INSERTSTRING:
            // Signed on the way to int, so that -1, meaning the end of the list, survives the
            // unsigned wParam.
            return InsertString(static_cast<int>(static_cast<std::intptr_t>(msg.wParam)),
                                msg.lParam != 0 ? reinterpret_cast<const char*>(msg.lParam) : "");
        case CB_DELETESTRING:
            return DeleteString(static_cast<int>(msg.wParam));
        case CB_RESETCONTENT:
            ResetContent();
            return 0;
        case CB_GETCOUNT:
            return GetCount();
        case CB_GETCURSEL:
            return cur_sel_;
        case CB_SETCURSEL:
            return SetCurSel(static_cast<int>(static_cast<std::intptr_t>(msg.wParam)));
        case CB_GETLBTEXTLEN: {
            std::string text;
            return GetLBText(static_cast<int>(msg.wParam), &text)
                       ? static_cast<LRESULT>(text.size())
                       : CB_ERR;
        }
        case CB_SHOWDROPDOWN:
            ShowDropDown(msg.wParam != 0);
            return 1;
        case CB_GETDROPPEDSTATE:
            return dropped_ ? 1 : 0;
        case WM_SETTEXT:
            if (edit_->IsWindow()) {
                // The flag silences the field's change notification, so the selection stays even
                // if the new text differs from the selected item.
                setting_text_ = true;
                edit_->SetWindowText(msg.lParam != 0 ? reinterpret_cast<const char*>(msg.lParam)
                                                     : "");
                setting_text_ = false;
            }
            return 1;
        default:
            return Window::WindowProc(msg);
    }
}

int ComboBox::AddString(const std::string& text) {
    return InsertString(-1, text);
}

int ComboBox::InsertString(int index, const std::string& text) {
    // An index out of range at either end appends, which is what AddString relies on.
    if (index < 0 || index > GetCount()) {
        index = GetCount();
    }
    items_.insert(items_.begin() + index, text);
    // Keeps the selection on the same item: with item 2 selected, an insertion at 1 makes it 3. No
    // selection, -1, is below every valid index and stays.
    if (cur_sel_ >= index) {
        ++cur_sel_;
    }
    return index;
}

int ComboBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) {
        return CB_ERR;
    }
    items_.erase(items_.begin() + index);
    // Deleting the selected item leaves none selected but doesn't touch the field's text. With
    // item 3 selected, deleting item 1 makes it 2.
    if (cur_sel_ == index) {
        cur_sel_ = -1;
    } else if (cur_sel_ > index) {
        --cur_sel_;
    }
    return GetCount();
}

void ComboBox::ResetContent() {
    items_.clear();
    cur_sel_ = -1;
    ShowSelectionInEdit();
}

// Sends no CBN_SELCHANGE. An index of -1 clears the selection and, as in Win32, returns CB_ERR
// although nothing failed; an index out of range clears it too.
int ComboBox::SetCurSel(int index) {
    if (index < -1 || index >= GetCount()) {
        cur_sel_ = -1;
        ShowSelectionInEdit();
        return CB_ERR;
    }
    cur_sel_ = index;
    ShowSelectionInEdit();
    return index < 0 ? CB_ERR : index;
}

bool ComboBox::GetLBText(int index, std::string* out) const {
    if (index < 0 || index >= GetCount()) {
        return false;
    }
    *out = items_[static_cast<std::size_t>(index)];
    return true;
}

std::string ComboBox::GetEditText() const {
    return edit_->GetWindowText();
}

void ComboBox::ShowSelectionInEdit() {
    if (!edit_->IsWindow()) {
        return;
    }
    // Without the flag the field's EN_CHANGE would come back through OnCommand and reset cur_sel_
    // to -1, undoing the selection being shown.
    setting_text_ = true;
    edit_->SetWindowText(cur_sel_ >= 0 ? items_[static_cast<std::size_t>(cur_sel_)] : "");
    edit_->SetSel(0, -1);
    setting_text_ = false;
}

// In screen coordinates, right below the control and equally wide. An empty list still gets one
// row, and the 2 is the frame's top and bottom line: three items at 18 pixels make 56.
Rect ComboBox::ListRect() const {
    const Rect me = GetWindowRect();
    const int rows = std::clamp(GetCount(), 1, kMaxVisibleItems);
    return Rect{me.left, me.bottom, me.right, me.bottom + rows * list_->ItemHeight() + 2};
}

void ComboBox::ShowDropDown(bool show) {
    if (show == dropped_ || !IsWindow()) {
        return;
    }
    Desktop& d = Desktop::Get();
    if (show) {
        // Sent before the list is measured, so a parent that fills the items in its handler gets a
        // list of the right height.
        NotifyParent(CBN_DROPDOWN);
        if (!IsWindow()) {
            return;
        }
        dropped_ = true;
        // Kept for Escape, which goes back to it.
        sel_at_drop_ = cur_sel_;
        if (!list_->IsWindow()) {
            list_->Create(this, WS_POPUP, ListRect(), {}, 0, WS_EX_TOPMOST);
        } else {
            // The control may have moved, or its item count changed, since the last drop.
            list_->MoveWindow(ListRect());
        }
        // Shown without activation, so the keyboard stays with the field, whose keys steer the
        // list.
        list_->ShowWindow(SW_SHOWNA);
        // With the capture, a press outside the list arrives there too, and OnListChoice takes it
        // as a cancel.
        d.SetCapture(list_->GetSafeHwnd());
        Invalidate();
    } else {
        dropped_ = false;
        // Released only if the list still holds it, so as not to take it from a window that
        // captured the mouse since.
        if (d.GetCapture() == list_->GetSafeHwnd()) {
            d.ReleaseCapture();
        }
        list_->ShowWindow(SW_HIDE);
        Invalidate();
        NotifyParent(CBN_CLOSEUP);
    }
}

// Ends a drop. A valid index is selected and shown before the parent hears of it: CBN_SELCHANGE
// only if the item is a new one, then CBN_SELENDOK. Any other index sends CBN_SELENDCANCEL.
// Closing comes last, so CBN_CLOSEUP follows them.
void ComboBox::OnListChoice(int index) {
    if (!dropped_) {
        return;
    }
    if (index >= 0 && index < GetCount()) {
        const bool changed = index != cur_sel_;
        cur_sel_ = index;
        ShowSelectionInEdit();
        if (changed) {
            NotifyParent(CBN_SELCHANGE);
        }
        if (IsWindow()) {
            NotifyParent(CBN_SELENDOK);
        }
    } else if (IsWindow()) {
        NotifyParent(CBN_SELENDCANCEL);
    }
    if (IsWindow()) {
        ShowDropDown(false);
    }
}

void ComboBox::StepSelection(int delta) {
    if (GetCount() == 0) {
        return;
    }
    // With nothing selected either direction picks the first item. Otherwise the step stops at the
    // ends without wrapping: with five items, down from 4 stays at 4 and sends nothing.
    const int next = cur_sel_ < 0 ? 0 : std::clamp(cur_sel_ + delta, 0, GetCount() - 1);
    if (next == cur_sel_) {
        return;
    }
    cur_sel_ = next;
    ShowSelectionInEdit();
    if (list_->IsWindow()) {
        // While no row is under the pointer, the list highlights cur_sel_, which has just moved.
        list_->Invalidate();
    }
    NotifyParent(CBN_SELCHANGE);
}

void ComboBox::OnEditKey(UINT vk) {
    switch (static_cast<int>(vk)) {
        case VK_UP:
            StepSelection(-1);
            break;
        case VK_DOWN:
            // A negative key state means the key is down: Alt+Down opens or closes the list and
            // Down alone steps.
            if (Desktop::Get().GetKeyState(VK_MENU) < 0) {
                ShowDropDown(!dropped_);
            } else {
                StepSelection(1);
            }
            break;
        case VK_F4:
            ShowDropDown(!dropped_);
            break;
        case VK_RETURN:
            if (dropped_) {
                // With nothing selected this passes -1, so Enter then closes the list as a cancel.
                OnListChoice(cur_sel_);
            }
            break;
        case VK_ESCAPE:
            if (dropped_) {
                // Arrow keys change the selection while the list is open, so it is put back before
                // the cancel is sent. This sends no further CBN_SELCHANGE.
                cur_sel_ = sel_at_drop_;
                ShowSelectionInEdit();
                OnListChoice(-1);
            }
            break;
        default:
            break;
    }
}

bool ComboBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The edit field's own notifications become the combo box's.
    if (LOWORD(wParam) != kEditId || static_cast<Hwnd>(lParam) != edit_->GetSafeHwnd()) {
        return false;
    }
    switch (static_cast<UINT>(HIWORD(wParam))) {
        case EN_UPDATE:
            if (!setting_text_) {
                NotifyParent(CBN_EDITUPDATE);
            }
            return true;
        case EN_CHANGE:
            if (!setting_text_) {
                cur_sel_ = -1;  // the text is the learner's now, not an item
                NotifyParent(CBN_EDITCHANGE);
            }
            return true;
        case EN_SETFOCUS:
            NotifyParent(CBN_SETFOCUS);
            return true;
        case EN_KILLFOCUS:
            NotifyParent(CBN_KILLFOCUS);
            return true;
        default:
            // Other codes from the field end here, so the parent sees only CBN_ notifications from
            // it.
            return true;
    }
}

void ComboBox::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(edit_->GetSafeHwnd());
    const Rect r = GetClientRect();
    // The rest of the control is covered by the field, which gets its own clicks.
    if (pt.x >= r.right - ButtonWidth()) {
        ShowDropDown(!dropped_);
    }
}

void ComboBox::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    const Rect button{r.right - ButtonWidth(), 0, r.right, r.bottom};
    canvas.FillRect(button, dropped_ ? RGB(204, 228, 247) : RGB(240, 240, 240));
    canvas.FrameRect(r, RGB(122, 122, 122));
    // The arrow: a small triangle pointing down.
    const Point c = button.CenterPoint();
    const Point arrow[] = {{c.x - 3, c.y - 1}, {c.x + 4, c.y - 1}, {c.x, c.y + 3}};
    canvas.SelectPen(gfx::Pen::Solid(RGB(0, 0, 0)));
    canvas.SelectBrush(gfx::Brush::Solid(RGB(0, 0, 0)));
    canvas.Polygon(arrow);
}

// ---- The edit field and the list ----

void ComboEdit::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    // These keys go to the combo box alone; the field's own handling never sees them.
    switch (static_cast<int>(vk)) {
        case VK_UP:
        case VK_DOWN:
        case VK_F4:
        case VK_RETURN:
        case VK_ESCAPE:
            combo_.OnEditKey(vk);
            return;
        default:
            Edit::OnKeyDown(vk, repeat, flags);
    }
}

int ComboList::ItemHeight() const {
    return gfx::Canvas::LineHeight(GetFont()) + 2;
}

int ComboList::ItemAt(Point client) const {
    if (!GetClientRect().PtInRect(client)) {
        return -1;
    }
    // The 1 is the frame's top line, matching the rows in OnPaint. At 18 pixels a row, y = 18
    // gives row 0 and y = 19 row 1; with three items the bottom line, y = 55, gives 3, which is no
    // item and becomes -1.
    const int index = (client.y - 1) / ItemHeight();
    return index >= 0 && index < combo_.GetCount() ? index : -1;
}

void ComboList::OnMouseMove(UINT flags, Point pt) {
    // Becomes -1 when the pointer leaves the list, and the highlight returns to the selected item.
    const int hot = ItemAt(pt);
    if (hot != hot_) {
        hot_ = hot;
        Invalidate();
    }
}

void ComboList::OnLButtonDown(UINT flags, Point pt) {
    combo_.OnListChoice(ItemAt(pt));
}

void ComboList::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(255, 255, 255));
    canvas.FrameRect(r, RGB(100, 100, 100));
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    const int h = ItemHeight();
    const auto& items = combo_.Items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Must stay in step with ItemAt, or a click would choose another row than the one drawn
        // there.
        const Rect row{1, 1 + i * h, r.right - 1, 1 + (i + 1) * h};
        const bool selected = i == (hot_ >= 0 ? hot_ : combo_.GetCurSel());
        if (selected) {
            canvas.FillRect(row, RGB(0, 120, 215));
        }
        canvas.SetTextColor(selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
        Rect text = row;
        text.left += 2;
        // DT_NOPREFIX shows an & in an item as it is, instead of underlining the next letter.
        canvas.DrawText(items[static_cast<std::size_t>(i)], text,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

}  // namespace plat::ui
