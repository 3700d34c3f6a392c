/*
 * Routes three edit notifications to their slots and consumes them, while other messages and
 * command codes go to the base class.
 */
#include "engine/CRichEditCtrlEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CRichEditCtrlEx::OnCreate() {
    if (RichEdit::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

bool CRichEditCtrlEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message != WM_COMMAND) {
        return RichEdit::OnChildNotify(msg, result);
    }
    const Callback* slot = nullptr;
    switch (static_cast<UINT>(HIWORD(msg.wParam))) {
        case EN_CHANGE:
            slot = &m_pfnOnChange;
            break;
        case EN_KILLFOCUS:
            slot = &m_pfnOnKillFocus;
            break;
        case EN_UPDATE:
            slot = &m_pfnOnUpdate;
            break;
        default:
            return RichEdit::OnChildNotify(msg, result);
    }
    // The pointer itself is set on every path that gets here; the test asks whether the slot holds
    // a function. An empty slot still consumes the notification.
    if (*slot) {
        (*slot)(this);
    }
    *result = 0;
    return true;
}
