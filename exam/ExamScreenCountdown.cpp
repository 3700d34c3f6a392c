// The exam countdown on the exam panel: a tick every 5 seconds shows the minutes left, rounded
// up; the first tick after the end second ends the exam. Members of the exam screen; the popup's
// timer and data exchange hand them the panel.

#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "exam/ExamClock.h"
#include "exam/ExamScreen.h"
#include "platform/base/Clock.h"
#include "platform/html/DataExchange.h"

bool ExamScreen::OnPanelTick(CHtmlPopupDlg& popup) {
    const std::int64_t now = Globals::Clock().WallTime();
    if (&popup != m_pTestPanel || now > m_tPanelEnd) {
        m_host.PopupWindow(popup).KillTimer(IDT_TEST_COUNTDOWN);
        if (&popup == m_pTestPanel) {
            OnPanelTimeUp();  // hands in, closes the panel and forgets it
        } else {
            m_host.ClosePopup(popup);  // no exam's panel: its countdown has nothing to count
        }
        return false;
    }
    m_strPanelLeftTime = exam::PanelLeftText(m_tPanelEnd, now);
    return true;
}

void ExamScreen::ExchangePanelData(CHtmlPopupDlg& popup, plat::html::DataExchange& dx) {
    if (&popup == m_pTestPanel) {
        dx.Text("lefttime", m_strPanelLeftTime);
    }
}
