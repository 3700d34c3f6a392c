#include "engine/CFrame.h"

#include <algorithm>

#include "app/Globals.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CHelpDlg.h"
#include "engine/CurrentQuestion.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"

CFrame::CFrame(plat::ui::Window* owner) : CBkDialog(owner) {}

CFrame::~CFrame() = default;

// ---- Mouse ----

void CFrame::OnLButtonDown(UINT, plat::Point) {
    if (m_bDblClkMode) {
        SetTimer(IDT_FRAME_CLICK, plat::ui::GetDoubleClickTime() + 20);
        return;
    }
    if (m_bClickCountMode) {
        if (m_nClickCount == 0) {
            SetTimer(IDT_FRAME_CLICKCOUNT, static_cast<UINT>(std::max(0, m_nClickWindow)));
        }
        ++m_nClickCount;
        if (m_nClickCount >= m_nClicksNeeded) {
            m_nClickCount = 0;
            KillTimer(IDT_FRAME_CLICKCOUNT);
            Call(m_pfnOnClickCount, this);
        }
        return;
    }
    Call(m_pfnOnLButtonDown, this);
}

void CFrame::OnLButtonDblClk(UINT, plat::Point) {
    if (m_bDblClkMode) {
        KillTimer(IDT_FRAME_CLICK);
    }
    Call(m_pfnOnLButtonDblClk, this);
}

void CFrame::OnLButtonUp(UINT, plat::Point) {
    Call(m_pfnOnLButtonUp, this);
}
void CFrame::OnRButtonDown(UINT, plat::Point) {
    Call(m_pfnOnRButtonDown, this);
}
void CFrame::OnRButtonUp(UINT, plat::Point) {
    Call(m_pfnOnRButtonUp, this);
}
void CFrame::OnMouseMove(UINT, plat::Point) {
    Call(m_pfnOnMouseMove, this);
}
void CFrame::OnHScroll(int code, int pos, plat::ui::Window* bar) {
    Call(m_pfnOnHScroll, this);
    CBkDialog::OnHScroll(code, pos, bar);
}
void CFrame::OnVScroll(int code, int pos, plat::ui::Window* bar) {
    Call(m_pfnOnVScroll, this);
    CBkDialog::OnVScroll(code, pos, bar);
}

// ---- Timers and keys ----

void CFrame::OnTimer(UINT id) {
    if (id == IDT_FRAME_CLICK) {
        KillTimer(IDT_FRAME_CLICK);
        Call(m_pfnOnLButtonDown, this);
        return;
    }
    if (id == IDT_FRAME_CLICKCOUNT) {
        KillTimer(IDT_FRAME_CLICKCOUNT);
        const bool reached = m_nClickCount >= m_nClicksNeeded;
        m_nClickCount = 0;
        if (reached) {
            Call(m_pfnOnClickCount, this);
        }
        return;
    }
    CBkDialog::OnTimer(id);
}

bool CFrame::PreTranslateMessage(plat::ui::Message& msg) {
    return FilterKeys(msg, true);
}

// ---- Hints ----

CHelpDlg* CFrame::EnsureHelpDlg() {
    if (m_pHelpDlg != nullptr) {
        return m_pHelpDlg;
    }
    if (m_pFrameInfo == nullptr || m_pFrameInfo->m_helpInfo.m_arrLines.empty() || !IsWindow()) {
        return nullptr;
    }
    CHelpDlg* dlg = NewQuestionWnd<CHelpDlg>(m_pFrameInfo);
    if (dlg == nullptr) {
        return nullptr;
    }
    m_pHelpDlg = dlg;
    dlg->CreateDialog(this);
    dlg->ShowWindow(plat::ui::SW_HIDE);
    PlaceAttached();
    return dlg;
}

void CFrame::ShowHintBubble(bool start_timer) {
    if (m_pHelpDlg == nullptr) {
        return;
    }
    m_pHelpDlg->ShowWindow(plat::ui::SW_SHOWNA);
    m_pHelpDlg->NavigateToPage();
    OnTimer(IDT_FRAME_BLINK);
    if (start_timer) {
        SetTimer(IDT_FRAME_BLINK, kFrameBlinkMs);
    }
}

void CFrame::SwitchHints(bool on) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q != nullptr && m_pFrameInfo != nullptr &&
        m_pFrameInfo->m_nFrame >= q->FrameRecordCount()) {
        return;  // the last frame has no hints
    }
    if (on) {
        OnBeforeHint();
        if (q != nullptr) {
            q->m_bAutoHint = 1;
        }
        m_bShowHint = 1;
        EnsureHelpDlg();
        ShowHintBubble(true);
        return;
    }
    if (q != nullptr) {
        q->m_bAutoHint = 0;
    }
    m_bShowHint = 0;
    if (m_pHelpDlg != nullptr) {
        m_pHelpDlg->ShowWindow(plat::ui::SW_HIDE);
    }
    ClearBlink();
}

void CFrame::LeaveFrame() {
    m_bShowHint = 0;
    if (m_pHelpDlg != nullptr) {
        m_pHelpDlg->ShowWindow(plat::ui::SW_HIDE);
    }
    // Hidden first: the frame without its blink is painted when it shows again, not now, on
    // the way of the next frame.
    ShowWindow(plat::ui::SW_HIDE);
    ClearBlink();
}
