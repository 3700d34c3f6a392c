#pragma once
// The mock exam screen: the exam's paper, the candidate's seat and identity card number, the
// countdown and the exam panel. The exam pages come with the exam; so far it holds the exam's
// state, its fields of the data exchange and the start of a paper after its loading page.
// The main window forwards the system's names of these members (CVestroDlg.h).

#include <string>

#include "screens/ScreenModule.h"

class CHtmlPopupDlg;
class CTest;

class ExamScreen : public ScreenModule {
public:
    explicit ExamScreen(ScreenHost& host) : ScreenModule(host) {}

    void ExchangePageData(plat::html::DataExchange& dx) override;
    // The loading page's ticks: the paper starts at the eleventh.
    bool OnScreenTimer(plat::ui::UINT id) override;

    // Starts the paper m_pCurTest: its questions become the current list, the first one opens.
    void StartExam();

    // ---- State ----
    CTest* m_pCurTest = nullptr;
    std::string m_strSeat = "01";
    std::string m_strIdCard = "110101199001011234";
    std::string m_strLeftTime;
    int m_nLoadTicks = 0;
    bool m_bInTest = false;
    // The exam panel while it exists; a popup that goes away clears its member.
    CHtmlPopupDlg* m_pTestPanel = nullptr;
};
