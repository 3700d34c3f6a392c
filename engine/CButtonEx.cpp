/*
 * Sets the control font once the base creation has succeeded, and answers a BN_CLICKED command by
 * calling the slot, if set, with result 0 and true returned.
 */
#include "engine/CButtonEx.h"

#include "engine/ControlFont.h"
#include "platform/ui/Messages.h"

using namespace plat::ui;

int CButtonEx::OnCreate() {
    if (Button::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

bool CButtonEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == static_cast<int>(BN_CLICKED)) {
        if (m_pfnOnClicked) {
            m_pfnOnClicked(this);
        }
        *result = 0;
        return true;
    }
    return Button::OnChildNotify(msg, result);
}
