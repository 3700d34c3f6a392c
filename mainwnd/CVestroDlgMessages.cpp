#include <mutex>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/QuestionMessages.h"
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
        case WM_GOTO_FRAME:
            return OnGotoStep(msg.wParam, msg.lParam);
        case WM_SET_FOCUS_TEXT:
            return OnSetFocusText(msg.wParam, msg.lParam);
        case WM_SHOW_CLICK_CIRCLE:
            return OnShowClickCircle(msg.wParam, msg.lParam);
        case WM_CLOSE_CLICK_CIRCLE:
            return OnCloseClickCircle(msg.wParam, msg.lParam);
        case WM_MOVE_FAKE_CURSOR:
            return OnMoveFakeCursor(msg.wParam, msg.lParam);
        case WM_CLOSE_FAKE_CURSOR:
            return OnCloseFakeCursor(msg.wParam, msg.lParam);
        case WM_PROGRESS_READY:
            OnProgressReady();
            return 0;
        case ui::WM_SYSCOMMAND:
            OnSysCommand(static_cast<ui::UINT>(msg.wParam));
            return 0;
        case ui::WM_NCHITTEST:
            return OnNcHitTest(plat::Point{static_cast<short>(msg.lParam & 0xFFFF),
                                           static_cast<short>((msg.lParam >> 16) & 0xFFFF)});
        default:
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

ui::LRESULT CVestroDlg::OnGotoStep(ui::WPARAM frame, ui::LPARAM lParam) {
    if (m_pFakeCursor != nullptr) {
        ui::Window* cursor = m_pFakeCursor;
        m_pFakeCursor = nullptr;
        cursor->ShowWindow(ui::SW_HIDE);
        cursor->SendMessage(WM_CLOSE_FAKE_CURSOR, frame, lParam);
    }
    if (CFrameMgr* q = Globals::s_pFrameMgr) {
        const auto n = static_cast<std::intptr_t>(frame);
        if (n > 0) {
            q->GotoFrame(static_cast<int>(n));
        } else {
            CFrameMgr::OnNextFrame();
        }
    }
    return 0;
}

ui::LRESULT CVestroDlg::OnSetFocusText(ui::WPARAM text, ui::LPARAM) {
    ui::Window* focus = ui::Window::FromHandle(ui::GetFocus());
    const char* value = reinterpret_cast<const char*>(text);
    if (focus != nullptr && value != nullptr) {
        focus->SetWindowText(value);  // an edit puts its caret at the end of new text
    }
    return 0;
}

ui::LRESULT CVestroDlg::OnShowClickCircle(ui::WPARAM point, ui::LPARAM radius) {
    if (m_pClickCircle == nullptr) {
        CFrame* frame = Globals::s_pCurFrame;
        if (frame == nullptr || !m_overlays.make_click_circle) {
            return 0;
        }
        plat::Point center{static_cast<int>(point / 10000), static_cast<int>(point % 10000)};
        frame->ScreenToClient(&center);
        m_pClickCircle = m_overlays.make_click_circle(frame, center);
        if (m_pClickCircle == nullptr) {
            return 0;
        }
    }
    m_pClickCircle->SetWindowPos(ui::ZOrder::Top, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE);
    m_pClickCircle->SendMessage(WM_SHOW_CLICK_CIRCLE, point, radius);
    return 0;
}

ui::LRESULT CVestroDlg::OnCloseClickCircle(ui::WPARAM wParam, ui::LPARAM lParam) {
    if (m_pClickCircle != nullptr) {
        ui::Window* circle = m_pClickCircle;
        m_pClickCircle = nullptr;
        circle->SendMessage(WM_CLOSE_CLICK_CIRCLE, wParam, lParam);
    }
    return 0;
}

ui::LRESULT CVestroDlg::OnMoveFakeCursor(ui::WPARAM x, ui::LPARAM y) {
    std::lock_guard lock(Globals::s_csReview);
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (m_pFakeCursor != nullptr) {
        plat::Point at{px, py};
        if (ui::Window* parent = m_pFakeCursor->GetParent()) {
            parent->ScreenToClient(&at);
        }
        m_pFakeCursor->SetWindowPos(ui::ZOrder::Top, at.x, at.y, 0, 0, ui::SWP_NOSIZE);
        return 0;
    }
    CFrame* frame = Globals::s_pCurFrame;
    if (frame == nullptr || !m_overlays.make_fake_cursor) {
        return 0;
    }
    m_pFakeCursor = m_overlays.make_fake_cursor(frame, plat::Point{px, py});
    if (m_pFakeCursor != nullptr) {
        m_pFakeCursor->SetWindowPos(ui::ZOrder::Top, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE);
    }
    return 0;
}

ui::LRESULT CVestroDlg::OnCloseFakeCursor(ui::WPARAM wParam, ui::LPARAM lParam) {
    if (m_pFakeCursor != nullptr) {
        ui::Window* cursor = m_pFakeCursor;
        m_pFakeCursor = nullptr;
        cursor->ShowWindow(ui::SW_HIDE);
        cursor->SendMessage(WM_CLOSE_FAKE_CURSOR, wParam, lParam);
    }
    return 0;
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
