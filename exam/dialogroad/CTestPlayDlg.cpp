#include "exam/dialogroad/CTestPlayDlg.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "engine/QuestionMessages.h"
#include "platform/base/TimeFormat.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"
#include "roadkit/LiveQuestion.h"
#include "roadkit/VisitRow.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate StageTemplate() {
    // An empty child page; the exam's starter places it at 800 x 600
    return {
        .id = CTestPlayDlg::kTemplateId, .width_du = 320, .height_du = 200, .style = ui::WS_CHILD};
}

}  // namespace

CTestPlayDlg::CTestPlayDlg() : HtmlDialog(StageTemplate()) {}

bool CTestPlayDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate((Globals::PathOf(Globals::s_strResDir) / "testplay.htm").string());
    return true;
}

void CTestPlayDlg::LoadQuestion(int n) {
    roadkit::VisitAs as;
    if (const CFrameMgr* q = Globals::s_pFrameMgr; q != nullptr && m_pTest != nullptr) {
        // test_<paper>_<exam start>_<question>, the result the question's done flag
        as.op_id = "test_" + std::to_string(m_pTest->m_nTestID) + "_" +
                   plat::timefmt::LocalDateTime(m_pTest->m_tStart) + "_" + std::to_string(q->m_nID);
        as.result = q->m_pTM != nullptr && q->m_pTM->m_bDoneInTest > 0 ? 1 : 0;
    }
    roadkit::CloseLiveQuestion(roadkit::StatusRow::Skip, m_pTest != nullptr ? &as : nullptr);
    if (m_pTest == nullptr || n < 1 || n > static_cast<int>(m_pTest->m_arrTestTM.size())) {
        return;  // 1000 from the hand-in only records and closes
    }
    CTestTM* slot = m_pTest->m_arrTestTM[static_cast<std::size_t>(n - 1)].get();
    if (slot == nullptr || slot->m_pTM == nullptr) {
        return;  // nothing to open, and no record for its visit row
    }
    slot->m_nState = TESTTM_OPENED;
    m_nCurTM = n;
    if (std::unique_ptr<CFrameMgr> q = CreateQuestion(this, 0, 2, 1, slot->m_nTMID)) {
        roadkit::MakeLiveQuestion(std::move(q), {this, slot->m_pTM, false})->FirstFrame();
    }
}

ui::LRESULT CTestPlayDlg::WindowProc(ui::Message& msg) {
    if (msg.message == WM_LOAD_QUESTION) {
        if (msg.lParam > 0) {
            LoadQuestion(m_nCurTM);
            if (m_pfnShowPanel) {
                m_pfnShowPanel();
            }
        } else if (msg.wParam != 0) {
            LoadQuestion(static_cast<int>(msg.wParam));
        }
        return 0;
    }
    if (msg.message == WM_QUESTION_DONE && msg.wParam == 0 && msg.lParam == 1) {
        // The demonstration ended: the question starts again and the panel, hidden while it
        // ran, comes back with the hand-in.
        LoadQuestion(m_nCurTM);
        if (m_pfnShowPanel) {
            m_pfnShowPanel();
        }
        return 0;
    }
    if (ui::LRESULT r = 0; m_overlays.Handle(msg, &r)) {
        return r;
    }
    return HtmlDialog::WindowProc(msg);
}

bool CTestPlayDlg::PreTranslateMessage(ui::Message& msg) {
    return roadkit::KeepKeyFromPlayerPage(msg) || HtmlDialog::PreTranslateMessage(msg);
}
