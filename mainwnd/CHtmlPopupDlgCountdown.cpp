// The exam countdown on the exam panel: a tick every 5 seconds shows the minutes left, rounded
// up; the first tick after the end second ends the exam.

#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/QuestionMessages.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/Clock.h"

std::string CHtmlPopupDlg::LeftTimeText(std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 59) / 60;
    return "剩余" + std::to_string(minutes) + "分钟";
}

void CHtmlPopupDlg::OnTimer(plat::ui::UINT id) {
    if (id != IDT_TEST_COUNTDOWN) {
        HtmlDialog::OnTimer(id);
        return;
    }
    const std::int64_t now = Globals::Clock().WallTime();
    if (now > m_tEnd) {
        KillTimer(IDT_TEST_COUNTDOWN);
        if (CVestroDlg* main = Main()) {
            main->PostMessage(WM_QUESTION_DONE, 1000, 0);
            main->m_bInTest = false;
            // The score page comes with the exam pages.
            if (main->m_pTestPanel == this) {
                main->m_pTestPanel = nullptr;  // the next exam makes a new panel
            }
        }
        Close();
        return;
    }
    m_strLeftTime = LeftTimeText(m_tEnd - now);
    UpdateData(false);
    HtmlDialog::OnTimer(id);
}
