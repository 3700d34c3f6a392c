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
        case ui::WM_SYSCOMMAND:
            OnSysCommand(static_cast<ui::UINT>(msg.wParam));
            return 0;
        case ui::WM_DISPLAYCHANGE:
            OnDisplayChange();
            return 0;
        case ui::WM_NCHITTEST:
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
    if (flag > 0) {
        if (!m_bInTest) {
            ShowExerPlay();
        }
        return 0;
    }
    if (n != 0) {
        GotoQuestion(static_cast<int>(n));
        return 0;
    }
    if (Globals::s_bAutoTurnNext != 0) {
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

void CVestroDlg::OnDemoEscape() {
    if (m_bInTest) {
        return;
    }
    switch (Globals::s_nKmCode) {
        case 31:
        case 32:
        case 33:
        case 42:
        case 43:
            if (m_pExerPanel != nullptr) {
                m_pExerPanel->ShowExerPlayRight(m_pCurTM);
            }
            break;
        default:
            ShowExerPlay();
            break;
    }
}

void CVestroDlg::OnTimer(ui::UINT id) {
    switch (id) {
        case IDT_QUESTION_TICK:
            if (CFrameMgr* q = Globals::s_pFrameMgr) {
                q->NextFrame();
            }
            break;
        case IDT_TEST_LOADING:
            if (++m_nLoadTicks == 11) {
                StartExam();
            }
            break;
        case IDT_DEMO_STEP: {
            ++m_nDemoStep;
            CFrameMgr* q = Globals::s_pFrameMgr;
            if (q == nullptr) {
                KillTimer(IDT_DEMO_STEP);
            } else if (m_nDemoStep > q->m_nFrameCount) {
                KillTimer(IDT_DEMO_STEP);
                ui::MessageBox(GetSafeHwnd(), "全程演示结束!下面程序将从第一步开始练习！", "",
                               ui::MB_OK);
                q->m_bAutoHint = Globals::s_bAutoShowKey;
                q->GotoFrame(1);
            } else {
                q->m_bAutoHint = 1;
                q->GotoFrame(m_nDemoStep);
            }
            break;
        }
        default:
            break;  // the exam clock (1004) belongs to the exam pages
    }
}

void CVestroDlg::StartExam() {
    KillTimer(IDT_TEST_LOADING);
    m_bInTest = true;
    m_arrTM.clear();
    if (m_pCurTest != nullptr) {
        for (const auto& slot : m_pCurTest->m_arrTestTM) {
            if (CTM* tm = slot ? slot->m_pTM : nullptr) {
                tm->m_bDoneInTest = 0;
                m_arrTM.push_back(tm);
            }
        }
    }
    GotoQuestion(1);
}

void CVestroDlg::OnHotKey(int id, ui::UINT mods, ui::UINT vk) {
    if (id == HOTKEY_STOP_DEMO && vk == static_cast<ui::UINT>(ui::VK_F11)) {
        Globals::s_bDemoRunning = 0;
    }
}
