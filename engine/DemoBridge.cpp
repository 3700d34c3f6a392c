/*
 * Carries calls from the demonstration worker to the UI thread through one private window message.
 * Call packs the token and the function and blocks in SendMessage; WindowProc, on the UI thread,
 * runs the function only if the token is still current. Tidy is for a run that was cut short,
 * before the bridge is destroyed.
 */
#include "engine/DemoBridge.h"

#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"

namespace {

constexpr plat::ui::UINT kRunCall = plat::ui::WM_APP + 0x3D0;

// Lives on the stack of Call. That works because SendMessage returns only after the message is
// handled; a posted message would leave these pointers dangling.
struct CallRequest {
    std::uint64_t token;
    const std::function<void()>* fn;
};

}  // namespace

plat::ui::Hwnd DemoBridge::Make(plat::ui::Hwnd demo_wnd) {
    auto* bridge = new DemoBridge;
    bridge->m_hDemoWnd = demo_wnd;
    if (!bridge->Create(nullptr, plat::ui::WS_POPUP, {0, 0, 0, 0}, "DemoBridge")) {
        delete bridge;
        return plat::ui::kNoWindow;
    }
    return bridge->GetSafeHwnd();
}

DemoBridge* DemoBridge::From(plat::ui::Hwnd bridge) {
    return dynamic_cast<DemoBridge*>(Window::FromHandle(bridge));
}

void DemoBridge::Tidy() {
    if (m_ptPointerBack) {
        // ShowCursor keeps a count, so each hide needs exactly one show; the reset keeps this from
        // happening twice.
        plat::ui::SetCursorPos(m_ptPointerBack->x, m_ptPointerBack->y);
        plat::ui::ShowCursor(true);
        m_ptPointerBack.reset();
    }
    plat::ui::SendMessage(m_hDemoWnd, WM_CLOSE_FAKE_CURSOR);
    plat::ui::SendMessage(m_hDemoWnd, WM_CLOSE_CLICK_CIRCLE);
    for (int vk : {17, 16, 18}) {
        // A negative state means the key is down now; keys already up get no extra release.
        if (plat::ui::GetAsyncKeyState(vk) < 0) {
            plat::ui::keybd_event(vk, 1, plat::ui::KEYEVENTF_KEYUP);
        }
    }
}

bool DemoBridge::Call(plat::ui::Hwnd bridge, std::uint64_t token, const std::function<void()>& fn) {
    CallRequest request{token, &fn};
    return plat::ui::SendMessage(bridge, kRunCall, reinterpret_cast<plat::ui::WPARAM>(&request)) ==
           1;
}

plat::ui::LRESULT DemoBridge::WindowProc(plat::ui::Message& msg) {
    if (msg.message != kRunCall) {
        return Window::WindowProc(msg);
    }
    const auto* request = reinterpret_cast<const CallRequest*>(msg.wParam);
    // When a run is ended the token changes first, and a call already on its way still arrives
    // here. It gets 0, which frees the waiting worker to finish.
    if (request == nullptr || request->token != DemoRunToken()) {
        return 0;
    }
    (*request->fn)();
    return 1;
}
