/*
 * Builds dialogs from a template and runs them either modally or modeless. DoModal creates the
 * window, disables the owner and waits in the desktop's modal loop on a shared completion, which
 * EndDialog or the window's destruction sets. A modeless dialog is merely hidden by EndDialog, and
 * can hold its owner disabled while it is shown. IsDialogMessage turns Tab into focus moves and
 * Enter and Escape into WM_COMMAND, whose OK and Cancel ids OnCommand passes to OnOK and OnCancel.
 */
#include "platform/ui/Dialog.h"

#include <algorithm>

#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

bool Dialog::CreateFromTemplate(Window* parent, bool visible) {
    const Size size = template_.PixelSize();
    const bool child = (template_.style & WS_CHILD) != 0;
    Rect r{0, 0, size.cx, size.cy};
    if (!child) {
        // Centred on the owner, or on the screen.
        Rect around{0, 0, Desktop::Get().GetScreenSize().cx, Desktop::Get().GetScreenSize().cy};
        if (parent != nullptr && parent->IsWindow()) {
            around = parent->GetTopLevel()->GetWindowRect();
        }
        // A dialog 300 wide over an owner at 100 that is 500 wide starts at 100 + (500 - 300) / 2
        // = 200. One larger than its owner sticks out equally on both sides.
        r.OffsetRect(around.left + (around.Width() - size.cx) / 2,
                     around.top + (around.Height() - size.cy) / 2);
    }
    // Created hidden whatever the template says, so that WM_INITDIALOG can fill the controls
    // before anything shows.
    std::uint32_t style = (template_.style & ~WS_VISIBLE) | (child ? WS_CHILD : WS_POPUP);
    if (!Create(parent, style, r)) {
        return false;
    }
    const bool give_focus = SendMessage(WM_INITDIALOG) != 0;
    // OnInitDialog may have destroyed the window.
    if (!IsWindow()) {
        return false;
    }
    focus_first_ = give_focus;
    if (visible) {
        ShowWindow(SW_SHOW);
    }
    FocusFirstControl();
    return true;
}

void Dialog::FocusFirstControl() {
    // NextTabStop counts visible controls only, so this does nothing until the dialog is shown;
    // DoModal calls it again after ShowWindow. With no tab stop the dialog itself takes the focus.
    if (focus_first_ && IsWindow() && IsWindowVisible()) {
        Window* first = NextTabStop(nullptr, false);
        Desktop::Get().SetFocus(first != nullptr ? first->GetSafeHwnd() : GetSafeHwnd());
    }
}

bool Dialog::CreateDialog(Window* parent) {
    return CreateFromTemplate(parent, false);
}

int Dialog::DoModal(Window* owner) {
    // An existing window or a modal run in progress is refused with -1, as is a failed creation.
    if (IsWindow() || modal_ != nullptr) {
        return -1;
    }
    Desktop& d = Desktop::Get();
    if (owner == nullptr) {
        owner = Window::FromHandle(d.GetActiveWindow());
    }
    Window* owner_top = owner != nullptr ? owner->GetTopLevel() : nullptr;
    // Kept as a handle because the owner may be destroyed while the loop runs.
    const Hwnd owner_handle = owner_top != nullptr ? owner_top->GetSafeHwnd() : kNoWindow;
    auto done = std::make_shared<ModalCompletion>();
    // Set before creation, so that EndDialog called from OnInitDialog already counts. The local
    // reference keeps the completion alive however modal_ changes.
    modal_ = done;
    // An owner that was already disabled, perhaps by an outer dialog, is neither disabled here nor
    // enabled at the end.
    const bool owner_was_enabled = owner_top != nullptr && owner_top->IsWindowEnabled();
    if (!CreateFromTemplate(owner_top, false)) {
        modal_.reset();
        return -1;
    }
    if (owner_was_enabled) {
        owner_top->EnableWindow(false);
    }
    // A dialog ended during OnInitDialog is never shown.
    if (!done->IsDone()) {
        ShowWindow(SW_SHOW);
        FocusFirstControl();
        d.GetBackend().OnModalDialog(*this);
    }
    const int result = d.RunModalLoop(done, IDCANCEL);
    // The owner comes back before the dialog goes, so that it is the one activated.
    if (owner_was_enabled) {
        if (Window* o = Window::FromHandle(owner_handle)) {
            o->EnableWindow(true);
        }
    }
    modal_.reset();
    DestroyWindow();
    return result;
}

// In a modal run this just records the result; DoModal destroys the window once the loop has
// returned.
void Dialog::EndDialog(int result) {
    if (modal_ != nullptr) {
        modal_->Complete(result);
    } else {
        ShowWindow(SW_HIDE);
    }
}

