/*
 * Turns the selection-change command that comes back to the list box into a call of its slot, and
 * leaves other messages to the base class.
 */
#include "engine/CListBoxEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CListBoxEx::OnCreate() {
    if (ListBox::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

bool CListBoxEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == static_cast<int>(LBN_SELCHANGE)) {
        if (m_pfnOnSelChange) {
            m_pfnOnSelChange(this);
        }
        *result = 0;
        // Consumed even when the slot is empty, so the base class does not see a selection change.
        return true;
    }
    return ListBox::OnChildNotify(msg, result);
}
