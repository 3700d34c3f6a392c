/*
 * Hands a change of the selected tab to a callback and stops the notification there; other
 * notifications go on to the base tab.
 */
#include "engine/CTabCtrlEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CTabCtrlEx::OnCreate() {
    if (Tab::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

bool CTabCtrlEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message == WM_NOTIFY && msg.lParam != 0 &&
        reinterpret_cast<const NMHDR*>(msg.lParam)->code == TCN_SELCHANGE) {
        // With an empty slot the notification is still consumed.
        if (m_pfnOnSelChange) {
            m_pfnOnSelChange(this);
        }
        *result = 0;
        return true;
    }
    return Tab::OnChildNotify(msg, result);
}
