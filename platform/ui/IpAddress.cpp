/*
 * Holds an IPv4 address as four separately edited numbers and turns key presses, clicks and IPM_
 * messages into changes of them. Two arrays work in parallel: one has each field's value, the
 * other how many digits have been typed since the field got the focus, which decides whether a
 * digit replaces the value or extends it. Typing reports to the parent through Changed, while
 * SetAddress and ClearAddress only repaint.
 */
#include "platform/ui/IpAddress.h"

#include <algorithm>
#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

int IpAddress::GetAddress(std::uint32_t* address) const {
    std::uint32_t value = 0;
    int count = 0;
    for (int f : fields_) {
        value = (value << 8) | static_cast<std::uint32_t>(std::max(f, 0));
        count += f >= 0 ? 1 : 0;
    }
    *address = value;
    return count;
}

void IpAddress::SetAddress(std::uint32_t address) {
    for (int i = 0; i < 4; ++i) {
        // The shifts run 24, 16, 8, 0, so field 0 takes the high byte, matching GetAddress.
        fields_[static_cast<std::size_t>(i)] = static_cast<int>((address >> (24 - 8 * i)) & 0xFF);
        digits_[static_cast<std::size_t>(i)] = 0;
    }
    Invalidate();
}

void IpAddress::ClearAddress() {
    fields_.fill(-1);
    digits_.fill(0);
    Invalidate();
}

bool IpAddress::IsBlank() const {
    return std::all_of(fields_.begin(), fields_.end(), [](int f) { return f < 0; });
}

void IpAddress::SetFieldFocus(int field) {
    field_ = std::clamp(field, 0, 3);
    // Restarting the count makes the next digit replace the value already in the field instead of
    // being appended to it.
    digits_[static_cast<std::size_t>(field_)] = 0;
    Invalidate();
}

std::string IpAddress::FieldText(int field) const {
    const int f = fields_[static_cast<std::size_t>(std::clamp(field, 0, 3))];
    return f < 0 ? "" : std::to_string(f);
}

LRESULT IpAddress::WindowProc(Message& msg) {
    switch (msg.message) {
        case IPM_CLEARADDRESS:
            ClearAddress();
            return 0;
        case IPM_SETADDRESS:
            SetAddress(static_cast<std::uint32_t>(msg.lParam));
            return 0;
        case IPM_GETADDRESS: {
            std::uint32_t value = 0;
            const int count = GetAddress(&value);
            if (msg.lParam != 0) {
                *reinterpret_cast<std::uint32_t*>(msg.lParam) = value;
            }
            return count;
        }
        case IPM_ISBLANK:
            return IsBlank() ? 1 : 0;
        default:
            return Window::WindowProc(msg);
    }
}

void IpAddress::Changed(int field) {
    NMIPADDRESS nm;
    nm.hdr.code = IPN_FIELDCHANGED;
    nm.iField = field;
    nm.iValue = fields_[static_cast<std::size_t>(field)];
    NotifyParent(nm.hdr);
    Invalidate();
}

void IpAddress::OnChar(UINT ch, UINT repeat, UINT flags) {
    const auto f = static_cast<std::size_t>(field_);
    if (ch >= '0' && ch <= '9') {
        if (digits_[f] == 3) {
            // The last field has nowhere to pass a further digit on to, so it is dropped.
            if (field_ == 3) {
                return;
            }
            SetFieldFocus(field_ + 1);
            OnChar(ch, repeat, flags);
            return;
        }
        const int before = fields_[f];
        // Typing 2, 9, 9 gives 2, 29, then 299, which is stored as 255. The digit count still goes
        // to 3, so the focus moves on as for any three digits.
        const int typed = (digits_[f] == 0 ? 0 : fields_[f]) * 10 + static_cast<int>(ch - '0');
        fields_[f] = std::min(typed, 255);
        ++digits_[f];
        // Typing a value equal to the old one sends no notification.
        if (fields_[f] != before) {
            Changed(field_);
        }
        if (digits_[f] == 3 && field_ < 3) {
            SetFieldFocus(field_ + 1);
        }
    } else if (ch == '.' && field_ < 3 && digits_[f] > 0) {
        SetFieldFocus(field_ + 1);
    } else if (ch == VK_BACK) {
        if (fields_[f] >= 0) {
            // With 12 typed, Backspace leaves 1 and then blank. A value not typed since the field
            // got the focus has a count of 0 and is cleared at one stroke.
            fields_[f] = digits_[f] > 1 ? fields_[f] / 10 : -1;
            digits_[f] = std::max(digits_[f] - 1, 0);
            Changed(field_);
        } else if (field_ > 0) {
            SetFieldFocus(field_ - 1);
        }
    }
}

void IpAddress::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(GetSafeHwnd());
    // The lower limit of 4 keeps the division below from dividing by zero in an empty client area.
    // At a width of 200, x = 120 gives 480 / 200, field 2.
    const int width = std::max(GetClientRect().Width(), 4);
    SetFieldFocus(std::clamp(pt.x * 4 / width, 0, 3));
}

void IpAddress::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    canvas.FillRect(r, RGB(255, 255, 255));
    canvas.FrameRect(r, RGB(122, 122, 122));
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    canvas.SetTextColor(RGB(0, 0, 0));
    const int w = r.Width() / 4;
    for (int i = 0; i < 4; ++i) {
        const Rect cell{i * w, 0, (i + 1) * w, r.bottom};
        canvas.DrawText(FieldText(i), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (i < 3) {
            // The dot is centred in a box six pixels wide that straddles the border between two
            // cells.
            canvas.DrawText(".", Rect{cell.right - 3, 0, cell.right + 3, r.bottom},
                            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

}  // namespace plat::ui
