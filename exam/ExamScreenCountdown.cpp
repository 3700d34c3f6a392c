// The exam countdown on the exam panel: a tick every 5 seconds shows the minutes left, rounded
// up; the first tick after the end second ends the exam.

#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/QuestionMessages.h"
#include "exam/ExamClock.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/Clock.h"

std::string CHtmlPopupDlg::LeftTimeText(std::int64_t seconds) {
    return exam::PanelLeftText(seconds, 0);
}

void CHtmlPopupDlg::OnTimer(plat::ui::UINT id) {
    if (id != IDT_TEST_COUNTDOWN) {
        HtmlDialog::OnTimer(id);
        return;
    }
    const std::int64_t now = Globals::Clock().WallTime();
    if (now > m_tEnd) {
        KillTimer(IDT_TEST_COUNTDOWN);
        CVestroDlg* main = Main();
        if (main != nullptr && main->Exam().m_pTestPanel == this) {
            main->Exam().OnPanelTimeUp();  // hands in, closes this panel and forgets it
        } else {
            Close();
        }
        return;
    }
    m_strLeftTime = LeftTimeText(m_tEnd - now);
    UpdateData(false);
    HtmlDialog::OnTimer(id);
}
