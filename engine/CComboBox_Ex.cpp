/*
 * Picks a callback slot by the notification code in the high word of wParam, calls it if set and
 * reports the message as handled; other messages and codes go to the base class.
 */
#include "engine/CComboBox_Ex.h"

#include "engine/ControlFont.h"
#include "platform/ui/Messages.h"

using namespace plat::ui;

int CComboBox_Ex::OnCreate() {
    if (ComboBox::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    SetControlFont(GetEditWindow());
    return 0;
}

bool CComboBox_Ex::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message != WM_COMMAND) {
        return ComboBox::OnChildNotify(msg, result);
    }
    const Callback* slot = nullptr;
    switch (static_cast<UINT>(HIWORD(msg.wParam))) {
        case CBN_EDITCHANGE:
            slot = &m_pfnOnEditChange;
            break;
        case CBN_SELCHANGE:
            slot = &m_pfnOnSelChange;
            break;
        case CBN_SELENDOK:
            slot = &m_pfnOnSelEndOk;
            break;
        default:
            return ComboBox::OnChildNotify(msg, result);
    }
    // Calling an empty std::function would throw, so an unset slot is skipped, yet the
    // notification still ends here with result 0.
    if (*slot) {
        (*slot)(this);
    }
    *result = 0;
    return true;
}
