/*
 * Runs a modal message box: it disables the owner's top-level window, has the backend show the
 * box, and loops until an answer arrives. The button rules come from one table, which supplies the
 * default answer, the cancelling answer and the check on what came back. ModalOwner ties the
 * disabling to a scope, so the window comes back however MessageBox is left.
 */
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

#include "platform/ui/BusyWork.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

namespace {

const std::vector<int>& Buttons(UINT type) {
    static const std::vector<int> kCancelOnly = {IDCANCEL};
    // This type's number lies outside the table below, so it is handled before the lookup; other
    // numbers past the table fall back to a lone OK.
    if ((type & MB_TYPEMASK) == MB_CANCELONLY) {
        return kCancelOnly;
    }
    static const std::vector<int> kButtons[] = {
        {IDOK},        {IDOK, IDCANCEL},    {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO}, {IDRETRY, IDCANCEL},
    };
    const UINT kind = type & MB_TYPEMASK;
    return kind < std::size(kButtons) ? kButtons[kind] : kButtons[0];
}

}  // namespace

int DefaultMessageBoxButton(UINT type) {
    const auto& buttons = Buttons(type);
    // The default-button bits hold a zero-based index once shifted: 0x100 gives 1, the second
    // button. An index past the last button is cut to the last.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[std::min(index, buttons.size() - 1)];
}

int CancelMessageBoxButton(UINT type) {
    for (int button : {IDCANCEL, IDNO, IDABORT}) {
        if (IsMessageBoxButton(type, button)) {
            return button;
        }
    }
    return IDOK;
}

bool IsMessageBoxButton(UINT type, int button) {
    const auto& buttons = Buttons(type);
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

int MessageBox(Hwnd owner, const std::string& text, const std::string& caption, UINT type) {
    Desktop& d = Desktop::Get();
    if (!d.OnUiThread()) {
        // Work running under a busy box asks the UI thread to show its box.
        if (std::optional<int> relayed = RelayBusyBox(owner, text, caption, type)) {
            return *relayed;
        }
    }
    ModalOwner modal(owner);
    MessageBoxRequest request{owner, text, caption, type};
    // The completion is shared between the backend, which gets it with the request, and the loop
    // that waits on it.
    auto done = std::make_shared<ModalCompletion>();
    d.GetBackend().ShowMessageBox(request, done);
    int answer = d.RunModalLoop(done, CancelMessageBoxButton(type));
    // An answer that is not a button of this box (a stalled loop, a confused display) counts
    // as the default button.
    if (!IsMessageBoxButton(type, answer)) {
        answer = DefaultMessageBoxButton(type);
    }
    return answer;
}

ModalOwner::ModalOwner(Hwnd owner) {
    Window* owner_window = Window::FromHandle(owner);
    Window* top = owner_window != nullptr ? owner_window->GetTopLevel() : nullptr;
    // A window that is already disabled is left alone and not recorded, so the inner of two nested
    // boxes doesn't enable it while the outer is still open.
    if (top != nullptr && top->IsWindowEnabled()) {
        top_ = top->GetSafeHwnd();
        top->EnableWindow(false);
    }
}

ModalOwner::~ModalOwner() {
    // The window is looked up again by handle because it may have been destroyed while the box was
    // open.
    if (Window* top = Window::FromHandle(top_)) {
        top->EnableWindow(true);
        Desktop::Get().SetActiveWindow(top_);
    }
}

}  // namespace plat::ui
