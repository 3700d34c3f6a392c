/*
 * Routes the edit's messages to its two callback slots and answers the colour requests made for
 * it. Enter is caught in WindowProc before the base class handles it, while changes and colours
 * arrive through OnChildNotify.
 */
#include "engine/CEditEx.h"

#include "engine/ControlFont.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

using namespace plat::ui;

int CEditEx::OnCreate() {
    if (Edit::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

LRESULT CEditEx::WindowProc(Message& msg) {
    // Without an Enter slot the character takes the normal path to Edit.
    if (msg.message == WM_CHAR && msg.wParam == static_cast<WPARAM>(VK_RETURN) && m_pfnOnEnter) {
        m_pfnOnEnter(this);
        return 0;  // the edit does not receive the character
    }
    return Edit::WindowProc(msg);
}

bool CEditEx::OnChildNotify(Message& msg, LRESULT* result) {
    switch (msg.message) {
        case WM_COMMAND:
            switch (static_cast<UINT>(HIWORD(msg.wParam))) {
                case EN_CHANGE:
                    if (m_pfnOnChange) {
                        m_pfnOnChange(this);
                    }
                    *result = 0;
                    return true;
                case EN_UPDATE:
                case EN_KILLFOCUS:
                    *result = 0;
                    return true;
                default:
                    return Edit::OnChildNotify(msg, result);
            }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            auto* canvas = reinterpret_cast<plat::gfx::Canvas*>(msg.wParam);
            // The result carries the address of this brush, so it has to be a member that outlives
            // the call; a local one would leave the receiver a dangling pointer.
            m_brush = plat::gfx::Brush::Solid(m_crBk);
            if (canvas != nullptr) {
                canvas->SetBkColor(m_crBk);
                canvas->SetTextColor(m_crText);
            }
            *result = reinterpret_cast<LRESULT>(&m_brush);
            return true;
        }
        default:
            return Edit::OnChildNotify(msg, result);
    }
}

void CEditEx::RefreshParentArea() {
    Window* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    plat::Rect r = GetWindowRect();
    // GetWindowRect gives screen coordinates, but InvalidateRect needs the parent's client
    // coordinates. A 100 by 30 edit then invalidates 96 by 26.
    parent->ScreenToClient(&r);
    r.DeflateRect(2, 2);
    parent->InvalidateRect(&r, false);
}