// Takes effect at once on a shown dialog, otherwise when WM_SHOWWINDOW arrives.
void Dialog::SetHoldsOwner(bool hold) {
    holds_owner_ = hold;
    HoldOwner(hold && IsWindow() && IsVisibleFlag());
}

// held_ names the window disabled here, which makes repeated calls harmless and ensures that only
// that window is enabled again. An owner found disabled is not taken over.
void Dialog::HoldOwner(bool hold) {
    if (hold && holds_owner_ && held_ == kNoWindow && !IsChild()) {
        Window* owner = GetOwner();
        Window* top = owner != nullptr ? owner->GetTopLevel() : nullptr;
        if (top != nullptr && top->IsWindowEnabled()) {
            held_ = top->GetSafeHwnd();
            top->EnableWindow(false);
        }
    } else if (!hold && held_ != kNoWindow) {
        const Hwnd held = held_;
        held_ = kNoWindow;
        if (Window* top = Window::FromHandle(held)) {
            top->EnableWindow(true);
        }
    }
}

LRESULT Dialog::WindowProc(Message& msg) {
    if (msg.message == WM_INITDIALOG) {
        return OnInitDialog() ? 1 : 0;
    }
    if (msg.message == WM_SHOWWINDOW) {
        HoldOwner(msg.wParam != 0);
    }
    if (msg.message == WM_DESTROY) {
        HoldOwner(false);
        if (modal_ != nullptr) {
            modal_->Complete(IDCANCEL);  // destroyed without EndDialog: its loop must still end
        }
    }
    return Window::WindowProc(msg);
}

bool Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only a click (or a menu or accelerator command) is the OK or Cancel command; the other
    // notifications of a control whose id happens to be IDOK or IDCANCEL (an edit box's
    // EN_SETFOCUS) are not.
    if (HIWORD(wParam) > 1) {
        return false;
    }
    switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return true;
        case IDCANCEL:
            OnCancel();
            return true;
        default:
            return false;
    }
}

// Looks at direct children in their stored order and wraps around: with three stops, going back
// from index 0 gives (0 + 3 - 1) % 3 = 2. If from is null or not a stop, the search starts at the
// first or last one.
Window* Dialog::NextTabStop(Window* from, bool backwards) const {
    std::vector<Window*> stops;
    for (Window* c : GetChildren()) {
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled()) {
            stops.push_back(c);
        }
    }
    if (stops.empty()) {
        return nullptr;
    }
    auto it = std::find(stops.begin(), stops.end(), from);
    if (it == stops.end()) {
        return backwards ? stops.back() : stops.front();
    }
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t i = it - stops.begin();
    i = backwards ? (i + n - 1) % n : (i + 1) % n;
    return stops[static_cast<std::size_t>(i)];
}

// True means the key has been used up here. Only WM_KEYDOWN for the dialog or a window inside it
// is considered.
bool Dialog::IsDialogMessage(Message& msg) {
    if (msg.message != WM_KEYDOWN || !IsWindow()) {
        return false;
    }
    Window* target = Window::FromHandle(msg.hwnd);
    if (target == nullptr || (target != this && !target->IsDescendantOf(this))) {
        return false;
    }
    switch (static_cast<int>(msg.wParam)) {
        case VK_TAB: {
            Window* focus = Window::FromHandle(Desktop::Get().GetFocus());
            // Only this dialog's own controls take part.
            if (focus != nullptr && focus->GetParent() != this) {
                focus = nullptr;
            }
            const bool back = Desktop::Get().GetKeyState(VK_SHIFT) < 0;
            if (Window* next = NextTabStop(focus, back)) {
                Desktop::Get().SetFocus(next->GetSafeHwnd());
            }
            return true;
        }
        case VK_RETURN: {
            int id = IDOK;
            Hwnd from = kNoWindow;
            for (Window* c : GetChildren()) {
                // The class name is checked because the same style bits mean other things on other
                // kinds of control. With no enabled default button, Enter sends IDOK with no
                // source window.
                if ((c->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
                    std::string_view(c->ClassName()) == "Button" && c->IsWindowEnabled()) {
                    id = c->GetDlgCtrlID();
                    from = c->GetSafeHwnd();
                    break;
                }
            }
            SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), static_cast<LPARAM>(from));
            return true;
        }
        case VK_ESCAPE:
            // BN_CLICKED is 0, so the command passes the high-word test in OnCommand.
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        default:
            return false;
    }
}

}  // namespace plat::ui
