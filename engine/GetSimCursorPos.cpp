/*
 * Gives question scripts one screen point from three sources. With Globals::s_bDemoRunning at zero
 * it is the real pointer; otherwise ButtonMessagePoint is asked first, and Globals::s_ptDemoCursor
 * fills in when that has no point.
 */
#include "engine/GetSimCursorPos.h"

#include <optional>

#include "app/Globals.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"

namespace {

bool IsButtonMessage(plat::ui::UINT message) {
    using namespace plat::ui;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

// The screen point of the client-area button message the UI thread is handling, if any.
std::optional<plat::Point> ButtonMessagePoint() {
    const plat::ui::Desktop& desktop = plat::ui::Desktop::Get();
    // The message in hand belongs to the UI thread, so a call from another thread falls back to
    // the stored simulated pointer.
    if (!desktop.OnUiThread()) {
        return std::nullopt;
    }
    const plat::ui::Message* msg = desktop.CurrentMessage();
    // A window already destroyed could no longer turn the message's client point into a screen
    // point.
    if (msg == nullptr || !IsButtonMessage(msg->message) || !plat::ui::IsWindow(msg->hwnd)) {
        return std::nullopt;
    }
    plat::Point p{plat::ui::GET_X_LPARAM(msg->lParam), plat::ui::GET_Y_LPARAM(msg->lParam)};
    plat::ui::ClientToScreen(msg->hwnd, &p);
    return p;
}

}  // namespace

int GetSimCursorPos(plat::Point* pt) {
    if (pt == nullptr) {
        return 1;
    }
    if (Globals::s_bDemoRunning.load() != 0) {
        *pt = ButtonMessagePoint().value_or(Globals::s_ptDemoCursor.load());
    } else {
        plat::ui::GetCursorPos(pt);
    }
    return 1;
}
