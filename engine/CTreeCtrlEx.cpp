/*
 * Hands a change of the selected tree item to a callback and stops the notification there; the
 * rest go to the base tree.
 */
#include "engine/CTreeCtrlEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CTreeCtrlEx::OnCreate() {
    if (Tree::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

bool CTreeCtrlEx::OnChildNotify(Message& msg, LRESULT* result) {
    // lParam is tested for zero before it is read as a header.
    if (msg.message == WM_NOTIFY && msg.lParam != 0 &&
        reinterpret_cast<const NMHDR*>(msg.lParam)->code == TVN_SELCHANGED) {
        if (m_pfnOnSelChanged) {
            m_pfnOnSelChanged(this);
        }
        *result = 0;
        return true;
    }
    return Tree::OnChildNotify(msg, result);
}
