/*
 * Routes window messages, timer ticks and the hot key to the objects that answer them. WindowProc
 * tries its own cases first, then the demonstration overlays, and last HtmlDialog::WindowProc, so
 * a case added here hides its message from the other two. A finished question arrives as
 * WM_QUESTION_DONE, and OnQuestionDone picks what follows. The question timer drives the open
 * question through the shared Globals::s_pFrameMgr.
 */
#include <mutex>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/QuestionMessages.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/ui/Api.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "update/UpdateMessages.h"

namespace ui = plat::ui;

ui::LRESULT CVestroDlg::WindowProc(ui::Message& msg) {
    switch (msg.message) {
        case WM_QUESTION_DONE:
            return OnQuestionDone(msg.wParam, msg.lParam);
        case WM_MOVE_FAKE_CURSOR: {
            // The review thread reads the pointer's place under the same lock.
            std::lock_guard lock(Globals::s_csReview);
            return m_demoOverlays.OnMoveFakeCursor(msg.wParam, msg.lParam);
        }
        case WM_PROGRESS_READY:
            OnProgressReady();
            return 0;
        case WM_UPDATE_CHECKED:
            return OnUpdateChecked(msg.wParam, msg.lParam);
        case WM_UPDATE_FAILED:
            return OnUpdateFailed(msg.wParam, msg.lParam);
        case WM_NOTICE_NEWER_DATA:
            m_update.OnNoticeNewerData();
            return 0;
        case ui::WM_SYSCOMMAND:
            OnSysCommand(static_cast<ui::UINT>(msg.wParam));
            return 0;
        case ui::WM_DISPLAYCHANGE:
            OnDisplayChange();
            return 0;
        case ui::WM_NCHITTEST:
            // Each 16-bit half is cast to short so that screen points left of or above the origin
            // stay negative: 0xFFF6 becomes -10, not 65526.
            return OnNcHitTest(plat::Point{static_cast<short>(msg.lParam & 0xFFFF),
                                           static_cast<short>((msg.lParam >> 16) & 0xFFFF)});
        default:
            if (ui::LRESULT r = 0; m_demoOverlays.Handle(msg, &r)) {
                return r;
            }
            return HtmlDialog::WindowProc(msg);
    }
}

ui::LRESULT CVestroDlg::OnQuestionDone(ui::WPARAM n, ui::LPARAM flag) {
    // A positive flag wins over n and does not move to another question; during an exam nothing is
    // shown.
    if (flag > 0) {
        if (!m_exam.InExam()) {
            ShowExerPlay();
        }
        return 0;
    }
    if (n != 0) {
        GotoQuestion(static_cast<int>(n));
        return 0;
    }
    if (Globals::s_bAutoTurnNext != 0) {
        // m_nCurTM counts from 1, so equality with the size means the last question: with 20
        // questions, 19 goes on to 20, and 20 brings the message.
        if (m_nCurTM >= static_cast<int>(m_arrTM.size())) {
            ui::MessageBox(GetSafeHwnd(), "已到最后一题!", "重要提示",
                           ui::MB_OK | ui::MB_ICONINFORMATION);
        } else {
            GotoQuestion(m_nCurTM + 1);
        }
        return 0;
    }
    ShowExerPlay();
    return 0;
}

void CVestroDlg::OnTimer(ui::UINT id) {
    switch (id) {
        case IDT_QUESTION_TICK:
            // A tick that finds no question open does nothing.
            if (CFrameMgr* q = Globals::s_pFrameMgr) {
                q->NextFrame();
            }
            break;
        default:
            // The screens' own timers (the exam's loading page, the full demonstration).
            for (ScreenModule* screen : Screens()) {
                if (screen->OnScreenTimer(id)) {
                    break;
                }
            }
            break;
    }
}

void CVestroDlg::OnHotKey(int id, ui::UINT mods, ui::UINT vk) {
    if (id == HOTKEY_STOP_DEMO && vk == static_cast<ui::UINT>(ui::VK_F11)) {
        Globals::s_bDemoRunning = 0;
    }
}
