/*
 * Keeps the one live question in Globals::s_pFrameMgr from its setup to its deletion, and passes
 * keys from the pages to it. The global is a raw owning pointer, so an earlier question has to be
 * closed before another is made live, or it would never be deleted. Closing sets the end time
 * first, because the visit row is built from both times, and deletes the object last.
 */
#include "roadkit/LiveQuestion.h"

#include "app/CTM.h"
#include "app/Globals.h"
#include "app/RecordTables.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "platform/base/Clock.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "roadkit/VisitRow.h"

namespace roadkit {

CFrameMgr* MakeLiveQuestion(std::unique_ptr<CFrameMgr> q, const QuestionSetup& setup) {
    if (setup.exam_record != nullptr) {
        q->m_pTM = setup.exam_record;
        q->SetShowHelp(0);
        q->m_bTest = 1;
    } else {
        q->SetShowHelp(1);
        q->m_bAutoHint = setup.auto_hint ? 1 : 0;
    }
    q->m_tStart = Globals::Clock().WallTime();
    q->SetOwner(setup.owner);
    CFrameMgr* live = q.release();  // Globals::s_pFrameMgr owns it from here on
    Globals::s_pFrameMgr = live;
    return live;
}

void CloseLiveQuestion(StatusRow status, const VisitAs* as) {
    Globals::StopMainTimer();
    if (CFrameMgr* q = Globals::s_pFrameMgr) {
        q->m_tEnd = Globals::Clock().WallTime();
        WriteVisitRow(*q, as);
        if (status == StatusRow::Write && q->m_pTM != nullptr && Globals::s_pConnection) {
            records::tables::SaveTMStatusOf(*q->m_pTM, true);
        }
        delete q;  // its windows and objects go with it
    }
    // Cleared even when no question was live, so that the hint switch and the key forwarding find
    // null and not a deleted object.
    Globals::s_pFrameMgr = nullptr;
    Globals::s_pCurFrame = nullptr;
}

void ToggleStepHints() {
    if (CFrame* frame = Globals::s_pCurFrame) {
        frame->SwitchHints(frame->m_bShowHint == 0);
    }
}

bool ForwardKeyToQuestion(const plat::ui::Message& msg) {
    namespace ui = plat::ui;
    if (msg.message != ui::WM_KEYDOWN && msg.message != ui::WM_SYSKEYDOWN) {
        return false;
    }
    const auto vk = static_cast<ui::UINT>(msg.wParam);
    if (CFrameMgr* q = Globals::s_pFrameMgr; q != nullptr && q->m_pfnOnKey) {
        q->m_pfnOnKey(vk, 0, 0);
    }
    // Depends on the key alone: Enter is kept from the page even when no question is live to
    // receive it.
    return msg.message == ui::WM_SYSKEYDOWN || vk == ui::VK_RETURN || vk == ui::VK_ESCAPE;
}

bool KeepKeyFromPlayerPage(const plat::ui::Message& msg) {
    namespace ui = plat::ui;
    if (ForwardKeyToQuestion(msg)) {
        return true;
    }
    if (msg.message != ui::WM_KEYDOWN) {
        return false;
    }
    const auto vk = static_cast<ui::UINT>(msg.wParam);
    // The high bit of GetKeyState means that Ctrl is down. Ctrl+P is therefore kept from the page,
    // while a plain P goes on to it; the question has been offered both already.
    return (vk >= ui::VK_F1 && vk <= ui::VK_F12) || (ui::GetKeyState(ui::VK_CONTROL) & 0x8000) != 0;
}

}  // namespace roadkit
