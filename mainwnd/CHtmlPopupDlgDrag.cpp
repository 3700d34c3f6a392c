// Dragging a popup by a strip of its page: the page's mouse-down calls window.external
// onmousedown, which starts a caption drag; the window follows the pointer until the button is
// released. On the minimised box only the grip strip drags; a press elsewhere restores the panel.
//
// The browser reports the click of the press that ended a drag after the button is up; that
// click is dropped, so that releasing a dragged button never acts as a click on it.

#include "mainwnd/CHtmlPopupDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace ui = plat::ui;

void CHtmlPopupDlg::onmousedown() {
    // The pointer as of the press that ran the page's handler, not as of input queued since.
    plat::Point pt = ui::Desktop::Get().GetInputCursorPos();
    if (UrlHas(".min.htm")) {
        plat::Point c = pt;
        ScreenToClient(&c);
        const bool grip = c.x >= 0 && c.x <= kGripRight && c.y >= 0 && c.y <= kGripBottom;
        if (!grip) {
            Restore();
            return;
        }
    }
    SendMessage(ui::WM_NCLBUTTONDOWN, HTCAPTION,
                static_cast<ui::LPARAM>(((pt.y & 0xFFFF) << 16) | (pt.x & 0xFFFF)));
}

void CHtmlPopupDlg::ondblclick() {
    if (UrlHas(".min.htm")) {
        Restore();
    }
}

void CHtmlPopupDlg::BeginDrag(plat::Point screen) {
    m_bDragging = true;
    m_bDragMoved = false;
    // The button as of the input handled so far: a release still queued has not happened yet.
    m_bDragAwaitPress = !(ui::GetKeyState(ui::VK_LBUTTON) & 0x8000);
    m_ptDragStart = screen;
    m_rcDragStart = GetWindowRect();
    ui::SetCapture(GetSafeHwnd());
}

void CHtmlPopupDlg::DragTo(plat::Point screen) {
    const int dx = screen.x - m_ptDragStart.x;
    const int dy = screen.y - m_ptDragStart.y;
    if (dx == 0 && dy == 0 && !m_bDragMoved) {
        return;
    }
    m_bDragMoved = true;
    SetWindowPos(ui::ZOrder::Top, m_rcDragStart.left + dx, m_rcDragStart.top + dy, 0, 0,
                 ui::SWP_NOSIZE | ui::SWP_NOZORDER);
}

void CHtmlPopupDlg::EndDrag() {
    if (!m_bDragging) {
        return;
    }
    m_bDragging = false;
    m_tDragEnd = ui::GetTickCount();
    if (ui::GetCapture() == GetSafeHwnd()) {
        ui::ReleaseCapture();
    }
}

namespace {

// Where the pointer was when the mouse message being handled was made, in screen coordinates.
plat::Point MessagePoint(const ui::Window& w, plat::Point client) {
    if (const ui::Message* m = ui::Desktop::Get().CurrentMessage()) {
        return plat::Point{m->pt_x, m->pt_y};
    }
    w.ClientToScreen(&client);
    return client;
}

}  // namespace

void CHtmlPopupDlg::OnMouseMove(ui::UINT flags, plat::Point pt) {
    if (m_bDragging && !m_bDragAwaitPress) {
        DragTo(MessagePoint(*this, pt));
    }
}

void CHtmlPopupDlg::OnLButtonDown(ui::UINT flags, plat::Point pt) {
    if (m_bDragging && m_bDragAwaitPress) {
        m_bDragAwaitPress = false;
        m_ptDragStart = MessagePoint(*this, pt);
        return;
    }
    if (!m_bDragging) {
        m_bDragMoved = false;  // a new press: what an earlier drag left is no longer news
    }
}

void CHtmlPopupDlg::OnPageButtonDown() {
    if (!m_bDragging) {
        m_bDragMoved = false;  // a new press on the page: an earlier drag's click is no news
    }
}

void CHtmlPopupDlg::OnLButtonUp(ui::UINT flags, plat::Point pt) {
    if (m_bDragging) {
        if (!m_bDragAwaitPress) {
            DragTo(MessagePoint(*this, pt));
        }
        EndDrag();
    }
}

void CHtmlPopupDlg::OnCaptureChanged(ui::Hwnd new_capture) {
    if (m_bDragging && new_capture != GetSafeHwnd()) {
        m_bDragging = false;
        m_tDragEnd = ui::GetTickCount();
    }
}

bool CHtmlPopupDlg::ClickEndsDrag() {
    if (!m_bDragMoved) {
        return false;
    }
    m_bDragMoved = false;
    return m_bDragging || ui::GetTickCount() - m_tDragEnd <= kDragClickMs;
}
