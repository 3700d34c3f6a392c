#include "exam/ExamScreen.h"

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/MainWindowIds.h"

void ExamScreen::ExchangePageData(plat::html::DataExchange& dx) {
    dx.Text("edit_zuowei", m_strSeat);
    dx.Text("edit_sfz", m_strIdCard);
    dx.Text("lefttime", m_strLeftTime);
}

bool ExamScreen::OnScreenTimer(plat::ui::UINT id) {
    if (id != IDT_TEST_LOADING) {
        return false;  // the exam clock (1004) comes with the exam pages
    }
    if (++m_nLoadTicks == 11) {
        StartExam();
    }
    return true;
}

void ExamScreen::StartExam() {
    m_host.StopTimer(IDT_TEST_LOADING);
    m_bInTest = true;
    m_host.m_arrTM.clear();
    if (m_pCurTest != nullptr) {
        for (const auto& slot : m_pCurTest->m_arrTestTM) {
            if (CTM* tm = slot ? slot->m_pTM : nullptr) {
                tm->m_bDoneInTest = 0;
                m_host.m_arrTM.push_back(tm);
            }
        }
    }
    m_host.MoveToQuestion(1);
}
